// The step record of a command step, written as a table: one row for each input the step asks
// for (its prompt, guidance, pick, input kind and selection, with their callbacks) and a head for
// the step as a whole. acmdBuildStepRecord fills the host's record layout from them: the host
// part of the record (tagBCD_WIZD_Save) and the per-input arrays the host reads, element i from
// row i, so the count of rows is the step's input count.
//
// A field left out keeps its default, which is what most inputs use: the prompt enabled, the
// pick bytes 01 00 00 01, the input head 00 01 00 00 and everything else zero.
#pragma once
#include <cstddef>
#include <cstdint>
#include "AcmdDriver.h"
#include "stepkit.h"

// One input of a step.
struct tagACMD_StepInput {
  // prompt (tagBCD_PromptDef)
  uint8_t enable = 1;
  uint8_t kind = 0;               // input kind
  uint8_t promptHost1 = 0;
  uint8_t promptHost2 = 0;
  int32_t promptWord = 0;         // the prompt's host word
  int16_t guidance = 0;           // guidance message shown while the input is taken
  // pick (tagBCD_PickDef)
  uint8_t pick[4] = {1, 0, 0, 1};
  BCD_WizdFunc pickCallback = nullptr;
  int32_t pickHost1 = 0;
  int32_t pickHost2 = 0;
  // input (tagBCD_InputDef)
  uint8_t inputHead[4] = {0, 1, 0, 0};
  int32_t inputMode = 0;          // 0x100 drag, 0x101 rubber, 0x201 setup callbacks
  BCD_WizdFunc drag = nullptr;    // the input's first callback: the drag preview
  BCD_WizdFunc inputFunc2 = nullptr;
  int32_t inputHost1 = 0;
  int32_t inputHost2 = 0;
  // selection (tagBCD_SelDef)
  int32_t selMode = 0;            // 1 figure pick; 256 or 768 use the start/end pair
  BCD_WizdFunc selCond = nullptr; // selection conditions
  BCD_WizdFunc pickFilter = nullptr;
  BCD_WizdFunc selStart = nullptr;
  BCD_WizdFunc selEnd = nullptr;
  int32_t selWord = 0;
};

// The step as a whole: the fields of the host part that are not per input.
struct tagACMD_StepHead {
  int32_t host0 = 0;
  int32_t host1 = 0;
  int32_t stepMode = 0;
  int32_t selMode = 0;            // 0, 1, 3, 5 or 7
  BCD_WizdFunc selStart = nullptr;
  BCD_WizdFunc selEnd = nullptr;
  int32_t optionWord = 0;
  int32_t optionWord2 = 0;
};

// The per-input arrays of a step with N inputs, for a step that keeps them together.
template <std::size_t N>
struct AcmdStepTables {
  tagBCD_PromptDef prompt[N];
  tagBCD_PickDef pick[N];
  tagBCD_InputDef input[N];
  tagBCD_InputWork work[N];
  tagBCD_SelDef sel[N];
  tagBCD_InputItem item[N];
};

// A step record whose per-input arrays follow its host part (the record size counts them).
template <std::size_t N>
struct AcmdStepRecord {
  tagBCD_WIZD_Save host;
  tagBCD_PromptDef prompt[N];
  tagBCD_PickDef pick[N];
  tagBCD_InputDef input[N];
  tagBCD_InputWork work[N];
  tagBCD_SelDef sel[N];
  tagBCD_InputItem item[N];
};

// Where the per-input arrays of a step live: N elements each.
struct tagACMD_StepArrays {
  tagBCD_PromptDef* prompt;
  tagBCD_PickDef* pick;
  tagBCD_InputDef* input;
  tagBCD_InputWork* work;
  tagBCD_SelDef* sel;
  tagBCD_InputItem* item;
};

// Fills the host part `w` of a step record of `recordSize` bytes (the host part and the step's
// own data after it) for the command's step table `steps`: the head's fields, the input count,
// the record initialiser, and the arrays from the rows (work and item areas zeroed). True, for
// static initialisers.
bool acmdBuildStepRecord(tagBCD_WIZD_Save& w, tagACMD_CmdSteps& steps, std::size_t recordSize,
                         const tagACMD_StepHead& head, const tagACMD_StepInput* rows, std::size_t n,
                         const tagACMD_StepArrays& arrays);

// The same with the step's arrays as six arrays of its own.
template <std::size_t N>
bool acmdBuildStepRecord(tagBCD_WIZD_Save& w, tagACMD_CmdSteps& steps, std::size_t recordSize,
                         const tagACMD_StepHead& head, const tagACMD_StepInput (&rows)[N],
                         tagBCD_PromptDef (&prompt)[N], tagBCD_PickDef (&pick)[N], tagBCD_InputDef (&input)[N],
                         tagBCD_InputWork (&work)[N], tagBCD_SelDef (&sel)[N], tagBCD_InputItem (&item)[N]) {
  return acmdBuildStepRecord(w, steps, recordSize, head, rows, N, {prompt, pick, input, work, sel, item});
}

// The same with the arrays kept together.
template <std::size_t N>
bool acmdBuildStepRecord(tagBCD_WIZD_Save& w, tagACMD_CmdSteps& steps, std::size_t recordSize,
                         const tagACMD_StepHead& head, const tagACMD_StepInput (&rows)[N], AcmdStepTables<N>& t) {
  return acmdBuildStepRecord(w, steps, recordSize, head, rows, N, {t.prompt, t.pick, t.input, t.work, t.sel, t.item});
}

// A record whose arrays follow its host part, built in place; true, for static initialisers.
template <std::size_t N>
bool acmdBuildStepRecord(AcmdStepRecord<N>& r, tagACMD_CmdSteps& steps, const tagACMD_StepHead& head,
                         const tagACMD_StepInput (&rows)[N]) {
  return acmdBuildStepRecord(r.host, steps, sizeof r, head, rows, N,
                             {r.prompt, r.pick, r.input, r.work, r.sel, r.item});
}
