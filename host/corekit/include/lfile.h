// corekit: file checks by Windows path.
#pragma once

// -1 when nothing is at the path, 0 for a file, 1 for a folder.
int lfileCheckPath(const char* path);
// 1 when the folder (or the folder of the file) the path names can be reached and read; 0 with
// the thread's last error set otherwise.
int lcfileCheckDriveAccess(const char* path);
