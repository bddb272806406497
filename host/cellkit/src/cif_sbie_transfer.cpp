// cellkit: the transfer of a library's records into another library (CIF_SBIE::Export and
// Import, see cif_sbie.h). The records are copied through the library recordsets; what a product
// adds to each record (its long name, its own tables) is the product's hook.
#include <cctype>
#include <string>
#include <vector>

#include "cif_sbie.h"
#include "cellkit_rows.h"
#include "cif_subset.h"
#include "win32/win32.h"

namespace {

// Used to compare the source with the destination, so that one file written in two cases is still
// recognised as one. The cast keeps high bytes within toupper's range.
std::string upperText(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// This answers whether the path names anything at all; a folder counts too.
bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The name must come out as CIF_Subset_Im::StoreFile makes it, or copied bodies would go to a file
// that does not belong to the library.
std::string componentOf(const std::string& library) {
  const size_t dot = library.find_last_of('.');
  const size_t slash = library.find_last_of("\\/");
  const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? library : library.substr(0, dot);
  return stem + ".NCP";
}

// The closing separator is kept, so the length of the result is also where the file name begins. A
// path without a separator gives an empty folder, which Import refuses.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One record of a library as its members hold it.
struct Record {
  // Kinds 1 to 3 are classifications of the large, middle and small level; 4 is a part, and also
  // what CIF_SDB::ResetValue sets.
  long kind = 4;
  CString large, middle, small, remark, dispCode, code, fileKey, srcLib, name, className, callCode;
  short no = 0;
};

// The record is a copy, so it stays valid when the library moves on to its next one.
Record read(const CIF_SDB& s) {
  Record r;
  r.kind = s.m_RecKind;
  r.large = s.m_Dai, r.middle = s.m_Chu, r.small = s.m_Sho;
  r.no = s.m_No, r.remark = s.m_Biko, r.dispCode = s.m_DispCode, r.code = s.m_PartCode;
  r.fileKey = s.m_FileKey, r.srcLib = s.m_SrcLib, r.name = s.m_Name, r.className = s.m_BunruiName;
  r.callCode = s.m_CallCode;
  return r;
}

// The members are cleared first so that nothing of the record loaded before gets into the new one.
// WriteData reopens the recordset of s, so a walk over s loses its place here.
bool write(CIF_SDB& s, const Record& r) {
  s.ResetValue();
  s.m_RecKind = r.kind;
  s.m_Dai = r.large, s.m_Chu = r.middle, s.m_Sho = r.small;
  // Number 0 makes WriteData give a part the next free number of the destination: number 7 in the
  // source becomes 13 where the highest is 12. Classifications keep their own numbers.
  s.m_No = r.kind == 4 ? 0 : r.no;
  s.m_Biko = r.remark, s.m_DispCode = r.dispCode, s.m_PartCode = r.code;
  s.m_FileKey = r.fileKey, s.m_SrcLib = r.srcLib, s.m_Name = r.name, s.m_BunruiName = r.className;
  s.m_CallCode = r.callCode;
  return s.WriteData(r.kind == 4 ? 1 : 0) == 0;
}

}  // namespace

// The component files are derived from the libraries, so all four paths have to be set together
// here. CreateTempFiles and the copying of bodies rely on them.
void CIF_SBIE::SetTransferPaths(const char* source, const char* destination, const char*) {
  m_strSource = source ? source : "";
  m_strDest = destination ? destination : "";
  m_strSrcComp = componentOf(m_strSource.str()).c_str();
  m_strDstComp = componentOf(m_strDest.str()).c_str();
}

// Zero takes the part, any other value leaves it out. It is asked while the source still stands on
// the record, and only for parts.
int CIF_SBIE::FilterRecord(const CIF_SDB&) { return 0; }

// Called after the part and its body have been written, with m_strCurCode holding its code. The
// result is not looked at.
int CIF_SBIE::OnRecordCopied(const char*, const char*) { return 0; }

// The destination is built anew each time: the last argument of transfer has the old file removed
// and an empty library created in its place.
int CIF_SBIE::Export(const char* source, const char* destination, const char*, CWnd*, int, int) {
  return transfer(source ? source : "", destination ? destination : "", 0, true);
}

// Mode 1 first creates a library and fills it; mode 2 keeps the parts that the destination already
// has; other modes replace them. The results are 0 for done, 9 for a source that cannot be read
// and 8 for trouble with the destination.
int CIF_SBIE::Import(const char* source, const char* destination, CWnd*, int mode, int, const char*) {
  std::string to = destination ? destination : "";
  const std::string from = source ? source : "";
  if (mode == 1) {
    // A new library of the destination's folder, named as the source.
    CIF_SDB src;
    // The source is opened here only for its name and closed again, since transfer opens it for
    // itself.
    if (!exists(from) || !src.Open(from.c_str(), 0, 0, nullptr)) return 9;
    const CString name = src.GetSubsetMasterName();
    src.Close();
    const std::string folder = folderOf(to);
    // The last part of the destination only supplies the key letter: "D:\EQ\M" gives the folder
    // "D:\EQ\" and the key 'M', which also stands in when that part is empty. The part also serves
    // as the library's name when the source has none.
    const std::string base = to.substr(folder.size());
    CString path;
    if (folder.empty() || !cifSubsetCreateLibrary(folder.c_str(), base.empty() ? 'M' : base[0],
                                                  name.IsEmpty() ? base.c_str() : static_cast<const char*>(name), nullptr, &path))
      return 8;
    // The path that cifSubsetCreateLibrary chose, such as "D:\EQ\MUD00001.MDB", replaces the one
    // the caller gave.
    to = path.str();
    // In a library just created, mode 2 can only pass over codes that occur twice in the source
    // itself.
    mode = 2;
  }
  return transfer(from, to, mode, false);
}

// The destination and its component file are noted with a copy of each beside it. A file that is
// not there yet is noted with an empty kept, which tells CopyTempFiles to delete it on the way
// back. The result counts the copies made.
int CIF_SBIE::CreateTempFiles() {
  m_temps.clear();
  int kept = 0;
  for (const CString& f : {m_strDest, m_strDstComp}) {
    const std::string path = f.str();
    if (path.empty()) continue;
    TempFile t{path, ""};
    if (exists(path)) {
      t.kept = path + ".tmp";
      if (!CopyFileA(path.c_str(), t.kept.c_str(), FALSE)) continue;
      ++kept;
    }
    m_temps.push_back(t);
  }
  return kept;
}

// Runs before DeleteTempFiles, which removes the copies this needs, and after the destination has
// been closed, since an open database could not be overwritten.
int CIF_SBIE::CopyTempFiles() {
  int back = 0;
  for (const TempFile& t : m_temps) {
    // The file did not exist before the transfer, so going back means removing it.
    if (t.kept.empty()) {
      if (exists(t.path)) DeleteFileA(t.path.c_str());
    } else if (CopyFileA(t.kept.c_str(), t.path.c_str(), FALSE)) {
      ++back;
    }
  }
  return back;
}

// The list is emptied as well, so that the next transfer of this object starts without old
// entries.
void CIF_SBIE::DeleteTempFiles() {
  for (const TempFile& t : m_temps)
    if (!t.kept.empty() && exists(t.kept)) DeleteFileA(t.kept.c_str());
  m_temps.clear();
}

int CIF_SBIE::UpdateSubsetInfo(CIF_SDB& source, CIF_SDB& destination) {
  destination.SetSubsetMasterName(source.GetSubsetMasterName());
  return 1;
}

// This walks the source to its end, so the caller must have read what it needs from the current
// record before. It returns 0 when a write fails, otherwise 1.
int CIF_SBIE::UpdateBunruiInfo(CIF_SDB& source, CIF_SDB& destination) {
  for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
    const Record r = read(source);
    if (r.kind < 1 || r.kind > 3) continue;
    // The levels below the record's own are searched as empty texts, because GetFirst compares all
    // three: a middle-level record "A", "B" is looked up as "A", "B", "".
    const char* m = r.kind >= 2 ? static_cast<const char*>(r.middle) : "";
    const char* sm = r.kind >= 3 ? static_cast<const char*>(r.small) : "";
    // Result 2 means that the classification is not there, and only then is it written. A repeated
    // one in the source is found on its second turn, since write makes the new row visible at
    // once.
    if (destination.GetFirst(1, r.large, m, sm, unsigned(-1)) == 2 && !write(destination, r)) return 0;
  }
  return 1;
}

// The search looks at parts alone and ignores case; a null code counts as not present.
int CIF_SBIE::IsExistComp(CIF_SDB& destination, const char* code) {
  return code && destination.GetFirst(code, 0, "", 0) == 0 ? 1 : 0;
}

// Export and Import both end here. The source is opened before anything is touched, so an
// unreadable one returns 9 with the destination unchanged.
int CIF_SBIE::transfer(const std::string& source, const std::string& destination, int mode, bool fresh) {
  m_nImported = 0;
  if (!exists(source)) return 9;
  SetTransferPaths(source.c_str(), destination.c_str(), "");
  CIF_SDB src;
  if (!src.Open(source.c_str(), 0, 0, nullptr)) return 9;
  // With one file as both ends, an export would delete the library it is about to read.
  if (upperText(source) == upperText(destination)) return 8;
  // A transfer that fails part way leaves the destination as it was.
  CreateTempFiles();
  // writeInto closes the destination library when it returns, so its file is free to be copied
  // back below.
  const int r = writeInto(src, destination, mode, fresh);
  if (r != 0) {
    CopyTempFiles();
    m_nImported = 0;
  }
  DeleteTempFiles();
  return r;
}

// It may give up at any point and leave a half-filled destination, because transfer holds the
// copies to go back to. It is therefore not to be called without CreateTempFiles before it.
int CIF_SBIE::writeInto(CIF_SDB& src, const std::string& destination, int mode, bool fresh) {
  if (fresh) {
    if (exists(destination)) DeleteFileA(destination.c_str());
    if (!CIF_SDB::CreateFile(destination.c_str())) return 8;
  }
  CIF_SDB dst;
  if (!dst.Open(destination.c_str(), 1, 0, nullptr)) return 8;
  // Only a fresh library takes over the source's name; an existing destination keeps its own.
  if (fresh) UpdateSubsetInfo(src, dst);
  std::vector<Record> records;
  std::vector<int> taken;
  // All records are read before the first is written: FilterRecord needs the source on the record
  // in question, and UpdateBunruiInfo then walks the same source again.
  for (src.MoveFirst(); !src.IsEOF(); src.MoveNext()) {
    records.push_back(read(src));
    taken.push_back(records.back().kind != 4 || FilterRecord(src) == 0);
  }
  // The classifications first, each once.
  if (!UpdateBunruiInfo(src, dst)) return 8;
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    if (r.kind != 4 || !taken[i]) continue;
    const bool had = IsExistComp(dst, r.code) == 1;
    // Mode 2 leaves the part that is there. In the other modes it is deleted and written again,
    // and so takes a new number at the end: number 3 in a library that goes up to 12 becomes 13.
    if (had && mode == 2) continue;
    if (had && dst.DelData(r.code, 0, "", 0) != 0) return 8;
    if (!write(dst, r)) return 8;
    // Set before the hook is called, which learns from it which part was copied.
    m_strCurCode = r.code;
    if (m_bBodies) hs::cellkit::copyUnitBody(m_strSrcComp, m_strDstComp, r.code);
    OnRecordCopied(m_strSource, m_strDest);
    ++m_nImported;
  }
  return 0;
}
