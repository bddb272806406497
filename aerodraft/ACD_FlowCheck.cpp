// The flow check of the flow command.
#include "ACD_FlowCheck.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "ACC_DraftFigNode.h"
#include "ACC_DraftProfile.h"
#include "ACC_SourceInfo.h"
#include "ACMDTANE_Hiroi.h"
#include "bclb_paint.h"
#include "binitsheet.h"
#include "bform.h"
#include "figattrchange.h"
#include "figcopy.h"
#include "figwalksheet.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_outlineregion.h"
#include "zfg_sleeve.h"
#include "zfg_portvalue.h"

ACMD_SOURCE_INFO(".\\ACD_FlowCheck.cpp");

namespace {

constexpr int kRed = 1;   // framekit standard colour number of the error copies

bool runKind(const B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER_480 || k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

bool onSheet(B_FigNode* n, const BGB_CSheet* sheet) {
  return sheet && acdFigNodeSheet(n) == sheet;
}

// Where a part stands: its code and its first axis point.
bool samePlace(B_FigNode* a, B_FigNode* b) {
  Z_CBziComn pa(a), pb(b);
  char ca[16] = {}, cb[16] = {};
  if (!pa.GetBuzaiCode(ca) || !pb.GetBuzaiCode(cb) || std::strcmp(ca, cb) != 0) return false;
  tagRPT3 p{}, q{};
  if (!pa.GetVectPoi(0, &p) || !pb.GetVectPoi(0, &q)) return false;
  return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6 && std::fabs(p.z - q.z) < 1e-6;
}

// The outline polygons of a duct or pipe member in plan (the regions of its body, at the height
// of its first axis point); none for a figure that gives no outline regions.
std::vector<std::vector<tagRPT3>> outlinePolygons(B_FigNode* m) {
  std::vector<std::vector<tagRPT3>> out;
  if (!m || !bfigIsAlive(m) || !runKind(m) || bobjSend(m, ZFG_MSG_HAS_REGIONS, nullptr) != 1) return out;
  ZFG_CRegionList regions;
  if (bobjSend(m, ZFG_MSG_REGIONS, &regions) != 0) return out;
  tagRPT3 first{};
  Z_CBziComn(m).GetVectPoi(0, &first);
  for (int i = 0; i < regions.regions.GetNum(); ++i) {
    B_CEntRegion r = regions.regions[i];
    r.Generalize();
    if (r.GetType() != BENT_REGION_POLYGON) continue;
    std::vector<tagRPT3> poly;
    for (int k = 0; k < r.GetNum(); ++k) poly.push_back({r[k].x, r[k].y, first.z});
    out.push_back(std::move(poly));
  }
  return out;
}

// The points of each part of a group, in order.
std::vector<std::vector<tagRPT3>> partPoints(B_FigNode* group) {
  std::vector<std::vector<tagRPT3>> out;
  for (int i = 0;; ++i) {
    B_FigNode* part = bfigNodeChild(group, i);
    if (!part) break;
    B_CFormVctPt f;
    if (bobjGetForm(part, &f) != 1) return {};
    out.push_back(f.Points());
  }
  return out;
}

bool samePoints(const std::vector<std::vector<tagRPT3>>& a, const std::vector<std::vector<tagRPT3>>& b) {
  if (a.empty() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (size_t k = 0; k < a[i].size(); ++k)
      if (std::fabs(a[i][k].x - b[i][k].x) > 1e-6 || std::fabs(a[i][k].y - b[i][k].y) > 1e-6 ||
          std::fabs(a[i][k].z - b[i][k].z) > 1e-6)
        return false;
  }
  return true;
}

bool isGroup(B_FigNode* n) { return (n->kind & 0xFFFF) == FIG_KIND_GROUP; }

// Two outline groups drawn the same: part by part the same points.
bool sameOutline(B_FigNode* a, B_FigNode* b) {
  return isGroup(a) && isGroup(b) && samePoints(partPoints(a), partPoints(b));
}

// The outline of a member on the sheet: one area for each outline polygon, its outline in the
// member's own colour and painted in the colour, the areas grouped; null when none was made.
B_FigNode* outlineGroup(BGB_CSheet* sheet, B_FigNode* member, uint32_t fill, uint32_t line, bool keepOwn) {
  uint32_t own = 0;
  if (keepOwn && bobjSend(member, ZFG_MSG_MEMBER_COLOR, &own) == 0 && own != 0) line = own;
  BGB_CZum* attrWindow = bfigGetNodeZum(bfigNodeFounder(member));
  B_CAEAR<B_FigNode*> areas(100, 10);
  for (const std::vector<tagRPT3>& poly : outlinePolygons(member)) {
    B_CFormVctPt form;
    form.SetDefault(56);
    form.SetCurrent(attrWindow, 0);
    for (const tagRPT3& p : poly) form.Add(p);
    B_FigNode* area = bobjCreate(sheet, 56, 5, &form, 1);
    if (!area) continue;
    BFG_AttrChange change;
    change.flags = BFG_ATTR_COLOR;
    change.attr.color = line;
    bobjSend(area, FIG_MSG_SET_ATTR, &change);
    B_FigAttrPaint paint;
    uint32_t c = fill;
    paint.SetPenColor(B_CIfColor(&c));
    paint.flags |= BFIG_PAINT_PEN;
    bclbSetPaint(area, nullptr, &paint);
    areas.Add(area);
  }
  if (areas.GetSize() == 0) return nullptr;
  return bobjGroup(FIG_KIND_GROUP, static_cast<int>(areas.GetSize()), areas.GetAt(0));
}

BGB_CZum* currentZum() { return bgbZidToPtr(BGB_sCSys.curZid); }

// The walk from port `port` of member `from`: the branch fitting (with its port) where the run
// ends, `from`'s start member itself when the run closes on it, or none.
tagACD_FlowRunEnd walk(B_FigNode* start, B_FigNode* from, int port, std::vector<B_FigNode*>* run) {
  tagACD_FlowRunEnd none{nullptr, -1};
  B_FigNode* member = from;
  int out = port;
  // A run cannot hold more members than the drawing has figures; the bound keeps a damaged
  // connection table from looping.
  for (int guard = 0; guard < 100000; ++guard) {
    Z_CBzi m(member, 0);
    B_FigNode* next = nullptr;
    int in = -1;
    for (int i = 0; i < m.GetConnectNum(); ++i)
      if (m.GetConnectOwnNo(i) == out) {
        next = m.GetConnectNode(i);
        in = m.GetConnectCtrNo(i);
        break;
      }
    if (!next || !bfigIsAlive(next) || !runKind(next)) return none;
    if (next == start) return {start, -1};
    Z_CBzi n(next, 0);
    if (n.GetFlngCnt() > 2) return {next, in};
    for (B_FigNode* seen : *run)
      if (seen == next) return none;
    run->push_back(next);
    out = n.GetFlngCnt() == 2 ? 1 - in : -1;
    if (out < 0) return none;
    // A member whose part flag ends a run (0x100, a part of one connection end) lets the walk
    // look one member further only: a branch fitting there ends the run, anything else ends it
    // without one.
    if (Z_CBziComn(next).GetFlag() & BZI_FLAG_ONE_END) {
      for (int i = 0; i < n.GetConnectNum(); ++i)
        if (n.GetConnectOwnNo(i) == out) {
          B_FigNode* beyond = n.GetConnectNode(i);
          if (beyond && bfigIsAlive(beyond) && runKind(beyond) && Z_CBzi(beyond, 0).GetFlngCnt() >= 3)
            return {beyond, n.GetConnectCtrNo(i)};
        }
      return none;
    }
    member = next;
  }
  return none;
}

}  // namespace

bool acmdFlowIsPipeMember(B_FigNode* n) {
  return n && bfigIsAlive(n) && (n->kind & 0xFFFF) == uint32_t(ADFT_MEMBER_KIND) &&
         bobjSend(n, ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1;
}

ACD_VRXCol::~ACD_VRXCol() {
  if (ownsSheet && sheet) binitSheetDelete(sheet);
  if (tempZid != 0) binitZumExit(tempZid);
}

void ACD_VRXCol::SetSheet(BGB_CSheet* target) {
  sheet = target;
  ownsSheet = 0;
}

void ACD_VRXCol::SetColors(uint32_t fillColour, uint32_t lineColour) {
  fill = fillColour;
  line = lineColour;
  colorsSet = 1;
}

int ACD_VRXCol::IsReady() const { return colorsSet && sheet && !(needsDrawing && tempZid == 0) ? 1 : 0; }

B_FigNode* ACD_VRXCol::ColorFigure(B_FigNode* figure, uint32_t colour) {
  SetColors(colour, colour);
  if (!IsReady() || !figure) return nullptr;
  if (!outlinePolygons(figure).empty()) {
    B_FigNode* group = outlineGroup(sheet, figure, fill, line, keepAttr != 0);
    if (!group) return nullptr;
    // One outline of a member on the sheet: an identical one made before goes.
    // Only the sheet's own figures are looked at, not every figure of the drawing.
    BFG_CWalkSheet walk(sheet);
    std::vector<B_FigNode*> same;
    for (B_FigNode* n = walk.Current(); n; n = walk.Next())
      if (n != group && sameOutline(n, group)) same.push_back(n);
    for (B_FigNode* n : same) bobjDelete(n, 0);
    return group;
  }
  B_FigNode* figures[1] = {figure};
  BOB_CCopyParm parm{figures, 1};
  B_FigNode* copy = bobjCopy(sheet, 0, &parm, 0);
  if (!copy) return nullptr;
  BFG_AttrChange change;
  change.flags = BFG_ATTR_COLOR;
  change.attr.color = line;
  bobjSend(copy, FIG_MSG_SET_ATTR, &change);
  // A copy shown for the check is no member of the installation: the take-off must not count it.
  acmdDelAllHiroiAttr(copy);
  return copy;
}

B_FigNode* acmdFlowCopyInColour(BGB_CSheet* sheet, B_FigNode* figure, int colourNo) {
  if (!sheet || !figure) return nullptr;
  uint32_t colour = 0;
  B_CIfColor(&colour).StandardColorNo(colourNo);
  ACD_VRXCol colourer;
  colourer.SetSheet(sheet);
  colourer.SetKeepAttr(1);
  return colourer.ColorFigure(figure, colour);
}

bool acmdFlowReadValues(B_FigNode* member, std::vector<double>* values) {
  values->clear();
  if (!member || !bfigIsAlive(member)) return false;
  ZFG_PortValueRec rec;
  if (bobjSend(member, ZFG_MSG_PORT_VALUE_READ, &rec) != 0) return false;
  for (int i = 0; i < rec.values.GetSize(); ++i) values->push_back(rec.values[i]);
  return true;
}

bool acmdFlowWriteValues(B_FigNode* member, const std::vector<double>& values) {
  ZFG_PortValueRec rec;
  for (double v : values) rec.values.Add(v);
  return bobjSend(member, ZFG_MSG_PORT_VALUE_WRITE, &rec) == 0;
}

bool acmdFlowIsUnbalanced(const std::vector<double>& values, double tolerance) {
  double max = 0, sum = 0;
  for (double v : values) {
    if (v < 0) continue;
    if (v > max) max = v;
    sum += v;
  }
  if (!(max > 0)) return false;
  return std::fabs((max - (sum - max)) * 100.0 / max) > tolerance;
}

bool acmdFlowIsRunMember(B_FigNode* node) {
  return acmdFlowIsPipeMember(node) && bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
}

bool acmdFlowIsCheckedFitting(B_FigNode* node) {
  return acmdFlowIsPipeMember(node) && bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 && Z_CBzi(node, 0).GetFlngCnt() > 2;
}

bool acmdFlowIsFollowingFitting(B_FigNode* node) {
  return acmdFlowIsPipeMember(node) && bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 && Z_CBzi(node, 0).GetFlngCnt() == 2;
}

void acmdFlowCollectRun(B_FigNode* picked, std::vector<B_FigNode*>* run, std::vector<tagACD_FlowRunEnd>* ends) {
  run->clear();
  ends->clear();
  run->push_back(picked);
  for (int end = 0; end < 2; ++end) {
    const tagACD_FlowRunEnd r = walk(picked, picked, end, run);
    if (r.fitting == picked) break;   // a ring: the second end adds nothing
    if (r.fitting && r.port != -1) ends->push_back(r);
  }
}

B_FigNode* acmdFlowFindErrorCopy(BGB_CSheet* errorSheet, B_FigNode* fitting) {
  if (!errorSheet || !fitting) return nullptr;
  const std::vector<std::vector<tagRPT3>> outline = outlinePolygons(fitting);
  BFG_CWalkSheet walk(errorSheet);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) {
    if (n == fitting) continue;
    if (isGroup(n) ? samePoints(partPoints(n), outline) : samePlace(n, fitting)) return n;
  }
  return nullptr;
}

int acmdFlowDisplayFlowCheckResult(std::vector<B_FigNode*> fittings, double tolerance) {
  BGB_CZum* zum = currentZum();
  BGB_CSheet* sheet = acmdFlowGetSheet(zum, FLOW_SHEET_ERROR);
  std::vector<B_FigNode*> errors, passes;
  std::vector<double> values;
  for (B_FigNode* f : fittings) {
    if (!acmdFlowReadValues(f, &values)) continue;
    if (acmdFlowIsUnbalanced(values, tolerance))
      errors.push_back(f);
    else if (sheet)
      passes.push_back(f);
  }
  if (!errors.empty()) {
    sheet = acmdFlowCreateSheet(zum, FLOW_SHEET_ERROR, 0);
    // A fitting's copy is made anew, so that it shows the flows the fitting holds now.
    if (sheet)
      for (B_FigNode* f : errors) {
        while (B_FigNode* old = acmdFlowFindErrorCopy(sheet, f))
          if (bobjDelete(old, 0) != 0) break;
        acmdFlowCopyInColour(sheet, f, kRed);
      }
  }
  for (B_FigNode* f : passes)
    while (B_FigNode* copy = acmdFlowFindErrorCopy(sheet, f))
      if (bobjDelete(copy, 0) != 0) break;
  return 1;
}

void acmdFlowDeleteGrpFigFromErrorSheet(BGB_CZum* zum) {
  BGB_CSheet* errorSheet = zum ? acmdFlowGetSheet(zum, FLOW_SHEET_ERROR) : nullptr;
  if (!errorSheet) return;
  std::vector<B_FigNode*> copies;
  BFG_CWalkSheet w(errorSheet);
  for (B_FigNode* n = w.Current(); n; n = w.Next())
    if (isGroup(n) || (n->kind & 0xFFFF) == uint32_t(ADFT_MEMBER_KIND))
      copies.push_back(n);
  for (B_FigNode* c : copies) {
    if (!bfigIsAlive(c)) continue;
    if (c->flags & ACD_NODE_ALTERNATE) bfrmAltDel(c);
    else bobjDelete(c, 0);
  }
}

int acmdFlowCreateBokiFigAndCheckFlow(BGB_CZum* zum, int check, double tolerance) {
  if (check && !(tolerance > 0)) return 0;
  if (!zum) return 1;
  BGB_CSheet* errorSheet = acmdFlowGetSheet(zum, FLOW_SHEET_ERROR);
  std::vector<B_FigNode*> fittings, annotated;
  BFG_CWalkTop walkTop(zum);
  for (B_FigNode* n = walkTop.Current(); n; n = walkTop.Next()) {
    if (onSheet(n, errorSheet)) continue;
    if (acmdFlowIsRunMember(n))
      annotated.push_back(n);
    else if (acmdFlowIsCheckedFitting(n))
      fittings.push_back(n);
  }
  // The annotations are made in the order of the members' places (the mean of the first axis
  // point's two plan coordinates).
  // Each member's key is read once, not at every comparison.
  std::vector<std::pair<double, B_FigNode*>> keyed;
  keyed.reserve(annotated.size());
  for (B_FigNode* n : annotated) {
    tagRPT3 p{};
    Z_CBziComn(n).GetVectPoi(0, &p);
    keyed.emplace_back((p.x + p.y) / 2, n);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) annotated[i] = keyed[i].second;
  acmdFlowCreateBokiFig(&annotated, zum, FLOW_LAYER_NAME);
  if (check) {
    // The copies are made anew from the fittings as they stand now (also those of fittings that
    // are gone).
    acmdFlowDeleteGrpFigFromErrorSheet(zum);
    if (!fittings.empty()) acmdFlowDisplayFlowCheckResult(fittings, tolerance);
  }
  return 1;
}
