// "bkobai" steps 501 and 502 (see Acmdbkob.h): the picks of the run, the slope dialogs and the
// work. The dialog of a step is an input of its own; it opens as soon as the input before it is
// taken, and its answer moves the step on.
#include "Acmdbkob.h"

#include <cmath>
#include <optional>
#include <vector>

#include "ACC_PipeKind.h"
#include "ACC_FigNode.h"
#include "ACD_BziKobai.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "brubberdel.h"
#include "propkit.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zchain.h"
#include "zhi_autohide.h"

// Gives a run of connected pipe members a slope in step 501, or a level with an angle of zero in
// step 502. Pick filters check each picked member and store what they accept in s_w and the shared
// chain, which later host calls read back. The first pick builds the chain and the second marks
// the run in it, so the level point pick, which takes marked members only, must follow both. A
// dialog's answer leads to a further pick, back, or on to work(), which changes the members
// through acmdKobaiSetSlope and then reports the warnings.
ACMD_SOURCE_INFO(".\\ACD\\Acmdbkob");

namespace {

constexpr int32_t kBack = 0x2000001;
constexpr uint32_t kBackFlag = 0x20000;
// Sub ids of a pipe elbow and a pipe branch: such a member may end the run with two joints.
constexpr uint16_t kSubElbow = ID_PIPE_ERUBO, kSubBranch = ID_PIPE_BUNKI, kSubStraightPipe = ID_PIPE_CHKN;

// Holds the status word at 1 while a step function runs. The initializer of kept runs before the
// constructor body, so it reads the old value; the destructor puts that value back on every return
// path.
struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The pipe sub-kind of a member as the slope steps class it: an any-angle elbow counts as an
// elbow and an any-angle branch as a branch; every other member answers the engine's sub id.
uint16_t pipeKind(B_FigNode* n) {
  const uint16_t sub = zfigBziGetSubID(n);
  if (sub == ID_PIPE_FREE_ERUBO) return kSubElbow;
  if (sub == ID_PIPE_FREE_BUNKI) return kSubBranch;
  return sub;
}

// The work of the two steps, kept between host calls.
struct KobaiWork {
  int32_t priority = 1;
  int32_t editEnd = 0;
  int32_t slopeGiven = 0;
  // In degrees, as acmdKobaiPickSlope computes it; the default slope, the dialog and the slope
  // pick all write here, and the last one wins.
  double angle = 0;
  double upper = 0;
  // The figure pointers are borrowed: a figure can be deleted between host calls while its pointer
  // stays here.
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  int32_t baseMode = 0;
  B_FigNode* baseMember = nullptr;
  tagRPT3 basePoint{0, 0, 0};
  double baseLevel = 0;
  bool cancelled = false;
  // The level point's pick: where it was picked, and the short segment across the member there
  // (the level mark) while it is shown.
  int32_t levelEntry = -1;
  tagRPT pickPos{0, 0};
  tagRPT mark[2] = {};
  int32_t markShown = 0;
  // step 502
  double level = 0;
  // True while level holds a value that the next opening of the step 502 dialog must show; when
  // false, that dialog starts from the run's own height.
  bool levelTaken = false;
};
KobaiWork s_w;

// The flag exists for its initializer, which registers the exit procedure once at start-up. That
// procedure empties both the work and the chain, so no figure pointer is kept past it.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    s_w = KobaiWork{};
    acmdKobaiChain() = Z_CChainInfo{};
  });
  return true;
}();

// Call it in pairs around a modal dialog, on and then off. The two picked end members are left
// out, so their display state is not touched here.
void emphasise(bool on) {
  for (B_FigNode* n : acmdKobaiRun())
    if (alive(n) && n != s_w.first && n != s_w.second) bdspVivid(n, on ? 0x10001 : 0x10000, 0);
}

// A pipe member of the air-conditioning kind that a pick may take.
bool eligible(const tagBCD_InputItem& it) {
  B_FigNode* n = it.node;
  // The order matters: n is null-checked and known to be alive before its kind is read. Only the
  // low 16 bits of kind hold the figure kind, hence the mask.
  return bclbZidExistChk(it.zid) && alive(n) && (n->kind & 0xFFFF) == FIG_KIND_MEMBER &&
         bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) != 1;
}

bool isDuct(B_FigNode* n) {
  Z_CBziComn b(n);
  return b.IsRectDuct() || b.IsRoundDuct();
}

// Compares the plan length with a tolerance that grows with the height: (0, 0, 500) is vertical,
// while (1, 0, 1000) is not, since 1 exceeds 0.000001. A zero vector also counts as vertical.
bool vertical(const tagRPT3& v) { return std::hypot(v.x, v.y) <= 1e-9 * std::max(1.0, std::fabs(v.z)); }

// A port whose direction cannot be read answers false, the same as one that is not vertical.
bool portVertical(B_FigNode* n, int port) {
  tagRPT3 v;
  return Z_CBzi(n, 1).GetCtrVct(port, &v) == 1 && vertical(v);
}

// The default slope of the first member's usage row: 1 / n of the initial settings.
void defaultSlope() {
  Z_CBziComn b(s_w.first);
  const ZGB_CShoki* shoki = b.GetShoki();
  const int16_t row = b.GetBziYoto();
  // The row is checked against the 60 usage rows before it indexes the table; without settings or
  // with a row outside 0 to 59, n is 0 and acdKobaiAngleOfN decides the angle for that.
  const int16_t n = shoki && row >= 0 && row < 60 ? shoki->pipeYoto[row].slope : 0;
  s_w.angle = acdKobaiAngleOfN(n);
  s_w.slopeGiven = 1;
  s_w.priority = 1;
}

// The level point of a pick on a member: a fitting's first port, the foot on a straight's axis.
bool levelPointOf(B_FigNode* n, const tagRPT3& pick, tagRPT3* out) {
  Z_CBzi b(n, 1);
  // A member that is not a straight has no axis to project on, so the pick position is ignored and
  // the point of its port 0 is used; a negative point number means there is none and the pick
  // fails.
  if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) {
    const int v = b.GetCtrNo(0);
    return v >= 0 && b.GetVectPoi(v, out) == 1;
  }
  tagRPT3 a, e;
  if (b.GetVectPoi(0, &a) != 1 || b.GetVectPoi(1, &e) != 1) return false;
  const double dx = e.x - a.x, dy = e.y - a.y, l2 = dx * dx + dy * dy;
  // The foot is sought in plan only, so a straight that stands vertical has no plan length and is
  // refused here, before the division by l2.
  if (l2 <= 0) return false;
  // k is the share of the axis from a to e at the foot. With a = (0, 0, 100), e = (1000, 0, 110)
  // and a pick at (250, 40), k is 0.25 and the result is (250, 0, 102.5). A foot beyond either end
  // is refused, not clamped.
  double k = ((pick.x - a.x) * dx + (pick.y - a.y) * dy) / l2;
  if (k < 0 || k > 1) return false;
  *out = {a.x + dx * k, a.y + dy * k, a.z + (e.z - a.z) * k};
  return true;
}

}  // namespace

// ---- pick checks -----------------------------------------------------------------------------

int acmdKobaiPickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!eligible(it)) return BCD_CB_REFUSE;
  B_FigNode* n = it.node;
  Z_CBzi b(n, 1);
  if (isDuct(n) || b.GetConnectNum() == 0) return BCD_CB_REFUSE;
  const uint16_t sub = pipeKind(n);
  // Any member other than an elbow or a branch must be an open end of the piping, with exactly one
  // joint, and that joint must not face straight up or down.
  if (sub != kSubElbow && sub != kSubBranch) {
    if (b.GetConnectNum() > 1) return BCD_CB_REFUSE;
    if (portVertical(n, b.GetConnectOwnNo(0))) return BCD_CB_REFUSE;
  }
  Z_CChainInfo& c = acmdKobaiChain();
  // Builds the chain starting from this member, replacing what an earlier pick left there.
  // s_w.first is set only once this has succeeded, so a refused pick does not change it.
  c.SetKeyScan(1000);
  if (c.GetChainInfoData(n, nullptr, 0) != 0) return BCD_CB_REFUSE;
  s_w.first = n;
  return 0;
}

int acmdKobaiPickSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!eligible(it) || it.node == s_w.first || isDuct(it.node)) return BCD_CB_REFUSE;
  B_FigNode* n = it.node;
  Z_CBzi b(n, 1);
  const uint16_t sub = pipeKind(n);
  if (b.GetConnectNum() == 0 || (sub != kSubElbow && sub != kSubBranch && b.GetConnectNum() > 1)) return BCD_CB_REFUSE;
  Z_CChainInfo& c = acmdKobaiChain();
  // Marks from an earlier second pick, taken or refused, must go first; otherwise members of that
  // run would still count as part of this one.
  c.FlagInitAll();
  if (c.ScanSetFigNo(n, 0) != 0) return BCD_CB_REFUSE;
  // Every member of the run is a pipe member; a sleeve stops it.
  for (int t = 0; t < c.GetCount(); ++t) {
    const Z_CChainInfo::Entry* e = c.GetEntry(t);
    // The chain can hold members beside the chosen run, such as side branches; those are unmarked
    // and do not affect the check.
    if (!e->marked) continue;
    if (e->figKind != FIG_KIND_MEMBER || e->kindCode == 0x4000 || e->kindCode == 0x5000) return BCD_CB_REFUSE;
  }
  s_w.second = n;
  return 0;
}

int acmdKobaiPickLevelPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  // Outside the input phase the filter accepts without checking, so the level point already stored
  // is left as it is.
  if (item && item->counter != BCD_PHASE_INPUT) return 0;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!eligible(it) || isDuct(it.node) || Z_CBziComn(it.node).GetConnectNum() == 0) return BCD_CB_REFUSE;
  // The chain index is tested before the entry is read: a negative one means the member is not in
  // the chain, and an unmarked entry lies in the chain but off the run.
  const int t = acmdKobaiChain().GetChainTblNo(it.node);
  if (t < 0 || !acmdKobaiChain().GetEntry(t)->marked) return BCD_CB_REFUSE;
  tagRPT3 p;
  if (!levelPointOf(it.node, it.point, &p)) return BCD_CB_REFUSE;
  s_w.baseMode = 1;
  s_w.baseMember = it.node;
  s_w.levelEntry = t;
  s_w.basePoint = p;
  s_w.priority = 1;
  s_w.pickPos = tagRPT{it.point.x, it.point.y};
  // A pick for which no cross segment can be worked out is still valid; only the mark is not
  // drawn.
  s_w.markShown = Z_CBzi(it.node, 1).GetCutChknSeg(&s_w.pickPos, s_w.mark) == 0 ? 1 : 0;
  return 0;
}

int acmdKobaiLevelMarkRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The mark is drawn in the view of the latest pick, the last entry of the list, so the count
  // must be above zero before it is indexed.
  if (s_w.markShown && rec && rec->pickList && rec->pickCount > 0)
    bclbSetRubSeg((*rec->pickList)[rec->pickCount - 1].zid, &s_w.mark[0], &s_w.mark[1], 0);
  return 0;
}

int acmdKobaiLevelMarkDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // Started before the checks below, so it happens even when there is no mark to draw.
  bdragStartEntry(nullptr, nullptr, 0, 0xFFFF, 0, 0);
  if (!s_w.markShown || !rec || !rec->pickList || rec->pickCount <= 0) return 0;
  B_CFormVctPt line;
  line.SetDefault(16);
  line.Add(tagRPT3{s_w.mark[0].x, s_w.mark[0].y, 0});
  line.Add(tagRPT3{s_w.mark[1].x, s_w.mark[1].y, 0});
  B_CListForm list;
  list.Entry(line);
  brubberDraw((*rec->pickList)[rec->pickCount - 1].zid, &list, 0, 0);
  return 0;
}

int acmdKobaiPickSlope(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!eligible(it) || isDuct(it.node) || bobjSend(it.node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return BCD_CB_REFUSE;
  tagRPT3 v;
  if (Z_CBzi(it.node, 1).GetCtrVct(0, &v) != 1) return BCD_CB_REFUSE;
  // The sign is dropped, so the direction in which the member was drawn does not matter: (100, 0,
  // 1) and (-100, 0, -1) both give about 0.573 degrees.
  s_w.angle = std::fabs(std::atan2(v.z, std::hypot(v.x, v.y)) * 180.0 / M_PI);
  s_w.slopeGiven = 1;
  return 0;
}

// The member only lends its height, so unlike acmdKobaiPickLevelPoint this does not ask for it to
// lie on the run or to have a joint.
int acmdKobaiPickLevelMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!eligible(it)) return BCD_CB_REFUSE;
  tagRPT3 p;
  if (!levelPointOf(it.node, it.point, &p)) return BCD_CB_REFUSE;
  s_w.level = p.z;
  s_w.levelTaken = true;
  return 0;
}

int acmdKobaiSelMember(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  return 0;
}

int acmdDdcSelMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  acmdKobaiSelMember(item, rec);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

namespace {

// ---- step records ----------------------------------------------------------------------------

template <size_t N>
struct StepDefs {
  AcmdStepTables<N> tables;
};

// The picks after the first are taken with the host words of a member pick (the second) and of a
// further pick (the rest).
StepDefs<5> s_d501;
// Built during static initialization into the tables of s_d501, which therefore has to be defined
// above it. The five entries are inputs 0 to 4: first end, second end, level point, slope dialog,
// slope pick. The switch in acmdKobaiStep501 and the targets in slopeDialog501 rely on this order.
tagBCD_WIZD_Save s_rec501 = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(
      w, acmdSteps_bkobai, 608, {},
      {{.guidance = 17434, .inputMode = 0x100, .selMode = 1, .selCond = &acmdKobaiSelMember, .pickFilter = &acmdKobaiPickFirst},
       {.guidance = 17435, .pickHost1 = 0x00FF0500, .inputMode = 0x100, .selMode = 1, .selCond = &acmdKobaiSelMember,
        .pickFilter = &acmdKobaiPickSecond},
       {.guidance = 16946, .pickHost1 = 0x00FF0700, .inputMode = 0x101, .drag = &acmdKobaiLevelMarkRubber,
        .selMode = 1, .selCond = &acmdDdcSelMember, .pickFilter = &acmdKobaiPickLevelPoint},
       {.guidance = 69, .pickHost1 = 0x00FF0700, .inputMode = 0x100, .drag = &acmdKobaiLevelMarkDrag, .selMode = 1},
       {.guidance = 17432, .pickHost1 = 0x00FF0700, .inputMode = 0x100, .selMode = 1, .selCond = &acmdDdcSelMember,
        .pickFilter = &acmdKobaiPickSlope}},
      s_d501.tables);
  return w;
}();

StepDefs<4> s_d502;
// Four inputs here: first end, second end, level dialog, level pick. Changing their order means
// changing the targets 3 and 4 in levelDialog502 as well.
tagBCD_WIZD_Save s_rec502 = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(
      w, acmdSteps_bkobai, 472, {},
      {{.guidance = 17434, .inputMode = 0x100, .selMode = 1, .selCond = &acmdKobaiSelMember, .pickFilter = &acmdKobaiPickFirst},
       {.guidance = 17435, .pickHost1 = 0x00FF0500, .inputMode = 0x100, .selMode = 1, .selCond = &acmdKobaiSelMember,
        .pickFilter = &acmdKobaiPickSecond},
       {.guidance = 68, .pickHost1 = 0x00FF0700, .inputMode = 0x100, .selMode = 1},
       {.guidance = 16946, .pickHost1 = 0x00FF0700, .inputMode = 0x100, .selMode = 1, .selCond = &acmdDdcSelMember,
        .pickFilter = &acmdKobaiPickLevelMember}},
      s_d502.tables);
  return w;
}();

// The move from input `from` to input `to` (past the last input: the work).
int32_t moveTo(int from, int to) { return BCD_TAKE_STAY + (to - from); }

bool hasStraightPipe() {
  for (B_FigNode* n : acmdKobaiRun())
    if (pipeKind(n) == kSubStraightPipe) return true;
  return false;
}

BGB_CSheet* runSheet() { return s_w.first ? accNodeSheet(s_w.first) : nullptr; }

// The dialog of step 501, opened from input `cur`; the status word that moves the step on.
int32_t slopeDialog501(int cur) {
  ACD_CBziKobaiSet dlg(bwndGetMainFrame());
  dlg.m_dAngle = s_w.angle;
  dlg.m_nEditEnd = 0;
  dlg.m_bSlopeGiven = s_w.slopeGiven;
  dlg.m_nPriority = s_w.priority;
  dlg.m_BasePoint = tagRPT{s_w.basePoint.x, s_w.basePoint.y};
  dlg.m_bBaseMode = s_w.baseMode;
  dlg.m_dBaseLevel = s_w.basePoint.z;
  for (const tagRPT3& p : acmdKobaiRunPolyline()) dlg.m_Route.Add(p);
  dlg.m_pSheet = runSheet();
  emphasise(true);
  const INT_PTR r = dlg.DoModal();
  emphasise(false);
  // The flag covers one opening of the dialog. The branches that lead to a new opening set it
  // again, directly or through defaultSlope().
  s_w.slopeGiven = 0;
  switch (r) {
    case IDOK:
      s_w.angle = dlg.m_dAngle;
      s_w.priority = dlg.m_nPriority;
      s_w.upper = dlg.m_dUpper;
      // The base level is taken over only when a level point was picked for this run.
      if (s_w.baseMode) s_w.baseLevel = dlg.m_dBase;
      s_w.cancelled = false;
      return moveTo(cur, 5);
    case IDC_KOBAI_TAKE_SLOPE:
      // The angle typed so far is kept, so it is what the dialog shows again unless the pick at
      // input 4 replaces it.
      s_w.angle = dlg.m_dAngle;
      s_w.slopeGiven = 1;
      s_w.editEnd = 0;
      return moveTo(cur, 4);
    // Going back drops the level point, its mark and the edited slope, so the next opening starts
    // from the defaults again.
    case IDC_KOBAI_BS:
      brubberDelete(0);
      defaultSlope();
      s_w.baseMode = 0;
      s_w.baseMember = nullptr;
      s_w.markShown = 0;
      return kBack;
    default:
      // Cancelling also moves on to the work, which sees the flag and ends the step without
      // changing the run. IDOK clears the flag, so it cannot carry over into a later run.
      s_w.cancelled = true;
      return moveTo(cur, 5);
  }
}

// The dialog of step 502, opened from input `cur`.
int32_t levelDialog502(int cur) {
  ACD_CBziKobaiDel dlg(bwndGetMainFrame());
  if (s_w.levelTaken) {
    dlg.m_dLevel = s_w.level;
  } else {
    // The level at the run's upstream end.
    const std::vector<tagRPT3> line = acmdKobaiRunPolyline();
    // A run without points opens the dialog at level 0.
    dlg.m_dLevel = line.empty() ? 0 : line.front().z;
  }
  dlg.m_pSheet = runSheet();
  emphasise(true);
  const INT_PTR r = dlg.DoModal();
  emphasise(false);
  switch (r) {
    case IDOK:
      s_w.level = dlg.m_dLevel;
      s_w.cancelled = false;
      s_w.levelTaken = false;
      return moveTo(cur, 4);
    case IDC_KOBAI_BS: s_w.levelTaken = false; return kBack;
    case IDC_KOBAI_TAKE_LEVEL:
      s_w.level = dlg.m_dLevel;
      // Keeps the level typed so far for the next opening; a member picked at input 3 overwrites
      // it. The other answers clear the flag, so a later run does not start with this level.
      s_w.levelTaken = true;
      return moveTo(cur, 3);
    default:
      s_w.cancelled = true;
      s_w.levelTaken = false;
      return moveTo(cur, 4);
  }
}

int32_t work(double upper, double angle, bool autoHide = false) {
  if (s_w.cancelled) return ACMD_ANS_EXEC;
  ACD_CKb1ErrParmArray warnings;
  {
    // The optional lets one block serve both steps: the entry exists only when autoHide is set,
    // and it is destroyed at the closing brace, before the warnings are shown and the view is
    // redrawn.
    std::optional<ZHI_CAutoHideSectionEntry> hide;
    if (autoHide) hide.emplace();
    acmdKobaiSetSlope(upper, angle, &warnings, s_w.first);
  }
  acmdKobaiReportWarnings(warnings);
  bwndRedrawCmd(BGB_sCSys.curZid);
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdKobaiStep501(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec501;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const int cur = rec->curInput;
  // Back is handled before the phase switch, so no dialog opens for it. Input 4 is a side trip
  // from the dialog and answers as cancelled; the other inputs answer with a plain step back.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kBackFlag))
    return end(cur == 4 ? bcdRedraw(ACMD_ANS_CANCELLED) : kBack);
  switch (item->counter) {
    case BCD_PHASE_START:
      // The work outlives a run, so the level point and mark of the previous one are switched off
      // before the first pick.
      s_w.baseMode = 0;
      s_w.markShown = 0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      switch (cur) {
        case 0: defaultSlope(); return end(ACMD_ANS_TAKEN);
        case 1:
          s_w.editEnd = 0;
          s_w.baseMode = 0;
          s_w.baseMember = nullptr;
          // A run of pipes takes a level point next; any other goes on to the dialog.
          if (hasStraightPipe()) return end(ACMD_ANS_TAKEN);
          return end(bcdRedraw(slopeDialog501(cur)));
        case 2:
        case 3:
        case 4: return end(slopeDialog501(cur));
        // Reached at input 5, past the last record entry, which is where moveTo(cur, 5) leads
        // after OK or cancel.
        default: return end(work(s_w.upper, s_w.angle, true));
      }
    case BCD_PHASE_EXEC: return end(work(s_w.upper, s_w.angle, true));
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

int acmdKobaiStep502(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec502;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const int cur = rec->curInput;
  // The same rule as in step 501, with input 3 as the side trip from the dialog.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kBackFlag))
    return end(cur == 3 ? bcdRedraw(ACMD_ANS_CANCELLED) : kBack);
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      switch (cur) {
        // A level taken in an earlier run must not be offered for this one, so the dialog will
        // read the height of the new run.
        case 0: s_w.levelTaken = false; return end(ACMD_ANS_TAKEN);
        case 1:
        case 2:
        case 3: return end(levelDialog502(cur));
        // The chosen level goes in as the upper level and the angle is 0, so the slope routine of
        // step 501 serves this step too, here without the auto-hide entry.
        default: return end(work(s_w.level, 0));
      }
    case BCD_PHASE_EXEC: return end(work(s_w.level, 0));
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bkobai, 501, acmdKobaiStep501);
ACMD_STEP(bkobai, 502, acmdKobaiStep502);
ACMD_STEP_SOURCE(bkobai);
