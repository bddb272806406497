// framekit: the double-byte test (bwo_dbcs.h).
#include "bwo_dbcs.h"

int bwoIsDBCSLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 1 : 0; }
