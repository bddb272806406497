// framekit: removing sheets and alternate figures.
#include "binitsheet.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

int binitSheetDelete(BGB_CSheet* sheet) {
  if (!sheet || !sheet->zum) return 0;
  BGB_CZum* zum = sheet->zum;
  BGB_CSheet** link = &zum->firstSheet;
  while (*link && *link != sheet) link = &(*link)->next;
  if (!*link) return 0;
  if (zum->firstSheet == sheet && !sheet->next) return 0;
  for (B_FigNode* node : hs::fig::figures(zum))
    if (bfigGetNodeSheet(node) == sheet) hs::fig::deleteFigure(node);
  // The sheet record stays with its drawing until the drawing closes, so a caller's pointer
  // never dangles; it is no longer one of the drawing's sheets.
  *link = sheet->next;
  sheet->next = nullptr;
  hs::logEvent({"note", sheet->sheetNo, "sheet", sheet->name, "sheet deleted"});
  return 1;
}

int bfrmAltDel(B_FigNode* node) {
  if (!node || !bfigIsAlive(node) || !(node->flags & FIG_NODE_NODATA)) return 0;
  return hs::fig::deleteFigure(node) ? 1 : 0;
}
