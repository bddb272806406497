// The route panel's refrigerant sizes: the gas and liquid lists, loading them from the host and
// saving them back, showing or inserting a size, and the gas-not-below-liquid rule.
#include <cstdio>
#include <cstdlib>

#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"

namespace {

// Keeps the panel's own copies of the host's gas and liquid size lists and moves sizes between
// them, the two combos and the host block. LoadRefrigerantLists takes the copies,
// FillRefrigerantSizes shows them, the handlers and setters change a size, and
// SaveRefrigerantSizes returns lists and indexes to the host. The host's tubeKind decides which
// block fields receive a size. The flags gasValid and liquidValid guard saving and the run-kind
// combo.
std::string fmt1(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.1f", v);
  return buf;
}

constexpr uint8_t kGasOnly = 16;
constexpr uint8_t kLiquidOnly = 17;

// The host's field of a sub-kind that takes the gas size, or null when it takes none.
double* hostGasField(uint8_t subKind) {
  if (subKind == kLiquidOnly) return nullptr;
  return subKind == kGasOnly ? &AGB_sCSys.block.gasOnly : &AGB_sCSys.block.gas[0];
}

// For a paired sub-kind both helpers return a field; for 16 or 17 one of them returns null and the
// caller skips that write.
double* hostLiquidField(uint8_t subKind) {
  if (subKind == kGasOnly) return nullptr;
  return subKind == kLiquidOnly ? &AGB_sCSys.block.liquidOnly : &AGB_sCSys.block.liquid[0];
}

// The index of a size in a list, inserted in ascending order when it is not there.
int32_t indexOrInsert(B_CAEAR<double>& list, double v) {
  uint32_t at = 0;
  if (list.Find(&v, &at)) return static_cast<int32_t>(at);
  return list.InsertSorted(&v, nullptr);
}

}  // namespace

// A host index inside its list wins: index 2 of five entries gives the third size. With -1 or an
// index past the end, the block field for the sub-kind is used, and a size that the sub-kind does
// not take stays as it was.
void ACD_ROT1::LoadRefrigerantLists() {
  gasList = AGB_sCSys.gasList;
  liquidList = AGB_sCSys.liquidList;
  uint8_t sub = AGB_sCSys.block.tubeKind;
  int32_t gi = AGB_sCSys.gasIndex, li = AGB_sCSys.liquidIndex;
  if (gi >= 0 && static_cast<uint32_t>(gi) < gasList.GetSize()) {
    gasSize = gasList[gi];
  } else if (sub == kGasOnly) {
    gasSize = AGB_sCSys.block.gasOnly;
  } else if (sub != kLiquidOnly) {
    gasSize = AGB_sCSys.block.gas[0];
  }
  if (li >= 0 && static_cast<uint32_t>(li) < liquidList.GetSize()) {
    liquidSize = liquidList[li];
  } else if (sub == kLiquidOnly) {
    liquidSize = AGB_sCSys.block.liquidOnly;
  } else if (sub != kGasOnly) {
    liquidSize = AGB_sCSys.block.liquid[0];
  }
}

void ACD_ROT1::FillRefrigerantSizes() {
  LimitCtlText(IDC_ROT1_GAS, 5);
  LimitCtlText(IDC_ROT1_LIQUID, 5);
  auto fill = [this](int id, B_CAEAR<double>& list, double& size) {
    ComboReset(id);
    for (uint32_t i = 0; i < list.GetSize(); ++i) ComboAdd(id, fmt1(list[i]));
    // Sizes are matched by their text with one decimal, and the size is then read back from the
    // item. A size of 9.52 finds "9.5" and becomes 9.5.
    int item = ComboFindExact(id, fmt1(size));
    if (item >= 0) {
      ComboSetCurSel(id, item);
      size = std::atof(ComboItemText(id, item).c_str());
    } else if (list.GetSize() > 0) {
      // A size that is not listed is replaced by the first entry.
      ComboSetCurSel(id, 0);
      size = list[0];
    } else {
      // An empty list keeps the current size, typed in the field.
      SetCtlText(id, fmt1(size));
    }
  };
  fill(IDC_ROT1_GAS, gasList, gasSize);
  fill(IDC_ROT1_LIQUID, liquidList, liquidSize);
  // The fill may have changed either size, so the host block is brought in line.
  uint8_t sub = AGB_sCSys.block.tubeKind;
  if (sub == kGasOnly) {
    AGB_sCSys.block.gasOnly = gasSize;
  } else if (sub == kLiquidOnly) {
    AGB_sCSys.block.liquidOnly = liquidSize;
  } else {
    AGB_sCSys.block.gas[0] = gasSize;
    AGB_sCSys.block.liquid[0] = liquidSize;
  }
}

void ACD_ROT1::UpdateKindComboForRefrigerant() {
  EnableCtl(IDC_ROT1_KIND, gasValid && liquidValid && levelValid);
}

// A listed size is selected. An unlisted one from 0 to below 32767 is inserted into list and combo
// when asked, otherwise shown as plain text. Anything else clears the valid flag and leaves the
// panel size alone.
void ACD_ROT1::SetRefrigerantSize(int ctlId, double* panelSize, B_CAEAR<double>* list, double v,
                                  int32_t insert) {
  int32_t& valid = ctlId == IDC_ROT1_GAS ? gasValid : liquidValid;
  std::string t = fmt1(v);
  int item = ComboFindExact(ctlId, t);
  if (item >= 0) {
    ComboSetCurSel(ctlId, item);
    *panelSize = v;
    valid = 1;
  } else if (v >= 0 && v < 32767) {
    if (insert && list) {
      // The position in the sorted list is reused for the combo, which keeps both in the same
      // order.
      int32_t at = list->InsertSorted(&v, nullptr);
      if (at >= 0) {
        ComboInsert(ctlId, at, t);
        ComboSetCurSel(ctlId, at);
      }
    } else {
      // The selection is cleared first, because in a Windows combo box that also empties the edit
      // field.
      ComboSetCurSel(ctlId, -1);
      SetCtlText(ctlId, t);
    }
    *panelSize = v;
    valid = 1;
  } else {
    valid = 0;
  }
  UpdateKindComboForRefrigerant();
}

// The host is written only after the size was accepted. The comparison of gas with liquid is made
// in the two field handlers, not here.
void ACD_ROT1::SetGasSize(double size, int32_t insert) {
  SetRefrigerantSize(IDC_ROT1_GAS, &gasSize, &gasList, size, insert);
  if (!gasValid) return;
  if (double* f = hostGasField(AGB_sCSys.block.tubeKind)) *f = gasSize;
}

void ACD_ROT1::SetLiquidSize(double size, int32_t insert) {
  SetRefrigerantSize(IDC_ROT1_LIQUID, &liquidSize, &liquidList, size, insert);
  if (!liquidValid) return;
  if (double* f = hostLiquidField(AGB_sCSys.block.tubeKind)) *f = liquidSize;
}

void ACD_ROT1::SetValueByCtrl(int ctlId, double size, int32_t insert) {
  if (ctlId == IDC_ROT1_GAS) {
    SetGasSize(size, insert);
  } else if (ctlId == IDC_ROT1_LIQUID) {
    SetLiquidSize(size, insert);
  }
}

// Does nothing unless both sizes are valid. Inserting a size can shift positions, so the lists are
// stored together with the indexes that point into them.
void ACD_ROT1::SaveRefrigerantSizes() {
  if (!gasValid || !liquidValid) return;
  uint8_t sub = AGB_sCSys.block.tubeKind;
  AGB_sCSys.gasIndex = indexOrInsert(gasList, gasSize);
  if (double* f = hostGasField(sub)) *f = gasSize;
  AGB_sCSys.liquidIndex = indexOrInsert(liquidList, liquidSize);
  if (double* f = hostLiquidField(sub)) *f = liquidSize;
  AGB_sCSys.gasList = gasList;
  AGB_sCSys.liquidList = liquidList;
}

void ACD_ROT1::OnGasLiquidSelected(bool gas) {
  int id = gas ? IDC_ROT1_GAS : IDC_ROT1_LIQUID;
  int32_t& valid = gas ? gasValid : liquidValid;
  double& size = gas ? gasSize : liquidSize;
  int sel = ComboGetCurSel(id);
  if (sel < 0) {
    valid = 0;
  } else {
    size = std::atof(ComboItemText(id, sel).c_str());
    valid = 1;
    if (gas) {
      AGB_sCSys.block.gas[0] = size;
    } else {
      AGB_sCSys.block.liquid[0] = size;
    }
    // Gas below liquid, such as 6.4 against 9.5, clears the flag of the field that was changed;
    // the other flag stays.
    if (lfigCmpr1D(gasSize, liquidSize) < 0) valid = 0;
  }
  UpdateKindComboForRefrigerant();
}

// Accepts a listed text or a number from 0 to 32767. The panel size is taken before the comparison
// with the other size, but the host receives it only when that comparison passes.
void ACD_ROT1::OnGasLiquidEdited(bool gas) {
  int id = gas ? IDC_ROT1_GAS : IDC_ROT1_LIQUID;
  int32_t& valid = gas ? gasValid : liquidValid;
  double& size = gas ? gasSize : liquidSize;
  std::string t = CtlText(id);
  int item = ComboFindExact(id, t);
  bool accepted = false;
  if (item >= 0) {
    ComboSetCurSel(id, item);
    size = std::atof(t.c_str());
    accepted = true;
  } else if (acdRouteIsNumberText(t.c_str())) {
    double v = std::atof(t.c_str());
    if (v >= 0 && v <= 32767) {
      size = v;
      accepted = true;
    }
  }
  valid = accepted && lfigCmpr1D(gasSize, liquidSize) >= 0 ? 1 : 0;
  if (valid) {
    if (gas) {
      AGB_sCSys.block.gas[0] = size;
    } else {
      AGB_sCSys.block.liquid[0] = size;
    }
  }
  UpdateKindComboForRefrigerant();
}
