// "batdisp" step 501: the annotation of a picked duct, pipe or part at a base point, with its
// angle chosen among candidates and an optional leader; and the leader bar (template 4657) in
// the command bar that switches the leader on and off.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACMDBATD.h"
#include "ACC_MainDataGuard.h"
#include "AcmdSelCond.h"
#include "adl_dialog.h"
#include "bif_tipcombo.h"
#include "codekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventlib.h"
#include "ventui.h"
#include "zbzi.h"

// The state of one run: the pick callback fills it, the drags draw from it, and work() turns it
// into the annotation. The figure pointer is held from one input to the next, so preview() and
// make() test that the figure is still alive before they use it.
tagACMD_BatdLead acmdBatdLead;
int acmdBatdLeaderOn = 0;
B_CIfTip acmdBatdLeaderTip = [] {
  // A filled arrow at the member, 3 long at 15 degrees, drawn 0.5 wide.
  B_CIfTip t;
  t.id1 = BIF_TIP_FILLED_ARROW;
  t.size1.Set(BIF_TIP_FILLED_ARROW, 0.5, 3.0, 15.0, 0);
  return t;
}();

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLeadTemplate = 4657;
enum : int { IDC_LEAD_OFF = 3783, IDC_LEAD_ON = 3784, IDC_LEAD_TIP_LABEL = 3785, IDC_LEAD_TIP = 3782 };

// The captionless leader bar: leader off / on and the arrow shape.
class ACD_CBatdLead : public ADL_CDialog {
 public:
  explicit ACD_CBatdLead(HWND parent);
  // Writes the bar's tip back, so the arrow chosen here is the one the next bar starts with and
  // the one acdBatdLeadGetTip gives while no bar exists.
  ~ACD_CBatdLead() override { acmdBatdLeaderTip = tip; }
  B_CIfTip tip = acmdBatdLeaderTip;   // the arrow tip chosen on the bar

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void enableTip();
  BIF_CTipComboBox m_tips;
};

using K = ADL_CtlKind;
const ADL_CtlDef kLeadControls[] = {
    {IDC_LEAD_OFF, K::Radio, "なし", 4, 4, 30, 10, false, nullptr, false},
    {IDC_LEAD_ON, K::Radio, "あり", 36, 4, 30, 10, false, nullptr, false},
    {IDC_LEAD_TIP_LABEL, K::Static, "矢印形状(&T)：", 70, 5, 50, 10, false, nullptr, false},
    {IDC_LEAD_TIP, K::ComboList, nullptr, 122, 3, 60, 60, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 186, 3, 40, 13, false, nullptr, false},
};
const ADL_DlgTemplate kLeadTemplateDef = {kLeadTemplate, nullptr, 230, 18, "ＭＳ Ｐゴシック", 9, kLeadControls,
                                          static_cast<int>(sizeof(kLeadControls) / sizeof(kLeadControls[0]))};

ACD_CBatdLead* s_bar = nullptr;
// Static because each bar is handed its address, so it has to outlive the bar. It is zeroed just
// once, before the first bar.
RECT s_barRect{};
bool s_barRectSet = false;

ACD_CBatdLead::ACD_CBatdLead(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kLeadTemplateDef, parent) {}

BOOL ACD_CBatdLead::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckRadio(IDC_LEAD_OFF, IDC_LEAD_ON, acmdBatdLeaderOn ? IDC_LEAD_ON : IDC_LEAD_OFF);
  m_tips.Attach(CtlHwnd(IDC_LEAD_TIP));
  m_tips.Set(1, 1, 0, 1, nullptr, nullptr, 0, 0);
  // The box must be attached and set up before an item can be selected in it.
  m_tips.SetCurItem(tip);
  enableTip();
  return TRUE;
}

void ACD_CBatdLead::enableTip() {
  EnableCtl(IDC_LEAD_TIP_LABEL, acmdBatdLeaderOn != 0);
  EnableCtl(IDC_LEAD_TIP, acmdBatdLeaderOn != 0);
}

bool ACD_CBatdLead::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_LEAD_OFF || id == IDC_LEAD_ON) {
    // The flag takes effect at once: preview() reads it at its next drawing, and work() reads it
    // when the base point is taken to decide whether a side is asked for.
    acmdBatdLeaderOn = id == IDC_LEAD_ON ? 1 : 0;
    enableTip();
    return true;
  }
  if (id == IDC_LEAD_TIP && code == CBN_SELCHANGE) {
    // Only the shape follows the box: the sizes stay those of the leader's tip.
    B_CIfTip chosen = tip;
    if (m_tips.GetCurItem(&chosen)) {
      chosen.size1.width = acmdBatdLeaderTip.size1.width;
      chosen.size1.length = acmdBatdLeaderTip.size1.length;
      chosen.size1.angle = acmdBatdLeaderTip.size1.angle;
      tip = chosen;
    }
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

AcmdStepRecord<3> s_rec;
// Three inputs in order: the member or part, the base point of the text, and the side the text
// lies on. The last one is used with a leader.
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(
    s_rec, acmdBatdSteps(), {},
    {{.guidance = 17489, .pick = {}, .selMode = 1, .selCond = acmdSelCondMemberKinds, .pickFilter = acmdBatdLeadPick},
     {.guidance = 19741, .pick = {}, .inputMode = 0x100, .drag = acmdBatdLeadDrag, .selMode = 1},
     {.guidance = 17421, .pick = {}, .inputMode = 0x100, .drag = acmdBatdLeadSideDrag, .selMode = 1}});

tagACMD_BatdLead& W = acmdBatdLead;

void setGuidance() { s_rec.prompt[0].guidance = AGB_sCSys.placementTrigger == 1 ? 17489 : 17449; }

bool isPart(B_FigNode* fig) { return (acmdBatdFullKind(fig) & 0xFFFF) == 0x120; }

// Turns the offset (dx, dy) by deg degrees counterclockwise and adds it to base. With base (10,
// 5), offset (2, 0) and 90 degrees the result is (10, 7).
tagRPT turned(const tagRPT& base, double dx, double dy, double deg) {
  const double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
  return tagRPT{base.x + dx * c - dy * s, base.y + dx * s + dy * c};
}

// The candidate list wins over W.angle, which counts only while the list is empty. Preview and
// final drawing both take the angle from here, so they agree.
double currentAngle() { return W.candCount > 0 ? W.cand[W.candIndex] : W.angle; }

// The line-up of a draw record: seeded from the drawing's 6-byte setting, condition -1. A part
// takes the words as the condition leaves them; a member needs LineUp. False when refused.
bool lineUp(tagZBO_BuzaiBokiDraw& rec, bool part, int32_t* condWord) {
  ZBO_CBokiNarabi narabi;
  if (rec.shoki) {
    std::memcpy(&narabi.word, rec.shoki->bokiKinds, 4);
    std::memcpy(&narabi.word2, rec.shoki->bokiKinds + 4, 2);
  }
  narabi.MakeCondition(&rec, -1);
  // A refusal leaves before the line-up words are copied and marked valid in the record; callers
  // must then not draw with it.
  if (!part && !narabi.LineUp(&rec)) return false;
  std::memcpy(rec.narabi, &narabi.word, 4);
  std::memcpy(rec.narabi + 4, &narabi.word2, 2);
  rec.narabiValid = 1;
  if (condWord) *condWord = narabi.condWord;
  return true;
}

// Adds a candidate angle that is not yet listed, while the list has room.
void addCandidate(double a) {
  for (int i = 0; i < W.candCount; ++i)
    if (lfigCmpr1D(W.cand[i], a) == 0) return;
  // The list holds ten angles; a further one is dropped without notice.
  if (W.candCount < 10) W.cand[W.candCount++] = a;
}

// The candidate angles of a member from the directions of its connection points, sorted, and
// the index of the preferred angle.
void memberCandidates(B_FigNode* fig) {
  Z_CBzi bzi(fig, 0);
  // Capped at nine, the size of v.
  const int n = std::min(bzi.GetFlngCnt(), 9);
  tagRPT3 v[9] = {};
  for (int i = 0; i < n; ++i) {
    if (!bzi.GetCtrVct(i, &v[i])) continue;
    const tagRPT o{0, 0}, e{v[i].x, v[i].y};
    // Just x and y count. A connection that runs straight along z has no direction in plan, so it
    // gives no angle.
    if (std::hypot(e.x, e.y) < 1e-9) continue;
    addCandidate(acmdBatdReadingAngle(lfigGetPtPtAng(&o, &e)));
  }
  // Sorting moves the entries, so the index has to be looked up again afterwards. With 0, 90 and
  // an added 45 the list becomes 0, 45, 90, and a preferred angle of 45 gives index 1.
  std::sort(W.cand, W.cand + W.candCount);
  double preferred = 0;
  if (bobjSend(fig, ZFG_MSG_IS_STRAIGHT2, nullptr) != 0 ||
      (n == 2 && (zlmGeom3dChkVect(&v[0], &v[1]) & 0x120000u) == 0x120000u))
    preferred = W.angle;
  for (int i = 0; i < W.candCount; ++i)
    if (lfigCmpr1D(W.cand[i], preferred) == 0) W.candIndex = i;
}

// The leader polyline of a preview: leader start, the base, the end of the last leg.
void addLeader(B_CListForm& rubber, const tagRPT& base, const tagRPT& end) {
  B_CFormVctPt lead;
  lead.closed = 0;
  lead.Add(tagRPT3{W.leadStart.x, W.leadStart.y, 0});
  lead.Add(tagRPT3{base.x, base.y, 0});
  lead.Add(tagRPT3{end.x, end.y, 0});
  rubber.Entry(lead);
}

// Draws the texts at `base` (moved back by the leader length with `back`) and the leader.
int preview(const tagRPT& base, bool back) {
  if (!W.fig || !bfigIsAlive(W.fig)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(W.fig);
  if (!sheet) return 0;
  const double a = currentAngle();
  B_CListForm rubber;
  for (int i = 0; i < W.lineCount; ++i) {
    if (!W.lines[i][0]) continue;
    // The shift is made before the turn, so it runs along the text and not along the x axis. With
    // a leader length of 5 and an angle of 90, the text moves 5 down in y.
    const double dx = W.offsets[i].x - (back ? W.leaderLength : 0.0);
    acmdBatdPreviewText(&rubber, sheet, W.lines[i], turned(base, dx, W.offsets[i].y, a), a);
  }
  if (acmdBatdLeaderOn) addLeader(rubber, base, turned(base, back ? -W.leaderLength : W.leaderLength, 0, a));
  return brubberDraw(W.zid, &rubber, 0, 0) ? 0 : -1;
}

// Phase 1300: the annotation itself.
void make() {
  if (!W.fig || !bfigIsAlive(W.fig)) return;
  tagZBO_BuzaiBokiDraw rec;
  acmdBatdDrawRecInit(rec, W.fig, true);
  rec.x = W.base.x;
  rec.y = W.base.y;
  rec.leadX = W.leadStart.x;
  rec.leadY = W.leadStart.y;
  // Hands over the angle the user saw in the preview and marks it as given.
  rec.param = currentAngle();
  rec.angleGiven = 1;
  rec.memberTexts = 0;
  rec.hide = W.hide;
  rec.rowSpacing = acmdBatdRowSpacing(rec.shoki);
  rec.leaderOn = acmdBatdLeaderOn;
  // W.side is read just here, under the leader flag: without a leader the side input is skipped
  // and the value may be left from an earlier run.
  if (acmdBatdLeaderOn) {
    rec.farSide = W.side;
    acdBatdLeadGetTip(&rec.tip);
    if (W.side) rec.placement = 3;
  }
  if (!lineUp(rec, isPart(W.fig), nullptr)) return;
  aclBuzaiBokiDraw(&rec, 1);
}

int32_t work(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START:
      setGuidance();
      // While this is 0, each accepted pick may set the leader's start. Once the pick is taken it
      // becomes 1 and the start stays put.
      W.leadGiven = 0;
      W.suspended = 0;
      acmdBatdLeadBarOpen();
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) {
        W.leadGiven = 0;
        // The bar goes with the base point input: cancelling that input hides it, and cancelling
        // the side input brings it back.
        if (stage == 1) acmdBatdLeadBarHide();
        if (stage == 2) acmdBatdLeadBarShow();
        return ACMD_ANS_CANCELLED;
      }
      if (stage == 0) {
        W.leadStart = BGB_sParmData.point;
        W.leadGiven = 1;
        const uint8_t ctrl = acmdBatdFlags(0x40000) ? 1 : 0;
        // The 0x40000 flag reverses the drawing's setting: with trigger 1 it gives hide 1, with
        // another trigger it gives 0. Without the flag the results are swapped.
        W.hide = AGB_sCSys.placementTrigger == 1 ? ctrl : uint8_t(1 - ctrl);
        acmdBatdLeadBarShow();
        return ACMD_ANS_TAKEN;
      }
      if (stage == 1) {
        if (acmdBatdFlags(0x8000200)) {
          acmdBatdLeadDrag(nullptr, &s_rec.host);
          return 0x2000011;
        }
        if (acmdBatdFlags(0x80000)) {
          // Steps to the next candidate and wraps round: with three angles, index 2 goes back to
          // 0. The redraw shows the new angle before the mouse moves.
          if (W.candCount > 0) W.candIndex = (W.candIndex + 1) % W.candCount;
          acmdBatdLeadDrag(nullptr, &s_rec.host);
          return BCD_ASK_AGAIN;
        }
        if (!acmdBatdFlags(1)) {
          acmdBatdStatusText("座標値を入力");
          return BCD_ASK_AGAIN;
        }
        W.base = BGB_sParmData.point;
        acmdBatdLeadBarHide();
        // Without a leader there is no side to choose, so the third input is passed over.
        return acmdBatdLeaderOn ? ACMD_ANS_TAKEN : bcdMove(2);
      }
      if (stage == 2) {
        W.side = 0;
        const tagRPT p = BGB_sParmData.point;
        const double a = currentAngle();
        // The dividing line goes through the base at right angles to the text. This must stay the
        // same test as in acmdBatdLeadSideDrag, or the annotation would land on another side than
        // the preview showed; a result of 0 counts as side 1.
        const tagRPT dir = turned(W.base, 1, 0, a + 90);
        const tagRLINE line{W.base, dir};
        W.side = lchkposPtLine(&line, &p) >= 0 ? 1 : 0;
        return ACMD_ANS_TAKEN;
      }
      return ACMD_ANS_EXEC;
    case BCD_PHASE_EXEC:
      make();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      acmdBatdLeadBarClose();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      // Tells acmdBatdLeadPick to keep the candidates and the current angle if it runs before the
      // step resumes.
      W.suspended = 1;
      acmdBatdLeadBarHide();
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME: {
      W.suspended = 0;
      // The input being taken: the stage word counts the inputs answered by an event, so it
      // still names the pick while the base point is asked.
      const int taking = rec ? rec->curInput : stage;
      if (taking == 0) setGuidance();
      if (taking == 1) acmdBatdLeadBarShow();
      return ACMD_ANS_RESUME;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdLeadMemberCheck(B_FigNode* member, const tagRPT& point) {
  if (!acmdBatdKindWord(member, nullptr)) return 0;
  if (!W.leadGiven) W.leadStart = point;
  return 1;
}

int acmdBatdLeadPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  tagRPT point{};
  if (!acmdBatdCurrentPick(rec, &fig, &zid, &point)) return BCD_CB_REFUSE;
  if (!bclbZidExistChk(zid) || !fig || !bfigIsAlive(fig)) {
    W.leadGiven = 0;
    return BCD_CB_REFUSE;
  }
  const uint32_t k = acmdBatdFullKind(fig) & 0xFFFF;
  const bool part = k == 0x120;
  // A part must also have the handle 0x50120, while kinds 0x500 and 0x600 must have a kind word.
  // Everything else is refused.
  if (part) {
    if (bfigHandleID(fig) != 0x50120) return BCD_CB_REFUSE;
    if (!W.leadGiven) W.leadStart = point;
  } else if (k != 0x500 && k != 0x600) {
    return BCD_CB_REFUSE;
  } else if (!acmdBatdLeadMemberCheck(fig, point)) {
    return BCD_CB_REFUSE;
  }
  W.fig = fig;
  W.zid = zid;
  if (!W.suspended) {
    // A fresh pick starts from 0 and 90 degrees; memberCandidates adds the member's own directions
    // later.
    W.cand[0] = 0;
    W.cand[1] = 90;
    W.candCount = 2;
    W.candIndex = 0;
    W.angle = 0;
  }
  tagZBO_BuzaiBokiDraw draw;
  acmdBatdDrawRecInit(draw, fig, true);
  draw.leadX = W.leadStart.x;
  draw.leadY = W.leadStart.y;
  draw.memberTexts = part ? 0 : 1;
  draw.angleGiven = W.suspended ? 1 : 0;
  if (W.suspended) draw.param = currentAngle();
  draw.rowSpacing = acmdBatdRowSpacing(draw.shoki);
  draw.leaderOn = acmdBatdLeaderOn;
  int32_t cond = 0;
  if (!lineUp(draw, part, &cond)) return BCD_CB_REFUSE;
  // A notice, not a refusal: either of the bits 2 and 4 in the condition word brings up the
  // message, and the pick then goes on.
  if (!part && (cond & 6) && !W.suspended) {
    const bool answers = bobjSend(fig, 0xC0052799u, nullptr) == 1;
    const uint32_t code = k == 0x500 ? (answers ? 0x500400CCu : 0x50040030u) : (answers ? 0x500400CDu : 0x50040031u);
    bmsgSet(code, 4, nullptr, 0);
    bmsgDispMsgBox(0);
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    // Old texts are cleared before the trial, so a refused one leaves nothing for preview() to
    // draw.
    for (auto& l : W.lines) l[0] = 0;
    W.lineCount = 0;
    // Called with 0 where make() passes 1: this run supplies the texts, offsets, angle and leader
    // length for the preview.
    if (!aclBuzaiBokiDraw(&draw, 0)) {
      W.angle = 0;
      return BCD_CB_REFUSE;
    }
  }
  W.lineCount = std::min<int>(6, draw.lines.GetSize());
  for (int i = 0; i < W.lineCount; ++i) {
    std::snprintf(W.lines[i], sizeof W.lines[i], "%s", static_cast<const char*>(draw.lines[i]));
    W.offsets[i] = i < draw.offsets.GetSize() ? draw.offsets[i] : tagRPT{0, 0};
  }
  // Must be set before memberCandidates, which may prefer this angle.
  W.angle = draw.param;
  W.leaderLength = draw.leaderLength;
  if (!part) memberCandidates(fig);
  tagRPT3 mouse{};
  if (bclbGetMousePos(&mouse, zid)) preview(tagRPT{mouse.x, mouse.y}, false);
  return BCD_CB_ACCEPT;
}

int acmdBatdLeadDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, W.zid)) return 0;
  return preview(mouse, false);
}

int acmdBatdLeadSideDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, W.zid)) return 0;
  const double a = currentAngle();
  const tagRPT dir = turned(W.base, 1, 0, a + 90);
  const tagRLINE line{W.base, dir};
  W.side = lchkposPtLine(&line, &mouse) >= 0 ? 1 : 0;
  // The base is fixed by now, so the mouse decides nothing but the side; side 1 draws the text
  // moved back by the leader length.
  return preview(W.base, W.side != 0);
}

void acmdBatdLeadBarOpen() {
  if (s_bar) return;
  s_bar = new ACD_CBatdLead(nullptr);
  if (!s_barRectSet) {
    s_barRect = RECT{};
    s_barRectSet = true;
  }
  s_bar->SetRectPtr(&s_barRect);
  s_bar->Create(kLeadTemplate, bwndGetMainFrame(nullptr));
  // Created hidden; work() shows it once the member is taken.
  if (s_bar->HasWindow()) ShowWindow(s_bar->m_hWnd, SW_HIDE);
}

void acmdBatdLeadBarShow() {
  if (!s_bar || !s_bar->HasWindow()) return;
  // Shown without being activated, so the keyboard focus stays where it was.
  ShowWindow(s_bar->m_hWnd, SW_SHOWNA);
}

void acmdBatdLeadBarHide() {
  if (!s_bar || !s_bar->HasWindow()) return;
  ShowWindow(s_bar->m_hWnd, SW_HIDE);
}

void acmdBatdLeadBarClose() {
  if (!s_bar) return;
  if (s_bar->HasWindow()) s_bar->DestroyWindow();
  // Deleting the bar also saves its tip, and the null pointer lets the next start open a new one.
  delete s_bar;
  s_bar = nullptr;
}

bool acmdBatdLeadBarIsOpen() { return s_bar && s_bar->HasWindow(); }

void acdBatdLeadGetTip(B_CIfTip* tip) {
  if (tip) *tip = s_bar ? s_bar->tip : acmdBatdLeaderTip;
}
int acmdBatdLeadStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
