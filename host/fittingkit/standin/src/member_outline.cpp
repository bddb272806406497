// The outline pieces of a part member: the lines the part engine draws it with (its outline
// figures), so that the member's regions, hit test and area follow its drawn shape rather
// than its axis points.
#include "bform.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

bool memberPieces(B_FigNode* node, double, std::vector<hs::fig::OutlinePiece>& out) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || st->outline.empty()) return false;
  for (const hs::fit::PartForm& f : st->outline) {
    if (f.pts.empty()) continue;
    hs::fig::OutlinePiece p;
    p.kind = BENT_REGION_CHAIN;
    p.pts = f.pts;
    out.push_back(std::move(p));
  }
  return true;
}

struct Registrar {
  Registrar() { hs::fig::registerOutlineSource(&memberPieces); }
} s_registrar;

}  // namespace
