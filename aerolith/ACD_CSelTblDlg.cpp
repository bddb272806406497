// The conversion-table choice of the DXF intake (see ACD_CSelTblDlg.h).
#include "ACD_CSelTblDlg.h"

#include <vector>

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "win32/win32.h"
#include "xlatekit.h"

// Lets the user pick a conversion table by file name and shows the title read from that file.
// OnInitDialog fills the combo from the conversion folder and settles on the table asked for or on
// the host's default, and OnSelChangeTable follows the user's choice. Both keep the result in
// m_tableName, which the caller sets before the dialog runs and reads back afterwards. Going back
// ends the dialog with the same code as cancelling, so the caller has to ask WentBack to tell them
// apart.
ACMD_SOURCE_INFO(".\\ACD_CSelTblDlg");

namespace {

HS_DIALOG_TEMPLATE({ACD_SELTBL_TEMPLATE,
                    "図面変換ﾃｰﾌﾞﾙ選択",
                    WS_POPUP | WS_CAPTION | WS_SYSMENU,
                    {{IDC_SELTBL_LABEL, WC_STATICA, "テーブル名(&F)：", 0, false, {}, {7, 9, 60, 10}},
                     {IDC_SELTBL_TABLE, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {70, 7, 120, 80}},
                     {IDC_SELTBL_TITLE, WC_STATICA, "", 0, false, {}, {7, 26, 183, 10}},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {7, 44, 44, 14}},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {54, 44, 44, 14}},
                     {IDC_SELTBL_BACK, WC_BUTTONA, "戻る(&B)", BS_PUSHBUTTON, false, {}, {101, 44, 44, 14}},
                     {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {148, 44, 44, 14}}},
                    {0, 0, 197, 65}});

// The host's conversion folder, with its trailing separator.
std::string convertFolder() {
  std::string dir = BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip();
  // An empty folder stays empty; adding the separator would turn it into the root of the current
  // drive.
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return dir;
}

// The text of one backspace posted to the host: the running step goes back one input.
const char kBack[] = "\b";

}  // namespace

ACD_CSelTblDlg::ACD_CSelTblDlg(CWnd* parent) : BDL_CDialog("aerolith.DLL", ACD_SELTBL_TEMPLATE, parent) {}

BEGIN_MESSAGE_MAP(ACD_CSelTblDlg, BDL_CDialog)
ON_CBN_SELCHANGE(IDC_SELTBL_TABLE, OnSelChangeTable)
ON_BN_CLICKED(IDC_SELTBL_BACK, OnBack)
END_MESSAGE_MAP()

void ACD_CSelTblDlg::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SELTBL_TABLE, m_cmbTable);
}

BOOL ACD_CSelTblDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  m_cmbTable.ResetContent();
  const std::string folder = convertFolder();
  std::vector<std::string> names;
  if (bcnvFindFiles(folder.c_str(), &names) == 0) {
    // With no table to offer there is nothing to choose, so the dialog ends as cancelled before
    // the user can act.
    EndDialog(IDCANCEL);
    return TRUE;
  }
  for (const std::string& n : names) m_cmbTable.AddString(n.c_str());
  std::string title;
  const int at = m_cmbTable.FindStringExact(-1, m_tableName.c_str());
  // The name must be in the list and its title must be readable; failing either leads to the
  // default table.
  if (at >= 0 && bcnvGetTableName((folder + m_tableName).c_str(), &title)) {
    m_cmbTable.SetCurSel(at);
  } else {
    // The table asked for is not there or has no title: the host's default table.
    m_tableName = bcnvGetDefTable(0);
    if (!bcnvGetTableName((folder + m_tableName).c_str(), &title)) {
      EndDialog(IDCANCEL);
      return TRUE;
    }
    // A default table missing from the list gives -1 here, which leaves the combo without a
    // selection while its title still shows.
    m_cmbTable.SetCurSel(m_cmbTable.FindStringExact(-1, m_tableName.c_str()));
  }
  SetDlgItemText(IDC_SELTBL_TITLE, title.c_str());
  return TRUE;
}

void ACD_CSelTblDlg::OnSelChangeTable() {
  const int sel = m_cmbTable.GetCurSel();
  if (sel < 0) return;
  CString name;
  m_cmbTable.GetLBText(sel, name);
  std::string title;
  // The title is read before m_tableName changes, so a table whose title cannot be read does not
  // replace the name held.
  if (!bcnvGetTableName((convertFolder() + name.str()).c_str(), &title)) return;
  m_tableName = name.str();
  SetDlgItemText(IDC_SELTBL_TITLE, title.c_str());
}

void ACD_CSelTblDlg::OnBack() {
  if (HWND main = bwndGetMainFrame()) ::PostMessageA(main, 1724, 2, reinterpret_cast<LPARAM>(kBack));
  // Set before the dialog ends, because IDCANCEL alone does not say which button was pressed.
  m_back = 1;
  EndDialog(IDCANCEL);
}
