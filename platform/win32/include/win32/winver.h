// The version resource of a file, as the version library reads it: the fixed part only
// (VS_FIXEDFILEINFO). The stand-in knows the versions of the system's own libraries that the
// host asks about (the common-control library "comctl32.dll", 6.0 unless a test sets another);
// any other file carries no version resource.
#pragma once
#include <cstdint>
#include <string>

#include "win32/win32.h"

#ifndef ERROR_RESOURCE_TYPE_NOT_FOUND
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813
#endif
#define VS_FFI_SIGNATURE 0xFEEF04BDL
#define VS_FFI_STRUCVERSION 0x00010000L

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};

// The size of the file's version block, 0 (ERROR_RESOURCE_TYPE_NOT_FOUND) when it has none; the
// handle is set to 0.
DWORD GetFileVersionInfoSizeA(LPCSTR file, DWORD* handle);
// Copies the version block into data; FALSE when the file has none or the buffer is too small.
BOOL GetFileVersionInfoA(LPCSTR file, DWORD handle, DWORD size, void* data);
// The fixed part of a version block for the sub-block "\\"; FALSE for any other sub-block.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, void** buffer, UINT* length);

namespace hs {
// Sets the version a system library reports (major and minor in the high word pair, build and
// revision in the low); a version of 0 removes its version resource. Reset with the host.
void setFileVersion(const std::string& fileName, uint32_t ms, uint32_t ls);
}  // namespace hs
