// Fire dampers: a short body on a run line from its start (creation record: the line's start,
// its end and the start plus the orientation vector). The body's ends take the class of the run
// it sits in (the part's setting kind: piping or round duct) and the size of the pipe group's
// first word, so that the damper joins the pieces on either side like a piece of the run.
#include <algorithm>
#include <cstring>
#include "fitgen.h"
#include "partindex_internal.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

// Setting kinds of the attribute record: 0 piping, 3 round duct.
constexpr uint8_t kPiping = 0;
constexpr uint8_t kRound = 3;

}  // namespace

bool damper(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (in.pts.size() < 2) return refuse(why, "a damper needs its line");
  const tagRPT3 s = in.pts[0];
  if (dist(in.pts[1], s) < 0.001) return refuse(why, "the damper's line has no length");
  if (in.sysKind != kPiping && in.sysKind != kRound) return refuse(why, "dampers sit in round ducts and pipes");
  clampSizes(st);
  const double size = static_cast<int16_t>(in.pipe[0]);
  if (size <= 0) return refuse(why, "no size for the part");
  for (int k = 1; k < 4; ++k) in.pipe[k] = in.pipe[0];
  const tagRPT3 d = unit(sub(in.pts[1], s));
  const double body = std::max(250.0, 0.5 * size);
  const tagRPT3 e = add(s, mul(d, body));
  const tagRPT3 orient = in.pts.size() > 2 && dist(in.pts[2], s) > 0.001 ? in.pts[2] : add(s, tagRPT3{0, 0, 1});
  in.pts = {s, in.pts[1], orient};
  PartPort p0, p1;
  const char* family = in.sysKind == kRound ? "DSPI" : "PIPE";
  double sz[4] = {size, 0, 0, 0};
  double width = size;
  if (in.sysKind == kPiping) {
    sz[1] = hs::parts::pipeOutsideDiameter(usagePipeCode(*st), size);
    width = sz[1];
  }
  for (PartPort* p : {&p0, &p1}) {
    std::memcpy(p->size, sz, sizeof(sz));
    std::memcpy(p->family, family, 4);
  }
  p0.pt = s;
  p0.dir = mul(d, -1);
  p0.ctr = 0;
  p1.pt = e;
  p1.dir = d;
  p1.ctr = 1;
  st->axis = {s, e, orient};
  st->ports = {p0, p1};
  st->length = body;
  // Band and blade as wide as the run level across its way, as the run's straights are drawn.
  const tagRPT3 side = levelSide(d, sub(orient, s));
  st->outline.clear();
  if (!singleLine(*st)) st->outline.push_back(band(s, e, side, width));
  st->outline.push_back(line({s, e}));
  // The blade: a bar across the body at its middle.
  const tagRPT3 mid = add(s, mul(d, body / 2));
  st->outline.push_back(line({add(mid, mul(side, width / 2)), sub(mid, mul(side, width / 2))}));
  return true;
}

}  // namespace hs::fit::gen
