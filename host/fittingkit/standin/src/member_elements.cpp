// The elements of a part member (bfigelem.h): the outline figures the part engine draws it
// with, in their order; the chords of a bend's arc are that arc.
#include <cstdio>
#include <string>

#include "bfigelem.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

bool memberElements(B_FigNode* node, std::vector<B_CForm>& forms, uint16_t* kind) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || st->outline.empty()) return false;
  for (const hs::fit::PartForm& p : st->outline) {
    B_CForm f;
    f.Set(BFORM_POLYLINE);
    if (p.arcRadius > 0 && p.pts.size() >= 2) {
      B_CArc a;
      a.centre = p.arcCentre;
      a.radius = p.arcRadius;
      a.start = p.pts.front();
      a.end = p.pts.back();
      f.Set(BFORM_ARC);
      f.SetArc(a);
    }
    f.Poly3() = p.pts;
    forms.push_back(std::move(f));
  }
  *kind = BFIG_ELEM_PART_OUTLINE;
  return true;
}

// The JSON of a part whose outline rounds its bends: `bends`, each arc's bend vertex, radius and
// centre.
void writeBends(B_FigNode* node, std::string& o) {
  const FigData* d = hs::fig::data(node);
  if (!d || d->code.empty()) return;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  // An outline worked out on each read is a kept straight's band and centre line: it rounds no
  // bend, and need not be made to be looked at.
  if (!st || st->outline.derived()) return;
  bool first = true;
  for (const hs::fit::PartForm& p : st->outline) {
    if (!(p.arcRadius > 0)) continue;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s{\"vertex\":%d,\"radius\":%.15g,\"centre\":[%.15g,%.15g,%.15g]}",
                  first ? ",\"bends\":[" : ",", p.arcVertex, p.arcRadius, p.arcCentre.x, p.arcCentre.y, p.arcCentre.z);
    o += buf;
    first = false;
  }
  if (!first) o += ']';
}

// The JSON of a damper that draws its operating handle: `handle`, its root on the damper's side
// and its tip.
void writeHandle(B_FigNode* node, std::string& o) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || st->side.handle().size() != 2) return;
  char buf[200];
  const tagRPT3 &a = st->side.handle()[0], &b = st->side.handle()[1];
  std::snprintf(buf, sizeof buf, ",\"handle\":[[%.15g,%.15g,%.15g],[%.15g,%.15g,%.15g]]", a.x, a.y, a.z, b.x, b.y, b.z);
  o += buf;
}

struct Registrar {
  Registrar() {
    hs::fig::registerElementSource(&memberElements);
    hs::fig::registerJsonExtra(&writeBends);
    hs::fig::registerJsonExtra(&writeHandle);
  }
} s_registrar;

}  // namespace
