// The dialogs that are open (modal or modeless), each with the template it was built from, in the
// order they were opened: what a session lists and reaches by template id.
#pragma once
#include <vector>
#include "mfc/afxwin.h"

namespace hs {
struct OpenDialogInfo {
  HWND wnd;
  int templateId;
};
HS_MFC_API std::vector<OpenDialogInfo> openDialogList();
}  // namespace hs
