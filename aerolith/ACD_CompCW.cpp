// The component layer sheet.
#include "ACD_CompCW.h"

#include <cstdio>

#include "figstore.h"

// Runs a property sheet over the components in its list, merging their layer attributes into one
// record that the pages edit through pointers. The constructor wires the standard page to the
// sheet's own members, so those members must outlive the page. DoModal gathers the attributes,
// builds the pages, shows them and detaches them again, and OnSheetCommand can end that run as an
// OK with a flag set.
ACD_CCompAttrCW::ACD_CCompAttrCW(const char* caption, CWnd* parent, UINT selectPage)
    : BDL_CPropertySheet(caption, parent, selectPage, "aerolith.DLL", 1, 0), standard(new ACD_Com7) {
  standard->nodes = &components;
  standard->result = &result;
  standard->source = &source;
}

ACD_CCompAttrCW::~ACD_CCompAttrCW() {
  delete standard;
  for (uint32_t i = 0; i < further.count; ++i) delete further[i];
}

INT_PTR ACD_CCompAttrCW::DoModal() {
  takeAttributes = 0;
  standard->indices.RemoveAll();
  for (uint32_t i = 0; i < components.count; ++i) {
    B_FigNode* node = components[i];
    bobjSend(node, ZCO_MSG_LAYER_ATTR_GET, &result);
    // The shared record has gathered the earlier components too, so a fresh record per component
    // tells whether this one has layers itself; only then is its index noted for the standard
    // page.
    ACD_CCompLayerAttr own;
    if (bobjSend(node, ZCO_MSG_LAYER_ATTR_GET, &own) == 0 && own.AnyLayerPresent()) {
      const int32_t at = int32_t(i);
      standard->indices.Add(at);
    }
  }
  for (uint32_t i = 0; i < further.count; ++i) delete further[i];
  further.RemoveAll();
  if (result.AnyLayerPresent()) AddPage(standard);
  // Rounds up: with twelve rows a page, 13 further layers give 24 / 12 = 2 pages, and no further
  // layers give 11 / 12 = 0.
  const uint32_t pages = (result.further.count + ZCO_LAYER_ROWS - 1) / ZCO_LAYER_ROWS;
  for (uint32_t k = 0; k < pages; ++k) {
    auto* page = new ACD_Com7B;
    page->result = &result;
    page->pageIndex = int32_t(k);
    if (pages >= 2) {
      char title[40];
      std::snprintf(title, sizeof title, "その他のﾚｲﾔ%u", k + 1);
      page->title = title;
    }
    further.Add(page);
    AddPage(page);
  }
  if (GetPageCount() == 0) return -1;
  const INT_PTR answer = BDL_CPropertySheet::DoModal();
  while (GetPageCount() > 0) RemovePage(GetPage(0));
  return answer;
}

BOOL ACD_CCompAttrCW::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  takeAttributes = 0;
  if (CWnd* b = GetSheetButton(BDL_SHEET_APPLY_ID)) {
    b->SetWindowText("属性取得");
    b->EnableWindow(TRUE);
  }
  return TRUE;
}

BOOL ACD_CCompAttrCW::OnSheetCommand(int id) {
  if (id != BDL_SHEET_APPLY_ID) return BDL_CPropertySheet::OnSheetCommand(id);
  // A page that refuses to be left keeps the sheet open and the press is not remembered.
  if (BDL_CSheetPage* page = GetActivePage(); page && !page->OnKillActive()) return TRUE;
  takeAttributes = 1;
  PressButton(PSBTN_OK);
  return TRUE;
}
