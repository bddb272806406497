// cellkit: a library part's picture made from its definition in the part file (the pictures
// live in the part file beside the definitions, see cif_compimage.h).
#pragma once
#include <string>

// Makes the picture of the part of the code from its definition in the part file: an SVG text
// of its plan box and stored figures (seen from above, in the part's own millimetres), kept as
// the part's row of "[絵柄]" ("[部品コード]", "[画像]"), replacing a picture of that code. 1 done,
// 0 when the file cannot be changed or does not define the part. The library path and the
// fourth argument are not used: this host keeps the pictures with the part file.
int cifCompImageToDB(const char* code, const char* partFile, const char* libraryPath, void* reserved);
// The same picture made and handed out without keeping it: 1 with the SVG text, 0 when the file
// cannot be read or does not define the part.
int cifCompImageMake(const char* code, const char* partFile, std::string* out);
