// corekit: a line reader over a text file by Windows path. The reader's state lives behind a
// handle the caller keeps: null before the first call, which opens the file.
#pragma once

// The thread's last error after a reader stopped at the regular end of its file.
constexpr unsigned long LFILE_ERR_END_OF_FILE = 0x20000006ul;

// The next line of the file into the buffer (its line end taken off, cut to size - 1 bytes, the
// rest of a longer line passed over); the first call (handle null) opens the file. 1 with a
// line read; 0 at the end of the file or when the file cannot be read, the handle then still
// to be ended. The thread's last error tells the two apart: LFILE_ERR_END_OF_FILE at the end of
// the file, ERROR_FILE_NOT_FOUND for a file that cannot be opened, ERROR_INVALID_HANDLE for a reader
// that cannot read. The flag word is kept for the callers.
int lfileReadText(void** handle, const char* path, char* buffer, int size, int flag);
// Closes the reader and sets the handle to null (a null handle is left as it is).
void lfileReadTextEnd(void** handle);

// A line writer over a text file by Windows path, the reader's counterpart: the first call
// (handle null) creates the file (an existing one is emptied) and every call writes the text
// followed by a line end ("\r\n"). 1 when the line was written; 0 when the file cannot be
// created or written (the handle then still to be ended) or for a null text.
int lfileWriteText(void** handle, const char* path, const char* text);
// Closes the writer and sets the handle to null (a null handle is left as it is).
void lfileWriteTextEnd(void** handle);
