// The flexible-duct bend-radius page of the master maintenance: one radius setting for all
// flexible ducts, or one per flexible-duct kind; a setting is a maximum R and the minimum R
// below and from a threshold diameter.
#pragma once
#include <vector>

#include "ACD_MSMT_Files.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_TMPL_FLEXDUCT = 4670;

class ACD_CFlexductsizeMS : public CDialog {
 public:
  explicit ACD_CFlexductsizeMS(CWnd* parent = nullptr);
  ~ACD_CFlexductsizeMS() override;

  void SetData(const ZMF_CMsFlexD& master) { m_master.Set(master); }
  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  // 0 accepted, 5 when a maximum R of the mode shown is below one of its minimum R values.
  int CheckRadii() const;
  // The edits into the members; false when a value is out of its range.
  bool Refresh();
  // 1 stored into the target, 0 refused.
  int GetData(ZMF_CMsFlexD& target);
  bool ResetToDefault();
  void ShowData();
  // A mouse-wheel turn over the page at a screen point: 0 when a move to the next or previous
  // kind was refused, else 1.
  int WheelSelect(UINT keys, int delta, int x, int y);
  const ZMF_CMsFlexD& Master() const { return m_master; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  bool CommonMode() const { return m_master.mode == 1; }
  void EnableByMode();
  // Refreshes and checks the values of one mode; with a message on a refusal.
  bool Validated(bool common);
  void StoreInto(ZMF_CMsFlexD& master, bool common) const;
  bool MoveTo(int kind);
  void OnSpin(NMUPDOWN* nm);
  void EnableApply();

  ZMF_CMsFlexD m_master;
  CWnd* m_parent = nullptr;
  int m_shown = 0;
  int m_exchange = 0;   // which values a refresh reads: 0 both, 1 common, 2 per kind
  CComboBox m_list;
  unsigned int m_allMaxR = 0;
  short m_allPhi = 0;
  short m_kindPhi = 0;
  unsigned int m_allMinBelow = 0, m_allMinFrom = 0;
  unsigned int m_kindMaxR = 0, m_kindMinBelow = 0, m_kindMinFrom = 0;
  CSpinButtonCtrl m_spins[8];
};
