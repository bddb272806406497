// The part view of tests/support: the part engine's state of a member, copied into plain records.
#include "part_view.h"

#include <cstring>

#include "partengine_internal.h"

namespace hs::test {

// Copies the part engine's state of a member into a plain record, and passes reshapes and rebuilds
// on to the engine. A null figure, or one without part state, comes back as a default record
// before built is set.
PartView partOf(B_FigNode* n) {
  PartView v;
  const hs::fit::PartState* st = n ? hs::fit::partOf(n) : nullptr;
  if (!st) return v;
  v.built = true;
  for (size_t i = 0; i < st->axis.size(); ++i) v.axis.push_back(st->axis[i]);
  for (size_t i = 0; i < st->ports.size(); ++i) {
    const hs::fit::PartPort p = st->ports[i];
    v.ports.push_back({p.pt, p.dir, p.ctr});
  }
  for (size_t i = 0; i < st->outline.size(); ++i) v.outline.push_back({st->outline[i].pts});
  v.straight = st->straight();
  v.length = st->length;
  v.maxLength = st->maxLength();
  for (size_t i = 0; i < st->in.pts.size(); ++i) v.in.pts.push_back(st->in.pts[i]);
  // The byte count is that of the destination, so the view's size arrays must match the engine's
  // in type and length.
  std::memcpy(v.in.wh, st->in.wh, sizeof v.in.wh);
  std::memcpy(v.in.dia, st->in.dia, sizeof v.in.dia);
  std::memcpy(v.in.pipe, st->in.pipe, sizeof v.in.pipe);
  return v;
}

bool reshapePart(B_FigNode* n, const std::vector<tagRPT3>& pts) { return hs::fit::reshape(n, pts); }

bool rebuildPartWithUsage(B_FigNode* n, int16_t usage) {
  const hs::fit::PartState* st = n ? hs::fit::partOf(n) : nullptr;
  if (!st) return false;
  // The input is copied first, so only the usage differs and the engine's stored state is changed
  // by rebuild alone.
  hs::fit::PartInput in = st->in;
  in.usage = usage;
  return hs::fit::rebuild(n, in);
}

// The reference is to the engine's own list, so a change made through it reaches the engine.
std::vector<int32_t>& rejoinTypeWords() { return hs::fit::rejoinTypeWords(); }

}  // namespace hs::test
