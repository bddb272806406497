// The use-selection bar (see ACD_BChgYoto.h).
#include "ACD_BChgYoto.h"

#include <deque>

namespace {

using K = ADL_CtlKind;
// The order of the two radio buttons carries meaning: the choice is the button's index, so
// swapping the rows would swap 0 and 1.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "選択対象用途設定", 2, 2, 120, 36, false, nullptr, false},
    {IDC_BCHG_YOTO_ALL, K::Radio, "全用途", 8, 12, 50, 10, false, nullptr, false},
    {IDC_BCHG_YOTO_REFERENCE, K::Radio, "基準部材用途", 8, 24, 70, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BCHG_YOTO_TEMPLATE, nullptr, 126, 40, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The template of the bar's controls under another module's template id.
const ADL_DlgTemplate* templateWithId(int id) {
  if (id == ACD_BCHG_YOTO_TEMPLATE) return &kTemplate;
  // A deque keeps its elements in place on push_back, so template pointers handed out earlier stay
  // valid; a vector could move them. Each id is added once and then reused, and the copies share
  // kControls.
  static std::deque<ADL_DlgTemplate> others;
  for (const ADL_DlgTemplate& t : others)
    if (t.id == id) return &t;
  others.push_back(kTemplate);
  others.back().id = id;
  return &others.back();
}

}  // namespace

ACD_CBChgYotoDlg::ACD_CBChgYotoDlg() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

ACD_CBChgYotoDlg::ACD_CBChgYotoDlg(const char* moduleName, int templateId)
    : ADL_CDialog(moduleName, 1, templateWithId(templateId), nullptr) {}

void ACD_CBChgYotoDlg::EnableTargets(int on) {
  EnableCtl(IDC_BCHG_YOTO_ALL, on != 0);
  EnableCtl(IDC_BCHG_YOTO_REFERENCE, on != 0);
}

void ACD_CBChgYotoDlg::SetTarget(int choice) {
  // Stored first, so a choice set before the window exists is kept; an open window is then
  // refreshed from it.
  m_nChoice = choice;
  if (HasWindow()) UpdateData(FALSE);
}

int ACD_CBChgYotoDlg::GetTarget() {
  // Without a window the last stored choice is returned.
  if (HasWindow()) UpdateData(TRUE);
  return m_nChoice;
}

void ACD_CBChgYotoDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  // The exchange works on a plain int and copies it back, which leaves the member unchanged when
  // the data goes to the window.
  int choice = m_nChoice;
  DDX_Radio(pDX, IDC_BCHG_YOTO_ALL, choice);
  m_nChoice = choice;
}
