// framekit: the host's file dialog for opening and saving files. Headless: the dialog is a
// modal dialog of template 1536 whose file-name edit (control 1152) the session fills; the
// name is taken relative to the initial folder unless it is a full path. With
// OFN_ALLOWMULTISELECT the edit may hold several names, each separated from the next by "|" (a
// character no file name has), every one taken as a single name is.
#pragma once
#include <cstdint>
#include <vector>
#include "mfc/afxwin.h"

#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NONETWORKBUTTON 0x00020000

constexpr int BFL_FILEDLG_TEMPLATE = 1536;
constexpr int BFL_FILEDLG_NAME = 1152;

class B_CFileDialog : public CDialog {
 public:
  // open: an "open file" dialog (else "save as"); defExt is appended to a name without an
  // extension; filter "text (*.x)|*.x||" is kept for the callers; templ is the host's (0).
  B_CFileDialog(BOOL open, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                CWnd* parent = nullptr, int templ = 0);
  void SetInitialDir(const char* folder) { m_initialDir = folder ? folder : ""; }
  void SetTitle(const char* title) { m_title = title ? title : ""; }
  // After IDOK: the chosen file's full path, its name with extension, its title (the name
  // without extension) and its extension (without the dot).
  CString GetPathName() const { return m_path; }
  // After IDOK: every chosen file's full path in the order given (the one of GetPathName alone
  // without OFN_ALLOWMULTISELECT).
  const std::vector<CString>& GetPathNames() const { return m_paths; }
  CString GetFileName() const;
  CString GetFileTitle() const;
  CString GetFileExt() const;
  BOOL IsOpen() const { return m_open; }
  DWORD Flags() const { return m_flags; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  std::string GetLogDetail() const override { return m_path.str(); }

 private:
  // The full path of one name typed, or an empty text when the name is refused (told first).
  CString resolve(const CString& name);

  BOOL m_open;
  std::vector<CString> m_paths;
  CString m_defExt, m_name, m_filter, m_initialDir, m_title, m_path;
  DWORD m_flags;
};
