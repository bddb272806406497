// The parts library of the host: registration data, the library list, the recordset of a
// library's parts and the library browser.
#include "cif_subset_sel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "cellkit_rows.h"
#include "dao/jet.h"
#include "framekit.h"
#include "mfc/afxwin_internal.h"
#include "win32/win32_internal.h"
#include "win32/winsys.h"

namespace {

// CIF_SDB::Open takes a database for a library only if it has this table; the other three are
// optional and tested for before use.
const char kTable[] = "ｻﾌﾞｾｯﾄ";
const char kMasterTable[] = "ﾏｽﾀ";
const char kClassTable[] = "分類";
const char kLongNameTable[] = "型式名称";

// The columns of "[ｻﾌﾞｾｯﾄ]" in their order.
const char* const kColumns[] = {"大分類", "中分類", "小分類", "連番", "備考", "部品コード(表示用)", "部品コード",
                                "部品ファイルキー", "元ライブラリコード", "名称", "分類名称", "呼出しコード", "レコード区分"};
// The code reaches the columns by index: 0 to 2 are the classification, 3 the number, 6 the part
// code, 7 the file key and 12 the record kind. tableFields, load and Update all depend on this
// order.
constexpr int kColumnCount = int(sizeof(kColumns) / sizeof(kColumns[0]));

// The number is a 16-bit integer, the record kind a long and all else text. The name and the
// classification name, 9 and 10, are 255 wide; the rest take the default size of their type.
std::vector<hs::dao::FieldDef> tableFields() {
  std::vector<hs::dao::FieldDef> f;
  for (int i = 0; i < kColumnCount; ++i) {
    hs::dao::FieldDef d;
    d.name = kColumns[i];
    d.type = (i == 3) ? dbInteger : (i == 12 ? dbLong : dbText);
    d.size = (i == 9 || i == 10) ? 255 : hs::dao::defaultFieldSize(d.type);
    // ResetValue and Update write empty texts for fields not filled in, which Jet would refuse
    // without this.
    d.allowZeroLength = true;
    d.ordinal = int16_t(i + 1);
    f.push_back(d);
  }
  return f;
}

// Accepts 0 to 32767 in at most five digits, so "00042" passes and "32768" does not. The length is
// tested before the conversion, which keeps stol from overflowing.
bool isNumber(const std::string& w) {
  if (w.empty() || w.size() > 5) return false;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return std::stol(w) <= 32767;
}

// Codes and paths are compared in this form throughout the file. The cast keeps bytes from 0x80 up
// within toupper's range.
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The result is always closed with a zero and is cut if too long, so callers that must not lose
// characters test the length beforehand.
void copyField(char* out, size_t size, const std::string& text) {
  std::snprintf(out, size, "%s", text.c_str());
}

}  // namespace

// ---- registration data ------------------------------------------------------------------------

BOOL CIF_SUBSET_REGDATA::Load(const char* text) {
  // The text is eight words parted by spaces, where several spaces count as one. "200 1 2 3 0 N 5
  // MUD0000001" gives list width 200, classes 1, 2 and 3, view mode 0, sort key N, history 5 and
  // the desk code. Nothing is stored until every word has passed, so a refused text leaves the
  // data as it was.
  if (!text) return FALSE;
  std::vector<std::string> w;
  std::string cur;
  for (const char* p = text;; ++p) {
    if (*p == ' ' || *p == '\0') {
      if (!cur.empty()) w.push_back(cur);
      cur.clear();
      if (!*p) break;
    } else {
      cur += *p;
    }
    // A ninth word ends the reading at once, however long the text is.
    if (w.size() > 8) return FALSE;
  }
  if (w.size() != 8) return FALSE;
  // Words 5 and 7 are the sort key and the desk code, which have tests of their own below.
  for (int i : {0, 1, 2, 3, 4, 6})
    if (!isNumber(w[size_t(i)])) return FALSE;
  if (w[1].size() > 3 || std::stol(w[1]) > 255 || std::stol(w[2]) > 255 || std::stol(w[3]) > 255) return FALSE;
  if (w[5].size() != 1 || !std::isalpha(static_cast<unsigned char>(w[5][0]))) return FALSE;
  if (w[7].size() != 10) return FALSE;
  listWidth = std::stoi(w[0]);
  cls[0] = uint8_t(std::stoi(w[1]));
  cls[1] = uint8_t(std::stoi(w[2]));
  cls[2] = uint8_t(std::stoi(w[3]));
  viewMode = std::stoi(w[4]);
  sortKey = w[5][0];
  history = std::stoi(w[6]);
  copyField(deskCode, sizeof deskCode, w[7]);
  return TRUE;
}

// The order and the single spaces are those that Load reads, so the two must be changed together.
// The casts make each argument match its %d whatever type the member has.
CString CIF_SUBSET_REGDATA::Save() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%d %d %d %d %d %c %d %s", int(listWidth), int(cls[0]), int(cls[1]), int(cls[2]),
                int(viewMode), sortKey, int(history), deskCode);
  return CString(buf);
}

// ---- libraries --------------------------------------------------------------------------------

CString cifSubsetFolder() {
  // The result ends in a backslash, and callers append file names to it directly.
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return CString((dir + "SUBSET\\").c_str());
}

namespace {

// Each line holds a code, a tab and a path. WriteData maintains the list, and CIF_Subset_DB::Load
// merges it with the files of the folder.
const char kManagedList[] = "SUBMAN.LST";

// A path of the common-data folder (its own or below it, without "..") of a file that is there.
bool fileUnderCommonData(const std::string& path) {
  std::string root = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  std::string p = path;
  for (std::string* t : {&root, &p})
    for (char& c : *t)
      if (c == '\\') c = '/';
  if (root.empty() || p.size() <= root.size() || p.find("/../") != std::string::npos || p.find("/./") != std::string::npos)
    return false;
  // The closing separator keeps a neighbour with the same beginning out: for "D:/EQ" the path
  // "D:/EQ2/X.MDB" is refused.
  if (root.back() != '/') root += '/';
  if (upper(p.substr(0, root.size())) != upper(root)) return false;
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A list that is not there gives an empty result and no error. Codes come back in upper case, in
// the order of the file.
std::vector<std::pair<std::string, std::string>> readManagedStocks() {
  std::vector<std::pair<std::string, std::string>> out;
  const std::string file = std::string(cifSubsetFolder()) + kManagedList;
  std::ifstream in(hs::mapPath(file), std::ios::binary);
  if (!in) return out;
  std::string text;
  // The loop goes by the bytes read, as the last short read already puts the stream in its fail
  // state. It stops once 1 MiB has been gathered.
  char buf[4096];
  while (text.size() < (1u << 20) && in.read(buf, sizeof buf).gcount() > 0) text.append(buf, size_t(in.gcount()));
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    // A line needs a code before the tab and at least one character after it.
    if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) continue;
    std::string code = upper(line.substr(0, tab)), path = line.substr(tab + 1);
    // What would not fit into CIF_SUBSETKANRIINFO with its closing zero is left out, so no code or
    // path is shortened into a different one.
    if (code.size() >= sizeof(CIF_SUBSETKANRIINFO::code) || path.size() >= sizeof(CIF_SUBSETKANRIINFO::path)) continue;
    out.emplace_back(code, path);
  }
  return out;
}

}  // namespace

// Builds the list anew: first the .MDB files of the folder in order of name, then the registered
// libraries in the order of the management list. Pointers from GetSubsetPtr do not outlive this
// call. Returns the number of entries.
int CIF_Subset_DB::Load() {
  m_list.clear();
  const std::string folder = static_cast<const char*>(cifSubsetFolder());
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((folder + "*.MDB").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return 0;
  std::vector<std::string> names;
  do {
    std::string n = fd.cFileName;
    if (n == "." || n == "..") continue;
    // The last four characters are the ".MDB" of the search pattern: "AUD00001.MDB" leaves the
    // code "AUD00001".
    const std::string stem = n.size() > 4 ? n.substr(0, n.size() - 4) : "";
    if (stem.empty() || stem.size() >= sizeof(CIF_SUBSETKANRIINFO::code)) continue;
    if (folder.size() + n.size() >= sizeof(CIF_SUBSETKANRIINFO::path)) continue;
    names.push_back(n);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  // The order in which Windows finds files depends on the file system; sorting gives the list and
  // its indexes a steady order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
  // A file the management list registers under a code of its own is listed by that code alone.
  std::set<std::string> managedFiles;
  // The registered paths are brought to upper case and backslashes, the form that the folder's
  // files are compared in below.
  for (const auto& [code, path] : readManagedStocks()) {
    std::string p = upper(path);
    for (char& c : p)
      if (c == '/') c = '\\';
    managedFiles.insert(p);
  }
  for (const std::string& n : names) {
    {
      std::string p = upper(folder + n);
      for (char& c : p)
        if (c == '/') c = '\\';
      if (managedFiles.count(p)) continue;
    }
    CIF_SUBSETKANRIINFO info;
    const std::string stem = upper(n.substr(0, n.size() - 4));
    // The type is the third letter of the code, or 0 for a shorter one; componentFile looks for
    // 'S' in it.
    info.type = stem.size() > 2 ? stem[2] : 0;
    copyField(info.code, sizeof info.code, stem);
    copyField(info.path, sizeof info.path, folder + n);
    m_list.push_back(info);
  }
  for (const auto& [code, path] : readManagedStocks()) {
    // A code already in the list keeps its first entry, so codes stay unique. A registered file
    // that is missing or outside the common-data folder is not offered.
    if (Find(code.c_str()) >= 0 || !fileUnderCommonData(path)) continue;
    CIF_SUBSETKANRIINFO info;
    info.type = code.size() > 2 ? code[2] : 0;
    copyField(info.code, sizeof info.code, code);
    copyField(info.path, sizeof info.path, path);
    m_list.push_back(info);
  }
  return GetSubsetNum();
}

// Null for an index out of range, so the -1 of Find may be passed on directly. The pointer is good
// until the next Load.
const CIF_SUBSETKANRIINFO* CIF_Subset_DB::GetSubsetPtr(int index) const {
  return index >= 0 && index < GetSubsetNum() ? &m_list[size_t(index)] : nullptr;
}

// Ignores case and returns -1 for a null or unknown code.
int CIF_Subset_DB::Find(const char* code) const {
  if (!code) return -1;
  for (size_t i = 0; i < m_list.size(); ++i)
    if (upper(m_list[i].code) == upper(code)) return int(i);
  return -1;
}

// Without a control master the object works on the host's own library list, loaded here once.
CIF_SUBMANAccess::CIF_SUBMANAccess(int) { m_db.Load(); }
// Starts a walk; 0 means that there is an entry. With a master, fields is the mask of library
// kinds and the file is read anew. Without one, the mask is not used and only the position is set,
// so the entry is fetched through Current.
int CIF_SUBMANAccess::GetFirst(int fields, int, int) {
  if (HasMaster()) {
    m_mask = fields;
    if (!readMaster()) return 1;
    return masterSeek(0);
  }
  m_pos = 0;
  return m_db.GetSubsetNum() > 0 ? 0 : 1;
}
// Returns 0 while there is an entry and 1 at the end. The -1 that masterSeek leaves behind makes
// further calls return 1 as well.
int CIF_SUBMANAccess::GetNext(int) {
  if (m_pos < 0) return 1;
  if (HasMaster()) return masterSeek(m_pos + 1) == 0 ? 0 : 1;
  ++m_pos;
  return m_pos < m_db.GetSubsetNum() ? 0 : 1;
}
// With a master this points to one buffer that the next step of the walk overwrites, so keep a
// copy and not the pointer.
const CIF_SUBSETKANRIINFO* CIF_SUBMANAccess::Current() const {
  if (HasMaster()) return m_pos >= 0 ? &m_current : nullptr;
  return m_db.GetSubsetPtr(m_pos);
}

CIF_SUBMANAccess::CIF_SUBMANAccess(const char* folder, int, int b) {
  // A key letter names a control master file of its own.
  if (folder && *folder && b >= 'A' && b <= 'Z') {
    // The parameter is the full path of the master file, as in "D:\EQ\MUSUBCTR.MST"; its folder is
    // later cut off from it. The library list is not loaded by this constructor.
    m_master = folder;
    m_letter = char(b);
  }
}

// Goes to the control master if there is one, otherwise to the management list. There the line
// with the same code is dropped and the new one added at the end. Returns 0 when written and 1
// when refused or failed.
int CIF_SUBMANAccess::WriteData(int) {
  if (HasMaster()) return masterWrite();
  const std::string code = upper(std::string(m_strCode)), path = std::string(m_strPath);
  // A tab or line end would break the list's format, and a text too long, or a path to no file
  // under the common-data folder, would be passed over on the next reading.
  if (code.empty() || path.empty() || code.find_first_of("\t\r\n") != std::string::npos ||
      path.find_first_of("\t\r\n") != std::string::npos || code.size() >= sizeof(CIF_SUBSETKANRIINFO::code) ||
      path.size() >= sizeof(CIF_SUBSETKANRIINFO::path) || !fileUnderCommonData(path))
    return 1;
  std::string text;
  for (const auto& [c, p] : readManagedStocks())
    if (c != code) text += c + "\t" + p + "\r\n";
  text += code + "\t" + path + "\r\n";
  // Written beside and moved over the old list, so that a failure leaves the old one whole.
  const std::string file = std::string(cifSubsetFolder()) + kManagedList, temp = file + ".new";
  {
    std::ofstream o(hs::mapPath(temp), std::ios::binary | std::ios::trunc);
    o << text;
    // The flush shows a failed write while the old list is still whole. Leaving the block closes
    // the stream, without which Windows would not move the file.
    if (!o.flush()) {
      DeleteFileA(temp.c_str());
      return 1;
    }
  }
  if (!MoveFileExA(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temp.c_str());
    return 1;
  }
  // The list in memory is brought up to date, so the new library can be walked to at once.
  m_db.Load();
  return 0;
}

// Both texts are converted from code page 932 to UTF-8, so a wildcard stands for whole characters
// and not for half of a two-byte one. A null on either side is no match.
bool cifLikeMatch(const char* pattern, const char* text) {
  if (!pattern || !text) return false;
  return hs::dao::jetLike(hs::cp932ToUtf8(pattern), hs::cp932ToUtf8(text));
}

// ---- the recordset of a library -------------------------------------------------------------

struct CIF_SDB::Impl {
  // The recordset works on the database. Members are destroyed in reverse order, so the database
  // has to be declared first to outlive it.
  hs::dao::Database db;
  std::unique_ptr<hs::dao::Recordset> rs;
  std::string cls[3];   // classification of GetFirst/GetNext
  // Set by the walking form of GetFirst; GetNext refuses to run without it.
  bool byClass = false;
};

// The arguments are not used; a library is chosen by Open.
CIF_SDB::CIF_SDB(int, int, void*, int) : m_impl(std::make_unique<Impl>()) {}
CIF_SDB::~CIF_SDB() { Close(); }

// Mode 1 opens for writing and any other value read-only. A library still open is closed first. On
// success the first record, if there is one, is already in the members; on failure the object is
// left closed.
BOOL CIF_SDB::Open(const char* path, int mode, int, const char*) {
  Close();
  if (!path || !*path) return FALSE;
  try {
    m_impl->db.open(path, mode != 1);
    // A database without the parts table is not a library, even though Jet can open it.
    if (!m_impl->db.hasTable(kTable)) {
      m_impl->db.close();
      return FALSE;
    }
    m_impl->rs = std::make_unique<hs::dao::Recordset>(m_impl->db);
    m_impl->rs->open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
  } catch (const hs::dao::Error&) {
    m_impl->rs.reset();
    if (m_impl->db.isOpen()) m_impl->db.close();
    return FALSE;
  }
  load();
  return TRUE;
}

// The recordset goes before the database it stands on. Calling this twice does no harm, and Open
// and the destructor rely on that.
void CIF_SDB::Close() {
  if (!m_impl) return;
  m_impl->rs.reset();
  if (m_impl->db.isOpen()) m_impl->db.close();
}

BOOL CIF_SDB::IsOpen() const { return m_impl->rs && m_impl->rs->isOpen(); }

// The new file has just the parts table. The name table and the long-name table are added by
// SetSubsetMasterName and SetLongName when they are first needed.
BOOL CIF_SDB::CreateFile(const char* path) {
  try {
    hs::dao::Database db;
    db.create(path);
    db.createTable(kTable, tableFields());
    db.close();
    return TRUE;
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
}

// Copies the current row into the members. At the end of the table they keep the values of the
// last record, so callers have to ask IsEOF before they use them.
void CIF_SDB::load() {
  if (!IsOpen() || m_impl->rs->isEOF()) return;
  hs::dao::Recordset& r = *m_impl->rs;
  auto text = [&](int i) { return CString(r.getField(kColumns[i]).asText().c_str()); };
  m_Dai = text(0);
  m_Chu = text(1);
  m_Sho = text(2);
  m_No = short(r.getField(kColumns[3]).asLong());
  m_Biko = text(4);
  m_DispCode = text(5);
  m_PartCode = text(6);
  m_FileKey = text(7);
  m_SrcLib = text(8);
  m_Name = text(9);
  m_BunruiName = text(10);
  m_CallCode = text(11);
  m_RecKind = long(r.getField(kColumns[12]).asLong());
}

void CIF_SDB::MoveFirst() {
  if (!IsOpen()) return;
  // A library without records has no first one: the walk is at its end at once (a recordset
  // just opened on no rows stands at its end).
  try {
    m_impl->rs->moveFirst();
  } catch (const hs::dao::Error&) {
    return;
  }
  load();
}
void CIF_SDB::MoveNext() {
  if (!IsOpen() || m_impl->rs->isEOF()) return;
  m_impl->rs->moveNext();
  load();
}
// A library that is not open counts as being at its end, so a loop over it ends without a turn.
BOOL CIF_SDB::IsEOF() const { return !IsOpen() || m_impl->rs->isEOF(); }
long CIF_SDB::GetRecordCount() const { return IsOpen() ? long(m_impl->rs->recordCount()) : 0; }

// Kind 1 looks for a classification record: 0 found, 2 not there, 1 error. Any other kind starts a
// walk over the records with these three classification texts, which GetNext continues; there 0
// means a record and 1 none.
int CIF_SDB::GetFirst(int kind, const char* large, const char* middle, const char* small, unsigned) {
  if (!IsOpen()) return 1;
  if (kind == 1) {
    const std::string l = large ? large : "", m = middle ? middle : "", sm = small ? small : "";
    try {
      hs::dao::Recordset& r = *m_impl->rs;
      // Moving to the first row would throw on an empty table, and an empty table is the plain
      // case of not found.
      if (r.recordCount() == 0) return 2;
      for (r.moveFirst(); !r.isEOF(); r.moveNext()) {
        const int64_t k = r.getField(kColumns[12]).asLong();
        // Parts carry classification texts as well, so they must be skipped. All three texts have
        // to match exactly: a large-level record is found only with an empty middle and small.
        if (k < 1 || k > 3) continue;
        if (r.getField(kColumns[0]).asText() == l && r.getField(kColumns[1]).asText() == m &&
            r.getField(kColumns[2]).asText() == sm) {
          load();
          return 0;
        }
      }
    } catch (const hs::dao::Error&) {
      return 1;
    }
    return 2;
  }
  // The texts are kept in the object because GetNext takes no arguments.
  m_impl->cls[0] = large ? large : "";
  m_impl->cls[1] = middle ? middle : "";
  m_impl->cls[2] = small ? small : "";
  m_impl->byClass = true;
  try {
    m_impl->rs->moveFirst();
  } catch (const hs::dao::Error&) {
    return 1;   // no record at all
  }
  load();
  // The record kind is not looked at here, so a classification record with these texts is part of
  // the walk too; callers that want parts test m_RecKind.
  while (!IsEOF() && !(std::string(m_Dai) == m_impl->cls[0] && std::string(m_Chu) == m_impl->cls[1] &&
                       std::string(m_Sho) == m_impl->cls[2])) {
    m_impl->rs->moveNext();
    load();
  }
  return IsEOF() ? 1 : 0;
}

// Finds a part by its code without regard to case. Returns 0 with the record loaded, 2 when there
// is none and 1 on an error. The members change only when a part is found, but the cursor moves in
// any case.
int CIF_SDB::GetFirst(const char* code, int, const char*, int) {
  if (!IsOpen() || !code) return 1;
  try {
    hs::dao::Recordset& r = *m_impl->rs;
    if (r.recordCount() == 0) return 2;
    for (r.moveFirst(); !r.isEOF(); r.moveNext()) {
      if (r.getField(kColumns[12]).asLong() != 4) continue;
      if (upper(r.getField(kColumns[6]).asText()) == upper(code)) {
        load();
        return 0;
      }
    }
  } catch (const hs::dao::Error&) {
    return 1;
  }
  return 2;
}

// Leaves a blank part: kind 4 with number 0, which WriteData takes as a request for the next
// number.
void CIF_SDB::ResetValue() {
  for (CString* t : {&m_Dai, &m_Chu, &m_Sho, &m_Biko, &m_DispCode, &m_PartCode, &m_FileKey, &m_SrcLib, &m_Name,
                     &m_BunruiName, &m_CallCode})
    *t = "";
  m_No = 0;
  m_RecKind = 4;
}

// Adds the members as a new record and replaces none; DelData or WriteDataNoQuery serve for that.
// Returns 0 when written and 1 for a library that is closed, read-only or full, or on a database
// error.
int CIF_SDB::WriteData(int) {
  if (!IsOpen() || m_impl->db.readOnly()) return 1;
  try {
    // Only a part without a number gets one. With numbers 3, 7 and 12 in use it becomes 13: gaps
    // are not filled, and classification records do not count.
    if (m_RecKind == 4 && m_No == 0) {
      // The next entry number after those of the library's parts.
      int64_t top = 0;
      hs::dao::Recordset all(m_impl->db);
      all.open(dbOpenSnapshot, std::string("[") + kTable + "]", 0);
      for (; !all.isEOF(); all.moveNext())
        if (all.getField(kColumns[12]).asLong() == 4) top = std::max<int64_t>(top, all.getField(kColumns[3]).asLong());
      // 32767 is the highest value of both the short member and the 16-bit column.
      if (top >= 32767) return 1;
      m_No = short(top + 1);
    }
    AddNew();
    Update();
    // Reopening makes the new row visible to the next search and puts the cursor back at the
    // start, so a walk over this object cannot go on across a write.
    m_impl->rs->close();
    m_impl->rs->open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
  } catch (const hs::dao::Error&) {
    return 1;
  }
  return 0;
}

// With mode 0 a part takes the place of the one with its code; in other modes, or without a code,
// this is just WriteData. A part with number 0 is numbered after the deletion, so it may get back
// the number that has become free at the top.
int CIF_SDB::WriteDataNoQuery(int mode) {
  if (!IsOpen() || m_impl->db.readOnly()) return 1;
  if (mode == 0 && m_RecKind == 4 && !m_PartCode.IsEmpty()) {
    // DelData reloads the members from the table: the record to write is kept aside.
    const CString dai = m_Dai, chu = m_Chu, sho = m_Sho, biko = m_Biko, disp = m_DispCode, part = m_PartCode,
                  key = m_FileKey, src = m_SrcLib, name = m_Name, bunrui = m_BunruiName, call = m_CallCode;
    const short no = m_No;
    const long kind = m_RecKind;
    // Deleting a code that is not there succeeds as well, so the first write of a part passes here
    // too.
    if (DelData(part, 3, "", 0) != 0) return 1;
    m_Dai = dai, m_Chu = chu, m_Sho = sho, m_Biko = biko, m_DispCode = disp, m_PartCode = part;
    m_FileKey = key, m_SrcLib = src, m_Name = name, m_BunruiName = bunrui, m_CallCode = call;
    m_No = no;
    m_RecKind = kind;
  }
  return WriteData(mode);
}

// Removes all parts with this code, whatever their case, and leaves the classification records.
// Returns 0 even if there was none to remove, and 1 for bad input, a read-only library or an
// error.
int CIF_SDB::DelData(const char* code, int, const char*, int) {
  if (!IsOpen() || !code || !*code || m_impl->db.readOnly()) return 1;
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
    for (; !r.isEOF(); r.moveNext())
      if (r.getField(kColumns[12]).asLong() == 4 && upper(r.getField(kColumns[6]).asText()) == upper(code))
        r.deleteCurrent();
    // The rows were deleted through another cursor. Reopening brings the main one into step and
    // moves it to the start.
    m_impl->rs->close();
    m_impl->rs->open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
  } catch (const hs::dao::Error&) {
    return 1;
  }
  return 0;
}

// The name lives in a table of a single row, created here on first use. Fails for a library that
// is closed or read-only.
BOOL CIF_SDB::SetSubsetMasterName(const char* name) {
  if (!IsOpen() || !name || m_impl->db.readOnly()) return FALSE;
  try {
    if (!m_impl->db.hasTable(kMasterTable)) {
      hs::dao::FieldDef f;
      f.name = "名称";
      f.size = 255;
      f.allowZeroLength = true;
      m_impl->db.createTable(kMasterTable, {f});
    }
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenDynaset, std::string("[") + kMasterTable + "]", 0);
    // An existing row is changed in place, so there is not a second name for GetSubsetMasterName
    // to choose from.
    if (r.isEOF()) {
      r.addNew();
    } else {
      r.edit();
    }
    r.setField("名称", hs::dao::Value(std::string(name)));
    r.update();
    return TRUE;
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
}

// Steps on at least once before it compares, so the current record is not returned again. Returns
// 0 with the next match loaded and 1 at the end or without a walk begun by GetFirst.
int CIF_SDB::GetNext() {
  if (!IsOpen() || !m_impl->byClass || IsEOF()) return 1;
  do {
    m_impl->rs->moveNext();
    load();
  } while (!IsEOF() && !(std::string(m_Dai) == m_impl->cls[0] && std::string(m_Chu) == m_impl->cls[1] &&
                         std::string(m_Sho) == m_impl->cls[2]));
  return IsEOF() ? 1 : 0;
}

// Throws instead of returning a code; WriteData calls it inside its try block and turns the error
// into 1. Update has to follow to store the row.
void CIF_SDB::AddNew() {
  if (!IsOpen()) throw hs::dao::Error(JET_ERR_NOT_OPEN, "library not open");
  m_impl->rs->addNew();
}

// Fills the row that AddNew has begun and saves it, so it must not be called without it.
void CIF_SDB::Update() {
  hs::dao::Recordset& r = *m_impl->rs;
  // The array runs parallel to kColumns. The nulls at 3 and 12 mark the number and the record
  // kind, which are set as numbers after the loop.
  const CString* texts[] = {&m_Dai, &m_Chu, &m_Sho, nullptr, &m_Biko, &m_DispCode, &m_PartCode,
                            &m_FileKey, &m_SrcLib, &m_Name, &m_BunruiName, &m_CallCode, nullptr};
  for (int i = 0; i < kColumnCount; ++i)
    if (texts[i]) r.setField(kColumns[i], hs::dao::Value(std::string(*texts[i])));
  r.setField(kColumns[3], hs::dao::Value(int(m_No)));
  r.setField(kColumns[12], hs::dao::Value(int64_t(m_RecKind)));
  r.update();
}

// Removes classification records together with the parts, but leaves the other tables. A database
// error is passed on to the caller as an exception.
void CIF_SDB::DeleteAll() {
  if (!IsOpen()) return;
  m_impl->db.execute(std::string("DELETE FROM [") + kTable + "]");
  m_impl->rs->close();
  m_impl->rs->open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
}

// Deletes the part and then those rows of the classification table that no remaining record uses.
// Returns 0 when done and 1 when refused or on a database error.
int CIF_SDB::DelDataAndBunrui(const char* code, int, const char*, int) {
  if (!IsOpen() || !code || !*code || m_impl->db.readOnly()) return 1;
  try {
    hs::cellkit::deleteRows(m_impl->db, kTable, kColumns[6], code);
    m_impl->rs->close();
    m_impl->rs->open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
    if (m_impl->db.hasTable(kClassTable)) {
      // The classifications the parts left in the library use, at each of the three levels.
      std::set<std::string> used;
      // (a recordset just opened stands on its first row; moving there fails on an empty one)
      for (; !m_impl->rs->isEOF(); m_impl->rs->moveNext()) {
        const std::string a = m_impl->rs->getField(kColumns[0]).asText(), b = m_impl->rs->getField(kColumns[1]).asText(),
                          c = m_impl->rs->getField(kColumns[2]).asText();
        // A "0" in the classification table means that the row stands for the level above. A part
        // in A, B, C therefore keeps three rows in use: "A 0 0", "A B 0" and "A B C".
        used.insert(a + "\t0\t0");
        used.insert(a + "\t" + b + "\t0");
        used.insert(a + "\t" + b + "\t" + c);
      }
      hs::dao::Recordset r(m_impl->db);
      r.open(dbOpenDynaset, std::string("[") + kClassTable + "]", 0);
      for (; !r.isEOF(); r.moveNext()) {
        const std::string key = r.getField("大分類").asText() + "\t" + r.getField("中分類").asText() + "\t" +
                                r.getField("小分類").asText();
        if (!used.count(key)) r.deleteCurrent();
      }
    }
  } catch (const hs::dao::Error&) {
    return 1;
  }
  // The walk above has left the recordset at its end; reopened, it stands on its first row again,
  // which is then loaded.
  m_impl->rs->close();
  m_impl->rs->open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
  load();
  return 0;
}

// The letters are joined down to the record's own level: with A, B and C a record of kind 1 gives
// "A", kind 2 gives "AB", and kind 3 or a part gives "ABC".
CString CIF_SDB::GetBunruiCode() const {
  std::string code(m_Dai);
  if (m_RecKind != 1) code += std::string(m_Chu);
  if (m_RecKind != 1 && m_RecKind != 2) code += std::string(m_Sho);
  return CString(code.c_str());
}

// Tells whether a classification has others below it: 6 if so, 0 if not, 1 when closed or on an
// error. Kinds other than 1 are answered with 0.
int CIF_SDB::IsExist(int kind, const char* code, const char*, const char*) const {
  if (!IsOpen()) return 1;
  if (kind != 1 || !code) return 0;
  const std::string want(code);
  try {
    // A second cursor on the table, so that the walk of the caller keeps its place.
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, std::string("[") + kTable + "]", 0);
    for (; !r.isEOF(); r.moveNext()) {
      const int64_t k = r.getField(kColumns[12]).asLong();
      if (k < 1 || k > 3) continue;
      std::string c = r.getField(kColumns[0]).asText();
      if (k >= 2) c += r.getField(kColumns[1]).asText();
      if (k >= 3) c += r.getField(kColumns[2]).asText();
      // The joined code must be longer than the one asked for: for "A" the record "AB" counts,
      // while "A" itself does not.
      if (c.size() > want.size() && c.compare(0, want.size(), want) == 0) return 6;
    }
  } catch (const hs::dao::Error&) {
    return 1;
  }
  return 0;
}

// Empty when the library is closed or has no name table or no row in it. Import then names the new
// library after the destination.
CString CIF_SDB::GetSubsetMasterName() const {
  if (!IsOpen() || !m_impl->db.hasTable(kMasterTable)) return CString();
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, std::string("[") + kMasterTable + "]", 0);
    if (r.isEOF()) return CString();
    return CString(r.getField("名称").asText().c_str());
  } catch (const hs::dao::Error&) {
    return CString();
  }
}

// Each level starts as its code and is replaced by its name if the table has one. For A, 1, 2 with
// "/" and a name "Motor" for A alone, the result is "Motor/1/2". A missing table or a read error
// leaves the codes.
CString CIF_SDB::GetFullBunruiName(const char* large, const char* middle, const char* small, const char* sep) const {
  const std::string l = large ? large : "", m = middle ? middle : "", s = small ? small : "";
  const std::string j = sep ? sep : "";
  std::string names[3] = {l, m, s};
  if (IsOpen() && m_impl->db.hasTable(kClassTable)) {
    try {
      hs::dao::Recordset r(m_impl->db);
      r.open(dbOpenSnapshot, std::string("[") + kClassTable + "]", 0);
      for (r.moveFirst(); !r.isEOF(); r.moveNext()) {
        const std::string a = r.getField("大分類").asText(), b = r.getField("中分類").asText(),
                          c = r.getField("小分類").asText(), name = r.getField("名称").asText();
        // The upper levels are stored with "0" below them, so the three tests pick the row of the
        // large, the middle and the small level in turn.
        if (a == l && b == "0" && c == "0") names[0] = name;
        if (a == l && b == m && c == "0") names[1] = name;
        if (a == l && b == m && c == s) names[2] = name;
      }
    } catch (const hs::dao::Error&) {
    }
  }
  return CString((names[0] + j + names[1] + j + names[2]).c_str());
}

BOOL CIF_SDB::HasLongNameTable() const { return IsOpen() && m_impl->db.hasTable(kLongNameTable); }

// Takes the first row whose code matches exactly, case included. On FALSE the caller's name is
// left untouched, so it can hold a default.
BOOL CIF_SDB::GetLongName(const char* dispCode, CString& name) const {
  if (!HasLongNameTable() || !dispCode) return FALSE;
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, std::string("[") + kLongNameTable + "]", 0);
    for (r.moveFirst(); !r.isEOF(); r.moveNext())
      if (r.getField("部品コード").asText() == dispCode) {
        name = CString(r.getField("ロング部品名称").asText().c_str());
        return TRUE;
      }
  } catch (const hs::dao::Error&) {
  }
  return FALSE;
}

// The table is optional in a library and made on first use, with room for 50 characters of code
// and 255 of name.
BOOL CIF_SDB::SetLongName(const char* dispCode, const char* name) {
  if (!IsOpen() || !dispCode || !name) return FALSE;
  try {
    if (!m_impl->db.hasTable(kLongNameTable)) {
      hs::dao::FieldDef a, b;
      a.name = "部品コード";
      a.size = 50;
      b.name = "ロング部品名称";
      b.size = 255;
      a.allowZeroLength = b.allowZeroLength = true;
      m_impl->db.createTable(kLongNameTable, {a, b});
    }
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenDynaset, std::string("[") + kLongNameTable + "]", 0);
    r.addNew();
    r.setField("部品コード", hs::dao::Value(std::string(dispCode)));
    r.setField("ロング部品名称", hs::dao::Value(std::string(name)));
    r.update();
    return TRUE;
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
}

// ---- the browser ------------------------------------------------------------------------------

namespace {

// The component file of a part: beside a library that keeps them, else beside the library that
// the part's file key names; empty when that library is not in the list.
std::string componentFile(const CIF_Subset_DB& db, const CIF_SUBSETKANRIINFO& lib, const std::string& fileKey) {
  // Cuts the four characters of ".MDB" from a library's path; a path too short for that gives an
  // empty text.
  auto ncp = [](const std::string& path) { return path.size() > 4 ? path.substr(0, path.size() - 4) + ".NCP" : ""; };
  if (lib.type == 'S' && fileKey.empty()) return ncp(lib.path);
  // An empty key means the part's own library, which is then looked up by its own code. A key such
  // as "MUD00001" leads to the component file beside that library instead.
  const int k = db.Find(fileKey.empty() ? lib.code : fileKey.c_str());
  if (const CIF_SUBSETKANRIINFO* other = db.GetSubsetPtr(k)) return ncp(other->path);
  // The key names a library that is not in the list: one of type 'S' falls back on its own
  // component file, any other has none to offer.
  return lib.type == 'S' ? ncp(lib.path) : "";
}

}  // namespace

// Orders codes by their upper-case form, so two that differ only in case count as the same key of
// a set.
bool CIF_Subset_Sel::NoCase::operator()(const CString& a, const CString& b) const {
  return upper(std::string(a)) < upper(std::string(b));
}

CIF_Subset_Sel::CIF_Subset_Sel(CWnd* parent, UINT templateId, const char* module, int, int,
                               const WINRECT* layout)
    : BDL_CSizeableDlg(parent, templateId, module, layout), m_strModule(module ? module : "") {}

CIF_Subset_Sel::~CIF_Subset_Sel() = default;

BEGIN_MESSAGE_MAP(CIF_Subset_Sel, BDL_CSizeableDlg)
ON_CBN_SELCHANGE(CIF_IDC_LIBRARY, OnSelchangeComboSubsetSel)
ON_BN_CLICKED(CIF_IDC_LIST_BUTTON, OnButtonList1)
END_MESSAGE_MAP()

BOOL CIF_Subset_Sel::OnInitDialog() {
  // The order matters: fillLibraries settles m_nCurSubset, and DisplayListbox shows that library.
  BDL_CSizeableDlg::OnInitDialog();
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
  fillLibraries();
  HWND kind = hs::findControl(m_hWnd, CIF_IDC_SEARCH_KIND);
  // Entries that the template already brought are kept. PlayQuery goes by the index, so the call
  // code has to stay the second entry.
  if (kind && ::SendMessageA(kind, CB_GETCOUNT, 0, 0) <= 0) {
    ::SendMessageA(kind, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("名称"));
    ::SendMessageA(kind, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("呼出しコード"));
    ::SendMessageA(kind, CB_SETCURSEL, 0, 0);
  }
  DisplayListbox();
  UpdateData(FALSE);
  return TRUE;
}

// The combo box is filled in the order of m_SubsetDB, and OnSelchangeComboSubsetSel uses its index
// directly on that list, so the box must not sort. The library remembered in m_RegData is selected
// again, or else the first; with none at all the -1 clears the selection.
void CIF_Subset_Sel::fillLibraries() {
  m_SubsetDB.Load();
  HWND lib = hs::findControl(m_hWnd, CIF_IDC_LIBRARY);
  if (lib) ::SendMessageA(lib, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < m_SubsetDB.GetSubsetNum(); ++i)
    ::SendMessageA(lib, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_SubsetDB.GetSubsetPtr(i)->code));
  m_nCurSubset = m_SubsetDB.Find(m_RegData.deskCode);
  if (m_nCurSubset < 0 && m_SubsetDB.GetSubsetNum() > 0) m_nCurSubset = 0;
  ::SendMessageA(lib, CB_SETCURSEL, WPARAM(m_nCurSubset), 0);
}

// Goes back from the hits of a search to the selected library, since the libraries may have
// changed.
void CIF_Subset_Sel::RefreshComb() {
  fillLibraries();
  m_inDesk = false;
  DisplayListbox();
}

void CIF_Subset_Sel::DoDataExchange(CDataExchange* pDX) {
  BDL_CSizeableDlg::DoDataExchange(pDX);
  // The check box is exchanged only if this template has it, as the exchange with a missing
  // control would fail.
  if (hs::findControl(m_hWnd, CIF_IDC_SPEC)) DDX_Check(pDX, CIF_IDC_SPEC, m_bSiyoAttr);
}

void CIF_Subset_Sel::OnButtonList1() { DisplayListbox(); }

// Shows either the selected library or, with m_inDesk set, the desk file with the hits of the last
// search. m_entries and the list box are emptied together, because a row's index in one is its
// index in the other.
void CIF_Subset_Sel::DisplayListbox() {
  m_entries.clear();
  HWND list = hs::findControl(m_hWnd, CIF_IDC_PARTS);
  if (list) ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const CIF_SUBSETKANRIINFO* lib = m_SubsetDB.GetSubsetPtr(m_nCurSubset);
  const std::string path = m_inDesk ? std::string(DeskPath()) : (lib ? std::string(lib->path) : "");
  m_strSubsetDB = m_inDesk ? DeskPath() : CString(path.c_str());
  CIF_SDB rs;
  // Without a library, or with one that cannot be opened, the list simply stays empty. It is
  // opened read-only and closed when rs goes out of scope.
  if (path.empty() || !rs.Open(path.c_str(), 0, 0, nullptr)) return;
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
    // The desk keeps the library code of each hit in its file key.
    const CIF_SUBSETKANRIINFO* home = m_inDesk ? m_SubsetDB.GetSubsetPtr(m_SubsetDB.Find(rs.m_FileKey)) : lib;
    ListRegSub(rs, home);
  }
}

// Adds a part to m_entries and to the list box in one step, which keeps their indexes equal for
// OnOK. Classification records, parts without a code and hits whose library is no longer listed
// are passed over with false.
bool CIF_Subset_Sel::ListRegSub(const CIF_SDB& rs, const CIF_SUBSETKANRIINFO* home) {
  if (rs.m_RecKind != 4 || rs.m_PartCode.IsEmpty() || !home) return false;
  Entry e;
  e.code = rs.m_PartCode;
  e.disp = rs.m_DispCode.IsEmpty() ? rs.m_PartCode : rs.m_DispCode;
  e.name = rs.m_Name;
  // Library and display code together tell apart equal codes of two libraries: "MUD00001:ABC-1".
  e.key = CString((std::string(home->code) + ":" + std::string(e.disp)).c_str());
  // On the desk the file key holds the library's code and not the part's own key, so it is
  // withheld and componentFile goes by the home library alone.
  e.compFile = CString(componentFile(m_SubsetDB, *home, m_inDesk ? "" : std::string(rs.m_FileKey)).c_str());
  m_entries.push_back(e);
  if (HWND list = hs::findControl(m_hWnd, CIF_IDC_PARTS))
    ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(e.disp)));
  return true;
}

// Choosing a library also leaves the search result. Its code is stored in m_RegData, from which
// fillLibraries selects it the next time.
void CIF_Subset_Sel::OnSelchangeComboSubsetSel() {
  HWND lib = hs::findControl(m_hWnd, CIF_IDC_LIBRARY);
  const int sel = int(::SendMessageA(lib, CB_GETCURSEL, 0, 0));
  if (sel < 0 || sel >= m_SubsetDB.GetSubsetNum()) return;
  m_nCurSubset = sel;
  m_inDesk = false;
  copyField(m_RegData.deskCode, sizeof m_RegData.deskCode, m_SubsetDB.GetSubsetPtr(sel)->code);
  DisplayListbox();
}

// The desk lies in the common-data folder itself and not in "SUBSET\", so CIF_Subset_DB::Load does
// not find it there as a library.
CString CIF_Subset_Sel::DeskPath() const {
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return CString((dir + "SUBSETDESK.MDB").c_str());
}

// Runs the search over the listed libraries, collects the hits in the desk file and shows that.
// Returns the number of hits, or 0 if the desk cannot be prepared. The arguments are not used.
int CIF_Subset_Sel::PlayQuery(int, int, int, int, int) {
  char text[256] = {0};
  GetDlgItemText(CIF_IDC_SEARCH_TEXT, text, sizeof text);
  HWND kindCtl = hs::findControl(m_hWnd, CIF_IDC_SEARCH_KIND);
  // The second entry of the box gives 5; the first, or no box at all, gives 8. The number is
  // handed to Query as it is.
  const int kind = kindCtl && ::SendMessageA(kindCtl, CB_GETCURSEL, 0, 0) == 1 ? 5 : 8;
  const std::string desk = static_cast<const char*>(DeskPath());
  if (!CreateQueryFile(desk.c_str())) return 0;
  // The user's text matches anywhere in the name or call code.
  const std::string pattern = std::string("*") + text + "*";
  int hits = 0;
  for (int i = 0; i < m_SubsetDB.GetSubsetNum(); ++i) {
    const CIF_SUBSETKANRIINFO& lib = *m_SubsetDB.GetSubsetPtr(i);
    if (m_setExcludeLib.count(CString(lib.code))) continue;
    // The last argument is the number of the next hit, so the numbering runs on across libraries:
    // after 3 hits in the first, the second starts at 4. Negative results are not added.
    const int n = Query(desk.c_str(), lib, pattern.c_str(), kind, hits + 1);
    if (n > 0) hits += n;
  }
  m_inDesk = true;
  DisplayListbox();
  return hits;
}

// Leaves an empty desk file, so hits of an earlier search do not mix with new ones. An existing
// desk is emptied and used again.
bool CIF_Subset_Sel::CreateQueryFile(const char* desk) {
  if (!desk) return false;
  CIF_SDB d;
  if (d.Open(desk, 1, 0, nullptr)) {
    d.DeleteAll();
    return true;
  }
  // What could not be opened for writing as a library is removed and made anew.
  DeleteFileA(desk);
  return CIF_SDB::CreateFile(desk) != 0;
}

// Reports -1, which PlayQuery does not count; as it stands here, a search has no hits.
int CIF_Subset_Sel::Query(const char*, const CIF_SUBSETKANRIINFO&, const char*, int, int) { return -1; }
int CIF_Subset_Sel::DeleteSubset(CString*) { return 0; }
void CIF_Subset_Sel::DispLog() {}

// Copies the chosen entry into the result members and closes the browser. They are written here
// alone, after the selection has been checked, so a refused OK leaves them as they were.
void CIF_Subset_Sel::OnOK() {
  if (!UpdateData(TRUE)) return;
  HWND list = hs::findControl(m_hWnd, CIF_IDC_PARTS);
  const int sel = list ? int(::SendMessageA(list, LB_GETCURSEL, 0, 0)) : -1;
  // OK needs a chosen part; without one the browser stays open.
  if (sel < 0 || sel >= int(m_entries.size())) {
    hs::logEvent({"dialog", int(m_nIDTemplate), "no part chosen", "", "ok refused"});
    return;
  }
  // The row number serves as index into m_entries, which holds because ListRegSub fills both in
  // the same order.
  const Entry& e = m_entries[size_t(sel)];
  m_strPartCode = e.code;
  m_strKeyCode = e.key;
  m_strName = e.name;
  m_strCompFile = e.compFile;
  CDialog::OnOK();
}

// Empty as long as no part has been chosen, otherwise for example "part=ABC-1".
std::string CIF_Subset_Sel::GetLogDetail() const {
  return m_strPartCode.IsEmpty() ? std::string() : std::string("part=") + std::string(m_strPartCode);
}
