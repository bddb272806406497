// cellkit: the classification choice of a library registration (see cif_subset_selsort.h).
#include "cif_subset_selsort.h"

#include <cctype>
#include <string>

#include "cif_subset_sel.h"
#include "win32/win32.h"

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// One single-byte letter or digit (empty allowed where the level may be left out).
bool letterOk(const CString& s, bool mayBeEmpty) {
  const std::string t = s.str();
  if (t.empty()) return mayBeEmpty;
  return t.size() == 1 && std::isalnum(static_cast<unsigned char>(t[0]));
}

}  // namespace

HS_DIALOG_TEMPLATE({CIF_SUBSET_SELSORT_TEMPLATE,
                    "分類選択",
                    WS_POPUP | WS_CAPTION,
                    {{-1, WC_STATICA, "ライブラリ(&L)：", 0},
                     {IDC_CIF_SELSORT_LIBRARY, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "大分類(&D)：", 0},
                     {IDC_CIF_SELSORT_LARGE, WC_EDITA, "", 0},
                     {-1, WC_STATICA, "中分類(&M)：", 0},
                     {IDC_CIF_SELSORT_MIDDLE, WC_EDITA, "", 0},
                     {-1, WC_STATICA, "小分類(&S)：", 0},
                     {IDC_CIF_SELSORT_SMALL, WC_EDITA, "", 0},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON}}});

CIF_Subset_SelSort::CIF_Subset_SelSort(char keyLetter, CWnd* parent)
    : CDialog(CIF_SUBSET_SELSORT_TEMPLATE, parent), m_cKey(keyLetter) {}

BOOL CIF_Subset_SelSort::OnInitDialog() {
  CDialog::OnInitDialog();
  // The library chosen last is offered again.
  const std::string master = m_strFolder.str() + m_cKey + "USUBCTR.MST";
  CIF_SUBMANAccess list(master.c_str(), 0, m_cKey);
  for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1))
    if (!m_strLibrary.IsEmpty() && upper(list.m_strPath.str()) == upper(m_strLibrary.str())) m_strChoice = list.m_strCode;
  ::SetDlgItemTextA(GetSafeHwnd(), IDC_CIF_SELSORT_LIBRARY, m_strChoice);
  return TRUE;
}

void CIF_Subset_SelSort::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_CIF_SELSORT_LIBRARY, m_strChoice);
  DDX_Text(pDX, IDC_CIF_SELSORT_LARGE, m_strLarge);
  DDX_Text(pDX, IDC_CIF_SELSORT_MIDDLE, m_strMiddle);
  DDX_Text(pDX, IDC_CIF_SELSORT_SMALL, m_strSmall);
}

void CIF_Subset_SelSort::OnOK() {
  if (!UpdateData(TRUE)) return;
  const std::string master = m_strFolder.str() + m_cKey + "USUBCTR.MST";
  CIF_SUBMANAccess list(master.c_str(), 0, m_cKey);
  CString path;
  for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1))
    if (upper(list.m_strCode.str()) == upper(m_strChoice.str())) path = list.m_strPath;
  if (path.IsEmpty()) {
    ::MessageBoxA(GetSafeHwnd(), "ライブラリが見つかりません。", "分類選択", MB_OK | MB_ICONERROR);
    return;
  }
  if (!letterOk(m_strLarge, false) || !letterOk(m_strMiddle, true) || !letterOk(m_strSmall, true)) {
    ::MessageBoxA(GetSafeHwnd(), "分類は半角１文字で指定してください。", "分類選択", MB_OK | MB_ICONERROR);
    return;
  }
  m_strLibrary = path;
  m_strCode = upper(m_strChoice.str()).c_str();
  // A level left out is the letter "0".
  if (m_strMiddle.IsEmpty()) m_strMiddle = "0";
  if (m_strSmall.IsEmpty()) m_strSmall = "0";
  CDialog::OnOK();
}
