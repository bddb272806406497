// The import settings, library choice and new-library dialogs of the maker data import.
#include "ACD_CINET4.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACD_CBunruiTable.h"
#include "bgb_layername.h"
#include "bkiban_attr.h"
#include "framekit.h"

// The header's extern declaration gives this const array external linkage; without it the
// definition would be private to this file.
const int acdCinetDefaultColors[ACMD_CINET_LAYERS] = {94, 5, 214, 54, 174, 1, 54, 2, 3, 14};

namespace {

using K = ADL_CtlKind;

// Check box k and colour list k belong to layer k: both id ranges run on without gaps, and the
// loops below reach the controls as base id plus k. A changed id would tie a row to another layer.
const ADL_CtlDef kSetControls[] = {
    {IDC_CINSET_LAYER0 + 0, K::Check, "簡略図形(&0)   ：", 6, 6, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 1, K::Check, "詳細図形(&1)   ：", 6, 20, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 2, K::Check, "基準線(&2)      ：", 6, 34, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 3, K::Check, "寸法線(&3)      ：", 6, 48, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 4, K::Check, "注記(&4)         ：", 6, 62, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 5, K::Check, "配置点(&5)      ：", 6, 76, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 6, K::Check, "固定点(&6)      ：", 6, 90, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 7, K::Check, "ﾒﾝﾃﾅﾝｽｽﾍﾟｰｽ 建築開口(&7)   ：", 6, 104, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 8, K::Check, "その他(&8)      ：", 6, 118, 90, 10, false, nullptr, false},
    {IDC_CINSET_LAYER0 + 9, K::Check, "ｼﾝﾎﾞﾙ図形(&9) ：", 6, 132, 90, 10, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 0, K::ComboList, "", 100, 4, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 1, K::ComboList, "", 100, 18, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 2, K::ComboList, "", 100, 32, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 3, K::ComboList, "", 100, 46, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 4, K::ComboList, "", 100, 60, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 5, K::ComboList, "", 100, 74, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 6, K::ComboList, "", 100, 88, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 7, K::ComboList, "", 100, 102, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 8, K::ComboList, "", 100, 116, 40, 120, false, nullptr, false},
    {IDC_CINSET_COLOR0 + 9, K::ComboList, "", 100, 130, 40, 120, false, nullptr, false},
    {IDC_CINSET_CONVERT, K::Check, "色変換する(&C)", 6, 148, 80, 10, false, nullptr, false},
    {IDC_CINSET_OUTLINE, K::Check, "外周図形を自動作成する(&R)", 6, 162, 120, 10, true, nullptr, false},
    {IDOK, K::Button, "OK", 60, 178, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 104, 178, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kSetTemplate = {ACD_CINSET_TEMPLATE, "機器ﾗｲﾌﾞﾗﾘ取込み設定", 150, 198, "ＭＳ Ｐゴシック", 9,
                                      kSetControls, int(sizeof(kSetControls) / sizeof(kSetControls[0]))};

const ADL_CtlDef kLibControls[] = {
    {-1, K::Static, "ライブラリ名：", 6, 8, 50, 10, false, nullptr, false},
    {IDC_CINET4_LIST, K::ComboList, "", 58, 6, 140, 80, false, nullptr, false},
    {IDC_CINET4_NEW, K::Button, "新規作成(&N)", 6, 28, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 110, 28, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 154, 28, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kLibTemplate = {ACD_CINET4_TEMPLATE, "ライブラリ指定", 204, 48, "ＭＳ Ｐゴシック", 9, kLibControls,
                                      int(sizeof(kLibControls) / sizeof(kLibControls[0]))};

const ADL_CtlDef kNewControls[] = {
    {-1, K::Static, "ライブラリ名：", 6, 8, 50, 10, false, nullptr, false},
    {IDC_CINET5_NAME, K::Edit, "", 58, 6, 140, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 110, 24, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 154, 24, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kNewTemplate = {ACD_CINET5_TEMPLATE, "ライブラリ新規", 204, 44, "ＭＳ Ｐゴシック", 9, kNewControls,
                                      int(sizeof(kNewControls) / sizeof(kNewControls[0]))};

}  // namespace

ACD_CINSET::ACD_CINSET(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kSetTemplate, parent) {}

void ACD_CINSET::EnableColors(bool on) {
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) EnableCtl(IDC_CINSET_COLOR0 + k, on);
}

// Fills the controls from the members, which the caller sets beforehand. A zero in m_color is
// replaced for display only: m_color[0] = 0 offers 94, while the member stays 0 until OnOK reads
// the box.
BOOL ACD_CINSET::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const int32_t group = int32_t(BGB_sCSys.curEquip) - 1;
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) {
    BBATRIF_CColorComboBoxEx& box = m_boxes[k];
    box.SetControlHeight(10);
    box.Attach(CtlHwnd(IDC_CINSET_COLOR0 + k));
    // An undefined colour offers the layer's default colour.
    const uint32_t c = m_color[k] ? m_color[k] : uint32_t(acdCinetDefaultColors[k]);
    box.InsertItem(c);
    box.SetCurItem(c);
    // When the current id yields no zum there is nothing to search, and -1 is passed in place of a
    // layer index.
    box.SetByLayer(zum, zum ? bgbLayerFind(zum, group, acmdCinetLayerNames[k]) : -1);
    CheckCtl(IDC_CINSET_LAYER0 + k, m_layerOn[k] ? 1 : 0);
  }
  CheckCtl(IDC_CINSET_CONVERT, m_colorConvert ? 1 : 0);
  CheckCtl(IDC_CINSET_OUTLINE, m_outline ? 1 : 0);
  EnableColors(m_colorConvert == 1);
  return TRUE;
}

// The tick is handled at once, so that the colour lists follow it while the dialog is open; other
// notices go to the base class.
bool ACD_CINSET::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_CINSET_CONVERT && code == BN_CLICKED) {
    OnColorConvert();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CINSET::OnColorConvert() { EnableColors(IsCtlChecked(IDC_CINSET_CONVERT) != 0); }

// At least one of layers 0 and 1 must be ticked. Otherwise the message is shown and the method
// returns before a member changes, so the dialog stays open with the user's input; ticking only
// layers 2 to 9 is refused.
void ACD_CINSET::OnOK() {
  if (!IsCtlChecked(IDC_CINSET_LAYER0) && !IsCtlChecked(IDC_CINSET_LAYER0 + 1)) {
    if (bmsgSet(ACD_CINSET_MSG_NO_OUTLINE, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) {
    // The colour boxes are read also while they are disabled.
    m_color[k] = m_boxes[k].GetCurItem();
    m_layerOn[k] = IsCtlChecked(IDC_CINSET_LAYER0 + k) ? 1 : 0;
  }
  m_colorConvert = IsCtlChecked(IDC_CINSET_CONVERT) ? 1 : 0;
  m_outline = IsCtlChecked(IDC_CINSET_OUTLINE) ? 1 : 0;
  EndDialog(IDOK);
}

std::string ACD_CINSET::GetLogDetail() const {
  std::string layers, colors;
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) {
    layers += m_layerOn[k] ? '1' : '0';
    colors += (k ? "," : "") + std::to_string(m_color[k]);
  }
  return "layers=" + layers + " convert=" + std::to_string(m_colorConvert) + " colors=" + colors;
}

ACD_CINET4::ACD_CINET4(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kLibTemplate, parent) {}

// A registered library is offered when its code begins with m_prefix, its path lies in m_folder
// and its table's kind suits m_versionCode. The caller must set these members, and m_name as the
// fallback, before the dialog opens.
BOOL ACD_CINET4::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_CINET4_LIST);
  std::vector<tagACMD_CinetLibEntry> libs;
  acmdCinetRegistry(&libs);
  const std::string folder = m_folder.str(), prefix = m_prefix.str();
  for (const tagACMD_CinetLibEntry& e : libs) {
    const std::string code = e.code.str(), path = e.path.str();
    // Five characters of the code are compared with the whole of m_prefix, so a prefix of another
    // length matches nothing. The path test keeps the subtraction of 12 below from wrapping under
    // zero.
    if (code.size() < 5 || code.compare(0, 5, prefix) != 0 || path.size() < 12) continue;
    // The last 12 characters of the path are taken as the part below the folder: of a 30-character
    // path the first 18 must equal m_folder exactly, letter case and closing separator included.
    if (path.substr(0, path.size() - 12) != folder) continue;
    ACD_CBunruiTable table;
    int kind = 1;
    if (!table.ReadKind(e.path, &kind)) continue;
    // Kind 1 goes with version code 0 and kind 2 with codes 1 to 4; other pairings, such as kind 2
    // with code 0, are left out. A name already in the list is not added again.
    if ((kind == 1 && m_versionCode == 0) || (kind == 2 && m_versionCode >= 1 && m_versionCode <= 4))
      if (ComboFindExact(IDC_CINET4_LIST, e.name.str()) < 0) ComboAdd(IDC_CINET4_LIST, e.name.str());
  }
  // With no match the caller's proposed name becomes the single choice, so the selection below has
  // a line to take.
  if (ComboCount(IDC_CINET4_LIST) == 0) ComboAdd(IDC_CINET4_LIST, m_name.str());
  ComboSetCurSel(IDC_CINET4_LIST, 0);
  m_offered.clear();
  for (int i = 0; i < ComboCount(IDC_CINET4_LIST); ++i) m_offered += (i ? "," : "") + ComboItemText(IDC_CINET4_LIST, i);
  return TRUE;
}

bool ACD_CINET4::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_CINET4_NEW && code == BN_CLICKED) {
    OnNewLibrary();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// OK in the name dialog ends this one too, with the new name in m_name and the list selection
// ignored; Cancel there returns to the list with m_name unchanged.
void ACD_CINET4::OnNewLibrary() {
  ACD_CINET5 dlg(GetSafeHwnd());
  if (dlg.DoModal() == IDOK) {
    m_name = dlg.m_name;
    EndDialog(IDOK);
  }
}

void ACD_CINET4::OnOK() {
  const int sel = ComboGetCurSel(IDC_CINET4_LIST);
  // With no line selected m_name keeps the value it had.
  if (sel >= 0) m_name = ComboItemText(IDC_CINET4_LIST, sel).c_str();
  EndDialog(IDOK);
}

std::string ACD_CINET4::GetLogDetail() const {
  return "offered=" + m_offered + " name=" + m_name.str();
}

ACD_CINET5::ACD_CINET5(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kNewTemplate, parent) {}

BOOL ACD_CINET5::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_CINET5_NAME, 36);
  SetCtlText(IDC_CINET5_NAME, m_name.str());
  return TRUE;
}

// An accepted name has 1 to 36 bytes: the cut applies the limit of the edit once more, so m_name
// holds no more than that whatever the edit contains.
void ACD_CINET5::OnOK() {
  const std::string name = CtlText(IDC_CINET5_NAME);
  if (name.empty()) return;   // an empty name keeps the dialog open
  m_name = name.substr(0, 36).c_str();
  EndDialog(IDOK);
}

// The font text is emptied rather than constructed, so rec must point at a live record and not at
// raw memory. A null pointer is ignored.
void acdLayerSetInit(tagACD_KibanFigAttr* rec) {
  if (!rec) return;
  rec->frame = BKB_FRAME_UNSET;
  rec->sizeA = rec->sizeB = rec->sizeC = 0.0;
  rec->height = 0.0;
  rec->width = 0.0;
  rec->spacing = -2.0;
  rec->slant = BKB_SLANT_UNSET;
  rec->pattern = BKB_PATTERN_UNSET;
  rec->font.Empty();
  for (uint8_t& f : rec->flags) f = 0;
}

void acdLayerSetDestroy(tagACD_KibanFigAttr* rec) {
  if (rec) rec->font.Empty();
}
