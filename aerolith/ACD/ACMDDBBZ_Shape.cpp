// Member shape display step of the developer table (508): makes a member's hidden shapes
// visible. The internal figures the part engine keeps under the member are copied, each painted
// in a colour of its own; the member's area regions are drawn with the box that holds them; the
// member's omission ends are copied; everything made is grouped.
#include <cmath>

#include "ACC_FigNode.h"
#include "ACMDDBBZ.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "mfc/afxcoll.h"
#include "zbzi.h"
#include "zfg_outlineregion.h"

namespace {

constexpr uint32_t kLeaf = 0x40000000u;
constexpr uint32_t kPolyline = 0x38;
constexpr int32_t kCannotCreate = 0x2103000F;
constexpr int32_t kUnionLine = 0x1000001;
constexpr int32_t kOmitLine = 0x1000002;

// Pen colours of the copied internal figures (Windows colour values), taken in turn.
constexpr uint32_t kColours[18] = {0xFF,     0xFFFF,   0xFF00FF, 0xFF00,   0xFFFF00, 0xFF0000,
                                   0x80,     0x8080,   0x800080, 0x8000,   0x808000, 0x800000,
                                   0x40,     0x4040,   0x400040, 0x4000,   0x404000, 0x400000};

struct Failed {};

B_FigNode* createPolyline(BGB_CSheet* sheet, BGB_CZum* zum, const std::vector<tagRPT3>& pts, int32_t lineType) {
  B_CFormVctPt form;
  form.SetDefault(56);
  form.SetCurrent(zum, 1);
  form.lineType = lineType;
  for (const tagRPT3& p : pts) form.Add(p);
  form.closed = 1;
  return sheet ? bobjCreate(sheet, kPolyline, 5, &form, 1) : nullptr;
}

// A copy of a figure of the member, kept when made; a copy that cannot be made ends the step.
B_FigNode* copyFigure(BGB_CSheet* sheet, BGB_CZum* zum, B_FigNode* source, int32_t lineType) {
  B_FigNode* fig = createPolyline(sheet, zum, accFigPoints(source), lineType);
  if (!fig) throw Failed{};
  if (fig->kind & 0x80000000u) bobjSend(fig, 0x3C, nullptr);
  return fig;
}

void groupInto(CArray<B_FigNode*>& group, CArray<B_FigNode*>& whole) {
  if (group.GetSize() >= 2)
    if (B_FigNode* g = bobjGroup(0x150, group.GetSize(), group.GetData())) whole.Add(g);
}

tagRPT3 turned(const tagRPT3& p, const tagRPT& about, double deg) {
  tagRPT in{p.x, p.y}, out{};
  ltransTurnPt(&in, &about, deg, &out);
  return {out.x, out.y, p.z};
}

// The internal figures: each leaf polyline under the member's internal-figure node, painted in
// the colour after the previous one's.
void internalFigures(const Z_CBzi& bzi, BGB_CSheet* sheet, BGB_CZum* zum, CArray<B_FigNode*>& whole) {
  B_FigNode* holder = bzi.GetChildNode(0x508, 0);
  if (!holder) return;
  CArray<B_FigNode*> group;
  for (int k = 0;; ++k) {
    B_FigNode* child = bfigNodeChild(holder, k);
    if (!child) break;
    if (!(child->flags & kLeaf) || (child->kind & 0xFFFFu) != kPolyline) continue;
    B_FigNode* fig = copyFigure(sheet, zum, child, B_CIfLineType::Solid());
    acmdDebugPaintFigure(fig, kColours[(k + 1) % 18]);
    group.Add(fig);
  }
  groupInto(group, whole);
}

// The member's area regions, each drawn, and the box that holds them all taken square to the
// member's first end (a region here is one outline, so the regions' union is the box of their
// extents in the member's own axes).
void areaRegions(B_FigNode* member, const Z_CBzi& bzi, BGB_CSheet* sheet, BGB_CZum* zum, CArray<B_FigNode*>& whole) {
  if (bobjSend(member, ZFG_MSG_HAS_REGIONS, nullptr) != 1) return;
  ZFG_CRegionList list;
  if (bobjSend(member, ZFG_MSG_REGIONS, &list) != 0) return;
  const int ctr = bzi.GetCtrNo(0);
  tagRPT3 p3{}, v{};
  bzi.GetVectPoi(ctr, &p3);
  bzi.GetCtrVct(0, &v);
  const tagRVCT3 vct{{0, 0, 0}, v};
  double a = 0, climb = 0;
  lfig3dGetVctAng(&vct, &a, &climb);
  const double t = lfigNormlzAng(a + 180);
  const tagRPT P{p3.x, p3.y};
  CArray<B_FigNode*> group;
  bool any = false;
  tagRAREA box{};
  for (int i = 0; i < list.regions.GetNum(); ++i) {
    B_CEntRegion r = list.regions[i];
    r.Generalize();
    std::vector<tagRPT3> pts;
    for (int k = 0; k < r.GetNum(); ++k) pts.push_back({r[k].x, r[k].y, p3.z});
    if (pts.empty()) continue;
    if (B_FigNode* fig = createPolyline(sheet, zum, pts, B_CIfLineType::Solid())) group.Add(fig);
    for (const tagRPT3& q : pts) {
      const tagRPT3 u = turned(q, P, -t);
      const tagRAREA one{u.x, u.y, u.x, u.y};
      if (!any) box = one;
      box.Union(one);
      any = true;
    }
  }
  groupInto(group, whole);
  if (!any) return;
  const std::vector<tagRPT3> corners = {turned({box.x1, box.y1, p3.z}, P, t), turned({box.x2, box.y1, p3.z}, P, t),
                                        turned({box.x2, box.y2, p3.z}, P, t), turned({box.x1, box.y2, p3.z}, P, t)};
  if (B_FigNode* fig = createPolyline(sheet, zum, corners, kUnionLine)) whole.Add(fig);
}

// The omission ends: the symbol of each, drawn in the omission line type. An end whose symbol
// hangs under it is copied from its first child; one that holds the symbol itself from itself.
void omissionEnds(const Z_CBzi& bzi, BGB_CSheet* sheet, BGB_CZum* zum, CArray<B_FigNode*>& whole) {
  for (int i = 0;; ++i) {
    B_FigNode* end = bzi.GetChildNode(0x506, i);
    if (!end) break;
    B_FigNode* child = (end->flags & kLeaf) ? nullptr : bfigNodeChild(end, 0);
    B_FigNode* symbol = child ? child : end;
    if (!symbol || accFigPoints(symbol).size() < 2) continue;
    whole.Add(copyFigure(sheet, zum, symbol, kOmitLine));
  }
}

B_FigNode* pickedMember(tagBCD_WIZD_Save* rec) {
  if (!rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return nullptr;
  B_FigNode* n = rec->inputItems[rec->curInput].node;
  return n && bfigIsAlive(n) == 1 ? n : nullptr;
}

// 0 done, else the error the step ends with.
int32_t showShapes(B_FigNode* member) {
  if (!member) return 0;
  Z_CBzi bzi(member, 0);
  BGB_CSheet* sheet = bzi.GetSheet();
  BGB_CZum* zum = bfigGetNodeZum(member);
  CArray<B_FigNode*> whole;
  try {
    internalFigures(bzi, sheet, zum, whole);
    areaRegions(member, bzi, sheet, zum, whole);
    omissionEnds(bzi, sheet, zum, whole);
  } catch (const Failed&) {
    return kCannotCreate;   // what was made so far stays in the drawing
  }
  if (whole.GetSize() >= 2) bobjGroup(0x150, whole.GetSize(), whole.GetData());
  return 0;
}

AcmdStepRecord<1> s_rec508;
[[maybe_unused]] const bool s_built508 = acmdBuildStepRecord(
    s_rec508, acmdDebugStepTable, {.optionWord = 177},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondMember, &acmdDebugPickAirMember)});

}  // namespace

int acmdDebugStepShapeFigures(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec508.host;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  const int16_t phase = item->counter;
  if (phase == BCD_PHASE_INPUT && rec->inputGiven == 0) return bclbWizdEndTrue(item, rec, bcdTake(1), 0, 0);
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    if (const int32_t error = showShapes(pickedMember(rec))) return bclbWizdEndFalse(item, rec, error, 0);
    return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, 0, 0);
  }
  const int32_t a = acmdPhaseAnswer(phase);
  return a == 0 ? 0 : bclbWizdEndTrue(item, rec, a, 0, 0);
}

[[maybe_unused]] static const bool s_filled508 = acmdSetStep(acmdDebugStepTable, 508, &acmdDebugStepShapeFigures);
