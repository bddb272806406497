// The linked display of a plan and its sections: what a closing undo unit did in a plan is
// carried into its open linked sections, in units closed with the plan's, undone together.
#include "bgb_zumsync.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bgb_danmen.h"
#include "bpg_placegroup.h"
#include "figstore_internal.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {

// A drawing as the state below keeps it: its address and serial (a closed drawing's address may
// be taken by another).
struct DrawingRef {
  BGB_CZum* zum = nullptr;
  uint64_t serial = 0;
  BGB_CZum* live() const { return serial && hs::fig::drawingSerial(zum) == serial ? zum : nullptr; }
  bool operator<(const DrawingRef& o) const { return serial < o.serial; }
};
DrawingRef refOf(BGB_CZum* zum) { return {zum, hs::fig::drawingSerial(zum)}; }

struct SyncState {
  // Pairs (plan, section) whose linked display was switched off.
  std::set<std::pair<uint64_t, uint64_t>> off;
  // Units closed together: each drawing with the position its unit ends at.
  std::vector<std::vector<std::pair<DrawingRef, uint64_t>>> groups;
  bool undoing = false;
};
SyncState& state() {
  static SyncState s;
  return s;
}

// The plan a section was cut from, when it is open; null for a plan or a section standing alone.
BGB_CZum* planOf(BGB_CZum* zum) {
  tagBGB_Danmen* d = zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION ? zum->side.GetDanmenInf() : nullptr;
  if (!d || !d->plan) return nullptr;
  BGB_CZum* plan = d->plan;
  return hs::fig::drawingSerial(plan) && plan != zum ? plan : nullptr;
}

bool rendoOn(BGB_CZum* plan, BGB_CZum* section) {
  return !state().off.count({hs::fig::drawingSerial(plan), hs::fig::drawingSerial(section)});
}

// The open sections linked to a plan whose link takes effect and whose linked display is on.
std::vector<BGB_CZum*> linkedSections(BGB_CZum* plan) {
  std::vector<BGB_CZum*> out;
  if (!plan || plan->side.GetKindOfPlan() == BGB_PLAN_SECTION) return out;
  for (const tagBGB_ConnectInf& e : plan->side.ConnectList()) {
    BGB_CZum* s = hs::fig::drawingById(e.zid);
    if (!s || !e.effect || planOf(s) != plan || !rendoOn(plan, s)) continue;
    const int16_t k = s->side.GetConnectKeyToHeimen();
    if (!k || BGB_CConnctZumCtl(s).GetZum(k) != plan) continue;
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
  return out;
}

// The plan figure number a section figure's link attribute names, 0 when none.
uint32_t linkedNumber(B_FigNode* node, int16_t key) {
  BFG_AttrInfo info;
  const void* a = bfigAttr(node, uint32_t(key), &info);
  if (!a || info.length < sizeof(int32_t)) return 0;
  int32_t figure = 0;
  std::memcpy(&figure, a, sizeof figure);
  return figure > 0 ? uint32_t(figure) : 0;
}

bool nearPoint(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

// Whether a section copy already stands as its plan figure carried into the section would: the
// same kind, code, attribute groups, points, ports and figures below.
bool sameAsCarried(B_FigNode* copy, B_FigNode* figure, const tagBGB_Danmen* d) {
  const FigData* c = hs::fig::data(copy);
  const FigData* f = hs::fig::data(figure);
  if (!c || !f || copy->kind != figure->kind || c->code != f->code || c->layer != f->layer ||
      c->color != f->color || c->points.size() != f->points.size() || c->ports.size() != f->ports.size() ||
      c->attrs.size() != f->attrs.size())
    return false;
  for (auto it = f->attrs.begin(); it != f->attrs.end(); ++it) {
    auto o = c->attrs.find(it->first);
    if (o == c->attrs.end() || !(o->second == it->second)) return false;
  }
  for (size_t i = 0; i < f->points.size(); ++i) {
    tagRPT3 p;
    bgbDanmenToSection(d, &f->points[i], &p);
    if (!nearPoint(p, c->points[i])) return false;
  }
  for (size_t i = 0; i < f->ports.size(); ++i) {
    tagRPT3 p, v;
    bgbDanmenToSection(d, &f->ports[i].pos, &p);
    bgbDanmenToSection(d, &f->ports[i].dir, &v);
    if (!nearPoint(p, c->ports[i].pos) || !nearPoint(v, c->ports[i].dir) ||
        std::memcmp(f->ports[i].size, c->ports[i].size, sizeof f->ports[i].size) != 0)
      return false;
  }
  const std::vector<B_FigNode*> ck = hs::fig::children(copy), fk = hs::fig::children(figure);
  if (ck.size() != fk.size()) return false;
  for (size_t i = 0; i < ck.size(); ++i)
    if (!sameAsCarried(ck[i], fk[i], d)) return false;
  return true;
}

// Carries the plan's open unit into one section; true when the section changed.
bool carryInto(BGB_CZum* plan, BGB_CZum* section, const hs::fig::UnitFigures& unit) {
  const tagBGB_Danmen* d = section->side.GetDanmenInf();
  const int16_t toPlan = section->side.GetConnectKeyToHeimen();
  const int16_t toSection = BGB_CConnctZumCtl(plan).GetKey(section);
  if (!d || !toSection) return false;
  // The copies of the section by the plan figure they name, found as they are asked for: the
  // copy the plan figure links to, when that copy names it back; a figure made in this unit has
  // no copy but one made in the section's own open unit; for any other figure the section is
  // walked once (a section rebuilt from another side names its copies by their link attributes
  // only). A figure whose copy went is kept with none.
  std::unordered_map<uint32_t, B_FigNode*> copies;
  bool walked = false;
  const uint32_t linkKey = uint32_t(0xFFFEFF + toSection);
  // The copy the plan figure links to, when it names the figure back; `known` is set when the
  // link answers (a copy deleted since, with the figure, leaves none).
  auto copyNaming = [&](B_FigNode* f, bool* known) -> B_FigNode* {
    *known = false;
    const FigData* fd = hs::fig::data(f);
    if (!fd) return nullptr;
    const auto l = fd->links.find(linkKey);
    if (l == fd->links.end() || l->second.zid != section->zid) return nullptr;
    B_FigNode* c = bfigNode(section, l->second.id);
    if (!c || !bfigIsAlive(c)) return *known = true, nullptr;
    if (linkedNumber(c, toPlan) != f->id) return nullptr;
    *known = true;
    return c;
  };
  std::unordered_map<uint32_t, B_FigNode*> recent;   // copies made or changed in the section's open unit
  {
    const hs::fig::UnitFigures own = hs::fig::openUnitFigures(section);
    for (const auto* list : {&own.created, &own.changed})
      for (B_FigNode* c : *list)
        if (const uint32_t n = bfigIsAlive(c) ? linkedNumber(c, toPlan) : 0) recent.emplace(n, c);
  }
  std::unordered_set<uint32_t> madeNow;
  for (B_FigNode* f : unit.created) madeNow.insert(f->id);
  // `mayWalk` false: a figure with no copy found by its link has none (a figure flat on the
  // plan is never carried, so only a copy it had before it lay flat, which it links to, can stand).
  auto copyOf = [&](B_FigNode* f, bool mayWalk = true) -> B_FigNode* {
    auto it = copies.find(f->id);
    if (it == copies.end()) {
      bool known = false;
      B_FigNode* c = copyNaming(f, &known);
      if (auto r = recent.find(f->id); !c && r != recent.end()) c = r->second, known = true;
      if (!c && !known && mayWalk && !walked && !madeNow.count(f->id)) {
        walked = true;
        for (B_FigNode* g : hs::fig::figures(section))
          if (const uint32_t n = linkedNumber(g, toPlan)) copies.emplace(n, g);
        it = copies.find(f->id);
      }
      if (it == copies.end()) it = copies.emplace(f->id, c).first;
    }
    return it->second && bfigIsAlive(it->second) ? it->second : nullptr;
  };
  bool changed = false;
  for (B_FigNode* gone : unit.deleted)
    if (B_FigNode* c = copyOf(gone)) {
      hs::fig::deleteFigure(c);
      copies[gone->id] = nullptr;
      changed = true;
    }
  std::vector<B_FigNode*> carried;   // plan figures whose copies are to be joined
  auto carry = [&](B_FigNode* f) {
    const bool flat = hs::frame::flatOnThePlan(f);
    B_FigNode* c = copyOf(f, !flat);
    if (flat) {
      if (c) {
        hs::fig::deleteFigure(c);
        copies[f->id] = nullptr;
        changed = true;
      }
      return;
    }
    if (!c) {
      tagBGB_DanmenProjParm parm;
      parm.zid = section->zid;
      if (bobjSend(f, BGB_MSG_DANMEN_FROM_PLAN, &parm) != 0 || !parm.out) return;
      copies[f->id] = parm.out;
      changed = true;
    } else if (!sameAsCarried(c, f, d)) {
      if (!hs::fig::remakeFigure(c, f, {BPG_ALT_PLACE_GROUP})) return;
      hs::frame::carryFigure(c, d, true);
      hs::frame::linkSectionCopy(plan, f, section, c);
      changed = true;
    } else if (bfigGetConnect(f, uint32_t(0xFFFEFF + toSection)) != c || bfigGetConnect(c, BFG_LINK_PLAN) != f) {
      // A copy that stands as it should but whose links another command wrote (a section
      // rebuilt from another side names its copies through the link attributes only).
      hs::frame::linkSectionCopy(plan, f, section, c);
      changed = true;
    }
    carried.push_back(f);
  };
  for (B_FigNode* f : unit.created) carry(f);
  for (B_FigNode* f : unit.changed) carry(f);
  // Joints as in the plan.
  for (B_FigNode* f : carried) {
    B_FigNode* c = copyOf(f);
    const FigData* fd = hs::fig::data(f);
    const FigData* cd = c ? hs::fig::data(c) : nullptr;
    if (!cd) continue;
    for (size_t i = 0; i < fd->ports.size() && i < cd->ports.size(); ++i) {
      const FigPort& p = fd->ports[i];
      B_FigNode* partner = p.partner ? bfigNode(plan, p.partner) : nullptr;
      B_FigNode* pc = partner && bfigIsAlive(partner) ? copyOf(bfigNodeFounder(partner)) : nullptr;
      if (pc && bfigNodeFounder(partner) == partner && p.partnerPort >= 0) {
        const FigPort& q = cd->ports[i];
        if (q.partner != pc->id || q.partnerPort != p.partnerPort) {
          hs::fig::connect(c, int(i), pc, p.partnerPort);
          changed = true;
        }
      } else if (cd->ports[i].partner) {
        hs::fig::disconnect(c, int(i));
        changed = true;
      }
    }
  }
  return changed;
}

// The plan whose open unit a closing unit of `zum` carries: the drawing itself, or the plan of
// a section.
BGB_CZum* planToCarry(BGB_CZum* zum) {
  if (!zum) return nullptr;
  if (BGB_CZum* p = planOf(zum)) return p;
  return zum->side.GetKindOfPlan() == BGB_PLAN_SECTION ? nullptr : zum;
}

int carryNow(BGB_CZum* zum, std::vector<BGB_CZum*>* touched) {
  BGB_CZum* plan = planToCarry(zum);
  if (!plan) return 0;
  const std::vector<BGB_CZum*> sections = linkedSections(plan);
  if (sections.empty()) return 0;
  const hs::fig::UnitFigures unit = hs::fig::openUnitFigures(plan);
  if (unit.empty()) return 0;
  int count = 0;
  for (BGB_CZum* s : sections)
    if (carryInto(plan, s, unit)) {
      ++count;
      if (touched) touched->push_back(s);
    }
  return count;
}

// Before the current drawing's unit closes: the plan's unit carried into its sections, and the
// units of the plan, the sections and the current drawing closed as one group.
void onUnitClosing(BGB_CZum* current) {
  BGB_CZum* plan = planToCarry(current);
  if (!plan || linkedSections(plan).empty()) return;
  std::vector<BGB_CZum*> touched;
  carryNow(current, &touched);
  std::vector<BGB_CZum*> all{plan};
  for (BGB_CZum* s : touched) all.push_back(s);
  if (current != plan && std::find(all.begin(), all.end(), current) == all.end()) all.push_back(current);
  hs::frame::closeUnitsTogether(all);
}

}  // namespace

void hs::frame::closeUnitsTogether(const std::vector<BGB_CZum*>& drawings) {
  std::vector<std::pair<DrawingRef, uint64_t>> group;
  for (BGB_CZum* z : drawings)
    if (const uint64_t end = hs::fig::closeUnit(z)) group.push_back({refOf(z), end});
  if (group.size() > 1) {
    auto& groups = state().groups;
    groups.push_back(std::move(group));
    // Groups whose drawings are gone, or beyond any undo depth, are dropped.
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [](const auto& g) {
                                  return std::none_of(g.begin(), g.end(),
                                                      [](const auto& m) { return m.first.live() != nullptr; });
                                }),
                 groups.end());
    if (groups.size() > 4096) groups.erase(groups.begin(), groups.begin() + long(groups.size() - 4096));
  }
}

namespace {

// After a unit of a drawing was wound back: the units closed with it go back too.
void onUnitUndone(BGB_CZum* zum, uint64_t end) {
  SyncState& st = state();
  const uint64_t serial = hs::fig::drawingSerial(zum);
  auto it = std::find_if(st.groups.begin(), st.groups.end(), [&](const auto& g) {
    return std::any_of(g.begin(), g.end(), [&](const auto& m) { return m.first.serial == serial && m.second == end; });
  });
  if (it == st.groups.end()) return;
  const auto group = std::move(*it);
  st.groups.erase(it);
  for (const auto& [ref, at] : group) {
    BGB_CZum* z = ref.live();
    if (!z || ref.serial == serial) continue;
    if (hs::fig::lastUnitEnd(z) == at) BLI_CNotePilot(z).Undo();
  }
}

struct Registrar {
  Registrar() {
    hs::fig::registerUnitClosing(onUnitClosing);
    hs::fig::registerUnitUndone(onUnitUndone);
    hs::registerReset([] { state() = SyncState{}; });
  }
} s_registrar;

}  // namespace

int BGB_CZumSync::ZumRendoSwitch(int16_t zid, int on, int) {
  BGB_CZum* other = hs::fig::drawingById(zid);
  if (!m_zum || !other) return 0;
  BGB_CZum* plan = planOf(other) == m_zum ? m_zum : planOf(m_zum) == other ? other : nullptr;
  if (!plan) return 0;
  BGB_CZum* section = plan == m_zum ? other : m_zum;
  const std::pair<uint64_t, uint64_t> key{hs::fig::drawingSerial(plan), hs::fig::drawingSerial(section)};
  if (on) state().off.erase(key);
  else state().off.insert(key);
  return 1;
}

int BGB_CZumSync::IsZumRendo(int16_t zid) const {
  BGB_CZum* other = hs::fig::drawingById(zid);
  if (!m_zum || !other) return 0;
  if (planOf(other) == m_zum) return rendoOn(m_zum, other) ? 1 : 0;
  if (planOf(m_zum) == other) return rendoOn(other, m_zum) ? 1 : 0;
  return 0;
}

int bgbZumSyncCarry(BGB_CZum* zum) { return carryNow(zum, nullptr); }
