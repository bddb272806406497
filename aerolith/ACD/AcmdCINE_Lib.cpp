// The maker stock library of "cinet": the library a run writes into is found among the
// registered libraries of the maker (same registration folder, name and classification kind)
// or named and created; the free space of its drive is checked before each part.
#include <cctype>
#include <cstdio>
#include <string>

#include "ACD_CBunruiTable.h"
#include "AcmdCINE.h"
#include "blib_disk.h"
#include "cif_subset_sel.h"
#include "cif_uniquename.h"
#include "framekit.h"
#include "lfile.h"
#include "win32/win32.h"
#include "zco_comp.h"
#include "zsa_attrtable.h"
#include "zsa_maker.h"

// acmdCinetSelectLibrary settles the part file and database of a run: it takes a registered
// library that fits or works out new names, then makes whatever is lacking, be it the part file,
// the database, its registry entry or a library of the right classification kind. Part file and
// database share a path and differ in the extension, and a file name is taken as 12 characters (8,
// a dot and 3), hence the cuts by 12, 4 and 3. The registry is read again for each question, so
// entries written in between are seen.
ACMD_SOURCE_INFO(".\\ACD\\AcmdCINE_Lib");

namespace {

std::string upper(std::string s) {
  // The cast matters for double-byte text: toupper is undefined for the negative values that a
  // plain char can have.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A path compared as Windows compares it: without regard to case, either slash.
std::string pathKey(std::string s) {
  for (char& c : s) c = c == '/' ? '\\' : char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

int readKind(const CString& db, int* kind) {
  ACD_CBunruiTable table;
  return table.ReadKind(db, kind);
}

// Creates the library database D with its attribute table and classification kind, and fills
// the registry object with it.
void createLibrary(const CString& db, const CString& name, const CString& code, int kind, CIF_SUBMANAccess* reg) {
  // The database file has to exist before the name and the tables can go into it. The registry
  // object is only filled here; the caller stores it with WriteData.
  CIF_SDB::CreateFile(db);
  {
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    if (sdb.Open(db, 1, 0, nullptr)) {
      sdb.SetSubsetMasterName(name);
      sdb.Close();
    }
  }
  ZSA_CAttrTable attrs;
  attrs.FileNameSet(db);
  attrs.CreateFile();
  // Kind 0, from a version outside 0 to 4, gets no classification table.
  if (kind == 1 || kind == 2) {
    ACD_CBunruiTable table;
    table.SetDatabasePath(db);
    if (!table.CreateTable(kind)) ACMD_ERR(0x1450);
  }
  reg->m_strPath = db;
  reg->m_strName = name;
  reg->m_strCode = code;
}

// Counts the registered codes with these fifth and sixth characters; the count becomes the running
// number of the next code, so the first one gets 00000.
int countCodes(char c5, char c6) {
  std::vector<tagACMD_CinetLibEntry> libs;
  acmdCinetRegistry(&libs);
  int n = 0;
  for (const tagACMD_CinetLibEntry& e : libs) {
    const std::string code = e.code.str();
    if (code.size() >= 6 && code[4] == c5 && code[5] == c6) ++n;
  }
  return n;
}

}  // namespace

int acmdCinetKindOfVersion(int versionCode) {
  if (versionCode == 0) return 1;
  if (versionCode >= 1 && versionCode <= 4) return 2;
  return 0;
}

// Every kind but 2 is treated as kind 1. A version outside 0 to 4 matches neither, so
// acmdCinetLibFind never finds a library for it.
bool acmdCinetKindMatches(int kind, int versionCode) {
  if (kind == 2) return versionCode >= 1 && versionCode <= 4;
  return versionCode == 0;
}

void acmdCinetRegistry(std::vector<tagACMD_CinetLibEntry>* out) {
  out->clear();
  CIF_SUBMANAccess reg(12);
  for (int r = reg.GetFirst(12, 0, 1); r == 0; r = reg.GetNext(1)) {
    const CIF_SUBSETKANRIINFO* info = reg.Current();
    if (!info) continue;
    tagACMD_CinetLibEntry e;
    e.code = info->code;
    e.path = info->path;
    CIF_SDB sdb(0x3FFF, 0, nullptr, 0);
    // The name comes from the library's own database; if that cannot be opened, the library is
    // still listed, with an empty name.
    if (sdb.Open(e.path, 0, 0, nullptr)) {
      e.name = sdb.GetSubsetMasterName();
      sdb.Close();
    }
    out->push_back(e);
  }
}

// The first library that passes every test wins. Its database is opened for the kind last, after
// the cheaper comparisons.
int acmdCinetLibFind(CString folder, CString searchCode, int versionCode, CString name, CString* dbPath,
                     CString* libCode) {
  const std::string k = searchCode.str().substr(0, 5), f = pathKey(folder.str());
  std::vector<tagACMD_CinetLibEntry> libs;
  acmdCinetRegistry(&libs);
  for (const tagACMD_CinetLibEntry& e : libs) {
    const std::string code = e.code.str(), path = e.path.str();
    if (code.size() < 5 || upper(code.substr(0, 5)) != upper(k) || path.size() < 12) continue;
    // Cutting 12 characters leaves the folder with its closing slash: C:\LIB\AMS01000.MDB gives
    // C:\LIB\, so the folder passed in must end in a slash too.
    if (pathKey(path.substr(0, path.size() - 12)) != f || e.name != name) continue;
    int kind = 1;
    if (!readKind(e.path, &kind)) continue;
    if (!acmdCinetKindMatches(kind, versionCode)) continue;
    if (dbPath) *dbPath = e.path;
    if (libCode) *libCode = e.code;
    return 1;
  }
  return 0;
}

int acmdCinetLibNewNames(const CString& partFile, int32_t capacity, const CString& libCode, CString* outPart,
                         CString* outDb, CString* outCode) {
  const std::string p = partFile.str(), q = libCode.str();
  char num[16];
  {
    ZCO_CComp file;
    if (!file.OpenFile(partFile)) {
      // The error code has to be read directly after the failed open, before another call can
      // replace it. Only a missing file may be created; one that exists but cannot be opened is
      // left alone.
      if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        ACMD_MARK(0x25E8);
        return 0;
      }
      if (!BCO_CComp::CreateFile(partFile, capacity, 0)) {
        ACMD_ERR(0x25EF);
        return 0;
      }
      if (!file.OpenFile(partFile)) {
        ACMD_ERR(0x25F5);
        // A new file that cannot be opened is removed again, so that it does not occupy the name.
        DeleteFileA(partFile);
        return 0;
      }
      file.CloseFile();
      // The code is five characters of libCode and a five-digit count: AMS01 and a count of 3 give
      // AMS0100003.
      std::snprintf(num, sizeof num, "%05d", q.size() >= 6 ? countCodes(q[4], q[5]) : 0);
      *outPart = partFile;
      *outDb = (p.substr(0, p.size() >= 4 ? p.size() - 4 : 0) + ".MDB").c_str();
      *outCode = (q.substr(0, 5) + num).c_str();
      return 1;
    }
    file.CloseFile();
  }
  // The name is taken: the next free number in the last three characters.
  if (p.size() < 12) return 0;
  // For AMS01000.NCP, b is the folder and s is AMS01; the loop then tries AMS01000, AMS01001 and
  // so on up to AMS01999.
  const std::string r = p.substr(p.size() - 12), b = p.substr(0, p.size() - 12), s = r.substr(0, 5);
  for (int i = 0; i <= 999; ++i) {
    std::snprintf(num, sizeof num, "%03d", i);
    const std::string part = b + s + num + ".NCP";
    // A name is free only when the check answers -1. It is reported without creating the file,
    // which acmdCinetSelectLibrary does afterwards.
    if (lfileCheckPath(part.c_str()) != -1) continue;
    *outPart = part.c_str();
    *outDb = (b + s + num + ".MDB").c_str();
    std::snprintf(num, sizeof num, "%05d", countCodes(r[4], r[5]));
    *outCode = (s + num).c_str();
    return 1;
  }
  return 0;
}

// Here 0 is success and -1 failure, the reverse of the functions around it that answer 1 or 0. An
// existing file keeps its content.
int acmdCinetPartFileEnsure(const CString& partFile, int32_t capacity) {
  ZCO_CComp file;
  if (file.OpenFile(partFile)) {
    file.CloseFile();
    return 0;
  }
  if (GetLastError() != ERROR_FILE_NOT_FOUND) {
    ACMD_MARK(0x14BB);
    return -1;
  }
  if (!BCO_CComp::CreateFile(partFile, capacity, 0)) {
    ACMD_ERR(0x14C2);
    return -1;
  }
  if (!file.OpenFile(partFile)) {
    ACMD_ERR(0x14C8);
    DeleteFileA(partFile);
    return -1;
  }
  file.CloseFile();
  return 0;
}

// Returns 1 when there is room, and 0 after the user has been told which drive is full.
int acmdCinetDiskSpaceCheck(const CString& dbPath) {
  if (blibGetDiskFreeSpace(dbPath, 0x100000) == 0) return 1;
  const std::string d = dbPath.str();
  // The drive is the first character of the path, or '?' for an empty path; the second element
  // ends the string.
  char drive[2] = {d.empty() ? '?' : char(std::toupper(static_cast<unsigned char>(d[0]))), 0};
  char text[256];
  std::snprintf(text, sizeof text,
                "%sドライブの残り容量が不足しています。\n空き容量を増やしてからコマンドを再実行して下さい。", drive);
  const char* inserts[] = {text, nullptr};
  acmdHostNotifyBegin();
  if (bmsgSet(0x50090001, 4, inserts, 0)) bmsgDispMsgBox(0);
  acmdHostNotifyEnd();
  return 0;
}

void acmdCinetSelectLibrary(const CString& folder, const CString& name, int32_t capacity, int versionCode,
                            const CString& workCode, tagACMD_CinetLibrary* out) {
  const std::string base = "AMS" + workCode.str();
  const std::string dir = folder.str();
  // The folder is joined without a separator, so it must come with its closing slash.
  CString part = (dir + base + ".NCP").c_str(), db = (dir + base + ".MDB").c_str();
  CString code = "AMS";
  int kind = acmdCinetKindOfVersion(versionCode);
  CString foundDb, foundCode;
  if (acmdCinetLibFind(folder, CString(base.c_str()), versionCode, name, &foundDb, &foundCode)) {
    db = foundDb;
    const std::string f = foundDb.str();
    part = (f.substr(0, f.size() - 3) + "NCP").c_str();
    code = foundCode;
  } else {
    code = (base + (versionCode >= 0 && versionCode <= 4 ? "00" : "99")).c_str();
    CString p2, d2, c2;
    // If no free name is found, the names built above stay in use.
    if (acmdCinetLibNewNames(part, capacity, code, &p2, &d2, &c2)) {
      part = p2;
      db = d2;
      code = c2;
    }
  }
  // This makes the file for a name that acmdCinetLibNewNames only reported, and also for a
  // registered library whose part file is gone.
  acmdCinetPartFileEnsure(part, capacity);
  if (lfileCheckPath(db) != 0) {
    CIF_SUBMANAccess reg(static_cast<const char*>(cifSubsetFolder()), 1, 0);
    createLibrary(db, name, code, kind, &reg);
    if (reg.WriteData(1) != 0) ACMD_ERR(0x1460);
  } else {
    std::vector<tagACMD_CinetLibEntry> libs;
    acmdCinetRegistry(&libs);
    const tagACMD_CinetLibEntry* entry = nullptr;
    for (const tagACMD_CinetLibEntry& e : libs)
      if (upper(e.code.str()) == upper(code.str())) entry = &e;
    if (!entry) {
      // A database that no registry entry names is made again, with an empty part file.
      DeleteFileA(db);
      CIF_SUBMANAccess reg(static_cast<const char*>(cifSubsetFolder()), 1, 0);
      createLibrary(db, name, code, kind, &reg);
      if (reg.WriteData(1) != 0) ACMD_ERR(0x1461);
      // The old part file goes along with its database, as the new database would know none of the
      // parts in it.
      DeleteFileA(part);
      acmdCinetPartFileEnsure(part, capacity);
    } else {
      int have = 1;
      // A library of another kind is left untouched, and the run gets one of its own under a
      // unique file name.
      if (readKind(db, &have) && have != kind) {
        CString unique;
        const std::string host = workCode.str().substr(0, 2);
        if (cifGetUniqueSbFileName(folder, 12, &unique, nullptr, nullptr, host.c_str(), 0)) {
          db = unique;
          const std::string u = unique.str();
          part = (u.substr(0, u.size() - 3) + "NCP").c_str();
          acmdCinetPartFileEnsure(part, capacity);
          CIF_SUBMANAccess reg(static_cast<const char*>(cifSubsetFolder()), 1, 0);
          createLibrary(db, name, code, kind, &reg);
          if (reg.WriteData(1) != 0) ACMD_ERR(0x1462);
        }
      }
    }
  }
  out->partFile = part;
  out->database = db;
  out->name = name;
  out->code = code;
  out->expectedKind = kind;
}

// The order of the result is a ranking, since showAttributes takes the first library that has
// rows: first the one coded AMS, maker and 00000, then those named after the maker. The maker is
// read from characters 6 and 7, where acmdCinetPartCode puts it.
int acmdCinetLibsOfPart(const char* partCode, std::vector<CString>* paths) {
  paths->clear();
  if (!partCode || !*partCode) return 0;
  const std::string x = partCode;
  const std::string maker = x.size() >= 8 ? x.substr(6, 2) : std::string();
  const std::string key = "AMS" + maker + "00000";
  std::string common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!common.empty() && common.back() != '\\' && common.back() != '/') common += '\\';
  auto full = [&](const CString& p) {
    const std::string s = p.str();
    // A bare 12-character file name lies in the common data folder; anything else is taken as a
    // complete path.
    return CString(s.size() == 12 && s.find_first_of("\\/") == std::string::npos ? (common + s).c_str() : s.c_str());
  };
  std::vector<tagACMD_CinetLibEntry> libs;
  acmdCinetRegistry(&libs);
  for (const tagACMD_CinetLibEntry& e : libs)
    if (upper(e.code.str()) == upper(key)) paths->push_back(full(e.path));
  ZSA_CMakerMast mast;
  CString name;
  // Without a two-character maker, or with one the master does not know, the search by name is
  // left out.
  if (maker.size() != 2 || !mast.GetMakerName(maker.c_str(), &name)) return int(paths->size());
  const std::string stock = name.str() + "ﾒｰｶｰｽﾄｯｸ";
  for (const tagACMD_CinetLibEntry& e : libs)
    if (e.name.str() == stock) paths->push_back(full(e.path));
  return int(paths->size());
}
