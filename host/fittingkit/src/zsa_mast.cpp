// The masters of design-data items (see zsa_mast.h).
#include "zsa_mast.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

// Reads comma-separated masters into memory and hands them out as records or names. The item and
// unit masters load everything in GetFirstRecord and then step through it with GetNextRecord. The
// user names are loaded by OpenFile, changed in memory, and reach the disk only in CloseFile after
// an open for writing.
std::string mastersFolder() { return std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "Bzi_kmt\\"; }

// The comma-separated fields of each line of a text file; false when it cannot be read.
bool readLines(const std::string& path, size_t fields, std::vector<std::vector<std::string>>* out) {
  std::ifstream in(hs::mapPath(path), std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line) && out->size() < 4096;) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    // Stops one field short so that the last field takes the rest of the line, commas included.
    // With four fields, "1,2,3" is kept with an empty last field, while "1,2" yields only three
    // and is dropped.
    for (std::string item; f.size() + 1 < fields && std::getline(ss, item, ',');) f.push_back(item);
    std::string rest;
    std::getline(ss, rest);
    f.push_back(rest);
    if (f.size() == fields) out->push_back(f);
  }
  return true;
}

// Takes a whole decimal number from 0 to 255; "256", "12x" and an empty field are refused and
// leave `out` as it was.
bool byteOf(const std::string& s, uint8_t* out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end || v < 0 || v > 255) return false;
  *out = uint8_t(v);
  return true;
}

// Cuts text that is too long to N - 1 characters and always ends it with a zero.
template <size_t N>
void put(char (&dst)[N], const std::string& s) {
  std::snprintf(dst, N, "%s", s.c_str());
}

template <class Rec>
int next(const std::vector<Rec>& recs, size_t* pos, Rec* out) {
  if (*pos >= recs.size()) return 0;
  *out = recs[(*pos)++];
  return 1;
}

}  // namespace

// Returns 1 with a record, 0 when no usable line exists and -1 when the file cannot be read. Each
// call reloads the file and restarts the walk.
int ZSA_CItemMast::GetFirstRecord(tagZSA_ItemMastRec* rec) {
  m_recs.clear();
  m_pos = 0;
  std::vector<std::vector<std::string>> lines;
  m_ok = readLines(mastersFolder() + "SIYOITEM.KMT", 4, &lines);
  if (!m_ok) return -1;
  for (const auto& f : lines) {
    tagZSA_ItemMastRec r{};
    uint8_t user = 0;
    // A line with a bad number is skipped without failing the load.
    if (!byteOf(f[0], &r.classCode) || !byteOf(f[1], &r.itemNo) || !byteOf(f[2], &user)) continue;
    r.kind = 1;
    r.userFlag = user ? 1 : 0;
    put(r.name, f[3]);
    m_recs.push_back(r);
  }
  return GetNextRecord(rec);
}

int ZSA_CItemMast::GetNextRecord(tagZSA_ItemMastRec* rec) { return m_ok ? next(m_recs, &m_pos, rec) : -1; }

int ZSA_CUnitMast::GetFirstRecord(tagZSA_UnitMastRec* rec) {
  m_recs.clear();
  m_pos = 0;
  std::vector<std::vector<std::string>> lines;
  m_ok = readLines(mastersFolder() + "SIYOUNIT.KMT", 4, &lines);
  if (!m_ok) return -1;
  for (const auto& f : lines) {
    tagZSA_UnitMastRec r{};
    if (!byteOf(f[0], &r.group) || !byteOf(f[1], &r.unit)) continue;
    // A row with unit number 0 is kept, but not marked as a unit.
    r.isUnit = r.unit != 0 ? 1 : 0;
    put(r.symbol, f[2]);
    put(r.name, f[3]);
    m_recs.push_back(r);
  }
  return GetNextRecord(rec);
}

int ZSA_CUnitMast::GetNextRecord(tagZSA_UnitMastRec* rec) { return m_ok ? next(m_recs, &m_pos, rec) : -1; }

// The path follows the current equipment at each call, so that must not change between OpenFile
// and CloseFile, or the names are saved under another file name.
std::string ZSA_CItemUsrMast::FilePath() {
  const int equip = BGB_sCSys.curEquip;
  const char first = equip == 5 ? 'A' : equip == 6 ? 'S' : '?';
  return std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + first + "sAtUsr.kmt";
}

// An unreadable file still counts as opened, with an empty list, so a first write can create it.
int ZSA_CItemUsrMast::OpenFile(int read) {
  m_names.clear();
  m_mode = read ? 1 : 0;
  std::vector<std::vector<std::string>> lines;
  if (readLines(FilePath(), 2, &lines)) {
    for (const auto& f : lines) {
      uint8_t no = 0;
      if (byteOf(f[0], &no)) m_names.emplace_back(no, f[1]);
    }
  }
  return 1;
}

// Clears `name` first, so an unknown item gives an empty string along with 0.
int ZSA_CItemUsrMast::GetItemName(int itemNo, CString* name) const {
  if (name) *name = "";
  for (const auto& [no, n] : m_names)
    if (no == itemNo) {
      if (name) *name = n.c_str();
      return 1;
    }
  return 0;
}

// Works only between an open for writing and CloseFile; a null name is stored as empty.
int ZSA_CItemUsrMast::WriteItemName(int itemNo, const char* name) {
  if (m_mode != 0 || itemNo < 0 || itemNo > 255) return 0;
  for (auto& [no, n] : m_names)
    if (no == itemNo) {
      n = name ? name : "";
      return 1;
    }
  m_names.emplace_back(itemNo, name ? name : "");
  return 1;
}

int ZSA_CItemUsrMast::CloseFile() {
  if (m_mode == 0) {
    // The whole list replaces the file, which is why OpenFile loads the existing names for writing
    // too. Item 0 is held in memory but not saved.
    std::ofstream out(hs::mapPath(FilePath()), std::ios::binary | std::ios::trunc);
    for (const auto& [no, n] : m_names)
      if (no != 0) out << no << ',' << n << "\r\n";
  }
  m_mode = -1;
  return 1;
}
