// Steps 504 and 505 of "subset": placed components changed.
//
// Step 504: one placed component's sizes and level changed through the component size bar.
// Pick the component (its outline is shown), change the values on the bar, Enter applies them.
//
// Step 505: a placed component's name, level, design-data attributes and connection ports
// changed in the component attribute sheet "仕様属性". Pick the component (or select it before
// and press Enter): the sheet opens on its values. "属性取得" asks for another component whose
// name, level and design data the sheet then shows; OK applies the sheet to the component.
//
// When a change takes the component's ports away from the run joined to it, the straights and
// elbows joined to it are deleted so that the run is easy to join again, and the user is told;
// Cancel in that message takes the change back (step 504: the whole change; step 505: the
// deletion).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "bclb_tempfig.h"
#include "bdsptemptext.h"
#include "bgn_scalehold.h"
#include "figplace.h"
#include "geomkit.h"
#include "ACC_RMov.h"
#include "ACC_MainDataGuard.h"
#include "ACD_CompAttr.h"
#include "ACD_CompDraw.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figplace.h"
#include "geomkit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "propkit.h"
#include "bsel.h"
#include "stepkit.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs6");

namespace {

constexpr uint32_t kConfirm = 0x400;
constexpr const char* kJointsBroken =
    "機器・器具の接続口レベルが変わったため搬送部材との接続が外れます。\n"
    "離れた部分を再接続し易いように、接続されていた直管・エルボを削除します。";

struct StepDefs {
  AcmdStepTables<2> tables;
};
StepDefs s_defs;

// The bar (kept across runs, with its place), the component being changed and the outline shown
// of it (the figure and its two size labels).
struct DrawState {
  ACD_CCompDraw* bar = nullptr;
  RECT barRect{0, 0, 0, 0};
  B_FigNode* comp = nullptr;
  BDP_HTEMP outline = 0;
  BDP_HTEMP labels = 0;
};
DrawState s_state;

bool isComponent(B_FigNode* n) {
  return n && bfigIsAlive(n) == 1 && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120);
}

int pickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return pick && isComponent(pick->node) && bobjSend(pick->node, ZCO_MSG_SIZE_FIXED, nullptr) != ZCO_SIZE_FIXED
             ? BCD_CB_ACCEPT
             : BCD_CB_REFUSE;
}

tagBCD_WIZD_Save bind() {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 0x4225, .pick = {}, .selMode = 1, .selCond = &acmdSbsSelCondVoid,
                        .pickFilter = &pickFilter},
                       {.kind = 1, .promptWord = 1, .guidance = 0x4226, .pick = {}}},
                      s_defs.tables);
  return w;
}
tagBCD_WIZD_Save s_rec = bind();

// The elbows of the part tables: kinds 91, 41 and X1 (90 degrees, 45 degrees, any angle).
bool isElbow(B_FigNode* n) {
  char code[13] = {0};
  if (!zfigBziGetBziCode(n, code) || std::strlen(code) < 7) return false;
  const std::string k(code + 5, 2);
  return k == "91" || k == "41" || k == "X1";
}

bool isStraight(B_FigNode* n) {
  int32_t one = 1;
  return bobjSend(n, 0xC005277Cu, &one) == 1;
}

// The straights and elbows joined to the component on its own sheet (the pieces that go when
// its joints break); flexible ducts and members elsewhere stay.
std::vector<B_FigNode*> joinedRun(B_FigNode* comp) {
  std::vector<B_FigNode*> out;
  BGB_CZum* zum = bfigGetNodeZum(comp);
  BGB_CSheet* sheet = bfigGetNodeSheet(comp);
  for (const ZFG_PortEntry& e : accPortList(comp)) {
    if (e.joinedId <= 0) continue;
    B_FigNode* n = bfigNode(zum, uint32_t(e.joinedId));
    if (!n || bfigIsAlive(n) != 1 || bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) continue;
    // (a member on a sheet that is not shown, or on another sheet, keeps its joint)
    BGB_CSheet* own = bfigGetNodeSheet(n);
    if (!own || !own->IsNowDispOn() || own != sheet) continue;
    if ((isStraight(n) || isElbow(n)) && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

// The ports of the component that are joined, by port number.
std::vector<int16_t> joinedPorts(B_FigNode* comp) {
  std::vector<int16_t> out;
  for (const ZFG_PortEntry& e : accPortList(comp))
    if (e.joinedId > 0) out.push_back(e.tap);
  return out;
}

void deleteOutline() {
  bclbDspTempDel(&s_state.outline);
  bclbDspTempDel(&s_state.labels);
  s_state.outline = s_state.labels = 0;
}

// The outline of a component (or of a scaled copy of it) shown in the lock colour of the
// previews.
void showOutlineOf(B_FigNode* comp) {
  deleteOutline();
  B_CListForm list;
  B_CFormString labels[2];
  if (!acmdSbsCompOutline(bfigGetNodeSheet(comp), comp, &list, labels)) return;
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  s_state.outline = bclbDspTempFig(BGB_sCSys.curZid, &info, &list, nullptr);
  int n = 0;
  while (n < 2 && !labels[n].text.empty()) ++n;
  if (n) s_state.labels = bdspTempText(BGB_sCSys.curZid, &info, labels, n);
}

// The outline of the component as the bar's values would make it: a copy scaled to them (its
// level left alone), outlined and deleted again. False when no copy can be made.
bool showScaledOutline(B_FigNode* comp, ACD_CCompDraw* bar) {
  ACC_CMainDataGuard guard(0, 1);
  BGN_CScaleHold hold(BGB_sCSys.curZid, 255, 0);
  const BGN_CopyRec stay;
  B_FigNode* copy = hold.Copy(comp, &stay);
  if (!copy) return false;
  bar->ApplyPartSize(copy, nullptr, false);
  showOutlineOf(copy);
  bobjDelete(copy, 0);
  return true;
}

void closeBar() {
  deleteOutline();
  if (s_state.bar && s_state.bar->HasWindow()) s_state.bar->DestroyWindow();
}

int32_t pick(tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickList->GetSize() <= 0) return BCD_ASK_AGAIN;
  B_FigNode* comp = rec->pickList->GetAt(rec->pickList->GetSize() - 1)->node;
  if (!isComponent(comp)) return BCD_ASK_AGAIN;
  s_state.comp = comp;
  ACC_CMainDataGuard guard(0, 1);
  showOutlineOf(comp);
  if (!s_state.bar) s_state.bar = new ACD_CCompDraw();
  ACD_CCompDraw* bar = s_state.bar;
  bar->SetRectPtr(&s_state.barRect);
  if (!bar->HasWindow() && !bar->Create(ACD_COMPDRAW_TEMPLATE, bwndGetMainFrame())) return BCD_ASK_AGAIN;
  bar->m_part = comp;
  bar->ReadPartSize(comp, nullptr);
  bar->EnableSizeEdits(comp);
  bar->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
  return BCD_TAKE_NEXT;
}

// The joints broken by a change: the ports joined before and not after.
bool brokenJoints(const std::vector<int16_t>& before, B_FigNode* comp) {
  const std::vector<int16_t> after = joinedPorts(comp);
  return std::any_of(before.begin(), before.end(), [&](int16_t p) {
    return std::find(after.begin(), after.end(), p) == after.end();
  });
}

// The run left behind deleted and the user told; true when the user cancelled the message.
bool dropRunAndTell(const std::vector<B_FigNode*>& run) {
  {
    ACC_CMainDataGuard guard(0, 1);
    for (B_FigNode* n : run)
      if (bfigIsAlive(n) == 1) bobjDelete(n, 0);
  }
  const char* inserts[] = {kJointsBroken, nullptr};
  return bmsgSet(0x500400AE, 4, inserts, 0) && bmsgDispMsgBox(0) == 2;
}

int32_t apply() {
  B_FigNode* comp = s_state.comp;
  ACD_CCompDraw* bar = s_state.bar;
  if (!isComponent(comp) || !bar || !bar->HasWindow()) {
    closeBar();
    return 0x2000022;
  }
  BGB_CZum* zum = bfigGetNodeZum(comp);
  BFGUR_CMark mark;
  mark.Now(0);
  std::vector<B_FigNode*> run;
  std::vector<int16_t> before;
  {
    ACC_CMainDataGuard guard(0, 1);
    run = joinedRun(comp);
    before = joinedPorts(comp);
    bar->ReadSizeEdits();
    bar->ApplyToComponent(comp, nullptr);
    BPG_CPlaceGroup::Instance()->SetMode(0);
    zfigSetBziSetugoInfo(comp, 0, 0, nullptr, nullptr);
  }
  // A port that was joined before and is not now: the run was left behind.
  const bool broken = brokenJoints(before, comp);
  closeBar();
  if (broken && dropRunAndTell(run)) mark.Wind();
  bwndRedrawCmd(zum ? BGB_sCSys.curZid : 0);
  s_state.comp = nullptr;
  return 0x2000022;
}

int32_t phaseWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_state.bar) s_state.bar = new ACD_CCompDraw();
      return 0x2000021;
    case BCD_PHASE_INPUT:
      if (ev & 0x20000) {
        if (rec->curInput == 1) closeBar();
        return 0x2000001;
      }
      if (rec->curInput == 0) return pick(rec);
      // The bar's values taken: Enter applies them.
      if (!isComponent(s_state.comp) || !s_state.bar || (ev & 0x200)) return BCD_ASK_AGAIN;
      s_state.bar->ReadSizeEdits();
      if (!showScaledOutline(s_state.comp, s_state.bar)) {
        bgbMsgNotify(63, 0, 0);
        return BCD_ASK_AGAIN;
      }
      return BCD_TAKE_NEXT;
    case BCD_PHASE_EXEC: return apply();
    case BCD_PHASE_END:
      closeBar();
      delete s_state.bar;
      s_state.bar = nullptr;
      s_state.comp = nullptr;
      return 0x2000023;
    case BCD_PHASE_SUSPEND: return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

}  // namespace

int acmdSbsCompOutline(BGB_CSheet*, B_FigNode* comp, B_CListForm* out, B_CFormString labels[2]) {
  if (!comp || !out || bobjSend(comp, ZCO_MSG_SIZE_FIXED, nullptr) == ZCO_SIZE_FIXED) return 0;
  B_CFormVctPt form;
  if (!bobjGetForm(comp, &form) || form.GetNum() < 3) return 0;
  const tagRPT3 base = form.GetPt(0);
  const tagRPT frame[3] = {{base.x, base.y}, {form.GetPt(1).x, form.GetPt(1).y}, {form.GetPt(2).x, form.GetPt(2).y}};
  tagBCO_DisposInfo place;
  if (!bcompDispositionInfo(frame, &place)) return 0;
  const ZCO_CCompArea area(comp, nullptr);
  if (!area.IsValid()) return 0;
  // The plan box about the base point, turned (and mirrored) as the component is placed.
  const double rad = place.angle * std::numbers::pi / 180;
  const tagRPT ux{std::cos(rad), std::sin(rad)};
  const tagRPT uy = place.normal ? tagRPT{-ux.y, ux.x} : tagRPT{ux.y, -ux.x};
  auto at = [&](double x, double y) {
    return tagRPT3{place.origin.x + x * ux.x + y * uy.x, place.origin.y + x * ux.y + y * uy.y, base.z};
  };
  const tagRPT3 c[4] = {at(area.x1, area.y1), at(area.x2, area.y1), at(area.x2, area.y2), at(area.x1, area.y2)};
  B_CFormVctPt box;
  box.SetCurrent(56, bfigGetNodeZum(comp), 1);
  for (const tagRPT3& p : c) box.Add(p);
  box.Add(c[0]);
  out->Entry(box);
  if (!labels) return 1;
  // The labels name the sizes along the two sides: by the second character of the part code.
  char code[32] = {0};
  zcompGetCode(comp, code, sizeof code);
  const char* names[2] = {"", ""};
  switch (code[0] ? code[1] : 0) {
    case '0': case '5': names[0] = "Ｌ", names[1] = "Ｗ"; break;
    case '1': case '2': names[0] = "Ｌ", names[1] = "Ｈ"; break;
    case '3': case '4': names[0] = "Ｗ", names[1] = "Ｈ"; break;
    default: return 1;
  }
  // Of each pair of opposite sides the one that faces down the drawing (of the sides along the
  // component's x axis; the right one where they stand upright) and the one that faces right (of
  // those along its y axis; the lower one where they lie flat), as the plan angle turns them: the
  // labels stand where the box is read from.
  auto mid = [](const tagRPT3& p, const tagRPT3& q) { return tagRPT{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
  auto lower = [](const tagRPT& p, const tagRPT& q) {
    const int cy = lfigCmpr1D(p.y, q.y);
    return cy != 0 ? cy < 0 : lfigCmpr1D(p.x, q.x) > 0;
  };
  auto righter = [](const tagRPT& p, const tagRPT& q) {
    const int cx = lfigCmpr1D(p.x, q.x);
    return cx != 0 ? cx > 0 : lfigCmpr1D(p.y, q.y) < 0;
  };
  const bool xLow = lower(mid(c[0], c[1]), mid(c[3], c[2]));
  const bool yRight = righter(mid(c[1], c[2]), mid(c[0], c[3]));
  const tagRPT3 sides[2][2] = {{xLow ? c[0] : c[3], xLow ? c[1] : c[2]}, {yRight ? c[1] : c[0], yRight ? c[2] : c[3]}};
  for (int k = 0; k < 2; ++k) {
    B_CFormString& t = labels[k];
    t = B_CFormString(names[k]);
    t.attr.SetCurrent(bfigGetNodeZum(comp), 1);
    tagB_STRING* bs = t.BS();
    *bs = BGB_sCSys.word.GetStringAttr(3);
    bs->x = (sides[k][0].x + sides[k][1].x) / 2;
    bs->y = (sides[k][0].y + sides[k][1].y) / 2;
    double a = std::atan2(sides[k][1].y - sides[k][0].y, sides[k][1].x - sides[k][0].x) * 180 / std::numbers::pi;
    // (turned to read from below or from the right)
    while (a > 90) a -= 180;
    while (a <= -90) a += 180;
    bs->angle = a;
  }
  return 1;
}

int acmdSbsStepCompDraw(tagBCD_IF_Item* item) {
  return acmdSbsRunWizardStep(item, &s_rec, phaseWork);
}

ACMD_STEP(subset, 504, acmdSbsStepCompDraw);

// ---- step 505 ---------------------------------------------------------------------------------

namespace {

StepDefs s_attrDefs;

// The sheet kept from its OK to the execution, the component it was opened for, the figure
// whose values it takes ("属性取得") and the page it showed last.
struct AttrState {
  std::unique_ptr<ACD_CCompAttrSheet> sheet;
  B_FigNode* comp = nullptr;
  B_FigNode* second = nullptr;
  ZSA_CSiyoAttr attrs;
  uint32_t lastPage = 0;
};
AttrState s_attr;

bool isAirComponent(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && bfigHandleID(n) == 0x50120; }

tagBCD_WIZD_Save bindAttr() {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSelEndCheckAny},
                      {{.kind = 4, .guidance = 1086, .pick = {}, .selMode = 1,
                        .selCond = &acmdSbsSelCondReplace, .pickFilter = &acmdSbsAirPartPickFilter},
                       {.kind = 4, .guidance = 0x4228, .pick = {}, .selMode = 1,
                         .selCond = &acmdSbsAirPartPickCond, .pickFilter = &acmdSbsAirPartPickFilter}},
                      s_attrDefs.tables);
  return w;
}
tagBCD_WIZD_Save s_attrRec = bindAttr();

B_FigNode* lastPick(tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickList->GetSize() <= 0) return nullptr;
  const tagBCD_PickRec* p = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return p ? p->node : nullptr;
}

void destroySheet() { s_attr.sheet.reset(); }

// The level and name of a figure into the base page (the level only in a plan drawing).
void takeNameAndLevel(ACD_CCompAttrBasePage& base, B_FigNode* node) {
  char name[ZCO_NAME_BYTES] = {0};
  if (bobjSend(node, ZCO_MSG_NAME_GET, name) == 0) base.m_name = name;
  double level = 0;
  if (bobjSend(node, ZCO_MSG_LEVEL_GET, &level) == 0) {
    base.m_fl = int32_t(std::lround(level));
    base.m_noFl = 0;
  } else {
    base.m_noFl = 1;
  }
}

// The port figures of a component, in port order.
std::vector<B_FigNode*> portFigures(B_FigNode* comp) {
  std::vector<B_FigNode*> out;
  for (int k = 0;; ++k) {
    B_FigNode* child = bfigNodeChild(comp, k);
    if (!child) break;
    if (accFigNodeKind(child) == FIG_KIND_PORT) out.push_back(child);
  }
  return out;
}

}  // namespace

B_FigNode* acmdSbsSingleSelection() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return nullptr;
  }
  B_FigNode* one = nullptr;
  int count = 0;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) {
    one = f;
    ++count;
  }
  if (bselGetSelFigEnd(h) != 0 || count != 1) {
    bselExecSelFreeAll();
    return nullptr;
  }
  return one;
}

int acmdSbsOpenCompAttrSheet(B_FigNode* comp, ZSA_CSiyoAttr* attrs, B_FigNode* second) {
  if (!s_attr.sheet)
    s_attr.sheet = std::make_unique<ACD_CCompAttrSheet>("仕様属性", CWnd::FromHandle(bwndGetMainFrame()), s_attr.lastPage);
  ACD_CCompAttrSheet& sheet = *s_attr.sheet;
  if (comp) {
    sheet.m_showValues = 1;
    char code[32] = {0};
    zcompGetCode(comp, code, sizeof code);
    sheet.m_base.m_code = code;
    sheet.m_base.m_direction = code[0] && code[1] ? code[1] : '0';
    ZCO_CompClass cls{};
    if (bobjSend(comp, ZCO_MSG_CLASS_GET, &cls) == 0) {
      sheet.m_base.m_large = cls.large;
      sheet.m_base.m_middle = cls.middle;
      sheet.m_base.m_small = cls.small;
      sheet.m_base.m_stockClass = cls.mark == 1 ? "分類①" : cls.mark == 2 ? "分類②" : "";
    }
    takeNameAndLevel(sheet.m_base, comp);
    bobjSend(comp, ZCO_MSG_SIYO_GET, attrs);
    sheet.m_connect.m_ports.clear();
    sheet.m_connect.m_portFl.clear();
    const std::vector<ZFG_PortEntry> entries = accPortList(comp);
    const std::vector<B_FigNode*> ports = portFigures(comp);
    for (size_t i = 0; i < ports.size(); ++i) {
      ZOB_CConnectAttrParm rec{};
      if (bobjSend(ports[i], ZFG_MSG_PORT_RECORD_GET, &rec) != 0) continue;
      sheet.m_connect.m_ports.push_back(rec);
      sheet.m_connect.m_portFl.push_back(i < entries.size() ? entries[i].point.z : 0.0);
    }
  } else {
    sheet.RemovePage(&sheet.m_connect);
  }
  if (second) {
    // The values of the figure picked through "属性取得".
    sheet.m_takeAttributes = 1;
    takeNameAndLevel(sheet.m_base, second);
    bobjSend(second, ZCO_MSG_SIYO_GET, attrs);
  }
  sheet.m_siyo.m_items = *attrs;
  const INT_PTR r = sheet.DoModal();
  s_attr.lastPage = uint32_t(sheet.m_lastPage);
  if (r == IDOK && sheet.m_takeAttributes) {
    destroySheet();
    return 2;
  }
  if (r == IDOK) return 0;
  destroySheet();
  return 1;
}

int acmdSbsApplyCompAttr(std::vector<B_FigNode*>* changes, std::vector<B_FigNode*>* deletions) {
  ACD_CCompAttrSheet* sheet = s_attr.sheet.get();
  B_FigNode* comp = s_attr.comp;
  if (!sheet || !isAirComponent(comp)) return -1;
  ACC_CMainDataGuard guard(0, 1);
  const ACD_CCompAttrBasePage& base = sheet->m_base;
  bool changed = false;
  if (base.m_nameChanged) {
    char name[ZCO_NAME_BYTES] = {0};
    std::snprintf(name, sizeof name, "%s", static_cast<const char*>(base.m_name));
    if (bobjSend(comp, ZCO_MSG_NAME_SET, name) != 0) ACMD_ERR(__LINE__);
  }
  if (base.m_flChanged && !base.m_noFl) {
    for (B_FigNode* n : joinedRun(comp))
      if (std::find(deletions->begin(), deletions->end(), n) == deletions->end()) deletions->push_back(n);
    ZCO_LevelRec level;
    level.level = base.m_fl;
    level.flag = 0;
    if (bobjSend(comp, ZCO_MSG_LEVEL_SET, &level) != 0) ACMD_ERR(__LINE__);
    changed = true;
  }
  if (sheet->m_siyo.m_changed && bobjSend(comp, ZCO_MSG_SIYO_SET, &sheet->m_siyo.m_items) != 0) ACMD_ERR(__LINE__);
  if (sheet->m_connect.m_portsChecked) {
    const std::vector<B_FigNode*> ports = portFigures(comp);
    for (size_t i = 0; i < ports.size() && i < sheet->m_connect.m_ports.size(); ++i)
      if (bobjSend(ports[i], ZFG_MSG_PORT_RECORD_SET, &sheet->m_connect.m_ports[i]) != 0) ACMD_ERR(__LINE__);
    changed = true;
  }
  if (changed) changes->push_back(comp);
  return 0;
}

namespace {

int32_t attrInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (rec->curInput == 1) {
    // The figure whose values the sheet takes.
    B_FigNode* n = lastPick(rec);
    if (!isAirComponent(n)) {
      bgbMsgNotify(63, 0, 0);
      return BCD_ASK_AGAIN;
    }
    s_attr.second = n;
    if (!(ev & 0x20000)) bdspVivid(n, 0x10001, 0);
    return bcdRedraw(ACMD_ANS_CANCELLED);
  }
  // Input 0: the component picked, or the one selected before (Enter).
  if (B_FigNode* picked = lastPick(rec); isAirComponent(picked) && !(ev & kConfirm)) s_attr.comp = picked;
  if (!s_attr.second && (ev & kConfirm)) {
    B_FigNode* one = acmdSbsSingleSelection();
    if (isAirComponent(one)) s_attr.comp = one;
  }
  if (!isAirComponent(s_attr.comp)) {
    bgbMsgNotify(63, 0, 0);
    return BCD_ASK_AGAIN;
  }
  s_attr.attrs.RemoveAll();
  B_FigNode* second = s_attr.second && bfigIsAlive(s_attr.second) == 1 ? s_attr.second : nullptr;
  s_attr.second = nullptr;
  const int r = acmdSbsOpenCompAttrSheet(s_attr.comp, &s_attr.attrs, second);
  if (second) bdspVivid(second, 0x10000, 0);
  if (r == 0) return bcdTake(2);
  if (r == 2) return bcdMove(1);
  bgbMsgNotify(63, 0, 0);
  return BCD_ASK_AGAIN;
}

int32_t attrExec() {
  std::vector<B_FigNode*> changes, deletions;
  B_FigNode* comp = s_attr.comp;
  const std::vector<int16_t> before = isAirComponent(comp) ? joinedPorts(comp) : std::vector<int16_t>{};
  if (acmdSbsApplyCompAttr(&changes, &deletions) != 0) {
    bselExecSelFreeAll();
    destroySheet();
    return 0x2000022;
  }
  destroySheet();
  bselExecSelFreeAll();
  bool broken = false;
  {
    ACC_CMainDataGuard guard(0, 1);
    BPG_CPlaceGroup::Instance()->SetMode(0);
    for (B_FigNode* n : changes) {
      if (bfigIsAlive(n) != 1) continue;
      zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
      broken = broken || brokenJoints(before, n);
    }
  }
  // The bookmark after the change: Cancel in the message takes back the deletion only.
  BFGUR_CMark mark;
  mark.Now(0);
  if (broken && dropRunAndTell(deletions)) mark.Wind();
  bwndRedrawCmd(BGB_sCSys.curZid);
  s_attr.comp = nullptr;
  return 0x2000022;
}

int32_t attrPhase(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  switch (item->counter) {
    case BCD_PHASE_START:
      s_attr.comp = s_attr.second = nullptr;
      return 0x2000021;
    case BCD_PHASE_INPUT:
      if ((BGB_sParmData.eventWord & 0x20000) && rec->curInput != 1) return 0x2000001;
      return attrInput(rec);
    case BCD_PHASE_EXEC: return attrExec();
    case BCD_PHASE_END:
      destroySheet();
      s_attr.comp = s_attr.second = nullptr;
      return 0x2000023;
    case BCD_PHASE_SUSPEND: return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

const bool s_attrReset = [] {
  lsysRegisterExitProc([] {
    s_attr.sheet.reset();
    s_attr = AttrState{};
  });
  return true;
}();

}  // namespace

int acmdSbsStepCompAttr(tagBCD_IF_Item* item) {
  acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  tagBCD_WIZD_Save* rec = &s_attrRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a == 0x2000012) return bclbWizdEndTrue(item, rec, 0x42000012, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t answer = attrPhase(item, rec);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

ACMD_STEP(subset, 505, acmdSbsStepCompAttr);
