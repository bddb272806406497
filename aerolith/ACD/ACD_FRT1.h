// The route list dialog of "froute" ("ルート一覧"): the routes drawn side by side, one row each,
// with edit, add, delete and move buttons. The first route is the reference route. The rows are
// shown in a list control of four columns (route number, kind, usage, size) that the session
// chooses a row of ("#n").
#pragma once
#include <cstdint>

#include "AcmdFRut.h"
#include "adl_dialog.h"
#include "bdl_listctrl.h"

// The list control of the route list: its usage column is shown in grey while the drawing fixes
// the usage.
class ACD_FRT_CListCtrl : public BIF_CListCtrl {
 public:
  int32_t usageActive = 1;
};

struct BGB_CZum;

constexpr int ACD_FRT1_TEMPLATE = 4539;
enum : int {
  IDC_FRT1_EDIT = 3194,
  IDC_FRT1_ADD = 3195,
  IDC_FRT1_DELETE = 3196,
  IDC_FRT1_UP = 3197,
  IDC_FRT1_DOWN = 3199,
  IDC_FRT1_LIST = 3208,
};

class ACD_FRT1 : public ADL_CDialog {
 public:
  explicit ACD_FRT1(HWND parent = nullptr);
  int32_t mode = 0;          // 0 free editing; 1 routes from member ends; 2 along straight members
  ACD_FRutList routes;
  int16_t zid = 0;
  BGB_CZum* zum = nullptr;
  int32_t defaultKind = 0;
  ACD_FRT_CListCtrl list;

  // The row texts: "%2d", the kind, the usage and the size.
  void FillList();
  int Selected() const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnEdit();
  void OnAdd();
  void OnDelete();
  void OnUp();
  void OnDown();
  void Select(int row);
  void TakeLevels();
};
// Sets the list dialog's mode and default kind (a kind above 3 becomes -1).
void accFRutListDlgSetMode(ACD_FRT1* dlg, int32_t mode, int32_t kind);
