// The L dimension of a member (see member_ldim.h).
#include "member_ldim.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "bziattr.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"

namespace {

bool routeOf(B_FigNode* node, ZBA_Route* out) {
  if (!node || bfigIsAlive(node) != 1 || !node->data) return false;
  auto it = node->data->attrs.find(BZA_ROUTE);
  return it != node->data->attrs.end() && bzaRead(it->second, out);
}

int onSetLdim(B_FigNode* node, uint32_t, void* rec) {
  const auto* p = static_cast<const tagZFG_LdimParm*>(rec);
  ZBA_Route r{};
  // The isfinite test is needed beside the sign test, because NaN <= 0 is false and would get
  // through.
  if (!p || !routeOf(node, &r) || !std::isfinite(p->lDim) || p->lDim <= 0) return FIG_MSG_REFUSED;
  // Setting the value already held succeeds without marking the node as changed.
  if (r.lDim == p->lDim) return 0;
  hs::fig::noteChange(node);
  // Overwrites only the bytes of lDim, so the block's other route values stay. routeOf has already
  // found the attribute, so operator[] cannot insert an empty block here.
  std::memcpy(node->data->attrs[BZA_ROUTE].data() + offsetof(ZBA_Route, lDim), &p->lDim, sizeof p->lDim);
  hs::fig::touch(node);
  hs::fig::refreshLdimTexts(node);
  return 0;
}

// Adds nothing unless a positive, finite length is stored. The text starts with a comma, so it has
// to follow an earlier entry.
void writeLdim(B_FigNode* node, std::string& o) {
  const uint32_t kind = node->kind & 0xFFFF;
  if ((kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) || bfigIsAlive(node) != 1 || !node->data) return;
  auto it = node->data->attrs.find(BZA_ROUTE);
  if (it == node->data->attrs.end() || it->second.size() < sizeof(ZBA_Route)) return;
  double lDim;   // the one field written, read where it lies
  std::memcpy(&lDim, it->second.data() + offsetof(ZBA_Route, lDim), sizeof lDim);
  if (!std::isfinite(lDim) || lDim <= 0) return;
  char buf[48];
  // Seventeen significant digits let the double be read back exactly: 0.1 is written as
  // 0.10000000000000001. The longest result fits the 48 bytes.
  std::snprintf(buf, sizeof buf, ",\"lDim\":%.17g", lDim);
  o += buf;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_SET_LDIM, onSetLdim);
    hs::fig::registerJsonExtra(&writeLdim);
  }
} s_registrar;

}  // namespace
