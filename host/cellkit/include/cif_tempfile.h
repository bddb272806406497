// cellkit: a temporary folder of its own for a library job's working copies, the unique files
// made in it, and the clearing of it when the job is done.
#pragma once
#include <cstddef>

// Makes a new, empty folder below the host's temporary folder and gives its path (with a closing
// backslash) in `out`; 1 made, 0 when no folder could be made (`out` emptied).
int cifCreateTempDir(char* out, size_t size);
// Makes a new, empty file of a unique name in the folder and gives its path in `out` (MAX_PATH
// bytes); 1 made, 0 when the folder takes none.
int cifGetTempFileName(const char* folder, char* out);
// Deletes every file in the folder and then the folder itself; 1 when the folder is gone, 0
// when something in it could not be deleted or the folder names no folder.
int cifDeleteTempFiles(const char* folder);
