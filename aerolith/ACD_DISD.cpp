// The member information dialogs of "bdisplay" (see ACD_DISD.h).
#include "ACD_DISD.h"

#include <cstdio>
#include <cstring>

#include "ACC_Geom.h"
#include "codekit.h"
#include "framekit.h"
#include "zbzi.h"
#include "zfg_portvalue.h"

namespace {

using K = ADL_CtlKind;
#define ACD_BDISP_CONTROLS                                                                          \
  {-1, K::Static, "名称：", 6, 8, 50, 10, false, nullptr, false},                                   \
      {IDC_BDISP_NAME1, K::Static, "", 60, 8, 170, 10, false, nullptr, false},                      \
      {-1, K::Static, "用途記号：", 6, 22, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_USE_SYMBOL, K::Static, "", 60, 22, 60, 10, false, nullptr, false},                 \
      {-1, K::Static, "用途名称：", 6, 36, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_USE_NAME, K::Static, "", 60, 36, 170, 10, false, nullptr, false},                  \
      {-1, K::Static, "設備区分：", 6, 50, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_CATEGORY, K::Static, "", 60, 50, 100, 10, false, nullptr, false},                  \
      {-1, K::Static, "Ｌ寸：", 6, 64, 50, 10, false, nullptr, false},                              \
      {IDC_BDISP_LENGTH, K::Static, "", 60, 64, 60, 10, false, nullptr, false},                     \
      {-1, K::Static, "口番号(&B)：", 6, 82, 50, 10, false, nullptr, false},                        \
      {IDC_BDISP_PORT, K::ComboList, "", 60, 80, 50, 80, false, nullptr, false},                    \
      {-1, K::Static, "レベル：", 6, 98, 50, 10, false, nullptr, false},                            \
      {IDC_BDISP_LEVEL, K::Static, "", 60, 98, 120, 10, false, nullptr, false},                     \
      {IDC_BDISP_SIZE_LABEL, K::Static, "サイズ：", 6, 112, 50, 10, false, nullptr, false},         \
      {IDC_BDISP_LETTER1, K::Static, "", 60, 112, 12, 10, false, nullptr, false},                   \
      {IDC_BDISP_SIZE1, K::Static, "", 74, 112, 40, 10, false, nullptr, false},                     \
      {IDC_BDISP_UNIT1, K::Static, "", 116, 112, 20, 10, false, nullptr, false},                    \
      {IDC_BDISP_LETTER2, K::Static, "", 140, 112, 12, 10, false, nullptr, false},                  \
      {IDC_BDISP_SIZE2, K::Static, "", 154, 112, 40, 10, false, nullptr, false},                    \
      {IDC_BDISP_UNIT2, K::Static, "", 196, 112, 20, 10, false, nullptr, false},                    \
      {IDC_BDISP_FLOW_LABEL, K::Static, "風量：", 6, 126, 50, 10, false, nullptr, false},           \
      {IDC_BDISP_FLOW, K::Static, "", 60, 126, 60, 10, false, nullptr, false},                      \
      {IDC_BDISP_FLOW_UNIT, K::Static, "", 124, 126, 40, 10, false, nullptr, false},                \
      {IDOK, K::Button, "閉じる", 60, 308, 50, 14, false, nullptr, false},                         \
  {                                                                                                 \
    57670, K::Button, "ﾍﾙﾌﾟ(&H)", 130, 308, 50, 14, false, nullptr, false                          \
  }
const ADL_CtlDef kControls[] = {ACD_BDISP_CONTROLS};
constexpr int kControlCount = static_cast<int>(sizeof(kControls) / sizeof(kControls[0]));
const ADL_DlgTemplate kDuctTemplate = {ACD_BDISP_DUCT_TEMPLATE, "部材表示（ダクト）", 241, 330, "ＭＳ Ｐゴシック", 10,
                                       kControls, kControlCount};
const ADL_DlgTemplate kPipeTemplate = {ACD_BDISP_PIPE_TEMPLATE, "部材表示（配管）", 241, 330, "ＭＳ Ｐゴシック", 10,
                                       kControls, kControlCount};

std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}
std::string whole(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%d", static_cast<int>(v));
  return b;
}

}  // namespace

int32_t acdBdispMemberKind(uint32_t kindCode) {
  const uint32_t k = kindCode & 0xFFFF;
  switch (k & 0xF000) {
    case 0x0000: return 0;
    case 0x1000: return 0x1000;
    case 0x2000: return 0x2000;
    case 0x3000:
    case 0x7000: return 0x3000;
    case 0x4000: return 0x4000;
    case 0x5000: return 0x5000;
    case 0x6000:
      if ((k & 0xFF00) == 0x6000) return 0;
      if ((k & 0xFF00) == 0x6100) return 0x1000;
      if ((k & 0xFF00) == 0x6200) return 0x2000;
      return 0;
    case 0x8000: return 0x8000;
    default: return -1;
  }
}

tagACD_SizeTexts acdBdispSizeTexts(int32_t kind, double s1, double s2) {
  tagACD_SizeTexts t;
  const bool one = s1 != 0, both = s1 != 0 && s2 != 0;
  auto none = [&](const char* label) {
    t = {};
    t.label = label;
    t.value1 = "指定なし";
    return t;
  };
  switch (kind) {
    case 0:
      if (!both) return none("サイズ：");
      return {"サイズ：", "W", "H", whole(s1), whole(s2), "", ""};
    case 0x1000:
      if (!one) return none("サイズ：");
      return {"サイズ：", "D", "", whole(s1), "", "[φ]", ""};
    case 0x2000:
      if (!one) return none("サイズ：");
      return {"口径：", "A", "", whole(s1), "", "[A]", ""};
    case 0x8000:
      if (!both) return none("サイズ：");
      return {"口径：", "内", "さや", whole(s1), whole(s2), "", ""};
    case 0x4000:
      if (!both) return none("サイズ");
      return {"サイズ", "W", "H", whole(s1), whole(s2), "", ""};
    case 0x5000:
      if (!one) return none("口径");
      return {"口径", "", "", whole(s1), "", "", ""};
    default:
      if (s1 != 0 && s2 != 0) return {"口径：", "G", "L", fmt("%.1f", s1), fmt("%.1f", s2), "", ""};
      if (s1 != 0) return {"口径：", "G", "", fmt("%.1f", s1), "", "", ""};
      if (s2 != 0) return {"口径：", "", "L", "", fmt("%.1f", s2), "", ""};
      return none("サイズ：");
  }
}

std::string acdBdispFlowText(double flow) {
  if (flow < 0) return "未設定";
  if (flow == 0) return "0";
  return whole(flow);
}

ACD_CDialog::ACD_CDialog(const ADL_DlgTemplate* tmpl, HWND parent) : ADL_CDialog("aerolith.DLL", 1, tmpl, parent) {}

ACD_CBdispDuct::ACD_CBdispDuct(HWND parent) : ACD_CDialog(&kDuctTemplate, parent) {}
ACD_CBdispPipe::ACD_CBdispPipe(HWND parent) : ACD_CDialog(&kPipeTemplate, parent) {}

BOOL ACD_CDialog::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  return TRUE;
}

bool ACD_CDialog::GatherMember() {
  if (!m_node || !bfigIsAlive(m_node)) return false;
  Z_CBzi b(m_node, 1);
  m_kind = acdBdispMemberKind(b.GetKindCode(1));
  if (m_kind < 0 || b.GetFlag() == 0) return false;
  BGB_CSheet* sheet = bfigGetNodeSheet(m_node);
  if (!sheet) return false;
  char code[16] = {};
  if (b.GetBuzaiCode(code)) m_code = code;
  const ZGB_CShoki* shoki = b.GetShoki();
  const int16_t use = b.GetBziYoto();
  if (shoki) {
    const bool pipe = b.GetBziYotoGrp() == 0;
    if (pipe && use >= 0 && use < 60) m_useSymbol = shoki->pipeYoto[use].symbol, m_useName = shoki->pipeYoto[use].name;
    if (!pipe && use >= 0 && use < 20) m_useSymbol = shoki->ductYoto[use].symbol, m_useName = shoki->ductYoto[use].name;
    m_levelRef = std::string(shoki->levelRefName, strnlen(shoki->levelRefName, sizeof shoki->levelRefName));
    m_flowUnitStyle = shoki->general.flowUnitStyle;
  }
  const double len = b.GetLength_OfDbl(0);
  m_length = len > 0 ? len : -1;
  ZFG_PortValueRec flows;
  const bool haveFlows = bobjSend(m_node, ZFG_MSG_PORT_VALUE_READ, &flows) == 0;
  const uint32_t fig = m_node->kind & 0xFFFF;
  m_ports.clear();
  for (int i = 0; i < b.GetFlngCnt(); ++i) {
    tagACD_DispRec r;
    r.portNo = static_cast<int16_t>(i);
    b.GetCtrPos(i, &r.pos);
    switch (m_kind) {
      case 0: r.size1 = b.GetDdctSizeW(i), r.size2 = b.GetDdctSizeH(i); break;
      case 0x1000: r.size1 = b.GetDspiSize(i); break;
      default: r.size1 = b.GetPipeSize(i); break;
    }
    r.flow = haveFlows && i < flows.values.GetSize() && flows.values[i] >= 0 ? flows.values[i] : -1;
    r.level = accScaleByView2(r.pos.z, sheet);
    r.memberSide = fig == FIG_KIND_MEMBER_600 ? 1 : fig == FIG_KIND_MEMBER ? 2 : 0;
    m_ports.push_back(r);
  }
  return true;
}

void ACD_CDialog::SetupDialog() {
  const uint32_t fig = m_node ? m_node->kind & 0xFFFF : 0;
  const char* title = "";
  switch (m_kind) {
    case 0: title = "部材情報（角ダクト）"; break;
    case 0x1000: title = fig == FIG_KIND_MEMBER_600 ? "部材情報（ダクト）" : "部材情報（丸ダクト）"; break;
    case 0x2000: title = "部材情報（配管）"; break;
    case 0x4000:
    case 0x5000: title = "部材情報（スリーブ）"; break;
    case 0x8000: title = "部材情報（さや管）"; break;
    default: title = "部材情報（冷媒管）"; break;
  }
  SetWindowText(title);
  SetCtlText(IDC_BDISP_NAME1, m_code);
  SetCtlText(IDC_BDISP_USE_SYMBOL, fig == FIG_KIND_MEMBER && !m_useSymbol.empty() ? m_useSymbol : "未設定");
  SetCtlText(IDC_BDISP_USE_NAME, m_useName.empty() ? "未設定" : m_useName);
  SetCtlText(IDC_BDISP_LENGTH, m_length > 0 ? fmt("%.0f", m_length) : "情報なし");
  ComboReset(IDC_BDISP_PORT);
  for (size_t i = 0; i < m_ports.size(); ++i) ComboAdd(IDC_BDISP_PORT, whole(static_cast<double>(i + 1)));
  if (!m_ports.empty()) {
    ComboSetCurSel(IDC_BDISP_PORT, 0);
    SelectPort(0);
  }
}

void ACD_CDialog::SelectPort(unsigned index) {
  if (index < m_ports.size()) ShowPort(m_ports[index]);
}

void ACD_CDialog::ShowPort(const tagACD_DispRec& r) {
  SetCtlText(IDC_BDISP_CATEGORY, r.memberSide == 1 ? "衛生部材" : r.memberSide == 2 ? "空調部材" : "情報なし");
  const double lv = r.level;
  std::string level;
  if (static_cast<int>(lv) == 0) level = m_levelRef + "±    0";
  else level = m_levelRef + (lv > 0 ? fmt("＋%.0f", lv) : fmt("%.0f", lv));
  SetCtlText(IDC_BDISP_LEVEL, level);
  const tagACD_SizeTexts t = acdBdispSizeTexts(m_kind, r.size1, r.size2);
  SetCtlText(IDC_BDISP_SIZE_LABEL, t.label);
  SetCtlText(IDC_BDISP_LETTER1, t.letter1);
  SetCtlText(IDC_BDISP_LETTER2, t.letter2);
  SetCtlText(IDC_BDISP_SIZE1, t.value1);
  SetCtlText(IDC_BDISP_SIZE2, t.value2);
  SetCtlText(IDC_BDISP_UNIT1, t.unit1);
  SetCtlText(IDC_BDISP_UNIT2, t.unit2);
  const bool water = m_kind == 0x2000 || m_kind == 0x8000;
  const bool none = m_kind == 0x3000 || m_kind == 0x4000 || m_kind == 0x5000;
  SetCtlText(IDC_BDISP_FLOW_LABEL, none ? "" : water ? "流量：" : "風量：");
  SetCtlText(IDC_BDISP_FLOW, none ? "" : acdBdispFlowText(r.flow));
  SetCtlText(IDC_BDISP_FLOW_UNIT, none ? "" : water ? (m_flowUnitStyle ? "[l/min]" : "[L/min]")
                                                    : (m_flowUnitStyle ? "[CMH]" : "[m3/h]"));
}

bool ACD_CDialog::OnCtlNotify(int id, int code, intptr_t) {
  if (id != IDC_BDISP_PORT || code != CBN_SELCHANGE) return false;
  const int sel = ComboGetCurSel(IDC_BDISP_PORT);
  if (sel >= 0) SelectPort(static_cast<unsigned>(sel));
  return true;
}

void ACD_CDialog::OnOK() {
  // "閉じる" ends the command.
  if (CWnd* main = AfxGetMainWnd()) ::PostMessageA(main->m_hWnd, 1500, 13, 0);
  ADL_CDialog::OnOK();
}
