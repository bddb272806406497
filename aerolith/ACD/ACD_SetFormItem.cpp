// The settings dialog of the drawn-figure test step (see ACD_SetFormItem.h).
#include "ACD_SetFormItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include "win32/win32.h"

namespace {

enum : int {
  kDiagonal = 1007, kDirection = 1008, kRoundEdit = 1009, kSlantEdit = 1010,
  kRoundLabel = 1016, kRoundUnit = 1017, kSlantLabel = 1018, kSlantUnit = 1019,
  kKind = 1107, kHelp = 57670,
};
// The three arrays are parallel: index i is size row ① to ④, and also the index into the setting's
// values. The same ids stand as plain numbers in kControls and must be changed with them.
const int kSizeEdit[4] = {1011, 1012, 1013, 1014};
const int kSizeLabel[4] = {1022, 1024, 1026, 1028};
const int kSizeUnit[4] = {1023, 1025, 1027, 1029};

// An item's position is the kind number used in ApplyKind's switch and stored by OnOK, from 0 for
// no setting to 20 for the last band. Inserting a kind in the middle would shift the meaning of
// the stored numbers.
const char kKindItems[] =
    "設定なし\n線分\n矩形\n折線\n多角形\n円\n円弧\n楕円\n楕円弧\n十字\n放射線\n文字列\n点\nｽﾌﾟﾗｲﾝ曲線\n"
    "３次元折線\n立方体\n引出線\nバンド１\nバンド２\nバンド３\nバンド４";

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {0, K::Static, "図形種別：", 6, 8, 40, 10, false, nullptr, false},
    {kKind, K::ComboList, "", 50, 6, 90, 120, false, kKindItems, false},
    {kDiagonal, K::Check, "対角点入力", 6, 24, 60, 10, false, nullptr, false},
    {kDirection, K::Check, "方向指示", 76, 24, 60, 10, false, nullptr, false},
    {kRoundLabel, K::Static, "角丸め：", 6, 40, 34, 10, false, nullptr, false},
    {kRoundEdit, K::Edit, "", 44, 38, 50, 12, false, nullptr, false},
    {kRoundUnit, K::Static, "[mm]", 98, 40, 24, 10, false, nullptr, false},
    {kSlantLabel, K::Static, "傾斜：", 6, 56, 34, 10, false, nullptr, false},
    {kSlantEdit, K::Edit, "", 44, 54, 50, 12, false, nullptr, false},
    {kSlantUnit, K::Static, "[°]", 98, 56, 24, 10, false, nullptr, false},
    {0, K::Group, "サイズ", 4, 70, 140, 76, false, nullptr, false},
    {1022, K::Static, "①", 10, 84, 40, 10, false, nullptr, false},
    {1011, K::Edit, "", 54, 82, 50, 12, false, nullptr, false},
    {1023, K::Static, "[mm]", 108, 84, 24, 10, false, nullptr, false},
    {1024, K::Static, "②", 10, 98, 40, 10, false, nullptr, false},
    {1012, K::Edit, "", 54, 96, 50, 12, false, nullptr, false},
    {1025, K::Static, "[mm]", 108, 98, 24, 10, false, nullptr, false},
    {1026, K::Static, "③", 10, 112, 40, 10, false, nullptr, false},
    {1013, K::Edit, "", 54, 110, 50, 12, false, nullptr, false},
    {1027, K::Static, "[mm]", 108, 112, 24, 10, false, nullptr, false},
    {1028, K::Static, "④", 10, 126, 40, 10, false, nullptr, false},
    {1014, K::Edit, "", 54, 124, 50, 12, false, nullptr, false},
    {1029, K::Static, "[mm]", 108, 126, 24, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 152, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 52, 152, 40, 14, false, nullptr, false},
    {kHelp, K::Button, "ﾍﾙﾌﾟ", 98, 152, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SETFORMITEM_TEMPLATE, "描画図形の設定", 148, 172, "ＭＳ Ｐゴシック", 9,
                                   kControls, static_cast<int>(std::size(kControls))};

std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

// Formats a value by its type: 0 is text, 1 a whole number, anything else a real number. OnOK
// reads the field back by the same type.
std::string valueText(const tagACD_FormValue& v) {
  char b[64];
  if (v.type == 0) {
    char t[5] = {};
    // The stored text may fill its four bytes without a closing zero, so it is copied into five
    // zeroed bytes before printing.
    std::memcpy(t, v.v.text, 4);
    std::snprintf(b, sizeof b, "%-3s", t);
  } else if (v.type == 1) {
    std::snprintf(b, sizeof b, "%-5d", v.v.i);
  } else {
    std::snprintf(b, sizeof b, "%-9.2f", v.v.d);
  }
  return b;
}

}  // namespace

// Must keep the same order as kKindItems, because both are indexed by kind number.
const char* const acdFormItemKindTexts[ACD_FORMITEM_KINDS] = {
    "設定なし", "線分", "矩形", "折線", "多角形", "円", "円弧", "楕円", "楕円弧", "十字", "放射線",
    "文字列", "点", "ｽﾌﾟﾗｲﾝ曲線", "３次元折線", "立方体", "引出線", "バンド１", "バンド２", "バンド３", "バンド４"};

ACD_SetFormItem::ACD_SetFormItem(HWND parent, const char* text, int mode)
    : ADL_CDialog("aerolith.DLL", mode, &kTemplate, parent) {
  // The caption is just prepared here and set in OnInitDialog, when the window exists. A text too
  // long for the 256-byte buffer is cut.
  if (text && *text) {
    char b[256];
    std::snprintf(b, sizeof b, "描画図形(%s)の設定", text);
    m_caption = b;
  } else {
    m_caption = "描画図形の設定";
  }
}

// The fields, check boxes and kind are filled before ApplyKind runs, because it reads the selected
// kind and both boxes to decide what is enabled.
BOOL ACD_SetFormItem::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_kindCombo.Attach(this, kKind);
  SetWindowText(m_caption.c_str());
  if (m_setting) {
    SetCtlText(kRoundEdit, fmt("%-9.2f", m_setting->rounding));
    SetCtlText(kSlantEdit, fmt("%-9.2f", m_setting->slant));
    for (int i = 0; i < 4; ++i) SetCtlText(kSizeEdit[i], valueText(m_setting->values[i]));
    m_diagonal = m_setting->diagonal;
    m_direction = m_setting->direction;
    CheckCtl(kDiagonal, m_setting->diagonal == 1 ? 1 : 0);
    CheckCtl(kDirection, m_setting->direction == 1 ? 1 : 0);
    m_kindCombo.SetCurSel(m_setting->kind);
  }
  ApplyKind();
  return TRUE;
}

// Rebuilds the state of the fields from scratch: everything is disabled and the size labels are
// cleared, then the chosen kind opens what it needs. No leftovers of the previous kind can remain
// enabled.
void ACD_SetFormItem::ApplyKind() {
  m_kind = m_kindCombo.GetCurSel();
  for (int id : {int(kRoundLabel), int(kRoundEdit), int(kRoundUnit), int(kDirection), int(kSlantLabel),
                 int(kSlantEdit), int(kSlantUnit), int(kDiagonal)})
    EnableCtl(id, false);
  for (int i = 0; i < 4; ++i) {
    for (int id : {kSizeLabel[i], kSizeEdit[i], kSizeUnit[i]}) EnableCtl(id, false);
    SetCtlText(kSizeLabel[i], "");
    SetCtlText(kSizeUnit[i], "");
  }
  // With diagonal input the size comes from points, so the kinds that offer this box show their
  // size labels but keep the fields disabled.
  const bool diagonal = IsCtlChecked(kDiagonal) == 1;
  auto size = [&](int i, const char* label, const char* unit, bool on) {
    SetCtlText(kSizeLabel[i], label);
    SetCtlText(kSizeUnit[i], unit);
    for (int id : {kSizeLabel[i], kSizeEdit[i], kSizeUnit[i]}) EnableCtl(id, on);
  };
  auto slant = [&](bool on) {
    for (int id : {int(kSlantLabel), int(kSlantEdit), int(kSlantUnit)}) EnableCtl(id, on);
  };
  auto pointed = [&](const char* a, const char* b) {   // the kinds sized by points or by values
    EnableCtl(kDirection, true);
    // A direction given by pointing replaces the typed slant, so checking that box closes the
    // slant fields. ApplyDirection applies the same rule when the box is clicked.
    slant(IsCtlChecked(kDirection) != 1);
    EnableCtl(kDiagonal, true);
    size(0, a, "mm", !diagonal);
    if (b) size(1, b, "mm", !diagonal);
  };
  switch (m_kind) {
    // With the diagonal box unchecked, a rectangle gets rows ① and ② enabled, labelled as its
    // width and height; rows ③ and ④ stay blank.
    case 2: pointed("横", "縦"); break;
    case 3:
      for (int id : {int(kRoundLabel), int(kRoundEdit), int(kRoundUnit)}) EnableCtl(id, true);
      break;
    case 5:
    case 6:
      EnableCtl(kDiagonal, true);
      size(0, "半径", "mm", !diagonal);
      break;
    case 7:
    case 8: pointed("長径", "短径"); break;
    case 9: pointed("辺長", "幅"); break;
    // The cube uses all four rows: one edge length in mm and three axis angles in degrees. It
    // offers no diagonal box, so the rows are enabled regardless of it.
    case 15:
      size(0, "辺長", "mm", true);
      size(1, "Ｘ軸角度", "°", true);
      size(2, "Ｙ軸角度", "°", true);
      size(3, "Ｚ軸角度", "°", true);
      break;
    case 17:
    case 18:
      size(0, "横", "mm", true);
      size(1, "縦", "mm", true);
      slant(true);
      break;
    case 19:
      size(0, "①", "mm", true);
      size(1, "②", "mm", true);
      size(2, "③", "mm", true);
      SetCtlText(kSizeEdit[2], "500.00");
      slant(true);
      break;
    case 20: size(0, "幅", "mm", true); break;
    // These kinds have nothing to enter. They are listed so that the default below does not turn
    // them into kind 0.
    case 1: case 4: case 10: case 11: case 12: case 13: case 14: case 16: break;
    // A missing selection or an unknown number becomes kind 0, and the line after the switch shows
    // that in the combo box.
    default: m_kind = 0; break;
  }
  m_kindCombo.SetCurSel(m_kind);
}

// Touches just the slant fields, so a click on the direction box does not rebuild the rest. The
// box is enabled solely for the kinds set up through pointed.
void ACD_SetFormItem::ApplyDirection() {
  const bool on = IsCtlChecked(kDirection) != 1;
  for (int id : {int(kSlantLabel), int(kSlantEdit), int(kSlantUnit)}) EnableCtl(id, on);
}

bool ACD_SetFormItem::OnCtlNotify(int id, int code, intptr_t arg) {
  // The diagonal box changes which size fields are open, so it needs the same full rebuild as a
  // new kind.
  if ((id == kDiagonal && code == BN_CLICKED) || (id == kKind && code == CBN_SELCHANGE)) {
    ApplyKind();
    return true;
  }
  if (id == kDirection && code == BN_CLICKED) {
    ApplyDirection();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_SetFormItem::OnOK() {
  // A band needs a width: ① of 0 keeps the dialog open with ① selected.
  if (m_kind >= 17 && m_kind <= 19 && std::atoi(CtlText(kSizeEdit[0]).c_str()) == 0) {
    // Selects the whole text so that typing replaces it. The check reads whole numbers, so "0.50"
    // counts as 0 too. The setting has not been touched at this point.
    SetEditSel(kSizeEdit[0], 0, -1);
    SetFocusCtl(kSizeEdit[0]);
    return;
  }
  // Values are read from disabled fields as well, so an entry that the chosen kind does not use is
  // stored all the same.
  if (m_setting) {
    m_setting->kind = static_cast<uint16_t>(m_kind);
    m_setting->rounding = std::atof(CtlText(kRoundEdit).c_str());
    m_setting->slant = std::atof(CtlText(kSlantEdit).c_str());
    for (int i = 0; i < 4; ++i) {
      // The type comes with the setting and is never changed here; it decides how the text is read
      // back.
      tagACD_FormValue& v = m_setting->values[i];
      const std::string t = CtlText(kSizeEdit[i]);
      if (v.type == 0) {
        // Clearing first leaves zeros behind a shorter text. A longer one is cut at four bytes,
        // and one of exactly four has no closing zero, which valueText allows for.
        std::memset(v.v.text, 0, 4);
        std::memcpy(v.v.text, t.c_str(), std::min<size_t>(4, t.size()));
      } else if (v.type == 1) {
        v.v.i = std::atoi(t.c_str());
      } else {
        v.v.d = std::atof(t.c_str());
      }
    }
    m_setting->diagonal = IsCtlChecked(kDiagonal) == 1 ? 1 : 0;
    m_setting->direction = IsCtlChecked(kDirection) == 1 ? 1 : 0;
  }
  // Closes the dialog last, after the controls have been read into the setting.
  EndDialog(IDOK);
}
