// "batdisp" step 505: the UP/DN annotation of a vertical run. The user picks the member where
// the run leaves the plan; the step follows the joined members to where the run is level again
// (or lets the user pick the end member), marks the start and the direction, and places the
// member's annotation with an UP/DN text as its first line, tied to the run. The level reference
// and the two text options are chosen on the list bar (template 4614) in the command bar.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACMDBATD.h"
#include "ACC_MainDataGuard.h"
#include "AcmdSelCond.h"
#include "adl_dialog.h"
#include "bdl_listctrl.h"
#include "codekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventlib.h"
#include "zbo_updn.h"
#include "zbo_updnrun.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

namespace {

// Runs one annotation as a wizard with three inputs: start pick, end pick and text position. The
// start pick fills W, follows the joined members and skips the end pick when that succeeds. Drag
// preview and final drawing share one text routine, which reads the bar's current choices while
// the bar is open. The pickers, the drag and the phase handler all work on W: the end tap must be
// set before angles, bar rows and direction mark are derived from it, and the run must stand until
// its highlight and marks are removed.
constexpr int kBarTemplate = 4614;
enum : int { IDC_UPDN_LIST = 3588, IDC_UPDN_APPEND = 3589, IDC_UPDN_TCB = 3590 };

// The work of the step (process-wide): the run (first member first), its taps, the text place,
// the angle candidates and the two marks.
struct UpDnWork {
  // Plain node pointers, so they are tested with alive() before the drawing code uses them. The
  // run always starts with the picked member; following or picking an end only changes what comes
  // after it.
  std::vector<B_FigNode*> run;
  int16_t zid = 0;
  tagRPT startPick{};
  int16_t startTap = 0;
  int16_t endTap = -1;
  tagRPT textPos{};
  uint8_t hide = 0;
  // 1 when the run was followed without the user's help; the wizard then skips the end input and
  // steps back differently on cancel.
  int autoEnd = 0;
  // Kept sorted and free of duplicates by acmdBatdUpDnAddAngle; index points into it and has to be
  // set again after each rebuild.
  std::vector<double> angles;
  int index = 0;
  BDP_HTEMP startMark = 0, dirMark = 0;
} W;

// The bar's choices, kept between runs: reference (1 top, 2 centre, 0 bottom), "UP/DN" after
// the level, the 天･芯･地 words.
uint8_t s_reference = 0, s_append = 0, s_tcb = 0;

AcmdStepRecord<3> s_rec;
// Built during static initialisation. The entries are the three inputs in order, and the guidance
// of the third is replaced at run time according to how the end was found.
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(
    s_rec, acmdBatdSteps(), {},
    {{.guidance = 17536, .pick = {}, .selMode = 1, .selCond = acmdSelCondMemberResetItem,
      .pickFilter = acmdBatdUpDnStartPick},
     {.guidance = 17537, .pick = {}, .selMode = 1, .selCond = acmdSelCondMemberResetItem,
      .pickFilter = acmdBatdUpDnEndPick},
     {.guidance = 17538, .pick = {}, .inputMode = 0x100, .drag = acmdBatdUpDnDrag, .selMode = 1}});

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool memberKind(B_FigNode* n) {
  const uint32_t k = acmdBatdFullKind(n) & 0xFFFF;
  return k == 0x500 || k == 0x600;
}
// Asked before the run's nodes are touched, since the drawing may have been closed while the step
// was waiting.
bool drawingThere() { return bclbZidExistChk(W.zid) != 0; }

// ---- the list bar ---------------------------------------------------------------------------

class ACD_CBatdUpDn : public ADL_CDialog {
 public:
  explicit ACD_CBatdUpDn(HWND parent);
  void acdBatdUpDnSetRun(B_FigNode* first, int16_t startTap, int16_t endTap, uint8_t several);
  void acdBatdUpDnGetChoice(uint8_t* reference, uint8_t* append, uint8_t* tcb) const;
  void acdBatdUpDnSetChecks(uint8_t reference, uint8_t append, uint8_t tcb);
  void acdBatdUpDnFillList(uint8_t reference);

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // What the row texts are computed from. It must be set through acdBatdUpDnSetRun before the list
  // is filled.
  B_FigNode* m_first = nullptr;
  int16_t m_startTap = 0, m_endTap = -1;
  uint8_t m_several = 0;
  BIF_CListCtrl m_list;
};

using K = ADL_CtlKind;
const ADL_CtlDef kBarControls[] = {
    {IDC_UPDN_LIST, K::List, nullptr, 4, 3, 150, 40, false, nullptr, false},
    {IDC_UPDN_APPEND, K::Check, "UP/DNを後ろに付加", 160, 4, 90, 10, false, nullptr, false},
    {IDC_UPDN_TCB, K::Check, "天･芯･地表現する", 160, 18, 90, 10, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 160, 31, 40, 13, false, nullptr, false},
};
const ADL_DlgTemplate kBarTemplateDef = {kBarTemplate, nullptr, 256, 46, "ＭＳ Ｐゴシック", 9, kBarControls,
                                         static_cast<int>(sizeof(kBarControls) / sizeof(kBarControls[0]))};

ACD_CBatdUpDn* s_bar = nullptr;
// Static because the dialog is given its address and is itself deleted on each close.
RECT s_barRect{};

ACD_CBatdUpDn::ACD_CBatdUpDn(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kBarTemplateDef, parent) {}

BOOL ACD_CBatdUpDn::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_list.SubclassDlgItem(IDC_UPDN_LIST, this);
  m_list.InitNewCtrl();
  RECT client{};
  m_list.GetClientRect(&client);
  const int width = client.right - client.left;
  m_list.AddColumn("", width * 2 / 10, 0);
  m_list.AddColumn("", width * 8 / 10, 0);
  return TRUE;
}

void ACD_CBatdUpDn::acdBatdUpDnSetRun(B_FigNode* first, int16_t startTap, int16_t endTap, uint8_t several) {
  m_first = first;
  m_startTap = startTap;
  m_endTap = endTap;
  m_several = several;
}

void ACD_CBatdUpDn::acdBatdUpDnGetChoice(uint8_t* reference, uint8_t* append, uint8_t* tcb) const {
  *append = IsCtlChecked(IDC_UPDN_APPEND) ? 1 : 0;
  *tcb = IsCtlChecked(IDC_UPDN_TCB) ? 1 : 0;
  // Without exactly one selected row the reference is left as the caller set it, so callers pass
  // in a usable value beforehand.
  if (m_list.GetSelectedCount() == 1) *reference = static_cast<uint8_t>(m_list.GetItemData(m_list.GetSelectedItem()));
}

void ACD_CBatdUpDn::acdBatdUpDnSetChecks(uint8_t, uint8_t append, uint8_t tcb) {
  CheckCtl(IDC_UPDN_TCB, tcb != 0 ? BST_CHECKED : BST_UNCHECKED);
  // The word option implies the suffix: with tcb 1 and append 0 the suffix box still appears
  // checked, and it is locked until tcb is switched off.
  CheckCtl(IDC_UPDN_APPEND, tcb != 0 || append != 0 ? BST_CHECKED : BST_UNCHECKED);
  EnableCtl(IDC_UPDN_APPEND, tcb == 0);
}

// Rebuilds the three rows, each with the finished text for its own reference, so the user compares
// results rather than option names. The check boxes are read here and must be up to date before
// the call.
void ACD_CBatdUpDn::acdBatdUpDnFillList(uint8_t reference) {
  m_list.DeleteAllItems();
  struct Row {
    const char* name;
    uint8_t data;
  };
  const Row rows[3] = {{"上端", 1}, {"中心", 2}, {"下端", 0}};
  for (int i = 0; i < 3; ++i) {
    const int row = m_list.InsertItem(i, rows[i].name);
    if (row < 0) continue;
    // The row carries the reference code, which differs from its position: rows 0, 1, 2 hold 1, 2,
    // 0.
    m_list.SetItemData(row, rows[i].data);
    ZBO_CUpDnMakeTextParm make;
    make.member = m_first;
    make.startTap = m_startTap;
    make.endTap = m_endTap;
    make.reference = rows[i].data;
    make.append = IsCtlChecked(IDC_UPDN_APPEND) ? 1 : 0;
    make.topCentreBottom = IsCtlChecked(IDC_UPDN_TCB) ? 1 : 0;
    make.several = m_several;
    m_list.SetItemText(row, 1, zboUpDnMakeText(&make) ? make.text : "");
  }
  // Turns the reference code back into a row: 0 gives row 2, 2 gives row 1, and 1 gives row 0.
  const int want = reference == 0 ? 2 : reference == 2 ? 1 : 0;
  if (!m_list.SetSelectedItem(want)) m_list.SetSelectedItem(0);
}

bool ACD_CBatdUpDn::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_UPDN_TCB) {
    const bool on = IsCtlChecked(IDC_UPDN_TCB) != 0;
    // Done before the refill, because the row texts are made from the state of both boxes.
    if (on) CheckCtl(IDC_UPDN_APPEND, BST_CHECKED);
    EnableCtl(IDC_UPDN_APPEND, !on);
    acdBatdUpDnFillList(0);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_UPDN_APPEND) {
    acdBatdUpDnFillList(0);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- run, taps and angles -------------------------------------------------------------------

tagRPT tapPoint(B_FigNode* m, int tap) {
  // A tap's plan position is the second point of its segment. A member that does not answer, or
  // has no such tap, yields the origin.
  ZFG_BziTapList taps;
  if (!m || bobjSend(m, ZFG_MSG_TAPS, &taps) != 0) return tagRPT{0, 0};
  for (const tagZOB_BziTappInfo& t : taps.taps)
    if (t.port == tap) return tagRPT{t.seg[1].x, t.seg[1].y};
  return tagRPT{0, 0};
}

// The outward axis of a tap (z compared between the run's ends).
tagRPT3 tapAxis(B_FigNode* m, int tap) {
  Z_CBzi bzi(m, 0);
  tagRPT3 v{0, 0, 0};
  bzi.GetCtrVct(tap, &v);
  return v;
}

}  // namespace

void acmdBatdUpDnAddAngle(const tagRPT& a, const tagRPT& b) {
  if (lchkposPtPt(&a, &b) != 0) return;   // coinciding points give no direction
  double t = lfigGetPtPtAng(&a, &b);
  // Folds the direction into the range above -90 up to 90, so text along the line is not upside
  // down and both directions of a line count as one: 210 becomes 30, 270 becomes 90, and 300
  // becomes -60 on the next line.
  if (lfigCmprAng(t, 90) > 0 && lfigCmprAng(t, 270) <= 0) t -= 180;
  if (t > 270) t -= 360;
  for (double x : W.angles)
    if (lfigCmprAng(x, t) == 0) return;
  // The search relies on the list already being in the order of this same comparison, which holds
  // because each insertion goes through here and the starting pair 0, 90 is ascending.
  W.angles.insert(std::upper_bound(W.angles.begin(), W.angles.end(), t,
                                   [](double x, double y) { return acmdCmprAngCallback(&x, &y) < 0; }),
                  t);
}

namespace {

// Negative angles are sorted ahead of 0, so its position varies: with -60 added the list is -60,
// 0, 90 and the level text is index 1.
int indexOfZero() {
  for (size_t i = 0; i < W.angles.size(); ++i)
    if (lfigCmprAng(W.angles[i], 0) == 0) return int(i);
  return 0;
}

// Falls back to 0 when the index lies outside the list, for example after the angles were cleared.
double currentAngle() { return W.index >= 0 && size_t(W.index) < W.angles.size() ? W.angles[size_t(W.index)] : 0.0; }

// The plan segment of a tap's axis: one unit from inside the part out to the tap.
void tapSegment(B_FigNode* m, int tap, tagRPT* a, tagRPT* b) {
  *b = tapPoint(m, tap);
  // For a vertical axis x and y are 0, both points coincide, and acmdBatdUpDnAddAngle then drops
  // the direction.
  const tagRPT3 d = tapAxis(m, tap);
  *a = tagRPT{b->x - d.x, b->y - d.y};
}

}  // namespace

// Collects the candidates the user can turn through: level and upright, the plan line from start
// to end, and the axes of both end taps. Call it again whenever the end tap changes, then reset
// the index.
void acmdBatdUpDnAngles() {
  W.angles = {0, 90};
  if (W.run.empty()) return;
  B_FigNode* first = W.run.front();
  B_FigNode* last = W.run.back();
  acmdBatdUpDnAddAngle(tapPoint(first, W.startTap), tapPoint(last, W.endTap));
  tagRPT a, b;
  tapSegment(first, W.startTap, &a, &b);
  acmdBatdUpDnAddAngle(a, b);
  tapSegment(last, W.endTap, &a, &b);
  acmdBatdUpDnAddAngle(a, b);
}

int acmdBatdUpDnTap(B_FigNode* member, const tagRPT& point, int16_t* tap) {
  ZFG_BziTapList taps;
  if (!member || bobjSend(member, ZFG_MSG_TAPS, &taps) != 0 || taps.taps.empty()) return 0;
  // The taps by their plan distance from the point (the first of equally near ones first); the
  // first level one (within 10 degrees) is the start, else the nearest. The branch taps of a tee
  // are passed over unless the tee is started on its tap 1.
  std::vector<const tagZOB_BziTappInfo*> order;
  for (const tagZOB_BziTappInfo& t : taps.taps) order.push_back(&t);
  // The sort has to be stable so that equally near taps keep the member's own order.
  std::stable_sort(order.begin(), order.end(), [&](const tagZOB_BziTappInfo* x, const tagZOB_BziTappInfo* y) {
    return std::hypot(x->seg[1].x - point.x, x->seg[1].y - point.y) <
           std::hypot(y->seg[1].x - point.x, y->seg[1].y - point.y);
  });
  char code[16] = {};
  Z_CBziComn comn(member);
  comn.GetBuzaiCode(code);
  // The kind is compared from the fifth character on; a shorter code gives an empty kind and is
  // not treated as a tee.
  const std::string kind(std::strlen(code) > 4 ? code + 4 : "");
  const bool tee = kind == "T42S00" || kind == "T42L00" || kind == "T92S00" || kind == "T92L00";
  for (const tagZOB_BziTappInfo* t : order) {
    if (tee && t->port != 1) continue;
    const tagRPT3 d = tapAxis(member, t->port);
    // The angle of the axis above the plan: (1, 0, 0.1) gives about 5.7 degrees and counts as
    // level, while (1, 0, 1) gives 45 and does not.
    const double elev = std::atan2(d.z, std::hypot(d.x, d.y)) * 180 / 3.14159265358979323846;
    if (elev >= -10 && elev <= 10) {
      *tap = static_cast<int16_t>(t->port);
      return 1;
    }
  }
  *tap = static_cast<int16_t>(order.front()->port);
  // This fallback takes the nearest tap whatever its port or slope, also on a tee whose tap 1 is
  // not level.
  return 1;
}

// Follows the run from the start tap and sets the end tap. A result of 1 means an end was settled,
// even if only on the first member; 0 means the user has to pick it.
int acmdBatdUpDnRun() {
  if (W.run.empty()) return 0;
  W.run.resize(1);
  B_FigNode* first = W.run.front();
  // Axes point outward, so the far end of a run that leaves in the same slope has the opposite z.
  // A level start gives 0 and is matched by a level end; a start of -0.1 looks for 0.1.
  const double d0 = -tapAxis(first, W.startTap).z;
  Z_CBzi bzi(first, 0);
  // A member with a single tap has nowhere to go on to, so it starts and ends there.
  if (bzi.GetFlngCnt() == 1) {
    W.endTap = W.startTap;
    return 1;
  }
  int16_t tap = W.startTap;
  // The tap goes in as the entry and comes back as the tap to leave by.
  if (!zboGetMultiUpDnCtr(first, &tap)) return 0;
  B_FigNode* cur = first;
  auto ends = [&](B_FigNode* m, int16_t t) { return lfigCmpr1D(tapAxis(m, t).z, d0) == 0; };
  if (ends(cur, tap)) {
    W.endTap = tap;
    return 1;
  }
  // At most three members are added, so a run has four at the longest.
  for (int step = 0; step < 3; ++step) {
    Z_CBziComn comn(cur);
    int conn = -1;
    for (int i = 0; i < comn.GetConnectNum(); ++i)
      if (comn.GetConnectOwnNo(i) == tap) conn = i;
    if (conn < 0 || comn.GetConnectSetugo(conn) != 0) break;
    B_FigNode* next = comn.GetConnectNode(conn);
    // The neighbour's own number for the shared joint, which becomes the entry tap for the next
    // move.
    int16_t at = comn.GetConnectCtrNo(conn);
    // A member already in the run would lead round in a circle, so it ends the search just as a
    // dead one does.
    if (!alive(next) || std::find(W.run.begin(), W.run.end(), next) != W.run.end()) break;
    W.run.push_back(next);
    cur = next;
    tap = at;
    if (!zboGetMultiUpDnCtr(cur, &tap)) break;
    if (ends(cur, tap)) {
      W.endTap = tap;
      return 1;
    }
  }
  // No level end within reach: the run is its first member, ending at its next tap.
  W.run.resize(1);
  tap = W.startTap;
  zboGetMultiUpDnCtr(first, &tap);
  W.endTap = tap;
  return 1;
}

// Tests the whole run before changing any display. One dead member empties the run and returns 0;
// with the drawing gone nothing is touched and the result is 1.
int acmdBatdUpDnHighlight(int on) {
  if (!drawingThere()) return 1;
  for (B_FigNode* m : W.run)
    if (!alive(m)) {
      W.run.clear();
      return 0;
    }
  for (B_FigNode* m : W.run) bdspVivid(m, on ? 0x10001 : 0x10000, 0);
  return 1;
}

int acmdBatdUpDnTapOutline(B_FigNode* member, int tap, B_CListForm* list) {
  if (tap < 0 || !list) return 0;
  Z_CBzi bzi(member, 1);
  tagZOB_BziTapInf inf;
  if (!bzi.GetBziTapInf(tap, 1, 0, 0, &inf)) return 0;
  // Here the tap is shown as an area through four of its points; otherwise a single line across it
  // is used.
  if (bzi.ChkTate(tap, 0)) {
    B_CFormVctPt poly;
    for (int i : {1, 3, 9, 7}) poly.Add(inf.pt[i]);
    list->Entry(poly);
    return 1;
  }
  // The cross segment nearer the level, lengthened by a tenth at each end.
  auto slope = [](const tagRPT3& a, const tagRPT3& b) {
    return std::fabs(std::atan2(b.z - a.z, std::hypot(b.x - a.x, b.y - a.y)));
  };
  const bool second = slope(inf.pt[2], inf.pt[8]) <= slope(inf.pt[4], inf.pt[6]);
  const tagRPT3 a = second ? inf.pt[2] : inf.pt[4], b = second ? inf.pt[8] : inf.pt[6];
  // A line from x 0 to 100 is drawn from -10 to 110.
  const double dx = (b.x - a.x) * 0.1, dy = (b.y - a.y) * 0.1;
  B_CFormVctPt seg;
  seg.closed = 0;
  seg.Add(tagRPT3{a.x - dx, a.y - dy, 0});
  seg.Add(tagRPT3{b.x + dx, b.y + dy, 0});
  list->Entry(seg);
  return 1;
}

// Bit 1 of which stands for the start mark, bit 2 for the direction mark. A chosen mark is removed
// first and redrawn only when on is set, so repeated calls do not pile up figures.
void acmdBatdUpDnMarks(int on, int which) {
  if (!drawingThere() || W.run.empty() || !alive(W.run.front())) return;
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  if (which & 1) {
    if (W.startMark > 1) bdspTempDel(&W.startMark);
    W.startMark = 0;
    if (on) {
      B_CListForm list;
      if (acmdBatdUpDnTapOutline(W.run.front(), W.startTap, &list)) W.startMark = bdspTempFig(W.zid, &info, &list, 0);
    }
  }
  if (which & 2) {
    if (W.dirMark > 1) bdspTempDel(&W.dirMark);
    W.dirMark = 0;
    if (on && alive(W.run.back())) {
      B_CListForm list;
      acmdBatdUpDnTapOutline(W.run.back(), W.endTap, &list);
      const tagRPT p = tapPoint(W.run.front(), W.startTap), q = tapPoint(W.run.back(), W.endTap);
      // A run that ends straight above or below its start has no plan direction, so just the end
      // tap's outline is shown.
      if (lchkposPtPt(&p, &q) == 0) {
        // The arrow from P to Q, a tenth short at each end, with two head lines at Q.
        const tagRPT s{p.x + (q.x - p.x) * 0.1, p.y + (q.y - p.y) * 0.1};
        const tagRPT e{q.x - (q.x - p.x) * 0.1, q.y - (q.y - p.y) * 0.1};
        B_CFormVctPt shaft;
        shaft.closed = 0;
        shaft.Add(tagRPT3{s.x, s.y, 0});
        shaft.Add(tagRPT3{e.x, e.y, 0});
        list.Entry(shaft);
        for (double turn : {30.0, -30.0}) {
          // Both shaft ends are turned about Q by 30 degrees either way. With P (0,0) and Q
          // (100,0) the shaft runs from x 10 to 90, and one head line from about (76.6, -13.5) to
          // (91.3, -5); the other mirrors it.
          const double r = turn * 3.14159265358979323846 / 180, c = std::cos(r), sn = std::sin(r);
          const tagRPT a{q.x + (s.x - q.x) * c - (s.y - q.y) * sn, q.y + (s.x - q.x) * sn + (s.y - q.y) * c};
          const tagRPT b{q.x + (e.x - q.x) * c - (e.y - q.y) * sn, q.y + (e.x - q.x) * sn + (e.y - q.y) * c};
          const tagRPT from{a.x + (q.x - a.x) * 0.7, a.y + (q.y - a.y) * 0.7};
          B_CFormVctPt head;
          head.closed = 0;
          head.Add(tagRPT3{from.x, from.y, 0});
          head.Add(tagRPT3{b.x, b.y, 0});
          list.Entry(head);
        }
      }
      if (list.GetEntryNum()) W.dirMark = bdspTempFig(W.zid, &info, &list, 0);
    }
  }
}

namespace {

void barRefresh() {
  if (!s_bar) return;
  // The new run has to be handed over before the refill, which computes the texts from it.
  s_bar->acdBatdUpDnSetRun(W.run.empty() ? nullptr : W.run.front(), W.startTap, W.endTap, W.run.size() > 1 ? 1 : 0);
  s_bar->acdBatdUpDnFillList(s_reference);
}

void barShow(bool on) {
  // SW_SHOWNA shows the bar without activating it, so the drawing window keeps the input.
  if (s_bar && s_bar->HasWindow()) ShowWindow(s_bar->m_hWnd, on ? SW_SHOWNA : SW_HIDE);
}

// Must run while W.run still holds the old members, since both calls work from it.
void clearAll() {
  acmdBatdUpDnHighlight(0);
  acmdBatdUpDnMarks(0, 3);
}

}  // namespace

void acmdBatdUpDnBarOpen() {
  if (!s_bar) {
    s_bar = new ACD_CBatdUpDn(nullptr);
    s_bar->SetRectPtr(&s_barRect);
    s_bar->Create(kBarTemplate, bwndGetMainFrame(nullptr));
  }
  // Run, check boxes, then list: the rows depend on the first two. An existing bar is reused and
  // only brought up to date.
  s_bar->acdBatdUpDnSetRun(W.run.empty() ? nullptr : W.run.front(), W.startTap, W.endTap, W.run.size() > 1 ? 1 : 0);
  s_bar->acdBatdUpDnSetChecks(s_reference, s_append, s_tcb);
  barShow(true);
  s_bar->acdBatdUpDnFillList(s_reference);
}

void acmdBatdUpDnBarClose() {
  if (!s_bar) return;
  if (s_bar->HasWindow()) {
    // Read before the window is destroyed, because the choices live in its controls; they are the
    // defaults at the next opening.
    s_bar->acdBatdUpDnGetChoice(&s_reference, &s_append, &s_tcb);
    s_bar->DestroyWindow();
  }
  delete s_bar;
  s_bar = nullptr;
}

bool acmdBatdUpDnBarIsOpen() { return s_bar && s_bar->HasWindow(); }

// With a list it only adds the preview to it; with null it creates the figures, replaces the first
// text and ties it to the run. False means that some stage failed.
bool acmdBatdUpDnText(const tagRPT& point, B_CListForm* list) {
  if (W.run.empty() || !alive(W.run.front())) return false;
  B_FigNode* first = W.run.front();
  tagZBO_BuzaiBokiDraw rec;
  acmdBatdDrawRecInit(rec, first, false);
  rec.x = point.x;
  rec.y = point.y;
  rec.leadX = W.startPick.x;
  rec.leadY = W.startPick.y;
  rec.flag49 = 0;
  rec.angleGiven = 1;
  rec.memberTexts = 0;
  rec.hide = W.hide;
  rec.param = currentAngle();
  ZBO_CBokiNarabi narabi;
  narabi.word = 4;
  narabi.word2 = 0;
  narabi.MakeCondition(&rec, -18);
  if (!narabi.LineUp(&rec)) return false;
  // The line-up result is carried over as raw bytes, four and then two, and has to be marked valid
  // before the record is drawn.
  std::memcpy(rec.narabi, &narabi.word, 4);
  std::memcpy(rec.narabi + 4, &narabi.word2, 2);
  rec.narabiValid = 1;
  if (!aclBuzaiBokiDraw(&rec, list ? 0 : 1)) return false;
  uint8_t reference = s_reference, append = s_append, tcb = s_tcb;
  // The open bar overrides the stored choices, which are updated only when it closes.
  if (s_bar) s_bar->acdBatdUpDnGetChoice(&reference, &append, &tcb);
  ZBO_CUpDnMakeTextParm make;
  make.member = first;
  make.startTap = W.startTap;
  make.endTap = W.endTap;
  make.reference = reference;
  make.append = append;
  make.topCentreBottom = tcb;
  make.several = W.run.size() > 1 ? 1 : 0;
  if (!zboUpDnMakeText(&make)) return false;
  if (list) {
    // The preview: the UP/DN text in place of the first line, at the point.
    acmdBatdPreviewText(list, bfigGetNodeSheet(first), make.text, point, rec.param);
    return true;
  }
  if (rec.figures.GetSize() == 0) return false;
  B_FigNode* text = *rec.figures.GetAt(0);
  ZBO_TextBoxTest box;
  if (!bwoExistString(bfigGetNodeSheet(text), make.text, rec.x, rec.y, 2, rec.param, box.box) ||
      !lfigExistPoly(box.box, 4))
    return false;
  // The new text is set only if the text figure reports the box as clear at its place and angle.
  if (bobjSend(text, ZBO_MSG_TEXT_BOX_TEST, &box) != static_cast<int>(ZBO_TEXT_BOX_CLEAR)) return false;
  if (bobjSend(text, ZBO_MSG_SET_TEXT, make.text) != 0) return false;
  ZBO_UpDnLinkRec link;
  link.kind = ZBO_LINK_KIND_UPDN;
  link.hasSecond = W.run.size() > 1 ? 1 : 0;
  link.member = first;
  bobjSend(text, ZBO_MSG_LINK_DATA, &link);
  bobjSend(text, ZBO_MSG_LINK_TIE, &link);
  // In a run of several members the last one is told of the text as well, as the link record names
  // only the first.
  if (W.run.size() > 1 && alive(W.run.back())) {
    ZBO_LinkNotice notice;
    notice.text = text;
    bobjSend(W.run.back(), ZBO_MSG_LINK_NOTICE, &notice);
  }
  return true;
}

int acmdBatdUpDnStartPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  tagRPT point{};
  if (!acmdBatdCurrentPick(rec, &fig, &zid, &point)) return BCD_CB_REFUSE;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!bclbZidExistChk(zid) || !zum || !alive(fig) || !memberKind(fig)) return BCD_CB_REFUSE;
  if (zum->GetSide()->GetKindOfPlan() == BGB_PLAN_SECTION) return BCD_CB_REFUSE;
  const bool ductOrPipe = bobjSend(fig, ZFG_MSG_IS_RECT_DUCT, nullptr) != 0 ||
                          bobjSend(fig, ZFG_MSG_IS_ROUND_DUCT, nullptr) != 0 || bobjSend(fig, ZFG_MSG_IS_PIPE, nullptr) != 0;
  if (!ductOrPipe || bobjSend(fig, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 0 ||
      bobjSend(fig, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1 || bobjSend(fig, ZFG_MSG_IS_ISOMETRIC, nullptr) != 0)
    return BCD_CB_REFUSE;
  // On resume the earlier pick stands, and W is not computed again.
  if (item && item->counter == BCD_PHASE_RESUME) return BCD_CB_ACCEPT;
  if (acmdBatdFlags(0x100000)) {
    // Picking the same first member again keeps the run, the bar and the angle as they are.
    if (!W.run.empty() && W.run.front() == fig) return BCD_CB_ACCEPT;
    acmdBatdUpDnBarClose();
    clearAll();
  }
  W.zid = zid;
  W.run = {fig};
  W.startPick = point;
  int16_t tap = 0;
  if (!acmdBatdUpDnTap(fig, point, &tap)) {
    W.run.clear();
    return BCD_CB_REFUSE;
  }
  W.startTap = tap;
  // Only the start mark can be drawn here; the direction mark needs the end tap that
  // acmdBatdUpDnRun finds.
  acmdBatdUpDnMarks(1, 1);
  if (acmdBatdUpDnRun()) {
    W.autoEnd = 1;
    acmdBatdUpDnMarks(1, 2);
    acmdBatdUpDnAngles();
    acmdBatdUpDnBarOpen();
    W.index = indexOfZero();
  } else {
    W.autoEnd = 0;
  }
  // Comes after the run was followed, so that the added members light up too.
  acmdBatdUpDnHighlight(1);
  return BCD_CB_ACCEPT;
}

int acmdBatdUpDnEndPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  if (!acmdBatdCurrentPick(rec, &fig, &zid, nullptr)) return BCD_CB_REFUSE;
  if (!bclbZidExistChk(zid) || !alive(fig) || !memberKind(fig)) return BCD_CB_REFUSE;
  // This input follows a failed search, which leaves just the first member in the run, so the end
  // is picked on that member.
  return std::find(W.run.begin(), W.run.end(), fig) != W.run.end() ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

int acmdBatdUpDnDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, W.zid)) return 0;
  B_CListForm rubber;
  {
    // The guard covers the making of the text and is released at the closing brace, before the
    // rubber band is drawn.
    ACC_CMainDataGuard guard(1, 1);
    if (!acmdBatdUpDnText(mouse, &rubber)) return 0;
  }
  brubberDraw(W.zid, &rubber, 0, 0);
  return 0;
}

namespace {

int32_t work(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START:
      W.angles.clear();
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (stage == 0) {
        if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
        W.hide = acmdBatdFlags(0x40000) ? 1 : 0;
        // With the end known, two inputs are answered at once and the text position comes next.
        if (W.autoEnd) {
          s_rec.prompt[2].guidance = 17538;
          return bcdTake(2);
        }
        s_rec.prompt[2].guidance = 17553;
        return ACMD_ANS_TAKEN;
      }
      if (stage == 1) {
        if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) {
          clearAll();
          return ACMD_ANS_CANCELLED;
        }
        B_FigNode* fig = nullptr;
        tagRPT point{};
        acmdBatdCurrentPick(&s_rec.host, &fig, nullptr, &point);
        auto it = std::find(W.run.begin(), W.run.end(), fig);
        if (it != W.run.end()) {
          // The highlight is taken off the whole run before the members behind the picked one are
          // dropped; otherwise those would stay lit.
          acmdBatdUpDnHighlight(0);
          W.run.erase(it + 1, W.run.end());
          acmdBatdUpDnHighlight(1);
        }
        tagZFG_NearTapQuery q;
        q.point = tagRPT3{point.x, point.y, 0};
        // If the member gives no near tap, the earlier end tap stays.
        if (fig && bobjSend(fig, ZFG_MSG_NEAR_TAP, &q) == 0) W.endTap = q.tap;
        acmdBatdUpDnAngles();
        acmdBatdUpDnBarOpen();
        acmdBatdUpDnMarks(1, 2);
        W.index = indexOfZero();
        return ACMD_ANS_TAKEN;
      }
      // The text position.
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) {
        acmdBatdUpDnBarClose();
        // An automatic end came with the start pick, so everything goes with it; a picked end
        // loses just its direction mark and the start stays shown.
        if (W.autoEnd) {
          clearAll();
          return 0x82FFFFE;
        }
        acmdBatdUpDnMarks(0, 2);
        return ACMD_ANS_CANCELLED;
      }
      if (acmdBatdFlags(0x80000)) {
        // Wraps round: with three angles the index goes 1, 2, 0. The same input is then asked
        // again.
        if (!W.angles.empty()) W.index = (W.index + 1) % int(W.angles.size());
        return BCD_ASK_AGAIN;
      }
      if (!acmdBatdFlags(0x40000)) {
        W.textPos = BGB_sParmData.point;
        return ACMD_ANS_TAKEN;
      }
      if (!W.autoEnd && !W.run.empty()) {
        // The end goes round the first member's taps (passing over the start tap).
        Z_CBzi bzi(W.run.front(), 0);
        const int n = bzi.GetFlngCnt();
        if (n > 0) {
          int next = (W.endTap + 1) % n;
          // With three taps, start 0 and end 2, the next would be 0 and is moved on to 1. With a
          // single tap the end stays on the start.
          if (next == W.startTap) next = (next + 1) % n;
          W.endTap = static_cast<int16_t>(next);
        }
        acmdBatdUpDnAngles();
        barRefresh();
        acmdBatdUpDnMarks(1, 2);
        W.index = indexOfZero();
      }
      return BCD_ASK_AGAIN;
    case BCD_PHASE_EXEC: {
      // Has to come before the clean-up, since it uses the run, the angle list and the open bar.
      const bool made = acmdBatdUpDnText(W.textPos, nullptr);
      clearAll();
      acmdBatdUpDnBarClose();
      W.angles.clear();
      if (!made) {
        bmsgSet(0x5004011F, 4, nullptr, 0);
        bmsgDispMsgBox(0);
      }
      return ACMD_ANS_EXEC;
    }
    case BCD_PHASE_END:
      clearAll();
      acmdBatdUpDnBarClose();
      W.angles.clear();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      clearAll();
      // The bar is hidden, not closed, so its check boxes survive until the step resumes.
      barShow(false);
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
    {
      // The input being taken (the stage word counts the inputs answered by an event).
      const int taking = rec ? rec->curInput : stage;
      if (taking >= 1) {
        acmdBatdUpDnHighlight(1);
        // The direction mark returns only from the third input on; before that the end is not
        // settled.
        acmdBatdUpDnMarks(1, taking >= 2 ? 3 : 1);
        barShow(true);
      }
      return ACMD_ANS_RESUME;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdUpDnStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
