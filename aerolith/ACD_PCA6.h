// The dialog "用途変更" of the pipe use change: the pipe uses defined in the drawing's initial
// settings, and on request the pipe kind and joint kind that the pipes take with the use (preset
// to the chosen use's default kinds).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"

struct ZGB_CShoki;

constexpr int ACD_PCA6_TEMPLATE = 4175;
enum : int {
  IDC_PCA6_YOTO = 1043,
  IDC_PCA6_KIND_CHANGE = 1839,
  IDC_PCA6_PIPE = 3139,
  IDC_PCA6_JOINT = 3140,
  IDC_PCA6_PIPE_LABEL = 1843,
  IDC_PCA6_JOINT_LABEL = 1844,
};
// OK without a chosen use.
constexpr uint32_t ACD_PCA6_MSG_NO_YOTO = 0x500400A8;

class ACD_PCA6 : public ADL_CDialog {
 public:
  // `yoto`: the use chosen at the start; `kindLock` non-zero: the kinds cannot be changed;
  // `kindChange`: the check state the dialog opens with.
  ACD_PCA6(HWND parent, const ZGB_CShoki* shoki, int16_t yoto, int32_t kindLock, int32_t kindChange);
  // After OK:
  int16_t m_nYoto;            // the chosen use (0 to 59)
  int32_t m_nKindChange;      // 1: change the pipe and joint kinds too
  char m_szPipe[13] = {};     // the chosen pipe code
  char m_szJoint[13] = {};    // the chosen joint code

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ApplyCheck();
  void SelectDefaults();
  const ZGB_CShoki* m_shoki;
  int32_t m_kindLock;
  std::vector<std::string> m_pipeCodes, m_jointCodes;   // the codes of the two kind combos
};
