// The size list of a part (see ACD_SZSL.h).
#include "ACD_SZSL.h"

#include "partindex.h"
#include "ventui.h"
#include "zba_xbziparm.h"

namespace {

// Lists the sizes of one part and, on OK, writes the chosen row into the settings block
// AGB_sCSys.block. acdSzslLoad fills m_parm, OnInitDialog loads it again from m_code and copies
// the row names into the list box, and OnOK takes the selection index as the row index. For each
// column setSize then picks the target field from the type letter, the port and the shape flags. A
// double click takes the same path as OK.
HS_DIALOG_TEMPLATE({ACD_SZSL_TEMPLATE,
                    "サイズ一覧",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_SZSL_NAME, WC_STATICA, "名称", 0},
                     {IDC_SZSL_NAME2, WC_STATICA, "", 0, true},
                     {IDC_SZSL_LIST, WC_LISTBOXA, "", LBS_NOTIFY, false, {}, {7, 20, 140, 120}},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON},
                     {57670, WC_BUTTONA, "ﾍﾙﾌﾟ", BS_PUSHBUTTON}},
                    {0, 0, 160, 170}});

// The current member sizes of the application: rectangular width and height, diameter and pipe
// size of each port.
void setSize(char type, bool kaku, bool maru, bool pipe, bool kindWords, int port, int16_t v) {
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  if (port < 0) return;
  // The two forms read port differently. With kindWords, port 3 of a rectangular part is the
  // fourth size word and lands in wh[1][1]; without it, type 'H' at port 3 lands in wh[3][1].
  if (kindWords) {
    // A size of the part's own kind: the index counts the size words of its kind.
    if (kaku && port < 8) b.wh[port / 2][port % 2] = v;
    if (maru && port < 4) b.diameter[port] = v;
    if (pipe && port < 8) b.pipe[port] = v;
    return;
  }
  if (kaku && type == 'W' && port < 4) b.wh[port][0] = v;
  if (kaku && type == 'H' && port < 4) b.wh[port][1] = v;
  if (maru && type == 'K' && port < 4) b.diameter[port] = v;
  if (pipe && type == 'K' && port < 8) b.pipe[port] = v;
}

}  // namespace

ACD_SZSL::ACD_SZSL(CWnd* parent, const char* code)
    : BDL_CDialog("aerolith.DLL", ACD_SZSL_TEMPLATE, parent), m_code(code ? code : ""), m_parm(new ZbaXBziParm(1)) {}

ACD_SZSL::~ACD_SZSL() = default;

BEGIN_MESSAGE_MAP(ACD_SZSL, BDL_CDialog)
ON_LBN_SELCHANGE(IDC_SZSL_LIST, OnSelchangeList)
ON_LBN_DBLCLK(IDC_SZSL_LIST, OnDblclkList)
END_MESSAGE_MAP()

int ACD_SZSL::acdSzslLoad(const char* code) {
  if (!code) return 0;
  m_code = code;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  m_parm->SetBziCode(code);
  if (m_parm->GetXbziParm(code) != 0) return 0;
  if (m_parm->head.rows <= 0 || m_parm->readerCount <= 0) return 0;
  return 1;
}

void ACD_SZSL::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SZSL_LIST, m_list);
}

BOOL ACD_SZSL::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!acdSzslLoad(m_code)) {
    EndDialog(0);
    return FALSE;
  }
  if (CWnd* name = GetDlgItem(IDC_SZSL_NAME)) name->SetWindowText(m_parm->head.name);
  m_list.ResetContent();
  // The list box has no sorting style, so item r stays row r, which OnOK depends on.
  for (int r = 0; r < m_parm->head.rows; ++r) m_list.AddString(m_parm->rows[r].name);
  // OK stays disabled until a row is selected; OnOK still tests the index, because a double click
  // calls it directly.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  return TRUE;
}

void ACD_SZSL::OnSelchangeList() {
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_list.GetCurSel() >= 0 ? TRUE : FALSE);
}

void ACD_SZSL::OnDblclkList() { OnOK(); }

void ACD_SZSL::OnOK() {
  const int r = m_list.GetCurSel();
  if (r < 0 || r >= m_parm->head.rows) return;
  const ZbaXBziParm& p = *m_parm;
  for (int c = 0; c < p.head.cols && c < 50; ++c) {
    const int16_t v = int16_t(p.rows[r].values[c] & 0xFFFF);
    const tagZBA_XBziColumn& col = p.cols[c];
    // With bXBzi set only the 'K' columns are written, and their port counts size words.
    if (p.bXBzi) {
      if (col.type == 'K') setSize(col.type, p.bKaku, p.bMaru, p.bPipe, true, col.port, v);
    } else {
      setSize(col.type, p.bKaku, p.bMaru, p.bPipe, false, col.port, v);
    }
  }
  EndDialog(IDOK);
}
