// The members an area hides among (see AcmdHideArea.h).
#include "AcmdHideArea.h"

#include <algorithm>
#include <cmath>

#include "ACMDBCHK.h"
#include "asl_hidecheck.h"
#include "codekit.h"
#include "datagate.h"
#include "forms.h"
#include "lline_helpers.h"
#include "zbzi.h"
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

// The plan point list of a member: the vertices of its axis (a flexible duct's bends included),
// as a vector form.
B_CFormVctPt pointList(B_FigNode* m) {
  B_CFormVctPt form;
  Z_CBzi part(m, 1);
  tagRPT3 p{};
  for (int i = 0; i < part.GetVectPoiNum() && part.GetVectPoi(i, &p); ++i) form.Add(p);
  return form;
}

// The plan segments of a point list that have a length.
std::vector<tagRLINE> planSegments(const B_CFormVctPt& form) {
  std::vector<tagRLINE> out;
  for (uint32_t i = 1; i < form.GetNum(); ++i) {
    const tagRPT3 p = form.GetPt(i - 1), q = form.GetPt(i);
    const tagRLINE s{{p.x, p.y}, {q.x, q.y}};
    if (lfigCmpr0D(std::hypot(q.x - p.x, q.y - p.y)) != 0) out.push_back(s);
  }
  return out;
}

bool outlined(B_FigNode* f) { return bobjSend(f, ZFG_MSG_IS_STRAIGHT2, nullptr) != 0; }

}  // namespace

int acdHideMembersOverlap(B_FigNode* a, B_FigNode* b) {
  const bool da = outlined(a), db = outlined(b);
  if (!da) return db && acdHideLineTouchesRegions(b, a) ? 1 : 0;
  return db ? int(acdHideOutlinesCross(a, b)) : int(acdHideLineTouchesRegions(a, b));
}

unsigned acdHideLineTouchesRegions(B_FigNode* line, B_FigNode* other) {
  bbthEnterMainData();
  BFG_CConnectMng batch;
  const bool ownBatch = !bfigIsConnectBegin();
  if (ownBatch) batch.Begin();
  unsigned result = 0;
  tagZOB_BziHideInfoPrm info;
  if (!zhidAutoHideSetInfo(other, &info)) {
    result = 1;
  } else {
    int count = 0;
    for (const tagRLINE& s : planSegments(pointList(line))) {
      acmdHideInfoSendBack(&info);
      B_CEntRegion seg;
      const tagRPT ends[2] = {s.s, s.e};
      seg.Set(2, ends);
      for (int k = 0; k < info.regions.GetSize() && count < 2; ++k)
        if (info.regions[k].IsTouch(seg) || seg.IsTouch(info.regions[k])) ++count;
      if (count >= 2) {
        result = 1;
        break;
      }
    }
  }
  if (ownBatch) batch.End();
  bbthLeaveMainData();
  return result;
}

unsigned acdHideOutlinesCross(B_FigNode* a, B_FigNode* b) {
  const std::vector<tagRLINE> sa = planSegments(pointList(a)), sb = planSegments(pointList(b));
  int crossings = 0;
  for (const tagRLINE& p : sa)
    for (const tagRLINE& q : sb) {
      if (lchkposIsParallel(&p, &q)) continue;
      if (lchkposPtLine(&p, &q.s) * lchkposPtLine(&p, &q.e) <= 0 && lchkposPtLine(&q, &p.s) * lchkposPtLine(&q, &p.e) <= 0 &&
          ++crossings >= 2)
        return 1;
    }
  return 0;
}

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
