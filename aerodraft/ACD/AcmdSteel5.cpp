// "steel" step 505: placed steel members changed through the bar in edit mode. The user selects
// members (Enter ends the selection); the bar opens with the first member's kind, size and
// orientation; the selected members are previewed with the bar's settings whenever they change,
// and Enter rebuilds each in place so that the section point of the bar's base point keeps its
// place. Members that cannot be rebuilt are reported and, when the user says so, selected.
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_DraftProfile.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SteelDlg.h"
#include "ACD_SteelKind.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "AcmdSteel.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "bsel.h"
#include "zba_steel.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSteel5");

namespace {

// The first two are tested as bits of the event word, the two key values against the whole word.
constexpr uint32_t kBarEvent = 0x400, kCancel = 0x20000, kKeyBase = 0x90001, kKeyRotation = 0x50001;

// Has to stand before s_rec, whose initializer uses it: objects of one file are initialised in the
// order of their definitions.
AcmdStepTables<2> s_tables;

int editSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

// Input 0 is the selection, limited by editSelCond, and input 1 is the open bar; acmdSteelEditStep
// tells them apart by curInput.
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_steel, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = int16_t(adftPrompt(0x4E91)), .selMode = 1, .selCond = &editSelCond},
                       {.guidance = int16_t(adftPrompt(0x4E93))}}, s_tables);
  return w;
}();

// These pointers do not own the nodes, which may be gone by the next use; acmdSteelEditApply drops
// dead ones before it touches the rest.
std::vector<B_FigNode*> s_selected;
// Owned here: showBar makes it, destroyBar deletes it, and null means that no bar is open.
ACD_SteelDlg* s_bar = nullptr;
BDP_HTEMP s_previewFirst = 0, s_previewOthers = 0;
// Each new bar is given this address, so the rectangle has to outlive the dialog.
RECT s_barRect{0, 0, 0, 0};

int steelFilter(B_FigNode* n, void*) {
  tagZBA_SteelInfo info;
  return zfigBziGetSteelInfo(n, &info) ? 1 : 0;
}

int editSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The conditions are installed on a reset only. They sit in the shared selection object, and the
  // check function stays there until the step's end phase removes it.
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(0x500, 1);
    BGB_sCSel.AddSelFigCnd(0x600, 1);
    BGB_sCSel.SetSelCheckFunc(0, &steelFilter, 1);
  }
  return 0;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

std::vector<B_FigNode*> selection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  // After a failed start there is no handle to close, so the empty list is returned at once.
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return out;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out.push_back(f);
  bselGetSelFigEnd(h);
  return out;
}

void dropPreview() {
  // Values 0 and 1 are not treated as deletable handles. Both are zeroed afterwards, so a repeated
  // call does nothing.
  if (s_previewFirst > 1) bdspTempDel(&s_previewFirst);
  if (s_previewOthers > 1) bdspTempDel(&s_previewOthers);
  s_previewFirst = s_previewOthers = 0;
}

void destroyBar() {
  if (!s_bar) return;
  s_bar->DestroyWindow();
  delete s_bar;
  s_bar = nullptr;
}

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The move that puts a member's axis at its section's base-point line (extents by its own kind,
// swap and rotation).
tagRPT3 baseShift(const tagACD_SteelMemberSet& m, int basePoint, const tagRPT3& first, const tagRPT3& second) {
  // The offset routine moves both ends by the same vector, so the difference at one end is the
  // whole move. It works on copies and leaves the member's points alone.
  double e1 = 0, e2 = 0;
  acmdSteelExtents(m.kind, m.values[0], m.values[1], m.swap, m.rotation, m.rho, &e1, &e2);
  tagRPT3 a = first, b = second;
  acmdSteelBaseLineOffset(m.kind, e1, e2, basePoint, m.rotation, BGB_sCSys.GetCoordAngle(), &a, &b);
  return sub(a, first);
}

// The new points of a member rebuilt with the settings n, its base point keeping its place.
void rebuiltPoints(const tagACD_SteelMemberSet& m, const tagACD_SteelSetting& n, double rho, tagRPT3 out[3]) {
  // The copy keeps the member's own swap; the one in the settings is not applied.
  tagACD_SteelMemberSet nm = m;
  nm.kind = n.kind;
  std::memcpy(nm.values, n.values, sizeof nm.values);
  nm.rotation = n.rotation;
  nm.rho = rho;
  const tagRPT3 first = m.pts[0], second = m.pts[1];
  // Where the base point lies now, then the axis that puts it there with the new section.
  const tagRPT3 old = baseShift(m, n.basePoint, first, second);
  // Take a kind 0 member along +x from the origin, rotation 0 and base point 5, whose extents grow
  // from 100 by 60 to 200 by 60. The old shift is (0,50,30) and the new one (0,100,30), so the
  // axis start goes to (0,-50,-30) and then to (0,50,0).
  const tagRPT3 refA = sub(first, old), refB = sub(second, old);
  const tagRPT3 now = baseShift(nm, n.basePoint, refA, refB);
  out[0] = add(refA, now);
  out[1] = add(refB, now);
  out[2] = acmdSteelOrientationPoint(out[0], out[1], m.swap, n.rotation, BGB_sCSys.GetCoordAngle());
}

void showBar(const tagACD_SteelMemberSet& m, bool plates) {
  destroyBar();
  s_bar = new ACD_SteelDlg(nullptr, 1, plates ? 2 : 1);
  s_bar->SetRectPtr(&s_barRect);
  s_bar->m_kind = m.kind;
  s_bar->m_level = m.level;
  s_bar->m_basePoint = m.basePoint;
  s_bar->m_rotation = m.rotation;
  s_bar->m_swap = m.swap;
  // No size is chosen yet; SelectSizeByValues is given the member's dimensions once the window
  // exists.
  s_bar->m_sizeIndex = -1;
  s_bar->Create(ACD_STEEL_BAR_TEMPLATE, bwndGetMainFrame());
  s_bar->SelectSizeByValues(m.values);
  s_bar->SetBasePoint(m.basePoint);
  s_bar->SetRotation(m.rotation);
  s_bar->RefreshPicture();
  s_bar->m_guidance = int16_t(adftPrompt(0x4E93));
  // Shown without being activated, so the bar does not take the activation from the window in use.
  s_bar->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
}

tagACD_SteelSetting barSetting() {
  tagACD_SteelSetting n{};
  if (!s_bar) return n;
  n.kind = s_bar->m_kind;
  n.sizeIndex = s_bar->m_sizeIndex;
  n.level = s_bar->m_level;
  n.swap = s_bar->m_swap;
  n.basePoint = s_bar->m_basePoint;
  n.rotation = s_bar->m_rotation;
  std::snprintf(n.code, sizeof n.code, "%s", s_bar->Code());
  std::memcpy(n.values, s_bar->m_values, sizeof n.values);
  return n;
}

}  // namespace

// Resets *out first, so a node without steel information leaves it blank and gives 0. Plates
// return early, with swap, rotation and extents still zero.
int acmdSteelReadMember(B_FigNode* node, double rho, tagACD_SteelMemberSet* out) {
  *out = tagACD_SteelMemberSet{};
  tagZBA_SteelInfo info;
  if (!zfigBziGetSteelInfo(node, &info)) return 0;
  out->kind = acmdSteelKindOf(info.kindNo);
  std::snprintf(out->code, sizeof out->code, "%s", info.code);
  for (int i = 0; i < ZBA_STEEL_DIMS; ++i) out->values[i] = info.dims[i];
  out->count = info.pointCount < 20 ? info.pointCount : 20;
  for (int i = 0; i < out->count; ++i) out->pts[i] = info.pts[i];
  out->basePoint = 2;
  out->rho = rho;
  if (out->kind == ACD_STEEL_PLATE) {
    // The first dimension is divided by ten and halved: a value of 120 puts the level 6 above the
    // second point.
    out->level = out->values[0] / 10.0 * 0.5 + (out->count > 1 ? out->pts[1].z : 0);
    return 1;
  }
  const tagRPT3 &a = out->pts[0], &b = out->pts[1];
  // A first guess from the axis order: swap is 1 when the first point comes after the second by x,
  // then y, then z. An axis from (10,0,0) to (0,0,0) gives 1.
  out->swap = (a.x > b.x + 1e-9) || (std::fabs(a.x - b.x) <= 1e-9 && (a.y > b.y + 1e-9 || (std::fabs(a.y - b.y) <= 1e-9 && a.z > b.z + 1e-9)))
                  ? 1
                  : 0;
  // The rotation that makes the orientation point as the creation made it.
  if (out->count >= 3 && out->kind != ACD_STEEL_PIPE) {
    bool found = false;
    // Tries the four rotations with the guessed swap, then with the other one, and the first match
    // wins. In a sloping or level member both swaps cover the same four directions, so the guess
    // decides: a point below the axis reads as rotation 0 with swap 0 and as 1 with swap 1.
    // Without a match the guess and rotation 0 remain.
    for (int pass = 0; pass < 2 && !found; ++pass) {
      const int swap = pass == 0 ? out->swap : 1 - out->swap;
      for (int r = 0; r < 4 && !found; ++r) {
        const tagRPT3 o = acmdSteelOrientationPoint(a, b, swap, r, BGB_sCSys.GetCoordAngle());
        const tagRPT3 d = sub(o, out->pts[2]);
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 1e-6) out->swap = swap, out->rotation = r, found = true;
      }
    }
  }
  // Has to follow the search, because the offset depends on the final swap and rotation.
  out->level = b.z + acmdSteelLevelOffset(out->kind, out->values[0], out->values[1], out->swap, out->rotation, 2, 1.0);
  acmdSteelExtents(out->kind, out->values[0], out->values[1], out->swap, out->rotation, rho, &out->e1, &out->e2);
  return 1;
}

// A null list means s_selected. Either list is cut down to its live nodes, and -1 says none were
// left. Otherwise the result is 0 even when single members fail; those are reported through
// failed, and only when not previewing.
int acmdSteelEditApply(std::vector<B_FigNode*>* list, const tagACD_SteelSetting& n, int preview,
                       std::vector<B_FigNode*>* failed) {
  std::vector<B_FigNode*>& sel = list ? *list : s_selected;
  std::vector<B_FigNode*> live;
  for (B_FigNode* f : sel)
    if (alive(f)) live.push_back(f);
  sel = live;
  if (live.empty()) return -1;
  const double rho = bgbSheetScaleRatio(bfigGetNodeSheet(live[0]));
  if (preview) dropPreview();
  B_CListForm first, others;
  for (size_t i = 0; i < live.size(); ++i) {
    tagACD_SteelMemberSet m;
    // Plates and other members cannot take each other's settings, so a member of the wrong sort is
    // skipped.
    if (!acmdSteelReadMember(live[i], rho, &m) || (m.kind == ACD_STEEL_PLATE) != (n.kind == ACD_STEEL_PLATE)) {
      if (!preview && failed) failed->push_back(live[i]);
      continue;
    }
    if (m.kind == ACD_STEEL_PLATE) {
      // A plate keeps the face of its base point: the top (1), its middle (2) or its bottom (3).
      const double dt = (n.values[0] - m.values[0]) / 10.0 * rho;
      const double dz = n.basePoint == 1 ? -dt : n.basePoint == 2 ? -dt / 2 : 0;
      if (preview) continue;
      ACC_CMainDataGuard guard(0, 1);
      if (!zfigBziSteelPlateRebuild(live[i], n.values, dz) && failed) failed->push_back(live[i]);
      continue;
    }
    tagRPT3 pts[3];
    rebuiltPoints(m, n, rho, pts);
    // A kind outside the table falls back to the first code instead of reading past it.
    const char* code = acdSteelKindCodes[n.kind >= 0 && n.kind < ACD_STEEL_PLATE ? n.kind : 0];
    if (preview) {
      // acmdSteelMakeMember exchanges start and end itself when swap is set, so they are exchanged
      // beforehand; for a member that is not vertical pts[0] comes out first again.
      const tagRPT3 start = m.swap ? pts[1] : pts[0], end = m.swap ? pts[0] : pts[1];
      acmdSteelMakeMember(bfigGetNodeSheet(live[i]), start, end, code, n.values, m.swap, n.basePoint, n.rotation, 0,
                          i == 0 ? &first : &others, nullptr);
      continue;
    }
    ACC_CMainDataGuard guard(0, 1);
    if (!zfigBziSteelRebuild(live[i], code, n.values, pts) && failed) failed->push_back(live[i]);
  }
  if (preview) {
    BDP_CTempInf info;
    info.SetLockColor(B_CIfColor::DataType(0x7F100011));
    s_previewFirst = bdspTempFig(BGB_sCSys.curZid, &info, &first, 0);
    // The first member and the rest are separate temporary figures because each has its own
    // colour.
    if (live.size() > 1) {
      info.SetLockColor(0x7F100017);
      s_previewOthers = bdspTempFig(BGB_sCSys.curZid, &info, &others, 0);
    }
  }
  return 0;
}

void acmdSteelEditBarChanged() {
  if (s_bar) acmdSteelEditApply(nullptr, barSetting(), 1, nullptr);
}

namespace {

// Plates and other members are not edited together: with two plates and one angle selected, the
// plates are deselected and the angle alone is kept. Asks again when nothing usable remains.
int32_t collect() {
  s_selected.clear();
  std::vector<B_FigNode*> plates;
  for (B_FigNode* f : selection()) {
    tagZBA_SteelInfo info;
    if (!zfigBziGetSteelInfo(f, &info)) {
      bselExecSelect(BGB_sCSys.curZid, f, 0);
      continue;
    }
    if (acmdSteelKindOf(info.kindNo) == ACD_STEEL_PLATE) plates.push_back(f);
    else s_selected.push_back(f);
  }
  if (!s_selected.empty())
    for (B_FigNode* p : plates) bselExecSelect(BGB_sCSys.curZid, p, 0);
  const bool platesOnly = s_selected.empty() && !plates.empty();
  if (platesOnly) s_selected = plates;
  if (s_selected.empty()) return BCD_ASK_AGAIN;
  tagACD_SteelMemberSet m;
  acmdSteelReadMember(s_selected[0], bgbSheetScaleRatio(bfigGetNodeSheet(s_selected[0])), &m);
  bguiChg(adftPrompt(platesOnly ? 0x4E94 : 0x4E93));
  showBar(m, platesOnly);
  bselExecSelFreeAll();
  // The bar must already exist here, since barSetting would otherwise return zeroed settings.
  acmdSteelEditApply(nullptr, barSetting(), 1, nullptr);
  return BCD_TAKE_NEXT;
}

int32_t applyAll() {
  std::vector<B_FigNode*> failed;
  // The settings are read from the bar, so this has to come before destroyBar.
  acmdSteelEditApply(nullptr, barSetting(), 0, &failed);
  if (!failed.empty() && bmsgSet(adftMsg(0x500400E8), 4, nullptr, 0) && bmsgDispMsgBox(0) == 6)
    for (B_FigNode* f : failed) bselExecSelect(BGB_sCSys.curZid, f, 1);
  s_selected.clear();
  destroyBar();
  dropPreview();
  burPartition();
  bwndRedrawCmd(BGB_sCSys.curZid);
  return 0x02000022;
}

}  // namespace

int acmdSteelEditStep(tagBCD_IF_Item* item) {
  const int start = bclbWizdStart(item, &s_rec);
  if (start == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  // Any other nonzero start result ends the call before the phases are looked at.
  if (start != 0) return bclbWizdEndTrue(item, &s_rec, start == 0x2000012 ? bcdRedraw(BCD_ASK_AGAIN) : start, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, &s_rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_selected.clear();
      destroyBar();
      return end(0x02000021);
    case BCD_PHASE_INPUT:
      // Checked before the input number, so cancelling works the same during selection and with
      // the bar open.
      if (ev & kCancel) {
        destroyBar();
        dropPreview();
        bwndRedrawCmd(BGB_sCSys.curZid);
        return end(0x02000001);
      }
      if (s_rec.curInput == 0) {
        // A pick adds a member to the selection; Enter takes those selected.
        if (!(ev & kBarEvent)) return end(BCD_TAKE_STAY);
        // collect may ask again without reaching showBar, so an earlier bar is removed here first.
        destroyBar();
        return end(collect());
      }
      if (ev & kBarEvent) return end(bcdMove(1));
      // The keys step the bar's base point or rotation, and the preview is then refreshed
      // explicitly.
      if (s_bar && (ev == kKeyBase || ev == kKeyRotation)) {
        if (ev == kKeyBase) s_bar->NextBasePoint();
        else s_bar->NextRotation();
        acmdSteelEditBarChanged();
      }
      return end(BCD_ASK_AGAIN);
    case BCD_PHASE_EXEC: return end(applyAll());
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      dropPreview();
      s_selected.clear();
      destroyBar();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(0x02000023);
    case BCD_PHASE_SUSPEND:
      // The bar is hidden rather than destroyed, so its settings and the selected members survive
      // until the step resumes.
      if (s_bar) s_bar->ShowWindow(SW_HIDE);
      dropPreview();
      return end(0x02000024);
    case BCD_PHASE_RESUME:
      if (s_bar) {
        s_bar->ShowWindow(SW_SHOWNOACTIVATE);
        // Rebuilds the preview dropped on suspension; if none of the members is alive any more,
        // the bar has nothing left to edit and goes.
        if (acmdSteelEditApply(nullptr, barSetting(), 1, nullptr) == -1) destroyBar();
      }
      return end(0x02000025);
    default: return 0;
  }
}

ADFT_STEP(steel, 505, acmdSteelEditStep);
