// The unit folder and its files (see ACD_UnitLib.h).
#include "ACD_UnitLib.h"

#include <vector>

#include "ACD_UnitStd.h"

#include <cstdio>
#include <string>

#include "cif_subset_sel.h"
#include "framekit.h"
#include "lfile.h"
#include "lfile_subdir.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"
#include "zco_comp.h"

const char ACD_UNIT_ALL_NAME[] = "全ユニット(ユニット実体データ)";

namespace {

bool exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

CString acdUnitFolder() {
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return CString((dir + "Other\\Unit\\").c_str());
}

CString acdUnitFile(const char* name) { return acdUnitFolder() + (name ? name : ""); }

CString acdUnitListMaster() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%cSubCtrl.MST", ACD_UNIT_KEY);
  return acdUnitFile(buf);
}

CString acdUnitSwapExtension(const CString& path, const char* three) {
  const std::string p = path.str();
  if (p.size() < 3) return path;
  return CString((p.substr(0, p.size() - 3) + three).c_str());
}

bool acdUnitPlainName(const char* name) {
  if (!name || !*name) return false;
  const std::string n = name;
  return n.find_first_of("\\/:") == std::string::npos && n.find("..") == std::string::npos;
}

int acmdUnitPrepareLibrary() {
  // The common-data folder may lack "Other" too.
  if (lfileCheckPath(acdUnitFolder()) != 1 && !lfileCreateSubDir(acdUnitFolder())) return 0;
  const CString second = acdUnitSecondMaster();
  if (!exists(second)) {
    // Made empty; a failure is passed over.
    CFile file;
    if (file.Open(second, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary)) file.Close();
  }
  acmdUnitEnsureLibrary(0);
  return 1;
}

int acmdUnitEnsureLibrary(int check) {
  const CString lib = acdUnitAllLibrary();
  if (!exists(lib)) {
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    if (!CIF_SDB::CreateFile(lib) || !sdb.Open(lib, 1, 0, nullptr)) return 0;
    sdb.SetSubsetMasterName(ACD_UNIT_ALL_NAME);
    sdb.Close();
    CIF_SUBMANAccess master(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
    master.m_strCode = ACD_UNIT_ALL_CODE;
    master.m_strName = ACD_UNIT_ALL_NAME;
    master.m_strPath = lib;
    if (master.WriteData(1) == 1) return 0;
  }
  return acmdUnitEnsureComponentFile(check);
}

int acdUnitReorganisedCapacity(int capacity, int used) {
  int n = capacity, f = capacity - used;
  if (f > 4999) {
    while (f > 15000) {
      if (n > 10000) n -= 10000;
      if (f > 10000) f -= 10000;
      else break;
    }
  } else {
    n += 10000;
  }
  return n;
}

int acmdUnitReorganiseComponentFile() {
  CWaitCursor wait;
  const CString file = acdUnitCompFile(), temp = acdUnitFile("MUS00001.TMP");
  std::vector<std::string> codes;
  int capacity = 0, used = 0;
  {
    ZCO_CComp comp;
    if (!comp.OpenFile(file)) return 0;
    capacity = comp.GetCapacity();
    used = comp.GetUsedCount();
    codes = comp.GetCodes();
  }
  if (GetFileAttributesA(temp) != INVALID_FILE_ATTRIBUTES) DeleteFileA(temp);
  if (!BCO_CComp::CreateFile(temp, acdUnitReorganisedCapacity(capacity, used), 0)) return 0;
  for (const std::string& code : codes)
    if (!bcompCompAddFileToFile(file, temp, code.c_str())) {
      acdUnitMessage(0x500A8802);
      DeleteFileA(temp);
      return 0;
    }
  if (!DeleteFileA(file) || !MoveFileExA(temp, file, 0)) {
    DeleteFileA(temp);
    return 0;
  }
  acdUnitMessage(0x50048801);
  return 1;
}

int acmdUnitEnsureComponentFile(int check) {
  const CString file = acdUnitCompFile();
  int capacity = -1, used = 0;
  {
    ZCO_CComp comp;
    if (!comp.OpenFile(file)) {
      if (GetLastError() != ERROR_FILE_NOT_FOUND) return 0;
      return BCO_CComp::CreateFile(file, 10000, 0) ? 1 : 0;
    }
    capacity = comp.GetCapacity();
    used = comp.GetUsedCount();
  }
  // A registration takes one base; with fewer than 100 free the user is asked to make room.
  const int needed = 1, free = capacity - used;
  if (!check || capacity < 0 || free >= 100) return 1;
  if (needed < 0 || free >= needed + 1) {
    if (acdUnitMessage(0x50098800) != 6) return 1;
  } else if (acdUnitMessage(0x50098803) != 6) {
    return 0;
  }
  acmdUnitReorganiseComponentFile();
  return 1;
}

void acdUnitEnsureListEntry() {
  CIF_SUBMANAccess list(acdUnitListMaster(), 0, ACD_UNIT_KEY);
  if (list.GetFirst(10, 0, 1) != 2) return;
  list.m_strPath = acdUnitAllLibrary();
  list.m_strCode = ACD_UNIT_ALL_CODE;
  list.m_strName = ACD_UNIT_ALL_NAME;
  list.WriteData(1);
}
