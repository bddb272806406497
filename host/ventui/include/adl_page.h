// ventui's property page of the air-conditioning tools: a child dialog of the class's template
// that a framekit property sheet shows as one of its tabs.
#pragma once
#include <string>

#include "adl_dialog.h"
#include "bdl_sheet.h"

class ADL_CPropertyPage : public ADL_CDialog, public BDL_CSheetPage {
 public:
  // The template belongs to the named module; mode is kept for the host's use (a page is always
  // a child of its sheet).
  ADL_CPropertyPage(const char* moduleName, const ADL_DlgTemplate* tmpl, int mode);
  BOOL CreatePage(HWND sheet) override;
  HWND PageWnd() const override { return m_hWnd; }
  std::string PageCaption() const override;
};
