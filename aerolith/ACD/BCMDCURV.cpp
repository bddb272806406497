// "acurve": a polyline through points picked one after the other in one drawing. While the
// points are picked a temporary line runs from the last point to the cursor; when the input
// ends (Enter, or the thousandth point) the points, without repeats and without spikes that go
// out and straight back, become a polyline figure on the drawing's current sheet. While the
// points are picked the drawing's view has its display-mode bit 0x10 off; it comes back on when
// the input ends, the command ends or the cursor leaves for another drawing.
#include <cmath>
#include <cstdint>
#include <vector>

#include "BCMDCURV.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bgbzumview.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\BCMDCURV");

namespace {

constexpr uint32_t kEvPoint = 0x1;
constexpr uint32_t kEvEnd = 0xC00;      // the input is finished (Enter)
constexpr uint32_t kEvCancel = 0x20000;
constexpr uint32_t kEvNearTest = 0x800000;   // the point is tested against the cursor's place
constexpr int32_t kFinish = bcdMove(1);  // no more points: make the curve
constexpr int32_t kRefused = 0x10000000;
constexpr int32_t kGone = 0x2103000F;   // detail: the drawing is gone
constexpr int kMaxPicks = 1000;
constexpr uint32_t kMsgOwnDrawing = 0x40008;   // "次の点を指示してください。"

int16_t s_zid = 0;              // the drawing the curve is drawn in
bool s_lineShown = false;       // a temporary line is shown
bool s_modeWas = false;         // the drawing's view had display-mode bit 0x10 when the curve began

AcmdStepTables<3> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  // The second and third inputs show the line from the last point to the cursor.
  acmdBuildStepRecord(w, acmdSteps_acurve, sizeof(tagBCD_WIZD_Save), {},
                      {{.guidance = 1, .inputMode = 1},
                       {.guidance = 2, .inputMode = 0xA01, .drag = &acmdCurveRubber},
                       {.guidance = 2, .inputMode = 0xE01, .drag = &acmdCurveRubber}}, s_tables);
  return w;
}();

std::vector<tagRPT3> picks(tagBCD_WIZD_Save* rec) {
  std::vector<tagRPT3> out;
  if (!rec->pickList) return out;
  for (uint32_t i = 0; i < rec->pickList->GetSize(); ++i) out.push_back(rec->pickList->GetAt(i)->point);
  return out;
}

}  // namespace

void acmdViewModeOn(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return;
  bgbViewSetModeFlags(zum, bgbViewModeFlags(zum) | BGB_VIEW_MODE_10);
  bgbMsgNotify(1036, zid, 0);
}

void acmdViewModeOff(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return;
  bgbViewSetModeFlags(zum, bgbViewModeFlags(zum) & ~BGB_VIEW_MODE_10);
  bgbMsgNotify(1037, zid, 0);
}

namespace {

bool viewModeSet(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum && (bgbViewModeFlags(zum) & BGB_VIEW_MODE_10);
}

// The working drawing's mode back as it was when the curve began (once: a mode already back on
// is left alone).
void restoreMode() {
  if (s_modeWas && bclbZidExistChk(s_zid) && !viewModeSet(s_zid)) acmdViewModeOn(s_zid);
}

// The mode off again while the points are picked in the working drawing.
void suppressMode() {
  if (s_modeWas && bclbZidExistChk(s_zid) && viewModeSet(s_zid)) acmdViewModeOff(s_zid);
}

void dropLine() {
  if (!s_lineShown) return;
  // The rubber line of the headless host lasts until the next move; a line of no length takes
  // the one shown away.
  if (bclbZidExistChk(s_zid)) {
    const tagRPT p{0, 0};
    bclbSetRubSeg(s_zid, &p, &p, 0);
  }
  s_lineShown = false;
}

bool samePt(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT p{a.x, a.y}, q{b.x, b.y};
  return lchkposPtPt(&p, &q) == 1;
}

}  // namespace

int32_t acmdCurveRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const std::vector<tagRPT3> pts = picks(rec);
  if (pts.empty() || !bclbZidExistChk(s_zid)) return 0;
  // The curve stays in its drawing: a cursor in another window is told so on the status bar.
  if (BGB_sCSys.curZid != s_zid) {
    restoreMode();
    if (bmsgSet(kMsgOwnDrawing, 8, nullptr, 0)) bmsgDispStsBar(0);
    return 0;
  }
  suppressMode();
  tagRPT3 cursor{};
  if (!bclbGetMousePos(&cursor, s_zid)) return 0;
  const tagRPT from{pts.back().x, pts.back().y}, to{cursor.x, cursor.y};
  bclbSetRubSeg(s_zid, &from, &to, 0);
  s_lineShown = true;
  return 0;
}

int acmdCurveNearPoint(const tagRPT& point, const tagRPT& cursor, int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return 0;
  // Within 5 window units of the point either way.
  return std::fabs((point.x - cursor.x) * zum->coord.unitX) < 5 && std::fabs((point.y - cursor.y) * zum->coord.unitY) < 5
             ? 1
             : 0;
}

int acmdCurvePointCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const std::vector<tagRPT3> pts = picks(rec);
  if (!(ev & kEvPoint) || pts.size() < 2) return 0;
  // The same point twice in a row adds nothing; a point given where the cursor still lies on the
  // last one is the same point.
  if (samePt(pts[pts.size() - 2], pts.back())) return 0;
  const tagRPT last{pts[pts.size() - 2].x, pts[pts.size() - 2].y}, given{pts.back().x, pts.back().y};
  if ((ev & kEvNearTest) && acmdCurveNearPoint(last, given, s_zid)) return 0;
  return 1;
}

std::vector<tagRPT3> acmdCurveKeptPoints(const std::vector<tagRPT3>& pts) {
  std::vector<tagRPT3> out;
  const size_t n = pts.size();
  size_t i = 0;
  while (i + 2 < n) {
    if (samePt(pts[i], pts[i + 1])) {
      ++i;
    } else if (samePt(pts[i], pts[i + 2])) {
      i += 2;
    } else {
      out.push_back(pts[i]);
      ++i;
    }
  }
  if (i < n) {
    out.push_back(pts[i]);
    if (i + 1 < n && !samePt(pts[i], pts[i + 1])) out.push_back(pts[i + 1]);
  }
  return out;
}

namespace {

// The polyline of the picked points on the drawing's current sheet.
int32_t makeCurve(tagBCD_WIZD_Save* rec) {
  BGB_CZum* zum = bgbZidToPtr(s_zid);
  if (!zum || !zum->firstSheet) return -kGone;
  B_CFormVctPt form;
  form.SetDefault(56);
  form.SetCurrent(zum, 1);
  form.closed = 0;
  for (const tagRPT3& p : acmdCurveKeptPoints(picks(rec))) form.Add(tagRPT3{p.x, p.y, 0});
  return bobjCreate(zum->firstSheet, form.kind, 5, &form, 1) ? ACMD_ANS_EXEC : kRefused;
}

}  // namespace

int acmdCurveStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  auto exec = [&] {
    dropLine();
    const int32_t w = makeCurve(rec);
    if (w == -kGone) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, kGone, 0);
    return end(w);
  };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_lineShown = false;
      s_zid = 0;
      s_modeWas = false;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) {
        if (ev & kEvCancel) return end(ACMD_ANS_CANCELLED);
        if (!(ev & kEvPoint)) return end(ACMD_ANS_TAKEN);
        s_zid = rec->pickZid ? rec->pickZid : BGB_sCSys.curZid;
        if (!bclbZidExistChk(s_zid)) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, kGone, 0);
        s_modeWas = viewModeSet(s_zid);
        if (s_modeWas) acmdViewModeOff(s_zid);
        return end(bcdRedraw(BCD_TAKE_NEXT));
      }
      if (rec->curInput == 1) {
        if (ev & kEvCancel) {
          dropLine();
          restoreMode();
          return end(ACMD_ANS_CANCELLED);
        }
        return end((ev & kEvPoint) ? ACMD_ANS_TAKEN : BCD_CB_REFUSE);
      }
      if (ev & kEvCancel) {
        dropLine();
        restoreMode();
        return end(ACMD_ANS_CANCELLED);
      }
      if (!(ev & kEvEnd)) {
        if (!acmdCurvePointCheck(item, rec)) return end(BCD_CB_REFUSE);
        if (static_cast<int>(picks(rec).size()) < kMaxPicks) return end(BCD_TAKE_STAY);
      }
      if (!bclbZidExistChk(s_zid)) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, kGone, 0);
      restoreMode();
      return end(kFinish);
    case BCD_PHASE_EXEC: return exec();
    case BCD_PHASE_END:
      dropLine();
      restoreMode();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      dropLine();
      restoreMode();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      s_lineShown = false;
      s_modeWas = viewModeSet(s_zid);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 draws the curve.
int acmdAcurve(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_acurve); }

ACMD_STEP(acurve, 501, acmdCurveStep);
ACMD_STEP_SOURCE(acurve);
