// The fitting representation page "部材表現（継手）" of the drawing-settings sheet: the fitting
// shape of rectangular ducts and of pipes, the pipe joint conversion (pipes up to a boundary size
// drawn with joint kind A, larger ones with joint kind B) and the branch of refrigerant pipes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_CDrawPropertyPage.h"

struct ZGB_CBziDisp;
struct ZGB_CReibai;

constexpr int ACD_BZIKEIJOUPAGE_TEMPLATE = 4527;
enum : int {
  IDC_KEIJOU_RECT_LABEL = 3141,
  IDC_KEIJOU_RECT = 3139,
  IDC_KEIJOU_PIPE_LABEL = 3142,
  IDC_KEIJOU_PIPE = 3140,
  IDC_KEIJOU_CONVERT = 1123,
  IDC_KEIJOU_BOUND = 3108,
  IDC_KEIJOU_JOINT_A = 1128,
  IDC_KEIJOU_JOINT_B = 1129,
  IDC_KEIJOU_BRANCH1 = 3290,
  IDC_KEIJOU_BRANCH2 = 1095,
  IDC_KEIJOU_BRANCH_USER = 1096,
  IDC_KEIJOU_USER_SET = 1314,
};
// Conversion on with one joint kind for A and B; a user branch that cannot be shown.
constexpr uint32_t ACD_MSG_KEIJOU_SAME_JOINT = 0x500400BC;
constexpr uint32_t ACD_MSG_KEIJOU_NO_BRANCH = 0x500400E5;
// A chosen branch part that cannot be loaded; one whose ports do not make a branch.
constexpr uint32_t ACD_MSG_KEIJOU_BRANCH_LOAD = 0x50040037;
constexpr uint32_t ACD_MSG_KEIJOU_BRANCH_SHAPE = 0x500400E6;

struct B_FigNode;
// Whether the ports of a loaded part make a refrigerant branch: four refrigerant ports, level
// and at one height; port 0 ends at the part's base point; one port points against it from
// behind, and the other two point its way with their ends on either side of it, on the line
// square to it through its end.
bool acdIsUserBranchShape(B_FigNode* part);

// The boundary sizes offered for a joint kind (its first four characters count); none for a
// kind outside the table.
std::vector<int> acdKeijouBoundaries(const char* jointCode);

class ACD_CBziKeijouPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CBziKeijouPage();
  // The working record (its general block, its joint conversion and its refrigerant settings).
  void SetWorking(ZGB_CShoki* whole) { m_whole = whole; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;
  void OnReset() override;
  BOOL OnKillActive() override;
  // The three reloads of a record's parts.
  virtual void ReloadShapes(const ZGB_CShoki& record);
  virtual void ReloadConversion(const ZGB_CShoki& record);
  virtual void ReloadBranch(const ZGB_CShoki& record);

  int boundary = 0;
  int branch = -1;
  std::string userKitCode, userKitLibrary;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void enableConversion();
  void fillBoundaries(const char* code, int wanted);
  void fillJoints();
  bool sameJoints() const;
  bool userBranchShown() const;
  void chooseUserBranch();
  ZGB_CShoki* m_whole = nullptr;
  std::vector<std::string> m_codes;   // the joint kinds in list order
  std::vector<std::string> m_names;
};
