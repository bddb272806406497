// The annotation-text settings dialog (see ACD_SetBokiStr.h).
#include "ACD_SetBokiStr.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "ACD/ACMDBATD.h"
#include "bform.h"
#include "bclb_wordcheck.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"

namespace {
using K = ADL_CtlKind;

// Per member kind index: mark, centre radio, outside radio, label, spacing edit, spin, caption.
struct KindIds {
  int mark, centre, outside, label, edit, spin, caption;
};
constexpr KindIds kKinds[4] = {
    {3598, 3599, 3600, 3602, 3603, 3604, 2210},
    {3601, 3605, 3606, 3607, 3608, 3609, 2211},
    {3610, 3611, 3612, 3613, 3614, 3615, 2212},
    {3616, 3617, 3618, 3619, 3620, 3621, 2213},
};
// Mark (check box of mode 1), label (mode 0) and value control of each setting; 0 where none.
struct SettingIds {
  int mark, label, value;
};
constexpr SettingIds kSettings[SBS_COUNT] = {
    {IDC_SBS_COLOR_MARK, 2200, IDC_SBS_COLOR},     {IDC_SBS_PATTERN_MARK, 2201, IDC_SBS_PATTERN},
    {IDC_SBS_FONT_MARK, 2202, IDC_SBS_FONT},       {IDC_SBS_HEIGHT_MARK, 2203, IDC_SBS_HEIGHT},
    {IDC_SBS_WIDTH_MARK, 2204, IDC_SBS_WIDTH},     {IDC_SBS_SPACING_MARK, 2205, IDC_SBS_SPACING},
    {IDC_SBS_SLANT_MARK, 2206, IDC_SBS_SLANT},     {IDC_SBS_ROWSPC_MARK, 2207, IDC_SBS_ROWSPC},
    {IDC_SBS_ITEMSPC_MARK, 2208, IDC_SBS_ITEMSPC}, {IDC_SBS_DIGITS_MARK, 2209, 0},
    {IDC_SBS_DISPLAY_MARK, 0, 0},                  {3598, 2210, 0},
    {3601, 2211, 0},                               {3610, 2212, 0},
    {3616, 2213, 0},
};

#define MARK_LABEL(id, lid, text, y)                                        \
  {id, K::Check, text, 7, y, 80, 10, false, nullptr, false},              \
  {lid, K::Static, text, 7, y + 1, 80, 8, false, nullptr, false}
// Each pair of radios is a group of its own (a hidden frame starts it).
#define RADIO_GROUP {-1, K::Group, "", 0, 0, 0, 0, true, nullptr, false}
const ADL_CtlDef kControls[] = {
    MARK_LABEL(IDC_SBS_COLOR_MARK, 2200, "文字色(&C)：", 7),
    {IDC_SBS_COLOR, K::ComboList, "", 90, 6, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_PATTERN_MARK, 2201, "文字ﾊﾟﾀｰﾝ(&P)：", 22),
    {IDC_SBS_PATTERN, K::ComboList, "", 90, 21, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_FONT_MARK, 2202, "文字ﾌｫﾝﾄ(&F)：", 37),
    {IDC_SBS_FONT, K::ComboEdit, "", 90, 36, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_HEIGHT_MARK, 2203, "文字高さ(&Y)：", 52),
    {IDC_SBS_HEIGHT, K::ComboEdit, "", 90, 51, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_WIDTH_MARK, 2204, "文字幅(&X)：", 67),
    {IDC_SBS_WIDTH, K::ComboEdit, "", 90, 66, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_SPACING_MARK, 2205, "文字間隔(&S)：", 82),
    {IDC_SBS_SPACING, K::ComboEdit, "", 90, 81, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_SLANT_MARK, 2206, "文字傾斜(&I)：", 97),
    {IDC_SBS_SLANT, K::ComboEdit, "", 90, 96, 70, 120, false, nullptr, false},
    MARK_LABEL(IDC_SBS_ROWSPC_MARK, 2207, "行間隔(&R)：", 112),
    {IDC_SBS_ROWSPC, K::Edit, "", 90, 111, 60, 12, false, nullptr, false},
    {IDC_SBS_ROWSPC_SPIN, K::Spin, "", 150, 111, 10, 12, false, nullptr, false},
    MARK_LABEL(IDC_SBS_ITEMSPC_MARK, 2208, "項目間の間隔(&E)：", 127),
    {IDC_SBS_ITEMSPC, K::Edit, "", 90, 126, 60, 12, false, nullptr, false},
    {IDC_SBS_ITEMSPC_SPIN, K::Spin, "", 150, 126, 10, 12, false, nullptr, false},
    MARK_LABEL(IDC_SBS_DIGITS_MARK, 2209, "英数字表示(&G)：", 142),
    RADIO_GROUP,
    {IDC_SBS_SINGLE, K::Radio, "半角", 90, 142, 30, 10, false, nullptr, false},
    {IDC_SBS_DOUBLE, K::Radio, "全角", 125, 142, 30, 10, false, nullptr, false},
    {IDC_SBS_DISPLAY_MARK, K::Check, "仮／本表示(&N)：", 7, 157, 80, 10, false, nullptr, false},
    RADIO_GROUP,
    {IDC_SBS_TEMP, K::Radio, "仮表示", 90, 157, 35, 10, false, nullptr, false},
    {IDC_SBS_REAL, K::Radio, "本表示", 130, 157, 35, 10, false, nullptr, false},
    {-1, K::Group, "表示位置", 170, 4, 153, 170, false, nullptr, false},
    MARK_LABEL(3598, 2210, "角ﾀﾞｸﾄ（複線）(&K)：", 16),
    RADIO_GROUP,
    {3599, K::Radio, "中央", 180, 28, 30, 10, false, nullptr, false},
    {3600, K::Radio, "外側", 215, 28, 30, 10, false, nullptr, false},
    {3602, K::Static, "部材との間隔：", 180, 42, 55, 8, false, nullptr, false},
    {3603, K::Edit, "", 240, 40, 50, 12, false, nullptr, false},
    {3604, K::Spin, "", 290, 40, 10, 12, false, nullptr, false},
    MARK_LABEL(3601, 2211, "丸ﾀﾞｸﾄ（複線）(&M)：", 56),
    RADIO_GROUP,
    {3605, K::Radio, "中央", 180, 68, 30, 10, false, nullptr, false},
    {3606, K::Radio, "外側", 215, 68, 30, 10, false, nullptr, false},
    {3607, K::Static, "部材との間隔：", 180, 82, 55, 8, false, nullptr, false},
    {3608, K::Edit, "", 240, 80, 50, 12, false, nullptr, false},
    {3609, K::Spin, "", 290, 80, 10, 12, false, nullptr, false},
    MARK_LABEL(3610, 2212, "配管（複線）(&A)：", 96),
    RADIO_GROUP,
    {3611, K::Radio, "中央", 180, 108, 30, 10, false, nullptr, false},
    {3612, K::Radio, "外側", 215, 108, 30, 10, false, nullptr, false},
    {3613, K::Static, "部材との間隔：", 180, 122, 55, 8, false, nullptr, false},
    {3614, K::Edit, "", 240, 120, 50, 12, false, nullptr, false},
    {3615, K::Spin, "", 290, 120, 10, 12, false, nullptr, false},
    MARK_LABEL(3616, 2213, "単線部材(&T)：", 136),
    RADIO_GROUP,
    {3617, K::Radio, "中央", 180, 148, 30, 10, false, nullptr, false},
    {3618, K::Radio, "外側", 215, 148, 30, 10, false, nullptr, false},
    {3619, K::Static, "部材との間隔：", 180, 162, 55, 8, false, nullptr, false},
    {3620, K::Edit, "", 240, 160, 50, 12, false, nullptr, false},
    {3621, K::Spin, "", 290, 160, 10, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 160, 183, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 215, 183, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 270, 183, 50, 14, false, nullptr, false},
};
#undef MARK_LABEL
#undef RADIO_GROUP
const ADL_DlgTemplate kTemplate{ACD_SETBOKISTR_TEMPLATE, "傍記文字設定", 330, 204, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

constexpr int kColors = 16;   // the colour numbers the colour combo offers after "図形と同じ"
constexpr uint32_t kByLayer = 0x100;    // the colour "by layer": drawn in its layer's colour
constexpr const char* kByLayerName = "随層";

std::string rounded(double v) {
  CString t;
  acdFormatRounded(t, v);
  return t.str();
}

bool isNumber(const std::string& t) {
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

int kindOf(int setting) { return setting - SBS_KIND1; }

}  // namespace

ACD_SetBokiString::ACD_SetBokiString(ZGB_CBoki_String_Attr* settings, int mode, HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_settings(settings), m_mode(mode ? 1 : 0) {
  acdLoadWordPatterns(m_patterns);
}

void acdLoadWordPatterns(std::vector<BCD_WordPattern>& out) {
  out.clear();
  for (int i = 0; i <= 8; ++i) {
    const tagB_STRING s = BGB_sCSys.word.GetStringAttr(i);
    out.push_back(BCD_WordPattern{BGB_sCSys.word.GetPatternName(i), BGB_sCSys.word.GetPatternFont(i), s.height,
                                  s.width, s.spacing, BGB_sCSys.word.GetPatternSlant(i)});
  }
}

// A word pattern chosen: its font and character values go to their controls. Marking (the
// user's choice) sets the mark of each value that differs from the one the dialog opened with.
void ACD_SetBokiString::selectPattern(int n, bool marking) {
  if (n < 1 || n > 8 || size_t(n) >= m_patterns.size()) return;
  const BCD_WordPattern& p = m_patterns[size_t(n)];
  m_filling = true;
  const std::pair<int, std::string> values[] = {{SBS_FONT, p.font}, {SBS_HEIGHT, rounded(p.height)},
                                                {SBS_WIDTH, rounded(p.width)}, {SBS_SPACING, rounded(p.spacing)},
                                                {SBS_SLANT, std::to_string(int(p.slant))}};
  for (const auto& [setting, text] : values) {
    const int id = kSettings[setting].value;
    if (ComboFindExact(id, text) < 0) ComboAdd(id, text);
    ComboSetCurSel(id, ComboFindExact(id, text));
    if (!marking) continue;
    const bool differs = setting == SBS_FONT || setting == SBS_SLANT
                             ? text != m_initText[setting]
                             : m_initText[setting].empty() ||
                                   lfigCmpr1D(std::atof(text.c_str()), std::atof(m_initText[setting].c_str())) != 0;
    if (differs) mark(setting);
  }
  m_filling = false;
}

// A character value changed by hand: the pattern becomes "任意" (and counts as changed when a
// pattern was chosen).
void ACD_SetBokiString::toAnyPattern() {
  ComboSetCurSel(IDC_SBS_PATTERN, 0);
  if (m_pattern != 0) {
    mark(SBS_PATTERN);
    m_pattern = 0;
  }
}

int ACD_SetBokiString::markId(int setting) const { return kSettings[setting].mark; }

void ACD_SetBokiString::showKind(int i) {
  const KindIds& k = kKinds[i];
  const int s = SBS_KIND1 + i;
  const bool centre = m_settings->GetCenterFlg(i) != 0;
  if (shown(s)) {
    CheckRadio(k.centre, k.outside, centre ? k.centre : k.outside);
    m_initRadio[s] = centre ? k.centre : k.outside;
  } else {
    CheckRadio(k.centre, k.outside, 0);
    m_initRadio[s] = 0;
  }
  const bool spacing = m_mode == 0 || (spacingCommon[i] && kindPresent[i] && common[s]);
  m_initText[s] = spacing ? rounded(m_settings->GetBziSpc(i)) : std::string();
  SetCtlText(k.edit, m_initText[s]);
  const bool editable = shown(s) && !centre && (m_mode == 0 || kindPresent[i]);
  EnableCtl(k.edit, editable);
  EnableCtl(k.spin, editable);
  if (m_mode == 1 && !kindPresent[i])
    for (int id : {k.mark, k.centre, k.outside, k.label, k.edit, k.spin}) EnableCtl(id, false);
}

void ACD_SetBokiString::showValue(int s) {
  const int id = kSettings[s].value;
  std::string t;
  switch (s) {
    case SBS_FONT: t = m_settings->GetFont(); break;
    case SBS_HEIGHT: t = rounded(m_settings->GetHeight()); break;
    case SBS_WIDTH: t = rounded(m_settings->GetWidth()); break;
    case SBS_SPACING: t = rounded(m_settings->GetColuSpc()); break;
    case SBS_SLANT: t = std::to_string(int(m_settings->GetItalics())); break;
    case SBS_ROWSPC: t = rounded(m_settings->GetRowSpc()); break;
    case SBS_ITEMSPC: t = rounded(m_settings->GetKouSpc()); break;
    default: return;
  }
  if (!shown(s)) t.clear();
  m_initText[s] = t;
  if (kSettings[s].value == IDC_SBS_ROWSPC || kSettings[s].value == IDC_SBS_ITEMSPC) {
    SetCtlText(id, t);
    return;
  }
  if (!t.empty() && ComboFindExact(id, t) < 0) ComboAdd(id, t);
  ComboSetCurSel(id, t.empty() ? -1 : ComboFindExact(id, t));
}

BOOL ACD_SetBokiString::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_filling = true;   // notifications of the dialog's own filling are not the user's changes
  if (m_mode == 1) {
    ::SetWindowTextA(m_hWnd, "傍記文字変更");
    SetHelpId(4652);
  }
  for (int id : {int(IDC_SBS_ROWSPC_SPIN), int(IDC_SBS_ITEMSPC_SPIN), 3604, 3609, 3615, 3621})
    ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 0, 100);
  // The fonts of the machine that the host lists; the texts' default font and the font the
  // settings name stay choosable when the machine has no font of that name.
  ComboReset(IDC_SBS_FONT);
  for (const std::string& f : BGB_sCSys.word.CreateFontList(0, 1)) ComboAdd(IDC_SBS_FONT, f);
  for (const char* f : {m_settings->GetFont(), ZBO_DEFAULT_FONT})
    if (*f && ComboFindExact(IDC_SBS_FONT, f) < 0) ComboInsert(IDC_SBS_FONT, 0, f);
  // Patterns: "任意", then patterns 1 to 8 by name; their values (and the settings' own under
  // "任意") are offered in the value lists, and the slant 15.
  ComboReset(IDC_SBS_PATTERN);
  ComboAdd(IDC_SBS_PATTERN, "任意");
  const auto offer = [this](int setting, const std::string& text) {
    if (ComboFindExact(kSettings[setting].value, text) < 0) ComboAdd(kSettings[setting].value, text);
  };
  for (size_t i = 1; i < m_patterns.size(); ++i) {
    const BCD_WordPattern& p = m_patterns[i];
    ComboAdd(IDC_SBS_PATTERN, p.name);
    offer(SBS_HEIGHT, rounded(p.height));
    offer(SBS_WIDTH, rounded(p.width));
    offer(SBS_SPACING, rounded(p.spacing));
    offer(SBS_SLANT, std::to_string(int(p.slant)));
  }
  offer(SBS_SLANT, "15");
  m_pattern = static_cast<int>(m_settings->GetSzType());
  const bool allCommon = m_mode == 0 || (common[SBS_FONT] && common[SBS_HEIGHT] && common[SBS_WIDTH] &&
                                         common[SBS_SPACING] && common[SBS_SLANT]);
  if (m_pattern < 1 || m_pattern > 8) m_pattern = allCommon && (m_mode == 0 || common[SBS_PATTERN]) ? 0 : 255;
  m_initPattern = m_pattern;
  ComboSetCurSel(IDC_SBS_PATTERN, m_pattern == 255 ? -1 : m_pattern);
  for (int id : {IDC_SBS_FONT}) LimitCtlText(id, 32);
  for (int id : {IDC_SBS_HEIGHT, IDC_SBS_WIDTH, IDC_SBS_SPACING}) LimitCtlText(id, 12);
  LimitCtlText(IDC_SBS_SLANT, 3);
  // Colour: "図形と同じ" (the member's colour) or a colour number.
  ComboReset(IDC_SBS_COLOR);
  ComboAdd(IDC_SBS_COLOR, "図形と同じ");
  for (int c = 1; c <= kColors; ++c) ComboAdd(IDC_SBS_COLOR, std::to_string(c));
  if (layer != 0) ComboAdd(IDC_SBS_COLOR, kByLayerName);
  m_initColor = -1;
  if (shown(SBS_COLOR))
    m_initColor = m_settings->GetColorFlg() ? 0
                  : m_settings->GetColor() >= 1 && m_settings->GetColor() <= kColors ? int(m_settings->GetColor())
                  : layer != 0 && m_settings->GetColor() == kByLayer ? kColors + 1
                                                                      : -1;
  ComboSetCurSel(IDC_SBS_COLOR, m_initColor);
  for (int s : {SBS_FONT, SBS_HEIGHT, SBS_WIDTH, SBS_SPACING, SBS_SLANT, SBS_ROWSPC, SBS_ITEMSPC}) showValue(s);
  if (m_pattern >= 1 && m_pattern <= 8) {
    selectPattern(m_pattern, false);
    for (int s : {SBS_FONT, SBS_HEIGHT, SBS_WIDTH, SBS_SPACING, SBS_SLANT})
      m_initText[s] = ComboItemText(kSettings[s].value, ComboGetCurSel(kSettings[s].value));
  }
  m_initRadio[SBS_DIGITS] = shown(SBS_DIGITS) ? (m_settings->IsSingleByte() ? IDC_SBS_SINGLE : IDC_SBS_DOUBLE) : 0;
  CheckRadio(IDC_SBS_SINGLE, IDC_SBS_DOUBLE, m_initRadio[SBS_DIGITS]);
  if (m_mode == 0) {
    for (int id : {IDC_SBS_DISPLAY_MARK, IDC_SBS_TEMP, IDC_SBS_REAL}) {
      ShowCtl(id, false);
      EnableCtl(id, false);
    }
  } else {
    m_initRadio[SBS_DISPLAY] = common[SBS_DISPLAY] ? (dispState == 1 ? IDC_SBS_TEMP : IDC_SBS_REAL) : 0;
    CheckRadio(IDC_SBS_TEMP, IDC_SBS_REAL, m_initRadio[SBS_DISPLAY]);
  }
  for (const SettingIds& s : kSettings) {
    if (s.label) ShowCtl(s.label, m_mode == 0);
    if (s.mark != IDC_SBS_DISPLAY_MARK) ShowCtl(s.mark, m_mode == 1);
    CheckCtl(s.mark, 0);
  }
  for (int i = 0; i < 4; ++i) showKind(i);
  m_filling = false;
  return TRUE;
}

void ACD_SetBokiString::mark(int s) {
  m_marked[s] = 1;
  CheckCtl(markId(s), 1);
}

// A set mark clicked: the setting shows its first value again and the mark is cleared.
void ACD_SetBokiString::revert(int s) {
  m_filling = true;
  switch (s) {
    case SBS_COLOR: ComboSetCurSel(IDC_SBS_COLOR, m_initColor); break;
    case SBS_FONT: case SBS_HEIGHT: case SBS_WIDTH: case SBS_SPACING: case SBS_SLANT:
      ComboSetCurSel(kSettings[s].value, m_initText[s].empty() ? -1 : ComboFindExact(kSettings[s].value, m_initText[s]));
      if (ComboGetCurSel(kSettings[s].value) < 0) SetCtlText(kSettings[s].value, m_initText[s]);
      // The value given back is no pattern's any more (unless it was never shown).
      if (shown(s)) toAnyPattern();
      break;
    case SBS_ROWSPC: case SBS_ITEMSPC: SetCtlText(kSettings[s].value, m_initText[s]); break;
    case SBS_DIGITS: CheckRadio(IDC_SBS_SINGLE, IDC_SBS_DOUBLE, m_initRadio[s]); break;
    case SBS_DISPLAY: CheckRadio(IDC_SBS_TEMP, IDC_SBS_REAL, m_initRadio[s]); break;
    case SBS_PATTERN:
      m_filling = false;
      for (int v : {SBS_FONT, SBS_HEIGHT, SBS_WIDTH, SBS_SPACING, SBS_SLANT})
        if (m_marked[v]) revert(v);
      m_filling = true;
      m_pattern = m_initPattern;
      ComboSetCurSel(IDC_SBS_PATTERN, m_pattern == 255 ? -1 : m_pattern);
      break;
    default:
      if (s >= SBS_KIND1) {
        const KindIds& k = kKinds[kindOf(s)];
        CheckRadio(k.centre, k.outside, m_initRadio[s]);
        SetCtlText(k.edit, m_initText[s]);
        const bool editable = m_initRadio[s] == k.outside;
        EnableCtl(k.edit, editable);
        EnableCtl(k.spin, editable);
      }
  }
  m_filling = false;
  m_marked[s] = 0;
  CheckCtl(markId(s), 0);
}

bool ACD_SetBokiString::OnCtlNotify(int id, int code, intptr_t arg) {
  for (int s = 0; s < SBS_COUNT; ++s)
    if (id == kSettings[s].mark && code == BN_CLICKED) {
      // The boxes are set and cleared by the dialog alone: a set one gives its setting back.
      if (m_marked[s] == 1) revert(s);
      else CheckCtl(id, 0);
      return true;
    }
  if (m_filling) return ADL_CDialog::OnCtlNotify(id, code, arg);
  const bool valueChange = code == CBN_SELCHANGE || code == CBN_EDITCHANGE || code == EN_CHANGE;
  if (id == IDC_SBS_PATTERN && code == CBN_SELCHANGE) {
    const int n = ComboGetCurSel(id);
    if (n < 0 || n == m_pattern) return true;
    mark(SBS_PATTERN);
    m_pattern = n;
    selectPattern(n, true);
    return true;
  }
  if (id == IDC_SBS_COLOR && code == CBN_SELCHANGE) {
    if (ComboGetCurSel(id) != m_initColor || !shown(SBS_COLOR)) mark(SBS_COLOR);
    return true;
  }
  for (int s : {SBS_FONT, SBS_HEIGHT, SBS_WIDTH, SBS_SPACING, SBS_SLANT})
    if (id == kSettings[s].value && valueChange) {
      const int sel = ComboGetCurSel(id);
      const std::string t = code == CBN_SELCHANGE && sel >= 0 ? ComboItemText(id, sel) : CtlText(id);
      if (t != m_initText[s]) {
        mark(s);
        toAnyPattern();
      }
      return true;
    }
  for (int s : {SBS_ROWSPC, SBS_ITEMSPC})
    if (id == kSettings[s].value && valueChange) {
      const std::string t = CtlText(id);
      if (isNumber(t) && (m_initText[s].empty() || lfigCmpr1D(std::atof(t.c_str()), std::atof(m_initText[s].c_str())) != 0))
        mark(s);
      return true;
    }
  if (code == ADL_UDN_DELTAPOS && (id == IDC_SBS_ROWSPC_SPIN || id == IDC_SBS_ITEMSPC_SPIN)) {
    const int s = id == IDC_SBS_ROWSPC_SPIN ? SBS_ROWSPC : SBS_ITEMSPC;
    const int edit = kSettings[s].value;
    const std::string t = CtlText(edit);
    double v = t.empty() ? std::atof(m_initText[s].c_str()) : bclbCheckWordSpin(t.c_str(), static_cast<int>(arg), 0.5);
    if (s == SBS_ITEMSPC && v < 0) v = 0;
    SetCtlText(edit, rounded(v));
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_SBS_SINGLE || id == IDC_SBS_DOUBLE)) {
    if (id != m_initRadio[SBS_DIGITS]) mark(SBS_DIGITS);
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_SBS_TEMP || id == IDC_SBS_REAL)) {
    if (id != m_initRadio[SBS_DISPLAY]) mark(SBS_DISPLAY);
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    const KindIds& k = kKinds[i];
    const int s = SBS_KIND1 + i;
    if (code == BN_CLICKED && (id == k.centre || id == k.outside)) {
      if (id != m_initRadio[s]) mark(s);
      EnableCtl(k.edit, id == k.outside);
      EnableCtl(k.spin, id == k.outside);
      if (id == k.outside && CtlText(k.edit).empty()) SetCtlText(k.edit, rounded(0));
      return true;
    }
    if (id == k.edit && code == EN_CHANGE) {
      const std::string t = CtlText(id);
      if (isNumber(t) && (m_initText[s].empty() || lfigCmpr1D(std::atof(t.c_str()), std::atof(m_initText[s].c_str())) != 0))
        mark(s);
      return true;
    }
    if (id == k.spin && code == ADL_UDN_DELTAPOS) {
      const std::string t = CtlText(k.edit);
      const double v = t.empty() ? std::atof(m_initText[s].c_str()) : bclbCheckWordSpin(t.c_str(), static_cast<int>(arg), 0.5);
      SetCtlText(k.edit, rounded(v));
      return true;
    }
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// A changed value must pass the host's check of its kind (a character height or width above 0
// and up to 100 millimetres on paper, a spacing from 0, a slant from -85 to 85 degrees, an item
// spacing not negative); the check tells the user and the dialog stays open otherwise.
void ACD_SetBokiString::OnOK() {
  using CheckFn = int (*)(const char*);
  struct Check {
    int setting;
    CheckFn check, further;
  };
  const Check checks[] = {{SBS_HEIGHT, bclbCheckWordHeight, nullptr},   {SBS_WIDTH, bclbCheckWordWidth, nullptr},
                          {SBS_SPACING, bclbCheckWordColuSpc, nullptr}, {SBS_SLANT, bclbCheckWordItalics, nullptr},
                          {SBS_ROWSPC, bclbCheckWordLineSpc, nullptr},  {SBS_ITEMSPC, bclbCheckWordMinus, bclbCheckWordValue}};
  double values[SBS_COUNT] = {};
  for (const Check& c : checks) {
    if (!m_marked[c.setting]) continue;
    const std::string t = CtlText(kSettings[c.setting].value);
    if (!c.check(t.c_str()) || (c.further && !c.further(t.c_str()))) {
      SetFocusCtl(kSettings[c.setting].value);
      return;
    }
    values[c.setting] = bdlRoundDouble(std::atof(t.c_str()), 4);
  }
  for (int s = 0; s < SBS_COUNT; ++s) apply[s] = m_marked[s] == 1 ? 1 : 0;
  const int colour = ComboGetCurSel(IDC_SBS_COLOR);
  if (colour > 0) {
    m_settings->SetColor(colour == kColors + 1 && layer != 0 ? kByLayer : static_cast<uint32_t>(colour));
    m_settings->SetColorFlg(0);
  } else {
    m_settings->SetColorFlg(1);
  }
  const int pattern = ComboGetCurSel(IDC_SBS_PATTERN);
  m_settings->SetSzType(pattern < 0 ? 255u : static_cast<uint32_t>(pattern));
  m_settings->SetFont(CtlText(IDC_SBS_FONT).c_str());
  if (apply[SBS_HEIGHT]) m_settings->SetHeight(values[SBS_HEIGHT]);
  if (apply[SBS_WIDTH]) m_settings->SetWidth(values[SBS_WIDTH]);
  if (apply[SBS_SPACING]) m_settings->SetColuSpc(values[SBS_SPACING]);
  if (apply[SBS_SLANT]) m_settings->SetItalics(static_cast<int8_t>(values[SBS_SLANT]));
  if (apply[SBS_ROWSPC]) m_settings->SetRowSpc(values[SBS_ROWSPC]);
  if (apply[SBS_ITEMSPC]) m_settings->SetKouSpc(values[SBS_ITEMSPC]);
  m_settings->SetSingleByteFlg(IsCtlChecked(IDC_SBS_SINGLE) == 1 ? 1 : 0);
  dispState = IsCtlChecked(IDC_SBS_TEMP) == 1 ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    const KindIds& k = kKinds[i];
    const bool centre = IsCtlChecked(k.centre) == 1;
    m_settings->SetCenterFlg(i, centre ? 1 : 0);
    m_settings->SetBziSpc(i, IsCtlChecked(k.outside) == 1 ? bdlRoundDouble(std::atof(CtlText(k.edit).c_str()), 4) : 0.0);
  }
  ADL_CDialog::OnOK();
}
