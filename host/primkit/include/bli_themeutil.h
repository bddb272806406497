// The host's visual-theme helper. A dialog page laid on a tab control asks for the tab's
// textured background so the page does not show as a grey square on the themed tab. The
// stand-in paints no themes: it keeps the request per window, so a dialog's set-up can be
// checked and a window destroyed forgets it.
#pragma once
#include <cstdint>

#include "win32/win32.h"

// Flags of EnableThemeDialogTexture: 2 enable, 4 use the tab's texture (6 = both), 1 disable.
constexpr uint32_t BLI_ETDT_DISABLE = 1;
constexpr uint32_t BLI_ETDT_ENABLE = 2;
constexpr uint32_t BLI_ETDT_USETABTEXTURE = 4;
constexpr uint32_t BLI_ETDT_ENABLETAB = BLI_ETDT_ENABLE | BLI_ETDT_USETABTEXTURE;

class BLI_CThemeUtility {
 public:
  // Asks for the themed background of a dialog window; false for a window that does not exist.
  static bool EnableThemeDialogTexture(HWND wnd, uint32_t flags);
  // The flags last asked for the window (0 when none, or after the window was destroyed).
  static uint32_t ThemeDialogTexture(HWND wnd);
};
