// The conversion tables of the drawing-exchange converter (see xlatekit.h): found by their
// extension in the conversion folder and known by the title on their first line.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "xlatekit.h"
#include "win32/win32_internal.h"

namespace {

constexpr std::size_t kTitleMax = 256;   // a longer first line is no title

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int bcnvFindFiles(const char* folder, std::vector<std::string>* names) {
  if (names) names->clear();
  if (!folder || !*folder || !names) return 0;
  std::error_code ec;
  const std::filesystem::path dir(hs::mapPath(folder));
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && lower(name.substr(name.size() - 4)) == ".dxt") names->push_back(hs::utf8ToCp932(name));
  }
  std::sort(names->begin(), names->end());
  return int(names->size());
}

int bcnvGetTableName(const char* path, std::string* title) {
  if (!path || !*path || !title) return 0;
  std::ifstream in(hs::mapPath(path), std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return 0;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || line.size() > kTitleMax) return 0;
  *title = line;
  return 1;
}

const char* bcnvGetDefTable(int kind) { return kind == 0 ? "DXFKWIZA.DXT" : ""; }
