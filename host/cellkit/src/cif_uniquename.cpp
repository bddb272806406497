// A free library file name (see cif_uniquename.h).
#include "cif_uniquename.h"

#include <cstdio>
#include <string>

#include "cif_subset_sel.h"
#include "win32/win32.h"

namespace {

// The second and third letters of a library name of the kind; false for a kind no letters give.
bool kindLetters(int kind, char& second, char& third) {
  switch (kind & 7) {
    case 1: second = 'S'; break;
    case 2: second = 'U'; break;
    case 4: second = 'M'; break;
    default: return false;
  }
  switch (kind & ~7) {
    case 8: third = 'S'; break;
    case 16: third = 'D'; break;
    default: return false;
  }
  return true;
}

}  // namespace

int cifGetUniqueSbFileName(const char* folder, int kind, CString* path, CString*, CString*, const char* prefix, int) {
  char second = 0, third = 0;
  if (!kindLetters(kind, second, third)) return 0;
  std::string dir = folder && *folder ? folder : static_cast<const char*>(cifSubsetFolder());
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  const std::string pre = std::string{'A', second, third} + (prefix ? prefix : "");
  const int digits = 8 - int(pre.size());
  if (digits < 1) return 0;
  long limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  for (long n = 0; n < limit; ++n) {
    std::string num = std::to_string(n);
    num.insert(0, size_t(digits) - num.size(), '0');   // n < 10^digits: never wider
    const std::string stem = dir + pre + num;
    if (GetFileAttributesA((stem + ".MDB").c_str()) != INVALID_FILE_ATTRIBUTES ||
        GetFileAttributesA((stem + ".NCP").c_str()) != INVALID_FILE_ATTRIBUTES)
      continue;
    if (path) *path = (stem + ".MDB").c_str();
    return 1;
  }
  return 0;
}
