// The dialog "Ｌ寸法変更": the L dimension the listed members take, shown when they all share one.
#pragma once
#include <vector>

#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_LSUN_EDT_TEMPLATE = 4671;
enum : int { IDC_LSUN_EDT_VALUE = 1311 };
// A text that is no whole number.
constexpr uint32_t ACD_LSUN_EDT_MSG_DIGIT = 0x5004000C;

class ACD_LSUN_EDT : public ADL_CDialog {
 public:
  ACD_LSUN_EDT();
  void AddMember(B_FigNode* member) { m_members.push_back(member); }
  double m_dValue = 0;   // after OK: the L dimension entered (1 to 1000000)

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  std::vector<B_FigNode*> m_members;
};

// The L dimension of a member (the first real of its route attributes); false when it has none.
bool acmdLsunMemberLdim(B_FigNode* member, double* out);
