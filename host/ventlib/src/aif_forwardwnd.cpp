// ventlib: the forwarding of chosen sizes to the size-receiving window.
#include "aif_forwardwnd.h"

#include <string>

#include "win32/win32_internal.h"

void AIF_ForWardSizeWnd(HWND, tagAIF_ForWardParm* parm) {
  if (!parm) return;
  hs::logEvent({"forward", parm->kind, "AIF_ForWardSizeWnd", "",
                std::to_string(parm->size1) + "," + std::to_string(parm->size2)});
  if (AIF_CForWardDialog* bar = AIF_CForWardDialog::OpenBar()) bar->ForWardSize(parm);
}
