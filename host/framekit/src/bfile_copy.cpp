// Copying a file by Windows paths (see bfile_copy.h).
#include "bfile_copy.h"

#include "win32/win32.h"

int bfileCopy(const char* from, const char* to) {
  if (!from || !*from || !to || !*to) return 0;
  return CopyFileA(from, to, FALSE) ? 1 : 0;
}
