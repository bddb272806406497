// framekit: the file dialog of the host, answered by the session.
#include "bfiledlg.h"
#include "framekit.h"

namespace {
HS_DIALOG_TEMPLATE({BFL_FILEDLG_TEMPLATE,
                    "",
                    WS_POPUP | WS_CAPTION,
                    {{-1, WC_STATICA, "ファイル名(&N):", 0, false, {}, {6, 8, 50, 10}},
                     {BFL_FILEDLG_NAME, WC_EDITA, "", 0, false, {}, {60, 6, 160, 12}},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {226, 6, 50, 14}},
                     {IDCANCEL, WC_BUTTONA, "キャンセル", 0, false, {}, {226, 24, 50, 14}}},
                    {0, 0, 282, 44}});

bool isFullPath(const std::string& p) {
  return (p.size() >= 2 && p[1] == ':') || (!p.empty() && (p[0] == '\\' || p[0] == '/'));
}
}  // namespace

B_CFileDialog::B_CFileDialog(BOOL open, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                             CWnd* parent, int)
    : CDialog(BFL_FILEDLG_TEMPLATE, parent),
      m_open(open),
      m_defExt(defExt ? defExt : ""),
      m_name(fileName ? fileName : ""),
      m_filter(filter ? filter : ""),
      m_flags(flags) {}

BOOL B_CFileDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_title.IsEmpty() ? (m_open ? "ファイルを開く" : "名前を付けて保存") : m_title.GetString());
  SetDlgItemText(BFL_FILEDLG_NAME, m_name);
  return TRUE;
}

CString B_CFileDialog::resolve(const CString& typed) {
  CString name = typed;
  name.Trim();
  if (name.IsEmpty()) return "";
  std::string path = name.str();
  if (!isFullPath(path)) {
    std::string dir = m_initialDir.str();
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
    path = dir + path;
  }
  CString ext;
  bfileSplitPath(path.c_str(), nullptr, nullptr, nullptr, &ext);
  if (ext.IsEmpty() && !m_defExt.IsEmpty()) path += "." + m_defExt.str();
  const bool exists = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (m_open && !exists) {
    if (m_flags & OFN_CREATEPROMPT) {
      if (AfxMessageBox((path + "\nこのファイルは存在しません。作成しますか?").c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return "";
    } else if (m_flags & OFN_FILEMUSTEXIST) {
      AfxMessageBox((path + "\nファイルが見つかりません。").c_str(), MB_OK | MB_ICONWARNING);
      return "";
    }
  }
  if (!m_open && exists && (m_flags & OFN_OVERWRITEPROMPT)) {
    if (AfxMessageBox((path + " は既に存在します。\n上書きしますか?").c_str(), MB_YESNO | MB_ICONWARNING) != IDYES)
      return "";
  }
  return path.c_str();
}

void B_CFileDialog::OnOK() {
  CString text;
  GetDlgItemText(BFL_FILEDLG_NAME, text);
  std::vector<CString> names;
  if (m_open && (m_flags & OFN_ALLOWMULTISELECT)) {
    const std::string all = text.str();
    size_t from = 0;
    for (;;) {
      const size_t bar = all.find('|', from);
      CString one = all.substr(from, bar == std::string::npos ? std::string::npos : bar - from).c_str();
      one.Trim();
      if (!one.IsEmpty()) names.push_back(one);
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
  } else {
    text.Trim();
    if (!text.IsEmpty()) names.push_back(text);
  }
  if (names.empty()) return;
  std::vector<CString> paths;
  for (const CString& n : names) {
    const CString path = resolve(n);
    if (path.IsEmpty()) return;
    paths.push_back(path);
  }
  m_paths = paths;
  m_path = m_paths.front();
  CDialog::OnOK();
}

CString B_CFileDialog::GetFileName() const {
  CString title, ext;
  bfileSplitPath(m_path, nullptr, nullptr, &title, &ext);
  return title + ext;
}

CString B_CFileDialog::GetFileTitle() const {
  CString title;
  bfileSplitPath(m_path, nullptr, nullptr, &title, nullptr);
  return title;
}

CString B_CFileDialog::GetFileExt() const {
  CString ext;
  bfileSplitPath(m_path, nullptr, nullptr, nullptr, &ext);
  return ext.IsEmpty() ? ext : ext.Mid(1);
}
