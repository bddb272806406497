// A plan segment carried by the current planar matrix.
#include "lmtrans_seg.h"

#include "geomkit.h"

void lmtransSeg(const tagRSEG* in, tagRSEG* out) {
  if (!in || !out) return;
  const tagRSEG s = *in;
  lmtransPt(&s.s, &out->s);
  lmtransPt(&s.e, &out->e);
}
