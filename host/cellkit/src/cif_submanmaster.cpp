// cellkit: a library management list kept in a control master file of its own (the unit
// libraries' "MUSUBCTR.MST" and "MSubCtrl.MST"), read and written through CIF_SUBMANAccess.
#include <cctype>
#include <cstdio>
#include <fstream>

#include "cif_subset_sel.h"
#include "win32/win32_internal.h"

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// One character is replaced by one, so a position found in the result is also valid in the
// original text, as folderOf uses it.
std::string slashes(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

// The folder of a path, with its separator.
std::string folderOf(const std::string& path) {
  const size_t at = slashes(path).find_last_of('/');
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// A library file of the master's folder (directly in it, no step up or down).
bool inFolder(const std::string& path, const std::string& folder) {
  // For the folder "D:\EQ\" the path "d:/eq/MUD00001.MDB" passes and "D:\EQ\SUB\X.MDB" does not. A
  // master given without a folder has an empty one, and then no path passes.
  const std::string p = slashes(path), f = slashes(folder);
  if (f.empty() || p.size() <= f.size() || upper(p.substr(0, f.size())) != upper(f)) return false;
  const std::string name = p.substr(f.size());
  return name.find('/') == std::string::npos && name != "." && name != "..";
}

// Tabs part the fields and line ends part the entries of the master, so a field that held one
// would be read back as something else.
bool plainField(const std::string& s) { return s.find_first_of("\t\r\n") == std::string::npos; }

}  // namespace

// One bit comes from the second letter (S 1, M 4, otherwise 2) and one from the third (S 8,
// otherwise 16). "MUD00001" gives 2 + 16 = 18 and "AMS00001" gives 4 + 8 = 12. The first letter
// does not count, and a null or short text falls to 18. masterSeek tests these bits against its
// mask.
int cifLibraryKind(const char* codeOrName) {
  const std::string s = codeOrName ? upper(codeOrName) : std::string();
  const char second = s.size() > 1 ? s[1] : 0, third = s.size() > 2 ? s[2] : 0;
  return (second == 'S' ? 1 : second == 'M' ? 4 : 2) + (third == 'S' ? 8 : 16);
}

// Returns false only when the file is there but cannot be opened. Lines that do not fit are passed
// over, and as masterWrite and DeleteData write the file from m_entries, what is accepted here is
// also what the next write carries on.
bool CIF_SUBMANAccess::readMaster() {
  m_entries.clear();
  if (GetFileAttributesA(m_master.c_str()) == INVALID_FILE_ATTRIBUTES) return true;   // an empty list
  std::ifstream in(hs::mapPath(m_master), std::ios::binary);
  if (!in) return false;
  std::string text;
  // The last read is usually short and puts the stream in its fail state, yet its bytes count; the
  // loop therefore goes by gcount. It stops once 1 MiB has been gathered.
  char buf[4096];
  while (text.size() < (1u << 20) && in.read(buf, sizeof buf).gcount() > 0) text.append(buf, size_t(in.gcount()));
  const std::string folder = folderOf(m_master);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line is taken even without a line end.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line is code, name and path with tabs between them. One with fewer than two tabs or an
    // empty code is skipped, so e.code has a first letter to test below.
    const size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos || t1 == 0) continue;
    MasterEntry e{upper(line.substr(0, t1)), line.substr(t1 + 1, t2 - t1 - 1), line.substr(t2 + 1)};
    // Both texts go into the fixed arrays of CIF_SUBSETKANRIINFO with a closing zero, so a text as
    // long as its array would already be cut.
    if (e.code.size() >= sizeof(CIF_SUBSETKANRIINFO::code) || e.path.size() >= sizeof(CIF_SUBSETKANRIINFO::path)) continue;
    if (e.code[0] != m_letter || !inFolder(e.path, folder)) continue;
    m_entries.push_back(e);
  }
  return true;
}

bool CIF_SUBMANAccess::writeMaster() const {
  std::string text;
  for (const MasterEntry& e : m_entries) text += e.code + "\t" + e.name + "\t" + e.path + "\r\n";
  // Written beside and moved over the old master, so that a failure leaves the old one whole.
  const std::string temp = m_master + ".new";
  {
    std::ofstream o(hs::mapPath(temp), std::ios::binary | std::ios::trunc);
    o << text;
    // The flush brings a full disk to light while the old master is still untouched. The block
    // then closes the stream, since Windows does not move a file that is open for writing.
    if (!o.flush()) {
      DeleteFileA(temp.c_str());
      return false;
    }
  }
  if (!MoveFileExA(temp.c_str(), m_master.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temp.c_str());
    return false;
  }
  return true;
}

// Finds the next entry from the given index on that the mask admits and puts it into the public
// members and m_current. It returns 0, or 2 with m_pos at -1 when there is none.
int CIF_SUBMANAccess::masterSeek(int from) {
  for (size_t i = size_t(from < 0 ? 0 : from); i < m_entries.size(); ++i) {
    const MasterEntry& e = m_entries[i];
    // Both bits of the kind must lie in the mask. With 27, kind 18 leaves nothing over and is
    // taken, while kind 12 leaves 4 and is skipped.
    if ((cifLibraryKind(e.code.c_str()) & ~m_mask) != 0) continue;
    m_pos = int(i);
    m_strCode = e.code.c_str();
    m_strName = e.name.c_str();
    m_strPath = e.path.c_str();
    m_current = CIF_SUBSETKANRIINFO{};
    m_current.type = e.code.size() > 2 ? e.code[2] : 0;
    std::snprintf(m_current.code, sizeof m_current.code, "%s", e.code.c_str());
    std::snprintf(m_current.path, sizeof m_current.path, "%s", e.path.c_str());
    return 0;
  }
  m_pos = -1;
  return 2;
}

// The entry is made of the public members and must pass the same tests as readMaster applies, or
// it would be lost on the next reading. Returns 0 when written and 1 when refused or failed.
int CIF_SUBMANAccess::masterWrite() {
  const MasterEntry e{upper(std::string(m_strCode)), std::string(m_strName), std::string(m_strPath)};
  if (e.code.empty() || e.path.empty() || e.code[0] != m_letter || !plainField(e.code) || !plainField(e.name) ||
      !plainField(e.path) || e.code.size() >= sizeof(CIF_SUBSETKANRIINFO::code) ||
      e.path.size() >= sizeof(CIF_SUBSETKANRIINFO::path) || !inFolder(e.path, folderOf(m_master)))
    return 1;
  // The file is read again first, so that entries added since the last reading survive the
  // rewrite. This replaces m_entries, so a walk should be started anew after a write.
  if (!readMaster()) return 1;
  bool replaced = false;
  // Codes are kept in upper case on both sides, so a plain comparison finds the old entry, and its
  // place in the list is kept.
  for (MasterEntry& old : m_entries)
    if (old.code == e.code) old = e, replaced = true;
  if (!replaced) m_entries.push_back(e);
  return writeMaster() ? 0 : 1;
}

// Takes the entry named by m_strCode out of the control master; the library file stays. Returns 0
// when done, 2 when the code is not listed, and 1 without a master or when the file cannot be read
// or written.
int CIF_SUBMANAccess::DeleteData(int) {
  if (!HasMaster()) return 1;
  const std::string code = upper(std::string(m_strCode));
  if (!readMaster()) return 1;
  const size_t before = m_entries.size();
  std::erase_if(m_entries, [&](const MasterEntry& e) { return e.code == code; });
  // With nothing removed, the file is not rewritten.
  if (m_entries.size() == before) return 2;
  return writeMaster() ? 0 : 1;
}
