// The child dialogs of the insert page of the drawing-settings sheet: each shows one entry of the
// insert settings (duct spacing, pipe spacing, placement, hanging placement, refrigerant
// spacing), keeps what it showed and reads its controls back with range checks. A value out of
// range is reported with its bounds and keeps the focus on its control.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"
#include "zgb_insert.h"

class ACD_CDrawPropertyPage;

constexpr int ACD_INSPARTS1_TEMPLATE = 4630;
constexpr int ACD_INSPARTS2_TEMPLATE = 4631;
constexpr int ACD_INSPARTS3_TEMPLATE = 4632;
constexpr int ACD_INSPARTS4_TEMPLATE = 4633;
constexpr int ACD_INSREIBAI_TEMPLATE = 4677;
// A value outside its range, with the two bounds.
constexpr uint32_t ACD_MSG_INS_RANGE = 0x5004007B;
// The refrigerant form of the placement dialog.
constexpr int ACD_INS_REIBAI_PLACEMENT = 11;

// The eight 16-bit values of a placement entry.
struct ACD_InsPlacement {
  int16_t v[8];
};

// Spin stepping to the next multiple of `step` (up for a positive delta), kept in the control's
// range: the text of `edit` in `dlg`, the range of up-down `spin`.
void acdInsSpinStep(ADL_CDialog* dlg, int spin, int edit, int step, int delta);

class ACD_CInsPart : public ADL_CDialog {
 public:
  ACD_CInsPart(const ADL_DlgTemplate* tmpl, ACD_CDrawPropertyPage* page);
  int32_t index = 0;

 protected:
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // Reads of a whole number and of a decimal: stored when in [lo, hi]; otherwise, when the
  // control is shown and enabled, the range message, the focus to it and false; a hidden or
  // disabled control is neither stored nor refused.
  bool readWhole(int id, int16_t* dst, int lo, int hi);
  bool readDecimal(int id, double* dst, double lo, double hi);
  void setWhole(int id, int v);
  void markModified();
  // The up-down controls and their steps.
  virtual int stepOf(int spin) const = 0;
  ACD_CDrawPropertyPage* m_page;
};

class ACD_CInsPage_Parts1 : public ACD_CInsPart {
 public:
  explicit ACD_CInsPage_Parts1(ACD_CDrawPropertyPage* page);
  void ShowEntry(const char* caption, int idx, const ZGB_CInsertSizeTable& entry);
  int ReadEntry(ZGB_CInsertSizeTable* out);
  ZGB_CInsertSizeTable shown{};

 protected:
  ACD_CInsPage_Parts1(const ADL_DlgTemplate* tmpl, ACD_CDrawPropertyPage* page);
  BOOL OnInitDialog() override;
  int stepOf(int) const override { return 50; }
  void showRows(int count);
  virtual int thresholdCtl(int k) const;
};

class ACD_CInsPage_Parts2 : public ACD_CInsPage_Parts1 {
 public:
  explicit ACD_CInsPage_Parts2(ACD_CDrawPropertyPage* page);

 protected:
  BOOL OnInitDialog() override;
  int thresholdCtl(int k) const override;
};

class ACD_CInsPage_Parts3 : public ACD_CInsPart {
 public:
  explicit ACD_CInsPage_Parts3(ACD_CDrawPropertyPage* page);
  void ShowEntry(const char* caption, int idx, const ACD_InsPlacement& entry);
  int ReadEntry(ACD_InsPlacement* out);
  ACD_InsPlacement shown{}, shownReibai{};

 protected:
  BOOL OnInitDialog() override;
  int stepOf(int spin) const override;
};

class ACD_CInsPage_Parts4 : public ACD_CInsPart {
 public:
  explicit ACD_CInsPage_Parts4(ACD_CDrawPropertyPage* page);
  void ShowEntry(const char* caption, int idx, const ACD_InsPlacement& entry);
  int ReadEntry(ACD_InsPlacement* out);
  ACD_InsPlacement shown{};

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  int stepOf(int spin) const override;

 private:
  void enableRows(int points);
};

class ACD_CInsPage_Reibai : public ACD_CInsPart {
 public:
  explicit ACD_CInsPage_Reibai(ACD_CDrawPropertyPage* page);
  void ShowEntry(const char* caption, const ZGB_CInsertReibaiTable& entry);
  int ReadEntry(ZGB_CInsertReibaiTable* out);
  ZGB_CInsertReibaiTable shown{};

 protected:
  BOOL OnInitDialog() override;
  int stepOf(int) const override { return 50; }
};
