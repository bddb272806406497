// The part size tools of the air-conditioning library: the general input dialog (one text, template
// 4791), the part size choice (template 4792: a part code and a row of its size table) and the
// part size setter (template 4793: the sizes of one part code, shown modal or as a modeless
// window beside the drawing while the user works on).
#pragma once
#include <string>

#include "adl_dialog.h"

constexpr int AIF_GRLINPUT_TEMPLATE = 4791;
constexpr int AIF_BZISIZESELECT_TEMPLATE = 4792;
constexpr int AIF_BZIPUTSIZESET_TEMPLATE = 4793;
enum : int {
  IDC_GRL_TEXT = 1001,     // the general input's text
  IDC_BSS_CODE = 1001,     // the size choice's part code ...
  IDC_BSS_FIND = 1002,     // ... looked up by this button
  IDC_BSS_NAME = 1003,     // the part's name
  IDC_BSS_ROWS = 1004,     // the rows of its size table
  IDC_BPS_CODE = 1001,     // the size setter's part code
  IDC_BPS_NAME = 1002,     // the part's name
  IDC_BPS_ROWS = 1003,     // the rows of its size table
};

// A dialog with one text field: the caller sets `text` before DoModal and reads it after OK.
class AIF_CGrlInput : public ADL_CDialog {
 public:
  explicit AIF_CGrlInput(HWND parent);
  std::string text;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The part size choice: a part code typed and looked up, a row of its size table chosen; after
// OK `code` holds the code (upper case) and `row` the row's text (empty when none was chosen).
class AIF_CBziSizeSelect : public ADL_CDialog {
 public:
  explicit AIF_CBziSizeSelect(HWND parent);
  std::string code;
  std::string row;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int ctlCode, intptr_t arg) override;

 private:
  void Find();
};

// The part size setter. `mode` 0 is the modal dialog (DoModal), 1 the modeless window
// (OpenDialog); both show the part code given to SetBziCode, its name and its size rows.
class AIF_CBziPutSizeSet : public ADL_CDialog {
 public:
  AIF_CBziPutSizeSet(int mode, HWND parent);
  // 1 when the part tables hold the code (it becomes the code shown), else 0 and the code shown
  // stays.
  int SetBziCode(const char* code);
  const std::string& BziCode() const { return m_code; }
  // Opens the modeless window on `parent` (an open one is shown again): 1 open, 0 for the modal
  // form or a window that cannot be made.
  int OpenDialog(HWND parent);
  int Mode() const { return m_mode; }

 protected:
  BOOL OnInitDialog() override;

 private:
  int m_mode = 0;
  std::string m_code;
};
