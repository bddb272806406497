// The refrigerant piping command "reibai", step 501: a refrigerant run picked point by point
// between free points and the refrigerant taps of equipment, drawn as refrigerant pipe with the
// gas and liquid sizes of the size bar. The bar opens in the command bar at the start of the
// step (not while a bar of the route family is open); the first pick starts the run (on
// equipment at its nearest free refrigerant tap), further picks add points, a pick on equipment
// brings the run to that equipment's tap and ends it, and Enter lays the pipes: the centre-line
// is split into pipe lines, each becomes a refrigerant pipe joined to its neighbours, and the
// taps at the two ends take the kind, usage and sizes of the run.
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>
#include <cstring>
#include <memory>

#include "ACC_BokiReattach.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "bgb_danmen.h"
#include "ACC_RecInit.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdReib.h"
#include "ACC_ReibaiBunki.h"
#include "ACC_ReibaiRunEnd.h"
#include "Acmdrolb.h"
#include "AcmdRootJoin.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteConnect.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "propkit.h"
#include "ventui.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "zfg_hgroupconn.h"
#include "zfg_reibai.h"
#include "zomt.h"
#include "zco_compdisp.h"
#include "zlm_trans3d.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdReib");
ACMD_STEP_SOURCE(reibai);

namespace {

constexpr uint32_t kEquip = 0x50120;
constexpr uint32_t kEvMoved = 0x200;
constexpr uint32_t kEvEnd = 0x400;
constexpr uint32_t kEvCancelled = 0x20000;
constexpr double kTol = 0.001;
// The answer of a resume whose run lost its drawing window (the host starts the step over).
constexpr int32_t kAnsWindowGone = int32_t(0x5u << 28);

// Step 501's record: the host part only.
struct tagACD_ReibaiStepRec {
  tagBCD_WIZD_Save host;
};

int acmdReibaiBackStart(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdReibaiBackPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

int acmdReibaiPreviewRun(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdReibaiKitFollow(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
AcmdStepTables<3> s_tables;

tagACD_ReibaiStepRec s_rec = [] {
  tagACD_ReibaiStepRec r{};
  acmdBuildStepRecord(r.host, acmdSteps_reibai, sizeof(tagACD_ReibaiStepRec), {},
                      {{.guidance = 1, .pickCallback = &acmdReibaiBackStart, .inputMode = 0x100,
                        .drag = &acmdReibaiKitFollow},
                       {.guidance = 1, .pickCallback = &acmdReibaiBackPoint, .pickHost1 = 0x00FF0400,
                         .inputMode = 0x101, .drag = &acmdReibaiPreviewRun},
                       {.guidance = 0x4236, .pickCallback = &acmdReibBackStep, .pickHost1 = 0x00FF0400, .inputHead = {}}},
                      s_tables);
  return r;
}();

// The run of the step (its own instance; the route command keeps another).
tagACD_ReibaiWork s_run;
ACD_BziSizeReibai* s_bar = nullptr;
uint8_t s_savedConnect = 1;       // the bar's connection mode between two starts of the step

constexpr uint32_t kPreviewColour = 0x7F100012u;

// The branch take-out of a run that starts on the body of a refrigerant pipe.
std::unique_ptr<ACC_CReibaiBunki> s_takeOut;
bool s_takeOutAtEnd = false;   // the take-out stands at the end of the pipe (a change of sizes)
// The branch take-out of a run that ends on the body of a refrigerant pipe.
std::unique_ptr<ACC_CReibaiBunki> s_endTakeOut;
// A pick on a pipe's body this near the foot of the run's end on the pipe branches at the foot.
constexpr double kFootSnap = 100.0;
// The run's running end: the sizes it was drawn with, the branch a change of them puts at its
// end, and the state before each pick (kept across runs, freed when the step ends).
ACC_CReibaiRunEnd* s_runEnd = nullptr;
// Keyed message: the sizes of the member the run ends on change (Yes/No), with "冷媒管".
constexpr uint32_t kMsgSizeChange = 0x500400EC;
// Keyed message: the pipe the run ends on is of another line composition (Yes/No), with "冷媒管".
constexpr uint32_t kMsgModeChange = 0x500400EA;
// Keyed messages of the size check on a drawing whose branches are branch kits: the question
// (Yes/No) and, where the run's sizes are taken without asking, the note; and that note on other
// drawings. With "冷媒管" (and a line break).
constexpr uint32_t kMsgSizeChangeKit = 0x50040125;
constexpr uint32_t kMsgSizeChangedKit = 0x50040104;
constexpr uint32_t kMsgSizeChanged = 0x50040105;
intptr_t s_preview = 0;   // the temporary display of the run to the cursor
// The run's pipes to the cursor as the other windows linked to the run's window show them, one
// display each.
std::vector<intptr_t> s_linkedPreview;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The kit button's wait ends (the kit placed, the step ended or suspended): the image goes.
void endKitDrag() {
  if (s_bar && s_bar->dragKit) bdragErase();
}


void dropPreview() {
  acmdRouteConnectDraw(s_run.zid, nullptr, &s_preview, kPreviewColour);
  for (intptr_t& h : s_linkedPreview) acmdRouteConnectDraw(0, nullptr, &h, kPreviewColour);
  s_linkedPreview.clear();
}

// The mark of the run's active end: shown again at the end after a point the run took, gone while
// the run ends on a pipe or a unit (or has only its start).
void markEnd() {
  acmdDropTempDisplay(&s_run.tempMark);
  const uint32_t n = s_run.routePts ? s_run.routePts->GetNum() : 0;
  if (n < 2 || s_run.keepHit == 1 || s_run.memberNode) return;
  const tagRPT3 e = s_run.routePts->GetPt(s_run.atHead ? 0 : n - 1);
  s_run.tempMark = aclDspTempPoi(s_run.zid, e.x, e.y);
}

const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickCount <= 0) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

bool same(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol && std::fabs(a.z - b.z) < kTol;
}

uint8_t pipeMode(const ACD_BziSizeReibai* bar) {
  const uint8_t m = bar ? bar->lineComposition : 18;
  return m >= 16 && m <= 18 ? m : 18;
}
uint8_t pipeMode() { return pipeMode(s_bar); }

// The level of the run: the FL of the bar's height slot on the sheet.
double runLevel(BGB_CSheet* sheet) {
  const int16_t i = s_bar ? s_bar->heightIndex : 0;
  return accScaleByView3(i >= 0 && i < 20 ? AGB_sCSys.block.fl[i] : AGB_sCSys.GetLevel(), sheet);
}

// The bar's level given to the run at a height of the drawing (the start's height).
void takeLevel(double z, BGB_CSheet* sheet) {
  if (s_bar) s_bar->SetLevel(accScaleByView2(z, sheet));
}

void ensureRun() {
  if (!s_run.routePts) acmdReibaiWorkCreate(&s_run);
}

// Empties the run's points and forgets its ends; the containers stay.
void undoMove(int32_t* moved) {
  if (!*moved) return;
  *moved = 0;
  BGB_CZum* zum = bgbZidToPtr(s_run.zid);
  if (!zum) return;
  ACC_CMainDataGuard guard(0, 1);
  BLI_CNotePilot pilot(zum);
  if (!pilot.Undo()) MessageBeep(0);
}

}  // namespace

int acmdReibKitPorts(B_FigNode* kit, tagACD_ReibaiWork::Candidate out[4]) {
  ZFG_PortListReply r;
  if (!alive(kit) || bobjSend(kit, ZFG_MSG_PORT_LIST, &r) != 0 || r.ports.GetSize() < 4) return -2;
  const double reach = acmdReibTakeOutLength(bfigGetNodeSheet(kit));
  int lastJoined = -1;
  for (uint32_t i = 0; i < 4; ++i) {
    const ZFG_PortEntry& e = r.ports[i];
    tagRPT3 d = e.point.Sub(e.body);
    const double l = d.Length();
    if (l > kTol) d = {d.x / l * reach, d.y / l * reach, d.z / l * reach};
    out[i] = {e.point, e.point.Add(d), e.conn == 0xFF};
    if (e.conn != 0xFF) lastJoined = static_cast<int>(i);
  }
  return lastJoined;
}

void acmdReibFreeWork() {
  dropPreview();
  acmdDropTempDisplay(&s_run.tempMark);
  ensureRun();
  undoMove(&s_run.equipMoved);
  undoMove(&s_run.startEquipMoved);
  undoMove(&s_run.kitPlaced);
  s_run.kitEquipment = nullptr;
  s_takeOut.reset();
  s_run.startBranchUsed = s_run.startBranchPending = 0;
  s_takeOutAtEnd = false;
  s_endTakeOut.reset();
  s_run.sizeAnswer = 0;
  s_run.endBranchUsed = s_run.endBranchIsKit = s_run.startBranchIsKit = 0;
  s_run.startFitting = s_run.endFitting = nullptr;
  acmdReibaiClearCandidates(&s_run);
  if (s_runEnd) {
    // The fittings the run made take the sizes of their pipes; the pick snapshots go.
    s_runEnd->SyncFigures();
    s_runEnd->ReleaseSnapshots();
    s_runEnd->Reset(true);
  }
  acmdReibaiWorkClearStart(&s_run);
  if (s_run.lines) s_run.lines->clear();
  s_run.equipNode = nullptr;
  s_run.tapIndex = -1;
  s_run.memberNode = nullptr;
  s_run.keepHit = 0;
  s_run.sheet = nullptr;
  s_run.savedHitKind = 0;
  s_run.targetNode = s_run.takeOutNode = s_run.branchPipeNode = nullptr;
  s_run.targetGiven = s_run.startBranchPhase = s_run.endBranchPhase = 0;
}

namespace {

// Adds a point at the run's end: a point in line with the last stretch and beyond its end moves
// the end there, a point that is already the end changes nothing, any other point is appended.
void extendEnd(B_CFormVctPt* f, B_CAEAR<uint8_t>* flags, const tagRPT3& p, uint8_t flag) {
  const uint32_t n = f->GetNum();
  if (n && same(f->GetPt(n - 1), p)) return;
  if (n >= 2) {
    const tagRPT3 a = f->GetPt(n - 2), b = f->GetPt(n - 1);
    const tagRPT3 ab = b.Sub(a), bp = p.Sub(b);
    const double lab = ab.Length(), lbp = bp.Length();
    const tagRPT3 c{ab.y * bp.z - ab.z * bp.y, ab.z * bp.x - ab.x * bp.z, ab.x * bp.y - ab.y * bp.x};
    const double dotv = ab.x * bp.x + ab.y * bp.y + ab.z * bp.z;
    if (lab > kTol && lbp > kTol && c.Length() / lab < kTol && dotv > 0 && (*flags)[n - 1] == 0) {
      f->SetPt(n - 1, p);
      if (flag) (*flags)[n - 1] = flag;
      return;
    }
  }
  f->Add(p);
  flags->Add(flag);
}
void extendEnd(const tagRPT3& p, uint8_t flag) { extendEnd(s_run.routePts, s_run.ptFlags, p, flag); }

// The run the engine works on for one pick: the state record, the size bar and the run's points
// and flags (grown at their tail; the engine turns a run that grows at its head round first).
struct EngineRun {
  tagACD_ReibaiWork& w;
  ACD_BziSizeReibai* bar;
  B_CFormVctPt* pts;
  B_CAEAR<uint8_t>* flags;
  int routeMode;
  void extend(const tagRPT3& p, uint8_t flag) const { extendEnd(pts, flags, p, flag); }
};

// A tap's usage other than the refrigerant usage (21, "冷媒") and the unset one (254).
bool otherUsage(const ZFG_PortEntry& e) { return e.usage != 254 && e.usage != 21; }

// The free refrigerant tap of equipment a pick takes (the passes of `acmdReibChooseTap`, with the
// drawing's usage check); false when it has none.
bool nearestTap(B_FigNode* equip, const tagRPT3& at, ZFG_PortEntry* out, BGB_CSheet* sheet) {
  return acmdReibChooseTap(equip, tagRPT{at.x, at.y}, acmdReibUsageCheckOn(sheet), out) >= 0;
}

// Unless the drawing's settings keep the run's own sizes, a unit's tap gives the run its sizes on
// the bar: a gas size alone makes a gas-only run, a liquid size alone a liquid-only run, both the
// pair. A tap that carries no sizes leaves the bar as it is.
void takeTapSizes(ACD_BziSizeReibai* bar, B_FigNode* equip, int tap, BGB_CSheet* sheet) {
  const ZGB_CShoki* shoki = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!bar || !shoki || shoki->general.sizePriority != 0 || !alive(equip)) return;
  B_FigNode* port = Z_CComp(equip).GetTapNode(tap);
  ZOB_CConnectAttrParm rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  if (!port || bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &rec) != 0 || rec.kind != 4) return;
  const double gas = rec.GetReibSize1(), liquid = rec.GetReibSize2();
  if (!(gas > 0) && !(liquid > 0)) return;
  bar->TakeMemberSizes(liquid > 0 ? (gas > 0 ? 18 : 17) : 16, gas, liquid);
}

// Keyed message: the unit's port is of another usage (Yes/No), with the usage's name.
constexpr uint32_t kMsgOtherUsage = 0x500400C8;

// With the usage check on, a tap of another usage is taken only when the user says yes (`asked`
// tells that the question was put).
bool confirmTapUsage(const ZFG_PortEntry& tap, BGB_CSheet* sheet, bool* asked = nullptr) {
  if (!acmdReibUsageCheckOn(sheet) || !otherUsage(tap)) return true;
  if (asked) *asked = true;
  char name[64] = {};
  zflGetPipeShokBunruiName(tap.usage, name, sizeof name);
  const char* what[] = {name, nullptr};
  bmsgSet(kMsgOtherUsage, 4, what, 0);
  return bmsgDispMsgBox(0) != IDNO;
}

// A unit none of whose ports is joined yet is moved up or down so that its tap lies at the run's
// level (as one undo unit, so that a step back can take the move back); the tap is read again.
// Only in a plan view and when the drawing's settings give the run's level priority.
bool liftUnit(B_FigNode* unitNode, ZFG_PortEntry* tap, double level, BGB_CSheet* sheet) {
  const ZGB_CShoki* shoki = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!shoki || !shoki->general.levelPriority || sheet->zum->side.GetKindOfPlan() != BGB_PLAN_VIEW) return false;
  const double dz = level - tap->point.z;
  if (lfigCmpr1D(dz, 0) == 0) return false;
  ZFG_PortListReply r;
  if (bobjSend(unitNode, ZFG_MSG_PORT_LIST, &r) != 0) return false;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
    if (r.ports[i].conn != 0xFF) return false;
  // What was done before (a run laid) stays out of the move's undo unit.
  burPartition();
  {
    ACC_CMainDataGuard guard(0, 1);
    tagRPT3 d{0, 0, dz};
    if (bobjSend(unitNode, ZCO_MSG_MOVE, &d) != 0) return false;
  }
  burPartition();
  ZFG_PortListReply after;
  if (bobjSend(unitNode, ZFG_MSG_PORT_LIST, &after) == 0)
    for (uint32_t i = 0; i < after.ports.GetSize(); ++i)
      if (after.ports[i].tap == tap->tap) *tap = after.ports[i];
  return true;
}

// Brings the run to a tap: along the run's level to the tap's plan position through a corner
// that meets the tap square to its axis where the two are not in line, then down or up to the
// tap's level, ending on the tap point.
// A point of the way to a tap: the end moves along its stretch or the point is added, generated.
void approachPoint(const EngineRun& r, const tagRPT3& p) {
  if (acmdReibExtendEnd(r.pts, r.flags, p, 0, nullptr, 0, 0, nullptr) == 0) (*r.flags)[r.flags->GetSize() - 1] = 0;
}

void approachTap(const EngineRun& run, const ZFG_PortEntry& tap) {
  const uint32_t n = run.pts->GetNum();
  if (!n) return;
  const tagRPT3 e = run.pts->GetPt(n - 1);
  const tagRPT3 t = tap.point;
  tagRPT3 axis = t.Sub(tap.body);
  const bool level = std::hypot(axis.x, axis.y) > kTol;
  if (level && std::fabs(e.x - t.x) > kTol && std::fabs(e.y - t.y) > kTol) {
    // Arrive along the tap's axis: the corner lies on the axis line.
    const bool alongX = std::fabs(axis.x) >= std::fabs(axis.y);
    approachPoint(run, alongX ? tagRPT3{e.x, t.y, e.z} : tagRPT3{t.x, e.y, e.z});
  }
  if (level && lfigCmpr1D(e.z, t.z) != 0) {
    // A tap at another level than the run: the run changes level at the lead-in point, the
    // take-out length out along the tap's axis, and goes into the tap along its axis.
    const double l = std::hypot(axis.x, axis.y), reach = acmdReibTakeOutLength(run.w.sheet);
    const tagRPT3 r{t.x + axis.x / l * reach, t.y + axis.y / l * reach, e.z};
    approachPoint(run, r);
    approachPoint(run, {r.x, r.y, t.z});
    approachPoint(run, t);
    return;
  }
  approachPoint(run, {t.x, t.y, e.z});
  approachPoint(run, t);
}

// The sizes of the run by the bar's line composition.
void runSizes(const ACD_BziSizeReibai* bar, double* gas, double* liquid) {
  acmdReibaiCompositionSizes(pipeMode(bar), gas, liquid);
}
void runSizes(double* gas, double* liquid) { runSizes(s_bar, gas, liquid); }

// ---- the inputs -----------------------------------------------------------------------------

// The vertices of a member (its axis without the orientation point).
std::vector<tagRPT3> vertices(B_FigNode* node) {
  B_CFormVctPt f;
  if (!alive(node) || !bobjGetForm(node, &f) || f.GetNum() < 3) return {};
  std::vector<tagRPT3> v = f.Points();
  v.pop_back();
  return v;
}

// Whether a member's end at a point is free (no partner on the port there).
bool endIsFree(B_FigNode* node, const tagRPT3& at) {
  ZFG_PortListReply r;
  if (bobjSend(node, ZFG_MSG_PORT_LIST, &r) != 0) return false;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
    if (same(r.ports[i].point, at)) return r.ports[i].conn == 0xFF;
  return false;
}

// A start on a refrigerant pipe continues the pipe from its free end nearer the pick: its points
// become the first points of the run (all fixed), and the pipe is rebuilt along the whole run
// when it is laid. A sloped pipe or one whose nearer end is joined is refused.
int32_t startOnPipe(B_FigNode* pipe, const tagRPT3& at) {
  std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2) return ACD_PT_REFUSED;
  if (lfigCmpr1D(v.front().z, v.back().z) != 0) return ACD_PT_REFUSED;
  const double d0 = std::hypot(v.front().x - at.x, v.front().y - at.y);
  const double d1 = std::hypot(v.back().x - at.x, v.back().y - at.y);
  s_run.atHead = d0 < d1 ? 1 : 0;   // the run grows at the pipe's first point
  if (s_run.atHead) std::reverse(v.begin(), v.end());
  if (!endIsFree(pipe, v.back())) return ACD_PT_REFUSED;
  s_run.joinedNode = pipe;
  // The run goes on in the pipe's own line composition and sizes.
  tagZFG_BziGetSizeParm q;
  q.pt = {v.back().x, v.back().y};
  q.zid = s_run.zid;
  const int16_t hit = zfigBziGetSize(pipe, 0, 0, &q, nullptr);
  for (const tagRPT3& p : v) {
    s_run.routePts->Add(p);
    s_run.ptFlags->Add(1);
  }
  s_run.startPick = v.back();
  // The pipe's usage, level and (where it reports them) sizes go to the bar.
  uint8_t mode = pipeMode();
  double gas = 0, liquid = 0;
  runSizes(&gas, &liquid);
  if ((hit == ZFG_SIZE_END0 || hit == ZFG_SIZE_END) && (q.sizeA > 0 || q.sizeB > 0)) {
    mode = q.sizeB <= 0 ? 16 : (q.sizeA <= 0 ? 17 : 18);
    gas = q.sizeA;
    liquid = q.sizeB;
  }
  acmdReibApplySizes(s_bar, Z_CBziComn(pipe).GetBziYoto(), mode, bfigGetNodeSheet(pipe), v.back().z, gas, liquid);
  return ACD_PT_FIRST;
}

// The run's first two points from the kit's port of the candidate: its connection point and the
// point the take-out length out along the port.
void startAtKitPort() {
  const tagACD_ReibaiWork::Candidate& c = s_run.candidates[s_run.candidateIndex];
  s_run.routePts->SetNum(0);
  s_run.ptFlags->RemoveAll();
  extendEnd(c.point, 1);
  extendEnd(c.out, 1);
  s_run.startPick = c.point;
  const tagRPT3 d = c.out.Sub(c.point);
  const double l = d.Length();
  s_run.startDir = l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
}

// The next free port of the start kit after the current one (the current one when none other is).
void nextKitPort() {
  for (int k = 1; k <= 4; ++k) {
    const int c = (s_run.candidateIndex + k) % 4;
    if (s_run.candidates[c].free) {
      s_run.candidateIndex = c;
      return;
    }
  }
}

// With the bar's kit button the run starts at a branch kit put at the free end of the level
// refrigerant pipe picked (its own undo unit), in the pipe's sizes: the run leaves from the kit's
// through port when the kit's last port holds the pipe, else from its last port; the pattern key
// steps to the kit's next free port while the run has no further point.
int32_t startOnKit(B_FigNode* pipe, const tagRPT3& at) {
  ACC_CReibaiBunki kit;
  kit.kitOnly = 1;
  if (kit.SetPipe(pipe, at, 1) != 0 || !kit.endPick) return ACD_PT_REFUSED;
  burPartition();
  if (kit.Rebuild() != 0 || !alive(kit.created)) return ACD_PT_REFUSED;
  burPartition();
  s_run.kitPlaced = 1;
  s_run.kitEquipment = kit.created;
  if (s_runEnd) s_runEnd->syncFigures.push_back(kit.created);
  endKitDrag();
  s_bar->dragKit = 0;
  s_bar->TakeMemberSizes(kit.runType, kit.gas, kit.liquid);
  s_run.sheet = bfigGetNodeSheet(s_run.kitEquipment);
  const int lastJoined = acmdReibKitPorts(s_run.kitEquipment, s_run.candidates);
  if (lastJoined == -2) return ACD_PT_REFUSED;
  s_run.candidateIndex = lastJoined == 3 ? 0 : 3;
  if (!s_run.candidates[s_run.candidateIndex].free) nextKitPort();
  if (!s_run.candidates[s_run.candidateIndex].free) return ACD_PT_REFUSED;
  startAtKitPort();
  takeLevel(s_run.candidates[s_run.candidateIndex].point.z, s_run.sheet);
  return ACD_PT_FIRST;
}

// A start on the body of a refrigerant pipe (farther from its ends than the take-out length)
// branches off the pipe's side: the take-out puts a tee or a branch kit on the pipe at the pick,
// and the run leaves from the outlet on the side of its next point, in the pipe's sizes. A pick
// on a sloped stretch is refused.
int32_t startOnBody(B_FigNode* pipe, const tagRPT3& at, bool barSizes = false, bool turned = false) {
  auto takeOut = std::make_unique<ACC_CReibaiBunki>();
  takeOut->reversed = turned ? 1 : 0;
  if (barSizes) runSizes(&takeOut->branchGas, &takeOut->branchLiquid);
  // At a change of sizes the fitting stands at the pipe's end (a kit beyond it, its inlet joined).
  if (takeOut->SetPipe(pipe, at, barSizes ? 1 : 0) != 0) return ACD_PT_REFUSED;
  tagRVCT3 o{};
  takeOut->Track(at, &o, 0);
  if (s_bar && !barSizes) s_bar->TakeMemberSizes(takeOut->runType, takeOut->gas, takeOut->liquid);
  s_takeOut = std::move(takeOut);
  s_run.startBranchUsed = 1;
  s_run.startBranchPhase = 1;
  s_run.takeOutNode = pipe;
  s_run.startBranchIsKit = s_takeOut->IsKit() ? 1 : 0;
  s_run.sheet = s_takeOut->sheet;
  extendEnd(o.e, 1);
  s_run.startPick = o.e;
  takeLevel(o.e.z, s_takeOut->sheet);
  const tagRPT3 d = o.e.Sub(o.s);
  const double l = d.Length();
  s_run.startDir = l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
  return ACD_PT_FIRST;
}

// The plan kind of a drawing's window (1 plan, 2 section), 0 without a drawing.
int planKind(BGB_CZum* zum) { return zum ? zum->GetSide()->GetKindOfPlan() : 0; }

// Whether a pick on a pipe lies within the take-out length of one of its ends.
bool nearPipeEnd(B_FigNode* pipe, const tagRPT3& at) {
  std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2) return false;
  return std::min(std::hypot(v.front().x - at.x, v.front().y - at.y), std::hypot(v.back().x - at.x, v.back().y - at.y)) <=
         acmdReibTakeOutLength(bfigGetNodeSheet(pipe));
}

int32_t startPick(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & (kEvMoved | kEvEnd)) return ACD_PT_REFUSED;
  if (ev == 0x50001 || ev == 0xD0001 || ev == 0x90001) return ACD_PT_REFUSED;
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!pick) return ACD_PT_REFUSED;
  // A run is drawn in a plan window: its members are made in the plan, and the plan's sections
  // take copies of them when the command ends (a run started in a section would be made there
  // alone, its level taken for the section's depth).
  if (planKind(bgbZidToPtr(pick->zid)) == BGB_PLAN_SECTION) return ACD_PT_REFUSED;
  acmdReibFreeWork();
  if (s_bar && !s_bar->ApplySizes()) return ACD_PT_REFUSED;
  // A new run: the prompt its last preview left goes.
  if (!s_bar || !s_bar->dragKit) s_tables.prompt[1].guidance = 1;
  s_run.startBranchPending = 1;
  s_run.zid = pick->zid;
  s_run.pickWord = pick->zid2;
  if (s_runEnd) s_runEnd->zid = pick->zid;
  BGB_CZum* zum = bgbZidToPtr(pick->zid);
  BGB_CSheet* sheet = alive(pick->node) ? bfigGetNodeSheet(pick->node) : (zum ? zum->firstSheet : nullptr);
  s_run.sheet = sheet;
  if (s_bar) s_bar->ShowAnnotationMode(pick->zid);
  const double z = runLevel(sheet);
  ZFG_PortEntry tap{};
  if (s_bar && s_bar->dragKit) {
    // The kit button: only the free end of a refrigerant pipe takes the kit.
    if (!acmdRouteIsReibaiPipe(pick->node) || !nearPipeEnd(pick->node, pick->point)) return ACD_PT_REFUSED;
    return startOnKit(pick->node, pick->point);
  }
  tagZFG_BziGetSizeParm hit;
  const int16_t kind = acmdReibPickFirst(pick->node, pick->point, pick->zid, &hit);
  if (kind == ACD_REIB_PICK_END0 || kind == ACD_REIB_PICK_END) return startOnPipe(pick->node, pick->point);
  if (kind == ACD_REIB_PICK_BODY) return startOnBody(pick->node, pick->point);
  // A unit's tap of another usage that the user refuses leaves a free start at the pick.
  if (kind == ACD_REIB_PICK_UNIT && nearestTap(pick->node, pick->point, &tap, sheet) &&
      confirmTapUsage(tap, sheet)) {
    s_run.startEquipment = pick->node;
    s_run.startEquipMoved = liftUnit(pick->node, &tap, z, sheet);
    s_run.startTap = tap.tap;
    s_run.startOnEquip = 1;
    takeLevel(tap.point.z, sheet);
    takeTapSizes(s_bar, pick->node, tap.tap, sheet);
    extendEnd(tap.point, 1);
    s_run.startPick = tap.point;
    const tagRPT3 d = tap.point.Sub(tap.body);
    const double l = d.Length();
    s_run.startDir = l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
  } else {
    const tagRPT3 p{pick->point.x, pick->point.y, z};
    extendEnd(p, 1);
    s_run.startPick = p;
  }
  return ACD_PT_FIRST;
}

// The outlet a run leaves a branch fitting by: a tee at a change of sizes whose pattern key chose
// its run end (an even port selector) leaves straight on through that end; otherwise the outlet
// tracked.
tagRVCT3 leavingOutlet(const ACC_CReibaiBunki& t, const tagRVCT3& tracked) {
  if (t.IsKit() || !t.spanGiven || t.spanPortSelector % 2 != 0) return tracked;
  const tagRVCT3 p = t.spanPort;
  return p.e.Sub(p.s).Length() > kTol ? p : tracked;
}

// Adds a point the user gave at the run's end. The run leaves a tap along the tap's axis: a
// point off the axis in front of the tap gets a corner on the axis first. A point at another
// level than the run's end (the bar's level changed) gets a rise or drop leg at the end first:
// straight up or down with the 90-degree return bend, at 45 degrees with the 45-degree one (a
// point nearer than the height difference then lies on the 45-degree leg).
void addPoint(tagRPT3 p) {
  if (s_run.routePts->GetNum() == 1 && s_run.startBranchUsed && s_takeOut) {
    // The run leaves the take-out from the outlet nearest its next point.
    tagRVCT3 o{};
    s_takeOut->Track(p, &o, 0);
    o = leavingOutlet(*s_takeOut, o);
    s_run.routePts->SetPt(0, o.e);
    s_run.startPick = o.e;
    const tagRPT3 d = o.e.Sub(o.s);
    const double l = d.Length();
    s_run.startDir = l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
  }
  if (s_run.routePts->GetNum() == 1 && (s_run.startEquipment || s_run.startBranchUsed)) {
    const tagRPT3 t = s_run.routePts->GetPt(0), d = s_run.startDir;
    const tagRPT3 tp = p.Sub(t);
    const double along = tp.x * d.x + tp.y * d.y;
    const tagRPT3 c{t.x + d.x * along, t.y + d.y * along, t.z};
    const double reach = acmdReibTakeOutLength(s_run.sheet);
    if (d.Length() > kTol && along > kTol + (s_run.startEquipment ? reach : 0)) {
      if (!same(c, p)) extendEnd(c, 0);
    } else if (d.Length() > kTol && (s_run.startEquipment || (s_takeOut && s_takeOut->outletLocked)) &&
               std::hypot(d.x, d.y) > kTol) {
      // A point beside or behind the tap (or an outlet chosen by the pattern key): the run leaves
      // it with a stub of the take-out length along its axis and turns square from the stub's end.
      const tagRPT3 stub{t.x + d.x * reach, t.y + d.y * reach, t.z};
      extendEnd(stub, 0);
      const tagRPT3 sp = p.Sub(stub);
      const double back = sp.x * d.x + sp.y * d.y;
      const tagRPT3 side{p.x - d.x * back, p.y - d.y * back, t.z};
      if (!same(side, stub) && !same(side, p)) extendEnd(side, 0);
    }
  }
  const uint32_t n = s_run.routePts->GetNum();
  if (n && lfigCmpr1D(p.z, s_run.routePts->GetPt(n - 1).z) != 0) {
    // The leg to the new level, straight or at 45 degrees by the bar's return bend; the point
    // the user gave is the run's fixed end.
    acmdReibAddRunPoint(s_run.routePts, s_run.ptFlags, p, 0, nullptr,
                        acmdReibBendKind(&s_run, s_bar ? s_bar->returnBend : 0, n == 1), 1, nullptr);
    (*s_run.ptFlags)[s_run.ptFlags->GetSize() - 1] = 1;
    return;
  }
  extendEnd(p, 1);
}

// ---- the kit image before a kit start -------------------------------------------------------

// While the bar's kit button waits for the pipe end, the kit's image follows the cursor (started
// again when it was erased, as after a suspension).
int acmdReibaiKitFollow(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!s_bar || !s_bar->dragKit) return 0;
  if (bdragEntryCount() == 0) {
    tagRPT at{};
    bclbGetMousePos(&at, BGB_sCSys.curZid);
    acmdReibaiDragStart(BGB_sCSys.curZid, at.x, at.y, 0);
    return 0;
  }
  const int16_t zid = BGB_sCSys.curZid;
  tagRPT at{};
  if (bclbGetMousePos(&at, zid)) bdragDraw(&at, zid);
  return 0;
}

// ---- the preview ----------------------------------------------------------------------------

// The outline of pipe lines in the sizes given, into the list.
void addPipeLines(const std::vector<B_CFormVctPt>& lines, double gas, double liquid, BGB_CSheet* sheet, BGB_CZum* zum,
                  B_CListForm* list) {
  ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, &AGB_sCSys.block, zum ? ZGB_sCSys.GetShoki(zum) : nullptr);
  for (const B_CFormVctPt& line : lines) {
    tagACD_BziCreateParm parm;
    tagACD_BziAttrRec attr;
    acmdRouteReibaiFillParm(&parm, &attr, line, sheet, zum, gas, liquid);
    if (creator.PreBziCreate(&parm) == 0) creator.GetFig(list);
  }
}

// The outline of the pipes of a run's points in the sizes given, into the list; `out` (may be
// null) takes the pipe lines.
void addPipes(B_CFormVctPt* route, double gas, double liquid, BGB_CSheet* sheet, BGB_CZum* zum, B_CListForm* list,
              std::vector<B_CFormVctPt>* out = nullptr) {
  std::vector<B_CFormVctPt> lines;
  if (route->GetNum() < 2 || zfigReibaiCreatePramPt(route, &lines, s_run.atHead) <= 0) return;
  addPipeLines(lines, gas, liquid, sheet, zum, list);
  if (out) *out = std::move(lines);
}

bool sizeBranchPreview(const tagRPT3& p, BGB_CSheet* sheet, BGB_CZum* zum, B_CListForm* list);

bool setUpAgain(ACC_CReibaiBunki& t, tagRVCT3* out);


// The plan behind a window (its own id for a plan, the section's base plan).
int16_t planOf(int16_t zid) {
  int16_t out = zid;
  acmdGetPlanSheetId(zid, &out);
  return out;
}

// Whether the pointer's window shows the run's drawing: the run's window itself, one of its plan
// views, or a section whose plan is one of them (or the other way round).
bool showsRun(int16_t runZid, int16_t zid) {
  if (zid == runZid) return true;
  if (acmdIsSameOrPlanSheet(runZid, zid) || acmdIsSameOrPlanSheet(zid, runZid)) return true;
  const int16_t a = planOf(runZid), b = planOf(zid);
  return a == b || acmdIsSameOrPlanSheet(a, b) || acmdIsSameOrPlanSheet(b, a);
}

// The sheet of a window named as the sheet given (the last of that name), null when it has none.
BGB_CSheet* sameNameSheet(BGB_CZum* zum, const BGB_CSheet* like) {
  BGB_CSheet* found = nullptr;
  for (BGB_CSheet* sh = zum && like ? zum->firstSheet : nullptr; sh; sh = sh->next)
    if (sh->name == like->name) found = sh;
  return found;
}

// The pointer went into another window of the run's drawing (another plan window of it, or its
// plan from a section the run was started in): the run follows it. Every figure the run remembers goes over to its counterpart there, the
// run-end record's sheet and snapshots too, the run's points and the points the run keeps are
// carried into the window's coordinates, the run takes the window, its sheet of the same name and
// the level of its growing end, and a start branch of a run of fewer than three points is set up
// again on the counterpart of its pipe. False when the run cannot follow (a figure or the sheet
// has no counterpart there, the window is a section, or it shows another drawing): nothing is
// drawn, and a pick there is refused.
bool followIntoWindow(int16_t zid) {
  const int16_t from = s_run.zid;
  if (zid == from || zid == 0) return true;
  BGB_CZum* fromZum = bgbZidToPtr(from);
  BGB_CZum* toZum = bgbZidToPtr(zid);
  if (!fromZum || !toZum) return false;
  if (AGB_sCSys.GetSekkeiMode()) return false;
  if (!showsRun(from, zid)) return false;
  if (s_bar) s_bar->EnableFLEdit(planKind(toZum) == 2 ? 1 : 0);
  // A section is not entered: the members of a run are made in the plan, and its sections take
  // copies of them when the command ends; a run drawn on in a section would be made there alone.
  if (planKind(toZum) == 2) return false;
  // A run ending at a branch or at a change of sizes stays in its window.
  if ((s_runEnd && s_runEnd->active) || s_run.endBranchUsed || s_run.endBranchPhase >= 2) return false;
  BGB_CSheet* oldSheet = s_run.sheet ? s_run.sheet : fromZum->firstSheet;
  BGB_CSheet* newSheet = sameNameSheet(toZum, oldSheet);
  if (!newSheet) return false;
  // The counterparts first: the run changes nothing unless each remembered figure has one.
  B_FigNode** nodes[] = {&s_run.joinedNode, &s_run.startEquipment, &s_run.kitEquipment, &s_run.memberNode,
                         &s_run.equipNode, &s_run.takeOutNode, &s_run.branchPipeNode};
  B_FigNode* found[std::size(nodes)] = {};
  for (size_t k = 0; k < std::size(nodes); ++k) {
    if (!*nodes[k] || !alive(*nodes[k])) continue;
    found[k] = acmdRouteFindConnectedNode(*nodes[k], zid);
    // A plan window that only lists the run's window holds no counterpart of its figures.
    if (!found[k] || bfigGetNodeZum(bfigNodeFounder(found[k])) != toZum) return false;
  }
  for (size_t k = 0; k < std::size(nodes); ++k)
    if (found[k]) *nodes[k] = found[k];
  const int fromKind = planKind(fromZum), toKind = planKind(toZum);
  const ACC_CReibaiRunEnd::Conversion toPlan = [fromZum, oldSheet](const tagRPT3& p) {
    tagRPT3 q = p;
    acmdRouteToSectionCoords(fromZum, oldSheet, &p, &q);
    return q;
  };
  const ACC_CReibaiRunEnd::Conversion fromPlan = [toZum, newSheet, toKind](const tagRPT3& p) {
    tagRPT3 q = p;
    if (toKind != 1) acmdRouteFromSectionCoords(toZum, newSheet, &p, &q);
    return q;
  };
  auto carry = [&](const tagRPT3& p) { return fromPlan(fromKind == 2 ? toPlan(p) : p); };
  if (s_runEnd && s_runEnd->HasSnapshots()) s_runEnd->SetSameNameSheet(toZum);
  for (uint32_t i = 0; i < s_run.routePts->GetNum(); ++i) s_run.routePts->SetPt(i, carry(s_run.routePts->GetPt(i)));
  for (tagRPT3* p : {&s_run.startPick, &s_run.endPick, &s_run.connectPt, &s_run.keptEnd}) *p = carry(*p);
  if (s_runEnd) {
    s_runEnd->lastBuildEnd = carry(s_runEnd->lastBuildEnd);
    s_runEnd->ConvertSnapshots(fromKind, toPlan, toKind == 1 ? 1 : 0, fromPlan,
                               s_runEnd->HasSnapshots() ? s_runEnd->sheet : nullptr);
  }
  s_run.zid = zid;
  s_run.pickWord = BGB_sCSys.lastPick.zid2;
  s_run.sheet = newSheet;
  if (s_runEnd) s_runEnd->zid = zid;
  const uint32_t n = s_run.routePts->GetNum();
  if (n) takeLevel(s_run.routePts->GetPt(s_run.atHead ? 0 : n - 1).z, newSheet);
  if (s_run.startBranchUsed && s_takeOut && !s_takeOut->spanGiven && n < 3) {
    ACC_CReibaiBunki& t = *s_takeOut;
    t.pipe = alive(t.pipe) ? acmdRouteFindConnectedNode(t.pipe, zid) : nullptr;
    t.pickPt = carry(t.pickPt);
    tagRVCT3 o{};
    if (!setUpAgain(t, &o)) return false;
    o = leavingOutlet(t, o);
    s_run.routePts->SetPt(s_run.atHead ? n - 1 : 0, o.e);
    s_run.startPick = o.e;
  }
  return true;
}

// The other windows that show the run's window's floor, each with its sheet of the run's sheet's
// name: for a plan window, the windows its plan list names (its sections and the floor's other
// plan windows); for a section, the plan it was cut from and then the windows that plan lists.
std::vector<std::pair<BGB_CZum*, BGB_CSheet*>> linkedWindows(BGB_CZum* runZum, BGB_CSheet* sheet) {
  std::vector<std::pair<BGB_CZum*, BGB_CSheet*>> out;
  if (!runZum || !sheet) return out;
  auto add = [&](BGB_CZum* z) {
    if (!z || z == runZum) return;
    for (const auto& e : out)
      if (e.first == z) return;
    if (BGB_CSheet* sh = sameNameSheet(z, sheet)) out.emplace_back(z, sh);
  };
  BGB_CZum* lister = runZum;
  if (planKind(runZum) != BGB_PLAN_VIEW) {
    tagBGB_Danmen* dm = runZum->side.GetDanmenInf();
    lister = dm ? dm->plan : nullptr;
    add(lister);
  }
  for (int i = 1; lister && i <= lister->side.GetHeimenInfNum(); ++i) add(bgbZidToPtr(lister->side.GetHeimenInf(i)->zid));
  return out;
}

// The run's pipe lines to the cursor shown in every other window linked to the run's window
// (outside design mode, and not while the run ends at a branch or at a change of sizes): each
// line carried into the window's coordinates by the host's section frame (out of a section into
// the plan, then into a section), made there in the run's sizes and shown with a display of its
// own.
void previewInLinkedWindows(const std::vector<B_CFormVctPt>& lines, double gas, double liquid) {
  if (lines.empty() || AGB_sCSys.GetSekkeiMode()) return;
  if ((s_runEnd && s_runEnd->active) || s_run.endBranchUsed || s_run.endBranchPhase >= 2) return;
  BGB_CZum* runZum = bgbZidToPtr(s_run.zid);
  BGB_CSheet* sheet = s_run.sheet ? s_run.sheet : (runZum ? runZum->firstSheet : nullptr);
  for (const auto& [zum, there] : linkedWindows(runZum, sheet)) {
    std::vector<B_CFormVctPt> carried = lines;
    for (B_CFormVctPt& line : carried)
      for (uint32_t i = 0; i < line.GetNum(); ++i) {
        tagRPT3 p = line.GetPt(i), q = p;
        if (planKind(runZum) == BGB_PLAN_SECTION) bgbDanmenToPlan(runZum->side.GetDanmenInf(), &p, &q), p = q;
        if (planKind(zum) == BGB_PLAN_SECTION) bgbDanmenToSection(zum->side.GetDanmenInf(), &p, &q);
        line.SetPt(i, q);
      }
    B_CListForm list;
    addPipeLines(carried, gas, liquid, there, zum, &list);
    intptr_t handle = 0;
    acmdRouteConnectDraw(zum->zid, &list, &handle, kPreviewColour);
    if (handle) s_linkedPreview.push_back(handle);
  }
}

// The guidance of the run's next point, as the run stands: the step's own (1, 0x4453 while the
// kit button's image follows the cursor); 0x4214 while the run ends on a pipe (its end or a
// branch on its body); 0x4238 for a run that starts on a pipe, 0x4237 for one that leaves a
// branch kit of the kit button; 0x448e while a change of sizes puts a branch at the run's end
// (later rules win).
int16_t runGuidance(bool runEndBranch) {
  int16_t g = s_bar && s_bar->dragKit ? 0x4453 : 1;
  if (alive(s_run.memberNode) || s_run.endBranchUsed || s_run.endBranchPhase >= 2) g = 0x4214;
  B_FigNode* startPipe = alive(s_run.joinedNode) ? s_run.joinedNode : s_run.startBranchUsed ? s_run.takeOutNode : nullptr;
  if (alive(startPipe)) g = 0x4238;
  if (alive(s_run.kitEquipment)) g = 0x4237;
  if (runEndBranch) g = 0x448e;
  return g;
}

// While the cursor moves, the run as it would be with the cursor as its next point is shown as
// the outline of its pipes; nothing is created. After a change of sizes the outline is the run
// so far in its own sizes, the branch fitting at its end and the run on from the fitting's outlet
// to the cursor in the new sizes, as the next point will make them.
int acmdReibaiPreviewRun(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  dropPreview();
  if (!s_run.routePts || s_run.routePts->GetNum() == 0) return 0;
  if (s_run.keepHit == 1) {
    // The run's end is taken: nothing follows the pointer, the prompt still tells what it ends on.
    s_tables.prompt[1].guidance = runGuidance(false);
    return 0;
  }
  if (!followIntoWindow(BGB_sCSys.curZid)) return 0;
  tagRPT at{};
  if (!bclbGetMousePos(&at, s_run.zid)) return 0;
  BGB_CZum* zum = bgbZidToPtr(s_run.zid);
  BGB_CSheet* sheet = s_run.sheet ? s_run.sheet : (zum ? zum->firstSheet : nullptr);
  B_CListForm list;
  const tagRPT3 cursor{at.x, at.y, runLevel(s_run.sheet)};
  const bool runEndBranch = sizeBranchPreview(cursor, sheet, zum, &list);
  s_tables.prompt[1].guidance = runGuidance(runEndBranch);
  if (!runEndBranch) {
    const uint32_t n = s_run.routePts->GetNum();
    // Relative input counts from the run's last fixed point, the one the stretch to the pointer
    // leaves (before any rise or drop leg toward it).
    BGB_sCSys.coordSet.SetHoldBase(s_run.zid, s_run.routePts->GetPt(s_run.atHead ? 0 : n - 1));
    B_CFormVctPt kept;
    kept.Copy(*s_run.routePts);
    B_CAEAR<uint8_t> keptFlags(20, 10);
    acmdReibaiCopyVariant(nullptr, s_run.ptFlags, nullptr, &keptFlags);
    addPoint(cursor);
    double gas = 0, liquid = 0;
    runSizes(&gas, &liquid);
    std::vector<B_CFormVctPt> lines;
    acmdReibaiCreatePipes(s_run.routePts, sheet, pipeMode(), s_run.atHead, &list, nullptr);
    if (s_run.routePts->GetNum() >= 2) zfigReibaiCreatePramPt(s_run.routePts, &lines, s_run.atHead);
    previewInLinkedWindows(lines, gas, liquid);
    s_run.routePts->Copy(kept);
    acmdReibaiCopyVariant(nullptr, &keptFlags, nullptr, s_run.ptFlags);
    if (s_run.startBranchUsed && s_takeOut) list += s_takeOut->form;
  }
  if (s_endTakeOut) list += s_endTakeOut->form;
  acmdRouteConnectDraw(s_run.zid, &list, &s_preview, kPreviewColour);
  return 0;
}

// After a join to a branch the four points next to it are squared: when the stretches P0P1 and
// P2P3 (P0 the run's end, one point further in after a tee: `skip` 1) run in opposite
// directions, P1 moves to the foot of P2 on the line P0P1, so that the middle leg meets both
// square. Only with enough points and when P1 is a generated point.
void squareNextToBranch(const EngineRun& r, int skip) {
  const uint32_t n = r.pts->GetNum();
  if (n < static_cast<uint32_t>(4 + skip)) return;
  const uint32_t i0 = n - 1 - skip, i1 = i0 - 1, i2 = i0 - 2, i3 = i0 - 3;
  if ((*r.flags)[i1] != 0) return;
  const tagRPT3 p0 = r.pts->GetPt(i0), p1 = r.pts->GetPt(i1), p2 = r.pts->GetPt(i2), p3 = r.pts->GetPt(i3);
  const tagRPT3 a = p1.Sub(p0), b = p3.Sub(p2);
  const double la = a.Length(), lb = b.Length();
  if (la < kTol || lb < kTol) return;
  const double cosAng = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
  if (lfigCmpr1D(cosAng, -1.0) != 0) return;
  const double t = ((p2.x - p0.x) * a.x + (p2.y - p0.y) * a.y + (p2.z - p0.z) * a.z) / (la * la);
  r.pts->SetPt(i1, {p0.x + a.x * t, p0.y + a.y * t, p0.z + a.z * t});
}

// The end point left after the generated points were dropped: kept (1) or restored (2).
void settleEnd(const EngineRun& r, tagRPT3* keptEnd, uint8_t endMode) {
  const uint32_t n = r.pts->GetNum();
  if (!n || !keptEnd) return;
  if (endMode == ACD_REIB_END_KEEP) *keptEnd = r.pts->GetPt(n - 1);
  if (endMode == ACD_REIB_END_RESTORE) r.pts->SetPt(n - 1, *keptEnd);
}

// A pick on a unit ends the run at the unit's best free refrigerant tap (its own start unit is
// never its end). A tap of another usage is taken only when the user says yes; No forgets the
// unit. The refrigerant command lifts a unit none of whose taps is joined to the run's level
// and takes the tap's sizes.
int endOnUnit(const EngineRun& r, B_FigNode* unit, const tagRPT3& at) {
  tagACD_ReibaiWork& w = r.w;
  ZFG_PortEntry tap{};
  if (unit == w.startEquipment || !nearestTap(unit, at, &tap, w.sheet)) return 0;
  bool asked = false;
  if (w.sizeAnswer != 1 && !confirmTapUsage(tap, w.sheet, &asked)) {
    w.equipNode = nullptr;
    return 0;
  }
  if (asked) w.sizeAnswer = 1;
  w.equipNode = unit;
  const uint32_t n = r.pts->GetNum();
  w.equipMoved = r.routeMode == 0 && n && liftUnit(unit, &tap, r.pts->GetPt(n - 1).z, w.sheet);
  w.tapIndex = tap.tap;
  if (r.routeMode == 0) takeTapSizes(r.bar, unit, tap.tap, w.sheet);
  approachTap(r, tap);
  w.connectPt = tap.point;
  w.keepHit = 1;
  return 1;
}

// A pick on another refrigerant pipe ends the run on that pipe's free end nearer the pick: the
// run arrives along the pipe's end stretch and goes on over the pipe's points; the pipe gives way
// to the run when it is laid. A sloped pipe or a joined end is refused.
int endOnPipe(const EngineRun& r, B_FigNode* pipe, const tagRPT3& at) {
  tagACD_ReibaiWork& w = r.w;
  // The pipe the run branches off cannot also give way to it.
  if (w.startBranchUsed && s_takeOut && s_takeOut->pipe == pipe) return 0;
  std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2 || lfigCmpr1D(v.front().z, v.back().z) != 0) return 0;
  const double d0 = std::hypot(v.front().x - at.x, v.front().y - at.y);
  const double d1 = std::hypot(v.back().x - at.x, v.back().y - at.y);
  if (d1 < d0) std::reverse(v.begin(), v.end());
  if (!endIsFree(pipe, v.front())) return 0;
  const uint32_t n = r.pts->GetNum();
  const tagRPT3 e = r.pts->GetPt(n - 1), t = v.front();
  if (lfigCmpr1D(e.z, t.z) != 0) return 0;   // the run meets the pipe at its level
  // The pipe gives way to the run in the run's sizes: a pipe of another composition, usage or
  // sizes is asked about first; No keeps the pipe and the run as they are.
  Z_CBziComn member(pipe);
  if (acmdReibConfirmSizeChange(&member, &w, r.bar, 0) == 0) return 0;
  const tagRPT3 axis = v[1].Sub(t);
  if (std::fabs(e.x - t.x) > kTol && std::fabs(e.y - t.y) > kTol) {
    // The run turns onto the pipe's line and comes in along it; the other way round it comes in
    // square to the pipe's line and turns at the pipe's end.
    const bool alongX = (std::fabs(axis.x) >= std::fabs(axis.y)) == (w.sideToggle != 0);
    r.extend(alongX ? tagRPT3{e.x, t.y, e.z} : tagRPT3{t.x, e.y, e.z}, 0);
  }
  r.extend(t, 0);
  for (size_t i = 1; i < v.size(); ++i) r.extend(v[i], 0);
  w.memberNode = pipe;
  w.endPick = at;
  w.connectPt = t;
  w.keepHit = 1;
  return 1;
}

void copyRun(const B_CFormVctPt* from, const B_CAEAR<uint8_t>* fromFlags, B_CFormVctPt* to, B_CAEAR<uint8_t>* toFlags);

// The key 0xD0001 on a run that ends on a pipe's end: the run turns onto the pipe the other way
// (laid again from the points it had before the pick). False when the run does not end on a pipe.
bool turnOntoPipeOtherWay() {
  B_FigNode* pipe = s_run.memberNode;
  if (!alive(pipe) || alive(s_run.equipNode) || s_run.keepHit != 1 || s_run.endBranchUsed) return false;
  if (!s_run.savedRoutePts || s_run.savedRoutePts->GetNum() == 0) return false;
  const tagRPT3 at = s_run.endPick;
  for (int attempt = 0; attempt < 2; ++attempt) {
    s_run.sideToggle = s_run.sideToggle ? 0 : 1;
    copyRun(s_run.savedRoutePts, s_run.savedPtFlags, s_run.routePts, s_run.ptFlags);
    s_run.memberNode = nullptr;
    s_run.keepHit = 0;
    // The pipe's end is joined again from the hit the pick left (`savedHit`).
    if (acmdReibRouteToPick(&s_run, s_bar, s_run.routePts, s_run.ptFlags, {at.x, at.y}, s_run.zid, s_run.pickWord, 0,
                            &s_run.connectPt, &s_run.keptEnd, 0, ACD_REIB_END_PLAIN, 0, 0, 0) == 1)
      return true;
  }
  return true;
}

// The end of an outlet turned about the pipe's axis (through the outlet's start) until it lies on
// the line from the outlet's start toward a point: a branch pointing at that point.
tagRPT3 turnAboutAxis(const tagRVCT3& outlet, const tagRPT3& toward, const tagRVCT3& axis) {
  tagRPT3 d = outlet.e.Sub(outlet.s), a = axis.e.Sub(axis.s);
  const double al = a.Length();
  if (al < kTol) return outlet.e;
  a = {a.x / al, a.y / al, a.z / al};
  // The angle between the outlet and the way to the point, seen along the axis.
  const tagRPT3 w = toward.Sub(outlet.s);
  const double dAlong = d.x * a.x + d.y * a.y + d.z * a.z, wAlong = w.x * a.x + w.y * a.y + w.z * a.z;
  const tagRPT3 dp{d.x - a.x * dAlong, d.y - a.y * dAlong, d.z - a.z * dAlong};
  const tagRPT3 wp{w.x - a.x * wAlong, w.y - a.y * wAlong, w.z - a.z * wAlong};
  const tagRPT3 c{dp.y * wp.z - dp.z * wp.y, dp.z * wp.x - dp.x * wp.z, dp.x * wp.y - dp.y * wp.x};
  const double ang = std::atan2(c.x * a.x + c.y * a.y + c.z * a.z, dp.x * wp.x + dp.y * wp.y + dp.z * wp.z);
  ZLM_Trans3d turn;
  const tagRPT3 tip = outlet.s.Add(a);
  tagRPT3 out = outlet.e;
  if (turn.SetTurn(ang * 180.0 / M_PI, &outlet.s, &tip) != 0 || turn.TransPt(&outlet.e, &out) != 0) return outlet.e;
  return out;
}

// A pick on the body of a refrigerant pipe ends the run there on a branch: the take-out stands
// at the foot of the run's end on the pipe when the pick lies within the snap distance of it,
// else at the pick; the run turns square onto the pipe, goes down or up to the pipe's level and
// arrives at the outlet on its side, whose branch takes the run's sizes. A sloped stretch, the
// pipe the run starts its branch on, and a run that already ends at the pipe's level beside the
// pipe nearer than the outlet are refused.
int endOnBody(const EngineRun& r, B_FigNode* pipe, const tagRPT3& at, bool footSnap, bool dropGenerated,
              bool square) {
  tagACD_ReibaiWork& w = r.w;
  // On the pipe the run branches off, the end's branch must stand clear of the start's.
  if (w.startBranchUsed && s_takeOut && s_takeOut->pipe == pipe &&
      std::hypot(at.x - s_takeOut->position.x, at.y - s_takeOut->position.y) <= acmdReibTakeOutLength(s_takeOut->sheet))
    return 0;
  if (dropGenerated) acmdReibDropGenerated(r.pts, r.flags, 0);
  const uint32_t n = r.pts->GetNum();
  if (!n) return 0;
  const tagRPT3 e = r.pts->GetPt(n - 1);
  auto takeOut = std::make_unique<ACC_CReibaiBunki>();
  takeOut->reversed = w.endBranchOrientation;
  double gas = 0, liquid = 0;
  runSizes(r.bar, &gas, &liquid);
  takeOut->branchGas = gas;
  takeOut->branchLiquid = liquid;
  if (takeOut->SetPipe(pipe, at, 0) != 0) return 0;
  // A run of another line composition than the pipe asks (once a run) whether it takes the
  // pipe's composition and sizes; either answer keeps the branch.
  if (r.bar && w.sizeAnswer != 1 && takeOut->runType != pipeMode(r.bar)) {
    static const char* const kWhat[] = {"冷媒管", nullptr};
    bmsgSet(kMsgModeChange, 4, kWhat, 0);
    if (bmsgDispMsgBox(0) == IDYES) {
      r.bar->TakeMemberSizes(takeOut->runType, takeOut->gas, takeOut->liquid);
      runSizes(r.bar, &gas, &liquid);
      takeOut->branchGas = gas;
      takeOut->branchLiquid = liquid;
    }
    w.sizeAnswer = 1;
  }
  // The foot of the run's end on the stretch, when it exists and the pick is near it.
  const tagRVCT3 seg = takeOut->pipeSeg;
  tagRSEG plan{{seg.s.x, seg.s.y}, {seg.e.x, seg.e.y}};
  const tagRPT along = acmdReibaiSegToVector(&plan)->e;
  const double l2 = along.x * along.x + along.y * along.y;
  const double t = ((e.x - seg.s.x) * along.x + (e.y - seg.s.y) * along.y) / l2;
  const tagRPT3 foot{seg.s.x + along.x * t, seg.s.y + along.y * t, seg.s.z};
  if (footSnap && t > 0 && t < 1 && std::hypot(foot.x - at.x, foot.y - at.y) <= kFootSnap && takeOut->SetPipe(pipe, foot, 0) != 0)
    return 0;
  tagRVCT3 o{};
  takeOut->Track(e, &o, 0);
  // Square onto the outlet's line: the foot of the run's end on it, at the run's level.
  tagRSEG outletPlan{{o.s.x, o.s.y}, {o.e.x, o.e.y}};
  const tagRPT d = acmdReibaiSegToVector(&outletPlan)->e;
  const double dl = std::hypot(d.x, d.y);
  if (dl < kTol) return 0;
  const tagRPT3 u{d.x / dl, d.y / dl, 0};
  const double reach = (e.x - o.s.x) * u.x + (e.y - o.s.y) * u.y;
  if (reach < dl - kTol && lfigCmpr1D(e.z, o.e.z) == 0) return 0;
  const tagRPT3 sq{o.s.x + u.x * reach, o.s.y + u.y * reach, e.z};
  r.extend(sq, 0);
  if (!takeOut->IsKit() && !dropGenerated && std::fabs(e.z - o.s.z) > dl + kTol) {
    // A tee under (or over) a run at another level turns its branch toward the run: the run
    // comes in at its level over the tee and goes straight down (or up) into the branch.
    const tagRPT3 over{o.s.x, o.s.y, e.z};
    r.extend(over, 0);
    takeOut->SetTeeEnd(turnAboutAxis(o, over, seg));
    takeOut->Track(e, &o, 1);
  } else if (lfigCmpr1D(e.z, o.e.z) != 0) {
    r.extend({sq.x, sq.y, o.e.z}, 0);
  }
  r.extend(o.e, 0);
  if (square) squareNextToBranch(r, takeOut->IsKit() ? 0 : 1);
  w.connectPt = {takeOut->position.x, takeOut->position.y, o.e.z};
  w.branchPipeNode = w.takeOutNode = pipe;
  s_endTakeOut = std::move(takeOut);
  w.endBranchUsed = 1;
  w.endBranchIsKit = s_endTakeOut->IsKit() ? 1 : 0;
  w.keepHit = 1;
  return 1;
}

// Turns a run round (points and flags), so that its head becomes its tail.
void reverseRun(B_CFormVctPt* pts, B_CAEAR<uint8_t>* flags) {
  std::vector<tagRPT3> v = pts->Points();
  std::reverse(v.begin(), v.end());
  pts->SetNum(0);
  for (const tagRPT3& p : v) pts->Add(p);
  for (uint32_t i = 0, j = flags->GetSize(); i + 1 < j; ++i, --j) std::swap((*flags)[i], (*flags)[j - 1]);
}

// The hit's sheet may be joined with the run's: else the message of the reason and no join.
bool sheetsJoin(const tagACD_ReibaiWork& w, B_FigNode* node) {
  BGB_CSheet* sheet = alive(node) ? bfigGetNodeSheet(node) : nullptr;
  if (!w.sheet || !sheet) return true;
  int reason = 0;
  if (ZGB_sCSys.IsSheetConnect(sheet, w.sheet, &reason)) return true;
  static const char* const kLines[] = {"\n\n", nullptr};
  if (reason & ZGB_SHEET_LINK_NOT_JOINABLE)
    bmsgSet(ACD_MSG_NOT_LINKED2, 0, nullptr, 0);
  else
    bmsgSet(ACD_MSG_NOT_LINKED, 4, kLines, 0);
  bmsgDispMsgBox(0);
  return false;
}

}  // namespace

int acmdReibRouteToPick(tagACD_ReibaiWork* state, ACD_BziSizeReibai* sizeBar, B_CFormVctPt* routePts,
                        B_CAEAR<uint8_t>* ptFlags, tagRPT pickPt, int16_t zid, int16_t pickWord, int atHead,
                        tagRPT3* connectPt, tagRPT3* keptEnd, int squareAfterBranch, uint8_t endMode,
                        uint8_t dropGenerated, uint8_t noFootSnap, int routeMode) {
  if (!state || !routePts || !ptFlags) return 0;
  tagZFG_BziGetSizeParm hit;
  hit.pt = pickPt;
  hit.zid = zid;
  hit.sheetWord = pickWord;
  if (state->targetGiven && !state->targetNode) return 0;
  if (!state->savedHit) state->savedHit = new tagZFG_BziGetSizeParm;
  int16_t kind = 0;
  B_FigNode* node = nullptr;
  if (state->keepHit || state->savedHitKind != 0) {
    kind = state->savedHitKind;
    hit = *state->savedHit;
    node = hit.node;
  } else {
    node = state->targetGiven ? state->targetNode : nullptr;
    kind = acmdReibPickNext(node, {pickPt.x, pickPt.y, 0}, zid, &hit);
    hit.node = node;
    state->savedHitKind = kind;
    *state->savedHit = hit;
  }
  if (kind != ACD_REIB_PICK_UNIT && kind != ACD_REIB_PICK_BODY && kind != ACD_REIB_PICK_END0 &&
      kind != ACD_REIB_PICK_END)
    return 0;
  if (kind == ACD_REIB_PICK_BODY && state->endBranchPhase >= 1) state->endBranchPhase = 0;
  if (kind != ACD_REIB_PICK_UNIT && node == state->joinedNode) return 0;
  if (!sheetsJoin(*state, node)) {
    state->savedHitKind = 0;
    return -1;
  }
  const EngineRun run{*state, sizeBar, routePts, ptFlags, routeMode};
  if (atHead) reverseRun(routePts, ptFlags);
  const tagRPT3 at{pickPt.x, pickPt.y, 0};
  int result = 0;
  if (kind == ACD_REIB_PICK_BODY) {
    const bool footSnap = routeMode == 0 && !noFootSnap && !dropGenerated;
    result = endOnBody(run, node, at, footSnap, dropGenerated != 0, squareAfterBranch != 0);
  } else {
    if (dropGenerated) {
      acmdReibDropGenerated(routePts, ptFlags, 0);
      settleEnd(run, keptEnd, endMode);
    }
    if (routePts->GetNum() != 0)
      result = kind == ACD_REIB_PICK_UNIT ? endOnUnit(run, node, at) : endOnPipe(run, node, at);
  }
  if (atHead) reverseRun(routePts, ptFlags);
  if (result == 1 && connectPt) *connectPt = state->connectPt;
  return result;
}

namespace {

int32_t complete(std::vector<B_FigNode*>* laid);
int32_t branchAtSizeChange(const tagRPT3& p);
bool turnSizeBranch(uint32_t ev);
bool sizesChanged();

int32_t takeNextPick(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvMoved) return ACD_PT_REFUSED;
  dropPreview();
  if (ev & kEvEnd) {
    if (!s_run.routePts || s_run.routePts->GetNum() == 0) return ACD_PT_REFUSED;
    // The run is laid at once: the wizard moves past the end-point input to the execution.
    return ACD_PT_FINISHED + 1;
  }
  if (ev == 0x50001 && alive(s_run.kitEquipment) && s_run.routePts && s_run.routePts->GetNum() == 2) {
    nextKitPort();
    startAtKitPort();
    return ACD_PT_REFUSED;
  }
  if ((ev == 0x50001 || ev == 0x90001) && turnSizeBranch(ev)) return ACD_PT_REFUSED;
  if (ev == 0xD0001 && turnOntoPipeOtherWay()) return ACD_PT_REFUSED;
  if (ev == 0x50001 || ev == 0xD0001 || ev == 0x90001) return ACD_PT_REFUSED;
  if (!(ev & 1)) return ACD_PT_TAKEN;
  if (s_run.keepHit == 1) return ACD_PT_REFUSED;   // the run already ends on a tap
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!pick || !s_run.routePts) return ACD_PT_REFUSED;
  if (pick->zid != s_run.zid) return ACD_PT_REFUSED;
  if (s_bar && !s_bar->ApplySizes()) return ACD_PT_REFUSED;
  // With the connection choice "接続なし" a pick on a unit or a pipe is a free point, and so is a
  // pick on a unit whose tap of another usage the user refuses (a yes is not asked again). A
  // refused join onto a pipe takes nothing.
  if (!s_bar || s_bar->connectChoice == 1) {
    s_run.savedHitKind = 0;   // a new pick: its hit is queried
    s_run.targetNode = pick->node;
    s_run.targetGiven = pick->node ? 1 : 0;
    const int r = acmdReibRouteToPick(&s_run, s_bar, s_run.routePts, s_run.ptFlags, {pick->point.x, pick->point.y},
                                      pick->zid, pick->zid2, 0, &s_run.connectPt, &s_run.keptEnd, 0,
                                      ACD_REIB_END_PLAIN, 0, 0, 0);
    s_run.targetGiven = 0;
    if (r == 1) return ACD_PT_TAKEN;
    const int16_t kind = s_run.savedHitKind;
    if (r < 0 || ((kind == ACD_REIB_PICK_END0 || kind == ACD_REIB_PICK_END || kind == ACD_REIB_PICK_BODY) &&
                  pick->node != s_run.joinedNode))
      return ACD_PT_REFUSED;
  }
  const double z = runLevel(s_run.sheet);
  const uint32_t before = s_run.routePts->GetNum();
  const tagRPT3 p{pick->point.x, pick->point.y, z};
  if (sizesChanged()) {
    const int32_t r = branchAtSizeChange(p);
    if (r != ACD_PT_REFUSED || !s_run.routePts->GetNum()) return r;
  }
  addPoint(p);
  if (s_run.routePts->GetNum() == before && before && same(s_run.routePts->GetPt(before - 1), p)) return ACD_PT_REFUSED;
  // In design mode the section the point begins may be raised or lowered by one level step.
  if (s_bar && AGB_sCSys.GetSekkeiMode()) s_bar->PushStep();
  return ACD_PT_TAKEN;
}

// The state of the run before each point it took is kept by the running-end record: a step back
// puts the run's points, their flags and the bar's sizes back as they were before the point, so
// that a point that only moved the run's end (in line with the last stretch) gives the end back
// where it was, and sizes taken from a unit or a pipe the run ended on go back to the bar's.

// The bar's sizes and the settings' sizes at one moment (to be put back after the run so far is
// laid in the sizes it was drawn with).
struct BarSizes {
  uint8_t composition = 18;
  double gas = 0, liquid = 0;
  tagACD_ReibaiSizeBlock block;
};

BarSizes barSizesNow() {
  BarSizes b;
  if (s_bar) {
    b.composition = s_bar->lineComposition;
    s_bar->FieldSizes(&b.gas, &b.liquid);
  }
  b.block = tagACD_ReibaiSizeBlock::Take();
  return b;
}

void putBarSizes(const BarSizes& b) {
  if (s_bar) s_bar->TakeMemberSizes(b.composition, b.gas, b.liquid);
  b.block.Put();
}

// The inputs given before the pick being taken (the snapshot of a branch at a change of sizes is
// kept under it).
int32_t s_pickInputCount = 0;
// The point given after a change of sizes (the run is laid again to it when the branch turns).
bool s_branched = false;

void noteDrawnSizes() {
  if (s_runEnd) s_runEnd->ReadBarSizes();
}

// Whether the bar's sizes (or line composition) were changed since the run took its last point.
bool sizesChanged() { return acmdReibRunEndChanged(s_runEnd) != 0; }

// The bar's sizes were changed while the run was drawn: the run so far is laid in the sizes it
// was drawn with, a branch fitting (the tee or the kit of the branch division) stands at its end,
// and the run goes on from the fitting's outlet on the side of the point given, in the new sizes;
// for larger sizes the fitting is turned the other way along the run. Refused (nothing changed)
// when the run's last stretch is not level.
int32_t branchAtSizeChange(const tagRPT3& p) {
  const uint32_t n = s_run.routePts->GetNum();
  const tagRPT3 e = s_run.routePts->GetPt(n - 1), b = s_run.routePts->GetPt(n - 2);
  if (lfigCmpr1D(e.z, b.z) != 0 || std::hypot(e.x - b.x, e.y - b.y) < kTol) return ACD_PT_REFUSED;
  const BarSizes now = barSizesNow();
  const int16_t zid = s_run.zid, zid2 = s_run.pickWord;
  const bool grew = s_runEnd->BarSizesGrew() != 0;
  // The run so far in the sizes it was drawn with.
  std::vector<B_FigNode*> laid;
  acmdReibaiCreatePending(s_runEnd, &laid);
  putBarSizes(now);
  B_FigNode* pipe = nullptr;
  for (B_FigNode* m : laid) {
    const std::vector<tagRPT3> v = vertices(m);
    if (v.size() >= 2 && (same(v.back(), e) || same(v.front(), e))) pipe = m;
  }
  s_run.zid = zid;
  s_run.pickWord = zid2;
  if (!pipe || startOnBody(pipe, e, true, grew) != ACD_PT_FIRST) {
    // The run is laid; the next point starts a new one.
    acmdReibFreeWork();
    return ACD_PT_DONE;
  }
  s_takeOutAtEnd = true;
  // The fitting stands on the run's last stretch: a tee's pattern key chooses between its branch
  // (odd selectors, the first) and its run end straight on.
  s_takeOut->span = tagRVCT3{b, e};
  s_takeOut->spanGiven = 1;
  s_takeOut->spanPortSelector = 1;
  // The branch is pending at the running end, in the sizes the run goes on with.
  s_runEnd->Reset(false);
  s_runEnd->runEndBranch = s_takeOut.get();
  s_runEnd->orientation = s_takeOut->reversed;
  s_runEnd->sheet = s_takeOut->sheet;
  s_runEnd->zid = zid;
  s_runEnd->ReadBarSizes();
  s_runEnd->active = 1;
  // The run before the change is laid: a step back over this point goes back to the branch.
  s_runEnd->PushSnapshot(s_pickInputCount, false);
  s_branched = true;
  addPoint(p);
  s_runEnd->lastBuildEnd = p;
  s_runEnd->lastBuildPoints = s_run.routePts->GetNum();
  return ACD_PT_TAKEN;
}

// The preview of a change of sizes before the next point: the run so far in the sizes it was
// drawn with, the branch fitting at its end (turned as `branchAtSizeChange` turns it) and the run
// on from the fitting's outlet nearest the cursor to the cursor, in the bar's sizes. False (the
// plain preview) when the sizes did not change or the run's last stretch is not level.
bool sizeBranchPreview(const tagRPT3& p, BGB_CSheet* sheet, BGB_CZum* zum, B_CListForm* list) {
  // The sizes the fields hold now (the bar takes them at the next point).
  double nowGas = 0, nowLiquid = 0;
  if (!s_bar || !s_runEnd || !s_runEnd->sizesRead || !s_run.routePts || s_run.routePts->GetNum() < 2 ||
      !s_bar->ReadSizes(&nowGas, &nowLiquid))
    return false;
  const uint8_t mode = pipeMode();
  if (mode == s_runEnd->pipeMode && lfigCmpr1D(nowGas, s_runEnd->gas) == 0 && lfigCmpr1D(nowLiquid, s_runEnd->liquid) == 0)
    return false;
  const double newGas = mode == 17 ? 0 : nowGas, newLiquid = mode == 16 ? 0 : nowLiquid;
  const uint32_t n = s_run.routePts->GetNum();
  const tagRPT3 e = s_run.routePts->GetPt(n - 1), b = s_run.routePts->GetPt(n - 2);
  if (lfigCmpr1D(e.z, b.z) != 0 || std::hypot(e.x - b.x, e.y - b.y) < kTol) return false;
  const double gas = s_runEnd->pipeMode == 17 ? 0 : s_runEnd->gas;
  const double liquid = s_runEnd->pipeMode == 16 ? 0 : s_runEnd->liquid;
  auto takeOut = std::make_unique<ACC_CReibaiBunki>();
  takeOut->reversed = s_runEnd->SizesGrewTo(nowGas, nowLiquid, mode) ? 1 : 0;
  takeOut->branchGas = newGas;
  takeOut->branchLiquid = newLiquid;
  takeOut->spanPortSelector = 1;   // the branch, as the point will lay it
  if (!takeOut->SetSegment(tagRVCT3{b, e}, gas, liquid, s_runEnd->pipeMode, sheet)) return false;
  addPipes(s_run.routePts, gas, liquid, sheet, zum, list);
  // The run from the outlet as the point would lay it: the run's state is swapped for a run
  // that starts at the fitting, and put back.
  B_CFormVctPt route;
  B_CAEAR<uint8_t> flags(20, 10);
  B_CFormVctPt* keptRoute = s_run.routePts;
  B_CAEAR<uint8_t>* keptFlags = s_run.ptFlags;
  const int32_t keptUsed = s_run.startBranchUsed;
  const tagRPT3 keptDir = s_run.startDir, keptPick = s_run.startPick;
  B_FigNode* keptEquip = s_run.startEquipment;
  s_run.routePts = &route;
  s_run.ptFlags = &flags;
  s_run.startEquipment = nullptr;
  s_run.startBranchUsed = 1;
  std::swap(s_takeOut, takeOut);
  tagRVCT3 o{};
  s_takeOut->Track(p, &o, 0);
  extendEnd(o.e, 1);
  addPoint(p);
  std::swap(s_takeOut, takeOut);
  s_run.routePts = keptRoute;
  s_run.ptFlags = keptFlags;
  s_run.startEquipment = keptEquip;
  s_run.startDir = keptDir;
  s_run.startPick = keptPick;
  s_run.startBranchUsed = keptUsed;
  addPipes(&route, newGas, newLiquid, sheet, zum, list);
  // Relative input from a branch kit counts from the point one take-out length out of its outlet.
  if (takeOut->IsKit()) {
    const tagRPT3 d = o.e.Sub(o.s);
    const double l = d.Length(), t = acmdReibTakeOutLength(sheet);
    if (l > kTol) BGB_sCSys.coordSet.SetHoldBase(s_run.zid, o.e.Add({d.x / l * t, d.y / l * t, d.z / l * t}));
  }
  *list += takeOut->form;
  if (s_run.startBranchUsed && s_takeOut) *list += s_takeOut->form;
  return true;
}

// The keys on the branch a change of sizes put at the end of the run laid, while the run has
// taken only the point after it: the choice key turns the fitting the other way along the run,
// the pattern key moves the run to the fitting's other branch outlet; the run is laid again from
// the outlet to that point. False when no such branch is pending.
bool turnSizeBranch(uint32_t ev) {
  if (!s_takeOutAtEnd || !s_takeOut || !s_runEnd || s_runEnd->runEndBranch != s_takeOut.get() || !s_run.routePts ||
      s_run.routePts->GetNum() != s_runEnd->lastBuildPoints)
    return false;
  if (ev == 0x90001) {
    s_runEnd->FlipOrientation();
  } else {
    // The pattern key also turns the bend the run's next level leg takes, counted from the
    // bar's choice as it stands.
    acmdReibBendKind(&s_run, s_bar ? s_bar->returnBend : 0, false);
    acmdReibNextBend(&s_run);
    s_runEnd->NextOutlet();
  }
  return true;
}

// The run's points and flags as they are, into (or back from) the copies kept over a pick.
void copyRun(const B_CFormVctPt* from, const B_CAEAR<uint8_t>* fromFlags, B_CFormVctPt* to, B_CAEAR<uint8_t>* toFlags) {
  if (!from || !to) return;
  *to = *from;
  if (!fromFlags || !toFlags) return;
  toFlags->RemoveAll();
  for (uint32_t i = 0; i < fromFlags->GetSize(); ++i) toFlags->Add((*fromFlags)[i]);
}

// A point the run takes keeps the state before it; a refused one leaves none, and the run's points
// are as they were before the pick.
int32_t nextPick(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const bool isPick = (ev & 1) && !(ev & (kEvMoved | kEvEnd));
  const bool isKey = ev == 0x50001 || ev == 0x90001 || ev == 0xD0001;
  const size_t kept = s_runEnd ? s_runEnd->undoSteps.size() : 0;
  s_pickInputCount = rec->pickCount - 1;
  if (isPick && s_runEnd) s_runEnd->PushSnapshot(s_pickInputCount, false);
  s_branched = false;
  if (isPick && !isKey) copyRun(s_run.routePts, s_run.ptFlags, s_run.savedRoutePts, s_run.savedPtFlags);
  const int32_t answer = takeNextPick(rec);
  if (isPick && !isKey && answer == ACD_PT_REFUSED && !s_branched)
    copyRun(s_run.savedRoutePts, s_run.savedPtFlags, s_run.routePts, s_run.ptFlags);
  const bool taken = isPick && answer == ACD_PT_TAKEN && s_run.routePts && s_run.routePts->GetNum() != 0;
  // The snapshot of a pick that took nothing goes (a branch at a change of sizes kept its own).
  if (isPick && s_runEnd && !taken && !s_branched)
    while (s_runEnd->undoSteps.size() > kept) s_runEnd->undoSteps.pop_back();
  if (taken) noteDrawnSizes();
  if (taken) markEnd();
  return answer;
}

}  // namespace

int acmdReibConfirmSizeChange(Z_CBziComn* member, tagACD_ReibaiWork* w, ACD_BziSizeReibai* bar, int flag) {
  if (!member || !w || !alive(member->GetNode())) return 1;
  if (flag && alive(w->startEquipment)) return 2;
  B_FigNode* node = member->GetNode();
  // The member's composition (0 and the tube classes count as the pair), usage and own sizes
  // against the run's.
  int32_t type = member->GetBziTubeKbn();
  if (type != 16 && type != 17) type = 18;
  tagZFG_BziGetSizeParm q;
  tagRPT3 first{};
  member->GetVectPoi(0, &first);
  q.pt = {first.x, first.y};
  q.zid = w->zid;
  zfigBziGetSize(node, 0, 0, &q, nullptr);
  const uint8_t runType = pipeMode(bar);
  double gas = 0, liquid = 0;
  runSizes(bar, &gas, &liquid);
  auto same = [](double a, double b) { return std::fabs((a > 0 ? a : 0) - (b > 0 ? b : 0)) <= 0.05; };
  const double ownGas = type == 17 ? 0 : q.sizeA, ownLiquid = type == 16 ? 0 : q.sizeB;
  if (type == runType && member->GetBziYoto() == AGB_sCSys.GetYoto(0) && same(ownGas, gas) && same(ownLiquid, liquid))
    return 1;
  if (w->sizeAnswer == 1) return 1;
  const bool kit = w->endBranchIsKit || (member->GetShoki() && member->GetShoki()->reibai.GetBunkiKbn() == 2);
  static const char* const kPipe[] = {"冷媒管", nullptr};
  static const char* const kPipeLine[] = {"冷媒管", "\n", nullptr};
  if (!flag) {
    if (member->GetFlag() & 0x1000)
      bmsgSet(kMsgModeChange, 4, kPipe, 0);
    else if (kit)
      bmsgSet(kMsgSizeChangeKit, 4, kPipeLine, 0);
    else
      bmsgSet(kMsgSizeChange, 4, kPipe, 0);
    if (bmsgDispMsgBox(0) == IDNO) {
      w->sizeAnswer = 2;
      return 0;
    }
    w->sizeAnswer = 1;
    return 2;
  }
  if (kit)
    bmsgSet(kMsgSizeChangedKit, 4, kPipeLine, 0);
  else
    bmsgSet(kMsgSizeChanged, 4, kPipe, 0);
  bmsgDispMsgBox(0);
  w->sizeAnswer = 1;
  return 1;
}

uint8_t acmdReibRunEndChanged(ACC_CReibaiRunEnd* runEnd) {
  if (!runEnd) return 0;
  runEnd->active = 0;
  const uint32_t n = s_run.routePts ? s_run.routePts->GetNum() : 0;
  if (!s_bar || !runEnd->sizesRead || n < 2) return 0;
  if (s_run.endBranchUsed || alive(s_run.memberNode) || alive(s_run.equipNode)) return 0;
  double barGas = 0, barLiquid = 0;
  s_bar->FieldSizes(&barGas, &barLiquid);
  if (s_bar->lineComposition != runEnd->pipeMode || lfigCmpr1D(barGas, runEnd->gas) != 0 ||
      lfigCmpr1D(barLiquid, runEnd->liquid) != 0)
    runEnd->active = 1;
  // A run that has only the stub it leaves a unit or a pipe with takes the new sizes as a whole.
  if (runEnd->active && n == 2 && (alive(s_run.startEquipment) || alive(s_run.joinedNode))) {
    const tagRPT3 a = s_run.routePts->GetPt(0), b = s_run.routePts->GetPt(1);
    if (lfigCmpr1D(lfig3dLengPtPt(&a, &b), acmdReibTakeOutLength(s_run.sheet)) == 0) runEnd->active = 0;
  }
  return runEnd->active;
}

uint8_t acmdReibRunEndBranch(ACC_CReibaiRunEnd* runEnd, tagRPT3* endOut) {
  if (!runEnd || !runEnd->runEndBranch || runEnd->runEndBranch != s_takeOut.get() || !s_run.routePts) return 0;
  tagRVCT3 o{};
  if (s_takeOut->Track(runEnd->lastBuildEnd, &o, 1) != 0) return 0;
  o = leavingOutlet(*s_takeOut, o);
  s_run.routePts->SetNum(0);
  s_run.ptFlags->RemoveAll();
  extendEnd(o.e, 1);
  addPoint(runEnd->lastBuildEnd);
  runEnd->lastBuildPoints = s_run.routePts->GetNum();
  if (endOut) *endOut = o.e;
  return 1;
}

int acmdReibBackStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (item && (item->counter == BCD_PHASE_EXEC || item->counter == BCD_PHASE_END || item->counter == BCD_PHASE_RESUME))
    return 0;
  B_CFormVctPt* f = s_run.routePts;
  B_CAEAR<uint8_t>* flags = s_run.ptFlags;
  if (!f || !flags || f->GetNum() < 2) return 0;
  // Only the state before the pick being taken back is restored; a pick that kept none (or a
  // list out of step with the picks) falls back to dropping the points the pick made.
  if (!rec || !s_runEnd || !s_runEnd->PopSnapshot(rec->pickCount, false)) {
    auto dropEnd = [&] {
      f->SetNum(f->GetNum() - 1);
      if (flags->GetSize()) flags->RemoveAt(flags->GetSize() - 1);
    };
    dropEnd();
    while (f->GetNum() > 1 && flags->GetSize() == f->GetNum() && (*flags)[f->GetNum() - 1] != 1) dropEnd();
  }
  if (s_bar && AGB_sCSys.GetSekkeiMode()) {
    s_bar->PopStep();
    // The level goes back to the run's end.
    takeLevel(f->GetPt(f->GetNum() - 1).z, s_run.sheet);
  }
  s_run.equipNode = nullptr;
  s_run.tapIndex = -1;
  s_run.memberNode = nullptr;
  s_run.keepHit = 0;
  s_run.savedHitKind = 0;   // the pick taken back leaves no hit to reuse
  if (s_endTakeOut) s_run.takeOutNode = s_takeOut ? s_takeOut->pipe : nullptr;
  s_run.branchPipeNode = nullptr;
  s_endTakeOut.reset();
  s_run.endBranchUsed = s_run.endBranchIsKit = 0;
  undoMove(&s_run.equipMoved);
  // The run goes on in the sizes it has now.
  noteDrawnSizes();
  markEnd();
  return 0;
}

namespace {

// Stepping back from the start input empties the run.
int acmdReibaiBackStart(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (s_bar && s_bar->dragKit) {
    s_bar->SetDragSuspended(0);
  }
  acmdReibFreeWork();
  s_tables.prompt[1].guidance = 1;
  return 0;
}

// Stepping back over the last point: the point the user gave last goes, and with it the points
// made for it (a run brought to a tap loses its way to the tap and the tap); the start stays.
int acmdReibaiBackPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdReibBackStep(item, rec); }

// ---- the completion -------------------------------------------------------------------------

void display(B_FigNode* n, int16_t code) {
  tagZFG_DisplayControl rec;
  rec.kind = code;
  bobjSend(n, ZFG_MSG_DISPLAY_CONTROL, &rec);
}

// The zid of a sheet's window (0 without one).
int16_t sheetZid(BGB_CSheet* sheet) { return sheet && sheet->zum ? sheet->zum->zid : 0; }

// The figures of a pipe that follow a change of its shape: its annotation groups rebuilt.
void refreshBoki(B_FigNode* n, int16_t zid) {
  static const uint8_t kFlags[6] = {1, 1, 1, 1, 1, 1};
  acmdRefreshMemberBoki(n, zid, kFlags, nullptr, nullptr, 0, 0);
}

}  // namespace

uint8_t acmdReibaiRebuildPipe(B_CFormVctPt* form, BGB_CSheet* sheet, uint8_t mode, uint8_t atHead, B_FigNode* member,
                              std::vector<B_FigNode*>* made) {
  if (!form || form->GetNum() < 2 || !alive(member)) return 0;
  acmdRoutePtsDropInline(form, nullptr);
  std::vector<B_CFormVctPt> lines;
  if (zfigReibaiCreatePramPt(form, &lines, atHead) <= 0 || lines.empty()) return 0;
  BGB_CSheet* own = bfigGetNodeSheet(member);
  const int16_t zid = sheetZid(own ? own : sheet);
  double gas = 0, liquid = 0;
  acmdReibaiCompositionSizes(mode, &gas, &liquid);
  display(member, 1);
  Z_COmitBziGetLinkAttr links;
  bobjSend(member, ZFG_MSG_OMIT_LINK_ATTR, &links);
  // The first line becomes the pipe's shape; a refused shape leaves the pipe as it was.
  B_CFormVctPt shape;
  shape.Copy(lines.front());
  const tagRPT3 last = shape.GetPt(shape.GetNum() - 1);
  shape.Add({last.x, last.y, last.z + 1});
  tagZFG_BziChgRec chg{};
  chg.fig = member;
  chg.mode = 3;
  chg.form = &shape;
  if (bobjSend(member, FIT_MSG_NEW_FORM, &chg) == FIG_MSG_REFUSED) return 0;
  refreshBoki(member, zid);
  display(member, 0x1E12);
  if (links.GetSize() > 0) zomtSubOmitHide(member, &links, 1, 1);
  acmdReibResizeMember(member, gas, liquid, zid, mode);
  if (made) made->push_back(member);
  // The further lines of the pair stand beside the pipe on its sheet: each is a pipe of its own in
  // the pipe's placement group and hidden group.
  if (lines.size() > 1) {
    auto* group = new ZFG_CSetHGroupConnect;
    group->Set(member, 0);
    ZGB_CShoki* shoki = bfigGetNodeZum(member) ? ZGB_sCSys.GetShoki(bfigGetNodeZum(member)) : nullptr;
    BPG_CPlaceGroup::Instance()->SetMode(0);
    ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, own, &AGB_sCSys.block, shoki);
    for (size_t i = 1; i < lines.size(); ++i) {
      tagACD_BziCreateParm parm;
      tagACD_BziAttrRec attr;
      acmdRouteReibaiFillParm(&parm, &attr, lines[i], own, bfigGetNodeZum(member), gas, liquid);
      B_FigNode* node = creator.BziCreate(&parm);
      if (!node) continue;
      zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
      bpgPlaceGroupAttrAdd(member, node);
      group->Add(node);
      refreshBoki(node, zid);
      display(node, 0x1E12);
      if (links.GetSize() > 0) zomtSubOmitHide(node, &links, 1, 1);
      if (made) made->push_back(node);
    }
    BPG_CPlaceGroup::DeleteInstance();
    bfigConnectTblEntry(group, 1);
  }
  display(member, 0x2000);
  return 1;
}

uint8_t acmdReibaiCreatePipes(B_CFormVctPt* form, BGB_CSheet* sheet, uint8_t mode, uint8_t atHead, B_CListForm* list,
                              B_FigNode* member, std::vector<B_FigNode*>* made) {
  if (alive(member)) return acmdReibaiRebuildPipe(form, sheet, mode, atHead, member, made);
  if (!form || form->GetNum() < 2 || !sheet) return 0;
  BGB_CZum* zum = sheet->zum;
  AGB_sCSys.block.tubeKind = mode;
  ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, &AGB_sCSys.block, zum ? ZGB_sCSys.GetShoki(zum) : nullptr);
  acmdRoutePtsDropInline(form, nullptr);
  std::vector<B_CFormVctPt> lines;
  if (zfigReibaiCreatePramPt(form, &lines, atHead) <= 0 || lines.empty()) return 0;
  double gas = 0, liquid = 0;
  acmdReibaiCompositionSizes(mode, &gas, &liquid);
  if (list) {
    // Only the outline of the pipes, into the list.
    for (const B_CFormVctPt& line : lines) {
      tagACD_BziCreateParm parm;
      tagACD_BziAttrRec attr;
      acmdRouteReibaiFillParm(&parm, &attr, line, sheet, zum, gas, liquid);
      if (creator.PreBziCreate(&parm) == 0) creator.GetFig(list);
    }
    return 0;
  }
  B_FigNode* first = nullptr;
  for (size_t i = 0; i < lines.size(); ++i) {
    tagACD_BziCreateParm parm;
    tagACD_BziAttrRec attr;
    acmdRouteReibaiFillParm(&parm, &attr, lines[i], sheet, zum, gas, liquid);
    B_FigNode* node = creator.BziCreate(&parm);
    if (!node) {
      if (!first) return 0;   // without the first pipe nothing further is made
      continue;               // a further line that cannot be made is skipped
    }
    refreshBoki(node, sheetZid(sheet));
    if (made) made->push_back(node);
    if (!first) {
      first = node;
      continue;
    }
    zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  }
  zfigSetBziSetugoInfo(first, 0, 0, nullptr, nullptr);
  return 1;
}

namespace {

// Whether a point lies on a member's axis in plan.
bool onAxis(B_FigNode* member, const tagRPT3& p) {
  const std::vector<tagRPT3> v = vertices(member);
  for (size_t i = 1; i < v.size(); ++i) {
    const tagRPT3 a = v[i - 1], b = v[i];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 < kTol * kTol) continue;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    if (t < -kTol || t > 1 + kTol) continue;
    if (std::hypot(a.x + dx * t - p.x, a.y + dy * t - p.y) < kTol) return true;
  }
  return false;
}

// Sets a take-out up again on the piece of its cut pipe that holds its place: the pipe itself or
// one joined to the fitting that cut it; the outlet stays the one chosen. False when no piece
// holds it.
bool reaimOnPiece(ACC_CReibaiBunki* takeOut, B_FigNode* fitting) {
  const tagRPT3 place = takeOut->pickPt;
  const tagRPT3 outletEnd = takeOut->outlets[takeOut->outlet].e;
  std::vector<B_FigNode*> pieces = {takeOut->pipe};
  ZFG_PortListReply r;
  if (alive(fitting) && bobjSend(fitting, ZFG_MSG_PORT_LIST, &r) == 0)
    for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
      if (r.ports[i].joinedId >= 0)
        if (BGB_CSheet* sh = bfigGetNodeSheet(fitting))
          pieces.push_back(bfigNode(sh->zum, static_cast<uint32_t>(r.ports[i].joinedId)));
  for (B_FigNode* piece : pieces) {
    if (!alive(piece) || !acmdRouteIsReibaiPipe(piece) || !onAxis(piece, place)) continue;
    if (takeOut->SetPipe(piece, place, 0) != 0) return false;
    tagRVCT3 o{};
    takeOut->Track(outletEnd, &o, 0);
    return true;
  }
  return false;
}

// A branch set at the end of a pipe (where a run changed its sizes) stands over the pipe's last
// stretch: the pipe is drawn back to the fitting's run port there, and the two are joined.
void trimIntoFitting(B_FigNode* pipe, B_FigNode* fitting, const tagRPT3& end) {
  std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2 || !alive(fitting)) return;
  const bool atBack =
      std::hypot(v.back().x - end.x, v.back().y - end.y) <= std::hypot(v.front().x - end.x, v.front().y - end.y);
  const tagRPT3 inner = atBack ? v[v.size() - 2] : v[1], tip = atBack ? v.back() : v.front();
  const tagRPT3 d = tip.Sub(inner);
  const double l = std::hypot(d.x, d.y);
  if (l < kTol) return;
  bool found = false;
  tagRPT3 port{};
  double best = 0;
  for (const ZFG_PortEntry& e : accPortList(fitting)) {
    // A port on the stretch, between its inner vertex and its end.
    const double t = ((e.point.x - inner.x) * d.x + (e.point.y - inner.y) * d.y) / (l * l);
    const double off = std::fabs((e.point.x - inner.x) * d.y - (e.point.y - inner.y) * d.x) / l;
    if (off > kTol || t <= kTol || t >= 1 + kTol || lfigCmpr1D(e.point.z, tip.z) != 0) continue;
    if (!found || t > best) best = t, port = e.point, found = true;
  }
  if (!found) return;
  (atBack ? v.back() : v.front()) = port;
  B_CFormVctPt form;
  for (const tagRPT3& p : v) form.Add(p);
  form.Add({v.back().x, v.back().y, v.back().z + 1});
  tagZFG_BziChgRec chg{};
  chg.fig = pipe;
  chg.mode = 3;
  chg.form = &form;
  if (bobjSend(pipe, FIT_MSG_NEW_FORM, &chg) == FIG_MSG_REFUSED) return;
  B_FigNode* both[3] = {pipe, fitting, nullptr};
  zfigSetBziSetugoInfo(fitting, 0, 0, both, nullptr);
}

// The sheet a run's new pipes go on, in order of preference: that of the pipe the run ends on (it
// gives way to them), the run's own, that of the member the run starts at, of the start unit, the
// running end's while it holds runs to come back to, the window's.
BGB_CSheet* newRunSheet(BGB_CZum* zum) {
  if (alive(s_run.memberNode) && s_run.memberNode != s_run.joinedNode)
    if (BGB_CSheet* sh = bfigGetNodeSheet(s_run.memberNode)) return sh;
  if (s_run.sheet) return s_run.sheet;
  for (B_FigNode* n : {s_run.branchStart, s_run.startEquipment})
    if (alive(n))
      if (BGB_CSheet* sh = bfigGetNodeSheet(n)) return sh;
  if (s_runEnd && s_runEnd->HasSnapshots() && s_runEnd->sheet) return s_runEnd->sheet;
  return zum ? zum->firstSheet : nullptr;
}

int32_t complete(std::vector<B_FigNode*>* laid) {
  // In design mode the next run starts a step list of its own: its first section keeps the
  // level it starts at, whatever the sections of this run were raised or lowered by.
  if (s_bar && AGB_sCSys.GetSekkeiMode()) s_bar->ResetSteps();
  if (!s_run.routePts || s_run.routePts->GetNum() < 2 || !bclbZidExistChk(s_run.zid)) {
    acmdReibFreeWork();
    return ACD_PT_DONE;
  }
  BGB_CZum* zum = bgbZidToPtr(s_run.zid);
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  BGB_CSheet* sheet = newRunSheet(zum);
  double gas = 0, liquid = 0;
  runSizes(&gas, &liquid);
  AGB_sCSys.block.tubeKind = pipeMode();
  acmdRoutePtsDropInline(s_run.routePts, nullptr);
  // What the pipes that the run rebuilds or replaces are joined to, to be joined again to the
  // pipes of the run.
  std::vector<tagACD_MemberConnect> noted;
  for (B_FigNode* n : {s_run.joinedNode, s_run.memberNode})
    if (alive(n)) acmdCollectMemberConnections(n, &noted);
  std::vector<B_FigNode*> made;
  // The moves of the units stay with the run that is laid.
  s_run.startEquipMoved = s_run.equipMoved = s_run.kitPlaced = 0;
  if (zfigReibaiCreatePramPt(s_run.routePts, s_run.lines, s_run.atHead) > 0) {
    ACC_CMainDataGuard guard(0, 1);
    if (s_run.startBranchUsed && s_takeOut) {
      // The take-out's fitting goes into the pipe first; the run leaves from its outlet.
      tagRVCT3 o{};
      s_takeOut->Track(s_run.routePts->GetPt(1), &o, 0);
      if (s_takeOut->Rebuild() != 0) {
        acmdReibFreeWork();
        return ACD_PT_DONE;
      }
      s_run.startBranchPending = 0;
      if (s_takeOutAtEnd) trimIntoFitting(s_takeOut->pipe, s_takeOut->created, s_takeOut->position);
    }
    // An end branch on the pipe the start's branch was cut into goes into the piece it stands
    // on, at the same outlet.
    if (s_endTakeOut && s_run.startBranchUsed && s_takeOut && s_endTakeOut->pipe == s_takeOut->pipe &&
        !reaimOnPiece(s_endTakeOut.get(), s_takeOut->created)) {
      acmdReibFreeWork();
      return ACD_PT_DONE;
    }
    // The end's take-out goes into its pipe; the run arrives at its outlet.
    if (s_endTakeOut && s_endTakeOut->Rebuild() != 0) {
      acmdReibFreeWork();
      return ACD_PT_DONE;
    }
    // The fittings at the run's ends take the sizes of their pipes when the run is laid.
    s_run.startFitting = s_run.startBranchUsed && s_takeOut ? s_takeOut->created : nullptr;
    s_run.endFitting = s_endTakeOut ? s_endTakeOut->created : nullptr;
    if (s_runEnd) {
      for (B_FigNode* fitting : {s_run.startFitting, s_run.endFitting})
        if (alive(fitting)) s_runEnd->syncFigures.push_back(fitting);
      s_runEnd->zid = s_run.zid;
    }
    // A pipe the run ends on gives way to the run; the pipe the run continues is rebuilt along
    // the whole run, else new pipes are made.
    B_FigNode* rebuilt = alive(s_run.joinedNode) ? s_run.joinedNode : nullptr;
    auto dropEndPipe = [] {
      if (alive(s_run.memberNode) && s_run.memberNode != s_run.joinedNode) bobjDelete(s_run.memberNode, 0);
      s_run.memberNode = nullptr;
    };
    if (!rebuilt) dropEndPipe();
    if (!acmdReibaiCreatePipes(s_run.routePts, sheet, pipeMode(), s_run.atHead, nullptr, rebuilt, &made) && rebuilt) {
      // A refused shape: the pipes stay as they were.
      acmdReibFreeWork();
      return ACD_PT_DONE;
    }
    dropEndPipe();
    if (!made.empty()) {
      acmdReibSetTapSizes(s_run.startEquipment, s_run.startTap, made.front(), shoki, gas, liquid);
      acmdReibSetTapSizes(s_run.equipNode, s_run.tapIndex, made.front(), shoki, gas, liquid);
      // A unit the replaced pipe was joined to takes the run's sizes at that port, so that it
      // stays joined to the run.
      for (const tagACD_MemberConnect& c : noted)
        if (alive(c.member) && bfigHandleID(c.member) == kEquip && c.ctrNo != 0xFFFF)
          acmdReibSetTapSizes(c.member, c.ctrNo, made.front(), shoki, gas, liquid);
      for (B_FigNode* n : made) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
      // A joint noted across sheets has its linked views told once.
      acmdRouteReattachNoted(noted, made, 1);
    }
    if (laid) *laid = made;
  }
  // The run laid is one undo unit.
  burPartition();
  acmdReibFreeWork();
  Acd_RootBaseDlg::ClearUpDownMode();
  return ACD_PT_DONE;
}

}  // namespace

uint8_t acmdReibaiCreatePending(ACC_CReibaiRunEnd* runEnd, std::vector<B_FigNode*>* laid) {
  if (!runEnd || !s_run.routePts || s_run.routePts->GetNum() < 2) return 0;
  // The run's window; the run end's sheet defaults to the window's sheet.
  runEnd->zid = s_run.zid;
  if (!runEnd->sheet)
    if (BGB_CZum* zum = bgbZidToPtr(s_run.zid)) runEnd->sheet = zum->firstSheet;
  // The run is laid in the sizes and line composition it was drawn with.
  runEnd->active = 1;
  runEnd->ApplySizes();
  // A run that starts at a kit of the kit button leaves the kit, not a pipe it continues.
  if (s_bar && s_bar->dragKit) s_run.joinedNode = nullptr;
  std::vector<B_FigNode*> made;
  complete(&made);
  // The fittings at the run's ends follow the pipes now joined to them when the work is freed.
  for (B_FigNode* fitting : {s_run.startFitting, s_run.kitEquipment})
    if (alive(fitting) && std::find(runEnd->syncFigures.begin(), runEnd->syncFigures.end(), fitting) ==
                              runEnd->syncFigures.end())
      runEnd->syncFigures.push_back(fitting);
  if (laid) *laid = made;
  return made.empty() ? 0 : 1;
}

namespace {

// ---- the phases -----------------------------------------------------------------------------

int32_t phaseStart() {
  s_run.noRouteBarAtStart = Acd_RootBaseDlg::IsNoBarOpen() ? 1 : 0;
  if (!s_run.noRouteBarAtStart) {
    // Another bar of the route family is open: its command goes on, this one opens nothing.
    acmdRouteMessage(ACD_MSG_BAR_OPEN);
    return ACD_PT_POSTED;
  }
  if (!s_bar) s_bar = new ACD_BziSizeReibai(nullptr, 1);
  s_bar->lineComposition =
      AGB_sCSys.block.tubeKind >= 16 && AGB_sCSys.block.tubeKind <= 18 ? AGB_sCSys.block.tubeKind : 18;
  s_bar->connectChoice = s_savedConnect;
  if (!s_bar->HasWindow()) {
    s_bar->Create(ACD_BZISIZEREIBAI_TEMPLATE, bwndGetMainFrame());
    if (s_bar->HasWindow()) ShowWindow(s_bar->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  } else {
    s_bar->ShowAnnotationMode(0);
  }
  s_bar->UpdateSystemLock();
  if (AGB_sCSys.GetSekkeiMode()) acmdReibaiApplySystemLevel(s_bar);
  accFocusMainWnd();
  s_bar->SetSwitchEnabled(1);
  // The running-end record lives as long as the step: kept across runs, its snapshots released.
  if (!s_runEnd) s_runEnd = new ACC_CReibaiRunEnd;
  s_runEnd->ReleaseSnapshots();
  s_runEnd->Reset(true);
  s_runEnd->work = &s_run;
  s_runEnd->bar = s_bar;
  ensureRun();
  acmdReibFreeWork();
  s_run.candidateSkip = s_run.candidateIndex = 3;
  s_tables.prompt[1].guidance = 1;
  return ACD_PT_STARTED;
}

int32_t phaseEnd() {
  dropPreview();
  if (s_bar && s_bar->dragKit) s_bar->SetDragSuspended(0);
  if (s_bar) {
    if (s_bar->HasWindow()) {
      AGB_sCSys.block.tubeKind = pipeMode();
      s_savedConnect = s_bar->connectChoice;
      s_bar->DestroyWindow();
    }
    delete s_bar;
    s_bar = nullptr;
  }
  if (s_runEnd) {
    s_runEnd->SyncFigures();
    delete s_runEnd;
    s_runEnd = nullptr;
  }
  acmdDropTempDisplay(&s_run.tempMark);
  acmdReibaiWorkReset(&s_run, false);
  Acd_RootBaseDlg::ClearUpDownMode();
  return ACD_PT_ENDED;
}

int32_t phaseSuspend() {
  dropPreview();
  endKitDrag();
  s_run.suspendZid = BGB_sCSys.curZid;
  s_run.suspendWord = BGB_sCSys.lastPick.zid2;
  if (s_bar && s_bar->HasWindow()) {
    ShowWindow(s_bar->GetSafeHwnd(), SW_HIDE);
    AGB_sCSys.block.tubeKind = pipeMode();
    s_savedConnect = s_bar->connectChoice;
  }
  return ACD_PT_SUSPENDED;
}

// A branch set up again on its pipe where it was picked, with the outlet it had; the outlet as
// it now stands into `out`. False when it cannot stand there any more.
bool setUpAgain(ACC_CReibaiBunki& t, tagRVCT3* out) {
  const int outlet = t.outlet, locked = t.outletLocked, teeEnd = t.teeEndBuilt;
  const tagRPT3 teeEndAt = t.teeEnd;
  if (!alive(t.pipe) || t.SetPipe(t.pipe, t.pickPt, t.atPick) != 0) return false;
  if (teeEnd) t.SetTeeEnd(teeEndAt);
  t.outlet = std::min(outlet, t.hasThirdOutlet ? 2 : 1);
  t.outletLocked = 1;
  t.Track(t.pickPt, out, 1);
  t.outletLocked = locked;
  return true;
}

// A run resumed before the branches it leaves or ends at were made: each is set up again on its
// pipe at the place it was picked, in the drawing's settings as they now stand (the branch
// division may have changed while the step was away), with the outlet it had, and the run's end
// at it follows the outlet. False when a branch cannot stand there any more.
bool rebuildBranches() {
  if (!s_run.routePts || s_run.routePts->GetNum() == 0) return true;
  const uint32_t n = s_run.routePts->GetNum();
  if (s_run.startBranchPending && s_run.startBranchUsed && s_takeOut && !s_takeOut->spanGiven) {
    tagRVCT3 o{};
    if (!setUpAgain(*s_takeOut, &o)) return false;
    o = leavingOutlet(*s_takeOut, o);
    s_run.startBranchIsKit = s_takeOut->IsKit() ? 1 : 0;
    s_run.routePts->SetPt(s_run.atHead ? n - 1 : 0, o.e);
    s_run.startPick = o.e;
    const tagRPT3 d = o.e.Sub(o.s);
    const double l = d.Length();
    s_run.startDir = l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
  }
  // The branch the run ends at is set up again the same way; the run's end follows its outlet.
  if (s_run.endBranchUsed && s_endTakeOut && !s_endTakeOut->spanGiven && n >= 2) {
    tagRVCT3 o{};
    if (!setUpAgain(*s_endTakeOut, &o)) return false;
    s_run.endBranchIsKit = s_endTakeOut->IsKit() ? 1 : 0;
    s_run.routePts->SetPt(s_run.atHead ? 0 : n - 1, o.e);
  }
  if (s_runEnd) s_runEnd->active = 0;
  return true;
}

int32_t phaseResume() {
  if (BGB_sCSys.curZid == 0) return ACD_PT_RESUMED;
  // A rise or drop the route bars' rise/drop input set while the step was away moves the bar's
  // level one step.
  const int upDown = Acd_RootBaseDlg::GetUpDownMode();
  if (s_bar && upDown == 1) s_bar->StepUp();
  if (s_bar && upDown == 2) s_bar->StepDown();
  Acd_RootBaseDlg::ClearUpDownMode();
  if (s_bar && s_bar->HasWindow()) {
    ShowWindow(s_bar->GetSafeHwnd(), SW_SHOWNOACTIVATE);
    s_bar->connectChoice = s_savedConnect;
    s_bar->ShowConnectButtons();
    s_bar->UpdateSystemLock();
    s_bar->FillSystemCombo(BGB_sCSys.curZid, true);
  }
  accFocusMainWnd();
  BGB_sCSys.lastPick.zid2 = s_run.suspendWord;
  if (s_run.suspendZid && !bclbZidExistChk(s_run.suspendZid)) {
    // The drawing the step was suspended in is gone: the step starts over in the current one.
    s_run.suspendZid = BGB_sCSys.curZid;
    if (s_bar) s_bar->ShowAnnotationMode(s_run.suspendZid);
    return kAnsWindowGone;
  }
  if (s_run.routePts && s_run.routePts->GetNum() && !bclbZidExistChk(s_run.zid)) return kAnsWindowGone;
  if (s_bar) s_bar->ShowAnnotationMode(s_run.routePts && s_run.routePts->GetNum() ? s_run.zid : 0);
  // The pipe a branch of the run was to stand on went while the step was away, or the branch can
  // no longer stand there: the run starts over.
  if (!rebuildBranches()) return kAnsWindowGone;
  return ACD_PT_RESUMED;
}

int32_t phaseInput(tagBCD_WIZD_Save* rec) {
  // Refused at its start (another bar of the route family is open): the step draws nothing and
  // backs out at the first input it is given.
  if (!s_run.noRouteBarAtStart) return ACMD_ANS_CANCELLED;
  if (BGB_sParmData.eventWord & kEvCancelled) {
    // Escape drops the run in progress and goes back to its start.
    acmdReibFreeWork();
    return ACMD_ANS_CANCELLED;
  }
  if (s_run.routePts && s_run.routePts->GetNum() && !bclbZidExistChk(s_run.zid)) {
    acmdReibFreeWork();
    return ACD_PT_DONE;
  }
  switch (rec->inputGiven) {
    case 0: {
      const int32_t r = startPick(rec);
      if (r == ACD_PT_FIRST) noteDrawnSizes();
      return r;
    }
    case 1: return nextPick(rec);
    default: return complete(nullptr);
  }
}

int acmdReibaiStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = phaseStart(); break;
    case BCD_PHASE_INPUT: answer = phaseInput(w); break;
    case BCD_PHASE_EXEC: answer = complete(nullptr); break;
    case BCD_PHASE_END: answer = phaseEnd(); break;
    case BCD_PHASE_SUSPEND: answer = phaseSuspend(); break;
    case BCD_PHASE_RESUME: answer = phaseResume(); break;
    default: return 0;
  }
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

}  // namespace

ACMD_STEP(reibai, 501, acmdReibaiStep501);

bool acmdReibaiAwaitingStart() { return !s_run.routePts || s_run.routePts->GetNum() == 0; }

tagACD_ReibaiWork& acmdReibaiWork() { return s_run; }

int acmdReibaiDragStart(int16_t zid, double x, double y, double z) {
  bdragErase();
  BGB_CZum* zum = bgbZidToPtr(zid ? zid : BGB_sCSys.curZid);
  // The kit unturned about the origin; a kit that cannot be found leaves the image empty.
  ACC_CReibaiBunki kit;
  B_CListForm list;
  kit.KitImage(zum ? zum->firstSheet : nullptr, &list);
  if (bdragStartEntry(&list, nullptr, 0, 0, 0, 1) == 0) return -1;
  // While the kit follows the pointer the next point places it.
  s_tables.prompt[1].guidance = 0x4453;
  const tagRPT base{};
  bdragSetBasePoint(&base);
  (void)z;
  const tagRPT at{x, y};
  bdragDraw(&at, zum ? zum->zid : zid);
  return 0;
}
