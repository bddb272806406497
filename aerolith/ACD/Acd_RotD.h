// The base of the route bars (route panel, refrigerant size bar, route-list bar): the switch
// between the route and the refrigerant command, the count of open bars, the rise/drop mode of
// the next run and the place the bars share; the keyed combo box of the bars; run-kind helpers.
#pragma once
#include <cstdint>
#include <memory>

#include "AcmdCmdLine.h"
#include "adl_dialog.h"
#include "figstore.h"

class Acd_RootBaseDlg {
 public:
  // routeSide: the switcher starts the refrigerant command ("reibai 501"); otherwise it starts
  // the route command ("route 501").
  explicit Acd_RootBaseDlg(bool routeSide);
  virtual ~Acd_RootBaseDlg() = 0;
  Acd_RootBaseDlg(const Acd_RootBaseDlg&) = delete;
  Acd_RootBaseDlg& operator=(const Acd_RootBaseDlg&) = delete;

  virtual int GetKindCode(int index);   // run-kind index 0..4 to code 1..5, else 0
  virtual int GetKindIndex(int code);   // code 1..5 to index 0..4, else 0

  void SetSwitchEnabled(uint8_t on) { m_switchEnabled = on; }
  uint8_t IsSwitchEnabled() const { return m_switchEnabled; }
  bool PostSwitchCommand(int index);
  void ResetSwitch();
  static int GetSwitchCode();
  static void SetSwitchCode(int code);
  bool GetSwitchedIndex(int* index);
  void PostHostCommand();

  static void AddOpenBar();
  static void RemoveOpenBar();
  static int GetOpenBarCount();
  static bool IsNoBarOpen();

  static void SetUpFlag(int16_t v);
  static void SetDownFlag(int16_t v);
  static int16_t GetUpFlag();
  static int16_t GetDownFlag();
  static int GetUpDownMode();
  static void ClearUpDownMode();

  // Gives a bar's dialog base the place that every route bar remembers.
  static void ShareBarRect(ADL_CDialog* dlg);

  Acd_Route_ReibaiCmdLineBase* Switcher() const { return m_switcher.get(); }

  // The first point of the run, handed over to the refrigerant command by route step 501.
  BGB_CSheet* pendingSheet = nullptr;
  tagRPT pendingPoint;
  uint8_t pendingSet = 0;

 private:
  std::unique_ptr<Acd_Route_ReibaiCmdLineBase> m_switcher;
  uint8_t m_switchEnabled = 0;
};

// The bare bar base used by the rise/drop command.
class Acd_RootUpDown : public Acd_RootBaseDlg {
 public:
  Acd_RootUpDown() : Acd_RootBaseDlg(true) {}
  ~Acd_RootUpDown() override;
};

// The combo box of the route bars: one signed key byte per item, at most 60 items.
class ARot_CComboBox : public ADL_CComboBox {
 public:
  static constexpr int kMaxItems = 60;
  ARot_CComboBox() { ClearKeys(); }
  void ClearKeys() {
    for (auto& k : keys) k = 0;
  }
  // Selects the first item whose key equals the key, else the default index.
  int SelectByData(int8_t key, int defaultIndex);
  int8_t keys[kMaxItems];
};

// Empties a combo and adds the five run kinds (indexes 0..4).
void acdFillRunKindCombo(ADL_CDialog* dlg, int comboId);
// Whether a usage of a category may be listed for a run kind.
bool acdRouteKindAllows(int runKind, uint8_t category);
// The drawing of an id; 0 is the current drawing.
BGB_CZum* acdZumFromId(int16_t zid);
