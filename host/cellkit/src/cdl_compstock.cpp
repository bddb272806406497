// The new user-stock dialog over the class library's modal loop; the session answers it by its
// template id.
#include "cdl_compstock.h"

#include "mfc/afxwin_internal.h"

namespace {
// Registers the dialog's layout during static initialisation and exchanges its three fields with
// the members. The template id ties the two together: the constructor passes the id registered
// here, and the control ids in the list are those DoDataExchange uses.
const bool s_template = [] {
  // Static, so its address stays valid after the lambda has returned.
  static const int anchor = 0;
  hs::DialogTemplate t;
  t.id = CDL_COMPSTOCK_TEMPLATE;
  t.caption = "ﾕｰｻﾞｽﾄｯｸ追加";
  t.style = WS_POPUP | WS_CAPTION;
  t.controls = {{-1, WC_STATICA, "ストック名称(&N)：", 0},
                {IDC_CDL_STOCK_NAME, WC_EDITA, "", WS_TABSTOP},
                {-1, WC_STATICA, "登録許容件数(&C)：", 0},
                {IDC_CDL_STOCK_COUNT, WC_EDITA, "", WS_TABSTOP},
                {-1, WC_STATICA, "フォルダ(&F)：", 0},
                {IDC_CDL_STOCK_FOLDER, WC_EDITA, "", WS_TABSTOP},
                {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON}};
  return hs::registerDialogTemplate(t, &anchor);
}();
}  // namespace

CDL_CCompStock::CDL_CCompStock(CWnd* parent) : CDialog(CDL_COMPSTOCK_TEMPLATE, parent) {}

BOOL CDL_CCompStock::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

void CDL_CCompStock::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_CDL_STOCK_NAME, m_strStockName);
  // A DDV check has to follow the DDX of its own control, since a failed check returns the focus
  // to the control exchanged last. On saving, a count of 0 or 100000 is refused.
  DDV_MaxChars(pDX, m_strStockName, 36);
  DDX_Text(pDX, IDC_CDL_STOCK_COUNT, m_nCount);
  DDV_MinMaxInt(pDX, m_nCount, 1, 99999);
  DDX_Text(pDX, IDC_CDL_STOCK_FOLDER, m_strFolder);
}
