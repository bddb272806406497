// The command-bar panel of the outline figures of part registration (see ACD_CRoundDlg.h).
#include "ACD_CRoundDlg.h"

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "win32/win32.h"

// Runs a command-bar panel where the user starts and ends an editing sequence and picks its kind.
// The handlers keep the state in the panel's own flags and in m_mode, then post a carriage return
// to the main frame so that the running step goes round again. ResetEditing and SetStates work the
// other way and bring the panel in line with its owner without posting anything.
ACMD_SOURCE_INFO(".\\ACD_CRoundDlg");

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_ROUND_OVERWRITE, K::Check, "上書き確認する(&W)", 4, 4, 80, 10, false, nullptr, false},
    {IDC_ROUND_START, K::Button, "作図・編集の開始", 4, 18, 80, 14, false, nullptr, false},
    {IDC_ROUND_KIND_GROUP, K::Group, "作図・編集の種類", 4, 36, 80, 70, false, nullptr, false},
    {IDC_ROUND_CUT, K::Radio, "区間削除", 10, 48, 60, 10, true, nullptr, false},
    {IDC_ROUND_APPEND, K::Radio, "追記", 10, 62, 60, 10, false, nullptr, false},
    {IDC_ROUND_CLOSED, K::Check, "閉図形化", 20, 76, 60, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CROUNDDLG_TEMPLATE, "", 87, 111, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The text of one carriage return posted to the host: the current input ends as entered.
const char kEnter[] = "\r";

// The message carries only a pointer and is handled after this call has returned, so the text must
// have static storage; a local buffer would be gone by then.
void postEnter() { PostMessageA(bwndGetMainFrame(), 1724, 2, reinterpret_cast<LPARAM>(kEnter)); }

}  // namespace

ACD_CRoundDlg::ACD_CRoundDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent) {}

void ACD_CRoundDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ROUND_OVERWRITE, m_chkOverwrite);
  DDX_Control(pDX, IDC_ROUND_CLOSED, m_chkClosed);
}

BOOL ACD_CRoundDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  EnableKindGroup(false);
  return TRUE;
}

// The closed-figure check depends on the append radio as well as on the flag. SetStates moves the
// radios without enabling or disabling anything, so a change of mode made there reaches this check
// only through a later call here.
void ACD_CRoundDlg::EnableKindGroup(bool on) {
  for (int id : {int(IDC_ROUND_KIND_GROUP), int(IDC_ROUND_APPEND), int(IDC_ROUND_CUT)}) EnableCtl(id, on);
  EnableCtl(IDC_ROUND_CLOSED, on && IsCtlChecked(IDC_ROUND_APPEND));
}

// A partial reset drops just the request to end and leaves the sequence running; a full one also
// restores the start caption and locks the kind controls.
void ACD_CRoundDlg::ResetEditing(bool full) {
  m_endRequested = 0;
  if (!full) return;
  m_editing = 0;
  SetCtlText(IDC_ROUND_START, "作図・編集の開始");
  EnableKindGroup(false);
}

void ACD_CRoundDlg::SetStates(int overwrite, int mode, int closed) {
  m_chkOverwrite.SetCheck(overwrite ? BST_CHECKED : BST_UNCHECKED);
  m_mode = mode;
  // The two ids are neighbours, 3581 and 3582, and form the range that is cleared. A mode other
  // than 1 shows as append, though m_mode keeps the number given.
  CheckRadio(IDC_ROUND_APPEND, IDC_ROUND_CUT, mode == 1 ? IDC_ROUND_CUT : IDC_ROUND_APPEND);
  m_chkClosed.SetCheck(closed ? BST_CHECKED : BST_UNCHECKED);
}

bool ACD_CRoundDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code != BN_CLICKED) return ADL_CDialog::OnCtlNotify(id, code, arg);
  switch (id) {
    case IDC_ROUND_START: OnStartEnd(); return true;
    case IDC_ROUND_APPEND: OnAppendMode(); return true;
    case IDC_ROUND_CUT: OnSectionDeleteMode(); return true;
    case IDC_ROUND_OVERWRITE:
    case IDC_ROUND_CLOSED: OnOptionClicked(); return true;
    default: return ADL_CDialog::OnCtlNotify(id, code, arg);
  }
}

void ACD_CRoundDlg::OnStartEnd() {
  if (!m_editing) {
    m_editing = 1;
    m_endRequested = 0;
    SetCtlText(IDC_ROUND_START, "作図・編集の終了");
  } else {
    // m_editing stays 1 after the request to end, so the caption and the sequence last until
    // ResetEditing(true).
    m_endRequested = 1;
  }
  postEnter();
  EnableKindGroup(true);
  m_touched = 1;
}

void ACD_CRoundDlg::OnAppendMode() {
  BGB_sCSys.cmdBarWord = 1;
  // Pressing the radio that is already in force posts nothing, so the step is not run again
  // without a change.
  if (m_mode == 1) {
    m_mode = 0;
    postEnter();
  }
  EnableCtl(IDC_ROUND_CLOSED, true);
  m_touched = 1;
}

void ACD_CRoundDlg::OnSectionDeleteMode() {
  BGB_sCSys.cmdBarWord = 1;
  if (m_mode != 1) {
    m_mode = 1;
    postEnter();
  }
  EnableCtl(IDC_ROUND_CLOSED, false);
  m_touched = 1;
}

void ACD_CRoundDlg::OnOptionClicked() { BGB_sCSys.cmdBarWord = 1; }
