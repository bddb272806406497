// The insert command's placement controller and its insert part record: the panel and the part
// it offers, the placement under the main-data guard, and the access object of the component the
// user picked (the single-component step).
#include "Acd_InsertCtrl.h"

#include <cmath>
#include <cstring>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "Acd_Insert.h"
#include "Acd_Insert3.h"
#include "Acd_Insert_Dlg.h"
#include "figstore.h"
#include "figwalksheet.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans_scale.h"
#include "zco_comp3d.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"

// ---- the insert part record -------------------------------------------------------------------

Acd_InsertPart::Acd_InsertPart() = default;

// The unique_ptr would free the part on its own, but RemovePreview does it under the main-data
// guard.
Acd_InsertPart::~Acd_InsertPart() { RemovePreview(); }

int Acd_InsertPart::GetProduct() const { return acdInsertProductOf(targetKind); }

CString Acd_InsertPart::GetPartKey(int index) const { return acdInsertPartKey(GetProduct(), index).c_str(); }

// The two built-in files come from one lookup: false gives the product's component file, true (in
// GetLibraryFile) its library file. The stored file may be empty when none was set.
void Acd_InsertPart::GetComponentFile(CString& out, bool defaultFile) const {
  out = defaultFile ? CString(acdInsertBuiltinFile(GetProduct(), false).c_str()) : file;
}

void Acd_InsertPart::GetLibraryFile(CString& out) const { out = acdInsertBuiltinFile(GetProduct(), true).c_str(); }

CString Acd_InsertPart::GetDefaultSizeText(int index) const { return acdInsertDefaultSizeText(GetProduct(), index); }

CString Acd_InsertPart::GetDefaultKindText(int index) const { return acdInsertDefaultKindText(GetProduct(), index); }

// A new key or file drops the loaded part first, so a preview never stands for a pair it was not
// loaded from. The same pair with loadPreview false keeps it. A load that fails is not reported
// here; callers ask HasPreview.
void Acd_InsertPart::Set(const CString& k, const CString& f, bool loadPreview) {
  if (k != key || f != file) RemovePreview();
  key = k;
  file = f;
  if (loadPreview) LoadPreview();
}

// The old part goes before the key is checked, so every false answer leaves the record without a
// preview. RemovePreview takes the guard a second time while this one is held.
bool Acd_InsertPart::LoadPreview() {
  ACC_CMainDataGuard guard(0, 1);
  RemovePreview();
  // A key that does not fit the part engine's text field loads nothing.
  if (key.IsEmpty() || key.GetLength() > 23) return false;
  preview = std::make_unique<ZCO_CCompDisp>();
  // A nonzero answer means the part was loaded. On 0 the empty display object is dropped again, or
  // a later call would find one without a part.
  if (preview->SeqFileToNodeLink(static_cast<const char*>(key), static_cast<const char*>(file)) != 0) return true;
  preview.reset();
  return false;
}

void Acd_InsertPart::RemovePreview() {
  // With nothing loaded the guard is not taken at all.
  if (!preview) return;
  ACC_CMainDataGuard guard(0, 1);
  preview.reset();
}

// out is read only after the code was fetched; an empty code counts as none, so InsertSpots cannot
// match figures on it.
bool Acd_InsertPart::GetPartCode(char* out, int size) const {
  return HasPreview() && zcompGetCode(preview->GetPartNode(), out, size) && out[0];
}

// The display object alone is not enough: the calls below send messages to its part node.
bool Acd_InsertPart::HasPreview() const { return preview && preview->GetPartNode(); }

// The figure is made first, then its height and layer are set on it by messages. Null comes back
// only while no figure exists yet.
B_FigNode* Acd_InsertPart::Draw(BGB_CSheet* sheet, const tagRPT& point, double angle, double height, int32_t layer) {
  if (!HasPreview() || !sheet) return nullptr;
  B_FigNode* fig = preview->DrawProc(sheet, point, angle);
  if (!fig) return nullptr;
  ZCO_LevelRec level;
  level.level = height;
  level.flag = 1;
  bobjSend(fig, ZCO_MSG_LEVEL_SET, &level);
  // The part goes on the layer asked for unless it already stands on it (a layer its drawing
  // does not define counts as none).
  int32_t current = 0;
  // The message answers 0 on success; otherwise current says nothing and the layer is set in any
  // case.
  const bool known = bobjSend(fig, FIG_MSG_GET_LAYER, &current) == 0;
  const BGB_CIfLayer now = acdIfLayerOf(fig, B_CIfLayer(&current));
  // With layer 5 asked for, a part already on a defined layer 5 is left alone, while one on layer
  // 3 or on an undefined layer is sent there. Layer 0 skips the step.
  if (layer != 0 && (!known || now.IsUndefined() || now.GetNumber() != layer)) {
    int32_t number = layer;
    BFG_LayerChoice choice;
    acdLayerSpecInit(&choice, B_CIfLayer(&number));
    bobjSend(fig, FIG_MSG_SET_LAYER, &choice);
  }
  return fig;
}

namespace {
// The scale ratio of a sheet (its scale's denominator over its numerator) and the index of the
// three-size factor it takes.
int threeSizeIndex(const BGB_CSheet* sheet) {
  double a = 1, b = 1;
  bgbSheetScalePair(sheet, &a, &b);
  // A pair of a = 1 and b = 50 gives the ratio 50. A zero a counts as ratio 1, which avoids the
  // division.
  return zcompThreeSizeIndex(a != 0 ? b / a : 1);
}
}  // namespace

bool Acd_InsertPart::Move(BGB_CSheet* sheet, const tagRPT& point, double angle, B_CListForm& forms) {
  if (!HasPreview()) return false;
  ACC_CMainDataGuard guard(0, 1);
  LFG_CMtrans hold;
  // The move comes first; scaling and turning then both take the point as their centre, so the
  // part's place on the sheet stays fixed.
  lmtransSetMove(&point, 1);
  ZCO_PartInfo info;
  bobjSend(preview->GetPartNode(), ZCO_MSG_PART_INFO, &info);
  if (info.kind == ZCO_PART_THREE_SIZES && sheet) {
    // Scaled about the point by the target sheet's factor, then by the factor of the drawing
    // the part goes into over the sheet's: a sheet with a scale of its own shows the part at
    // the size of its drawing. (The loaded part itself stands in the part engine's display
    // drawing, whose scale says nothing of where it is shown.)
    const BGB_CZum* into = sheet->zum;
    const double target = info.factor[threeSizeIndex(sheet)];
    const double mine = info.factor[into ? zcompThreeSizeIndex(into->scaleDen) : threeSizeIndex(sheet)];
    // Target is the divisor below, so a zero or negative factor leaves the part unscaled. With
    // target 2 and mine 3 the steps are 2 and 1.5, together 3.
    if (target > 0) {
      lmtransOpeScale(target, &point);
      lmtransOpeScale(mine / target, &point);
    }
  }
  lmtransOpeTurn(angle, &point);
  ZCO_DrawFormsRec r;
  r.sheet = sheet;
  r.forms = &forms;
  // The part draws itself through the transformation built up above, so this message has to come
  // last.
  bobjSend(preview->GetPartNode(), ZCO_MSG_DRAW_FORMS, &r);
  return true;
}

// ---- the controller ---------------------------------------------------------------------------

Acd_InsertCtrlBase::Acd_InsertCtrlBase()
    : part(std::make_unique<Acd_InsertPart>()), panel(std::make_unique<Acd_Insert_Dlg>()) {}

// The window is destroyed while its panel object still exists. The part is held to the end, and
// its preview is removed last.
Acd_InsertCtrlBase::~Acd_InsertCtrlBase() {
  DestroyPanel();
  panel.reset();
  part->RemovePreview();
}

void Acd_InsertCtrlBase::Suspend() {
  suspended = 1;
  part->RemovePreview();
  panel->Suspend();
}

// The preview dropped by Suspend is not loaded here; the next TakePanelPart finds none and loads
// it again.
void Acd_InsertCtrlBase::Resume(int) {
  suspended = 0;
  panel->Resume();
}

void Acd_InsertCtrlBase::ClearPreview(int) { part->RemovePreview(); }

bool Acd_InsertCtrlBase::IsInsertTarget(B_FigNode* fig) const { return acdInsertBziKind(fig) != -1; }

void Acd_InsertCtrlBase::CreatePanel() { panel->CreatePanel(); }

void Acd_InsertCtrlBase::DestroyPanel() {
  if (panel && panel->m_hWnd) panel->DestroyWindow();
}

void Acd_InsertCtrlBase::ShowPanel(int cmdShow) { panel->ShowPanel(cmdShow); }

CString Acd_InsertCtrlBase::GetCurrentPartKey() const { return panel->GetPartKey(); }

CString Acd_InsertCtrlBase::GetSizeText() const { return panel->GetSettings().sizeText; }

CString Acd_InsertCtrlBase::GetKindText() const { return panel->GetSettings().kindText; }

void Acd_InsertCtrlBase::SetSizeText(const CString& text) { panel->SetSizeText(text); }

void Acd_InsertCtrlBase::SetKindText(const CString& text) { panel->SetKindText(text); }

double Acd_InsertCtrlBase::GetFloorLevel() const { return panel->GetFloorLevel(); }

void Acd_InsertCtrlBase::SetFloorLevel(double fl) { panel->SetFloorLevel(fl); }

int32_t Acd_InsertCtrlBase::GetLayer() const { return panel->GetLayer(); }

void Acd_InsertCtrlBase::SetLayer(int32_t layer) { panel->SetLayer(layer); }

// The kind goes to the record first, because the product handed to the panel is worked out from
// it.
void Acd_InsertCtrlBase::SetTargetKind(uint32_t kind) {
  part->SetTargetKind(kind);
  panel->SetProduct(part->GetProduct());
}

// The panel is hidden and the preview removed after a failed placement too; created may then
// already hold some inserts.
bool Acd_InsertCtrlBase::Place(const tagRPT& at, std::vector<B_FigNode*>& created) {
  const bool done = DoPlace(at, created);
  ShowPanel(SW_HIDE);
  part->RemovePreview();
  return done;
}

bool Acd_InsertCtrlBase::PlaceOnSegment(const tagRPT& at, int first, int last, std::vector<B_FigNode*>& created) {
  const bool done = DoPlaceOnSegment(at, first, last, created);
  ShowPanel(SW_HIDE);
  part->RemovePreview();
  return done;
}

tagAGB_Insert Acd_InsertCtrlBase::GetSettings() const { return panel->GetSettings(); }

// The panel is loaded first, since the key is read back from it. The empty file is never used:
// updatePanel makes SetPart put the held file in its place. Loading the part waits until it is
// drawn or placed.
void Acd_InsertCtrlBase::LoadSettings(const tagAGB_Insert& settings) {
  panel->LoadSettings(settings);
  SetPart(panel->GetPartKey(), CString(), true, false);
}

void Acd_InsertCtrlBase::SetPart(const CString& key, const CString& file, bool updatePanel, bool loadPreview) {
  CString f = file;
  // The held file has to be read before Set overwrites it.
  if (updatePanel) part->GetComponentFile(f, false);
  part->Set(key, f, loadPreview);
  OnPartChanged();
}

bool Acd_InsertCtrlBase::HasPartSelected() const { return panel->HasPartSelected(); }

// Drawing, placing and searching all pass through here, so they work with the same part.
bool Acd_InsertCtrlBase::TakePanelPart() {
  CString key = panel->GetPartKey(), file = panel->GetComponentFile();
  // A key without a file, or a file without a key, is replaced as a pair, so the two always belong
  // together.
  if (key.IsEmpty() || file.IsEmpty()) {
    key = part->GetPartKey(0);
    part->GetComponentFile(file, true);
  }
  CString held;
  part->GetComponentFile(held, false);
  // Without this check the file would be loaded anew for each position: a pattern of eight inserts
  // loads it once.
  if (part->HasPreview() && key == part->GetCurrentKey() && file == held) return true;
  part->Set(key, file, true);
  return part->HasPreview();
}

bool Acd_InsertCtrlBase::DrawPartAt(const tagACD_InsertPos& at, BGB_CSheet* sheet, B_CListForm& forms) {
  return TakePanelPart() && part->Move(sheet, {at.x, at.y}, at.angle, forms);
}

B_FigNode* Acd_InsertCtrlBase::CreatePartAt(const tagACD_InsertPos& at, BGB_CSheet* sheet, double level, int32_t layer) {
  if (!TakePanelPart()) return nullptr;
  ACC_CMainDataGuard guard(0, 1);
  return part->Draw(sheet, {at.x, at.y}, at.angle, level, layer);
}

// An empty list also comes back without a sheet, a loadable part or a part code; InsertStandsAt
// then finds no position taken.
std::vector<tagRPT> Acd_InsertCtrlBase::InsertSpots(BGB_CSheet* sheet) {
  std::vector<tagRPT> spots;
  char code[64] = {};
  if (!sheet || !TakePanelPart() || !part->GetPartCode(code, sizeof code)) return spots;
  for (BFG_CWalkSheet w(sheet, FIG_KIND_COMPONENT); w.Current(); w.Next()) {
    B_FigNode* fig = w.Current();
    // Other components on the sheet are passed over before their code is compared.
    if (!acmdInsertIsInsertFigure(fig, nullptr)) continue;
    char other[64] = {};
    ZCO_3DDisposInfo d;
    if (zcompGetCode(fig, other, sizeof other) && std::strcmp(other, code) == 0 && zcompGet3DDisposInfo(fig, &d))
      spots.push_back({d.base.x, d.base.y});
  }
  return spots;
}

bool Acd_InsertCtrlBase::InsertStandsAt(const tagACD_InsertPos& at, const std::vector<tagRPT>& spots) {
  // Positions are worked out to a fraction of a millimetre; a tenth of one tells one spot.
  constexpr double kSameSpot = 0.1;
  // x and y are compared separately: against a spot at 100, 50 the position 100.06, 50.06 is the
  // same, 100.2, 50 is not. Heights are left out, so an insert at another level on that point
  // counts too.
  for (const tagRPT& p : spots)
    if (std::fabs(p.x - at.x) < kSameSpot && std::fabs(p.y - at.y) < kSameSpot) return true;
  return false;
}

// ---- one component ----------------------------------------------------------------------------

Acd_InsertCtrl::~Acd_InsertCtrl() { access.reset(); }

// The new object is complete before the old one is let go, so a figure without access changes
// neither the access nor the target kind. The object keeps a pointer to this controller and must
// not outlive it.
bool Acd_InsertCtrl::SelectTarget(B_FigNode* fig) {
  std::unique_ptr<Acd_InsertCmpAccess> made(acdInsertAccessCreate(fig, this));
  if (!made) return false;
  access = std::move(made);
  SetTargetKind(accFigNodeKindEx(fig));
  return true;
}

bool Acd_InsertCtrl::DrawPreview(const tagRPT& at, B_CListForm& forms) { return access && access->DrawPreview(at, forms); }

bool Acd_InsertCtrl::DoPlace(const tagRPT& at, std::vector<B_FigNode*>& created) {
  return access && access->Place(at, &created);
}

// A single component has no run to choose from, so both segment indices are ignored.
bool Acd_InsertCtrl::DoPlaceOnSegment(const tagRPT& at, int, int, std::vector<B_FigNode*>& created) {
  return DoPlace(at, created);
}
