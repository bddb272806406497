// "connect": connection ports. Step 501 draws a free port from two points (or one point and up
// or down) with its attributes from the dialog; step 502 changes the attributes and level of a
// port, picked itself or through the equipment part that has it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "AcmdConnect.h"

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_ZumView.h"
#include "ACD_CConnectAttrDlg.h"
#include "ACMDSRCH.h"
#include "AcmdHostNotify.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lxpt.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "codekit.h"
#include "bgb_danmen.h"
#include "bgbside.h"
#include "bgbwick.h"
#include "bform.h"
#include "brubbertext.h"
#include "bwd_wnd.h"
#include "figplace.h"
#include "figref.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_portattach.h"
#include "zfg_portlevel.h"
#include "zfg_reibai.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdConnect");

namespace {

constexpr uint32_t kEvConfirm = 0x400;
constexpr uint32_t kEvToggle = 0x80000;   // the host's toggle key: arrow, up, down
constexpr int32_t kSkip = bcdMove(1);
constexpr uint32_t kMsgBaseSheet = 0x5004003A;
constexpr uint32_t kMsgPortTaken = 0x5004003B;
constexpr double kPortLength = 100;

// Kept for the library's life: the record and level of step 501 (the dialog's defaults).
ZOB_CConnectAttrParm s_freeRec = [] {
  ZOB_CConnectAttrParm r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}();
double s_freeLevel = 0;
// Step 501's run: the two points, the view and the up/down state (0 arrow, 1 up, -1 down).
tagRPT3 s_first{}, s_second{};
int16_t s_zid = 0;
int s_upDown = 0;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool isPort(B_FigNode* n) { return alive(n) && (n->kind & 0xFFFF) == FIG_KIND_PORT; }
bool isEquipment(B_FigNode* n) { return alive(n) && bfigHandleID(n) == 0x50120; }

void message(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

// The drawing elements a free port may be drawn about.
const uint32_t kElementKinds[] = {16, 24, 32, 17, 40, 48, 56, 288, 64, 72, 80, 88};

}  // namespace

int acmdConnCheckFigureKind(B_FigNode* f, void*) {
  if (!alive(f) || (f->flags & FIG_NODE_NODATA)) return 0;
  for (uint32_t k : kElementKinds)
    if ((f->kind & 0xFFFF) == k) return 1;
  return 0;
}

int acmdConnSelCondFigures(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    for (uint32_t k : kElementKinds) BGB_sCSel.AddSelFigCnd(k, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdConnCheckFigureKind, 1);
  return 0;
}

int acmdConnCheckPortOrEquip(B_FigNode* f, void*) {
  if (isPort(f)) return 1;
  if (!isEquipment(f)) return 0;
  if (bobjSend(f, ZFG_MSG_NO_PORT_EDIT, nullptr) == 1) {
    message(kMsgPortTaken);
    return 0;
  }
  return 1;
}

int acmdConnSelCondPortOrEquip(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_PORT, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdConnCheckPortOrEquip, 1);
  return 0;
}

namespace {

// The mark of the direction in the view: an arrow from the first point to the cursor, or the up or
// down mark at the first point with the text "Ｕｐ" or "Ｄｎ" beside it (0 arrow, 1 up, -1 down).
void drawDirectionMark(int16_t zid, const tagRPT3& first, int upDown) {
  if (!bclbZidExistChk(zid)) return;
  tagRPT3 cursor{};
  if (!bclbGetMousePos(&cursor, zid)) return;
  B_CListForm marks;
  if (upDown == 0) {
    acdMakeArrowForm(&marks, zid, first, {cursor.x, cursor.y, first.z});
    brubberDraw(zid, &marks, 0, 0);
    return;
  }
  if (upDown != 1 && upDown != -1) return;
  if (upDown == 1) acdMakeUpMark(&marks, zid, first);
  else acdMakeDownMark(&marks, zid, first);
  B_CFormString text;
  acdMakeTextForm(&text, zid, upDown == 1 ? "Ｕｐ" : "Ｄｎ", first, {50, 50}, 1);
  brubberDrawText(zid, &marks, &text, 1);
}

}  // namespace

int32_t acmdConnRubberFree(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  drawDirectionMark(s_zid, s_first, s_upDown);
  return 0;
}

namespace {

struct Step501 {
  AcmdStepTables<3> tables;
  tagBCD_WIZD_Save rec{};
} s_free;

struct Step502 {
  AcmdStepTables<1> tables;
  tagBCD_WIZD_Save rec{};
} s_edit;

[[maybe_unused]] const bool s_bound =
    acmdBuildStepRecord(s_free.rec, acmdSteps_connect, sizeof(tagBCD_WIZD_Save), {},
                        {{.guidance = 16922, .inputMode = 0x401, .selMode = 1, .selCond = &acmdConnSelCondFigures},
                         {.guidance = 16923, .pick = {1, 0, 1, 1}, .inputMode = 1},
                         {.guidance = 16924, .pick = {1, 0, 1, 1}, .inputMode = 0x01000601, .drag = &acmdConnRubberFree}},
                        s_free.tables) &&
    acmdBuildStepRecord(s_edit.rec, acmdSteps_connect, sizeof(tagBCD_WIZD_Save), {},
                        {{.guidance = 16925, .inputMode = 1, .selMode = 1, .selCond = &acmdConnSelCondPortOrEquip}},
                        s_edit.tables);

// The window of a pick must show its drawing's base sheet.
bool onBaseSheet(int16_t zid) { return bgbZidToPtr(zid) && bgbZidToPtr(zid)->firstSheet; }

// The window of the input just given (a point given without one is the current window's).
int16_t inputZid(const tagBCD_WIZD_Save* rec) { return rec->pickZid ? rec->pickZid : BGB_sCSys.curZid; }

// Shows the attribute dialog (modal) on a record and level; true on OK, with both taken over.
bool editAttributes(ZOB_CConnectAttrParm* rec, double* level, BGB_CSheet* sheet) {
  ACD_CConnectAttrDlg dlg(bwndGetMainFrame(), 0);
  dlg.m_rec = *rec;
  dlg.m_level = *level;
  dlg.m_sheet = sheet;
  acmdHostNotifyBegin();
  const bool ok = dlg.DoModal() == IDOK && dlg.m_result == 1;
  acmdHostNotifyEnd();
  if (!ok) return false;
  *rec = dlg.m_rec;
  *level = dlg.m_level;
  return true;
}

}  // namespace

tagACD_ConnectPortRec::tagACD_ConnectPortRec() {
  form.SetDefault(104);
  form.closed = 0;
  std::memset(static_cast<void*>(&attr), 0, sizeof attr);
  form.extra = &attr;
  form.extraSize = sizeof attr;
  form.extraKind = ZFG_PORT_RECORD_GROUP;
}

void tagACD_ConnectPortRec::Set(BGB_CZum* view, const tagRPT3& start, const tagRPT3& end,
                                const ZOB_CConnectAttrParm& rec) {
  if (view) form.SetCurrent(view, 0);
  form.closed = 0;
  form.Add(start);
  form.Add(end);
  attr = rec;
}

B_FigNode* tagACD_ConnectPortRec::Create(BGB_CSheet* sheet, int flag) {
  return sheet ? bobjCreate(sheet, FIG_KIND_PORT, 5, &form, flag) : nullptr;
}

bool acmdConnFreePortLine(const tagRPT3& first, const tagRPT3& second, int upDown, double level, tagRPT3* start,
                          tagRPT3* end) {
  *end = {first.x, first.y, level};
  if (upDown == 1 || upDown == -1) {
    *start = {end->x, end->y, level - upDown * kPortLength};
    return true;
  }
  const double dx = second.x - first.x, dy = second.y - first.y, l = std::hypot(dx, dy);
  if (lfigCmpr0D(l) == 0) return false;
  *start = {end->x - kPortLength * dx / l, end->y - kPortLength * dy / l, level};
  return true;
}

int acmdConnStepFree(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_free.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_upDown = 0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (ev & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->curInput == 0) return end((ev & kEvConfirm) ? kSkip : BCD_TAKE_STAY);
      if (rec->curInput == 1) {
        if (!onBaseSheet(inputZid(rec))) {
          message(kMsgBaseSheet);
          return end(BCD_CB_REFUSE);
        }
        s_first = {BGB_sParmData.point.x, BGB_sParmData.point.y, 0};
        s_zid = inputZid(rec);
        return end(ACMD_ANS_TAKEN);
      }
      if (ev & kEvToggle) {
        s_upDown = s_upDown == 0 ? 1 : s_upDown == 1 ? -1 : 0;
        return end(BCD_CB_REFUSE);
      }
      if (ev == kEvConfirm && s_upDown == 0) return end(BCD_CB_REFUSE);
      if (!onBaseSheet(s_zid)) {
        message(kMsgBaseSheet);
        return end(BCD_CB_REFUSE);
      }
      if (!(ev & kEvConfirm)) s_second = {BGB_sParmData.point.x, BGB_sParmData.point.y, 0};
      {
        // Without a direction (the second point on the first) the point is asked again.
        tagRPT3 st, en;
        if (!acmdConnFreePortLine(s_first, s_second, s_upDown, 0, &st, &en)) return end(BCD_CB_REFUSE);
      }
      if (!editAttributes(&s_freeRec, &s_freeLevel, bgbZidToPtr(s_zid)->firstSheet)) return end(ACMD_ANS_CANCELLED);
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC: {
      BGB_CZum* zum = bgbZidToPtr(s_zid);
      tagRPT3 st, en;
      if (!zum || !zum->firstSheet || !acmdConnFreePortLine(s_first, s_second, s_upDown, s_freeLevel, &st, &en))
        return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, 0x2103000F, 0);
      tagACD_ConnectPortRec port;
      port.Set(zum, st, en, s_freeRec);
      ACC_CMainDataGuard guard(0, 0);
      if (!port.Create(zum->firstSheet, 1)) return end(0x10000000);
      return end(ACMD_ANS_EXEC);
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

namespace {

// The port figure of an equipment part nearest the picked point, or null.
B_FigNode* equipmentPort(B_FigNode* part, const tagRPT3& at) {
  ZFG_PortListReply reply;
  reply.at = {at.x, at.y};
  if (bobjSend(part, ZFG_MSG_PORT_LIST, &reply) != 0 || reply.ports.GetSize() == 0) return nullptr;
  int best = -1;
  double bestD = std::numeric_limits<double>::max();
  for (uint32_t i = 0; i < reply.ports.GetSize(); ++i) {
    const ZFG_PortEntry* e = reply.ports.GetAt(i);
    const double d = std::hypot(e->point.x - at.x, e->point.y - at.y);
    if (d < bestD) bestD = d, best = e->tap;
  }
  return best < 0 ? nullptr : Z_CComp(part).GetTapNode(best);
}

void editPort(B_FigNode* portFig) {
  ZOB_CConnectAttrParm rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  double level = 0;
  if (bobjSend(portFig, ZFG_MSG_PORT_RECORD_GET, &rec) != 0) return;
  bobjSend(portFig, ZFG_MSG_PORT_LEVEL_GET, &level);
  if (!editAttributes(&rec, &level, bfigGetNodeSheet(portFig))) return;
  ACC_CMainDataGuard guard(0, 0);
  bobjSend(portFig, ZFG_MSG_PORT_RECORD_SET, &rec);
  bobjSend(portFig, ZFG_MSG_PORT_LEVEL_SET, &level);
}

}  // namespace

int acmdConnStepEdit(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_edit.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  auto work = [&] {
    B_FigNode* picked = rec->inputItems ? rec->inputItems[0].node : nullptr;
    if (isPort(picked)) editPort(picked);
    else if (isEquipment(picked))
      if (B_FigNode* p = equipmentPort(picked, rec->inputItems[0].point)) editPort(p);
    return end(ACMD_ANS_EXEC);
  };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      return work();
    case BCD_PHASE_EXEC: return work();
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    default: return end(acmdPhaseAnswer(item->counter));
  }
}

// ---- step 504: a port attached to equipment ----------------------------------------------------

namespace {

constexpr uint32_t kMsgFromMember = 0x500400B8;   // take the port from the member connected there?
constexpr int32_t kBackTwo = 0xC2FFFFE;

// Kept for the library's life: the record of step 504 and its up/down state; the level is set
// to 0 with every new panel.
ZOB_CConnectAttrParm s_partRec = s_freeRec;
double s_partLevel = 0;
int s_partUpDown = 0;
tagRPT3 s_lineStart{}, s_lineEnd{};
B_FigNode* s_part = nullptr;
int16_t s_partZid = 0;
tagRPT3 s_partP1{}, s_partP2{};
std::unique_ptr<ACD_CConnectAttrDlg> s_panel;
// The view the level is picked in, the part's figure there and the view's section code.
int16_t s_levelZid = 0;
B_FigNode* s_levelFig = nullptr;
int s_levelCode = 0;

}  // namespace

int acmdConnCheckEquip(B_FigNode* f, void*) { return isEquipment(f) ? 1 : 0; }

namespace {

int connSelCondEquip(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdConnCheckEquip, 1);
  return 0;
}

void destroyPanel() {
  if (!s_panel) return;
  if (s_panel->HasWindow()) s_panel->DestroyWindow();
  s_panel.reset();
  ::EnableWindow(bwndGetMainFrame(), TRUE);
}

// The section data of the part's view and of the level view, read when the level view is taken.
tagACD_ConnViewSection s_partSection, s_levelSection;

}  // namespace

int32_t acmdConnRubberOnPart(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  drawDirectionMark(s_partZid, s_partP1, s_partUpDown);
  return 0;
}

int acmdConnZoomToArea(B_FigNode* figure, int16_t zid, int* clamped) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  tagRAREA a{};
  if (!zum || !alive(figure) || !bfigGetNodeArea(figure, &a)) return 0;
  // The figure with a margin of half its size about it.
  const double w = a.x2 - a.x1, h = a.y2 - a.y1;
  const tagRAREA wanted{a.x1 - w / 2, a.y1 - h / 2, a.x2 + w / 2, a.y2 + h / 2};
  BWD_CWnd* view = bgbWidToPtr(zid, bgbZumCurWid(zum));
  return view ? acdZoomToArea(wanted, view, clamped) : 0;
}

double acmdConnLineOffset(const tagRLINE& line, const tagRPT& ref, const tagRPT& p) {
  const double dx = line.e.x - line.s.x, dy = line.e.y - line.s.y, l = std::hypot(dx, dy);
  if (lfigCmpr0D(l) == 0) return 0;
  return ((p.x - ref.x) * dx + (p.y - ref.y) * dy) / l;
}

tagRPT acmdConnVectorAlong(const tagRLINE& seg, double length) {
  const double dx = seg.e.x - seg.s.x, dy = seg.e.y - seg.s.y, l = std::hypot(dx, dy);
  if (lfigCmpr0D(l) == 0) return {0, 0};
  return {dx * length / l, dy * length / l};
}

int acmdConnViewSection(B_FigNode* figure, tagACD_ConnViewSection* out) {
  BGB_CZum* view = alive(figure) ? bfigGetNodeZum(figure) : nullptr;
  if (!view || !out) return 0;
  *out = {};
  out->code = acmdConnSectionCode(view);
  tagRPT3 ref{};
  if (bobjSend(figure, FIG_MSG_REFERENCE_POINT, &ref) == 0) out->ref = {ref.x, ref.y};
  if (const tagBGB_Danmen* d = out->code > 0 ? view->GetSide()->GetDanmenInf() : nullptr) {
    out->cut.s = d->p1;
    if (out->code == 2 || out->code == 3 || out->code == 5) {
      out->cut.e = d->p2;
      out->eye = d->p3;
    }
  }
  return 1;
}

int acmdConnLevelGuide(tagBCD_WIZD_Save*, tagRLINE* guide, tagRPT* base) {
  if (!alive(s_levelFig) || !bgbZidToPtr(s_levelZid) || !guide || !base) return 0;
  tagRAREA a{};
  if (!bfigGetNodeArea(s_levelFig, &a)) return 0;
  // Across the level axis: where the first point lies in the level view.
  bool vertical = true;
  double across = 0;
  if (s_levelCode != 0) {
    // The part lies in a plan; the level view is a section of it.
    vertical = s_levelCode != 4;
    if (s_levelCode == 4) across = s_partP1.y;
    else if (s_levelCode == 1) across = s_partP1.x;
    else across = acmdConnLineOffset(s_levelSection.cut, s_levelSection.cut.s, {s_partP1.x, s_partP1.y});
  } else {
    // The part lies in a section; the level view is its plan.
    const int c = s_partSection.code;
    vertical = c == 1 || c == 2 || c == 5;
    if (c == 1) across = s_partP1.x;
    else if (c == 4) across = s_partP1.y;
    else {
      const tagRPT at = acmdConnVectorAlong(s_partSection.cut, s_partP1.x);
      across = vertical ? at.x : at.y;
    }
  }
  const double lo = vertical ? a.y1 : a.x1, hi = vertical ? a.y2 : a.x2, ext = hi - lo;
  const double from = hi + 0.1 * ext, to = lo - 0.1 * ext, mid = (lo + hi) / 2;
  if (vertical) {
    *guide = {{across, from}, {across, to}};
    *base = {across, mid};
  } else {
    *guide = {{from, across}, {to, across}};
    *base = {mid, across};
  }
  return 1;
}

int acmdConnNearestOnGuide(tagBCD_WIZD_Save* rec, const tagRPT& p, tagRPT* foot) {
  tagRLINE guide{};
  tagRPT base{};
  if (!foot || !acmdConnLevelGuide(rec, &guide, &base)) return 0;
  // The foot on the guide's line: a pick beyond the guide's ends still counts.
  const double dx = guide.e.x - guide.s.x, dy = guide.e.y - guide.s.y, l2 = dx * dx + dy * dy;
  if (lfigCmpr0D(l2) == 0) {
    *foot = guide.s;
    return 1;
  }
  const double t = ((p.x - guide.s.x) * dx + (p.y - guide.s.y) * dy) / l2;
  *foot = {guide.s.x + t * dx, guide.s.y + t * dy};
  return 1;
}

int32_t acmdConnRubberLevel(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!alive(s_part) || !bgbZidToPtr(s_levelZid) || !alive(s_levelFig)) return 0;
  if (BGB_sCSys.curZid != s_levelZid) {
    BGB_CZum* lv = bgbZidToPtr(s_levelZid);
    bwndSetFocusCmd(s_levelZid, bgbZumCurWid(lv));
    BGB_sCSys.curZid = s_levelZid;
  }
  tagRPT cursor{}, foot{}, base{};
  tagRLINE guide{};
  if (!bclbGetMousePos(&cursor, s_levelZid) || !acmdConnLevelGuide(rec, &guide, &base) ||
      !acmdConnNearestOnGuide(rec, cursor, &foot))
    return 0;
  BGB_sCSys.coordSet.SetHoldBase(s_levelZid, {base.x, base.y, 0});
  bclbSetRubSeg(s_levelZid, &base, &foot, 0);
  return 0;
}

namespace {

struct Step504 {
  AcmdStepTables<6> tables;
  tagBCD_WIZD_Save rec{};
} s_onPart;

[[maybe_unused]] const bool s_bound504 = acmdBuildStepRecord(
    s_onPart.rec, acmdSteps_connect, sizeof(tagBCD_WIZD_Save), {},
    {{.guidance = 16936, .inputMode = 1, .selMode = 1, .selCond = &connSelCondEquip},
     {.guidance = 16923, .pick = {1, 0, 1, 1}, .inputMode = 1},
     {.guidance = 16924, .pick = {1, 0, 1, 1}, .inputMode = 0x01000601, .drag = &acmdConnRubberOnPart},
     {.inputMode = 1},
     {.inputMode = 0x401},
     {.guidance = 20117, .pick = {1, 0, 1, 1}, .inputMode = 0x09000601, .drag = &acmdConnRubberLevel}},
    s_onPart.tables);

}  // namespace

int acmdConnPortFromMember(int16_t zid, const tagRPT3& at, B_FigNode* part, tagRPT3* start, tagRPT3* end,
                           ZOB_CConnectAttrParm* rec) {
  tagZFG_BziGetSizeParm q;
  q.pt = {at.x, at.y};
  q.zid = zid;
  const int16_t answer = zfigBziGetSize(nullptr, 0, 1, &q, nullptr);
  if (answer != ZFG_SIZE_END0 && answer != ZFG_SIZE_END) return 0;
  B_FigNode* member = q.node;
  if (!alive(member) || member == part || (member->kind & 0xFFFF) == FIG_KIND_COMPONENT) return 0;
  if (bfigGetNodeZum(member) != bfigGetNodeZum(part)) return 0;
  Z_CBzi b(member, 1);
  const int k0 = q.endNo;
  if (k0 < 0) return 0;
  // The end point, and the member's inner point away from the part.
  const tagRPT3 p0 = q.p[2], p1 = q.p[0];
  const double dx = p1.x - p0.x, dy = p1.y - p0.y, dz = p1.z - p0.z, l = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (lfigCmpr0D(l) == 0) return 0;
  const double one = 1, s = accScaleByView(&one, bfigGetNodeSheet(part)) * kPortLength;
  ZOB_CConnectAttrParm r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  const uint8_t group = b.GetBziYotoGrp();
  if (group == 1 || group > 4) return 0;
  r.kind = group;
  const ZGB_CShoki* shoki = b.GetShoki();
  const int16_t use = b.GetBziYoto();
  r.usage = 254;
  if (shoki && (group == 0 || group == 4) && use >= 0 && use < 60) r.usage = shoki->pipeYoto[use].code;
  if (shoki && (group == 2 || group == 3) && use >= 0 && use < 20) r.usage = shoki->ductYoto[use].code;
  switch (group) {
    case 0: r.size1 = b.GetPipeSize(k0); break;
    case 2: r.size1 = b.GetDdctSizeW(k0), r.size2 = b.GetDdctSizeH(k0); break;
    case 3: r.size1 = b.GetDspiSize(k0); break;
    default:
      r.SetReibSize1(q.sizeA);
      r.SetReibSize2(q.sizeB);
      break;
  }
  if (bmsgSet(kMsgFromMember, 4, nullptr, 0) != 1 || bmsgDispMsgBox(0) != IDYES) return 0;
  *end = p0;
  *start = {p0.x - s * dx / l, p0.y - s * dy / l, p0.z - s * dz / l};
  *rec = r;
  return 1;
}

bool acmdConnPortLine(int upDown, const tagRPT3& p1, const tagRPT3& p2, double level, B_FigNode* part,
                          tagRPT3* start, tagRPT3* end) {
  const tagRPT3 p{p1.x, p1.y, level};
  tagRPT3 q{p2.x, p2.y, level};
  if (upDown == 1) q = {p.x, p.y, p.z + kPortLength};
  else if (upDown == -1) q = {p.x, p.y, p.z - kPortLength};
  else if (upDown != 0) return false;
  const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z, d = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (lfigCmpr0D(d) == 0) return false;
  const double one = 1, e = accScaleByView(&one, part ? bfigGetNodeSheet(part) : nullptr) * kPortLength;
  const tagRPT3 q2{p.x + dx * e / d, p.y + dy * e / d, p.z + dz * e / d};
  *start = {2 * p.x - q2.x, 2 * p.y - q2.y, 2 * p.z - q2.z};
  *end = p;
  return true;
}

B_FigNode* acmdConnLinkedFigure(B_FigNode* figure, BGB_CZum* view) {
  BGB_CZum* own = alive(figure) ? bfigGetNodeZum(figure) : nullptr;
  if (!own || !view) return nullptr;
  const int16_t key = BGB_CConnctZumCtl(own).GetKey(view);
  BFG_AttrInfo info;
  const void* link = key ? bfigAttr(figure, static_cast<uint32_t>(key), &info) : nullptr;
  if (!link || info.length < sizeof(tagBGB_LinkAttr)) return nullptr;
  tagBGB_LinkAttr a;
  std::memcpy(&a, link, sizeof a);
  B_FigNode* n = bfigNode(view, static_cast<uint32_t>(a.figure));
  return alive(n) ? n : nullptr;
}

int acmdConnSectionCode(BGB_CZum* view) {
  if (!view) return -1;
  BGB_CSide* side = view->GetSide();
  if (side->GetKindOfPlan() != BGB_PLAN_SECTION) return 0;
  const tagBGB_Danmen* d = side->GetDanmenInf();
  if (!d) return -1;
  if (d->kind == 1) return 1;
  if (d->kind == 2) return 4;
  const bool sameX = lfigCmpr1D(d->p1.x, d->p2.x) == 0, sameY = lfigCmpr1D(d->p1.y, d->p2.y) == 0;
  return sameY && !sameX ? 2 : sameX && !sameY ? 3 : 5;
}

namespace {

// The view of the level opened by step 504 itself (closed again when the step is done).
int16_t s_openedZid = 0;

// The level lines of a new section: levels 0, 1000, 2000 ... upward and -1000, -2000 ...
// downward across its paper, each labelled with its level (in a right-side section they stand
// upright, the level running across the sheet the other way); level 0 solid, the others dashed.
bool levelLines(BGB_CZum* n, int type) {
  const tagRAREA& pa = n->paperArea;
  const bool upright = type == 2;
  const double lo = upright ? pa.x1 : pa.y1, hi = upright ? pa.x2 : pa.y2;
  // The lines run where the reference line through the origin crosses the paper (its edges when
  // it does not).
  const tagRLINE ref = upright ? tagRLINE{{0, 0}, {0, 1}} : tagRLINE{{0, 0}, {1, 0}};
  tagRPT ends[2] = {};
  double from = upright ? pa.y1 : pa.x1, to = upright ? pa.y2 : pa.x2;
  if (lxptAreaLine(&pa, &ref, ends) == 2) {
    from = upright ? std::min(ends[0].y, ends[1].y) : std::min(ends[0].x, ends[1].x);
    to = upright ? std::max(ends[0].y, ends[1].y) : std::max(ends[0].x, ends[1].x);
  }
  for (int dir : {1, -1})
    for (int k = dir > 0 ? 0 : 1; k <= 100000; ++k) {
      const double at = dir * 1000.0 * k;
      if (dir > 0 ? at > hi : at < lo) break;
      if (dir > 0 ? at < lo : at > hi) continue;
      B_CFormWick r;
      r.attr.SetCurrent(BWICK_KIND, n, 0);
      r.attr.color = 214;
      r.attr.lineType = k == 0 ? 0 : 0x1000003;
      r.attr.flags |= 0x80000000u;
      r.form = upright ? BWICK_FORM_VERT : BWICK_FORM_HORZ;
      r.v[0] = at;
      r.v[1] = from;
      r.v[2] = to;
      r.tagged = true;
      r.tag = std::to_string(std::lround(upright ? -at : at)).c_str();
      r.tagPos = 1;
      r.tagHeight = 20.0;
      r.tagDiameter = k == 0 ? 50.0 : 100.0;
      r.tagGap = 5.0;
      if (!bobjCreate(n->firstSheet, BWICK_KIND, BWICK_MODE, &r, 1)) return false;
    }
  return true;
}

// The name of a view: the drawing's name, else its window's caption.
std::string viewName(BGB_CZum* z) {
  if (*z->GetZumenName()) return z->GetZumenName();
  char caption[260] = {};
  if (BWD_CWnd* v = bgbWidToPtr(z->zid, bgbZumCurWid(z))) ::GetWindowTextA(v->frame, caption, sizeof caption);
  return caption;
}

}  // namespace

void acmdConnSetViewName(BGB_CZum* view, const std::string& base, int type) {
  static const char* const kKind[] = {"平面", "正面断面", "右側面断面", "任意方向断面"};
  if (!view || type < 0 || type > 3) return;
  // A file name's extension is not part of the title.
  std::string name = base;
  const size_t dot = name.rfind('.'), sep = name.find_last_of("\\/");
  if (dot != std::string::npos && dot > 0 && (sep == std::string::npos || dot > sep)) name.erase(dot);
  view->SetZumenName((name + "（" + kKind[type] + "）").c_str());
}

namespace {

// A new section view of a plan for the level: front (coordinate angle 0), right side (90) or
// along the line from the origin at the coordinate angle, linked to the plan at offset 0, its
// paper centred on the level 0 line, with level lines. Null when it cannot be made.
BGB_CZum* openSection(BGB_CZum* plan) {
  const double angle = BGB_sCSys.GetCoordAngle();
  const int type = angle == 0 ? 1 : angle == 90 ? 2 : 3;
  tagRPT p2{}, p3{};
  if (type == 3) {
    const double a = angle * M_PI / 180, b = (angle + 90) * M_PI / 180;
    p2 = {100 * std::cos(a), 100 * std::sin(a)};
    p3 = {100 * std::cos(b), 100 * std::sin(b)};
  }
  // The plan is named as a plan while it has no name of its own (its window's caption).
  if (!*plan->GetZumenName()) acmdConnSetViewName(plan, viewName(plan), 0);
  return acmdConnCreateSectionView(plan, 1, type, 0, {0, 0}, p2, p3);
}

// A new plan view for the depth of a part drawn in a section without a plan: named as a plan,
// its paper from 0 upward, made the section's plan.
BGB_CZum* openPlan(BGB_CZum* section) {
  if (!section->side.GetDanmenInf()) return nullptr;
  return acmdConnCreateSectionView(section, 0, 0, 0, {0, 0}, {0, 0}, {0, 0});
}

}  // namespace

BGB_CZum* acmdConnCreateSectionView(BGB_CZum* source, int link, int type, double offset, const tagRPT& line,
                                    const tagRPT& p2, const tagRPT& p3) {
  if (!source || type < 0 || type > 3) return nullptr;
  // The views are named by their kind after the source's name: for a plan its own (or its
  // window's caption), for a section the name of the plan it was cut from.
  const tagBGB_Danmen* cutFrom = link ? nullptr : source->side.GetDanmenInf();
  const std::string base = cutFrom && *cutFrom->name ? std::string(cutFrom->name) : viewName(source);
  std::string planName = base;
  if (link) {
    const std::string own = source->GetZumenName();
    const size_t k = own.rfind("（平面）");
    if (k != std::string::npos && k + std::strlen("（平面）") == own.size()) planName = own.substr(0, k);
  }
  ::SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* n = bgbZidToPtr(BGB_sCSys.curZid);
  if (!n || n == source || !n->firstSheet) return nullptr;
  n->paperCode = source->paperCode;
  n->scaleDen = source->scaleDen;
  acmdConnSetViewName(n, link ? planName : base, type);
  const tagRAREA& spa = source->paperArea;
  const double w = spa.x2 - spa.x1, h = spa.y2 - spa.y1;
  if (link) {
    // The section shows the source plan: linked to it under a connection key at the offset.
    tagBGB_Danmen d;
    d.plan = source;
    d.value = offset;
    d.kind = type;
    if (type == 3) {
      d.p1 = line;
      d.p2 = p2;
      d.p3 = p3;
    }
    std::snprintf(d.name, sizeof d.name, "%s", planName.c_str());
    n->side.ClearAllHeimenInf();
    n->side.SetKindOfPlan(BGB_PLAN_SECTION);
    n->side.SetDanmenInf(&d);
    bgbDanmenSetAxis(n->side.GetDanmenInf());
    source->side.AddHeimenInf({n->zid, 0});
    BGB_CConnctZumCtl ctl(n);
    const int16_t key = ctl.CreateConnectInf(source);
    ctl.EffectOn(source);
    n->side.SetConnectKeyToHeimen(key);
    BGB_CConnctZumCtl(source).CreateConnectInf(n);
    BGB_CConnctZumCtl(source).EffectOn(n);
  } else {
    // The plan of a section: the section names it as its plan.
    n->side.ClearDanmenInf();
    n->side.ClearAllHeimenInf();
    n->side.AddHeimenInf({source->zid, 0});
    if (tagBGB_Danmen* d = source->side.GetDanmenInf()) d->plan = n;
  }
  // The paper keeps its size: a plan from 0 upward; a front section centred on the level 0 line,
  // a right-side section across it; a section along a line centred on level 0 and, along the
  // line, on where the source's paper centre lies.
  tagRAREA pa = spa;
  if (type == 0) pa = {spa.x1, 0, spa.x2, h};
  else if (type == 2) pa = {-w / 2, spa.y1, w / 2, spa.y2};
  else if (type == 1) pa = {spa.x1, -h / 2, spa.x2, h / 2};
  else {
    const tagRLINE cut{line, p2};
    const double c = acmdConnLineOffset(cut, line, {(spa.x1 + spa.x2) / 2, (spa.y1 + spa.y2) / 2});
    pa = {c - w / 2, -h / 2, c + w / 2, h / 2};
  }
  n->paperArea = pa;
  if (link && lfigCmpr0D(offset) == 0 && !levelLines(n, type)) {
    bgbZumClose(n, 1);
    return nullptr;
  }
  return n;
}

namespace {

// The focus back to the part's view.
void focusPartView() {
  BGB_CZum* own = alive(s_part) ? bfigGetNodeZum(s_part) : nullptr;
  if (!own) return;
  bwndSetFocusCmd(own->zid, bgbZumCurWid(own));
  BGB_sCSys.curZid = own->zid;
}

}  // namespace

void acmdConnRestoreViews() {
  if (s_openedZid == 0) return;
  BGB_CZum* n = bgbZidToPtr(s_openedZid);
  BGB_CZum* plan = alive(s_part) ? bfigGetNodeZum(s_part) : nullptr;
  s_openedZid = 0;
  if (n) {
    if (plan)
      if (tagBGB_Danmen* d = plan->side.GetDanmenInf(); d && d->plan == n) d->plan = nullptr;
    // Closing the view unlinks it from the plan: the connection, and the links of the plan's
    // figures (the part's own) to its figures, which a view opened later under the same key
    // would otherwise take for its own.
    if (bgbZumClose(n, 1) != 1 && plan) {
      plan->side.RemoveHeimenInf(n->zid);
      BGB_CConnctZumCtl(plan).Del(n);
    }
  }
  s_levelZid = 0;
  s_levelFig = nullptr;
  focusPartView();
}

namespace {

// The part's own figure in a view: the one its link names, else one the part makes there by the
// projection message; none gives the views back as they were and answers 0.
int takeViewFigure(B_FigNode* part, BGB_CZum* view, uint32_t projMsg, int viewCode, int16_t* zid,
                   B_FigNode** figure, int* code) {
  B_FigNode* found = nullptr;
  if (!acmdConnNodeInView(view->zid, projMsg == BGB_MSG_DANMEN_FROM_PLAN ? 1 : 0, part, &found) || !alive(found)) {
    acmdConnRestoreViews();
    return 0;
  }
  bdspVivid(part, 0x10001, 0);
  *zid = view->zid;
  *figure = found;
  *code = viewCode;
  return 1;
}

}  // namespace

int acmdConnNodeInView(int16_t zid, int section, B_FigNode* part, B_FigNode** figure) {
  if (!figure) return 0;
  *figure = nullptr;
  BGB_CZum* view = bgbZidToPtr(zid);
  if (!alive(part) || !view) return 1;
  if (B_FigNode* linked = acmdConnLinkedFigure(part, view)) {
    *figure = linked;
    return 1;
  }
  // The part makes its figure there: projected into a section, or back into a plan.
  tagBGB_DanmenProjParm parm;
  parm.zid = zid;
  if (bobjSend(part, section ? BGB_MSG_DANMEN_FROM_PLAN : BGB_MSG_DANMEN_TO_PLAN, &parm) == FIG_MSG_REFUSED) return 0;
  *figure = parm.out;
  return 1;
}

int acmdConnOpenLevelView(B_FigNode* part, int16_t* zid, B_FigNode** figure, int* code) {
  BGB_CZum* own = alive(part) ? bfigGetNodeZum(part) : nullptr;
  if (!own) return 0;
  if (own->GetSide()->GetKindOfPlan() == BGB_PLAN_SECTION) {
    // A part drawn in a section takes its depth in the section's plan (one opened for it when
    // the section has none open), where its own figure is the one its link names or one it makes.
    const tagBGB_Danmen* d = own->GetSide()->GetDanmenInf();
    if (!d) return 0;
    BGB_CZum* plan = d->plan;
    if (!plan) {
      plan = openPlan(own);
      if (!plan) return 0;
      s_openedZid = plan->zid;
      // What the new view is made of is a chapter of its undo note apart from what follows.
      BLI_CNotePilot(plan).Chapter();
    }
    return takeViewFigure(part, plan, BGB_MSG_DANMEN_TO_PLAN, 0, zid, figure, code);
  }
  // The sections linked to the plan, at offset 0, by their codes: the lowest code is taken.
  BGB_CZum* best = nullptr;
  int bestCode = 99;
  BGB_CSide* side = own->GetSide();
  for (tagBGB_Heimen* h = side->GetFirstHeimenInf(); h; h = side->GetNextHeimenInf()) {
    BGB_CZum* v = bgbZidToPtr(h->zid);
    const tagBGB_Danmen* d = v ? v->GetSide()->GetDanmenInf() : nullptr;
    if (!d || lfigCmpr0D(d->value) != 0) continue;
    const int c = acmdConnSectionCode(v);
    if (c >= 1 && c < bestCode) best = v, bestCode = c;
  }
  if (!best) {
    // No section shows the plan: one is opened for the level.
    best = openSection(own);
    if (!best) return 0;
    s_openedZid = best->zid;
    BLI_CNotePilot(best).Chapter();
    bestCode = acmdConnSectionCode(best);
  }
  return takeViewFigure(part, best, BGB_MSG_DANMEN_FROM_PLAN, bestCode, zid, figure, code);
}

double acmdConnDepthFromPick(const tagBGB_Danmen* section, const tagRPT3& at, B_FigNode* levelFig) {
  tagRPT3 in{at.x, at.y, 0}, out{};
  if (!section || !bgbDanmenToSection(section, &in, &out)) return 0;
  const double one = 1, scale = accScaleByView3(one, bfigGetNodeSheet(levelFig));
  return scale != 0 ? out.z / scale : out.z;
}

double acmdConnLevelFromPick(int code, const tagRPT3& at, B_FigNode* levelFig) {
  // A right-side section shows the plan's y across, so its level runs the other way.
  const double raw = code == 4 ? -at.x : at.y;
  const double one = 1, scale = accScaleByView3(one, bfigGetNodeSheet(levelFig));
  return scale != 0 ? raw / scale : raw;
}

namespace {

// The port on the part: created on its sheet with the kept record, attached, joined.
bool createOnPart() {
  if (!alive(s_part)) return false;
  BGB_CSheet* sheet = bfigGetNodeSheet(s_part);
  if (!sheet) return false;
  tagACD_ConnectPortRec rec;
  rec.Set(sheet->zum, s_lineStart, s_lineEnd, s_partRec);
  ACC_CMainDataGuard guard(0, 1);
  B_FigNode* port = rec.Create(sheet, 0);
  if (!port) return false;
  if (bobjSend(s_part, ZFG_MSG_PORT_ATTACH, port) != 0) {
    bobjDelete(port, 0);
    return false;
  }
  if (BPG_CPlaceGroup* g = BPG_CPlaceGroup::Instance()) g->SetMode(0);
  // A copy of the port on the part's figure in every section linked to the part's plan.
  BGB_CSide* side = sheet->zum->GetSide();
  for (tagBGB_Heimen* h = side->GetFirstHeimenInf(); h; h = side->GetNextHeimenInf()) {
    BGB_CZum* view = bgbZidToPtr(h->zid);
    B_FigNode* there = acmdConnLinkedFigure(s_part, view);
    if (!there) continue;
    tagBGB_DanmenProjParm parm;
    parm.zid = view->zid;
    if (bobjSend(port, BGB_MSG_DANMEN_FROM_PLAN, &parm) != 0 || !parm.out) continue;
    if (bobjSend(there, ZFG_MSG_PORT_ATTACH, parm.out) != 0) bobjDelete(parm.out, 0);
  }
  // A part drawn in a section: its figure in the section's plan gets a copy too.
  if (const tagBGB_Danmen* d = side->GetKindOfPlan() == BGB_PLAN_SECTION ? side->GetDanmenInf() : nullptr)
    if (B_FigNode* there = d->plan ? acmdConnLinkedFigure(s_part, d->plan) : nullptr) {
      tagBGB_DanmenProjParm parm;
      parm.zid = d->plan->zid;
      if (bobjSend(port, BGB_MSG_DANMEN_TO_PLAN, &parm) == 0 && parm.out &&
          bobjSend(there, ZFG_MSG_PORT_ATTACH, parm.out) != 0)
        bobjDelete(parm.out, 0);
    }
  zfigSetBziSetugoInfo(s_part, 0, 0, nullptr, nullptr);
  return true;
}

}  // namespace

int acmdConnStepOnPart(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_onPart.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if ((ev & ACMD_EVENT_CANCELLED) && rec->curInput == 5 && s_panel) {
        // Escape while the level is picked goes back to the panel, in the part's view.
        focusPartView();
        s_panel->Reopen(s_panel->m_level);
        return end(0x82FFFFF);
      }
      if (ev & ACMD_EVENT_CANCELLED) {
        destroyPanel();
        return end(ACMD_ANS_CANCELLED);
      }
      switch (rec->curInput) {
        case 0:
          s_part = rec->inputItems[0].node;
          s_partZid = inputZid(rec);
          return end(ACMD_ANS_TAKEN);
        case 1: {
          s_partP1 = {BGB_sParmData.point.x, BGB_sParmData.point.y, 0};
          tagRPT3 st, en;
          ZOB_CConnectAttrParm r;
          if (acmdConnPortFromMember(s_partZid, s_partP1, s_part, &st, &en, &r)) {
            s_lineStart = st, s_lineEnd = en, s_partRec = r;
            return end(bcdTake(5));
          }
          s_partUpDown = 0;
          return end(ACMD_ANS_TAKEN);
        }
        case 2: {
          if (ev & kEvToggle) {
            s_partUpDown = s_partUpDown == 0 ? 1 : s_partUpDown == 1 ? -1 : 0;
            return end(BCD_CB_REFUSE);
          }
          if (ev == kEvConfirm && s_partUpDown == 0) return end(BCD_CB_REFUSE);
          if (!(ev & kEvConfirm)) s_partP2 = {BGB_sParmData.point.x, BGB_sParmData.point.y, 0};
          // The panel: the port's attributes, its level starting at 0.
          if (!s_panel) {
            s_partLevel = 0;
            // A panel over the main frame, which stays disabled while the panel is up.
            s_panel = std::make_unique<ACD_CConnectAttrDlg>(bwndGetMainFrame(), 2);
            s_panel->m_rec = s_partRec;
            s_panel->m_level = s_partLevel;
            s_panel->m_sheet = bfigGetNodeSheet(s_part);
            s_panel->m_location = 1;
            s_panel->m_planKind = bfigGetNodeZum(s_part)->GetSide()->GetKindOfPlan() == BGB_PLAN_SECTION ? 2 : 1;
            s_panel->Create(ACD_CONNECT_ATTR_TEMPLATE, bwndGetMainFrame());
          }
          s_panel->ShowWindow(SW_SHOW);
          ::EnableWindow(bwndGetMainFrame(), FALSE);
          return end(bcdTake(2));
        }
        case 4: {
          if (!(ev & kEvConfirm) || !s_panel) return end(BCD_CB_REFUSE);
          const int result = s_panel->m_result;
          if (!alive(s_part)) {
            destroyPanel();
            bgbMsgNotify(63, 0, 0);
            return end(BCD_CB_REFUSE);
          }
          if (result == 3) {
            // The level from a section view linked to the part's plan.
            if (acmdConnOpenLevelView(s_part, &s_levelZid, &s_levelFig, &s_levelCode)) {
              s_panel->ShowWindow(SW_HIDE);
              acmdConnViewSection(s_part, &s_partSection);
              acmdConnViewSection(s_levelFig, &s_levelSection);
              acmdConnZoomToArea(s_levelFig, s_levelZid, nullptr);
              return end(ACMD_ANS_TAKEN);
            }
            s_panel->Reopen(s_panel->m_level);
            return end(BCD_CB_REFUSE);
          }
          if (result != 1) {
            destroyPanel();
            acmdConnRestoreViews();
            // Esc ends the command; cancel and Backspace go back to the direction.
            return end(result == 5 ? ACMD_ANS_END : kBackTwo);
          }
          s_partRec = s_panel->m_rec;
          s_partLevel = s_panel->m_level;
          destroyPanel();
          if (!acmdConnPortLine(s_partUpDown, s_partP1, s_partP2, s_partLevel, s_part, &s_lineStart, &s_lineEnd)) {
            bgbMsgNotify(63, 0, 0);
            return end(kBackTwo);
          }
          return end(bcdTake(2));
        }
        case 5: {
          // The level picked in the level view; the panel shows it.
          if (!s_panel || !alive(s_levelFig)) return end(BCD_CB_REFUSE);
          // The pick counts where it falls on the level guide.
          tagRPT foot{BGB_sParmData.point.x, BGB_sParmData.point.y};
          acmdConnNearestOnGuide(rec, foot, &foot);
          const tagRPT3 at{foot.x, foot.y, 0};
          BGB_CZum* own = alive(s_part) ? bfigGetNodeZum(s_part) : nullptr;
          s_panel->Reopen(s_levelCode == 0 && own
                              ? acmdConnDepthFromPick(own->GetSide()->GetDanmenInf(), at, s_levelFig)
                              : acmdConnLevelFromPick(s_levelCode, at, s_levelFig));
          focusPartView();
          return end(0x82FFFFF);
        }
        default: return end(BCD_CB_REFUSE);
      }
    case BCD_PHASE_EXEC:
      acmdConnRestoreViews();
      destroyPanel();
      if (!createOnPart()) return bclbWizdEndFalse(item, rec, 0x2103000F, 0);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      acmdConnRestoreViews();
      destroyPanel();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_panel && s_panel->HasWindow()) s_panel->ShowWindow(SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 a free port, 502 its edit, 504 a port on a part; 503 stays empty.
int acmdConnect(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_connect); }

ACMD_STEP(connect, 501, acmdConnStepFree);
ACMD_STEP(connect, 502, acmdConnStepEdit);
ACMD_STEP(connect, 504, acmdConnStepOnPart);
ACMD_STEP_SOURCE(connect);
