// primkit: the free-space test of a drive before a file grows.
#pragma once
#include <cstdint>

// 0 when the drive (folder) of the path has at least `required` bytes free; 1 when it has
// less, 2 when the free space cannot be read.
int blibGetDiskFreeSpace(const char* path, uint64_t required);
