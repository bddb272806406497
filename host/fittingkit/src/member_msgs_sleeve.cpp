// The standard attributes of a placed sleeve (see zfg_sleeve.h).
#include "zfg_sleeve.h"

#include <cmath>
#include <cstring>

#include "bziattr.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "zbzi.h"

namespace {

bool isSleeve(B_FigNode* node) {
  const uint32_t k = Z_CBziComn(node).GetKindCode(1) & 0xFFFF;
  return k == 0x4000 || k == 0x5000;
}

// A figure with an empty part code is refused, not answered with its color.
int onMemberColor(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<uint32_t*>(data);
  if (!out || !node || bfigIsAlive(node) != 1 || !node->data || node->data->code.empty()) return FIG_MSG_REFUSED;
  *out = node->data->color;
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_MEMBER_COLOR, onMemberColor); }
} s_registrar;

}  // namespace

int zfigWriteSleeveAttr(B_FigNode* node, const tagACD_SlebStdAttr* rec) {
  if (!rec || !node || bfigIsAlive(node) != 1 || !node->data || !isSleeve(node)) return FIG_MSG_REFUSED;
  // All checks stand before the first write, so a refused record leaves the sleeve as it was. Zero
  // pitch and widths pass; NaN needs the isfinite test because it compares false with 0.
  if (!std::isfinite(rec->hatchPitch) || rec->hatchPitch < 0 || rec->outlineWidth < 0 || rec->hatchWidth < 0)
    return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  FigData& d = *node->data;
  d.color = rec->color;
  d.lineWidth = rec->outlineWidth;
  // The block already kept is read first, so the fields not set here survive the rewrite. A
  // missing or too short block starts from zeros.
  ZBA_LineWidth w{};
  auto it = d.attrs.find(BZA_LINE_WIDTH);
  if (it != d.attrs.end() && it->second.size() >= sizeof w) std::memcpy(&w, it->second.data(), sizeof w);
  // The outline width is held twice, in the figure's lineWidth and in this block, and both must
  // change together.
  w.width[0] = rec->outlineWidth;
  w.width[1] = rec->hatchWidth;
  d.attrs[BZA_LINE_WIDTH] = bzaBlock(w);
  d.attrs[BZA_SLEEVE_HATCH] = bzaBlock(rec->hatchPitch);
  hs::fig::touch(node);
  return 0;
}
