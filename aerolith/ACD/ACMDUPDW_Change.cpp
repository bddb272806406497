// Step 505 of the rise/drop command: one picked rise/drop arrow changed through the arrow change
// dialog and rebuilt with its own sizes; the reading of the picked arrow into the arrow context
// and the arrow builder.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_Updw.h"
#include "ACD_AROW.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "bform.h"
#include "corekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "ventui.h"
#include "zbo_updn.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Change");

namespace {

const char kNone[] = "なし";
const char kSewage[] = "汚水ﾏｰｸ";

AcmdStepTables<1> s_tables;

int pickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdUpdnSetArrowPickCond(item, rec); }

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_updownsy, 0x1C0, {.optionWord = 0xB2},
                      {{.guidance = 17556, .pick = {0xFF, 0xFF, 0, 1}, .inputHead = {}, .inputMode = 0x100,
                        .selMode = 1, .selCond = &pickCond, .pickFilter = &acmdUpdnLoadPickedArrow}}, s_tables);
  return w;
}();

tagACMD_UpdnArrowContext s_ctx;
tagACMD_UpdnSizeChange s_size;

// The step's state as a new session finds it, copied from records made once. (GCC 12's optimiser
// fails on an assignment of a temporary of the arrow context, whose rows hold initialised arrays.)
void resetState() {
  static const tagACMD_UpdnArrowContext freshContext;
  static const tagACMD_UpdnSizeChange freshSize;
  s_ctx = freshContext;
  s_size = freshSize;
}

const bool s_reset = [] {
  lsysRegisterExitProc(&resetState);
  return true;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

std::vector<tagRPT3> pointsOf(B_FigNode* n) {
  B_CFormVctPt f;
  return bobjGetForm(n, &f) == 1 ? f.Points() : std::vector<tagRPT3>{};
}

// The primitive under the picked figure nearest to the point.
B_FigNode* nearestPrimitive(B_FigNode* top, const tagRPT& p) {
  B_FigNode* best = nullptr;
  double bestD = 0;
  for (BFG_CWalkNode walk(top, 48, -1); B_FigNode* f = walk.Next();) {
    if (!accFigNodeData(f) || (f->kind & 0xFFFF) == 336) continue;
    const std::vector<tagRPT3> pts = pointsOf(f);
    for (size_t i = 0; i < pts.size(); ++i) {
      double d = std::hypot(pts[i].x - p.x, pts[i].y - p.y);
      if (i + 1 < pts.size() && (f->kind & 0xFFFF) != 0x70) {
        const tagRLINE seg{{pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y}};
        tagRPT near;
        if (lptNearToSeg(&p, &seg, &near) != LFIG_POS_FAILED) d = std::min(d, lfigLengPtPt(&p, &near));
      }
      if (!best || d < bestD) best = f, bestD = d;
    }
  }
  return best;
}

void showKeyed(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

}  // namespace

tagACMD_UpdnArrowContext& acmdUpdnArrowContext() { return s_ctx; }
tagACMD_UpdnSizeChange& acmdUpdnSizeChange() { return s_size; }

int acmdUpdnSetArrowPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->inputItems) {
    tagBCD_InputItem& it = rec->inputItems[rec->curInput];
    it.words[4] = 0;
    it.words[7] = 1;
    it.words[5] = 2;
  }
  return 0;
}

int acmdUpdnLoadPickedArrowAt(B_FigNode* top, const tagRPT& point, int16_t zid) {
  if (!bclbZidExistChk(zid) || !alive(top)) return BCD_CB_REFUSE;
  B_FigNode* element = nearestPrimitive(top, point);
  ACC_CUpdnLineInfo info;
  if (!element || !accUpdnLineAnalyze(&info, element, 0) || !accUpdnLineIsLinked(info)) return BCD_CB_REFUSE;
  return acmdUpdnLoadArrowInfo(info) ? 0 : BCD_CB_REFUSE;
}

bool acmdUpdnLoadArrowInfo(const ACC_CUpdnLineInfo& info) {
  if (!info.member || !info.group) return false;
  tagACMD_UpdnArrowContext& c = s_ctx;
  c = tagACMD_UpdnArrowContext{};
  c.usageKind = info.memberSort;
  c.PickedFigure = info.group;
  c.LinkedMember = info.member;
  c.OldArrow = info.top;
  c.CurRow.member = info.line1;
  const std::string sym = info.text;
  std::memcpy(c.CurRow.symbol, sym.data(), sym.size() < 8 ? sym.size() : 8);
  c.CurRow.arrowShown = info.hasArrow ? 1 : 0;
  B_CFormVctPt body;
  if (bobjGetForm(info.line1, &body) == 1) {
    c.CurRow.lineColor = body.color;
    c.CurRow.lineWidth = static_cast<int16_t>(body.lineWidth);
  }
  c.CurRow.tipColor = info.hasArrow ? info.arrowColour : c.CurRow.lineColor;
  c.CurRow.tipWidth = info.hasArrow ? info.arrowWidth : c.CurRow.lineWidth;
  c.OwnTextColor = info.textColourOwn;
  c.TextColor = info.textColour;
  c.LeadStart = info.base;
  c.LeadEnd = info.tip;
  // The direction is the quadrant of the arrow's own line, whatever angle the settings hold now.
  c.ArrowDirection = info.quadrant;
  c.CurRow.rise = info.upward;
  return true;
}

int acmdUpdnLoadPickedArrow(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  return acmdUpdnLoadPickedArrowAt(it.node, tagRPT{it.point.x, it.point.y}, it.zid);
}

// Turns the lead to the slant a of its direction about the end whose height is nearer to baseY
// (the start on a tie); a lead already at the slant is left as it is.
// With a base point the lead turns about its end there (or at its height); false when the lead
// has no end at the base's place or height.
bool reaimLead(tagACMD_UpdnArrowContext& c, int dir, double a, double baseY, const tagRPT* base) {
  const double p = lfigGetPtPtAng(&c.LeadStart, &c.LeadEnd);
  double w = 0;
  switch (dir) {
    case 0: case 4: w = a - p; break;
    case 1: case 5: w = a - (p - 180); break;
    case 2: case 6: w = (180 - p) - a; break;
    default: w = (360 - p) - a; break;
  }
  if (lfigCmpr0D(w) == 0) return true;
  bool aboutStart = std::fabs(c.LeadStart.y - baseY) <= std::fabs(c.LeadEnd.y - baseY);
  if (base) {
    // The lead turns about its end at the base point, else about the end at the base's height.
    auto same = [](const tagRPT& p, const tagRPT& q) { return lfigCmpr1D(p.x, q.x) == 0 && lfigCmpr1D(p.y, q.y) == 0; };
    if (same(*base, c.LeadStart)) aboutStart = true;
    else if (same(*base, c.LeadEnd)) aboutStart = false;
    else if (lfigCmpr1D(base->y, c.LeadStart.y) == 0) aboutStart = true;
    else if (lfigCmpr1D(base->y, c.LeadEnd.y) == 0) aboutStart = false;
    else return false;
  }
  if (aboutStart) {
    tagRPT out;
    ltransTurnPt(&c.LeadEnd, &c.LeadStart, w, &out);
    c.LeadEnd = out;
  } else {
    tagRPT out;
    ltransTurnPt(&c.LeadStart, &c.LeadEnd, w, &out);
    c.LeadStart = out;
  }
  return true;
}

int acmdUpdnBuildArrow(int useSizeSettings) {
  tagACMD_UpdnArrowContext& c = s_ctx;
  tagACD_UpDownArrowRow& row = c.CurRow;
  if (!alive(row.member)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(row.member);
  if (!sheet) return 0;
  BGB_CZum* zum = sheet->zum;
  const double s = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  // The arrow's own sizes: its set's attributes, else the defaults.
  UpdnArrowSetting set;
  set.arrowStyle = 0;
  set.yLength = 2.4 * std::cos(M_PI / 6);
  double down = 3 * std::cos(M_PI / 6);
  set.apex = 20;
  set.lineAngle = 60;
  BFG_AttrInfo info;
  int invalidBefore = 0;
  if (const auto* a = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(c.OldArrow, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info));
      a && info.length >= 32) {
    set.arrowStyle = a->arrowStyle;
    set.yLength = a->upLength;
    down = a->downLength;
    set.apex = a->apex;
    invalidBefore = a->invalid;
  }
  if (const auto* b = static_cast<const tagZ_UpdnArrowAttr2*>(bfigAttr(c.OldArrow, Z_ATTRKEY_GRP_UPDOWN_ARROW2, &info));
      b && info.length >= 8)
    set.lineAngle = b->angle;
  const bool resizing = useSizeSettings != 0;
  tagACMD_UpdnSizeChange& z = s_size;
  if (resizing) {
    set.arrowStyle = z.SizeSpec;
    set.yLength = z.SizeUpLength;
    down = z.SizeDownLength;
    set.apex = z.SizeApexAngle;
    set.lineAngle = z.SizeDirectionAngle;
  }
  const int dir = c.ArrowDirection;
  if (dir < 0 || dir > 7) return 0;
  const bool firstKind = dir == 0 || dir == 2;
  const double a = set.lineAngle;
  bool reduced = false;
  if (resizing) {
    // New sizes are applied as given: an apex the slant cannot hold refuses the arrow.
    if (z.CheckApex && set.apex >= a) {
      z.FailedArrows.push_back(z.ResizeTarget);
      z.ApexRefused = 1;
      return 0;
    }
    // A lead with no end at its base is left as it is.
    // The base figure is looked for once: the old arrow's own chain may hold the member its
    // lead starts from.
    if (!z.BaseFigure && z.FirstOfRun) {
      z.BaseFigure = acmdUpdnOwnBaseFigure(c.OldArrow);
      z.FirstOfRun = 0;
    }
    tagRPT basePoint{};
    const bool hasBase = acmdUpdnBasePoint(z.BaseFigure, &basePoint) == 1;
    if (!reaimLead(c, dir, a, z.BaseY, hasBase ? &basePoint : nullptr)) return 1;
  } else {
    // Sizes too large for the lead are reduced, and the user is told after the build.
    if (set.apex >= a) set.apex = a * 0.25, reduced = true;
    const double d = lfigLengPtPt(&c.LeadStart, &c.LeadEnd) * lcalcSin(a) / s;
    if (set.yLength >= d) set.yLength = 0.15 * d, reduced = true;
    if (down >= d) down = 0.15 * d, reduced = true;
  }
  const double upKept = set.yLength;
  if (!firstKind) set.yLength = down;
  tagRPT q0 = c.LeadStart, q1 = c.LeadEnd;
  if ((firstKind && !row.rise) || (!firstKind && row.rise)) std::swap(q0, q1);
  const int32_t layer = [&] {
    int32_t l = 0;
    bobjSend(row.member, FIG_MSG_GET_LAYER, &l);
    return l;
  }();
  const std::string sym(row.symbol, strnlen(row.symbol, 8));
  std::vector<B_FigNode*> parts;
  B_FigNode* textFig = nullptr;
  bool framed = false;
  tagRPT frameTip{}, frameTail{};
  if (sym != kNone && sym != kSewage) {
    B_CFormString str(" " + sym + " ");
    str.attr.SetCurrent(112, zum, 1);
    str.attr.layer = layer;
    str.attr.color = c.OwnTextColor ? c.TextColor : row.lineColor;
    str.attr.flags &= 0x0FFFFFFFu;
    const tagRPT m = acmdUpdnMid(q0, q1);
    str.str.x = m.x;
    str.str.y = m.y;
    str.str.angle = dir == 0 || dir == 1 ? a : -a;
    str.str.flags = (str.str.flags & ~0xB0000u) | 0x40000u | BSTR_ALIGN_CENTRE;
    textFig = bobjCreate(sheet, 112, 5, &str, 1);
    if (!textFig) return 0;
    tagRPT box[4];
    if (bwoExistString(sheet, str.text.c_str(), m.x, m.y, 2, str.str.angle, box) == 1 && lfigExistPoly(box, 4) == 1) {
      const tagRPT t0 = acmdUpdnMid(box[0], box[3]), t1 = acmdUpdnMid(box[1], box[2]);
      const bool t0NearTip = lfigLengPtPt(&t0, &q1) < lfigLengPtPt(&t1, &q1);
      frameTip = t0NearTip ? t0 : t1;
      frameTail = t0NearTip ? t1 : t0;
      framed = true;
    }
  }
  std::vector<B_CFormVctPt> forms;
  if (row.arrowShown) {
    // The barb: the arrow's Y length from the tip towards the tail, turned by the apex angle.
    const tagRPT k = acmdUpdnShaftOf(q1, 1, dir, 0, set, s).k;
    tagRPT j;
    if (!acmdUpdnProbeCross(k, q0, q1, &j)) {
      // No room for the tip on the lead.
      if (resizing) {
        z.FailedArrows.push_back(z.ResizeTarget);
        z.NoRoomRefused = 1;
      }
      return 0;
    }
    forms.push_back(acmdUpdnForm(56, zum, layer, row.tipColor, row.tipWidth, {q1, k, j, q1}));
  }
  // The sewage mark in place of a symbol: the lead starts again past the mark.
  const bool sewage = sym == kSewage;
  const tagACMD_UpdnSewage mark =
      sewage ? acmdUpdnSewageMark(zum, q0, q1, firstKind, dir == 0 || dir == 1, a) : tagACMD_UpdnSewage{};
  forms.push_back(acmdUpdnForm(56, zum, layer, row.lineColor, row.lineWidth,
                               {framed ? frameTip : sewage ? mark.bodyStart : q0, q1}));
  if (sewage) {
    forms.push_back(acmdUpdnForm(16, zum, layer, row.lineColor, row.lineWidth, {mark.lineFrom, mark.lineTo}));
    forms.push_back(acmdUpdnSewageArcForm(mark, zum, layer, c.OwnTextColor ? c.TextColor : row.lineColor, row.lineWidth));
  }
  if (framed) forms.push_back(acmdUpdnForm(16, zum, layer, row.lineColor, row.lineWidth, {q0, frameTail}));
  if (framed && lfigCmpr1D(lfigLengPtPt(&c.LeadStart, &c.LeadEnd), lfigLengPtPt(&frameTip, &frameTail)) <= 0) {
    showKeyed(0x500400CE);
    return 0;
  }
  for (B_CFormVctPt& f : forms) {
    B_FigNode* n = acmdUpdnCreateForm(sheet, f);
    if (!n) return 0;
    parts.push_back(n);
  }
  if (textFig) parts.push_back(textFig);
  B_FigNode* arrow = acmdUpdnGroup(parts);
  if (!arrow) return 0;
  if (c.LinkedMember) bfigSetConnect(arrow, 7, c.LinkedMember);
  acmdUpdnSetArrowLink(arrow, c.LinkedMember, sym.c_str());
  // The new arrow takes the old one's place in its set; the set keeps its attributes.
  B_FigNode* set2 = accNodeParent(c.PickedFigure);
  B_FigNode* result = arrow;
  if (set2 && baltAttach(set2, arrow, 0) == 1) result = set2;
  bobjDelete(c.PickedFigure, 0);
  c.PickedFigure = arrow;
  if (result == arrow) {
    acmdUpdnSetArrowAttrs(arrow, static_cast<uint8_t>(set.arrowStyle), resizing ? upKept : set.yLength, down, set.apex,
                          a, row.arrowShown ? 0 : 1);
  } else if (resizing) {
    // The set carries the sizes of all its arrows: they change with them.
    bfigAltAttrDel(result, Z_ATTRKEY_GRP_UPDOWN_ARROW);
    bfigAltAttrDel(result, Z_ATTRKEY_GRP_UPDOWN_ARROW2);
    acmdUpdnSetArrowAttrs(result, static_cast<uint8_t>(set.arrowStyle), upKept, down, set.apex, a, invalidBefore);
  }
  if (reduced) {
    const char* inserts[] = {"\n", nullptr};
    if (bmsgSet(0x50040130, 4, inserts, 0)) bmsgDispMsgBox(0);
  }
  return 1;
}

bool acmdUpdnRunArrowChange() {
  tagACMD_UpdnArrowContext& c = s_ctx;
  ACD_ArrowChange dlg(bfigGetNodeZum(c.PickedFigure), nullptr);
  dlg.m_pFigure = c.PickedFigure;
  dlg.m_nDirection = c.ArrowDirection;
  dlg.m_bArrow = c.CurRow.arrowShown;
  dlg.m_Color = c.CurRow.lineColor;
  dlg.m_Width = c.CurRow.lineWidth;
  std::memcpy(dlg.m_szSymbol, c.CurRow.symbol, sizeof dlg.m_szSymbol);
  if (c.usageKind == 2) {
    dlg.m_nUsage = acmdUpdnUsageKind(c.CurRow.symbol);
    dlg.m_bUsageFixed = 0;
  } else {
    dlg.m_nUsage = c.usageKind;
  }
  if (acmdUpdnPipeSymbols().GetSize() == 0 || acmdUpdnDuctSymbols().GetSize() == 0) {
    acmdUpdnPipeSymbols().RemoveAll();
    acmdUpdnDuctSymbols().RemoveAll();
    acmdUpdnLoadUsageDefaults(bfigGetNodeZum(c.PickedFigure));
    acmdUpdnLoadSavedUsages();
  }
  acdUpdnCopySymbols(acmdUpdnDuctSymbols(), dlg.m_DuctSymbols);
  acdUpdnCopySymbols(acmdUpdnPipeSymbols(), dlg.m_PipeSymbols);
  if (c.CurRow.tipColor != c.CurRow.lineColor) {
    dlg.m_TipColor = c.CurRow.tipColor;
    dlg.m_bTipColorSame = 0;
  } else {
    dlg.m_TipColor = c.CurRow.lineColor;
  }
  if (c.CurRow.tipWidth != c.CurRow.lineWidth) {
    dlg.m_TipWidth = c.CurRow.tipWidth;
    dlg.m_bTipWidthSame = 0;
  } else {
    dlg.m_TipWidth = c.CurRow.lineWidth;
  }
  if (dlg.DoModal() == IDOK) {
    c.ArrowDirection = dlg.m_nDirection;
    c.CurRow.arrowShown = dlg.m_bArrow;
    c.CurRow.lineColor = dlg.m_Color;
    c.CurRow.lineWidth = dlg.m_Width;
    c.CurRow.tipColor = dlg.m_bTipColorSame ? dlg.m_Color : dlg.m_TipColor;
    c.CurRow.tipWidth = dlg.m_bTipWidthSame ? dlg.m_Width : dlg.m_TipWidth;
    std::memcpy(c.CurRow.symbol, dlg.m_szSymbol, sizeof c.CurRow.symbol);
    acmdUpdnRememberUsage(c.CurRow.symbol, dlg.m_nUsage);
    return true;
  }
  return false;
}

int acmdUpdnRebuildInMark() {
  BFGUR_CMark mark;
  mark.Now(0);
  int built;
  {
    ACC_CMainDataGuard guard(0, 1);
    built = acmdUpdnBuildArrow(0);
  }
  if (!built) mark.Wind();
  else burPartition();
  bwndRedrawCmd(BGB_sCSys.curZid);
  return built;
}

int acmdUpdnStep505(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) return answer(item, 0x2000001);
  tagACMD_UpdnArrowContext& c = s_ctx;
  switch (item->counter) {
    case BCD_PHASE_START: return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      if (s_rec.curInput == 0 && s_rec.inputGiven == 0) {
        if (!alive(c.PickedFigure)) return answer(item, BCD_CB_REFUSE);
        bdspVivid(c.PickedFigure, 0x10001, 0);
        const bool ok = acmdUpdnRunArrowChange();
        bdspVivid(c.PickedFigure, 0x10000, 0);
        return answer(item, ok ? BCD_TAKE_NEXT : BCD_CB_REFUSE);
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acmdUpdnRebuildInMark();
      return answer(item, 0x2000022);
    case BCD_PHASE_END: return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: return answer(item, 0x2000025);
    default: return 0;
  }
}

ACMD_STEP(updownsy, 505, acmdUpdnStep505);
