// File checks by Windows path (see lfile.h).
#include "lfile.h"

#include <string>

#include "win32/win32.h"

int lfileCheckPath(const char* path) {
  if (!path || !*path) return -1;
  const DWORD a = GetFileAttributesA(path);
  if (a == INVALID_FILE_ATTRIBUTES) return -1;
  return (a & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

// A path that is not an existing folder is judged by the part before its last separator, so
// D:\a\b.txt passes when D:\a is a folder, and a bare name is judged by the current folder.
int lcfileCheckDriveAccess(const char* path) {
  if (!path || !*path) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  std::string p = path;
  if (lfileCheckPath(path) != 1) {
    const size_t cut = p.find_last_of("\\/");
    p = cut == std::string::npos ? std::string(".") : p.substr(0, cut);
  }
  if (lfileCheckPath(p.c_str()) != 1) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  return 1;
}
