// The old-symbol conversion of the user libraries (see AIF_SubSym.h).
#include "AIF_SubSym.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <strings.h>
#include <vector>

#include "aif_oldsymbol.h"
#include "cif_tempfile.h"
#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "framekit.h"
#include "win32/win32.h"
#include "win32/winsys.h"

namespace {

constexpr const char* kMarkTable = "再編成";
constexpr const char* kMark = "旧シンボル";
constexpr const char* kTable = "ｻﾌﾞｾｯﾄ";
constexpr const char* kSystemLibrary = "ASS0000002";

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string leafName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A library of the library folder itself: a plain file name below the folder, nothing that
// leads out of it.
bool inLibraryFolder(const std::string& path, const std::string& folder) {
  if (path.size() <= folder.size() || upper(path.substr(0, folder.size())) != upper(folder)) return false;
  const std::string rest = path.substr(folder.size());
  return rest.find_first_of("\\/") == std::string::npos && rest != "." && rest != "..";
}

// The codes of the system symbol library (its parts).
bool systemCodes(std::vector<std::string>* out) {
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "ASS00002.MDB";
  try {
    hs::dao::Database db;
    db.open(path, true);
    if (!db.hasTable(kTable)) return false;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + kTable + "]", 0);
    for (; !r.isEOF(); r.moveNext()) out->push_back(upper(r.getField("部品コード").asText()));
    return true;
  } catch (const hs::dao::Error&) {
    return false;
  }
}

// The references of the library to old codes of the system symbol library rewritten in the
// file; true when a record changed.
bool rewrite(const std::string& file, const std::map<CString, CString>& table, const std::vector<std::string>& system) {
  hs::dao::Database db;
  db.open(file, false);
  if (!db.hasTable(kTable)) return false;
  bool changed = false;
  for (const auto& [oldCode, newCode] : table) {
    const std::string from = upper(static_cast<const char*>(oldCode));
    // The system symbol library still has the old symbol: the reference stays.
    if (std::find(system.begin(), system.end(), from) != system.end()) continue;
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
    for (; !r.isEOF(); r.moveNext()) {
      if (upper(r.getField("部品コード").asText()) != from) continue;
      if (upper(r.getField("元ライブラリコード").asText()) != kSystemLibrary) continue;
      r.edit();
      r.setField("部品コード(表示用)", std::string(newCode));
      r.setField("部品コード", std::string(newCode));
      r.update();
      changed = true;
    }
  }
  return changed;
}

}  // namespace

bool aifIsOldSymbolConverted(const std::string& library) {
  try {
    hs::dao::Database db;
    db.open(library, true);
    if (!db.hasTable(kMarkTable)) return false;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + kMarkTable + "]", 0);
    for (; !r.isEOF(); r.moveNext())
      if (r.getField(kMarkTable).asText() == kMark) return true;
  } catch (const hs::dao::Error&) {
  }
  return false;
}

bool aifMarkOldSymbolConverted(const std::string& library) {
  try {
    hs::dao::Database db;
    db.open(library, false);
    if (!db.hasTable(kMarkTable)) {
      hs::dao::FieldDef f;
      f.name = kMarkTable;
      f.type = dbText;
      f.size = 50;
      f.attributes = dbVariableField;
      f.required = true;
      f.allowZeroLength = false;
      f.collatingOrder = dbSortGeneral;
      db.createTable(kMarkTable, {f});
    }
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, std::string("[") + kMarkTable + "]", 0);
    for (; !r.isEOF(); r.moveNext())
      if (r.getField(kMarkTable).asText() == kMark) return false;
    r.addNew();
    r.setField(kMarkTable, std::string(kMark));
    r.update();
    return true;
  } catch (const hs::dao::Error&) {
    return false;
  }
}

bool aifOpenSymbolWorkDB(std::vector<std::string>* system, char* tempDir, size_t size) {
  if (!system || !tempDir || size == 0) return false;
  // Already prepared: the symbols read and the folder standing.
  if (tempDir[0] && GetFileAttributesA(tempDir) != INVALID_FILE_ATTRIBUTES) return true;
  system->clear();
  if (!systemCodes(system)) return false;
  if (!cifCreateTempDir(tempDir, size)) {
    system->clear();
    tempDir[0] = '\0';
    return false;
  }
  return true;
}

int aifConvertOldSymbols() {
  const std::string folder = static_cast<const char*>(cifSubsetFolder());
  const std::string common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  CIF_Subset_DB libs;
  libs.Load();
  bool prepared = false;
  std::vector<std::string> system;
  const std::map<CString, CString>* table = nullptr;
  char tempDir[MAX_PATH] = {0};
  for (int i = 0; i < libs.GetSubsetNum(); ++i) {
    const CIF_SUBSETKANRIINFO* lib = libs.GetSubsetPtr(i);
    const std::string path = lib->path;
    if (strcasecmp(lib->code, kSystemLibrary) == 0 || !inLibraryFolder(path, folder)) continue;
    if (aifIsOldSymbolConverted(path)) continue;
    {
      // A library that cannot be read is left for the next time.
      hs::dao::Database probe;
      try {
        probe.open(path, true);
      } catch (const hs::dao::Error&) {
        continue;
      }
    }
    if (!prepared) {
      // The system symbol library, a folder for the copies and the old-symbol table; without
      // any of them nothing is converted.
      if (!aifOpenSymbolWorkDB(&system, tempDir, sizeof tempDir)) return 1;
      table = aifSubsetOldSymbolTable();
      if (!table) {
        cifDeleteTempFiles(tempDir);
        return 1;
      }
      prepared = true;
    }
    char copy[MAX_PATH] = {0};
    if (!cifGetTempFileName(tempDir, copy)) continue;
    if (!CopyFileA(path.c_str(), copy, FALSE)) {
      DeleteFileA(copy);
      continue;
    }
    bool changed = false;
    try {
      changed = rewrite(copy, *table, system);
    } catch (const hs::dao::Error&) {
      DeleteFileA(copy);
      continue;
    }
    if (changed) {
      // The user's library is kept as it was before it is replaced.
      const std::string backup = common + "SymOld\\";
      CreateDirectoryA(backup.c_str(), nullptr);
      CreateDirectoryA((backup + "UsrDesk\\").c_str(), nullptr);
      if (!CopyFileA(path.c_str(), (backup + "UsrDesk\\" + leafName(path)).c_str(), FALSE)) {
        DeleteFileA(copy);
        continue;
      }
      aifMarkOldSymbolConverted(copy);
      CopyFileA(copy, path.c_str(), FALSE);
    } else if (aifMarkOldSymbolConverted(copy)) {
      CopyFileA(copy, path.c_str(), FALSE);
    }
    DeleteFileA(copy);
  }
  // The folder of the copies goes with whatever a failed copy left in it.
  if (tempDir[0]) cifDeleteTempFiles(tempDir);
  return 1;
}
