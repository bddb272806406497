// The fit of a placed part into a straight member (see ACMDSBST.h): the port pairs the inline
// part fitting finds, and the placement one of them gives the part on the member.
#include <cmath>
#include <vector>

#include "ACMDSBST.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSbsInlineFit");

void ACD_CSbsInlineFit::Reset() {
  member = nullptr;
  part = nullptr;
  origin = placeOrigin = tagRPT{0, 0};
  placeAngle = 0;
  mirrored = 0;
  pairs.clear();
  pairs.reserve(5);
  passed.clear();
  for (tagRPT& p : stretches) p = tagRPT{0, 0};
}

int ACD_CSbsInlineFit::Setup(tagRPT at, B_FigNode* m, B_FigNode* p) {
  Reset();
  if (!m || !p || bfigIsAlive(m) != 1 || bfigIsAlive(p) != 1) return 0;
  if (bfigHandleID(p) != 0x50120 || (m->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  int32_t one = 1;
  if (bobjSend(m, 0xC005277Cu, &one) == 0) return 0;
  if (!acmdSbsFitInfo(p, m, &pairs)) return 0;
  origin = at;
  member = m;
  part = p;
  return 1;
}

int ACD_CSbsInlineFit::ReversePairIndex(int flag) const {
  if (!flag || pairs.size() <= 1) return 0;
  for (size_t i = 1; i < pairs.size(); ++i)
    if (pairs[i].a == pairs[0].b && pairs[i].b == pairs[0].a) return int(i);
  return 0;
}

int ACD_CSbsInlineFit::FitPair(unsigned index) {
  if (pairs.empty() || !member || !part || bfigIsAlive(member) != 1 || bfigIsAlive(part) != 1) return 0;
  const tagACC_SbsPortPair& pair = pairs[index % pairs.size()];
  // The part in its own place (held by its base point, unturned) is lifted to the pair's height
  // and fitted at the origin.
  if (!acmdSbsPortPair(part, member, &pair)) return 0;
  tagRPT at{0, 0};
  double angle = 0;
  if (!acmdSbsPortMatch(origin, part, member, &pair, stretches, &passed, nullptr, &at, &angle)) return 0;
  placeOrigin = at;
  placeAngle = angle;
  // A part mirrored in its own place stays mirrored where it is fitted.
  B_CFormVctPt form;
  mirrored = 0;
  if (bobjGetForm(part, &form) && form.GetNum() >= 3) {
    const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                           {form.GetPt(2).x, form.GetPt(2).y}};
    tagBCO_DisposInfo d;
    if (bcompDispositionInfo(pts, &d) && d.normal == 0) mirrored = 1;
  }
  return 1;
}

int ACD_CSbsInlineFit::GetPlacement(tagRPT* at, double* angle) const {
  if (!member || bfigIsAlive(member) != 1) return 0;
  if (at) *at = placeOrigin;
  if (angle) *angle = mirrored ? (placeAngle >= 180 ? placeAngle - 180 : placeAngle + 180) : placeAngle;
  return 1;
}

void ACD_CSbsInlineFit::Release() {
  pairs.clear();
  pairs.shrink_to_fit();
  passed.clear();
  passed.shrink_to_fit();
}
