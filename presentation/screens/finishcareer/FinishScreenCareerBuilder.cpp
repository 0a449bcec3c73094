/*
 * Lays out the career result screen and wires it to the parts that run it. The layout comes first:
 * a banner, a middle area where the result panels lie over one another, and a bottom row whose
 * three wide buttons also share one place. Building it fills a set of local pointers, and the
 * second half uses these to put a component on each result, button and the title, and to list it
 * in the part's comps. Nothing here picks which panel or button is seen; all of them are built,
 * and the choice is left to those components.
 */
#include "presentation/screens/finishcareer/FinishScreenCareerBuilder.h"

#include "presentation/assets/ScreenArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/screens/MenuParts.h"

namespace {

using namespace layout;
using namespace MenuParts;

// The experience line and its bar.
struct ExpParts {
  // Both pointers are null until the layout that holds the nodes has been built, so AddExp may
  // read them only after that.
  engine::UIText* value = nullptr;
  engine::GameObject* track = nullptr;
};

// Takes `out` by reference because the nodes write into it later, when they are built; the struct
// has to live until then. Of the 150 units of height the text takes 70 and the gap 16, which
// leaves 64 for the bar.
Node ExpNodes(ExpParts& out) {
  return Column({Text().Font(kValueSize).Bold().Size(70).Named("Exp").Into(out.value), XpBar(out.track)})
      .Gap(16)
      .Size(150);
}

// Used twice, and the two must agree: it is the height of the new rank's panel and also the empty
// room above the unlocked race. The race card starts at 760 + 30 = 790, so it stands 30 below the
// panel although the two are in separate columns.
constexpr float kNewLevelHeight = 760;

// The word for a win or a loss without promotion, and the experience.
Node NoLevel(LocalStrings words, ExpParts& exp) {
  return Panel(UiArt::kPanel, {Text(words).Font(46).Size(200), ExpNodes(exp)}).Size(560);
}

// E is the component that shows the experience, and it needs the fields `value` and `bar`. It sits
// on the result's own object, not on the bar, and the fill is created here inside the track, so
// the track must already exist.
template <class E>
E& AddExp(engine::GameObject& holder, const ExpParts& parts) {
  auto& exp = holder.AddComponent<E>();
  exp.value = parts.value;
  exp.bar = &AddXpFill(*parts.track, true);
  return exp;
}

// Puts a piece on its object and lists it with the screen's part. The order of the calls below is
// the order of the pieces in comps, and a piece added without this helper would be missing from
// that list.
template <class C>
C& AddPiece(engine::GameObject& obj, FinishScreenCareerPrefab& part) {
  auto& piece = obj.AddComponent<C>();
  part.comps.push_back(&piece);
  return piece;
}

}  // namespace

FinishScreenCareer& BuildFinishScreenCareer(const ScreenSetup::Context& c) {
  auto& screen = ScreenSetup::AddContentScreen<FinishScreenCareer, FinishScreenCareerPrefab>(
      c, DialogScreenKinds::FinishScreenCareer, "FinishScreenCareer", PrefabKinds::BattleResultCareerScreen,
      ScreenArt::kMenuBackground);
  FinishScreenCareerPrefab& part = *screen.prefab;
  engine::GameObject& body = *part.body;
  // Targets for the layout below. They are null up to the Build call and are followed without a
  // check after it, so each needs its Into in the tree.
  engine::GameObject *winNoLevel = nullptr, *loseNoLevel = nullptr, *winNewLevel = nullptr,
                     *newRace = nullptr, *figure = nullptr, *next = nullptr, *tryAgain = nullptr, *newMode = nullptr;
  engine::UIText* titleText = nullptr;
  engine::UIText* tRank = nullptr;
  engine::UIImage* iRank = nullptr;
  SimpleButton *nextButton = nullptr, *tryButton = nullptr, *modeButton = nullptr;
  ExpParts winExp, loseExp, levelExp;
  // The menu button's action runs long after this function has returned, so it keeps a copy of
  // this pointer to the part.
  FinishScreenCareerPrefab* p = &part;
  Build(
      Column({
                 CentredRow(Banner(titleText).Size(kBannerWidth), kBannerRow),
                 // Each result's panel in the one place; the unlocked race under the new rank.
                 Column({Column({Space(), NoLevel(LocalStrings::Label_Career_Finish_Win_NoLevel, winExp), Space()})
                             .Over(Stretched())
                             .Named("WinNoLevel")
                             .Into(winNoLevel),
                         Column({Space(), NoLevel(LocalStrings::Label_Career_Finish_Fail_NoLevel, loseExp), Space()})
                             .Over(Stretched())
                             .Named("LoseNoLevel")
                             .Into(loseNoLevel),
                         Column({Panel(UiArt::kPanel,
                                       {Title(LocalStrings::Label_Career_Finish_Win_NewLevel_T),
                                        Image({}).Size(200).Named("RankBadge").Into(iRank),
                                        Text().Font(60).Bold().Size(80).Named("Rank").Into(tRank), ExpNodes(levelExp)})
                                     .Size(kNewLevelHeight),
                                 Space()})
                             .Over(Stretched())
                             .Named("WinNewLevel")
                             .Into(winNewLevel),
                         Column({Space(kNewLevelHeight + 30),
                                 Panel(UiArt::kRaceCard,
                                       {Text(LocalStrings::Label_Career_Finish_Win_NewLevel_NewRace).Font(44).Size(110),
                                        Anchor().Flex().Blocking().Named("Figure").Into(figure)})
                                     .Flex()})
                             .Over(Stretched())
                             .Named("NewRace")
                             .Into(newRace)})
                     .Flex(),
                 Row({Space(), RoundButton(UiArt::kMenuIcon, [p] { p->OpenMenu(); }).Named("Menu"), Space(40),
                      Column({WideButton(UiArt::kButtonGreen, LocalStrings::Button_Next, nullptr)
                                  .Over(Stretched())
                                  .Named("Next")
                                  .Into(next)
                                  .Into(nextButton),
                              WideButton(UiArt::kButtonGreen, LocalStrings::Label_Career_Finish_Fail_PlayAgain, nullptr)
                                  .Over(Stretched())
                                  .Named("TryAgain")
                                  .Into(tryAgain)
                                  .Into(tryButton),
                              WideButton(UiArt::kButton, LocalStrings::Button_ToTrains, nullptr)
                                  .Over(Stretched())
                                  .Named("NewGameMode")
                                  .Into(newMode)
                                  .Into(modeButton)})
                          .Size(kWideButton),
                      Space()})
                     .Size(kMenuButtonSize.y),
             })
          .Pad(kMargin)
          .Gap(30)
          .Named("CareerResult"),
      body, Stretched());
  AddPiece<FinishScreenCompTitle>(titleText->gameObject(), part).value = titleText;
  // The right side of the assignment runs first: the experience component is added to the panel's
  // object, then the piece, which keeps a pointer to it. Both live on the same object.
  AddPiece<FinishScreenCompWinNoLevel>(*winNoLevel, part).exp = &AddExp<FinishScreenCompExp>(*winNoLevel, winExp);
  AddPiece<FinishScreenCompLoseNoLevel>(*loseNoLevel, part).exp = &AddExp<FinishScreenCompExp>(*loseNoLevel, loseExp);
  // The rank's panel uses its own kind of experience component, and the piece also gets the rank's
  // text and badge, which the layout left empty.
  auto& level = AddPiece<FinishScreenCompWinNewLevel>(*winNewLevel, part);
  level.exp = &AddExp<FinishScreenCompNewLevelExp>(*winNewLevel, levelExp);
  level.tRank = tRank;
  level.iRank = iRank;
  // The unlocked race is a piece apart from the new rank, so the two can be shown separately even
  // though they are laid out to fit together.
  auto& race = AddPiece<FinishScreenCompWinNewRace>(*newRace, part);
  race.raceView = &AddFigure(*figure);
  // A tap on the figure opens the race's description. The capture refers to the component and not
  // to a local, so it stays valid after the return for as long as the component lives.
  figure->AddComponent<SimpleButton>().action = [&race] { race.ShowRaceInfoDialog(); };
  // The three wide buttons were laid out with no action, because the pieces that answer them need
  // the buttons' objects and so come later. Each is bound here; a button left out would do nothing
  // when pressed.
  auto& nextPiece = AddPiece<FinishScreenCompNextButton>(*next, part);
  nextButton->action = [&nextPiece] { nextPiece.OnClick(); };
  auto& tryPiece = AddPiece<FinishScreenCompTryAgainButton>(*tryAgain, part);
  tryButton->action = [&tryPiece] { tryPiece.OnClick(); };
  auto& modePiece = AddPiece<FinishScreenCompWinNewGameMode>(*newMode, part);
  modeButton->action = [&modePiece] { modePiece.OpenTrainMode(); };
  return screen;
}
