// The line reader over a text file (see lfile_text.h).
#include "lfile_text.h"

#include <cstring>
#include <string>

#include "mfc/afxfile.h"
#include "win32/win32.h"

// The first call, with a null handle, opens the file; later calls read on through the handle and
// ignore the path. Each success gives one line without its line end.
int lfileReadText(void** handle, const char* path, char* buffer, int size, int flag) {
  (void)flag;
  if (!handle || !buffer || size <= 0) return 0;
  buffer[0] = 0;
  if (!*handle) {
    if (!path || !*path) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return 0;
    }
    // The handle is set before the open is tried, so it is non-null even after a failed open, and
    // lfileReadTextEnd is still needed to free the object.
    auto* file = new CStdioFile;
    *handle = file;
    if (!file->Open(path, CFile::modeRead)) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return 0;
    }
  }
  auto* file = static_cast<CStdioFile*>(*handle);
  if (!file->IsOpen()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  CString line;
  if (!file->ReadString(line)) {
    SetLastError(LFILE_ERR_END_OF_FILE);
    return 0;
  }
  std::string text = line.str();
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  // One byte is kept for the terminator: with size 8 a line of 10 bytes gives its first 7, and the
  // next call starts at the following line.
  const size_t n = text.size() < size_t(size - 1) ? text.size() : size_t(size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return 1;
}

void lfileReadTextEnd(void** handle) {
  if (!handle || !*handle) return;
  delete static_cast<CStdioFile*>(*handle);
  *handle = nullptr;
}

// The path counts only while the handle is null; modeCreate then empties an existing file.
int lfileWriteText(void** handle, const char* path, const char* text) {
  if (!handle || !text) return 0;
  if (!*handle) {
    if (!path || !*path) return 0;
    auto* file = new CStdioFile;
    *handle = file;
    if (!file->Open(path, CFile::modeCreate | CFile::modeWrite)) return 0;
  }
  auto* file = static_cast<CStdioFile*>(*handle);
  if (!file->IsOpen()) return 0;
  const std::string line = std::string(text) + "\r\n";
  file->Write(line.data(), static_cast<UINT>(line.size()));
  return 1;
}

void lfileWriteTextEnd(void** handle) {
  if (!handle || !*handle) return;
  delete static_cast<CStdioFile*>(*handle);
  *handle = nullptr;
}
