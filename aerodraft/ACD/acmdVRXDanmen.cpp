// "danmen", step 501: switches an open section drawing to another side. The section is picked
// (or taken at once when it is the only one shown), the view switching panel offers the four
// sides, and the section is rebuilt as seen from the side clicked, placed beside its plan and
// fitted to its window.
#include "ACC_SourceInfo.h"
#include "ACC_ZumView.h"
#include "ACD_Danmen.h"
#include "ACD_DanmenDir.h"
#include "ACD_DanmenKirikaeDlg.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdVRXDanmen.cpp");

namespace {

// The step record: two inputs, the section drawing and the arrow.
struct DanmenStep {
  tagBCD_WIZD_Save rec{};
  tagBCD_PromptDef prompt[2]{};
  tagBCD_PickDef pick[2]{};
  tagBCD_InputDef input[2]{};
  tagBCD_InputWork work[2]{};
  tagBCD_SelDef sel[2]{};
  tagBCD_InputItem item[2]{};
};
DanmenStep s_step;
// The first input takes a drawing picked, the second the panel's answer.
[[maybe_unused]] const bool s_bound = acmdBuildStepRecord(
    s_step.rec, adftSteps_danmen, sizeof s_step.rec, {},
    {{.enable = 0, .guidance = int16_t(adftPrompt(0x4E8F)), .pick = {}, .inputMode = 1},
     {.enable = 0, .guidance = int16_t(adftPrompt(0x4E90)), .pick = {}, .inputMode = 0x401}},
    s_step.prompt, s_step.pick, s_step.input, s_step.work, s_step.sel, s_step.item);

constexpr uint32_t kMsgNoSection = 0x500A8819;    // no section drawing is open
constexpr uint32_t kMsgNotSection = 0x500A881A;   // the drawing picked is no section
constexpr int32_t kErrSwitch = 0x2103FFFF;
constexpr int32_t kAnsRefuse = BCD_ASK_AGAIN;
constexpr int32_t kAnsEnded = bcdMove(2);
constexpr int32_t kAnsWait = BCD_TAKE_NEXT;
constexpr int32_t kAnsAutoStart = 0x42000021;
constexpr int32_t kAnsAutoAgain = bcdRedraw(ACMD_ANS_CANCELLED);
constexpr uint32_t kEventCancel = 0x20000;
constexpr uint32_t kEventConfirm = 0x400;

// The state of the command, for the library.
int s_sectionCount = 0;
int s_visibleCount = 0;
BGB_CZum* s_found = nullptr;
int s_autoTake = 0;
BGB_CZum* s_chosen = nullptr;
uint8_t s_choice = 0;
ACD_DanmenKirikaeDlg* s_panel = nullptr;
WINDOWPLACEMENT s_saved{};
// The first input was taken with the start (the only section shown): the panel's answer arrives
// at the first input and stands for the second.
bool s_firstTaken = false;

// The input modes: a drawing picked, and the panel's answer. While the section is taken with the
// start, the first input waits for the panel's answer.
constexpr int32_t kModePick = 1, kModePanel = 0x401;
void takeWithStart(bool on) {
  s_firstTaken = on;
  s_step.input[0].mode = on ? kModePanel : kModePick;
}

void message(uint32_t code) {
  bmsgSet(adftMsg(code), 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

void destroyPanel() {
  if (!s_panel) return;
  s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

void openPanel() {
  destroyPanel();
  s_panel = new ACD_DanmenKirikaeDlg();
  s_panel->m_nCurDir = acmdDanmenViewDir(s_chosen);
  HWND main = bwndGetMainFrame();
  if (!s_panel->Create(ACD_DANMEN_KIRIKAE_TEMPLATE, main)) return;
  // Centred on the main frame.
  RECT fr{}, pr{};
  ::GetWindowRect(main, &fr);
  pr = s_panel->WindowRect();
  const int w = pr.right - pr.left, h = pr.bottom - pr.top;
  const int x = (fr.left + fr.right - w) / 2, y = (fr.top + fr.bottom - h) / 2;
  s_panel->MoveDialog(RECT{x, y, x + w, y + h});
  s_panel->ShowWindow(SW_SHOWNORMAL);
  ::EnableWindow(main, FALSE);
  ::EnableWindow(s_panel->m_hWnd, TRUE);
  acdActivateWnd(s_panel);
}

bool isSection(BGB_CZum* zum) { return zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION; }

}  // namespace

void acmdDanmenCount() {
  s_sectionCount = s_visibleCount = 0;
  BGB_CZum* candidate = nullptr;
  for (BGB_CZum* z = BGB_sCSys.GetNextZum(nullptr); z; z = BGB_sCSys.GetNextZum(z)) {
    if (!isSection(z)) continue;
    ++s_sectionCount;
    CWnd* w = acdZumCurWnd(z->zid);
    if (w && !::IsIconic(w->m_hWnd)) {
      ++s_visibleCount;
      candidate = z;
    }
  }
  s_found = s_visibleCount == 1 ? candidate : nullptr;
}

namespace {

int32_t start() {
  s_autoTake = 0;
  takeWithStart(false);
  acmdDanmenCount();
  if (s_sectionCount == 0) {
    message(kMsgNoSection);
    return kAnsEnded;
  }
  if (s_found) {
    s_autoTake = 1;
    s_chosen = s_found;
    openPanel();
    takeWithStart(true);
    return kAnsAutoStart;
  }
  return ACMD_ANS_START;
}

int32_t firstInput(tagBCD_IF_Item* item) {
  BGB_CZum* zum = bgbZidToPtr(item->word1);
  if (!zum) return kAnsRefuse;
  if (!isSection(zum)) {
    message(kMsgNotSection);
    return kAnsRefuse;
  }
  s_chosen = zum;
  openPanel();
  return kAnsWait;
}

int32_t secondInput() {
  if (!(BGB_sParmData.eventWord & kEventConfirm)) return kAnsRefuse;
  s_choice = s_panel ? s_panel->GetChoice() : 0;
  // Taken with the start, the answer stands at the first input: two inputs on.
  const int32_t taken = s_firstTaken ? kAnsWait + 1 : kAnsWait;
  if (s_choice >= 1 && s_choice <= 4) {
    destroyPanel();
    takeWithStart(false);
    return taken;
  }
  // Cancelled with one section open: the command ends.
  if (s_sectionCount == 1) {
    destroyPanel();
    takeWithStart(false);
    return ACMD_ANS_END;
  }
  s_autoTake = 0;
  takeWithStart(false);
  destroyPanel();
  acmdDanmenCount();
  if (s_sectionCount == 0) {
    message(kMsgNoSection);
    return ACMD_ANS_CANCELLED;
  }
  if (s_found) {
    s_autoTake = 1;
    s_chosen = s_found;
    openPanel();
    takeWithStart(true);
    return kAnsAutoAgain;
  }
  return ACMD_ANS_CANCELLED;
}

int32_t execute(int32_t* error) {
  // Nothing to switch (the start found no section): the command ends here.
  if (s_sectionCount == 0) return ACMD_ANS_END;
  CWnd* w = s_chosen ? acdZumCurWnd(s_chosen->zid) : nullptr;
  if (!w) {
    *error = kErrSwitch;
    return ACMD_ANS_EXEC;
  }
  ::GetWindowPlacement(w->m_hWnd, &s_saved);
  B_FigNode* out = nullptr;
  BGB_CZum* n = acmdDanmenChangeView(s_chosen, s_choice, &out);
  s_chosen = nullptr;
  if (!n) {
    *error = kErrSwitch;
    return ACMD_ANS_EXEC;
  }
  if (CWnd* nw = acdZumCurWnd(n->zid)) ::ShowWindow(nw->m_hWnd, SW_SHOW);
  const tagBGB_Danmen* rec = n->side.GetDanmenInf();
  BGB_CZum* plan = rec ? rec->plan : nullptr;
  if (!acmdDanmenArrangeWindows(plan, n, s_choice, plan ? 1 : 0, s_saved)) *error = kErrSwitch;
  const int16_t wid = bgbZumCurWid(n);
  acmdDanmenZoomAll(n->zid, wid, nullptr);
  if (out) acmdDanmenCenterFig(out, nullptr, n->zid, wid, 7);
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdDanmen501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_step.rec;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  int32_t error = 0;
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = start(); break;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kEventCancel) {
        answer = ACMD_ANS_CANCELLED;
        break;
      }
      if (rec->inputGiven == 0 && !s_firstTaken) answer = firstInput(item);
      else if (rec->inputGiven == 0 || rec->inputGiven == 1) answer = secondInput();
      else answer = execute(&error);
      break;
    case BCD_PHASE_EXEC: answer = execute(&error); break;
    case BCD_PHASE_END:
      destroyPanel();
      takeWithStart(false);
      ::EnableWindow(bwndGetMainFrame(), TRUE);
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND: answer = ACMD_ANS_SUSPEND; break;
    case BCD_PHASE_RESUME: answer = ACMD_ANS_RESUME; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, rec, answer, error, 0);
}

ADFT_STEP(danmen, 501, acmdDanmen501);
ADFT_STEP_SOURCE(danmen);
