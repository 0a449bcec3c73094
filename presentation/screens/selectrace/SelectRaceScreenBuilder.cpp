/*
 * Builds the set-up of a battle as four pages on one body: the player's race, the enemy's race,
 * the game mode and the difficulty. Each page is an object of its own with a selector on it,
 * created switched off; moving between them is left to the screen's part, which the back buttons
 * call. The pages share one frame and differ in the panel and the button that goes on. Components
 * are added before the layout, which writes texts and buttons into their fields; whatever needs a
 * laid-out object, such as figures, skulls and perks buttons, is attached after it.
 */
#include "presentation/screens/selectrace/SelectRaceScreenBuilder.h"

#include <string>
#include <utility>

#include "presentation/assets/ScreenArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/screens/MenuParts.h"
#include "presentation/screens/career/CareerScreen.h"

namespace {

using namespace layout;
using namespace MenuParts;
using P = SelectRaceScreenPrefab;

// The race card's figure is the page's picture: larger than elsewhere.
constexpr float kRaceFigureScale = 520;

// Every page: the way back and the career perks on top, the page's title,
// its panel, and the button that goes on.
Node Page(const engine::Sprite& back, std::function<void()> onBack, LocalStrings title, Node panel, Node next,
          engine::GameObject*& perks) {
  // A panel of its own height stands in the room left, the rest below it.
  const bool sized = panel.extent > 0;
  // A panel that comes without a height takes all the room left between the banner and the bottom
  // button.
  if (!sized) panel.Flex();
  // The perks button gets no action here, as the component that answers it can be added only once
  // the button exists; LayOut does that.
  Nodes page{Row({RoundButton(back, std::move(onBack)).Named("Back"), Space(),
                  RoundButton(UiArt::kPerksIcon, nullptr).Named("Perks").Into(perks)})
                 .Size(kIconButton),
             CentredRow(Banner(title).Size(kBannerWidth), kBannerRow), std::move(panel)};
  // The panel has been moved away by now, which is why its height was checked at the top. The
  // space pushes the button to the bottom: the difficulty page's panel keeps its 640, and the
  // button still stands where it does on the other pages.
  if (sized) page.push_back(Space());
  page.push_back(std::move(next));
  return Column(std::move(page)).Pad(kMargin).Gap(30);
}

Node Caption(LocalStrings key) { return Text(key).Font(44).Bold().Colour(kTitleColor).Size(60); }

// An arrow, a name between, and the other arrow.
Node Stepper(std::function<void()> prev, std::function<void()> next, engine::UIText*& name,
             engine::GameObject** prevOut = nullptr, engine::GameObject** nextOut = nullptr) {
  Node p = IconButton(UiArt::kArrowLeft, std::move(prev)).Size(kIconButton).Named("Prev");
  Node n = IconButton(UiArt::kArrowRight, std::move(next)).Size(kIconButton).Named("Next");
  // Only a caller that needs the arrows' own objects passes these, as the difficulty page does;
  // the others leave them null.
  if (prevOut) p.Into(*prevOut);
  if (nextOut) n.Into(*nextOut);
  return Row({std::move(p), Text().Font(64).Bold().Flex().Named("Name").Into(name), std::move(n)}).Gap(16).Size(kIconButton);
}

// Expects an object that already has a SimpleButton, as the round button of the page's frame does:
// the lookup's result is used without a check.
CareerScreenCompPerksButton& AddPerksButton(engine::GameObject& obj) {
  auto& perks = obj.AddComponent<CareerScreenCompPerksButton>();
  obj.GetComponent<SimpleButton>()->action = [&perks] { perks.OnClick(); };
  return perks;
}

engine::GameObject& AddPage(engine::GameObject& body, const char* name) {
  engine::GameObject& page = ScreenSetup::AddStretched(body, name);
  // Pages cover the same area, so they all start hidden and nothing in the builder shows one.
  page.SetActive(false);
  return page;
}

// A page of selector S with its block B.
template <class S, class B>
std::pair<S*, B*> AddBlockPage(engine::GameObject& body, P& screen, const char* name) {
  // Selector and block share the page's object, so switching the page off takes both with it. B
  // needs no set-up here; what it must know is filled in by the caller.
  engine::GameObject& page = AddPage(body, name);
  auto& selector = page.AddComponent<S>();
  selector.canvas = screen.canvas;
  return {&selector, &page.AddComponent<B>()};
}

// Lays the page out on its object and binds its perks button.
template <class S>
void LayOut(S& selector, const Node& page, engine::GameObject*& perks) {
  // The order matters: the perks button does not exist before the build. The pointer comes by
  // reference for the same reason, since a copy made at the call would still be null.
  Build(page, selector.gameObject(), Stretched());
  selector.perksButton = &AddPerksButton(*perks);
}

// Serves both race pages. They differ in the title, the back button's picture and the two methods
// of the screen's part that are called on going back and on choosing.
SelectRaceScreenSelector& AddRacePage(engine::GameObject& body, P& screen, const char* pageName, LocalStrings title,
                                      const engine::Sprite& back, void (P::*onBack)(), void (P::*onChoose)()) {
  engine::GameObject& page = AddPage(body, pageName);
  auto& selector = page.AddComponent<SelectRaceScreenSelector>();
  selector.canvas = screen.canvas;
  auto& card = page.AddComponent<SelectRaceScreenRace>();
  selector.raceView = &card;
  auto& buttons = page.AddComponent<ViewRaceScreenCompButtons>();
  auto& descr = page.AddComponent<ViewRaceScreenCompRaceDescr>();
  engine::GameObject *perks = nullptr, *figure = nullptr;
  P* s = &screen;
  // This row holds two things in the same place: the real button and, laid over it, a dimmed
  // picture without any action. ViewRaceScreenCompButtons gets both objects, so that one of them
  // can stand for the other.
  Node choose =
      CentredRow(WideButton(UiArt::kButtonGreen, LocalStrings::Button_Next, [s, onChoose] { (s->*onChoose)(); })
                     .Named("Choose")
                     .Into(buttons.buttonNext));
  // Where the choose button stands while the card shows no race: dimmed, and no use.
  choose.children.push_back(Image(UiArt::kButton)
                                .Tint({0.5f, 0.5f, 0.5f, 0.6f})
                                .Over(Centred({kMenuButtonSize.y * 2, kMenuButtonSize.y}))
                                .Named("NoChoice")
                                .Into(buttons.buttonNextFalse));
  // The arrows call the selector, while the name and the description are written straight into the
  // fields of `descr`. The captured references point at components on this page, not at locals, so
  // the actions stay valid after the return.
  LayOut(selector,
         Page(
             back, [s, onBack] { (s->*onBack)(); }, title,
             Panel(UiArt::kRaceCard,
                   {Stepper([&selector] { selector.ShowPrev(); }, [&selector] { selector.ShowNext(); }, descr.raceName),
                    Anchor().Flex().Blocking().Named("Figure").Into(figure),
                    Text().Font(44).Size(240).Named("Description").Into(descr.raceDescr)}),
             std::move(choose), perks),
         perks);
  // A tap on the figure opens the description; the button goes on the figure's own object, which
  // the layout has just made.
  figure->AddComponent<SimpleButton>().action = [&descr] { descr.ShowUnitDescr(); };
  auto& preview = AddFigure(*figure, kRaceFigureScale);
  // The card gets its parts last because the preview exists only after the layout. A part left out
  // of this list would be unknown to the card.
  card.comps = {&buttons, &descr, &preview};
  return selector;
}

SelectRaceScreenModeSelector& AddModePage(engine::GameObject& body, P& screen) {
  const auto [selectorAt, blockAt] =
      AddBlockPage<SelectRaceScreenModeSelector, SelectRaceScreenGameModeBlock>(body, screen, "ModePage");
  SelectRaceScreenModeSelector& selector = *selectorAt;
  SelectRaceScreenGameModeBlock& block = *blockAt;
  // The button that goes on calls the block here, not the screen's part as on the other pages, so
  // the block is given the part to work with.
  block.screenPrefab = &screen;
  selector.gameMode = &block;
  engine::GameObject* perks = nullptr;
  P* s = &screen;
  // The two texts for winning and losing both flex, so they share the height left by the arrows,
  // the icon and the captions.
  LayOut(selector,
         Page(
             UiArt::kArrowLeft, [s] { s->BackToSelectEnemyRace(); }, LocalStrings::Label_GameMode_n,
             Panel(UiArt::kPanel,
                   {Stepper([&block] { block.ShowPrev(); }, [&block] { block.ShowNext(); }, block.tGameMode_Name),
                    Image({}).Size(300).Named("Icon").Into(block.iconGameMode),
                    Caption(LocalStrings::Label_GameModeWinCond),
                    Text().Font(42).Flex().Named("Win").Into(block.tGameMode_DescrWin),
                    Caption(LocalStrings::Label_GameModeFailCond),
                    Text().Font(42).Flex().Named("Fail").Into(block.tGameMode_DescrFail)}),
             CentredRow(WideButton(UiArt::kButtonGreen, LocalStrings::Button_Next, [&block] { block.SelectGameMode(); })
                            .Named("Choose")
                            .Into(block.buttonSelectGameMode)),
             perks),
         perks);
  return selector;
}

// The one page whose panel has a fixed height. Its block also gets the arrows' objects, not just
// their actions, so it can reach the arrows themselves.
SelectRaceScreenDifSelector& AddDifPage(engine::GameObject& body, P& screen) {
  const auto [selectorAt, blockAt] =
      AddBlockPage<SelectRaceScreenDifSelector, SelectRaceScreenDifModeBlock>(body, screen, "DifficultyPage");
  SelectRaceScreenDifSelector& selector = *selectorAt;
  SelectRaceScreenDifModeBlock& block = *blockAt;
  selector.dif = &block;
  engine::GameObject *perks = nullptr, *skulls = nullptr;
  P* s = &screen;
  LayOut(selector,
         Page(
             UiArt::kArrowLeft, [s] { s->BackToSelectMode(); }, LocalStrings::Label_SelectRace_Title_DifSettings,
             Panel(UiArt::kPanel, {Space(),
                                   Stepper([&block] { block.ShowPrev(); }, [&block] { block.ShowNext(); },
                                           block.textDif, &block.buttonPrev, &block.buttonNext),
                                   Space(20), Skulls(skulls), Space()})
                 .Size(640),
             CentredRow(WideButton(UiArt::kButtonGreen, LocalStrings::Button_StartGame, [s] { s->OnSelectDifficult(); })
                            .Named("Start")),
             perks),
         perks);
  // The layout only reserves the place for the skulls; the component that shows them is made on it
  // here, after the build.
  block.skulls = &AddSkulls(*skulls);
  return selector;
}

}  // namespace

SelectRaceScreen& BuildSelectRaceScreen(const ScreenSetup::Context& c) {
  auto& screen = ScreenSetup::AddContentScreen<SelectRaceScreen, SelectRaceScreenPrefab>(
      c, DialogScreenKinds::SelectRace, "SelectRaceScreen", PrefabKinds::SelectRaceScreen, ScreenArt::kMenuBackground);
  P& part = *screen.prefab;
  engine::GameObject& body = *part.body;
  // The pages are created in the order the player goes through them, and each back button leads to
  // the one before: difficulty to mode, mode to enemy, enemy to player. The first has no page
  // before it, so it shows the menu icon and opens the main menu.
  part.playerSelector = &AddRacePage(body, part, "PlayerPage", LocalStrings::Label_SelectRace_Title_YourRace,
                                     UiArt::kMenuIcon, &P::OpenMainMenu, &P::OnSelectPlayerRace);
  part.enemySelector = &AddRacePage(body, part, "EnemyPage", LocalStrings::Label_SelectRace_Title_EnemyRace,
                                    UiArt::kArrowLeft, &P::BackToSelectPlayerRace, &P::OnSelectEnemyRace);
  part.modeSelector = &AddModePage(body, part);
  part.difSelector = &AddDifPage(body, part);
  return screen;
}
