// The pitch sizes dialog (template 4176): the four size pairs ① to ④ of the current member
// settings (width and height of a rectangular duct, or the diameter of a round duct), which the
// size bar's size button edits for a part that has no size list of its own. With "すべて同サイズ"
// checked, ② to ④ follow ① and cannot be edited.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_DPITCH_TEMPLATE = 4176;
enum : int {
  IDC_PITCH_SAME = 1095,
  IDC_PITCH_WLABEL = 1008,
  IDC_PITCH_HLABEL = 1009,
  IDC_PITCH_W1 = 1954, IDC_PITCH_W2 = 1953, IDC_PITCH_W3 = 1014, IDC_PITCH_W4 = 1015,
  IDC_PITCH_H1 = 1955, IDC_PITCH_H2 = 1956, IDC_PITCH_H3 = 1957, IDC_PITCH_H4 = 1958,
  IDC_PITCH_WSPIN1 = 1959, IDC_PITCH_WSPIN2 = 1963, IDC_PITCH_WSPIN3 = 1964, IDC_PITCH_WSPIN4 = 1965,
  IDC_PITCH_HSPIN1 = 1960, IDC_PITCH_HSPIN2 = 1966, IDC_PITCH_HSPIN3 = 1967, IDC_PITCH_HSPIN4 = 1968,
};

class ACD_DPitch : public ADL_CDialog {
 public:
  explicit ACD_DPitch(HWND parent);

  // Runs the dialog for a rectangular duct (1: widths and heights) or a round one (0: diameters).
  INT_PTR DoModal(int rectangular);
  using ADL_CDialog::DoModal;

  int16_t m_shoki[6] = {};   // the caller's values of the drawing's initial settings (kept)
  int32_t m_size[8] = {};    // in and out: W1, H1, W2, H2, W3, H3, W4, H4 (round: W1 to W4)
  int32_t m_sizeIndex = 0;   // the size bar's size index, kept for the caller
  int32_t m_allSame = 0;     // in and out: "すべて同サイズ"
  int32_t m_rect = 1;

  // Whether the four pairs are one size: ② to ④ equal to ①, or 0 or less for ③ and ④.
  static bool AllSame(const int32_t size[8], bool rectangular);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The "same" box taken: ② to ④ follow ① and are locked, or are freed.
  void TakeSame();
};
