// The line reader over a text file (see lfile_text.h).
#include "lfile_text.h"

#include <cstring>

#include "mfc/afxfile.h"

int lfileReadText(void** handle, const char* path, char* buffer, int size, int flag) {
  (void)flag;
  if (!handle || !buffer || size <= 0) return 0;
  buffer[0] = 0;
  if (!*handle) {
    if (!path || !*path) return 0;
    auto* file = new CStdioFile;
    *handle = file;
    if (!file->Open(path, CFile::modeRead)) return 0;
  }
  auto* file = static_cast<CStdioFile*>(*handle);
  if (!file->IsOpen()) return 0;
  CString line;
  if (!file->ReadString(line)) return 0;
  std::string text = line.str();
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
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
