// framekit: copying a file by Windows paths.
#pragma once

// Copies the file `from` to `to`, replacing a file already there; 1 done, 0 when the source
// cannot be read or the target cannot be written.
int bfileCopy(const char* from, const char* to);
