// The figure information message (see bob_figinfo.h).
#include "bob_figinfo.h"

#include "figstore.h"
#include "figstore_internal.h"

namespace {

// Answers the figure information message: a figure and its children are walked, and each distinct
// layer, colour and line type is collected once, in the order met.
template <class T>
bool has(const CArray<T>& a, T v) {
  for (int i = 0; i < a.GetSize(); ++i)
    if (a[i] == v) return true;
  return false;
}

void gather(B_FigNode* node, BOB_CFigInfoParm* out) {
  if (const FigData* d = hs::fig::data(node); d && node->data) {
    if (!has(out->layers, d->layer)) out->layers.Add(d->layer);
    // The number and its name are added together, so colors and colorNames stay in step index by
    // index.
    if (!has(out->colors, d->color)) {
      out->colors.Add(d->color);
      out->colorNames.Add(CString(bgbColorName(d->color).c_str()));
    }
    if (!has(out->lineTypes, d->lineType)) {
      out->lineTypes.Add(d->lineType);
      out->lineTypeNames.Add(CString(bgbLineTypeName(d->lineType).c_str()));
    }
  }
  for (B_FigNode* k : hs::fig::children(node)) gather(k, out);
}

int onFigInfo(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<BOB_CFigInfoParm*>(data);
  if (!out) return FIG_MSG_REFUSED;
  // gather only adds, so whatever an earlier request left in the lists has to go first.
  out->layers.RemoveAll();
  out->colors.RemoveAll();
  out->lineTypes.RemoveAll();
  out->colorNames.RemoveAll();
  out->lineTypeNames.RemoveAll();
  gather(node, out);
  return 0;
}

// The constant exists for its initialiser, which registers the handler when the program's statics
// are set up.
const bool g_registered = (hs::fig::registerMsg(BOB_MSG_FIG_INFO, onFigInfo), true);

}  // namespace

std::string bgbColorName(uint32_t color) { return color == 0 ? "標準" : "色" + std::to_string(color); }

std::string bgbLineTypeName(int32_t lineType) { return lineType == 0 ? "実線" : "線種" + std::to_string(lineType); }
