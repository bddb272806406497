// The sheet "部材表現変更－単複表現" of "bremake 502" and its page (template 4609): per
// display-scale band and member class, whether the class changes its representation and how
// (by the boundary size, single line, double line). One page for air-conditioning members
// ("空調") and one for sanitary members ("衛生"), each editing its own set of rows.
#pragma once
#include <string>
#include <vector>

#include "AcmdBrmk.h"
#include "adl_page.h"
#include "bdl_sheet.h"

struct ACD_BrmkClassGroup;
class ACD_CDlgBrmk02TanFukuSheet;

class ACD_CDlgBrmk02TanFukuPage : public ADL_CPropertyPage {
 public:
  ACD_CDlgBrmk02TanFukuPage();
  ACD_CDlgBrmk02TanFukuSheet* sheet = nullptr;
  bool sanitary = false;
  tagACD_BrmkTanFukuSet* set = nullptr;
  const ZGB_CShoki* shoki = nullptr;
  std::vector<int> bands;   // the bands of the page's members
  int current = 0;

  std::string PageCaption() const override;
  // Leaving the page stores its controls into the current band's row (refused for a boundary
  // out of range).
  BOOL OnKillActive() override;
  // The current band's apply bytes as the check boxes show them.
  void ShownRow(tagACD_BrmkTanFukuSet* s) const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t) override;

 private:
  std::vector<ACD_BrmkClassGroup> groups() const;
  void enableBoundary(const ACD_BrmkClassGroup& g);
  bool loading = false;
  void load();
  bool store();
};

class ACD_CDlgBrmk02TanFukuSheet : public BDL_CPropertySheet {
 public:
  ACD_CDlgBrmk02TanFukuSheet(CWnd* parent, UINT start);
  ACD_CDlgBrmk02TanFukuPage air, san;

  BOOL OnInitDialog() override;
  // OK is enabled while some class of some band of either set is ticked.
  void UpdateOk();
};
