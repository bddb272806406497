// The unit browser ("部品配置", template 4408): the unit libraries that the unit control master
// lists (library combo 301) and a unit of the chosen library (unit list 601, by its code). After
// OK the unit's code and name and the component file that holds its body are its results.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ACC_DraftProfile.h"
#include "adl_dialog.h"
#include "cif_subset_sel.h"
#include "cif_subset_selset.h"

constexpr int AIF_UNIT_SEL_TEMPLATE = 4408;
enum : int {
  IDC_UNIT_SEL_LIBRARY = 301,
  IDC_UNIT_SEL_LIST = 601,
  IDC_UNIT_SEL_SEARCH_KIND = 305,   // what the search matches: "名称" (names and long names)
  IDC_UNIT_SEL_SEARCH_TEXT = 801,
  IDC_UNIT_SEL_FIND = 1015,
  IDC_UNIT_SEL_SETTINGS = 501,      // "表示設定"
  IDC_UNIT_SEL_HELP = 57670,
  IDC_UNIT_SEL_IMPORT = 2001,   // toolbar: import a unit library
  IDC_UNIT_SEL_EXPORT = 2002,   // toolbar: export one
};

// The display settings of the browser ("表示の設定", template 4414): where unit names are shown
// (201 tool tip, 202 on the button, 203 none), the order (204 registration, 205 code, 206 name)
// and the button size (207 large, 208 middle, 209 small), as 0-based indices; -1 before the caller
// sets them.
constexpr int AIF_UNIT_SEL_SET_TEMPLATE = 4414;
class AIF_Unit_Sel_Set : public ADL_CDialog, public CIF_Subset_Sel_Set {
 public:
  explicit AIF_Unit_Sel_Set(HWND parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

struct WINRECT;
// The resize layout of the browser's window: its rows, ended by the end-of-map row.
const WINRECT* aifUnitSelLayoutMap(int* count = nullptr);

class AIF_Unit_Sel : public ADL_CDialog {
 public:
  // The parent window and whether the placement method is offered (1 placement, 0 deletion).
  AIF_Unit_Sel(HWND parent, int showPlacementMethod);
  CString m_strCaption;    // the caption ("ユニット配置" unless set)
  CString m_strCode;       // out: the unit's code
  CString m_strName;       // out: its name
  CString m_strPath;       // out: the component file of its body
  CString m_strLibrary;    // out: the library file it was chosen from
  CString m_strKeyCode;    // out: that library's management code
  CString m_large, m_middle, m_small;   // out: its classification letters

  // The placement method: before any of the commands 1024 to 1026 (free, stamp, area) the
  // reference is set to 0 and the placement-method combo's index is the answer; after one, the
  // reference is 1 and the answer its mode (0 free, 1 stamp, 2 area).
  int GetHaitiMode(int& chosen) const;

  // The three display values (name place, order, button size) and the display update the last
  // settings asked for: whether the name place, the order and the button size changed.
  int m_nNamePlace = 0, m_nOrder = 0, m_nSize = 0;
  bool m_updated[3] = {false, false, false};
  // The selection state: the library the browser opens on (loaded from the unit selection text
  // of the system settings when built; acmdUnitSaveRegData stores it back).
  CIF_SUBSET_REGDATA m_RegData;

  // 1 when the component file beside a library file (its drive, folder and base name with
  // ".NCP") exists, else 0.
  static int ChkCompFile(const char* path);

 protected:
  BOOL OnInitDialog() override;
  // A unit the chosen library does not hold keeps the browser open with its message.
  void OnOK() override;
  // The toolbar's import (2001) and export (2002); the library combo is filled again after them.
  // "検索" (1015) finds the units whose name or long name matches the search text (the Jet
  // pattern of the text: * ? # [..]) in every library of the combo; the hits are offered in the
  // unit list, each chosen from the library it was found in.
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The placement-method commands 1024 (free), 1025 (stamp) and 1026 (area).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 public:
  // The units of the libraries whose name or long name matches the pattern: (code, library code).
  static std::vector<std::pair<std::string, std::string>> QuerySubCompName(const char* pattern);

 private:
  void fillLibraries();
  // "検索" (1015): the units whose names match, from every library of the combo.
  void OnButtonFind();
  // "表示設定" (501): the display settings dialog over the three display values.
  void OnButtonSelSet();
  // Another library chosen in combo 301: it becomes the selection state's library.
  void OnSelchangeComboUnitSel();
  int m_nHaitiMode = -1;   // the mode a command chose, -1 none
  int m_nHaitiCombo = 0;   // the placement-method combo's index
  std::vector<std::pair<std::string, std::string>> m_hits;
  int m_showMethod;
};
