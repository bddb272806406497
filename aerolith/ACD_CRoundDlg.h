// The command-bar panel of the outline figures of part registration (template 4610): overwrite
// confirmation, the start and end of an editing sequence, its kind (append or section delete)
// and the closed-figure option.
#pragma once
#include "adl_dialog.h"

constexpr int ACD_CROUNDDLG_TEMPLATE = 4610;
enum : int {
  IDC_ROUND_OVERWRITE = 3556,
  IDC_ROUND_START = 3583,
  IDC_ROUND_KIND_GROUP = 3585,
  IDC_ROUND_CUT = 3582,
  IDC_ROUND_APPEND = 3581,
  IDC_ROUND_CLOSED = 3639,
};

class ACD_CRoundDlg : public ADL_CDialog {
 public:
  explicit ACD_CRoundDlg(HWND parent = nullptr);
  void EnableOverwriteCheck(bool on) { EnableCtl(IDC_ROUND_OVERWRITE, on); }
  void EnableStartButton(bool on) { EnableCtl(IDC_ROUND_START, on); }
  void EnableKindGroup(bool on);
  void ResetEditing(bool full);
  void SetStates(int overwrite, int mode, int closed);
  int IsOverwriteConfirm() const { return m_chkOverwrite.GetCheck() == BST_CHECKED ? 1 : 0; }
  int IsClosedFigure() const { return m_chkClosed.GetCheck() == BST_CHECKED ? 1 : 0; }
  int Mode() const { return m_mode; }

  uint8_t m_editing = 0, m_endRequested = 0, m_touched = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // "作図・編集の開始" / "作図・編集の終了": the first press starts an editing sequence, a later one
  // asks for its end; either way the step runs again.
  void OnStartEnd();
  // "追記" and "区間削除": the kind of editing; a change of kind runs the step again.
  void OnAppendMode();
  void OnSectionDeleteMode();
  // The overwrite confirmation and the closed-figure option.
  void OnOptionClicked();

 private:
  CButton m_chkOverwrite;   // 3556
  CButton m_chkClosed;      // 3639
  int m_mode = 0;
};
