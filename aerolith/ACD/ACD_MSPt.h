// The pipe and joint kinds page of the master maintenance: per usage the straight-pipe kinds
// that may be used, and per usage and pipe kind the joint kinds, kept as rows of the
// straight-pipe/joint kind master; and that master as a fixed-column text file.
#pragma once
#include <string>

#include "ACD_MSMT_Files.h"
#include "mfc/afxwin.h"
#include "zflcode.h"

constexpr UINT ACD_TMPL_PIPETUGITE = 4526;

class ACD_CPipeTugiteMS : public CDialog {
 public:
  explicit ACD_CPipeTugiteMS(CWnd* parent = nullptr);
  ~ACD_CPipeTugiteMS() override;

  void SetData(const B_CAEAR<tagZMF_PTMaster>& rows, int count);
  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  int GetData(B_CAEAR<tagZMF_PTMaster>& target) const;
  int ResetToDefault();
  // The text file of the master (commands 32780 and 32782); the message shown.
  uint32_t ExportText();
  uint32_t ImportText();
  // Another master file of this kind, chosen in the host's file dialog: written from the page's
  // rows, or read into the page (a file that cannot be read leaves the page as it was). The
  // message shown, 0 when none.
  uint32_t ExportMaster();
  uint32_t ImportMaster();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowUsage(const std::string& usage);
  void ShowJoints(const std::string& usage, const std::string& pipe);
  std::string CurrentUsage() const;
  std::string Selected(const CListBox& list, bool joint) const;
  void AddPipe();
  void RemovePipe();
  void AddJoint();
  void RemoveJoint();
  void EnableApply();
  void SelectFirstUsageOf(const tagZMF_PTMaster* first);

  B_CAEAR<tagZMF_PTMaster> m_rows{50, 10};
  int m_count = 0;
  B_CAEAR<tagZMF_PTMaster> m_candidates{50, 10};
  ZFL_CYotoCode m_yoto{static_cast<int16_t>(-1)};
  ZFL_CPipeCode m_pipes{static_cast<int16_t>(-1)};
  ZFL_CTugiteCode m_joints{static_cast<int16_t>(-1)};
  CWnd* m_parent = nullptr;
  CComboBox m_usage, m_pipeOfJoints;
  CListBox m_pipeIn, m_pipeOut, m_jointIn, m_jointOut;
};

// The text file of the straight-pipe/joint kind master: "APTMS.txt" in the master folder.
std::string acdPipeTugiteTextPath();
