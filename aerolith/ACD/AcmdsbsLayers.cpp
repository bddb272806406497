// Step 502 of "subset": the layers of the part being placed against the drawing under the cursor.
// The part's drag image shows the figures whose layers that drawing shows; when it shows none of
// them the user is told once per drawing that the part will not be seen there.
#include <algorithm>
#include <utility>
#include <vector>

#include "ACMDSBST.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "zco_compdisp.h"

namespace {

// The distinct layers of the part's figures (the part and what it holds), each with its state in
// the part's own drawing.
std::vector<std::pair<int32_t, uint8_t>> partLayers(B_FigNode* part) {
  std::vector<std::pair<int32_t, uint8_t>> out;
  std::vector<B_FigNode*> todo{part};
  for (size_t i = 0; i < todo.size() && i < 4096; ++i) {
    const BGB_CIfLayer layer = bfigLayerOf(todo[i]);
    const int32_t n = layer.GetNumber();
    if (std::none_of(out.begin(), out.end(), [n](const auto& e) { return e.first == n; }))
      out.emplace_back(n, layer.GetState());
    for (int k = 0;; ++k) {
      B_FigNode* child = bfigNodeChild(todo[i], k);
      if (!child) break;
      todo.push_back(child);
    }
  }
  return out;
}

}  // namespace

int acmdSubsetCheckLayers(BGB_CZum* window) {
  tagACD_SubsetPlaceState& st = acdSubsetState;
  B_FigNode* part = st.compDisp ? st.compDisp->GetPartNode() : nullptr;
  if (!window || !part || !st.warnedWindows) return 0;
  BGB_CZum* own = bfigGetNodeZum(part);
  std::vector<int32_t> shown, hidden;
  bool mismatch = false;
  for (const auto& [number, partState] : partLayers(part)) {
    if (!bgbLayerName(window, number)) continue;   // a layer the drawing does not define
    const uint8_t state = BGB_CIfLayer(window, number).GetState();
    (state ? shown : hidden).push_back(number);
    if (state != partState) mismatch = true;
  }
  std::vector<uint16_t>& warned = *st.warnedWindows;
  const uint16_t zid = uint16_t(window->zid);
  if (!shown.empty()) {
    warned.erase(std::remove(warned.begin(), warned.end(), zid), warned.end());
    BGB_CZum* cursor = bgbZidToPtr(BGB_sCSys.curZid);
    const bool sameView = !cursor || (cursor->firstSheet == st.lastSheet && BGB_sCSys.GetCoordAngle() == st.lastCoordAngle);
    if (sameView && !mismatch) return 0;
    for (int32_t n : shown) BGB_CIfLayer(own, n).SetState(BGB_LAYER_STATE_USED);
    for (int32_t n : hidden) BGB_CIfLayer(own, n).SetState(0);
    return 1;
  }
  if (hidden.empty()) return 0;
  if (std::find(warned.begin(), warned.end(), zid) == warned.end()) {
    // The part would not be seen in that drawing: said once until it shows one of its layers.
    if (bmsgSet(0x500400C0, 4, nullptr, 0)) bmsgDispMsgBox(0);
    warned.push_back(zid);
  }
  for (int32_t n : hidden) BGB_CIfLayer(own, n).SetState(BGB_LAYER_STATE_USED);
  return 1;
}
