// The sound lining of duct members (see member_lining.h).
#include "member_lining.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "bziattr.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "member_lining_internal.h"
#include "zbzi.h"
#include "zfg_reibai.h"

namespace {

bool capable(B_FigNode* node) {
  // The kind is tested first, so the Z_CBziComn is built only for live nodes of the plain member
  // kind.
  if (!node || bfigIsAlive(node) != 1 || !node->data || (node->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  Z_CBziComn b(node);
  return b.GetNode() && (b.IsRectDuct() || b.IsRoundDuct());
}

int onIsCapable(B_FigNode* node, uint32_t, void*) { return capable(node) ? 1 : 0; }

void writeLining(B_FigNode* node, std::string& o) {
  if (!node->data) return;
  auto it = node->data->attrs.find(BZA_LINING);
  ZBA_Lining l{};
  // Without a readable lining block the key is left out altogether, not written as zero.
  if (it == node->data->attrs.end() || !bzaRead(it->second, &l)) return;
  char buf[48];
  std::snprintf(buf, sizeof buf, ",\"lining\":%.17g", l.thickness);
  o += buf;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_IS_LINING_CAPABLE, onIsCapable);
    hs::fig::registerJsonExtra(&writeLining);
  }
} s_registrar;

}  // namespace

namespace hs::fit {

int regenerateLining(B_FigNode* node, const tagZFG_BziRegenParm& rq) {
  // capable also proves that node and node->data are non-null, which the lines below rely on.
  if (!capable(node) || !rq.lining) return FIG_MSG_REFUSED;
  ZBA_Lining l{};
  // lining must point to at least as many bytes as thickness holds.
  std::memcpy(&l.thickness, rq.lining, sizeof l.thickness);
  if (!std::isfinite(l.thickness) || l.thickness <= 0) return FIG_MSG_REFUSED;
  ZBA_Lining old{};
  auto it = node->data->attrs.find(BZA_LINING);
  // An equal thickness returns before the node is marked as changed; a missing or unreadable block
  // goes on to be written.
  if (it != node->data->attrs.end() && bzaRead(it->second, &old) && old.thickness == l.thickness) return 0;
  hs::fig::noteChange(node);
  // Creates the block or replaces it whole: fields other than thickness take their initial values
  // from l, not those of the old block.
  node->data->attrs[BZA_LINING] = bzaBlock(l);
  hs::fig::touch(node);
  return 0;
}

}  // namespace hs::fit
