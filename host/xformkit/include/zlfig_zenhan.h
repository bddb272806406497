// Letters and digits of a CP932 text in single-byte (half) or double-byte (full) width.
#pragma once
#include "mfc/afxstr.h"

// out = text with its letters A-Z, a-z and digits 0-9 in single-byte form when `singleByte` is
// not 0, else in their double-byte forms ("３００" and "300" either way round); every other
// character stays as it is. Answers out.
CString& zlfigCnvertStrEisuujiZenHan(const char* text, CString& out, int singleByte);
