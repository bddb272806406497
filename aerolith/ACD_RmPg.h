// The bend radius sheet of "rmnt": one page per group of parts that carry a bend radius
// (rectangular duct fittings, round duct elbows, CD and flexible pipes, refrigerant flexible
// pipes, flexible ducts). The command adds the pages of the groups it has parts of, fills their
// values, shows the sheet and reads the values back; each page checks its entries before it
// can be left.
#pragma once
#include <cstdint>
#include <string>

#include "adl_page.h"
#include "bdl_sheet.h"

struct B_FigNode;

constexpr int ACD_RMNT_TEMPLATE = 4523;
constexpr int ACD_RMNT_CURVATURE = 3123;   // check box "曲率で入力"
constexpr int ACD_RMNT_LABEL1 = 3124;
constexpr int ACD_RMNT_LABEL2 = 3125;
constexpr int ACD_RMNT_EDIT1 = 3126;
constexpr int ACD_RMNT_EDIT2 = 3127;
constexpr int ACD_RMNT_PAGES = 5;

// Message of an entry out of its range (with the two bounds) and of an entry that is no number.
constexpr uint32_t ACD_MSG_RMNT_RANGE = 0x500400BF;
constexpr uint32_t ACD_MSG_RMNT_DIGITS = 0x5004000C;

class ACD_CRmntPage : public ADL_CPropertyPage {
 public:
  ACD_CRmntPage();

  int32_t pageKind = -1;      // 0 .. 4, set by the sheet
  int32_t twoR = 0;           // page 0: the part has two radii (row 2 in use)
  double r1 = 0, r2 = 0;      // the values shown and taken; 0: no value
  B_FigNode* sample = nullptr;   // the part whose sizes convert lengths and ratios
  int32_t curvature = 0;      // the curvature box's state
  std::string text1, text2;   // the entries' texts

  std::string PageCaption() const override;
  BOOL OnKillActive() override;
  // The curvature box clicked: the entries are converted between lengths and ratios.
  void OnCheckCurvature();
  // 1 when the page may be left (the values taken into r1 and r2); 0 after the message of the
  // first entry refused, with the focus on that entry.
  int Validate();
  void UpdateLabels();
  void FormatValues();

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void takeValues();
  void putValues();
  int refuse(uint32_t code, const char* low, const char* high, int focus);
};

class ACD_CRmntSheet : public BDL_CPropertySheet {
 public:
  ACD_CRmntSheet(const char* caption, CWnd* parent, UINT selectPage);
  ~ACD_CRmntSheet() override;
  ACD_CRmntSheet(const ACD_CRmntSheet&) = delete;
  ACD_CRmntSheet& operator=(const ACD_CRmntSheet&) = delete;

  void CreatePages();
  // Adds the pages in use (page 0 with the sheet's two-radius flag) and runs the sheet: 1 when
  // the user confirmed.
  INT_PTR DoModal() override;

  ACD_CRmntPage* pages[ACD_RMNT_PAGES] = {};
  int32_t used[ACD_RMNT_PAGES] = {};
  int32_t twoR = 0;
};
