// The parts-library placement dialog of the air-conditioning product: the host's library
// browser with the placement method (free, stamp, area) and the product's own searches by name
// and by call code.
#pragma once
#include <vector>

#include "bdl_dialog.h"
#include "cif_subset_sel.h"
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

constexpr int AIF_SUBSET_SEL_TEMPLATE = 4105;
enum : int {
  IDC_AIF_METHOD = 3171,
  IDC_AIF_METHOD_LABEL = 3172,
  IDC_AIF_LIBRARY_LABEL = 3179,
  AIF_CMD_IMPORT = 2001,
  AIF_CMD_EXPORT = 2002,
  IDC_AIF_LOG_BUTTON = 2004,
  AIF_CMD_FREE = 1024,
  AIF_CMD_STAMP = 1025,
  AIF_CMD_AREA = 1026,
};

class __attribute__((visibility("default"))) AIF_Subset_Sel : public CIF_Subset_Sel {
 public:
  // Built with no parent and mode 0 by default (the exported default construction).
  AIF_Subset_Sel(CWnd* parent = nullptr, int mode = 0);
  // The method combo goes first, then the library browser it is built on.
  ~AIF_Subset_Sel() override;

  // The current library's database path.
  CString GetSubsetDB() const;
  // The placement method: from the popup menu (fromMenu 1) when one was chosen there, else the
  // combo's (fromMenu 0).
  int GetHaitiMode(int& fromMenu);

  int m_nHaitiMode = 0;       // the method combo's index
  int m_bShowHaiti = 0;       // the method combo is shown
  UINT m_nContextId = AIF_SUBSET_SEL_TEMPLATE;
  int m_nMenuHaiti = -1;      // the method chosen from the popup menu, -1 none
  BDL_CComboBox m_cmbHaiti;   // the method combo (free, stamp, area)

  // The menu commands (used by the popup menu and by a session).
  void OnCommandFree();
  void OnCommandStamp();
  void OnCommandArea();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  int DeleteSubset(CString* out) override;
  int Query(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int kind, int first) override;
  int QuerySubCallCode(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int first);
  int QuerySubCompName(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int first);
  void SetLogButton();
  void DispLog() override;
  // The toolbar's commands: 2001 imports a library file, 2002 exports a library.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void ImportLibrary();
  void ExportLibrary();
  void OnButtonLog();
  void OnButtonFind();
  void OnSelchangeComboSubsetSel2();
  // The layout's size requests: the method label and the find button are given no room where
  // they are not shown.
  LRESULT OnWinMgr(WPARAM wp, LPARAM lp) override;
  std::string GetLogDetail() const override;
  DECLARE_MESSAGE_MAP()

 private:
  int copyHits(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int first, bool byName);
};

// True when a pattern of the list names the text ("*X" a classification letter after the
// ten-character library code, else a library code prefix).
bool aifMatchExcludePattern(const std::vector<CString>& list, const CString& text, int start = -1);

// One library entry resolved to its component file (the inline component insertion uses it):
// 0 library path, 1 classification letters, 2 part code (in); 3 component file, 4 display code,
// 5 name, 6 source library code (out).
struct AIF_SubsetCompInfo {
  CString s[7];
};
bool aifFindSubsetPart(AIF_SubsetCompInfo* entry, int listKind);
