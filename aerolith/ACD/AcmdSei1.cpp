// "seiatu": starts the static-pressure calculation program (step 501), traces a duct run and
// hands its rows over pick by pick (step 502), sends one row typed into the single-row dialog
// (step 503), shows given members highlighted (step 504) and sets the last-row state from numbers
// (step 505).
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_Sei1.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "figstore.h"
#include "formprops.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSei1.cpp");

namespace {

constexpr uint32_t kEnded = 0x400;   // the user ended the input without a point

// The step records: one confirming input (guidance 66) for steps 501 and 503, a number input
// for step 505, and the two pick inputs of the trace.
constexpr tagACMD_StepInput kConfirm[] = {{.promptWord = 1, .guidance = 66}};
constexpr tagACMD_StepInput kNumbers[] = {{.promptWord = 0x402, .guidance = 66, .pick = {1, 0, 0xFF, 0xFF}}};
AcmdOneInputStep s_start, s_single, s_show, s_state;

struct TraceStep {
  tagBCD_WIZD_Save host;
  uint8_t own[8];
  AcmdStepTables<2> tables;
};
TraceStep s_trace;

bool initTrace() {
  return acmdBuildStepRecord(s_trace.host, acmdSteps_seiatu, sizeof(tagBCD_WIZD_Save) + 8, {},
                             {{.promptWord = 1, .guidance = 17496}, {.promptWord = 1, .guidance = 17497}},
                             s_trace.tables);
}

[[maybe_unused]] const bool s_init = acmdBuildStepRecord(s_start, acmdSteps_seiatu, {}, kConfirm) &&
                                     acmdBuildStepRecord(s_single, acmdSteps_seiatu, {}, kConfirm) &&
                                     acmdBuildStepRecord(s_show, acmdSteps_seiatu, {}, kNumbers) &&
                                     acmdBuildStepRecord(s_state, acmdSteps_seiatu, {}, kNumbers) && initTrace();

// The numbers typed for steps 504 and 505, in order.
std::vector<int32_t> s_numbers;

int32_t startPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  ZTPB_CDDE link;
  link.CreateProcessA();
  return ACMD_ANS_EXEC;
}

int32_t singlePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  ZTPB_CIfFormData row;
  row.Clear();
  row.m_code = "0001";
  row.m_name = "直管";
  row.m_name2 = "直管";
  row.m_shape = 2;
  row.m_text28 = "350";
  ZTPR_CDlgKobetuBase dlg(bwndGetMainFrame(nullptr));
  dlg.SetRecData(row);
  if (dlg.DoModal() == 1 && dlg.GetRecData(row)) {
    ZTPB_CIfKeitoData one;
    one.push_back(row);
    ZTPB_CDDE link;
    link.DispData(one);
    acmdSeiatuState.straightFlag = row.IsChkn();
    acmdSeiatuState.shape = row.m_shape;
  }
  return ACMD_ANS_EXEC;
}

// The trace's lists go; the window is redrawn when it is still there.
void endTrace() {
  acmdSeiatuClear();
  bwndRedrawCmd(acmdSeiatuState.window);
}

}  // namespace

int acmdSeiatuStartCalc(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_start.rec.host, startPhase); }
int acmdSeiatuSingleRow(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_single.rec.host, singlePhase); }

namespace {

// The wizard protocol with every input seen at 1200 as it comes (the frame's shape turns each
// input after the first into 1300): `work` gets the phase and its default answer.
using RawPhase = int32_t (*)(tagBCD_WIZD_Save* rec, int16_t phase, int32_t answer);
int rawStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, RawPhase work) {
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  const int16_t phase = item->counter;
  const int32_t answer = acmdPhaseAnswer(phase);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, work(rec, phase, answer), 0, 0);
}

int32_t rowStatePhase(tagBCD_WIZD_Save*, int16_t phase, int32_t answer) {
  if (phase == BCD_PHASE_START) s_numbers.clear();
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    answer = ACMD_ANS_CANCELLED;
  } else if (phase == BCD_PHASE_INPUT) {
    // A number is taken and the next asked, until the list ends.
    const int32_t n = static_cast<int32_t>(BGB_sParmData.point.x);
    if ((BGB_sParmData.eventWord & kEnded) || n < 0) {
      answer = bcdMove(1);
    } else {
      s_numbers.push_back(n);
      answer = BCD_TAKE_STAY;
    }
  } else if (phase == BCD_PHASE_EXEC) {
    if (s_numbers.size() >= 2) {
      acmdSeiatuState.straightFlag = s_numbers[0] ? 1 : 0;
      acmdSeiatuState.shape = s_numbers[1] ? 1 : 2;
    }
    s_numbers.clear();
  }
  return answer;
}

// The pick aperture the host takes a pick with in the window (drawing units).
uint16_t aperture(const BGB_CZum* window) {
  return window && window->pickAperture > 0 ? static_cast<uint16_t>(window->pickAperture) : 0;
}

int32_t tracePhase(tagBCD_WIZD_Save* rec, int16_t phase, int32_t answer) {
  const uint32_t word = BGB_sParmData.eventWord;
  const tagRPT point = BGB_sParmData.point;
  switch (phase) {
    case BCD_PHASE_START:
      acmdSeiatuClear();
      acmdSeiatuState.straightFlag = 0;
      acmdSeiatuState.shape = 1;
      break;
    case BCD_PHASE_INPUT:
      if (rec->inputGiven == 0) {
        ACC_CMainDataGuard guard(0, true);
        acmdSeiatuState.window = BGB_sCSys.curZid;
        if (word & ACMD_EVENT_CANCELLED) {
          answer = ACMD_ANS_CANCELLED;
        } else {
          BGB_CZum* window = bgbZidToPtr(acmdSeiatuState.window);
          const int r = acmdSeiatuPickFirst(window, aperture(window), point);
          answer = r == 1 ? BCD_TAKE_NEXT : BCD_ASK_AGAIN;
        }
      } else if (rec->inputGiven == 1) {
        ACC_CMainDataGuard guard(0, true);
        BGB_CZum* window = bgbZidToPtr(acmdSeiatuState.window);
        if (word & ACMD_EVENT_CANCELLED) {
          acmdSeiatuTakeBack();
          acmdSeiatuRefreshLastRow();
          bwndRedrawCmd(acmdSeiatuState.window);
          answer = ACMD_ANS_CANCELLED;
        } else if (word & kEnded) {
          answer = bcdMove(1);
        } else {
          const int r = window ? acmdSeiatuPickNext(window, aperture(window), point) : -1;
          acmdSeiatuRefreshLastRow();
          answer = r == 1 ? BCD_TAKE_STAY : (r == 0 ? bcdMove(1) : BCD_ASK_AGAIN);
        }
      } else {
        endTrace();
        answer = ACMD_ANS_EXEC;
      }
      break;
    case BCD_PHASE_EXEC:
      endTrace();
      break;
    case BCD_PHASE_END: {
      ACC_CMainDataGuard guard(0, true);
      endTrace();
      acmdSeiatuDeleteSheet(static_cast<uint16_t>(acmdSeiatuState.window));
      bwndRedrawCmd(acmdSeiatuState.window);
      acmdSeiatuState.window = 0;
      break;
    }
    default:
      break;
  }
  return answer;
}

}  // namespace

namespace {

// Step 504: the members named by groups of five numbers (figure id, first tap, second tap, first
// length, second length) are shown on a new recognition sheet as rows sent would be.
void showRows(const std::vector<int32_t>& numbers) {
  const int16_t window = BGB_sCSys.curZid;
  BGB_CZum* zum = bgbZidToPtr(window);
  SeiatuPick shown;
  ZTPB_CIfFormData row;
  for (size_t g = 0; g + 5 <= numbers.size(); g += 5) {
    B_FigNode* fig = numbers[g] > 0 && zum ? bfigNode(zum, static_cast<uint32_t>(numbers[g])) : nullptr;
    if (!fig) continue;
    row.m_tap1 = numbers[g + 1];
    row.m_tap2 = numbers[g + 2];
    row.m_len1 = numbers[g + 3];
    row.m_len2 = numbers[g + 4];
    SeiatuSegment s;
    s.kind = acmdSeiatuMemberKind(fig);
    s.member = fig;
    s.rows.push_back(row);
    shown.segments.push_back(std::move(s));
  }
  const uint16_t zid = static_cast<uint16_t>(window);
  acmdSeiatuDeleteSheet(zid);
  acmdSeiatuCreateSheet(zid);
  acmdSeiatuDrawPick(zid, shown, SEIATU_COLOR_SENT);
  bwndRedrawCmd(window);
}

int32_t showPhase(tagBCD_WIZD_Save* rec, int16_t phase, int32_t answer) {
  if (phase == BCD_PHASE_START) s_numbers.clear();
  const bool inputDone = phase == BCD_PHASE_INPUT && rec->inputGiven != 0;
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    answer = ACMD_ANS_CANCELLED;
  } else if (phase == BCD_PHASE_INPUT && !inputDone) {
    // A number is taken and the next asked, until the list ends.
    const int32_t n = static_cast<int32_t>(BGB_sParmData.point.x);
    if ((BGB_sParmData.eventWord & kEnded) || n <= -2) {
      answer = BCD_TAKE_NEXT;
    } else {
      s_numbers.push_back(n);
      answer = BCD_TAKE_STAY;
    }
  } else if (phase == BCD_PHASE_EXEC || inputDone) {
    if (s_numbers.size() >= 5) {
      ACC_CMainDataGuard guard(0, true);
      showRows(s_numbers);
    }
    s_numbers.clear();
    answer = ACMD_ANS_EXEC;
  }
  return answer;
}

}  // namespace

int acmdSeiatuSetRowState(tagBCD_IF_Item* item) { return rawStep(item, &s_state.rec.host, rowStatePhase); }
int acmdSeiatuShowRows(tagBCD_IF_Item* item) { return rawStep(item, &s_show.rec.host, showPhase); }
int acmdSeiatuTrace(tagBCD_IF_Item* item) { return rawStep(item, &s_trace.host, tracePhase); }

ACMD_STEP(seiatu, 501, acmdSeiatuStartCalc);
ACMD_STEP(seiatu, 502, acmdSeiatuTrace);
ACMD_STEP(seiatu, 503, acmdSeiatuSingleRow);
ACMD_STEP(seiatu, 504, acmdSeiatuShowRows);
ACMD_STEP(seiatu, 505, acmdSeiatuSetRowState);
ACMD_STEP_SOURCE(seiatu);

// The command's driver: the frame's step sequence over the five steps above (step base 500),
// reporting its failures (0x58 analysis, 0x61 state matrix, 0x69 step) with this file's base.
int acmdSeiatu(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_seiatu); }
