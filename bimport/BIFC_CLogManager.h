// The import log of bimport and bimequip: one static manager over a stack of log-file units.
//
// A unit belongs to one phase of one IFC file (opening, import) and writes two kinds of files in
// the host's work folder:
//   - the import log "<title>_ifc_import_log.tmp": every message, nested by the entities being
//     processed (each open entity scope adds one tab and is announced by a header line);
//   - the item log of the current sheet "<title>_<sheet>_log.tmp": only the user lines, under a
//     numbered header per imported item.
// A scope object opens a unit (built from the IFC file's path) or an entity scope (built from an
// entity) and closes it again when it is destroyed; scopes close in reverse order.
#pragma once
#include <cstdint>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "BIFC_Export.h"
#include "B_CIfcEntity.h"
#include "mfc/afxfile.h"

class B_CIfcEntity;

// One log-file unit: the files of one IFC file's phase and its stack of entity scopes.
class BIFC_CLogFileUnit {
 public:
  // One open entity scope.
  struct CEntityScope {
    CString type;                // entity type name as the toolkit gives it
    CString name;                // its "Name" attribute; empty when it has none
    CString guid;                // its GlobalId
    // The three texts above are read from the entity when a line first needs them: most
    // scopes write no line, and reading them decodes the entity's attributes.
    B_CIfcEntity entity;
    bool textsRead = true;
    int32_t id = 0;              // instance number in the step file; 0 for an invalid handle
    int32_t itemNo = -1;         // -1 not an item; 0 an item not yet numbered; above 0 its number
    bool headerWritten = false;        // the opening line is in the import log
    bool alreadyOutput = false;        // reported as a repeat ("See Above")
    bool itemHeaderWritten = false;    // the opening line is in the item log
  };

  BIFC_CLogFileUnit() = default;
  BIFC_CLogFileUnit(BIFC_CLogFileUnit&&) noexcept = default;
  BIFC_CLogFileUnit& operator=(BIFC_CLogFileUnit&&) noexcept = default;
  ~BIFC_CLogFileUnit() = default;

  // Opens the import log of an IFC file: continued after a separator when it was written less
  // than five minutes ago, else created anew. Without a file the unit writes no import log.
  void OpenImportLog(const char* ifcPath);
  // Opens an entity scope; false (nothing pushed) when the innermost scope is the same entity.
  bool PushEntity(const B_CIfcEntity& entity, bool item);
  bool PushEntity(const CEntityScope& scope);
  // Closes the innermost scope; with no scope open, closes the import log and answers true.
  bool PopEntity();
  // One message: the user line of its code (code 0 or more), then the import log line.
  void WriteLine(const char* tag, const char* text, int code);
  void AddUserInfo(const char* text);
  void StartSheetLog(const char* sheetName);
  bool CloseSheetLog(CString* path);
  bool CheckItemLogInfo(CString& tag) const;
  // Closes both files (the unit is being removed).
  void Close();

  const CString& FileTitle() const { return m_strFileTitle; }
  const CString& ItemLogPath() const { return m_strItemLogPath; }
  const std::vector<CEntityScope>& Scopes() const { return m_vScopes; }
  bool HasImportLog() const { return m_pImportLog != nullptr; }

  // The clock of the continuation rule (seconds since 1970); the system clock unless replaced.
  using Clock = time_t (*)();
  static void SetClock(Clock clock);

 private:
  bool RepeatSuppresses();
  void ReadTexts(CEntityScope& s);   // the texts of a scope, read from its entity once
  void WriteHeaders(size_t end, CString& indent);
  void WriteImportLog(const CString& line);
  void WriteItemLog(const CString& line);
  bool CreateItemLog();
  void WriteItemHeader(CEntityScope& scope, const CString& prefix);

  CString m_strFileTitle;
  std::unique_ptr<CFile> m_pImportLog;
  CString m_strItemLogBase;          // work folder, file title and sheet name of the sheet's log
  bool m_bItemLogStarted = false;    // a sheet log is started (its file is made at its first line)
  CString m_strItemLogPath;
  std::unique_ptr<CFile> m_pItemLog;
  std::vector<CEntityScope> m_vScopes;
  std::set<int32_t> m_setWritten;
  int m_nNextItemNo = 1;
};

class BIFC_API BIFC_CLogManager {
 public:
  // Message levels; each starts its line with a tag of 21 characters.
  enum INFOKIND { REPORT = 0, UNSUPPORTED = 1, FAILED = 2, ILLEGAL = 3, UNEXPECTED_ERROR = 4, WARN = 5 };

  // Named scope: a new unit with the import log of this IFC file.
  explicit BIFC_CLogManager(const char* ifcPath);
  // Entity scope in the current unit; `item` makes the entity an item of the item log.
  BIFC_CLogManager(const B_CIfcEntity& entity, bool item);
  BIFC_CLogManager(const BIFC_CLogManager&) = delete;
  BIFC_CLogManager& operator=(const BIFC_CLogManager& other);
  ~BIFC_CLogManager();

  static void AddInfo(INFOKIND kind, const char* text, int code);
  static void SpecifiedInfo(INFOKIND kind, const char* className, const char* methodName, const char* text,
                            int code);
  static void Report(const char* className, const char* methodName, const char* text);
  static void Unsupported(const char* className, const char* methodName, const char* text, int code);
  static void Failed(const char* className, const char* methodName, const char* text, int code);
  static void Illegal(const char* className, const char* methodName, const char* text, int code);
  static void Error(const char* className, const char* methodName, const char* text, int code);
  static void AddUserInfo(const char* text);
  static void StartSheetLog(const char* sheetName);
  static bool CloseSheetLog(CString* path);
  static bool CheckItemLogInfo(CString& tag);
  // How many messages (of any level, user lines too) have been given so far: a reader that
  // gave none may keep what it read for later uses.
  static uint64_t MessageCount() { return s_nMessages; }

  // The tag of a level and the user text of a code (null for a code below 0).
  static const char* Tag(int kind);
  static const char* UserText(int code);

 private:
  friend struct BIFC_LogTestAccess;
  static void PushUnit();
  static void PopUnit();
  static BIFC_CLogFileUnit& CurrentUnit();

  static std::vector<BIFC_CLogFileUnit> m_vLogFileStack;
  static BIFC_CLogFileUnit m_sDummyUnit;
  static uint64_t s_nMessages;
  int32_t m_bOpened = 0;
};
