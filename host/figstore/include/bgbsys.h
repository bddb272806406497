// The host's common system record (BGB_sCSys): the current drawing id and input point, the
// execution status, the folders of the current equipment, coordinate settings, the last pick and
// the word patterns. framekit owns it (framekit.h includes this header, and the record is defined
// there); it is declared here, with the drawing database, because the database makes a drawing the
// current one and so sets the record's current drawing id.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "bform.h"
#include "geomtypes.h"
#include "win32/win32.h"

struct BGB_CZum;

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
  // The parts of the record by the names the host gives them inside the record.
  using ExecStatus = BGB_CSys_ExecStatus;
  using CoordSet = BGB_CSys_CoordSet;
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
  // Sets the angle of the coordinate system (the setting itself stays as it is): a step that must
  // read in the drawing's own axes sets 0 for the call and puts the angle back.
  void SetCoordAngle(double angle) { coordAngle = angle; }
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

// The drawing with this window id, or null when there is none.
BGB_CZum* bgbZidToPtr(int16_t zid);
