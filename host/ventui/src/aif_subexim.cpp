// Import and export of the air-conditioning parts libraries over cellkit's library recordset.
#include "aif_subexim.h"

#include <cctype>
#include <ctime>
#include <string>

#include "dao/jet.h"
#include "win32/win32.h"
#include "zsdb_subsetlog.h"

namespace {

std::string upperText(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Compares the path text only, ignoring case and the kind of slash: "c:/lib/a.mdb" equals
// "C:\LIB\A.MDB". A null path counts as empty.
bool sameFile(const char* a, const char* b) {
  std::string x = upperText(a ? a : ""), y = upperText(b ? b : "");
  for (std::string* t : {&x, &y})
    for (char& c : *t)
      if (c == '/') c = '\\';
  return x == y;
}

bool fileExists(const char* path) {
  const DWORD a = GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The code of the library a file is (the file's name when the library list does not know it).
std::string libraryCode(const char* path) {
  CIF_Subset_DB db;
  db.Load();
  for (int i = 0; i < db.GetSubsetNum(); ++i)
    if (sameFile(db.GetSubsetPtr(i)->path, path)) return db.GetSubsetPtr(i)->code;
  // Not in the list, so the code is built from the name without folder and last extension:
  // "C:\lib\Ass01.mdb" gives "ASS01".
  std::string p = path;
  const size_t slash = p.find_last_of("\\/");
  if (slash != std::string::npos) p = p.substr(slash + 1);
  const size_t dot = p.find_last_of('.');
  return upperText(dot == std::string::npos ? p : p.substr(0, dot));
}

// Copies the fields of the record `from` stands on. Both callers run it between AddNew and Update
// of `to`, so a field left out here would be lost in import and export alike.
void copyMembers(const CIF_SDB& from, CIF_SDB& to) {
  to.m_Dai = from.m_Dai;
  to.m_Chu = from.m_Chu;
  to.m_Sho = from.m_Sho;
  to.m_No = from.m_No;
  to.m_Biko = from.m_Biko;
  to.m_DispCode = from.m_DispCode;
  to.m_PartCode = from.m_PartCode;
  to.m_FileKey = from.m_FileKey;
  to.m_SrcLib = from.m_SrcLib;
  to.m_Name = from.m_Name;
  to.m_BunruiName = from.m_BunruiName;
  to.m_CallCode = from.m_CallCode;
  to.m_RecKind = from.m_RecKind;
}

// A record of the same kind and classification (and, for a part, the same code) in the library.
bool hasRecord(CIF_SDB& lib, const CIF_SDB& rec) {
  // The scan moves the library's own cursor and leaves it on the match, or at the end when there
  // is none. Parts (kind 4) are compared by code without regard to case, other kinds by their
  // three classification values.
  for (lib.MoveFirst(); !lib.IsEOF(); lib.MoveNext()) {
    if (lib.m_RecKind != rec.m_RecKind) continue;
    if (rec.m_RecKind == 4 ? upperText(lib.m_PartCode.str()) == upperText(rec.m_PartCode.str())
                           : lib.m_Dai == rec.m_Dai && lib.m_Chu == rec.m_Chu && lib.m_Sho == rec.m_Sho)
      return true;
  }
  return false;
}

ZSDB_DateTime now() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return ZSDB_DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace

// Works on a copy named after the target with ".imp" added and moves it over the target as the
// last step, so a failure before that leaves the target as it was. Answers 0 on success and 1 on
// failure; m_nTaken stays 0 unless the whole import succeeds.
int AIF_SubExIm::Import(const char* source, const char* target, CWnd* owner, int mode, int flag) {
  m_nTaken = 0;
  auto report = [&](int id, UINT icon) {
    // Messages appear only when bit 0 of the flag is set; the return value is the same either way.
    if (flag & 1) cifExchangeMessage(owner, id, MB_OK | icon);
  };
  if (!cifIsUnderCommonData(source) || !cifIsUnderCommonData(target)) {
    report(15, MB_ICONERROR);
    return 1;
  }
  // A replacing import may make its target: the new library starts as a copy of the file (its
  // classification master and tables), whose parts the replacement then writes afresh.
  const bool fresh = mode == AIF_IMPORT_REPLACE && GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES;
  if (!fileExists(source) || (!fresh && !fileExists(target))) {
    report(16, MB_ICONERROR);
    return 1;
  }
  if (sameFile(source, target)) {
    report(10, MB_ICONERROR);
    return 1;
  }
  const std::string work = std::string(target) + ".imp";
  DeleteFileA(work.c_str());
  // An existing target is copied so that its records carry over into the work file; a fresh one
  // has nothing to carry over and starts from the source.
  if (!CopyFileA(fresh ? source : target, work.c_str(), FALSE)) {
    report(17, MB_ICONERROR);
    return 1;
  }
  if (fresh) {
    // The new library's import log holds this import's rows only.
    try {
      hs::dao::Database db;
      db.open(work, false);
      if (db.hasTable(ZSDB_CSubsetLogTable::TableName())) db.dropTable(ZSDB_CSubsetLogTable::TableName());
      db.close();
    } catch (const hs::dao::Error&) {
      DeleteFileA(work.c_str());
      report(16, MB_ICONERROR);
      return 1;
    }
  }
  bool ok = true;
  std::vector<ZSDB_SubsetLogRec> logs;
  {
    // The block ends the life of both recordsets before the log is appended to the work file and
    // the file is moved.
    CIF_SDB from, to;
    ok = from.Open(source, 0, 0, nullptr) && to.Open(work.c_str(), 1, 0, nullptr);
    try {
      if (ok && mode == AIF_IMPORT_REPLACE) to.DeleteAll();
      for (from.MoveFirst(); ok && !from.IsEOF(); from.MoveNext()) {
        const bool part = from.m_RecKind == 4 && !from.m_PartCode.IsEmpty();
        const bool had = hasRecord(to, from);
        // A classification record already present is left alone, and so is a part in add mode. In
        // other modes the part found is deleted first and written again from the source.
        if (had && (!part || mode == AIF_IMPORT_ADD)) continue;
        if (had && to.DelData(from.m_PartCode, 0, "", 0) != 0) {
          ok = false;
          break;
        }
        to.AddNew();
        copyMembers(from, to);
        to.Update();
        CString longName;
        // The long name belongs to the display code, not to the record, so it is copied
        // separately, and only where the target has none yet.
        if (!from.m_DispCode.IsEmpty() && from.GetLongName(from.m_DispCode, longName) && !to.GetLongName(from.m_DispCode, longName))
          to.SetLongName(from.m_DispCode, longName);
        if (!part) continue;
        ZSDB_SubsetLogRec log;
        log.m_strPartCode = from.m_PartCode;
        log.m_strDispCode = from.m_DispCode;
        log.m_strName = from.m_Name;
        log.m_strDai = from.m_Dai;
        log.m_strChu = from.m_Chu;
        log.m_strSho = from.m_Sho;
        log.m_strSrcLib = from.m_SrcLib;
        log.m_strContent = had ? "ライブラリ取込み,更新" : "ライブラリ取込み";
        log.m_dtImport = now();
        // Log rows are gathered here and written after the loop. Only parts reach this line, so
        // the count reported in m_nTaken leaves classification records out.
        logs.push_back(log);
      }
    } catch (...) {
      ok = false;
    }
  }
  // Stops at the first row that cannot be written; the work file is then discarded with all its
  // records.
  for (size_t i = 0; ok && i < logs.size(); ++i) ok = ZSDB_CSubsetLogTable::AppendRec(work.c_str(), logs[i]);
  if (ok) ok = MoveFileExA(work.c_str(), target, MOVEFILE_REPLACE_EXISTING);
  if (!ok) {
    DeleteFileA(work.c_str());
    report(10, MB_ICONERROR);
    return 1;
  }
  m_nTaken = int(logs.size());
  report(9, MB_ICONINFORMATION);
  return 0;
}

int AIF_SubExIm::Export(const char* source, const char* destination, CWnd* owner) {
  return Export(source, destination, nullptr, owner);
}

// Builds a new library in a ".tmp" file beside the destination and moves it into place at the end.
// A null `chosen` exports everything; an empty list exports the classification records without any
// part.
int AIF_SubExIm::Export(const char* source, const char* destination, const B_CAEAR<tagC_SelCompList>* chosen,
                        CWnd* owner) {
  auto taken = [chosen](const CIF_SDB& rec) {
    // Records other than parts always pass, so the exported library keeps its whole classification
    // even when few parts are chosen.
    if (!chosen || rec.m_RecKind != 4) return true;
    for (uint32_t i = 0; i < chosen->GetSize(); ++i)
      if (rec.m_DispCode == chosen->GetAt(i)->code) return true;
    return false;
  };
  if (!cifIsUnderCommonData(source) || !cifIsUnderCommonData(destination)) {
    cifExchangeMessage(owner, 15, MB_OK | MB_ICONERROR);
    return 1;
  }
  if (sameFile(source, destination)) {
    cifExchangeMessage(owner, 45, MB_OK | MB_ICONERROR);
    return 1;
  }
  if (!fileExists(source)) {
    cifExchangeMessage(owner, 16, MB_OK | MB_ICONERROR);
    return 1;
  }
  // Declining to overwrite returns 1 like a failure, but without a further message.
  if (fileExists(destination) && cifExchangeMessage(owner, 44, MB_YESNO | MB_ICONQUESTION) != IDYES) return 1;
  const std::string work = std::string(destination) + ".tmp";
  DeleteFileA(work.c_str());
  // Taken before the copying starts, since the loop stamps it on parts that have no file key.
  const std::string code = libraryCode(source);
  bool ok = CIF_SDB::CreateFile(work.c_str());
  {
    CIF_SDB from, to;
    ok = ok && from.Open(source, 0, 0, nullptr) && to.Open(work.c_str(), 1, 0, nullptr);
    try {
      const CString master = ok ? from.GetSubsetMasterName() : CString();
      if (ok && !master.IsEmpty()) ok = to.SetSubsetMasterName(master);
      for (from.MoveFirst(); ok && !from.IsEOF(); from.MoveNext()) {
        if (!taken(from)) continue;
        to.AddNew();
        copyMembers(from, to);
        // A part whose component lies beside its library keeps that library's code.
        if (to.m_RecKind == 4 && to.m_FileKey.IsEmpty()) to.m_FileKey = CString(code.c_str());
        to.Update();
        CString longName;
        if (!from.m_DispCode.IsEmpty() && from.GetLongName(from.m_DispCode, longName)) to.SetLongName(from.m_DispCode, longName);
      }
    } catch (...) {
      ok = false;
    }
  }
  if (ok) ok = MoveFileExA(work.c_str(), destination, MOVEFILE_REPLACE_EXISTING);
  if (!ok) {
    DeleteFileA(work.c_str());
    cifExchangeMessage(owner, 43, MB_OK | MB_ICONERROR);
    return 1;
  }
  cifExchangeMessage(owner, 42, MB_OK | MB_ICONINFORMATION);
  return 0;
}
