// ventui: the property page of the air-conditioning tools.
#include "adl_page.h"

ADL_CPropertyPage::ADL_CPropertyPage(const char* moduleName, const ADL_DlgTemplate* tmpl, int)
    : ADL_CDialog(moduleName, 1, tmpl, nullptr) {}

BOOL ADL_CPropertyPage::CreatePage(HWND sheet) { return Create(TemplateId(), sheet) ? TRUE : FALSE; }

// A missing template or a null caption gives an empty string, because a std::string must not be
// built from a null pointer.
std::string ADL_CPropertyPage::PageCaption() const {
  return Template() && Template()->caption ? Template()->caption : "";
}
