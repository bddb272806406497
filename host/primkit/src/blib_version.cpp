// The version test of a system library (see blib_version.h).
#include "blib_version.h"

#include <vector>

#include "win32/winver.h"

// Loads the file's version resource and compares its fixed record in two steps, major and minor
// first.
int blibCheckFileVersionInfo(const char* fileName, uint32_t versionMS, uint32_t versionLS) {
  if (!fileName || !*fileName) return 0;
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(fileName, &handle);
  if (size == 0) return 0;
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfoA(fileName, handle, size, block.data())) return 0;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return 0;
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
  // Asked for 0x40047, a file of 0x50000 passes and one of 0x40046 fails whatever their builds;
  // only equality goes on to versionLS.
  if (info->dwFileVersionMS != versionMS) return info->dwFileVersionMS > versionMS ? 1 : 0;
  return info->dwFileVersionLS >= versionLS ? 1 : 0;
}
