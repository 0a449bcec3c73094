/*
 * Builds the battle result as a layout tree and then hangs the figures and score views on the
 * objects it created. Texts and the button row are written straight into the content part, which
 * exists before the layout; the other objects come back through local pointers that are valid only
 * after Build. The four scores and the tutorial text share one place in the counter panel, and
 * FinishCounter receives a view for each so that they can be shown and hidden separately.
 */
#include "presentation/screens/finish/FinishScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/screens/MenuParts.h"

namespace {

using namespace layout;
using namespace MenuParts;

// Used for both sides, and again with X negated for the opponent, so the two figures match in
// size.
constexpr float kSideFigureScale = 360;

// A score in the counter's place: the goal's picture, the value and the
// difficulty's skulls.
struct Score {
  // The whole row, picture included; the score's view component is added to it.
  engine::GameObject* view = nullptr;
  engine::UIText* value = nullptr;
  engine::GameObject* skulls = nullptr;
};

// The node is only a description: out is filled when Build runs, so the Score passed in must still
// exist then. Stretching each row over its parent puts all the scores in the same spot instead of
// one below another.
Node ScoreNode(const engine::Sprite& goal, const char* name, Score& out) {
  return Row({Image(goal).Size(200),
              Column({Text().Font(80).Bold().Size(110).Named("Value").Into(out.value), Skulls(out.skulls), Space()})
                  .Flex()})
      .Gap(30)
      .Over(Stretched())
      .Named(name)
      .Into(out.view);
}

// V needs the value and dif fields of FinishCounterValueView. It is added to the row's own object,
// so hiding the view hides the picture, value and skulls together.
template <class V>
V& AddScore(const Score& s) {
  auto& view = s.view->AddComponent<V>();
  view.value = s.value;
  view.dif = &AddSkulls(*s.skulls);
  return view;
}

}  // namespace

FinishScreen& BuildFinishScreen(const ScreenSetup::Context& c) {
  auto& screen = ScreenSetup::AddContentScreen<FinishScreen, FinishScreenPrefab>(
      c, DialogScreenKinds::Finish, "FinishScreen", PrefabKinds::BattleResultScreen, ScreenArt::kMenuBackground);
  FinishScreenPrefab& part = *screen.prefab;
  engine::GameObject& body = *part.body;
  engine::GameObject *player = nullptr, *ai = nullptr, *counter = nullptr, *tutorial = nullptr;
  Score survival, oil, towns, science;
  FinishScreenPrefab* p = &part;
  // Of the 1800 left inside the padding, the fixed rows take 130 + 740 + 360 + 160 = 1390 and four
  // gaps 120, so the free space above the buttons is 290. Under the enemy, Space(90) matches the
  // height of the result text under the player, which keeps both figure areas equally tall.
  Build(
      Column({
                 CentredRow(Banner(LocalStrings::Label_BattleResult).Size(kBannerWidth), kBannerRow),
                 // The sides and who won on a panel of their own, clear of the sky.
                 Panel(UiArt::kPanel,
                       {Text().Font(56).Bold().Size(80).Named("Mode").Into(part.tMissionN),
                        Row({Column({Anchor().Flex().Named("Player").Into(player),
                                     Text().Font(64).Bold().Size(90).Named("Result").Into(part.titlePlayer)})
                                 .Flex(),
                             Text("VS").Font(56).Bold().Colour(kTitleColor).Size(110),
                             Column({Anchor().Flex().Named("Enemy").Into(ai), Space(90)}).Flex()})
                            .Flex()})
                     .Named("Sides")
                     .Size(740),
                 Panel(UiArt::kPanel, {Column({ScoreNode(UiArt::kGoalKills, "Survival", survival),
                                               ScoreNode(UiArt::kGoalDerricks, "OilCapture", oil),
                                               Text(LocalStrings::Label_GameTutorialFinishScreen)
                                                   .Font(48)
                                                   .Over(Stretched())
                                                   .Named("Tutorial")
                                                   .Into(tutorial),
                                               ScoreNode(UiArt::kGoalPeople, "Towns", towns),
                                               ScoreNode(UiArt::kIconAnomaly, "Science", science)})
                                           .Flex()})
                     .Named("Counter")
                     .Into(counter)
                     .Size(360),
                 Space(),
                 Row({Space(), RoundButton(UiArt::kMenuIcon, [p] { p->OpenMainMenu(); }).Named("Menu"), Space(40),
                      WideButton(UiArt::kButtonGreen, LocalStrings::Button_ToTrains, [p] { p->OpenSelectRaceScreen(); })
                          .Named("PlayAgain")
                          .Into(part.tButtonPlayAgain),
                      Space()})
                     .Size(kMenuButtonSize.y)
                     .Named("Buttons")
                     .Into(part.buttons),
             })
          .Pad(kMargin)
          .Gap(30)
          .Named("Result"),
      body, Stretched());
  part.unitPlayer = &AddFigure(*player, kSideFigureScale);
  part.unitAI = &AddFigure(*ai, kSideFigureScale);
  // Turns the opponent to face the player by flipping X only; height and depth keep their signs.
  part.unitAI->transform().SetLocalScale({-kSideFigureScale, kSideFigureScale, 1});
  auto& finish = counter->AddComponent<FinishCounter>();
  finish.survival = &AddScore<FinishCounterViewSurvival>(survival);
  finish.oilCapture = &AddScore<FinishCounterViewOilCapture>(oil);
  // The tutorial has no value or skulls, so the base view is enough: its Show and Hide just switch
  // the text's object.
  finish.tutorial = &tutorial->AddComponent<IFinishCounterView>();
  finish.towns = &AddScore<FinishCounterViewTowns>(towns);
  finish.science = &AddScore<FinishCounterViewScience>(science);
  // UpdateFinishCounterInfo uses this pointer without a check, so it must be set before the screen
  // first opens.
  part.finishCounter = &finish;
  return screen;
}
