// Making a folder with its missing parents (see lfile_subdir.h).
#include "lfile_subdir.h"

#include <string>

#include "lfile.h"
#include "win32/win32.h"

int lfileCreateSubDir(const char* path) {
  if (!path || !*path) return 0;
  std::string p(path);
  while (p.size() > 1 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  if (lfileCheckPath(p.c_str()) == 1) return 1;
  if (lfileCheckPath(p.c_str()) == 0) return 0;
  // Each folder from the top down, the drive or root first.
  for (size_t at = p.find_first_of("\\/", 1); at != std::string::npos; at = p.find_first_of("\\/", at + 1)) {
    const std::string part = p.substr(0, at);
    if (part.empty() || part.back() == ':' || lfileCheckPath(part.c_str()) == 1) continue;
    if (!CreateDirectoryA(part.c_str(), nullptr) && lfileCheckPath(part.c_str()) != 1) return 0;
  }
  if (!CreateDirectoryA(p.c_str(), nullptr) && lfileCheckPath(p.c_str()) != 1) return 0;
  return 1;
}
