// corekit: cutting a CP932 text to a number of bytes.
#pragma once

// Cuts the text in place to at most `bytes` bytes from its left, never splitting a double-byte
// character (a lead byte whose trail byte would fall past the limit goes too); the new length.
// A null text, or a limit below 0, is left as it is (length 0 for null).
int lstrTrimLeft(char* text, int bytes);
