// The members an area hides among (see AcmdHideArea.h).
#include "AcmdHideArea.h"

#include <algorithm>

#include "ACMDBCHK.h"
#include "asl_hidecheck.h"
#include "codekit.h"
#include "figregion.h"
#include "figstore.h"
#include "figwalkarea.h"
#include "member_msgs.h"
#include "partengine.h"

namespace {

bool touch(const B_CEntRegion& a, const B_CEntRegion& b) { return a.IsTouch(b) || b.IsTouch(a); }

// The hide information of an outlined figure as the area collection asks for it: the drawing's
// clearances scaled by its scale values, the regions asked of the figure.
void prepareInfo(B_FigNode* f, BGB_CZum* zum, tagZOB_BziHideInfoPrm* info) {
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  const double a = zum->scale1 != 0 ? zum->scale1 : 1.0, b = zum->scale2;
  info->clearance[0] = s ? s->bziDisp.hideClearance[0] * b / a : 0;
  info->clearance[1] = s ? b * s->bziDisp.hideClearance[1] / a : 0;
  info->mode = bobjSend(f, FIT_MSG_UPDOWN_TEXT, nullptr) == 1 ? 1 : 2;
  info->flags[0] = info->flags[1] = 1;
  info->member = f;
  info->areaFlags[2] = 1;
}

}  // namespace

void acdHideCollectInArea(BGB_CZum* drawing, const Z_CEntArray* area, std::vector<B_FigNode*>* out) {
  if (!drawing || !area || !out) return;
  // Only the figures near the area's box can touch it: the drawing's index names them, in the
  // order a walk of every top-level figure would meet them, with the reach a member's outline
  // may lie from its axis (the test below is on the outline).
  bool any = false;
  tagRAREA box{};
  for (int i = 0; i < area->GetSize(); ++i) {
    const B_CEntRegion& r = (*area)[i];
    for (int k = 0; k < r.GetNum(); ++k) {
      const double x = r[k].x, y = r[k].y;
      if (!any) box = {x, y, x, y};
      box.x1 = std::min(box.x1, x), box.y1 = std::min(box.y1, y);
      box.x2 = std::max(box.x2, x), box.y2 = std::max(box.y2, y);
      any = true;
    }
  }
  if (!any) return;
  BFG_CWalkArea walk(drawing, box, BFG_MEMBER_OUTLINE_REACH);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    if (!pASL_HideBziComp(f, nullptr) || !pASL_NotCompHide(f, nullptr)) continue;
    const bool outlined = bobjSend(f, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
    tagRAREA box;
    if (bfigDietArea(f, &box) != 1) continue;
    const tagRPT c[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
    B_CEntRegion rect;
    rect.Set(4, c);
    for (int i = 0; i < area->GetSize(); ++i) {
      const B_CEntRegion& r = (*area)[i];
      if (!touch(rect, r)) continue;
      if (!outlined) {
        out->push_back(f);
      } else {
        tagZOB_BziHideInfoPrm info;
        prepareInfo(f, drawing, &info);
        acmdHideInfoSendBack(&info);
        for (int k = 0; k < info.regions.GetSize(); ++k)
          if (touch(info.regions[k], r)) {
            out->push_back(f);
            break;
          }
      }
      break;
    }
  }
}
