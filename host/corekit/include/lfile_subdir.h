// corekit: making a folder by Windows path, with the folders above it that are missing.
#pragma once

// Makes the folder the path names (a trailing "\" allowed) and every missing folder above it.
// 1 when the folder exists afterwards, 0 otherwise (a file in the way, or no right to make it).
int lfileCreateSubDir(const char* path);
