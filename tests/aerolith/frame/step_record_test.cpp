// The step record builder: a step written as rows fills the host's record layout exactly as the
// host reads it, element i of every per-input array from row i, and the host part from the head.
#include <gtest/gtest.h>
#include <cstring>
#include "AcmdDriver.h"
#include "AcmdModeSwitch.h"
#include "AcmdStepRecord.h"

namespace {

// Feeds the step record builder with rows and a head, then checks the filled arrays byte by byte
// and the host part field by field. The helpers below make the expected elements from zeroed
// memory, so fields they do not set, and padding, are compared as zeros. The first test reads its
// rows and expected elements from one table; the other two check the head's words, the pointers
// and the record size. The callbacks here only lend their addresses to that data, distinct
// functions so that one stored in the wrong field is noticed.
int selCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int pickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int selStart(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int selEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int drag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int second(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int back(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

template <class T>
bool sameBytes(const T& a, const T& b) {
  // Compares the whole object representation, padding included, so both sides must have had every
  // byte written; a field-by-field comparison would miss stray bytes.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Hand-filled elements in the host's layout (zeroed first, as static records are).
template <class T>
T zeroed() {
  // Left uninitialised on purpose: the memset then sets every byte, padding too, which an
  // initialiser is not bound to do.
  T t;
  std::memset(static_cast<void*>(&t), 0, sizeof t);
  return t;
}
tagBCD_PromptDef prompt(uint8_t enable, uint8_t kind, uint8_t h1, uint8_t h2, int32_t word, int16_t guidance) {
  auto p = zeroed<tagBCD_PromptDef>();
  // Values are positional and mostly small integers, so a swapped pair still compiles; the order
  // is enable, kind, the two host bytes, the word, the guidance.
  p.enable = enable, p.kind = kind, p.host1 = h1, p.host2 = h2, p.hostWord = word, p.guidance = guidance;
  return p;
}
tagBCD_PickDef pick(uint8_t b0, uint8_t b1, uint8_t flag, uint8_t b3, BCD_WizdFunc cb, int32_t h1, int32_t h2) {
  auto p = zeroed<tagBCD_PickDef>();
  p.b0 = b0, p.b1 = b1, p.flag = flag, p.b3 = b3, p.callback = cb, p.host1 = h1, p.host2 = h2;
  return p;
}
tagBCD_InputDef input(uint8_t head1, int32_t mode, BCD_WizdFunc f1, BCD_WizdFunc f2, int32_t h1, int32_t h2) {
  auto d = zeroed<tagBCD_InputDef>();
  // Only byte 1 of the head is set from the argument. The other head bytes stay zero and are
  // therefore expected to be zero in the built element.
  d.head[1] = head1, d.mode = mode, d.func1 = f1, d.func2 = f2, d.host1 = h1, d.host2 = h2;
  return d;
}
tagBCD_SelDef sel(int32_t mode, BCD_WizdFunc c, BCD_WizdFunc f, BCD_WizdFunc s, BCD_WizdFunc e, int32_t word) {
  auto d = zeroed<tagBCD_SelDef>();
  d.mode = mode, d.selCond = c, d.pickFilter = f, d.selStart = s, d.selEnd = e, d.hostWord = word;
  return d;
}

// Pairs an input row with the element expected at the same index of each of four arrays. The work
// and item arrays have no column here because they are expected to be zero whatever the row says.
struct Expected {
  const char* what;
  tagACMD_StepInput row;
  tagBCD_PromptDef prompt;
  tagBCD_PickDef pick;
  tagBCD_InputDef input;
  tagBCD_SelDef sel;
};

// One row of every kind the plug-ins write: a row of defaults, a figure pick with its checks, a
// typed point that follows the cursor, a point completed by a panel, an input with no pick bytes
// nor input head, and one with every host word set.
const Expected kRows[] = {
    {"defaults", {}, prompt(1, 0, 0, 0, 0, 0), pick(1, 0, 0, 1, nullptr, 0, 0), input(1, 0, nullptr, nullptr, 0, 0),
     sel(0, nullptr, nullptr, nullptr, nullptr, 0)},
    {"figure pick",
     {.kind = 4, .guidance = 0x4202, .inputMode = 0x100, .selMode = 1, .selCond = &selCond, .pickFilter = &pickFilter},
     prompt(1, 4, 0, 0, 0, 0x4202), pick(1, 0, 0, 1, nullptr, 0, 0), input(1, 0x100, nullptr, nullptr, 0, 0),
     sel(1, &selCond, &pickFilter, nullptr, nullptr, 0)},
    {"point with drag",
     {.kind = 1, .promptWord = 0x09000201, .guidance = 0x4204, .inputMode = 0x100, .drag = &drag},
     prompt(1, 1, 0, 0, 0x09000201, 0x4204), pick(1, 0, 0, 1, nullptr, 0, 0), input(1, 0x100, &drag, nullptr, 0, 0),
     sel(0, nullptr, nullptr, nullptr, nullptr, 0)},
    {"panel point", {.kind = 1, .promptWord = 0x10000421, .guidance = 0x4433, .pick = {}, .inputMode = 0x400},
     prompt(1, 1, 0, 0, 0x10000421, 0x4433), pick(0, 0, 0, 0, nullptr, 0, 0), input(1, 0x400, nullptr, nullptr, 0, 0),
     sel(0, nullptr, nullptr, nullptr, nullptr, 0)},
    {"bare", {.enable = 0, .pick = {}, .inputHead = {}}, prompt(0, 0, 0, 0, 0, 0), pick(0, 0, 0, 0, nullptr, 0, 0),
     input(0, 0, nullptr, nullptr, 0, 0), sel(0, nullptr, nullptr, nullptr, nullptr, 0)},
    {"every word",
     {.enable = 2,
      .kind = 6,
      .promptHost1 = 3,
      .promptHost2 = 9,
      .promptWord = 1,
      .guidance = 16909,
      .pick = {0xFF, 0xFF, 1, 3},
      .pickCallback = &back,
      .pickHost1 = 0x00FF0400,
      .pickHost2 = 7,
      .inputMode = 0x201,
      .drag = &drag,
      .inputFunc2 = &second,
      .inputHost1 = 5,
      .inputHost2 = 6,
      .selMode = 0x300,
      .selCond = &selCond,
      .pickFilter = &pickFilter,
      .selStart = &selStart,
      .selEnd = &selEnd,
      .selWord = 11},
     prompt(2, 6, 3, 9, 1, 16909), pick(0xFF, 0xFF, 1, 3, &back, 0x00FF0400, 7), input(1, 0x201, &drag, &second, 5, 6),
     sel(0x300, &selCond, &pickFilter, &selStart, &selEnd, 11)},
};
// Follows the table, six rows now, and sizes all the arrays of the first test, so a new row needs
// no other change.
constexpr std::size_t kN = sizeof kRows / sizeof kRows[0];

TEST(StepRecordBuilder, EachRowFillsItsElementOfEveryArrayAsTheHostLaysItOut) {
  tagACMD_CmdSteps steps{};
  tagBCD_PromptDef prompts[kN];
  tagBCD_PickDef picks[kN];
  tagBCD_InputDef inputs[kN];
  tagBCD_InputWork work[kN];
  tagBCD_SelDef sels[kN];
  tagBCD_InputItem items[kN];
  // Leftovers of an earlier use: the builder writes every byte of the elements it fills.
  std::memset(static_cast<void*>(prompts), 0xA5, sizeof prompts);
  // A byte the builder skipped would still read 0xA5, while the defaults row expects only 0 and 1
  // in its pick element, so the comparison fails.
  std::memset(static_cast<void*>(picks), 0xA5, sizeof picks);
  std::memset(static_cast<void*>(inputs), 0xA5, sizeof inputs);
  std::memset(static_cast<void*>(work), 0xA5, sizeof work);
  std::memset(static_cast<void*>(sels), 0xA5, sizeof sels);
  std::memset(static_cast<void*>(items), 0xA5, sizeof items);
  // The builder takes the input rows as an array of their own, so they are copied out of the table
  // without the expected elements.
  tagACMD_StepInput rows[kN];
  for (std::size_t i = 0; i < kN; ++i) rows[i] = kRows[i].row;

  tagBCD_WIZD_Save w{};
  // Asserted rather than expected: if the build fails, the arrays may still hold the 0xA5 fill and
  // the comparisons below would say nothing useful.
  ASSERT_TRUE(acmdBuildStepRecord(w, steps, 0x1C0, {}, rows, prompts, picks, inputs, work, sels, items));
  for (std::size_t i = 0; i < kN; ++i) {
    // Adds the row's name to any failure in this pass, since the byte comparisons themselves
    // report only true or false.
    SCOPED_TRACE(kRows[i].what);
    EXPECT_TRUE(sameBytes(prompts[i], kRows[i].prompt));
    EXPECT_TRUE(sameBytes(picks[i], kRows[i].pick));
    EXPECT_TRUE(sameBytes(inputs[i], kRows[i].input));
    EXPECT_TRUE(sameBytes(sels[i], kRows[i].sel));
    // No row field feeds these two arrays, yet their elements must be cleared: the expected value
    // is all zeros even for the row that sets every word.
    EXPECT_TRUE(sameBytes(work[i], zeroed<tagBCD_InputWork>()));
    EXPECT_TRUE(sameBytes(items[i], zeroed<tagBCD_InputItem>()));
  }
}

TEST(StepRecordBuilder, TheHostPartNamesTheStepTableTheArraysAndTheHeadsWords) {
  tagACMD_CmdSteps steps{};
  AcmdStepTables<2> t;
  tagBCD_WIZD_Save w{};
  // Two empty rows are enough, since only their count is checked here. The size 0x2B0 is passed in
  // and must come back unchanged, not be worked out from the tables.
  acmdBuildStepRecord(w, steps, 0x2B0,
                      {.host0 = 1, .host1 = 2, .stepMode = 1, .selMode = 5, .selStart = &selStart, .selEnd = &selEnd,
                       .optionWord = 0xB2, .optionWord2 = 2},
                      {{}, {}}, t);
  EXPECT_EQ(w.host0, 1);
  EXPECT_EQ(w.host1, 2);
  EXPECT_EQ(w.inputCount, 2);
  EXPECT_EQ(w.stepMode, 1);
  // The head does not give this function; the builder puts it in by itself.
  EXPECT_EQ(w.initFunc, &acmdStepRecordInit);
  EXPECT_EQ(w.recordSize, 0x2B0);
  EXPECT_EQ(w.selMode, 5);
  EXPECT_EQ(w.selStartFunc, &selStart);
  EXPECT_EQ(w.selEndFunc, &selEnd);
  // The record points into the step table instead of copying it, so the table must outlive the
  // record.
  EXPECT_EQ(w.stepNoPtr, &steps.stepNo);
  EXPECT_EQ(w.statusPtr, &steps.status);
  EXPECT_EQ(w.matrixPtr, steps.matrix);
  // These compare addresses, not contents: each array of the tables object must be hooked to its
  // own pointer, and the tables must live as long as the record is used.
  EXPECT_EQ(w.promptDefs, t.prompt);
  EXPECT_EQ(w.pickDefs, t.pick);
  EXPECT_EQ(w.inputDefs, t.input);
  EXPECT_EQ(w.inputWork, t.work);
  EXPECT_EQ(w.selDefs, t.sel);
  EXPECT_EQ(w.inputItems, t.item);
  EXPECT_EQ(w.optionWord, 0xB2);
  EXPECT_EQ(w.optionWord2, 2);
}

TEST(StepRecordBuilder, RecordsThatCarryTheirArraysCountThemOrNotAsTheirLayoutSays) {
  tagACMD_CmdSteps steps{};
  // Arrays after the host part, inside the record: its size counts them.
  static AcmdStepRecord<3> whole;
  // No size is passed in this form. Only the middle row has a guidance, so finding 7 at index 1
  // shows that rows keep their positions.
  ASSERT_TRUE(acmdBuildStepRecord(whole, steps, {}, {{}, {.guidance = 7}, {}}));
  EXPECT_EQ(whole.host.recordSize, int32_t(sizeof whole));
  EXPECT_EQ(whole.host.inputCount, 3);
  // The record holds pointers to its own arrays, so a plain byte copy of it would still point at
  // the first object's arrays.
  EXPECT_EQ(whole.host.promptDefs, whole.prompt);
  EXPECT_EQ(whole.host.inputItems, whole.item);
  EXPECT_EQ(whole.prompt[1].guidance, 7);
  // A one-input step: the host part and its 8-byte own area, the arrays beside them.
  static AcmdOneInputStep one;
  ASSERT_TRUE(acmdBuildStepRecord(one, steps, {.optionWord = 178}, {{.promptWord = 1, .guidance = 66}}));
  // The tables are left out of this size although they sit in the same object: it covers the host
  // part plus 8 bytes, unlike the record above, whose size is that of the whole object.
  EXPECT_EQ(one.rec.host.recordSize, int32_t(sizeof(tagBCD_WIZD_Save) + 8));
  EXPECT_EQ(one.rec.host.inputCount, 1);
  EXPECT_EQ(one.rec.host.optionWord, 178);
  EXPECT_EQ(one.rec.host.promptDefs, one.tables.prompt);
  // The row sets just the word and the guidance; the enable of 1 expected here is the row's
  // default.
  EXPECT_TRUE(sameBytes(one.tables.prompt[0], prompt(1, 0, 0, 0, 1, 66)));
}

}  // namespace
