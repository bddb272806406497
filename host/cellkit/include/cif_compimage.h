// cellkit: the pictures of library parts, kept in the part file beside the part's definition
// (table "[絵柄]": "[部品コード]" and the picture "[画像]").
#pragma once

// Removes the pictures of the part from its part file; 1 done (also when it has none), 0 when
// the file cannot be changed. The third argument is not used.
int cifCompImageDel(const char* code, const char* partFile, void* reserved);
