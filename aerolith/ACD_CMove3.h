// The base-position bar of the member alignment ("bedit 505"): which point of each aligned figure
// comes onto the cross line, one end ("①"), the centre ("②") or the other end ("③").
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "aif_figdraw.h"

constexpr int ACD_CMOVE3_TEMPLATE = 4545;
// The bar's image: the valve picture of the host's part image file.
constexpr const char* ACD_CMOVE3_IMAGE_FILE = "Bzi_Img0.ncp";
constexpr const char* ACD_CMOVE3_IMAGE = "IMG_VLV";
// The image cannot be shown.
constexpr uint32_t ACD_CMOVE3_MSG_NO_IMAGE = 0x500400A5;
enum : int {
  IDC_CMOVE3_IMAGE = 1664,
  IDC_CMOVE3_FIRST = 3235,
  IDC_CMOVE3_CENTRE = 3236,
  IDC_CMOVE3_LAST = 3237,
};

class ACD_CMove3 : public ADL_CDialog {
 public:
  explicit ACD_CMove3(HWND parent);
  double m_dImageAngle = 0.0;   // the reference figure's plan direction, for the bar's image
  int32_t m_nBase = -1;         // 0 "①", 1 "②", 2 "③"

  BOOL OnInitDialog() override;
  // Draws the image (turned by the image angle); when it cannot be shown, says so and gives false.
  bool DrawImage();
  const AIF_CFigDrawStatic& Image() const { return m_image; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  AIF_CFigDrawStatic m_image;
};
