// The family views of a part object (see zbzi_kinds.h), read from the part engine's state of
// the member.
#include "zbzi_kinds.h"

#include "figstore.h"
#include "fitgen.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "partindex_internal.h"

namespace {

// A state comes back only for a non-null part with a live node, so callers test it before they use
// m_part.
const hs::fit::PartState* stateOf(const Z_CBziComn* part) {
  B_FigNode* n = part ? part->GetNode() : nullptr;
  return n && bfigIsAlive(n) ? hs::fit::partOf(n) : nullptr;
}

bool pipePart(const Z_CBziComn* part) { return (part->GetFlag() & BZI_FLAG_PIPE) != 0; }

}  // namespace

// 0 stands for no size: a dead member, a part that is no pipe, a sheath-sized one or an end
// outside 0 to 7.
int16_t Z_CBziPipe::GetYobikei(int end) const {
  const hs::fit::PartState* st = stateOf(m_part);
  if (!st || !pipePart(m_part) || st->sheathSized() || end < 0 || end >= 8) return 0;
  return static_cast<int16_t>(st->in.pipe[end]);
}

double Z_CBziPipe::GetGaikei(int end) const {
  const int16_t nominal = GetYobikei(end);
  // A positive size also proves that stateOf found a state, which the dereference below relies on.
  if (nominal <= 0) return 0;
  return hs::parts::pipeOutsideDiameter(hs::fit::gen::usagePipeCode(*stateOf(m_part)), nominal);
}

int Z_CBziDuct::GetDdctTapInf(int port, tagZOB_BziTapInf* out) const {
  if (!stateOf(m_part) || !(m_part->GetFlag() & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) || !out) return 0;
  return Z_CBzi(m_part->GetNode(), 1).GetBziTapInf(port, 0, 0, 0, out);
}

double Z_CBziReib::GetReibSize(int end, int which) const {
  const hs::fit::PartState* st = stateOf(m_part);
  if (!st || end < 0 || end >= 4 || (which != 0 && which != 1)) return 0;
  // Sheath-sized parts are let through without the refrigerant flag; their sizes are read from the
  // same two arrays.
  if (!(m_part->GetFlag() & BZI_FLAG_REFR) && !st->sheathSized()) return 0;
  return which == 0 ? st->in.refr1[end] : st->in.refr2[end];
}
