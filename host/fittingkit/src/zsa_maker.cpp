// The maker master (see zsa_maker.h).
#include "zsa_maker.h"

#include <fstream>
#include <string>
#include <vector>

#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

// Looks up a maker by stem or by host code in a text file of `stem,host,name` lines. Each lookup
// with a non-empty key reads the file again, so nothing is cached between calls, and the first
// matching line wins.
struct Maker {
  std::string stem, host, name;
};

std::vector<Maker> readMaster() {
  std::vector<Maker> out;
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (dir.empty()) return out;
  if (dir.back() != '\\' && dir.back() != '/') dir += '\\';
  std::ifstream in(hs::mapPath(dir + ZSA_CMakerMast::FileName()), std::ios::binary);
  std::string line;
  // The cap counts accepted lines, not skipped ones.
  while (out.size() < 10000 && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first two commas split the line, so the name may itself contain commas.
    const size_t a = line.find(','), b = a == std::string::npos ? a : line.find(',', a + 1);
    if (b == std::string::npos || line.size() > 512) continue;
    out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
  }
  return out;
}

}  // namespace

// Returns 0 and leaves `hostCode` untouched when nothing matches, which includes a master that
// could not be read.
int ZSA_CMakerMast::StemCodeToRillCode(const char* stem, CString* hostCode) {
  if (!stem || !*stem) return 0;
  for (const Maker& m : readMaster())
    if (m.stem == stem) {
      if (hostCode) *hostCode = m.host.c_str();
      return 1;
    }
  return 0;
}

int ZSA_CMakerMast::GetMakerName(const char* hostCode, CString* name) {
  if (!hostCode || !*hostCode) return 0;
  for (const Maker& m : readMaster())
    if (m.host == hostCode) {
      if (name) *name = m.name.c_str();
      return 1;
    }
  return 0;
}
