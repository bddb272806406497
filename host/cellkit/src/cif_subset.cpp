// The parts-library customisation dialog over the class library's modal loop: the session that
// drives the host answers it by its template id; unanswered it is cancelled.
#include "cif_subset.h"
#include "mfc/afxwin_internal.h"
#include "cif_subset_sel.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {
// Every id a product converts may name the dialog, so its template is made on first use: the
// title and the OK and Cancel buttons.
void ensureTemplate(UINT id) {
  // Being static, it has one address for the whole run, and the lookup and the registration both
  // pass it.
  static const int anchor = 0;
  // A template already found for the id is kept as it is, so opening the dialog again registers
  // nothing.
  if (hs::findDialogTemplate(int(id), &anchor)) return;
  hs::DialogTemplate t;
  t.id = int(id);
  t.caption = "";
  t.style = WS_POPUP | WS_CAPTION;
  // Besides the two closing buttons, the template carries the fields and buttons through which
  // OnCommand creates a library or adds a classification.
  t.controls = {{IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                {IDCANCEL, WC_BUTTONA, "Cancel", BS_PUSHBUTTON},
                {IDC_CIF_CUSTOM_NEWNAME, WC_EDITA, "", ES_AUTOHSCROLL},
                {IDC_CIF_CUSTOM_NEW, WC_BUTTONA, "新規作成", BS_PUSHBUTTON},
                {IDC_CIF_CUSTOM_CLASSLIB, WC_EDITA, "", ES_AUTOHSCROLL},
                {IDC_CIF_CUSTOM_LARGE, WC_EDITA, "", 0},
                {IDC_CIF_CUSTOM_MIDDLE, WC_EDITA, "", 0},
                {IDC_CIF_CUSTOM_SMALL, WC_EDITA, "", 0},
                {IDC_CIF_CUSTOM_CLASSNAME, WC_EDITA, "", ES_AUTOHSCROLL},
                {IDC_CIF_CUSTOM_ADDCLASS, WC_BUTTONA, "分類追加", BS_PUSHBUTTON}};
  hs::registerDialogTemplate(t, &anchor);
}
}  // namespace

// The base class receives only the id here, so the template has to be registered by the time the
// dialog is run. The second id is kept for the log line.
CIF_Subset_Custom::CIF_Subset_Custom(HWND parent, UINT id, UINT id2)
    : CDialog(id, parent ? CWnd::FromHandle(parent) : nullptr), m_parent(parent), m_id2(id2) {
  ensureTemplate(id);
}

// The template's caption is empty; the name of the library becomes the title here.
BOOL CIF_Subset_Custom::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strLibrary);
  return TRUE;
}

// The two extra buttons work only when m_strFolder is set; everything else, OK and Cancel
// included, goes to the base class. Both count as handled even when their work fails, since the
// user has then been told and the dialog stays open.
BOOL CIF_Subset_Custom::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = int(LOWORD(wParam));
  if (m_strFolder.IsEmpty() || HIWORD(wParam) != BN_CLICKED || (id != IDC_CIF_CUSTOM_NEW && id != IDC_CIF_CUSTOM_ADDCLASS))
    return CDialog::OnCommand(wParam, lParam);
  // The buffer is zeroed, so a control that is not there reads as empty; a text is cut at 255
  // bytes.
  auto text = [&](int ctl) {
    char buf[256] = {0};
    ::GetDlgItemTextA(GetSafeHwnd(), ctl, buf, int(sizeof buf));
    return std::string(buf);
  };
  if (id == IDC_CIF_CUSTOM_NEW) {
    CString code, path;
    if (!cifSubsetCreateLibrary(m_strFolder, m_cKey, text(IDC_CIF_CUSTOM_NEWNAME).c_str(), &code, &path))
      ::MessageBoxA(GetSafeHwnd(), "ライブラリを作成できませんでした。", "ライブラリ", MB_OK | MB_ICONERROR);
    return TRUE;
  }
  // The library of the code, as the folder's control master lists it.
  const std::string master = m_strFolder.str() + m_cKey + "USUBCTR.MST";
  CIF_SUBMANAccess list(master.c_str(), 0, m_cKey);
  CString library;
  const CString code = text(IDC_CIF_CUSTOM_CLASSLIB).c_str();
  for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1))
    if (list.m_strCode.CompareNoCase(code) == 0) library = list.m_strPath;
  // No message appears for a classification that is already there, as cifSubsetAddClass reports
  // that as success too.
  if (library.IsEmpty() || !cifSubsetAddClass(library, text(IDC_CIF_CUSTOM_LARGE).c_str(), text(IDC_CIF_CUSTOM_MIDDLE).c_str(),
                                              text(IDC_CIF_CUSTOM_SMALL).c_str(), text(IDC_CIF_CUSTOM_CLASSNAME).c_str()))
    ::MessageBoxA(GetSafeHwnd(), "分類を追加できませんでした。", "ライブラリ", MB_OK | MB_ICONERROR);
  return TRUE;
}

// A product letter of zero is left out, as it would put a null byte into the log text.
std::string CIF_Subset_Custom::GetLogDetail() const {
  return std::string("product=") + (m_cProduct ? std::string(1, m_cProduct) : "") + " help=" +
         std::to_string(m_nIDTemplate) + "," + std::to_string(m_id2) + (m_parent ? "" : " no parent");
}

// Takes the first number for which neither a file nor a listed code exists, creates the library
// and lists it. Returns 1 on success and 0 otherwise. The folder must end in a separator.
int cifSubsetCreateLibrary(const char* folder, char key, const char* name, CString* code, CString* path) {
  if (!folder || !*folder || !key || !name || !*name) return 0;
  const std::string f = folder;
  const std::string master = f + key + "USUBCTR.MST";
  CIF_SUBMANAccess list(master.c_str(), 0, key);
  for (int n = 1; n <= 99999; ++n) {
    char file[32], id[32];
    // File and code share the number but not its width: with key 'M' and n = 1 they are
    // "MUD00001.MDB" and "MUD0000001".
    std::snprintf(file, sizeof file, "%cUD%05d.MDB", key, n);
    std::snprintf(id, sizeof id, "%cUD%07d", key, n);
    const std::string p = f + file;
    // A file that is there keeps its number even if the master does not list it, so no existing
    // library is overwritten.
    if (GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    bool listed = false;
    // The mask 27 admits these codes, since 'U' and 'D' as second and third letters give kind 18.
    for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1))
      if (list.m_strCode.CompareNoCase(id) == 0) listed = true;
    if (listed) continue;
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    if (!CIF_SDB::CreateFile(p.c_str()) || !sdb.Open(p.c_str(), 1, 0, nullptr)) return 0;
    sdb.SetSubsetMasterName(name);
    // Closed before the listing, so that the file can be deleted again if that fails.
    sdb.Close();
    list.m_strCode = id;
    list.m_strName = name;
    list.m_strPath = p.c_str();
    // A library that could not be listed would not be found by its code, so its file is removed
    // and the number stays free.
    if (list.WriteData(1) != 0) {
      DeleteFileA(p.c_str());
      return 0;
    }
    // The outputs are written on success only; either pointer may be null.
    if (code) *code = id;
    if (path) *path = p.c_str();
    return 1;
  }
  return 0;
}

// Returns 1 when the classification is in the library afterwards, whether added now or present
// before, and 0 for bad input or a failed access.
int cifSubsetAddClass(const char* library, const char* large, const char* middle, const char* small, const char* name) {
  const std::string l = large ? large : "", m = middle ? middle : "", s = small ? small : "";
  auto letter = [](const std::string& t) { return t.size() == 1 && std::isalnum(static_cast<unsigned char>(t[0])); };
  // Each level is a single ASCII letter or digit under the usual locale, and a small level needs a
  // middle one. "A", "1", "" is accepted; "A", "", "2" and "AB", "", "" are not.
  if (!letter(l) || (!m.empty() && !letter(m)) || (!s.empty() && (m.empty() || !letter(s))) || !name) return 0;
  CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
  if (!sdb.Open(library, 1, 0, nullptr)) return 0;
  const int found = sdb.GetFirst(1, l.c_str(), m.c_str(), s.c_str(), unsigned(-1));
  if (found == 0) return 1;
  // Only result 2 says for certain that the classification is missing; after an error nothing is
  // written.
  if (found != 2) return 0;
  sdb.ResetValue();
  // The deepest level that is filled decides the kind: "A" alone is 1, "A" with "1" is 2, and all
  // three give 3.
  sdb.m_RecKind = s.empty() ? (m.empty() ? 1 : 2) : 3;
  sdb.m_Dai = l.c_str();
  sdb.m_Chu = m.c_str();
  sdb.m_Sho = s.c_str();
  sdb.m_Name = name;
  return sdb.WriteData(0) == 0 ? 1 : 0;
}
