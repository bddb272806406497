// ventui: the air-conditioning current values with the defaults of a started host: a
// rectangular duct 400 x 300 with its bottom at 2500, and the refrigerant size lists.
#include "ventui.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "win32/win32.h"
#include "ventui_internal.h"
#include "win32/win32_internal.h"

AGB_CSys AGB_sCSys;

namespace {

// Compares instead of subtracting, because a difference such as 0.3 would become 0 as an int and
// make two sizes look equal.
int compareAscending(const void* a, const void* b) {
  double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Repeated over the handle table by index modulo 3: entries 0, 1 and 2 get 150, 200 and 300, and
// entry 3 starts again at 150.
constexpr double kDamperHandleByClass[3] = {150.0, 200.0, 300.0};
const double kGasSizes[] = {9.5, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6};
const double kLiquidSizes[] = {6.4, 9.5, 12.7, 15.9, 19.1};

const bool kRegistered = [] {
  hs::registerReset(&hs::ventui::reset);
  return true;
}();

}  // namespace

AGB_CSys::AGB_CSys() { SetDefaults(); }

// Each copy takes its length from the block's member, so the arrays of both types must keep the
// same size. A new supply field has to be added here and in SetSupplySizes.
AGB_CSupplySizes AGB_CSettingsBlock::GetSupplySizes() const {
  AGB_CSupplySizes s;
  std::memcpy(s.wh, wh, sizeof wh);
  std::memcpy(s.diameter, diameter, sizeof diameter);
  std::memcpy(s.pipe, pipe, sizeof pipe);
  std::memcpy(s.sizeWord, sizeWord, sizeof sizeWord);
  std::memcpy(s.gas, gas, sizeof gas);
  std::memcpy(s.liquid, liquid, sizeof liquid);
  s.gasOnly = gasOnly;
  s.liquidOnly = liquidOnly;
  return s;
}

void AGB_CSettingsBlock::SetSupplySizes(const AGB_CSupplySizes& s) {
  std::memcpy(wh, s.wh, sizeof wh);
  std::memcpy(diameter, s.diameter, sizeof diameter);
  std::memcpy(pipe, s.pipe, sizeof pipe);
  std::memcpy(sizeWord, s.sizeWord, sizeof sizeWord);
  std::memcpy(gas, s.gas, sizeof gas);
  std::memcpy(liquid, s.liquid, sizeof liquid);
  gasOnly = s.gasOnly;
  liquidOnly = s.liquidOnly;
}

// The sizes are kept only when the mode goes from zero to non-zero; a change from 1 to 2 keeps the
// first snapshot. Going back to 0 restores nothing: that takes a call of ResetSuplySize.
void AGB_CSys::SetSekkeiMode(int mode) {
  if (mode && !sekkeiMode) {
    keptSupply = block.GetSupplySizes();
    supplyKept = true;
  }
  sekkeiMode = mode;
}

// Restores a snapshot once; a second call does nothing until SetSekkeiMode has kept sizes again.
void AGB_CSys::ResetSuplySize() {
  if (!supplyKept) return;
  block.SetSupplySizes(keptSupply);
  supplyKept = false;
}

void AGB_CSys::SetDefaults() {
  std::memset(header, 0, sizeof(header));
  // Clears the whole block, so it must come before the values set below; block fields not set
  // afterwards stay zero.
  std::memset(static_cast<void*>(&block), 0, sizeof(block));
  block.kind = AGB_KIND_RECT_DUCT;
  for (auto& pair : block.wh) {
    pair[0] = 400;
    pair[1] = 300;
  }
  for (auto& d : block.diameter) d = 200;
  for (auto& p : block.pipe) p = 50;
  // Runs at construction and again at each host reset, so the lists are freed before they are
  // created and filled anew.
  gasList.Free();
  liquidList.Free();
  gasList.Create(20, 10, &compareAscending);
  liquidList.Create(20, 10, &compareAscending);
  for (double v : kGasSizes) gasList.Add(v);
  for (double v : kLiquidSizes) liquidList.Add(v);
  // Positions in the ascending lists: 2 is the gas size 15.9 and 1 the liquid size 9.5, the same
  // values the block receives below.
  gasIndex = 2;
  liquidIndex = 1;
  for (auto& g : block.gas) g = kGasSizes[2];
  for (auto& l : block.liquid) l = kLiquidSizes[1];
  block.gasOnly = kGasSizes[2];
  block.liquidOnly = kLiquidSizes[1];
  SetAllLevels(2650);
  placementTrigger = 0;
  atkbMode = 0;
  popIn = 1;
  placeAlign = 0;
  twistAngle[0] = twistAngle[1] = 90.0;
  pointMode = 1;
  rMode = 0;
  lastView = 1;
  lastBasePoint = 1;
  levelStepMode = 0;
  // Handle lengths by scale class: the same three lengths for every row.
  for (int i = 0; i < AGB_DAMPER_HANDLE_VALUES; ++i) damperHandles[i] = kDamperHandleByClass[i % 3];
  levelRef = 2;
  alignment = 0;
  reserved595 = 0;
  sekkeiMode = 0;
  transLength = 300;
  transAngle = 30;
  keptSupply = AGB_CSupplySizes{};
  supplyKept = false;
  handOff = 0;
  athreedFlag = 0;
  flexLongLength = 5000.0;
  subsetLibrary.Empty();
  subsetRegData.Empty();
  unitRegData.Empty();
  subsetClass[0] = subsetClass[1] = subsetClass[2] = 0;
  // The calculator's window is its own to close (its module does so when the host ends).
}

int agbMsgNotify(int code, intptr_t a, intptr_t b) {
  hs::logEvent({"notify", code, "agb", "", std::to_string(a) + "," + std::to_string(b)});
  return 1;
}

int ADL_ConvHelpID(int id) { return id; }

void hs::ventui::reset() { AGB_sCSys.SetDefaults(); }

#include "aif_forward.h"

void AIF_ForWardSizeSuply(tagAIF_ForWardParm*) {}

namespace {
// Kept to the end of the process: a bar held by a plug-in's static object is destroyed after
// the host's own statics.
std::vector<AIF_CForWardDialog*>& forwardBars() {
  static auto* bars = new std::vector<AIF_CForWardDialog*>;
  return *bars;
}
}  // namespace

AIF_CForWardDialog::AIF_CForWardDialog(const char* moduleName, int mode, const ADL_DlgTemplate* tmpl, HWND parent)
    : ADL_CDialog(moduleName, mode, tmpl, parent) {
  forwardBars().push_back(this);
}

AIF_CForWardDialog::~AIF_CForWardDialog() {
  auto& bars = forwardBars();
  // Takes the bar out of the list before its base part is destroyed, so OpenBar cannot meet a dead
  // pointer.
  bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
}

AIF_CForWardDialog* AIF_CForWardDialog::OpenBar() {
  const auto& bars = forwardBars();
  // Searches from the newest bar back, so the one constructed last wins when several are visible.
  // Bars without a window or with a hidden one are passed over.
  for (auto it = bars.rbegin(); it != bars.rend(); ++it)
    if ((*it)->HasWindow() && ::IsWindowVisible((*it)->m_hWnd)) return *it;
  return nullptr;
}
