// framekit: the apply protocol of a property sheet's pages: the changed marks that enable the
// Apply button, and the pages applied on Apply and OK and reset on Cancel.
#include "bdl_sheet.h"

void BDL_CSheetPage::SetModified(BOOL changed) {
  m_modified = changed ? TRUE : FALSE;
  if (m_owner) m_owner->OnPageModified();
}

BOOL BDL_CPropertySheet::ApplyPages() {
  BOOL all = TRUE;
  for (BDL_CSheetPage* page : m_pages) {
    if (!page->PageWnd()) continue;
    if (!page->OnApply()) all = FALSE;
    page->m_modified = FALSE;
  }
  OnPageModified();
  return all;
}

void BDL_CPropertySheet::ResetPages() {
  for (BDL_CSheetPage* page : m_pages) {
    if (!page->PageWnd()) continue;
    page->OnReset();
    page->m_modified = FALSE;
  }
  OnPageModified();
}

void BDL_CPropertySheet::OnPageModified() {
  if (!m_apply.m_hWnd) return;
  BOOL any = FALSE;
  for (BDL_CSheetPage* page : m_pages)
    if (page->m_modified) any = TRUE;
  m_apply.EnableWindow(any);
}
