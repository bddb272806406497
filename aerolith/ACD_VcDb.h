// The part placement information and part-library tools dialog "部品配置情報表示" (template
// 4240): a list of ten tools run from the list (OK or a double click on a row); the dialog stays
// open until Cancel. Row 1 shows the placement vectors of the part figure the caller hands over.
#pragma once
#include <string>

#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_VCTDEBUG_TEMPLATE = 4240;
enum : int { IDC_VCTDEBUG_LIST = 1731 };

class ACD_CVctDebug : public ADL_CDialog {
 public:
  explicit ACD_CVctDebug(HWND parent = nullptr);
  B_FigNode* m_pFigNode = nullptr;

  // The text of the placement vectors of a part figure (row 1).
  static std::string PlaceVectorText(B_FigNode* part);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowPlaceVector();
};
