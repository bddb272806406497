// primkit: whether a library of the system is at least of a version (its version resource), as
// a program checks before it uses what a later version of that library brings.
#pragma once
#include <cstdint>

// 1 when the file's version is at least `versionMS` (major in the high 16 bits, minor in the low:
// 0x40047 is 4.71) and, when major and minor are equal, its build and revision are at least
// `versionLS`; 0 when it is older or the file carries no version resource.
int blibCheckFileVersionInfo(const char* fileName, uint32_t versionMS, uint32_t versionLS);
