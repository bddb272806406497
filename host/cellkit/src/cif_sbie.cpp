// The exchange of parts libraries: the file selector, the library list and the file copy.
#include "cif_sbie.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framekit.h"
#include "win32/win32.h"

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, and bytes
// from 0x80 up are negative in a signed char. In this file the result serves comparisons alone, so
// the paths and names handed on keep their own case.
std::string upperText(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The folder gets a closing backslash so that a file name can be appended directly: "D:\EQ"
// becomes "D:\EQ\", while "D:/EQ/" stays as it is. An empty folder stays empty, which the callers
// test to learn that no folder is set.
std::string commonDataFolder() {
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return dir;
}

// A folder that bears the name counts as absent, so the copy and the selector go on with ordinary
// files alone.
bool fileExists(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The extension gives way to ".NCP", and a dot counts only when it comes after the last separator.
// "D:\EQ\LIB.MDB" gives "D:\EQ\LIB.NCP", but in "D:\E.Q\LIB" the dot belongs to the folder and the
// result is "D:\E.Q\LIB.NCP". CIF_Subset_Im::StoreFile and the transfer derive the name by the
// same rule, and the three must stay in step.
std::string componentFileOf(const std::string& library) {
  const size_t dot = library.find_last_of('.');
  const size_t slash = library.find_last_of("\\/");
  const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? library
                                                                                                  : library.substr(0, dot);
  return stem + ".NCP";
}

// A file copied beside its destination and moved over it, so that a failure leaves the old one.
bool copyOver(const std::string& from, const std::string& to) {
  // The temporary file lies in the destination's folder, so the move below is a rename on one
  // volume. MoveFileExA without MOVEFILE_COPY_ALLOWED would fail across volumes.
  const std::string temp = to + ".tmp";
  if (!CopyFileA(from.c_str(), temp.c_str(), FALSE)) {
    // A copy that broke off may have left part of the file. The FALSE above lets a later try write
    // over such a remnant too.
    DeleteFileA(temp.c_str());
    return false;
  }
  if (!MoveFileExA(temp.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

// An id without a text gives an empty string and not a null pointer, so the result can go straight
// to MessageBoxA.
const char* cifExchangeText(int id) {
  switch (id) {
    case 2: return "ライブラリの取込み・出力";
    case 9: return "ライブラリを取り込みました。";
    case 10: return "ライブラリを取り込めませんでした。";
    case 11: return "取込みを中止しました。";
    case 15: return "共通データフォルダ以外のファイルは扱えません。";
    case 16: return "指定されたファイルがありません。";
    case 17: return "ファイルをコピーできませんでした。";
    case 38: return "ライブラリは既に登録されています。";
    case 40: return "ファイル名にフォルダや\"..\"は指定できません。";
    case 41: return "ライブラリファイルではありません。";
    case 42: return "ライブラリを出力しました。";
    case 43: return "ライブラリを出力できませんでした。";
    case 44: return "同じ名前のファイルがあります。上書きしますか？";
    case 45: return "出力先が出力元のライブラリです。";
    default: return "";
  }
}

// The caption is the text of id 2 for every message. The result is that of MessageBoxA, so a
// caller that puts a question, such as id 44, passes the button set in type and compares the
// answer with IDYES and the like.
int cifExchangeMessage(CWnd* owner, int id, UINT type) {
  return MessageBoxA(owner ? owner->GetSafeHwnd() : nullptr, cifExchangeText(id), cifExchangeText(2), type);
}

// A plain name can only mean a file directly in the folder it is appended to. Separators would
// lead elsewhere, and a colon would name a drive or a stream. ".." is refused wherever it stands,
// so "A..B.MDB" fails as well as "..\B.MDB"; null and empty names fail too.
bool cifIsPlainName(const char* name) {
  if (!name || !*name) return false;
  const std::string n = name;
  return n.find_first_of("\\/:") == std::string::npos && n.find("..") == std::string::npos;
}

// An empty result means that the folder is unset or the name is not plain. Whether the file is
// there is not looked at, so CSubsetFileSel::OnOK tests that itself.
CString cifCommonDataFile(const char* name) {
  const std::string dir = commonDataFolder();
  // With an empty folder the sum would be a bare name, which Windows resolves against the current
  // directory.
  if (dir.empty() || !cifIsPlainName(name)) return CString();
  return CString((dir + name).c_str());
}

// The test works on the text of the paths, with separators and case made equal first. For the
// folder "D:\EQ" the path "d:/eq/sub/a.mdb" passes. "D:\EQ2\a.mdb" fails, because the folder is
// compared with its closing backslash.
bool cifIsUnderCommonData(const char* path) {
  auto slashes = [](std::string t) {
    for (char& c : t)
      if (c == '/') c = '\\';
    return upperText(t);
  };
  const std::string dir = slashes(commonDataFolder()), p = slashes(path ? path : "");
  // The path must be longer than the folder, so the folder itself is refused. A ".." anywhere is
  // refused because it could lead out again after a matching start.
  return !dir.empty() && p.size() > dir.size() && p.compare(0, dir.size(), dir) == 0 &&
         p.find("..") == std::string::npos;
}

// ---- the file selector ------------------------------------------------------------------------

HS_DIALOG_TEMPLATE({CIF_SUBSET_FILESEL_TEMPLATE,
                    "ライブラリファイルの選択",
                    WS_POPUP | WS_CAPTION,
                    {{-1, WC_STATICA, "ファイル名(&N)：", 0},
                     {IDC_CIF_FILESEL_NAME, WC_EDITA, "", ES_AUTOHSCROLL},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON}}});

// The int is not used: the dialog is built from the one template declared above, whatever the
// caller passes.
CSubsetFileSel::CSubsetFileSel(int, CWnd* parent) : CDialog(CIF_SUBSET_FILESEL_TEMPLATE, parent) {}

// The edit field and m_strFile are exchanged in both directions; the UpdateData(TRUE) in OnOK is
// what brings the typed name into the member.
void CSubsetFileSel::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_CIF_FILESEL_NAME, m_strFile);
}

// With m_strFolder set, the entry may be a path below that folder and okInFolder takes over;
// otherwise it must be a bare name in the common-data folder. A refusal shows its message and
// returns without closing, so the user can correct the entry. The result members are written only
// after all the tests have passed.
void CSubsetFileSel::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!m_strFolder.IsEmpty()) {
    okInFolder();
    return;
  }
  const std::string file = static_cast<const char*>(m_strFile);
  if (!cifIsPlainName(file.c_str())) {
    cifExchangeMessage(this, 40, MB_OK | MB_ICONERROR);
    return;
  }
  const std::string path = static_cast<const char*>(cifCommonDataFile(file.c_str()));
  if (path.empty() || !fileExists(path)) {
    cifExchangeMessage(this, 16, MB_OK | MB_ICONERROR);
    return;
  }
  // The name is known to be plain here, so the last dot cannot belong to a folder.
  const size_t dot = file.find_last_of('.');
  const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : upperText(file.substr(dot));
  CIF_SDB lib;
  // The extension is tested first, so a file of another type is not opened at all. Open also fails
  // for a database without the parts table, which is how a foreign .MDB is told from a library.
  if (ext != ".MDB" || !lib.Open(path.c_str(), 0, 0, nullptr)) {
    cifExchangeMessage(this, 41, MB_OK | MB_ICONERROR);
    return;
  }
  // The library was opened only to prove that it is one. It is released here so that the caller
  // can open or copy the file.
  lib.Close();
  // The display library is the old system-symbol library; a maker library (kind 12) is told by
  // the letters of its name; any other file is a user library.
  const int byName = cifLibraryKind(stem.c_str());
  // The display library is tested first, so it keeps its own kind even when its letters would give
  // 12. That number is 4 for an 'M' as second letter plus 8 for an 'S' as third, as in "AMS00001".
  // m_strDispLib is compared with the stem, so it has to be held without an extension.
  m_nKind = upperText(stem) == upperText(std::string(m_strDispLib)) ? short(CIF_SBKIND_OLDSYSTEM)
            : byName == 12                                          ? short(byName)
                                                                     : short(CIF_SBKIND_USER);
  m_strSource = CString(path.c_str());
  m_strName = CString(stem.c_str());
  CDialog::OnOK();
}

// OnOK calls this after UpdateData, once it has found m_strFolder set. The steps are those of
// OnOK, except that the name may hold subfolders and the display library plays no part in the
// kind.
void CSubsetFileSel::okInFolder() {
  // Each part of the name is a plain name: the file stays inside the folder.
  std::string rel = m_strFile.str();
  // One kind of separator is enough for the splitting below, so "SUB/A.MDB" and "SUB\A.MDB" are
  // treated alike.
  for (char& c : rel)
    if (c == '/') c = '\\';
  bool plain = !rel.empty() && rel.front() != '\\' && rel.back() != '\\';
  // For "SUB\A.MDB", 9 characters, the first turn tests "SUB" from 0 to 3 and sets at to 4. The
  // second tests "A.MDB" from 4 to 9 and sets at to 10, which ends the loop. Two separators in a
  // row give an empty part, which is no plain name and refuses the entry.
  for (size_t at = 0; plain && at <= rel.size();) {
    const size_t end = std::min(rel.find('\\', at), rel.size());
    plain = cifIsPlainName(rel.substr(at, end - at).c_str());
    at = end + 1;
  }
  if (!plain) {
    cifExchangeMessage(this, 40, MB_OK | MB_ICONERROR);
    return;
  }
  std::string folder = m_strFolder.str();
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  const std::string path = folder + rel;
  if (!fileExists(path)) {
    cifExchangeMessage(this, 16, MB_OK | MB_ICONERROR);
    return;
  }
  // The stem and the extension are taken from the last part alone, so a dot in a subfolder's name
  // does no harm.
  const size_t slash = rel.find_last_of('\\');
  const std::string file = slash == std::string::npos ? rel : rel.substr(slash + 1);
  const size_t dot = file.find_last_of('.');
  const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  CIF_SDB lib;
  if (upperText(dot == std::string::npos ? "" : file.substr(dot)) != ".MDB" || !lib.Open(path.c_str(), 0, 0, nullptr)) {
    cifExchangeMessage(this, 41, MB_OK | MB_ICONERROR);
    return;
  }
  lib.Close();
  // The kind comes from the letters of the name: "MUD00001" gives 2 for its second letter plus 16
  // for its third, so 18.
  m_nKind = short(cifLibraryKind(stem.c_str()));
  m_strSource = CString(path.c_str());
  m_strName = CString(stem.c_str());
  CDialog::OnOK();
}

// The source is the full path and the name is the stem without extension. They hold a selection
// only after OnOK has accepted one, so call this when the dialog has ended with OK.
void CSubsetFileSel::GetSelInfo(CString& source, short& kind, CString& name) const {
  source = m_strSource;
  kind = m_nKind;
  name = m_strName;
}

// ---- the library list -------------------------------------------------------------------------

HS_DIALOG_TEMPLATE({CIF_SUBSET_CTRLLIST_TEMPLATE,
                    "ライブラリの選択",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_CIF_CTRLLIST_LIST, WC_LISTBOXA, "", LBS_NOTIFY},
                     {IDC_CIF_CTRLLIST_ANSWER, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {"追加", "上書き", "置換え"}},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON}}});

// Mode 2 is the export: the answer box is then disabled and OnOK reports answer 0.
CSubsetCtrlList::CSubsetCtrlList(short mode, CWnd* parent) : CDialog(CIF_SUBSET_CTRLLIST_TEMPLATE, parent), m_nMode(mode) {}

// Zero keeps an entry in the list and any other value leaves it out. As it stands here, each
// library is offered.
int CSubsetCtrlList::CheckTarget(const Entry&) { return 0; }

// The list has two possible sources. With m_strMaster set, the entries come from that control
// master; otherwise they come from the host's own library list. In the first case db is not
// loaded, so the second loop finds nothing to add.
BOOL CSubsetCtrlList::OnInitDialog() {
  CDialog::OnInitDialog();
  CIF_Subset_DB db;
  if (m_strMaster.IsEmpty()) db.Load();
  m_entries.clear();
  HWND list = nullptr;
  GetDlgItem(IDC_CIF_CTRLLIST_LIST, &list);
  if (!m_strMaster.IsEmpty()) {
    CIF_SUBMANAccess master(m_strMaster, 0, m_cKey);
    // The mask 27 is 1 + 2 + 8 + 16, the bits of cifLibraryKind without the 4. Codes with 'M' as
    // second letter are therefore passed over: kind 12 has the bit 4, which lies outside 27.
    for (int r = master.GetFirst(27, 0, 1); r == 0; r = master.GetNext(1)) {
      Entry e;
      e.path = master.m_strPath;
      e.code = master.m_strCode;
      if (CheckTarget(e) != 0) continue;
      m_entries.push_back(e);
      if (list) ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(e.code)));
    }
  }
  for (int i = 0; i < db.GetSubsetNum(); ++i) {
    const CIF_SUBSETKANRIINFO* k = db.GetSubsetPtr(i);
    Entry e;
    e.path = k->path;
    e.code = k->code;
    e.flag = static_cast<unsigned char>(k->head[0]);
    if (CheckTarget(e) != 0) continue;
    m_entries.push_back(e);
    if (list) ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k->code));
  }
  HWND answer = nullptr;
  GetDlgItem(IDC_CIF_CTRLLIST_ANSWER, &answer);
  if (answer) {
    ::SendMessageA(answer, CB_SETCURSEL, 0, 0);
    // An export takes no answer.
    if (m_nMode == 2) ::EnableWindow(answer, FALSE);
  }
  return TRUE;
}

// The library travels as the text of the chosen row and the answer as an index: 0 for 追加, 1 for
// 上書き, 2 for 置換え, and -1 when nothing is chosen.
void CSubsetCtrlList::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_LBString(pDX, IDC_CIF_CTRLLIST_LIST, m_strChoice);
  DDX_CBIndex(pDX, IDC_CIF_CTRLLIST_ANSWER, m_nAnswer);
}

// The chosen row is looked up in m_entries by its code and not by its position, so the order of
// rows in the list box does not matter. Case is ignored, and of two entries with one code the
// first is taken.
void CSubsetCtrlList::OnOK() {
  if (!UpdateData(TRUE)) return;
  for (const Entry& e : m_entries)
    if (upperText(std::string(e.code)) == upperText(std::string(m_strChoice))) {
      m_strPath = e.path;
      // An export, or a box without a selection, is reported as 0, so GetSelData does not hand out
      // a negative answer after OK.
      if (m_nMode == 2 || m_nAnswer < 0) m_nAnswer = 0;
      CDialog::OnOK();
      return;
    }
  // OK needs a chosen library; without one the list stays open.
}

// The path stays empty until OnOK has matched a library.
void CSubsetCtrlList::GetSelData(CString& path, int& answer) const {
  path = m_strPath;
  answer = m_nAnswer;
}

// A typical result is "offered=AUD00001,BUD00002 chosen=AUD00001 answer=0". The second half
// appears only once m_strPath is set, that is after an accepted OK.
std::string CSubsetCtrlList::GetLogDetail() const {
  std::string d = "offered=";
  for (size_t i = 0; i < m_entries.size(); ++i) d += (i ? "," : "") + m_entries[i].code.str();
  if (!m_strPath.IsEmpty()) d += " chosen=" + m_strChoice.str() + " answer=" + std::to_string(m_nAnswer);
  return d;
}

// ---- the file copy ----------------------------------------------------------------------------

int CIF_SBIE::Copy(const char* source, const char* destination, CWnd*, int) {
  // Null paths become empty ones and then fail the folder test. The results are 0 for done, 8 for
  // a path outside the common-data folder, 9 for a missing source and 10 for a failed copy.
  const std::string from = source ? source : "", to = destination ? destination : "";
  if (!cifIsUnderCommonData(from.c_str()) || !cifIsUnderCommonData(to.c_str())) return 8;
  if (!fileExists(from)) return 9;
  // A library without a component file is no error: it is then copied alone.
  const std::string fromNcp = componentFileOf(from), toNcp = componentFileOf(to);
  // The component file first: a library is never left without the components it names.
  if (fileExists(fromNcp) && !copyOver(fromNcp, toNcp)) return 10;
  if (!copyOver(from, to)) return 10;
  return 0;
}
