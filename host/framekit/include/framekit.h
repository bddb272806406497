// framekit: the host's common framework: the system record, the event parameter record,
// keyed messages, selection conditions and notifications.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "bform.h"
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

// The execution-status part of the system record: the command-input history.
class BGB_CSys_ExecStatus {
 public:
  // Removes one entry equal to the text; true when one was removed.
  bool DeleteInputHistory(const char* text);
  void AddInputHistory(const char* text);
  const std::vector<std::string>& InputHistory() const { return m_history; }
  // The select-by-group switch: while it is on, a pick of a figure that belongs to a placement
  // group stands for the whole group (the commands that honour it select the rest). It belongs
  // to the host's run and outlives the commands that switch it. `mode` is kept for the callers.
  int IsSelPlaceGroup() const { return m_selPlaceGroup; }
  void SetSelPlaceGroup(int on, int mode) {
    m_selPlaceGroup = on ? 1 : 0;
    m_selPlaceGroupMode = mode;
  }
  void SetCurZid(int16_t zid) { m_curZid = zid; }
  int16_t CurZid() const { return m_curZid; }
  void Clear() {
    m_history.clear();
    m_curZid = 0;
    m_selPlaceGroup = 0;
    m_selPlaceGroupMode = 0;
    repeatName.clear();
    repeatStep = 0;
  }
  // The command (and its step) the host repeats when the user asks for the last command again.
  std::string repeatName;
  uint16_t repeatStep = 0;
 private:
  std::vector<std::string> m_history;
  int16_t m_curZid = 0;
  int m_selPlaceGroup = 0;
  int m_selPlaceGroupMode = 0;
};

// Folders of the current equipment, under the data root the host was started with.
class BGB_CSys_PathData {
 public:
  // Folder texts end with a backslash, as Windows paths do.
  const char* GetDir_CommonData_CurrentEquip() const { return m_commonData.c_str(); }
  const char* GetDir_ProgramFile_CurrentEquip() const { return m_program.c_str(); }
  void SetDirs(const std::string& commonData, const std::string& program) {
    m_commonData = commonData;
    m_program = program;
  }
  // The host's base folder (the first folder of the path data: the installation, with the
  // programs that come with the host below it), the "other" common-data folder (data of outside
  // programs installed with the host) and the per-user data folder of the host (below which each
  // equipment keeps its folder). Each ends with a backslash; empty while not set.
  const char* GetDir_Base() const { return m_base.c_str(); }
  const char* GetDir_CommonData_Other() const { return m_commonOther.c_str(); }
  const char* GetDir_UserData() const { return m_userData.c_str(); }
  void SetHostDirs(const std::string& base, const std::string& commonOther, const std::string& userData) {
    m_base = withSeparator(base);
    m_commonOther = withSeparator(commonOther);
    m_userData = withSeparator(userData);
  }
  // The work folder, where commands and imports keep their temporary files (logs); it ends with
  // a separator, so a file name is appended directly. Until it is set, the user's own temporary
  // folder (GetTempPathA), so that users of one machine keep their files apart.
  const char* GetDir_Work() const;
  void SetDir_Work(const std::string& dir) {
    m_work = dir;
    if (!m_work.empty() && m_work.back() != '/' && m_work.back() != '\\') m_work += '\\';
  }
 private:
  std::string m_commonData;
  std::string m_program;
  mutable std::string m_work;   // empty: not set
  std::string m_base, m_commonOther, m_userData;
  static std::string withSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '\\';
    return dir;
  }
};

// Coordinate settings: rounding unit and hold base.
class BGB_CSys_CoordSet {
 public:
  void GetMarumeMode(int* on, double* v1, double* v2) const;
  void SetMarumeMode(int on, double v1, double v2, double v3, double v4);
  void SetHoldBase(int16_t zid, const tagRPT3& pt);
  // The hold base of a drawing's window (the origin while none was set there).
  tagRPT3 GetHoldBase(int16_t zid) const { return zid == holdZid ? holdBase : tagRPT3{}; }
  int marumeOn = 0;
  double marume[4] = {0, 0, 0, 0};
  int16_t holdZid = 0;
  tagRPT3 holdBase;
};

// The last pick handed back to the host: the pick point record (four 32-bit values and the
// point) and the window id pair of its drawing. Steps read it when an input was cancelled.
struct BGB_LastPick {
  int32_t word[4] = {0, 0, 0, 0};
  double x = 0, y = 0;
  int16_t zid = 0, zid2 = 0;
};

// The host's common system record.
class BGB_CSys {
 public:
  int16_t curZid = 1;                 // current drawing id (the first drawing is 1)
  tagRPT curPoint;                    // current input (cursor) point
  int32_t redraw = 0;
  int32_t curEquip = 5;               // 1 base, 4 electrical, 5 air-conditioning, 6 sanitary
  int32_t settingsLock = 0;           // non-zero while the drawing's settings may not change
  int32_t systemType = 0;             // 1 while the system parts library is edited
  uint8_t lastStockKind = 1;          // stock classification a new user stock was given last
  double levelStep = 100.0;
  uint8_t assistMode = 0, assistMode2 = 0;
  HWND viewWnd = nullptr;             // the view window that gets the focus back
  HWND cmdWnd = nullptr;              // registered command window
  int32_t cmdBarWord = 0;             // set to 1 by a command that opened a command-bar panel
  BGB_CSys_ExecStatus execStatus;
  BGB_CSys_PathData pathData;
  BGB_CSys_CoordSet coordSet;
  double coordAngle = 0;              // coordinate angle in degrees, when the setting is on
  int coordAngleOn = 0;
  int civilOn = 0;                    // civil coordinates: each sheet keeps its own angle
  // The angle-convention word of the user's settings: a word in 0x10000..0x1FFFF counts typed
  // angles the other way round (clockwise); 0, the default, counter-clockwise.
  int32_t angleConvention = 0;
  double GetCoordAngle() const { return coordAngleOn ? coordAngle : 0.0; }
  int IsCivilEnable() const { return civilOn; }
  BGB_LastPick lastPick;
  // The user-interface mode word (bguiChg), and the current paper code and scale denominator
  // that new drawings and automatic imports take.
  int16_t guiMode = 1;
  int8_t curPaper = 3;
  double curScale = 50.0;
  // Raised to 1 by a command's bar after the user changed something through it (a table chosen,
  // an editor run), so the host knows that input happened outside the step's own picks.
  int32_t interactionFlag = 0;
  BGB_CWord word;                     // word patterns (string attributes)
  // The leader settings of the user: the arrow's length on paper (mm) and its half angle
  // (degrees) at the leader's tip.
  double leaderArrowLength = 2.5;
  double leaderArrowAngle = 15.0;
  // The open drawings shown in windows, in the order of their window ids: the first after
  // `prev` (the first of all for null); null after the last.
  BGB_CZum* GetNextZum(BGB_CZum* prev) const;
  void SetLastPick(const int32_t word[4], double x, double y, int16_t zid, int16_t zid2) {
    for (int i = 0; i < 4; ++i) lastPick.word[i] = word ? word[i] : 0;
    lastPick.x = x;
    lastPick.y = y;
    lastPick.zid = zid;
    lastPick.zid2 = zid2;
  }
};
extern BGB_CSys BGB_sCSys;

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

// The drawing with this window id, or null when there is none.
BGB_CZum* bgbZidToPtr(int16_t zid);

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
