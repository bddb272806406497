// Supports under a run: four defining points along the run (and, for rectangular ducts, the
// hanger point beside the second), the run's size. A support has no connection ends.
#include <algorithm>
#include "fitgen.h"
#include "partindex_internal.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

bool hangerKind(const PartInput& in) {
  for (const char* k : {"SIJIL0", "SIJIC0", "UKEKL0", "UKEKC0", "BRKTL0"})
    if (in.code.compare(4, 6, k) == 0) return true;
  return false;
}

// A hanger support: its bar from the first point to the second and its leg from the first point
// to the third, drawn as their lines. Its sizes are the section of its steel (a channel's height
// and width), kept as given.
bool hanger(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (in.pts.size() < 3) return refuse(why, "a hanger support needs its bar and its leg");
  const tagRPT3 p0 = in.pts[0], p1 = in.pts[1], p2 = in.pts[2];
  if (dist(p0, p1) < 0.001 || dist(p0, p2) < 0.001) return refuse(why, "the support has no extent");
  st->axis.assign(in.pts.begin(), in.pts.begin() + 3);
  st->ports.clear();
  st->length = dist(p0, p1);
  st->outline.clear();
  st->outline.push_back(line({p1, p0, p2}));
  return true;
}

}  // namespace

bool support(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (hangerKind(in)) return hanger(st, why);
  const bool rect = in.code.compare(4, 6, "D01SED") == 0;
  const bool round = in.code.compare(4, 6, "D01SEC") == 0;
  if (in.pts.size() < 4) return refuse(why, "a support needs its four points");
  double w = rect ? in.wh[0][0] : round ? in.dia[0] : hs::parts::pipeOutsideDiameter("", in.pipe[0]);
  if (w <= 0 || (rect && !in.wh[0][1])) return refuse(why, "no size for the part");
  for (int k = 1; k < 4; ++k) {
    if (!in.wh[k][0]) {
      in.wh[k][0] = in.wh[0][0];
      in.wh[k][1] = in.wh[0][1];
    }
    if (!in.dia[k]) in.dia[k] = in.dia[0];
    if (!in.pipe[k]) in.pipe[k] = in.pipe[0];
  }
  const tagRPT3 p1 = in.pts[0], p4 = in.pts[3];
  if (dist(p1, p4) < 0.001 && dist(in.pts[1], in.pts[2]) < 0.001) return refuse(why, "the support has no extent");
  st->axis.assign(in.pts.begin(), in.pts.begin() + (rect && in.pts.size() > 4 ? 5 : 4));
  st->ports.clear();
  st->length = dist(p1, p4);
  st->outline.clear();
  st->outline.push_back(line({in.pts[0], in.pts[1], in.pts[2], in.pts[3]}));
  if (!singleLine(*st) && dist(in.pts[1], in.pts[2]) >= 0.001) {
    const tagRPT3 d = unit(sub(in.pts[2], in.pts[1]));
    st->outline.push_back(band(in.pts[1], in.pts[2], cross(d, across(d, {0, 0, 1})), std::max(w, 20.0)));
  }
  if (rect && st->axis.size() == 5) st->outline.push_back(line({in.pts[1], in.pts[4]}));
  return true;
}

}  // namespace hs::fit::gen
