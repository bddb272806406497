// CFile and CStdioFile over the machine's files, by Windows path (hs::mapPath).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "mfc/afx.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"

namespace {

// Wraps a stdio stream, opened on a mapped host path, behind the CFile interface and turns errno
// values into CFileException causes. Open gets a descriptor first, rejects directories, then gives
// it to fdopen; from then on the stream in m_file owns it, and a null m_file means closed. Read,
// Write, Seek and the length calls throw through Throw when nothing is open. CStdioFile adds lines
// on top: its Open sets m_text, which decides whether CR LF pairs are folded on reading and line
// feeds expanded on writing.
int causeOf(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return CFileException::badPath;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return CFileException::accessDenied;
    case ENOSPC: return CFileException::diskFull;
    case EINVAL: return CFileException::badSeek;
    case EIO: return CFileException::hardIO;
  }
  return CFileException::generic;
}

bool statOf(LPCTSTR name, CFileStatus& status) {
  struct stat st;
  if (!name || stat(hs::mapPath(name).c_str(), &st) != 0) return false;
  status.m_mtime = st.st_mtime;
  status.m_size = static_cast<ULONGLONG>(st.st_size);
  status.m_attribute = static_cast<BYTE>(S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE);
  if (!(st.st_mode & S_IWUSR)) status.m_attribute |= FILE_ATTRIBUTE_READONLY;
  // One byte of the array is held back for the terminator, so a long name is cut, not overrun.
  size_t n = hs::cutLength(name, std::min(std::strlen(name), sizeof status.m_szFullName - 1));
  std::memcpy(status.m_szFullName, name, n);
  status.m_szFullName[n] = '\0';
  return true;
}

}  // namespace

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
  CFileException e;
  if (!Open(fileName, openFlags, &e)) throw new CFileException(e.m_cause, e.m_lOsError, fileName);
}

CFile::~CFile() {
  if (m_file) std::fclose(m_file);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  // An object that already holds a stream refuses a second Open and keeps the first stream.
  if (m_file || !fileName) {
    if (error) *error = CFileException(CFileException::generic, EINVAL, fileName);
    return FALSE;
  }
  UINT access = openFlags & 3;
  int flags = access == modeWrite ? O_WRONLY : (access == modeReadWrite ? O_RDWR : O_RDONLY);
  // modeNoTruncate counts only together with modeCreate. Without modeCreate a missing file is an
  // error and an existing one keeps its contents.
  if (openFlags & modeCreate) flags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
  std::string path = hs::mapPath(fileName);
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  struct stat st;
  // A read-only open succeeds on a directory, so the descriptor itself has to be checked. errno is
  // set after the close, which may change it.
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fd = -1;
    errno = EACCES;   // a folder is not a file
  }
  if (fd < 0) {
    // errno is saved at once because the calls below may overwrite it.
    int err = errno;
    SetLastError(hs::win32ErrorOf(err));
    if (error) *error = CFileException(causeOf(err), err, fileName);
    return FALSE;
  }
  // With fdopen "wb" does not truncate; the flags passed to open have already settled that.
  m_file = fdopen(fd, access == modeRead ? "rb" : (access == modeWrite ? "wb" : "r+b"));
  if (!m_file) {
    int err = errno;
    ::close(fd);
    if (error) *error = CFileException(causeOf(err), err, fileName);
    return FALSE;
  }
  m_path = fileName;
  return TRUE;
}

// m_path survives Close, so an error raised on a closed file still names it.
void CFile::Throw(int err) const { throw new CFileException(causeOf(err), err, m_path); }

UINT CFile::Read(void* buf, UINT count) {
  if (!m_file) Throw(EBADF);
  size_t n = std::fread(buf, 1, count, m_file);
  // A short count at the end of the file is normal: asking for 100 bytes with 40 left returns 40,
  // then 0. Only the stream's error flag makes it throw.
  if (n < count && std::ferror(m_file)) Throw(errno);
  return static_cast<UINT>(n);
}

void CFile::Write(const void* buf, UINT count) {
  if (!m_file) Throw(EBADF);
  // A short write with errno at zero is reported as a full disk.
  if (std::fwrite(buf, 1, count, m_file) != count) Throw(errno ? errno : ENOSPC);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (!m_file) Throw(EBADF);
  int whence = from == end ? SEEK_END : (from == current ? SEEK_CUR : SEEK_SET);
  if (fseeko(m_file, offset, whence) != 0) Throw(errno);
  return static_cast<ULONGLONG>(ftello(m_file));
}

ULONGLONG CFile::GetLength() const {
  if (!m_file) Throw(EBADF);
  // Data still in the stream's buffer is written out first, otherwise the size would miss it.
  std::fflush(m_file);
  struct stat st;
  if (fstat(fileno(m_file), &st) != 0) Throw(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG length) {
  if (!m_file) Throw(EBADF);
  // Pending writes must reach the file before the cut, or they would land after it and change the
  // new length.
  std::fflush(m_file);
  if (ftruncate(fileno(m_file), static_cast<off_t>(length)) != 0) Throw(errno);
}

ULONGLONG CFile::GetPosition() const {
  if (!m_file) Throw(EBADF);
  return static_cast<ULONGLONG>(ftello(m_file));
}

void CFile::Flush() {
  if (m_file && std::fflush(m_file) != 0) Throw(errno);
}

void CFile::Close() {
  if (!m_file) return;
  FILE* f = m_file;
  // Cleared before fclose, because the stream is gone even when fclose fails; the destructor must
  // not close it again after the throw.
  m_file = nullptr;
  if (std::fclose(f) != 0) Throw(errno);
}

void CFile::Abort() {
  // The result of fclose is dropped, so this way of closing never throws.
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

CString CFile::GetFileName() const {
  // Both separators count. With neither present the result is -1, and Mid(0) returns the whole
  // path.
  int slash = std::max(m_path.ReverseFind('\\'), m_path.ReverseFind('/'));
  return m_path.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  // A dot in first place does not start an extension: ".profile" stays whole, while "a.tar.gz"
  // gives "a.tar".
  return dot > 0 ? name.Left(dot) : name;
}

BOOL CFile::GetStatus(CFileStatus& status) const { return statOf(m_path, status) ? TRUE : FALSE; }
BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status) { return statOf(fileName, status) ? TRUE : FALSE; }

void CFile::Remove(LPCTSTR fileName) {
  // The error field carries a Win32 code here, whereas Open stores an errno value.
  if (!::DeleteFileA(fileName)) throw new CFileException(CFileException::fileNotFound, static_cast<LONG>(GetLastError()), fileName);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
  if (!::MoveFileA(oldName, newName)) throw new CFileException(CFileException::accessDenied, static_cast<LONG>(GetLastError()), oldName);
}

// ---- text lines -----------------------------------------------------------------------------------

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) {
  CFileException e;
  if (!Open(fileName, openFlags, &e)) throw new CFileException(e.m_cause, e.m_lOsError, fileName);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  if (!CFile::Open(fileName, openFlags, error)) return FALSE;
  m_text = !(openFlags & typeBinary);
  return TRUE;
}

BOOL CStdioFile::ReadString(CString& line) {
  if (!m_file) Throw(EBADF);
  std::string s;
  int c;
  // Tells a blank line from the end of the file: "\n" gives TRUE with an empty line, and a last
  // line without a line feed is still returned.
  bool any = false;
  while ((c = std::fgetc(m_file)) != EOF) {
    any = true;
    if (c == '\n') break;
    s += static_cast<char>(c);
  }
  if (std::ferror(m_file)) Throw(errno);
  if (m_text && !s.empty() && s.back() == '\r') s.pop_back();
  line = CString(s);
  return any ? TRUE : FALSE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buf, UINT max) {
  if (!m_file) Throw(EBADF);
  if (!buf || max == 0) return nullptr;
  UINT n = 0;
  int c;
  while (n + 1 < max && (c = std::fgetc(m_file)) != EOF) {
    // CR LF becomes a single line feed; after a lone CR the byte read ahead is pushed back.
    if (m_text && c == '\r') {
      int next = std::fgetc(m_file);
      if (next == '\n') c = '\n';
      else if (next != EOF) std::ungetc(next, m_file);
    }
    if (hs::isLeadByte(static_cast<unsigned char>(c))) {
      // A double-byte character goes in whole or waits for the next call.
      int trail = std::fgetc(m_file);
      if (trail == EOF) {
        buf[n++] = static_cast<char>(c);
        break;
      }
      // A stray lead byte before a line end (or any byte that is no trail byte) stands alone:
      // the line end stays a line end.
      if (trail < 0x40 || trail == 0x7F) {
        std::ungetc(trail, m_file);
        buf[n++] = static_cast<char>(c);
        continue;
      }
      // Both bytes and the terminator must fit. With max 4 and n 2 they do not, so the position
      // goes back two bytes and the next call starts at the lead byte.
      if (n + 2 >= max) {
        fseeko(m_file, -2, SEEK_CUR);
        break;
      }
      buf[n++] = static_cast<char>(c);
      buf[n++] = static_cast<char>(trail);
      continue;
    }
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (std::ferror(m_file)) Throw(errno);
  buf[n] = '\0';
  return n ? buf : nullptr;
}

void CStdioFile::WriteString(LPCTSTR text) {
  if (!text) AfxThrowInvalidArgException();
  if (!m_text) {
    Write(text, static_cast<UINT>(std::strlen(text)));
    return;
  }
  std::string out;
  for (const char* p = text; *p; ++p) {
    // Each line feed gains a carriage return, so "a\nb" is written as four bytes.
    if (*p == '\n') out += '\r';
    out += *p;
  }
  Write(out.data(), static_cast<UINT>(out.size()));
}
