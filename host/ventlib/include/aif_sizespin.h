// The spins of the size bars, each bound to a spin control of a dialog and to the edit beside it
// (its buddy). AIF_CFloorLevelSpinButton steps a level (FL) by a given step within -1000000 to
// 1000000; AIF_CDuctSizeSpinButton steps a size by its duct type, to the next whole step of the
// rounding steps of the drawing's initial settings (a rectangular side, type 0, by its steps
// below and from its threshold; a round duct's diameter, type 1, by the steps of its three
// ranges; 50 without settings), and takes no step for type -1 (a size the spin does not step).
#pragma once
#include <cstdint>

#include "adl_dialog.h"

class ZGB_CShoki;

class AIF_CSizeBarSpin {
 public:
  // Binds the spin to control `id` of the dialog, and to the edit `buddy`.
  void SubclassDlgItem(int id, ADL_CDialog* dlg, int buddy) {
    m_id = id;
    m_dlg = dlg;
    m_buddy = buddy;
  }
  void SetBuddy(int buddy) { m_buddy = buddy; }
  int GetBuddy() const { return m_buddy; }
  int Id() const { return m_id; }
  // The whole number the buddy shows (0 when it shows none).
  long BuddyValue() const;
  void SetBuddyValue(long v);

 protected:
  ADL_CDialog* m_dlg = nullptr;
  int m_id = 0;
  int m_buddy = 0;
};

class AIF_CFloorLevelSpinButton : public AIF_CSizeBarSpin {
 public:
  // The level shown, and a new one.
  double GetHeight() const { return static_cast<double>(BuddyValue()); }
  void SetHeight(double level);
  // One step up (`up` 1) or down from the level shown; 0 when the step would leave the range
  // (nothing changes).
  int Step(double step, int up);
};

class AIF_CDuctSizeSpinButton : public AIF_CSizeBarSpin {
 public:
  void SetShoki(const ZGB_CShoki* shoki) { m_shoki = shoki; }
  // 0 a rectangular side, 1 a round duct's diameter, -1 a size not stepped.
  void SetDuctType(int type) { m_type = type; }
  int GetDuctType() const { return m_type; }
  int16_t GetSize() const { return static_cast<int16_t>(BuddyValue()); }
  void SetSize(int16_t size) { SetBuddyValue(size); }
  // Hides the spin alone; its buddy stays as it is.
  void HideSpinOnly();
  void ShowSpin();
  // One step up or down from the size shown: the new size, or the size shown when there is no
  // step (type -1, or past the end of the range 0 to 32767).
  int16_t Step(int up);

 private:
  const ZGB_CShoki* m_shoki = nullptr;
  int m_type = 0;
};
