// "ddcattri" step 502: the split of a split fitting. The user picks the fitting; its outlets are
// numbered on the drawing ("①", "②", "③"), the dialog "割込変更" shows their widths, which must
// add up to the inlet's, and on OK with another split the fitting is made again with it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_ChgWariDlg.h"
#include "ACD_PortLabels.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bdsptemptext.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_wari.h"
#include "partengine.h"
#include "partindex.h"
#include "partsplit.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zfg_reibai.h"

namespace {

constexpr uint32_t kLabelColour = 0x7F100011;
constexpr int32_t kChangeFailed = 0x2103000F;

struct WariState {
  B_FigNode* node = nullptr;
  int16_t newA = 0, newB = 0;
  std::vector<BDP_HTEMP> labels;   // temporary displays of the outlet numbers
};
WariState s_wari;

}  // namespace

// The outlet numbers of a split fitting at the middle of each outlet's share of the inlet, on the
// inlet's end; 0 when drawn, -1 for a fitting with neither three nor four ends.
int acmdDdcWariLabels(B_FigNode* node) {
  tagZFG_WariInfo split;
  Z_CBzi b(node, 1);
  if (b.GetFlngCnt() != 3 && b.GetFlngCnt() != 4) return -1;
  if (!zfigBziWariInfo(node, &split)) return -1;
  tagRPT3 e{}, v{}, side{};
  if (!b.GetCtrPos(0, &e) || !b.GetCtrVct(0, &v)) return -1;
  // Across the inlet in plan (its top's plan direction for an inlet facing up or down).
  tagRPT3 u{-v.y, v.x, 0};
  double l = std::hypot(u.x, u.y);
  if (l < 1e-9) {
    u = {1, 0, 0};
    l = 1;
  }
  u = {u.x / l, u.y / l, 0};
  // The side of the inlet's line the last outlet lies on.
  b.GetCtrPos(split.outlets, &side);
  const double across = (side.x - e.x) * u.x + (side.y - e.y) * u.y;
  const double sigma = across >= 0 ? 1 : -1;
  const double t = split.total, a = split.a, bb = split.b;
  struct Label {
    const char* text;
    double k;
  };
  std::vector<Label> at;
  if (split.outlets == 3) {
    at = {{"②", -sigma * (t - a)}, {"③", sigma * (t - bb)}, {"①", sigma * (a - bb)}};
  } else if (split.letter == 'W') {
    at = {{"①", -sigma * (t - a)}, {"②", sigma * a}};
  } else {
    at = {{"②", -sigma * a}, {"①", sigma * (t - a)}};
  }
  std::vector<B_CFormString> texts;
  const uint32_t align = acdLabelAlign(v);
  for (const Label& lb : at) {
    B_CFormString s(lb.text);
    s.str = BGB_sCSys.word.GetStringAttr(3);
    s.str.angle = 0;
    s.str.x = e.x + u.x * lb.k / 2;
    s.str.y = e.y + u.y * lb.k / 2;
    s.str.flags = (s.str.flags & ~0xF0000u) | (align << 16);
    texts.push_back(s);
  }
  BDP_CTempInf info;
  info.SetLockColor(kLabelColour);
  const BDP_HTEMP h = bdspTempText(BGB_sCSys.curZid, &info, texts.data(), static_cast<int>(texts.size()));
  if (h != 1) s_wari.labels.push_back(h);
  return 0;
}

void acmdDdcWariLabelsClear() {
  for (BDP_HTEMP& h : s_wari.labels) bclbDspTempDel(&h);
  s_wari.labels.clear();
}

// The selection condition: members (kind 0x500).
int acmdDdcWariSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  if (rec) rec->inputItems[rec->curInput].node = nullptr;
  return 0;
}

// A live split fitting of a window that still exists.
int acmdDdcWariPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !it.node || bfigIsAlive(it.node) != 1 ||
      bobjSend(it.node, ZFG_MSG_IS_WARI, nullptr) == 0)
    return BCD_CB_REFUSE;
  return BCD_CB_ACCEPT;
}

namespace {

void release() {
  if (s_wari.node && bfigIsAlive(s_wari.node) == 1) bdspVivid(s_wari.node, 0x10000, 0);
  acmdDdcWariLabelsClear();
}

// The dialog for the fitting: 1 OK with another split, 0 otherwise.
int runDialog(B_FigNode* node) {
  tagZFG_WariInfo split;
  if (!zfigBziWariInfo(node, &split)) return 0;
  ACD_CChgWariDlg dlg(bwndGetMainFrame(), split, Z_CBziComn(node).GetShoki());
  if (dlg.DoModal() != IDOK || !dlg.m_bChanged) return 0;
  s_wari.newA = dlg.m_nNewA;
  s_wari.newB = dlg.m_nNewB;
  return 1;
}

// The fitting made again with the new split; 0 when the part engine refused it.
int rebuild(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  ACC_CMainDataGuard guard(0, 1);
  const int16_t split[2] = {s_wari.newA, s_wari.newB};
  tagZFG_BziRegenParm rq{};
  rq.kind = ZFG_REGEN_SPLIT;
  rq.split = split;
  rq.zum = bfigGetNodeZum(node);
  rq.shoki = Z_CBziComn(node).GetShoki();
  return bobjSend(node, ZFG_MSG_REBUILD, &rq) == 0 ? 1 : 0;
}

}  // namespace

// A split of any angle changed by its outline: each leg runs from its port (the form's pairs:
// the port, then a point beyond it) in to its inner end (the form's points after the pairs). The
// inner end of an outlet whose split value changes by d moves along its leg by d / (2 sin t),
// t being 180 degrees less the angle between its leg and the inlet's, and the inlet's inner end
// along the inlet by d cos t / (2 sin t), so that the split edge moves by d and every port stays
// where it is joined; the new split values are then given to the fitting and the new outline
// after them. 1 when it made the change, 0 when the fitting is made again the standard way (no
// such split, an outlet to follow in line with the inlet, or one the part engine refused).
int acmdDdcWariOutline(Z_CBziComn* part) {
  B_FigNode* node = part ? part->GetNode() : nullptr;
  char code[16] = {0};
  if (!node || bfigIsAlive(node) != 1 || zfigBziGetBziCode(node, code) != 1) return 0;
  Z_CBziSrch srch;
  if (std::strlen(code) < 10 || code[5] != 'X' || !srch.GetBziSrchData(code)) return 0;
  const int16_t item = srch.Data().kindNo;
  const bool three = item == 1155 || item == 1248;
  if (!three && item != 1154 && item != 1247) return 0;
  tagZFG_WariInfo split;
  B_CFormVctPt form;
  if (!zfigBziWariInfo(node, &split) || !bobjGetForm(node, &form)) return 0;
  const size_t legs = size_t(split.outlets) + 1;
  std::vector<tagRPT3> pts = form.Points();
  if (pts.size() < 3 * legs) return 0;
  auto outward = [&](size_t k) {
    const tagRPT3 d = pts[2 * k + 1].Sub(pts[2 * k]);
    const double l = d.Length();
    return l > 0 ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
  };
  const tagRPT3 in = outward(0);
  // The outlets whose split values change: the second (A) and, with three outlets, the third (B);
  // of two outlets split across the width the first is A's.
  struct Follow {
    size_t leg;
    double delta;
  };
  std::vector<Follow> follow;
  const size_t aLeg = split.outlets == 3 ? 2 : split.letter == 'W' ? 1 : 2;
  const double dA = double(s_wari.newA - part->GetDuctWari(0));
  if (split.outlets == 3) {
    follow.push_back({aLeg, dA});
    follow.push_back({3, double(s_wari.newB - part->GetDuctWari(1))});
  } else {
    // Of two outlets the one that turns off the inlet follows: A's own, or when A's runs on in
    // line with the inlet, the other one, whose width changes by as much the other way.
    const tagRPT3 a = outward(aLeg);
    const bool aInLine = std::fabs(in.x * a.x + in.y * a.y + in.z * a.z) > 1 - 1e-9;
    follow.push_back(aInLine ? Follow{3 - aLeg, -dA} : Follow{aLeg, dA});
  }
  std::vector<tagRPT3> moved = pts;
  for (const Follow& f : follow) {
    if (f.delta == 0) continue;
    const tagRPT3 out = outward(f.leg);
    const double c = -(in.x * out.x + in.y * out.y + in.z * out.z);   // cos t
    const double sn = std::sqrt(std::max(0.0, 1 - c * c));             // sin t
    // An outlet in line with the inlet cannot follow by its inner end: the fitting is made
    // again the standard way with the new split.
    if (sn < 1e-9) return 0;
    // Along each leg from its port inward.
    const double alongLeg = f.delta / (2 * sn), alongIn = f.delta * c / (2 * sn);
    tagRPT3& inner = moved[2 * legs + f.leg];
    inner = inner.Sub(tagRPT3{out.x * alongLeg, out.y * alongLeg, out.z * alongLeg});
    tagRPT3& inletInner = moved[2 * legs];
    inletInner = inletInner.Sub(tagRPT3{in.x * alongIn, in.y * alongIn, in.z * alongIn});
  }
  ACC_CMainDataGuard guard(0, 1);
  if (!rebuild(node)) return 0;
  B_CFormVctPt shape;
  for (const tagRPT3& p : moved) shape.Add(p);
  tagZFG_BziChgRec chg{};
  chg.fig = node;
  chg.mode = 3;
  chg.form = &shape;
  return bobjSend(node, FIT_MSG_NEW_FORM, &chg) == 0 ? 1 : 0;
}

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_ddcattri, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 0x4479, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdDdcWariSelCond, .pickFilter = &acmdDdcWariPick}}, s_tables);
  return w;
}();

}  // namespace

int acmdDdcWariStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_wari.labels.clear();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        release();
        return end(ACMD_ANS_CANCELLED);
      }
      B_FigNode* node = rec->inputItems[0].node;
      if (!node) return end(BCD_CB_REFUSE);
      s_wari.node = node;
      bdspVivid(node, 0x10001, 0);
      acmdDdcWariLabels(node);
      if (!runDialog(node)) {
        release();
        return end(ACMD_ANS_CANCELLED);
      }
      return end(ACMD_ANS_TAKEN);
    }
    case BCD_PHASE_EXEC: {
      release();
      Z_CBziComn part(s_wari.node);
      const int32_t detail = acmdDdcWariOutline(&part) || rebuild(s_wari.node) ? 0 : kChangeFailed;
      s_wari.node = nullptr;
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END:
      release();
      s_wari.node = nullptr;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(ddcattri, 502, acmdDdcWariStep);
