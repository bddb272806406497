// The import log dialog of the parts library (template 4607): the log rows of the library file
// as a list, and their export to CSV.
#include "AIF_SubLog.h"

#include "bgb_colorlayer.h"

#include "framekit.h"
#include "mfc/afxfile.h"
#include "bfiledlg.h"
#include "zsa_cmpclasaccess.h"
#include "zsdb_subsetlog.h"

namespace {

HS_DIALOG_TEMPLATE({AIF_SUBSET_LOG_TEMPLATE,
                    "取込みログ",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_AIF_LOG_LIST, WC_LISTBOXA, "", LBS_NOTIFY, false, {}, {7, 7, 316, 120}},
                     {IDOK, WC_BUTTONA, "閉じる(&C)", BS_DEFPUSHBUTTON},
                     {IDC_AIF_LOG_CSV, WC_BUTTONA, "CSV出力(&S)", BS_PUSHBUTTON},
                     {57670, WC_BUTTONA, "ヘルプ(&H)", BS_PUSHBUTTON}},
                    {0, 0, 330, 157}});

constexpr uint32_t kMsgCsvNotCreated = 0xa0007;
constexpr uint32_t kMsgCsvWritten = 0x50040101;

// The first letter of a classification field ('\0' for an empty one).
char firstChar(const CString& s) { return s.GetLength() > 0 ? s[0] : '\0'; }

void showHostMessage(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

}  // namespace

// m_strPath has to be set between construction and DoModal, because OnInitDialog reads the log
// from that file.
AIF_CSubsetLogDlg::AIF_CSubsetLogDlg() : BDL_CDialog("aerolith.DLL", AIF_SUBSET_LOG_TEMPLATE, nullptr) {}

BEGIN_MESSAGE_MAP(AIF_CSubsetLogDlg, BDL_CDialog)
ON_BN_CLICKED(IDC_AIF_LOG_CSV, OnButtonCsv)
END_MESSAGE_MAP()

void AIF_CSubsetLogDlg::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  // This ties m_List to the control during the base OnInitDialog, which is why the list can be set
  // up only after that call.
  DDX_Control(pDX, IDC_AIF_LOG_LIST, m_List);
}

BOOL AIF_CSubsetLogDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.InitNewCtrl();
  RECT client{};
  m_List.GetClientRect(&client);
  const int w = client.right - client.left;
  // For a client width of 400 the six narrow columns take 60 each and the last one 200, 560 in
  // all, so the columns together are wider than the list.
  const int narrow = static_cast<int>(0.15 * w), wide = static_cast<int>(0.5 * w);
  for (const char* title : {"部品コード", "大分類", "中分類", "小分類", "部品名称", "取込み日時"})
    m_List.AddColumn(title, narrow, 0);
  m_List.AddColumn("内容", wide, 0);
  m_List.InitSortMark();

  ZSDB_CSubsetLogTable table(nullptr);
  table.FileNameSet(m_strPath);
  ZSDB_CSubsetLog log;
  // The rows are fetched into log only after a successful open, and the table is closed in either
  // case; the loop below works on log alone.
  const bool read = table.Open() && table.GetSubsetLogDataAll(log);
  table.Close();
  // The dialog still opens, with its columns but no rows: the return value of OnInitDialog only
  // decides who sets the focus.
  if (!read) return FALSE;
  for (int i = 0; i < log.GetSize(); ++i) {
    ZSDB_SubsetLogRec& rec = log.GetRec(i);
    m_List.InsertItem(i, rec.m_strPartCode);
    // The class names from the equipment's classification master (read for each row, so that
    // a master changed meanwhile is seen); without a master the three columns stay empty.
    ZSA_CCmpClasAccess classes;
    const std::string master = std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) + "AcmpCl01.mst";
    if (classes.ReadMasterFile(master.c_str())) {
      const char l = firstChar(rec.m_strDai), m = firstChar(rec.m_strChu), s = firstChar(rec.m_strSho);
      // '0' stands for a level left open. A record with letters A, 2 and 5 asks for A-0-0, A-2-0
      // and A-2-5, one name for each level.
      m_List.SetItemText(i, 1, classes.GetBunruiName(l, '0', '0'));
      m_List.SetItemText(i, 2, classes.GetBunruiName(l, m, '0'));
      m_List.SetItemText(i, 3, classes.GetBunruiName(l, m, s));
    }
    m_List.SetItemText(i, 4, rec.m_strName);
    // Year first and zero-padded, so the order of the texts is also the order in time.
    m_List.SetItemText(i, 5, rec.m_dtImport.Format("%Y/%m/%d %H:%M:%S"));
    m_List.SetItemText(i, 6, rec.m_strContent);
  }
  return TRUE;
}

// The file is written from the list as it is shown, not from the library, so it needs no second
// read of the log.
void AIF_CSubsetLogDlg::OnButtonCsv() {
  B_CFileDialog dlg(FALSE, ".csv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.csv|*.csv||", this, 0);
  dlg.SetInitialDir(BGB_CSys_UserSet::GetDefDirectory(0));
  if (dlg.DoModal() != IDOK) return;
  CStdioFile file;
  if (!file.Open(dlg.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeText)) {
    showHostMessage(kMsgCsvNotCreated);
    return;
  }
  for (int i = 0; i < m_List.GetItemCount(); ++i) {
    CString line;
    // Seven is the number of columns added in OnInitDialog; a column added there has to be counted
    // here too. Each field is followed by a comma, the last one included.
    for (int c = 0; c < 7; ++c) {
      line += m_List.GetItemText(i, c);
      line += ",";
    }
    // The file is open in text mode, which writes this as a carriage return and line feed.
    line += "\n";
    file.WriteString(line);
  }
  file.Close();
  showHostMessage(kMsgCsvWritten);
}

// Two rows give "rows=2 [a|b|...] [c|d|...]", with the bar placed before every column but the
// first. The column count is taken from the list here.
std::string AIF_CSubsetLogDlg::GetLogDetail() const {
  std::string d = "rows=" + std::to_string(m_List.GetItemCount());
  for (int i = 0; i < m_List.GetItemCount(); ++i) {
    d += " [";
    for (int c = 0; c < m_List.GetColumnCount(); ++c) d += (c ? "|" : "") + m_List.GetItemText(i, c).str();
    d += "]";
  }
  return d;
}
