// The pipe use dialog (see ACD_PCA6.h).
#include "ACD_PCA6.h"

#include <cstring>
#include <string>

#include "codekit.h"
#include "framekit.h"
#include "zflcode.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "用途(&Y)：", 7, 9, 40, 10, false, nullptr, false},
    {IDC_PCA6_YOTO, K::ComboList, "", 48, 7, 110, 120, false, nullptr, false},
    {IDC_PCA6_KIND_CHANGE, K::Check, "管種・継手種の変更も行う(&K)", 7, 26, 150, 10, false, nullptr, false},
    {IDC_PCA6_PIPE_LABEL, K::Static, "直管：", 14, 42, 32, 10, false, nullptr, false},
    {IDC_PCA6_PIPE, K::ComboList, "", 48, 40, 110, 120, false, nullptr, false},
    {IDC_PCA6_JOINT_LABEL, K::Static, "継手：", 14, 58, 32, 10, false, nullptr, false},
    {IDC_PCA6_JOINT, K::ComboList, "", 48, 56, 110, 120, false, nullptr, false},
    {IDOK, K::Button, "OK", 166, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 166, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 166, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_PCA6_TEMPLATE, "用途変更", 222, 78, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr int kPipeYotoCount = 60;

std::string text(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

// The first item of a code combo whose code is `code`, else the first item.
int indexOfCode(const std::vector<std::string>& codes, const std::string& code) {
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return codes.empty() ? -1 : 0;
}

}  // namespace

ACD_PCA6::ACD_PCA6(HWND parent, const ZGB_CShoki* shoki, int16_t yoto, int32_t kindLock, int32_t kindChange)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent),
      m_nYoto(yoto),
      m_nKindChange(kindChange),
      m_shoki(shoki),
      m_kindLock(kindLock) {}

BOOL ACD_PCA6::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_PCA6_YOTO);
  if (m_shoki)
    for (int i = 0; i < kPipeYotoCount; ++i) {
      const ZGB_CPipeYoto& y = m_shoki->pipeYoto[i];
      if (y.inUse != 1) continue;
      const int at = ComboAdd(IDC_PCA6_YOTO, text(y.name, sizeof y.name), uintptr_t(i));
      if (i == m_nYoto) ComboSetCurSel(IDC_PCA6_YOTO, at);
    }
  m_pipeCodes.clear();
  m_jointCodes.clear();
  ComboReset(IDC_PCA6_PIPE);
  ComboReset(IDC_PCA6_JOINT);
  const ZFL_CPipeCode pipes(-1);
  for (int i = 0; i < pipes.GetNum(); ++i) {
    const tagZFL_CodeMS_Pipe* r = pipes.GetData(i);
    m_pipeCodes.push_back(text(r->code, sizeof r->code));
    ComboAdd(IDC_PCA6_PIPE, text(r->name, sizeof r->name));
  }
  const ZFL_CTugiteCode joints(-1);
  for (int i = 0; i < joints.GetNum(); ++i) {
    const tagZFL_CodeMS_Tugite* r = joints.GetData(i);
    m_jointCodes.push_back(text(r->code, sizeof r->code));
    ComboAdd(IDC_PCA6_JOINT, text(r->name, sizeof r->name));
  }
  if (m_kindLock) {
    m_nKindChange = 0;
    EnableCtl(IDC_PCA6_KIND_CHANGE, false);
  }
  CheckCtl(IDC_PCA6_KIND_CHANGE, m_nKindChange ? 1 : 0);
  ApplyCheck();
  SelectDefaults();
  return TRUE;
}

void ACD_PCA6::ApplyCheck() {
  m_nKindChange = IsCtlChecked(IDC_PCA6_KIND_CHANGE) ? 1 : 0;
  for (int id : {IDC_PCA6_PIPE, IDC_PCA6_JOINT, IDC_PCA6_PIPE_LABEL, IDC_PCA6_JOINT_LABEL})
    EnableCtl(id, m_nKindChange != 0);
}

void ACD_PCA6::SelectDefaults() {
  const int sel = ComboGetCurSel(IDC_PCA6_YOTO);
  if (sel < 0 || !m_shoki) return;
  const uintptr_t yoto = ComboItemData(IDC_PCA6_YOTO, sel);
  if (yoto >= uintptr_t(kPipeYotoCount)) return;
  const ZGB_CPipeYoto& y = m_shoki->pipeYoto[yoto];
  ComboSetCurSel(IDC_PCA6_PIPE, indexOfCode(m_pipeCodes, text(y.pipeFamily, sizeof y.pipeFamily)));
  ComboSetCurSel(IDC_PCA6_JOINT, indexOfCode(m_jointCodes, text(y.jointFamily, sizeof y.jointFamily)));
}

bool ACD_PCA6::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_PCA6_KIND_CHANGE && code == BN_CLICKED) {
    ApplyCheck();
    return true;
  }
  if (id == IDC_PCA6_YOTO && code == CBN_SELCHANGE) {
    SelectDefaults();
    return true;
  }
  return false;
}

void ACD_PCA6::OnOK() {
  const int sel = ComboGetCurSel(IDC_PCA6_YOTO);
  if (sel < 0) {
    if (bmsgSet(ACD_PCA6_MSG_NO_YOTO, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  const uintptr_t yoto = ComboItemData(IDC_PCA6_YOTO, sel);
  const int p = ComboGetCurSel(IDC_PCA6_PIPE);
  const int j = ComboGetCurSel(IDC_PCA6_JOINT);
  std::memset(m_szPipe, 0, sizeof m_szPipe);
  std::memset(m_szJoint, 0, sizeof m_szJoint);
  if (p >= 0 && size_t(p) < m_pipeCodes.size()) std::strncpy(m_szPipe, m_pipeCodes[p].c_str(), sizeof m_szPipe - 1);
  if (j >= 0 && size_t(j) < m_jointCodes.size()) std::strncpy(m_szJoint, m_jointCodes[j].c_str(), sizeof m_szJoint - 1);
  if (yoto >= uintptr_t(kPipeYotoCount)) return;
  m_nYoto = static_cast<int16_t>(yoto);
  m_nKindChange = IsCtlChecked(IDC_PCA6_KIND_CHANGE) ? 1 : 0;
  EndDialog(IDOK);
}
