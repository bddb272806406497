// The floor-level spin of the air-conditioning panels: an up-down control over an edit that shows
// a height in display units, stepped by the drawing's level pitch and re-based when the part of a
// duct the height gives (its centre, top or bottom) changes.
#pragma once

class ADL_CDialog;

class AIF_CFloorLevelSpinButton {
 public:
  // Takes over the up-down control `spinId` of a dialog, its buddy being the edit `buddyId`.
  void SubclassDlgItem(ADL_CDialog* dlg, int spinId, int buddyId);
  int SpinId() const { return m_spin; }
  int BuddyId() const { return m_buddy; }
  // Shows a height with the given number of decimals (the edit notifies its change).
  void SetHeight(double height, int decimals);
  double GetHeight() const;
  // Re-bases the shown height from one reference of a duct of height `ductHeight` to another (0
  // the centre, 1 the top, 2 the bottom): the same place of the duct read from the new reference.
  void SetHBaseOffset(double ductHeight, int oldIndex, int newIndex);
  // One step of the arrows: up (1) or down (0) by `count` level pitches; `floorSetting` is the
  // drawing's level pitch (1 when 0 or less). A height between two multiples of the pitch first
  // goes to the neighbouring multiple. `mode` is kept for the callers' sake.
  void SpinData(int up, int mode, int count, int floorSetting);

 private:
  ADL_CDialog* m_dlg = nullptr;
  int m_spin = 0;
  int m_buddy = 0;
};
