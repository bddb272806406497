// "bhoon": the insulation of duct and pipe members. Step 501 puts insulation of the thickness
// typed (or of the use settings) on the selected members, step 502 changes the thickness and
// the print flag of their insulation, step 503 deletes it: the user selects members and presses
// Enter, and steps 501 and 502 ask in the dialog "保温厚設定" / "保温厚変更" first. Step 504 moves
// the near end of a picked member's insulation to a point along the member.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_CHoonDlg.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "aclb_chgbzisel.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans_inverse.h"
#include "zbzi.h"
#include "zfg_hoon.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDPHON");

namespace {

constexpr int32_t kChangeFailed = 0x2103000F;
constexpr uint32_t kConfirm = 0x400;

// Step 501's remembered values.
int32_t s_setUse = 0;
int16_t s_setThick = 0;
uint8_t s_setPrint = 0;
int32_t s_firstUse = 1;
// Step 502's remembered values (-1 / 0xFF: leave alone).
int32_t s_chgUse = -1;
int16_t s_chgThick = -1;
uint8_t s_chgPrint = 0xFF;

std::vector<B_FigNode*> insulationsOf(B_FigNode* n) {
  std::vector<B_FigNode*> out;
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(n, &kids);
  for (uint32_t i = 0; i < kids.count; ++i)
    if (kids.data[i] && (kids.data[i]->kind & 0xFFFF) == FIG_KIND_HOON) out.push_back(kids.data[i]);
  return out;
}

bool applicationTakesInsulation() { return BGB_sCSys.curEquip == 5 || BGB_sCSys.curEquip == 6; }

}  // namespace

// The thickness the use settings give a member.
int16_t acmdHoonUseThickness(B_FigNode* n) {
  Z_CBzi b(n, 1);
  return b.GetHoon(b.GetShoki(), 0);
}

int acmdHoonHasInsulation(B_FigNode* n, void*) {
  if (!n || bfigIsAlive(n) != 1) return 0;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) return 0;
  return applicationTakesInsulation() && !insulationsOf(n).empty() ? 1 : 0;
}

int acmdHoonChangeablePick(B_FigNode* n, void* data) {
  return applicationTakesInsulation() && pASL_HoonChknBzi(n, data) && !insulationsOf(n).empty() ? 1 : 0;
}

namespace {

int selCond(tagBCD_WIZD_Save* rec, BGB_SelCheckFunc check, bool lock) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    // The change and the removal keep their conditions locked while they pick.
    if (lock) BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, check, 1);
  return 0;
}

}  // namespace

int acmdHoonSetSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return selCond(rec, &pASL_HoonChknBzi, false); }
int acmdHoonChangeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return selCond(rec, &acmdHoonChangeablePick, true); }
int acmdHoonDeleteSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return selCond(rec, &acmdHoonHasInsulation, true); }

// The use-settings thickness the selected members share (-1 when they differ or none is
// selected); 0 when the selection cannot be read.
int acmdHoonSelUseThickness(int16_t* thick, int16_t* useThick) {
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x24C);
    return 0;
  }
  int16_t common = -1;
  for (size_t i = 0; i < sel.size(); ++i) {
    const int16_t t = acmdHoonUseThickness(sel[i]);
    if (i == 0) common = t;
    else if (t != common) {
      common = -1;
      break;
    }
  }
  *thick = *useThick = common;
  return 1;
}

namespace {

struct HoonStep {
  AcmdStepTables<1> tables;
  tagBCD_WIZD_Save rec{};

  HoonStep(BCD_WizdFunc selCond, int16_t guidance) {
    acmdBuildStepRecord(
        rec, acmdSteps_bhoon, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSelCountCheck},
        {{.kind = 4, .guidance = guidance, .pick = {1, 1, 0, 1}, .inputMode = 0x100, .selMode = 1, .selCond = selCond}},
        tables);
  }
};

HoonStep s_set(&acmdHoonSetSelCond, 0);
HoonStep s_change(&acmdHoonChangeSelCond, 0);
HoonStep s_delete(&acmdHoonDeleteSelCond, 19730);

// Step 501's dialog; the answer of the input.
int32_t askSet() {
  ACD_CHoonDlg dlg(bwndGetMainFrame(), "保温厚設定");
  if (s_firstUse) {
    dlg.m_bUseSettings = 0;
    dlg.m_bPrint = 0;
    if (!acmdHoonSelUseThickness(&dlg.m_nThick, &dlg.m_nUseThick)) dlg.m_nThick = dlg.m_nUseThick = -1;
  } else {
    dlg.m_bUseSettings = s_setUse;
    dlg.m_nThick = dlg.m_nUseThick = s_setThick;
    dlg.m_bPrint = s_setPrint;
  }
  dlg.m_nMode = 1;
  if (dlg.DoModal() != IDOK) {
    bselExecSelFreeAll();
    return ACMD_ANS_CANCELLED;
  }
  s_setUse = dlg.m_bUseSettings;
  s_setThick = dlg.m_nThick;
  s_setPrint = dlg.m_bPrint;
  s_firstUse = 0;
  return ACMD_ANS_TAKEN;
}

// Every selected member gets insulation of the remembered values (its old insulation taken off
// first); the detail word of the answer.
int32_t applySet() {
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel, [](B_FigNode* n) { return pASL_HoonChknBzi(n, nullptr); }) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x129);
    return kChangeFailed;
  }
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* n : sel) {
    const int16_t t = s_setUse ? acmdHoonUseThickness(n) : s_setThick;
    if (t <= 0) continue;
    B_CAEAR<B_FigNode*> kids(4, 4);
    if (bfigGetChildren(n, &kids) <= 0) continue;   // a member without its outline children
    bool deleted = true;
    for (B_FigNode* h : insulationsOf(n)) deleted = deleted && bobjDelete(h, 0) == 0;
    if (!deleted) continue;
    Z_CBziComn b(n);
    tagRPT3 p0{}, p1{};
    if (b.GetVectPoi(0, &p0) != 1 || b.GetVectPoi(1, &p1) != 1) continue;
    const double seg[4] = {p0.x, p0.y, p1.x, p1.y};
    tagZFG_HoonCreateParm rec;
    rec.thickness = &t;
    rec.segment = seg;
    rec.print = &s_setPrint;
    if (bobjSend(n, ZFG_MSG_HOON_CREATE, &rec) != 0) ldbgSetErr(acmdSourceInfo.base() | 0x16A);
  }
  bselExecSelFreeAll();
  return 0;
}

// Step 502's dialog, preset from the selection; the answer of the input.
int32_t askChange() {
  ACD_CHoonDlg dlg(bwndGetMainFrame(), "保温厚変更");
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x481);
    return ACMD_ANS_CANCELLED;
  }
  int16_t useThick = -1, thick = -1;
  int print = -1;
  bool useSame = true, thickSame = true, printSame = true, firstInfo = true;
  for (size_t i = 0; i < sel.size(); ++i) {
    const int16_t u = acmdHoonUseThickness(sel[i]);
    if (i == 0) useThick = u;
    else if (u != useThick) useSame = false;
    tagZ_FigAttrBzi_HoonInfo info{};
    Z_CBziComn part(sel[i]);
    if (!part.SetNodeHoonData(nullptr) || !part.GetHoonInfo(-1, &info)) continue;
    if (firstInfo) {
      thick = info.thickness;
      print = info.print;
      firstInfo = false;
    } else {
      thickSame = thickSame && info.thickness == thick;
      printSame = printSame && info.print == print;
    }
  }
  dlg.m_nThick = thickSame ? thick : -1;
  dlg.m_nUseThick = useSame ? useThick : -1;
  dlg.m_bPrint = print < 0 ? 0xFF : printSame ? uint8_t(print) : 0;
  dlg.m_bUseSettings = 0;
  dlg.m_nMode = 0;
  if (dlg.DoModal() != IDOK) {
    bselExecSelFreeAll();
    return ACMD_ANS_CANCELLED;
  }
  s_chgUse = dlg.m_bThickChanged == 1 ? dlg.m_bUseSettings : -1;
  s_chgThick = dlg.m_bThickChanged == 1 ? dlg.m_nThick : -1;
  s_chgPrint = dlg.m_bPrintChanged == 1 ? dlg.m_bPrint : 0xFF;
  return ACMD_ANS_TAKEN;
}

int32_t applyChange() {
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x51A);
    return kChangeFailed;
  }
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* n : sel) {
    if (!bfigGetNodeZum(n)) {
      ldbgSetErr(acmdSourceInfo.base() | 0x531);
      bselExecSelFreeAll();
      return kChangeFailed;
    }
    tagZ_FigAttrBzi_HoonInfo info{};
    Z_CBziComn part(n);
    if (!part.SetNodeHoonData(nullptr) || !part.GetHoonInfo(-1, &info)) continue;
    int16_t t = s_chgThick == -1 && s_chgUse == -1 ? info.thickness : s_chgUse ? acmdHoonUseThickness(n) : s_chgThick;
    // The use settings giving no thickness leave the member's insulation as it is.
    if (t <= 0) t = info.thickness;
    const uint8_t print = s_chgPrint == 0xFF ? info.print : s_chgPrint;
    ZOB_BziRstHoonParmList list;
    for (B_FigNode* h : insulationsOf(n)) {
      tagZOB_BziRstHoonParm item;
      item.hoon = h;
      item.thickness = &t;
      item.print = &print;
      list.items.Add(item);
    }
    if (list.items.GetSize() == 0) continue;
    if (bobjSend(n, ZFG_MSG_HOON_CHANGE, &list) != 0) {
      ldbgSetErr(acmdSourceInfo.base() | 0x57F);
      bselExecSelFreeAll();
      return kChangeFailed;
    }
  }
  bselExecSelFreeAll();
  return 0;
}

int32_t applyDelete() {
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x314);
    return kChangeFailed;
  }
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* n : sel)
    if (n && bfigIsAlive(n) == 1) bobjSend(n, ZFG_MSG_HOON_DELETE, nullptr);
  bselExecSelFreeAll();
  return 0;
}

// The phases of the three selection steps; `ask` (may be null) runs at Enter, `apply` at 1300.
int hoonStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int32_t (*ask)(), int32_t (*apply)(), BGB_SelCheckFunc check) {
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (rec == &s_delete.rec) {
    rec->optionWord = 0x4D12;
    rec->optionWord2 = 0x4D13;
  }
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      // A pick adds a member to the selection; Enter takes the selection.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      return end(ask ? ask() : bcdRedraw(BCD_TAKE_NEXT));
    case BCD_PHASE_EXEC: {
      const int32_t detail = apply();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->inputGiven == 0) BGB_sCSel.SetSelCheckFunc(0, check, 1);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// Step 504's state: the insulated member, its insulation, the insulation's axis from A (the
// member's insulation start point) to B (its end point), the fixed end F and the near end N of
// the insulation, the point P the near end goes to, and the band's half width (the insulation's
// thickness and half the member's width).
struct RangeState {
  B_FigNode* member = nullptr;
  B_FigNode* hoon = nullptr;
  tagRPT a{}, b{};
  tagRPT3 fixed{}, nearEnd{};
  tagRPT to{};
  int16_t thickness = 0;
  double halfWidth = 0;
} s_range;

AcmdStepTables<2> s_rangeTables;

}  // namespace

// A point of the insulation's axis clamped onto the axis A-B: the foot of the point on the
// segment, A before its start, B beyond its end; false when A and B are one point.
bool acmdHoonClampToAxis(tagRPT* p) {
  if (!p) return false;
  const tagRLINE axis{s_range.a, s_range.b};
  tagRPT foot{};
  const uint32_t pos = lptNearToSeg(p, &axis, &foot);
  if (pos == LFIG_POS_FAILED) return false;
  // At or before the start (the start codes share 0x10000000), at or beyond the end (0x20000000).
  *p = pos & 0x10000000u ? s_range.a : pos & 0x20000000u ? s_range.b : foot;
  return true;
}

// The pick of step 504: a level member with insulation; the insulation's end farther from the
// pick stays, the nearer one is moved.
int acmdHoonRangePick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !n || bfigIsAlive(n) != 1) return BCD_CB_REFUSE;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) return BCD_CB_REFUSE;
  const std::vector<B_FigNode*> hoons = insulationsOf(n);
  if (hoons.empty()) return BCD_CB_REFUSE;
  Z_CBzi b(n, 1);
  // A member drawn so that its display cannot be told has no band to show.
  const uint8_t lines = b.GetTanFuku();
  if (lines == 0xFF) return BCD_CB_REFUSE;
  tagZ_FigAttrBzi_HoonInfo info{};
  if (!b.SetNodeHoonData(hoons.front()) || !b.GetHoonInfo(-1, &info)) return BCD_CB_REFUSE;
  if (b.ChkTate(info.startPoint, 1) == 1 || b.ChkTate() == 1) return BCD_CB_REFUSE;
  tagRPT3 a{}, e{};
  if (b.GetVectPoi(info.startPoint, &a) != 1 || b.GetVectPoi(info.endPoint, &e) != 1) return BCD_CB_REFUSE;
  const double dx = e.x - a.x, dy = e.y - a.y, dz = e.z - a.z;
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (len <= 0) return BCD_CB_REFUSE;
  auto at = [&](double d) { return tagRPT3{a.x + dx * d / len, a.y + dy * d / len, a.z + dz * d / len}; };
  const tagRPT3 i1 = at(info.offset), i2 = at(info.offset + info.length);
  const double d1 = std::hypot(i1.x - it.point.x, i1.y - it.point.y), d2 = std::hypot(i2.x - it.point.x, i2.y - it.point.y);
  s_range.a = tagRPT{a.x, a.y};
  s_range.b = tagRPT{e.x, e.y};
  tagRPT3 fixed = d2 > d1 ? i2 : i1;
  tagRPT f2{fixed.x, fixed.y};
  if (!acmdHoonClampToAxis(&f2)) return BCD_CB_REFUSE;
  fixed.x = f2.x;
  fixed.y = f2.y;
  s_range.member = n;
  s_range.hoon = hoons.front();
  s_range.fixed = fixed;
  s_range.nearEnd = d2 > d1 ? i1 : i2;
  s_range.to = f2;
  s_range.thickness = info.thickness;
  // The band spans the insulation on both sides of the member (of a member drawn in one line,
  // the insulation alone).
  const double across = std::max<double>({double(b.GetPipeSize(0)), double(b.GetDspiSize(0)), double(b.GetDdctSizeW(0)), 0.0});
  s_range.halfWidth = lines == 1 ? 0.0 : 0.5 * across;
  return BCD_CB_ACCEPT;
}

// The second input of step 504 takes a free point: no figure conditions and no figure check.
int acmdHoonRangeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  return 0;
}

namespace {

// The cursor's place along the axis (P, in the frame with its origin at F and its x axis along
// A to B) and the band from F to it across the insulation: the band's two corners in the
// drawing; the angle of the axis in degrees.
tagRPT alongAxis(const tagRPT& cursor, tagRPT* c0, tagRPT* c1, double* angle) {
  const double ang = lfigGetPtPtAng(&s_range.a, &s_range.b);
  const tagRPT back{-s_range.fixed.x, -s_range.fixed.y};
  const double across = s_range.thickness + s_range.halfWidth;
  lmtransPush();
  lmtransSetMove(&back, 0);
  lmtransOpeTurn(-ang, nullptr);
  tagRPT local{};
  lmtransPt(&cursor, &local);
  tagRAREA band{0, -across, local.x, across};
  lfigAreaAdjust(&band);
  lmtransInverse();
  const tagRPT l0{band.x1, band.y1}, l1{band.x2, band.y2}, lp{local.x, 0};
  tagRPT p{};
  if (c0) lmtransPt(&l0, c0);
  if (c1) lmtransPt(&l1, c1);
  lmtransPt(&lp, &p);
  lmtransPop();
  if (angle) *angle = ang;
  return p;
}

}  // namespace

// The band of step 504 while the new end is taken: from the fixed end to the cursor's place
// along the axis, as wide as the member with its insulation.
int acmdHoonRangeRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!s_range.member || !rec || !rec->inputItems) return 0;
  const int16_t zid = rec->inputItems[0].zid;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  tagRPT c0{}, c1{};
  double angle = 0;
  s_range.to = alongAxis(mouse, &c0, &c1, &angle);
  bclbSetRubArea(zid, &c0, &c1, 0, 1, static_cast<int>(std::lround(angle)));
  return 0;
}

namespace {

tagBCD_WIZD_Save s_rangeRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bhoon, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 24, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondMemberAndComp, .pickFilter = &acmdHoonRangePick},
                       {.guidance = 42, .inputMode = 0x100, .drag = &acmdHoonRangeRubber,
                        .selCond = &acmdHoonRangeSelCond}}, s_rangeTables);
  return w;
}();

int32_t applyRange() {
  if (!s_range.member || bfigIsAlive(s_range.member) != 1 || !s_range.hoon || bfigIsAlive(s_range.hoon) != 1) return 0;
  const tagRPT3 f = s_range.fixed, n = s_range.nearEnd;
  const tagRPT p = s_range.to;
  ACC_CMainDataGuard guard(0, 1);
  // A point beyond the fixed end takes the insulation away.
  if ((n.x - f.x) * (p.x - f.x) < 0 || (n.y - f.y) * (p.y - f.y) < 0) {
    Z_CNodeArray gone;
    gone.Add(s_range.hoon);
    bobjSend(s_range.member, ZFG_MSG_HOON_DELETE, &gone);
    return 0;
  }
  const double extent[4] = {f.x, f.y, p.x, p.y};
  ZOB_BziRstHoonParmList list;
  tagZOB_BziRstHoonParm item;
  item.hoon = s_range.hoon;
  item.extent = extent;
  list.items.Add(item);
  return bobjSend(s_range.member, ZFG_MSG_HOON_CHANGE, &list) == 0 ? 0 : kChangeFailed;
}

}  // namespace

int acmdHoonRangeStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rangeRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->curInput == 1) {
        const tagRPT given{rec->inputItems[1].point.x, rec->inputItems[1].point.y};
        s_range.to = alongAxis(given, nullptr, nullptr, nullptr);
      }
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC: {
      const int32_t detail = applyRange();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

int acmdHoonSetStep(tagBCD_IF_Item* item) { return hoonStep(item, &s_set.rec, &askSet, &applySet, &pASL_HoonChknBzi); }
int acmdHoonChangeStep(tagBCD_IF_Item* item) {
  return hoonStep(item, &s_change.rec, &askChange, &applyChange, &acmdHoonChangeablePick);
}
int acmdHoonDeleteStep(tagBCD_IF_Item* item) {
  return hoonStep(item, &s_delete.rec, nullptr, &applyDelete, &acmdHoonHasInsulation);
}

// The command's driver: steps 501 set, 502 change, 503 delete and 504 set over a range the insulation.
int acmdBhoon(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_bhoon); }

ACMD_STEP(bhoon, 501, acmdHoonSetStep);
ACMD_STEP(bhoon, 502, acmdHoonChangeStep);
ACMD_STEP(bhoon, 503, acmdHoonDeleteStep);
ACMD_STEP(bhoon, 504, acmdHoonRangeStep);
ACMD_STEP_SOURCE(bhoon);
