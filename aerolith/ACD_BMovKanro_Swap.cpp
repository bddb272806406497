// The route drag's inputs after the destination: a fitting that is not made in the size of its
// new range is exchanged through the part exchange dialog, with the choice "ACD_CBMovKanroNoSize"
// when the part chosen is not made in it either; then the fitting may be turned or reversed and
// the engine runs (see ACD_BMovKanro.h).
#include <cstring>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RMov.h"
#include "ACC_SourceInfo.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Util.h"
#include "acd_bchg.h"
#include "figstore.h"
#include "framekit.h"
#include "zbzi.h"
#include "win32/icon.h"

// Steps the route drag from one input to the next: each call takes the current input number and an
// event and returns the number to go on with, 0 when the drag is given up. A destination point
// that fits leads straight to the engine, or first through the part exchange when the size is
// lacking. The exchange may run the engine at once, open the turn-and-reverse input, or lead back
// to the destination. The steps share one work record, which carries the chosen code, the
// size-lacking flag and the temporary outline between calls.
ACMD_SOURCE_INFO(".\\ACD_BMovKanro_Swap");

using namespace acd_bmv;

namespace {

HS_DIALOG_TEMPLATE({ACD_BMOV_NOSIZE_TEMPLATE,
                    "ＸＸＸＸＸの移動に伴う弁の入替処理選択",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_BMOV_NOSIZE_ICON, WC_STATICA, "", 0, false, {}, {7, 7, 21, 20}},
                     {-1, WC_STATICA, "選択した弁類には当該サイズが存在しません。\n処理を指定してください。", 0, false, {},
                      {34, 7, 169, 20}},
                     {IDC_BMOV_NOSIZE_AGAIN, WC_BUTTONA, "弁類再選択(&R)", BS_PUSHBUTTON, false, {}, {7, 38, 48, 16}},
                     {IDC_BMOV_NOSIZE_SECOND, WC_BUTTONA, "ボタン２(&P)", BS_PUSHBUTTON, false, {}, {58, 38, 48, 16}},
                     {IDC_BMOV_NOSIZE_END, WC_BUTTONA, "終了(&E)", BS_PUSHBUTTON, false, {}, {109, 38, 48, 16}},
                     {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {160, 38, 43, 16}}},
                    {0, 0, 210, 62}});

// Event bits, tested one after another, so with several set the first test wins: back comes before
// reverse in both inputs.
constexpr uint32_t kEvBack = 0x20000;
constexpr uint32_t kEvReverse = 0x40000;
constexpr uint32_t kEvTurn = 0x80000;
constexpr uint32_t kEvConfirm = 0x400;
constexpr int kWorkPhase = 6;

void showOutline(tagACD_BMvKanroWork& w) {
  // 0 and 1 are not deletable handles here; any other value is an outline still on display,
  // removed first so that two never stand together.
  if (w.tempFig && w.tempFig != 1) bdspTempDel(&w.tempFig);
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  w.tempFig = bdspTempFig(w.zid, &info, &w.outline, 0);
}

void dropOutline(tagACD_BMvKanroWork& w) {
  if (w.tempFig && w.tempFig != 1) bdspTempDel(&w.tempFig);
  // Cleared even when nothing was deleted, so a repeated call does no harm.
  w.tempFig = 0;
}

int16_t rangeSize(const tagACD_BMvKanroWork& w) {
  if (w.current < 0 || w.current >= w.ranges.GetSize()) return 0;
  // Entry 0 takes its size from the member itself, later entries from their range's node; an index
  // outside the list gives 0.
  return w.current == 0 ? sizeOf(w.member) : sizeOf(w.ranges.GetAt(w.current).node);
}

// Input 5: the engine, inside the main-data guard. The work phase when it moved the member, the
// destination input again when it refused.
int runEngine() {
  // Declared outside the block so the result outlives both scope objects, which are released,
  // joints first, before the next input is returned.
  int r;
  {
    ACC_CMainDataGuard guard(1, 1);
    ACC_CRMoveJointScope joints;
    r = acmdBMvDispatch();
  }
  return r != 0 ? kWorkPhase : 2;
}

// Input 3: the part exchange for a fitting that is not made in the new range's size.
int swapPart() {
  tagACD_BMvKanroWork& w = *acmdBMvKanroWork();
  showOutline(w);
  int r = -1;
  // Repeats until a part is accepted, the exchange is cancelled, or the size dialog is left by a
  // button other than reselect. The work code is replaced only on acceptance.
  for (;;) {
    std::string code = w.workCode;
    r = acmdBMvPartExchange(w.member, &code);
    if (r == -1) break;
    if (r != 0 && r != 1) continue;
    if (acmdBMvAskSwap(w.member, rangeSize(w), code)) {
      ACD_CBMovKanroNoSize dlg(1, nullptr);
      dlg.DoModal();
      if (dlg.m_nResult == 0) continue;
      dropOutline(w);
      if (dlg.m_nResult == 1) return 2;
      bgbMsgNotify(63, 0, 0);
      return 2;
    }
    w.workCode = code;
    break;
  }
  // A cancelled exchange keeps the outline, because input 4 follows and still shows it.
  if (r != -1) dropOutline(w);
  if (r == -1) return 4;
  // 1 means there is no orientation to choose, so the engine runs directly; 0 goes on to input 4,
  // provided the resize succeeds.
  if (r == 1) {
    acmdBMvRouteResizeToRange();
    return runEngine();
  }
  if (acmdBMvRouteResizeToRange()) {
    showOutline(w);
    return 4;
  }
  w.workCode.clear();
  return 2;
}

}  // namespace

ACD_CBMovKanroNoSize::ACD_CBMovKanroNoSize(int32_t kind, CWnd* parent)
    : BDL_CDialog("aerolith.DLL", ACD_BMOV_NOSIZE_TEMPLATE, parent), m_nKind(kind) {}

BEGIN_MESSAGE_MAP(ACD_CBMovKanroNoSize, BDL_CDialog)
ON_BN_CLICKED(IDC_BMOV_NOSIZE_AGAIN, OnAgain)
ON_BN_CLICKED(IDC_BMOV_NOSIZE_SECOND, OnSecond)
ON_BN_CLICKED(IDC_BMOV_NOSIZE_END, OnEnd)
END_MESSAGE_MAP()

void ACD_CBMovKanroNoSize::DoDataExchange(CDataExchange* pDX) { BDL_CDialog::DoDataExchange(pDX); }

BOOL ACD_CBMovKanroNoSize::OnInitDialog() {
  CDialog::OnInitDialog();
  // The system's warning icon beside the question.
  SendDlgItemMessage(IDC_BMOV_NOSIZE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, IDI_WARNING)), 0);
  struct ByKind {
    int32_t kind;
    const char* caption;
    const char* second;
    UINT help;
  } kinds[] = {
      {1, "弁の移動に伴う弁の入替処理選択", "移動先再指定(&P)", 4666},
      {2, "レジューサの移動に伴う弁の入替処理選択", "直前まで確定(&P)", 4667},
  };
  // A kind not in the table keeps the template's caption and button text.
  for (const ByKind& k : kinds) {
    if (k.kind != m_nKind) continue;
    SetWindowText(k.caption);
    if (CWnd* b = GetDlgItem(IDC_BMOV_NOSIZE_SECOND)) b->SetWindowText(k.second);
    m_nIDHelp = k.help;
  }
  bguiChg(20126);
  return TRUE;
}

void ACD_CBMovKanroNoSize::OnAgain() {
  // Set before the dialog closes, since swapPart reads this field and not DoModal's return value;
  // all three buttons close through OnOK.
  m_nResult = 0;
  BDL_CDialog::OnOK();
}

void ACD_CBMovKanroNoSize::OnSecond() {
  m_nResult = 1;
  BDL_CDialog::OnOK();
}

void ACD_CBMovKanroNoSize::OnEnd() {
  m_nResult = 2;
  BDL_CDialog::OnOK();
}

// Returns -1 on cancel, with the member's own code handed back, 0 when the part can still be
// turned or reversed, and 1 when it goes straight to the engine.
int acmdBMvPartExchange(B_FigNode* member, std::string* code) {
  const std::string own = codeOf(member);
  ACD_BCHG dlg(bwndGetMainFrame());
  dlg.m_pMember = member;
  std::strncpy(dlg.m_szCode, own.c_str(), sizeof dlg.m_szCode - 1);
  bguiChg(20126);
  if (dlg.DoModal() != IDOK) {
    *code = own;
    return -1;
  }
  *code = dlg.m_szCode;
  Z_CBzi part(member, 1);
  const int flanges = part.GetFlngCnt();
  // With two flanges, 3 points give 1 and 4 give 0; with three flanges, 0 needs at least 5 points.
  // Any other flange count gives 1.
  if (flanges == 2) return part.GetVectPoiNum() < 4 ? 1 : 0;
  if (flanges == 3) return part.GetVectPoiNum() >= 5 ? 0 : 1;
  return 1;
}

// Besides returning the answer, this stores it in the work record when there is one, where
// acmdBMvRouteInput reads it. An empty code stands for the member's own.
int acmdBMvCheckSizeLacking(B_FigNode* member, int16_t size, const std::string& code) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  const std::string c = code.empty() ? codeOf(member) : code;
  const int lacking = madeIn(c, size) ? 0 : 1;
  if (w) w->sizeLacking = lacking;
  return lacking;
}

int acmdBMvAskSwap(B_FigNode* member, int16_t size, const std::string& code) {
  return acmdBMvCheckSizeLacking(member, size, code);
}

int acmdBMvRouteInput(int input, uint32_t event, const tagRPT& point) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w) return 0;
  if (input == 2) {
    if (event & kEvBack) {
      acmdBMvKanroDelete();
      return 0;
    }
    if (event & kEvReverse) {
      // Cycles 0, 1, 2 and back to 0, staying at the destination input.
      w->refMode = (w->refMode + 1) % 3;
      return 2;
    }
    if (event & (kEvTurn | kEvConfirm)) return 2;
    // The drag update must come first and return 0 before the range is tested; a failure of either
    // waits for another point.
    if (acmdBMvRouteDragUpdate(point) != 0 || !acmdBMvRangeFits()) return 2;
    return w->sizeLacking ? swapPart() : runEngine();
  }
  if (input == 4) {
    if (event & kEvBack) {
      dropOutline(*w);
      return 2;
    }
    if (event & kEvReverse) {
      acmdBMvRouteReverse();
      return 4;
    }
    if (event & kEvTurn) {
      acmdBMvRouteTurn45();
      return 4;
    }
    if (event & kEvConfirm) {
      // The outline goes before the engine runs, so none is left whether the member moves or the
      // engine refuses.
      dropOutline(*w);
      return runEngine();
    }
    return 4;
  }
  // Inputs other than 2 and 4, the work phase among them, pass through unchanged.
  return input;
}
