// The usage-selection dialog "用途選択条件設定": which duct and pipe usages of the current product
// and of the other product count, on four tab pages; the module-wide usage flags it writes; the
// member tests on them; and the walk along a run that selects its members (all, or only those of
// a chosen usage).
#pragma once
#include <cstdint>
#include <vector>

#include "Acd_YoPa.h"
#include "mfc/afxcmn.h"

struct B_FigNode;

constexpr int ACD_YOTOSEL_TEMPLATE = 4604;
enum : int { IDC_YOSE_RUN = 3486, IDC_YOSE_TAKE = 3483, IDC_YOSE_ALL = 3481, IDC_YOSE_TAB = 1962 };

// The usage flags: 1 = that usage number is chosen.
struct tagACD_YotoSelFlags {
  uint8_t ductCur[20];
  uint8_t pipeCur[60];
  uint8_t ductOther[20];
  uint8_t pipeOther[60];
};
extern tagACD_YotoSelFlags acdYotoSelFlags;
extern int32_t acdYotoSelLastTab;

void acdYotoSelResetFlags();
// A duct (kind 0 rectangular, 1 round) or pipe (kind 2) member.
bool acdYotoSelClassify(B_FigNode* member, int* kind);
bool acdYotoSelIsTarget(B_FigNode* member);
// Adds the member's usage to the flags; false when it has none that can be chosen.
bool acdYotoSelTakeUsage(B_FigNode* member);
// Whether the member's usage is chosen.
bool acdYotoSelMatch(B_FigNode* member);

class Acd_YotoSel_Dlg : public ADL_CDialog {
 public:
  Acd_YotoSel_Dlg(int16_t zid, CWnd* parent = nullptr);
  ~Acd_YotoSel_Dlg() override;
  // 0 OK, 1 連続選択, 2 用途情報取得, 3 cancelled.
  int32_t m_nResult = 3;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ShowPage(int tab);
  void StoreFlags();
  CTabCtrl m_tab;
  Acd_YotoSel_Dlg_Parts m_pages[4];   // current duct, current pipe, other duct, other pipe
  int16_t m_zid;
};

// A walk along the members connected to a start member.
class Acd_BziSrch {
 public:
  virtual ~Acd_BziSrch() = default;
  virtual bool Accept(B_FigNode*) { return true; }
  virtual bool Begin();
  virtual bool Visit(B_FigNode* member);
  virtual bool End() { return true; }
  // Visits the chain of the start member (only what lies before the stops when stops are given).
  bool Run(B_FigNode* start, const std::vector<B_FigNode*>& stops);
};
class Acd_YotoBziSrch : public Acd_BziSrch {
 public:
  bool Visit(B_FigNode* member) override;
};
