// The drawn representation of a member in the drawing's JSON: `lineForm` 1 when the part is drawn
// single-line (its centre line), 2 when it is drawn double-line (its outline at its size).
#include <string>

#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

void writeLineForm(B_FigNode* node, std::string& o) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st) return;
  o += st->in.drawStyle == 1 ? ",\"lineForm\":1" : ",\"lineForm\":2";
}

struct Registrar {
  Registrar() { hs::fig::registerJsonExtra(&writeLineForm); }
} s_registrar;

}  // namespace
