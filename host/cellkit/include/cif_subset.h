// cellkit: the parts-library dialogs of the host. CIF_Subset_Custom is the customisation dialog
// of a product's parts library: the caller tells it the product letter and the library text
// before it shows it modally.
#pragma once
#include <string>
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"
#include "win32/win32.h"

class CIF_Subset_Custom : public CDialog {
 public:
  // The parent window (may be null: the main frame then owns it) and the dialog's two ids, as
  // the product converted them. The first id is the dialog's template.
  CIF_Subset_Custom(HWND parent, UINT id, UINT id2);
  ~CIF_Subset_Custom() override = default;

  char m_cProduct = 0;        // the product letter ("A" air conditioning)
  CString m_strLibrary;       // the library text (CP932), shown as the dialog's title
  // A customisation over a library folder of its own (the unit libraries): the folder (with its
  // separator) and its key letter. The dialog then makes new user libraries ("新規作成": the name
  // in edit 1001) and classifications of a library ("分類追加": the library's code in edit 1003,
  // the letters in 1004 to 1006, the name in 1007), each listed in the folder's control master.
  CString m_strFolder;
  char m_cKey = 0;

 protected:
  // Shows the library text as the title.
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  std::string GetLogDetail() const override;

 private:
  HWND m_parent;
  UINT m_id2;
};

// Control ids of the customisation over a library folder.
enum : int {
  IDC_CIF_CUSTOM_NEWNAME = 1001,
  IDC_CIF_CUSTOM_NEW = 1002,
  IDC_CIF_CUSTOM_CLASSLIB = 1003,
  IDC_CIF_CUSTOM_LARGE = 1004,
  IDC_CIF_CUSTOM_MIDDLE = 1005,
  IDC_CIF_CUSTOM_SMALL = 1006,
  IDC_CIF_CUSTOM_CLASSNAME = 1007,
  IDC_CIF_CUSTOM_ADDCLASS = 1008,
};

// A new user library of the folder: the first free number n gives the file "<key>UD%05d.MDB"
// and the management code "<key>UD%07d"; the library gets its master name and its entry in the
// control master "<folder><key>USUBCTR.MST". 1 done (its code and file path out), 0 on failure.
int cifSubsetCreateLibrary(const char* folder, char key, const char* name, CString* code, CString* path);
// A classification record of a library (level 1, 2 or 3 by the letters given; middle and small
// empty for the levels above) with its name; an existing record of the letters keeps its name.
// 1 done, 0 on failure.
int cifSubsetAddClass(const char* library, const char* large, const char* middle, const char* small, const char* name);
