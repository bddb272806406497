// The direction of a line figure at a picked place (see bclb_figangle.h).
#include "bclb_figangle.h"

#include "figstore.h"
#include "forms.h"
#include "geomkit.h"

namespace {

bool lineKind(B_FigNode* f) {
  switch (bfigHandleID(f) & 0xFFFFu) {
    case 0x10:
    case 0x11:
    case 0x18:
    case 0x20:
    case 0x28:
    case 0x30:
    case 0x38:
    case 0x180:   // a grid line
      return true;
    default:
      return false;
  }
}

}  // namespace

int bclbGetFigAngle(B_FigNode* figure, const tagRPT* near, double* angle, int* segment) {
  if (!figure || !bfigIsAlive(figure) || !angle || !lineKind(figure)) return 0;
  B_CFormVctPt form;
  if (!bobjGetForm(figure, &form) || int(form.GetNum()) < 2) return 0;
  int best = -1;
  double bestDist = 0;
  for (int i = 0; i + 1 < int(form.GetNum()); ++i) {
    const tagRPT a{form.GetPt(i).x, form.GetPt(i).y}, b{form.GetPt(i + 1).x, form.GetPt(i + 1).y};
    if (lfigLengPtPt(&a, &b) <= 0) continue;
    double d = 0;
    if (near) {
      const tagRLINE seg{a, b};
      tagRPT foot;
      lptNearToSeg(near, &seg, &foot);
      d = lfigLengPtPt(near, &foot);
    }
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  if (best < 0) return 0;
  const tagRPT a{form.GetPt(best).x, form.GetPt(best).y}, b{form.GetPt(best + 1).x, form.GetPt(best + 1).y};
  *angle = lfigGetPtPtAng(&a, &b);
  if (segment) *segment = best;
  return 1;
}

int bclbElemToSeg(B_FigNode* element, unsigned long index, tagRSEG* out, int* count, int* last) {
  if (!element || !bfigIsAlive(element) || !out || !lineKind(element)) return 0;
  B_CFormVctPt form;
  if (!bobjGetForm(element, &form) || form.GetNum() < 2) return 0;
  const unsigned long n = form.GetNum() - 1;
  if (index >= n) return 0;
  const tagRPT3 a = form.GetPt(uint32_t(index)), b = form.GetPt(uint32_t(index + 1));
  out->s = tagRPT{a.x, a.y};
  out->e = tagRPT{b.x, b.y};
  if (count) *count = int(n);
  if (last) *last = index + 1 == n ? 1 : 0;
  return 1;
}
