// "steel": the driver over its eight steps, the steel setting kept between runs, the opening
// and closing of the placement bar, step 504 (the hand-off to the parts-subset command of
// aerolith) and step 508 (the size line-up editor).
#include "AcmdSteel.h"

#include <cstdio>
#include <cstring>

#include "ACC_DraftProfile.h"
#include "ACD_SteelDlg.h"
#include "ACD_SteelEditSizeListDlg.h"
#include "ACD_SteelKind.h"
#include "ACMDSRCMR.h"
#include "AcmdModeSwitch.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSteel");

namespace {

tagACD_SteelState& state() {
  static tagACD_SteelState s = [] {
    tagACD_SteelState t;
    t.setting = tagACD_SteelSetting{};
    t.setting.basePoint = 2;
    std::snprintf(t.setting.code, sizeof t.setting.code, "%s", acdSteelKindCodes[0]);
    return t;
  }();
  return s;
}

AcmdOneInputStep s_subset;
[[maybe_unused]] const bool s_subsetInit =
    acmdInitOneInputStep(s_subset, adftSteps_steel, {1, 0, 0, {1, 0, 0, 0}, 0, 0x42, {1, 0, 0, 1}, {0, nullptr, nullptr, nullptr, nullptr, 0}});
AcmdOneInputStep s_lineup;
[[maybe_unused]] const bool s_lineupInit =
    acmdInitOneInputStep(s_lineup, adftSteps_steel, {1, 0, 0, {1, 0, 0, 0}, 0, 0x42, {1, 0, 0, 1}, {0, nullptr, nullptr, nullptr, nullptr, 0}});

int32_t answerTail(int16_t phase, tagBCD_WIZD_Save* rec) {
  switch (phase) {
    case BCD_PHASE_INPUT: return rec->inputGiven ? 0x2000022 : -2;
    case BCD_PHASE_EXEC: return 0x2000022;
    case BCD_PHASE_END: return 0x2000023;
    case BCD_PHASE_SUSPEND: return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

// The wizard frame of the one-input steps: the start answer, a cancel, and the phase's word.
int runStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int32_t (*input0)(tagBCD_WIZD_Save*)) {
  const int start = bclbWizdStart(item, rec);
  if (start == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (start != 0) return bclbWizdEndTrue(item, rec, start, 0, 0);
  const int16_t phase = item->counter;
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED))
    return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
  if (phase == BCD_PHASE_START) return bclbWizdEndTrue(item, rec, 0x42000021, 0, 0);
  int32_t word = answerTail(phase, rec);
  if (word == -2) word = input0(rec);
  if (word == 0) return 0;
  return bclbWizdEndTrue(item, rec, word, 0, 0);
}

}  // namespace

tagACD_SteelState& acmdSteelState() { return state(); }

void acmdSteelResetState() {
  if (state().bar) acmdSteelCloseBar();
  state() = tagACD_SteelState{};
  state().setting.basePoint = 2;
  std::snprintf(state().setting.code, sizeof state().setting.code, "%s", acdSteelKindCodes[0]);
}

void acmdSteelOpenBar() {
  tagACD_SteelState& s = state();
  if (s.bar) return;
  s.bar = new ACD_SteelDlg(nullptr, 0, 0);
  s.bar->SetRectPtr(&s.barRect);
  s.bar->m_kind = s.setting.kind;
  s.bar->m_sizeIndex = s.setting.sizeIndex;
  s.bar->m_level = s.setting.level;
  s.bar->m_picture.SetType(s.setting.kind);
}

void acmdSteelTakeBarValues() {
  tagACD_SteelState& s = state();
  if (!s.bar) return;
  s.setting.kind = s.bar->m_kind;
  s.setting.sizeIndex = s.bar->m_sizeIndex;
  s.setting.level = s.bar->m_level;
  s.setting.swap = s.swap;
  s.setting.basePoint = s.basePoint;
  s.setting.rotation = s.rotation;
  std::snprintf(s.setting.code, sizeof s.setting.code, "%s", s.bar->Code());
  std::memcpy(s.setting.values, s.bar->m_values, sizeof s.setting.values);
}

int acmdSteelBarExists() { return state().bar ? 1 : 0; }

void acmdSteelCloseBar() {
  tagACD_SteelState& s = state();
  if (s.bar) {
    s.basePoint = s.bar->m_basePoint;
    s.rotation = s.bar->m_rotation;
    s.swap = s.bar->m_swap;
    s.snapState = s.bar->m_snapState;
    acmdSteelTakeBarValues();
    s.bar->DestroyWindow();
    delete s.bar;
    s.bar = nullptr;
    s.barOpen = 0;
  }
  s.placed.clear();
  s.ends.clear();
}

int acmdSteelChainSubset(tagBCD_IF_Item* item) {
  return runStep(item, &s_subset.rec.host, [](tagBCD_WIZD_Save*) -> int32_t {
    AGB_sCSys.handOff = 1;
    if (HWND main = bwndGetMainFrame()) {
      static const char kText[] = ADFT_BSUBSET_TEXT;
      ::PostMessageA(main, 1724, 2, reinterpret_cast<LPARAM>(kText));
    }
    return 0x2000026;
  });
}

int acmdSteelLineupStep(tagBCD_IF_Item* item) {
  return runStep(item, &s_lineup.rec.host, [](tagBCD_WIZD_Save*) -> int32_t {
    ACD_SteelEditSizeListDlg dlg(CWnd::FromHandle(bwndGetMainFrame()), state().setting.kind);
    dlg.DoModal();
    return BCD_TAKE_NEXT;
  });
}

ADFT_STEP(steel, 504, acmdSteelChainSubset);
ADFT_STEP(steel, 508, acmdSteelLineupStep);
ADFT_STEP_SOURCE(steel);

// Steps 501 and 502 have no handler: a request for either ends as a failed step.
[[maybe_unused]] static const bool s_emptySteps = (adftSteps_steel.emptyMask |= 0x3u, true);
