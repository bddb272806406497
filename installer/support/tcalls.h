// The system calls of the support module in both text builds: one overload for 8-bit texts
// (the A calls) and one for UTF-16 texts (the W calls), so that one source serves both builds.
#pragma once

#include "msi/msi.h"
#include "win32/winsys.h"

namespace tcall {
inline DWORD FileAttributes(const char* p) { return GetFileAttributesA(p); }
inline DWORD FileAttributes(const char16_t* p) { return GetFileAttributesW(p); }
inline BOOL RemoveFile(const char* p) { return DeleteFileA(p); }
inline BOOL RemoveFile(const char16_t* p) { return DeleteFileW(p); }
inline int Box(const char* t, const char* c, UINT type) { return MessageBoxA(nullptr, t, c, type); }
inline int Box(const char16_t* t, const char16_t* c, UINT type) { return MessageBoxW(nullptr, t, c, type); }
inline DWORD GetTempPath(DWORD n, char* b) { return GetTempPathA(n, b); }
inline DWORD GetTempPath(DWORD n, char16_t* b) { return GetTempPathW(n, b); }
inline DWORD GetLongPathName(const char* p, char* b, DWORD n) { return GetLongPathNameA(p, b, n); }
inline DWORD GetLongPathName(const char16_t* p, char16_t* b, DWORD n) { return GetLongPathNameW(p, b, n); }
inline HRESULT SHGetFolderPath(int id, char* b) { return SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, b); }
inline HRESULT SHGetFolderPath(int id, char16_t* b) { return SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, b); }
inline HANDLE FindFirstFile(const char* p, WIN32_FIND_DATAA* d) { return FindFirstFileA(p, d); }
inline HANDLE FindFirstFile(const char16_t* p, WIN32_FIND_DATAW* d) { return FindFirstFileW(p, d); }
inline BOOL FindNextFile(HANDLE h, WIN32_FIND_DATAA* d) { return FindNextFileA(h, d); }
inline BOOL FindNextFile(HANDLE h, WIN32_FIND_DATAW* d) { return FindNextFileW(h, d); }
inline LONG RegOpenKeyEx(HKEY r, const char* k, REGSAM s, HKEY* o) { return RegOpenKeyExA(r, k, 0, s, o); }
inline LONG RegOpenKeyEx(HKEY r, const char16_t* k, REGSAM s, HKEY* o) { return RegOpenKeyExW(r, k, 0, s, o); }
inline LONG RegQueryValueEx(HKEY k, const char* n, DWORD* t, BYTE* d, DWORD* s) { return RegQueryValueExA(k, n, nullptr, t, d, s); }
inline LONG RegQueryValueEx(HKEY k, const char16_t* n, DWORD* t, BYTE* d, DWORD* s) { return RegQueryValueExW(k, n, nullptr, t, d, s); }

inline UINT MsiOpenDatabase(const char* p, bool patch, MSIHANDLE* h) {
  return MsiOpenDatabaseA(p, patch ? MSIDBOPEN_PATCHFILE_A : MSIDBOPEN_READONLY_A, h);
}
inline UINT MsiOpenDatabase(const char16_t* p, bool patch, MSIHANDLE* h) {
  return MsiOpenDatabaseW(p, patch ? MSIDBOPEN_PATCHFILE : MSIDBOPEN_READONLY, h);
}
inline UINT MsiDatabaseOpenView(MSIHANDLE d, const char* q, MSIHANDLE* v) { return MsiDatabaseOpenViewA(d, q, v); }
inline UINT MsiDatabaseOpenView(MSIHANDLE d, const char16_t* q, MSIHANDLE* v) { return MsiDatabaseOpenViewW(d, q, v); }
inline UINT MsiRecordGetString(MSIHANDLE r, UINT f, char* b, DWORD* n) { return MsiRecordGetStringA(r, f, b, n); }
inline UINT MsiRecordGetString(MSIHANDLE r, UINT f, char16_t* b, DWORD* n) { return MsiRecordGetStringW(r, f, b, n); }
inline UINT MsiGetSummaryInformation(MSIHANDLE d, const char* p, MSIHANDLE* s) { return MsiGetSummaryInformationA(d, p, 0, s); }
inline UINT MsiGetSummaryInformation(MSIHANDLE d, const char16_t* p, MSIHANDLE* s) { return MsiGetSummaryInformationW(d, p, 0, s); }
inline UINT MsiSummaryInfoGetProperty(MSIHANDLE s, UINT id, UINT* t, INT* i, FILETIME* f, char* b, DWORD* n) {
  return MsiSummaryInfoGetPropertyA(s, id, t, i, f, b, n);
}
inline UINT MsiSummaryInfoGetProperty(MSIHANDLE s, UINT id, UINT* t, INT* i, FILETIME* f, char16_t* b, DWORD* n) {
  return MsiSummaryInfoGetPropertyW(s, id, t, i, f, b, n);
}
inline UINT MsiGetProductInfo(const char* p, const char* n, char* b, DWORD* c) { return MsiGetProductInfoA(p, n, b, c); }
inline UINT MsiGetProductInfo(const char16_t* p, const char16_t* n, char16_t* b, DWORD* c) { return MsiGetProductInfoW(p, n, b, c); }
inline UINT MsiEnumPatches(const char* p, DWORD i, char* c, char* t, DWORD* n) { return MsiEnumPatchesA(p, i, c, t, n); }
inline UINT MsiEnumPatches(const char16_t* p, DWORD i, char16_t* c, char16_t* t, DWORD* n) { return MsiEnumPatchesW(p, i, c, t, n); }
}  // namespace tcall
