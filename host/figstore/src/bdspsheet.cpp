// figstore: the redraw of a sheet (bdspsheet.h).
#include "bdspsheet.h"

#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

// Only logs the redraw under the drawing's zid; mode 1 reads as done now, any other value as left
// until idle.
int bdspSheet(BGB_CSheet* sheet, int mode) {
  if (!sheet || !sheet->zum) return 0;
  hs::logEvent({"note", sheet->zum->zid, "redraw", "", "sheet " + std::to_string(sheet->sheetNo) +
                                                           (mode == 1 ? " redrawn" : " redrawn when idle")});
  return 1;
}
