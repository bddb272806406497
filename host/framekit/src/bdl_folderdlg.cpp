// The host's folder chooser.
#include "bdl_folderdlg.h"

#include <string>

#include "win32/win32.h"

namespace {

HS_DIALOG_TEMPLATE({BDL_FOLDERDLG_TEMPLATE,
                    "フォルダの選択",
                    WS_POPUP | WS_CAPTION,
                    {{-1, WC_STATICA, "フォルダ(&F)：", 0},
                     {BDL_FOLDERDLG_NAME, WC_EDITA, "", ES_AUTOHSCROLL},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON}}});

class FolderDialog : public CDialog {
 public:
  FolderDialog(CWnd* parent, const char* title, const char* start)
      : CDialog(BDL_FOLDERDLG_TEMPLATE, parent), m_title(title ? title : ""), m_start(start ? start : "") {
    while (!m_start.empty() && (m_start.back() == '\\' || m_start.back() == '/')) m_start.pop_back();
  }
  // Set only once OnOK has accepted a folder.
  std::string m_chosen;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // An empty title leaves the template's caption in place.
    if (!m_title.empty()) SetWindowText(m_title.c_str());
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, BDL_FOLDERDLG_NAME, m_name);
  }
  void OnOK() override {
    // Brings the typed text into m_name, which the checks below read.
    if (!UpdateData(TRUE)) return;
    const std::string n = static_cast<const char*>(m_name);
    // The entry may only name a folder directly below the start folder, so separators, a colon and
    // ".." are refused.
    if (n.find_first_of("\\/:") != std::string::npos || n.find("..") != std::string::npos) {
      ::MessageBoxA(m_hWnd, "フォルダ名に\"\\\"、\"/\"や\"..\"は指定できません。", "フォルダの選択", MB_OK | MB_ICONERROR);
      return;
    }
    // With nothing typed the start folder itself is chosen. The constructor took off its trailing
    // separators, so joining "C:\work\" and "plan" gives "C:\work\plan".
    const std::string path = n.empty() ? m_start : m_start + "\\" + n;
    const DWORD a = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it needs its own
    // test. After a refusal the dialog stays open because CDialog::OnOK is not reached.
    if (m_start.empty() || a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) {
      ::MessageBoxA(m_hWnd, "指定されたフォルダがありません。", "フォルダの選択", MB_OK | MB_ICONERROR);
      return;
    }
    m_chosen = path;
    CDialog::OnOK();
  }
  std::string GetLogDetail() const override { return m_chosen; }

 private:
  std::string m_title, m_start;
  CString m_name;
};

}  // namespace

// Returns 1 with the chosen path in `folder`; on cancel it returns 0 and leaves `folder` alone.
int bdlSelectFolderDialog(CWnd* parent, const char* title, const char* start, CString& folder) {
  FolderDialog dlg(parent, title, start);
  if (dlg.DoModal() != IDOK) return 0;
  folder = CString(dlg.m_chosen.c_str());
  return 1;
}
