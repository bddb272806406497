// Split fittings laid as the rectangular branch piece: their ports stay where they were made
// when the split between the outlets changes. A branch piece given by its foot sets its run's
// ports apart by the width of its branch; a split fitting takes those ports once, as the runs
// form (in, out, branch) that a later rebuild keeps.
#include "fitgen.h"
#include "partsplit.h"

namespace hs::fit::gen {

using namespace geo;

void splitKeepPorts(PartState* st, double branchWidth);

void splitKeepPorts(PartState* st, double branchWidth) {
  PartInput& in = st->in;
  if (in.code.size() < 10 || !zbiIsSplitFitting(in.code.c_str()) || in.pts.size() < 6) return;
  if (dist(in.pts[0], in.pts[2]) >= 0.001) return;   // already the runs form
  if (dist(in.pts[1], in.pts[3]) < 0.001) return;
  const tagRPT3 dm = unit(sub(in.pts[3], in.pts[1]));
  const tagRPT3 f = in.pts[0];
  const double hm = branchWidth / 2 + 50;
  const tagRPT3 e1 = sub(f, mul(dm, hm)), e2 = add(f, mul(dm, hm));
  const tagRPT3 bs = in.pts[4], bEnd = in.pts[5];
  in.pts.resize(6);
  in.pts[0] = sub(e1, dm);
  in.pts[1] = e1;
  in.pts[2] = e2;
  in.pts[3] = add(e2, dm);
  in.pts[4] = bs;
  in.pts[5] = bEnd;
}

}  // namespace hs::fit::gen
