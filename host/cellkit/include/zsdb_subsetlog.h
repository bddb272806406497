// cellkit: the import log of a parts library. Each library file keeps a table "取込みログ"
// with one row per part taken into the library (by part registration or a maker-data import):
// eight text fields and the date and time of the import (a Jet date: days since 1899-12-30).
#pragma once
#include <string>
#include <vector>

#include "mfc/afxstr.h"

// A Jet date and time (the log row's import date-time, as the library dialogs show it).
struct COleDateTime {
  double m_dt = 0;
  // strftime-like: %Y %m %d %H %M %S and %%; other characters as they stand.
  CString Format(const char* format) const;
  // The date of a civil date and time (no range check beyond the calendar's).
  static COleDateTime FromParts(int year, int month, int day, int hour, int minute, int second);
};
// The library import's and the exchange's name of the same date-time.
using ZSDB_DateTime = COleDateTime;

struct ZSDB_SubsetLogRec {
  CString m_strPartCode;     // "部品コード"
  CString m_strDispCode;     // "部品コード(表示用)"
  CString m_strName;         // "部品名称"
  CString m_strDai;          // "大分類" (its first character is the letter)
  CString m_strChu;          // "中分類"
  CString m_strSho;          // "小分類"
  CString m_strSrcLib;       // "元ライブラリコード"
  CString m_strContent;      // "内容"
  COleDateTime m_dtImport;  // "取込み日時"
};

class ZSDB_CSubsetLog {
 public:
  int GetSize() const { return static_cast<int>(m_recs.size()); }
  ZSDB_SubsetLogRec& GetRec(int index) { return m_recs.at(static_cast<size_t>(index)); }
  void Add(const ZSDB_SubsetLogRec& rec) { m_recs.push_back(rec); }
  void RemoveAll() { m_recs.clear(); }

 private:
  std::vector<ZSDB_SubsetLogRec> m_recs;
};

class ZSDB_CSubsetLogTable {
 public:
  // The stand-in always opens the library file itself; `db` is kept for the callers.
  explicit ZSDB_CSubsetLogTable(void* db = nullptr);
  virtual ~ZSDB_CSubsetLogTable();
  ZSDB_CSubsetLogTable(const ZSDB_CSubsetLogTable&) = delete;
  ZSDB_CSubsetLogTable& operator=(const ZSDB_CSubsetLogTable&) = delete;

  // The library file (Windows path) whose log this is.
  void FileNameSet(const char* path) { m_path = path ? path : ""; }
  // Opens the log of the library read-only; FALSE when the file cannot be opened or has no log
  // table (a library without a log).
  BOOL Open();
  void Close();
  BOOL IsOpen() const;
  // TRUE when the open log has no rows (or is not open).
  BOOL IsEmpty() const;
  // Every row in the order they were written; FALSE when the log is not open or cannot be read.
  BOOL GetSubsetLogDataAll(ZSDB_CSubsetLog& out);

  // Appends a row to the library's log, making the table when the library has none; FALSE when
  // the library file cannot be written.
  static BOOL AppendRec(const char* libraryPath, const ZSDB_SubsetLogRec& rec);
  static const char* TableName() { return "取込みログ"; }

  // ---- changing the log of the library named by FileNameSet (each call opens the file itself)
  // TRUE when the library file has a log table.
  BOOL IsExist() const;
  // Makes the log table in the library file; TRUE when it exists afterwards.
  BOOL CreateFile();
  // Removes every row of a part code (compared as it stands); nonzero done (also when there was
  // none), 0 when the log cannot be changed.
  int Delete(const char* partCode);
  // Appends a row; nonzero done, 0 when the log cannot be written.
  int RecordAdd(const ZSDB_SubsetLogRec& rec);

 private:
  struct Impl;
  std::string m_path;
  Impl* m_impl = nullptr;
};
