// The equipment colour and line-width dialog.
#include "ACD_Com6.h"

#include <cstdio>
#include <string>
#include <vector>

#include "codekit.h"
#include "figstore.h"
#include "framekit.h"

// Edits a colour-and-width set through a working copy held in the dialog. OnInitDialog loads the
// copy from m_target and fills the lists; ShowWidths and TakeWidths then carry the widths of one
// range between copy and combos, with m_range naming the range on screen. A colour choice enters
// the copy at once, widths only when the range changes or OK is pressed. OnOK takes the last range
// and writes everything back, so m_target has to outlive the dialog. The width table and the two
// text functions also serve the component layer pages.
const int16_t acdComWidths[] = {13, 18, 25, 35, 50, 70, 100, 140, 200};
const int acdComWidthCount = int(sizeof acdComWidths / sizeof acdComWidths[0]);

namespace {

using K = ADL_CtlKind;

// Indexed by layer number. The texts without ◆ have to stay on the rows FollowsRow1 names, 2 and 4
// to 9.
const char* const kRowLabels[ZGB_COMP_LAYERS] = {
    "シンボル図形◆：", "機器簡略図形◆：", "機器詳細図形：", "機器基準線◆：",
    "機器寸法線：", "機器注記：", "機器配置点：", "機器固定点：",
    "機器メンテスペース：", "機器その他：", "機器シンボル図形◆：", "エリアチェック用図形◆：",
};

const char kTopColor[] = "登録色";
const char kCustomWidth[] = " 登録線幅";

// The placeholders start hidden at the same place and size as the lists they stand in for, so
// ShowSame can swap the two without moving anything.
std::vector<ADL_CtlDef> buildControls() {
  std::vector<ADL_CtlDef> c;
  c.push_back({-1, K::Static, "縮尺：", 4, 4, 40, 10, false, nullptr, false});
  c.push_back({IDC_COM6_SCALE, K::ComboList, "", 46, 2, 60, 80, false, nullptr, false});
  for (int n = 0; n < ZGB_COMP_LAYERS; ++n) {
    const int y = 20 + 14 * n;
    c.push_back({-1, K::Static, kRowLabels[n], 4, y, 90, 10, false, nullptr, false});
    c.push_back({IDC_COM6_COLOR0 + n, K::ComboList, "", 96, y, 60, 80, false, nullptr, false});
    c.push_back({IDC_COM6_WIDTH0 + n, K::ComboList, "", 160, y, 60, 80, false, nullptr, false});
    if (ACD_Com6::FollowsRow1(n)) {
      c.push_back({IDC_COM6_COLOR_PH0 + n, K::ComboList, "", 96, y, 60, 80, true, nullptr, false});
      c.push_back({IDC_COM6_WIDTH_PH0 + n, K::ComboList, "", 160, y, 60, 80, true, nullptr, false});
    }
  }
  c.push_back({IDC_COM6_SAME_COLOR, K::Check, "色を同じにする", 96, 192, 70, 10, false, nullptr, false});
  c.push_back({IDC_COM6_SAME_WIDTH, K::Check, "線幅を同じにする", 160, 192, 70, 10, false, nullptr, false});
  c.push_back({IDOK, K::Button, "OK", 96, 206, 40, 14, false, nullptr, false});
  c.push_back({IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 140, 206, 40, 14, false, nullptr, false});
  c.push_back({57670, K::Button, "ﾍﾙﾌﾟ(&H)", 184, 206, 40, 14, false, nullptr, false});
  return c;
}

// Static because the dialog template keeps a bare pointer to the vector's data; a temporary vector
// would leave it dangling.
const std::vector<ADL_CtlDef>& controls() {
  static const std::vector<ADL_CtlDef> c = buildControls();
  return c;
}

const ADL_DlgTemplate& dlgTemplate() {
  static const ADL_DlgTemplate t = {ACD_COM6_TEMPLATE, "機器・器具-色・線幅設定", 232, 224, "ＭＳ Ｐゴシック", 9,
                                    controls().data(), int(controls().size())};
  return t;
}

std::string colorText(uint32_t c) { return acdComColorText(c); }
std::string widthText(int16_t w) { return acdComWidthText(w); }

}  // namespace

std::string acdComColorText(uint32_t c) { return "色" + std::to_string(c); }

// Hundredths of a millimetre become millimetres with two decimals: 13 gives "0.13" and 200 gives
// "2.00".
std::string acdComWidthText(int16_t w) {
  char b[32];
  std::snprintf(b, sizeof b, "%4.2f", w / 100.0);
  return b;
}

ACD_Com6::ACD_Com6(ZGB_CCompColorWidth* target, int16_t zid, HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &dlgTemplate(), parent), m_target(target) {
  for (auto& c : m_color) c = ZGB_COMP_DEFAULT_COLOR;
  for (auto& r : m_width)
    for (auto& w : r) w = ZGB_COMP_NORMAL_WIDTH;
  m_zum = bgbZidToPtr(zid);
}

BOOL ACD_Com6::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Without a drawing there are no settings: the scale list then shows 0 in each entry and the
  // first range stays selected.
  ZGB_CShoki* shoki = m_zum ? ZGB_sCSys.GetShoki(m_zum) : nullptr;
  for (int k = 0; k < ZGB_COMP_RANGES; ++k) {
    const int scale = shoki ? shoki->scaleRows[k].scale : 0;
    char b[32];
    if (k == 0) std::snprintf(b, sizeof b, "～%d", scale);
    else if (k == ZGB_COMP_RANGES - 1) std::snprintf(b, sizeof b, "　 %d～", scale);
    else std::snprintf(b, sizeof b, "　 %d", scale);
    ComboAdd(IDC_COM6_SCALE, b, uintptr_t(k));
  }
  m_range = 0;
  // Opens on the range of the drawing's present scale. The first sheet's pair is preferred to the
  // drawing's own denominator; with a = 2 and den = 100 the lookup gets 50, and a zero a is not
  // divided by. A result past the last range is held to the last one.
  if (shoki && m_zum) {
    double a = 1, den = m_zum->scaleDen;
    if (BGB_CSheet* sheet = m_zum->firstSheet) bgbSheetScalePair(sheet, &a, &den);
    const int r = shoki->GetShowScaleFract(a != 0 ? den / a : den);
    m_range = r >= ZGB_COMP_RANGES ? ZGB_COMP_RANGES - 1 : r;
  }
  ComboSetCurSel(IDC_COM6_SCALE, m_range);
  for (int n = 0; n < ZGB_COMP_LAYERS; ++n) {
    m_color[n] = m_target->GetColor(n, 1);
    m_colorFlag[n] = m_target->GetColorFlag(n, 1);
    for (int k = 0; k < ZGB_COMP_RANGES; ++k) {
      m_width[n][k] = m_target->GetWidth(n, k, 1);
      m_widthFlag[n][k] = m_target->GetWidthFlag(n, k, 1);
    }
    const int cid = IDC_COM6_COLOR0 + n;
    // The top entry has to stay at index 0: the search below starts at 1, and the handlers read
    // index 0 as no colour of the row's own.
    ComboAdd(cid, kTopColor, uintptr_t(-1));
    for (int c = 1; c <= ACD_COM_COLOR_COUNT; ++c) ComboAdd(cid, colorText(uint32_t(c)), uintptr_t(c));
    if (m_colorFlag[n]) {
      int at = -1;
      for (int i = 1; i < ComboCount(cid); ++i)
        if (ComboItemData(cid, i) == uintptr_t(m_color[n])) at = i;
      // A colour outside 1 to 16 gets an entry directly below the top one, so that OK can hand it
      // back unchanged.
      if (at < 0) at = ComboInsert(cid, 1, colorText(m_color[n]), uintptr_t(m_color[n]));
      ComboSetCurSel(cid, at);
    } else {
      ComboSetCurSel(cid, 0);
    }
    const int wid = IDC_COM6_WIDTH0 + n;
    for (int i = 0; i < acdComWidthCount; ++i) ComboAdd(wid, widthText(acdComWidths[i]), uintptr_t(acdComWidths[i]));
    // This entry has to stay last, since ShowWidths and TakeWidths recognise it by position and
    // not by its item data.
    ComboAdd(wid, kCustomWidth, uintptr_t(-1));
  }
  // Needs both the filled width lists and the final m_range.
  ShowWidths();
  CheckCtl(IDC_COM6_SAME_COLOR, m_target->GetSameColor() ? 1 : 0);
  CheckCtl(IDC_COM6_SAME_WIDTH, m_target->GetSameWidth() ? 1 : 0);
  // ShowSame reads the check boxes, so they are set first.
  ShowSame(true);
  ShowSame(false);
  SetHelpId(ACD_COM6_TEMPLATE);
  return TRUE;
}

// Each width list holds the standard widths, at most one extra entry, then the closing entry. For
// a width of 30 the extra "0.30" goes in at index 9 and pushes the closing entry to 10; the next
// call deletes index 9 again before it looks for the new range's width.
void ACD_Com6::ShowWidths() {
  for (int n = 0; n < ZGB_COMP_LAYERS; ++n) {
    const int wid = IDC_COM6_WIDTH0 + n;
    const int custom = ComboCount(wid) - 1;
    // Entries of widths outside the standard list, put in for the range shown before, go again.
    for (int i = custom - 1; i >= acdComWidthCount; --i) ComboDelete(wid, i);
    // Counted again because the deletions above moved the closing entry.
    const int last = ComboCount(wid) - 1;
    int at = last;
    if (m_widthFlag[n][m_range]) {
      at = -1;
      for (int i = 0; i < last; ++i)
        if (ComboItemData(wid, i) == uintptr_t(uint16_t(m_width[n][m_range]))) at = i;
      if (at < 0) at = ComboInsert(wid, last, widthText(m_width[n][m_range]), uintptr_t(uint16_t(m_width[n][m_range])));
    }
    ComboSetCurSel(wid, at);
  }
}

// Stores the selections under m_range, so it must run before m_range changes. For the closing
// entry only the flag is cleared; the width number in the copy stays as it was.
void ACD_Com6::TakeWidths() {
  for (int n = 0; n < ZGB_COMP_LAYERS; ++n) {
    const int wid = IDC_COM6_WIDTH0 + n;
    const int sel = ComboGetCurSel(wid);
    if (sel < 0 || sel == ComboCount(wid) - 1) {
      m_widthFlag[n][m_range] = 0;
      continue;
    }
    m_width[n][m_range] = int16_t(uint16_t(ComboItemData(wid, sel)));
    m_widthFlag[n][m_range] = 1;
  }
}

// Only visibility and enabling change. The hidden lists keep their selections, which come back
// when the box is cleared and are still what OnOK stores for those rows.
void ACD_Com6::ShowSame(bool colour) {
  const int check = colour ? IDC_COM6_SAME_COLOR : IDC_COM6_SAME_WIDTH;
  const int base = colour ? IDC_COM6_COLOR0 : IDC_COM6_WIDTH0;
  const int placeholder = colour ? IDC_COM6_COLOR_PH0 : IDC_COM6_WIDTH_PH0;
  const bool on = IsCtlChecked(check) != 0;
  for (int n = 0; n < ZGB_COMP_LAYERS; ++n) {
    if (!FollowsRow1(n)) continue;
    EnableCtl(base + n, !on);
    ShowCtl(base + n, !on);
    EnableCtl(placeholder + n, false);
    ShowCtl(placeholder + n, on);
  }
}

bool ACD_Com6::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id >= IDC_COM6_COLOR0 && id < IDC_COM6_COLOR0 + ZGB_COMP_LAYERS && code == CBN_SELCHANGE) {
    const int n = id - IDC_COM6_COLOR0;
    const int sel = ComboGetCurSel(id);
    if (sel <= 0) {
      // The top entry, or nothing readable: the row has no colour of its own.
      ComboSetCurSel(id, 0);
      m_colorFlag[n] = 0;
      m_color[n] = ZGB_COMP_DEFAULT_COLOR;
    } else {
      m_colorFlag[n] = 1;
      m_color[n] = uint32_t(ComboItemData(id, sel));
    }
    return true;
  }
  if (id == IDC_COM6_SCALE && code == CBN_SELCHANGE) {
    const int sel = ComboGetCurSel(id);
    if (sel < 0) return true;
    // The order matters: the widths on screen belong to the old range and would be filed under the
    // new one if m_range changed first.
    TakeWidths();
    m_range = sel;
    ShowWidths();
    return true;
  }
  if ((id == IDC_COM6_SAME_COLOR || id == IDC_COM6_SAME_WIDTH) && code == BN_CLICKED) {
    ShowSame(id == IDC_COM6_SAME_COLOR);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_Com6::OnOK() {
  // The range on screen has not been taken yet; the other visited ranges were taken when they were
  // left.
  TakeWidths();
  for (int n = 0; n < ZGB_COMP_LAYERS; ++n) {
    const int cid = IDC_COM6_COLOR0 + n;
    const int sel = ComboGetCurSel(cid);
    if (sel <= 0) {
      // The colour number is still written below, but with flag 0.
      m_colorFlag[n] = 0;
    } else {
      m_colorFlag[n] = 1;
      m_color[n] = uint32_t(ComboItemData(cid, sel));
    }
    m_target->SetColor(n, m_color[n]);
    m_target->SetColorFlag(n, m_colorFlag[n]);
    for (int k = 0; k < ZGB_COMP_RANGES; ++k) {
      m_target->SetWidth(n, k, m_width[n][k]);
      m_target->SetWidthFlag(n, k, m_widthFlag[n][k]);
    }
  }
  m_target->SetSameColor(IsCtlChecked(IDC_COM6_SAME_COLOR) ? 1 : 0);
  m_target->SetSameWidth(IsCtlChecked(IDC_COM6_SAME_WIDTH) ? 1 : 0);
  ADL_CDialog::OnOK();
}
