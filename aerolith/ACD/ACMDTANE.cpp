// "tanemo": air-outlet placement (see ACMDTANE.h). Step 501 with its nine inputs and phases,
// the mode steps 503 to 505, the composition of an outlet and its box, the outlet dialog's
// caller and the drag callbacks.
#include "ACD/AcmdRouteShared.h"
#include "ACMDTANE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SBAR.h"
#include "ACD_SBDR.h"
#include "ACD_Tane.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdEquipShare.h"
#include "codekit.h"
#include "figcopy.h"
#include "figplace.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "stepkit.h"
#include "ventui.h"
#include "zco_tanemotbl.h"
#include "bclb_figangle.h"
#include "bgb_iflayer.h"
#include "zfg_portattach.h"

// Places air outlets by running one step record through the host's phases, with a single static
// state that the inputs, drag callbacks, panels and dialog all share. Input 0 gets the settings
// from the dialog and composes the outlet, with its box if wanted, inside a display object.
// Control then takes one of three routes: a point and a direction (inputs 2 and 3), a free drag
// with an angle panel (4, with 5 for taking an angle from a figure), or an area (6 to 8). The exec
// phase draws the composed outlet at the collected place or places. Composition has to succeed
// before a drag or the exec phase has anything to show.
ACMD_SOURCE_INFO(".\\ACD\\ACMDTANE");

namespace {

// The rows are not in order of kind, so a row is found by comparing its kind field and not by
// index. The kinds 0 to 20 each occur once.
struct KindRow {
  const char* display;
  int32_t kind;
  // The name of the part in the sequence file. For some kinds it is complete, for others
  // acmdTanemoComposedName replaces the last three digits or appends a suffix, so the ending of
  // these strings matters.
  const char* part;
};
const KindRow kKinds[] = {
    {"アネモＣ２", 0, "A0W11%DSNTANEM01_001"}, {"アネモＥ２", 1, "A0W13%DSNTANEM03_001"},
    {"パンＰＣ", 2, "A0W12%DSNTANEM02_001"},   {"パンＰＥ", 3, "A0W14%DSNTANEM04_001"},
    {"ラインＢＬ", 4, "A0W15%DSNTBLEZ0_"},     {"ラインＣＬ", 5, "A0W16%DSNTCRML0_"},
    {"Ｖ", 12, "A0W17%RJSTV"},                 {"Ｈ", 13, "A0W18%RJSTH"},
    {"ＶＨ", 14, "A0W19%RJSTVH"},              {"ＨＶ", 15, "A0W1A%RJSTHV"},
    {"ＶＳ", 16, "A0W1B%RJSTVS"},              {"ＨＳ", 7, "A0W1C%RJSTHS_BASE"},
    {"ＨＶＳ", 17, "A0W1D%RJSTHVS"},           {"ＶＨＳ", 6, "A0W1E%RJSTVHS_BASE"},
    {"ＶＨＳ消音", 18, "A0W1F%RJSTVHS_SYO"},   {"排煙口", 8, "A0W40%HAIEN_BASE"},
    {"スリット", 9, "A0W1G%SLIT_BASE"},        {"パンチング", 19, "A0W1H%DSNTPNT001"},
    {"パンカルーバ", 10, "A0W10%DSNTPK0000_001"}, {"ノズル", 11, "A0W10%DSNTNOZL01_001"},
    {"マッシュルーム", 20, "A0W31%DSNTFLMR001"}};

// The line-diffuser suffixes by model number: BL slot letter by length, CL slot count by length.
std::string blSuffix(int k) {
  static const int lengths[9] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
  // Nine lengths times four letters give 36 models. Number 6 has letter 6 % 4 = 2, which is T, and
  // length 6 / 4 = 1, which is 1250, so the suffix is T_1250.
  if (k < 0 || k >= 36) return std::string();
  return std::string(1, "SDTK"[k % 4]) + "_" + std::to_string(lengths[k / 4]);
}
std::string clSuffix(int k) {
  static const int lengths[9] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
  static const int slots[13] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  // Nine lengths times thirteen slot counts give 117 models. Number 30 has 30 % 13 = 4, so 5
  // slots, and 30 / 13 = 2, so length 1500, which makes 5_1500.
  if (k < 0 || k >= 117) return std::string();
  return std::to_string(slots[k % 13]) + "_" + std::to_string(lengths[k / 13]);
}

// Lives as long as the program, so the last settings, placing method and panel values are offered
// again the next time the command runs. The node pointers in it are borrowed, which is why they
// are checked with bfigIsAlive before they are highlighted or restored.
struct TanemoState {
  tagZ_FigAttrComp_Tanemo rec{};
  double boxBottom = 0;
  uint8_t ceilingFlag = 0;
  double ceiling = 0;
  int32_t method = ACD_TANE_METHOD_POINT;
  // Set by steps 503 to 505 before the common step runs. Input 0 uses it once in place of the
  // dialog and resets it; phaseEnd drops one that was not used.
  int32_t requested = ACD_TANE_METHOD_NONE;
  // showDialog is cleared once input 0 has run, so that further placements skip the dialog.
  // dialogShown tells that settings were confirmed, and it survives phaseEnd. infoPick is set when
  // the dialog was closed in order to pick an outlet to copy settings from.
  bool firstRun = true, showDialog = true, dialogShown = false, infoPick = false;
  B_FigNode* picked = nullptr;
  // placeAngle is the final direction for the point method. curAngle is relative to the coordinate
  // angle and is added to it when the outlet is drawn by the drag method.
  double placeAngle = 0, curAngle = 0, defAngle = 0;
  int32_t stepSel = 0, mirror = 0;
  tagRPT point{0, 0}, corner1{0, 0}, corner2{0, 0};
  int16_t cornerZid = 0;
  // Serves two purposes: the drag callbacks compare it with the sheet under the cursor to see
  // whether the drag figure must be set up again, and phaseExec draws on it. Null forces a new
  // set-up in the first case and selects the cursor's drawing in the second.
  BGB_CSheet* sheet = nullptr;
  double lastCoord = 0, lastPanelAngle = 0;
  int32_t lastMirror = -1;
  std::unique_ptr<ZCO_CCompDisp> disp;
  // Drawings for which the hidden-layer message was already given. Created and dropped together
  // with disp, and acmdTanemoCompDispReady wants both.
  std::unique_ptr<std::vector<uint16_t>> warned;
  // Both panels are owned here through raw pointers: destroyDrag and closeArea save their values,
  // destroy the window and delete the object.
  ACD_CSubsetDrag* drag = nullptr;
  ACD_CSubsetArea* area = nullptr;
  RECT rect{0, 0, 0, 0};
  tagACD_SubsetAreaSet areaSet;
  // The places computed for the area method. The area panel is given its address, and phaseExec
  // draws from it after the panel is gone.
  std::vector<tagACD_CompInfo> layout;
  B_FigNode* highlight = nullptr;
  int16_t highlightZid = 0;
  bool highlighted = false;
  // The segment of a line figure an angle was taken from, shown as a temporary figure.
  int32_t highlightSeg = -1;
  BDP_HTEMP segTemp = 0;
};
TanemoState s_st;
TanemoState& S() { return s_st; }

// Null until a part has been loaded. After a composition with a box this is the box, with the
// outlet attached to it, and no longer the outlet itself.
B_FigNode* outletNode() { return S().disp ? S().disp->GetPartNode() : nullptr; }

bool storeRecord(B_FigNode* node, const tagZ_FigAttrComp_Tanemo& rec) {
  BFG_AttrInfo info;
  info.length = sizeof rec;
  info.kind = ZCO_ALT_TANEMO;
  // The old record goes first, so that storing a second time replaces it and does not leave two
  // records of the same kind on the node.
  bfigAltAttrDel(node, ZCO_ALT_TANEMO);
  return bfigAltAttrAdd(node, &info, &rec) == 1;
}

void setLevel(B_FigNode* node, double level) {
  ZCO_LevelRec r;
  r.level = level;
  r.flag = 1;
  bobjSend(node, ZCO_MSG_LEVEL_SET, &r);
}

// ---- highlight of the figure an angle or the settings were taken from

// The figure highlighted, or (with a segment index) that segment of it drawn as a temporary
// figure in the colour of the current item.
void acmdTanemoHighlightOn(B_FigNode* node, int16_t zid, int32_t segment = -1) {
  TanemoState& st = S();
  st.highlight = node;
  st.highlightZid = zid;
  st.highlightSeg = segment;
  st.highlighted = true;
  B_CFormVctPt form;
  // Segment i runs from point i to point i + 1, so a form of 5 points has the segments 0 to 3.
  if (segment >= 0 && bobjGetForm(node, &form) && segment + 1 < int32_t(form.GetNum())) {
    B_CFormVctPt seg;
    seg.SetDefault(16);
    seg.Add(form.GetPt(uint32_t(segment)));
    seg.Add(form.GetPt(uint32_t(segment) + 1));
    B_CListForm list;
    list.Entry(seg);
    BDP_CTempInf info;
    info.SetLockColor(0x7F100011);
    st.segTemp = bdspTempFig(zid, &info, &list, 0);
    return;
  }
  bdspVivid(node, 0x10001, 0);
}

// With forget false the figure and segment stay remembered, so that phaseResume can show the same
// highlight again after a suspension.
void acmdTanemoHighlightOff(bool forget) {
  TanemoState& st = S();
  if (st.segTemp && st.segTemp != 1) bdspTempDel(&st.segTemp);
  st.segTemp = 0;
  // The drawing may have been closed or the figure deleted since it was highlighted, so both are
  // checked before the figure is touched. With a segment index there is a temporary figure to
  // remove instead.
  if (st.highlighted && st.highlightSeg < 0 && st.highlight && bclbZidExistChk(st.highlightZid) &&
      bfigIsAlive(st.highlight))
    bdspVivid(st.highlight, 0x10000, 0);
  st.highlighted = false;
  if (forget) {
    st.highlight = nullptr;
    st.highlightSeg = -1;
  }
}

void pickedOff() {
  TanemoState& st = S();
  if (st.picked && bfigIsAlive(st.picked)) bdspVivid(st.picked, 0x10000, 0);
}

// ---- the panels

void destroyDrag() {
  TanemoState& st = S();
  if (!st.drag) return;
  // The controls have to be read while the window still exists; openDrag puts these values back
  // into the next panel.
  st.mirror = st.drag->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
  st.curAngle = st.drag->m_curAngle;
  st.defAngle = st.drag->m_defAngle;
  st.stepSel = st.drag->m_stepSel;
  st.drag->DestroyWindow();
  delete st.drag;
  st.drag = nullptr;
}

// With angles true the panel serves the free drag. With false it serves the point method, where
// the direction comes from a second point, so the angle starts at 0 and its controls are disabled,
// leaving the mirror check.
void openDrag(bool angles) {
  TanemoState& st = S();
  if (!st.drag) {
    st.drag = new ACD_CSubsetDrag(nullptr);
    st.drag->SetRectPtr(&st.rect);
    st.drag->m_mode = 1;
  }
  st.drag->m_part = outletNode();
  st.drag->m_mirror = st.mirror;
  st.drag->m_defAngle = angles ? st.defAngle : 0;
  st.drag->m_stepSel = angles ? st.stepSel : 0;
  if (!st.drag->HasWindow()) st.drag->Create(ACD_SBDR_TEMPLATE, bwndGetMainFrame());
  st.drag->CheckCtl(IDC_SBS_MIRROR, st.mirror);
  st.drag->SetAngle(angles ? st.defAngle : 0, angles ? st.stepSel : 0);
  st.drag->EnableAngleControls(angles ? TRUE : FALSE);
  st.drag->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
  // The mirror value is 0 or 1, so -1 matches neither, and together with the null sheet it makes
  // the next drag callback set its figure up again for the newly composed part.
  st.lastMirror = -1;
  st.sheet = nullptr;
}

int32_t panelMirror() {
  TanemoState& st = S();
  // While the panel is open its check box decides, and the state follows it; without a window the
  // last known value is used.
  if (st.drag && st.drag->HasWindow()) st.mirror = st.drag->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
  return st.mirror;
}

void closeArea() {
  TanemoState& st = S();
  if (!st.area) return;
  // The same call as in phaseSuspend, made before the panel goes. The layout itself is not cleared
  // here, since phaseExec still needs it after a confirmed area.
  acdSubsetPlacePreview(nullptr, &st.layout, 0, 1);
  st.area->GetAreaSet(&st.areaSet);
  st.mirror = st.area->m_mirror;
  st.area->DestroyWindow();
  delete st.area;
  st.area = nullptr;
}

BGB_CSheet* sheetOf(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? zum->firstSheet : nullptr;
}

// ---- the step record

constexpr int kInputs = 9;
struct TanemoRecord {
  tagBCD_WIZD_Save host;
  // Fills the record up to 0x248 bytes behind the host's part: a host part of 0x200 bytes would
  // leave 0x48 here. If the host part is already that large, 8 bytes remain, since an array cannot
  // have a length of zero or less.
  uint8_t own[0x248 > sizeof(tagBCD_WIZD_Save) ? 0x248 - sizeof(tagBCD_WIZD_Save) : 8];
};
struct TanemoStep {
  TanemoRecord rec;
  AcmdStepTables<kInputs> tables;
};
TanemoStep s_step;

// Declared ahead because the input table in s_init stores their addresses.
int acmdTanemoDragAtPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdTanemoDragTurn(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdTanemoDragFree(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdTanemoAreaRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdTanemoPickInfoOutlet(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdTanemoPickAngleFig(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Input 1: placed components only.
int acmdSelCondComponent(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  return 0;
}

// Input 5: every figure, the pick item's words 0 and 4.
int acmdSelCondAnyFigure(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems) {
    // Index 5 is this input's position in the s_init table, so moving the input means changing it
    // here as well.
    rec->inputItems[5].words[0] = 0;
    rec->inputItems[5].words[1] = 4;
  }
  return 0;
}

// Runs during static initialisation. acmdSteps_tanemo can be used here because it is constinit and
// so is ready before code like this runs. The order of the entries is the input number that
// phaseWork switches on and that the jumps in input0 count by.
const bool s_init = [] {
  std::memset(static_cast<void*>(&s_step), 0, sizeof s_step);
  // An input whose word carries 0x400 is completed by its panel.
  return acmdBuildStepRecord(
      s_step.rec.host, acmdSteps_tanemo, sizeof(TanemoRecord), {},
      {{.kind = 1, .promptWord = 0x1, .pick = {}},
       {.promptWord = 0x1, .guidance = 0x4228, .pick = {}, .selMode = 1, .selCond = acmdSelCondComponent,
        .pickFilter = acmdTanemoPickInfoOutlet},
       {.kind = 1, .promptWord = 0x9000201, .guidance = 3, .pick = {}, .inputMode = 0x100, .drag = acmdTanemoDragAtPoint},
       {.kind = 1, .promptWord = 0x1000601, .guidance = 0x14, .pick = {}, .inputMode = 0x500, .drag = acmdTanemoDragTurn},
       {.kind = 1, .promptWord = 0x9000601, .guidance = 3, .pick = {}, .inputMode = 0x500, .drag = acmdTanemoDragFree},
       {.promptWord = 0x1, .guidance = 0x4431, .pick = {}, .selMode = 1, .selCond = acmdSelCondAnyFigure,
        .pickFilter = acmdTanemoPickAngleFig},
       {.kind = 1, .promptWord = 0x1, .guidance = 0x4203, .pick = {}},
       {.kind = 1, .promptWord = 0x9000201, .guidance = 0x4204, .pick = {}, .inputMode = 0x100, .drag = acmdTanemoAreaRubber},
       {.kind = 1, .promptWord = 0x10000421, .guidance = 0x4433, .pick = {}, .inputMode = 0x400}},
      s_step.tables);
}();

// ---- callbacks

const tagBCD_PickRec* lastPick(tagBCD_WIZD_Save* rec) {
  // The newest pick is the last entry. Null means there was none, and both pick filters refuse in
  // that case.
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return nullptr;
  return rec->pickList->GetAt(rec->pickList->GetSize() - 1);
}

int acmdTanemoPickInfoOutlet(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!pick || !pick->node || !bfigIsAlive(pick->node) || bfigHandleID(pick->node) != 0x50120) return BCD_CB_REFUSE;
  ZCO_TanemoQuery q;
  // The query is only a test that the component carries outlet settings. The dialog asks the node
  // again when it opens, so just the node is remembered.
  if (bobjSend(pick->node, ZCO_MSG_TANEMO_GET, &q) != 0) return BCD_CB_REFUSE;
  S().picked = pick->node;
  return BCD_CB_ACCEPT;
}

int acmdTanemoPickAngleFig(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  TanemoState& st = S();
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!pick || !bclbZidExistChk(pick->zid) || !pick->node || !bfigIsAlive(pick->node)) return BCD_CB_REFUSE;
  const uint32_t kind = bfigHandleID(pick->node);
  // Components take the path below, where the angle comes from their placement; any other figure
  // is treated as a line.
  if (kind != 0x50120 && kind != 0x60120) {
    // A line figure gives the direction of its segment at the pick.
    const tagRPT at{pick->point.x, pick->point.y};
    double angle = 0;
    int segment = -1;
    if (!bclbGetFigAngle(pick->node, &at, &angle, &segment)) return BCD_CB_REFUSE;
    st.defAngle = angle;
    // The previous highlight is removed only once an angle was found, so a refused pick leaves the
    // earlier one standing.
    acmdTanemoHighlightOff(true);
    acmdTanemoHighlightOn(pick->node, pick->zid, segment);
    return BCD_CB_ACCEPT;
  }
  B_CFormVctPt form;
  // The placement is worked out from the component's first three points, so a form with fewer is
  // refused.
  if (!bobjGetForm(pick->node, &form) || form.GetNum() < 3) return BCD_CB_REFUSE;
  const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                         {form.GetPt(2).x, form.GetPt(2).y}};
  tagBCO_DisposInfo info;
  if (!bcompDispositionInfo(pts, &info)) return BCD_CB_REFUSE;
  // When the normal is not 1 the angle is turned by half a circle, so 30 becomes 210.
  st.defAngle = info.normal == 1 ? info.angle : lfigNormlzAng(info.angle + 180.0);
  acmdTanemoHighlightOff(true);
  acmdTanemoHighlightOn(pick->node, pick->zid);
  return BCD_CB_ACCEPT;
}

// False means that the cursor is in no known drawing; the drag callbacks then leave everything as
// it is and return 0.
bool cursorSheet(BGB_CSheet** sheet) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return false;
  *sheet = zum->firstSheet;
  return true;
}

int acmdTanemoDragAtPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  TanemoState& st = S();
  if (!acmdTanemoCompDispReady() || !outletNode()) return 0;
  BGB_CSheet* sheet = nullptr;
  if (!cursorSheet(&sheet)) return 0;
  const double coord = BGB_sCSys.GetCoordAngle();
  const int32_t mirror = panelMirror();
  const tagRPT at = BGB_sCSys.curPoint;
  // Setting up the drag figure is repeated only when something it depends on has changed or no
  // drag entry exists. Plain cursor movement just erases and redraws it.
  if (sheet != st.sheet || coord != st.lastCoord || mirror != st.lastMirror || bdragEntryCount() == 0) {
    st.sheet = sheet;
    st.lastCoord = coord;
    st.lastMirror = mirror;
    // Comes before the set-up because it switches the layer states in the drawing that holds the
    // outlet, to match the drawing under the cursor.
    acmdTanemoLayerCheck(sheet->zum);
    ACC_CMainDataGuard guard(0, 1);
    if (!st.disp->DragSetUp(sheet, at, coord, 0)) return -1;
  }
  // The mirrored outlet is shown by turning the drag base by 180 degrees; phaseExec adds the same
  // 180 for the point method.
  bdragRotateBaseAngle(mirror ? 180.0 : 0.0);
  bdragErase();
  bdragDraw(&at, BGB_sCSys.curZid);
  return 0;
}

int acmdTanemoDragTurn(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  TanemoState& st = S();
  if (!acmdTanemoCompDispReady() || !outletNode()) return 0;
  BGB_CSheet* sheet = nullptr;
  if (!cursorSheet(&sheet)) return 0;
  const tagRPT at = BGB_sCSys.curPoint;
  const int32_t mirror = panelMirror();
  // With the cursor on the placing point there is no direction to compute, so the coordinate angle
  // is used.
  const bool same = std::fabs(at.x - st.point.x) < 1e-9 && std::fabs(at.y - st.point.y) < 1e-9;
  const double toward = same ? BGB_sCSys.GetCoordAngle() : lfigGetPtPtAng(&st.point, &at);
  {
    st.sheet = sheet;
    st.lastMirror = mirror;
    ACC_CMainDataGuard guard(0, 1);
    // Set up on every call, unlike in the other two drags, because the angle itself changes as the
    // cursor moves. The figure stays at the chosen point and turns towards the cursor.
    if (!st.disp->DragSetUp(sheet, st.point, toward, 1)) return -1;
  }
  bdragRotateBaseAngle(mirror ? 180.0 : 0.0);
  bdragErase();
  bdragDraw(&st.point, BGB_sCSys.curZid);
  return 0;
}

int acmdTanemoDragFree(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  TanemoState& st = S();
  if (!acmdTanemoCompDispReady() || !outletNode() || !st.drag) return 0;
  BGB_CSheet* sheet = nullptr;
  if (!cursorSheet(&sheet)) return 0;
  const double coord = BGB_sCSys.GetCoordAngle();
  const int32_t mirror = panelMirror();
  const tagRPT at = BGB_sCSys.curPoint;
  // The panel's angle is one more reason to set up again here. At a coordinate angle of 15 and a
  // panel angle of 90 the outlet is set up at 105.
  if (sheet != st.sheet || coord != st.lastCoord || st.drag->m_curAngle != st.lastPanelAngle ||
      mirror != st.lastMirror || bdragEntryCount() == 0) {
    st.curAngle = st.drag->m_curAngle;
    st.defAngle = st.drag->m_defAngle;
    st.stepSel = st.drag->m_stepSel;
    st.sheet = sheet;
    st.lastCoord = coord;
    st.lastPanelAngle = st.drag->m_curAngle;
    st.lastMirror = mirror;
    acmdTanemoLayerCheck(sheet->zum);
    ACC_CMainDataGuard guard(0, 1);
    if (!st.disp->DragSetUp(sheet, at, coord + st.drag->m_curAngle, 0)) return -1;
  }
  bdragErase();
  bdragDraw(&at, BGB_sCSys.curZid);
  return 0;
}

int acmdTanemoAreaRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdSubsetAreaRubberBand(item, rec); }

// ---- phases

int32_t input0() {
  TanemoState& st = S();
  // A further placement with the same settings: the display is still composed, so control goes
  // straight to the first input of the method. The number given to bcdTake counts forward from the
  // current input, so from input 0 it equals the target's number.
  if (!st.showDialog) {
    if (st.method == ACD_TANE_METHOD_DRAG) return bcdTake(4);
    if (st.method == ACD_TANE_METHOD_AREA) return bcdTake(6);
    return bcdTake(2);
  }
  st.showDialog = false;
  st.sheet = nullptr;
  if (!acmdTanemoCompDispReady()) acmdTanemoCompDispCreate();
  // A requested method skips the dialog only if settings were confirmed before and no cancelled
  // placement has cleared dialogShown since. Otherwise the dialog comes first, and its choice of
  // method counts.
  if (st.requested != ACD_TANE_METHOD_NONE && st.dialogShown && !st.infoPick) {
    // phaseExec may have left the flag set from the last placement, while the composition below
    // starts unmirrored; it is set again further down if the mirror is on.
    st.rec.mirrored = 0;
    st.method = st.requested;
    st.requested = ACD_TANE_METHOD_NONE;
  } else {
    acmdSetRepeatCommandName("tanemo");
    acmdSetRepeatCommandStep(501);
    st.infoPick = false;
    if (!acmdTanemoPlaceDialog(st.picked, &st.rec, &st.boxBottom, &st.ceilingFlag, &st.ceiling)) {
      // On cancel the picked outlet loses its highlight and is forgotten, and showDialog is
      // restored so that the next pass opens the dialog again.
      pickedOff();
      st.picked = nullptr;
      st.showDialog = true;
      bgbMsgNotify(63, 0, 0);
      return BCD_ASK_AGAIN;
    }
    st.dialogShown = true;
  }
  pickedOff();
  st.picked = nullptr;
  // The dialog was left to pick an outlet, so nothing is composed yet. Input 1 takes the pick, and
  // showDialog brings the dialog back with that outlet's settings.
  if (st.infoPick) {
    st.showDialog = true;
    return BCD_TAKE_NEXT;
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    if (!acmdTanemoCompose(st.rec, st.boxBottom, st.ceilingFlag, st.ceiling, st.disp.get())) {
      st.showDialog = true;
      bgbMsgNotify(63, 0, 0);
      return BCD_ASK_AGAIN;
    }
    if (st.mirror) {
      st.rec.mirrored = 1;
      storeRecord(outletNode(), st.rec);
      acdSubsetReflect(outletNode());
    }
  }
  if (st.method == ACD_TANE_METHOD_DRAG) {
    openDrag(true);
    return bcdTake(4);
  }
  if (st.method == ACD_TANE_METHOD_AREA) return bcdTake(6);
  openDrag(false);
  return bcdTake(2);
}

// Clearing dialogShown makes the next start go through the dialog, even when a method was
// requested. The settings record itself is kept and is offered there.
void cancelPlacement() {
  TanemoState& st = S();
  destroyDrag();
  acmdTanemoCompDispFree();
  st.dialogShown = false;
  st.showDialog = true;
  bdragErase();
}

int32_t input1(uint32_t ev) {
  TanemoState& st = S();
  // The picked outlet stays highlighted while the dialog is open; input0 removes the highlight
  // through pickedOff.
  if (!(ev & 0x20000) && st.picked) bdspVivid(st.picked, 0x10001, 0);
  st.showDialog = true;
  return bcdRedraw(ACMD_ANS_CANCELLED);
}

int32_t input2(uint32_t ev) {
  TanemoState& st = S();
  if (ev & 0x20000) {
    cancelPlacement();
    return 0x482FFFFE;
  }
  st.point = BGB_sParmData.point;
  st.sheet = nullptr;
  return BCD_TAKE_NEXT;
}

int32_t input3(uint32_t ev) {
  TanemoState& st = S();
  bdragErase();
  if (ev & 0x20000) {
    st.sheet = nullptr;
    return 0x082FFFFF;
  }
  if (ev & 0x400) {
    st.placeAngle = BGB_sCSys.GetCoordAngle();
    // phaseExec adds 180 for a mirrored outlet, so it is taken off beforehand here. At a
    // coordinate angle of 0 this gives 180 and the drawing step brings it back to 0: without a
    // second point the outlet lies along the coordinate angle, mirrored or not.
    if (st.method == ACD_TANE_METHOD_POINT && panelMirror()) st.placeAngle = lfigNormlzAng(st.placeAngle - 180.0);
  } else {
    st.placeAngle = lfigGetPtPtAng(&st.point, &BGB_sParmData.point);
  }
  // Counted from input 3 this reaches 9, which is kInputs, so the area inputs are skipped and the
  // inputs are complete. Input 4 gets there with 5.
  return bcdTake(6);
}

int32_t input4(tagBCD_IF_Item* item, uint32_t ev) {
  TanemoState& st = S();
  if (ev & 0x20000) {
    cancelPlacement();
    acmdTanemoHighlightOff(true);
    return 0x482FFFFC;
  }
  if (ev & 0x400) {
    // The panel asked for an angle from a figure. The panel is hidden and the request cleared
    // before going on to input 5, so that it is not acted on twice.
    if (st.drag && st.drag->m_anglePick) {
      st.drag->ShowWindow(SW_HIDE);
      bdragErase();
      acmdTanemoHighlightOff(true);
      st.drag->m_anglePick = 0;
      return BCD_TAKE_NEXT;
    }
    return BCD_ASK_AGAIN;
  }
  // With 0x80000 set, 0x40000 chooses between right and left rotation. On its own, 0x40000 is
  // passed over below and the input is asked again.
  if (ev & 0x80000) {
    if (st.drag) {
      if (ev & 0x40000) st.drag->RotateRight();
      else st.drag->RotateLeft();
    }
    return BCD_ASK_AGAIN;
  }
  if (ev & 0x40000) return BCD_ASK_AGAIN;
  bdragErase();
  acmdTanemoHighlightOff(true);
  st.point = BGB_sParmData.point;
  st.sheet = sheetOf(int16_t(item->word1));
  if (st.drag) {
    // Read once more at the click, because the panel may have changed after the last drag callback
    // stored its angle.
    st.curAngle = st.drag->m_curAngle;
    st.mirror = st.drag->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
  }
  return bcdTake(5);
}

int32_t input5() {
  TanemoState& st = S();
  if (st.drag) {
    st.drag->ShowWindow(SW_SHOWNOACTIVATE);
    // acmdTanemoPickAngleFig has left the new angle in defAngle. The panel takes it over and keeps
    // its step selection, and the next drag uses it.
    st.drag->SetAngle(st.defAngle, st.drag->m_stepSel);
  }
  return 0x2000001;
}

int32_t input6(uint32_t ev) {
  TanemoState& st = S();
  if (ev & 0x20000) {
    acmdTanemoCompDispFree();
    st.dialogShown = false;
    st.showDialog = true;
    return 0x482FFFFA;
  }
  st.corner1 = BGB_sParmData.point;
  return BCD_TAKE_NEXT;
}

int32_t input7(tagBCD_IF_Item* item, uint32_t ev) {
  TanemoState& st = S();
  if (ev & 0x20000) {
    st.sheet = nullptr;
    return 0x2000001;
  }
  st.corner2 = BGB_sParmData.point;
  st.cornerZid = int16_t(item->word1);
  acmdTanemoLayerCheck(bgbZidToPtr(st.cornerZid));
  // Emptied before CreateArea is given the list, so that no places from an earlier area remain.
  st.layout.clear();
  if (!st.area) {
    auto* panel = new ACD_CSubsetArea(nullptr);
    panel->SetRectPtr(&st.rect);
    // Brings back the settings that closeArea saved from the previous area panel.
    panel->SetAreaSet(&st.areaSet);
    panel->m_mode = 1;
    st.area = panel;
    ACC_CMainDataGuard guard(0, 1);
    panel->CreateArea(outletNode(), st.corner1, st.corner2, st.cornerZid, &st.layout);
    panel->m_display = st.disp.get();
    panel->m_part = outletNode();
    panel->m_mirror = st.mirror;
    panel->ShowWindow(SW_SHOWNOACTIVATE);
    panel->UpdateDataCheck(false);
    panel->ApplyChange();
    BGB_sCSys.cmdBarWord = 1;
  }
  return BCD_TAKE_NEXT;
}

int32_t input8(tagBCD_IF_Item* item, uint32_t ev) {
  TanemoState& st = S();
  // Only the panel's confirmation or a cancel ends this input. Both close the panel, but the
  // layout is kept only on confirmation, for phaseExec to draw.
  if (!(ev & 0x400) && !(ev & 0x20000)) return BCD_ASK_AGAIN;
  if (st.area) st.area->UpdateDataCheck(true);
  closeArea();
  if (ev & 0x400) {
    st.sheet = sheetOf(int16_t(item->word1));
    return BCD_TAKE_NEXT;
  }
  st.layout.clear();
  st.sheet = nullptr;
  return 0x2000001;
}

// One outlet drawn with the current record and the line attributes of its layer.
B_FigNode* drawOutlet(BGB_CSheet* sheet, const tagRPT& at, double angle) {
  TanemoState& st = S();
  B_FigNode* node = st.disp->DrawProc(sheet, at, angle);
  if (!node) return nullptr;
  // Writes the record again on the drawn figure, since the mirror flag in st.rec is brought up to
  // date just before drawing.
  storeRecord(node, st.rec);
  tagACD_LineAttrSel sel;
  bobjSend(node, ZCO_MSG_LINE_ATTR, &sel);
  return node;
}

int32_t phaseExec() {
  TanemoState& st = S();
  if (!acmdTanemoCompDispReady() || !outletNode()) return 0x2000026;
  BGB_CSheet* sheet = st.sheet ? st.sheet : sheetOf(BGB_sCSys.curZid);
  if (!sheet) return 0x2000022;
  ACC_CMainDataGuard guard(0, 1);
  st.rec.mirrored = uint8_t(st.mirror ? 1 : 0);
  if (st.method == ACD_TANE_METHOD_AREA) {
    // Each place has its own angle. The first outlet that cannot be drawn ends the loop, and those
    // already drawn stay.
    for (const tagACD_CompInfo& e : st.layout)
      if (!drawOutlet(sheet, tagRPT{e.x, e.y}, e.angle)) break;
    st.layout.clear();
  } else {
    double angle = st.placeAngle;
    // The drag method uses the panel's angle on top of the coordinate angle, so 350 and 30 add up
    // to 380, which is then normalised. The 180 degree turn for the mirror belongs to the point
    // method alone.
    if (st.method == ACD_TANE_METHOD_DRAG) angle = lfigNormlzAng(BGB_sCSys.GetCoordAngle() + st.curAngle);
    else if (st.mirror) angle = lfigNormlzAng(angle + 180.0);
    drawOutlet(sheet, st.point, angle);
  }
  st.sheet = nullptr;
  return 0x2000022;
}

// Releases the display, panels and highlight but keeps the settings, the method and dialogShown,
// so a later start by step 503, 504 or 505 can place at once with the last settings.
int32_t phaseEnd() {
  TanemoState& st = S();
  acmdTanemoCompDispFree();
  st.showDialog = true;
  st.requested = ACD_TANE_METHOD_NONE;
  destroyDrag();
  bdragRotateBaseAngle(0.0);
  bdragErase();
  acmdTanemoHighlightOff(true);
  closeArea();
  st.layout.clear();
  return 0x2000023;
}

// Hides the panels without destroying them and keeps the highlighted figure remembered, so that
// phaseResume can restore what was on the screen.
int32_t phaseSuspend() {
  TanemoState& st = S();
  if (st.drag && st.drag->HasWindow()) st.drag->ShowWindow(SW_HIDE);
  bdragRotateBaseAngle(0.0);
  bdragErase();
  acmdTanemoHighlightOff(false);
  if (st.area && st.area->HasWindow()) {
    st.area->ShowWindow(SW_HIDE);
    acdSubsetPlacePreview(nullptr, &st.layout, 0, 1);
  }
  return 0x2000024;
}

int32_t phaseResume(tagBCD_WIZD_Save* rec) {
  TanemoState& st = S();
  // Makes the drag callbacks set up their figure again, as phaseSuspend has erased it.
  st.sheet = nullptr;
  // Restores only what belongs to the input that was interrupted: the drag panel for 2 to 4, the
  // highlight for 4, the area panel for 8.
  if (rec->curInput >= 2 && rec->curInput <= 4 && st.drag && st.drag->HasWindow())
    st.drag->ShowWindow(SW_SHOWNOACTIVATE);
  if (rec->curInput == 4 && st.highlight && bfigIsAlive(st.highlight))
    acmdTanemoHighlightOn(st.highlight, st.highlightZid, st.highlightSeg);
  if (rec->curInput == 8 && st.area && st.area->HasWindow()) {
    st.area->ShowWindow(SW_SHOWNOACTIVATE);
    st.area->UpdateLayout();
  }
  return 0x2000025;
}

int32_t phaseWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  TanemoState& st = S();
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      // The defaults are set once per program run; later starts keep what was last used. Kind 0
      // with model number 3 composes to the part A0W11%DSNTANEM01_004.
      if (st.firstRun) {
        st.rec.box = 0;
        st.rec.kind = 0;
        st.rec.soundLined = 0;
        st.rec.SetKataban(3);
        st.boxBottom = 0;
        st.ceilingFlag = 0;
        st.ceiling = 0;
        st.method = ACD_TANE_METHOD_POINT;
        st.curAngle = st.defAngle = 0;
        st.stepSel = 0;
        st.mirror = 0;
        st.firstRun = false;
      }
      return 0x42000021;
    case BCD_PHASE_INPUT:
      // A cancel is handled here for input 0, since input0 does not look at the event word.
      if ((ev & 0x20000) && rec->curInput == 0) return 0x2000001;
      switch (rec->curInput) {
        case 0: return input0();
        case 1: return input1(ev);
        case 2: return input2(ev);
        case 3: return input3(ev);
        case 4: return input4(item, ev);
        case 5: return input5();
        case 6: return input6(ev);
        case 7: return input7(item, ev);
        case 8: return input8(item, ev);
        default: return BCD_ASK_AGAIN;
      }
    case BCD_PHASE_EXEC: return phaseExec();
    case BCD_PHASE_END: return phaseEnd();
    case BCD_PHASE_SUSPEND: return phaseSuspend();
    case BCD_PHASE_RESUME: return phaseResume(rec);
    default: return 0;
  }
}

int runRequested(tagBCD_IF_Item* item, int32_t method) {
  S().requested = method;
  return acmdTanemoPlaceStep(item);
}

}  // namespace

const char* acmdTanemoPartName(int kind) {
  for (const KindRow& k : kKinds)
    if (k.kind == kind) return k.part;
  // An unknown kind gives an empty name, which acmdTanemoCompose then rejects by its length.
  return "";
}

std::string acmdTanemoComposedName(const tagZ_FigAttrComp_Tanemo& rec) {
  const int kind = rec.kind;
  std::string name = acmdTanemoPartName(kind);
  if (name.empty()) return name;
  if (kind <= 3 || kind == 10 || kind == 11 || kind == 20) {
    char tail[16];
    // Model numbers count from 0 and the part names from 001, so number 3 gives 004 in place of
    // the last three digits.
    std::snprintf(tail, sizeof tail, "%03d", rec.GetKataban() + 1);
    name = name.substr(0, name.size() - 3) + tail;
    // The parts for use with a box differ in the character at index 14: A0W11%DSNTANEM01_004
    // becomes A0W11%DSNTANEMB1_004.
    if (rec.box == 1 && kind <= 3 && name.size() > 14) name[14] = 'B';
  } else if (kind == 4) {
    name += blSuffix(rec.GetKataban());
  } else if (kind == 5) {
    name += clSuffix(rec.GetKataban());
  }
  return name;
}

// Builds the outlet in the display and returns 1, or 0 as soon as a step fails, which can leave a
// part loaded. The record comes by value, so corrections made to it below reach the stored
// attribute but not the caller's settings.
int acmdTanemoCompose(tagZ_FigAttrComp_Tanemo rec, double boxBottom, uint8_t ceilingFlag, double ceiling,
                      ZCO_CCompDisp* display) {
  if (!display || rec.kind > 20 || rec.box > 1) return 0;
  const int kind = rec.kind;
  const std::string file = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "ASS00001.NCP";
  const std::string name = acmdTanemoComposedName(rec);
  // At most 23 characters are let through, so the copy into the 24 zeroed bytes keeps its
  // terminator.
  if (name.size() <= 5 || name.size() >= 24) return 0;
  char code[24] = {};
  std::memcpy(code, name.c_str(), name.size());
  if (!display->SeqFileToNodeLink(code, file.c_str(), 0) || !display->GetPartNode()) return 0;
  B_FigNode* outlet = display->GetPartNode();
  double fx = 1, fy = 1;
  if (acdTanemoIsFreeSize(kind)) {
    // The sizes become scale factors by division by 100, so 250 gives 2.5. A factor of zero is
    // refused below, and a scaling by 1 in both directions is left out.
    fx = rec.GetSizeL() / 100.0;
    fy = rec.GetSizeW() / 100.0;
  }
  if (lfigCmpr0D(fx) == 0 || lfigCmpr0D(fy) == 0) return 0;
  if (lfigCmpr1D(fx, 1) || lfigCmpr1D(fy, 1)) {
    ZCO_ScaleRec s;
    s.fx = fx;
    s.fy = fy;
    s.fz = 1;
    if (bobjSend(outlet, ZCO_MSG_SCALE, &s) != 0) return 0;
  }
  char outletName[ZCO_OUTLET_NAME_BYTES] = {};
  // Read now, while the display still holds the outlet itself; the box's name is built from it at
  // the end.
  if (bobjSend(outlet, ZCO_MSG_OUTLET_NAME_GET, outletName) != 0) outletName[0] = 0;
  double offset = 0;
  if (ceilingFlag) {
    ZCO_CTanemoSunpo sunpo;
    const tagZCO_TaneSunElem* g = nullptr;
    if (acdTanemoIsFreeSize(kind)) {
      g = sunpo.GetSizeGrp(kind, rec.GetSizeL(), rec.GetSizeW());
    } else if (kind <= 5) {
      // With a box the model number is first converted to an index of the size table; without one
      // it is the index already.
      const int index =
          rec.box == 1 ? ZCO_CTanemoKataban().GetAnemoIndexFromCode(kind, rec.GetKataban()) : rec.GetKataban();
      g = sunpo.GetIndexGrp(kind, index);
    }
    // The outlet's own height is added to the ceiling height, so 120 and 2600 give 2720. An outlet
    // not found in the size table counts with height 0.
    offset = (g ? g->height : 0) + ceiling;
  }
  if (rec.box == 0 || acdTanemoNoBox(kind)) {
    if (lfigCmpr0D(offset)) setLevel(outlet, offset);
    // This kind takes no box, so the stored record must not claim one.
    if (acdTanemoNoBox(kind) && rec.box == 1) {
      rec.box = 0;
      rec.soundLined = 0;
      rec.boxL = rec.boxW = rec.boxH = 0;
    }
    storeRecord(outlet, rec);
    return 1;
  }
  B_FigNode* const figs[1] = {outlet};
  BOB_CCopyParm parm;
  parm.figures = figs;
  parm.count = 1;
  // Loading the box makes it the display's part in place of the outlet, so the outlet is copied
  // first and the copy is attached to the box afterwards.
  B_FigNode* copy = bobjCopy(accNodeSheet(outlet), 0x50120, &parm, 0);
  if (!copy) return 0;
  double boxHeight = boxBottom;
  if (ceilingFlag && lfigCmpr0D(boxBottom)) {
    // The box is raised to boxBottom later, so the outlet gets only the difference: with offset
    // 2720 and a box bottom of 2700 it is set to 20. Without a box bottom the box itself takes the
    // offset.
    const double diff = offset - boxBottom;
    if (lfigCmpr0D(diff)) setLevel(copy, diff);
  } else if (ceilingFlag) {
    boxHeight = offset;
  }
  if (!display->SeqFileToNodeLink(kind == 4 || kind == 5 ? "A0W10%BLCL_BOX" : "A0W10%BOX_BASE", file.c_str(), 0))
    return 0;
  B_FigNode* box = display->GetPartNode();
  const double bx = rec.boxL / 100.0, by = rec.boxW / 100.0, bz = rec.boxH / 100.0;
  if (lfigCmpr0D(bx) == 0 || lfigCmpr0D(by) == 0 || lfigCmpr0D(bz) == 0) return 0;
  if (lfigCmpr1D(bx, 1) || lfigCmpr1D(by, 1) || lfigCmpr1D(bz, 1)) {
    ZCO_ScaleRec s;
    s.fx = bx;
    s.fy = by;
    s.fz = bz;
    if (bobjSend(box, ZCO_MSG_SCALE, &s) != 0) return 0;
  }
  // The outlet is attached before the box gets its level. The record goes on the box, which is the
  // figure that is placed and later picked.
  if (bobjSend(box, ZFG_MSG_PORT_ATTACH, copy) != 0) return 0;
  if (lfigCmpr0D(boxHeight)) setLevel(box, boxHeight);
  storeRecord(box, rec);
  // The outlet's name with the box mark, cut to the name buffer.
  std::string named = std::string(outletName) + (rec.soundLined ? "(消音BOX付)" : "(BOX付)");
  char boxName[ZCO_OUTLET_NAME_BYTES] = {};
  // Copies at most one byte less than the buffer holds, so a name that is too long is cut and
  // still ends in a zero.
  std::memcpy(boxName, named.c_str(), std::min(named.size(), sizeof boxName - 1));
  bobjSend(box, ZCO_MSG_OUTLET_NAME_SET, boxName);
  return 1;
}

void acmdTanemoOutletHeights(B_FigNode* outlet, const ZCO_TanemoQuery& q, double* boxBottom, uint8_t* ceilingFlag,
                             double* ceiling) {
  ZCO_TanemoHeightRec h;
  acmdTanemoHeightRecInit(&h);
  bobjSend(outlet, ZCO_MSG_TANEMO_HEIGHT, &h);
  BGB_CSheet* sheet = accNodeSheet(outlet);
  *boxBottom = 0;
  *ceilingFlag = 1;
  *ceiling = q.boxBottom;
  // Without a height in the answer the values set above stand: box bottom 0, ceiling flag 1, and
  // the query's boxBottom as the ceiling height.
  if (!h.hasHeight) return;
  if (h.bottomGiven) {
    *boxBottom = q.boxBottom;
  } else {
    *ceilingFlag = lfigCmpr0D(accScaleByView2(h.ceilingMark, sheet)) ? 1 : 0;
  }
  *ceiling = accScaleByView2(h.ceiling, sheet);
}

ZCO_TanemoHeightRec* acmdTanemoHeightRecInit(ZCO_TanemoHeightRec* rec) {
  *rec = ZCO_TanemoHeightRec{};
  return rec;
}

bool acmdTanemoStoreRecord(B_FigNode* node, const tagZ_FigAttrComp_Tanemo& rec) { return storeRecord(node, rec); }

bool acmdTanemoPlaceDialog(B_FigNode* picked, tagZ_FigAttrComp_Tanemo* rec, double* boxBottom, uint8_t* ceilingFlag,
                           double* ceiling) {
  ACD_TAnemoDlg dlg(bwndGetMainFrame());
  dlg.m_strTitle = "制気口配置";
  dlg.m_bHasSource = 1;
  dlg.m_nPlace = S().method;
  ZCO_TanemoQuery q;
  // A picked outlet supplies the starting values. With none picked, the caller's last settings do.
  if (picked && bobjSend(picked, ZCO_MSG_TANEMO_GET, &q) == 0) {
    *dlg.m_pTanemo = q.rec;
    acmdTanemoOutletHeights(picked, q, &dlg.m_dBoxBottom, &dlg.m_bCeiling, &dlg.m_dCeiling);
  } else if (picked) {
    dlg.m_bHasSource = 0;
  } else {
    // In this mode the caller's three height values are reset before the dialog opens, so they
    // stay at zero even if it is then cancelled.
    if (AGB_sCSys.GetSekkeiMode()) {
      *boxBottom = 0;
      *ceilingFlag = 0;
      *ceiling = 0;
    }
    *dlg.m_pTanemo = *rec;
    dlg.m_dBoxBottom = *boxBottom;
    dlg.m_bCeiling = *ceilingFlag;
    dlg.m_dCeiling = *ceiling;
  }
  if (dlg.DoModal() != IDOK) return false;
  // Returns true without copying anything back, so the caller has to look at infoPick before it
  // uses the settings.
  if (dlg.m_bGetInfo) {
    S().infoPick = true;
    return true;
  }
  *rec = *dlg.m_pTanemo;
  *boxBottom = dlg.m_dBoxBottom;
  *ceilingFlag = dlg.m_bCeiling;
  *ceiling = dlg.m_dCeiling;
  // A negative value means no choice of method, and the previous one stays.
  if (dlg.m_nPlace >= 0) S().method = dlg.m_nPlace;
  return true;
}

// Carries the target drawing's layer states over to the drawing that holds the composed outlet.
// Returns 0 when there is nothing to work on, otherwise 1, also when all layers are hidden.
int acmdTanemoLayerCheck(BGB_CZum* target) {
  TanemoState& st = S();
  B_FigNode* outlet = outletNode();
  if (!target || !outlet || !st.warned) return 0;
  // The distinct layers of the outlet's figures (the box and what it holds).
  std::vector<int32_t> layers;
  std::vector<B_FigNode*> todo{outlet};
  // The list grows while it is walked, so nodes are reached by index, as an iterator would not
  // survive push_back. At most 64 nodes are looked at.
  for (size_t i = 0; i < todo.size() && i < 64; ++i) {
    const int32_t n = bfigLayerOf(todo[i]).GetNumber();
    if (std::find(layers.begin(), layers.end(), n) == layers.end()) layers.push_back(n);
    for (int k = 0;; ++k) {
      B_FigNode* child = bfigNodeChild(todo[i], k);
      if (!child) break;
      if (bfigHandleID(child) == 0x50120) todo.push_back(child);
    }
  }
  std::vector<int32_t> shown, hidden;
  for (int32_t n : layers) (BGB_CIfLayer(target, n).GetState() ? shown : hidden).push_back(n);
  BGB_CZum* own = bfigGetNodeZum(outlet);
  const uint16_t zid = uint16_t(target->zid);
  auto& warned = *st.warned;
  if (!shown.empty()) {
    for (int32_t n : shown) BGB_CIfLayer(own, n).SetState(BGB_LAYER_STATE_USED);
    for (int32_t n : hidden) BGB_CIfLayer(own, n).SetState(0);
    // Once a layer is visible again the drawing is taken off the list, so the message can appear
    // anew if all of them are hidden later.
    warned.erase(std::remove(warned.begin(), warned.end(), zid), warned.end());
    return 1;
  }
  if (hidden.empty()) return 0;
  if (std::find(warned.begin(), warned.end(), zid) == warned.end()) {
    // The outlet would not be seen in that drawing: said once while the display lives.
    if (bmsgSet(0x500400C0, 4, nullptr, 0)) bmsgDispMsgBox(0);
    warned.push_back(zid);
  }
  // With every layer hidden in the target they are still switched on in the outlet's own drawing,
  // where the state would otherwise hide the whole outlet.
  for (int32_t n : hidden) BGB_CIfLayer(own, n).SetState(BGB_LAYER_STATE_USED);
  return 1;
}

void acmdTanemoCompDispCreate() {
  TanemoState& st = S();
  st.disp = std::make_unique<ZCO_CCompDisp>();
  st.warned = std::make_unique<std::vector<uint16_t>>();
}

int acmdTanemoCompDispReady() { return S().disp && S().warned ? 1 : 0; }

void acmdTanemoCompDispFree() {
  TanemoState& st = S();
  // The temporary figures are deleted through the display, so this has to come before it is
  // released.
  if (st.disp) st.disp->TempFigDelete();
  st.disp.reset();
  st.warned.reset();
}

int acmdTanemoPlaceStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_step.rec.host;
  // -1 ends the step as failed, and any other nonzero value is passed on as the answer. Only 0
  // leads to the phase work.
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t answer = phaseWork(item, rec);
  // An answer of 0 returns without ending the step through the host.
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

// These three run the same step as 501 with the same record and inputs; they differ only in the
// method left in requested.
int acmdTanemoPointStep(tagBCD_IF_Item* item) { return runRequested(item, ACD_TANE_METHOD_POINT); }
int acmdTanemoDragStep(tagBCD_IF_Item* item) { return runRequested(item, ACD_TANE_METHOD_DRAG); }
int acmdTanemoAreaStep(tagBCD_IF_Item* item) { return runRequested(item, ACD_TANE_METHOD_AREA); }

ACMD_STEP(tanemo, 501, acmdTanemoPlaceStep);
ACMD_STEP(tanemo, 503, acmdTanemoPointStep);
ACMD_STEP(tanemo, 504, acmdTanemoDragStep);
ACMD_STEP(tanemo, 505, acmdTanemoAreaStep);
ACMD_STEP_SOURCE(tanemo);
