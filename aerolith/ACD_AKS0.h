// The settings sheets of the placement panels of "akiki" ("設定ダイアログ"): for the ceiling units
// the reference loads ("基準熱負荷設定"), the unit tables ("機器能力一覧") and the information text
// ("情報表示"); for the outlets the outlet tables ("制気口一覧"), the information block and the
// air changes ("換気回数"). The panels hand their values to the pages and take them back on OK.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_AKK1.h"
#include "ACD_AKK2.h"
#include "adl_page.h"
#include "bdl_sheet.h"

class ACD_AKS1 : public ADL_CPropertyPage {
 public:
  ACD_AKS1();
  double m_dCoolRef = 0, m_dHeatRef = 0;   // in the display unit
  uint8_t m_bUnitKcal = 0;
  BOOL OnKillActive() override;
  BOOL OnApply() override;

 protected:
  BOOL OnInitDialog() override;

 private:
  bool Take();
  long m_shownCool = 0, m_shownHeat = 0;
};

class ACD_AKS3 : public ADL_CPropertyPage {
 public:
  ACD_AKS3();
  uint8_t m_bUnitKcal = 0;
  int32_t m_nKind = 0;
  int16_t m_nDirection = 0;
  // The bar's two unit tables (heat-pump multi, fan-coil), lent for the sheet's run.
  const std::vector<tagACD_AkiUnit>* m_pTables = nullptr;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void Fill();
};

class ACD_AKS6 : public ADL_CPropertyPage {
 public:
  ACD_AKS6();
  uint8_t m_bUnitCMH = 0;
  // The outlet bar's kind table, lent for the sheet's run.
  const std::vector<tagACD_AkiOutletKind>* m_pKinds = nullptr;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void Fill(int kind);
};

class ACD_AKS7 : public ADL_CPropertyPage {
 public:
  ACD_AKS7();
  int32_t m_bShowInfo = 0, m_bShowBoxSize = 0, m_bBoxSizeShown = 0;
  BOOL OnApply() override;

 protected:
  BOOL OnInitDialog() override;
};

class ACD_AKS8 : public ADL_CPropertyPage {
 public:
  ACD_AKS8();
  double m_dAirChanges = 10;
  BOOL OnKillActive() override;
  BOOL OnApply() override;

 protected:
  BOOL OnInitDialog() override;

 private:
  bool Take();
};

// The sheet of the ceiling-unit panel.
class ACD_AKS0 : public BDL_CPropertySheet {
 public:
  explicit ACD_AKS0(CWnd* parent);
  ACD_AKS1 m_loads;
  ACD_AKS3 m_units;
  ACD_AKS7 m_info;
};

// The sheet of the outlet panel.
class ACD_AKS4 : public BDL_CPropertySheet {
 public:
  explicit ACD_AKS4(CWnd* parent);
  ACD_AKS6 m_outlets;
  ACD_AKS7 m_info;
  ACD_AKS8 m_air;
};
