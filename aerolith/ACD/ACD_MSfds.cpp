// The flexible-duct bend-radius page of the master maintenance.
#include "ACD_MSfds.h"

#include <cstdlib>
#include <cstring>

#include "ACD_MSMT.h"
#include "codekit.h"
#include "framekit.h"

namespace {
constexpr int kAll = 3856, kEach = 3857, kList = 3872;
constexpr int kAllMaxR = 3863, kAllPhi = 3865, kAllBelow = 3867, kAllFrom = 3868;
constexpr int kKindMaxR = 3878, kKindPhi = 3880, kKindBelow = 3882, kKindFrom = 3884;

// Pairs a spin with its edit. lo and hi repeat the limits of the DDV calls in DoDataExchange, so a
// limit has to change in both places; common says which half of the page the pair belongs to.
struct SpinDef {
  int spin, edit, lo, hi;
  bool common;
};
// A row's index is also its index in m_spins, and the loops in OnInitDialog and OnSpin run to 8,
// so a new row touches those as well. The φ rows stop at 32700 because m_allPhi and m_kindPhi are
// short, which ends at 32767.
const SpinDef kSpins[8] = {
    {3864, kAllMaxR, 1, 1000000, true},   {3866, kAllPhi, 1, 32700, true},
    {3869, kAllBelow, 0, 1000000, true},  {3870, kAllFrom, 0, 1000000, true},
    {3879, kKindMaxR, 1, 1000000, false}, {3881, kKindPhi, 1, 32700, false},
    {3883, kKindBelow, 0, 1000000, false}, {3885, kKindFrom, 0, 1000000, false},
};
// No thousands separators, since OnSpin reads the edit with atol, which would take "1,000" as 1.
// UDS_AUTOBUDDY is not set, so a spin gets its edit from SetBuddy in OnInitDialog.
constexpr DWORD kSpinStyle = UDS_SETBUDDYINT | UDS_NOTHOUSANDS | UDS_ALIGNRIGHT;

// WS_GROUP on the first radio button and not on the second puts both in one group, so Windows
// clears one when the other is clicked. The combo box has no CBS_SORT: its positions keep the
// order in which OnInitDialog adds the names, and m_shown relies on that.
HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_FLEXDUCT), "", WS_CHILD, {
    {kAll, WC_BUTTONA, "フレキダクト全て", BS_AUTORADIOBUTTON | WS_GROUP, false, {}, {7, 7, 80, 10}},
    {-1, WC_STATICA, "最大R：", 0, false, {}, {14, 22, 30, 10}},
    {kAllMaxR, WC_EDITA, "", 0, false, {}, {50, 20, 50, 12}},
    {3864, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {100, 20, 10, 12}},
    {3860, WC_BUTTONA, "最小R", BS_GROUPBOX, false, {}, {14, 36, 140, 50}},
    {-1, WC_STATICA, "φ", 0, false, {}, {20, 48, 10, 10}},
    {kAllPhi, WC_EDITA, "", 0, false, {}, {32, 46, 40, 12}},
    {3866, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {72, 46, 10, 12}},
    {kAllBelow, WC_EDITA, "", 0, false, {}, {20, 66, 40, 12}},
    {3869, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {60, 66, 10, 12}},
    {-1, WC_STATICA, "未満", 0, false, {}, {72, 68, 20, 10}},
    {kAllFrom, WC_EDITA, "", 0, false, {}, {94, 66, 40, 12}},
    {3870, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {134, 66, 10, 12}},
    {-1, WC_STATICA, "以上", 0, false, {}, {146, 68, 20, 10}},
    {kEach, WC_BUTTONA, "フレキダクト個別", BS_AUTORADIOBUTTON, false, {}, {7, 96, 80, 10}},
    {-1, WC_STATICA, "名称：", 0, false, {}, {14, 111, 30, 10}},
    {kList, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {50, 109, 100, 100}},
    {-1, WC_STATICA, "最大R：", 0, false, {}, {14, 127, 30, 10}},
    {kKindMaxR, WC_EDITA, "", 0, false, {}, {50, 125, 50, 12}},
    {3879, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {100, 125, 10, 12}},
    {3875, WC_BUTTONA, "最小R", BS_GROUPBOX, false, {}, {14, 141, 140, 50}},
    {-1, WC_STATICA, "φ", 0, false, {}, {20, 153, 10, 10}},
    {kKindPhi, WC_EDITA, "", 0, false, {}, {32, 151, 40, 12}},
    {3881, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {72, 151, 10, 12}},
    {kKindBelow, WC_EDITA, "", 0, false, {}, {20, 171, 40, 12}},
    {3883, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {60, 171, 10, 12}},
    {-1, WC_STATICA, "未満", 0, false, {}, {72, 173, 20, 10}},
    {kKindFrom, WC_EDITA, "", 0, false, {}, {94, 171, 40, 12}},
    {3885, UPDOWN_CLASSA, "", kSpinStyle, false, {}, {134, 171, 10, 12}},
    {-1, WC_STATICA, "以上", 0, false, {}, {146, 173, 20, 10}},
}, {0, 0, 165, 215}});
}  // namespace

ACD_CFlexductsizeMS::ACD_CFlexductsizeMS(CWnd* parent) : CDialog(ACD_TMPL_FLEXDUCT, nullptr), m_parent(parent) {}

ACD_CFlexductsizeMS::~ACD_CFlexductsizeMS() {
  // Done while m_list and m_spins still exist, as they are attached to child windows that go away
  // with the page.
  if (m_hWnd) DestroyWindow();
}

BOOL ACD_CFlexductsizeMS::CreatePage(CWnd* parent) {
  m_parent = parent;
  return Create(ACD_TMPL_FLEXDUCT, parent);
}

void ACD_CFlexductsizeMS::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

void ACD_CFlexductsizeMS::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_list);
  if (m_exchange != 2) {
    DDX_Text(pDX, kAllMaxR, m_allMaxR);
    DDV_MinMaxUInt(pDX, m_allMaxR, 1, 1000000);
    DDX_Text(pDX, kAllPhi, m_allPhi);
    DDV_MinMaxShort(pDX, m_allPhi, 1, 32700);
    DDX_Text(pDX, kAllBelow, m_allMinBelow);
    DDV_MinMaxUInt(pDX, m_allMinBelow, 0, 1000000);
    DDX_Text(pDX, kAllFrom, m_allMinFrom);
    DDV_MinMaxUInt(pDX, m_allMinFrom, 0, 1000000);
  }
  if (m_exchange != 1) {
    DDX_Text(pDX, kKindMaxR, m_kindMaxR);
    DDV_MinMaxUInt(pDX, m_kindMaxR, 1, 1000000);
    DDX_Text(pDX, kKindPhi, m_kindPhi);
    DDV_MinMaxShort(pDX, m_kindPhi, 1, 32700);
    DDX_Text(pDX, kKindBelow, m_kindMinBelow);
    DDV_MinMaxUInt(pDX, m_kindMinBelow, 0, 1000000);
    DDX_Text(pDX, kKindFrom, m_kindMinFrom);
    DDV_MinMaxUInt(pDX, m_kindMinFrom, 0, 1000000);
  }
}

BOOL ACD_CFlexductsizeMS::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_list; AddString below needs that.
  CDialog::OnInitDialog();
  for (int i = 0; i < 8; ++i) {
    m_spins[i].SubclassDlgItem(static_cast<UINT>(kSpins[i].spin), this);
    m_spins[i].SetRange32(kSpins[i].lo, kSpins[i].hi);
    m_spins[i].SetBuddy(GetDlgItem(kSpins[i].edit));
  }
  m_shown = 0;
  ZbaSupportBzi parts;
  for (int i = 0; i < m_master.GetFlexDataNum(); ++i) {
    tagZMF_MsFlexDItem* item = m_master.GetFlex(i);
    // strnlen bounds the read, so a partCode that fills its array without a closing zero still
    // gives a proper string.
    int pos = parts.GetAgrreBziCodePos(std::string(item->partCode, strnlen(item->partCode, sizeof item->partCode)).c_str());
    if (pos < 0) continue;   // kept in the master, not listed
    const char* name = parts.GetBziName(pos);
    std::memset(item->dispName, 0, sizeof item->dispName);
    std::strncpy(item->dispName, name, sizeof item->dispName - 1);
    m_list.AddString(item->dispName);
  }
  ShowData();
  return TRUE;
}

void ACD_CFlexductsizeMS::EnableByMode() {
  const bool common = CommonMode();
  for (const SpinDef& d : kSpins) {
    if (CWnd* w = GetDlgItem(d.edit)) w->EnableWindow(d.common == common);
    if (CWnd* w = GetDlgItem(d.spin)) w->EnableWindow(d.common == common);
  }
  m_list.EnableWindow(!common);
}

// Loads both halves from m_master and overwrites whatever the edits held, so edits worth keeping
// must be stored first, as MoveTo does.
void ACD_CFlexductsizeMS::ShowData() {
  m_list.SetCurSel(m_shown);
  const tagZMF_MsFlexDItem* all = m_master.GetFlexAll();
  m_allMaxR = static_cast<unsigned>(all->maxR);
  m_allPhi = all->phi;
  m_allMinBelow = static_cast<unsigned>(all->minRBelow);
  m_allMinFrom = static_cast<unsigned>(all->minRFrom);
  const tagZMF_MsFlexDItem* kind = m_master.GetHyoujiFlex(m_shown);
  m_kindMaxR = kind ? static_cast<unsigned>(kind->maxR) : 0;
  m_kindPhi = kind ? kind->phi : 0;
  m_kindMinBelow = kind ? static_cast<unsigned>(kind->minRBelow) : 0;
  m_kindMinFrom = kind ? static_cast<unsigned>(kind->minRFrom) : 0;
  CheckRadioButton(kAll, kEach, CommonMode() ? kAll : kEach);
  EnableByMode();
  m_exchange = 0;
  UpdateData(FALSE);
}

bool ACD_CFlexductsizeMS::Refresh() {
  // Only the half in use is read. The other may hold values that fail their range: with no kind
  // shown, ShowData writes 0 as the kind's maximum R, whose lower limit is 1, and a full read
  // would then refuse a correct common setting.
  m_exchange = CommonMode() ? 1 : 2;
  bool ok = UpdateData(TRUE) != FALSE;
  m_exchange = 0;
  return ok;
}

// Compares the members, not the edits, so Refresh has to run first. Equal values pass: maximum 500
// with minimums 500 and 400 gives 0, with 501 and 400 it gives 5.
int ACD_CFlexductsizeMS::CheckRadii() const {
  const bool common = CommonMode();
  unsigned maxR = common ? m_allMaxR : m_kindMaxR;
  unsigned below = common ? m_allMinBelow : m_kindMinBelow, from = common ? m_allMinFrom : m_kindMinFrom;
  return maxR >= below && maxR >= from ? 0 : 5;
}

// Range failures come out of UpdateData; the comparison of the radii follows and has its own
// message. After true the members of that half are ready for StoreInto, which checks nothing
// itself.
bool ACD_CFlexductsizeMS::Validated(bool common) {
  m_exchange = common ? 1 : 2;
  bool ok = UpdateData(TRUE) != FALSE;
  m_exchange = 0;
  if (!ok) return false;
  unsigned maxR = common ? m_allMaxR : m_kindMaxR;
  unsigned below = common ? m_allMinBelow : m_kindMinBelow, from = common ? m_allMinFrom : m_kindMinFrom;
  if (maxR >= below && maxR >= from) return true;
  acdMsmMessage(0x500400E4);
  return false;
}

// Expects Validated to have passed for the same half. The limit of 1000000 then keeps the casts to
// int32_t lossless. With no kind shown there is nothing to write to.
void ACD_CFlexductsizeMS::StoreInto(ZMF_CMsFlexD& master, bool common) const {
  tagZMF_MsFlexDItem* item = common ? master.GetFlexAll() : master.GetHyoujiFlex(m_shown);
  if (!item) return;
  item->maxR = static_cast<int32_t>(common ? m_allMaxR : m_kindMaxR);
  item->phi = common ? m_allPhi : m_kindPhi;
  item->minRBelow = static_cast<int32_t>(common ? m_allMinBelow : m_kindMinBelow);
  item->minRFrom = static_cast<int32_t>(common ? m_allMinFrom : m_kindMinFrom);
}

// A refusal leaves target as it was. Otherwise m_master takes the edits first, and target is set
// from the whole of it, not just from the half shown.
int ACD_CFlexductsizeMS::GetData(ZMF_CMsFlexD& target) {
  const bool common = IsDlgButtonChecked(kAll) == BST_CHECKED;
  if (!Validated(common)) return 0;
  StoreInto(m_master, common);
  target.Set(m_master);
  return 1;
}

// Replaces only the common setting, or only the shown kind, which is matched by part code and not
// by position. A kind that the factory file lacks stays as it is and still gives true. Only
// m_master changes here; the edits follow when ShowData is called.
bool ACD_CFlexductsizeMS::ResetToDefault() {
  ZMF_CMsFlexD factory;
  if (!zmfReadFDSMaster(&factory, ACD_CMSMenteFiles::FactoryPath("FLEXDMST").c_str())) return false;
  if (CommonMode()) {
    *m_master.GetFlexAll() = *factory.GetFlexAll();
    return true;
  }
  tagZMF_MsFlexDItem* shown = m_master.GetHyoujiFlex(m_shown);
  if (!shown) return true;
  for (int i = 0; i < factory.GetFlexDataNum(); ++i)
    if (std::strncmp(factory.GetFlex(i)->partCode, shown->partCode, sizeof shown->partCode) == 0) {
      *shown = *factory.GetFlex(i);
      break;
    }
  return true;
}

bool ACD_CFlexductsizeMS::MoveTo(int kind) {
  ZMF_CMsFlexD scratch;
  // Stores the edits under the old m_shown, which is why m_shown changes only afterwards; the
  // other way round they would land in the new kind.
  if (!GetData(scratch)) {
    // The user's choice has already moved the list selection, so it goes back to the kind still
    // shown.
    m_list.SetCurSel(m_shown);
    return false;
  }
  if (const tagZMF_MsFlexDItem* item = scratch.GetHyoujiFlex(m_shown)) m_master.SetHyoujiFlex(m_shown, *item);
  m_shown = kind;
  ShowData();
  return true;
}

// Acts only over the enabled kind list with no key or button held. The point is in screen
// coordinates like the rectangle, whose right and bottom edges lie outside it. Negative delta
// means the next kind; with 3 kinds and m_shown 2 it moves nothing and returns 1.
int ACD_CFlexductsizeMS::WheelSelect(UINT keys, int delta, int x, int y) {
  if (!m_list.IsWindowEnabled() || keys != 0) return 1;
  RECT r;
  m_list.GetWindowRect(&r);
  if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return 1;
  if (delta < 0 && m_shown < m_list.GetCount() - 1) return MoveTo(m_shown + 1) ? 1 : 0;
  if (delta > 0 && m_shown > 0) return MoveTo(m_shown - 1) ? 1 : 0;
  return 1;
}

void ACD_CFlexductsizeMS::EnableApply() {
  if (CWnd* b = m_parent ? m_parent->GetDlgItem(ACD_MSM_APPLY) : nullptr) b->EnableWindow(TRUE);
}

// Only the sign of the incoming iDelta counts. The method replaces it with the wanted step, which
// the control then adds to its position.
void ACD_CFlexductsizeMS::OnSpin(NMUPDOWN* nm) {
  int index = -1;
  for (int i = 0; i < 8; ++i)
    if (static_cast<UINT_PTR>(kSpins[i].spin) == nm->hdr.idFrom) index = i;
  if (index < 0) return;
  CString text;
  GetDlgItemText(kSpins[index].edit, text);
  long v = text.IsEmpty() ? 0 : std::atol(text.str().c_str());
  if (v < 0) v = 0;
  // The steps of the drawing's settings: two limits and three steps.
  unsigned l1 = 0, l2 = 0, s1 = 1, s2 = 1, s3 = 1;
  // Without settings both limits stay 0 and all steps 1, so the spin counts by one.
  if (ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid))) {
    l1 = static_cast<uint16_t>(shoki->marume.roundThreshold1);
    l2 = static_cast<uint16_t>(shoki->marume.roundThreshold2);
    s1 = static_cast<uint16_t>(shoki->marume.roundStep1);
    s2 = static_cast<uint16_t>(shoki->marume.roundStep2);
    s3 = static_cast<uint16_t>(shoki->marume.roundStep3);
  }
  const unsigned u = static_cast<unsigned>(v);
  const bool up = nm->iDelta > 0;
  // At a limit the two directions take different steps, so that going up and down meets the same
  // values. With limits 100 and 500 and steps 10, 50 and 100, 100 goes up to 150 and down to 90,
  // and 150 comes back down to 100.
  const unsigned step = up ? (u < l1 ? s1 : (u < l2 ? s2 : s3)) : (u <= l1 ? s1 : (u > l2 ? s3 : s2));
  // The spin counts from the value the edit shows.
  m_spins[index].SetPos32(static_cast<int>(v));
  const long p = v, s = static_cast<long>(step);
  // A step that would leave the range becomes 0 instead of being cut short: 999950 with step 100
  // and limit 1000000 stays put. An empty φ edit counts as 0, so with step 1 it goes up to 1 and
  // does not go down.
  if (up)
    nm->iDelta = p + s <= kSpins[index].hi ? static_cast<int>(s) : 0;
  else
    nm->iDelta = p - s >= kSpins[index].lo ? -static_cast<int>(s) : 0;
}

BOOL ACD_CFlexductsizeMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == kAll && code == BN_CLICKED) {
    // The auto radio button has already switched when the click arrives, while mode still holds
    // the old choice. That difference tells a real switch from a click on the button already
    // chosen.
    if (IsDlgButtonChecked(kAll) == BST_CHECKED && m_master.mode == 0 && GetDlgItem(kKindMaxR)->IsWindowEnabled()) {
      if (!Validated(false)) {
        CheckRadioButton(kAll, kEach, kEach);
        return TRUE;
      }
      // Set only after the check, because EnableByMode follows mode and a refused half has to stay
      // enabled for correction.
      m_master.mode = 1;
      StoreInto(m_master, false);
      EnableApply();
      EnableByMode();
    }
    return TRUE;
  }
  if (id == kEach && code == BN_CLICKED) {
    if (IsDlgButtonChecked(kEach) == BST_CHECKED && m_master.mode == 1 && GetDlgItem(kAllMaxR)->IsWindowEnabled()) {
      if (!Validated(true)) {
        CheckRadioButton(kAll, kEach, kAll);
        return TRUE;
      }
      m_master.mode = 0;
      StoreInto(m_master, true);
      EnableApply();
      EnableByMode();
    }
    return TRUE;
  }
  if (id == kList && code == CBN_SELCHANGE) {
    MoveTo(m_list.GetCurSel());
    return TRUE;
  }
  if (code == EN_CHANGE) {
    for (const SpinDef& d : kSpins)
      if (d.edit == id) EnableApply();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_CFlexductsizeMS::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && nm->code == UDN_DELTAPOS) {
    OnSpin(reinterpret_cast<NMUPDOWN*>(lParam));
    // Zero lets the control go on with the iDelta from OnSpin; a nonzero result would cancel the
    // move.
    if (result) *result = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}
