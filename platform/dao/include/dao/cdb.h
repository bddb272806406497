// The dbDAO classes over the platform's Jet engine: an engine that opens databases, databases
// that run action queries and open recordsets, and recordsets with fields by name. Copies
// share the underlying object, as the COM objects behind them do. Failures throw
// CdbException by value.
#pragma once

#include <memory>
#include <string>

#include "dao/jet.h"
#include "win32/win32.h"

class CdbException {
 public:
  explicit CdbException(const hs::dao::Error& e)
      : m_hr(LONG(0x800A0000u | (uint32_t(e.code()) & 0xFFFF))), m_code(e.code()), m_text(e.what()) {}
  LONG m_hr;
  int32_t m_code;
  std::string m_text;
};

class CdbRecordset {
 public:
  CdbRecordset() = default;
  BOOL GetEOF() const;
  BOOL GetBOF() const;
  LONG GetRecordCount() const;
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  BOOL FindFirst(LPCTSTR criteria);
  BOOL FindNext(LPCTSTR criteria);
  void AddNew();
  void Edit();
  void Update();
  void Delete();
  void CancelUpdate();
  hs::dao::Value GetField(LPCTSTR name) const;
  hs::dao::Value GetField(int index) const;
  void SetField(LPCTSTR name, const hs::dao::Value& value);
  void Close();
 private:
  friend class CdbDatabase;
  hs::dao::Recordset& rs() const;
  std::shared_ptr<hs::dao::Database> m_db;   // keeps the database alive while the recordset is
  std::shared_ptr<hs::dao::Recordset> m_rs;
};

class CdbDatabase {
 public:
  CdbDatabase() = default;
  CdbRecordset OpenRecordset(LPCTSTR source, LONG type = dbOpenDynaset, LONG options = 0);
  void Execute(LPCTSTR sql, LONG options = 0);
  LONG GetRecordsAffected() const { return m_affected; }
  BOOL IsOpen() const { return m_db && m_db->isOpen(); }
  void Close();
 private:
  friend class CdbDBEngine;
  hs::dao::Database& db() const;
  std::shared_ptr<hs::dao::Database> m_db;
  LONG m_affected = 0;
};

class CdbDBEngine {
 public:
  CdbDatabase OpenDatabase(LPCTSTR name, BOOL exclusive = FALSE, BOOL readOnly = FALSE, LPCTSTR connect = "");
  CdbDatabase CreateDatabase(LPCTSTR name, LPCTSTR locale = "", LONG options = 0);
};
