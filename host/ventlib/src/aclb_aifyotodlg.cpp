// ventlib: the usage settings dialog (see aclb_aifyotodlg.h).
#include "aclb_aifyotodlg.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "aif_yotoswap.h"

#include "codekit.h"
#include "mfc/afxwin.h"

namespace {

HS_DIALOG_TEMPLATE({ACLB_YOTO_TEMPLATE,
                    "用途設定",
                    WS_POPUP | WS_CAPTION,
                    {{-1, WC_STATICA, "No：", 0},
                     {IDC_ACLB_YOTO_ROW, WC_EDITA, "", ES_NUMBER},
                     {-1, WC_STATICA, "用途名称(&N)：", 0},
                     {IDC_ACLB_YOTO_NAME, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "用途分類(&B)：", 0},
                     {IDC_ACLB_YOTO_CATEGORY, WC_EDITA, "", ES_NUMBER},
                     {IDC_ACLB_YOTO_INUSE, WC_BUTTONA, "使用する(&U)", BS_AUTOCHECKBOX},
                     {-1, WC_STATICA, "直管種類(&P)：", 0},
                     {IDC_ACLB_YOTO_PIPE, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "継手種類(&J)：", 0},
                     {IDC_ACLB_YOTO_JOINT, WC_EDITA, "", ES_AUTOHSCROLL},
                     {-1, WC_STATICA, "入替先No(&X)：", 0},
                     {IDC_ACLB_YOTO_EXCHANGE, WC_EDITA, "", ES_NUMBER},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON}}});

// The field may fill its array with no terminating zero, so the length is bounded by the array
// size.
std::string text(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

// Clears the whole field and copies at most size - 1 bytes, so the result is terminated and no
// bytes of a longer former text stay behind it. The size must be at least 1.
void put(char* dst, size_t size, const std::string& s) {
  const size_t n = std::min(s.size(), size - 1);
  std::memset(dst, 0, size);
  std::memcpy(dst, s.data(), n);
}

// Edits one row of the duct or pipe usages directly in the caller's settings. Fields are filled by
// show() and written back only by OnOK, for the row shown at that moment; Cancel writes nothing.
class YotoDlg : public CDialog {
 public:
  // A negative row opens the first one. The upper limit is not tested here, so the caller must
  // keep the row below rows().
  YotoDlg(ZGB_CShoki* s, CWnd* parent, int duct, int row, AIF_CShokiYotoSwap* swap)
      : CDialog(ACLB_YOTO_TEMPLATE, parent), m_s(s), m_duct(duct), m_row(row < 0 ? 0 : row), m_swap(swap) {}

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    show();
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // Another row typed shows that row.
    if (LOWORD(wParam) == IDC_ACLB_YOTO_ROW && HIWORD(wParam) == EN_CHANGE && !m_filling) {
      // The field counts from 1 and the arrays from 0: a typed 3 shows index 2. An empty field or
      // 0 gives -1, which leaves the current row as it is while the user goes on typing.
      const int r = std::atoi(get(IDC_ACLB_YOTO_ROW).c_str()) - 1;
      if (r >= 0 && r < rows()) {
        m_row = r;
        show();
      }
      return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
  }
  void OnOK() override {
    const std::string name = get(IDC_ACLB_YOTO_NAME), cat = get(IDC_ACLB_YOTO_CATEGORY);
    // An empty category becomes -1 and so fails the range test below.
    const int code = cat.empty() ? -1 : std::atoi(cat.c_str());
    // The search for other characters is needed because atoi reads "12a" as 12. The name is
    // measured in bytes, so a double-byte character counts as two.
    if (name.size() > 20 || code < 0 || code > 255 || cat.find_first_not_of("0123456789") != std::string::npos) {
      ::MessageBoxA(GetSafeHwnd(), "用途名称は20バイト以内、用途分類は0から255で入力してください。", "用途設定", MB_OK | MB_ICONERROR);
      return;
    }
    const std::string ex = get(IDC_ACLB_YOTO_EXCHANGE);
    // Empty means no exchange. A typed 0 also gives -1, but is refused below because the field is
    // not empty.
    const int other = ex.empty() ? -1 : std::atoi(ex.c_str()) - 1;
    if (!ex.empty() && (other < 0 || other >= rows())) {
      ::MessageBoxA(GetSafeHwnd(), "入替先Noは1から用途の数までで入力してください。", "用途設定", MB_OK | MB_ICONERROR);
      return;
    }
    // Both refusals lie above this point, so a refused entry leaves the settings untouched and the
    // dialog open.
    const bool inUse = ::IsDlgButtonChecked(GetSafeHwnd(), IDC_ACLB_YOTO_INUSE) == BST_CHECKED;
    if (m_duct) {
      ZGB_CDuctYoto& r = m_s->ductYoto[m_row];
      put(r.name, sizeof r.name, name);
      r.code = uint8_t(code);
      r.inUse = inUse ? 1 : 0;
    } else {
      ZGB_CPipeYoto& r = m_s->pipeYoto[m_row];
      put(r.name, sizeof r.name, name);
      r.code = uint8_t(code);
      r.inUse = inUse ? 1 : 0;
      put(r.pipeFamily, sizeof r.pipeFamily, get(IDC_ACLB_YOTO_PIPE).substr(0, 4));
      put(r.jointFamily, sizeof r.jointFamily, get(IDC_ACLB_YOTO_JOINT).substr(0, 4));
    }
    // The exchange comes after the write, so the edited values move too: editing No 3 with
    // exchange 5 puts them in No 5 and the former No 5 in No 3. The row's own number changes
    // nothing.
    if (other >= 0 && other != m_row) {
      if (m_duct) std::swap(m_s->ductYoto[m_row], m_s->ductYoto[other]);
      else std::swap(m_s->pipeYoto[m_row], m_s->pipeYoto[other]);
      // The swap record is optional and takes indexes from 0, here 2 and 4 for the numbers 3 and
      // 5.
      if (m_swap) m_swap->Regist(m_duct, m_row, other);
    }
    CDialog::OnOK();
  }

 private:
  // The limit for each index into ductYoto and pipeYoto. aclbAifYotoDlg tests the starting row
  // against the same two numbers, so they must change together.
  int rows() const { return m_duct ? 20 : 60; }
  std::string get(int id) {
    char buf[64] = {0};
    ::GetDlgItemTextA(GetSafeHwnd(), id, buf, int(sizeof buf));
    return buf;
  }
  void set(int id, const std::string& s) { ::SetDlgItemTextA(GetSafeHwnd(), id, s.c_str()); }
  void show() {
    // Setting the row field raises EN_CHANGE, which OnCommand would answer by calling show()
    // again; the flag makes it ignore the change.
    m_filling = true;
    set(IDC_ACLB_YOTO_ROW, std::to_string(m_row + 1));
    if (m_duct) {
      const ZGB_CDuctYoto& r = m_s->ductYoto[m_row];
      set(IDC_ACLB_YOTO_NAME, text(r.name, sizeof r.name));
      set(IDC_ACLB_YOTO_CATEGORY, std::to_string(r.code));
      ::CheckDlgButton(GetSafeHwnd(), IDC_ACLB_YOTO_INUSE, r.inUse ? BST_CHECKED : BST_UNCHECKED);
      ::EnableWindow(GetDlgItem(IDC_ACLB_YOTO_PIPE)->GetSafeHwnd(), FALSE);
      ::EnableWindow(GetDlgItem(IDC_ACLB_YOTO_JOINT)->GetSafeHwnd(), FALSE);
    } else {
      const ZGB_CPipeYoto& r = m_s->pipeYoto[m_row];
      set(IDC_ACLB_YOTO_NAME, text(r.name, sizeof r.name));
      set(IDC_ACLB_YOTO_CATEGORY, std::to_string(r.code));
      ::CheckDlgButton(GetSafeHwnd(), IDC_ACLB_YOTO_INUSE, r.inUse ? BST_CHECKED : BST_UNCHECKED);
      set(IDC_ACLB_YOTO_PIPE, text(r.pipeFamily, 4));
      set(IDC_ACLB_YOTO_JOINT, text(r.jointFamily, 4));
    }
    m_filling = false;
  }
  ZGB_CShoki* m_s;
  int m_duct;
  int m_row;
  AIF_CShokiYotoSwap* m_swap;
  bool m_filling = false;
};

}  // namespace

int aclbAifYotoDlg(ZGB_CShoki* settings, CWnd* parent, int, void* swap, int, int duct, int row, int) {
  if (!settings) return 0;
  // A row past the end becomes -1, which the constructor turns into the first row: for ducts, 20
  // opens No 1.
  if (row >= (duct ? 20 : 60)) row = -1;
  // The swap pointer is cast without a test, so it must be null or point to an AIF_CShokiYotoSwap.
  YotoDlg dlg(settings, parent, duct ? 1 : 0, row, static_cast<AIF_CShokiYotoSwap*>(swap));
  return dlg.DoModal() == IDOK ? 1 : 0;
}
