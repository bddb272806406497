// framekit: the double-byte test of the host's text code page (CP932), for code that cuts a text
// to a byte length without splitting a character.
#pragma once

// Non-zero when the byte starts a double-byte character of CP932 (0x81-0x9F, 0xE0-0xFC).
int bwoIsDBCSLeadByte(unsigned char c);
