// The comparison of two parts that meet at a joint (see zfg_bzicmpr.h).
#include "zfg_bzicmpr.h"

#include "figstore.h"
#include "figstore_internal.h"
#include "fitgen.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

namespace {

using hs::fit::PartState;
using hs::parts::Gen;

const PartState* partState(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1) return nullptr;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) return nullptr;
  return hs::fit::partOf(n);
}

// The port class of a part (1 rectangular, 2 round, 3 pipe, 4 refrigerant), from its family or,
// for a part of a family of its own, from its ends.
int portClassOf(const PartState& st) {
  const int own = hs::fit::portClass(st.srch->family);
  return own != 0 || st.ports.empty() ? own : hs::fit::portClass(st.ports[0].family);
}

bool plainEnded(const PartState& st) {
  const auto g = static_cast<Gen>(st.srch->generator);
  return g == Gen::Straight || g == Gen::Flex;
}

}  // namespace

uint32_t zfigBziCmpr(B_FigNode* a, B_FigNode* b) {
  const PartState* sa = partState(a);
  const PartState* sb = partState(b);
  if (!sa || !sb) return 0;
  uint32_t bits = 0;
  const int ca = portClassOf(*sa);
  if (ca != 0 && ca == portClassOf(*sb) && plainEnded(*sa) && plainEnded(*sb)) bits |= ZFG_CMPR_PLAIN_ENDS;
  return bits;
}
