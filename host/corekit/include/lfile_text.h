// corekit: a line reader over a text file by Windows path. The reader's state lives behind a
// handle the caller keeps: null before the first call, which opens the file.
#pragma once

// The next line of the file into the buffer (its line end taken off, cut to size - 1 bytes, the
// rest of a longer line passed over); the first call (handle null) opens the file. 1 with a
// line read; 0 at the end of the file or when the file cannot be read, the handle then still
// to be ended. The flag word is kept for the callers.
int lfileReadText(void** handle, const char* path, char* buffer, int size, int flag);
// Closes the reader and sets the handle to null (a null handle is left as it is).
void lfileReadTextEnd(void** handle);
