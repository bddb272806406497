// cellkit: a library file name that no library of the folder uses yet.
#pragma once
#include "mfc/afxstr.h"

// A free library database name of a library kind in the folder (the library folder of the
// current equipment when the folder is null or empty). The name is eight characters and ".MDB":
// the air-conditioning libraries' letter "A", the two letters that give the kind its value
// (cifLibraryKind: second letter "S" 1, "M" 4, "U" 2; third letter "S" 8, "D" 16, so 10 is
// "AUS", 12 "AMS", 18 "AUD"), the prefix (a maker library's group) and a number filling the rest,
// the first from 0 up whose database and part file (".NCP") both do not exist. 1 with the full
// path in path; 0 for a kind no two letters give, a prefix that leaves no room for a digit, or
// when every number is taken. out1 and out2 are kept for the callers.
int cifGetUniqueSbFileName(const char* folder, int kind, CString* path, CString* out1, CString* out2,
                           const char* prefix, int flag);
