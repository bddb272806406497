// List-form step of the developer table (506): a table read by the air-conditioning library's
// list maker from its data file, dragged under the cursor and put down where the user lets it go.
// A list maker that finds no data ends the step with the host told.
#include "ACMDDBBZ.h"
#include "acl_makelist.h"
#include "framekit.h"

namespace {

// Answers with the host's redraw bit: the list shown while it was dragged goes from the screen.
constexpr int32_t kStartedRedraw = bcdRedraw(ACMD_ANS_START);
constexpr int32_t kBackOutRedraw = bcdRedraw(ACMD_ANS_CANCELLED);
constexpr int kNoListData = 63;   // the host's notice that a list's data cannot be read

Acl_MakeList s_list;
B_CListForm* s_listForm = nullptr;   // the list maker's form, as the step last saw it

const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() == 0) return nullptr;
  return rec->pickList->GetAt(rec->pickList->GetSize() - 1);
}

int32_t listFormInput(tagBCD_WIZD_Save* rec) {
  const bool cancelled = (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) != 0;
  if (rec->curInput == 0) {
    if (cancelled) return ACMD_ANS_CANCELLED;
    if (!s_list.Init() || !s_list.SetZumen(nullptr) || !s_list.SetDataFromFile(nullptr) || !s_list.ResetData()) {
      bgbMsgNotify(kNoListData, 0, 0);
      return ACMD_ANS_CANCELLED;
    }
    return bcdMove(1);
  }
  return cancelled ? kBackOutRedraw : BCD_TAKE_NEXT;
}

int32_t listFormWork(tagBCD_WIZD_Save* rec) {
  s_listForm = s_list.GetListForm();
  s_listForm->DelAll();
  const tagBCD_PickRec* pick = lastPick(rec);
  if (pick && s_list.SetZumenID(pick->zid) && s_list.MakeListForm(tagRPT{pick->point.x, pick->point.y}))
    s_list.FigCreate();
  return ACMD_ANS_EXEC;
}

AcmdStepRecord<2> s_rec506;
[[maybe_unused]] const bool s_built506 = acmdBuildStepRecord(
    s_rec506, acmdDebugStepTable, {.optionWord = 176},
    {acmdDebugInputRow(0x1, 1, 0x42, 0x1000001, 0, 0x100),
     acmdDebugWithCallback(acmdDebugInputRow(0x2000001, 1, 0x43, 0x1010001, 0xff0500, 0x100), 0x100,
                           &acmdDebugListDrag)});

}  // namespace

int acmdDebugListDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return s_list.DragDataCreate() ? 0 : -1; }

Acl_MakeList* acmdDebugListMaker() { return &s_list; }

int acmdDebugStepListForm(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec506.host;
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  const int16_t phase = item->counter;
  int32_t answer = 0;
  switch (phase) {
    case BCD_PHASE_START: answer = kStartedRedraw; break;
    case BCD_PHASE_INPUT: answer = listFormInput(rec); break;
    case BCD_PHASE_EXEC: answer = listFormWork(rec); break;
    default:
      answer = acmdPhaseAnswer(phase);
      if (answer == 0) return 0;
  }
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

[[maybe_unused]] static const bool s_filled506 = acmdSetStep(acmdDebugStepTable, 506, &acmdDebugStepListForm);
