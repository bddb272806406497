// The arrow size change of the rise/drop command (step 506): the user selects drawn arrows, the
// arrow size dialog shows the sizes they share (blank where they differ) or those of a picked
// arrow, and every arrow is rebuilt with the new sizes, each in its own undo step. A new slant
// turns each arrow's lead about one of its ends, the one whose height is nearer to the point the
// user gives for that arrow. Arrows that cannot take the sizes are circled on the layer
// "警告表示" and reported after the rebuild.
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_Updw.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "AcmdWarnMark.h"
#include "acd_upd6.h"
#include "bform.h"
#include "brubbertext.h"
#include "bsel.h"
#include "corekit.h"
#include "figregion.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "ltrans_segscale.h"
#include "stepkit.h"
#include "ventui.h"

// Runs the size change as a step driven by the phase in item->counter, with the selection, the
// dialog values and the pivot points kept in s_state between calls. After the dialog,
// nextArrowWantingPoint tries the arrows through acmdUpdnPreviewResize, whose result both draws
// the rubber band and tells whether an arrow needs a point, needs none or is refused. rebuildAll
// then hands each accepted arrow to acmdUpdnResizeArrow, which passes the sizes to the shared
// arrow builder in the record from acmdUpdnSizeChange. Pivot points and refusals are stored by
// position in SelectedArrows, so that list must not change between the dialog and the rebuild.
ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Resize");

namespace {

constexpr uint32_t kConfirm = 0x400;
const double kCos30 = 0.86602540378443865;

using State = tagACMD_UpdnResizeState;
State s_state;

// The constant exists to run the lambda during static initialisation; the registered exit
// procedure empties the state, which otherwise lives on between runs of the command.
const bool s_reset = [] {
  lsysRegisterExitProc([] { s_state = State{}; });
  return true;
}();


// Must stay defined before s_rec, whose initialiser fills it: objects of one file are initialised
// in the order of their definition.
AcmdStepTables<3> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_updownsy, 0x1C0, {.selMode = 1, .optionWord = 0xB2},
                      {{.kind = 4, .guidance = 66, .inputMode = 0x100, .selMode = 1, .selCond = &acmdUpdnArrowSizePickSetup},
                       {.guidance = 17556, .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x100,
                         .selMode = 1, .selCond = &acmdUpdnArrowSizeSelSetup,
                          .pickFilter = &acmdUpdnArrowSizePickCheck},
                       {.guidance = 19720, .pick = {0xFF, 0xFF, 0, 0}, .pickCallback = &acmdUpdnNoOp, .inputHead = {0,
                         0, 0, 0}, .inputMode = 0x100, .drag = &acmdUpdnResizeRubber}},
                      s_tables);
  return w;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// An exact comparison is enough because the mark is assigned, not calculated.
bool isMark(double v) { return v == ACD_UPDN_SIZE_MARK; }

// The rise/drop lines of an arrow figure, one per drawn arrow (a set of several arrows gives
// each of them once).
std::vector<ACC_CUpdnLineInfo> linesOf(B_FigNode* arrow) {
  std::vector<ACC_CUpdnLineInfo> out;
  for (BFG_CWalkNode walk(arrow, 48, -1); B_FigNode* f = walk.Next();) {
    if (!accFigNodeData(f) || (f->kind & 0xFFFF) == 336) continue;
    ACC_CUpdnLineInfo info;
    if (!accUpdnLineAnalyze(&info, f, 0) || !info.group || !accUpdnLineIsLinked(info)) continue;
    bool seen = false;
    // Several figures of one arrow can lead to the same group, so the group identifies the arrow
    // and its first figure supplies the data.
    for (const ACC_CUpdnLineInfo& o : out) seen = seen || o.group == info.group;
    if (!seen) out.push_back(info);
  }
  return out;
}

// The arrow's own sizes from its two attributes, the defaults where one is missing.
struct OwnSizes {
  bool attr = false;
  int32_t invalid = 0;
  int32_t style = 0;
  // The default lengths come to about 2.08 and 2.60, so an arrow without the attribute has a
  // different size going up than going down.
  double up = 2.4 * kCos30, down = 3.0 * kCos30, apex = 20.0, angle = 60.0;
};
OwnSizes ownSizes(B_FigNode* arrow) {
  OwnSizes o;
  BFG_AttrInfo info;
  // A record shorter than the structure counts as missing, so the copy below cannot read past its
  // end.
  if (const void* a = bfigAttr(arrow, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info); a && info.length >= sizeof(tagZ_UpdnArrowAttr)) {
    tagZ_UpdnArrowAttr r;
    std::memcpy(&r, a, sizeof r);
    o.attr = true;
    o.invalid = r.invalid;
    o.style = r.arrowStyle;
    o.up = r.upLength;
    o.down = r.downLength;
    o.apex = r.apex;
  }
  // The slant has an attribute of its own and can be missing separately; it then stays at 60 and
  // attr is not affected.
  if (const void* b = bfigAttr(arrow, Z_ATTRKEY_GRP_UPDOWN_ARROW2, &info); b && info.length >= sizeof(double))
    std::memcpy(&o.angle, b, sizeof o.angle);
  return o;
}

// The sizes every selected arrow shares; a value that differs, or that cannot be read from an
// arrow drawn without tip, is left blank. `enable` goes to 0 when only the slant can change.
UpdnArrowSetting sharedSizes(const std::vector<B_FigNode*>& arrows, int32_t* enable) {
  int32_t style = 255;
  double L = ACD_UPDN_SIZE_MARK, A = ACD_UPDN_SIZE_MARK, N = ACD_UPDN_SIZE_MARK;
  bool styleDiffers = false, lDiffers = false, aDiffers = false, nDiffers = false;
  bool firstStyle = true;
  *enable = 1;
  for (B_FigNode* f : arrows) {
    const OwnSizes o = ownSizes(f);
    // Once enable is 0 it stays 0 for the rest of the selection, and the other branch below blanks
    // everything but the slant, including what earlier arrows had set.
    if (o.attr && o.invalid) *enable = 0;
    // Without the attribute, a polyline of kind 56 inside the figure is the evidence that the
    // arrow was drawn with a tip.
    if (!o.attr && *enable) {
      *enable = 0;
      for (BFG_CWalkNode walk(f, 48, -1); B_FigNode* n = walk.Next();)
        if ((n->kind & 0xFFFF) == 56) *enable = 1;
    }
    if (*enable) {
      if (!styleDiffers) {
        if (firstStyle) style = o.style, firstStyle = false;
        else if (style != o.style) styleDiffers = true, style = 255;
      }
      if (!lDiffers) {
        double w = o.up;
        // Only one length can be shown, so when the two differ, or are defaults, the direction of
        // the drawn tips picks one. A figure with tips both ways leaves the length blank.
        if (!(o.attr && lfigCmpr1D(o.up, o.down) == 0)) {
          bool up = false, down = false;
          for (const ACC_CUpdnLineInfo& i : linesOf(f)) {
            if (!i.hasArrow) continue;
            (i.upward ? up : down) = true;
          }
          if (up && down) lDiffers = true, L = ACD_UPDN_SIZE_MARK;
          else w = down ? o.down : o.up;
        }
        if (!lDiffers) {
          // The mark stands both for nothing read yet and for values that differ; the flag tells
          // them apart. With lengths 2, 3, 2 the second arrow blanks the value, and lDiffers keeps
          // the third from filling it in again.
          if (isMark(L)) L = w;
          else if (lfigCmpr1D(L, w) != 0) lDiffers = true, L = ACD_UPDN_SIZE_MARK;
        }
      }
      if (!aDiffers) {
        if (isMark(A)) A = o.apex;
        else if (lfigCmpr1D(A, o.apex) != 0) aDiffers = true, A = ACD_UPDN_SIZE_MARK;
      }
    } else {
      style = 255;
      styleDiffers = lDiffers = aDiffers = true;
      L = A = ACD_UPDN_SIZE_MARK;
    }
    // Outside the enable branch, because the slant can still be shared and changed when the tip
    // sizes cannot.
    if (!nDiffers) {
      if (isMark(N)) N = o.angle;
      else if (lfigCmpr1D(N, o.angle) != 0) nDiffers = true, N = ACD_UPDN_SIZE_MARK;
    }
  }
  UpdnArrowSetting v;
  v.arrowStyle = style;
  v.yLength = L;
  v.apex = A;
  v.lineAngle = N;
  return v;
}

// The slant, tip length and apex an arrow takes: the dialog's values, its own where left blank.
struct Applied {
  int32_t style;
  double up, down, apex, angle;
};
Applied appliedTo(B_FigNode* arrow) {
  const OwnSizes o = ownSizes(arrow);
  const UpdnArrowSetting& v = s_state.ArrowSizeValues;
  Applied a{o.style, o.up, o.down, o.apex, o.angle};
  // Both -1 and 255 mean that no style was chosen, so the arrow keeps its own.
  if (v.arrowStyle != -1 && v.arrowStyle != 255) a.style = v.arrowStyle;
  // One dialog value replaces both lengths; left blank, an arrow keeps its separate up and down
  // lengths.
  if (!isMark(v.yLength)) a.up = a.down = v.yLength;
  if (!isMark(v.apex)) a.apex = v.apex;
  if (!isMark(v.lineAngle)) a.angle = v.lineAngle;
  return a;
}

// The turn that brings a line from base to tip in quadrant q to the slant n; false for a
// quadrant outside 0..3.
bool turnOf(const tagRPT& base, const tagRPT& tip, int q, double n, double* e) {
  // The slant n is measured from the horizontal, while p runs the full circle, so each quadrant
  // converts it differently. For n 45, a line at 60 degrees in quadrant 0 turns by -15 to 45, and
  // one at 120 in quadrant 2 turns by 15 to 135.
  const double p = lfigGetPtPtAng(&base, &tip);
  switch (q) {
    case 0: *e = n - p; break;
    case 2: *e = 180 - p - n; break;
    case 1: *e = n - (p - 180); break;
    case 3: *e = 360 - p - n; break;
    default: return false;
  }
  *e = lfigAdjustLimitAng(*e);
  return true;
}

tagRPT turned(const tagRPT& p, const tagRPT& centre, double deg) {
  tagRPT out;
  ltransTurnPt(&p, &centre, deg, &out);
  return out;
}

// The figure forms of a node as a segment record (kind 16) through accUpdnMakeSegment.
bool segmentOf(B_FigNode* n, tagRSEG* seg) {
  B_CFormVctPt form, line;
  if (!n || bobjGetForm(n, &form) != 1) return false;
  accUpdnMakeSegment(&line, &form);
  if (line.GetNum() < 2) return false;
  seg->s = tagRPT{line.GetPt(0).x, line.GetPt(0).y};
  seg->e = tagRPT{line.GetPt(1).x, line.GetPt(1).y};
  return true;
}

B_CFormVctPt lineForm(const tagRPT& a, const tagRPT& b) {
  B_CFormVctPt f;
  f.SetDefault(16);
  f.kind = 16;
  f.Add(tagRPT3{a.x, a.y, 0});
  f.Add(tagRPT3{b.x, b.y, 0});
  return f;
}

// The first crossing of the segment with the horizontal probe at height y about x: 1 and *out.
bool crossAt(const tagRSEG& seg, double x, double y, tagRPT* out) {
  B_CForm probe(BFORM_SEG, 0);
  // The probe is 4000 wide, centred on x, so a crossing more than 2000 to either side is missed.
  probe.Seg() = tagRSEG{{x - 2000, y}, {x + 2000, y}};
  B_CXptArr xs;
  if (probe.XPt(seg, &xs, 112) != 1 || xs.GetNum() < 1) return false;
  *out = xs[0];
  return true;
}

// 1 when the members of an arrow group leave nothing to choose (a point or segment of its own,
// more than two lines or more than one polyline: the builder finds its base by itself).
bool groupFindsOwnBase(B_FigNode* group) {
  int lines = 0, polylines = 0;
  // The walk ends at the first missing child, and a null group gives false without entering the
  // loop.
  for (int k = 0; B_FigNode* m = group ? bfigNodeChild(group, k) : nullptr; ++k) {
    const uint32_t kind = m->kind & 0xFFFF;
    if (kind == 8 || kind == 24 || kind == 32) return true;
    if (kind == 16) ++lines;
    if (kind == 56) ++polylines;
  }
  return lines > 2 || polylines > 1;
}

}  // namespace

// A circle (kind 64) becomes an arc (kind 72) whose start and end coincide: centre (0, 0) with a
// point at (0, 5) gives radius 5 and both ends at (5, 0). Any other source kind leaves arc
// unchanged, so the caller has to check its point count.
B_CFormVctPt* acmdUpdnCopyArcForm(B_CFormVctPt* arc, const B_CFormVctPt* src) {
  if (!arc || !src) return arc;
  if (src->kind == 64 && src->GetNum() >= 2) {
    const tagRPT3 c = src->GetPt(0);
    const double r = std::hypot(src->GetPt(1).x - c.x, src->GetPt(1).y - c.y);
    B_CFormVctPt out;
    // Copies only the standard attributes, since the points are built anew in the order centre,
    // start, end.
    static_cast<B_CStdAttr&>(out) = static_cast<const B_CStdAttr&>(*src);
    out.kind = 72;
    const tagRPT3 on{c.x + r, c.y, c.z};
    out.Add(c);
    out.Add(on);
    out.Add(on);
    *arc = out;
  } else if (src->kind == 72) {
    *arc = *src;
  }
  return arc;
}

// Returns 0 when drawn or when something could not be read, -1 when drawing failed, 1 when the
// lead is too short for its text, 2 when the barb does not fit, 3 when the apex is not smaller
// than the slant, and 4 when no point is needed. nextArrowWantingPoint relies on these values.
int acmdUpdnPreviewResize(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int rubber) {
  if (!rec || rec->pickCount <= 0 || !rec->pickList) return 0;
  const tagBCD_PickRec* last = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  int16_t zid = last ? last->zid : BGB_sCSys.curZid;
  tagRPT P{};
  if (!bclbGetMousePos(&P, zid)) {
    // The rubber band has nothing to follow without a mouse position. The trial call goes on with
    // the origin, because it needs a result for the sizes even then.
    if (rubber) return 0;
    P = tagRPT{};
    zid = 0;
  }
  B_FigNode* arrow = s_state.CurrentArrow;
  if (!arrow) return 0;
  if (acmdUpdnOwnBaseFigure(arrow)) return 4;
  B_CListForm list;
  std::vector<B_CFormString> texts;
  for (const ACC_CUpdnLineInfo& i : linesOf(arrow)) {
    if (groupFindsOwnBase(i.group)) return 4;
    const Applied sz = appliedTo(arrow);
    tagRPT B = i.base, T = i.tip;
    double E = 0;
    if (!turnOf(B, T, i.quadrant, sz.angle, &E)) return 0;
    // Without a turn the choice of pivot makes no difference, so no point is asked for. The arrow
    // is still rebuilt, since 4 does not count as a refusal.
    if (E == 0) return 4;
    // Only the height of the point counts, and a tie goes to the base: with the base at 0 and the
    // tip at 1000, a point at 500 turns about the base and one at 501 about the tip.
    const bool atBase = std::fabs(P.y - B.y) <= std::fabs(P.y - T.y);
    const tagRPT pivot = atBase ? B : T;
    const double leadLength = lfigLengPtPt(&B, &T);
    double textLength = 0;
    if (i.textFig) {
      tagRSEG s1{}, s2{};
      if (!segmentOf(i.line1, &s1) || !i.line2 || !segmentOf(i.line2, &s2)) return 0;
      textLength = lfigLengPtPt(&s1.s, &s2.e);
      if (lfigCmpr1D(pivot.y, B.y) == 0) {
        // The three ends away from the pivot are turned; the fourth lies on the pivot and stays
        // where it is.
        s1.s = turned(s1.s, B, E);
        s1.e = turned(s1.e, B, E);
        s2.e = turned(s2.e, B, E);
      } else if (lfigCmpr1D(pivot.y, T.y) == 0) {
        s1.s = turned(s1.s, T, E);
        s2.s = turned(s2.s, T, E);
        s2.e = turned(s2.e, T, E);
      } else {
        return 0;
      }
      // Base and tip are taken from the turned lines, so that the tip geometry below works on the
      // new lead.
      B = s2.s;
      T = s1.e;
      list.Entry(lineForm(s1.s, s1.e));
      list.Entry(lineForm(s2.s, s2.e));
      const uint32_t tk = i.textFig->kind & 0xFFFF;
      if (tk == 112) {
        B_CFormString str;
        if (bobjGetFormString(i.textFig, &str) != 1) return 0;
        const tagRPT at = turned(tagRPT{str.str.x, str.str.y}, pivot, E);
        str.str.x = at.x;
        str.str.y = at.y;
        // The text turns by the same amount as the lead and so keeps its position relative to it.
        str.str.angle += E;
        texts.push_back(str);
      } else if (tk == 72) {
        B_CFormVctPt src, arc;
        if (bobjGetForm(i.textFig, &src) != 1) return 0;
        acmdUpdnCopyArcForm(&arc, &src);
        if (arc.GetNum() < 3) return 0;
        const tagRPT c0 = turned(tagRPT{arc.GetPt(0).x, arc.GetPt(0).y}, pivot, E);
        const double r = std::hypot(arc.GetPt(1).x - arc.GetPt(0).x, arc.GetPt(1).y - arc.GetPt(0).y);
        // The arc's ends are set anew, square to the new slant, as acmdUpdnSewageMark does. For
        // slant 60 and radius 100 they lie 86.6 across and 50 up or down from the centre.
        const double th = 90 - sz.angle;
        const double cx = r * lcalcCos(th), sy = r * lcalcSin(th);
        const bool firstPair = i.quadrant == 0 || i.quadrant == 1;
        const tagRPT st = firstPair ? tagRPT{c0.x - cx, c0.y + sy} : tagRPT{c0.x - cx, c0.y - sy};
        const tagRPT en = firstPair ? tagRPT{c0.x + cx, c0.y - sy} : tagRPT{c0.x + cx, c0.y + sy};
        arc.SetPt(0, tagRPT3{c0.x, c0.y, 0});
        arc.SetPt(1, tagRPT3{st.x, st.y, 0});
        arc.SetPt(2, tagRPT3{en.x, en.y, 0});
        list.Entry(arc);
      } else {
        return 0;
      }
    } else {
      if (lfigCmpr1D(pivot.y, B.y) == 0) T = turned(T, B, E);
      else if (lfigCmpr1D(pivot.y, T.y) == 0) B = turned(B, T, E);
      else return 0;
      list.Entry(lineForm(B, T));
    }
    if (i.hasArrow) {
      // With both at 20 the barb of style 0 would lie flat in quadrant 0 and never reach the level
      // it has to meet.
      if (sz.apex >= sz.angle) return 3;
      B_CFormVctPt tip;
      if (!i.arrow || bobjGetForm(i.arrow, &tip) != 1 || tip.GetNum() < 1) return 0;
      // The first point of the tip's polyline is its apex, which has to follow the turn of the
      // lead.
      const tagRPT V = turned(tagRPT{tip.GetPt(0).x, tip.GetPt(0).y}, pivot, E);
      BGB_CSheet* sheet = bfigGetNodeSheet(i.group ? i.group : arrow);
      if (!sheet) return 0;
      const double scale = sheet->zum && sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0;
      // The length is scaled to the sheet: 2.4 at a scale of 100 is 240. Without a usable scale
      // the factor is 1.
      const double Q = scale * sz.up;
      double o = 0, sa = 0;
      if (sz.style == 0) {
        // The offset puts the barb's level below the tip for quadrants 0 and 2 and above it for 1
        // and 3. Between the two styles the turn changes sign only in quadrants 0 and 2.
        const double os[4] = {-Q, +Q, -Q, +Q}, ss[4] = {-sz.apex, +sz.apex, +sz.apex, -sz.apex};
        o = os[i.quadrant], sa = ss[i.quadrant];
      } else if (sz.style == 1) {
        const double os[4] = {-Q, +Q, -Q, +Q}, ss[4] = {+sz.apex, +sz.apex, -sz.apex, -sz.apex};
        o = os[i.quadrant], sa = ss[i.quadrant];
      } else {
        return 0;
      }
      const double hy = V.y + o;
      tagRPT X1, X2;
      // A lead that ends before the barb's level has no crossing, so the arrow is refused for lack
      // of room.
      if (!crossAt(tagRSEG{B, T}, V.x, hy, &X1)) return 2;
      // The lead must be longer than the gap for its text. Without text the gap is 0, and only a
      // lead of no length fails.
      if (lfigCmpr1D(lfigLengPtPt(&B, &T), textLength) <= 0) return 1;
      tagRSEG lead{B, T};
      ltransTurnSeg(&lead, &T, sa, &lead);
      // The turned lead is lengthened tenfold so that it reaches the barb's level. A lead of 300
      // at 60 degrees rises 260 and passes a level 240 away, but turned to 40 degrees it rises
      // only 193.
      ltransXYScaleSeg(&lead, &T, 10, 10, &lead);
      if (!crossAt(lead, V.x, hy, &X2)) return 2;
      B_CFormVctPt head;
      head.SetDefault(56);
      head.kind = 56;
      // The tip's apex comes first and last, which closes the triangle.
      for (const tagRPT& p : {V, X2, X1, V}) head.Add(tagRPT3{p.x, p.y, 0});
      list.Entry(head);
    } else if (lfigCmpr1D(leadLength, textLength) <= 0) {
      return 1;
    }
  }
  const int drawn = texts.empty() ? brubberDraw(zid, &list, 0, 0)
                                  : brubberDrawText(zid, &list, texts.data(), static_cast<int>(texts.size()));
  return drawn ? 0 : -1;
}

int acmdUpdnResizeRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  // Only a failed drawing is passed on; the refusals matter to the trial call, not to the rubber
  // band.
  return acmdUpdnPreviewResize(item, rec, 1) == -1 ? -1 : 0;
}

namespace {

// Moves the cursor to the next live arrow that wants a point, listing the refused ones on the
// way; false when every arrow is done.
bool nextArrowWantingPoint(tagBCD_IF_Item* item) {
  while (s_state.ArrowCursor < s_state.SelectedArrows.size()) {
    // The cursor moves on before the trial, so while an arrow is shown its index is ArrowCursor -
    // 1. The step stores the pivot point under that index.
    const size_t j = s_state.ArrowCursor++;
    B_FigNode* f = s_state.SelectedArrows[j];
    if (!alive(f)) continue;
    // Must be set before the trial, which reads its arrow from here and not from an argument.
    s_state.CurrentArrow = f;
    const int r = acmdUpdnPreviewResize(item, &s_rec, 0);
    if (r == 1) s_state.TextRefused = 1;
    if (r == 2) acmdUpdnSizeChange().NoRoomRefused = 1;
    if (r == 3) acmdUpdnSizeChange().ApexRefused = 1;
    if (r >= 1 && r <= 3) s_state.RefusedIndices.push_back(j);
    // Results 1 to 4 need no point, so the loop goes on to the next arrow; both a drawn preview
    // and a failed drawing stop here and ask for one.
    if (r == 0 || r == -1) return true;
  }
  s_state.CurrentArrow = nullptr;
  return false;
}

// A circle round the refused arrow on the layer "警告表示"; false when none could be drawn.
bool circleArrow(B_FigNode* arrow) {
  BGB_CSheet* sheet = bfigGetNodeSheet(arrow);
  if (!sheet) return false;
  tagRAREA area;
  if (bfigDietArea(arrow, &area) != 1) return false;
  const tagRPT c{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2};
  // Half the diagonal encloses the whole area: 300 by 400 gives 250. An area without extent gets a
  // radius of 200 so that a circle is still visible.
  double r = std::hypot(area.x2 - area.x1, area.y2 - area.y1) / 2;
  if (lfigCmpr0D(r) == 0) r = 200;
  int16_t app = 5;
  // The last line whose member gives a nonzero kind decides; without one the value stays 5.
  for (const ACC_CUpdnLineInfo& i : linesOf(arrow))
    if (i.member && acdFigKindToAppKind(static_cast<uint16_t>(accFigNodeKindEx(i.member) & 0xFFFF)))
      app = acdFigKindToAppKind(static_cast<uint16_t>(accFigNodeKindEx(i.member) & 0xFFFF));
  B_CFormVctPt circle;
  circle.SetCurrent(64, bfigGetNodeZum(arrow), 1);
  circle.ColorIF().StandardColorNo(5);
  circle.lineType = 0;
  circle.LayerIF().SetEntity(1, "警告表示", app - 1);
  circle.Add(tagRPT3{c.x, c.y, 0});
  circle.Add(tagRPT3{c.x + r, c.y, 0});
  return bobjCreate(sheet, 64, 5, &circle, 1) != nullptr;
}

void showKeyed(uint32_t code, const char* const* inserts) {
  if (bmsgSet(code, 4, inserts, 0)) bmsgDispMsgBox(0);
}

// The refusal flags, the cursor and the dialog values are not touched here; the start phase sets
// them itself.
void clearRun() {
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  s_state.SelectedArrows.clear();
  s_state.RefusedIndices.clear();
  s_state.PivotPoints.clear();
  s_state.CurrentArrow = nullptr;
  z.FailedArrows.clear();
}

// Rebuilds every selected arrow that was not refused, each in its own undo step, then circles
// and reports the refused ones.
void rebuildAll() {
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  for (size_t j = 0; j < s_state.SelectedArrows.size(); ++j) {
    B_FigNode* f = s_state.SelectedArrows[j];
    if (!alive(f)) continue;
    bool refused = false;
    for (size_t k : s_state.RefusedIndices) refused = refused || k == j;
    if (refused) {
      z.FailedArrows.push_back(f);
      continue;
    }
    // The builder gets only the height of the pivot point. An arrow that was never asked for a
    // point passes 0.
    z.BaseY = j < s_state.PivotPoints.size() ? s_state.PivotPoints[j].y : 0;
    BFGUR_CMark mark;
    // The mark is set before anything changes, so a build that fails halfway can be wound back. A
    // successful one closes its own undo step with burPartition.
    mark.Now(0);
    int built;
    {
      ACC_CMainDataGuard guard(0, 1);
      built = acmdUpdnResizeArrow(f);
    }
    if (!built) mark.Wind();
    else burPartition();
  }
  bwndRedrawCmd(BGB_sCSys.curZid);
  if (s_state.TextRefused || z.NoRoomRefused || z.ApexRefused) {
    // The refused arrows are circled only after all rebuilding is done, so the circles belong to
    // none of the arrows' undo steps.
    for (B_FigNode* f : z.FailedArrows)
      if (alive(f)) circleArrow(f);
    if (s_state.TextRefused) showKeyed(0x50040131, nullptr);
    if (z.NoRoomRefused) showKeyed(0x50040132, nullptr);
    if (z.ApexRefused) {
      const char* inserts[] = {"\n", "\n", "\t", nullptr};
      showKeyed(0x50040133, inserts);
    }
  }
}

}  // namespace

int acmdUpdnArrowSizePickSetup(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // A fresh condition is locked so that no other pick mode takes over while arrows are chosen.
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
  }
  // Set on every call, not just after a reset, so the filter is also in place when the input is
  // entered again.
  BGB_sCSel.SetSelCheckFunc(0, &acmdUpdnSizeArrowCheck, 1);
  if (rec && rec->inputItems) {
    tagBCD_InputItem& it = rec->inputItems[rec->curInput];
    it.words[4] = 1;
    it.words[5] = 1;
    it.words[6] = 3;
  }
  return 0;
}

int acmdUpdnSizeArrowCheck(B_FigNode* figure, void*) {
  // Only what holds arrows linked to their members can be rebuilt: a marker of its own lead
  // line, or an arrow whose link is gone, is not taken.
  if (!alive(figure)) return 0;
  return linesOf(figure).empty() ? 0 : 1;
}

// Decides from the kinds of the first two members whether an arrow group carries its own base, and
// returns that member. Null means an arrow that hangs on a linked line or is no group of kind 336;
// the preview then goes on to work out a pivot.
B_FigNode* acmdUpdnOwnBaseFigure(B_FigNode* arrow) {
  if (!alive(arrow) || (arrow->kind & 0xFFFF) != 336) return nullptr;
  B_FigNode* m = bfigNodeChild(arrow, 0);
  B_FigNode* n = bfigNodeChild(arrow, 1);
  if (!m) return nullptr;
  const uint32_t km = m->kind & 0xFFFF, kn = n ? n->kind & 0xFFFF : 0;
  // A link can be held as an attribute or as a connection, and either one counts.
  auto linked = [](B_FigNode* f) { return bfigAttr(f, Z_ATTRKEY_GRP_UPDOWN_LINK, nullptr) || bfigGetConnect(f, 7); };
  // With two circles the base is the second one; in the other cases below it is the first member.
  if (km == 64 && kn == 64) return n;
  if (km == 8 || km == 24 || km == 32) return m;
  if (km == 56) {
    if (kn == 24 || kn == 32 || kn == 56 || kn == 336) return m;
    // The kinds alone do not settle this pair, so it counts as having its own base only when the
    // group has no link.
    if (kn == 16 && !linked(arrow)) return m;
  }
  if (km == 16) {
    if (kn == 24 || kn == 32 || kn == 56) return m;
    if (kn == 336 && !bfigAttr(m, Z_ATTRKEY_GRP_UPDOWN_LINK, nullptr)) return m;
    if (kn == 16 && !linked(m) && !linked(arrow)) return m;
  }
  return nullptr;
}

// Writes *out only when it returns 1. A horizontal or vertical line whose form cannot be read as
// such falls through to the general rule at the end.
int acmdUpdnBasePoint(B_FigNode* base, tagRPT* out) {
  B_CFormVctPt f;
  if (!base || !out || bobjGetForm(base, &f) != 1) return 0;
  const std::vector<tagRPT3> pts = f.Points();
  if (pts.empty()) return 0;
  const uint32_t k = base->kind & 0xFFFF;
  if (k == 16 && pts.size() < 2) return 0;
  // A horizontal segment's base is its second end at its height, a vertical one's its second
  // end on its line.
  B_CForm line;
  tagRHZSEG h;
  tagRVTSEG v;
  if (k == 24 && acmdUpdnLineForm(base, &line) && line.HzSeg(&h)) {
    *out = h.Second();
    return 1;
  }
  if (k == 32 && acmdUpdnLineForm(base, &line) && line.VtSeg(&v)) {
    *out = v.Second();
    return 1;
  }
  // Points and circles give their first point, which for a circle is the centre; the other kinds
  // give their last.
  const tagRPT3& p = k == 8 || k == 64 ? pts.front() : pts.back();
  *out = tagRPT{p.x, p.y};
  return 1;
}

// BaseY is not set here, so the caller must have stored it in the shared record first. A failure
// at a later line returns 0 with earlier lines already rebuilt, and rebuildAll then winds the
// arrow back.
int acmdUpdnResizeArrow(B_FigNode* arrow) {
  if (!alive(arrow)) return 0;
  const Applied sz = appliedTo(arrow);
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  z.SizeSpec = sz.style;
  z.SizeUpLength = sz.up;
  z.SizeDownLength = sz.down;
  z.SizeApexAngle = sz.apex;
  z.SizeDirectionAngle = sz.angle;
  z.ResizeTarget = arrow;
  z.BaseFigure = nullptr;
  z.FirstOfRun = 1;
  // All lines are collected before the first build changes the figure, hence the new check inside
  // the loop that each group is still alive.
  const std::vector<ACC_CUpdnLineInfo> lines = linesOf(arrow);
  if (lines.empty()) return 0;
  for (const ACC_CUpdnLineInfo& i : lines) {
    if (!alive(i.group) || !acmdUpdnLoadArrowInfo(i)) return 0;
    // The apex check applies only to lines drawn with a tip; a bare lead has no barb to fit.
    z.CheckApex = i.hasArrow ? 1 : 0;
    if (!acmdUpdnBuildArrow(1)) return 0;
  }
  return 1;
}

int acmdUpdnStep506(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a == 0x2000012) return answer(item, 0x42000012);
  if (a != 0) return answer(item, a);
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  // Cancelling depends on the input: the size pick answers cancelled, the point input returns to
  // the dialog, and the selection ends the input phase.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    if (s_rec.curInput == 1) return answer(item, bcdRedraw(ACMD_ANS_CANCELLED));
    if (s_rec.curInput == 2) {
      // Back to the dialog with the arrows selected again.
      for (B_FigNode* f : s_state.SelectedArrows)
        if (alive(f)) bselExecSelect(BGB_sCSys.curZid, f, 1);
      s_state.ArrowCursor = 0;
      return answer(item, 0x4C2FFFFE);
    }
    return answer(item, 0x2000001);
  }
  switch (item->counter) {
    case BCD_PHASE_START:
      clearRun();
      s_state.SizesFromArrow = 0;
      s_state.ArrowCursor = 0;
      s_state.TextRefused = 0;
      z.NoRoomRefused = z.ApexRefused = 0;
      AGB_sCSys.GetUpdnArrowSetting(&s_state.ArrowSizeValues);
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      if (s_rec.inputGiven == 0) {
        // A pick adds an arrow to the selection; Enter takes the selection.
        if (!s_state.SizesFromArrow && !(BGB_sParmData.eventWord & kConfirm)) return answer(item, BCD_TAKE_STAY);
        int32_t enable = 1;
        if (!s_state.SizesFromArrow) {
          s_state.SelectedArrows.clear();
          void* h = nullptr;
          if (bselGetSelFigInit(&h, 0, 1, nullptr) == -1) {
            ldbgSetErr(acmdSourceInfo.base() | 22003);
            bselExecSelFreeAll();
            return answer(item, BCD_CB_REFUSE);
          }
          for (B_FigNode* f = nullptr;;) {
            // A result of 1 ends the listing and -1 is an error; both ways out close the handle
            // opened above.
            const int r = bselGetSelFigInf(h, 0, &f, nullptr);
            if (r == 1) break;
            if (r == -1) {
              bselGetSelFigEnd(h);
              ldbgSetErr(acmdSourceInfo.base() | 22013);
              bselExecSelFreeAll();
              return answer(item, BCD_CB_REFUSE);
            }
            if (!alive(f)) continue;
            s_state.SelectedArrows.push_back(f);
          }
          bselGetSelFigEnd(h);
          if (s_state.SelectedArrows.empty()) return answer(item, BCD_CB_REFUSE);
          s_state.ArrowSizeValues = sharedSizes(s_state.SelectedArrows, &enable);
        } else {
          // Called only for enable: the sizes come from the picked arrow and must not be
          // overwritten by the shared ones, so the result is dropped.
          sharedSizes(s_state.SelectedArrows, &enable);
        }
        // Saved before the dialog opens, because GetValues overwrites it and the comparison below
        // needs the old slant.
        const double oldN = s_state.ArrowSizeValues.lineAngle;
        s_state.SizesFromArrow = 0;
        ACD_UpdnArrowSize dlg(bwndGetMainFrame(nullptr));
        dlg.SetValues(0, &s_state.ArrowSizeValues);
        dlg.SetEnable(enable);
        dlg.DoModal();
        switch (dlg.GetResult()) {
          case 2: return answer(item, BCD_TAKE_NEXT);
          case 1: {
            bselExecSelFreeAll();
            dlg.GetValues(&s_state.ArrowSizeValues);
            s_state.RefusedIndices.clear();
            // One entry for each selected arrow, so that the point input can store by index and
            // arrows without a point keep the origin.
            s_state.PivotPoints.assign(s_state.SelectedArrows.size(), tagRPT{});
            z.FailedArrows.clear();
            // With the slant untouched no lead turns on account of the dialog, so the point input
            // is skipped and the rebuild comes next. A slant left blank also compares equal here.
            if (s_state.ArrowSizeValues.lineAngle == oldN) return answer(item, bcdTake(3));
            s_state.ArrowCursor = 0;
            // The first arrow whose lead turns is shown; without one the rebuild follows at once.
            return answer(item, nextArrowWantingPoint(item) ? bcdRedraw(bcdTake(2)) : bcdTake(3));
          }
          default: return answer(item, 0x2000001);
        }
      }
      if (s_rec.inputGiven == 1) {
        // The sizes are read into a copy, so a failed read leaves the dialog values as they were.
        UpdnArrowSetting read = s_state.ArrowSizeValues;
        if (!acmdUpdnReadArrowSizes(s_tables.item[1].node, s_tables.item[1].node, &read)) return answer(item, BCD_CB_REFUSE);
        s_state.ArrowSizeValues = read;
        // Lets the next pass open the dialog without waiting for Enter and keep these sizes.
        s_state.SizesFromArrow = 1;
        return answer(item, 0x4C2FFFFF);
      }
      if (s_rec.inputGiven == 2) {
        // The point given is the pivot of the arrow shown; then the next arrow that turns.
        if (s_state.ArrowCursor > 0 && s_state.ArrowCursor - 1 < s_state.PivotPoints.size())
          s_state.PivotPoints[s_state.ArrowCursor - 1] = tagRPT{s_tables.item[2].point.x, s_tables.item[2].point.y};
        // Refusing here keeps the point input open for the next arrow; the step moves on only when
        // no arrow is left.
        if (nextArrowWantingPoint(item)) return answer(item, BCD_CB_REFUSE);
        return answer(item, BCD_TAKE_NEXT);
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      rebuildAll();
      clearRun();
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000022);
    case BCD_PHASE_END:
      // The end phase repeats the clean-up because it can be reached without the rebuild having
      // run.
      BGB_sCSel.ClearSelCheckFunc();
      bselExecSelFreeAll();
      clearRun();
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME:
      BGB_sCSel.InitSelCnd();
      // The arrow filter belongs to the first input only; resuming in another input leaves it off.
      if (s_rec.curInput == 0) BGB_sCSel.SetSelCheckFunc(0, &acmdUpdnSizeArrowCheck, 1);
      return answer(item, 0x2000025);
    default: return 0;
  }
}

ACMD_STEP(updownsy, 506, acmdUpdnStep506);
