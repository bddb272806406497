#include "AIF_Subset_Custom.h"
#include <string>

AIF_Subset_Custom::AIF_Subset_Custom(HWND parent, int helpId, int helpId2)
    : m_parent(parent), m_helpId(helpId), m_helpId2(helpId2) {}

BOOL AIF_Subset_Custom::OnInitDialog() {
  // Its own data: nothing beyond the product letter and library text set by the caller; the
  // host's dialog then initialises its controls.
  return TRUE;
}

int AIF_Subset_Custom::DoModal() {
  OnInitDialog();
  int result = 0;
  hs::DialogAction act;
  while (result == 0 && hs::uiSession() && hs::uiSession()->nextDialogAction(m_helpId, act)) {
    if (act.kind == hs::DialogAction::Ok) result = IDOK;
    if (act.kind == hs::DialogAction::Cancel) result = IDCANCEL;
  }
  std::string detail = std::string("product=") + (m_cProduct ? std::string(1, m_cProduct) : "") +
                       " help=" + std::to_string(m_helpId) + "," + std::to_string(m_helpId2) +
                       (m_parent ? "" : " no parent");
  if (result == 0) {
    result = IDCANCEL;
    detail += " default";
  }
  hs::logEvent({"dialog", m_helpId, m_strLibrary.str(), result == IDOK ? "ok" : "cancel", detail});
  return result;
}
