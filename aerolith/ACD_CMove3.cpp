// The base-position bar of the member alignment (see ACD_CMove3.h).
#include "ACD_CMove3.h"

#include "framekit.h"

namespace {

using K = ADL_CtlKind;
// The three radios need consecutive ids in this order, since DDX_Radio turns the position in the
// group into m_nBase.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "基準位置(&B)", 7, 7, 95, 79, false, nullptr, false},
    {IDC_CMOVE3_IMAGE, K::Static, "", 13, 19, 51, 61, false, nullptr, false},
    {IDC_CMOVE3_FIRST, K::Radio, "①", 76, 27, 23, 10, false, nullptr, false},
    {IDC_CMOVE3_CENTRE, K::Radio, "②", 76, 44, 23, 10, false, nullptr, false},
    {IDC_CMOVE3_LAST, K::Radio, "③", 76, 61, 23, 10, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 108, 71, 36, 15, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CMOVE3_TEMPLATE, nullptr, 151, 93, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CMove3::ACD_CMove3(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent) {}

// Each opening starts at "②", whatever the caller put in m_nBase; the closing UpdateData(FALSE)
// brings that onto the radios. m_dImageAngle must be set before the dialog opens, as it is read
// here once.
BOOL ACD_CMove3::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_nBase = 1;
  // The image shows the reference figure's direction; a bar without it still works.
  m_image.SubclassDlgItem(IDC_CMOVE3_IMAGE, this);
  m_image.SetCompfileName(ACD_CMOVE3_IMAGE_FILE);
  m_image.SetCompAngle(m_dImageAngle);
  DrawImage();
  UpdateData(FALSE);
  return TRUE;
}

bool ACD_CMove3::DrawImage() {
  // Only a result of 1 counts as drawn.
  if (m_image.DrawComp(ACD_CMOVE3_IMAGE) == 1) return true;
  if (bmsgSet(ACD_CMOVE3_MSG_NO_IMAGE, 4, nullptr, 0)) bmsgDispMsgBox(0);
  return false;
}

void ACD_CMove3::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  // DDX_Radio works on an int, so the member goes through a local, which serves both directions of
  // the exchange.
  int base = m_nBase;
  DDX_Radio(pDX, IDC_CMOVE3_FIRST, base);
  m_nBase = base;
}
