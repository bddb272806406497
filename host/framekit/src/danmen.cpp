// Section drawings: the section frame, the drawings' connection lists, the projection of figures
// between a plan and a section, the places a figure is shown at, and the host's section command.
#include "bgb_danmen.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bgbwick.h"
#include "bpg_placegroup.h"
#include "bwd_wnd.h"
#include "figcopy.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {

// The unit vector along a kind-3 section's line; false when its ends meet.
bool lineDir(const tagBGB_Danmen* d, double* dx, double* dy) {
  const double x = d->p2.x - d->p1.x, y = d->p2.y - d->p1.y, l = std::hypot(x, y);
  if (!(l > 0)) return false;
  *dx = x / l;
  *dy = y / l;
  return true;
}

// A point (or, with `vector`, a direction) carried into or out of a section's frame.
bool carry(const tagBGB_Danmen* d, const tagRPT3& in, tagRPT3* out, bool toSection) {
  if (!d || !out) return false;
  double dx = 0, dy = 0;
  switch (d->kind) {
    case 1: *out = toSection ? tagRPT3{in.x, in.z, -in.y} : tagRPT3{in.x, -in.z, in.y}; return true;
    case 2: *out = toSection ? tagRPT3{-in.z, in.y, in.x} : tagRPT3{in.z, in.y, -in.x}; return true;
    case 3:
      if (!lineDir(d, &dx, &dy)) return false;
      if (toSection) *out = {in.x * dx + in.y * dy, in.z, in.x * dy - in.y * dx};
      else *out = {in.x * dx + in.z * dy, in.x * dy - in.z * dx, in.y};
      return true;
    default: return false;
  }
}

BGB_CZum* drawingOfFigure(B_FigNode* node) { return bfigGetNodeZum(bfigNodeFounder(node)); }

// The projections made into a drawing: (source drawing's serial, source figure) -> the number of
// the new figure, so a figure projected later joins those projected before it.
std::map<std::pair<uint64_t, uint32_t>, uint32_t>& made(int16_t target) {
  static std::map<int16_t, std::pair<uint64_t, std::map<std::pair<uint64_t, uint32_t>, uint32_t>>> all;
  auto& slot = all[target];
  const uint64_t serial = hs::fig::drawingSerial(hs::fig::drawingById(target));
  if (slot.first != serial) slot = {serial, {}};
  return slot.second;
}

// The points and ports of a figure and those below it carried; with `fresh` (a new copy) the
// links and placement group the copy took from its figure go.
void carryTree(B_FigNode* node, const tagBGB_Danmen* d, bool toSection, bool fresh) {
  FigData* f = hs::fig::data(node);
  if (f) {
    for (tagRPT3& p : f->points) carry(d, p, &p, toSection);
    for (FigPort& port : f->ports) {
      carry(d, port.pos, &port.pos, toSection);
      // a direction turns as a point does: every frame goes through the origin
      carry(d, port.dir, &port.dir, toSection);
    }
    if (fresh) {
      for (uint32_t k = BGB_LINK_ATTR_FIRST; k <= BGB_LINK_ATTR_LAST; ++k) f->altAttrs.erase(k);
      f->altAttrs.erase(BPG_ALT_PLACE_GROUP);
    }
  }
  for (B_FigNode* k : hs::fig::children(node)) carryTree(k, d, toSection, fresh);
  hs::fig::touch(node);
}

// The key of `zum`'s link to `other`, made when missing.
int16_t keyFor(BGB_CZum* zum, BGB_CZum* other) {
  BGB_CConnctZumCtl ctl(zum);
  const int16_t k = ctl.GetKey(other);
  return k ? k : ctl.CreateConnectInf(other);
}

void writeLink(B_FigNode* figure, int16_t key, B_FigNode* to) {
  if (!figure || !to || key < BGB_CONNECT_KEY_FIRST || key > BGB_CONNECT_KEY_LAST) return;
  tagBGB_LinkAttr a;
  a.figure = int32_t(to->id & 0x7FFFFFF);
  a.tag = int32_t(0xFFFEFF + key);
  BFG_AttrInfo info;
  info.kind = uint32_t(key);
  info.length = sizeof a;
  bfigAltAttrDel(figure, uint32_t(key));
  bfigAltAttrAdd(figure, &info, &a);
}

int project(B_FigNode* node, uint32_t code, void* data) {
  auto* parm = static_cast<tagBGB_DanmenProjParm*>(data);
  if (!parm || !bfigIsAlive(node)) return FIG_MSG_REFUSED;
  parm->out = nullptr;
  BGB_CZum* src = drawingOfFigure(node);
  BGB_CZum* target = hs::fig::drawingById(parm->zid);
  if (!src || !target || target == src) return FIG_MSG_REFUSED;
  const bool toSection = code == BGB_MSG_DANMEN_FROM_PLAN;
  const tagBGB_Danmen* d = toSection ? target->side.GetDanmenInf() : src->side.GetDanmenInf();
  tagRPT3 probe;
  if (!carry(d, {0, 0, 0}, &probe, toSection)) return FIG_MSG_REFUSED;
  // Grid lines are the section's own reference lines: made anew, never carried.
  if ((node->kind & 0xFFFF) == BWICK_KIND) return 0;
  // The figure's namesake sheet: the section holds the plan's sheets by name, and a sheet the
  // plan got after the cut (a check's result sheet, say) is added to it as the first figure of
  // that sheet comes across.
  BGB_CSheet* from = bfigGetNodeSheet(node);
  BGB_CSheet* sheet = nullptr;
  for (BGB_CSheet* s = target->firstSheet; s && from; s = s->next)
    if (s->name == from->name) {
      sheet = s;
      break;
    }
  if (!sheet && from) sheet = hs::fig::addSheet(target, from->name);
  if (!sheet) sheet = target->firstSheet;
  B_FigNode* figs[1] = {node};
  BOB_CCopyParm cp;
  cp.figures = figs;
  cp.count = 1;
  B_FigNode* copy = bobjCopy(sheet, 0, &cp, 0);
  if (!copy) return FIG_MSG_REFUSED;
  carryTree(copy, d, toSection, true);
  // Joints with the figures projected before it.
  auto& done = made(target->zid);
  const uint64_t serial = hs::fig::drawingSerial(src);
  done[{serial, node->id}] = copy->id;
  if (const FigData* f = hs::fig::data(node)) {
    for (size_t i = 0; i < f->ports.size(); ++i) {
      const FigPort& p = f->ports[i];
      if (!p.partner || p.partnerPort < 0) continue;
      auto it = done.find({serial, p.partner});
      B_FigNode* partner = it == done.end() ? nullptr : bfigNode(target, it->second);
      if (!partner || !bfigIsAlive(partner)) continue;
      const FigData* g = hs::fig::data(partner);
      if (g && size_t(p.partnerPort) < g->ports.size() && i < hs::fig::data(copy)->ports.size())
        hs::fig::connect(copy, int(i), partner, p.partnerPort);
    }
  }
  // Links both ways on the plan's side and the section's side.
  if (toSection) hs::frame::linkSectionCopy(src, node, target, copy);
  else writeLink(copy, keyFor(target, src), node);
  parm->out = copy;
  return 0;
}

// The middle of a figure's area.
bool middleOf(B_FigNode* node, tagRPT* out) {
  tagRAREA a{1e50, 1e50, -1e50, -1e50};
  if (!bfigGetNodeArea(node, &a) || a.x2 < a.x1 || a.y2 < a.y1) return false;
  *out = {(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2};
  return true;
}

int locations(B_FigNode* node, uint32_t, void* data) {
  auto* parm = static_cast<BOB_CLocationParm*>(data);
  if (!parm || !bfigIsAlive(node)) return FIG_MSG_REFUSED;
  parm->count = 0;
  BGB_CZum* own = drawingOfFigure(node);
  BOB_CLocationEntry e;
  if (!own || !middleOf(node, &e.pt)) return FIG_MSG_REFUSED;
  e.zid = own->zid;
  parm->entry[parm->count++] = e;
  for (uint32_t k = BGB_LINK_ATTR_FIRST; k <= BGB_LINK_ATTR_LAST && parm->count < 20; ++k) {
    BFG_AttrInfo info;
    const void* a = bfigAttr(node, k, &info);
    if (!a || info.length < sizeof(int32_t)) continue;
    int32_t figure = 0;
    std::memcpy(&figure, a, sizeof figure);
    BGB_CZum* other = BGB_CConnctZumCtl(own).GetZum(int16_t(k));
    B_FigNode* there = other ? bfigNode(other, uint32_t(figure)) : nullptr;
    BOB_CLocationEntry o;
    if (!there || !middleOf(there, &o.pt)) continue;
    o.zid = other->zid;
    o.scale = own->scaleDen > 0 ? other->scaleDen / own->scaleDen : 1.0;
    parm->entry[parm->count++] = o;
  }
  return 0;
}

// The link attributes in a figure's JSON: "link258": the figure number it names.
void linkJson(B_FigNode* node, std::string& o, uint32_t key) {
  BFG_AttrInfo info;
  const void* a = bfigAttr(node, key, &info);
  if (!a || info.length < sizeof(int32_t)) return;
  int32_t figure = 0;
  std::memcpy(&figure, a, sizeof figure);
  o += ",\"link" + std::to_string(key) + "\":" + std::to_string(figure);
}
template <uint32_t K>
void linkJsonOf(B_FigNode* node, std::string& o) {
  linkJson(node, o, K);
}
template <uint32_t... K>
void registerLinkJson(std::integer_sequence<uint32_t, K...>) {
  (hs::fig::registerJsonAlternate(BGB_LINK_ATTR_FIRST + K, &linkJsonOf<BGB_LINK_ATTR_FIRST + K>), ...);
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(BGB_MSG_DANMEN_TO_PLAN, &project);
    hs::fig::registerMsg(BGB_MSG_DANMEN_FROM_PLAN, &project);
    hs::fig::registerMsg(BGB_MSG_LOCATION, &locations);
    registerLinkJson(std::make_integer_sequence<uint32_t, BGB_LINK_ATTR_LAST - BGB_LINK_ATTR_FIRST + 1>{});
  }
} s_registrar;

}  // namespace

// What is drawn flat on a plan's sheet (texts, grid lines with their arcs and circles,
// dimensions) stays out of a section cut from it.
bool hs::frame::flatOnThePlan(B_FigNode* f) {
  switch (bfigHandleID(f) & 0xFFFF) {
    case FIG_KIND_TEXT:
    case BWICK_KIND:
    case FIG_KIND_DIMENSION:
    case 0x40:   // circle
    case 0x48:   // arc
      return true;
    default:
      return false;
  }
}

bool hs::frame::carryFigure(B_FigNode* node, const tagBGB_Danmen* section, bool toSection) {
  tagRPT3 probe;
  if (!node || !carry(section, {0, 0, 0}, &probe, toSection)) return false;
  carryTree(node, section, toSection, false);
  return true;
}

void hs::frame::linkSectionCopy(BGB_CZum* plan, B_FigNode* planFig, BGB_CZum* section, B_FigNode* secFig) {
  if (!plan || !section || !planFig || !secFig) return;
  const int16_t kp = keyFor(plan, section);
  writeLink(planFig, kp, secFig);
  if (kp >= BGB_CONNECT_KEY_FIRST && kp <= BGB_CONNECT_KEY_LAST)
    bfigSetConnect(planFig, uint32_t(0xFFFEFF + kp), secFig);
  int16_t k = section->side.GetConnectKeyToHeimen();
  if (!k || BGB_CConnctZumCtl(section).GetZum(k) != plan) {
    k = keyFor(section, plan);
    section->side.SetConnectKeyToHeimen(k);
  }
  writeLink(secFig, k, planFig);
  bfigSetConnect(secFig, BFG_LINK_PLAN, planFig);
}

int bgbDanmenToSection(const tagBGB_Danmen* section, const tagRPT3* plan, tagRPT3* out) {
  if (!plan || !out) return 0;
  if (carry(section, *plan, out, true)) return 1;
  *out = *plan;
  return 0;
}

int bgbDanmenToPlan(const tagBGB_Danmen* section, const tagRPT3* sec, tagRPT3* out) {
  if (!sec || !out) return 0;
  if (carry(section, *sec, out, false)) return 1;
  *out = *sec;
  return 0;
}

void bgbDanmenSetAxis(tagBGB_Danmen* d) {
  if (!d) return;
  if (d->kind == 1) d->axis = {{0, d->p1.y, 0}, {1000, d->p1.y, 0}};
  else if (d->kind == 2) d->axis = {{d->p1.x, 0, 0}, {d->p1.x, 1000, 0}};
  else if (d->kind == 3) d->axis = {{d->p1.x, d->p1.y, 0}, {d->p2.x, d->p2.y, 0}};
}

// ---- connection lists -------------------------------------------------------------------------

int16_t BGB_CConnctZumCtl::CreateConnectInf(BGB_CZum* other) {
  if (!m_zum || !other) return 0;
  if (int16_t k = GetKey(other)) return k;
  auto& list = m_zum->side.ConnectList();
  for (int16_t k = BGB_CONNECT_KEY_FIRST; k <= BGB_CONNECT_KEY_LAST; ++k) {
    bool used = false;
    for (const tagBGB_ConnectInf& e : list) used = used || e.key == k;
    if (used) continue;
    list.push_back({other->zid, k, 0});
    return k;
  }
  return 0;
}

int16_t BGB_CConnctZumCtl::GetKey(BGB_CZum* other) const {
  if (!m_zum || !other) return 0;
  for (const tagBGB_ConnectInf& e : m_zum->side.ConnectList())
    if (e.zid == other->zid) return e.key;
  return 0;
}

BGB_CZum* BGB_CConnctZumCtl::GetZum(int16_t key) const {
  if (!m_zum) return nullptr;
  for (const tagBGB_ConnectInf& e : m_zum->side.ConnectList())
    if (e.key == key) return hs::fig::drawingById(e.zid);
  return nullptr;
}

int BGB_CConnctZumCtl::Del(BGB_CZum* other) {
  if (!m_zum || !other) return 0;
  auto& list = m_zum->side.ConnectList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].zid == other->zid) {
      list.erase(list.begin() + long(i));
      return 1;
    }
  return 0;
}

int BGB_CConnctZumCtl::setEffect(BGB_CZum* other, int on) {
  if (!m_zum || !other) return 0;
  for (tagBGB_ConnectInf& e : m_zum->side.ConnectList())
    if (e.zid == other->zid) {
      e.effect = on;
      return 1;
    }
  return 0;
}

int BGB_CConnctZumCtl::SetConnectInf(const tagBGB_ConnectInf& entry) {
  if (!m_zum) return 0;
  for (tagBGB_ConnectInf& e : m_zum->side.ConnectList())
    if (e.zid == entry.zid) {
      e = entry;
      return 1;
    }
  m_zum->side.ConnectList().push_back(entry);
  return 1;
}

// ---- the host's section command -----------------------------------------------------------------

namespace {

// A new drawing opened beside a plan, as its section or a further plan window: what the plan
// holds so far is a unit of its own; the new drawing has the plan's sheets by name, its paper and
// scale, and is the current drawing. Null when no drawing opens.
BGB_CZum* openBeside(BGB_CZum* plan) {
  hs::fig::closeUnit(plan);
  if (!hs::frame::frameCommand(BWND_CMD_FILE_NEW)) return nullptr;
  BGB_CZum* n = hs::fig::currentDrawing();
  if (n == plan) return nullptr;
  const std::vector<BGB_CSheet*> sheets = hs::fig::sheets(plan);
  for (size_t i = 0; i < sheets.size(); ++i) {
    if (i == 0) n->firstSheet->name = sheets[0]->name;
    else hs::fig::addSheet(n, sheets[i]->name, false);
  }
  n->paperCode = plan->paperCode;
  n->paperArea = plan->paperArea;
  n->scaleDen = plan->scaleDen;
  return n;
}

}  // namespace

BGB_CZum* bgbDanmenCut(BGB_CZum* plan, const tagBGB_Danmen& entry) {
  if (!plan || plan->side.GetKindOfPlan() == BGB_PLAN_SECTION || entry.kind < 1 || entry.kind > 3) return nullptr;
  tagRPT3 probe;
  if (!carry(&entry, {0, 0, 0}, &probe, true)) return nullptr;
  std::vector<B_FigNode*> figures = hs::fig::figures(plan);
  BGB_CZum* n = openBeside(plan);
  if (!n) return nullptr;
  tagBGB_Danmen d = entry;
  const std::string name = plan->zumenName.empty() ? "図面" + std::to_string(plan->zid) : plan->zumenName;
  std::memset(d.name, 0, sizeof d.name);
  std::memcpy(d.name, name.data(), std::min(name.size(), sizeof d.name - 1));
  d.plan = plan;
  n->side.SetKindOfPlan(BGB_PLAN_SECTION);
  n->side.SetDanmenInf(&d);
  bgbDanmenSetAxis(n->side.GetDanmenInf());
  n->SetZumenName((name + "（断面）").c_str());
  BGB_CConnctZumCtl toPlan(n);
  const int16_t key = toPlan.CreateConnectInf(plan);
  toPlan.EffectOn(plan);
  n->side.SetConnectKeyToHeimen(key);
  BGB_CConnctZumCtl fromPlan(plan);
  fromPlan.CreateConnectInf(n);
  fromPlan.EffectOn(n);
  plan->side.AddHeimenInf({n->zid, 0});
  tagBGB_DanmenProjParm parm;
  parm.zid = n->zid;
  for (B_FigNode* f : figures)
    if (!hs::frame::flatOnThePlan(f)) bobjSend(f, BGB_MSG_DANMEN_FROM_PLAN, &parm);
  // The cut is one step: undone in either drawing, the plan loses its links and the section its
  // copies.
  hs::frame::closeUnitsTogether({plan, n});
  hs::logEvent({"note", n->zid, "section", name, "section drawing cut"});
  return n;
}

// ---- a further plan window of a floor ------------------------------------------------------------

BGB_CZum* hs::frame::openPlanWindow(BGB_CZum* plan) {
  if (!plan || plan->side.GetKindOfPlan() == BGB_PLAN_SECTION) return nullptr;
  BGB_CZum* n = openBeside(plan);
  if (!n) return nullptr;
  // The sheets as the plan's (places, scales and floor levels), so that each finds its namesake.
  const std::vector<BGB_CSheet*> from = hs::fig::sheets(plan), to = hs::fig::sheets(n);
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    to[i]->place = from[i]->place;
    to[i]->floorLevel = from[i]->floorLevel;
    to[i]->flagA = from[i]->flagA;
    to[i]->flagB = from[i]->flagB;
    to[i]->own1 = from[i]->own1;
    to[i]->own2 = from[i]->own2;
  }
  n->scale1 = plan->scale1;
  n->scale2 = plan->scale2;
  n->baseX = plan->baseX;
  n->baseY = plan->baseY;
  n->side.SetKindOfPlan(BGB_PLAN_VIEW);
  const std::string name = plan->zumenName.empty() ? "図面" + std::to_string(plan->zid) : plan->zumenName;
  n->SetZumenName((name + "（平面" + std::to_string(n->zid) + "）").c_str());
  // Listed with every plan window of the floor, each way.
  std::vector<int16_t> floor{plan->zid};
  for (int i = 1; i <= plan->side.GetHeimenInfNum(); ++i) {
    BGB_CZum* o = hs::fig::drawingById(plan->side.GetHeimenInf(i)->zid);
    if (o && o != n && o->side.GetKindOfPlan() != BGB_PLAN_SECTION) floor.push_back(o->zid);
  }
  for (int16_t zid : floor) {
    BGB_CZum* o = hs::fig::drawingById(zid);
    o->side.AddHeimenInf({n->zid, 0});
    n->side.AddHeimenInf({o->zid, 0});
  }
  hs::logEvent({"note", n->zid, "plan window", name, "plan window opened"});
  return n;
}
