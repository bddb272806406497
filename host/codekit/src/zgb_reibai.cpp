// The branch kit of the refrigerant settings: which component a refrigerant branch of division 2
// places and where its component file lies.
#include <cstring>
#include <string>

#include "codekit.h"
#include "framekit.h"

namespace {

std::string text(const char* s, size_t cap) { return std::string(s, strnlen(s, cap)); }

void copyText(char* dst, const char* src, size_t size) {
  std::memset(dst, 0, size);
  if (src) std::strncpy(dst, src, size - 1);
}

// The SUBSET folder of the current equipment's common data, with its separator.
std::string subsetFolder() {
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return dir + "SUBSET\\";
}

}  // namespace

uint8_t ZGB_CReibai::GetBunkInfo(const char* library, std::string* name, std::string* file, int) const {
  const std::string code = text(kitCode, sizeof kitCode), lib = text(kitLibrary, sizeof kitLibrary);
  if (code.empty() || lib.empty()) return 255;
  // The library is a file name in the library folder, never a path out of it.
  for (char c : lib)
    if (c == '\\' || c == '/' || c == ':' || c == '.') return 255;
  std::string folder = library && *library ? library : subsetFolder();
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  if (name) *name = code;
  if (file) *file = folder + lib + ".NCP";
  return 0;
}

void ZGB_CReibai::GetBunkInfoSysComp(std::string* name, std::string* file) {
  if (name) *name = ZGB_REIBAI_SYS_KIT;
  if (file) *file = subsetFolder() + ZGB_REIBAI_SYS_KIT_LIBRARY + ".NCP";
}

void ZGB_CReibai::SetBunkInfo(const char* code, const char* library) {
  copyText(kitCode, code, sizeof kitCode);
  copyText(kitLibrary, library, sizeof kitLibrary);
}

std::string ZGB_CReibai::GetCompCode() const { return std::string(kitCode, strnlen(kitCode, sizeof kitCode)); }
void ZGB_CReibai::SetCompCode(const char* code) { copyText(kitCode, code, sizeof kitCode); }
std::string ZGB_CReibai::GetStockKeyCode() const {
  return std::string(kitLibrary, strnlen(kitLibrary, sizeof kitLibrary));
}
void ZGB_CReibai::SetStockKeyCode(const char* library) { copyText(kitLibrary, library, sizeof kitLibrary); }
