// The version-shift engine: finds the users' form files of an application in every user's
// application-data folder, turns them into the records of the version-shift file "VerShift.kmt",
// backs them up, deletes them, or merges new records into a file already in place. It writes
// only its own log.
#pragma once

#include <cstdio>
#include <map>
#include "ActionFrame.h"

class CVerShift {
 public:
  explicit CVerShift(const LString& logPath);
  ~CVerShift();
  CVerShift(const CVerShift&) = delete;
  CVerShift& operator=(const CVerShift&) = delete;

  LString RecData, AppName, VerShiftVer, KidoAppNo, ChkVer;
  int CheckVersion = 2147483647;

  void Log(const LString& text);
  void LogNumber(const LString& text, long long number);

  bool Write(const LString& file);
  void DelFile();
  bool DoVerShiftMerge(const LString& placed, const LString& output);
  void End();

  // Every level of the log is three blanks deeper.
  int LogLevel = 0;

 private:
  bool GetNewVerShift(LStringList& records);
  // The users' folders of the application (pattern with "???" for the user), false when none.
  bool GetBasePathS(const LString& profiles, const LString& pattern, LStringList& users);
  bool GetFrmFileData(const LStringList& users, LStringList& records);
  bool GetFrmFileData2(const LString& folder, std::map<LString, LString>& records);
  void GetFrmData(const LString& folder, int version, std::map<LString, LString>& records,
                  std::map<LString, int>& versions);
  // The records of a placed file (its third line on), none when it cannot be opened.
  void GetFrmDataRec(const LString& placed, LStringList& kept);
  std::map<LString, LString> GetNameMap(const LStringList& records);
  bool WriteFile(const LString& file, const LStringList& records);
  void CopyFile(const LString& file);
  LString BackupFolder() const;

  FILE* m_log = nullptr;
  LString m_logPath;
  LStringList m_backup, m_delete;
};

// A named scope of the engine's log: "<name> S", its lines one level deeper, "<name> E".
class CVerShiftScope {
 public:
  CVerShiftScope(CVerShift& engine, const LString& name);
  ~CVerShiftScope();

 private:
  CVerShift& m_engine;
  LString m_name;
};

LString VerShiftTimeStamp();
// The key of a record when merging: the text after the first field, up to the next blank.
LString VerShiftRecordKey(const LString& record);
