// "名称付加": the name given to the selected members, to the straight members only, to the other
// members (fittings, valves) only, or the names reset to those of the members' parts. OK is
// usable when a name is typed or the names are reset.
#pragma once
#include <string>
#include <vector>

#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_BAT4_TEMPLATE = 4109;
enum : int { IDC_BAT4_STRAIGHT = 3658, IDC_BAT4_OTHER = 3659, IDC_BAT4_RESET = 3660, IDC_BAT4_NAME = 1072 };

class ACD_BAT4 : public ADL_CDialog {
 public:
  ACD_BAT4(HWND parent, const std::string& name, int count, int mode, const std::vector<B_FigNode*>& straight,
           const std::vector<B_FigNode*>& other);

  int mode;             // 0 straight members, 1 the other members, 2 reset
  std::string result;   // the name on OK (CP932, at most 20 bytes)

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void highlight(int m);
  void checkOk();
  std::string m_name;
  int m_count;
  std::vector<B_FigNode*> m_straight, m_other;
};

// The members the mode names shown highlighted, the others plain: mode 0 the straight members,
// 1 the others, 2 all of them (-1: all plain).
void acdBat4Highlight(int mode, const std::vector<B_FigNode*>& straight, const std::vector<B_FigNode*>& other);
