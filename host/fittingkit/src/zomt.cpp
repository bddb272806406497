// Omission-link attributes of members and the hiding of omission marks.
#include "zomt.h"

#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

bool isMember(B_FigNode* node) {
  const uint32_t k = node->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

int onOmitLinkAttr(B_FigNode* node, uint32_t, void* data) {
  auto* links = static_cast<Z_COmitBziGetLinkAttr*>(data);
  if (!links || !node || !bfigIsAlive(node) || !isMember(node)) return FIG_MSG_REFUSED;
  links->RemoveAll();
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_OMIT_LINK_ATTR, onOmitLinkAttr); }
} g_registrar;

}  // namespace

int zomtSubOmitHide(B_FigNode* member, Z_COmitBziGetLinkAttr* links, int restore, int mode) {
  if (!member || !bfigIsAlive(member)) return 0;
  hs::logEvent({"omission", links ? links->GetSize() : 0, "hide", "",
                "fig#" + std::to_string(member->id) + " restore=" + std::to_string(restore) +
                    " mode=" + std::to_string(mode)});
  return 1;
}
