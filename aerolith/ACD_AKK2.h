// The outlet placement panel of "akiki" (captionless, in the command bar): air outlets laid out
// in rows and columns over the picked area so that the area's total air volume (area x ceiling
// height x air changes) is shared by the outlets, each at most its standard air volume;
// previewed while the panel is open and placed, with their boxes, when the step ends.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;

constexpr int ACD_AKK2_TEMPLATE = 4259;
enum : int {
  IDC_AKK2_ROWS = 1339,
  IDC_AKK2_COLS = 1340,
  IDC_AKK2_COUNT = 1341,
  IDC_AKK2_CEILING = 1354,
  IDC_AKK2_TOTAL_AIR = 1707,
  IDC_AKK2_AIR_EACH = 1708,
  IDC_AKK2_AREA = 1347,
  IDC_AKK2_UNIT = 1710,
  IDC_AKK2_TOTAL_UNIT = 1711,
  IDC_AKK2_METHOD = 1333,
  IDC_AKK2_KIND = 1337,
  IDC_AKK2_SIZE = 2043,
  IDC_AKK2_BOX = 1342,
  IDC_AKK2_FREE_L = 1817,
  IDC_AKK2_FREE_W = 1818,
  IDC_AKK2_BOX_L = 1682,
  IDC_AKK2_BOX_W = 1348,
  IDC_AKK2_BOX_H = 1344,
  IDC_AKK2_BOX_BOTTOM = 3586,
  IDC_AKK2_SETTINGS = 1314,
  IDC_AKK2_ROTATE = 1334,
  IDC_AKK2_SHIFT = 1335,
};

// One size of an outlet kind: its name, default box (L, W, H), maximum and standard air volume
// per outlet (m³/h; per ㎡ of face for the free-size kinds), the host model index, the outlet's
// face length and width (mm) and its height (mm: the host's dimension entry for the list kinds,
// 80 for the free sizes), by which the outlet stands above the ceiling and the box's lower end
// is checked.
struct tagACD_AkiOutletSize {
  std::string name;
  int32_t boxL, boxW, boxH;
  int32_t maxAir, stdAir;
  int32_t model;
  int32_t length = 1000, width = 1000;
  int32_t height = 0;
};
// One outlet kind: its name, part-code pattern, host outlet kind, size mode (0 neck size, 1 line
// size, 3 free size), the size shown first and its sizes.
struct tagACD_AkiOutletKind {
  const char* name;
  const char* pattern;
  uint8_t hostKind;
  uint8_t sizeMode;
  int16_t showSize;
  std::vector<tagACD_AkiOutletSize> sizes;
};
// The kind table with its rows' template values (the boxes before the default box-size master is
// asked, no heights); each outlet bar builds its own tables from it.
const std::vector<tagACD_AkiOutletKind>& acdAkiOutletKinds();
// The part code of an outlet of a kind and size, with its box variant when `box` is set.
std::string acdAkiOutletCode(const tagACD_AkiOutletKind& kind, int size, bool box);

class B_CListForm;
class ZCO_CCompDisp;

class ACD_AKK2 : public ADL_CDialog {
 public:
  ACD_AKK2();
  ~ACD_AKK2() override;

  void SetArea(double x1, double y1, double x2, double y2, double angle);
  int TakeValues();
  // Bit 0 erases the preview; 0x10 or 0x20 previews the layout.
  void PreviewLayout(int flags);
  // The forms one outlet is previewed with, about its base point and turned by the outlet angle:
  // the plan outline of the current outlet part (at its free size) and, with a box, the box's
  // outline; false when the part cannot be loaded from the equipment component file.
  bool BuildOutletForms(B_CListForm* list);
  // 0x10 or 0x20: places the outlets (and their boxes).
  void PlaceLayout(int flags);
  BOOL DestroyWindow() override;
  uint32_t StdAirPerOutlet() const;
  uint32_t MaxAirPerOutlet() const;
  // The bar's kind table, built when the bar is: each list size's default box from the default
  // box-size master "TanBxSzS.kmt" (the template box when the master has none) and its height
  // from the host's dimension table. The settings sheet lists it.
  std::vector<tagACD_AkiOutletKind> m_kinds;

  uint32_t m_nRows = 0, m_nCols = 0, m_nCount = 0, m_nMinCount = 0;
  int32_t m_nMethod = 0;
  double m_dCeiling = 0, m_dCeilingAtOpen = 0, m_dArea = 0, m_dAirChanges = 10;
  uint32_t m_nTotalAir = 0;
  int16_t m_nKind = 0, m_nSize = 0, m_nBoxMode = 1;
  int32_t m_nFreeL = 400, m_nFreeW = 300;
  int32_t m_boxL = 0, m_boxW = 0, m_boxH = 0;   // the box of the outlets placed
  uint8_t m_bBoxBottomSet = 0;
  double m_dBoxBottom = 0;
  int16_t m_bShowInfo = 0, m_bShowBoxSize = 1;
  // Where the bar was when its window last closed (left -1: nowhere yet); the command keeps it
  // between bars and the bar reopens there.
  RECT m_rcSaved{-1, 0, 0, 0};
  uint8_t m_bUnitCMH = 0;
  double m_dAngle = 0, m_dMinX = 1e50, m_dMinY = 1e50, m_dMaxX = -1e50, m_dMaxY = -1e50;
  double m_dAreaW = 0, m_dAreaH = 0;
  double m_dOutletAngle = 0;
  int16_t m_bShift = 0;   // 寄り: a single line of line outlets at three quarters instead of one
  int16_t m_zid = 0;
  std::vector<B_FigNode*> m_placed;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The equipment component file of the outlets, and the current outlet's part loaded from it at
  // its free size (false when the file has no such part).
  static std::string OutletFile();
  void BuildOutletTables();
  // The height of the current size row (mm).
  double CurrentHeight() const;
  bool LoadOutletPart(ZCO_CCompDisp* outlet) const;
  bool Relayout();
  bool RecountLayout();
  void FillSizeLists();
  void SelectSize();
  void CheckAirEach(int id);
  void ShowValues();
  void OpenSettings();
  void PlaceInfo(BGB_CSheet* sheet);
  void ShowCount(const char* format);
  void ComputeTotal();
  void EnableBox();
  void ShowKindControls();
  void FreeSizeTyped(int id);
  void BoxSizeTyped(int id);
  void BoxBottomTyped();
  int32_t* BoxMember(int id);
  // The cells of the layout in drawing coordinates.
  std::vector<tagRPT> Cells() const;
  // Whether the layout is a single line of line outlets along the area (the case of "寄り").
  bool SingleLine() const;

  uint8_t m_bCheckArmed = 0;
  // Set only while the air-per-outlet check moves the focus back to the edit that lost it: a
  // layout asked for meanwhile (by the focus change) does nothing.
  uint8_t m_bSuppress = 0;
  bool m_busy = false;
};
