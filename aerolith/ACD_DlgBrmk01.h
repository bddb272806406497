// The sheet "部材表現変更－単線図" of "bremake" step 501: per display-scale band and member
// class, whether the class's single-line symbol is to be changed ("表示(&D)："), whether its
// dimensions follow the member ("実寸") or are fixed ("固定"), the dimensions A, B and C, the
// single-line radius of ducts, the refrigerant-pipe radius and how reducers are drawn. One page
// for air-conditioning members ("空調"), one for sanitary members ("衛生"). The sheet's Apply
// button reads "取得(&G)": it closes the sheet so that the command can take a reference member.
#pragma once
#include <cstdint>
#include <vector>

#include "AcmdBrmk.h"
#include "adl_page.h"
#include "bdl_sheet.h"

struct B_FigNode;
struct BGB_CZum;
struct ZGB_CShoki;
class ACD_CDlgBrmk01TansenSheet;

constexpr int ACD_BRMK01_TEMPLATE = 4608;
enum : int {
  IDC_BRMK01_BAND = 3516,
  IDC_BRMK01_KIND = 3517,
  IDC_BRMK01_APPLY = 3542,
  IDC_BRMK01_MODE = 3518,
  IDC_BRMK01_A = 3524, IDC_BRMK01_A_SPIN = 3527,
  IDC_BRMK01_B = 3525, IDC_BRMK01_B_SPIN = 3528,
  IDC_BRMK01_C = 3526, IDC_BRMK01_C_SPIN = 3529,
  IDC_BRMK01_RADIUS = 3534, IDC_BRMK01_RADIUS_SPIN = 3535,
  IDC_BRMK01_REIB_CHECK = 3544,
  IDC_BRMK01_REIB = 3538, IDC_BRMK01_REIB_SPIN = 3539,
  IDC_BRMK01_REDUCER_CHECK = 3545,
  IDC_BRMK01_REDUCER = 3541,
  IDC_BRMK01_PICTURE = 1212,
  IDC_BRMK01_NOTE = 3520,
};

class ACD_CDlgBrmk01TansenPage : public ADL_CPropertyPage {
 public:
  ACD_CDlgBrmk01TansenPage();

  ACD_CDlgBrmk01TansenSheet* m_sheet = nullptr;
  BGB_CZum* m_zum = nullptr;
  const ZGB_CShoki* m_shoki = nullptr;
  std::vector<B_FigNode*> m_members;   // the page's members (its figure kind)
  int m_kind = 1;                      // 1 air-conditioning, 0 sanitary
  tagACD_BrmkTansenSet* m_set = nullptr;

  std::string PageCaption() const override { return m_kind ? "空調" : "衛生"; }
  BOOL OnKillActive() override;
  // The picture shown for the kind and mode (0 none).
  int PictureId() const { return m_picture; }
  // Writes into a copy of the page's set what its check boxes show for the selected band and
  // kind (the OK button follows them before they are stored).
  void ShownRow(tagACD_BrmkTansenSet* set) const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  int curData(int combo) const;
  void selectBand();
  void selectKind();
  void loadRow();
  void loadDimensions();
  void enableByMode();
  bool radiusCheck();
  bool dimensionCheck();
  void storeCommon();
  void storeDimensions();
  void storeMode();
  void updateOk();

  int m_band = -1, m_kindSel = -1, m_modeSel = -1;   // remembered selections (item data)
  int m_picture = 0;
  bool m_loading = false;   // controls being filled: their notifications are the program's
};

class ACD_CDlgBrmk01TansenSheet : public BDL_CPropertySheet {
 public:
  ACD_CDlgBrmk01TansenSheet(const char* caption, CWnd* parent, UINT startPage);

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL OnSheetCommand(int id) override;
  // OK is enabled while some apply byte of some band of either set is set (the current page's
  // check boxes counted as they show).
  void UpdateOk();

  ACD_CDlgBrmk01TansenPage m_air, m_san;
  tagACD_BrmkTansenSet m_airSet{}, m_sanSet{};
  BGB_CZum* m_zum = nullptr;
  const ZGB_CShoki* m_airShoki = nullptr;
  const ZGB_CShoki* m_sanShoki = nullptr;
  std::vector<B_FigNode*> m_members;
  int32_t m_take = 0;   // "取得(&G)" pressed
};
