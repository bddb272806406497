// "froute" step 501: the routes are typed in the route list dialog (Enter at the first input),
// then the start point, the end of the first segment and one corner point after another; Enter
// ends the run. The spacing panel gives the spacing between neighbouring routes; the choice key
// flips the side of the routes before the first segment and reverses the list after it.
#include <cmath>
#include <vector>

#include "ACD_FRT1.h"
#include "ACD_FRT2.h"
#include "ACD_FRT3.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdFRut.h"
#include "AcmdRootContext.h"
#include "AcmdRouteShared.h"
#include "ACMDROOT2.h"
#include "Acd_RotD.h"
#include "Acmdrolb.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "codekit.h"
#include "corekit.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdFRut.cpp");

namespace {

constexpr int32_t kBackOne = 0x82FFFFF;
constexpr uint32_t kFlip = 0x90001, kIgnored = 0x50001;
constexpr int kPanelTemplate = ACD_FRT3_TEMPLATE;

struct FRutStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[0x1F0 - sizeof(tagBCD_WIZD_Save) > 0 ? 0x1F0 - sizeof(tagBCD_WIZD_Save) : 8];
};
constexpr int kInputs = 6;
AcmdStepTables<kInputs> s_tables;

int accFRutRubberStart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int accFRutRubberNext(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int backCorner(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int accFRutPickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int accFRutPickNext(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int accFRutRubberSpacing(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

FRutStepRecord s_rec = [] {
  FRutStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_froute, sizeof(FRutStepRecord), {},
                      {{.guidance = 17460, .selMode = 1, .selCond = &acmdSelCondMembers, .pickFilter = &accFRutPickFirst},
                       {.guidance = 17565, .selMode = 1, .selCond = &acmdSelCondMembers, .pickFilter = &accFRutPickNext},
                       {.guidance = 1},
                       {.guidance = 16909, .inputMode = 0x101, .drag = &accFRutRubberStart},
                       {.guidance = 16909, .pickCallback = &backCorner, .inputMode = 0x101, .drag = &accFRutRubberNext},
                       {.guidance = 17463, .inputMode = 0x101, .drag = &accFRutRubberSpacing}},
                      s_tables);
  return r;
}();

// Command state.
ACD_FRT3* s_panel = nullptr;
BGB_CSheet* s_sheet = nullptr;
ACD_FRutList* s_routes = nullptr;
int32_t s_side = 0, s_order = 0;
int32_t s_source = 0;   // 0 routes typed in the list, 1 routes taken from the ends of picked members
int32_t s_cornerPicks = 0;   // corners whose points the corner input still holds
tagRPT s_measureFrom{0, 0};  // first point of a spacing measured in the drawing
int32_t s_measuredAt = 3;    // the point input the measurement interrupted
bool s_panelWasShown = false;  // the panel was visible when the step was suspended
std::vector<int32_t> s_sideHist, s_orderHist;
double s_spacing = 0;
int32_t s_defaultKind = 1;
// What outlives a run: the last finished list and the panel's spacing state.
ACD_FRutList s_saved;
std::vector<double> s_values{5.0};
int32_t s_selected = 0;
int32_t s_realSize = 0;

// The state is the library's own: a host reset (a new session) starts it afresh.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    if (s_panel) delete s_panel;
    s_panel = nullptr;
    delete s_routes;
    s_routes = nullptr;
    s_sheet = nullptr;
    s_side = s_order = 0;
    s_source = 0;
    s_sideHist.clear();
    s_orderHist.clear();
    s_spacing = 0;
    s_defaultKind = 1;
    s_saved.clear();
    s_values.assign(1, 5.0);
    s_selected = 0;
    s_realSize = 0;
  });
  return true;
}();

BGB_CZum* curZum() { return bgbZidToPtr(BGB_sCSys.curZid); }

// The context the command's builders hand the route creators, made afresh at every entry.
tagACD_RootContext s_context{};

tagACD_FRutBuild builder() {
  tagACD_FRutBuild b;
  s_context = acmdRouteOtherCommandContext();
  b.ctx = &s_context;
  b.sheet = s_sheet;
  b.routes = s_routes;
  b.sideFlag = s_side;
  BGB_CZum* z = s_sheet ? s_sheet->zum : curZum();
  b.scale = z && z->scale2 != 0 ? z->scale2 : 1.0;
  b.levelStep = s_panel ? s_panel->levelStep : 0;
  const ZGB_CShoki* shoki = z ? ZGB_sCSys.GetShoki(z) : nullptr;
  b.defaultRise = shoki && s_sheet ? shoki->general.levelStep * acmdSheetScaleRatio(s_sheet) : 0;
  return b;
}

void freeRun() {
  delete s_routes;
  s_routes = nullptr;
  s_sideHist.clear();
  s_orderHist.clear();
}

void accFRutPanelDestroy() {
  if (!s_panel) return;
  if (s_panel->GetSafeHwnd()) s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

double sheetRatio() {
  BGB_CZum* z = curZum();
  return s_sheet && z ? acmdSheetScaleRatio(s_sheet) : 1.0;
}

void pushHistory() {
  s_sideHist.push_back(s_side);
  s_orderHist.push_back(s_order);
}

// Takes back the route of the last member pick.
void accFRutPopLastRoute() {
  if (s_routes && !s_routes->empty()) s_routes->pop_back();
}

void accFRutPopHistory() {
  if (s_sideHist.size() > 1) s_sideHist.pop_back();
  if (s_orderHist.size() > 1) s_orderHist.pop_back();
  if (!s_sideHist.empty()) s_side = s_sideHist.back();
  if (!s_orderHist.empty()) s_order = s_orderHist.back();
}

// The spacing on the panel given to every route.
void takeSpacing() {
  if (!s_panel || !s_routes) return;
  s_realSize = accFRutPanelReadSpacing(s_panel, &s_spacing);
  if (s_spacing < 0) s_spacing = -s_spacing;
  for (tagACD_FRutRoute& r : *s_routes) r.spacing = s_spacing;
}

// The point of the pick `back` records before the newest (0: the newest).
tagRPT lastPickPoint(tagBCD_WIZD_Save* rec, int back = 0) {
  if (!rec || !rec->pickList || rec->pickCount <= back) return BGB_sParmData.point;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1 - back));
  return pr ? tagRPT{pr->point.x, pr->point.y} : BGB_sParmData.point;
}

int16_t lastPickZid(tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BGB_sCSys.curZid;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  return pr ? pr->zid : BGB_sCSys.curZid;
}

int accFRutRubberStart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!s_routes || s_routes->empty() || !rec || rec->pickCount <= 0) return 0;
  tagRPT3 mouse;
  const int16_t zid = lastPickZid(rec);
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  const tagRPT from = lastPickPoint(rec), to{mouse.x, mouse.y};
  if (lfigLengPtPt(&from, &to) < 0.001) return 0;
  takeSpacing();
  tagACD_FRutBuild b = builder();
  ACD_FRutList copy = *s_routes;
  b.routes = &copy;
  B_CListForm rubber;
  if (accFRutLayStart(b, from, to, &rubber) == 1) brubberDraw(zid, &rubber, 0, 0);
  return 0;
}

// The measuring input: the line from the first point of the spacing to the cursor, whose plan
// length at the sheet's scale becomes the spacing.
int accFRutRubberSpacing(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagRPT3 mouse;
  const int16_t zid = BGB_sCSys.curZid;
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  if (std::hypot(mouse.x - s_measureFrom.x, mouse.y - s_measureFrom.y) < 0.001) return 0;
  B_CFormVctPt line;
  line.SetDefault(16);
  line.Add({s_measureFrom.x, s_measureFrom.y, 0});
  line.Add({mouse.x, mouse.y, 0});
  B_CListForm rubber;
  rubber.Entry(line);
  brubberDraw(zid, &rubber, 0, 0);
  return 0;
}

tagRPT3 unitPlan(const tagRPT3& a, const tagRPT3& b) {
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  return l > 0 ? tagRPT3{(b.x - a.x) / l, (b.y - a.y) / l, 0} : tagRPT3{0, 0, 0};
}

// Routes along picked straights that have not left them yet.
bool leavingMembers() { return s_source == 2 && s_routes && !s_routes->empty() && (*s_routes)[0].vertex.size() == 1; }

// A point taken square to the reference member through its picked point; false when it falls on
// that point.
bool squareToReference(tagRPT p, tagRPT* to) {
  const tagACD_FRutRoute& ref = (*s_routes)[0];
  const tagRPT3 u = unitPlan(ref.legs.front(), ref.ends.front());
  const tagRPT base{ref.ends.front().x, ref.ends.front().y};
  const double k = (p.x - base.x) * u.x + (p.y - base.y) * u.y;
  *to = {p.x - u.x * k, p.y - u.y * k};
  const tagRPT seg[2] = {base, *to};
  return acmdLineIsPoint(seg) != 1;
}

int accFRutRubberNext(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!s_routes || s_routes->empty() || (*s_routes)[0].ends.empty() || !rec) return 0;
  tagRPT3 mouse;
  const int16_t zid = lastPickZid(rec);
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  tagRPT to{mouse.x, mouse.y};
  tagACD_FRutBuild b = builder();
  ACD_FRutList copy = *s_routes;
  b.routes = &copy;
  B_CListForm rubber;
  if (leavingMembers()) {
    takeSpacing();
    tagRPT square;
    if (squareToReference(to, &square) && accFRutContinueRuns(b, square, &rubber) == 0) brubberDraw(zid, &rubber, 0, 0);
    return 0;
  }
  if (accFRutAddCorner(b, &to, &rubber) == 0) brubberDraw(zid, &rubber, 0, 0);
  return 0;
}

// The back key at the corner input: the last corner is undone while there is one of its own.
int backCorner(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!s_routes || s_routes->empty() || (*s_routes)[0].vertex.size() < 2 || s_cornerPicks <= 0) return 0;
  --s_cornerPicks;
  accFRutPopLastPoints(*s_routes);
  accFRutUndoLast(curZum());
  accFRutPopHistory();
  return 0;
}

constexpr uint32_t kMsgOtherScale = 0x500400D6;
constexpr uint32_t kMsgNotParallel = 0x500400D7;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A route from a straight duct or pipe picked at one of its ends (1): it goes on from that end,
// its straight laid anew from its other end; or picked along its body (2): it leaves the member
// there by a tee. 0 for any other pick.
int32_t accFRutTakeRoute(B_FigNode* member, tagRPT pick, tagACD_FRutRoute* out) {
  if (!alive(member) || (accFigNodeKindEx(member) & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  if (bobjSend(member, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1 || bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) != 1)
    return 0;
  tagZFG_BziGetSizeParm q;
  q.pt = pick;
  q.zid = BGB_sCSys.curZid;
  const int16_t at = accBziGetSize(member, 1, &q);
  if (at != ZFG_SIZE_END0 && at != ZFG_SIZE_END && at != ZFG_SIZE_SIDE) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(member);
  if (ports.size() < 2) return 0;
  const size_t end = at == ZFG_SIZE_END ? 1 : 0;
  if (at != ZFG_SIZE_SIDE && ports[end].joinedId > 0) return 0;   // only a free end is carried on
  tagRPT3 e = ports[end].point, far = ports[1 - end].point;
  if (lfigCmpr1D(std::hypot(e.x - far.x, e.y - far.y), 0.0) == 0) return 0;   // a riser
  if (at == ZFG_SIZE_SIDE) {
    // Along the body: the member must lie level; the route starts where the pick falls on its
    // axis, its leg point being the member's first end.
    if (lfigCmpr1D(e.z, far.z) != 0) return 0;
    const double dx = far.x - e.x, dy = far.y - e.y, l2 = dx * dx + dy * dy;
    const double k = ((pick.x - e.x) * dx + (pick.y - e.y) * dy) / l2;
    if (k <= 0 || k >= 1) return 0;
    far = e;
    e = {e.x + dx * k, e.y + dy * k, e.z};
  }
  tagACD_FRutRoute r;
  if (bobjSend(member, ZFG_MSG_IS_RECT_MEMBER, nullptr) == 1) {
    r.kind = 0;
    r.size1 = ports[end].size1;
    r.size2 = ports[end].size2;
  } else if (bobjSend(member, ZFG_MSG_IS_ROUND_MEMBER, nullptr) == 1) {
    r.kind = 1;
    r.size1 = ports[end].size1;
  } else if (bobjSend(member, ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1) {
    r.kind = acmdGetMemberYotoCategory(member) == 0 ? 2 : 3;
    r.size1 = ports[end].size1;
  } else {
    return 0;
  }
  r.usage = Z_CBziComn(member).GetBziYoto();
  r.axisOffset = e.z;
  r.legs.push_back(far);
  r.ends.push_back(e);
  r.vertex.push_back(e);
  r.members.push_back(member);
  *out = r;
  return at == ZFG_SIZE_SIDE ? 2 : 1;
}

int accFRutPickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = rec && rec->inputItems ? rec->inputItems[0].node : nullptr;
  tagACD_FRutRoute r;
  const int32_t taken = accFRutTakeRoute(n, BGB_sParmData.point, &r);
  if (taken == 0) return BCD_CB_REFUSE;
  if (!s_routes) s_routes = new ACD_FRutList;
  s_routes->assign(1, r);
  s_sheet = bfigGetNodeSheet(n);
  s_source = taken;
  return 0;
}

int accFRutPickNext(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = rec && rec->inputItems ? rec->inputItems[1].node : nullptr;
  if (!s_routes || s_routes->empty()) return BCD_CB_REFUSE;
  for (const tagACD_FRutRoute& r : *s_routes)
    if (!r.members.empty() && r.members.front() == n) return BCD_CB_REFUSE;   // picked already
  tagACD_FRutRoute r;
  // The routes of one run are all carried on from free ends or all leave their members by tees.
  if (accFRutTakeRoute(n, BGB_sParmData.point, &r) != s_source) return BCD_CB_REFUSE;
  const tagACD_FRutRoute& ref = s_routes->front();
  auto refuse = [](uint32_t code) {
    if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return BCD_CB_REFUSE;
  };
  if (lfigCmpr1D(accViewScale2(bfigGetNodeSheet(n)), accViewScale2(bfigGetNodeSheet(ref.members.front()))) != 0)
    return refuse(kMsgOtherScale);
  const tagRPT3 u = unitPlan(ref.legs.front(), ref.ends.front()), v = unitPlan(r.legs.front(), r.ends.front());
  if (lfigCmpr1D(std::fabs(u.x * v.y - u.y * v.x), 0.0) != 0) return refuse(kMsgNotParallel);
  r.order = static_cast<int32_t>(s_routes->size());
  s_routes->push_back(r);
  s_tables.prompt[1].guidance = 17461;
  return 0;
}

// The route list dialog over the given routes; true on OK with the dialog's list taken.
bool openListDialog(int32_t mode, int32_t kind, const ACD_FRutList& routes) {
  ACD_FRT1 dlg(accMainWnd());
  accFRutListDlgSetMode(&dlg, mode, kind);
  dlg.zid = BGB_sCSys.curZid;
  dlg.routes = routes;
  // Where the drawing fixes the usage every route typed anew takes the first usage row.
  if (mode == 0 && acdFRutUsageLocked(curZum()))
    for (tagACD_FRutRoute& r : dlg.routes) r.usage = 0;
  if (dlg.DoModal() != IDOK) return false;
  if (!s_routes) s_routes = new ACD_FRutList;
  *s_routes = dlg.routes;
  return true;
}

int32_t firstInput(tagBCD_WIZD_Save*) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & ACMD_EVENT_CANCELLED) return ACMD_ANS_CANCELLED;
  if (!(ev & 0x400)) {
    // A member picked at its end (the pick filter took its route).
    s_tables.prompt[1].guidance = 17565;
    return s_routes && !s_routes->empty() ? BCD_TAKE_NEXT : BCD_CB_REFUSE;
  }
  s_source = 0;
  ACD_FRutList offered = s_saved;
  if (!openListDialog(0, s_defaultKind, offered)) {
    if (s_routes) s_routes->clear();
    return BCD_CB_REFUSE;
  }
  s_sheet = curZum() ? curZum()->firstSheet : nullptr;
  return bcdTake(2);
}

// Further members: Enter with two or more routes shows them in the list (read-only) and goes on
// to the points; the back key takes back the last route.
int32_t furtherMembers() {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (!s_routes) return BCD_CB_REFUSE;
  if (ev & ACMD_EVENT_CANCELLED) {
    if (s_routes->size() > 1) {
      accFRutPopLastRoute();
      if (s_routes->size() == 1) s_tables.prompt[1].guidance = 17565;
      return BCD_CB_REFUSE;
    }
    s_routes->clear();
    return ACMD_ANS_CANCELLED;
  }
  if (!(ev & 0x400)) return BCD_TAKE_STAY;   // the pick filter took the route
  if (s_routes->size() < 2) return BCD_CB_REFUSE;
  // The picked routes keep their points, members and heights. Routes taken from free ends are
  // only shown; routes taken along straights may be given another size or usage, which their
  // branches take.
  const ACD_FRutList picked = *s_routes;
  if (!openListDialog(s_source == 2 ? 2 : 1, -1, picked)) return BCD_CB_REFUSE;
  const ACD_FRutList edited = *s_routes;
  *s_routes = picked;
  if (s_source == 2)
    for (size_t i = 0; i < s_routes->size() && i < edited.size(); ++i) {
      (*s_routes)[i].size1 = edited[i].size1;
      (*s_routes)[i].size2 = edited[i].size2;
      (*s_routes)[i].usage = edited[i].usage;
    }
  if (s_source == 2) {
    // Routes leaving their members by tees lie side by side at the panel's spacing, in the
    // order they were picked.
    accFRutPanelSet(s_panel, s_realSize, s_values, s_selected);
    s_spacing = s_values.empty() ? 0 : s_values.front();
    for (tagACD_FRutRoute& r : *s_routes) r.spacing = s_spacing;
    accFRutPanelShow(s_panel, 1);
    return bcdTake(3);
  }
  tagACD_FRutBuild b = builder();
  accFRutSortByDistance(*s_routes, b.scale, &s_side, &s_order);
  if (!s_sideHist.empty()) s_sideHist.back() = s_side;
  if (!s_orderHist.empty()) s_orderHist.back() = s_order;
  accFRutPanelShow(s_panel, 0);
  return bcdTake(3);
}

int32_t startPoint(tagBCD_WIZD_Save*) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & ACMD_EVENT_CANCELLED) {
    if (!openListDialog(0, -1, s_routes ? *s_routes : ACD_FRutList{})) {
      if (s_routes) s_routes->clear();
      return ACMD_ANS_CANCELLED;
    }
    return BCD_CB_REFUSE;
  }
  if (ev & 0x400) return BCD_CB_REFUSE;
  if (!s_routes || s_routes->empty()) return BCD_CB_REFUSE;
  s_sheet = curZum() ? curZum()->firstSheet : s_sheet;
  if (s_panel && s_panel->GetSafeHwnd()) accFRutPanelShow(s_panel, 1);
  accFRutPanelSet(s_panel, s_realSize, s_values, s_selected);
  s_spacing = s_values.empty() ? 0 : s_values.front();
  const double ratio = sheetRatio();
  for (tagACD_FRutRoute& r : *s_routes) {
    r.spacing = s_spacing;
    r.axisOffset *= ratio;
    // A rectangular duct stands on its usage's level: its axis lies half its height above.
    if (r.kind == 0) r.axisOffset += r.size2 / 2 * ratio;
  }
  if (s_panel) s_panel->EnableLevelControls(1);
  return BCD_TAKE_NEXT;
}

// The panel's acquire button asked for a spacing measured in the drawing: this point is its first
// point; the second point is taken by the measuring input.
bool measuring() { return s_panel && s_panel->acquire == 1; }

int32_t startMeasure(int input) {
  s_measureFrom = BGB_sParmData.point;
  s_measuredAt = input;
  return BCD_ASK_AGAIN + (5 - input);   // to the measuring input, this point not kept as a pick
}

// The second point of a measured spacing: the plan distance at the sheet's scale becomes the
// panel's spacing, and the interrupted point input goes on.
int32_t measuredSpacing() {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (!(ev & ACMD_EVENT_CANCELLED) && !(ev & 0x400)) {
    const tagRPT to = BGB_sParmData.point;
    const double scale = accViewScale2(s_sheet);
    s_spacing = lfigLengPtPt(&s_measureFrom, &to) / (scale != 0 ? scale : 1.0);
    s_selected = accFRutSpacingIndex(s_values, s_spacing);
  }
  if (s_panel) {
    accFRutPanelShow(s_panel, 1);
    accFRutPanelSet(s_panel, s_realSize, s_values, s_selected);
    s_panel->acquire = 0;
  }
  BGB_sCSys.cmdBarWord = 1;
  // Back at the corner input its earlier points are no longer held.
  if (s_measuredAt == 4) s_cornerPicks = 0;
  return BCD_ASK_AGAIN + (s_measuredAt - 5);   // 0x82FFFFE or 0x82FFFFF: back to that input
}

int32_t firstSegment(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & ACMD_EVENT_CANCELLED) {
    accFRutPanelHide(s_panel);
    accFRutPopHistory();
    return kBackOne;
  }
  if (ev == kFlip) {
    s_side ^= 1;
    if (!s_sideHist.empty()) s_sideHist.back() = s_side;
    return BCD_CB_REFUSE;
  }
  if (ev == kIgnored) return BCD_CB_REFUSE;
  if (ev & 0x400) {
    takeSpacing();
    accFRutPanelHide(s_panel);
    freeRun();
    return bcdTake(3);
  }
  if (measuring()) return startMeasure(3);
  takeSpacing();
  // The newest pick is this point; the one before it the start point.
  const tagRPT from = lastPickPoint(rec, 1), to = BGB_sParmData.point;
  if (lfigLengPtPt(&from, &to) < 0.001) return BCD_CB_REFUSE;
  tagACD_FRutBuild b = builder();
  burPartition();
  if (accFRutLayStart(b, from, to, nullptr) != 1) return BCD_CB_REFUSE;
  if (s_panel) s_panel->levelStep = 0;
  s_selected = accFRutSpacingIndex(s_values, s_spacing);
  accFRutPanelHideOrEnable(s_panel, 0);
  pushHistory();
  burPartition();
  s_cornerPicks = 0;
  return BCD_TAKE_NEXT;
}

void finishRun() {
  if (s_panel && s_panel->shown == 5) {
    takeSpacing();
    s_selected = accFRutSpacingIndex(s_values, s_spacing);
  }
  if (s_routes && !s_routes->empty()) {
    s_defaultKind = (*s_routes)[0].kind;
    s_saved = *s_routes;
    accFRutClearSavedPoints(s_saved);
  }
  accFRutPanelHide(s_panel);
  freeRun();
}

int32_t nextPoint(tagBCD_WIZD_Save*) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (!s_routes || s_routes->empty()) return BCD_CB_REFUSE;
  if (ev == kIgnored) return BCD_CB_REFUSE;
  // Routes along picked straights that have not left them yet: the routes go to the other side.
  const bool leaving = leavingMembers();
  if (ev == kFlip && leaving) {
    s_side ^= 1;
    if (!s_sideHist.empty()) s_sideHist.back() = s_side;
    return BCD_CB_REFUSE;
  }
  if (ev == kFlip) {
    accFRutReverseRoutes(*s_routes, &s_side, &s_order);
    if (!s_sideHist.empty()) s_sideHist.back() = s_side;
    if (!s_orderHist.empty()) s_orderHist.back() = s_order;
    return BCD_CB_REFUSE;
  }
  if ((ev & ACMD_EVENT_CANCELLED) && s_source != 0) {
    // Routes taken from members: back to the member picks, the routes as they were taken.
    accFRutRestoreOrder(*s_routes);
    return 0x10000001;
  }
  if ((ev & ACMD_EVENT_CANCELLED) && (*s_routes)[0].vertex.size() > 1) {
    // A corner whose point the input no longer holds (a spacing was measured since).
    accFRutPopLastPoints(*s_routes);
    accFRutUndoLast(curZum());
    accFRutPopHistory();
    return BCD_CB_REFUSE;
  }
  if (ev & ACMD_EVENT_CANCELLED) {
    // Back over the first segment: the start point stays, the first segment is drawn again.
    accFRutPopLastPoints(*s_routes);
    accFRutUndoLast(curZum());
    accFRutPopHistory();
    accFRutPanelShow(s_panel, 1);
    return kBackOne;
  }
  if (ev & 0x400) {
    finishRun();
    return bcdTake(2);
  }
  if (measuring()) return startMeasure(4);
  if (s_panel && s_panel->shown == 5) {
    // The spacing shown is kept for the next run; the routes keep theirs.
    s_realSize = accFRutPanelReadSpacing(s_panel, &s_spacing);
    s_selected = accFRutSpacingIndex(s_values, std::fabs(s_spacing));
  }
  int r;
  if (leaving) {
    takeSpacing();
    tagRPT to;
    if (!squareToReference(BGB_sParmData.point, &to)) return BCD_CB_REFUSE;
    tagACD_FRutBuild b = builder();
    r = accFRutBuildContinue(b, to);
  } else {
    tagACD_FRutBuild b = builder();
    r = accFRutBuildCorner(b, BGB_sParmData.point);
    if (r == 0) s_side = b.sideFlag;
  }
  burPartition();
  if (r != 0) return BCD_CB_REFUSE;
  if (s_panel) s_panel->levelStep = 0;
  pushHistory();
  ++s_cornerPicks;
  return BCD_TAKE_STAY;
}

int32_t stepWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w) {
  switch (item->counter) {
    case BCD_PHASE_START:
      s_sheet = curZum() ? curZum()->firstSheet : nullptr;
      if (!s_panel) {
        s_panel = new ACD_FRT3(nullptr);
        s_panel->Create(kPanelTemplate, accMainWnd());
      }
      s_panel->scaleRatio = sheetRatio();
      accFRutPanelHide(s_panel);
      freeRun();
      s_routes = new ACD_FRutList;
      s_side = s_order = 0;
      pushHistory();
      return ACMD_ANS_START;
    case BCD_PHASE_EXEC:
      Acd_RootBaseDlg::ClearUpDownMode();
      s_side = 0;
      if (s_panel) s_panel->levelStep = 0;
      if (!s_routes) s_routes = new ACD_FRutList;
      if (s_sideHist.empty()) pushHistory();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      Acd_RootBaseDlg::ClearUpDownMode();
      accFRutPanelDestroy();
      freeRun();
      s_side = s_order = 0;
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      // A command run inside this one (such as "rootupdn") has the command bar meanwhile.
      s_panelWasShown = s_panel && s_panel->shown == 5;
      if (s_panelWasShown) accFRutPanelHide(s_panel);
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      if (s_panelWasShown && (w->curInput == 3 || w->curInput == 4)) {
        accFRutPanelShow(s_panel, s_orderHist.size() == 1 ? 1 : 0);
        s_panelWasShown = false;
      }
      // A rise or drop asked for by "rootupdn" meanwhile steps the level of the next build.
      if (w->curInput >= 2 && w->curInput <= 4 && s_panel && s_panel->shown == 5) {
        const int mode = Acd_RootBaseDlg::GetUpDownMode();
        if (mode == 1) s_panel->StepUp();
        if (mode == 2) s_panel->StepDown();
      }
      Acd_RootBaseDlg::ClearUpDownMode();
      return ACMD_ANS_RESUME;
    case BCD_PHASE_INPUT:
      if (s_panel && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) s_panel->levelStep = 0;
      switch (w->inputGiven) {
        case 0: return firstInput(w);
        case 1: return furtherMembers();
        case 2: return startPoint(w);
        case 3: return firstSegment(w);
        case 4: return nextPoint(w);
        case 5: return measuredSpacing();
        default: return (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) ? kBackOne : BCD_CB_REFUSE;
      }
    default: return 0;
  }
}

}  // namespace

int acmdFRutStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  const int32_t answer = stepWork(item, w);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(froute, 501, acmdFRutStep501);
ACMD_STEP_SOURCE(froute);
