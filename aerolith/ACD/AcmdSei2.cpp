// "seiatu": the recognition sheet and the highlight figures that show what the trace understood:
// the recognised duct system in one colour, the members (or the parts of straight ducts) whose
// rows went out in another, the picked figure in the host's highlight and a point where a pick
// hit nothing. The highlights live on a sheet of their own; the drawing's figures never change.
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "Acd_Insert3.h"
#include "ACC_SourceInfo.h"
#include "ACD_Sei1.h"
#include "ACD_SheetIter.h"
#include "bclb_paint.h"
#include "bform.h"
#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "figattrchange.h"
#include "figcopy.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "zbzi.h"
#include "zfg_outlineregion.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSei2.cpp");

namespace {

const char kSheetName[] = "静圧-認識色";

BGB_CZum* windowOf(uint16_t window) { return bgbZidToPtr(static_cast<int16_t>(window)); }

// The sheet a highlight goes on, or null.
BGB_CSheet* sheetFor(uint16_t window) { return windowOf(window) ? acmdSeiatuFindSheet(window) : nullptr; }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The outline polygon of a region, at the height of the member's axis.
B_CForm polygonOf(const B_CEntRegion& r, double z) {
  B_CForm f(BFORM_POLY3C, 0);
  for (int i = 0; i < r.GetNum(); ++i) f.Poly3().push_back({r[i].x, r[i].y, z});
  return f;
}

// A highlight area on the sheet, painted in the colour; null when it cannot be made or painted
// (a figure made but not painted stays on the sheet and goes with it).
B_FigNode* paintedArea(BGB_CSheet* sheet, BGB_CZum* attrWindow, const B_CForm& outline, uint32_t colour) {
  B_CFormVctPt form;
  form.SetDefault(56);
  form.SetCurrent(attrWindow, 0);
  for (const tagRPT3& p : outline.Poly3()) form.Add(p);
  B_FigNode* fig = bobjCreate(sheet, 56, 5, &form, 1);
  if (!fig) return nullptr;
  B_FigAttrPaint paint;
  uint32_t c = colour;
  paint.SetPenColor(B_CIfColor(&c));
  paint.flags |= BFIG_PAINT_PEN;
  return bclbSetPaint(fig, nullptr, &paint) == 1 ? fig : nullptr;
}

// The highlight of a duct part: its outline regions as painted areas in one group.
B_FigNode* drawPart(BGB_CSheet* sheet, const SeiatuSegment& s, const ZTPB_CIfFormData& row, uint32_t colour) {
  B_CAEAR<B_FigNode*> figures(100, 10);
  tagRSEG cuts[2]{};
  int16_t reference = -1;
  const int count = s.kind == SEIATU_STRAIGHT ? acmdSeiatuStraightCuts(s.member, row, cuts, &reference) : 0;
  ZFG_CRegionList regions;
  acdRegionListInit(&regions);
  if (bobjSend(s.member, ZFG_MSG_REGIONS, &regions) != 0) return nullptr;
  BGB_CZum* attrWindow = bfigGetNodeZum(bfigNodeFounder(s.member));
  tagRPT3 first{};
  Z_CBziComn(s.member).GetVectPoi(0, &first);
  for (int i = 0; i < regions.regions.GetNum(); ++i) {
    B_CEntRegion r = acdRegionListAt(&regions, i);
    r.Generalize();
    if (r.GetType() != BENT_REGION_POLYGON) continue;
    B_CForm outline = polygonOf(r, first.z);
    if (s.kind == SEIATU_STRAIGHT) acmdSeiatuClipOutline(outline, cuts, count, s.member, reference);
    if (B_FigNode* fig = paintedArea(sheet, attrWindow, outline, colour)) figures.Add(fig);
  }
  if (figures.GetSize() == 0) return nullptr;
  return bobjGroup(FIG_KIND_GROUP, static_cast<int>(figures.GetSize()), figures.GetAt(0));
}

// The highlight of an air outlet: a copy of it on the sheet in the colour, at the normal width.
B_FigNode* drawOutlet(BGB_CSheet* sheet, B_FigNode* outlet, uint32_t colour) {
  BOB_CCopyParm parm;
  parm.figures = &outlet;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(sheet, accFigNodeKindEx(outlet), &parm, 1);
  if (!copy) return nullptr;
  BFG_AttrChange pen;
  pen.flags = BFG_ATTR_COLOR;
  pen.attr.color = colour;
  bobjSend(copy, FIG_MSG_SET_ATTR, &pen);
  BFG_AttrChange width;
  width.flags = BFG_ATTR_LINE_WIDTH;
  B_CIfLineWidth(&width.attr.lineWidth).SetNormal();
  bobjSend(copy, FIG_MSG_SET_ATTR, &width);
  return copy;
}

}  // namespace

// ---- the sheet ----------------------------------------------------------------------------------

BGB_CSheet* acmdSeiatuFindSheet(uint16_t window) {
  BGB_CZum* zum = windowOf(window);
  if (!zum) return nullptr;
  ACD_CSheetIter it(zum);
  it.filterOn = 1;
  it.groupId = BGB_CZumSheet(zum).SheetControl()->GetActiveGrp();
  const size_t n = std::strlen(kSheetName);
  for (BGB_CSheet* s = acmdGetCurSheet(it); s; s = it.Next())
    if (std::strncmp(s->GetSheetName(), kSheetName, n) == 0) return s;
  return nullptr;
}

BGB_CSheet* acmdSeiatuCreateSheet(uint16_t window) {
  BGB_CZum* zum = windowOf(window);
  if (!zum) return nullptr;
  if (BGB_CSheet* s = acmdSeiatuFindSheet(window)) return s;
  BGB_CSheet* s = binitSheetCreate(zum, true, BGB_CZumSheet(zum).SheetControl()->GetActiveGrp());
  if (!s) return nullptr;
  s->SetSheetName(kSheetName, true, false);
  s->EditEnable(0);
  return s;
}

void acmdSeiatuDeleteSheet(uint16_t window) {
  if (BGB_CSheet* s = acmdSeiatuFindSheet(window)) binitSheetDelete(s);
}

// ---- marks and highlights -----------------------------------------------------------------------

void acmdSeiatuMarkPick(SeiatuPick& pick, uint32_t mode) {
  const uint16_t window = static_cast<uint16_t>(acmdSeiatuState.window);
  if (!windowOf(window)) return;
  if (pick.figure) {
    if (alive(pick.figure)) bdspVivid(pick.figure, mode, 0);
    return;
  }
  if (alive(pick.marker)) bobjDelete(pick.marker, 0);
  pick.marker = nullptr;
  if (mode != SEIATU_MARK_SHOW) return;
  BGB_CSheet* sheet = acmdSeiatuFindSheet(window);
  if (!sheet) return;
  B_CFormVctPt form;
  form.SetDefault(8);
  form.SetCurrent(sheet->zum, 0);
  form.kind |= STDATTR_TEMPORARY;
  form.Add({pick.point.x, pick.point.y, 0});
  pick.marker = bobjCreate(sheet, 8, 5, &form, 1);
}

void acmdSeiatuDrawSegment(uint16_t window, SeiatuSegment& segment, uint32_t colour) {
  if (!windowOf(window) || !alive(segment.member)) return;
  BGB_CSheet* sheet = sheetFor(window);
  if (!sheet) return;
  for (const ZTPB_CIfFormData& row : segment.rows) {
    if (segment.highlight) break;
    if ((accFigNodeKindEx(segment.member) & 0xFFFF) == FIG_KIND_MEMBER &&
        bobjSend(segment.member, ZFG_MSG_HAS_REGIONS, nullptr) != 0) {
      segment.highlight = drawPart(sheet, segment, row, colour);
    } else if (accFigNodeKindEx(segment.member) == 0x50120) {
      segment.highlight = drawOutlet(sheet, segment.member, colour);
    } else {
      break;
    }
    if (segment.highlight) bobjSetLink(segment.highlight, colour == SEIATU_COLOR_SYSTEM ? 1 : 0);
    break;
  }
}

void acmdSeiatuDrawPick(uint16_t window, SeiatuPick& pick, uint32_t colour) {
  for (SeiatuSegment& s : pick.segments) acmdSeiatuDrawSegment(window, s, colour);
}

void acmdSeiatuErasePick(uint16_t window, SeiatuPick& pick) {
  if (!windowOf(window)) return;
  for (SeiatuSegment& s : pick.segments) {
    if (!alive(s.member) || !s.highlight) continue;
    if (alive(s.highlight)) bobjDelete(s.highlight, 0);
    s.highlight = nullptr;
  }
}

void acmdSeiatuEraseList(uint16_t window, SeiatuPicks& list) {
  for (SeiatuPick& p : list) acmdSeiatuErasePick(window, p);
}

// ---- the part of a straight duct -----------------------------------------------------------------

int acmdSeiatuStraightCuts(B_FigNode* member, const ZTPB_CIfFormData& row, tagRSEG cuts[2], int16_t* reference) {
  const bool a = lfigCmpr0D(row.m_len1) >= 1, b = lfigCmpr0D(row.m_len2) >= 1;
  *reference = -1;
  std::vector<double> at;
  if (a && b) {
    *reference = 0;
    at = {row.m_len1, row.m_len2};
  } else if (a) {
    *reference = static_cast<int16_t>(row.m_tap2);
    at = {row.m_len1};
  } else if (b) {
    *reference = static_cast<int16_t>(row.m_tap1);
    at = {row.m_len2};
  }
  if (*reference < 0) return 0;
  Z_CBzi part(member, 1);
  tagRPT3 end{}, out{};
  if (!part.GetVectPoi(*reference, &end) || !part.GetCtrVct(*reference, &out)) return 0;
  // Along the centre line in plan, from the reference end into the duct.
  const double l = std::hypot(out.x, out.y);
  if (lfigCmpr0D(l) == 0) return 0;
  int n = 0;
  for (double length : at) {
    const tagRPT p{end.x - out.x / l * length, end.y - out.y / l * length};
    tagRPT seg[2];
    if (part.GetCutChknSeg(&p, seg) != 0) continue;
    cuts[n].s = seg[0];
    cuts[n].e = seg[1];
    ++n;
  }
  return n;
}

void acmdSeiatuClipOutline(B_CForm& outline, const tagRSEG cuts[2], int count, B_FigNode* member, int16_t reference) {
  auto hasLength = [](const tagRSEG& c) { return lchkposPtPt(&c.s, &c.e) == 0; };
  if (count == 2 && hasLength(cuts[0]) && hasLength(cuts[1])) {
    const tagRPT corners[4] = {cuts[0].s, cuts[0].e, cuts[1].e, cuts[1].s};
    B_CEntRegion area;
    area.Set(4, corners);
    const int32_t type = area.Optimize();
    if (type != BENT_REGION_BOX && type != BENT_REGION_TURNED_BOX) return;
    std::vector<std::vector<tagRPT3>> pieces;
    if (outline.Clip(area, type == BENT_REGION_BOX ? 0 : area.GetValue(), &pieces) != 3 || pieces.size() != 2) return;
    if (pieces[0].size() < 2 || pieces[1].size() < 2) return;
    outline.Poly3() = {pieces[0][0], pieces[0][1], pieces[1][0], pieces[1][1]};
    return;
  }
  if (count == 1 && hasLength(cuts[0])) {
    B_CForm left, right;
    if (outline.ClipLine(cuts[0], &left, &right) != 3) return;
    tagRPT3 v{};
    if (!Z_CBziComn(member).GetVectPoi(reference, &v)) return;
    const tagRPT at{v.x, v.y};
    if (left.ChkPos(at) != 0) outline = left;
    else if (right.ChkPos(at) != 0) outline = right;
  }
}
