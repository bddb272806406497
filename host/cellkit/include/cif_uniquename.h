// cellkit: a library file name that no library of the folder uses yet.
#pragma once
#include "mfc/afxstr.h"

// A free library database name in the folder (the library folder of the current equipment when
// the folder is null or empty): the prefix followed by a number of as many digits as make the
// name `length` characters long with ".MDB", the first number from 0 up whose database and part
// file (".NCP") both do not exist. 1 with the full path in path, 0 when there is none (or the
// prefix leaves no room for a digit). out1 and out2 are kept for the callers.
int cifGetUniqueSbFileName(const char* folder, int length, CString* path, CString* out1, CString* out2,
                           const char* prefix, int flag);
