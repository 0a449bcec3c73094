/*
 * Builds the whole tree of dialog objects in one pass and hands back the manager wired to it. For
 * each kind, AddDialog makes a hidden object with its dialog component, then an Add function
 * describes the content as layout nodes and Place turns them into objects. Into ties a node to a
 * pointer field, so building the layout is also what fills the fields that the dialogs' Setup and
 * Update methods write to. Buttons call back into the dialog through lambdas that hold it by
 * reference. The container collects the dialogs only after the last one is added, and the manager
 * gets the container last.
 */
#include "presentation/dialogs/DialogsSetup.h"

#include "engine/Physics2D.h"
#include "presentation/assets/UiArt.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/dialogs/PopUpDialogMessage.h"
#include "presentation/dialogs/PopUpDialogPerks.h"
#include "presentation/dialogs/PopUpDialogSciences.h"
#include "presentation/dialogs/PopUpDialogUnitInfo.h"
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"
#include "presentation/layout/Layout.h"

namespace DialogsSetup {
namespace {

using namespace layout;
using engine::TextAnchor;
using engine::Vec2;

// The width of each panel but the unit information, which is 1000 wide.
constexpr float kWidth = 960;
constexpr float kArrow = 140;  // over layout::kTouch
constexpr float kFigureScale = 380;  // a figure is one world unit square
constexpr float kSurfaceIcon = 150;
// Sets how many icon and bonus pairs AddUnitInfo creates. A further surface to show needs this
// raised, as the pairs are made once here.
constexpr int kSurfaceIcons = 4;  // every surface but oil

// What a picture that code fills shows before its first fill.
const engine::Sprite kLevelBadge{"ui/levels/level0.svg"};
// These two and kDimColor tint the labels of the science tabs: the shown side's label takes its
// own colour, the other the dim one.
const engine::Color kActivePlayer{0.45f, 0.75f, 1, 1};
const engine::Color kActiveEnemy{1, 0.48f, 0.40f, 1};

// Makes the empty shell of a dialog: an object stretched over the whole canvas, a D on it and the
// fade control it needs. The kind must belong to D, because the container looks a dialog up by
// kind and then casts it to the class asked for; a mismatch throws on opening, not here.
template <class D>
D& AddDialog(engine::GameObject& canvas, PopUpDialogKinds kind, const char* name) {
  engine::GameObject& obj = canvas.scene().CreateObject(name, &canvas);
  auto& rect = obj.AddComponent<engine::UIRect>();
  // Anchors at opposite corners with no extra size make the object follow the canvas at any size,
  // so the panels that Place centres in it are centred on the canvas.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& dialog = obj.AddComponent<D>();
  dialog.kind = kind;
  dialog.smoothly = &obj.AddComponent<SmoothlyShowControl>();
  // Hidden from the start, before its content is built; Show is what brings a dialog up.
  obj.SetActive(false);
  return dialog;
}

// Builds at once: when it returns, the pointers given to Into are filled. Callers that keep such
// pointers in local variables rely on this and read them only afterwards.
void Place(IPopUpDialog& d, const Node& content, Vec2 size, Vec2 offset = {}) {
  Build(content, d.gameObject(), Centred(size, offset));
}

// Goes through the virtual OnCloseClick, so a dialog that overrides Close, as the perk offers and
// the sciences do, still gets its own closing steps. The dialog is held by reference and must
// outlive the button, which it does as the button is built beneath the dialog's own object.
std::function<void()> CloseOf(IPopUpDialog& d) {
  return [&d] { d.OnCloseClick(); };
}

Node Caption(LocalStrings key) { return Text(key).Font(38).Bold().Colour(kTitleColor).Size(60); }
// The field is taken by reference to the pointer, since it is still null here and is filled when
// the node is built.
Node Line(engine::UIText*& out, float height = 72) {
  return Text().Font(42).Align(TextAnchor::MiddleLeft).Size(height).Into(out);
}
// Takes the height the fixed rows leave, so a taller dialog gives the space to this text.
Node Prose(LocalStrings key) { return Text(key).Font(36).Align(TextAnchor::UpperLeft).Flex(); }

// Both arrows across the middle of a card.
Node Arrows(std::function<void()> prev, std::function<void()> next, engine::GameObject** prevOut,
            engine::GameObject** nextOut, float y) {
  // Either out pointer may be null for a dialog that does not switch its arrows one by one. Into
  // has to come before the nodes are moved into the row below. The strip is laid over the card
  // rather than stacked with it, y raises it from the middle, and the extra width of 80 lets it
  // reach 40 past each side.
  Node left = IconButton(UiArt::kArrowLeft, std::move(prev)).Size(kArrow).Named("Prev");
  Node right = IconButton(UiArt::kArrowRight, std::move(next)).Size(kArrow).Named("Next");
  if (prevOut) left.Into(*prevOut);
  if (nextOut) right.Into(*nextOut);
  return Row({std::move(left), Space(), std::move(right)})
      .Named("Arrows")
      .Over({{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {80, kArrow}});
}

// ---- messages and questions ----

void AddMessage(PopUpDialogMessageBase& d, Vec2 size, Vec2 offset) {
  // Both backgrounds are handed over because Setup picks one for each message; the panel's own
  // image goes to BG so that it can be exchanged.
  d.bgNormal = UiArt::kPanel;
  d.bgTransparent = UiArt::kPanelTransparent;
  Place(d,
        Panel(UiArt::kPanel, {Text().Font(44).Flex().Into(d.text), CloseButton(CloseOf(d))}).Into(d.BG),
        size, offset);
}

// The two buttons are kept in the dialog as well as wired, because a question without a yes action
// hides its Yes button.
void AddQuestion(PopUpDialogYesNoQuestion& d) {
  Place(d,
        Panel(UiArt::kPanel,
              {Text().Font(44).Flex().Into(d.text),
               ButtonRow({IconButton(UiArt::kYes, [&d] { d.CliclYes(); }).Size(150).Named("Yes").Into(d.bYes),
                          IconButton(UiArt::kNo, [&d] { d.ClickNo(); }).Size(150).Named("No").Into(d.bNo)},
                         150),
               CloseButton(CloseOf(d))}),
        {kWidth, 640});
}

// No field is filled: the dialog class has no members of its own and its content never changes
// after this.
void AddTitles(PopUpDialogTitles& d) {
  // The game's name on the emblem's ribbon, in every language.
  Place(d,
        Panel(UiArt::kPanel,
              {Image(UiArt::kLogo).Size(300), Text(LocalStrings::Label_Message_Titles).Font(48).Flex(),
               Text("ORVANTA").Font(60).Bold().Named("Name").Over(Centred({560, 72}, {0, 134})),
               CloseButton(CloseOf(d))}),
        {kWidth, 860});
}

// ---- information ----

void AddRaceInfo(PopUpDialogRaceInfo& d) {
  // Only the name and the description are wired; iRaceImage stays null, so code that starts to use
  // it must first add an image to this layout.
  Place(d,
        Panel(UiArt::kPanel, {Title().Into(d.tName), Text().Font(40).Flex().Into(d.tDescription),
                              CloseButton(CloseOf(d))}),
        {kWidth, 620});
}

// The skulls are three separate images driven by one DifSkulls component, which holds the on and
// off pictures and sits on the dialog's own object.
void AddMissionInfo(PopUpDialogMissionInfo& d) {
  auto& skulls = d.gameObject().AddComponent<DifSkulls>();
  skulls.sActive = UiArt::kSkullOn;
  skulls.sInactive = UiArt::kSkullOff;
  engine::UIImage* row[3] = {};
  auto skull = [&row](int i) { return Image(UiArt::kSkullOff).Size(130).Into(row[i]); };
  Place(d,
        Panel(UiArt::kPanel,
              {Title().Into(d.tGameModeName), Caption(LocalStrings::Label_GameModeWinCond),
               Text().Font(40).Align(TextAnchor::UpperCenter).Flex().Into(d.tWin),
               Caption(LocalStrings::Label_GameModeFailCond),
               Text().Font(40).Align(TextAnchor::UpperCenter).Flex().Into(d.tFail),
               Row({Space(), skull(0), skull(1), skull(2), Space()}).Gap(24).Size(130).Named("Skulls"),
               CloseButton(CloseOf(d))}),
        {kWidth, 980});
  // Must follow Place: until the layout is built the three entries of row are still null.
  skulls.skulls = {row[0], row[1], row[2]};
  d.difSkulls = &skulls;
}

void AddTown(PopUpDialogTown& d) {
  Place(d,
        Panel(UiArt::kPanel, {Title(LocalStrings::Label_CityPopup_n), Prose(LocalStrings::Label_CityPopup_d),
                              IconValue(UiArt::kIconCitizen, d.tPopulation), Line(d.tOwner), CloseButton(CloseOf(d))}),
        {kWidth, 1300});
}

void AddAnomaly(PopUpDialogAnomalyInfo& d) {
  Place(d,
        Panel(UiArt::kPanel, {Title(LocalStrings::Label_AnomalyPopup_n), Prose(LocalStrings::Label_AnomalyPopup_d),
                              IconValue(UiArt::kIconAnomaly, d.tLevel), CloseButton(CloseOf(d))}),
        {kWidth, 1150});
}

// The rows stand in reading order: the state with its skull, then counter, count and level, a
// small gap, and the three resource lines, set a little lower at 64 each.
void AddAICounter(PopUpDialogAICounter& d) {
  Place(d,
        Panel(UiArt::kPanel,
              {Title(LocalStrings::Label_AI_WavesCounterDialog_Title),
               Row({Space(), Image(UiArt::kSkullOn).Size(140).Into(d.sEvilState),
                    Text().Font(60).Bold().Align(TextAnchor::MiddleLeft).Size(420).Into(d.tEvilState), Space()})
                   .Gap(24)
                   .Size(140)
                   .Named("State"),
               Line(d.tCounter), Line(d.tCount), Line(d.tLevel), Space(8), Line(d.tRes, 64), Line(d.tResBase, 64),
               Line(d.tResOil, 64), Prose(LocalStrings::Label_AI_WavesCounterDialog_Descr), CloseButton(CloseOf(d))}),
        {kWidth, 1560});
}

// ---- the unit information ----

// A parameter's row: its badge and its value. The whole row is what a tap
// explains, so that a finger finds it.
constexpr float kParameterRow = 140;

// Builds one row and gives out three things: the row itself for taps, the badge, and the value
// text. The key becomes the object's name here, and AddUnitInfo uses the same string as the
// parameter's id.
Node Parameter(const engine::Sprite& badge, const char* key, engine::GameObject*& control, engine::UIImage*& look,
               engine::UIText*& value, Nodes after = {}) {
  Nodes row{Image(badge).Size(104).Into(look),
            Text().Font(kValueSize).Bold().Align(TextAnchor::MiddleLeft).Into(value)};
  // A value alone stretches over the rest of the row. With something after it, it is held to 90 so
  // that the rest follows closely: for the power row 104 + 20 + 90 + 20 = 234, which leaves 186 of
  // the 420 wide column for the label.
  if (after.empty()) {
    row.back().Flex();
  } else {
    row.back().Size(90);
  }
  for (Node& n : after) row.push_back(std::move(n));
  return Row(std::move(row)).Gap(20).Size(kParameterRow).Named(key).Into(control);
}

void AddUnitInfo(PopUpDialogUnitInfo& d) {
  // Filled while Place builds the layout and used after it to hang on the parts the layout kit
  // does not make. The arrays share one index: controls[i], looks[i] and keys[i] are the same
  // parameter.
  engine::GameObject *figureArea = nullptr, *surfaces = nullptr, *descr = nullptr;
  engine::GameObject* controls[4] = {};
  engine::UIImage* looks[4] = {};
  engine::UIText* descrText = nullptr;
  const char* const keys[4] = {"Label_UnitInfo_Power", "Label_UnitInfo_Attack", "Label_UnitInfo_RadMove",
                               "Label_UnitInfo_RadAttack"};
  constexpr Vec2 kSize{1000, 1460};
  // Four rows and the three gaps between them: 4 * 140 + 3 * 12 = 596. The 12 has to match the Gap
  // of the parameters' column below.
  constexpr float kBody = 4 * kParameterRow + 3 * 12;
  // The parameter's name shows over the surfaces, below the figure and the
  // values it explains: the pad, the title row, the body and their gaps above it.
  constexpr float kHintTop = 72 + kArrow + 24 + kBody + 24;
  // With a body of 596 the hint starts at 72 + 140 + 24 + 596 + 24 = 856 from the top and ends at
  // 856 + 254 = 1110, within the panel's 1460. A change to a row above moves the sum, so the terms
  // must be kept in step with the layout.
  constexpr Vec2 kHint{840, 254};
  Place(d,
        Panel(UiArt::kPanel,
              {Row({IconButton(UiArt::kArrowLeft, [&d] { d.ShowPrev(); }).Size(kArrow).Named("Prev").Into(d.bPrev),
                    Title().Flex().Into(d.tName),
                    IconButton(UiArt::kArrowRight, [&d] { d.ShowNext(); }).Size(kArrow).Named("Next").Into(d.bNext)})
                   .Gap(12)
                   .Size(kArrow),
               Row({Column({Image(kLevelBadge).Over(Pinned({0, 1}, {120, 120})).Into(d.iLevel),
                            Anchor().Flex().Into(figureArea)})
                        .Flex(),
                    Column({Parameter(UiArt::kParamPower, keys[0], controls[0], looks[0], d.tPower,
                                      {Text(LocalStrings::Label_UnitInfo_Max).Font(32).Colour(kDimColor).Align(TextAnchor::MiddleLeft).Flex()}),
                            Parameter(UiArt::kParamAttack, keys[1], controls[1], looks[1], d.tAttack),
                            Parameter(UiArt::kParamMove, keys[2], controls[2], looks[2], d.tRadMove),
                            Parameter(UiArt::kParamRange, keys[3], controls[3], looks[3], d.tRadAttack)})
                        .Gap(12)
                        .Size(420)})
                   .Size(kBody)
                   .Named("Body"),
               Caption(LocalStrings::Label_UnitInfo_MoveSurfaces), Anchor().Size(170).Named("Surfaces").Into(surfaces),
               Text().Font(36).Align(TextAnchor::UpperLeft).Flex().Into(d.tDescription),
               Card({Text().Font(42).Flex().Into(descrText)})
                   .Named("ParameterDescription")
                   .Pad(36)
                   .Blocking()
                   .Over(Pinned({0.5f, 1}, kHint, {0, -kHintTop}))
                   .Into(descr),
               CloseButton(CloseOf(d))}),
        kSize);
  // Code places these: no layout of their own.
  engine::Scene& scene = d.gameObject().scene();
  // An empty holder scaled by 380, so that a figure one unit wide put under it comes out 380 wide
  // on the canvas.
  engine::GameObject& figure = scene.CreateObject("Figure", figureArea);
  figure.transform().SetLocalScale({kFigureScale, kFigureScale, 1});
  d.unitPlace = &figure.transform();
  // Each pass adds one icon and one sign, so iSurfaces[i] and iSurfaceBonuses[i] belong together.
  // The sign is a child of its icon and moves and hides with it.
  for (int i = 0; i < kSurfaceIcons; ++i) {
    auto& icon = scene.CreateObject("Surface", surfaces).AddComponent<engine::UIImage>();
    icon.size = {kSurfaceIcon, kSurfaceIcon};
    icon.preserveAspect = true;
    auto& sign = scene.CreateObject("Bonus", &icon.gameObject()).AddComponent<engine::UIImage>();
    sign.size = {64, 64};
    sign.preserveAspect = true;
    // 150 * 0.4 = 60 to the right and up, which puts the sign over the icon's upper right corner,
    // 75 away each way. The small negative depth brings it in front of the icon.
    sign.transform().SetLocalPosition({kSurfaceIcon * 0.4f, kSurfaceIcon * 0.4f, -0.01f});
    d.iSurfaces.push_back(&icon);
    d.iSurfaceBonuses.push_back(&sign);
  }
  d.sutfacesDeltaX = 100;

  auto& panel = descr->AddComponent<UnitParDescrView>();
  panel.text = descrText;
  // A tap on the description itself puts it away.
  descr->AddComponent<SimpleButton>().action = [&panel] { panel.Close(); };
  // In front of what it lies over, whatever was enabled last.
  descr->transform().SetLocalPosition({0, 0, -0.05f});
  // Starts hidden, whatever the dialog's own state; it is meant to appear only for a tapped
  // parameter.
  descr->SetActive(false);
  d.parDescrView = &panel;
  // Joins each row to the one shared description, so explaining another parameter reuses the same
  // card.
  for (int i = 0; i < 4; ++i) {
    auto& par = controls[i]->AddComponent<UnitParView>();
    par.parID = keys[i];
    par.unitInfoDialog = &panel;
    // The collider and the button sit on the row while the button's image is the badge, so the tap
    // area is the full row and the picture tied to the button is only the badge.
    controls[i]->AddComponent<engine::BoxCollider2D>();
    auto& button = controls[i]->AddComponent<SimpleButton>();
    button._image = looks[i];
    button.action = [&par] { par.ShowDescr(); };
  }
}

// ---- perks ----

Node PerkCard(PerkInfoView& card) {
  // Writes into the fields of the base card, so it serves both the read-only card and the one with
  // a choose button.
  return Card({Row({Image(kLevelBadge).Size(110).Into(card.iLevel),
                    Text().Font(52).Bold().Colour(kTitleColor).Align(TextAnchor::MiddleLeft).Flex().Into(card.tName)})
                   .Gap(20)
                   .Size(110),
               Image(UiArt::kCard).Size(340).Into(card.iImage),
               Text().Font(38).Align(TextAnchor::UpperLeft).Flex().Into(card.tDescr)});
}

// A perk card between arrows, with a button under it.
void AddPerkDialog(IPopUpDialog& d, LocalStrings title, PerkInfoView& card, Node button, Node arrows) {
  // The button and the arrows come ready made because their actions call methods of the concrete
  // dialogs, which IPopUpDialog does not have.
  Place(d,
        Panel(UiArt::kPanel, {Title(title), PerkCard(card), ButtonRow({std::move(button.Size(340))}),
                              std::move(arrows), CloseButton(CloseOf(d))}),
        {kWidth, 1260});
}

// The card component is added first, as the layout needs its fields to write to. This dialog takes
// both arrows separately, where the offers below pass null.
void AddPerks(PopUpDialogPerks& d) {
  auto& card = d.gameObject().AddComponent<PerkInfoView>();
  d.infoView = &card;
  AddPerkDialog(d, LocalStrings::Perk_Label_YourPerks, card,
                Button(UiArt::kButton, LocalStrings::Perk_Label_ChangePerkButton, [&d] { d.ChangePerk(); }),
                Arrows([&d] { d.ShowPrev(); }, [&d] { d.ShowNext(); }, &d.bPrev, &d.bNext, 40));
}

// A template because the two offers each declare their own Chose, which is neither virtual nor in
// their shared base; D picks the right one at compile time.
template <class D>
void AddPerkOffer(D& d) {
  // The word template is required here: d depends on D, and without it the < would be read as a
  // comparison.
  auto& card = d.gameObject().template AddComponent<PerkInfoChoseView>();
  d.infoView = &card;
  AddPerkDialog(d, LocalStrings::Perk_Label_ChosePerksTitle, card,
                Button(UiArt::kButtonGreen, LocalStrings::Perk_Label_ChosePerkButton, [&d] { d.Chose(); })
                    .Into(card.bChose),
                Arrows([&d] { d.ShowPrev(); }, [&d] { d.ShowNext(); }, nullptr, nullptr, 40));
}

// ---- sciences ----

Node ScienceCard(PopupDialogCurSciencesScienceView& card) {
  // Shared by both science dialogs, each with a card component of its own.
  return Card({Image(UiArt::kCard).Size(300).Into(card.iImage),
               Text().Font(50).Bold().Colour(kTitleColor).Size(80).Into(card.tName),
               Text().Font(38).Align(TextAnchor::UpperLeft).Flex().Into(card.tDescr)});
}

// The card, the target lines and the tabs are components on the dialog's own object, and the
// dialog and its tabs point at each other: a tab selects the side, then the dialog refills its
// list. Both links must be set before the first Show, which opens on the human's tab. The tabs'
// fields are texts, so Into gives them the button's label to tint, not the button.
void AddCurSciences(PopupDialogCurSciences& d) {
  auto& card = d.gameObject().AddComponent<PopupDialogCurSciencesScienceView>();
  auto& target = d.gameObject().AddComponent<PopupDialogCurSciencesTargetInfo>();
  auto& tabs = d.gameObject().AddComponent<PopUpDialogCurSciencesSwitcher>();
  tabs.colorActivePlayer = kActivePlayer;
  tabs.colorActiveEnemy = kActiveEnemy;
  tabs.colorPassive = kDimColor;
  tabs.dialog = &d;
  d.scienceView = &card;
  d.targetInfo = &target;
  d.switcher = &tabs;
  Place(d,
        Panel(UiArt::kPanel,
              {Title(LocalStrings::Label_Sciences_CurDialog_Sciences_Title),
               Row({Button(UiArt::kTab, LocalStrings::Label_Sciences_CurDialog_Sciences_Switcher_Your,
                           [&tabs] { tabs.ShowPlayer(); })
                        .Into(tabs.tYour),
                    Button(UiArt::kTab, LocalStrings::Label_Sciences_CurDialog_Sciences_Switcher_Enemy,
                           [&tabs] { tabs.ShowEnemy(); })
                        .Into(tabs.tEnemy)})
                   .Gap(24)
                   .Size(kArrow)
                   .Named("Tabs"),
               ScienceCard(card),
               Caption(LocalStrings::Label_Sciences_CurDialog_Target_Title), Line(target.target, 64),
               Line(target.nextScience, 64),
               Arrows([&d] { d.ShowPrev(); }, [&d] { d.ShowNext(); }, nullptr, nullptr, 60).Into(d.selectButtons),
               CloseButton(CloseOf(d))}),
        {kWidth, 1500});
}

// The button uses the same text key as the perk offers, so a new wording there changes it here
// too. The arrow strip is kept whole in selectButtons, which lets one switch act on both arrows.
void AddChoseScience(PopupDialogChoseScience& d) {
  auto& card = d.gameObject().AddComponent<PopupDialogCurSciencesScienceView>();
  d.scienceView = &card;
  Place(d,
        Panel(UiArt::kPanel,
              {Title(LocalStrings::Label_Sciences_CurDialog_ChoseSciences_Title), ScienceCard(card),
               ButtonRow({Button(UiArt::kButtonGreen, LocalStrings::Perk_Label_ChosePerkButton, [&d] { d.Chose(); })
                              .Size(340)}),
               Arrows([&d] { d.ShowPrev(); }, [&d] { d.ShowNext(); }, nullptr, nullptr, 40).Into(d.selectButtons),
               CloseButton(CloseOf(d))}),
        {kWidth, 1260});
}

}  // namespace

// Splits the result over two objects: the canvas, the container and the dialogs on a root of their
// own that is kept alive, and the manager on the block given. Each dialog kind is added once,
// since a lookup stops at the first of its kind.
DialogsManager& AddDialogsManager(engine::GameObject& managersBlock) {
  engine::Scene& scene = managersBlock.scene();
  engine::GameObject& root = scene.CreateObject("Dialogs");
  root.keepAlive = true;
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas.planeDistance = kPlaneDistance;
  root.AddComponent<engine::CanvasScaler>();
  auto& container = root.AddComponent<PopUpDialogContainer>();

  // In the order of their kinds.
  AddMessage(AddDialog<PopUpDialogMessage>(root, PopUpDialogKinds::Message, "Message"), {kWidth, 560}, {0, 330});
  AddQuestion(AddDialog<PopUpDialogYesNoQuestion>(root, PopUpDialogKinds::YesNoQuestion, "Question"));
  // Raised to keep the lower part of the screen clear. Centred at 620 and 400 high, it covers 420
  // to 820 above the middle; the plain message, centred at 330 and 560 high, covers 50 to 610.
  AddMessage(AddDialog<PopUpDialogMessageTutorial>(root, PopUpDialogKinds::MessageTutorial, "TutorialMessage"),
             {kWidth, 400}, {0, 620});
  AddUnitInfo(AddDialog<PopUpDialogUnitInfo>(root, PopUpDialogKinds::UnitInfo, "UnitInfo"));
  AddTitles(AddDialog<PopUpDialogTitles>(root, PopUpDialogKinds::Titles, "Titles"));
  AddRaceInfo(AddDialog<PopUpDialogRaceInfo>(root, PopUpDialogKinds::RaceInfo, "RaceInfo"));
  AddMissionInfo(AddDialog<PopUpDialogMissionInfo>(root, PopUpDialogKinds::MissionInfo, "MissionInfo"));
  AddPerks(AddDialog<PopUpDialogPerks>(root, PopUpDialogKinds::CurrentPerks, "Perks"));
  AddPerkOffer(AddDialog<PopupDialogChosePerk>(root, PopUpDialogKinds::ChosePerk, "ChosePerk"));
  AddTown(AddDialog<PopUpDialogTown>(root, PopUpDialogKinds::Town, "Town"));
  AddCurSciences(AddDialog<PopupDialogCurSciences>(root, PopUpDialogKinds::CurrentSciences, "Sciences"));
  AddChoseScience(AddDialog<PopupDialogChoseScience>(root, PopUpDialogKinds::ChoseScience, "ChoseScience"));
  AddAnomaly(AddDialog<PopUpDialogAnomalyInfo>(root, PopUpDialogKinds::AnomalyInfo, "AnomalyInfo"));
  AddPerkOffer(AddDialog<PopupDialogChangePerk>(root, PopUpDialogKinds::ChangePerk, "ChangePerk"));
  AddAICounter(AddDialog<PopUpDialogAICounter>(root, PopUpDialogKinds::AI_Counter, "AICounter"));
  // Has to come after the last dialog, as the list is taken once. The true asks for inactive
  // objects too, and by now every dialog is inactive, so without it the list would be empty.
  container.dialogs = root.GetComponentsInChildren<IPopUpDialog>(true);

  auto& manager = managersBlock.AddComponent<DialogsManager>();
  // The manager's openers use the container without a check, so it must be set before the first of
  // them is called.
  manager.container = &container;
  return manager;
}

// Relies on the container and the canvas sitting on the same object; moving either to another one
// would break this lookup.
engine::Canvas& DialogsCanvas(const DialogsManager& manager) {
  return *manager.container->GetComponent<engine::Canvas>();
}

}  // namespace DialogsSetup
