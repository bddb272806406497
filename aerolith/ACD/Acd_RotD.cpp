// The route bars' base: command switch, open-bar count, rise/drop flags and the shared place.
#include "Acd_RotD.h"

#include <cstdio>

#include "Acmdrolb.h"
#include "framekit.h"
#include "win32/win32.h"
#include "corekit.h"

namespace {

// These values are shared by all bars of the process, so a switch code or rise/drop flag set
// through one bar is seen by the others.
int g_switchCode = 0;
int g_openBars = 0;
int16_t g_upFlag = 0;
int16_t g_downFlag = 0;
RECT g_barRect{0, 0, 0, 0};

// The initialiser runs for its side effect: it registers the exit procedure that puts the shared
// state back to its starting values.
const bool kRegistered = [] {
  lsysRegisterExitProc([] {
    g_switchCode = 0;
    g_openBars = 0;
    g_upFlag = g_downFlag = 0;
    g_barRect = RECT{0, 0, 0, 0};
  });
  return true;
}();

}  // namespace

Acd_RootBaseDlg::Acd_RootBaseDlg(bool routeSide) {
  if (routeSide) {
    m_switcher = std::make_unique<Acd_RouteCmdLineBase>();
  } else {
    m_switcher = std::make_unique<Acd_ReibaiCmdLineBase>();
  }
}

// The destructor is pure virtual in the class but still needs this body, because destructors of
// derived bars call it.
Acd_RootBaseDlg::~Acd_RootBaseDlg() = default;

int Acd_RootBaseDlg::GetKindCode(int index) { return index >= 0 && index <= 4 ? index + 1 : 0; }
// An unknown code also gives 0, which is a valid index, so callers that must tell "none" apart
// have to test the code first.
int Acd_RootBaseDlg::GetKindIndex(int code) { return code >= 1 && code <= 5 ? code - 1 : 0; }

// Hands a waiting first point over as the argument text, then posts the other command. The kind
// code is recorded only once posting succeeds, so index 2 leaves code 3; a failure clears the
// switch state.
bool Acd_RootBaseDlg::PostSwitchCommand(int index) {
  if (!m_switchEnabled) return false;
  if (pendingSet) {
    double angle = 0, distance = 0;
    acmdGetAngleToCoordAxis(pendingSheet, &pendingPoint, &angle, &distance);
    char buf[128];
    // An angle of 45 and a distance of 1200 become "^45.000000,1200.000000".
    std::snprintf(buf, sizeof(buf), "^%f,%f", angle, distance);
    m_switcher->argText = buf;
    // The point is used up before posting, so a later switch does not convert it again.
    pendingSet = 0;
  }
  if (m_switcher->PostCommandLine()) {
    g_switchCode = GetKindCode(index);
    return true;
  }
  ResetSwitch();
  return false;
}

void Acd_RootBaseDlg::ResetSwitch() {
  m_switcher->ClearPosted();
  g_switchCode = 0;
}

int Acd_RootBaseDlg::GetSwitchCode() { return g_switchCode; }
void Acd_RootBaseDlg::SetSwitchCode(int code) { g_switchCode = code; }

// Code 3 sets the index to 2 and returns true; code 5 sets it to 4 and returns false. With code 0
// the index is left as it was and the result is true.
bool Acd_RootBaseDlg::GetSwitchedIndex(int* index) {
  if (g_switchCode != 0 && index) *index = GetKindIndex(g_switchCode);
  return g_switchCode != 5;
}

void Acd_RootBaseDlg::PostHostCommand() { m_switcher->PostCommandId(); }

void Acd_RootBaseDlg::AddOpenBar() { ++g_openBars; }
// Each call must match one AddOpenBar, since IsNoBarOpen tests for exactly 0.
void Acd_RootBaseDlg::RemoveOpenBar() { --g_openBars; }
int Acd_RootBaseDlg::GetOpenBarCount() { return g_openBars; }
bool Acd_RootBaseDlg::IsNoBarOpen() { return g_openBars == 0; }

void Acd_RootBaseDlg::SetUpFlag(int16_t v) { g_upFlag = v; }
void Acd_RootBaseDlg::SetDownFlag(int16_t v) { g_downFlag = v; }
int16_t Acd_RootBaseDlg::GetUpFlag() { return g_upFlag; }
int16_t Acd_RootBaseDlg::GetDownFlag() { return g_downFlag; }

int Acd_RootBaseDlg::GetUpDownMode() {
  if (g_upFlag == 0 && g_downFlag == 0) return 0;
  if (g_upFlag == 1 && g_downFlag == 0) return 1;
  if (g_upFlag == 0 && g_downFlag == 1) return 2;
  // Reached with both flags set, and also when either flag holds a value other than 0 or 1.
  return 3;
}

void Acd_RootBaseDlg::ClearUpDownMode() { g_upFlag = g_downFlag = 0; }

void Acd_RootBaseDlg::ShareBarRect(ADL_CDialog* dlg) {
  // Passes the address of the one static rectangle, which outlives every dialog.
  if (dlg) dlg->SetRectPtr(&g_barRect);
}

Acd_RootUpDown::~Acd_RootUpDown() = default;

// Keys are matched by item position, so keys[i] must be filled for item i. With duplicates the
// first wins, and items past the 60th are not searched.
int ARot_CComboBox::SelectByData(int8_t key, int defaultIndex) {
  int n = GetCount();
  if (n > kMaxItems) n = kMaxItems;
  for (int i = 0; i < n; ++i) {
    if (keys[i] == key) return SetCurSel(i);
  }
  return SetCurSel(defaultIndex);
}

void acdFillRunKindCombo(ADL_CDialog* dlg, int comboId) {
  dlg->ComboReset(comboId);
  // The order fixes the indexes used by GetKindCode and acdRouteKindAllows, so 配管 is index 2 and
  // code 3.
  for (const char* k : {"角ダクト", "丸ダクト", "配管", "ドレネジ", "冷媒管"}) dlg->ComboAdd(comboId, k);
}

// Takes the combo index, not the 1-based code. Categories 24 and 21 belong to kinds 3 and 4 alone,
// so kind 2 refuses both, while kinds 0 and 1 accept any category.
bool acdRouteKindAllows(int runKind, uint8_t category) {
  switch (runKind) {
    case 2:
      return category != 21 && category != 24;
    case 3:
      return category == 24;
    case 4:
      return category == 21;
    default:
      return true;
  }
}

BGB_CZum* acdZumFromId(int16_t zid) { return bgbZidToPtr(zid ? zid : BGB_sCSys.curZid); }
