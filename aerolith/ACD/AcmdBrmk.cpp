// "bremake", step 502 (部材表現変更－単複表現): the user selects members and presses Enter; the sheet
// "部材表現変更－単複表現" shows, per display-scale band and member class, whether the class is to be
// switched and how: "境界径に依存" (single line up to the boundary size, double line above it),
// "単線図" or "複線図". On OK each selected member whose representation changes is made again in
// it, fittings before straights, and every joint is made again. The drawing's settings are not
// changed. Step 501 (the single-line symbols) is in AcmdBrmkTansen.cpp.
#include "AcmdBrmk.h"
#include "ACD_DlgBrmk02.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ACD_BsdLib.h"
#include "ACMDBTR1.h"
#include "asl_reprcheck.h"
#include "zfg_sizechg.h"
#include "acd_dm90.h"
#include "ACD_RmPg.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRmnt.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "adl_page.h"
#include "bcmnreg.h"
#include "bdl_sheet.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBrmk");

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// Usage kinds of the drainage-type usages.
bool drainage(B_FigNode* m, const ZGB_CShoki* shoki) {
  if (!shoki || (m->kind & 0xFFFF) != 0x600) return false;
  // The usage number indexes pipeYoto, so anything outside 0 to 59 is refused before the table is
  // read.
  const int16_t u = Z_CBzi(m, 1).GetBziYoto();
  if (u < 0 || u >= 60) return false;
  const uint8_t k = shoki->pipeYoto[u].code;
  return k == 0 || k == 1 || k == 24 || k == 28;
}

}  // namespace

void acmdBrmkTanFukuLoad(tagACD_BrmkTanFukuSet* set, const ZGB_CShoki* shoki) {
  *set = tagACD_BrmkTanFukuSet{};
  // Without settings the set stays at its defaults. Otherwise each class starts ticked, and
  // acmdBrmkShowTanFukuSheet() clears the ticks of classes that have no member in a band.
  if (!shoki) return;
  for (int i = 0; i < ACD_BRMK_BANDS; ++i) {
    tagACD_BrmkTanFukuRow& r = set->rows[i];
    r.applyPipe = r.applyRect = r.applyRound = 1;
    r.modePipe = shoki->general.formPipe[i];
    r.modeRect = shoki->general.formRect[i];
    r.modeRound = shoki->general.formRound[i];
    r.boundaryPipe = shoki->scaleRows[i].pipeBoundary;
    r.boundaryRect = shoki->scaleRows[i].rectBoundary;
    r.boundaryRound = shoki->scaleRows[i].roundBoundary;
  }
}

void acdOffsetChildWindow(CWnd* window, CWnd* child, int dx, int dy) {
  if (!window || !child || !child->GetSafeHwnd()) return;
  // GetWindowRect gives screen coordinates while MoveWindow wants those of the parent's client
  // area, so the rectangle is converted first. The size is unchanged and dx, dy are pixels.
  RECT r{};
  child->GetWindowRect(&r);
  window->ScreenToClient(&r);
  child->MoveWindow(int(r.left) + dx, int(r.top) + dy, int(r.right - r.left), int(r.bottom - r.top), TRUE);
}

void acmdBrmkTanFukuStore(const tagACD_BrmkTanFukuSet* set, ZGB_CShoki* shoki) {
  if (!set || !shoki) return;
  for (int i = 0; i < ACD_BRMK_BANDS; ++i) {
    // Modes and boundaries of all bands go in, ticked or not. The apply bytes stay with the set,
    // because they only pick members.
    const tagACD_BrmkTanFukuRow& r = set->rows[i];
    shoki->general.formPipe[i] = r.modePipe;
    shoki->general.formRect[i] = r.modeRect;
    shoki->general.formRound[i] = r.modeRound;
    shoki->scaleRows[i].pipeBoundary = r.boundaryPipe;
    shoki->scaleRows[i].rectBoundary = r.boundaryRect;
    shoki->scaleRows[i].roundBoundary = r.boundaryRound;
  }
}

int acdBrmkBandOf(B_FigNode* member, const ZGB_CShoki* shoki) {
  const int i = acmdSheetScaleIndex(bfigGetNodeSheet(member), shoki);
  // An index outside the bands falls back to band 0, so the result can index a set's rows
  // directly.
  return i >= 0 && i < ACD_BRMK_BANDS ? i : 0;
}

// Answers 0 to leave the member alone, 1 for single line and 2 for double line. The class comes
// from the top four bits of the kind code: 0x0000 takes the rectangular fields, 0x1000 the round
// ones and 0x2000 the pipe ones, except that drainage pipes share the rectangular fields.
int acdBrmkTanFukuWanted(B_FigNode* member, const tagACD_BrmkTanFukuRow& row) {
  if (!alive(member)) return 0;
  Z_CBzi part(member, 1);
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(member->kind & 0xFFFF, bfigGetNodeZum(member));
  uint8_t apply = 0, mode = 0;
  int16_t boundary = 0;
  bool over = false;
  switch (part.GetKindCode(1) & 0xF000) {
    case 0x0000:
      apply = row.applyRect, mode = row.modeRect, boundary = row.boundaryRect;
      // Either side above the boundary is enough, and a size equal to it is not over. With a
      // boundary of 200 a 250 x 150 duct is over, a 200 x 150 one is not.
      over = part.GetDdctSizeW(0) > boundary || part.GetDdctSizeH(0) > boundary;
      break;
    case 0x1000:
      apply = row.applyRound, mode = row.modeRound, boundary = row.boundaryRound;
      over = part.GetDspiSize(0) > boundary;
      break;
    case 0x2000:
      if (drainage(member, shoki)) apply = row.applyRect, mode = row.modeRect, boundary = row.boundaryRect;
      else apply = row.applyPipe, mode = row.modePipe, boundary = row.boundaryPipe;
      over = part.GetPipeSize(0) > boundary;
      break;
    default: return 0;
  }
  if (!apply) return 0;
  // A fixed mode wins over the size. Only mode 0 looks at `over`; a mode above 2 leaves the member
  // as it is.
  if (mode == 1 || mode == 2) return mode;
  return mode == 0 ? (over ? 2 : 1) : 0;
}

// ---- the sheet ---------------------------------------------------------------------------------

namespace {

constexpr int kTemplate = 4609;
enum : int {
  kBand = 1195,
  kRectCheck = 3547, kRectMode = 1199, kRectEdit = 1203,
  kRoundCheck = 3548, kRoundMode = 1200, kRoundEdit = 1206,
  kPipeCheck = 3550, kPipeMode = 1201, kPipeEdit = 1662,
  kDrainCheck = 3549, kDrainMode = 1810, kDrainEdit = 1812,
};

using K = ADL_CtlKind;
// The position of a line is the mode value saved in the row (0, 1, 2), so the order must match
// what acdBrmkTanFukuWanted() tests.
constexpr const char* kModes = "境界径に依存\n単線図\n複線図";
// The drainage row has the same coordinates as the round-duct row. Both cannot show there at once,
// so OnInitDialog() moves the round row away on the sanitary page.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "縮尺(&S)： 1/", 7, 8, 40, 10, false, nullptr, false},
    {kBand, K::ComboList, "", 50, 6, 60, 80, false, nullptr, false},
    {1748, K::Group, "単複表現(&E)：", 4, 24, 147, 100, false, nullptr, false},
    {kRectCheck, K::Check, "角ダクト：", 10, 38, 50, 10, false, nullptr, false},
    {kRectMode, K::ComboList, "", 62, 36, 60, 60, false, kModes, false},
    {1202, K::Static, "境界径：W", 10, 52, 40, 10, false, nullptr, false},
    {kRectEdit, K::Edit, "", 62, 50, 40, 12, false, nullptr, true},
    {kRoundCheck, K::Check, "丸ダクト：", 10, 68, 50, 10, false, nullptr, false},
    {kRoundMode, K::ComboList, "", 62, 66, 60, 60, false, kModes, false},
    {1205, K::Static, "境界径：", 10, 82, 40, 10, false, nullptr, false},
    {kRoundEdit, K::Edit, "", 62, 80, 40, 12, false, nullptr, true},
    {kPipeCheck, K::Check, "配管：", 10, 98, 50, 10, false, nullptr, false},
    {kPipeMode, K::ComboList, "", 62, 96, 60, 60, false, kModes, false},
    {1208, K::Static, "境界径：", 10, 112, 40, 10, false, nullptr, false},
    {kPipeEdit, K::ComboEdit, "", 62, 110, 40, 60, false, nullptr, true},
    {kDrainCheck, K::Check, "排水管：", 10, 68, 50, 10, true, nullptr, false},
    {kDrainMode, K::ComboList, "", 62, 66, 60, 60, true, kModes, false},
    {1811, K::Static, "境界径：", 10, 82, 40, 10, true, nullptr, false},
    {kDrainEdit, K::ComboEdit, "", 62, 80, 40, 60, true, nullptr, true},
    {1746, K::Static, "※境界径以下は単線図", 10, 132, 100, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTmpl{kTemplate, "ﾀﾞｲｱﾛｸﾞ", 155, 150, "ＭＳ Ｐゴシック", 10, kControls,
                            static_cast<int>(std::size(kControls))};

}  // namespace

// The controls of one member class on the page and the fields of a band's row they show.
struct ACD_BrmkClassGroup {
  // Member pointers let one loop load, store and test every class, whichever row fields it uses.
  int check, mode, edit;
  uint8_t tagACD_BrmkTanFukuRow::*apply;
  uint8_t tagACD_BrmkTanFukuRow::*modeField;
  int16_t tagACD_BrmkTanFukuRow::*boundary;
};

namespace {

// The air-conditioning page's classes; the sanitary page has drainage pipes in the place of
// rectangular ducts (the same fields of the row).
constexpr ACD_BrmkClassGroup kGroups[] = {
    {kRectCheck, kRectMode, kRectEdit, &tagACD_BrmkTanFukuRow::applyRect, &tagACD_BrmkTanFukuRow::modeRect,
     &tagACD_BrmkTanFukuRow::boundaryRect},
    {kRoundCheck, kRoundMode, kRoundEdit, &tagACD_BrmkTanFukuRow::applyRound, &tagACD_BrmkTanFukuRow::modeRound,
     &tagACD_BrmkTanFukuRow::boundaryRound},
    {kPipeCheck, kPipeMode, kPipeEdit, &tagACD_BrmkTanFukuRow::applyPipe, &tagACD_BrmkTanFukuRow::modePipe,
     &tagACD_BrmkTanFukuRow::boundaryPipe},
};
constexpr ACD_BrmkClassGroup kDrainGroup{kDrainCheck, kDrainMode, kDrainEdit, &tagACD_BrmkTanFukuRow::applyRect,
                                         &tagACD_BrmkTanFukuRow::modeRect, &tagACD_BrmkTanFukuRow::boundaryRect};

void updateOk(ACD_CDlgBrmk02TanFukuSheet* sheet);

}  // namespace

ACD_CDlgBrmk02TanFukuPage::ACD_CDlgBrmk02TanFukuPage() : ADL_CPropertyPage("aerolith.DLL", &kTmpl, 0) {}

std::string ACD_CDlgBrmk02TanFukuPage::PageCaption() const { return sanitary ? "衛生" : "空調"; }

// The page's classes in the order of the row's fields.
std::vector<ACD_BrmkClassGroup> ACD_CDlgBrmk02TanFukuPage::groups() const {
  std::vector<ACD_BrmkClassGroup> g(std::begin(kGroups), std::end(kGroups));
  // Only the first entry differs; ducts and general pipes keep their controls and fields on both
  // pages.
  if (sanitary) g[0] = kDrainGroup;
  return g;
}

// FALSE keeps the page active, so the user cannot leave it with a boundary that store() refuses.
BOOL ACD_CDlgBrmk02TanFukuPage::OnKillActive() { return store() ? BDL_CSheetPage::OnKillActive() : FALSE; }

BOOL ACD_CDlgBrmk02TanFukuPage::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  if (sanitary) {
    // General pipes, drainage pipes and ducts from the top: the drainage class stands in the
    // rectangular ducts' place, the ducts go to the pipes' row and the pipes to the first.
    SetCtlText(kRoundCheck, "ダクト：");
    SetCtlText(kPipeCheck, "一般配管：");
    for (int id : {static_cast<int>(kRectCheck), static_cast<int>(kRectMode), 1202, static_cast<int>(kRectEdit)})
      ShowCtl(id, false);
    for (int id : {static_cast<int>(kDrainCheck), static_cast<int>(kDrainMode), 1811, static_cast<int>(kDrainEdit)})
      ShowCtl(id, true);
    const int round[] = {kRoundCheck, kRoundMode, 1205, kRoundEdit}, pipe[] = {kPipeCheck, kPipeMode, 1208, kPipeEdit},
              rect[] = {kRectCheck, kRectMode, 1202, kRectEdit};
    for (int k = 0; k < 4; ++k) {
      // All three rectangles are read before either control moves, since each shift is the
      // difference of two original places. In template units the check boxes go from y 68 to 98
      // for ducts and from 98 to 38 for pipes.
      const RECT from = CtlRect(round[k]), to = CtlRect(pipe[k]), top = CtlRect(rect[k]);
      acdOffsetChildWindow(this, GetDlgItem(round[k]), int(to.left - from.left), int(to.top - from.top));
      acdOffsetChildWindow(this, GetDlgItem(pipe[k]), int(top.left - to.left), int(top.top - to.top));
    }
  }
  for (int b : bands) {
    const int16_t den = shoki ? shoki->scaleRows[b].scale : 0;
    // The band index travels as item data because the list position can differ from it: with bands
    // 3 and 1, position 0 is band 3.
    ComboAdd(kBand, std::to_string(den), static_cast<uintptr_t>(b));
  }
  ComboSetCurSel(kBand, 0);
  current = bands.empty() ? 0 : bands[0];
  // The pipe and drainage boundaries offered: the nominal sizes of the water pipes of the
  // sizing calculator's settings of the page's equipment.
  {
    ACD_DMeaSureDataManeger dm;
    std::string file = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
    // The sanitary page reads its sizes from the directory of equipment 6, whichever equipment is
    // current; the other page uses the current one.
    if (sanitary) {
      char equip[260] = {};
      bcmnregGetEquipDirName(6, equip, sizeof equip);
      file = std::string(BGB_sCSys.pathData.GetDir_Base()) + equip + "\\" + ACD_FMEASURE_INI;
    } else {
      file += ACD_DMEASURE_INI;
    }
    dm.SetFileName(file.c_str());
    int count = 0;
    dm.GetSizeCount(&count, ACD_DMAS_MIZU);
    // Sizes are numbered from 1, and one that cannot be read is skipped. Both boundary combos get
    // the sizes, whichever of them the page shows.
    for (int n = 1; n <= count; ++n) {
      int size = 0;
      double inner = 0;
      if (!dm.GetPipeSize(&size, &inner, n, ACD_DMAS_MIZU)) continue;
      for (int id : {static_cast<int>(kPipeEdit), static_cast<int>(kDrainEdit)}) ComboAdd(id, std::to_string(size));
    }
  }
  load();
  return TRUE;
}

// The current band's apply bytes as the check boxes show them.
void ACD_CDlgBrmk02TanFukuPage::ShownRow(tagACD_BrmkTanFukuSet* s) const {
  if (!set) return;
  tagACD_BrmkTanFukuRow& r = s->rows[current];
  // Writes to the caller's copy and takes only the ticks, so a half-typed boundary cannot disturb
  // the OK button.
  for (const ACD_BrmkClassGroup& g : groups()) r.*(g.apply) = IsCtlChecked(g.check) == 1 ? 1 : 0;
}

bool ACD_CDlgBrmk02TanFukuPage::OnCtlNotify(int id, int code, intptr_t) {
  if (code == CBN_SELCHANGE && id == kBand) {
    // The controls hold one band at a time, so the old band's values are stored before `current`
    // moves on.
    if (!store()) return true;
    const int i = ComboGetCurSel(kBand);
    current = i >= 0 ? static_cast<int>(ComboItemData(kBand, i)) : current;
    load();
    return true;
  }
  for (const ACD_BrmkClassGroup& g : groups()) {
    if (code == CBN_SELCHANGE && id == g.mode) {
      // Choosing a mode counts as wanting the class switched, so its box is ticked for the user.
      CheckCtl(g.check, 1);
      enableBoundary(g);
      updateOk(sheet);
      return true;
    }
    if ((code == EN_CHANGE || code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && id == g.edit) {
      // load() also changes the edit text, and that may raise the same notification; without the
      // flag, showing a band would tick classes whose apply byte is 0.
      if (!loading) CheckCtl(g.check, 1);
      updateOk(sheet);
      return true;
    }
    if (code == BN_CLICKED && id == g.check) {
      updateOk(sheet);
      return true;
    }
  }
  return false;
}

// Entry 0 is the mode that depends on the boundary. store() still checks the text of a disabled
// field.
void ACD_CDlgBrmk02TanFukuPage::enableBoundary(const ACD_BrmkClassGroup& g) { EnableCtl(g.edit, ComboGetCurSel(g.mode) == 0); }

void ACD_CDlgBrmk02TanFukuPage::load() {
  if (!set) return;
  loading = true;
  const tagACD_BrmkTanFukuRow& r = set->rows[current];
  for (const ACD_BrmkClassGroup& g : groups()) {
    CheckCtl(g.check, r.*(g.apply) ? 1 : 0);
    const uint8_t m = r.*(g.modeField);
    // Any mode other than 0 or 1 is shown as the third entry, and the next store() saves it as 2.
    ComboSetCurSel(g.mode, m == 0 ? 0 : m == 1 ? 1 : 2);
    SetCtlText(g.edit, std::to_string(r.*(g.boundary)));
    enableBoundary(g);
  }
  loading = false;
  updateOk(sheet);
}

// The controls into the current band's row; false (with the message) for a boundary that is
// no whole number from 0 to 9999.
bool ACD_CDlgBrmk02TanFukuPage::store() {
  if (!set) return true;
  // Work goes on in a copy, so a refusal at the second or third class leaves the row exactly as it
  // was.
  tagACD_BrmkTanFukuRow r = set->rows[current];
  for (const ACD_BrmkClassGroup& g : groups()) {
    const std::string t = CtlText(g.edit);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "20a" is refused through *end. A
    // number too large for long comes back as the largest long and fails the upper limit. What
    // passes fits the int16_t field.
    if (t.empty() || *end || v < 0 || v > 9999) {
      SetFocusCtl(g.edit);
      const char* bounds[] = {"0", "9999", nullptr};
      if (bmsgSet(ACD_MSG_RMNT_RANGE, 4, bounds, 0)) bmsgDispMsgBox(0);
      return false;
    }
    r.*(g.apply) = IsCtlChecked(g.check) == 1 ? 1 : 0;
    // A combo with no selection returns -1, which is saved as mode 0.
    r.*(g.modeField) = static_cast<uint8_t>(ComboGetCurSel(g.mode) < 0 ? 0 : ComboGetCurSel(g.mode));
    r.*(g.boundary) = static_cast<int16_t>(v);
  }
  set->rows[current] = r;
  return true;
}

BOOL ACD_CDlgBrmk02TanFukuSheet::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  UpdateOk();
  return TRUE;
}

// OK is enabled while some class of some band of either set is ticked (the current page's
// check boxes counted as they show).
void ACD_CDlgBrmk02TanFukuSheet::UpdateOk() {
  if (!air.set || !san.set) return;
  // The copies let the visible ticks be counted without storing them. A page the user has left was
  // stored by its OnKillActive(), so its set is already up to date.
  tagACD_BrmkTanFukuSet a = *air.set, b = *san.set;
  if (GetActivePage() == &air) air.ShownRow(&a);
  if (GetActivePage() == &san) san.ShownRow(&b);
  bool any = false;
  for (const tagACD_BrmkTanFukuSet* s : {&a, &b})
    for (const tagACD_BrmkTanFukuRow& r : s->rows) any = any || r.applyPipe || r.applyRect || r.applyRound;
  if (CWnd* ok = GetSheetButton(IDOK)) ok->EnableWindow(any ? TRUE : FALSE);
}

ACD_CDlgBrmk02TanFukuSheet::ACD_CDlgBrmk02TanFukuSheet(CWnd* parent, UINT start)
    : BDL_CPropertySheet("部材表現変更－単複表現", parent, start, "aerolith.DLL", 0, 0) {}

namespace {

void updateOk(ACD_CDlgBrmk02TanFukuSheet* sheet) {
  if (sheet) sheet->UpdateOk();
}

}  // namespace

// The members of the selection that may change their representation: members and their
// kin (kinds 1152, 1280, 1536), not boxes or round sleeves.
std::vector<B_FigNode*> acdBrmkCollectSelection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  // A failed start frees the selection and gives an empty list, which the sheet function answers
  // with -1.
  if (bselGetSelFigInit(&h, bclbGetZid(), 1, nullptr) != 0) {
    ACMD_ERR(0x33E);
    bselExecSelFreeAll();
    return out;
  }
  B_FigNode* f = nullptr;
  int r = 0;
  while ((r = bselGetSelFigInf(h, 0, &f, nullptr)) == 0) {
    const uint32_t k = f ? (f->kind & 0xFFFF) : 0;
    // Kind 1152 is let through here, but the remake skips it; such nodes only take part in the
    // reseating at the end.
    if (!alive(f) || (k != 1152 && k != 1280 && k != 1536)) continue;
    if (bobjSend(f, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(f, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1) continue;
    out.push_back(f);
  }
  // Any nonzero answer ends the loop and only -1 is reported as an error. Members gathered up to
  // then are kept, and the end call is made in either case.
  if (r == -1) ACMD_ERR(0x350);
  if (bselGetSelFigEnd(h) != 0) ACMD_ERR(0x353);
  return out;
}

std::vector<int> acdBrmkBandsOf(const std::vector<B_FigNode*>& members, uint32_t kind, const ZGB_CShoki* shoki) {
  std::vector<int> bands;
  for (B_FigNode* m : members)
    if ((m->kind & 0xFFFF) == kind) {
      const int b = acdBrmkBandOf(m, shoki);
      // Each band is listed once, in the order its first member appears. The first is the band the
      // page opens with.
      if (std::find(bands.begin(), bands.end(), b) == bands.end()) bands.push_back(b);
    }
  return bands;
}

namespace {

}  // namespace

int acmdBrmkShowTanFukuSheet(const std::vector<B_FigNode*>& members, tagACD_BrmkTanFukuSet* air,
                             tagACD_BrmkTanFukuSet* san) {
  if (members.empty()) return -1;
  BGB_CZum* zum = bgbZidToPtr(bclbGetZid());
  ZGB_CShoki* airShoki = ZGB_sCSys.GetShokiFigEqup(0x500, zum);
  ZGB_CShoki* sanShoki = ZGB_sCSys.GetShokiFigEqup(0x600, zum);
  const std::vector<int> airBands = acdBrmkBandsOf(members, 0x500, airShoki), sanBands = acdBrmkBandsOf(members, 0x600, sanShoki);
  // In every band a class that none of the page's members of that band has is not switched.
  tagACD_BrmkTanFukuRow present[2][ACD_BRMK_BANDS] = {};
  for (B_FigNode* m : members) {
    const uint32_t k = m->kind & 0xFFFF;
    if (k != 0x500 && k != 0x600) continue;
    const ZGB_CShoki* sk = k == 0x600 ? sanShoki : airShoki;
    tagACD_BrmkTanFukuRow& p = present[k == 0x600][acdBrmkBandOf(m, sk)];
    // Uses the same class split as acdBrmkTanFukuWanted(); the two must agree, or a class with
    // members would open unticked.
    switch (Z_CBzi(m, 1).GetKindCode(1) & 0xF000) {
      case 0x0000: p.applyRect = 1; break;
      case 0x1000: p.applyRound = 1; break;
      case 0x2000: (drainage(m, sk) ? p.applyRect : p.applyPipe) = 1; break;
      default: break;
    }
  }
  // The dialog edits copies, so cancelling leaves the caller's sets as they were.
  tagACD_BrmkTanFukuSet a = *air, sn = *san;
  for (int side = 0; side < 2; ++side)
    for (int b = 0; b < ACD_BRMK_BANDS; ++b) {
      tagACD_BrmkTanFukuRow& r = (side ? sn : a).rows[b];
      // If band 2 holds only general pipes, its rectangular and round ticks go to 0 and the pipe
      // tick stays as given.
      r.applyRect &= present[side][b].applyRect;
      r.applyRound &= present[side][b].applyRound;
      r.applyPipe &= present[side][b].applyPipe;
    }
  const bool both = !airBands.empty() && !sanBands.empty();
  // The start index is 1 only when both pages exist; with one page it must be 0, whichever kind
  // that page shows.
  ACD_CDlgBrmk02TanFukuSheet sheet(nullptr, both && BGB_sCSys.curEquip == 6 ? 1 : 0);
  sheet.air.sheet = sheet.san.sheet = &sheet;
  sheet.air.set = &a, sheet.air.shoki = airShoki, sheet.air.bands = airBands;
  sheet.san.set = &sn, sheet.san.shoki = sanShoki, sheet.san.bands = sanBands, sheet.san.sanitary = true;
  // The air page is also added when neither kind has a band, so a selection of kind 1152 alone
  // still gets a sheet with a page.
  if (!airBands.empty() || sanBands.empty()) sheet.AddPage(&sheet.air);
  if (!sanBands.empty()) sheet.AddPage(&sheet.san);
  if (sheet.DoModal() != IDOK) return 0;
  *air = a;
  *san = sn;
  return 1;
}

int acdBrmkTanFukuApply(const std::vector<B_FigNode*>& members, const tagACD_BrmkTanFukuSet& air,
                        const tagACD_BrmkTanFukuSet& san) {
  BGB_CZum* zum = bgbZidToPtr(bclbGetZid());
  ZGB_CShoki* airShoki = ZGB_sCSys.GetShokiFigEqup(0x500, zum);
  ZGB_CShoki* sanShoki = ZGB_sCSys.GetShokiFigEqup(0x600, zum);
  // The sheet's values are the drawing's settings only while the members are made again: the
  // rebuild draws each one by its band's modes and boundary sizes, and the old values come back
  // afterwards.
  std::unique_ptr<ZGB_CShoki> airSaved = airShoki ? std::make_unique<ZGB_CShoki>(*airShoki) : nullptr;
  std::unique_ptr<ZGB_CShoki> sanSaved = sanShoki ? std::make_unique<ZGB_CShoki>(*sanShoki) : nullptr;
  acmdBrmkTanFukuStore(&air, airShoki);
  // Both kinds may answer with the same settings object. It then takes the air values alone and is
  // restored once.
  if (sanShoki != airShoki) acmdBrmkTanFukuStore(&san, sanShoki);
  std::vector<B_FigNode*> single, dbl;
  for (B_FigNode* m : members) {
    const uint32_t k = m->kind & 0xFFFF;
    if (k != 0x500 && k != 0x600) continue;
    const tagACD_BrmkTanFukuSet& s = k == 0x600 ? san : air;
    // The band is found with the settings of the member's own kind, the same ones acdBrmkBandsOf()
    // used for the sheet, so the row read is the one the user edited.
    const int want = acdBrmkTanFukuWanted(m, s.rows[acdBrmkBandOf(m, k == 0x600 ? sanShoki : airShoki)]);
    if (want == 1) single.push_back(m);
    else if (want == 2) dbl.push_back(m);
  }
  acdRemakeInRepresentation(single, 1);
  acdRemakeInRepresentation(dbl, 2);
  // The whole selection is handed over, including members that were not remade. This has to come
  // before the settings are put back.
  acdReseatRebuiltMembers(&members, nullptr);
  if (airSaved) *airShoki = *airSaved;
  if (sanSaved && sanShoki != airShoki) *sanShoki = *sanSaved;
  bwndRedrawCmd(bclbGetZid());
  return 1;
}

namespace {

// The sheet over the selection and, on OK, the members made again: 1 done, 0 cancelled, -1
// nothing to show.
int tanFukuWork() {
  const std::vector<B_FigNode*> members = acdBrmkCollectSelection();
  // The members are read out first; after this call the selection no longer holds them.
  bselExecSelFreeAll();
  BGB_CZum* zum = bgbZidToPtr(bclbGetZid());
  tagACD_BrmkTanFukuSet air, san;
  acmdBrmkTanFukuLoad(&air, ZGB_sCSys.GetShokiFigEqup(0x500, zum));
  acmdBrmkTanFukuLoad(&san, ZGB_sCSys.GetShokiFigEqup(0x600, zum));
  const int r = acmdBrmkShowTanFukuSheet(members, &air, &san);
  if (r != 1) return r;
  return acdBrmkTanFukuApply(members, air, san);
}

constexpr uint32_t kConfirmed = 0x400;

int32_t phase(int16_t ph) {
  switch (ph) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      if (!(BGB_sParmData.eventWord & kConfirmed)) return BCD_TAKE_STAY;
      if (bselGetSelCount(0) == 0) return BCD_ASK_AGAIN;
      const int r = tanFukuWork();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      // 1, 0 and -1 from tanFukuWork() become executed, cancelled and posted, in that order.
      return r == 1 ? ACMD_ANS_EXEC : r == 0 ? ACMD_ANS_CANCELLED : ACMD_ANS_POSTED;
    }
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      // The selection is not freed on a suspend; only the pick check is removed. The end phase
      // drops both.
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return ACMD_ANS_SUSPEND;
    default: return acmdPhaseAnswer(ph);
  }
}

int32_t tanFukuPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t ph) { return phase(ph); }

}  // namespace

int acmdBrmkTanFukuFilter(B_FigNode* member, void* picked) {
  if (!alive(member)) return 0;
  // Either of these two tests is enough, and such a member is not asked the twin-tube and
  // refrigerant questions below.
  if (pSSL_SingBzi(member, picked) || pASL_SingBziExceptReib(member, picked)) return 1;
  if (!pSSL_DblBzi(member, picked) && !pASL_DblBziExceptSleb(member, picked)) return 0;
  // Twin tubes and refrigerant pipes keep the drawing the part engine gives them.
  return bobjSend(member, ZFG_MSG_IS_TWIN_TUBE, nullptr) != 1 && bobjSend(member, ZFG_MSG_IS_REIB_PIPE, nullptr) != 1 ? 1 : 0;
}

int acmdBrmkTanFukuPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The kind conditions are rebuilt only on a reset, but the check function is set on every call,
  // because phase() clears it after the work, at the end and on a suspend.
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(1280, 1);
    BGB_sCSel.AddSelFigCnd(1536, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdBrmkTanFukuFilter, 1);
  return 0;
}

namespace {

// Declared ahead of s_rec, whose initializer hands it to acmdBuildStepRecord(); statics of one
// file are set up in order of definition.
AcmdStepTables<1> s_tables;
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bremake, 0x1C0,
                      {.selMode = 5, .selStart = &acmdBrmkTanFukuPickCond, .selEnd = &acmdSelEndAtLeastOne},
                      {{.kind = 4, .guidance = 66, .selMode = 1}}, s_tables);
  return w;
}();

}  // namespace

int acmdBrmkTanFukuStep(tagBCD_IF_Item* item) {
  // The guard is built before the status word is overwritten, so it sees the earlier value.
  acmdSaveModeFlagGuard mode(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  // A cancelled input drops the selection before the step runs; phase() does not look at this flag
  // itself.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) bselExecSelFreeAll();
  return acmdWizardStep(item, &s_rec, tanFukuPhase);
}

ACMD_STEP(bremake, 502, acmdBrmkTanFukuStep);
ACMD_STEP_SOURCE(bremake);
