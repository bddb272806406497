// corekit: the single-byte text check of code fields (codes are kept in single-byte
// characters: letters, digits, signs and half-width kana, ANK).
#pragma once

// 1 when no character of the CP932 text is a double-byte one (an empty text too), else 0.
int lschkANK(const char* text);
