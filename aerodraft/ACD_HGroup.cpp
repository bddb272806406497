// The placement-group services of the group steps and the unit registration.
#include "ACD_HGroup.h"
#include "bfig_isconnect.h"
#include "bsel_isselect.h"
#include <vector>
#include "ACC_DraftFigNode.h"
#include "bgb_iflayer.h"
#include "bsel.h"
#include "figplace.h"
#include "framekit.h"
#include "geomkit.h"

namespace {

// Decides which figures may be picked for a placement group, widens a selection to whole groups,
// and carries group changes to linked figures of the plan and its sections. The pick filters judge
// one figure at a time; the after-pick checks then read the selection, add the remaining group
// members and refuse a result that is too small. A map from figure to group id serves as the work
// list for acmdHGroupPropagate. Shared state is the global selection and the remembered pick
// sheet, which the create filter notes and the create check forgets once the selection is empty.
constexpr uint32_t kKindWordFlag = 0x40000000u;   // kind word: skipped by group walks and layer tests
constexpr uint32_t kChildFlag = 0x40000000u;      // head word: the figure takes its owner's kind

// The id is kept beside the pointer so that acmdHGroupNoteSheet can look for the sheet in its
// owner's list before relying on it.
BGB_CSheet* s_notedSheet = nullptr;
int16_t s_notedZid = 0;

uint32_t kindField(const B_FigNode* n) { return n ? (n->kind & 0xFFFFu) : 0; }
// Bits 18 to 21 of the kind word. For 0x00100120 the shift leaves 4, so the category is 4, and the
// low 16 bits give the kind 0x120.
uint32_t category(const B_FigNode* n) { return n ? ((n->kind >> 18) & 0xFu) : 0; }
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
int16_t zidOf(B_FigNode* n) {
  BGB_CZum* z = acdFigNodeZum(n);
  return z ? z->zid : 0;
}
bool onCurrentSheet(B_FigNode* n) {
  BGB_CSheet* s = acdFigNodeSheet(n);
  BGB_CZum* z = acdFigNodeZum(n);
  return s && z && s == z->firstSheet;
}

}  // namespace

double acdSheetScale(const BGB_CSheet* sheet) {
  if (!sheet) return 0;
  // With both flags set the sheet has its own ratio: own1 = 2 and own2 = 100 give 50. A zero own1
  // counts as 1, and a zero own2 gives 0, the same value as for no sheet.
  if (sheet->flagA && sheet->flagB) return sheet->own2 != 0 ? sheet->own2 / (sheet->own1 != 0 ? sheet->own1 : 1.0) : 0;
  return sheet->zum ? sheet->zum->scaleDen : 0;
}

bool acmdHGroupIsMember(const B_FigNode* node) {
  const uint32_t k = kindField(node);
  return k == 0x500 || k == 0x600;
}

bool acmdHGroupHasChildFlag(const B_FigNode* node) { return node && (node->flags & kChildFlag); }

bool acmdHGroupIsComponent(const B_FigNode* node) {
  const uint32_t k = acdFigNodeKind(node);
  return (k == 0x50120 || k == 0x60120) && !acmdHGroupHasChildFlag(node);
}

uint32_t acmdHGroupOf(B_FigNode* node, CString* name) {
  B_PlaceGroupElem e;
  // An id of 0 stands for no group throughout these functions. The name is written only when the
  // attribute was read, so the caller's string is otherwise unchanged.
  if (!alive(node) || !bpgPlaceGroupAttrGet(node, &e)) return 0;
  if (name) *name = e.name;
  return e.id;
}

BGB_CSheet* acmdHGroupCurSheet() {
  BGB_CZum* z = bgbZidToPtr(BGB_sCSys.curZid);
  return z ? z->firstSheet : nullptr;
}

bool acmdHGroupSameScale(B_FigNode* node) {
  return lfigCmpr1D(acdSheetScale(acdFigNodeSheet(node)), acdSheetScale(acmdHGroupCurSheet())) == 0;
}

// Fills the list with a snapshot, which lets callers select or deselect while they loop over it.
// If opening or closing the enumeration fails, the whole selection is freed and the list is left
// empty, so false also means that the user's selection is gone.
bool acmdHGroupSelection(std::vector<B_FigNode*>* out) {
  out->clear();
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return false;
  }
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out->push_back(f);
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    out->clear();
    return false;
  }
  return true;
}

// ---- the selection map ----------------------------------------------------------------------

void acmdHGroupAddAttached(B_FigNode* node, ACD_HGroupSelMap* sel) {
  const uint32_t k = kindField(node);
  // Kinds 0x120 and 0x170 need category 4, whereas 0x400 and 0x470 count with any category.
  const bool carrier = ((k == 0x120 || k == 0x170) && category(node) == 4) || k == 0x400 || k == 0x470;
  if (!carrier || bfigIsConnect(node) != 1) return;
  for (BFG_CEnumConnect en(node, 0); en.GetKey() != 0; en.Next()) {
    B_FigNode* t = en.GetNode();
    // Only flagged figures of kind 0x70 and category 4 are taken, for example kind word
    // 0x40100070. Group selection skips flagged figures, so they have to be found through their
    // carrier's connections.
    if (!alive(t) || kindField(t) != 0x70 || category(t) != 4 || !(t->kind & kKindWordFlag)) continue;
    if (!sel->count(t)) (*sel)[t] = acmdHGroupOf(t);
  }
}

// Adds to the map without clearing it and returns its total size; 0 may also mean that the
// selection could not be read.
int acmdHGroupCollectSel(ACD_HGroupSelMap* sel, int, bool attached) {
  std::vector<B_FigNode*> picked;
  if (!acmdHGroupSelection(&picked)) return 0;
  const bool byGroup = BGB_sCSys.execStatus.IsSelPlaceGroup() == 1;
  for (B_FigNode* f : picked) {
    if (sel->count(f)) continue;
    // Without group selection a picked figure is recorded with 0 even if it belongs to a group, so
    // 0 in the map does not prove that it is ungrouped.
    const uint32_t g = byGroup ? acmdHGroupOf(f) : 0;
    if (g) {
      std::set<B_FigNode*> members;
      BPG_CPlaceGroup::Instance()->GetNode(zidOf(f), g, &members);
      members.insert(f);
      for (B_FigNode* m : members) {
        (*sel)[m] = g;
        if (attached) acmdHGroupAddAttached(m, sel);
      }
    } else {
      (*sel)[f] = 0;
      if (attached) acmdHGroupAddAttached(f, sel);
    }
  }
  return int(sel->size());
}

void acmdHGroupSelectRest(B_FigNode* node, uint32_t id, ACD_HGroupNodeSet* otherSheets) {
  std::set<B_FigNode*> members;
  BPG_CPlaceGroup::Instance()->GetNode(zidOf(node), id, &members);
  for (B_FigNode* m : members) {
    // Members already selected are passed over, so otherSheets receives only figures that this
    // call brought in. A member also stays out when its sheet is not displayed or when all its
    // tested parts have layer state 0.
    if (bselIsSelect(m, nullptr) == 1 || (m->kind & kKindWordFlag)) continue;
    BGB_CSheet* s = acdFigNodeSheet(m);
    if (!s || !s->IsNowDispOn() || acmdHGroupLayerTest(m, 0, 0)) continue;
    bselExecSelect(zidOf(m), m, 1);
    if (otherSheets && !onCurrentSheet(m)) otherSheets->insert(m);
  }
}

CString acmdHGroupCommonName() {
  ACD_HGroupSelMap sel;
  acmdHGroupCollectSel(&sel, 0, true);
  CString name;
  bool first = true;
  for (const auto& [f, g] : sel) {
    CString n;
    const uint32_t id = acmdHGroupOf(f, &n);
    if (first) {
      first = false;
      if (id) name = n;
      else break;
      continue;
    }
    // Names are compared, not ids, so two different groups with the same name still share a common
    // name.
    if (id && n != name) return CString();
  }
  return first ? CString() : name;
}

void acmdHGroupPropagate(const ACD_HGroupSelMap& sel, bool set, bool attached) {
  if (sel.empty()) return;
  BGB_CZum* d = acdFigNodeZum(sel.begin()->first);
  if (!d) return;
  BGB_CZum* plan = d;
  // Links are followed from the plan, so a selection made in a section first needs its plan; a
  // section without one ends the work here.
  if (d->side.GetKindOfPlan() == BGB_PLAN_SECTION) {
    tagBGB_Danmen* inf = d->side.GetDanmenInf();
    if (!inf || !inf->plan) return;
    plan = inf->plan;
  }
  std::vector<int16_t> linked;   // the plan first, then its sections in ascending order
  std::set<int16_t> sections;
  for (int i = 1; i <= plan->side.GetHeimenInfNum(); ++i) {
    const tagBGB_Heimen* h = plan->side.GetHeimenInf(i);
    // Leaves out the drawing of the selection and the plan. With plan 1, sections 2, 3 and 4 and a
    // selection in 3, the drawings visited are 1, 2 and 4.
    if (h && h->zid != d->zid && h->zid != plan->zid) sections.insert(h->zid);
  }
  if (plan != d) linked.push_back(plan->zid);
  linked.insert(linked.end(), sections.begin(), sections.end());
  std::vector<B_FigNode*> sources;
  for (const auto& e : sel) sources.push_back(e.first);
  for (int16_t x : linked) {
    ACD_HGroupSelMap r;
    for (B_FigNode* f : sources) {
      for (BFG_CEnumConnect en(f, x); en.GetKey() != 0; en.Next()) {
        const uint32_t key = en.GetKey();
        if (key < BFG_LINK_PLAN || key > BFG_LINK_SECTION_LAST) continue;
        B_FigNode* k = en.GetNode();
        if (!alive(k)) continue;
        // One linked figure brings in its whole group in that drawing, so the change reaches
        // members that have no link of their own to the selection.
        if (const uint32_t g = acmdHGroupOf(k)) {
          std::set<B_FigNode*> members;
          BPG_CPlaceGroup::Instance()->GetNode(x, g, &members);
          members.insert(k);
          for (B_FigNode* m : members) {
            if (r.count(m)) continue;
            r[m] = g;
            if (attached) acmdHGroupAddAttached(m, &r);
          }
        } else if (!r.count(k)) {
          r[k] = 0;
        }
      }
    }
    // Attributes change only after the collection for this drawing is complete, because the
    // collection itself reads the group ids and member lists.
    for (const auto& e : r) {
      if (set) bpgPlaceGroupAttrSet(e.first, "");
      else bpgPlaceGroupAttrDel(e.first);
    }
    // When the work started in a section, the figures found in the plan replace the sources, and
    // the other sections are reached from them. If the plan gave none, nothing further is changed.
    if (x == plan->zid && plan != d) {
      sources.clear();
      for (const auto& e : r) sources.push_back(e.first);
    }
  }
}

// ---- layer states ---------------------------------------------------------------------------

int acmdHGroupLayerTest(B_FigNode* node, int value, int mode) {
  // Mode 0 asks whether all tested parts have the state, mode 1 whether at least one has. For
  // parts in states 3 and 1 and the value 3, mode 0 gives 0 and mode 1 gives 1.
  if (mode != 0 && mode != 1) return 0;
  BFG_CWalkNode walk(node, 32, 2);
  std::vector<B_FigNode*> elems;
  for (B_FigNode* e = walk.Next(); e; e = walk.Next()) elems.push_back(e);
  if (elems.size() < 2) return 0;
  // The first element of the walk is not tested, so a figure with no further elements has already
  // given 0 in both modes. If every other element is flagged, mode 0 gives 1 and mode 1 gives 0.
  for (size_t i = 1; i < elems.size(); ++i) {
    if (elems[i]->kind & kKindWordFlag) continue;
    const bool same = bfigLayerOf(elems[i]).GetState() == value;
    if (mode == 0 && !same) return 0;
    if (mode == 1 && same) return 1;
  }
  return mode == 0 ? 1 : 0;
}

BGB_CIfLayer acmdHGroupFigLayer(BGB_CIfLayer* out, B_FigNode* node) {
  BFG_CWalkNode walk(node, 32, 2);
  B_FigNode* first = walk.Next();
  // A walk that yields nothing falls back to layer 0 of the figure's own drawing.
  const BGB_CIfLayer layer = first ? bfigLayerOf(first) : BGB_CIfLayer(node ? bfigGetNodeZum(node) : nullptr, 0);
  if (out) *out = layer;
  return layer;
}

// ---- the remembered pick sheet ----------------------------------------------------------------

void acmdHGroupNoteSheet(BGB_CSheet* sheet) {
  // The first noted sheet is kept while it is still in its drawing's list. Only pointers are
  // compared, so the old sheet is never dereferenced even if it has been deleted; once it is gone,
  // the new one takes its place.
  if (s_notedSheet) {
    if (BGB_CZum* z = bgbZidToPtr(s_notedZid))
      for (BGB_CSheet* s = z->firstSheet; s; s = s->next)
        if (s == s_notedSheet) return;
  }
  s_notedSheet = sheet;
  s_notedZid = sheet && sheet->zum ? sheet->zum->zid : 0;
}

void acmdHGroupForgetSheet() {
  s_notedSheet = nullptr;
  s_notedZid = 0;
}

BGB_CSheet* acmdHGroupNotedSheet() { return s_notedSheet; }

// ---- pick filters -----------------------------------------------------------------------------

int acmdHGroupCheckCreate(B_FigNode* node, void*) {
  if (!alive(node) || kindField(node) == 0x540) return 0;
  BGB_CSheet* sheet = acdFigNodeSheet(node);
  // Noted before the scale and edit tests, so even a figure refused by them can set the remembered
  // sheet.
  acmdHGroupNoteSheet(sheet);
  if (!onCurrentSheet(node) && !acmdHGroupSameScale(node)) return 0;
  // A grouped figure is accepted before the edit and layer tests, which apply to ungrouped figures
  // only.
  if (acmdHGroupOf(node)) return 1;
  if (!sheet || !sheet->IsNowEditOn()) return 0;
  if (acmdHGroupHasChildFlag(node) || !acmdHGroupIsComponent(node)) {
    if (acmdHGroupFigLayer(nullptr, node).GetState() == 1) return 0;
  } else if (!acmdHGroupLayerTest(node, 3, 1)) {
    return 0;
  }
  return 1;
}

int acmdHGroupCheckHasGroup(B_FigNode* node, void*) {
  return acmdHGroupOf(node) ? 1 : 0;
}

int acmdHGroupCheckMove(B_FigNode* node, void*) {
  if (!alive(node)) return 0;
  // With group selection on, a grouped figure passes here ahead of the component, layer, edit and
  // scale tests below.
  if (acmdHGroupOf(node) && BGB_sCSys.execStatus.IsSelPlaceGroup() == 1) return 1;
  BGB_CSheet* sheet = acdFigNodeSheet(node);
  if (!acmdHGroupIsComponent(node) || !acmdHGroupLayerTest(node, 3, 1) || !sheet || !sheet->IsNowEditOn()) return 0;
  if (!onCurrentSheet(node) && !acmdHGroupSameScale(node)) return 0;
  return 1;
}

// ---- after-pick checks ------------------------------------------------------------------------

namespace {

// Selects the rest of every group of the selection once; false when the selection cannot be read.
bool expandGroups(const std::vector<B_FigNode*>& picked, ACD_HGroupNodeSet* otherSheets) {
  std::set<uint32_t> done;
  for (B_FigNode* f : picked) {
    const uint32_t g = acmdHGroupOf(f);
    // Each group id is expanded once, however many of its figures were picked.
    if (!g || done.count(g)) continue;
    done.insert(g);
    acmdHGroupSelectRest(f, g, otherSheets);
  }
  return true;
}

}  // namespace

int acmdHGroupAfterPick() {
  std::vector<B_FigNode*> picked;
  if (!acmdHGroupSelection(&picked)) return -1;
  if (picked.empty()) return BCD_CB_REFUSE;
  expandGroups(picked, nullptr);
  return 0;
}

int acmdHGroupAfterPickCreate(ACD_HGroupNodeSet* otherSheets) {
  std::vector<B_FigNode*> picked;
  if (!acmdHGroupSelection(&picked)) return -1;
  if (picked.empty()) {
    acmdHGroupForgetSheet();
    if (otherSheets) otherSheets->clear();
    return BCD_CB_REFUSE;
  }
  // Runs before the scale filter because it fills otherSheets, which exempts figures from that
  // filter. Entries stay until the selection is empty, so members brought in at an earlier pick
  // remain exempt when they are read as picked now.
  expandGroups(picked, otherSheets);
  // Figures of a sheet of another scale leave the selection unless a group brought them in.
  int count = int(picked.size());
  for (B_FigNode* f : picked) {
    if (acmdHGroupSameScale(f) || (otherSheets && otherSheets->count(f))) continue;
    if (bselExecSelect(zidOf(f), f, 0) != 1) return -1;
    --count;
  }
  // A new group needs two figures, or figures of more than one group.
  std::set<uint32_t> groups;
  int ungrouped = 0;
  for (B_FigNode* f : picked) {
    if (!alive(f)) continue;
    const uint32_t g = acmdHGroupOf(f);
    if (g) groups.insert(g);
    else ++ungrouped;
  }
  if (count < 2) return BCD_CB_REFUSE;
  // Two ungrouped figures pass, and so does one ungrouped figure with one of a group. Two figures
  // of the same group give ungrouped 0 and one id, which is refused.
  if (ungrouped == 0 && groups.size() < 2) return BCD_CB_REFUSE;
  return 0;
}

int acmdHGroupAfterPickMove(ACD_HGroupNodeSet* otherSheets) {
  std::vector<B_FigNode*> picked;
  if (!acmdHGroupSelection(&picked)) return -1;
  if (BGB_sCSys.execStatus.IsSelPlaceGroup() == 1) expandGroups(picked, otherSheets);
  int count = int(picked.size());
  for (B_FigNode* f : picked) {
    if (acmdHGroupSameScale(f) || (otherSheets && otherSheets->count(f))) continue;
    if (bselExecSelect(zidOf(f), f, 0) == 0) return -1;
    --count;
  }
  // Unlike creating a group, moving needs just one figure left: three picked with one of another
  // scale removed leave 2, which passes.
  return count > 0 ? 0 : BCD_CB_REFUSE;
}

int acmdHGroupPreselect(int which, ACD_HGroupNodeSet* otherSheets) {
  if (bselGetSelCount(0) <= 0) return 0;
  if (which == 2 && BGB_sCSys.execStatus.IsSelPlaceGroup() != 1) return 0;
  std::vector<B_FigNode*> picked;
  if (!acmdHGroupSelection(&picked)) return -1;
  std::set<uint32_t> done;
  for (B_FigNode* f : picked) {
    // Case 0 skips figures that fail the scale, edit or layer test, case 1 expands every group
    // without recording other sheets, and case 2 tests the scale alone. A skipped figure does not
    // mark its group as done, so another member can still expand it.
    if (which == 0) {
      BGB_CSheet* s = acdFigNodeSheet(f);
      if (!acmdHGroupSameScale(f) || !s || !s->IsNowEditOn() || acmdHGroupLayerTest(f, 1, 0)) continue;
    } else if (which == 2 && !acmdHGroupSameScale(f)) {
      continue;
    }
    const uint32_t g = acmdHGroupOf(f);
    if (!g || done.count(g)) continue;
    done.insert(g);
    acmdHGroupSelectRest(f, g, which == 1 ? nullptr : otherSheets);
  }
  return 0;
}
