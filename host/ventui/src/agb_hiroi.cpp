// The take-off entry tables (see agb_hiroi.h).
#include "agb_hiroi.h"

#include <array>
#include <fstream>

#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

struct Tables {
  std::array<AGB_HiroiEntryTable, AGB_HIROI_TABLE_COUNT> tables;
  std::string folder;   // the data folder they were read from
  bool read = false;
};

Tables& tables() {
  static Tables t;
  return t;
}

// A restarted host reads the tables again when they are next asked for.
const bool kRegistered = [] {
  hs::registerReset([] { tables() = Tables{}; });
  return true;
}();

// The folder and the read flag are set before the file is opened, so an absent file leaves the
// tables empty and is not tried again until the folder changes or the host restarts.
void readTables(Tables& t, const std::string& folder) {
  for (auto& table : t.tables) table.RemoveAll();
  t.folder = folder;
  t.read = true;
  if (folder.empty()) return;
  std::string dir = folder;
  if (dir.back() != '\\' && dir.back() != '/') dir += '\\';
  std::ifstream in(hs::mapPath(dir + AGB_HIROI_FILE), std::ios::binary);
  std::string line;
  for (int lines = 0; lines < 100000 && std::getline(in, line); ++lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';' || line.size() > 1024) continue;
    // Only the first two commas split the line, so a value may hold commas itself: "0,A,x,y"
    // stores "x,y" under the key "A" of table 0.
    const size_t a = line.find(','), b = a == std::string::npos ? a : line.find(',', a + 1);
    if (b == std::string::npos || a == 0) continue;
    const std::string number = line.substr(0, a);
    // Digits only, and at most two of them, so std::stoi below can neither throw nor overflow.
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 2) continue;
    const int n = std::stoi(number);
    if (n < 0 || n >= AGB_HIROI_TABLE_COUNT) continue;
    t.tables[size_t(n)].SetValue(line.substr(a + 1, b - a - 1).c_str(), line.substr(b + 1).c_str());
  }
}

}  // namespace

int AGB_HiroiEntryTable::GetValue(const char* key, CString& out, const char* def) const {
  auto it = key ? m_entries.find(key) : m_entries.end();
  if (it == m_entries.end()) {
    out = def ? def : "";
    return 0;
  }
  out = it->second.c_str();
  return 1;
}

void AGB_HiroiEntryTable::SetValue(const char* key, const char* value) {
  if (!key) return;
  m_entries[key] = value ? value : "";
}

AGB_HiroiEntryTable* agbHiroiEntryTable(int n) {
  if (n < 0 || n >= AGB_HIROI_TABLE_COUNT) return nullptr;
  Tables& t = tables();
  const std::string folder = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  // A changed data folder empties and refills the same static tables, so a pointer handed out
  // earlier stays valid but then shows the new folder's entries.
  if (!t.read || folder != t.folder) readTables(t, folder);
  return &t.tables[size_t(n)];
}
