// The master maintenance dialog: a tree of the equipment masters on the left, the page of the
// chosen master on the right. The dialog owns the master data while it is open: it loads
// every master when it opens, hands the pages pointers into that data, takes a page's edits
// back when the user leaves it, and writes the masters on OK or 適用.
#pragma once
#include <memory>
#include <string>

#include "ACD_MSMT_Files.h"
#include "bdl_dialog.h"
#include "mfc/afxcmn.h"

class ACD_CLsunpouMS;
class ACD_CTyokkansyuMS;
class ACD_CTugitenejikomiMS;
class ACD_CValvenejikomiMS;
class ACD_CFlexductsizeMS;
class ACD_CFlexkansizeMS;
class ACD_CPipeTugiteMS;

constexpr UINT ACD_TMPL_MSMENTE = 4297;
constexpr int ACD_MSM_TREE = 1964;
constexpr int ACD_MSM_FRAME = 2175;
constexpr int ACD_MSM_PLACE = 2176;
constexpr int ACD_MSM_ADD = 2193;
constexpr int ACD_MSM_DELETE = 2194;
constexpr int ACD_MSM_INIT = 2195;
constexpr int ACD_MSM_APPLY = 2196;
constexpr int ACD_MSM_HELP = 57670;
constexpr int ACD_MSM_EXPORT_CODES = 32780;
constexpr int ACD_MSM_IMPORT_CODES = 32782;

// Shows a keyed message of the master maintenance (kind 4) with an optional inserted text;
// the button pressed.
int acdMsmMessage(uint32_t code, const char* insert = nullptr);

// Moves a page onto the screen rectangle of the dialog's placeholder control (keeping the
// page's own client size), hides the placeholder and shows the page.
void acdMsmPlacePage(CWnd* page, CWnd* parent, int placeholderId);

// The initialise button: remembers whether the left mouse button is down on it.
class ACD_CMSMInitBtn : public CButton {
 public:
  int pressed = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ACD_CMSMenteBase : public BDL_CDialog {
 public:
  // The pages of the tree, by the label of their item.
  enum Page { None, Lsunpou, FlexKan, Tyokkan, PipeTugite, TugiteNej, ValveNej, FlexDuct };

  explicit ACD_CMSMenteBase(CWnd* parent);
  ~ACD_CMSMenteBase() override;

  ACD_CMSMenteFiles& Files() { return m_files; }
  CTreeCtrl& Tree() { return m_tree; }
  ACD_CMSMInitBtn& InitButton() { return m_initBtn; }
  ACD_CLsunpouMS* LsunpouPage() const { return m_lsPage.get(); }
  ACD_CTyokkansyuMS* TyokkansyuPage() const { return m_tkPage.get(); }
  ACD_CTugitenejikomiMS* TugitePage() const { return m_tnPage.get(); }
  ACD_CPipeTugiteMS* PipeTugitePage() const { return m_ptPage.get(); }
  const std::string& DialogState() const { return m_state; }
  const std::string& FileState() const { return m_fileState; }
  const std::string& CurrentLabel() const { return m_label; }
  int HelpId() const { return m_helpId; }
  // The tree item of a record code ("111"), null when none.
  HTREEITEM ItemOf(const char* code) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The session log of the dialog: the pictures its tree shows.
  std::string GetLogDetail() const override;

 private:
  struct TreeRecord {
    const char* code;
    const char* label;
    HTREEITEM item;
  };

  void LeavePage();
  void ShowPage(HTREEITEM item);
  void Restore();
  void Apply();
  // The checks of the current page at Apply and OK, with their messages; true when accepted.
  bool Validate();
  // The current page's entries into the dialog's data.
  void Collect();
  bool Write();
  void DestroyPages();
  void ReportMissing(int master);
  void ReportBad(int master);
  Page PageOfLabel(const std::string& label) const;
  // The page's first and second checks as LeavePage runs them; with `messages` the refusal is
  // shown.
  bool FirstCheck(bool messages);
  bool SecondCheck(bool messages);

  ACD_CMSMenteFiles m_files;
  CTreeCtrl m_tree;
  CButton m_frame;
  ACD_CMSMInitBtn m_initBtn;
  CImageList m_images;
  TreeRecord m_records[11];
  std::unique_ptr<ACD_CLsunpouMS> m_lsPage;
  std::unique_ptr<ACD_CTyokkansyuMS> m_tkPage;
  std::unique_ptr<ACD_CTugitenejikomiMS> m_tnPage;
  std::unique_ptr<ACD_CValvenejikomiMS> m_vnPage;
  std::unique_ptr<ACD_CFlexductsizeMS> m_fdPage;
  std::unique_ptr<ACD_CFlexkansizeMS> m_fkPage;
  std::unique_ptr<ACD_CPipeTugiteMS> m_ptPage;
  Page m_page = None;
  std::string m_state;
  std::string m_fileState;
  std::string m_label;
  std::string m_refused;
  HTREEITEM m_previous = nullptr;
  int m_helpId = static_cast<int>(ACD_TMPL_MSMENTE);
};
