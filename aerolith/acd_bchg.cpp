// The part exchange dialog (see acd_bchg.h).
#include "acd_bchg.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "figstore.h"
#include "framekit.h"
#include "partcandidates.h"
#include "member_replace.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zbzi.h"
#include "partengine.h"
#include "member_msgs.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDOK, K::Button, "OK", 236, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 236, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 236, 42, 50, 14, false, nullptr, false},
    {-1, K::Static, "選択部材", 6, 6, 40, 10, false, nullptr, false},
    {IDC_BCHG_MEMBER_NAME, K::Static, "選択部材名表示", 50, 6, 180, 10, false, nullptr, false},
    {IDC_BCHG_JOINT_LABEL, K::Static, "継手種：", 6, 22, 40, 10, false, nullptr, false},
    {IDC_BCHG_JOINT_KIND, K::ComboList, "", 50, 20, 120, 80, false, nullptr, false},
    {IDC_BCHG_SHAPE_LABEL, K::Static, "形状種：", 6, 38, 40, 10, false, nullptr, false},
    {IDC_BCHG_SHAPE, K::ComboEdit, "", 50, 36, 120, 80, false, nullptr, false},
    {1819, K::Group, "リスト表示状態", 6, 54, 164, 24, false, nullptr, false},
    {IDC_BCHG_SAME_GROUP, K::Radio, "同一グループ", 12, 64, 70, 10, false, nullptr, false},
    {IDC_BCHG_ALL_KINDS, K::Radio, "全種類", 90, 64, 70, 10, false, nullptr, false},
    {-1, K::Static, "イメージ：", 176, 20, 40, 10, false, nullptr, false},
    {IDC_BCHG_PICTURE, K::Static, "", 176, 32, 75, 75, false, nullptr, false},
    {IDC_BCHG_LENGTH_LABEL, K::Static, "長さ:", 176, 92, 24, 10, false, nullptr, false},
    {IDC_BCHG_LENGTH, K::Edit, nullptr, 202, 90, 40, 12, false, nullptr, false},
    {IDC_BCHG_LENGTH_SPIN, K::Spin, "Length", 242, 90, 10, 12, false, nullptr, false},
    {IDC_BCHG_OFFSET_LABEL, K::Static, "ふかし：", 176, 92, 30, 10, false, nullptr, false},
    {IDC_BCHG_OFFSET, K::Edit, nullptr, 208, 90, 40, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BCHG_TEMPLATE, "部材入替", 292, 112, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

void keyed(uint32_t key) {
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

std::string codeOf(const tagZ_BziSrchData& d) { return std::string(d.code, strnlen(d.code, sizeof d.code)); }
std::string familyOf(const tagZ_BziSrchData& d) { return std::string(d.family, strnlen(d.family, sizeof d.family)); }

// The code a shape text names: its first word, upper-case.
std::string codeOfText(const std::string& text) {
  std::string c = text.substr(0, text.find(' '));
  for (char& ch : c) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  return c;
}

}  // namespace

bool acdBChgIsLongFlex(const std::string& code) {
  Z_CBziSrch s;
  return !code.empty() && s.GetBziSrchData(code.c_str()) && zfigIsFlexLBuzai(s.Data().kindNo) != 0;
}

ACD_BCHG::ACD_BCHG(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

bool ACD_BCHG::Makes(B_FigNode* member, const std::string& code) {
  if (!member || code.empty() || code.size() >= 13) return false;
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, code.data(), code.size());
  tagZFG_BziRegenCheck ck{};
  ck.req.kind = ZFG_REGEN_REPLACE;
  ck.req.convert = &conv;
  return bobjSend(member, ZFG_MSG_REGENERATE_CHECK, &ck) == 0;
}

BOOL ACD_BCHG::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_work = std::string(m_szCode, strnlen(m_szCode, sizeof m_szCode));
  Z_CBziSrch own;
  if (!own.GetBziSrchData(m_work.c_str())) {
    keyed(ACD_BCHG_MSG_NO_PART);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_work = codeOf(own.Data());
  SetCtlText(IDC_BCHG_MEMBER_NAME, m_work + " " + std::string(own.Data().name, strnlen(own.Data().name, 112)));
  SetCtlText(IDC_BCHG_JOINT_LABEL, "継手種/部材種");
  if (own.Data().flags & BZI_FLAG_STRAIGHT) SetCtlText(IDC_BCHG_SHAPE_LABEL, "管種");
  CheckRadio(IDC_BCHG_SAME_GROUP, IDC_BCHG_ALL_KINDS, IDC_BCHG_SAME_GROUP);
  SetJointKindList();
  // A flexible duct shows the length field: a long one its own length, enabled; any other the
  // remembered length, for a long one chosen in its place.
  m_len.Init(this, IDC_BCHG_LENGTH, IDC_BCHG_LENGTH_SPIN, IDC_BCHG_LENGTH_LABEL);
  const bool flexible = m_pMember && bobjSend(m_pMember, ZFG_MSG_IS_STRAIGHT2, nullptr) != 0;
  if (flexible) {
    const Z_CBziComn part(m_pMember);
    m_dMeasured = std::ceil(acmdFlexPathLength(part));
    if (acdBChgIsLongFlex(m_work))
      m_len.SetLength(part.GetLength_OfDbl(0));
    else
      m_len.LoadSetting();
    m_len.Show(SW_SHOW);
    ShowLength(m_work);
  } else {
    m_len.Show(SW_HIDE);
  }
  // A box over a duct offers the offset of its sides when it is made the real sleeve.
  m_offset.Init(this, IDC_BCHG_OFFSET, IDC_BCHG_OFFSET_LABEL);
  m_offset.allowEmpty = 1;
  m_bOffsetAvail = false;
  m_pThroughDuct = nullptr;
  if (m_pMember && (Z_CBziComn(m_pMember).GetPartFlag() & 0x2000) && m_work != ACD_BCHG_INNER_SLEEVE)
    m_bOffsetAvail = FindFukashiDuct(m_pMember);
  ShowOffset(m_work);
  return TRUE;
}

// The duct through the box, and the offset of the box's sides from the duct's.
bool ACD_BCHG::FindFukashiDuct(B_FigNode* box) {
  B_FigNode* duct = acdBChgThroughDuct(box);
  if (!duct) return false;
  m_pThroughDuct = duct;
  m_nOffset = (Z_CBziComn(box).GetDdctSizeW() - Z_CBziComn(duct).GetDdctSizeW()) / 2;
  return true;
}

void ACD_BCHG::ShowOffset(const std::string& code) {
  const std::string own(m_szCode, strnlen(m_szCode, sizeof m_szCode));
  if (code == ACD_BCHG_INNER_SLEEVE && own != ACD_BCHG_INNER_SLEEVE && m_bOffsetAvail) {
    m_offset.Show(SW_SHOW);
    m_offset.SetValue(m_nOffset);
    m_offset.Enable(1);
  } else {
    m_offset.Show(SW_HIDE);
    m_offset.Enable(0);
  }
}

void ACD_BCHG::ShowLength(const std::string& code) {
  if (m_dMeasured > 0) m_len.Enable(acdBChgIsLongFlex(code) ? 1 : 0);
}

// The families of the candidates, the working code's selected.
void ACD_BCHG::SetJointKindList() {
  zpiGetChangeCandidates(m_work.c_str(), IsCtlChecked(IDC_BCHG_SAME_GROUP) == 1 ? 1 : 0, &m_cands);
  m_families.clear();
  ComboReset(IDC_BCHG_JOINT_KIND);
  m_jointRow = -1;
  for (const tagZ_BziSrchData& d : m_cands) {
    const std::string f = familyOf(d);
    bool seen = false;
    for (const std::string& g : m_families) seen = seen || g == f;
    if (seen) continue;
    m_families.push_back(f);
    ComboAdd(IDC_BCHG_JOINT_KIND, f);
    if (codeOf(d) == m_work) m_jointRow = static_cast<int>(m_families.size()) - 1;
  }
  ComboSetCurSel(IDC_BCHG_JOINT_KIND, m_jointRow);
  SetShapeList();
}

// The candidates of the selected family, the working code's selected.
void ACD_BCHG::SetShapeList() {
  ComboReset(IDC_BCHG_SHAPE);
  m_shapes.clear();
  m_shapeRow = -1;
  if (m_jointRow < 0 || size_t(m_jointRow) >= m_families.size()) return;
  for (size_t i = 0; i < m_cands.size(); ++i) {
    if (familyOf(m_cands[i]) != m_families[size_t(m_jointRow)]) continue;
    m_shapes.push_back(static_cast<int>(i));
    const std::string c = codeOf(m_cands[i]);
    ComboAdd(IDC_BCHG_SHAPE, c + " " + std::string(m_cands[i].name, strnlen(m_cands[i].name, 112)));
    if (c == m_work) m_shapeRow = static_cast<int>(m_shapes.size()) - 1;
  }
  ComboSetCurSel(IDC_BCHG_SHAPE, m_shapeRow);
}

void ACD_BCHG::Refused() { keyed(ACD_BCHG_MSG_NO_PART); }

bool ACD_BCHG::MakesChoice(const std::string& code) const {
  if (!m_bRowBySize || !m_pMember) return Makes(m_pMember, code);
  return Makes(m_pMember, acdBChgCodeBySize(code, Z_CBziComn(m_pMember).GetPipeSize(0)));
}

// A joint kind chosen: the first part of that family which can be made where the member stands;
// none refuses the choice and the previous row comes back.
void ACD_BCHG::OnSelChangeJointKind() {
  const int row = ComboGetCurSel(IDC_BCHG_JOINT_KIND);
  if (row < 0 || size_t(row) >= m_families.size()) return;
  for (const tagZ_BziSrchData& d : m_cands)
    if (familyOf(d) == m_families[size_t(row)] && MakesChoice(codeOf(d))) {
      m_work = codeOf(d);
      m_jointRow = row;
      SetShapeList();
      ShowOffset(m_work);
      return;
    }
  Refused();
  ComboSetCurSel(IDC_BCHG_JOINT_KIND, m_jointRow);
}

// A shape chosen: taken when the member can be made as it, else the previous row comes back.
void ACD_BCHG::OnSelChangeShape() {
  const int row = ComboGetCurSel(IDC_BCHG_SHAPE);
  if (row < 0 || size_t(row) >= m_shapes.size()) return;
  const std::string c = codeOf(m_cands[size_t(m_shapes[size_t(row)])]);
  if (!MakesChoice(c)) {
    Refused();
    ComboSetCurSel(IDC_BCHG_SHAPE, m_shapeRow);
    return;
  }
  m_work = c;
  m_shapeRow = row;
  ShowLength(c);
  ShowOffset(c);
}

void ACD_BCHG::OnKillFocusLength() { m_len.ReadEdit(); }
void ACD_BCHG::OnDeltaPosLength(int delta) { m_len.OnSpin(delta); }
// The two scopes of the joint-kind list ("同一グループ", "全種類"): the list is made again.
void ACD_BCHG::OnSameGroup() { SetJointKindList(); }
void ACD_BCHG::OnAllKinds() { SetJointKindList(); }

bool ACD_BCHG::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == CBN_SELCHANGE && id == IDC_BCHG_JOINT_KIND) {
    OnSelChangeJointKind();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_BCHG_SHAPE) {
    OnSelChangeShape();
    return true;
  }
  if (id == IDC_BCHG_LENGTH && code == EN_KILLFOCUS) {
    OnKillFocusLength();
    return true;
  }
  if (id == IDC_BCHG_LENGTH_SPIN && code == ADL_UDN_DELTAPOS) {
    OnDeltaPosLength(static_cast<int>(arg));
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BCHG_SAME_GROUP) {
    OnSameGroup();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BCHG_ALL_KINDS) {
    OnAllKinds();
    return true;
  }
  return false;
}

void ACD_BCHG::OnOK() {
  // A typed code is taken as it is written; it must be a part the member can be made as.
  const std::string text = codeOfText(CtlText(IDC_BCHG_SHAPE));
  const std::string chosen = text.empty() ? m_work : text;
  Z_CBziSrch s;
  if (chosen.size() >= sizeof m_szCode || !s.GetBziSrchData(chosen.c_str()) ||
      (chosen != std::string(m_szCode) && !MakesChoice(chosen))) {
    Refused();
    SetFocusCtl(IDC_BCHG_SHAPE);
    return;
  }
  // A long flexible duct must reach along the member's whole path, within the longest made.
  if (acdBChgIsLongFlex(chosen) && m_dMeasured > 0) {
    m_dLength = m_len.GetLength();
    if (m_dMeasured > 10000) {
      const char* args[2] = {"10000", nullptr};
      if (bmsgSet(0x50040124, 4, args, 0)) bmsgDispMsgBox(0);
      return;
    }
    if (m_dLength < m_dMeasured) {
      char measured[32];
      std::snprintf(measured, sizeof measured, "%d", static_cast<int>(m_dMeasured));
      const char* args[3] = {"\n", measured, nullptr};
      if (bmsgSet(0x50040123, 4, args, 0)) bmsgDispMsgBox(0);
      SetFocusCtl(IDC_BCHG_LENGTH);
      return;
    }
  }
  // The offset of a box made the real sleeve: an empty field keeps the one found.
  if (m_bOffsetAvail && chosen == ACD_BCHG_INNER_SLEEVE) {
    const int32_t v = m_offset.Read();
    if (v != -1) {
      if (v < 0 || v > 400) {
        const std::string text = "0 以上 400 以下の整数を入力してください。\n";
        const char* args[2] = {text.c_str(), nullptr};
        if (bmsgSet(ACD_BCHG_MSG_OFFSET_RANGE, 4, args, 0) && bmsgDispMsgBox(0) == 1) {
          SetFocusCtl(IDC_BCHG_OFFSET);
          return;
        }
      }
      m_nOffset = v;
    }
  }
  std::memset(m_szCode, 0, sizeof m_szCode);
  std::memcpy(m_szCode, chosen.data(), chosen.size());
  EndDialog(IDOK);
}
