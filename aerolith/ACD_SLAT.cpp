// The display panel and the size panel of the size change's run step (see ACD_SLAT.h).
#include "ACD_SLAT.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "ACC_FigNode.h"
#include "ACC_RMov.h"
#include "ACD/ACMDSLAT.h"
#include "bsel.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "partindex.h"
#include "partmarks.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

using K = ADL_CtlKind;

// The kind captions lie on one another, as do the size labels and the size fields, and all of them
// start hidden. OnInitDialog shows the ones that belong to the kind, so a new kind needs its
// caption here and in acdSlatKindCaption.
const ADL_CtlDef kSlatControls[] = {
    {1067, K::Static, "角ダクト", 4, 3, 40, 10, true, nullptr, false},
    {1081, K::Static, "丸ダクト", 4, 3, 40, 10, true, nullptr, false},
    {1082, K::Static, "配管", 4, 3, 40, 10, true, nullptr, false},
    {1076, K::Static, "冷媒管", 4, 3, 40, 10, true, nullptr, false},
    {1077, K::Static, "角ｽﾘｰﾌﾞ", 4, 3, 40, 10, true, nullptr, false},
    {1078, K::Static, "丸ｽﾘｰﾌﾞ", 4, 3, 40, 10, true, nullptr, false},
    {3175, K::Static, "さや管", 4, 3, 40, 10, true, nullptr, false},
    {3748, K::Static, "フレキ管", 4, 3, 40, 10, true, nullptr, false},
    {1069, K::Static, "Ｗ：", 48, 3, 14, 10, true, nullptr, false},
    {1079, K::Static, "D：", 48, 3, 14, 10, true, nullptr, false},
    {1080, K::Static, "A：", 48, 3, 14, 10, true, nullptr, false},
    {1072, K::Static, "Ｇ：", 48, 3, 14, 10, true, nullptr, false},
    {IDC_SLAT_FIRST, K::Edit, nullptr, 62, 2, 36, 11, true, nullptr, false},
    {IDC_SLAT_DSP_FIRST_COMBO, K::ComboList, nullptr, 62, 2, 38, 80, true, nullptr, false},
    {IDC_SLAT_FLEX_COMBO, K::ComboList, nullptr, 62, 2, 38, 80, true, nullptr, false},
    {1071, K::Static, "Ｈ：", 102, 3, 14, 10, true, nullptr, false},
    {1075, K::Static, "Ｌ：", 102, 3, 14, 10, true, nullptr, false},
    {IDC_SLAT_SECOND, K::Edit, nullptr, 116, 2, 36, 11, true, nullptr, false},
    {IDC_SLAT_DSP_SECOND_COMBO, K::ComboList, nullptr, 116, 2, 38, 80, true, nullptr, false},
    {1073, K::Static, "ＦＬ：", 156, 3, 20, 10, true, nullptr, false},
    {IDC_SLAT_HBASE, K::ComboList, nullptr, 176, 2, 50, 60, true, "中心\n上端\n下端", false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 240, 1, 40, 12, false, nullptr, false},
};
const ADL_DlgTemplate kSlatTemplate = {ACD_SLAT_TEMPLATE, nullptr, 283, 14, "ＭＳ Ｐゴシック", 10, kSlatControls,
                                       static_cast<int>(sizeof(kSlatControls) / sizeof(kSlatControls[0]))};

// As on the display panel, alternatives share their places and ShowKind picks among them. The edit
// with its spin, the size combo and the combo for flexible pipes all stand at x 64, so no more
// than one may be visible at a time.
const ADL_CtlDef kSetControls[] = {
    {1067, K::Static, "角ダクト", 4, 3, 40, 10, true, nullptr, false},
    {1081, K::Static, "丸ダクト", 4, 3, 40, 10, true, nullptr, false},
    {1082, K::Static, "配管", 4, 3, 40, 10, true, nullptr, false},
    {3748, K::Static, "フレキ管", 4, 3, 40, 10, true, nullptr, false},
    {1076, K::Static, "冷媒管", 4, 3, 40, 10, true, nullptr, false},
    {1077, K::Static, "角ｽﾘｰﾌﾞ", 4, 3, 40, 10, true, nullptr, false},
    {1078, K::Static, "丸ｽﾘｰﾌﾞ", 4, 3, 40, 10, true, nullptr, false},
    {3175, K::Static, "さや管", 4, 3, 40, 10, true, nullptr, false},
    {IDC_SLAT_SHAPE, K::ComboList, nullptr, 4, 2, 44, 60, true, "角ダクト\n丸ダクト", false},
    {1069, K::Static, "Ｗ：", 50, 3, 14, 10, true, nullptr, false},
    {1079, K::Static, "Ｄ：", 50, 3, 14, 10, true, nullptr, false},
    {1080, K::Static, "Ａ：", 50, 3, 14, 10, true, nullptr, false},
    {1072, K::Static, "Ｇ：", 50, 3, 14, 10, true, nullptr, false},
    {IDC_SLAT_FIRST, K::Edit, nullptr, 64, 2, 30, 11, false, nullptr, false},
    {IDC_SLAT_FIRST_SPIN, K::Spin, "", 94, 2, 8, 11, true, nullptr, false},
    {IDC_SLAT_FIRST_COMBO, K::ComboEdit, nullptr, 64, 2, 38, 80, true, nullptr, false},
    {IDC_SLAT_FLEX_COMBO, K::ComboList, nullptr, 64, 2, 38, 80, true, nullptr, false},
    {1071, K::Static, "Ｈ：", 104, 3, 14, 10, true, nullptr, false},
    {1075, K::Static, "Ｌ：", 104, 3, 14, 10, true, nullptr, false},
    {IDC_SLAT_SECOND, K::Edit, nullptr, 118, 2, 30, 11, true, nullptr, false},
    {IDC_SLAT_SECOND_SPIN, K::Spin, "", 148, 2, 8, 11, true, nullptr, false},
    {IDC_SLAT_SECOND_COMBO, K::ComboEdit, nullptr, 118, 2, 38, 80, true, nullptr, false},
    {1073, K::Static, "ＦＬ：", 158, 3, 20, 10, true, nullptr, false},
    {IDC_SLAT_SET_HBASE, K::ComboList, nullptr, 178, 2, 50, 60, true, "中心\n上端\n下端", false},
    {IDC_SLAT_R_GROUP, K::Group, "Ｒ表現：", 4, 40, 240, 22, true, nullptr, false},
    {IDC_SLAT_KEEP_FLANGE, K::Check, "フランジ位置を保持する", 10, 48, 100, 10, true, nullptr, false},
    {IDC_SLAT_KEEP_CURVE, K::Check, "曲率を保持する", 120, 48, 80, 10, true, nullptr, false},
    {1, K::Button, "OK", 4, 20, 36, 13, false, nullptr, false},
    {IDC_SLAT_CANCEL, K::Button, "ｷｬﾝｾﾙ", 44, 20, 36, 13, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 84, 20, 36, 13, false, nullptr, false},
    {IDC_SLAT_BS, K::Button, "BS", 124, 20, 36, 13, false, nullptr, false},
    {IDC_SLAT_SIZE_GET, K::Button, "ｻｲｽﾞ取得", 164, 20, 44, 13, false, nullptr, false},
};
const ADL_DlgTemplate kSetTemplate = {ACD_SLAT_SET_TEMPLATE, nullptr, 251, 63, "ＭＳ Ｐゴシック", 10, kSetControls,
                                      static_cast<int>(sizeof(kSetControls) / sizeof(kSetControls[0]))};

std::string fmt0(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}
std::string fmt1(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Rectangular ducts (0x0000) and rectangular sleeves (0x4000) both have a width, a height and a
// height base.
bool rectKind(int16_t k) { return k == 0x0000 || k == 0x4000; }
bool roundKind(int16_t k) { return k == 0x1000 || k == 0x5000; }
// The kind is a signed 16-bit value, so 0x8000 is held as -32768 and would not equal the int
// constant 0x8000. The cast to unsigned makes the comparison work.
bool tubeKind(int16_t k) {
  const uint16_t u = static_cast<uint16_t>(k);
  return u == 0x3000 || u == 0x7000 || u == 0x8000;
}
// Refrigerant pipes of one tube, the gas pipe alone (16) or the liquid pipe alone (17): the panels
// show and take that one size.
bool oneTube(int16_t k, int32_t tubeKbn) {
  // Sheath pipes (0x8000) are left out here: 16 and 17 pick out a single gas or liquid pipe among
  // the refrigerant kinds alone.
  const uint16_t u = static_cast<uint16_t>(k);
  return (u == 0x3000 || u == 0x7000) && (tubeKbn == 16 || tubeKbn == 17);
}
// Tubes of one size on the size panel: the gas or the liquid pipe alone, the covered copper tube
// (class 2), and a sanitary sheath pipe of class 2.
bool oneSize(int16_t k, int32_t tubeKbn, uint16_t figKind) {
  // Wider than oneTube, because class 2 is counted too. For a sheath pipe class 2 means one size
  // if the figure kind is 0x600; otherwise it has two.
  const uint16_t u = static_cast<uint16_t>(k);
  if (u == 0x8000) return figKind == 0x600 && tubeKbn == 2;
  return (u == 0x3000 || u == 0x7000) && (tubeKbn == 2 || tubeKbn == 16 || tubeKbn == 17);
}

// Puts a size into an ascending size list unless the list holds it already.
void remember(std::vector<double>* list, double v) {
  // A null list and a size of 0 or less are ignored, so callers need not check for a missing list.
  // Inserting at upper_bound keeps the order the search relies on: 12.7 put into 6.4, 9.5, 15.9
  // lands between 9.5 and 15.9.
  if (!list || v <= 0) return;
  for (double h : *list)
    if (lfigCmpr1D(h, v) == 0) return;
  list->insert(std::upper_bound(list->begin(), list->end(), v), v);
}

void keyed(uint32_t key) {
  bmsgSet(key, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

// A size field's text as a number (blanks around it allowed); false for any other text, the
// empty one included.
bool sizeText(const std::string& t, double* v) {
  // On failure the target is left untouched. ReadControls depends on this to keep the earlier size
  // when a field holds no number.
  if (lschkGdigit(t.c_str()) == 0) return false;
  *v = std::atof(t.c_str());
  return true;
}

}  // namespace

// Gives the control id of the kind's caption, or 0 for a kind without one, which callers test
// before showing it. Flexible pipes share 0x2000 with other pipes, so their caption 3748 is chosen
// by the callers.
int acdSlatKindCaption(int16_t kind) {
  switch (static_cast<uint16_t>(kind)) {
    case 0x0000: return 1067;
    case 0x1000: return 1081;
    case 0x2000: return 1082;
    case 0x3000:
    case 0x7000: return 1076;
    case 0x4000: return 1077;
    case 0x5000: return 1078;
    case 0x8000: return 3175;
  }
  return 0;
}

// ---- the display panel ----------------------------------------------------------------------

ACD_SLAT::ACD_SLAT(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kSlatTemplate, parent) {}

bool ACD_SLAT::Open(int dialog, HWND parent, const tagACD_SlatData* data) {
  if (!data) return false;
  // The members must be filled before Create, since OnInitDialog builds the panel from them.
  kind = data->kind;
  heightBase = data->heightBase;
  sizeActive = data->sizeActive;
  present1 = size1 = data->present1;
  present2 = size2 = data->present2;
  tubeKbn = data->tubeKbn;
  flex = kind == 0x2000 && acmdSlatIsFlexTube(data->first);
  // The copy may fill the whole buffer, so the last byte is forced to zero to end the string.
  std::memcpy(m_code, data->code, sizeof m_code);
  m_code[sizeof m_code - 1] = 0;
  m_first = data->first;
  // The lists are kept as pointers and OnInitDialog may add sizes to them, so they belong to the
  // caller and must still exist when the window is created.
  m_list1 = data->list1;
  m_list2 = data->list2;
  // A second call replaces the open panel; its controls were chosen for the previous kind.
  if (HasWindow()) DestroyWindow();
  if (!Create(dialog, parent)) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return true;
}

BOOL ACD_SLAT::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  const int caption = flex ? 3748 : acdSlatKindCaption(kind);
  if (caption) ShowCtl(caption, true);
  // Shows one size as a disabled edit: tubes to a tenth, the other kinds as whole millimetres.
  auto showSize = [&](int label, int edit, double v) {
    ShowCtl(label, true);
    ShowCtl(edit, true);
    SetCtlText(edit, tubeKind(kind) ? fmt1(v) : fmt0(v));
    EnableCtl(edit, false);
  };
  if (rectKind(kind)) {
    showSize(1069, IDC_SLAT_FIRST, size1);
    showSize(1071, IDC_SLAT_SECOND, size2);
    ShowCtl(1073, true);
    ShowCtl(IDC_SLAT_HBASE, true);
    m_hbase.Attach(this, IDC_SLAT_HBASE);
    m_hbase.SetDdct(0);
    m_hbase.SetHBase(heightBase);
    SetHelpId(kind == 0 ? 4181 : 4506);
  } else if (roundKind(kind)) {
    showSize(1079, IDC_SLAT_FIRST, size1);
    SetHelpId(kind == 0x1000 ? 4197 : 4507);
  } else if (kind == 0x2000 && flex) {
    // A flexible pipe shows its size in the flexible combo, among the sizes of its part code.
    BGB_CZum* zum = m_first ? accFigNodeGetZum(m_first) : nullptr;
    m_flexCombo.SubclassDlgItem(IDC_SLAT_FLEX_COMBO, this);
    m_flexCombo.SetShoki(zum ? ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(m_first), zum) : nullptr);
    ShowCtl(1080, true);
    ShowCtl(IDC_SLAT_FIRST, false);
    // The order counts: the type comes first, then the list of the part code, and last the size
    // that is to be shown among its entries.
    m_flexCombo.SetSizeType(AIF_SIZE_FLEX, 0);
    m_flexCombo.SetPipeFlexSizeList(m_code);
    m_flexCombo.SetPipeFlexSize(static_cast<int16_t>(size1));
    EnableCtl(IDC_SLAT_FLEX_COMBO, false);
    SetHelpId(4198);
  } else if (kind == 0x2000) {
    showSize(1080, IDC_SLAT_FIRST, size1);
    SetHelpId(4198);
  } else if (tubeKind(kind)) {
    // Tube sizes are shown in the combos among the sizes of their lists (a size a list lacks is
    // put into it); a liquid pipe alone shows its liquid size in the first.
    const uint16_t fk = m_first ? static_cast<uint16_t>(accFigNodeKindEx(m_first) & 0xFFFF) : 0x500;
    const bool sheath = static_cast<uint16_t>(kind) == 0x8000;
    const int type = sheath ? AIF_SIZE_SHEATH : tubeKbn == 1 ? AIF_SIZE_PAIR : tubeKbn == 2 ? AIF_SIZE_COPPER : AIF_SIZE_REIB;
    // A second combo is shown for tubes with two sizes. For a sheath pipe class 2 alone rules it
    // out, for the others classes 2, 16 and 17 do.
    const bool second = sheath ? tubeKbn != 2 : (tubeKbn != 2 && tubeKbn != 16 && tubeKbn != 17);
    auto fill = [&](AIF_CBziSizeComboBox& c, int id, int which, std::vector<double>* list, double present) {
      c.SubclassDlgItem(id, this);
      c.SetSizeType(type, which);
      // The combo gets a copy of the caller's list, or its own sizes when there is none. The
      // present size is put into the copy and into the caller's list, so it can be selected here
      // and is still on offer when that list is used again.
      std::vector<double> own = list ? *list : c.Sizes();
      remember(&own, present);
      remember(list, present);
      c.SetReibSizeList(&own);
      c.SetReibSize_OfDbl(present, 1);
      EnableCtl(id, false);
    };
    // For class 17 the first combo takes the second list and the second size, as there is no gas
    // size to put there.
    const bool liquid = !sheath && tubeKbn == 17;
    fill(m_combo1, IDC_SLAT_DSP_FIRST_COMBO, liquid ? 1 : 0, liquid ? m_list2 : m_list1, liquid ? size2 : size1);
    if (second) fill(m_combo2, IDC_SLAT_DSP_SECOND_COMBO, 1, m_list2, size2);
    ShowCtl(IDC_SLAT_FIRST, false);
    if (sheath) {
      SetCtlText(1072, fk == 0x600 ? "内:" : "Ｇ:");
      SetCtlText(1075, fk == 0x600 ? "さや:" : "Ｌ:");
    }
    // With a single size the label has to say which one it is: 1075 for the liquid pipe, 1080 for
    // class 2 of figure kind 0x600, and 1072 for the rest.
    if (!second) ShowCtl(tubeKbn == 17 ? 1075 : tubeKbn == 2 && fk == 0x600 ? 1080 : 1072, true);
    else ShowCtl(1072, true), ShowCtl(1075, true);
    SetHelpId(4231);
  }
  return TRUE;
}

void ACD_SLAT::GetData(tagACD_SlatData* data) {
  if (!data) return;
  data->heightBase = heightBase;
  data->sizeActive = static_cast<uint8_t>(sizeActive);
  data->new1 = size1;
  data->new2 = size2;
  // The new sizes are compared with the present sizes in the caller's record, and count as a
  // change if the size is active.
  data->changed = sizeActive && (size1 != data->present1 || size2 != data->present2) ? 1 : 0;
}

// ---- the size panel -------------------------------------------------------------------------

ACD_SLAT_SET::ACD_SLAT_SET(HWND parent) : AIF_CForWardDialog("aerolith.DLL", 1, &kSetTemplate, parent) {}

bool ACD_SLAT_SET::Open(int dialog, HWND parent, const tagACD_SlatData* data, int rAllow) {
  // Everything the window needs is copied before Create. SetRunModel reads sameMember, so that
  // member has to be set before it is called.
  if (!data) return false;
  kind = data->kind;
  heightBase = data->heightBase;
  sizeActive = 1;
  // An entered size of 0 means that nothing was entered, and the present size is used: present 300
  // with entered 0 opens with 300, with entered 350 it opens with 350.
  size1 = data->entered1 != 0 ? data->entered1 : data->present1;
  size2 = data->entered2 != 0 ? data->entered2 : data->present2;
  sameMember = data->sameMember;
  // The shape combo overwrites kind while the panel is open; startKind is what OnBs puts back.
  startKind = data->kindCopy;
  shapeSwitch = data->shapeSwitch;
  mode = data->mode;
  keepFlange = data->keepFlange;
  keepCurvature = data->keepCurvature;
  rAllowed = rAllow;
  tubeKbn = data->tubeKbn;
  flex = kind == 0x2000 && acmdSlatIsFlexTube(data->first);
  figKind = data->first ? static_cast<uint16_t>(accFigNodeKindEx(data->first) & 0xFFFF) : 0x500;
  std::memcpy(m_code, data->code, sizeof m_code);
  m_code[sizeof m_code - 1] = 0;
  m_usage = data->usage;
  m_first = data->first;
  // The sizes Check returns to when a pair is entered in the wrong order. OnOK replaces them once
  // a tube size has been accepted.
  m_kept1 = size1;
  m_kept2 = size2;
  m_endCode = ACD_SLAT_END_OK;
  SetRunModel(data->run);
  if (HasWindow()) DestroyWindow();
  if (!Create(dialog, parent)) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return true;
}

// Runs at the start and again after a change of shape, so it first hides every control that
// depends on the kind and resets the combos and spins. Without this the fields of the previous
// shape would stay visible beside the new ones.
void ACD_SLAT_SET::ShowKind() {
  static const int kKindControls[] = {1067, 1081, 1082, 3748, 1076, 1077, 1078, 3175, 1069, 1079, 1080, 1072, 1071,
                                      1075, 1073, IDC_SLAT_SECOND, IDC_SLAT_SET_HBASE, IDC_SLAT_FIRST_SPIN,
                                      IDC_SLAT_SECOND_SPIN};
  for (int id : kKindControls)
    ShowCtl(id, false);
  m_combo1.SetSizeType(AIF_SIZE_NONE, 0);
  m_combo2.SetSizeType(AIF_SIZE_NONE, 1);
  m_flexCombo.SetSizeType(AIF_SIZE_NONE, 0);
  m_spin1.SetDuctType(-1);
  m_spin2.SetDuctType(-1);
  const bool sanitary = figKind == 0x600;
  // Ducts outside figure kind 0x600 show the shape combo, which stands in the place of the
  // caption; the caption is shown for the other kinds.
  const bool shapeCombo = !sanitary && (kind == 0x0000 || kind == 0x1000);
  ShowCtl(IDC_SLAT_SHAPE, shapeCombo);
  const int caption = kind == 0x2000 && flex ? 3748 : acdSlatKindCaption(kind);
  if (!shapeCombo && caption) ShowCtl(caption, true);
  // Ducts and sleeves type their sizes in the edits beside the spins; pipes and tubes choose them
  // from the combos' lists.
  ShowCtl(IDC_SLAT_FIRST, !combos());
  // Both edits are filled even where the second stays hidden, because ReadControls reads both and
  // takes the hidden one back as size2.
  if (!combos()) {
    SetCtlText(IDC_SLAT_FIRST, fmt0(size1));
    SetCtlText(IDC_SLAT_SECOND, fmt0(size2));
  }
  if (rectKind(kind)) {
    ShowCtl(1069, true);
    ShowCtl(1071, true);
    ShowCtl(IDC_SLAT_SECOND, true);
    m_spin1.SetDuctType(0);
    m_spin2.SetDuctType(0);
    m_spin1.ShowSpin();
    m_spin2.ShowSpin();
    m_spin1.SetSize(static_cast<int16_t>(size1));
    m_spin2.SetSize(static_cast<int16_t>(size2));
    ShowCtl(1073, true);
    ShowCtl(IDC_SLAT_SET_HBASE, true);
    m_hbase.Attach(this, IDC_SLAT_SET_HBASE);
    m_hbase.SetDdct(1);
    m_hbase.SetHBase(heightBase);
    SetHelpId(kind == 0 ? 4182 : 4508);
  } else if (roundKind(kind)) {
    ShowCtl(kind == 0x1000 ? 1079 : 1080, true);
    m_spin1.SetDuctType(1);
    m_spin1.ShowSpin();
    m_spin1.SetSize(static_cast<int16_t>(size1));
    SetHelpId(kind == 0x1000 ? 4199 : 4509);
  } else if (kind == 0x2000) {
    ShowCtl(1080, true);
    if (flex) {
      m_flexCombo.SetSizeType(AIF_SIZE_FLEX, 0);
      m_flexCombo.SetPipeFlexSizeList(m_code);
      m_flexCombo.SetPipeFlexSize(static_cast<int16_t>(size1));
    } else {
      m_combo1.SetSizeType(AIF_SIZE_PIPE, 0);
      // A straight pipe's code names its pipe kind after the family; other pipes take the kind of
      // their usage.
      if (strncasecmp(m_code, "PIPE", 4) == 0) m_combo1.SetPipeSizeList(m_code + 4);
      else m_combo1.SetPipeSizeList(static_cast<int16_t>(m_usage));
      m_combo1.SetPipeSize(static_cast<int16_t>(size1));
    }
    SetHelpId(4200);
  } else if (tubeKind(kind)) {
    const bool sheath = static_cast<uint16_t>(kind) == 0x8000;
    const bool air = !sanitary;
    if (sheath) {
      m_combo1.SetSizeType(AIF_SIZE_SHEATH, 0);
      if (!oneSize(kind, tubeKbn, figKind)) m_combo2.SetSizeType(AIF_SIZE_SHEATH, 1);
    } else if (tubeKbn == 1) {
      m_combo1.SetSizeType(AIF_SIZE_PAIR, 0);
      m_combo2.SetSizeType(AIF_SIZE_PAIR, 1);
    } else if (tubeKbn == 2) {
      m_combo1.SetSizeType(AIF_SIZE_COPPER, 0);
    } else if (tubeKbn == 16 || tubeKbn == 17) {
      // A single pipe uses the first combo for whichever size it has. Class 17 therefore loads
      // that combo with the liquid type and the liquid list.
      m_combo1.SetSizeType(AIF_SIZE_REIB, tubeKbn == 17 ? 1 : 0);
      if (air) m_combo1.SetEquipSizeListFlg(1);
      m_combo1.SetReibSizeList(tubeKbn == 17 ? acdSlatData.list2 : acdSlatData.list1);
    } else {
      m_combo1.SetSizeType(AIF_SIZE_REIB, 0);
      m_combo2.SetSizeType(AIF_SIZE_REIB, 1);
      if (air) m_combo1.SetEquipSizeListFlg(1), m_combo2.SetEquipSizeListFlg(1);
      m_combo1.SetReibSizeList(acdSlatData.list1);
      m_combo2.SetReibSizeList(acdSlatData.list2);
    }
    m_combo1.SetReibSize_OfDbl(liquidOnly() ? size2 : size1, 1);
    if (!oneSize(kind, tubeKbn, figKind)) m_combo2.SetReibSize_OfDbl(size2, 1);
    // Taken after the sizes are set, so they hold the texts exactly as the combos format them.
    // ReadControls compares against them: 12.74 shown as 12.7 stays 12.74 as long as the text is
    // the same.
    m_shown1 = CtlText(IDC_SLAT_FIRST_COMBO);
    m_shown2 = CtlText(IDC_SLAT_SECOND_COMBO);
    if (oneSize(kind, tubeKbn, figKind)) {
      ShowCtl(liquidOnly() ? 1075 : tubeKbn == 2 ? 1080 : 1072, true);
    } else {
      ShowCtl(1072, true);
      ShowCtl(1075, true);
    }
    SetHelpId(4232);
  }
}

bool ACD_SLAT_SET::combos() const { return kind == 0x2000 || tubeKind(kind); }

// A tube with two sizes that depend on each other in order. Classes 16 and 17 are excluded here by
// themselves because oneSize does not cover them for a sheath pipe.
bool ACD_SLAT_SET::pairedTube() const { return tubeKind(kind) && !oneSize(kind, tubeKbn, figKind) && tubeKbn != 16 && tubeKbn != 17; }

// True when the first combo stands for size2. Reading, checking and storing all ask this before
// they touch size1.
bool ACD_SLAT_SET::liquidOnly() const { return oneTube(kind, tubeKbn) && tubeKbn == 17; }

BOOL ACD_SLAT_SET::OnInitDialog() {
  AIF_CForWardDialog::OnInitDialog();
  // The size controls offer the sizes of the first member's drawing and figure kind.
  BGB_CZum* zum = m_first ? accFigNodeGetZum(m_first) : nullptr;
  const ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(m_first), zum) : nullptr;
  // The controls must be attached before ShowKind, which sets their types and sizes. Each spin is
  // tied to the edit it steps.
  m_spin1.SubclassDlgItem(IDC_SLAT_FIRST_SPIN, this, IDC_SLAT_FIRST);
  m_spin2.SubclassDlgItem(IDC_SLAT_SECOND_SPIN, this, IDC_SLAT_SECOND);
  m_spin1.SetShoki(shoki);
  m_spin2.SetShoki(shoki);
  m_combo1.SubclassDlgItem(IDC_SLAT_FIRST_COMBO, this);
  m_combo2.SubclassDlgItem(IDC_SLAT_SECOND_COMBO, this);
  m_flexCombo.SubclassDlgItem(IDC_SLAT_FLEX_COMBO, this);
  for (AIF_CBziSizeComboBox* c : {&m_combo1, &m_combo2, &m_flexCombo}) c->SetShoki(shoki);
  if (figKind == 0x600) {
    mode = 0;
  } else if (kind == 0x0000 || kind == 0x1000) {
    const uint8_t present = kind == 0x1000 ? 1 : 0;
    shape = present;
    // Mode 1 says the shape has already been switched, so the run's own shape is the opposite of
    // the present one. A round kind opened with mode 1 gives shape 1 and initialShape 0.
    initialShape = mode == 0 ? present : static_cast<uint8_t>(1 - present);
    ComboSetCurSel(IDC_SLAT_SHAPE, shape);
  }
  ShowKind();
  // The bend options are shown for rectangular ducts, when the caller allows them and the figure
  // kind is not 0x600.
  const bool group = figKind != 0x600 && rAllowed && kind == 0x0000;
  ShowCtl(IDC_SLAT_R_GROUP, group);
  ShowCtl(IDC_SLAT_KEEP_FLANGE, group);
  if (group) ShowOptions();
  else ShowCtl(IDC_SLAT_KEEP_CURVE, false);
  return TRUE;
}

void ACD_SLAT_SET::ShowOptions() {
  CheckCtl(IDC_SLAT_KEEP_FLANGE, keepFlange ? BST_CHECKED : BST_UNCHECKED);
  // Keeping the curvature is offered while the flange position is kept. Hiding the check leaves
  // keepCurvature as it is, so the earlier choice shows again when the flange check is set once
  // more.
  ShowCtl(IDC_SLAT_KEEP_CURVE, keepFlange != 0);
  if (keepFlange) CheckCtl(IDC_SLAT_KEEP_CURVE, keepCurvature ? BST_CHECKED : BST_UNCHECKED);
}

void ACD_SLAT_SET::ReadControls() {
  // A field that holds no number keeps the size it had. A tube of one size has no second: the
  // liquid pipe takes its one field as the liquid size (and has no gas size), the others as the
  // first size (and have no second).
  if (kind == 0x2000) {
    // A negative result means that the combo holds no usable size, and the earlier one stays. 0 is
    // taken here and left to Check.
    const int16_t v = flex ? m_flexCombo.GetPipeFlexSize() : m_combo1.GetPipeSize();
    if (v >= 0) size1 = v;
  } else if (tubeKind(kind)) {
    // A field still showing what the panel put there keeps the size it stands for (the field
    // shows it to a tenth); a size typed or chosen since is read from the field.
    const double a = CtlText(IDC_SLAT_FIRST_COMBO) == m_shown1 ? -1 : m_combo1.GetReibSize_OfDbl();
    const double b = CtlText(IDC_SLAT_SECOND_COMBO) == m_shown2 ? -1 : m_combo2.GetReibSize_OfDbl();
    if (oneSize(kind, tubeKbn, figKind)) {
      // Starts from the size the field stands for, so an unchanged or unreadable field (a is -1)
      // passes that size through.
      double v = liquidOnly() ? size2 : size1;
      if (a >= 0) v = a;
      size1 = liquidOnly() ? 0 : v;
      size2 = liquidOnly() ? v : 0;
    } else {
      if (a >= 0) size1 = a;
      if (b >= 0) size2 = b;
    }
  } else {
    sizeText(CtlText(IDC_SLAT_FIRST), &size1);
    sizeText(CtlText(IDC_SLAT_SECOND), &size2);
  }
  // The height base is shown for rectangular kinds. For the others the list is hidden and perhaps
  // not attached, so the member keeps its value.
  if (IsCtlVisible(IDC_SLAT_SET_HBASE)) heightBase = m_hbase.GetHBase();
}

// Works on the members, so ReadControls has to run first. The first violation shows its message,
// puts the focus on the field and returns false, which leaves the panel open.
bool ACD_SLAT_SET::Check() {
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  auto refuse = [&](uint32_t key, int focus) {
    keyed(key);
    if (focus) SetFocusCtl(focus);
    return false;
  };
  // 32767 is the largest value a signed 16-bit size can hold.
  auto inRange = [](double v, double lo) { return v >= lo && v <= 32767; };
  if (rectKind(kind)) {
    if (!inRange(size1, 0)) return refuse(0x5004001D, IDC_SLAT_FIRST);
    if (!inRange(size2, 0)) return refuse(0x5004001D, IDC_SLAT_SECOND);
    // In design mode a rectangular size is either set in full or left at 0 in full: 0 by 0 passes,
    // 300 by 0 is refused.
    if (design && ((size1 == 0) != (size2 == 0))) return refuse(0x500400D3, 0);
  } else if (roundKind(kind)) {
    if (!inRange(size1, 0)) return refuse(0x5004001D, IDC_SLAT_FIRST);
  } else if (kind == 0x2000) {
    if (!inRange(size1, 0)) return refuse(0x5004001D, flex ? IDC_SLAT_FLEX_COMBO : IDC_SLAT_FIRST_COMBO);
  } else if (tubeKind(kind)) {
    // A tube needs at least 0.1 outside design mode; in design mode 0 is allowed and stands for a
    // size not yet set.
    const double lo = design ? 0 : 0.1;
    // A tube of one size is checked on that size alone, and has no order of two sizes.
    if (oneSize(kind, tubeKbn, figKind)) {
      const bool sheath = static_cast<uint16_t>(kind) == 0x8000;
      if (!inRange(liquidOnly() ? size2 : size1, sheath ? 0.1 : lo))
        return refuse(design && !sheath ? 0x5004001D : 0x5004001E, IDC_SLAT_FIRST_COMBO);
      return true;
    }
    // A sheath pipe has both of its sizes, in design mode too.
    const bool sheath = static_cast<uint16_t>(kind) == 0x8000;
    const double least = sheath ? 0.1 : lo;
    const uint32_t key = design && !sheath ? 0x5004001D : 0x5004001E;
    if (!inRange(size1, least)) return refuse(key, IDC_SLAT_FIRST_COMBO);
    if (!inRange(size2, least)) return refuse(key, IDC_SLAT_SECOND_COMBO);
    // Out of order, both combos show the sizes the panel keeps again.
    const bool outOfOrder = figKind != 0x600 ? size1 < size2 : size1 > size2;
    // Figure kinds other than 0x600 need the first size to be at least the second, 0x600 the
    // reverse. For figure kind 0x500 a pair of 6.4 and 9.5 is refused, and two equal sizes pass
    // either way.
    if (outOfOrder) {
      m_combo1.SetReibSize_OfDbl(m_kept1, 1);
      m_combo2.SetReibSize_OfDbl(m_kept2, 1);
      size1 = m_kept1;
      size2 = m_kept2;
      // The texts were just rewritten by the panel, so the record of what it put there is renewed.
      // Otherwise the restored fields would read as typed and lose the digits beyond a tenth.
      m_shown1 = CtlText(IDC_SLAT_FIRST_COMBO);
      m_shown2 = CtlText(IDC_SLAT_SECOND_COMBO);
      return refuse(figKind != 0x600 ? 0x5004000A : 0x5004000B, IDC_SLAT_FIRST_COMBO);
    }
  }
  return true;
}

// Every size field shown holds a number; the sizes of ducts, sleeves and pipes are whole
// millimetres (the part engine keeps them as 16-bit values), so a fraction there is refused
// rather than cut off. Refrigerant, twin and sheath tubes take real sizes.
bool ACD_SLAT_SET::CheckNumbers() {
  std::vector<int> fields;
  if (kind == 0x2000) fields = {flex ? IDC_SLAT_FLEX_COMBO : IDC_SLAT_FIRST_COMBO};
  else if (tubeKind(kind)) fields = {IDC_SLAT_FIRST_COMBO, IDC_SLAT_SECOND_COMBO};
  else fields = {IDC_SLAT_FIRST, IDC_SLAT_SECOND};
  for (int id : fields) {
    // The first field is required in any case; the second is checked if it is visible, which
    // leaves out the hidden one of round ducts and single tubes.
    if (id != fields.front() && !IsCtlVisible(id)) continue;
    double v = 0;
    // 300.5 is refused for a duct and 12.7 is accepted for a tube.
    if (sizeText(CtlText(id), &v) && (tubeKind(kind) || v == std::floor(v))) continue;
    keyed(ACD_SLAT_MSG_NOT_NUMBER);
    SetFocusCtl(id);
    return false;
  }
  return true;
}

void ACD_SLAT_SET::OnOK() {
  // Has to come before ReadControls, which silently keeps the old size for a text that is no
  // number; afterwards a wrong entry could no longer be told from an unchanged one.
  if (!CheckNumbers()) return;
  ReadControls();
  // A shape other than the run's own sets mode 1, and a return to it sets mode 0. In the remaining
  // cases the mode given at the opening stays.
  if (figKind == 0x500 && shapeSwitch && shape != initialShape) mode = 1;
  else if (shape == initialShape) mode = 0;
  if (!Check()) return;
  // A size some member of the run cannot be made at is refused before anything changes: the
  // run would come apart at that member.
  tagACD_SlatData trial = acdSlatData;
  // The check runs on a copy of the shared record, so a refused size leaves that record as it was
  // and the panel stays open for another entry.
  trial.kind = kind;
  trial.mode = mode;
  if (rectKind(kind)) trial.heightBase = heightBase;
  trial.new1 = size1;
  // Round kinds and pipes have one size. The second is passed as 0, whatever the hidden edit still
  // holds.
  trial.new2 = (roundKind(kind) || kind == 0x2000) ? 0 : size2;
  if (!acmdSlatRunTakesSize(trial)) {
    keyed(0x5004001D);
    SetFocusCtl(combos() ? IDC_SLAT_FIRST_COMBO : IDC_SLAT_FIRST);
    return;
  }
  // The tube sizes taken are kept in the size lists, for the next run.
  if (tubeKind(kind)) {
    // A liquid pipe adds its size to the liquid list alone and a tube of one size adds to the
    // first list alone, so the unused size does not get into a list.
    if (liquidOnly()) {
      remember(acdSlatData.list2, size2);
    } else {
      remember(acdSlatData.list1, size1);
      if (!oneSize(kind, tubeKbn, figKind)) remember(acdSlatData.list2, size2);
    }
    m_kept1 = size1;
    m_kept2 = size2;
  }
  Close(ACD_SLAT_END_OK);
}

void ACD_SLAT_SET::Close(int32_t code) {
  // The controls have to be read before the window goes, since their texts go with it. The owner
  // learns of the end from the posted message and then gets the sizes and this code through
  // GetData.
  m_endCode = code;
  ReadControls();
  DestroyWindow();
  ::PostMessageA(accMainWnd(), 1500, 13, 0);
}

void ACD_SLAT_SET::OnShapeChange() {
  const int sel = ComboGetCurSel(IDC_SLAT_SHAPE);
  // Going back to the run's own shape is allowed in any case, the other shape if shapeSwitch
  // permits it. A refused choice sets the combo back and leaves shape and kind as they were.
  if (sel == initialShape || shapeSwitch) {
    shape = static_cast<uint8_t>(sel);
    kind = sel == 1 ? 0x1000 : 0x0000;
    ShowKind();
  } else {
    keyed(0x500400B0);
    ComboSetCurSel(IDC_SLAT_SHAPE, initialShape);
  }
}

void ACD_SLAT_SET::OnBs() {
  // Undoes a change of shape before leaving, so the caller gets the kind the panel was opened
  // with. Close reads the controls by this restored kind.
  kind = startKind;
  ClearSelection();
  Close(ACD_SLAT_END_BS);
}

void ACD_SLAT_SET::OnSizeGet() {
  // Leaves without CheckNumbers and Check, so the sizes handed on are not range-checked; a field
  // without a number keeps its earlier size. The mode is still worked out, so a switched shape is
  // carried along.
  ReadControls();
  if (figKind == 0x500 && shapeSwitch && shape != initialShape) mode = 1;
  ClearSelection();
  Close(ACD_SLAT_END_SIZE_GET);
}

void ACD_SLAT_SET::OnKeepFlange() {
  // The two tests leave the option unchanged for a state that is neither checked nor unchecked.
  // ShowOptions then shows or hides the curvature check to match.
  const int st = IsCtlChecked(IDC_SLAT_KEEP_FLANGE);
  if (st == BST_CHECKED) keepFlange = 1;
  if (st == BST_UNCHECKED) keepFlange = 0;
  ShowOptions();
}

void ACD_SLAT_SET::OnKeepCurvature() {
  const int st = IsCtlChecked(IDC_SLAT_KEEP_CURVE);
  if (st == BST_CHECKED) keepCurvature = 1;
  if (st == BST_UNCHECKED) keepCurvature = 0;
  ShowOptions();
}

bool ACD_SLAT_SET::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SLAT_SHAPE && code == CBN_SELCHANGE) {
    OnShapeChange();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_SLAT_FIRST_COMBO) {
    OnFirstSizeChange();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_SLAT_SECOND_COMBO) {
    OnSecondSizeChange();
    return true;
  }
  // For a spin the notification's argument carries the step, and its sign gives the direction.
  if (code == ADL_UDN_DELTAPOS && (id == IDC_SLAT_FIRST_SPIN || id == IDC_SLAT_SECOND_SPIN)) {
    OnDeltaposSpin(id, static_cast<int>(arg));
    return true;
  }
  // What remains is buttons. Other notifications are reported as not handled, among them a choice
  // in the combo for flexible pipes, whose size is picked up by ReadControls.
  if (code != BN_CLICKED) return false;
  switch (id) {
    case 1: OnOK(); return true;
    case IDC_SLAT_CANCEL: Close(ACD_SLAT_END_CANCEL); return true;
    case IDC_SLAT_BS: OnBs(); return true;
    case IDC_SLAT_SIZE_GET: OnSizeGet(); return true;
    case IDC_SLAT_KEEP_FLANGE: OnKeepFlange(); return true;
    case IDC_SLAT_KEEP_CURVE: OnKeepCurvature(); return true;
    default: return false;
  }
}

void ACD_SLAT_SET::OnFirstSizeChange() { OnSizeChange(true); }

void ACD_SLAT_SET::OnSecondSizeChange() { OnSizeChange(false); }

void ACD_SLAT_SET::OnSizeChange(bool first) {
  AIF_CBziSizeComboBox& c = first ? m_combo1 : m_combo2;
  const int sel = c.GetCurSel();
  // The selection is used as an index into the combo's sizes, so no selection, or one past the end
  // of the list, is ignored.
  if (sel < 0 || static_cast<size_t>(sel) >= c.Sizes().size()) return;
  const double v = c.Sizes()[static_cast<size_t>(sel)];
  if (kind == 0x2000) {
    size1 = v;
    return;
  }
  if (!tubeKind(kind)) return;
  // The one field of a liquid pipe alone holds the liquid size.
  if (first && liquidOnly()) size2 = v;
  else (first ? size1 : size2) = v;
  // The field shows the entry chosen, which stands for the size kept.
  (first ? m_shown1 : m_shown2) = c.Dialog()->ComboItemText(c.Id(), sel);
  // The remaining step is for pairs; a single tube has no other size that would have to follow.
  if (!pairedTube()) return;
  // Air-conditioning pairs keep the second at most the first, sanitary ones the first at most
  // the second: the kept size of the other field follows.
  const bool air = figKind != 0x600;
  const bool outOfOrder = air ? lfigCmpr1D(size2, size1) > 0 : lfigCmpr1D(size1, size2) > 0;
  // The size just chosen wins and the other is set equal to it. For an air-conditioning pair of
  // 9.5 and 6.4, choosing 12.7 as the second makes the first 12.7 too, which Check accepts as in
  // order.
  if (outOfOrder) (first ? size2 : size1) = v;
}

void ACD_SLAT_SET::OnDeltaposSpin(int id, int delta) {
  // Any id but the first spin's means the second; OnCtlNotify lets just these two through. The
  // stepped value goes into the size at once, without waiting for ReadControls.
  AIF_CDuctSizeSpinButton& spin = id == IDC_SLAT_FIRST_SPIN ? m_spin1 : m_spin2;
  const int16_t v = spin.Step(delta < 0 ? 1 : 0);
  (id == IDC_SLAT_FIRST_SPIN ? size1 : size2) = v;
}

int32_t ACD_SLAT_SET::GetData(tagACD_SlatData* data) {
  // Serves both an open and a closed panel. While open, the controls are read, the window is
  // destroyed here without the message Close posts, and 1 is returned. After Close the members
  // already hold the values and the stored end code is returned.
  const bool open = HasWindow();
  if (open) ReadControls();
  if (data) {
    // The height base has a meaning for rectangular kinds; for the others the caller's value is
    // left alone.
    if (rectKind(kind)) data->heightBase = heightBase;
    data->sizeActive = sizeActive;
    data->new1 = size1;
    data->new2 = (roundKind(kind) || kind == 0x2000) ? 0 : size2;
    // Compared after the second size has been forced to 0 for round kinds and pipes, so for them a
    // present2 other than 0 counts as a change as well.
    data->changed = sizeActive && (data->new1 != data->present1 || data->new2 != data->present2) ? 1 : 0;
    data->kind = kind;
    data->mode = mode;
    data->keepFlange = keepFlange;
    data->keepCurvature = keepCurvature;
  }
  accFocusMainWnd();
  if (open) {
    DestroyWindow();
    return 1;
  }
  return m_endCode;
}

int acdSlatIsVrxBend(const char* code) {
  // The prefix test spares the search for codes outside the family. A code that is not found, or
  // that carries an exclude mark, counts as no such bend.
  if (!code || std::strncmp(code, "JVRX", 4) != 0) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  return srch.Data().subId == 0x2010 && zbiGetExcludeMark(srch.Data()) == 0 ? 1 : 0;
}

int acdSlatBziIsVrxBend(B_FigNode* member) {
  char code[16] = {};
  if (!member || !Z_CBziComn(member).GetBuzaiCode(code)) return 0;
  return acdSlatIsVrxBend(code);
}

namespace {
int16_t zidOf(B_FigNode* m) {
  // A missing member or one without a drawing gives 0.
  BGB_CZum* zum = m ? accFigNodeGetZum(m) : nullptr;
  return zum ? zum->zid : 0;
}
}  // namespace

int ACD_SLAT_SET::SetRunModel(const std::vector<B_FigNode*>* run) {
  m_entries.clear();
  // The run is kept by pointer and not copied, so the caller's vector has to live until Release or
  // the next call. An empty or null run clears the earlier entries and returns 0.
  m_run = run;
  if (!run || run->empty()) return 0;
  // The run's members are held in the host selection while the panel is open.
  if (BGB_sCSel.pickMode) BGB_sCSel.SetPickMode(0, 0);
  // With sameMember set, the first member alone is selected and no port entries are made, so
  // GetPortFlags returns 0 for everyone.
  if (sameMember) {
    bselExecSelect(zidOf(run->front()), run->front(), 1);
    return 1;
  }
  for (size_t i = 0; i < run->size(); ++i) {
    B_FigNode* m = (*run)[i];
    bselExecSelect(zidOf(m), m, 1);
    Z_CBzi bzi(m, 1);
    const int ports = bzi.GetFlngCnt();
    // Members with branches, and two-port bends of the VRX family, note which ports face the run.
    if (ports < 2 || (ports == 2 && !acdSlatBziIsVrxBend(m))) continue;
    Entry e{m, {0, 0, 0, 0}};
    // The first member has no previous one and the last no next one; both are then null.
    B_FigNode* prev = i > 0 ? (*run)[i - 1] : nullptr;
    B_FigNode* next = i + 1 < run->size() ? (*run)[i + 1] : nullptr;
    for (int c = 0; c < bzi.GetConnectNum(); ++c) {
      B_FigNode* o = bzi.GetConnectNode(c);
      const int own = bzi.GetConnectOwnNo(c);
      // An open port also gives null and would match the missing neighbour at an end of the run,
      // hence the test of o. The range test keeps the index within the four flags. A member whose
      // ports 0 and 2 meet its neighbours and whose port 1 leads to a branch gets 1, 0, 1, 0.
      if ((o == prev || o == next) && o && own >= 0 && own < 4) e.flags[own] = 1;
    }
    m_entries.push_back(e);
  }
  return 1;
}

int ACD_SLAT_SET::ClearSelection() {
  // The first member gives the window id for freeing the selection; without a run it is 0.
  bselExecSelFreeAll(m_run && !m_run->empty() ? zidOf(m_run->front()) : 0);
  return 1;
}

// For a member without an entry the result is 0 and the output is left as it was, so callers must
// test the result before using the flags.
int ACD_SLAT_SET::GetPortFlags(B_FigNode* member, uint8_t out[4]) const {
  for (const Entry& e : m_entries)
    if (e.member == member) {
      for (int k = 0; k < 4; ++k) out[k] = e.flags[k];
      return 1;
    }
  return 0;
}

void ACD_SLAT_SET::Release() {
  // Must come before m_run is cleared, because ClearSelection takes the window id from the run.
  ClearSelection();
  m_run = nullptr;
  m_entries.clear();
}

void ACD_SLAT_SET::ForWardSize(tagAIF_ForWardParm* parm) {
  if (!parm) return;
  // The parameter is completed before its kind and sizes are looked at.
  AIF_ForWardSizeSuply(parm);
  // A size is taken if its kind fits the panel's: 1 for rectangular ducts, 2 for round ones, 3 for
  // pipes. Any other pairing, and every sleeve or tube, returns without a change.
  if (kind == 0x0000 && parm->kind == 1) {
    size1 = parm->size1;
    size2 = parm->size2;
  } else if (kind == 0x1000 && parm->kind == 2) {
    size1 = parm->size1;
  } else if (kind == 0x2000 && parm->kind == 3) {
    size1 = parm->size1;
  } else {
    return;
  }
  // With the panel closed the sizes are just stored in the members; there are no controls to
  // update.
  if (!HasWindow()) return;
  if (kind == 0x2000) {
    m_combo1.SetPipeSize(static_cast<int16_t>(size1));
  } else {
    // The spins bring the new sizes into the duct fields. The second is set for rectangular ducts
    // alone, since a round one has a single size.
    m_spin1.SetSize(static_cast<int16_t>(size1));
    if (kind == 0x0000) m_spin2.SetSize(static_cast<int16_t>(size2));
  }
}
