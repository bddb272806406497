// framekit: work drawings, removing sheets and alternate figures.
#include <algorithm>
#include <vector>
#include "binitsheet.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "figstore_sheets.h"
#include "win32/win32_internal.h"

namespace {

// The work drawings open now, by number.
std::vector<int16_t>& workDrawings() {
  static std::vector<int16_t> zids;
  return zids;
}

}  // namespace

int16_t binitZumInit(int16_t zid) {
  BGB_CZum* like = hs::fig::drawingById(zid);
  if (!like) return 0;
  BGB_CZum* work = hs::fig::addDrawing();
  if (!work || !work->firstSheet) return 0;
  // Drawn at the scale of the drawing it is like: the drawing's scale and each sheet's own.
  work->scale1 = like->scale1;
  work->scale2 = like->scale2;
  work->scaleDen = like->scaleDen;
  const std::vector<BGB_CSheet*> sheets = hs::fig::sheets(like);
  for (size_t i = 0; i < sheets.size(); ++i) {
    BGB_CSheet* s = i == 0 ? work->firstSheet : hs::fig::addSheet(work, sheets[i]->name, false);
    if (!s) continue;
    if (i == 0) s->name = sheets[0]->name;
    s->flagA = sheets[i]->flagA;
    s->flagB = sheets[i]->flagB;
    s->own1 = sheets[i]->own1;
    s->own2 = sheets[i]->own2;
  }
  workDrawings().push_back(work->zid);
  return work->zid;
}

int binitZumExit(int16_t zid) {
  auto& open = workDrawings();
  auto it = std::find(open.begin(), open.end(), zid);
  if (it == open.end()) return 0;
  open.erase(it);
  BGB_CZum* work = hs::fig::drawingById(zid);
  if (!work || work == hs::fig::currentDrawing()) return 0;
  hs::fig::closeDrawing(work);
  return 1;
}

int binitSheetDelete(BGB_CSheet* sheet) {
  if (!sheet || !sheet->zum) return 0;
  BGB_CZum* zum = sheet->zum;
  BGB_CSheet** link = &zum->firstSheet;
  BGB_CSheet* before = nullptr;
  while (*link && *link != sheet) {
    before = *link;
    link = &(*link)->next;
  }
  if (!*link) return 0;
  if (zum->firstSheet == sheet && !sheet->next) return 0;
  for (B_FigNode* node : hs::fig::figuresOnSheet(sheet))
    if (bfigIsAlive(node) == 1) hs::fig::deleteFigure(node);
  // The sheet record stays with its drawing until the drawing closes, so a caller's pointer
  // never dangles; it is no longer one of the drawing's sheets.
  *link = sheet->next;
  sheet->next = nullptr;
  hs::fig::sheetUnlinked(zum, sheet, before);
  hs::logEvent({"note", sheet->sheetNo, "sheet", sheet->name, "sheet deleted"});
  return 1;
}

int bfrmAltDel(B_FigNode* node) {
  if (!node || !bfigIsAlive(node) || !(node->flags & FIG_NODE_NODATA)) return 0;
  return hs::fig::deleteFigure(node) ? 1 : 0;
}
