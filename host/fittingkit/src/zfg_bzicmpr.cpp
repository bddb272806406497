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

bool plainEnded(const PartState& st) {
  const auto g = static_cast<Gen>(st.srch->generator);
  return g == Gen::Straight || g == Gen::Flex;
}

}  // namespace

// A result of 0 can mean that either node is not a member part, or that the two simply do not
// match. Port class 0 never counts as a match, so two parts that both answer 0 get no bit.
uint32_t zfigBziCmpr(B_FigNode* a, B_FigNode* b) {
  const PartState* sa = hs::fit::memberPartOf(a);
  const PartState* sb = hs::fit::memberPartOf(b);
  if (!sa || !sb) return 0;
  uint32_t bits = 0;
  const int ca = hs::fit::partPortClass(*sa);
  if (ca != 0 && ca == hs::fit::partPortClass(*sb) && plainEnded(*sa) && plainEnded(*sb)) bits |= ZFG_CMPR_PLAIN_ENDS;
  return bits;
}
