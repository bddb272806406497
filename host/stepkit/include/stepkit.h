// stepkit: the host's command-step library. A command's driver is called once per host event
// with a tagBCD_IF_Item; its steps describe their inputs to the host in a static
// tagBCD_WIZD_Save and answer each phase with a status word through the wizard calls.
//
// Meaning of the status words (the low 16 bits of the move families are a signed n):
//   0xC300000+n  take the input just given and move n inputs on (0: the same input again, its
//                picks kept; past the last input: execute with phase 1300; below 0: input 0)
//   0x8300000+n  move n inputs without taking the input just given (0: ask again; 0x82FFFFF and
//                0x82FFFFE step back one and two)
//   0x10000000+n go to input n without taking the input just given
//   0x2000001    back out: the step returns to the input before the current one (the one it
//                came to this input from), whose picks and those after it are dropped; at its
//                first input it starts again with nothing taken, and with nothing taken the
//                command ends (phase 1400)
//   0x2000021    the step has started (phase 1100); 0x8300001 answered at 1100 means the same
//   0x2000022    the step has done its work: it starts again at its first input
//   0x2000023    the command has ended
//   0x2000024    suspended, 0x2000025 resumed
//   0x2000026    the step posted a command text; the host runs it when it reads its queue
//   0x2000011    preview handled, 0x2000012 answered by the host: nothing moves
//   bit 0x40000000 asks for a redraw and is taken off before the rest is read (0x40000000 alone
//   at 1100 is a start; 0x48300000-n steps back n).
// Any other word is unknown: it is logged and the run fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "bliCAEAR.h"
#include "figstore.h"
#include "geomtypes.h"
#include "win32/win32.h"

struct B_FigNode;

// Host phases in the counter of an event.
enum : int16_t {
  BCD_PHASE_START = 1100,
  BCD_PHASE_INPUT = 1200,
  BCD_PHASE_EXEC = 1300,
  BCD_PHASE_END = 1400,
  BCD_PHASE_SUSPEND = 1500,
  BCD_PHASE_RESUME = 1600,
};

// The host's event record.
struct tagBCD_IF_Item {
  int16_t counter;      // host phase; the driver adds 1 after every call
  int32_t error;        // last error of the event
  int16_t reqStep;      // requested step, read when the counter is 1600
  int16_t word1;        // window id (drawing) of the event's input
  int16_t word2;        // second window id of the event, 0 when none
};
static_assert(offsetof(tagBCD_IF_Item, error) == 4 && offsetof(tagBCD_IF_Item, reqStep) == 8);

struct tagBCD_WIZD_Save;
typedef int (*BCD_StepFunc)(tagBCD_IF_Item*);                          // drivers and steps
typedef tagBCD_WIZD_Save* (*BCD_InitFunc)(tagBCD_WIZD_Save*);
typedef int (*BCD_WizdFunc)(tagBCD_IF_Item*, tagBCD_WIZD_Save*);      // step callbacks

// Status words of a step's answers at an input (the table at the top of this file).
constexpr int BCD_TAKE_STAY = 0xC300000;   // take the input and stay at it (more picks)
constexpr int BCD_TAKE_NEXT = 0xC300001;   // take the input and go on to the next one
constexpr int bcdTake(int n) { return BCD_TAKE_STAY + n; }   // take the input and move n on
constexpr int BCD_ASK_AGAIN = 0x8300000;   // take nothing and ask the same input again
constexpr int bcdMove(int n) { return BCD_ASK_AGAIN + n; }   // move n on without taking the input
// The redraw bit of an answer: the host redraws the drawing, takes the bit off and reads the rest
// (bcdRedraw(BCD_TAKE_NEXT) takes the input, redraws and goes on).
constexpr int BCD_REDRAW = 0x40000000;
constexpr int bcdRedraw(int answer) { return BCD_REDRAW | answer; }

// Status answers of a step's callbacks.
constexpr int BCD_CB_ACCEPT = 0;
constexpr int BCD_CB_REFUSE = BCD_ASK_AGAIN;
constexpr int BCD_CB_FREED = -1;

// Per-input definition elements.
struct tagBCD_PromptDef {   // 12 bytes
  uint8_t enable;
  uint8_t kind;             // input kind: 0, 2, 4, 6 or 14
  uint8_t host1, host2;
  int32_t hostWord;
  int16_t guidance;         // guidance message number shown while the input is taken
  int16_t pad;
};
static_assert(sizeof(tagBCD_PromptDef) == 12);

struct tagBCD_PickDef {
  uint8_t b0, b1, flag, b3;  // flag: set to 0 or 1 by steps at run time
  BCD_WizdFunc callback;     // optional per-input callback
  int32_t host1, host2;
};

struct tagBCD_InputDef {
  uint8_t head[4];           // 00 01 00 00 in most inputs
  int32_t mode;              // 0x100 drag, 0x101 rubber, 0x201 setup callbacks
  BCD_WizdFunc func1;
  BCD_WizdFunc func2;
  int32_t host1, host2;
};

struct tagBCD_InputWork {
  uint8_t bytes[48];
};

struct tagBCD_SelDef {
  int32_t mode;              // 1 figure pick; 256 or 768 use the start/end pair
  BCD_WizdFunc selCond;      // selection conditions
  BCD_WizdFunc pickFilter;   // 0 accept, 0x8300000 refuse
  BCD_WizdFunc selStart;
  BCD_WizdFunc selEnd;       // 0 accept, 0x8300000 refuse, -1 freed
  int32_t hostWord;
};

// The host's work item of one input: it writes the input's result here.
struct tagBCD_InputItem {
  int32_t words[8];          // host words; some steps write words 0 and 1
  B_FigNode* node;           // picked figure
  int16_t zid;               // window id of the pick
  int16_t zid2;
  tagRPT3 point;             // picked point
  int32_t value;             // typed number
  double dvalue;
  char text[64];             // typed text (CP932)
  uint8_t reserved[40];
};
static_assert(offsetof(tagBCD_InputItem, node) == 32 && sizeof(tagBCD_InputItem) == 192);

// One pick record of the pick list (200 bytes in the host's format; here in memory).
struct tagBCD_PickRec {
  int16_t zid;               // window id of the pick
  int16_t zid2;
  int32_t flags;
  tagRPT3 point;             // picked point
  B_FigNode* node;           // picked figure or null
  uint8_t rest[200 - 40];
};
static_assert(offsetof(tagBCD_PickRec, point) == 8 && sizeof(tagBCD_PickRec) == 200);

union tagBCD_InputValue {
  tagRPT pt{};
  int32_t num;
};

// The host part of a step record; the step's own work data follows it directly and
// recordSize counts both.
struct tagBCD_WIZD_Save {
  int32_t host0;
  int32_t host1;
  int32_t inputCount;        // 1 to 9
  int32_t stepMode;
  BCD_InitFunc initFunc;
  int32_t recordSize;
  int32_t selMode;           // 0, 1, 3, 5 or 7
  BCD_WizdFunc selStartFunc;
  BCD_WizdFunc selEndFunc;
  int16_t* stepNoPtr;
  uint8_t* statusPtr;
  int32_t* matrixPtr;
  tagBCD_PromptDef* promptDefs;
  tagBCD_PickDef* pickDefs;
  tagBCD_InputDef* inputDefs;
  tagBCD_InputWork* inputWork;
  tagBCD_SelDef* selDefs;
  tagBCD_InputItem* inputItems;
  int32_t optionWord;
  int32_t optionWord2;
  // run-time fields filled by the host
  B_CAEAR<tagBCD_PickRec>* pickList;
  int32_t inputGiven;
  int32_t pickCount;
  int16_t pickZid;
  int16_t pickZid2;
  tagBCD_InputValue inputValue;
  int32_t curInput;
  int16_t resetWord;
  uint8_t resetFlag;
  uint8_t hostPad;
  int16_t promptNo;          // the prompt number that follows resetWord
  int16_t hostPad2;
  int32_t hostReserved[8];
};
static_assert(offsetof(tagBCD_WIZD_Save, initFunc) == 16);

// Step analysis: writes the requested step (base+1 .. base+n) to *stepNo; 0 = cannot be served.
int bclbIfAnalyze(tagBCD_IF_Item* item, uint8_t* status, int16_t* stepNo, int16_t n, int16_t base);
// State matrix: non-zero when the step may run; 0 = refused, the reason in the last error.
int bclbStatusMatrix(int16_t counter, uint8_t status, int32_t matrixWord);
// -1 abandoned; another non-zero value: the host answered (pass it on); 0: the step works the phase.
int bclbWizdStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int bclbWizdEndTrue(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int32_t status, int32_t msg, int32_t reserved);
int bclbWizdEndFalse(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int32_t msg, int32_t reserved);
int bclbZidExistChk(int16_t zid);
// The cursor position in the window of drawing zid (the last point the user moved to or gave);
// 1 when the drawing exists, else 0 and the point is left alone.
int bclbGetMousePos(tagRPT3* point, int16_t zid);
int bclbGetMousePos(tagRPT* point, int16_t zid);

// The host's view of a plug-in's command lookup request (the plug-in declares the same layout):
// the host sets code 1000 and the name, the lookup answers code 1001 and, on success, error 0
// and the command's driver.
struct BCD_CmdSearchItem {
  int16_t code;
  int32_t error;
  char name[12];             // NUL-terminated, at most 11 bytes
  BCD_StepFunc driver;       // out
};
static_assert(offsetof(BCD_CmdSearchItem, error) == 4 && offsetof(BCD_CmdSearchItem, name) == 8 &&
              offsetof(BCD_CmdSearchItem, driver) == 24);
typedef int (*BCD_SearchFunc)(BCD_CmdSearchItem*);

// ---- pick-out ------------------------------------------------------------------------------
// One hit of the pick-out: the top figure, the element picked within it and the element's
// index. Elements are named only when the active selection's first condition asks for them
// (BGB_CSelCnd::elementPick): for a figure with children the child nearest the point and its
// position among the children, for a member without children the member itself and the number
// of its end nearest the point (numbered as its end items number them). Otherwise the element is null and the index -1.
struct tagBCLB_PickFig {
  B_FigNode* fig = nullptr;
  B_FigNode* element = nullptr;
  int32_t index = -1;
};
// The figures under a point, as the host's pick machinery finds them: the live top-level
// figures of the drawing shown in the window whose extent lies within the aperture of the point
// and that the active selection conditions accept, nearest first (equal distances in creation
// order). Get hands them out one by one and then starts again at the first, as repeated picks
// at one spot cycle through the figures under it.
class BCLB_CPickOut2 {
 public:
  BCLB_CPickOut2() = default;
  explicit BCLB_CPickOut2(int mode) : mode(mode) {}
  // (window id of the drawing, aperture in drawing units, plan point); 1 when the drawing
  // exists, else 0 and no hits.
  int Set(int32_t window, int32_t aperture, tagRPT pt);
  // The next hit into *hit; 0 (and *hit untouched) when there are none.
  int Get(tagBCLB_PickFig* hit, int reserved);
  int32_t mode = 0;
 private:
  std::vector<tagBCLB_PickFig> m_hits;
  size_t m_pos = 0;
};

// ---- rubber band and temporary displays of an input -------------------------------------------
// The id of the current drawing's window.
int16_t bclbGetZid();
// A rubber rectangle (two corners) or a rubber segment in the window of a drawing; the headless
// host records them in the event log ("display"). 1 drawn, 0 for a window that does not exist.
int bclbSetRubArea(int16_t zid, const tagRPT* p1, const tagRPT* p2, int a, int b, int c);
int bclbSetRubSeg(int16_t zid, const tagRPT* start, const tagRPT* end, int a);
// Removes a temporary display (figstore's bdspTempDel); a failed display (handle 1) is kept.
int bclbDspTempDel(BDP_HTEMP* handle);
// Gives the keyboard focus back to the window of the drawing `zid` (its drawing becomes the
// current one), as after an input taken in a panel or in another drawing's window. 1, or 0 when
// the drawing has no window. The request and the mode are the host's.
int bclbRecoveryFocus(tagBCD_IF_Item* item, int16_t zid, int mode);
