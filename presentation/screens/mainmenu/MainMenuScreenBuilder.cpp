/*
 * Builds the main menu: the top row with sound and language, the emblem, the start buttons and the
 * bottom row. The components that answer the buttons are added to the body first, because the
 * layout's actions refer to them and the layout writes its images, texts and groups straight into
 * their fields. The emblem's animation is made in code and attached last, once the object it moves
 * exists. The start buttons come as four groups in one place, and showing the right one is left to
 * MainMenuStartGameButtons.
 */
#include "presentation/screens/mainmenu/MainMenuScreenBuilder.h"

#include <memory>

#include "engine/AnimationClip.h"
#include "presentation/assets/ScreenArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/screens/MenuParts.h"

namespace {

using namespace layout;
using namespace MenuParts;
using engine::AnimatedProperty;
using engine::Ease;

// The emblem grows out of nothing and settles; shown before, it stands still.
// It is built clear, so that it never shows before its first opening.
std::shared_ptr<engine::AnimatorController> LogoController() {
  // The emblem is fully opaque at 0.35 s while still growing. It starts at 0.3 of its size, passes
  // it to 1.08 at 0.6 s and is back at 1 at 0.9 s, which is also the clip's length; a later key
  // would need a longer clip.
  auto open = std::make_shared<engine::AnimationClip>();
  open->name = "Open";
  open->length = 0.9f;
  // Tracks find their target by name, so this must match the name the layout gives the picture.
  // The game's name beside it has no track and is not moved.
  open->Track("Emblem", AnimatedProperty::Alpha, {{0, 0}, {0.35f, 1}});
  for (AnimatedProperty p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
    open->Track("Emblem", p, {{0, 0.3f, Ease::InOut}, {0.6f, 1.08f, Ease::InOut}, {0.9f, 1}});
  }
  // A pose rather than a movement: one key for each property at time 0. The values equal the last
  // ones of the opening, so going from one to the other makes no jump.
  auto rest = std::make_shared<engine::AnimationClip>();
  rest->name = "Rest";
  rest->length = 0;
  rest->Track("Emblem", AnimatedProperty::Alpha, {{0, 1}});
  rest->Track("Emblem", AnimatedProperty::ScaleX, {{0, 1}});
  rest->Track("Emblem", AnimatedProperty::ScaleY, {{0, 1}});

  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{.name = LogoView::kShownParameter, .isBool = true}};
  using Mode = engine::AnimatorCondition::Mode;
  // The two ways out of Start are opposites, so one of them holds whatever the parameter is. Rest
  // has no way out: once there, the emblem stays until the animator is started again.
  c->states = {
      // Poses nothing: a later opening finds the emblem as the last one left it.
      {.name = "Start",
       .transitions = {{.to = "Rest", .conditions = {{LogoView::kShownParameter, Mode::If}}},
                       {.to = "Open", .conditions = {{LogoView::kShownParameter, Mode::IfNot}}}}},
      {.name = "Open", .clip = open, .transitions = {{.to = "Rest", .atEnd = true}}},
      {.name = "Rest", .clip = rest},
  };
  return c;
}

}  // namespace

MainMenuScreen& BuildMainMenuScreen(const ScreenSetup::Context& c) {
  auto& screen = ScreenSetup::AddContentScreen<MainMenuScreen, MainMenuPrefab>(
      c, DialogScreenKinds::MainMenu, "MainMenuScreen", PrefabKinds::MainMenuScreen, ScreenArt::kMenuBackground);
  MainMenuPrefab& menu = *screen.prefab;
  engine::GameObject& body = *menu.body;
  // These come before the layout, which needs their addresses for its actions and for the fields
  // it fills.
  auto& buttons = body.AddComponent<MainMenuStartGameButtons>();
  auto& sound = body.AddComponent<ButtonSound>();
  sound.sActive = UiArt::kSoundOn;
  sound.sInactive = UiArt::kSoundOff;
  auto& lang = body.AddComponent<LocalSelectorView>();
  menu.startGameButtons = &buttons;
  menu.buttonSound = &sound;
  menu.localSelectorView = &lang;

  // The helpers below copy this pointer into each action, since the buttons outlive this function.
  // They are functions and not ready nodes because the same button stands in several groups and
  // each group needs its own.
  MainMenuStartGameButtons* b = &buttons;
  // Before any experience the career's first mission is the tutorial, and its button says so.
  auto career = [b](LocalStrings label) { return MenuButton(label, [b] { b->OpenCareerScreen(); }).Named("Career"); };
  auto training = [b] { return MenuButton(LocalStrings::Button_Battle, [b] { b->StartBattle(); }).Named("Training"); };
  auto resume = [b] { return MenuButton(LocalStrings::Button_ResumeGame, [b] { b->Resume(); }).Named("Resume"); };
  // Giving the battle up is not another way on: it warns in red.
  auto capitulate = [b] {
    // The sprite is the one difference from the other start buttons, which take MenuButton's
    // default.
    return MenuButton(LocalStrings::Button_Capitulate, [b] { b->Capitulate(); }, UiArt::kMenuButtonRed)
        .Named("Capitulate");
  };
  engine::GameObject* logo = nullptr;
  // The groups are stretched over the same area, so two shown together would overlap. The emblem's
  // height of 338 and the name's offset repeat the loading screen's figures: there the name is at
  // 345 and the emblem at 430, and 345 - 430 = -85. Change them in both places, or the emblem will
  // look different from one screen to the next.
  Build(Column({
                   Row({RoundButton(UiArt::kSoundOn, [&sound] { sound.OnClick(); }).Named("Sound").Into(sound.image),
                        Space(), IconButton(UiArt::kLangLeft, [&lang] { lang.Prev(); }).Size(kIconButton).Named("LangPrev"),
                        // The language's name on a plate of its own: the sky behind is too light for it.
                        Column({Space(), OnPlate(Text().Font(kValueSize).Bold().Named("Language").Into(lang.value)),
                                Space()})
                            .Size(230),
                        IconButton(UiArt::kLangRight, [&lang] { lang.Next(); }).Size(kIconButton).Named("LangNext")})
                       .Size(kIconButton),
                   Space(60),
                   // The game's name on the emblem's ribbon, as the loading screen shows it.
                   Column({Image(UiArt::kLogo).Flex().Named("Emblem"),
                           Text(LocalStrings::Label_MainMenu_Title)
                               .Font(64)
                               .Bold()
                               .Named("Name")
                               .Over(Centred({540, 74}, {0, -85}))})
                       .Size(338)
                       .Named("Logo")
                       .Into(logo),
                   Space(40),
                   Column({MenuButtons({career(LocalStrings::Button_Tutorial), training()})
                               .Over(Stretched())
                               .Named("Group1")
                               .Into(buttons.gr1),
                           MenuButtons({resume(), career(LocalStrings::Button_Tutorial), training(), capitulate()})
                               .Over(Stretched())
                               .Named("Group1a")
                               .Into(buttons.gr1a),
                           MenuButtons({career(LocalStrings::Button_Career), training()})
                               .Over(Stretched())
                               .Named("Group2")
                               .Into(buttons.gr2),
                           MenuButtons({resume(), career(LocalStrings::Button_Career), training(), capitulate()})
                               .Over(Stretched())
                               .Named("Group3")
                               .Into(buttons.gr3)})
                       .Named("StartButtons"),
                   Row({RoundButton(UiArt::kIconTitles, [&menu] { menu.ShowTitles(); }).Named("Titles"), Space(),
                        RoundButton(UiArt::kIconPrivacy, [&menu] { menu.OpenPrivacyPolicy(); }).Named("Privacy")})
                       .Size(kIconButton),
               })
            .Pad(kMargin)
            .Gap(24)
            .Named("Menu"),
        body, Stretched());
  // The Start state leaves the picture alone, so this zero lasts until Open or Rest writes the
  // alpha. The lookup goes by the name given in the layout, and its result is used unchecked.
  logo->FindChild("Emblem")->GetComponent<engine::UIImage>()->color.a = 0;
  auto& logoView = logo->AddComponent<LogoView>();
  // The animator sits on the emblem's parent, since the clips name the picture as a child.
  logoView.animator = &logo->AddComponent<engine::Animator>();
  logoView.animator->SetController(LogoController());
  menu.logo = &logoView;
  return screen;
}
