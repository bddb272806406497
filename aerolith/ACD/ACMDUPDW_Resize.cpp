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
#include "bsel.h"
#include "corekit.h"
#include "figregion.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Resize");

namespace {

constexpr uint32_t kConfirm = 0x400;
const double kCos30 = 0.86602540378443865;

struct State {
  std::vector<B_FigNode*> selected;
  std::vector<size_t> refused;
  std::vector<tagRPT> pivots;
  std::vector<bool> hasPivot;
  int32_t sizesFromArrow = 0;
  size_t cursor = 0;
  B_FigNode* current = nullptr;
  UpdnArrowSetting values;
  int32_t textRefused = 0;
};
State s_state;

const bool s_reset = [] {
  lsysRegisterExitProc([] { s_state = State{}; });
  return true;
}();

int selCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, &acmdUpdnSizeArrowCheck, 1);
  return 0;
}

int resizeRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

tagBCD_PromptDef s_prompts[3];
tagBCD_PickDef s_picks[3];
tagBCD_InputDef s_inputs[3];
tagBCD_InputWork s_work[3];
tagBCD_SelDef s_sel[3];
tagBCD_InputItem s_items[3];

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_updownsy, 0x1C0, s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  s_prompts[0] = {1, 4, 0, 0, 0, 66, 0};
  s_prompts[1] = {1, 0, 0, 0, 0, 17556, 0};
  s_prompts[2] = {1, 0, 0, 0, 0, 19720, 0};
  s_picks[0] = {1, 0, 0, 1, nullptr, 0, 0};
  s_picks[1] = {1, 0, 0, 1, nullptr, 0xFF0500, 0};
  s_picks[2] = {0xFF, 0xFF, 0, 0, &acmdUpdnNoOp, 0, 0};
  s_inputs[0].head[1] = 1;
  for (auto& in : s_inputs) in.mode = 0x100;
  s_inputs[2].func1 = &resizeRubber;
  s_sel[0] = {1, &selCond, nullptr, nullptr, nullptr, 0};
  s_sel[1] = {1, &acmdUpdnArrowSizeSelSetup, &acmdUpdnArrowSizePickCheck, nullptr, nullptr, 0};
  w.selMode = 1;
  w.optionWord = 0xB2;
  return w;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool isMark(double v) { return v == ACD_UPDN_SIZE_MARK; }

// The rise/drop lines of an arrow figure, one per drawn arrow (a set of several arrows gives
// each of them once).
std::vector<ACC_CUpdnLineInfo> linesOf(B_FigNode* arrow) {
  std::vector<ACC_CUpdnLineInfo> out;
  for (BFG_CWalkNode walk(arrow, 48, -1); B_FigNode* f = walk.Next();) {
    if (!accFigNodeData(f) || (f->kind & 0xFFFF) == 336) continue;
    ACC_CUpdnLineInfo info;
    if (!accUpdnLineAnalyze(&info, f, 0) || !info.group) continue;
    bool seen = false;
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
  double up = 2.4 * kCos30, down = 3.0 * kCos30, apex = 20.0, angle = 60.0;
};
OwnSizes ownSizes(B_FigNode* arrow) {
  OwnSizes o;
  BFG_AttrInfo info;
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
    if (o.attr && o.invalid) *enable = 0;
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
  const UpdnArrowSetting& v = s_state.values;
  Applied a{o.style, o.up, o.down, o.apex, o.angle};
  if (v.arrowStyle != -1 && v.arrowStyle != 255) a.style = v.arrowStyle;
  if (!isMark(v.yLength)) a.up = a.down = v.yLength;
  if (!isMark(v.apex)) a.apex = v.apex;
  if (!isMark(v.lineAngle)) a.angle = v.lineAngle;
  return a;
}

// The turn that brings a line from base to tip in quadrant q to the slant n; false for a
// quadrant outside 0..3.
bool turnOf(const tagRPT& base, const tagRPT& tip, int q, double n, double* e) {
  const double p = lfigGetPtPtAng(&base, &tip);
  switch (q) {
    case 0: *e = n - p; break;
    case 2: *e = 180 - p - n; break;
    case 1: *e = n - (p - 180); break;
    case 3: *e = 360 - p - n; break;
    default: return false;
  }
  *e = lfigNormlzAng(*e);
  if (lfigCmprAng(*e, 0) == 0) *e = 0;
  return true;
}

// What the preview of the current arrow finds: 0 a point is wanted (the rubber band drawn when
// `draw`), 1 a symbol longer than the lead, 3 an apex not below the slant, 4 no point wanted.
int previewResize(const tagRPT& pointer, bool draw) {
  B_FigNode* arrow = s_state.current;
  if (!alive(arrow) || acmdUpdnOwnBaseFigure(arrow)) return 4;
  const Applied sz = appliedTo(arrow);
  B_CListForm list;
  bool wants = false;
  for (const ACC_CUpdnLineInfo& i : linesOf(arrow)) {
    double e = 0;
    if (!turnOf(i.base, i.tip, i.quadrant, sz.angle, &e)) return 0;
    if (lfigCmpr0D(e) == 0) continue;
    if (i.hasArrow && sz.apex >= sz.angle) return 3;
    wants = true;
    const bool atBase = std::fabs(pointer.y - i.base.y) <= std::fabs(pointer.y - i.tip.y);
    const tagRPT pivot = atBase ? i.base : i.tip;
    tagRPT b = i.base, t = i.tip;
    if (atBase) ltransTurnPt(&i.tip, &pivot, e, &t);
    else ltransTurnPt(&i.base, &pivot, e, &b);
    B_CFormVctPt lead;
    lead.kind = 16;
    lead.Add(tagRPT3{b.x, b.y, 0});
    lead.Add(tagRPT3{t.x, t.y, 0});
    list.Entry(lead);
  }
  if (!wants) return 4;
  if (draw) brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 0;
}

int resizeRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagRPT p{};
  if (!rec || !bclbGetMousePos(&p, BGB_sCSys.curZid)) return 0;
  previewResize(p, true);
  return 0;
}

// Moves the cursor to the next live arrow that wants a point, listing the refused ones on the
// way; false when every arrow is done.
bool nextArrowWantingPoint() {
  while (s_state.cursor < s_state.selected.size()) {
    const size_t j = s_state.cursor++;
    B_FigNode* f = s_state.selected[j];
    if (!alive(f)) continue;
    s_state.current = f;
    const int r = previewResize(tagRPT{}, false);
    if (r == 1) s_state.textRefused = 1;
    if (r == 3) acmdUpdnSizeChange().apexRefused = 1;
    if (r == 1 || r == 3) s_state.refused.push_back(j);
    if (r == 0) return true;
  }
  s_state.current = nullptr;
  return false;
}

// A circle round the refused arrow on the layer "警告表示"; false when none could be drawn.
bool circleArrow(B_FigNode* arrow) {
  BGB_CSheet* sheet = bfigGetNodeSheet(arrow);
  if (!sheet) return false;
  tagRAREA area;
  if (bfigDietArea(arrow, &area) != 1) return false;
  const tagRPT c{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2};
  double r = std::hypot(area.x2 - area.x1, area.y2 - area.y1) / 2;
  if (lfigCmpr0D(r) == 0) r = 200;
  int16_t app = 5;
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

void clearRun() {
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  s_state.selected.clear();
  s_state.refused.clear();
  s_state.pivots.clear();
  s_state.hasPivot.clear();
  s_state.current = nullptr;
  z.failed.clear();
}

// Rebuilds every selected arrow that was not refused, each in its own undo step, then circles
// and reports the refused ones.
void rebuildAll() {
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  for (size_t j = 0; j < s_state.selected.size(); ++j) {
    B_FigNode* f = s_state.selected[j];
    if (!alive(f)) continue;
    bool refused = false;
    for (size_t k : s_state.refused) refused = refused || k == j;
    if (refused) {
      z.failed.push_back(f);
      continue;
    }
    z.baseY = j < s_state.pivots.size() ? s_state.pivots[j].y : 0;
    BFGUR_CMark mark;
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
  if (s_state.textRefused || z.noRoomRefused || z.apexRefused) {
    for (B_FigNode* f : z.failed)
      if (alive(f)) circleArrow(f);
    if (s_state.textRefused) showKeyed(0x50040131, nullptr);
    if (z.noRoomRefused) showKeyed(0x50040132, nullptr);
    if (z.apexRefused) {
      const char* inserts[] = {"\n", "\n", "\t", nullptr};
      showKeyed(0x50040133, inserts);
    }
  }
}

}  // namespace

int acmdUpdnSizeArrowCheck(B_FigNode* figure, void*) {
  // Only what holds arrows linked to their members can be rebuilt: a marker of its own lead
  // line, or an arrow whose link is gone, is not taken.
  if (!alive(figure)) return 0;
  return linesOf(figure).empty() ? 0 : 1;
}

B_FigNode* acmdUpdnOwnBaseFigure(B_FigNode* arrow) {
  if (!alive(arrow) || (arrow->kind & 0xFFFF) != 336) return nullptr;
  B_FigNode* m = bfigNodeChild(arrow, 0);
  B_FigNode* n = bfigNodeChild(arrow, 1);
  if (!m) return nullptr;
  const uint32_t km = m->kind & 0xFFFF, kn = n ? n->kind & 0xFFFF : 0;
  auto linked = [](B_FigNode* f) { return bfigAttr(f, Z_ATTRKEY_GRP_UPDOWN_LINK, nullptr) || bfigGetConnect(f, 7); };
  if (km == 64 && kn == 64) return n;
  if (km == 8 || km == 24 || km == 32) return m;
  if (km == 56) {
    if (kn == 24 || kn == 32 || kn == 56 || kn == 336) return m;
    if (kn == 16 && !linked(arrow)) return m;
  }
  if (km == 16) {
    if (kn == 24 || kn == 32 || kn == 56) return m;
    if (kn == 336 && !bfigAttr(m, Z_ATTRKEY_GRP_UPDOWN_LINK, nullptr)) return m;
    if (kn == 16 && !linked(m) && !linked(arrow)) return m;
  }
  return nullptr;
}

int acmdUpdnBasePoint(B_FigNode* base, tagRPT* out) {
  B_CFormVctPt f;
  if (!base || !out || bobjGetForm(base, &f) != 1) return 0;
  const std::vector<tagRPT3> pts = f.Points();
  if (pts.empty()) return 0;
  const uint32_t k = base->kind & 0xFFFF;
  if (k == 16 && pts.size() < 2) return 0;
  const tagRPT3& p = k == 8 || k == 64 ? pts.front() : pts.back();
  *out = tagRPT{p.x, p.y};
  return 1;
}

int acmdUpdnResizeArrow(B_FigNode* arrow) {
  if (!alive(arrow)) return 0;
  const Applied sz = appliedTo(arrow);
  tagACMD_UpdnSizeChange& z = acmdUpdnSizeChange();
  z.style = sz.style;
  z.upLength = sz.up;
  z.downLength = sz.down;
  z.apex = sz.apex;
  z.angle = sz.angle;
  z.target = arrow;
  z.hasBase = acmdUpdnBasePoint(acmdUpdnOwnBaseFigure(arrow), &z.basePoint) == 1;
  const std::vector<ACC_CUpdnLineInfo> lines = linesOf(arrow);
  if (lines.empty()) return 0;
  for (const ACC_CUpdnLineInfo& i : lines) {
    if (!alive(i.group) || !acmdUpdnLoadArrowInfo(i)) return 0;
    z.checkApex = i.hasArrow ? 1 : 0;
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
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    if (s_rec.curInput == 1) return answer(item, 0x42000001);
    if (s_rec.curInput == 2) {
      // Back to the dialog with the arrows selected again.
      for (B_FigNode* f : s_state.selected)
        if (alive(f)) bselExecSelect(BGB_sCSys.curZid, f, 1);
      s_state.cursor = 0;
      return answer(item, 0x4C2FFFFE);
    }
    return answer(item, 0x2000001);
  }
  switch (item->counter) {
    case BCD_PHASE_START:
      clearRun();
      s_state.sizesFromArrow = 0;
      s_state.cursor = 0;
      s_state.textRefused = 0;
      z.noRoomRefused = z.apexRefused = 0;
      AGB_sCSys.GetUpdnArrowSetting(&s_state.values);
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      if (s_rec.inputGiven == 0) {
        // A pick adds an arrow to the selection; Enter takes the selection.
        if (!s_state.sizesFromArrow && !(BGB_sParmData.eventWord & kConfirm)) return answer(item, BCD_TAKE_STAY);
        int32_t enable = 1;
        if (!s_state.sizesFromArrow) {
          s_state.selected.clear();
          void* h = nullptr;
          if (bselGetSelFigInit(&h, 0, 1, nullptr) == -1) {
            ldbgSetErr(acmdSourceInfo.base() | 22003);
            bselExecSelFreeAll();
            return answer(item, BCD_CB_REFUSE);
          }
          for (B_FigNode* f = nullptr;;) {
            const int r = bselGetSelFigInf(h, 0, &f, nullptr);
            if (r == 1) break;
            if (r == -1) {
              bselGetSelFigEnd(h);
              ldbgSetErr(acmdSourceInfo.base() | 22013);
              bselExecSelFreeAll();
              return answer(item, BCD_CB_REFUSE);
            }
            if (!alive(f)) continue;
            s_state.selected.push_back(f);
          }
          bselGetSelFigEnd(h);
          if (s_state.selected.empty()) return answer(item, BCD_CB_REFUSE);
          s_state.values = sharedSizes(s_state.selected, &enable);
        } else {
          sharedSizes(s_state.selected, &enable);
        }
        const double oldN = s_state.values.lineAngle;
        s_state.sizesFromArrow = 0;
        ACD_UpdnArrowSize dlg(bwndGetMainFrame(nullptr));
        dlg.SetValues(0, &s_state.values);
        dlg.SetEnable(enable);
        dlg.DoModal();
        switch (dlg.GetResult()) {
          case 2: return answer(item, BCD_TAKE_NEXT);
          case 1: {
            bselExecSelFreeAll();
            dlg.GetValues(&s_state.values);
            s_state.refused.clear();
            s_state.pivots.assign(s_state.selected.size(), tagRPT{});
            z.failed.clear();
            if (s_state.values.lineAngle == oldN) return answer(item, bcdTake(3));
            s_state.cursor = 0;
            // The first arrow whose lead turns is shown; without one the rebuild follows at once.
            return answer(item, nextArrowWantingPoint() ? 0x4C300002 : bcdTake(3));
          }
          default: return answer(item, 0x2000001);
        }
      }
      if (s_rec.inputGiven == 1) {
        UpdnArrowSetting read = s_state.values;
        if (!acmdUpdnReadArrowSizes(s_items[1].node, s_items[1].node, &read)) return answer(item, BCD_CB_REFUSE);
        s_state.values = read;
        s_state.sizesFromArrow = 1;
        return answer(item, 0x4C2FFFFF);
      }
      if (s_rec.inputGiven == 2) {
        // The point given is the pivot of the arrow shown; then the next arrow that turns.
        if (s_state.cursor > 0 && s_state.cursor - 1 < s_state.pivots.size())
          s_state.pivots[s_state.cursor - 1] = tagRPT{s_items[2].point.x, s_items[2].point.y};
        if (nextArrowWantingPoint()) return answer(item, BCD_CB_REFUSE);
        return answer(item, BCD_TAKE_NEXT);
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      rebuildAll();
      clearRun();
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000022);
    case BCD_PHASE_END:
      BGB_sCSel.ClearSelCheckFunc();
      bselExecSelFreeAll();
      clearRun();
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME:
      BGB_sCSel.InitSelCnd();
      if (s_rec.curInput == 0) BGB_sCSel.SetSelCheckFunc(0, &acmdUpdnSizeArrowCheck, 1);
      return answer(item, 0x2000025);
    default: return 0;
  }
}

ACMD_STEP(updownsy, 506, acmdUpdnStep506);
