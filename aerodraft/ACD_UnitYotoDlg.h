// The usage dialog of a unit placement ("ユニット配置先図面の用途指定", template 4433, modeless):
// per usage of the unit (grid 1143: "No", the unit's usage, the target drawing's usage, the usage
// key hidden), the usage of the target drawing it takes, one tab (1130) per kind of usage (ducts
// and pipes of either product). The default target is the row of the same name, else of the same
// category; the user changes it by choosing another usage of the drawing in the third column
// (its text or its name), edits the drawing's usage table ("用途設定...", 1131) or adds the unit's
// usage to it ("用途追加", 1132). OK is refused while a usage has none ("未設定", 0x50098822); OK
// and Cancel post Enter to the host, whose step then reads the result.
#pragma once
#include <cstdint>
#include <vector>

#include "ACD_UnitYoto.h"
#include "cspreadsheet.h"
#include "mfc/afxwin.h"

struct B_FigNode;
struct BGB_CZum;
struct ZGB_CShoki;

constexpr int ACD_UNIT_YOTO_TEMPLATE = 4433;
enum : int {
  IDC_UNIT_YOTO_TAB = 1130,
  IDC_UNIT_YOTO_SETTINGS = 1131,
  IDC_UNIT_YOTO_ADD = 1132,
  IDC_UNIT_YOTO_REPLACE = 1133,
  IDC_UNIT_YOTO_GRID = 1143,
};

// The usage text of a row: its name and its category ("%s［%s］"), "未設定" for no name.
CString acdUnitUsageText(const char* name, int category);

class ACD_CUnitYotoDlg : public CDialog {
 public:
  ACD_CUnitYotoDlg(BGB_CZum* zum, ACD_UnitYotoMap* map, std::vector<B_FigNode*>* members, int replaceKinds,
                   HWND parent);
  BOOL Create(UINT templateId, HWND parent);
  // 0 while open, 1 after OK, 2 after Cancel.
  int GetResult() const { return m_nResult; }
  int m_nReplaceKinds;
  // The members of the current row's usage shown vivid (switch 1), or none (0).
  void HighlightRowMembers(int on);
  // The tab of the key's kind shown and the row of the key made the active one, its members
  // highlighted (a placed member picked in the drawing).
  void SelectEntry(uint32_t key);
  // The usage-changed marks of the drawing's settings cleared; 1.
  int ResetUsageChanged();
  // 0 when the drawing is gone or no placed member is left (0x50098826); 1 otherwise.
  int CheckMembersAlive();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  struct Choice {
    CString text;
    int row;
  };
  std::vector<Choice> choices(uint32_t key) const;
  // The default target's text of an entry (and its target row set where one is found).
  CString defaultText(uint32_t key, ACD_UnitYotoInfo& info) const;
  void buildTabs();
  void fill(uint32_t prefix);
  void selectTab(size_t index);
  uint32_t activeKey() const;
  // The drawing's settings of the key's equipment replaced by the copy.
  void storeSettings(uint32_t key, const ZGB_CShoki& copy);
  void editSettings();
  void addUsage();
  void finish(int result);
  BGB_CZum* m_zum;
  int16_t m_zid;
  ACD_UnitYotoMap* m_map;
  std::vector<B_FigNode*>* m_members;
  std::vector<uint32_t> m_rows;   // the key of each grid row (from row 2)
  std::vector<uint32_t> m_tabs;   // the key prefix of each tab
  uint32_t m_prefix = 0;          // the tab shown
  C_CSpreadSheet m_grid;
  int m_nResult = 0;
  int m_activeRow = 2;
};
