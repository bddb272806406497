// The route panel's usages and pipe sizes: the usage list of a run kind, the usage change, the
// per-usage levels and the pipe nominal sizes of the standard-length master.
#include <cstdio>
#include <cstdlib>

#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"
#include "ACD_ROT1_Kmt.h"
#include "framekit.h"

namespace {

std::string fmt0(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.0f", v);
  return buf;
}

// Sizes that a standard-length record may carry but the panel never offers.
bool neverListed(int16_t size) { return size == 175 || size == 90; }

// Nominal sizes that the joints treat as one: 13/15, 30/32, 60/65, 75/80.
int16_t partnerOf(int16_t size) {
  switch (size) {
    case 13: return 15;
    case 15: return 13;
    case 30: return 32;
    case 32: return 30;
    case 60: return 65;
    case 65: return 60;
    case 75: return 80;
    case 80: return 75;
    default: return -1;
  }
}

}  // namespace

// Rebuilds the list for the current system kind and run kind, restores a selection, then lets
// ApplyUsage carry it into the level, slope and pipe sizes.
int16_t ACD_ROT1::FillUsageCombo(int16_t zid) {
  int r = ComboGetCurSel(IDC_ROT1_KIND);
  uint8_t s = AGB_sCSys.block.kind;
  ComboReset(IDC_ROT1_YOTO);
  yotoCombo.ClearKeys();
  ZGB_CShoki* sh = Shoki(zid);
  auto add = [this](const char* name, int row) {
    int i = ComboAdd(IDC_ROT1_YOTO, name);
    // Unused rows are skipped, so an item's position is not its master row. If rows 0, 3 and 5 are
    // offered, item 1 holds key 3, and ApplyUsage reads that key to get back to the row.
    if (i >= 0 && i < ARot_CComboBox::kMaxItems) yotoCombo.keys[i] = static_cast<int8_t>(row);
  };
  if (sh) {
    if (s == AGB_KIND_PIPE) {
      for (int i = 0; i < ZGB_PIPE_YOTO_COUNT; ++i) {
        const ZGB_CPipeYoto& row = sh->pipeYoto[i];
        if (row.inUse == 1 && acdRouteKindAllows(r, row.code)) add(row.name, i);
      }
    } else {
      for (int i = 0; i < ZGB_DUCT_YOTO_COUNT; ++i) {
        const ZGB_CDuctYoto& row = sh->ductYoto[i];
        if (row.inUse != 1) continue;
        // Round ducts are filtered by run kind just as pipes are; rectangular ducts list every row
        // in use.
        if (s == AGB_KIND_ROUND_DUCT && !acdRouteKindAllows(r, row.code)) continue;
        add(row.name, i);
      }
    }
  }
  bool locked = sh && sh->general.usageLock == 1;
  // usageMemory holds item positions per run kind, not master rows. With the usage lock on, the
  // first item is taken instead, except when runKind is 3 or 4.
  int sel = (locked && runKind != 3 && runKind != 4) ? 0 : (r >= 0 && r < 5 ? usageMemory[r] : 0);
  ComboSetCurSel(IDC_ROT1_YOTO, sel);
  ApplyUsage();
  // The usage index of the system kind the list was built for, even when an empty list has
  // switched the panel to another kind meanwhile.
  return AGB_sCSys.GetYoto(s == AGB_KIND_PIPE || s == AGB_KIND_ROUND_DUCT ? s : AGB_KIND_RECT_DUCT);
}

// Makes the selected item the current usage: stores it for the system kind, then fills the level
// and slope fields from that usage's values. The run kind's remembered position is updated on the
// way.
void ACD_ROT1::ApplyUsage() {
  uint8_t s = AGB_sCSys.block.kind;
  int r = ComboGetCurSel(IDC_ROT1_KIND);
  int count = ComboCount(IDC_ROT1_YOTO);
  int sel = ComboGetCurSel(IDC_ROT1_YOTO);
  auto keep = [this, r](int v) {
    if (r >= 0 && r < 5) usageMemory[r] = v;
  };
  // With nothing to choose, the panel shows a message and falls back to run kind 0, and returns
  // before any usage or level is changed.
  if (count == 0) {
    keep(0);
    acdRouteShowMessage(ACD_MSG_NO_USAGE);
    SelectChoice(IDC_ROT1_KIND, 0);
    return;
  }
  if (sel < 0) {
    sel = ComboSetCurSel(IDC_ROT1_YOTO, 0);
  }
  keep(sel);
  int k = sel < ARot_CComboBox::kMaxItems ? yotoCombo.keys[sel] : 0;
  ZGB_CShoki* sh = Shoki();
  double lvl;
  double slope = 0;
  if (s == AGB_KIND_PIPE) {
    AGB_sCSys.SetYoto(AGB_KIND_PIPE, static_cast<int16_t>(k));
    lvl = k >= 0 && k < 60 ? pipeLevels[k] : 0;
    int16_t den = (sh && k >= 0 && k < 60) ? sh->pipeYoto[k].slope : 0;
    // A pipe usage without a slope of its own gets 1/250.
    slope = den == 0 ? 250 : den;
    // Must follow SetYoto, because LoadPipeSizes asks the system for the current usage to find the
    // joint family.
    LoadPipeSizes(0);
  } else if (s == AGB_KIND_ROUND_DUCT) {
    AGB_sCSys.SetYoto(AGB_KIND_ROUND_DUCT, static_cast<int16_t>(k));
    lvl = k >= 0 && k < 20 ? roundLevels[k] : 0;
  } else {
    AGB_sCSys.SetYoto(AGB_KIND_RECT_DUCT, static_cast<int16_t>(k));
    lvl = k >= 0 && k < 20 ? rectLevels[k] : 0;
  }
  if (s == AGB_KIND_RECT_DUCT) {
    // The table keeps the bottom; the field shows the level of the host's reference.
    if (AGB_sCSys.levelRef == 1) {
      // With a bottom of 2500 and a height of 400, reference 1 shows 2900 and reference 0 shows
      // 2700. Any other reference shows the bottom itself.
      lvl += height;
    } else if (AGB_sCSys.levelRef == 0) {
      lvl += height / 2;
    }
  }
  SetFieldValue(IDC_ROT1_FL, lvl, 0, nullptr);
  SetFieldValue(IDC_ROT1_SLOPE, slope, 0, nullptr);
  if (hidden || inInitDialog || connectStepMode) return;
  if (r != 2 && r != 3) return;
  std::string text = CtlText(IDC_ROT1_YOTO);
  // Changing to a different usage cancels the slope direction, but just for run kinds 2 and 3 in a
  // visible panel. The first usage seen is merely remembered, as there is nothing to compare it
  // with.
  if (!acdRot1RememberedUsage.empty() && text != acdRot1RememberedUsage) {
    SelectChoice(IDC_ROT1_SLOPE_DIR, 0);
  }
  acdRot1RememberedUsage = text;
}

// Rectangular and round ducts start from the same master level but keep separate arrays, so the
// two can differ later.
void ACD_ROT1::LoadUsageLevels(int16_t zid) {
  ZGB_CShoki* sh = Shoki(zid);
  if (sh) {
    for (int i = 0; i < ZGB_DUCT_YOTO_COUNT; ++i) {
      rectLevels[i] = roundLevels[i] = sh->ductYoto[i].level;
    }
    for (int i = 0; i < ZGB_PIPE_YOTO_COUNT; ++i) pipeLevels[i] = sh->pipeYoto[i].level;
  }
  levelsLoaded = 1;
}

// Reads the sizes for the current usage's joint family and rebuilds the pipe list. Does nothing
// unless the system kind is pipe.
void ACD_ROT1::LoadPipeSizes(int16_t zid) {
  if (AGB_sCSys.block.kind != AGB_KIND_PIPE) return;
  ZGB_CShoki* sh = Shoki(zid);
  int16_t usage = AGB_sCSys.GetYoto(AGB_KIND_PIPE);
  // Four characters and a closing zero, since the family is handed on as a C string.
  char family[5] = {0, 0, 0, 0, 0};
  if (sh && usage >= 0 && usage < ZGB_PIPE_YOTO_COUNT) {
    for (int i = 0; i < 4; ++i) family[i] = sh->pipeYoto[usage].jointFamily[i];
  }
  std::string path = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  path += ACD_KMT_FOLDER;
  path += ACD_KMT_TEIJAK_NAME;
  std::vector<int16_t> sizes;
  AcdStdLenRead read = acdReadStdLengthSizes(path, family, sizes);
  // An unusable file leaves the previous list and its keys as they were; both are cleared further
  // down, after this test.
  if (read == AcdStdLenRead::Unusable) return;
  // A file without the family and without the default family offers no sizes: nothing of
  // another family is shown.
  pipeKeys.clear();
  // pipeKeys runs parallel to the combo items, so the two must be cleared and filled together.
  // FindPipeSizeItem returns an index into pipeKeys that is also the item's position.
  ComboReset(IDC_ROT1_PIPE);
  if (DesignMode()) {
    ComboAdd(IDC_ROT1_PIPE, "0");
    pipeKeys.push_back(0);
  }
  for (int16_t size : sizes) {
    if (neverListed(size)) continue;
    ComboAdd(IDC_ROT1_PIPE, fmt0(size));
    pipeKeys.push_back(size);
  }
  pipeSize = AGB_sCSys.block.pipe[0];
  std::string t = fmt0(pipeSize);
  // The host's size is looked up by text, so it has to be formatted like the items. A size not in
  // the list is shown as typed text with no item selected.
  int item = ComboFindExact(IDC_ROT1_PIPE, t);
  if (item >= 0) {
    ComboSetCurSel(IDC_ROT1_PIPE, item);
  } else {
    ComboSetCurSel(IDC_ROT1_PIPE, -1);
    SetCtlText(IDC_ROT1_PIPE, t);
  }
}

// Finds a size or its partner, preferring the exact size when it directly follows the partner.
// Looking for 15 in 10, 13, 15 gives item 2; in 10, 13, 20 it gives item 1, the 13. Returns -1
// when neither is listed.
int ACD_ROT1::FindPipeSizeItem(int16_t size) {
  int n = static_cast<int>(pipeKeys.size());
  for (int i = 0; i < n; ++i) {
    int16_t partner = partnerOf(size);
    bool exactAfterPartner = (size == 15 || size == 32 || size == 65 || size == 80) &&
                             pipeKeys[i] == partner && i + 1 < n && pipeKeys[i + 1] == size;
    if (exactAfterPartner) return i + 1;
    if (pipeKeys[i] == size || (partner >= 0 && pipeKeys[i] == partner)) return i;
  }
  return -1;
}

// The host keeps a 16-bit whole number, so 25.5 is stored there as 25 while pipeSize keeps the
// fraction. OnPipeEdited limits typed sizes to 32767 for this reason.
void ACD_ROT1::StoreHostPipeSize(double size) {
  pipeSize = size;
  AGB_sCSys.block.pipe[0] = static_cast<int16_t>(size);
  pipeValid = 1;
  MarkChanged();
}

void ACD_ROT1::SetPipeSize(double size) {
  ComboSetCurSel(IDC_ROT1_PIPE, -1);
  SetCtlText(IDC_ROT1_PIPE, fmt0(size));
  StoreHostPipeSize(size);
  EnableCtl(IDC_ROT1_KIND, true);
}

// Accepts a text from the list, or any number from 0 to 32767. On a refusal the host keeps its
// last size and the run kind list is disabled.
void ACD_ROT1::OnPipeEdited() {
  std::string t = CtlText(IDC_ROT1_PIPE);
  double size = 0;
  bool ok = false;
  if (ComboFindExact(IDC_ROT1_PIPE, t) >= 0) {
    size = std::atof(t.c_str());
    ok = true;
  } else if (acdRouteIsNumberText(t.c_str())) {
    size = std::atof(t.c_str());
    ok = size >= 0 && size <= 32767;
  }
  if (!ok) {
    pipeValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    return;
  }
  StoreHostPipeSize(size);
  // A level still in error keeps the run kind list closed even though the size is good.
  if (levelValid) EnableCtl(IDC_ROT1_KIND, true);
}

void ACD_ROT1::OnPipeSelected() {
  int sel = ComboGetCurSel(IDC_ROT1_PIPE);
  if (sel < 0) {
    pipeValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    return;
  }
  // The size comes from the item's text, which was written without decimals when the list was
  // filled.
  StoreHostPipeSize(std::atof(ComboItemText(IDC_ROT1_PIPE, sel).c_str()));
  if (levelValid) EnableCtl(IDC_ROT1_KIND, true);
}
