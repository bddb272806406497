// The Routing page "ルーティング" of the drawing-settings sheet: how the routing commands build
// fittings and take-offs, whether members take level, size and usage from the equipment they
// join, the division of straight pieces, the level pitch, the usage and rise/drop symbols and,
// with the machine-room option, how pipe branches are made.
#pragma once
#include "ACD_CDrawPropertyPage.h"

struct ZGB_CGeneral;

constexpr int ACD_ROOTPAGE_TEMPLATE = 4164;
enum : int {
  IDC_ROOT_RECT_ELBOW = 1149,
  IDC_ROOT_RECT_TAKEOFF = 1150,
  IDC_ROOT_ROUND_TAKEOFF = 1664,
  IDC_ROOT_PIPE_ELBOW = 1153,
  IDC_ROOT_DRAIN_ELBOW = 1155,
  IDC_ROOT_DRAIN_BRANCH = 1156,
  IDC_ROOT_USAGE_SYMBOL = 3299,
  IDC_ROOT_RISE_DROP = 3300,
  IDC_ROOT_LEVEL_ROUTE = 1660,
  IDC_ROOT_LEVEL_EQUIP = 1661,
  IDC_ROOT_SIZE_ROUTE = 3101,
  IDC_ROOT_SIZE_EQUIP = 3102,
  IDC_ROOT_CHOOSE_USAGE = 1763,
  IDC_ROOT_USAGE_FROM = 1774,
  IDC_ROOT_DIVIDE = 1766,
  IDC_ROOT_LEN_RECT = 1000,
  IDC_ROOT_SPIN_RECT = 3107,
  IDC_ROOT_LEN_ROUND = 1001,
  IDC_ROOT_SPIN_ROUND = 1219,
  IDC_ROOT_LEN_PIPE = 1004,
  IDC_ROOT_SPIN_PIPE = 1220,
  IDC_ROOT_PIPE_MASTER = 1765,
  IDC_ROOT_PITCH_ROUNDING = 3480,
  IDC_ROOT_PITCH_SET = 3481,
  IDC_ROOT_PITCH = 3482,
  IDC_ROOT_SPIN_PITCH = 3483,
  IDC_ROOT_PITCH_LABEL = 3490,
  IDC_ROOT_BRANCH_TEE = 3825,
  IDC_ROOT_BRANCH_TAKEOFF = 3826,
  IDC_ROOT_BRANCH_KIND = 3827,
};

class ACD_CRootPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CRootPage();
  void SetWorking(ZGB_CGeneral* general) { m_general = general; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;
  // The page's members of the general settings block from the controls (the others zero), or a
  // copy of the working block while the page has no window.
  virtual ZGB_CGeneral* GetRouteSettings(ZGB_CGeneral* out);

  unsigned int lenRect = 1, lenRound = 1, lenPipe = 1, pitch = 1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ruleChooseUsage();
  void ruleDivide();
  void rulePipeMaster();
  void rulePitch();
  void ruleDesignMode();
  bool designMode() const;
  ZGB_CGeneral* m_general = nullptr;
};
