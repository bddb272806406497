// Import and export of parts libraries from the parts-library dialog's commands, and the
// library list that offers their targets.
#include "AIF_SubCtrlList.h"

#include <cctype>
#include <string>

#include "ACD_CBunruiTable.h"
#include "AIF_Sub1.h"
#include "aif_subexim.h"
#include "bdl_folderdlg.h"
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

}  // namespace

AIF_CSubsetCtrlList::AIF_CSubsetCtrlList(const CString& source, short kind, short mode, CWnd* parent)
    : CSubsetCtrlList(mode, parent), m_strSource(source), m_nKind(kind) {}

int AIF_CSubsetCtrlList::CheckTarget(const Entry& entry) {
  if (m_nMode == 2) return 0;
  if (m_nKind != 10 && m_nKind != 12) return -1;
  if (m_strSource.IsEmpty() || entry.flag == 1) return -1;
  if (m_nKind == 12 &&
      upperText(fileName(m_strSource.str())).substr(0, 5) != upperText(fileName(entry.path.str())).substr(0, 5))
    return -1;
  int a = 0, b = 0;
  if (!masterKind(m_strSource, a) || !masterKind(entry.path, b)) return -1;
  return a == b ? 0 : -1;
}

BOOL AIF_Subset_Sel::OnCommand(WPARAM wParam, LPARAM lParam) {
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
      const int mode = answer == 0 ? AIF_IMPORT_ADD : answer == 1 ? AIF_IMPORT_OVERWRITE : AIF_IMPORT_REPLACE;
      exim.Import(source, target, this, mode, 3);
    }
  } else {
    // The old system-symbol library is not taken by this dialog.
    cifExchangeMessage(this, 10, MB_OK | MB_ICONERROR);
  }
  m_nRefresh = 0;
  RefreshComb();
}

void AIF_Subset_Sel::ExportLibrary() {
  AIF_CSubsetCtrlList list(CString(), 10, 2, this);
  if (list.DoModal() != IDOK) return;
  CString source;
  int answer = 0;
  list.GetSelData(source, answer);
  const char* common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  CString folder;
  if (bdlSelectFolderDialog(this, "出力先フォルダ", common, folder) != 1) return;
  std::string dest = folder.str();
  while (!dest.empty() && (dest.back() == '\\' || dest.back() == '/')) dest.pop_back();
  dest += "\\" + fileName(source.str());
  AIF_SubExIm exim;
  exim.Export(source, dest.c_str(), this);
}
