// The version resources of the system libraries the stand-in plays (see winver.h).
#include "win32/winver.h"

#include <cctype>
#include <cstring>
#include <map>

#include "win32/win32_internal.h"

namespace {

// Key of the version table: the name after the last separator of either kind, in lower case, so
// "C:\WINDOWS\COMCTL32.DLL" and "comctl32.dll" find the same entry. Null gives the empty name.
std::string lowerName(const char* file) {
  std::string s = file ? file : "";
  const size_t slash = s.find_last_of("\\/");
  if (slash != std::string::npos) s = s.substr(slash + 1);
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Built on first use, because resetVersions already runs while the statics are being initialised.
std::map<std::string, VS_FIXEDFILEINFO>& versions() {
  static std::map<std::string, VS_FIXEDFILEINFO> v;
  return v;
}

// Each argument packs two 16-bit numbers, high word first: ms 0x00060000 is version 6.0.
VS_FIXEDFILEINFO fixed(uint32_t ms, uint32_t ls) {
  VS_FIXEDFILEINFO f{};
  f.dwSignature = static_cast<DWORD>(VS_FFI_SIGNATURE);
  f.dwStrucVersion = VS_FFI_STRUCVERSION;
  f.dwFileVersionMS = f.dwProductVersionMS = ms;
  f.dwFileVersionLS = f.dwProductVersionLS = ls;
  f.dwFileOS = 0x40004;   // VOS_NT_WINDOWS32
  f.dwFileType = 2;       // VFT_DLL
  return f;
}

void resetVersions() {
  versions().clear();
  versions()["comctl32.dll"] = fixed(0x00060000, 0);
}
// The comma expression fills the table at start-up, then registers the same function for later
// resets.
const bool g_registered = (resetVersions(), hs::registerReset(resetVersions), true);

// A version block: a small header, then the fixed part.
struct Block {
  WORD length;
  WORD valueLength;
  WORD type;
  // Exactly fits the 15 characters of "VS_VERSION_INFO" and the null that strcpy adds.
  char key[16];
  VS_FIXEDFILEINFO value;
};

// Points into the map, so the result holds until the entry is erased or the table is reset.
const VS_FIXEDFILEINFO* find(LPCSTR file) {
  auto it = versions().find(lowerName(file));
  return it == versions().end() ? nullptr : &it->second;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR file, DWORD* handle) {
  if (handle) *handle = 0;
  if (!find(file)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return 0;
  }
  return sizeof(Block);
}

BOOL GetFileVersionInfoA(LPCSTR file, DWORD, DWORD size, void* data) {
  const VS_FIXEDFILEINFO* f = find(file);
  if (!f || !data || size < sizeof(Block)) {
    SetLastError(f ? ERROR_INSUFFICIENT_BUFFER : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
  }
  Block b{};
  b.length = sizeof(Block);
  b.valueLength = sizeof(VS_FIXEDFILEINFO);
  std::strcpy(b.key, "VS_VERSION_INFO");
  b.value = *f;
  std::memcpy(data, &b, sizeof b);
  return TRUE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, void** buffer, UINT* length) {
  if (!block || !subBlock || std::strcmp(subBlock, "\\") != 0 || !buffer) return FALSE;
  auto* b = static_cast<const Block*>(block);
  // The answer points into the caller's block and lives no longer than that block.
  if (b->value.dwSignature != static_cast<DWORD>(VS_FFI_SIGNATURE)) return FALSE;
  *buffer = const_cast<VS_FIXEDFILEINFO*>(&b->value);
  if (length) *length = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}

namespace hs {
void setFileVersion(const std::string& fileName, uint32_t ms, uint32_t ls) {
  // Version 0.0 takes the library out of the table, so GetFileVersionInfoSizeA then returns 0 for
  // it.
  if (ms == 0 && ls == 0) versions().erase(lowerName(fileName.c_str()));
  else versions()[lowerName(fileName.c_str())] = fixed(ms, ls);
}
}  // namespace hs
