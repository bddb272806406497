// Reference lines of a new section drawing, drawn as grid-line figures: level lines every 1000
// drawing units with their level, and the plan's grid lines where the section's cut crosses
// them, with their names. The cut is a form on the plan (a segment across the plan's paper, or
// the endless line when the cut point lies off the paper); the plan's grid lines are taken
// through the host selection.
#include "ACC_DraftFigNode.h"
#include <cmath>
#include <string>
#include <vector>

#include "ACC_ZumWick.h"
#include "ACD_Danmen.h"
#include "AcdPlanVector.h"
#include "bclb_wickarea.h"
#include "bgbwick.h"
#include "bsel.h"
#include "bsel_region.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans_inverse.h"
#include "lmtrans_seg.h"
#include "lxpt.h"

namespace {

constexpr double kLevelStep = 1000;
// Level lines each way at most: a paper beyond 100 km from its zero line gets no more.
constexpr int kMaxLevelLines = 100000;
// The host's line type of the level lines above and below the zero line.
constexpr int32_t kDashedLine = 0x1000003;

B_CFormWick lineRecord(BGB_CZum* zum, const BGB_ZumWick& w, const B_CStdAttr& attr, bool vertical, double at,
                       const std::string& tag) {
  B_CFormWick r;
  r.attr = attr;
  const tagRAREA& pa = zum->paperArea;
  r.form = vertical ? BWICK_FORM_VERT : BWICK_FORM_HORZ;
  r.v[0] = at;
  r.v[1] = vertical ? pa.y1 : pa.x1;
  r.v[2] = vertical ? pa.y2 : pa.x2;
  r.tagged = !tag.empty();
  r.tag = tag.c_str();
  r.tagPos = vertical ? int((w.flags >> 16) & 3u) : int(((w.flags >> 18) & 1u) << 1 | ((w.flags >> 19) & 1u));
  if (r.tagged && r.tagPos == 0) r.tagPos = 1;
  r.tagHeight = w.tagHeight;
  r.tagDiameter = w.tagDiameter;
  r.tagGap = w.tagGap;
  r.font = w.font;
  r.lineWidth = w.lineWidth;
  r.tagAttr = BGB_ZumWick::LayerAttr(zum, w.tagLayer, 112);
  return r;
}

// Creates the line in the drawing's current sheet; the grid draw area widens to cover it.
bool place(BGB_CZum* zum, B_CFormWick& r) {
  if (!bobjCreate(zum->firstSheet, BWICK_KIND, BWICK_MODE, &r, 1)) return false;
  tagRPT3 a, b;
  if (r.Ends(a, b)) {
    BGB_ZumWick w = BGB_ZumWick::Of(zum);
    w.WidenDrawArea({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    BGB_ZumWick::Set(zum, w);
  }
  return true;
}

std::string levelText(double v) { return std::to_string(long(std::lround(v))); }

// A point in the frame turned by `deg` about `centre`, its coordinates taken from the centre.
tagRPT inFrame(const tagRPT& pt, const tagRPT& centre, double deg) {
  LFG_CMtrans scope;
  lmtransSetTurn(deg, &centre);
  lmtransInverse();
  tagRPT out;
  lmtransPt(&pt, &out);
  return {out.x - centre.x, out.y - centre.y};
}

// The position of a point in the frame of the cut line: its origin the foot of the reference
// point on the line, its x axis along the line, turned so that the reference point lies on the
// right-hand side of it (the side the line turns toward clockwise).
tagRPT cutFrame(const tagRSEG& cut, const tagRPT& ref, const tagRPT& pt, double extraTurn) {
  const tagRLINE line{cut.s, cut.e};
  tagRPT foot;
  lptNearToLine(&ref, &line, &foot);
  tagRPT toRef, dir;
  acdPtUnit({ref.x - foot.x, ref.y - foot.y}, &toRef);
  acdPtUnit({cut.e.x - cut.s.x, cut.e.y - cut.s.y}, &dir);
  if (toRef.x * dir.y - toRef.y * dir.x < 0) dir = {-dir.x, -dir.y};
  const double deg = std::atan2(dir.y, dir.x) * 180 / M_PI + extraTurn;
  return inFrame(pt, foot, deg);
}

bool isLevel(const tagRSEG& s) { return std::fabs(s.e.y - s.s.y) <= LFIG_TOL_LEN && std::fabs(s.e.x - s.s.x) > LFIG_TOL_LEN; }
bool isUpright(const tagRSEG& s) { return std::fabs(s.e.x - s.s.x) <= LFIG_TOL_LEN && std::fabs(s.e.y - s.s.y) > LFIG_TOL_LEN; }

// Where the cut meets a grid line, when it does once: a segment cut within its ends, the endless
// cut anywhere along it.
bool crossing(const B_CForm& cut, const tagRSEG& grid, tagRPT* at) {
  if (cut.Kind() == ACD_DANMEN_CUT_SEG) {
    B_CXptArr pts;
    if (cut.XPt(grid, &pts, 96, 1) != 1 || pts.GetNum() != 1) return false;
    *at = pts[0];
    return true;
  }
  const tagRLINE g{grid.s, grid.e}, c{cut.Seg().s, cut.Seg().e};
  return lxptSegLine(&g, &c, at) == 1;
}

}  // namespace

int acmdDanmenCutLine(BGB_CZum* plan, int32_t kind, const tagRPT& p1, const tagRPT& p2, B_CForm* out) {
  if (!plan || !out) return 0;
  tagRLINE line;
  switch (kind) {
    case 1: line = {{0, p1.y}, {100, p1.y}}; break;
    case 2: line = {{p1.x, 0}, {p1.x, 100}}; break;
    case 3: line = {p1, p2}; break;
    default: return 0;
  }
  if (lchkposPtPt(&line.s, &line.e)) return 0;
  const tagRAREA& paper = plan->paperArea;
  tagRPT ends[2];
  if (lchkposPtArea(&p1, &paper) && lxptAreaLine(&paper, &line, ends) == 2 && !lchkposPtPt(&ends[0], &ends[1])) {
    // Within the paper: the segment between the line's crossings with its border, running the
    // way p1 to p2 runs.
    out->Set(ACD_DANMEN_CUT_SEG);
    out->Seg() = {ends[0], ends[1]};
    if (kind == 3) {
      tagRPT a, b;
      acdPtUnit({ends[1].x - ends[0].x, ends[1].y - ends[0].y}, &a);
      acdPtUnit({p2.x - p1.x, p2.y - p1.y}, &b);
      if (!lchkposPtPt(&a, &b)) out->Seg() = {ends[1], ends[0]};
    }
    out->Attr().SetCurrent(ACD_DANMEN_CUT_SEG, plan, 1);
    return 1;
  }
  // Off the paper: the endless line, a temporary form drawn solid at the normal width.
  out->Set(ACD_DANMEN_CUT_LINE);
  out->Seg() = {line.s, line.e};
  B_CStdAttr& a = out->Attr();
  a.SetCurrent(ACD_DANMEN_CUT_LINE, plan, 1);
  a.color = 0;
  a.lineWidth = B_CIfLineWidth::Normal();
  a.lineType = B_CIfLineType::Solid();
  a.flags |= STDATTR_TEMPORARY;
  return 1;
}

int acmdDanmenSelectWicks(BGB_CZum* zum, const B_CForm& cut) {
  BGB_CSel& sel = BGB_sCSel;
  sel.SaveActSelCnd();
  sel.InitSelFigCnd();
  sel.AddSelFigCnd(BWICK_KIND, 1);
  // Whole figures, not their elements, and no pick marks of the user's.
  sel.cnd[0].elementPick = 0;
  bgbMsgNotify(91, 0, 0);
  bgbMsgNotify(74, 0, 0);
  acdSelCndSetMode(0);
  int answer = -1;
  if (zum && (cut.Kind() == ACD_DANMEN_CUT_SEG || cut.Kind() == ACD_DANMEN_CUT_LINE))
    answer = bselExecSelect(zum->zid, static_cast<const tagBSEL_Region*>(nullptr));
  sel.LoadActSelCnd();
  return answer;
}

double acmdDanmenAlongCut(const tagRSEG& cut, const tagRPT& ref, const tagRPT& pt) { return cutFrame(cut, ref, pt, 0).x; }

double acmdDanmenAcrossCut(const tagRSEG& cut, const tagRPT& ref, const tagRPT& pt) {
  return cutFrame(cut, ref, pt, 90).y;
}

tagRPT acmdDanmenViewerSide(const tagBGB_Danmen& d) {
  tagRPT dir;
  acdPtUnit({d.p2.x - d.p1.x, d.p2.y - d.p1.y}, &dir);
  // The foot of the origin on the line, one unit toward the viewer.
  const double along = d.p1.x * dir.x + d.p1.y * dir.y;
  const tagRPT foot{d.p1.x - along * dir.x, d.p1.y - along * dir.y};
  return {foot.x + dir.y, foot.y - dir.x};
}

int acmdDanmenLevelLines(BGB_CZum* n, int32_t kind) {
  if (!n || !n->firstSheet) return 0;
  const BGB_ZumWick w = BGB_ZumWick::Of(n);
  // Level lines lie on the drawing's level-line layer in that layer's colour, temporary marks
  // of no line width of their own.
  tagACD_SysLayer layer;
  acdGetSysLayer3(n, &layer);
  B_CStdAttr attr(BWICK_KIND);
  attr.SetCurrent(BWICK_KIND, n, 1);
  attr.layer = layer.number;
  attr.color = layer.color;
  attr.lineWidth = B_CIfLineWidth::Normal();
  attr.flags |= STDATTR_TEMPORARY;
  const tagRAREA& pa = n->paperArea;
  // A right side section runs its levels across the sheet (x = -level), the others up it.
  const bool vertical = kind == 2;
  const double lo = vertical ? pa.x1 : pa.y1, hi = vertical ? pa.x2 : pa.y2;
  for (int dir : {1, -1}) {
    for (int k = dir > 0 ? 0 : 1; k <= kMaxLevelLines; ++k) {
      const double at = dir * kLevelStep * k;
      if (dir > 0 ? at > hi : at < lo) break;
      if (dir > 0 ? at < lo : at > hi) continue;
      B_CFormWick r = lineRecord(n, w, attr, vertical, at, levelText(vertical ? -at : at));
      r.attr.lineType = k > 0 ? kDashedLine : B_CIfLineType::Solid();
      if (!place(n, r)) return 0;
    }
  }
  return 1;
}

int acmdDanmenCopyWicks(BGB_CZum* plan, const B_CForm& cut, BGB_CZum* n, int32_t kind, const tagRPT& ref,
                        uint8_t choice) {
  const tagBGB_Danmen* d = n ? n->side.GetDanmenInf() : nullptr;
  if (!plan || !d || kind < 1 || kind > 3) return 0;
  (void)choice;
  tagRAREA drawArea;
  bclbGetWickDrawArea(n, &drawArea);
  const BGB_ZumWick w = BGB_ZumWick::Of(n);
  const B_CStdAttr lineAttr = BGB_ZumWick::LayerAttr(n, w.lineLayer, BWICK_KIND);
  void* handle = nullptr;
  if (bselGetSelFigInit(&handle, plan->zid, 0, nullptr) != 0) return 0;
  // The cut runs along x or along y, or slants.
  const tagRSEG cutSeg = cut.Seg();
  const bool cutLevel = isLevel(cutSeg), cutUpright = isUpright(cutSeg);
  std::vector<B_CFormWick> lines;
  B_FigNode* g = nullptr;
  while (bselGetSelFigInf(handle, 1, &g, nullptr) == 0) {
    B_CFormWick rec;
    tagRPT3 g1, g2;
    if (!bwickGetRecord(g, &rec) || !rec.Ends(g1, g2)) continue;
    const tagRSEG grid{{g1.x, g1.y}, {g2.x, g2.y}};
    const bool vertical = isUpright(grid), horizontal = isLevel(grid);
    // Where the line stands in the plan, and whether it runs up the section's sheet (else
    // across it).
    tagRPT at;
    if (kind == 1 && vertical) {
      at = {g1.x, cutSeg.s.y};   // a grid line across a front cut stands at its x
    } else if (kind == 2 && horizontal) {
      at = {cutSeg.s.x, g1.y};   // and across a right side cut at its y
    } else if (kind == 3 && ((cutLevel && vertical) || (cutUpright && horizontal))) {
      // Across a cut along one of the axes, when they cross: the crossing measured on the cut
      // moved along itself to the reference point.
      if (!crossing(cut, grid, &at)) continue;
      tagRSEG moved = cutSeg;
      const tagRPT mid{(cutSeg.s.x + cutSeg.e.x) / 2, (cutSeg.s.y + cutSeg.e.y) / 2};
      const tagRPT shift = cutLevel ? tagRPT{ref.x - mid.x, 0} : tagRPT{0, ref.y - mid.y};
      {
        LFG_CMtrans scope;
        lmtransSetMove(&shift, 0);
        lmtransSeg(&moved, &moved);
      }
      const tagRLINE gl{grid.s, grid.e}, ml{moved.s, moved.e};
      if (lxptLineLine(&gl, &ml, &at) != 1) continue;
    } else if (!crossing(cut, grid, &at)) {
      continue;   // parallel, or the cut misses it
    }
    double pos = 0;
    if (kind == 3) {
      // The crossing's place along the cut, as the section's frame measures it: along a cut
      // running along x from the viewer's side, across any other from the side the section
      // looks toward (the reference point mirrored about its foot on the cut).
      if (cutLevel) {
        pos = acmdDanmenAlongCut(cutSeg, ref, at);
      } else {
        const tagRLINE cl{cutSeg.s, cutSeg.e};
        tagRPT foot;
        lptNearToLine(&ref, &cl, &foot);
        pos = acmdDanmenAcrossCut(cutSeg, {2 * foot.x - ref.x, 2 * foot.y - ref.y}, at);
      }
    } else {
      tagRPT3 s;
      const tagRPT3 p{at.x, at.y, 0};
      if (!bgbDanmenToSection(d, &p, &s)) continue;
      pos = kind == 2 ? s.y : s.x;
    }
    // The line stands up the sheet where it crosses: at its x, or across the sheet at its y in a
    // right side section (drawn turned, the plan's y running up the sheet).
    lines.push_back(lineRecord(n, w, lineAttr, kind != 2, pos, std::string(rec.tag.GetString())));
  }
  bselGetSelFigEnd(handle);
  for (B_CFormWick& r : lines)
    if (!place(n, r)) return 0;
  return 1;
}
