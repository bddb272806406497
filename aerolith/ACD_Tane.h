// The air-outlet dialog (template 4186) and the default box-size master "TanBxSzS.kmt" it reads:
// the user chooses an outlet's kind, size, box and heights, and the placement method.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "zco_tanemo.h"
#include "zco_tanemotbl.h"

struct B_FigNode;

// The default box size of an outlet by its kind and size.
struct tagACD_BoxSizeTriple {
  int32_t l = 0, w = 0, h = 0;
};
struct tagACD_BoxSizeKind {
  int32_t sizeBaseH = 0;
  tagACD_BoxSizeTriple offset;
  std::vector<tagACD_BoxSizeTriple> list;
};

class ACD_CBoxSizeMaster {
 public:
  // Reads the file at once; a failure shows message 0x500400AF and leaves the master empty.
  ACD_CBoxSizeMaster();
  // 1 when the whole file was read (the program-file folder of the current equipment).
  int Load();
  // The default box of the record's kind and size into its box length, width and height
  // (400, 400, 250 first); 1 when the master or the fixed default gave it.
  int GetBoxSize(tagZ_FigAttrComp_Tanemo* rec) const;
  static uint8_t KatabanFromIndex(uint8_t kind, uint8_t index);
  static uint8_t IndexFromKataban(uint8_t kind, uint8_t kataban);
  // The box of a list kind (0 to 5): the LIST row of the record's size index; 0 past the rows.
  static int GetListBoxSize(tagZ_FigAttrComp_Tanemo* rec, const tagACD_BoxSizeKind& section);
  // The box of a free-size kind: the outlet's L and W and the section's base height, each plus
  // the section's OFFSET; 1.
  static int GetOffsetBoxSize(tagZ_FigAttrComp_Tanemo* rec, const tagACD_BoxSizeKind& section);

  tagACD_BoxSizeKind sections[18];
  int32_t loaded = 0;
};

// Outlet kinds: the list kinds 0 to 5, the free-size kinds (6 to 9, 12 to 19), and 10, 11, 20
// which take no box.
bool acdTanemoIsFreeSize(int kind);
bool acdTanemoNoBox(int kind);
// The size texts of a kind with a size list, in the order of its size indexes (empty for a
// free-size kind): "#12.5" ... for the anemostats, "S型-1000" ... for BL, "%2d-%d" for CL, the
// punkah louvres' "3" to "20", the nozzles' " #51" to "#500", the mushrooms' "8" to "12".
std::vector<std::string> acdTanemoSizeTexts(int kind);
// The name of an outlet kind in the outlet-kind table ("アネモＣ２" ... "マッシュルーム"), null
// for a code that names no kind.
const char* acdTanemoKindName(int kind);
// The outlet's height from the dimension table (0 for kinds 10, 11, 20 and unknown sizes).
int32_t acdTanemoOutletHeight(const ZCO_CTanemoSunpo& sunpo, const tagZ_FigAttrComp_Tanemo& rec);

enum : int {
  ACD_TANEMO_DLG_TEMPLATE = 4186,
  IDC_TANE_PLACE_LABEL = 3168,
  IDC_TANE_PLACE = 1994,
  IDC_TANE_KIND = 1975,
  IDC_TANE_SIZE_LABEL = 1993,
  IDC_TANE_SIZE = 1992,
  IDC_TANE_L_LABEL = 1985,
  IDC_TANE_L = 1976,
  IDC_TANE_W_LABEL = 1984,
  IDC_TANE_W = 1977,
  IDC_TANE_BOX = 1978,
  IDC_TANE_BOX_LABEL1 = 1987,
  IDC_TANE_BOX_LABEL2 = 1988,
  IDC_TANE_BOX_L_LABEL = 1989,
  IDC_TANE_BOX_L = 1979,
  IDC_TANE_BOX_W_LABEL = 1990,
  IDC_TANE_BOX_W = 1980,
  IDC_TANE_BOX_H_LABEL = 1991,
  IDC_TANE_BOX_H = 1981,
  IDC_TANE_BOTTOM_PLUS = 1986,
  IDC_TANE_BOTTOM = 1982,
  IDC_TANE_CEIL_PLUS = 1995,
  IDC_TANE_CEIL = 1996,
  IDC_TANE_GETINFO = 1983,
};

class ACD_TAnemoDlg : public ADL_CDialog {
 public:
  explicit ACD_TAnemoDlg(HWND parent);
  ~ACD_TAnemoDlg() override;

  int32_t m_bChange = 0;
  std::string m_strTitle;
  int32_t m_bGetInfo = 0;
  int32_t m_bHasSource = 0;
  tagZ_FigAttrComp_Tanemo* m_pTanemo;
  double m_dBoxBottom = 0;
  uint8_t m_bCeiling = 0;
  double m_dCeiling = 0;
  int32_t m_nPlace = -1;
  int32_t m_bKindKeep = 0, m_bBoxKeep = 0, m_bBottomKeep = 0, m_bCeilingKeep = 0;
  int32_t m_bKindChanged = 0, m_bSizeChanged = 0, m_bBoxChanged = 0, m_bBoxSizeChanged = 0;
  uint8_t m_nCurKind = 0;
  std::vector<B_FigNode*> m_aNodes;
  ACD_CBoxSizeMaster m_BoxMaster;
  ZCO_CTanemoSunpo m_Sunpo;
  tagZ_FigAttrComp_Tanemo m_Source{};
  int32_t m_bCommon = 0;
  // What the change mode remembers per kind group while the dialog is open: the size index, the
  // free sizes L and W, and the box texts ("-1" and -1: nothing remembered).
  struct Slot {
    int32_t index = -1;
    std::string sizeL = "-1", sizeW = "-1";
    std::string box[3] = {"-1", "-1", "-1"};
  };
  Slot m_slots[7];

  // 1 when the dialog's results say kind and size, box, box bottom and ceiling are unchanged.
  int IsUnchanged() const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  int selectedKind() const;   // item data of the kind list, 255 for none or "変更なし"
  void setByText(int id, const std::string& text);
  int FillSizeList(int kind);
  void UpdateBoxSize(int mode);
  void OnSelchangeKind();
  void OnSelchangeBox();
  void OnKillfocusBoxBottom();
  void OnKillfocusCeiling();
  void ShowSourceSize();
  void ShowSourceBoxSize();
  void ShowLevels();
  void CollectCommonOutlet();
  // The group in which picked outlets count as alike: 1 the anemostats and pans, 2 BL, 3 CL, 4
  // the free-size kinds, 5 punkah louvres, 6 nozzles, 7 mushrooms, 0 a code past the kinds.
  static int KindGroup(int kind);
  // "情報取得(&G)": the dialog ends to take its settings from an outlet picked in the drawing.
  void OnGetInfo();
  // The remembered values of the kind's group: step 1 of a kind change (with the common
  // outlet's values when nothing is shown and `common`).
  void RememberSlot(int kind, bool common);
  static int SlotOf(int kind);
  bool m_filling = false;
};
