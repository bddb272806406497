// fittingkit: the 3-D extent of a placed component (see zco_comp3d.h).
#include "zco_comp3d.h"

#include <cmath>

#include "figstore.h"
#include "zco_compdisp.h"

namespace {

double span(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

}  // namespace

ZCO_CComp3dArea::ZCO_CComp3dArea(B_FigNode* part) {
  if (!part || bfigIsAlive(part) != 1 || (part->kind & 0xFFFFu) != FIG_KIND_COMPONENT) return;
  tagRPT3 box[4] = {};
  if (bobjSend(part, ZCO_MSG_BOX, box) != 0) return;
  corner = box[0];
  x = span(box[0], box[1]);
  y = span(box[0], box[2]);
  z = span(box[0], box[3]);
  m_valid = true;
}
