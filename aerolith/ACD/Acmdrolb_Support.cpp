// Route library: upright supports, the side of an annotation text and the leader anchor at the
// member end nearest to a pick.
#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "bziattr.h"
#include "corekit.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "ACC_FigNode.h"
#include "AcmdRouteSizeRec.h"

// Answers questions about placed members from their figure points, and shifts a run so that it
// lines up with its neighbour. The upright test reads the points of the support itself, while the
// text side and the leader anchor both start from the member's leader polyline. Those queries
// report through a return code or a record; the shift at the end rewrites the run passed to it,
// using the sheet's scale and the current alignment.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Support");

namespace {

constexpr uint32_t kAnnotationKind = 0x50070;

bool isPart(B_FigNode* n) {
  uint32_t k = bfigHandleID(n);
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

// The code comes from the part itself when it can give one, else from the member's common
// attribute, read up to ten characters so that a field without a terminator still ends. An empty
// string means neither source had it.
std::string partCode(B_FigNode* node) {
  char buf[16] = {};
  if (zfigBziGetBziCode(node, buf)) return buf;
  ZBA_Common c{};
  if (!acmdQueryAttr(node, BZA_COMMON, &c)) return std::string();
  return std::string(c.code, strnlen(c.code, 10));
}

// The member's leader polyline: its part's child figure of form id 104, or for a figure the
// part object does not open, its first child of that form id.
std::vector<tagRPT3> leaderPoints(B_FigNode* member) {
  if (B_FigNode* kid = Z_CBziComn(member).GetChildNode(FIG_KIND_PATH, 0)) return accFigPoints(kid);
  for (B_FigNode* kid : accFigChildren(member))
    if ((kid->kind & 0xFFFF) == FIG_KIND_PATH) return accFigPoints(kid);
  return {};
}

bool level(const tagRPT3& a, const tagRPT3& b) { return lfigCmpr1D(a.z, b.z) == 0; }
bool higher(const tagRPT3& a, const tagRPT3& b) { return lfigCmpr1D(a.z, b.z) > 0; }
bool onePlan(const tagRPT3& a, const tagRPT3& b) {
  tagRPT pa{a.x, a.y}, pb{b.x, b.y};
  return lchkposPtPt(&pa, &pb) != 0;
}

// P0 and Pa level and apart in plan, P0 above Pb, P0 and Pb on one plan point.
bool upright(const tagRPT3& p0, const tagRPT3& pa, const tagRPT3& pb) {
  // P0 (0,0,100), Pa (50,0,100), Pb (0,0,0) passes; with Pb at z 200 it fails, because the height
  // test has a direction.
  return level(p0, pa) && !onePlan(p0, pa) && higher(p0, pb) && onePlan(p0, pb);
}

}  // namespace

// Returns 0 for a null or dead figure, one that is no part, one with fewer than three points, and
// a code not listed below.
int acmdIsSupportUpright(B_FigNode* support) {
  if (!support || !bfigIsAlive(support) || !isPart(support)) return 0;
  std::string code = partCode(support);
  const std::vector<tagRPT3> pts = accFigPoints(support);
  if (pts.size() < 3) return 0;
  const tagRPT3 p0 = pts[0], p1 = pts[1], p2 = pts[2];
  // For this code either of the two ends may be the one below the origin, so both orders are
  // tried.
  if (strcasecmp(code.c_str(), "DSNTBRKTL0") == 0) return upright(p0, p1, p2) || upright(p0, p2, p1) ? 1 : 0;
  if (strcasecmp(code.c_str(), "DSNTSIJIL0") == 0 || strcasecmp(code.c_str(), "DSNTUKEKL0") == 0)
    return upright(p0, p1, p2) ? 1 : 0;
  // These codes accept the vertical leg above or below the origin: the heights need only differ.
  if (strcasecmp(code.c_str(), "DSNTSIJIC0") == 0 || strcasecmp(code.c_str(), "DSNTUKEKC0") == 0)
    return level(p0, p1) && !onePlan(p0, p1) && !level(p0, p2) && onePlan(p0, p2) ? 1 : 0;
  return 0;
}

int acmdBokiTextOnSide(B_FigNode* annotation, B_FigNode* member, const tagRPT* viewpoint, int k) {
  if (!annotation || !member || bfigHandleID(annotation) != kAnnotationKind) return 0;
  if (bfigHandleID(member) != FIG_KIND_MEMBER) return 0;
  void* one = reinterpret_cast<void*>(1);
  if (!bobjSend(member, ZFG_MSG_IS_STRAIGHT, one) && !bobjSend(member, ZFG_MSG_IS_STRAIGHT2, one)) return 0;
  const std::vector<tagRPT3> lead = leaderPoints(member);
  // The sign of k is tested before the cast, which would turn a negative k into a huge index. A
  // leader point after k must exist too, so k = 1 needs three points.
  if (k < 0 || lead.size() < static_cast<size_t>(k) + 2) return 0;
  const std::vector<tagRPT3> text = accFigPoints(annotation);
  if (!viewpoint || text.empty()) return 0;
  tagRPT ins{text[0].x, text[0].y}, lp{lead[k].x, lead[k].y};
  double a = lfigGetPtPtPtAng(viewpoint, &ins, &lp);
  // The side counts when the angle is less than 90 degrees either way from zero: 45 and 300 give
  // 1, while exactly 90 or 270 gives 0.
  return (a >= 0 && a < 90) || (a > 270 && a <= 360) ? 1 : 0;
}

// A result of 0 is either end 0 or a member without leader points or sub id; in the latter case
// rec holds just the pick over its initial values.
int acmdBuildMemberLeadParm(B_FigNode* member, double x, double y, tagACD_LeadAnchor* rec) {
  if (!member || !rec) return -1;
  *rec = tagACD_LeadAnchor{};
  rec->x = x;
  rec->y = y;
  const std::vector<tagRPT3> lead = leaderPoints(member);
  if (lead.empty()) return 0;
  uint16_t sub = acmdMemberSubId(member);
  if (sub == 0xFFFF) return 0;
  // The top digit selects the end list to read. Sub ids 0x60xx to 0x62xx are first folded onto the
  // first three families: 0x6123 becomes 0x1000 and reads the duct ends.
  uint16_t fam = sub & 0xF000;
  if ((sub & 0xFF00) == 0x6000) fam = 0x0000;
  else if ((sub & 0xFF00) == 0x6100) fam = 0x1000;
  else if ((sub & 0xFF00) == 0x6200) fam = 0x2000;
  std::vector<int16_t> ends;
  if (fam == 0x0000 || fam == 0x1000 || fam == 0x4000) {
    for (const auto& e : acmdQueryAttrList<ZBA_DuctEnd>(member, BZA_DUCT_ENDS)) ends.push_back(e.end);
  } else if (fam == 0x2000 || fam == 0x5000) {
    for (const auto& e : acmdQueryAttrList<ZBA_PipeEnd>(member, BZA_PIPE_ENDS)) ends.push_back(e.end);
  } else {
    for (const auto& e : acmdQueryAttrList<ZBA_ReibEnd>(member, BZA_REIB_ENDS)) ends.push_back(e.end);
  }
  if (ends.empty()) return -1;
  tagRPT pick{x, y};
  int best = -1;
  double bestDist = 0;
  for (int16_t n : ends) {
    // End n is measured at leader point n + 1: with four points, end 2 uses point 3 and end 3 is
    // passed over.
    if (n < -1 || static_cast<size_t>(n) + 1 >= lead.size()) continue;   // no leader point for the end
    const tagRPT3& p = lead[static_cast<size_t>(n) + 1];
    tagRPT pp{p.x, p.y};
    double dist = lfigLengPtPt(&pp, &pick);
    if (best < 0 || dist <= bestDist) {   // a later end wins a tie
      best = n;
      bestDist = dist;
      rec->end = p;
    }
  }
  if (best < 0) return -1;
  rec->endNo = best;
  return best;
}

void acmdRouteShiftForView(BGB_CSheet* sheet, const tagRVCT3* l, tagRVCT3* m, const tagACD_RouteSize* sizeL,
                           const tagACD_RouteSize* sizeM, const tagRPT3* side, uint8_t turnCode) {
  double r = acmdSheetScaleRatio(sheet);
  tagRVCT3 origin{{0, 0, 0}, {0, 0, 0}};
  // Both runs are moved to the origin, so that the angle taken below depends on their directions
  // alone.
  tagRVCT3 ul{origin.s, {l->e.x - l->s.x, l->e.y - l->s.y, l->e.z - l->s.z}};
  tagRVCT3 um{origin.s, {m->e.x - m->s.x, m->e.y - m->s.y, m->e.z - m->s.z}};
  bool lLevel = lfigCmpr1D(l->s.z, l->e.z) == 0, mLevel = lfigCmpr1D(m->s.z, m->e.z) == 0;
  if (lLevel && mLevel && lfigCmprAng(lfig3dGetVctVctAng(&ul, &um), 0.0) != 0) {
    // Two level runs that turn line up their tops or bottoms; in a section nothing moves.
    if (sheet && sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION) return;
    // Half the height difference brings the edges together: heights 400 and 200 at ratio 1 give
    // 100, so alignment 1 raises m by 100 and alignment 2 lowers it by 100. Another alignment
    // leaves the centre lines level.
    double e = (sizeL->size2 - sizeM->size2) * r / 2;
    uint8_t ref = acmdCurAlignment();
    if (ref == 1) m->s.z += e, m->e.z += e;
    else if (ref == 2) m->s.z -= e, m->e.z -= e;
    return;
  }
  // m is the output as well, so the run to shift goes in as a copy. Here the widths, size1, set
  // the distance.
  tagRVCT3 in = *m;
  acmdRouteShiftRun(&in, side, (sizeL->size1 - sizeM->size1) * r / 2, m, turnCode);
}
