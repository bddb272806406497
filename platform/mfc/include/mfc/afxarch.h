// MFC's archive over a file, for the records a program stores and loads as bytes: raw blocks
// and element counts in MFC's count encoding (a 16-bit count below 0xFFFF; else 0xFFFF and a
// 32-bit count; at 0xFFFFFFFF and above, that and a 64-bit count). Reading past the end of the
// file throws a CArchiveException* (endOfFile); writing to a loading archive or reading from a
// storing one throws one too.
#pragma once
#include <cstdint>

#include "afxfile.h"

class HS_MFC_API CArchiveException : public CException {
 public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = none) : m_cause(cause) {}
  int m_cause;
};

class HS_MFC_API CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1 };
  CArchive(CFile* file, UINT mode) : m_file(file), m_mode(mode) {}
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsStoring() const { return m_mode == store; }
  BOOL IsLoading() const { return m_mode == load; }
  CFile* GetFile() const { return m_file; }

  void Write(const void* buf, UINT count);
  // Reads up to count bytes; the number read.
  UINT Read(void* buf, UINT count);
  // Reads exactly count bytes or throws endOfFile.
  void ReadExact(void* buf, UINT count);
  void WriteCount(uint64_t count);
  uint64_t ReadCount();
  void Flush() {
    if (m_file) m_file->Flush();
  }
  void Close() { Flush(); }

 private:
  CFile* m_file;
  UINT m_mode;
};
