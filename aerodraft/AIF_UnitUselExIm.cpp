// The export and import of unit libraries (see AIF_UnitUselExIm.h).
#include "AIF_UnitUselExIm.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "ACD_UnitLib.h"
#include "ACD_UnitYoto.h"
#include "bdl_folderdlg.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "zco_unitbody.h"

namespace {

using K = ADL_CtlKind;

// OK and ｷｬﾝｾﾙ carry ids of their own here, so OnCtlNotify has to route them to OnOK and EndDialog
// by hand.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ライブラリ：", 8, 8, 50, 10, false, nullptr, false},
    {IDC_UNIT_EXP_NAME, K::Static, "", 60, 8, 200, 10, false, nullptr, false},
    {IDC_UNIT_EXP_LIST, K::List, "", 8, 22, 260, 120, false, nullptr, false},
    {IDC_UNIT_EXP_BODY, K::Check, "実体データもエクスポートする(&R)", 8, 148, 160, 10, false, nullptr, false},
    {IDC_UNIT_EXP_ALL, K::Button, "全て選択(&A)", 276, 22, 60, 14, false, nullptr, false},
    {IDC_UNIT_EXP_OK, K::Button, "OK", 276, 100, 60, 14, false, nullptr, false},
    {IDC_UNIT_EXP_CANCEL, K::Button, "ｷｬﾝｾﾙ", 276, 118, 60, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 276, 136, 60, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {AIF_UNIT_EXP_USSEL_TEMPLATE, "ユニット－エクスポートユニット選択", 344, 164,
                                   "ＭＳ Ｐゴシック", 9, kControls, int(std::size(kControls))};

// Gives 0 when the code has no character at that position, so a short code fails the comparisons
// in CheckTarget. The cast to unsigned char keeps toupper defined for bytes above 0x7F.
char letter(const CString& code, size_t i) {
  const std::string c = code.str();
  return c.size() > i ? char(std::toupper(static_cast<unsigned char>(c[i]))) : 0;
}

// The folder is cut off before the dot is looked for, so a dot in a folder name does no harm:
// "C:\a.b\MUS00001.NCP" gives "MUS00001".
std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// The closing separator stays on, so callers append a file name directly. A bare file name gives
// an empty string, which acdUnitExportLibrary uses to tell that the folder is still needed.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---- the library list ---------------------------------------------------------------------------

AIF_CUnitCtrlList::AIF_CUnitCtrlList(const char*, const char*, short, short mode, CWnd* parent)
    : CSubsetCtrlList(mode, parent) {
  // The path, text and kind arguments are not used; what the list shows is governed by this
  // master, the key letter and the mode.
  m_strMaster = acdUnitListMaster();
  m_cKey = ACD_UNIT_KEY;
}

BOOL AIF_CUnitCtrlList::OnInitDialog() {
  // The all-units library is listed in the list master before the list is shown; the user
  // libraries of the unit control master are there too.
  acdUnitEnsureListEntry();
  CIF_SUBMANAccess units(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
  // GetFirst and GetNext give 0 as long as there is a row, and only rows of kind 18 are asked for.
  for (int r = units.GetFirst(18, 0, 1); r == 0; r = units.GetNext(1)) {
    CIF_SUBMANAccess list(acdUnitListMaster(), 0, ACD_UNIT_KEY);
    list.m_strCode = units.m_strCode;
    list.m_strName = units.m_strName;
    list.m_strPath = units.m_strPath;
    list.WriteData(1);
  }
  CSubsetCtrlList::OnInitDialog();
  ::SetWindowTextA(GetSafeHwnd(), m_nMode == 1 ? "ﾕﾆｯﾄ－ｲﾝﾎﾟｰﾄ先ﾗｲﾌﾞﾗﾘ設定" : "ﾕﾆｯﾄ－ｴｸｽﾎﾟｰﾄﾗｲﾌﾞﾗﾘ選択");
  return TRUE;
}

// Returns 0 to accept an entry and -1 to refuse it. Positions count from 0, so "MUS00001" passes
// the 'U' test but is refused in mode 1, where the third letter must be 'D'.
int AIF_CUnitCtrlList::CheckTarget(const Entry& e) {
  if (letter(e.code, 1) != 'U') return -1;
  if (m_nMode == 1 && letter(e.code, 2) != 'D') return -1;
  return 0;
}

// ---- the unit list ------------------------------------------------------------------------------

int AIF_CCompListCtrl::Load(const char* library) {
  // Cleared before the library is opened, so a failed load leaves an empty list and not the rows
  // of the previous library. The sort column and direction are kept.
  m_rows.clear();
  m_master.clear();
  CIF_SDB sdb(0x3FFF, 0, nullptr, 0);
  if (!library || !sdb.Open(library, 0, 0, nullptr)) return 0;
  m_master = sdb.GetSubsetMasterName().str();
  // The classification names by (level, large, middle, small): a middle one after its large
  // one's name and " - ", a small one after its middle one's.
  auto letterOf = [](const CString& s) { return s.IsEmpty() ? '0' : s.str()[0]; };
  // The level comes first in the key, so classes of different levels never collide: the small
  // class 3 under middle 2 of large 1 is "3123".
  auto keyOf = [](char level, char l, char m, char sm) { return std::string{level, l, m, sm}; };
  std::map<std::string, std::string> names;
  struct Cls {
    long kind;
    char l, m, s;
    std::string name;
  };
  // Class records are only collected during the pass, since a class may be read before the one
  // above it; the full names are built afterwards.
  std::vector<Cls> classes;
  for (sdb.MoveFirst(); !sdb.IsEOF(); sdb.MoveNext()) {
    if (sdb.m_RecKind >= 1 && sdb.m_RecKind <= 3)
      classes.push_back({sdb.m_RecKind, letterOf(sdb.m_Dai), letterOf(sdb.m_Chu), letterOf(sdb.m_Sho), sdb.m_Name.str()});
    if (sdb.m_RecKind != 4) continue;
    AIF_UnitRow r;
    r.code = sdb.m_PartCode.str();
    r.name = sdb.m_Name.str();
    r.large = letterOf(sdb.m_Dai), r.middle = letterOf(sdb.m_Chu), r.small = letterOf(sdb.m_Sho);
    m_rows.push_back(r);
  }
  // Going level by level means that a parent's full name is ready before its children need it.
  // With large 1 named "A", middle 2 "B" and small 3 "C", the entries become "1100" = "A", "2120"
  // = "A - B" and "3123" = "A - B - C".
  for (long level = 1; level <= 3; ++level)
    for (const Cls& c : classes) {
      if (c.kind != level) continue;
      // Letters below the class's own level are forced to '0', whatever the record holds, because
      // the lookups build their keys that way.
      const char m = level >= 2 ? c.m : '0', sm = level >= 3 ? c.s : '0';
      std::string name = c.name;
      if (level >= 2) {
        // A class whose parent has no record keeps its own name alone.
        auto up = names.find(level == 2 ? keyOf('1', c.l, '0', '0') : keyOf('2', c.l, m, '0'));
        if (up != names.end()) name = up->second + " - " + name;
      }
      names[keyOf(char('0' + level), c.l, m, sm)] = name;
    }
  for (AIF_UnitRow& r : m_rows) {
    // The deepest letter that is not '0' decides the level. A unit filed under 1, 0, 0 looks up
    // "1100" and gets the large class's name; without a match className stays empty.
    const char level = r.middle == '0' && r.small == '0' ? '1' : r.small == '0' ? '2' : '3';
    auto it = names.find(keyOf(level, r.large, r.middle, r.small));
    if (it != names.end()) r.className = it->second;
    ZCO_UnitBody body;
    // Only a date of exactly eight characters is shown, "20240131" as "2024/01/31"; otherwise the
    // column stays empty. The body is looked up in the all-units component file whichever library
    // is being listed.
    if (zcoUnitBodyRead(acdUnitCompFile(), r.code.c_str(), &body) && body.date.size() == 8)
      r.date = body.date.substr(0, 4) + "/" + body.date.substr(4, 2) + "/" + body.date.substr(6, 2);
  }
  return int(m_rows.size());
}

void AIF_CCompListCtrl::OnColumnClick(int column) {
  if (column < 0 || column > 3) return;
  // A second click on the same column turns the direction, while another column starts ascending.
  m_ascending = column == m_sortColumn ? !m_ascending : true;
  m_sortColumn = column;
  auto field = [column](const AIF_UnitRow& r) -> const std::string& {
    return column == 0 ? r.className : column == 1 ? r.code : column == 2 ? r.name : r.date;
  };
  // The descending order swaps the operands instead of negating the result, so equal rows still
  // compare as equal and the stable sort keeps their earlier order. Dates sort correctly as text
  // because the year comes first.
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const AIF_UnitRow& a, const AIF_UnitRow& b) {
    return m_ascending ? field(a) < field(b) : field(b) < field(a);
  });
}

// ---- the units to export ----------------------------------------------------------------------

AIF_UNIT_EXP_USSEL::AIF_UNIT_EXP_USSEL(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kTemplate, parent) {}

BOOL AIF_UNIT_EXP_USSEL::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_codes.clear();
  // m_strLibrary must be set before the dialog runs. A library that can't be opened gives an empty
  // list, and OnOK then has nothing to accept.
  m_list.Load(m_strLibrary);
  SetCtlText(IDC_UNIT_EXP_NAME, m_list.MasterName());
  for (const AIF_UnitRow& r : m_list.Rows()) m_codes.push_back(r.code);
  // m_codes, m_chosen and the list box entries run in parallel: the index of the list box is used
  // directly on m_chosen, so a change to the order of one must be made in all three.
  m_chosen.assign(m_codes.size(), false);
  for (const std::string& c : m_codes) ::SendMessageA(CtlHwnd(IDC_UNIT_EXP_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.c_str()));
  // The all-units library always goes with its bodies.
  CheckCtl(IDC_UNIT_EXP_BODY, 1);
  if (m_nKind == 10) EnableCtl(IDC_UNIT_EXP_BODY, false);
  return TRUE;
}

bool AIF_UNIT_EXP_USSEL::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_UNIT_EXP_LIST && code == LBN_SELCHANGE) {
    // Each unit chosen in the list is added to the choice, or taken out again.
    const LRESULT sel = ::SendMessageA(CtlHwnd(IDC_UNIT_EXP_LIST), LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives -1 without a selection, so the sign is tested before the cast to size_t.
    if (sel >= 0 && size_t(sel) < m_chosen.size()) m_chosen[size_t(sel)] = !m_chosen[size_t(sel)];
    return true;
  }
  if (code != BN_CLICKED) return false;
  if (id == IDC_UNIT_EXP_ALL) {
    m_chosen.assign(m_codes.size(), true);
    return true;
  }
  if (id == IDC_UNIT_EXP_OK) {
    OnOK();
    return true;
  }
  if (id == IDC_UNIT_EXP_CANCEL) {
    EndDialog(IDCANCEL);
    return true;
  }
  return false;
}

void AIF_UNIT_EXP_USSEL::OnOK() {
  size_t n = 0;
  for (bool b : m_chosen) n += b ? 1 : 0;
  if (n == 0 || !m_pSelection) return;
  m_pSelection->clear();
  // A full choice is shortened to "*", which lets FilterRecord pass every record without comparing
  // codes.
  if (n == m_codes.size()) {
    m_pSelection->push_back("*");
  } else {
    for (size_t i = 0; i < m_codes.size(); ++i)
      if (m_chosen[i]) m_pSelection->push_back(m_codes[i].substr(0, 31));
  }
  m_bBody = IsCtlChecked(IDC_UNIT_EXP_BODY) ? 1 : 0;
  EndDialog(IDOK);
}

// ---- the transfer -------------------------------------------------------------------------------

int AIF_UnitExIm::ExportUnits(const char* library, const char* destination, const std::vector<std::string>* selection,
                              CWnd* owner, int withBodies) {
  // These members are set before Export starts because the overrides below read them during the
  // transfer. The selection is kept as a pointer, so the caller's vector must live until the call
  // returns.
  m_pSelection = selection;
  m_nDirection = 0;
  m_bBodies = withBodies;
  return Export(library, destination, "*", owner, 1, 3);
}

int AIF_UnitExIm::ImportUnits(const char* source, const char* destination, CWnd* owner, int mode, int withBodies) {
  // An import has no selection; FilterRecord accepts by direction before it looks at this pointer.
  m_pSelection = nullptr;
  m_nDirection = 1;
  m_bBodies = withBodies;
  return Import(source, destination, owner, mode, 3, "*");
}

void AIF_UnitExIm::SetTransferPaths(const char* source, const char* destination, const char* text) {
  // The base goes first so that the component paths assigned below are the ones that remain.
  CIF_SBIE::SetTransferPaths(source, destination, text);
  const std::string src = source ? source : "", dst = destination ? destination : "";
  // Every unit's body and usage rows are in the all-units files.
  m_strSrcComp = (folderOf(src) + (m_nDirection == 1 ? baseName(src) : std::string("MUS00001")) + ".NCP").c_str();
  // On export the target component file takes the name of the target library: "D:\out\MUD00002"
  // with any extension gives "D:\out\MUD00002.NCP".
  m_strDstComp = (folderOf(dst) + baseName(dst) + ".NCP").c_str();
  m_strBodyDb = acdUnitAllLibrary();
  // An import replaces the path just built, as the bodies go to the all-units component file even
  // when the records go to a user library.
  if (m_nDirection == 1) m_strDstComp = acdUnitCompFile();
}

int AIF_UnitExIm::FilterRecord(const CIF_SDB& record) {
  if (m_nDirection == 1) return 0;
  // An export without a selection passes nothing; "every unit" has to be said with "*".
  if (!m_pSelection || m_pSelection->empty()) return 4;
  bool code = false, disp = false;
  for (const std::string& e : *m_pSelection) {
    if (e == "*") return 0;
    // The two flags build up over all entries, so the part code and the display code must both be
    // in the selection but may match different entries.
    code = code || e == record.m_PartCode.str();
    disp = disp || e == record.m_DispCode.str();
  }
  return code && disp ? 0 : 4;
}

int AIF_UnitExIm::OnRecordCopied(const char* sourceLibrary, const char* destinationLibrary) {
  const CString code = m_strCurCode;
  {
    // The block closes both databases before the steps below open the libraries again.
    CIF_SDB src(0x3FFF, 0, nullptr, 0), dst(0x3FFF, 1, nullptr, 0);
    CString longName;
    // The destination is opened only when the source has a long name, so an existing one there is
    // never overwritten with an empty text.
    if (src.Open(sourceLibrary, 0, 0, nullptr) && src.GetLongName(code, longName) && !longName.IsEmpty() &&
        dst.Open(destinationLibrary, 1, 0, nullptr))
      dst.SetLongName(code, longName);
  }
  if (m_bBodies) {
    // The usage rows go with the unit: from the all-units database on export, into it on import.
    const CString from = m_nDirection == 1 ? CString(sourceLibrary) : m_strBodyDb;
    const CString to = m_nDirection == 1 ? m_strBodyDb : CString(destinationLibrary);
    ACD_UnitYotoMap map;
    // A unit without usage rows saves nothing, which leaves the rows already in the target as they
    // are.
    if (acdUnitYotoLoad(from, code, map) && !map.empty()) acdUnitYotoSave(to, code, map);
  }
  // A unit taken into a user library is listed in the all-units library too, which holds its body.
  if (m_nDirection == 1 && CString(destinationLibrary).CompareNoCase(acdUnitAllLibrary()) != 0) {
    CIF_SDB dst(0x3FFF, 0, nullptr, 0), all(0x3FFF, 1, nullptr, 0);
    // GetFirst gives 0 for a record found and 2 for none. The unit must have arrived in the
    // destination and be absent from the all-units library, so importing it again adds no second
    // record.
    if (dst.Open(destinationLibrary, 0, 0, nullptr) && dst.GetFirst(code, 0, "", 0) == 0 &&
        all.Open(acdUnitAllLibrary(), 1, 0, nullptr) && all.GetFirst(code, 0, "", 0) == 2) {
      const CString name = dst.m_Name, disp = dst.m_DispCode;
      // The unit is filed below under large class 1, so that class is created first if it does not
      // exist yet.
      if (all.GetFirst(1, "1", "", "", unsigned(-1)) == 2) {
        all.ResetValue();
        all.m_RecKind = 1;
        all.m_Dai = "1";
        all.m_Name = "ユニット";
        all.WriteData(0);
      }
      all.ResetValue();
      all.m_RecKind = 4;
      // The class letters of the user library are not carried over. In the export list of the
      // all-units library such a unit looks up "1100" and appears under the name of large class 1.
      all.m_Dai = "1", all.m_Chu = "0", all.m_Sho = "0";
      all.m_DispCode = disp;
      all.m_PartCode = code;
      all.m_SrcLib = "0";
      all.m_Name = name;
      all.WriteData(1);
    }
  }
  return 0;
}

// ---- the browser commands -------------------------------------------------------------------------

int acdUnitImportLibrary(CWnd* owner) {
  acmdUnitPrepareLibrary();
  CSubsetFileSel sel(26, owner);
  sel.m_strFolder = acdUnitFolder();
  if (sel.DoModal() != IDOK) return 0;
  CString source, name;
  short kind = 0;
  sel.GetSelInfo(source, kind, name);
  CString destination;
  // These defaults serve a file of kind 10, which goes straight into the all-units library without
  // a further question.
  int mode = 2, bodies = 1;
  if (kind == 10) {
    destination = acdUnitAllLibrary();
  } else if (kind == 12 || kind == 18) {
    AIF_CUnitCtrlList list(source, name, kind, kind == 12 ? 3 : 1, owner);
    if (list.DoModal() != IDOK) return 0;
    int choice = 0;
    list.GetSelData(destination, choice);
    // Bit 4 of the choice means "without bodies" and counts for kind 18 only. It is removed before
    // the rest is mapped: choice 5 gives bodies 0, choice 1 and so mode 0, while choice 4 gives
    // bodies 0 and mode 2.
    if (kind == 18 && (choice & 4)) bodies = 0;
    choice &= ~4;
    mode = choice == 0 ? 2 : choice == 1 ? 0 : 1;
  } else {
    return 0;
  }
  AIF_UnitExIm exim;
  const int r = exim.ImportUnits(source, destination, owner, mode, bodies);
  cifExchangeMessage(owner, r == 0 ? 9 : 10, MB_OK | (r == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
  // The message depends on the result code alone, but the return value also needs at least one
  // imported unit.
  return r == 0 && exim.Imported() > 0 ? 1 : 0;
}

int acdUnitExportLibrary(CWnd* owner) {
  AIF_CUnitCtrlList list("", "", 18, 2, owner);
  if (list.DoModal() != IDOK) return 0;
  CString library;
  int answer = 0;
  list.GetSelData(library, answer);
  std::string path = library.str();
  // A bare file name is taken to lie in the unit folder, which is put in front as it stands, with
  // no separator added.
  if (folderOf(path).empty()) path = acdUnitFolder().str() + path;
  std::vector<std::string> selection;
  AIF_UNIT_EXP_USSEL units(owner ? owner->GetSafeHwnd() : nullptr);
  // The dialog fills this vector and the transfer reads it, so it is declared here, where it
  // outlives both.
  units.m_pSelection = &selection;
  units.m_strLibrary = path.c_str();
  units.m_nKind = short(cifLibraryKind(baseName(path).c_str()));
  if (units.DoModal() != IDOK) return 0;
  CString folder;
  if (!bdlSelectFolderDialog(owner, "エクスポート先", acdUnitFolder(), folder)) return 0;
  std::string to = folder.str();
  while (!to.empty() && (to.back() == '\\' || to.back() == '/')) to.pop_back();
  // The separators at the end were stripped above, so a drive root works too: "D:\" becomes "D:"
  // and then "D:\" plus the file name.
  to += "\\" + fileName(path);
  AIF_UnitExIm exim;
  const int r = exim.ExportUnits(path.c_str(), to.c_str(), &selection, owner, units.m_nKind == 10 ? 1 : units.m_bBody);
  cifExchangeMessage(owner, r == 0 ? 42 : 43, MB_OK | (r == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
  return r == 0 ? 1 : 0;
}
