// The library side of the unit deletion and maintenance steps (see ACD_UnitMaint.h).
#include "ACD_UnitMaint.h"

#include <cctype>

#include "ACD_UnitLib.h"
#include "ACD_UnitStd.h"
#include "ACD_UnitYoto.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"
#include "zco_comp.h"

namespace {

struct Entry {
  CString code, name, path;
};

std::vector<Entry> entries(int mask) {
  std::vector<Entry> out;
  CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
  for (int r = list.GetFirst(mask, 0, 1); r == 0; r = list.GetNext(1)) out.push_back({list.m_strCode, list.m_strName, list.m_strPath});
  return out;
}

char letter(const CString& code, int i) { return code.GetLength() > i ? char(std::toupper(static_cast<unsigned char>(code.str()[size_t(i)]))) : 0; }

CString copyCode(const CString& code) {
  std::string c = code.str();
  if (c.size() > 1) c[1] = 'X';
  return CString(c.c_str());
}

// Whether a new file can be made in the folder of the path.
bool folderWritable(const CString& path) {
  const std::string p = path.str();
  const size_t at = p.find_last_of("\\/");
  const std::string probe = (at == std::string::npos ? std::string() : p.substr(0, at + 1)) + "~unitprobe.tmp";
  CFile f;
  if (!f.Open(probe.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
  f.Close();
  DeleteFileA(probe.c_str());
  return true;
}

// Whether a path that an entry of the control master holds lies in the unit folder: the
// folder's own path (separators and case aside) followed by names that stay below it. Only such
// a path is copied beside or deleted; an entry can name any file.
bool inUnitFolder(const CString& path) {
  const auto plain = [](std::string s) {
    for (char& c : s) c = c == '/' ? '\\' : char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string folder = plain(acdUnitFolder().str()), p = plain(path.str());
  if (p.size() <= folder.size() || p.compare(0, folder.size(), folder) != 0) return false;
  const std::string rest = p.substr(folder.size());
  if (rest.find(':') != std::string::npos) return false;
  for (size_t start = 0; start <= rest.size();) {
    size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    const std::string name = rest.substr(start, end - start);
    // A name of dots and blanks alone is "." or ".." on Windows.
    if (!name.empty() && name.find_first_not_of(". ") == std::string::npos) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

int acmdUnitMakeMaintCopies() {
  int made = 0;
  for (const Entry& e : entries(27)) {
    if (letter(e.code, 1) != 'U' || letter(e.code, 2) != 'D' || !inUnitFolder(e.path)) continue;
    const CString copy = acdUnitSwapExtension(e.path, "TMP");
    if (!CopyFileA(e.path, copy, FALSE)) continue;
    CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
    list.m_strCode = copyCode(e.code);
    list.m_strName = e.name;
    list.m_strPath = copy;
    list.DeleteData(1);
    if (list.WriteData(1) == 0) ++made;
  }
  return made;
}

int acmdUnitRemoveMaintCopies() {
  int removed = 0;
  for (const Entry& e : entries(27)) {
    if (letter(e.code, 1) != 'X' || letter(e.code, 2) != 'D') continue;
    if (inUnitFolder(e.path) && GetFileAttributesA(e.path) != INVALID_FILE_ATTRIBUTES) DeleteFileA(e.path);
    CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
    list.m_strCode = e.code;
    if (list.DeleteData(1) == 0) ++removed;
  }
  return removed;
}

int acmdUnitCountSharing(const CString& code, const CString&, std::vector<CString>* names) {
  int count = 0;
  for (const Entry& e : entries(18)) {
    CIF_SDB sdb(0x3FFF, 0, nullptr, 0);
    if (!sdb.Open(e.path, 0, 0, nullptr)) continue;
    bool listed = false;
    for (sdb.MoveFirst(); !sdb.IsEOF(); sdb.MoveNext()) {
      if (sdb.m_RecKind != 4 || sdb.m_PartCode.CompareNoCase(code) != 0) continue;
      ++count;
      if (names && !listed) names->push_back(e.name);
      listed = true;
    }
  }
  return count > 1 ? 1 : 0;
}

int acmdUnitDeleteOne(const CString& code, const CString& compFile, const CString& library) {
  const CString db = acdUnitSwapExtension(compFile, "MDB");
  if (!folderWritable(compFile)) {
    acdUnitMessage(0x50040091);
    return 0;
  }
  {
    ZCO_CComp comp;
    if (!comp.OpenFile(compFile)) return 0;
    comp.CloseFile();
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    if (!sdb.Open(db, 1, 0, nullptr)) return 0;
    sdb.Close();
  }
  cifCompImageDel(code, db, nullptr);
  // The unit's record in the library it was chosen from and in the all-units library.
  const CString libraries[2] = {db, library};
  for (int i = 0; i < 2; ++i) {
    const CString& lib = libraries[i];
    if (lib.IsEmpty() || (i == 1 && lib.CompareNoCase(db) == 0)) continue;
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    if (!sdb.Open(lib, 1, 0, nullptr)) continue;
    if (sdb.DelDataAndBunrui(code, 0, "", 0) == 1) {
      acdUnitMessage(0x500A8000, "ユニット", "更新");
      return 0;
    }
  }
  {
    ACD_CUnitYotoTbl table;
    table.SetDBPath(db);
    if (table.OpenRetry(dbOpenDynaset, nullptr, dbInconsistent) && !table.DeleteCode(code)) {
      table.Close();
      acdUnitMessage(0x500A8000, "ユニット", "更新");
      return 0;
    }
  }
  ZCO_CComp comp;
  if (comp.OpenFile(compFile)) {
    std::string base = code.str();
    if (base.size() > 1) base[1] = '0';
    if (comp.GetBase(base.c_str())) comp.DelBase(base.c_str());
    comp.CloseFile();
  }
  return 1;
}
