// The maker data import dialog (see ACD_CINE.h).
#include "ACD_CINE.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ACD_CBunruiTable.h"
#include "ACD_CINET4.h"
#include "bdl_folderdlg.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "lfile.h"
#include "win32/listbox_sel.h"
#include "win32/win32.h"
#include "win32/winsys.h"
#include "zco_comp.h"
#include "zsa_maker.h"

// Lets the user choose a maker data folder, pick parts by classification and name the library to
// register them in. LoadFolder drives it: the folder and its maker are checked, the index files
// are read into m_files, and BuildTree hangs their entries on tree nodes. The selected flag of the
// entries is the shared state: tree and list box both write it, and the node states and the count
// are worked out from it. Leaves and list rows hold plain pointers into m_files, so they must be
// dropped whenever m_files is refilled. OnOK tests the choices before the dialog ends.
ACMD_SOURCE_INFO(".\\ACD_CINE");

namespace {

using K = ADL_CtlKind;

// The "×××" texts are the same placeholder that PushTexts writes while the maker, year or version
// is empty.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ファイルの場所：", 6, 8, 60, 10, false, nullptr, false},
    {IDC_CINE_SOURCE, K::Static, "", 68, 6, 180, 12, false, nullptr, false},
    {IDC_CINE_BROWSE, K::Button, "参照(&B)...", 252, 5, 50, 14, false, nullptr, false},
    {-1, K::Static, "登録する場所：", 6, 24, 60, 10, false, nullptr, false},
    {IDC_CINE_REGIST, K::Static, "", 68, 22, 180, 12, false, nullptr, false},
    {IDC_CINE_CHANGE, K::Button, "変更(&C)...", 252, 21, 50, 14, false, nullptr, false},
    {-1, K::Static, "ライブラリ名：", 6, 40, 60, 10, false, nullptr, false},
    {IDC_CINE_LIBNAME, K::Edit, "", 68, 38, 180, 12, false, nullptr, false},
    {IDC_CINE_LIBSEL, K::Button, "ﾗｲﾌﾞﾗﾘ選択(&L)...", 252, 37, 50, 14, false, nullptr, false},
    {-1, K::Static, "メーカー名：", 6, 56, 44, 10, false, nullptr, false},
    {IDC_CINE_MAKER, K::Static, "×××", 52, 56, 80, 10, false, nullptr, false},
    {-1, K::Static, "年度：", 136, 56, 24, 10, false, nullptr, false},
    {IDC_CINE_YEAR, K::Static, "×××", 162, 56, 60, 10, false, nullptr, false},
    {-1, K::Static, "Ver：", 226, 56, 20, 10, false, nullptr, false},
    {IDC_CINE_VERSION, K::Static, "×××", 248, 56, 40, 10, false, nullptr, false},
    {-1, K::Static, "登録許容件数(&T)：", 6, 72, 70, 10, false, nullptr, false},
    {IDC_CINE_ALLOW, K::Edit, "", 78, 70, 50, 12, false, nullptr, true},
    {-1, K::Static, "選択数：", 150, 72, 34, 10, false, nullptr, false},
    {IDC_CINE_COUNT, K::Static, "", 186, 72, 80, 10, false, nullptr, false},
    {-1, K::Static, "[個]", 268, 72, 20, 10, false, nullptr, false},
    {IDC_CINE_TREE, K::Tree, "", 6, 88, 140, 150, false, nullptr, false},
    {IDC_CINE_LIST, K::List, "", 150, 88, 152, 130, false, nullptr, false},
    {IDC_CINE_ALL, K::Button, "全て選択(&A)", 150, 222, 60, 14, false, nullptr, false},
    {IDC_CINE_NONE, K::Button, "全て非選択(&D)", 214, 222, 60, 14, false, nullptr, false},
    {IDC_CINE_SETTINGS, K::Button, "設定(&S)", 6, 244, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 170, 244, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 214, 244, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 258, 244, 44, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CINE_TEMPLATE, "メーカーデーター読込み", 308, 264, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

// The box runs between the two host calls, which have to stay paired. If bmsgSet refuses the code,
// no box appears.
void message(uint32_t code, int kind = 4) {
  acmdHostNotifyBegin();
  if (bmsgSet(code, kind, nullptr, 0)) bmsgDispMsgBox(0);
  acmdHostNotifyEnd();
}

// An empty path stays empty, so it does not turn into the root of the current drive.
std::string withSlash(std::string s) {
  if (!s.empty() && s.back() != '\\' && s.back() != '/') s += '\\';
  return s;
}

// Cuts a line at its commas and keeps empty fields, so that names and values can be matched by
// position: "A,,B " gives "A", "" and "B". Trailing spaces and carriage returns are dropped from
// each field, and an empty line gives one empty field.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  for (;;) {
    const size_t c = line.find(',', at);
    std::string f = line.substr(at, c == std::string::npos ? std::string::npos : c - at);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\r')) f.pop_back();
    out.push_back(f);
    if (c == std::string::npos) break;
    at = c + 1;
  }
  return out;
}

// The first index file of each subfolder of the folder, subfolders in the order listed.
std::vector<std::string> firstIndexFiles(const std::string& folder, bool* listed) {
  // Two results tell failures apart: *listed is false if the folder itself cannot be listed, while
  // an empty vector with *listed true means that no subfolder holds a usable index file.
  std::vector<std::string> out;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((withSlash(folder) + "*").c_str(), &fd);
  *listed = h != INVALID_HANDLE_VALUE;
  if (!*listed) return out;
  std::vector<std::string> subs;
  do {
    const std::string n = fd.cFileName;
    if (n == "." || n == ".." || !(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    subs.push_back(n);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  // FindNextFile promises no order, so folders and names are sorted by bytes. This fixes which
  // file counts as the first, and CheckSourceFolder and BuildTree both depend on the first file.
  std::sort(subs.begin(), subs.end());
  for (const std::string& s : subs) {
    const std::string dir = withSlash(folder) + s + "\\";
    WIN32_FIND_DATAA f2;
    HANDLE h2 = FindFirstFileA((dir + "*.IDX").c_str(), &f2);
    if (h2 == INVALID_HANDLE_VALUE) continue;
    std::vector<std::string> names;
    do {
      if (!(f2.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(f2.cFileName);
    } while (FindNextFileA(h2, &f2));
    FindClose(h2);
    std::sort(names.begin(), names.end());
    // A name from the listing never leaves its folder.
    for (const std::string& n : names)
      if (n.find_first_of("\\/") == std::string::npos && n != "..") {
        out.push_back(dir + n);
        break;
      }
  }
  return out;
}

}  // namespace

// ---- index files ------------------------------------------------------------------------------

CString CIDX_DataArray::Folder() const {
  const std::string p = path.str();
  const size_t cut = acmdCinetLastSeparator(p);
  // The separator stays on the folder, so a file name can be appended directly. A path without one
  // gives an empty folder.
  return CString(cut == std::string::npos ? "" : p.substr(0, cut + 1).c_str());
}

int CIDX_DataArray::Load(const char* file) {
  // Everything is reset before the open, so a file that fails to open leaves an empty array with
  // format 255 and total 0. The result is 1 once the file opens, even if no entry is kept.
  path = file;
  entries.clear();
  total = 0;
  format = 255;
  CML_CAttrItem reader;
  int n = 0;
  if (!reader.Open(file, &n)) return 0;
  format = reader.FormatByte();
  std::vector<CIDX_Data> read;
  // Entries are numbered from 1 and read until the reader refuses a number, which is the only end
  // of the loop.
  for (int e = 1;; ++e) {
    B_CAEAR<CML_DxfFileInfo> dxf(10, 1);
    B_CAEAR<CML_ConnectInfo> conn(10, 1);
    CIDX_Data d;
    if (!reader.GetDxfFileName(e, &dxf, &conn, &d.info)) break;
    d.owner = this;
    d.entry = e;
    d.dxfCount = int32_t(dxf.count);
    // A skipped entry adds nothing to the total, but the counter still moves on. The entry member
    // therefore keeps the number within the file, with gaps, and is not an index into entries.
    if (d.info.text6 == "1" || d.info.text1.IsEmpty() || d.info.text2.IsEmpty() || d.info.text3.IsEmpty()) continue;
    total += d.dxfCount;
    read.push_back(d);
  }
  reader.Close();
  // Regrouped by classification code in ascending byte order, reading order kept within a code.
  std::stable_sort(read.begin(), read.end(), [](const CIDX_Data& a, const CIDX_Data& b) {
    return std::strcmp(a.info.text2, b.info.text2) < 0;
  });
  entries = std::move(read);
  for (CIDX_Data& d : entries) d.owner = this;
  return 1;
}

// ---- the dialog -------------------------------------------------------------------------------

ACD_CINE::ACD_CINE(const char*, HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {
  // The trailing separator is a rule for m_regist: MakeDefaultLibraryName compares it with the
  // folder part of registered paths and puts file names straight behind it.
  m_regist = withSlash(static_cast<const char*>(cifSubsetFolder())).c_str();
}
ACD_CINE::~ACD_CINE() = default;

BOOL ACD_CINE::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_tree.SubclassDlgItem(IDC_CINE_TREE, this);
  if (HWND list = CtlHwnd(IDC_CINE_LIST))
    SetWindowLongA(list, GWL_STYLE, GetWindowLongA(list, GWL_STYLE) | LBS_MULTIPLESEL);
  LimitCtlText(IDC_CINE_LIBNAME, 36);
  ClearFolder();
  PushTexts();
  return TRUE;
}

// Drops everything that hangs on the loaded folder in one go: the leaves and m_listed point into
// m_files, and m_state is keyed by tree nodes that are deleted here. With m_total at 0,
// UpdateCount then shows dashes and OK stays off.
void ACD_CINE::ClearFolder() {
  m_files.clear();
  m_leaves.clear();
  m_state.clear();
  m_tree.DeleteAllItems();
  m_shown = nullptr;
  m_listed.clear();
  if (HWND list = CtlHwnd(IDC_CINE_LIST)) ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  m_total = m_selectedCount = 0;
  EnableCtl(IDOK, false);
  EnableCtl(IDC_CINE_LIBSEL, false);
  EnableCtl(IDC_CINE_ALL, false);
  EnableCtl(IDC_CINE_NONE, false);
  UpdateCount();
}

// Copies the members to the controls, one way only. An edit box whose text has not reached its
// member yet would be overwritten, which is why OnCtlNotify takes over the name and the count on
// every change.
void ACD_CINE::PushTexts() {
  SetCtlText(IDC_CINE_SOURCE, m_source.str());
  SetCtlText(IDC_CINE_REGIST, m_regist.str());
  SetCtlText(IDC_CINE_LIBNAME, m_libName.str());
  SetCtlText(IDC_CINE_MAKER, m_makerName.IsEmpty() ? "×××" : m_makerName.str());
  SetCtlText(IDC_CINE_YEAR, m_year.IsEmpty() ? "×××" : m_year.str());
  SetCtlText(IDC_CINE_VERSION, m_version.IsEmpty() ? "×××" : m_version.str());
  SetCtlText(IDC_CINE_ALLOW, std::to_string(m_allow));
  SetCtlText(IDC_CINE_COUNT, m_counter.str());
}

// Judges the folder by the head of its first index file alone. A MAKERCODE column must exist,
// though its value is not used here. On success m_versionCode is set, which MakeDefaultLibraryName
// needs later.
int ACD_CINE::CheckSourceFolder(const CString& folder) {
  bool listed = false;
  const std::vector<std::string> files = firstIndexFiles(folder.str(), &listed);
  if (!listed) return 0;
  if (files.empty()) {
    acmdHostNotifyBegin();
    ::MessageBoxA(GetSafeHwnd(), "正しいﾃﾞｨﾚｸﾄﾘを指定してください", "", MB_OK);
    acmdHostNotifyEnd();
    return 0;
  }
  CString names, values;
  if (!CML_CAttrItem::ReadHead(files.front().c_str(), &names, &values) || names.IsEmpty()) return 0;
  const std::vector<std::string> cols = split(names.str()), vals = split(values.str());
  int maker = -1, ver = -1;
  for (size_t i = 0; i < cols.size(); ++i) {
    if (cols[i] == "MAKERCODE") maker = int(i);
    if (cols[i] == "SPVER") ver = int(i);
  }
  if (maker < 0) return 0;
  // Data without an SPVER column is accepted and gets version code 0.
  if (ver < 0) {
    m_versionCode = 0;
    return 1;
  }
  // The value line may have fewer fields than the name line; the missing value then counts as
  // empty and is refused below.
  const std::string v = size_t(ver) < vals.size() ? vals[size_t(ver)] : "";
  if (v.size() != 1 || v[0] < '5' || v[0] > '8') {
    message(ACD_CINE_MSG_VERSION, 8);
    return 0;
  }
  // "5" to "8" become 1 to 4, so "7" gives 3, the place of "V7" in the suffix table of
  // MakeDefaultLibraryName.
  m_versionCode = uint8_t(v[0] - '4');
  return 1;
}

int ACD_CINE::ReadMakerInfo(const CString& folder) {
  std::string f = folder.str();
  while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
  // The last six characters of the path, without trailing separators, are the maker's stem code. A
  // shorter path gives an empty code.
  const std::string stem = f.size() >= 6 ? f.substr(f.size() - 6) : "";
  CString host, name;
  ZSA_CMakerMast mast;
  if (!mast.StemCodeToRillCode(stem.c_str(), &host) || !mast.GetMakerName(host.str().substr(0, 2).c_str(), &name)) {
    message(ACD_CINE_MSG_BAD_FOLDER);
    m_makerName = m_year = m_version = "";
    PushTexts();
    return 0;
  }
  m_makerName = name;
  // MakeDefaultLibraryName reads the code from this member, so it must be stored before that call.
  std::snprintf(m_makerCode, sizeof m_makerCode, "%s", stem.c_str());
  // The volume label of the folder's drive: characters 7 and 8 the year, 9 the month, 10 and 11
  // the version of the data.
  char label[64] = {};
  const std::string root = f.substr(0, 3);
  if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)) label[0] = 0;
  m_year = m_version = "----";
  // Only a label of exactly 11 characters with a digit in seventh place is decoded; otherwise year
  // and version stay "----". The month is one character, with A, B and C for 10 to 12: "23B" from
  // the seventh character on gives the year 2023 and the month 11, and "234" the month 4.
  if (std::strlen(label) == 11 && label[6] >= '0' && label[6] <= '9') {
    const char mo = label[8];
    const std::string month = mo == 'A' || mo == 'a'   ? "10 "
                              : mo == 'B' || mo == 'b' ? "11 "
                              : mo == 'C' || mo == 'c' ? "12 "
                                                       : std::string(" ") + mo;
    m_year = (std::string("20") + label[6] + label[7] + "年 " + month + "月").c_str();
    m_version = std::string(label + 9, 2).c_str();
  }
  if (!MakeDefaultLibraryName()) return 0;
  PushTexts();
  return 1;
}

// Proposes a library name. If the database file is in the register folder and the registry lists a
// fitting library there, that library's name is taken; otherwise the name is put together from the
// maker and the version. It also sets m_libCode, whose first five characters OnSelectLibrary
// passes on as the prefix.
int ACD_CINE::MakeDefaultLibraryName() {
  CString host;
  ZSA_CMakerMast mast;
  if (!mast.StemCodeToRillCode(m_makerCode, &host)) return 0;
  const std::string base = "AMS" + host.str().substr(0, 2) + "000";
  const std::string dir = withSlash(m_regist.str());
  const std::string db = dir + base + ".MDB", part = dir + base + ".NCP";
  m_libCode = (base + "00").c_str();
  {
    ZCO_CComp file;
    // A part file that does not exist yet is normal for a new library. Other errors are only
    // marked, and the search goes on.
    if (!file.OpenFile(part.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) ACMD_MARK(0x626);
    file.CloseFile();
  }
  const bool dbThere = lfileCheckPath(db.c_str()) == 0;
  CString matched;
  bool found = false;
  std::vector<tagACMD_CinetLibEntry> libs;
  acmdCinetRegistry(&libs);
  for (const tagACMD_CinetLibEntry& e : libs) {
    const std::string code = e.code.str(), path = e.path.str();
    // The first five characters are "AMS" and the two of the maker, so any library of this maker
    // passes whatever its number. The length tests keep the cuts below within the strings.
    if (code.size() < 5 || code.compare(0, 5, m_libCode.str(), 0, 5) != 0 || path.size() < 12) continue;
    // Twelve characters are the file name, eight for the base and four for the extension, so the
    // rest must equal the register folder with its separator. The comparison is case-sensitive.
    if (path.substr(0, path.size() - 12) != dir) continue;
    ACD_CBunruiTable table;
    int kind = 1;
    if (!table.ReadKind(e.path, &kind)) continue;
    // One maker can have libraries for several data versions in the same folder, so the kind read
    // from the table has to fit the version too. The first fit ends the search.
    if (acmdCinetKindMatches(kind, m_versionCode)) {
      matched = e.name;
      found = true;
      break;
    }
  }
  if (dbThere && found) {
    m_libName = matched;
  } else {
    static const char* const suffix[] = {"V4", "V5", "V6", "V7", "V8"};
    // The test of the version code guards the table, which ends at index 4.
    m_libName = (m_makerName.str() + "ﾒｰｶｰｽﾄｯｸ" + (m_versionCode <= 4 ? suffix[m_versionCode] : " ")).c_str();
  }
  return 1;
}

void ACD_CINE::ListIndexFiles(const CString& folder) {
  bool listed = false;
  m_indexPaths.clear();
  for (const std::string& f : firstIndexFiles(folder.str(), &listed)) m_indexPaths.push_back(f.c_str());
}

// All or nothing: one file that cannot be read ends the load with 0, and the files read before it
// are left in m_files for LoadFolder to clear.
int ACD_CINE::LoadIndexFiles() {
  m_files.clear();
  uint32_t grand = 0;
  for (const CString& p : m_indexPaths) {
    // Each array lives on the heap because its entries point back to it as owner; growing m_files
    // moves only the smart pointers.
    auto file = std::make_unique<CIDX_DataArray>();
    if (!file->Load(p)) {
      // The index file the reader refused is named, so that the user knows which one is damaged.
      const std::string text = "インデックスファイルを読み込めませんでした。\n" + p.str();
      acmdHostNotifyBegin();
      ::MessageBoxA(GetSafeHwnd(), text.c_str(), "", MB_OK);
      acmdHostNotifyEnd();
      return 0;
    }
    grand += uint32_t(file->total);
    m_files.push_back(std::move(file));
  }
  // The proposed limit is the next multiple of 1024 strictly above the total: 3000 gives 3072, and
  // 2048 gives 3072 as well. It has to lie above, because OnOK refuses a sum equal to the limit.
  m_allow = ((grand >> 10) + 1) << 10;
  PushTexts();
  return 1;
}

// Builds up to three levels from the 14-character codes: 7 characters for the large class, 4 for
// the middle and 3 for the small. A node opens when its part of the code changes, which works
// because Load sorted the entries. Entries without a data file, with a short code or with a class
// name that cannot be found are left out and not counted in m_total.
int ACD_CINE::BuildTree() {
  m_leaves.clear();
  m_state.clear();
  m_tree.DeleteAllItems();
  m_total = 0;
  if (m_files.empty()) return 0;
  const uint8_t ref = m_files.front()->format;
  for (auto& file : m_files) {
    // The first file sets the format, and files of another format are left out as a whole, since
    // the format also decides which name functions are used below.
    if (file->format != ref) continue;
    // These start afresh for each file, so the same class in two files gets a node of its own in
    // each.
    std::string large, middle, small, full;
    HTREEITEM largeNode = nullptr, middleNode = nullptr, last = nullptr;
    const std::string folder = file->Folder().str();
    for (CIDX_Data& d : file->entries) {
      const std::string data = d.info.text5.str();
      if (data.empty()) continue;
      const size_t cut = acmdCinetLastSeparator(data);
      // Only the file name of the data path counts; the file is looked for beside the index file,
      // wherever the stored path points.
      if (lfileCheckPath((folder + (cut == std::string::npos ? data : data.substr(cut + 1))).c_str()) != 0) continue;
      const std::string code = d.info.text2.str();
      if (code.size() < 14) continue;
      char name[128] = {};
      char key[32] = {};
      if (code.substr(0, 7) != large) {
        std::snprintf(key, sizeof key, "%s", code.substr(0, 7).c_str());
        // A class without a name is not remembered in large, so the following entries of that
        // class come here again and are skipped too.
        if (!acmdStemLargeName(key, name, 0)) continue;
        largeNode = last = m_tree.InsertItem(name, 1, 2);
        // An item value of -1 means that the node has no leaf, which LeafOf turns into a null
        // pointer.
        m_tree.SetItemData(largeNode, DWORD_PTR(-1));
        m_state[largeNode] = 2;
        large = code.substr(0, 7);
        // The lower levels are forgotten with the old large class, or new entries could end up
        // under a middle node of the class before.
        middle.clear();
        small.clear();
        full.clear();
        middleNode = nullptr;
      }
      bool attach = true;
      // "0000" stands for no middle class and "000" below for no small class. Such entries hang on
      // the level above, so a node can have both parts of its own and child nodes.
      if (code.substr(7, 4) != "0000" && code.substr(0, 11) != middle) {
        std::snprintf(key, sizeof key, "%s", code.substr(0, 11).c_str());
        if ((ref == 0 ? acmdStemMiddleName : acmdStemMiddleName01)(key, name, 0)) {
          middleNode = last = m_tree.InsertItem(name, 1, 2, largeNode);
          m_tree.SetItemData(middleNode, DWORD_PTR(-1));
          m_state[middleNode] = 2;
          middle = code.substr(0, 11);
          small.clear();
        } else {
          attach = false;
        }
      }
      if (!attach) continue;
      if (code.substr(11, 3) != "000" && code != small) {
        std::snprintf(key, sizeof key, "%s", code.c_str());
        if (!(ref == 0 ? acmdStemSmallName : acmdStemSmallName01)(key, name, 0)) continue;
        last = m_tree.InsertItem(name, 1, 2, middleNode ? middleNode : largeNode);
        m_tree.SetItemData(last, DWORD_PTR(-1));
        m_state[last] = 2;
        small = code;
      }
      if (code != full) {
        auto leaf = std::make_unique<CIDX_TreeBunrui>();
        leaf->code = code.c_str();
        leaf->entries.push_back(&d);
        // The node carries the index of its leaf, so the size has to be read before the leaf is
        // pushed.
        m_tree.SetItemData(last, DWORD_PTR(m_leaves.size()));
        m_leaves.push_back(std::move(leaf));
        full = code;
      } else if (CIDX_TreeBunrui* leaf = LeafOf(last)) {
        leaf->entries.push_back(&d);
      }
      ++m_total;
    }
  }
  return m_tree.GetCount() > 0 ? 1 : 0;
}

CIDX_TreeBunrui* ACD_CINE::LeafOf(HTREEITEM node) const {
  // The value -1 set by BuildTree turns negative in the signed type and fails the range test, so
  // nodes without parts give null.
  if (!node) return nullptr;
  const intptr_t i = intptr_t(m_tree.GetItemData(node));
  return i >= 0 && size_t(i) < m_leaves.size() ? m_leaves[size_t(i)].get() : nullptr;
}

// The states are 1 checked, 2 unchecked and 3 partly checked; a node that is not in the map counts
// as unchecked.
int ACD_CINE::CheckState(HTREEITEM node) const {
  const auto it = m_state.find(node);
  return it == m_state.end() ? 2 : it->second;
}

// Sets the node and all below it, with the parts of their leaves. The nodes above are not touched,
// so the caller has to run UpdateCheckState on the parent, as CheckTreeItem does.
void ACD_CINE::SetCheckTree(HTREEITEM node, bool on) {
  if (!node) return;
  m_state[node] = on ? 1 : 2;
  if (CIDX_TreeBunrui* leaf = LeafOf(node))
    for (CIDX_Data* d : leaf->entries) d->selected = on ? 1 : 0;
  for (HTREEITEM c = m_tree.GetChildItem(node); c; c = m_tree.GetNextSiblingItem(c)) SetCheckTree(c, on);
}

// Works out the state from the node up to its root, each from its own parts and the states of its
// direct children. The climb must go from the bottom up, because a parent reads what was just
// stored for its child.
void ACD_CINE::UpdateCheckState(HTREEITEM node) {
  for (; node; node = m_tree.GetParentItem(node)) {
    bool someOn = false, someOff = false;
    if (CIDX_TreeBunrui* leaf = LeafOf(node))
      for (CIDX_Data* d : leaf->entries) (d->selected ? someOn : someOff) = true;
    for (HTREEITEM c = m_tree.GetChildItem(node); c; c = m_tree.GetNextSiblingItem(c)) {
      const int s = CheckState(c);
      if (s == 1) someOn = true;
      else if (s == 2) someOff = true;
      else someOn = someOff = true;
    }
    m_state[node] = someOn && someOff ? 3 : someOff ? 2 : 1;
  }
}

void ACD_CINE::CheckTreeItem(HTREEITEM node) {
  // Only an unchecked node is switched on; a checked or partly checked one is switched off, so a
  // partly checked node needs two clicks to be fully checked.
  SetCheckTree(node, CheckState(node) == 2);
  UpdateCheckState(m_tree.GetParentItem(node));
}

void ACD_CINE::ShowItemList(HTREEITEM node) {
  HWND list = CtlHwnd(IDC_CINE_LIST);
  if (list) ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  m_shown = nullptr;
  m_listed.clear();
  CIDX_TreeBunrui* leaf = LeafOf(node);
  if (!leaf) {
    EnableCtl(IDC_CINE_ALL, false);
    EnableCtl(IDC_CINE_NONE, false);
    return;
  }
  for (CIDX_Data* d : leaf->entries) {
    if (list) {
      // Row i of the list box has to be m_listed[i]: OnSelchangeList and SelectAll find the part
      // by the row number alone.
      const LRESULT i = ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(d->info.text3)));
      ::SendMessageA(list, LB_SETSEL, d->selected ? TRUE : FALSE, i);
    }
    m_listed.push_back(d);
  }
  m_shown = node;
  EnableCtl(IDC_CINE_ALL, true);
  EnableCtl(IDC_CINE_NONE, true);
}

// Recounts the selected flags over all files instead of keeping a running number, so any change of
// a flag needs a call here afterwards. OK is available only while something is selected.
void ACD_CINE::UpdateCount() {
  if (m_total == 0) {
    m_counter = "-----------";
    EnableCtl(IDOK, false);
  } else {
    m_selectedCount = 0;
    for (auto& f : m_files)
      for (CIDX_Data& d : f->entries) m_selectedCount += d.selected ? 1 : 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d / %d", int(m_selectedCount), int(m_total));
    m_counter = buf;
    EnableCtl(IDOK, m_selectedCount != 0);
  }
  SetCtlText(IDC_CINE_COUNT, m_counter.str());
}

// The order matters: CheckSourceFolder sets the version code that ReadMakerInfo needs for the
// library name, and the file list has to exist before the files are loaded. The old folder's data
// is dropped first, so a refused folder leaves the tree empty. The result is 1 only if at least
// one part was hung on the tree.
int ACD_CINE::LoadFolder(const CString& folder) {
  CWaitCursor wait;
  ClearFolder();
  if (!CheckSourceFolder(folder)) return 0;
  if (!ReadMakerInfo(folder)) return 0;
  ListIndexFiles(folder);
  if (!LoadIndexFiles()) {
    m_files.clear();
    m_makerName = m_year = m_version = "";
    PushTexts();
    return 0;
  }
  m_source = folder;
  EnableCtl(IDC_CINE_LIBSEL, true);
  if (!BuildTree()) {
    message(ACD_CINE_MSG_NO_PART);
    EnableCtl(IDC_CINE_LIBSEL, false);
  }
  UpdateCount();
  PushTexts();
  return m_total > 0 ? 1 : 0;
}

void ACD_CINE::OnBrowseSource() {
  CString folder;
  const std::string start = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!bdlSelectFolderDialog(this, "メーカーデーターの場所", start.c_str(), folder)) return;
  LoadFolder(folder);
}

void ACD_CINE::OnChangeRegistPlace() {
  CString folder;
  if (!bdlSelectFolderDialog(this, "登録する場所", m_regist.str().c_str(), folder)) return;
  const std::string root = folder.str().substr(0, 3);
  // The place must be an existing folder and not on a CD-ROM drive, since the library is to be
  // registered there.
  if (GetDriveTypeA(root.c_str()) == DRIVE_CDROM || lfileCheckPath(folder) != 1) {
    message(ACD_CINE_MSG_BAD_FOLDER);
    return;
  }
  m_regist = withSlash(folder.str()).c_str();
  PushTexts();
}

void ACD_CINE::OnSelectLibrary() {
  ACD_CINET4 dlg(GetSafeHwnd());
  dlg.m_folder = m_regist;
  dlg.m_versionCode = m_versionCode;
  dlg.m_name = m_libName;
  dlg.m_prefix = m_libCode.str().substr(0, 5).c_str();
  if (dlg.DoModal() == IDOK) {
    m_libName = dlg.m_name;
    PushTexts();
  }
}

void ACD_CINE::OnSettings() {
  ACD_CINSET dlg(GetSafeHwnd());
  // The settings dialog works on copies, which come back only after OK, so cancelling changes
  // nothing. Both copies use the size of this class's arrays, so the arrays of the two dialogs
  // must stay equally large.
  std::memcpy(dlg.m_layerOn, m_layerOn, sizeof m_layerOn);
  std::memcpy(dlg.m_color, m_color, sizeof m_color);
  dlg.m_outline = m_outline;
  dlg.m_colorConvert = m_colorConvert;
  if (dlg.DoModal() != IDOK) return;
  std::memcpy(m_layerOn, dlg.m_layerOn, sizeof m_layerOn);
  std::memcpy(m_color, dlg.m_color, sizeof m_color);
  m_outline = dlg.m_outline;
  m_colorConvert = dlg.m_colorConvert;
}

// Reads the whole list back into the parts, not just the row clicked, then refreshes the shown
// node with its parents and the count. Without a list box all listed parts become unselected.
void ACD_CINE::OnSelchangeList() {
  HWND list = CtlHwnd(IDC_CINE_LIST);
  for (size_t i = 0; i < m_listed.size(); ++i)
    m_listed[i]->selected = list && ::SendMessageA(list, LB_GETSEL, WPARAM(i), 0) > 0 ? 1 : 0;
  UpdateCheckState(m_shown);
  UpdateCount();
}

void ACD_CINE::SelectAll(bool on) {
  HWND list = CtlHwnd(IDC_CINE_LIST);
  for (size_t i = 0; i < m_listed.size(); ++i) {
    m_listed[i]->selected = on ? 1 : 0;
    if (list) ::SendMessageA(list, LB_SETSEL, on ? TRUE : FALSE, LPARAM(i));
  }
  // Without a shown node m_listed is empty too, so nothing has changed.
  if (m_shown) {
    UpdateCheckState(m_shown);
    UpdateCount();
  }
}

void ACD_CINE::OnSelectAll() { SelectAll(true); }
void ACD_CINE::OnSelectNone() { SelectAll(false); }

void ACD_CINE::OnSelchangedTree() { ShowItemList(m_tree.GetSelectedItem()); }

void ACD_CINE::OnKillfocusLibraryName() { m_libName = CtlText(IDC_CINE_LIBNAME).c_str(); }

void ACD_CINE::OnKillfocusAllowCount() {
  m_allow = uint32_t(std::strtol(CtlText(IDC_CINE_ALLOW).c_str(), nullptr, 10));
}

bool ACD_CINE::PreTranslateMessage(ADL_Msg* msg) {
  // The space key on the tree clicks the check box of the chosen node.
  if (msg && msg->message == WM_KEYDOWN && msg->ctlId == IDC_CINE_TREE && msg->wParam == VK_SPACE) {
    m_allow = uint32_t(std::strtoul(CtlText(IDC_CINE_ALLOW).c_str(), nullptr, 10));
    if (HTREEITEM node = m_tree.GetSelectedItem()) {
      CheckTreeItem(node);
      UpdateCount();
      // CheckTreeItem changes only the flags, so the rows of the shown node are filled again to
      // show the new selection.
      if (node == m_shown) ShowItemList(node);
    }
    // The key ends here and does not reach the tree control itself.
    return true;
  }
  return ADL_CDialog::PreTranslateMessage(msg);
}

bool ACD_CINE::OnCtlNotify(int id, int code, intptr_t arg) {
  switch (id) {
    case IDC_CINE_BROWSE:
      if (code == BN_CLICKED) OnBrowseSource();
      return true;
    case IDC_CINE_CHANGE:
      if (code == BN_CLICKED) OnChangeRegistPlace();
      return true;
    case IDC_CINE_LIBSEL:
      if (code == BN_CLICKED) OnSelectLibrary();
      return true;
    case IDC_CINE_SETTINGS:
      if (code == BN_CLICKED) OnSettings();
      return true;
    case IDC_CINE_ALL:
      if (code == BN_CLICKED) OnSelectAll();
      return true;
    case IDC_CINE_NONE:
      if (code == BN_CLICKED) OnSelectNone();
      return true;
    case IDC_CINE_TREE:
      if (code == static_cast<int>(TVN_SELCHANGED)) OnSelchangedTree();
      return true;
    case IDC_CINE_LIST:
      if (code == LBN_SELCHANGE) OnSelchangeList();
      return true;
    case IDC_CINE_LIBNAME:
      // Taking each change as well as the loss of focus keeps the member current, so a later
      // PushTexts does not put an older text back.
      if (code == EN_KILLFOCUS || code == EN_CHANGE) OnKillfocusLibraryName();
      return true;
    case IDC_CINE_ALLOW:
      if (code == EN_KILLFOCUS || code == EN_CHANGE) OnKillfocusAllowCount();
      return true;
    default: return ADL_CDialog::OnCtlNotify(id, code, arg);
  }
}

// Each test that fails leaves the dialog open. The name and the count are read from the boxes
// again, so the values tested are the ones on show.
void ACD_CINE::OnOK() {
  uint32_t sum = 0;
  for (auto& f : m_files)
    for (CIDX_Data& d : f->entries)
      if (d.selected) sum += uint32_t(d.dxfCount);
  m_libName = CtlText(IDC_CINE_LIBNAME).c_str();
  const long allow = std::strtol(CtlText(IDC_CINE_ALLOW).c_str(), nullptr, 10);
  // The allowed count is taken only inside its range; outside it the dialog stays.
  if (allow < 1024 || allow > 65536) {
    acmdHostNotifyBegin();
    ::MessageBoxA(GetSafeHwnd(), "1024 から 65536 までの整数を入力してください。", "", MB_OK);
    acmdHostNotifyEnd();
    return;
  }
  m_allow = uint32_t(allow);
  m_dxfSum = sum;
  // The limit itself is already too many: with 1024 allowed, a sum of 1023 passes and 1024 is
  // refused.
  if (sum >= m_allow) return message(ACD_CINE_MSG_TOO_MANY);
  // This also catches selected parts that have no DXF files at all, which the OK button's state
  // does not cover.
  if (sum == 0) return message(ACD_CINE_MSG_NONE);
  if (m_libName.IsEmpty()) {
    message(ACD_CINE_MSG_NO_NAME);
    SetFocusCtl(IDC_CINE_LIBNAME);
    return;
  }
  if (m_selectedCount > 999) {
    acmdHostNotifyBegin();
    // From 1000 parts on the user has to agree. If the question cannot be set up, the answer is 0
    // and the dialog stays open.
    const int answer = bmsgSet(ACD_CINE_MSG_MANY_PARTS, 4, nullptr, 0) ? bmsgDispMsgBox(0) : 0;
    acmdHostNotifyEnd();
    if (answer != IDYES) return;
  }
  EndDialog(IDOK);
}

// Gives the choices as one line of text. The dxf figure is the sum stored by the last OnOK, not a
// fresh count.
std::string ACD_CINE::GetLogDetail() const {
  std::string d = "parts=" + std::to_string(m_selectedCount) + "/" + std::to_string(m_total) +
                  " dxf=" + std::to_string(m_dxfSum) + " allow=" + std::to_string(m_allow) + " maker=" + m_makerName.str() + " year=" + m_year.str() +
                  " version=" + m_version.str() + " library=" + m_libName.str() + " tree=";
  // Each node with its check state: 1 checked, 2 not, 3 partly.
  bool first = true;
  for (HTREEITEM n : m_tree.AllItems()) {
    d += (first ? "" : ",") + m_tree.GetItemText(n).str() + ":" + std::to_string(CheckState(n));
    first = false;
  }
  return d;
}
