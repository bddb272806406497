// The pages of the component layer sheet.
#include "ACD_Com7.h"

#include <cstdio>
#include <vector>

#include "ACD_Com6.h"
#include "figstore.h"

namespace {

using K = ADL_CtlKind;
// Loads, merges and stores the colours and widths of component layers on two kinds of sheet page.
// ACD_Com7 asks each listed component for its layer record and folds the answers into one Merge
// per row, or shows the values of a single source component directly. ACD_Com7B shows one block of
// the result's further layers, picked by pageIndex. Both fill their lists with fillCombos and
// selectValue, where no selection means no choice, and both write into the shared result record in
// OnKillActive. The sheet's pointers therefore have to be set before a page opens and stay valid
// until it is left.
constexpr const char* kModule = "aerolith.DLL";

const char* const kRowLabels[ZCO_LAYER_ROWS] = {
    "シンボル図形◆：", "機器簡略図形◆：", "機器詳細図形：", "機器基準線◆：",
    "機器寸法線：", "機器注記：", "機器配置点：", "機器固定点：",
    "機器メンテスペース：", "機器その他：", "機器シンボル図形◆：", "エリアチェック用図形◆：",
};

// Each row gets placeholders here, not only the rows that follow row 1, because OnInitDialog also
// puts them in place of a layer that no component has.
std::vector<ADL_CtlDef> buildStandard() {
  std::vector<ADL_CtlDef> c;
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    const int y = 6 + 14 * n;
    c.push_back({-1, K::Static, kRowLabels[n], 4, y, 90, 10, false, nullptr, false});
    c.push_back({IDC_COM7_COLOR0 + n, K::ComboList, "", 96, y, 60, 80, false, nullptr, false});
    c.push_back({IDC_COM7_WIDTH0 + n, K::ComboList, "", 160, y, 60, 80, false, nullptr, false});
    c.push_back({IDC_COM7_COLOR_PH0 + n, K::ComboList, "", 96, y, 60, 80, true, nullptr, false});
    c.push_back({IDC_COM7_WIDTH_PH0 + n, K::ComboList, "", 160, y, 60, 80, true, nullptr, false});
  }
  c.push_back({IDC_COM7_SAME_COLOR, K::Check, "色を同じにする", 96, 176, 70, 10, false, nullptr, false});
  c.push_back({IDC_COM7_SAME_WIDTH, K::Check, "線幅を同じにする", 160, 176, 70, 10, false, nullptr, false});
  return c;
}

// All controls start hidden; OnInitDialog shows just the rows that have a further layer behind
// them.
std::vector<ADL_CtlDef> buildFurther() {
  std::vector<ADL_CtlDef> c;
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    const int y = 6 + 14 * n;
    c.push_back({IDC_COM7B_LABEL0 + n, K::Static, "", 4, y, 90, 10, true, nullptr, false});
    c.push_back({IDC_COM7_COLOR0 + n, K::ComboList, "", 96, y, 60, 80, true, nullptr, false});
    c.push_back({IDC_COM7_WIDTH0 + n, K::ComboList, "", 160, y, 60, 80, true, nullptr, false});
  }
  return c;
}

const ADL_DlgTemplate& standardTemplate() {
  // The template points into this vector, so both are static and are built once, in this order.
  static const std::vector<ADL_CtlDef> c = buildStandard();
  static const ADL_DlgTemplate t = {ACD_COM7_TEMPLATE, "設定レイヤ", 232, 190, "ＭＳ Ｐゴシック", 9, c.data(), int(c.size())};
  return t;
}

const ADL_DlgTemplate& furtherTemplate() {
  static const std::vector<ADL_CtlDef> c = buildFurther();
  static const ADL_DlgTemplate t = {ACD_COM7B_TEMPLATE, "その他のﾚｲﾔ", 232, 176, "ＭＳ Ｐゴシック", 9, c.data(), int(c.size())};
  return t;
}

// The standard colours and widths as the combos' entries (item data: the colour or the width).
void fillCombos(ADL_CDialog* d, int row) {
  const int cid = IDC_COM7_COLOR0 + row, wid = IDC_COM7_WIDTH0 + row;
  // Emptied first, so filling a row again gives no double entries. Unlike the lists of ACD_Com6
  // there is no entry for "none"; selection -1 takes that part.
  d->ComboReset(cid);
  d->ComboReset(wid);
  for (int c = 1; c <= ACD_COM_COLOR_COUNT; ++c) d->ComboAdd(cid, acdComColorText(uint32_t(c)), uintptr_t(c));
  for (int i = 0; i < acdComWidthCount; ++i)
    d->ComboAdd(wid, acdComWidthText(acdComWidths[i]), uintptr_t(uint16_t(acdComWidths[i])));
}

// Selects the entry of a value, putting it in first when the combo lacks it.
void selectValue(ADL_CDialog* d, int id, uintptr_t value, const std::string& text) {
  // Compared by item data, not by text. The caller must pass a width through uint16_t, as
  // fillCombos does, or a negative one would not match its own entry.
  for (int i = 0; i < d->ComboCount(id); ++i)
    if (d->ComboItemData(id, i) == value) {
      d->ComboSetCurSel(id, i);
      return;
    }
  d->ComboSetCurSel(id, d->ComboAdd(id, text, value));
}

// A value of a layer: what the component sets itself, else the layer's own when known.
struct Pick {
  bool has = false;
  uintptr_t value = 0;
};
// For example, a slot with colour 5 given wins over a known layer colour 3; with neither, the
// result has no value and the row ends up blank.
Pick colourOf(const ACD_CCompLayerAttr& r, int n) {
  if (r.slot[n].colorGiven) return {true, r.slot[n].color};
  if (r.colorKnown[n]) return {true, r.layerColor[n]};
  return {};
}
Pick widthOf(const ACD_CCompLayerAttr& r, int n) {
  if (r.slot[n].widthGiven) return {true, uint16_t(r.slot[n].width)};
  if (r.widthKnown[n]) return {true, uint16_t(r.layerWidth[n])};
  return {};
}

// The merge of one kind of value over the components, per row: nothing seen yet, one value
// shown, or blank because the components differ.
struct Merge {
  enum { None, Shown, Blank } state = None;
  uintptr_t value = 0;
  // Values 3, 3 keep Shown with 3; a following 5 turns the state to Blank, and a later 3 cannot
  // bring it back. A component that has the layer but no known value blanks the row as well, even
  // as the first one.
  void take(const Pick& p) {
    if (state == Blank) return;
    if (state == None) {
      state = p.has ? Shown : Blank;
      value = p.value;
    } else if (!p.has || p.value != value) {
      state = Blank;
    }
  }
};

}  // namespace

ACD_Com7::ACD_Com7() : ADL_CPropertyPage(kModule, &standardTemplate(), 0) {}

// Three steps that build on each other: merge the records of the listed components, set the lists
// row by row, then apply the "same" boxes. present has to be complete before the last two, as both
// decide by it which rows to swap.
BOOL ACD_Com7::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) fillCombos(this, n);
  for (uint8_t& p : present) p = 0;
  Merge colour[ZCO_LAYER_ROWS], width[ZCO_LAYER_ROWS];
  for (uint32_t i = 0; nodes && i < indices.count; ++i) {
    const int32_t at = indices[i];
    // An index outside the component array is passed over, and so is a component that does not
    // answer the request with 0.
    if (at < 0 || uint32_t(at) >= nodes->count) continue;
    ACD_CCompLayerAttr rec;
    if (bobjSend((*nodes)[uint32_t(at)], ZCO_MSG_LAYER_ATTR_GET, &rec) != 0) continue;
    for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
      // A component without the layer has no say in the row; otherwise it would blank a value the
      // others agree on.
      if (!rec.present[n]) continue;
      present[n] = 1;
      colour[n].take(colourOf(rec, n));
      width[n].take(widthOf(rec, n));
    }
  }
  B_FigNode* one = source ? *source : nullptr;
  ACD_CCompLayerAttr own;
  // When the single source answers, its record decides what the lists show; the merged values
  // above are then left aside, while present is still used by ShowSame.
  const bool single = one && bobjSend(one, ZCO_MSG_LAYER_ATTR_GET, &own) == 0;
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    const int cid = IDC_COM7_COLOR0 + n, wid = IDC_COM7_WIDTH0 + n;
    if (single) {
      // One component: its own values, the layer's where it sets none and has the layer.
      const Pick c = own.slot[n].colorGiven || own.present[n] ? colourOf(own, n) : Pick{};
      const Pick w = own.slot[n].widthGiven || own.present[n] ? widthOf(own, n) : Pick{};
      if (c.has) selectValue(this, cid, c.value, acdComColorText(uint32_t(c.value)));
      else ComboSetCurSel(cid, -1);
      if (w.has) selectValue(this, wid, w.value, acdComWidthText(int16_t(uint16_t(w.value))));
      else ComboSetCurSel(wid, -1);
      // Skips the placeholder step, so with a single source a row keeps its own lists even where
      // the layer is missing.
      continue;
    }
    if (colour[n].state == Merge::Shown) selectValue(this, cid, colour[n].value, acdComColorText(uint32_t(colour[n].value)));
    else ComboSetCurSel(cid, -1);
    if (width[n].state == Merge::Shown)
      selectValue(this, wid, width[n].value, acdComWidthText(int16_t(uint16_t(width[n].value))));
    else ComboSetCurSel(wid, -1);
    if (!present[n]) {
      // A layer none of the components has: its placeholders stand in for its lists.
      for (int id : {cid, wid}) {
        EnableCtl(id, false);
        ShowCtl(id, false);
      }
      for (int id : {IDC_COM7_COLOR_PH0 + n, IDC_COM7_WIDTH_PH0 + n}) {
        EnableCtl(id, false);
        ShowCtl(id, true);
      }
    }
  }
  // The boxes start cleared and the two calls after them read that state, which leaves the lists
  // of present follower rows visible.
  CheckCtl(IDC_COM7_SAME_COLOR, 0);
  CheckCtl(IDC_COM7_SAME_WIDTH, 0);
  ShowSame(true);
  ShowSame(false);
  bool follower = false;
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) follower = follower || (ACD_Com6::FollowsRow1(n) && present[n]);
  // With no follower row present the boxes would have nothing to act on.
  if (!follower) {
    EnableCtl(IDC_COM7_SAME_COLOR, false);
    EnableCtl(IDC_COM7_SAME_WIDTH, false);
  }
  SetHelpId(ACD_COM7_TEMPLATE);
  return TRUE;
}

void ACD_Com7::ShowSame(bool colour) {
  const int check = colour ? IDC_COM7_SAME_COLOR : IDC_COM7_SAME_WIDTH;
  const int base = colour ? IDC_COM7_COLOR0 : IDC_COM7_WIDTH0;
  const int placeholder = colour ? IDC_COM7_COLOR_PH0 : IDC_COM7_WIDTH_PH0;
  const bool on = IsCtlChecked(check) != 0;
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    // Rows without a layer are left out, so clearing a box does not bring back lists that
    // OnInitDialog replaced by placeholders.
    if (!ACD_Com6::FollowsRow1(n) || !present[n]) continue;
    EnableCtl(base + n, !on);
    ShowCtl(base + n, !on);
    EnableCtl(placeholder + n, false);
    ShowCtl(placeholder + n, on);
  }
}

bool ACD_Com7::OnCtlNotify(int id, int code, intptr_t arg) {
  if ((id == IDC_COM7_SAME_COLOR || id == IDC_COM7_SAME_WIDTH) && code == BN_CLICKED) {
    ShowSame(id == IDC_COM7_SAME_COLOR);
    return true;
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

// Stores the page in result, provided a window was made. An empty selection clears the given flag
// and leaves the old number in the slot.
BOOL ACD_Com7::OnKillActive() {
  if (result && m_hWnd) {
    const bool sameColour = IsCtlChecked(IDC_COM7_SAME_COLOR) != 0, sameWidth = IsCtlChecked(IDC_COM7_SAME_WIDTH) != 0;
    for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
      ACD_CCompLayerSlot& s = result->slot[n];
      // With the box set, a follower row reads the list of row 1: row 5 takes its colour from
      // control 3364 instead of 3368. If row 1 has no selection, its followers are marked as not
      // given too.
      const int cid = IDC_COM7_COLOR0 + (sameColour && ACD_Com6::FollowsRow1(n) ? 1 : n);
      const int wid = IDC_COM7_WIDTH0 + (sameWidth && ACD_Com6::FollowsRow1(n) ? 1 : n);
      const int cs = ComboGetCurSel(cid), ws = ComboGetCurSel(wid);
      s.colorGiven = cs >= 0 ? 1 : 0;
      if (cs >= 0) s.color = uint32_t(ComboItemData(cid, cs));
      s.widthGiven = ws >= 0 ? 1 : 0;
      if (ws >= 0) s.width = int16_t(uint16_t(ComboItemData(wid, ws)));
    }
  }
  return BDL_CSheetPage::OnKillActive();
}

ACD_Com7B::ACD_Com7B() : ADL_CPropertyPage(kModule, &furtherTemplate(), 0) {}

std::string ACD_Com7B::PageCaption() const { return title.empty() ? ADL_CPropertyPage::PageCaption() : title; }

BOOL ACD_Com7B::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    fillCombos(this, n);
    // Page 2, row 3 gives 2 * 12 + 3 = 27. A negative pageIndex would wrap to a huge number here,
    // so it is tested separately below.
    const uint32_t e = uint32_t(pageIndex) * ZCO_LAYER_ROWS + uint32_t(n);
    if (!result || pageIndex < 0 || e >= result->further.count) {
      // No layer for the row: it stays hidden and takes nothing.
      for (int id : {IDC_COM7_COLOR0 + n, IDC_COM7_WIDTH0 + n}) EnableCtl(id, false);
      continue;
    }
    const ACD_CCompFurtherLayer& f = result->further[e];
    char label[96];
    // The label uses the colour's entry text, so colour 3 with width 25 reads "色(色3)線幅(0.25):";
    // the normal width is written as a word instead.
    const std::string name = acdComColorText(f.colorFound);
    if (f.widthFound == ZGB_COMP_NORMAL_WIDTH) std::snprintf(label, sizeof label, "色(%s)線幅(通常):", name.c_str());
    else std::snprintf(label, sizeof label, "色(%s)線幅(%4.2f):", name.c_str(), f.widthFound / 100.0);
    SetCtlText(IDC_COM7B_LABEL0 + n, label);
    for (int id : {IDC_COM7B_LABEL0 + n, IDC_COM7_COLOR0 + n, IDC_COM7_WIDTH0 + n}) ShowCtl(id, true);
    // The found values are preselected, so a row left alone stores its found colour and width as
    // the chosen ones.
    selectValue(this, IDC_COM7_COLOR0 + n, f.colorFound, name);
    selectValue(this, IDC_COM7_WIDTH0 + n, uint16_t(f.widthFound), acdComWidthText(f.widthFound));
  }
  SetHelpId(ACD_COM7B_TEMPLATE);
  return TRUE;
}

// Walks the same block of further layers as OnInitDialog. The rows are filled from the top, so the
// first index past the end finishes the loop; a list with no selection leaves the chosen value as
// it was.
BOOL ACD_Com7B::OnKillActive() {
  for (int n = 0; result && m_hWnd && pageIndex >= 0 && n < ZCO_LAYER_ROWS; ++n) {
    const uint32_t e = uint32_t(pageIndex) * ZCO_LAYER_ROWS + uint32_t(n);
    if (e >= result->further.count) break;
    ACD_CCompFurtherLayer& f = result->further[e];
    const int cid = IDC_COM7_COLOR0 + n, wid = IDC_COM7_WIDTH0 + n;
    if (const int cs = ComboGetCurSel(cid); cs >= 0) f.colorChosen = uint32_t(ComboItemData(cid, cs));
    if (const int ws = ComboGetCurSel(wid); ws >= 0) f.widthChosen = int16_t(uint16_t(ComboItemData(wid, ws)));
  }
  return BDL_CSheetPage::OnKillActive();
}
