// Drawn-figure step of the developer table (505): a test figure of the kind chosen in its
// settings dialog, drawn through ventlib's figure builder from the points the user gives, with a
// rubber band of the figure while the points are given.
#include <cmath>
#include "ACD_SetFormItem.h"
#include "ACMDDBBZ.h"
#include "acl_crfrm.h"
#include "framekit.h"
#include "bclb_chkpos.h"
#include "geomkit.h"

namespace {

constexpr uint32_t kNoPoint = 0x400;   // the input ended without a point
constexpr int32_t kBackOutRedraw = bcdRedraw(ACMD_ANS_CANCELLED);
constexpr int32_t kStartRedraw = 0x42000021;

// Gives each settings entry 1000 by 500 as its first two sizes and 0 for the other two, all marked
// as type 2, the double form that num() reads from v.d.
tagACD_FormItemSetting makeSetting() {
  tagACD_FormItemSetting s;
  const double v[4] = {1000.0, 500.0, 0.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    s.values[i].type = 2;
    s.values[i].v.d = v[i];
  }
  return s;
}

// Reaches the double member without looking at the type, so a caller has to be sure the type is 2;
// num() is the checked way to read.
double& value(tagACD_FormItemSetting& s, int i) { return s.values[i].v.d; }
// A size read by its type (a text counts as 0).
double num(const tagACD_FormItemSetting& s, int i) {
  const tagACD_FormValue& v = s.values[i];
  return v.type == 2 ? v.v.d : v.type == 1 ? double(v.v.i) : 0.0;
}
// The type is set along with the value, because num() would otherwise read a size entered as an
// integer through v.i, or as 0 for a text.
void store(tagACD_FormItemSetting& s, int i, double d) {
  s.values[i].type = 2;
  value(s, i) = d;
}

int32_t drawFormWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase);

}  // namespace

tagACD_FormItemSetting acmdDebugFormSettings[4] = {makeSetting(), makeSetting(), makeSetting(), makeSetting()};

// Once set, input 0 goes past the dialog and reuses the kept settings; a cancel at input 1 clears
// it.
int acmdDebugFormDialogShown = 0;

// Number of points the kind needs, or -1 for an open-ended one. The diagonal and direction options
// each add points: kind 8 needs 3, 4 with one option, and 5 with both. This must agree with the
// point indexes used in acmdDebugFormBuild.
int acmdDebugFormPointCount(int index) {
  const tagACD_FormItemSetting& s = acmdDebugFormSettings[index >= 0 && index < 4 ? index : 0];
  const bool g = s.diagonal == 1, d = s.direction == 1;
  switch (s.kind) {
    case 0: case 11: case 12: case 15: return 1;
    case 1: case 17: case 18: case 19: return 2;
    case 2: case 7: return g ? (d ? 3 : 2) : (d ? 2 : 1);
    case 5: return g ? 2 : 1;
    case 6: return 3;
    case 8: return g ? (d ? 5 : 4) : (d ? 4 : 3);
    case 9: return g ? (d ? 4 : 3) : (d ? 2 : 1);
    default: return -1;   // 3, 4, 10, 13, 14, 16, 20 and any kind above 20: ended by the user
  }
}

// Builds as much of the figure as the points so far allow, so the rubber band and the final figure
// share one set of rules. It also writes measured sizes and the slant back into the settings,
// where later calls find them. Callers draw or create only on a result of 1.
int acmdDebugFormBuild(int index, Acl_CrFrm* b) {
  if (!b) return 0;
  tagACD_FormItemSetting& s = acmdDebugFormSettings[index >= 0 && index < 4 ? index : 0];
  const int n = b->PointCount();
  if (n == 0 || s.kind == 0 || s.kind > 20) return 0;
  auto p = [&](int i) { return b->Pt2(i); };
  const bool G = s.diagonal == 1, D = s.direction == 1;
  // The angle is kept in the settings, so a later call that measures none still draws with it.
  auto slant = [&](int i, int j) { s.slant = Acl_CrFrm::GetSlant(p(i), p(j)); };
  // Measures the sides of the box whose diagonal runs from point i to point j, relative to the
  // current slant, and stores only the sides asked for. Kind 9 relies on this to take its width
  // and its height from different points.
  auto diag = [&](int i, int j, bool w, bool h) {
    double ww = 0, hh = 0;
    Acl_CrFrm::GetDiagWH(p(i), p(j), s.slant, &ww, &hh);
    if (w) store(s, 0, ww);
    if (h) store(s, 1, hh);
  };
  switch (s.kind) {
    case 1: return n >= 2 ? b->CreateSeg(p(n - 2), p(n - 1)) : b->CreatePt(p(0));
    case 2:
      if (!G) {
        tagRPT anchor = p(n - 1);
        // The last point only gives the direction here, so the anchor moves back to the one before
        // it. With a single point the anchor is that point and the slant is the stored one.
        if (D && n >= 2) {
          anchor = p(n - 2);
          slant(n - 2, n - 1);
        }
        return b->CreateRegion(num(s, 0), num(s, 1), anchor, s.slant);
      }
      if (n == 1) return b->CreatePt(p(0));
      if (!D) return b->CreateRegion(p(n - 2), p(n - 1), s.slant);
      // With both options the first two points set the slant and the first and third span the
      // region, so two points show only the direction line.
      if (n == 2) return b->CreateSeg(p(0), p(1));
      slant(n - 3, n - 2);
      return b->CreateRegion(p(n - 3), p(n - 1), s.slant);
    case 3:
      if (n == 1) return b->CreatePt(p(0));
      return s.rounding > 0 ? b->CreateRoundPoly(s.rounding) : b->CreatePolyLine();
    case 4:
      if (n == 1) return b->CreatePt(p(0));
      if (n == 2) return b->CreateSeg(p(0), p(1));
      return b->CreatePolyGon();
    case 5:
      if (G && n >= 2) {
        // The radius is the distance between the last two points: (0,0) and (300,400) store 500,
        // replacing the size from the settings.
        store(s, 0, std::hypot(p(n - 1).x - p(n - 2).x, p(n - 1).y - p(n - 2).y));
        return b->CreateCir(p(n - 2), num(s, 0));
      }
      return b->CreateCir(p(n - 1), num(s, 0));
    // Until three points exist, a circle of the stored radius stands in for the arc at the latest
    // point.
    case 6: return n >= 3 ? b->CreateArc(p(n - 3), num(s, 0), p(n - 2), p(n - 1)) : b->CreateCir(p(n - 1), num(s, 0));
    case 7:
      if (n >= 2) {
        if (G) {
          // The sizes are measured only while there are exactly two points. With a third point,
          // only the slant is taken, and the sizes come from the settings as the two-point call
          // left them.
          if (n == 2) diag(0, 1, true, true);
          else if (D) slant(0, 2);
        } else if (D) {
          slant(0, 1);
        }
      }
      return b->CreateEll(p(0), num(s, 0), num(s, 1), s.slant);
    case 8:
      if (G && n >= 2) {
        if (n == 2) diag(0, 1, true, true);
        if (D) {
          if (n == 3) slant(0, 2);
          if (n >= 5) return b->CreateEar(p(0), num(s, 0), num(s, 1), s.slant, p(3), p(4));
        } else if (n >= 4) {
          return b->CreateEar(p(0), num(s, 0), num(s, 1), s.slant, p(2), p(3));
        }
      } else if (D) {
        if (n == 2) slant(0, 1);
        if (n >= 4) return b->CreateEar(p(0), num(s, 0), num(s, 1), s.slant, p(2), p(3));
      } else if (n >= 3) {
        return b->CreateEar(p(0), num(s, 0), num(s, 1), s.slant, p(1), p(2));
      }
      // Reached while the last two points CreateEar needs are not both given; the whole ellipse is
      // shown meanwhile.
      return b->CreateEll(p(0), num(s, 0), num(s, 1), s.slant);
    case 9:
      if (n >= 2) {
        if (G) {
          // Points are used up in turn: the second gives the width, the third the height, and with
          // the direction option the fourth gives the slant.
          if (n == 2) diag(0, 1, true, false);
          if (n == 3) diag(0, 2, false, true);
          if (n >= 4 && D) slant(0, 3);
        } else if (D) {
          slant(0, 1);
        }
      }
      return b->CreateCross(num(s, 0), num(s, 1), p(0), s.slant);
    case 10: return b->CreateRadial(p(n - 1));
    case 11: return b->CreateString("ﾃｽﾄ文字列", p(n - 1));
    case 12: return b->CreatePt(p(n - 1));
    case 13: return n >= 3 ? b->CreateSpl() : 0;
    case 14: return n >= 2 ? b->CreatePoly3D() : 0;
    case 15: return b->CreateCube(num(s, 0), num(s, 1), num(s, 2), num(s, 3), b->Pt(0));
    case 16: return b->CreateLead("♪テスト♪\n♪テスト♪\n♪テスト♪\n");
    case 17: case 18: case 19: return b->CreateBand(s.kind, num(s, 0), num(s, 1), num(s, 2), s.slant);
    case 20: return b->CreateBandPoly(num(s, 0));
    default: return 0;
  }
}

int acmdDebugFormRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  Acl_CrFrm b;
  b.SetPtFromWizd(rec, 1);
  if (acmdDebugFormBuild(0, &b) == 1) b.RubberDraw();
  return 0;
}

namespace {

// The second input's rubber band goes through this one to the figure's.
int formRubberForward(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdDebugFormRubber(item, rec); }

// Runs the same builder over the points of the wizard record. The answer is ACMD_ANS_EXEC even
// when the builder made nothing.
int32_t createFigure(tagBCD_WIZD_Save* rec) {
  Acl_CrFrm b;
  b.SetPtFromWizd(rec, 0);
  if (acmdDebugFormBuild(0, &b) == 1) {
    if (acmdDebugFormSettings[0].kind == 16) b.FigCreateGroup();
    else b.FigCreate();
  }
  return ACMD_ANS_EXEC;
}

int32_t drawFormWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  const bool cancelled = BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED;
  switch (phase) {
    case BCD_PHASE_START: return kStartRedraw;
    case BCD_PHASE_INPUT: break;
    case BCD_PHASE_EXEC: return createFigure(rec);
    default: return acmdPhaseAnswer(phase);
  }
  switch (rec->inputGiven) {
    case 0: {
      if (cancelled) return ACMD_ANS_CANCELLED;
      if (!acmdDebugFormDialogShown) {
        acmdDebugFormDialogShown = 1;
        ACD_SetFormItem dlg(bwndGetMainFrame(), nullptr, 0);
        dlg.m_setting = &acmdDebugFormSettings[0];
        if (dlg.DoModal() != IDOK) {
          bgbMsgNotify(63, 0, 0);
          return ACMD_ANS_CANCELLED;
        }
      }
      return bcdMove(1);
    }
    case 1:
      if (cancelled) {
        acmdDebugFormDialogShown = 0;
        return kBackOutRedraw;
      }
      // A one-point kind is complete here, so it answers with bcdTake(2) rather than going on to
      // input 2.
      return acmdDebugFormPointCount(0) == 1 ? bcdTake(2) : BCD_TAKE_NEXT;
    case 2: {
      if (cancelled) return ACMD_ANS_CANCELLED;
      const int n = acmdDebugFormPointCount(0);
      // Ending the input without a point is accepted only for open-ended kinds; a kind with a
      // fixed count asks again.
      if (BGB_sParmData.eventWord & kNoPoint) return n == -1 ? bcdMove(1) : BCD_ASK_AGAIN;
      const int count = rec->pickList ? rec->pickList->GetSize() : 0;
      if (count >= 1) {
        const tagRPT3& cur = rec->pickList->GetAt(count - 1)->point;
        const tagRPT c{cur.x, cur.y};
        if (bclbWizdChkPosPtPt(rec, &c) == 1) return BCD_ASK_AGAIN;
        if (count >= 2) {
          // The newest pick is compared with the one before it in x and y only, so a difference in
          // height alone does not count.
          const tagRPT3& prev = rec->pickList->GetAt(count - 2)->point;
          const tagRPT q{prev.x, prev.y};
          if (lchkposPtPt(&c, &q)) return BCD_ASK_AGAIN;
        }
      }
      // The points before this one, plus this one, compared unsigned: a kind taking any number
      // of points keeps asking until the input is ended.
      const unsigned given = count > 0 ? unsigned(count - 1) : 0u;
      // For a kind needing 4 points, a list of 3 gives 2 + 1 < 4 and stays, and a list of 4 moves
      // on. An open-ended count of -1 becomes 4294967295 here.
      return given + 1u < unsigned(n) ? BCD_TAKE_STAY : BCD_TAKE_NEXT;
    }
    default: return createFigure(rec);
  }
}

// The three rows match inputs 0 to 2 in drawFormWork: the dialog, the first point and the further
// points.
AcmdStepRecord<3> s_rec505;
[[maybe_unused]] const bool s_built505 = acmdBuildStepRecord(
    s_rec505, acmdDebugStepTable, {.optionWord = 176},
    {acmdDebugInputRow(0x401, 1, 0x42, 0x1000001, 0, 0x100),
     acmdDebugWithCallback(acmdDebugInputRow(0x1000201, 1, 0x43, 0x1010001, 0xff0500, 0x100), 0x101,
                           &formRubberForward),
     acmdDebugWithCallback(acmdDebugInputRow(0x1000601, 1, 0x44, 0x101ffff, 0xff0700, 0x100), 0x101,
                           &acmdDebugFormRubber)});

// Step 505 answers the host's cancel by input itself (the first point's cancel reopens the
// dialog next time), so it runs its own frame.
int drawFormStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec505.host;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  // A phase whose common answer is 0 returns at once, without bclbWizdEndTrue; the other phases
  // pass the answer of drawFormWork through it.
  if (acmdPhaseAnswer(item->counter) == 0) return 0;
  return bclbWizdEndTrue(item, rec, drawFormWork(item, rec, item->counter), 0, 0);
}

}  // namespace

int acmdDebugStepDrawForm(tagBCD_IF_Item* item) { return drawFormStep(item); }

[[maybe_unused]] static const bool s_filled505 = acmdSetStep(acmdDebugStepTable, 505, &acmdDebugStepDrawForm);
