// framekit: the host's common framework: the system record, the event parameter record,
// keyed messages, selection conditions and notifications. The system record itself is declared in
// bgbsys.h, with the drawing database that keeps its current drawing id.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "bform.h"
#include "bgbsys.h"
#include "geomtypes.h"
#include "win32/win32.h"

struct BGB_CZum;
struct B_FigNode;

// The parameter record of the current host event: the event word, the given point (or the
// typed number in its first double), and the base point that steps write back for the next drag.
struct BGB_CParmData {
  uint32_t eventWord;      // 0x1 point, 0x4 number, 0x400 confirmed without a point, 0x20000
                           // cancelled, 0x40000 next base, 0x80000 modifier; whole words 0x10001
                           // pick, 0x50001 pattern key, 0x90001 choice key, 0xD0001 annotation key
  int32_t word1;
  tagRPT point;            // given point; a typed number is also in point.x
  double value;            // typed number
  char text[256];          // typed text (CP932)
  int32_t reserved[2];
  int32_t hasPoint2;       // base-point flag written by steps
  int32_t pad;
  tagRPT point2;           // base point for the next drag
};
static_assert(offsetof(BGB_CParmData, point) == 8 && offsetof(BGB_CParmData, hasPoint2) == 0x128 &&
              offsetof(BGB_CParmData, point2) == 0x130);
extern BGB_CParmData BGB_sParmData;


// The leader settings as a figure attribute, taken from the system record.
struct BGB_CFigAttrLeaderEx {
  explicit BGB_CFigAttrLeaderEx(const BGB_CSys& sys) : arrowLength(sys.leaderArrowLength), arrowAngle(sys.leaderArrowAngle) {}
  double arrowLength;   // mm on paper
  double arrowAngle;    // degrees
};

// Keyed messages: a code with its inserts (an array of texts ended by a null entry; null for
// none), shown as a box or in the status bar. Every message is logged (kind "keyed" or
// "statusbar"). The driving session answers boxes (6 yes, 7 no, 2 cancel, 1 ok); it sees the
// code as the text "0x50040076"; with no answer the box takes 1 (ok), and the fact is logged. bmsgSet returns 1 when a message was set; bmsgDispMsgBox returns the answer,
// or 0 when no message was set.
int bmsgSet(uint32_t code, int kind, const char* const* inserts, int reserved);
int bmsgDispMsgBox(int reserved);
int bmsgDispStsBar(int reserved);

// Host notifications (16, 58, 63, 74, 75 ...): recorded.
int bgbMsgNotify(int code, intptr_t a, intptr_t b);
// Locks the host's notifications (nested: each lock wants its unlock): while they are locked a
// notification is dropped (not recorded, answer 0); a caller that changes much at once locks
// them and sends the few that tell the outcome after unlocking. Unlock answers the locks still
// standing.
void bgbMsgNotifyLock();
int bgbMsgNotifyUnLock();

// Selection conditions: the figure kinds a pick may take and an optional per-figure check that
// the host runs on every picked figure with its pick record (1 takes it, 0 refuses it).
typedef int (*BGB_SelCheckFunc)(B_FigNode* node, void* pickedElement);
// One entry of the selection's condition array. The word at byte 184 of the host's entry asks
// the pick-out to name the element of a figure that lies under the point (for a member: its
// end), not only the figure.
struct BGB_CSelCnd {
  int32_t elementPick = 0;   // byte 184 of the host's entry: 1 = report picked elements
};
class BGB_CSel {
 public:
  void InitSelCnd();                       // every kind allowed (the check stays as set)
  // Resets only the figure-kind conditions (every kind allowed until kinds are added); the pick
  // mode and the condition entry stay.
  void InitSelFigCnd() { kinds.clear(); }
  void OverLapDefSelCnd();                 // the default conditions over the current ones
  void AddSelFigCnd(uint32_t kind, int allow);
  // (mode, check, enable): with enable 0 the check is switched off. When the mark word is 1 the
  // first condition is marked as changed; the mark word keeps its value.
  void SetSelCheckFunc(int mode, BGB_SelCheckFunc fn, int enable) {
    checkOn = enable;
    checkMode = mode;
    checkFunc = fn;
    if (markWord == 1) pickModeMarked = 1;
  }
  // Switches the check off (enable, mode and function 0): a marked first entry of the second
  // list (mark word 1) passes its mark to the item; the mark word becomes 0 in every case.
  void ClearSelCheckFunc() {
    checkOn = 0;
    checkMode = 0;
    checkFunc = nullptr;
    if (markWord == 1) pickModeMarked = 1;
    markWord = 0;
  }
  void SetPickMode(int mode) { pickMode = mode; }
  // Locks (1) or unlocks (0) the active conditions: while they are locked a pick mode with a mark
  // is refused. A command's lock ends with the command (the wizard unlocks when it ends).
  void SetActSelCndLock(int lock) {
    if (lock) lockFlags |= 1u;
    else lockFlags &= ~1u;
  }
  // Pick mode with a mark: refused (0) while bit 0 of the lock flags is set. Otherwise the mode is
  // stored, the item is marked when the mark word is already 1, the mark word becomes 1 when
  // `mark` is 1, notification 75 goes out and the answer is 1.
  int SetPickMode(int mode, int mark);
  void SaveActSelCnd();
  void LoadActSelCnd();
  void LoadActSelCnd(int) { LoadActSelCnd(); }
  // Whether a pick may take this figure: its 16-bit kind is allowed and the check passes.
  bool Accepts(B_FigNode* node, void* pickedElement) const;
  bool AllowsKind(uint32_t kind) const;
  std::vector<uint32_t> kinds;             // allowed 16-bit kinds; empty allows every kind
  int pickMode = 0;                        // pick mode of the first selection item
  int pickModeMarked = 0;                  // its mark word
  int markWord = 0;                        // mark word of the first entry of the second list
  uint32_t lockFlags = 0;
  BGB_SelCheckFunc checkFunc = nullptr;
  int checkMode = 0;
  int checkOn = 0;
  BGB_CSelCnd cnd[1];                      // the condition array (one entry is used)
 private:
  std::vector<uint32_t> m_savedKinds;
  BGB_CSelCnd m_savedCnd[1];
  BGB_SelCheckFunc m_savedCheck = nullptr;
  int m_savedCheckMode = 0, m_savedCheckOn = 0, m_savedPickMode = 0;
};
extern BGB_CSel BGB_sCSel;

// Arrow-tip record of leaders and dimension lines: a tip's kind and sizes.
struct B_CTipSize {
  int32_t kind = 0;
  double width = 0, length = 0, angle = 0, gap = 0;
  void Set(int32_t k, double w, double l, double a, double g) {
    kind = k;
    width = w;
    length = l;
    angle = a;
    gap = g;
  }
};
struct B_CIfTip {
  int32_t id1 = -1, id2 = -1;       // tip ids of the start and the end
  uint32_t flags = 0;
  int32_t word1 = 0, word2 = 0;
  B_CTipSize size1, size2;
  int32_t innerId1 = -1, innerId2 = -1;
  B_CIfTip() {
    size1.Set(0, 0, 0, 0, 0);
    size2.Set(0, 0, 0, 0, 0);
  }
  B_CIfTip(const B_CIfTip& o) { Set(o); }
  B_CIfTip& operator=(const B_CIfTip& o) { return Set(o); }
  B_CIfTip& Set(const B_CIfTip& o) {
    id1 = o.id1;
    id2 = o.id2;
    flags = o.flags;
    word1 = o.word1;
    word2 = o.word2;
    size1 = o.size1;
    size2 = o.size2;
    innerId1 = o.innerId1;
    innerId2 = o.innerId2;
    return *this;
  }
};


// The host's main frame window: the parent of modeless panels and modal dialogs.
HWND bwndGetMainFrame(void* reserved = nullptr);
// The temporary point of a pick in the drawing of this id (flag 0: a picked point): the host
// turns a point of its input coordinates back into the drawing's. The headless host takes every
// input in the drawing's own coordinates, so the point stays as it is; 1, or 0 when no such
// drawing exists.
int brevsTempPt(int16_t zid, tagRPT* pt, int flag);
// Redraws the drawing of this id (the headless host records the redraw in the session log); 1,
// or 0 when no such drawing exists.
int bwndRedrawCmd(int16_t zid);

// ---- drawings, paper and the user-interface mode -----------------------------------------------
struct BGB_CSheet;
// A new sheet at the end of the drawing's sheets, named by its number; null for no drawing.
// `id` (may be null) is kept for the callers.
BGB_CSheet* binitSheetCreate(BGB_CZum* zum, bool current, const char* id);
// The standard paper of a paper-size code in millimetres at 1:1, from (0, 0): 0 A0, 1 A1, 2 A2,
// 3 A3, 4 A4, all landscape. An unknown code answers A3.
tagRAREA bgbGetStdPaper(int code);
// The paper-size name of a code ("A3"), empty for an unknown one.
const char* bgbStdPaperName(int code);
// Switches the user-interface mode; the old mode.
int bguiChg(int mode);
// Splits a path into drive, folder, file title and extension (each may be null); the folder ends
// with its separator, the extension begins with its dot.
void bfileSplitPath(const char* path, CString* drive, CString* dir, CString* title, CString* ext);

// ---- progress -----------------------------------------------------------------------------------
// The host's progress bar of a long file operation. Positions run from 0 to the final count.
// Start shows a wait window with a text, which stays until End or destruction. The session may
// cancel it (after a number of Grow calls); IsCanceled then answers non-zero.
class BGB_CFileAccessGrow {
 public:
  explicit BGB_CFileAccessGrow(unsigned finalCount = 10000);
  ~BGB_CFileAccessGrow();
  BGB_CFileAccessGrow(const BGB_CFileAccessGrow&) = delete;
  BGB_CFileAccessGrow& operator=(const BGB_CFileAccessGrow&) = delete;
  unsigned GetFinalCount() const { return m_final; }
  // Moves the bar to the position (held to the final count); 1.
  int Grow(unsigned position, int mode);
  int IsCanceled(int mode);
  // Shows the wait window; the final count 0 keeps the one given at construction. 1.
  int Start(const char* title, const char* text, unsigned finalCount, void* parent, int a, int b, int c);
  void End();
  unsigned Position() const { return m_pos; }
  unsigned GrowCount() const { return m_grows; }

 private:
  unsigned m_final;
  unsigned m_pos = 0;
  unsigned m_grows = 0;
  bool m_shown = false;
  bool m_canceled = false;
};
