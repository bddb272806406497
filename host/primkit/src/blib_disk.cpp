// The free-space test (see blib_disk.h).
#include "blib_disk.h"

#include <string>

#include "win32/winsys.h"

// Cuts the path to its folder and compares the bytes available to the caller there with the
// required count; exactly enough passes.
int blibGetDiskFreeSpace(const char* path, uint64_t required) {
  if (!path || !*path) return 2;
  std::string folder = path;
  const size_t cut = folder.find_last_of("\\/");
  // The separator stays: D:\jobs\a.dat gives D:\jobs\.
  if (cut != std::string::npos) folder.resize(cut + 1);
  std::basic_string<WCHAR> wide;
  for (unsigned char c : folder) wide.push_back(WCHAR(c));
  ULARGE_INTEGER free{}, total{}, totalFree{};
  if (!GetDiskFreeSpaceExW(wide.c_str(), &free, &total, &totalFree)) return 2;
  return free.QuadPart >= required ? 0 : 1;
}
