// Files of the class library: CFile (bytes) and CStdioFile (text lines), by Windows path.
// Text mode reads "\r\n" as "\n" and writes "\n" as "\r\n", as the files on Windows hold them.
// Sharing flags are accepted; this machine does not lock files against other openers.
#pragma once

#include <cstdio>
#include "mfc/afxstr.h"

class HS_MFC_API CFileException : public CException {
 public:
  enum {
    none, generic, genericException = generic, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile, removeCurrentDir,
    directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile
  };
  explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

struct CFileStatus {
  LONGLONG m_mtime = 0;   // seconds since 1970
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;   // FILE_ATTRIBUTE_ bits
  char m_szFullName[MAX_PATH] = {};
};

class HS_MFC_API CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
    shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020, shareDenyRead = 0x0030, shareDenyNone = 0x0040,
    modeNoInherit = 0x0080, modeCreate = 0x1000, modeNoTruncate = 0x2000, typeText = 0x4000, typeBinary = 0x8000
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Throws CFileException* when the file does not open.
  CFile(LPCTSTR fileName, UINT openFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buf, UINT count);
  // Throws CFileException* when not everything was written.
  virtual void Write(const void* buf, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual ULONGLONG GetPosition() const;
  virtual void Flush();
  virtual void Close();
  void Abort();
  BOOL IsOpen() const { return m_file != nullptr; }
  CString GetFilePath() const { return m_path; }
  CString GetFileName() const;
  CString GetFileTitle() const;
  BOOL GetStatus(CFileStatus& status) const;
  static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
  static void Remove(LPCTSTR fileName);
  static void Rename(LPCTSTR oldName, LPCTSTR newName);

 protected:
  [[noreturn]] void Throw(int err) const;
  FILE* m_file = nullptr;
  CString m_path;
  bool m_text = false;
};

class HS_MFC_API CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR fileName, UINT openFlags);
  // Text mode unless typeBinary is given.
  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // The next line without its line end; FALSE at the end of the file.
  BOOL ReadString(CString& line);
  // Up to max - 1 bytes of the next line with its "\n"; null at the end of the file.
  LPTSTR ReadString(LPTSTR buf, UINT max);
  void WriteString(LPCTSTR text);
};
