// A free library file name (see cif_uniquename.h).
#include "cif_uniquename.h"

#include <cstdio>
#include <string>

#include "cif_subset_sel.h"
#include "win32/win32.h"

int cifGetUniqueSbFileName(const char* folder, int length, CString* path, CString*, CString*, const char* prefix,
                           int) {
  std::string dir = folder && *folder ? folder : static_cast<const char*>(cifSubsetFolder());
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  const std::string pre = prefix ? prefix : "";
  const int digits = length - 4 - int(pre.size());
  if (digits < 1 || digits > 9) return 0;
  long limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  for (long n = 0; n < limit && n < 100000; ++n) {
    char num[24];
    std::snprintf(num, sizeof num, "%0*ld", digits, n);
    const std::string stem = dir + pre + num;
    if (GetFileAttributesA((stem + ".MDB").c_str()) != INVALID_FILE_ATTRIBUTES ||
        GetFileAttributesA((stem + ".NCP").c_str()) != INVALID_FILE_ATTRIBUTES)
      continue;
    if (path) *path = (stem + ".MDB").c_str();
    return 1;
  }
  return 0;
}
