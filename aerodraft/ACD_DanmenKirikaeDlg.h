// The view switching panel of the section command: a picture of the plan seen from above with
// an arrow on each side, one for each side a section can be seen from. The arrow of the side the
// section is seen from now is green, the others blue. A click on an arrow records the side and
// hands the input back to the host; Esc or Backspace (on key-up) cancels.
#pragma once
#include <cstdint>
#include "adl_dialog.h"
#include "win32/ctlimage.h"

constexpr int ACD_DANMEN_KIRIKAE_TEMPLATE = 4421;
enum : int {
  IDC_DANMEN_FRONT = 1106,   // bottom arrow (pointing up): seen from the front
  IDC_DANMEN_LEFT = 1109,    // left arrow (pointing right): seen from the left
  IDC_DANMEN_BACK = 1110,    // top arrow (pointing down): seen from the back
  IDC_DANMEN_PICTURE = 1112,
  IDC_DANMEN_RIGHT = 1113,   // right arrow (pointing left): seen from the right
};
// The choices the arrows give: 1 right side, 2 back, 3 left side, 4 front (0: cancelled).
enum : uint8_t { ACD_DANMEN_CHOICE_NONE = 0, ACD_DANMEN_CHOICE_RIGHT = 1, ACD_DANMEN_CHOICE_BACK = 2,
                 ACD_DANMEN_CHOICE_LEFT = 3, ACD_DANMEN_CHOICE_FRONT = 4 };
// The host's command that completes the pending input.
constexpr UINT ACD_CMD_COMPLETE_INPUT = 35592;
// The panel's background colour.
constexpr COLORREF ACD_DANMEN_BACKGROUND = 0x00D8E9EC;

class ACD_DanmenKirikaeDlg : public ADL_CDialog {
 public:
  ACD_DanmenKirikaeDlg();
  ~ACD_DanmenKirikaeDlg() override;

  // The side the section is seen from now (0 front, 1 right, 2 back, 3 left, -1 none), set
  // before the window is made.
  int m_nCurDir = -1;
  uint8_t GetChoice() const { return m_choice; }
  // The number of the bitmap an arrow shows (0 for another control), and of the picture's.
  UINT ArrowImage(int id) const;
  UINT PictureImage() const { return m_pictureId; }
  COLORREF Background() const { return m_background; }
  BOOL PreTranslateMessage(MSG* msg) override;
  // The brush of the panel's background for the colour requests of buttons, the panel itself
  // and static controls (CTLCOLOR_BTN, CTLCOLOR_DLG, CTLCOLOR_STATIC); the base's answer for the
  // others.
  HBRUSH OnCtlColor(HDC dc, HWND control, UINT ctlColor);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Choose(uint8_t choice);
  uint8_t m_choice = ACD_DANMEN_CHOICE_NONE;
  CButton m_right, m_back, m_left, m_front;
  CStatic m_pictureCtl;
  // The picture and the four arrows, loaded from the module's resources and owned by the panel.
  HBITMAP m_picture = nullptr, m_arrows[4] = {nullptr, nullptr, nullptr, nullptr};
  UINT m_pictureId = 0, m_arrowIds[4] = {0, 0, 0, 0};
  HBRUSH m_brush = nullptr;
  COLORREF m_background = 0;
};
