// The new user-stock dialog of part registration and the numbering of a new stock.
#include "ACD_CompStock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "adl_dialog.h"
#include "framekit.h"
#include "ventui.h"
#include "win32/win32.h"

// Names a new user stock and picks its code and library file. The dialog only settles the name;
// acdCompNewStock separately works out the numbers from the listed files and the folder's content.
// It creates nothing, so its result holds only until another such file appears.
ACD_CCompStock::ACD_CCompStock(CWnd* parent) : CDL_CCompStock(parent) {
  m_nHelpId = CDL_COMPSTOCK_TEMPLATE;
  m_nCount = 4096;
  m_strStockName = "新規ストック名称";
}

BOOL ACD_CCompStock::OnInitDialog() {
  CDL_CCompStock::OnInitDialog();
  m_nHelpId = ADL_ConvHelpID(CDL_COMPSTOCK_TEMPLATE);
  return TRUE;
}

void ACD_CCompStock::OnOK() {
  if (!UpdateData(TRUE)) return;
  const char* name = m_strStockName;
  if (!*name || std::strcmp(name, "新規") == 0 || std::strcmp(name, "新規ストック名称") == 0) {
    if (bmsgSet(ACD_STOCK_MSG_NO_NAME, 4, nullptr, 0)) bmsgDispMsgBox(0);
    HWND edit = nullptr;
    GetDlgItem(IDC_CDL_STOCK_NAME, &edit);
    if (edit) ::SetFocus(edit);
    return;
  }
  CDL_CCompStock::OnOK();
}

namespace {
bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
}  // namespace

int acdCompNewStock(char product, const std::vector<std::string>& listedFiles, const std::string& folder,
                    CString* code, CString* file) {
  std::set<long> used;
  for (const std::string& f : listedFiles) {
    // "...00000.mdb": the five digits before the extension.
    if (f.size() < 9) continue;
    // The digits start nine characters from the end: "Aus00012.mdb" gives "00012" and so 12. Names
    // whose five characters are not a number from 1 to 99999 mark nothing as used.
    const std::string digits = f.substr(f.size() - 9, 5);
    char* end = nullptr;
    const long v = std::strtol(digits.c_str(), &end, 10);
    if (end && *end == '\0' && v >= 1 && v <= 99999) used.insert(v);
  }
  const long n = long(listedFiles.size());
  char b[64];
  std::snprintf(b, sizeof b, "%cUS%07ld", product, n + 1);
  if (code) *code = b;
  // With three stocks listed the code ends in 0000004; if number 4 is already used, the file moves
  // on to Aus00005.mdb while the code keeps its 4.
  for (long j = n + 1; j < 100000; ++j) {
    if (used.count(j)) continue;
    std::snprintf(b, sizeof b, "%cus%05ld", product, j);
    const std::string base = folder + b;
    if (file) *file = (base + ".mdb").c_str();
    if (!exists(base + ".mdb") && !exists(base + ".ncp")) return 1;
  }
  return 0;
}
