/*
 * Lays the career screen out as one tree of layout nodes, then attaches the components that drive
 * it. Build creates the objects and writes their addresses into the local pointers named by Into,
 * so whatever dereferences those pointers has to come after it. Each piece goes through AddPiece,
 * which also lists it in the content part's comps. The four buttons whose handlers belong to a
 * piece start without an action and get one at the end, once that piece exists.
 */
#include "presentation/screens/career/CareerScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/screens/MenuParts.h"

namespace {

using namespace layout;
using namespace MenuParts;
using engine::TextAnchor;

// Shared by AddMissionUnit and the mirrored opponent below, so both figures keep one size; the
// default kFigureScale is 300.
constexpr float kMissionFigureScale = 340;

Node Caption(LocalStrings key) { return Text(key).Font(44).Bold().Colour(kTitleColor).Size(60); }

// A figure stand that a tap explains.
CareerScreenCompMissionUnit& AddMissionUnit(engine::GameObject& area) {
  // The component sits on the stand itself, next to the button that calls it. The handler keeps a
  // reference to it, so the two must live equally long.
  auto& unit = area.AddComponent<CareerScreenCompMissionUnit>();
  unit.unitView = &AddFigure(area, kMissionFigureScale);
  area.AddComponent<SimpleButton>().action = [&unit] { unit.OnClick(); };
  return unit;
}

// C must derive from ICareerScreenComp, as comps holds pointers to that base. A piece added with
// plain AddComponent would work as a component but be missing from comps. The piece's screen
// pointer is not set here.
template <class C>
C& AddPiece(engine::GameObject& obj, CareerScreenPrefab& part) {
  auto& piece = obj.AddComponent<C>();
  part.comps.push_back(&piece);
  return piece;
}

}  // namespace

CareerScreen& BuildCareerScreen(const ScreenSetup::Context& c) {
  // Gives an inactive screen whose prefab already has its canvas, backdrop, body and veil. The
  // veil was added after the body, so everything built into the body below is still drawn under
  // it.
  auto& screen = ScreenSetup::AddContentScreen<CareerScreen, CareerScreenPrefab>(
      c, DialogScreenKinds::Career, "CareerScreen", PrefabKinds::CareerScreen, ScreenArt::kMenuBackground);
  CareerScreenPrefab& part = *screen.prefab;
  engine::GameObject& body = *part.body;
  // Added before the layout, unlike the other pieces, because the tree writes the badge and the
  // two texts straight into its fields.
  auto& info = AddPiece<CareerScreenCompPlayerInfo>(body, part);
  engine::GameObject *perks = nullptr, *track = nullptr, *mission = nullptr, *ended = nullptr, *start = nullptr,
                     *selectRace = nullptr, *player = nullptr, *enemy = nullptr, *skulls = nullptr;
  engine::UIText *tGameMode = nullptr, *tGameModeWinDescr = nullptr;
  // Bound once the pieces exist.
  SimpleButton *restartButton = nullptr, *selectButton = nullptr, *startButton = nullptr;
  // The menu button's handler copies this pointer, so it refers to nothing on this function's
  // stack.
  CareerScreenPrefab* p = &part;
  // Heights on the 1920 canvas: 60 of padding at top and bottom leaves 1800; the fixed rows take
  // 140 + 130 + 400 + 160 = 830 and four gaps 120, so the flexible middle gets 850. There the
  // Mission and Ended panels are stretched over the same area, with Ended on top, so only one
  // should be active at a time. In the rank block the lines add up to the row's height: 56 + 80 +
  // 64 = 200.
  Build(
      Column(
          {
              Row({RoundButton(UiArt::kMenuIcon, [p] { p->OpenMainMenu(); }).Named("Menu"), Space(),
                   RoundButton(UiArt::kPerksIcon, nullptr).Named("Perks").Into(perks)})
                  .Size(kIconButton),
              CentredRow(Banner(LocalStrings::Label_Career_Header).Size(kBannerWidth), kBannerRow),
              Panel(UiArt::kPanel, {Row({Image({}).Size(190).Named("RankBadge").Into(info.iRank),
                                         Column({Text(LocalStrings::Label_Career_Rank)
                                                     .Font(40)
                                                     .Colour(kDimColor)
                                                     .Align(TextAnchor::MiddleLeft)
                                                     .Size(56),
                                                 Text()
                                                     .Font(60)
                                                     .Bold()
                                                     .Align(TextAnchor::MiddleLeft)
                                                     .Size(80)
                                                     .Named("Rank")
                                                     .Into(info.tRank),
                                                 Row({Text(LocalStrings::Label_Career_Exp)
                                                          .Font(40)
                                                          .Colour(kDimColor)
                                                          .Align(TextAnchor::MiddleLeft)
                                                          .Size(170),
                                                      Text()
                                                          .Font(kValueSize)
                                                          .Bold()
                                                          .Align(TextAnchor::MiddleLeft)
                                                          .Flex()
                                                          .Named("Exp")
                                                          .Into(info.tExp)})
                                                     .Size(64)})
                                             .Flex()})
                                        .Gap(30)
                                        .Size(200),
                                    XpBar(track)})
                  .Size(400),
              Column(
                  {Panel(UiArt::kPanel, {Caption(LocalStrings::Label_Career_Mission),
                                         Row({Anchor().Flex().Blocking().Named("Player").Into(player),
                                              Text("VS").Font(56).Bold().Colour(kTitleColor).Size(110),
                                              Anchor().Flex().Blocking().Named("Enemy").Into(enemy)})
                                             .Size(280),
                                         Skulls(skulls), Text().Font(52).Bold().Size(70).Named("Mode").Into(tGameMode),
                                         Text().Font(42).Size(120).Named("Goal").Into(tGameModeWinDescr)})
                       .Over(Stretched())
                       .Named("Mission")
                       .Into(mission),
                   Panel(
                       UiArt::kPanel,
                       {Space(), Title(LocalStrings::Label_Career_CareerIsEnded_N),
                        Text(LocalStrings::Label_Career_CareerIsEnded_D).Font(44).Size(200),
                        CentredRow(WideButton(UiArt::kButtonRed, LocalStrings::Label_Career_RestartButton, nullptr)
                                       .Named("Restart")
                                       .Into(restartButton)),
                        CentredRow(WideButton(UiArt::kButtonGreen, LocalStrings::Label_Career_SelectRaceButton, nullptr)
                                       .Named("SelectRace")
                                       .Into(selectButton)
                                       .Into(selectRace)),
                        Space()})
                       .Over(Stretched())
                       .Named("Ended")
                       .Into(ended)})
                  .Flex(),
              CentredRow(WideButton(UiArt::kButtonGreen, LocalStrings::Label_Career_StartMission, nullptr)
                             .Named("StartMission")
                             .Into(startButton)
                             .Into(start)),
          })
          .Pad(kMargin)
          .Gap(30)
          .Named("Career"),
      body, Stretched());
  // The track exists only after Build, so the bar is completed here. It shows the fill alone,
  // without a gain behind it.
  info.expBar = &AddXpFill(*track, false);
  // Sits on the panel's own object, so Switch shows or hides the whole mission block at once.
  auto& m = AddPiece<CareerScreenCompMission>(*mission, part);
  m.unitPlayer = &AddMissionUnit(*player);
  // Built like the player's stand, then mirrored by negating X alone: the scale becomes -340, 340,
  // 1. This has to follow AddFigure, which takes a single scale for the figure.
  m.unitEnemy = &AddMissionUnit(*enemy);
  // The opponent faces the player.
  m.unitEnemy->unitView->transform().SetLocalScale({-kMissionFigureScale, kMissionFigureScale, 1});
  m.difView = &AddSkulls(*skulls);
  // The two texts pass through locals because this piece did not exist yet when the tree was laid
  // out.
  m.tGameMode = tGameMode;
  m.tGameModeWinDescr = tGameModeWinDescr;
  auto& perksPiece = AddPiece<CareerScreenCompPerksButton>(*perks, part);
  // Only the button's object was kept, so its SimpleButton is looked up here. This relies on
  // RoundButton putting that component on the node's own object.
  perks->GetComponent<SimpleButton>()->action = [&perksPiece] { perksPiece.OnClick(); };
  // The start button was stored twice by the layout: as the object that carries the piece and as
  // the SimpleButton that calls it.
  auto& startPiece = AddPiece<CareerScreenCompStartMissionButton>(*start, part);
  startButton->action = [&startPiece] { startPiece.StartMission(); };
  // Belongs to the whole ended panel, while its handler is bound to the restart button inside that
  // panel.
  auto& endedPiece = AddPiece<CareerScreenCompCareerIsEnded>(*ended, part);
  restartButton->action = [&endedPiece] { endedPiece.OnClickRestart(); };
  // Sits on the button's object within the ended panel, so hiding that panel hides it too. The
  // StartMission bound below is this piece's own method, not the start button's.
  auto& selectPiece = AddPiece<CareerScreenCompSelectRaceButton>(*selectRace, part);
  selectButton->action = [&selectPiece] { selectPiece.StartMission(); };
  return screen;
}
