// Import and export of parts libraries from the parts-library dialog's commands, and the
// library list that offers their targets.
#include "AIF_SubCtrlList.h"

#include <cctype>
#include <string>

#include "ACD_CBunruiTable.h"
#include "AIF_Sub1.h"
#include "AIF_SubSym.h"
#include "aif_subexim.h"
#include "bdl_folderdlg.h"
#include "cif_uniquename.h"
#include "framekit.h"

namespace {

std::string fileName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string upperText(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The classification master a library's parts use; false when it cannot be read.
bool masterKind(const CString& path, int& kind) {
  ACD_CBunruiTable table;
  return table.ReadKind(path, &kind) != 0;
}

// The message of an old-system library import's outcome (a cellkit string) with its icon.
void reportOldSystemOutcome(CWnd* owner, int outcome) {
  struct Shown {
    int outcome, text;
    UINT icon;
  };
  static const Shown shown[] = {{0, 9, MB_ICONINFORMATION},  {3, 11, MB_ICONINFORMATION}, {8, 15, MB_ICONERROR},
                                {9, 16, MB_ICONERROR},       {10, 17, MB_ICONERROR},      {11, 38, MB_ICONINFORMATION}};
  // Outcomes missing from the table get text 10 with the error icon, for example the 1 that
  // importOldSystem returns for a wrong file name or a failed registration.
  int text = 10;
  UINT icon = MB_ICONERROR;
  for (const Shown& s : shown)
    if (s.outcome == outcome) {
      text = s.text;
      icon = s.icon;
    }
  cifExchangeMessage(owner, text, MB_OK | icon);
}

// The old system-symbol library taken into the common-data folder and registered in the
// management list; its symbols are then converted. The outcome as the report takes it.
int importOldSystem(CWnd* owner, AIF_SubExIm& exim, const CString& source, const CString& name) {
  const std::string file = fileName(source.str());
  const size_t dot = file.find_last_of('.');
  // Only the stem is put in upper case: "ass90000.mdb" passes the name test as "ASS90000" and
  // keeps ".mdb" for the destination.
  const std::string stem = upperText(dot == std::string::npos ? file : file.substr(0, dot));
  const std::string ext = dot == std::string::npos ? "" : file.substr(dot);
  if (stem != "ASS90000") return 1;
  const char* inserts[] = {"旧ｼﾝﾎﾞﾙ(ｼｽﾃﾑｽﾄｯｸ)", nullptr};
  bmsgSet(0x5004014e, 4, inserts, 0);
  // A refusal is outcome 3, which is reported with an information icon, not as an error.
  if (bmsgDispMsgBox(0) != IDYES) return 3;
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  const std::string dest = dir + stem + ext;
  // A source that already is the destination file is not copied onto itself; it is only
  // registered. The comparison ignores case.
  if (upperText(source.str()) != upperText(dest))
    if (const int r = exim.Copy(source, dest.c_str(), owner, 0); r != 0) return r;
  // Registration follows the copy, so a failed copy leaves no entry in the list. The conversion
  // comes last because it loads the library list itself.
  CIF_SUBMANAccess man(cifSubsetFolder(), 1, 0);
  man.m_strPath = dest.c_str();
  man.m_strName = name;
  man.m_strCode = "ASS0090000";
  if (man.WriteData(1) != 0) return 1;
  aifConvertOldSymbols();
  return 0;
}

}  // namespace

AIF_CSubsetCtrlList::AIF_CSubsetCtrlList(const CString& source, short kind, short mode, CWnd* parent)
    : CSubsetCtrlList(mode, parent), m_strSource(source), m_nKind(kind) {}

// 0 accepts an entry as a target and -1 rejects it. The cheap tests on kind, source and flag come
// before the two master reads, which open the library files.
int AIF_CSubsetCtrlList::CheckTarget(const Entry& entry) {
  // Export passes an empty source, so its mode has to be accepted before the source is tested.
  if (m_nMode == 2) return 0;
  if (m_nKind != 10 && m_nKind != 12) return -1;
  if (m_strSource.IsEmpty() || entry.flag == 1) return -1;
  // For kind 12 the first five letters of both file names must agree: "ASMXY001.MDB" may go into
  // "ASMXY002.MDB" but not into "ASMZZ001.MDB".
  if (m_nKind == 12 &&
      upperText(fileName(m_strSource.str())).substr(0, 5) != upperText(fileName(entry.path.str())).substr(0, 5))
    return -1;
  int a = 0, b = 0;
  // A master that cannot be read rejects the entry, so two unreadable libraries never count as
  // equal.
  if (!masterKind(m_strSource, a) || !masterKind(entry.path, b)) return -1;
  return a == b ? 0 : -1;
}

BOOL AIF_Subset_Sel::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The base class sees every command first, but its result is returned only for commands not
  // listed below.
  const BOOL base = CIF_Subset_Sel::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case AIF_CMD_IMPORT:
      ImportLibrary();
      return TRUE;
    case AIF_CMD_EXPORT:
      ExportLibrary();
      return TRUE;
    case 2003:
    case 2004:
      return TRUE;
    default:
      return base;
  }
}

// Cancelling the file selection leaves at once. After that every path, even a cancelled target
// list, ends in the refresh of the library combo.
void AIF_Subset_Sel::ImportLibrary() {
  CSubsetFileSel sel(30, this);
  sel.SetDispLib("ASS90000");
  if (sel.DoModal() != IDOK) return;
  CString source, name;
  short kind = 0;
  sel.GetSelInfo(source, kind, name);
  AIF_SubExIm exim;
  if (kind == CIF_SBKIND_USER) {
    AIF_CSubsetCtrlList list(source, 10, 1, this);
    if (list.DoModal() == IDOK) {
      CString target;
      int answer = 0;
      list.GetSelData(target, answer);
      // Answer 0 adds, 1 overwrites, and any other answer replaces the chosen target.
      const int mode = answer == 0 ? AIF_IMPORT_ADD : answer == 1 ? AIF_IMPORT_OVERWRITE : AIF_IMPORT_REPLACE;
      exim.Import(source, target, this, mode, 3);
    }
  } else if (kind == 12) {
    // A maker library: into a chosen one of its group (the fourth and fifth letters of its
    // name), or, replaced, into a new library file of the group.
    const std::string file = fileName(source.str());
    // "ASMXY001.MDB" gives "XY"; a name shorter than five characters gives an empty group.
    const std::string group = file.size() >= 5 ? file.substr(3, 2) : std::string();
    AIF_CSubsetCtrlList list(source, 12, 3, this);
    if (list.DoModal() == IDOK) {
      CString target;
      int answer = 0;
      list.GetSelData(target, answer);
      if (answer == 0 || answer == 1) {
        exim.Import(source, target, this, answer == 0 ? AIF_IMPORT_ADD : AIF_IMPORT_OVERWRITE, 3);
      } else {
        // Here the target picked in the list is not used: the source goes into a newly named file,
        // and nothing is imported when no unique name can be had.
        CString fresh;
        if (cifGetUniqueSbFileName(nullptr, 12, &fresh, nullptr, nullptr, group.c_str(), 0))
          exim.Import(source, fresh, this, AIF_IMPORT_REPLACE, 3);
      }
    }
  } else if (kind == 18) {
    // Kind 18 offers no target list; it always becomes a new library file, whose old symbols are
    // converted once the import has run.
    CString fresh;
    if (cifGetUniqueSbFileName(nullptr, 18, &fresh, nullptr, nullptr, nullptr, 0)) {
      exim.Import(source, fresh, this, AIF_IMPORT_REPLACE, 3);
      aifConvertOldSymbols();
    }
  } else if (kind == CIF_SBKIND_OLDSYSTEM) {
    reportOldSystemOutcome(this, importOldSystem(this, exim, source, name));
  }
  m_nRefresh = 0;
  RefreshComb();
}

// A user library is exported with the parts chosen for it, while any other library is copied as a
// whole file. Cancelling any of the dialogs ends the export before anything is written.
void AIF_Subset_Sel::ExportLibrary() {
  AIF_CSubsetCtrlList list(CString(), 10, 2, this);
  if (list.DoModal() != IDOK) return;
  CString source;
  int answer = 0;
  list.GetSelData(source, answer);
  const char* common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  // The parts of a user library to export are chosen first.
  B_CAEAR<tagC_SelCompList> chosen(256, 32);
  const bool user = list.GetSelKind() == CIF_SBKIND_USER;
  if (user) {
    CIF_SUBSET_EXP_USSEL parts(this, &chosen, source, "");
    if (parts.DoModal() != IDOK) return;
  }
  CString folder;
  if (bdlSelectFolderDialog(this, "出力先フォルダ", common, folder) != 1) return;
  std::string dest = folder.str();
  while (!dest.empty() && (dest.back() == '\\' || dest.back() == '/')) dest.pop_back();
  // The trailing separators were stripped above, so both "D:\out" and "D:\out\" give "D:\out\"
  // plus the library's own file name.
  dest += "\\" + fileName(source.str());
  AIF_SubExIm exim;
  if (user) exim.Export(source, dest.c_str(), &chosen, this);
  else exim.Copy(source, dest.c_str(), this, 3);
}
