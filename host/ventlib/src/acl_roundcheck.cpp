// The outline figures of part registration (see acl_roundcheck.h).
#include "acl_roundcheck.h"

#include <algorithm>
#include <cmath>

#include "acl_regbox.h"
#include "bcm_region.h"
#include "bsel.h"
#include "bsel_region.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "zco_figoutline.h"

namespace {

constexpr uint32_t kPolyline = 56;
constexpr uint32_t kAskDelete = 0x50040107;

// The figures lying wholly inside the area, in creation order.
std::vector<B_FigNode*> figuresIn(int16_t zid, const B_CEntRegion& area) {
  std::vector<B_FigNode*> out;
  tagRAREA box;
  BGB_CZum* zum = bgbZidToPtr(zid);
  // An unknown zid or an area without a box gives an empty list, which the callers take as nothing
  // found, not as a failure.
  if (!zum || !area.GetArea(&box)) return out;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    tagRAREA a;
    // The whole box of the figure must lie inside, edges included: with the area at 0 to 100, a
    // figure ending at 100 is taken and one ending at 101 on a single side is not.
    if (bfigGetNodeArea(f, &a) && a.x1 >= box.x1 && a.y1 >= box.y1 && a.x2 <= box.x2 && a.y2 <= box.y2)
      out.push_back(f);
  }
  return out;
}

// Half the absolute shoelace sum, so the turning direction of the corners does not matter. The
// corners (0,0), (10,0), (10,5), (0,5) sum to 100 and give 50. An empty list gives 0.
double polygonArea(const std::vector<tagRPT>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const tagRPT& u = p[i];
    const tagRPT& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

}  // namespace

// Returns 0 when at least one candidate was found and 1 otherwise. The list is emptied first, so
// earlier candidates never remain.
int aclCreateRoundCheck(int16_t zid, int, ACL_CRoundCandidates* candidates, const B_CEntRegion& area, int, int) {
  if (!candidates) return 1;
  candidates->RemoveAll();
  for (B_FigNode* f : figuresIn(zid, area)) {
    // Registration boxes and figures already marked as outlines are passed over, so neither
    // becomes a candidate for a new outline.
    if (aclIsRegBox(f) || ZCO_CFigOutLine::IsOutLine(f)) continue;
    tagBFG_FigOutline o;
    if (bobjSend(f, FIG_MSG_OUTLINE, &o) != 0 || o.overall.GetNum() < 3) continue;
    std::vector<tagRPT> region;
    for (int i = 0; i < o.overall.GetNum(); ++i) region.push_back({o.overall[i].x, o.overall[i].y});
    if (polygonArea(region) > 0) candidates->regions.push_back(region);
  }
  return candidates->IsEmpty() ? 1 : 0;
}

int aclCreateRoundCheckElem(const BCM_CRegion& region, int view, int check) {
  // With the check off, neither the view number nor the border is looked at.
  if (!check) return ACL_ROUNDELEM_ACCEPT;
  if (view < 0 || view >= ACL_REGBOX_VIEWS) return ACL_ROUNDELEM_STOP;
  const std::vector<tagRPT>& border = region.Border();
  // Corners on one line (or too few of them) enclose nothing: no outline comes of the region.
  if (border.size() < 3 || polygonArea(border) < 1e-9) return ACL_ROUNDELEM_NEXT_VIEW;
  return ACL_ROUNDELEM_ACCEPT;
}

void aclGetRoundAttr(B_CStdAttr* out) {
  if (out) out->SetDefault(kPolyline);
}

int aclGetHokanPoly(const std::vector<tagRPT>& border, B_CFormVctPt* out) {
  if (!out || border.size() < 3) return 0;
  aclGetRoundAttr(out);
  out->SetNum(0);
  for (const tagRPT& p : border) out->Add({p.x, p.y, 0});
  // The first corner is added again to close the line, so three corners give four points.
  out->Add({border.front().x, border.front().y, 0});
  return 1;
}

bool aclCreateRoundDelOld(int16_t zid, int, const B_CEntRegion& area, int confirm) {
  // The old outlines are gathered before any is deleted, so the walk is over by then and a refusal
  // leaves them all in place.
  std::vector<B_FigNode*> old;
  for (B_FigNode* f : figuresIn(zid, area))
    if (ZCO_CFigOutLine::IsOutLine(f)) old.push_back(f);
  if (old.empty()) return true;
  if (confirm && (!bmsgSet(kAskDelete, 4, nullptr, 0) || bmsgDispMsgBox(0) != IDYES)) return false;
  for (B_FigNode* f : old) bobjDelete(f, 0);
  return true;
}

int aclCreateRoundExec(int16_t zid, const std::vector<B_CFormVctPt>& outlines, void*) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !zum->firstSheet) return 0;
  int made = 0;
  for (const B_CFormVctPt& form : outlines) {
    B_CFormVctPt f(form);
    B_FigNode* n = bobjCreate(zum->firstSheet, kPolyline, 5, &f, 0);
    // A figure that cannot be made is left out of the count and the rest are still tried.
    if (!n) continue;
    ZCO_CFigOutLine::ChgOutLine(n, 1);
    ++made;
  }
  return made;
}
