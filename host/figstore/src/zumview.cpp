// A drawing's view display-mode flags and paper kind (bgbzumview.h).
#include "bgbzumview.h"
#include "store.h"

using namespace hs::fig::detail;

// Each call looks the drawing up anew from the handle; when there is none, the getters return 0
// and the setters store nothing.
uint8_t bgbViewModeFlags(const BGB_CZum* zum) {
  const Drawing* d = drawingOf(const_cast<BGB_CZum*>(zum));
  return d ? d->viewModeFlags : 0;
}

void bgbViewSetModeFlags(BGB_CZum* zum, uint8_t flags) {
  if (Drawing* d = drawingOf(zum)) d->viewModeFlags = flags;
}

uint8_t bgbPaperKind(const BGB_CZum* zum) {
  const Drawing* d = drawingOf(const_cast<BGB_CZum*>(zum));
  return d ? d->paperKind : 0;
}

int bgbSetPaperKind(BGB_CZum* zum, int kind) {
  Drawing* d = drawingOf(zum);
  // The range is tested before narrowing, since 257 cast to uint8_t would become 1.
  if (!d || kind < 1 || kind > 4) return 0;
  d->paperKind = uint8_t(kind);
  d->changed = true;
  return 1;
}
