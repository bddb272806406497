// The part engine's services for refrigerant routes: the port record of a port figure, the tap
// node of a component, the display-control bracket, the rebuild of a refrigerant pipe at new
// sizes, the split of a route into pipe lines and the part creator.
#include "zfg_reibai.h"
#include "zfg_keepattr.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "corekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) && n->data; }

// The port figures (kind 0x540) of a component, in port order.
std::vector<B_FigNode*> portFigures(B_FigNode* owner) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* k : hs::fig::children(owner))
    if ((k->kind & 0xFFFF) == FIG_KIND_PORT) out.push_back(k);
  return out;
}

// The owner of a port figure and the port's index, or null.
B_FigNode* ownerOf(B_FigNode* portFig, size_t* index) {
  if (!alive(portFig) || (portFig->kind & 0xFFFF) != FIG_KIND_PORT || (portFig->link & 1)) return nullptr;
  B_FigNode* owner = reinterpret_cast<B_FigNode*>(portFig->link);
  if (!alive(owner)) return nullptr;
  std::vector<B_FigNode*> figs = portFigures(owner);
  for (size_t i = 0; i < figs.size() && i < owner->data->ports.size(); ++i)
    if (figs[i] == portFig) {
      *index = i;
      return owner;
    }
  return nullptr;
}

uint8_t recordKind(const FigPort& p) {
  switch (hs::fig::portFamilyGroup(p)) {
    case 0x0000: return 2;
    case 0x1000: return 3;
    case 0x3000: return 4;
    default: return 0;
  }
}

// A port figure drawn on its own on a sheet (no equipment owns it): it keeps its record.
bool freePort(B_FigNode* n) { return alive(n) && (n->kind & 0xFFFF) == FIG_KIND_PORT && (n->link & 1); }

// 0xC005520C: the record the port figure keeps, else one made from its port.
int onRecordGet(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<ZOB_CConnectAttrParm*>(data);
  size_t i = 0;
  B_FigNode* owner = rec ? ownerOf(node, &i) : nullptr;
  if (!owner && rec && freePort(node)) {
    auto it = node->data->attrs.find(ZFG_PORT_RECORD_GROUP);
    if (it == node->data->attrs.end() || it->second.size() != sizeof *rec) return FIG_MSG_REFUSED;
    std::memcpy(static_cast<void*>(rec), it->second.data(), sizeof *rec);
    return 0;
  }
  if (!owner) return FIG_MSG_REFUSED;
  auto it = node->data->attrs.find(ZFG_PORT_RECORD_GROUP);
  if (it != node->data->attrs.end() && it->second.size() == sizeof *rec) {
    std::memcpy(static_cast<void*>(rec), it->second.data(), sizeof *rec);
    return 0;
  }
  const FigPort& p = owner->data->ports[i];
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  rec->kind = recordKind(p);
  rec->usage = 254;
  if (rec->kind == 4) {
    rec->SetReibSize1(p.size[0]);
    rec->SetReibSize2(p.size[1]);
  } else {
    rec->size1 = static_cast<int16_t>(p.size[0]);
    rec->size2 = static_cast<int16_t>(p.size[1]);
  }
  return 0;
}

// 0x5520D: the port figure keeps the record; a refrigerant record also sizes the port itself
// (of equipment; a port drawn on its own only keeps it).
int onRecordSet(B_FigNode* node, uint32_t, void* data) {
  const auto* rec = static_cast<const ZOB_CConnectAttrParm*>(data);
  size_t i = 0;
  B_FigNode* owner = rec ? ownerOf(node, &i) : nullptr;
  if (!owner && rec && freePort(node)) {
    hs::fig::noteChange(node);
    const auto* b = reinterpret_cast<const uint8_t*>(rec);
    node->data->attrs[ZFG_PORT_RECORD_GROUP] = std::vector<uint8_t>(b, b + sizeof *rec);
    return 0;
  }
  if (!owner) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  const auto* b = reinterpret_cast<const uint8_t*>(rec);
  node->data->attrs[ZFG_PORT_RECORD_GROUP] = std::vector<uint8_t>(b, b + sizeof *rec);
  if (rec->kind == 4) {
    hs::fig::noteChange(owner);
    FigPort& p = owner->data->ports[i];
    std::memcpy(p.family, "JREI", 4);
    p.size[0] = rec->GetReibSize1();
    p.size[1] = rec->GetReibSize2();
  }
  return 0;
}

// 0x52795: the change bracket; the host keeps nothing of it but the record in its log.
int onDisplayControl(B_FigNode* node, uint32_t, void* data) {
  const auto* rec = static_cast<const tagZFG_DisplayControl*>(data);
  if (!rec || !alive(node)) return FIG_MSG_REFUSED;
  // The keep kinds carry the whole kept-attribute record (zfg_keepattr.h).
  if (rec->kind == ZFG_KEEP_STORE || rec->kind == ZFG_KEEP_TAKE)
    return zfigBziKeepAtr(node, static_cast<tagZFG_DisplayControl*>(data));
  hs::logEvent({"display-control", rec->kind, "", "", "figure " + std::to_string(node->id)});
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerKindMsg(FIG_KIND_PORT, ZFG_MSG_PORT_RECORD_GET, onRecordGet);
    hs::fig::registerKindMsg(FIG_KIND_PORT, ZFG_MSG_PORT_RECORD_SET, onRecordSet);
    // Figures of other kinds have no port record.
    for (uint32_t code : {uint32_t(ZFG_MSG_PORT_RECORD_GET), uint32_t(ZFG_MSG_PORT_RECORD_SET)})
      hs::fig::registerMsg(code, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
    hs::fig::registerMsg(ZFG_MSG_DISPLAY_CONTROL, onDisplayControl);
  }
} registrar;

constexpr size_t kLineVertices = 19;

}  // namespace

B_FigNode* Z_CComp::GetTapNode(int tap) const {
  if (!alive(m_comp) || tap < 0) return nullptr;
  std::vector<B_FigNode*> figs = portFigures(m_comp);
  return static_cast<size_t>(tap) < figs.size() ? figs[static_cast<size_t>(tap)] : nullptr;
}

int Z_CComp::GetTapNum() const { return alive(m_comp) ? static_cast<int>(m_comp->data->ports.size()) : 0; }

uint16_t Z_CComp::GetTapKanKbn(int tap) const {
  if (tap < 0 || tap >= GetTapNum()) return 0xFFFF;
  return hs::fig::portFamilyGroup(m_comp->data->ports[static_cast<size_t>(tap)]);
}

tagRPT3 Z_CComp::GetTapPtE(int tap) const {
  if (tap < 0 || tap >= GetTapNum()) return tagRPT3{0, 0, 0};
  return m_comp->data->ports[static_cast<size_t>(tap)].pos;
}

tagRPT3 Z_CComp::GetTapPtS(int tap) const {
  if (tap < 0 || tap >= GetTapNum()) return tagRPT3{0, 0, 0};
  const FigPort& p = m_comp->data->ports[static_cast<size_t>(tap)];
  return tagRPT3{p.pos.x - p.dir.x, p.pos.y - p.dir.y, p.pos.z - p.dir.z};
}

int Z_CComp::GetConnectTapFromHisNode(B_FigNode* his) const {
  if (!alive(m_comp) || !his || bfigGetNodeZum(his) != bfigGetNodeZum(m_comp)) return -1;
  const std::vector<FigPort>& ports = m_comp->data->ports;
  for (size_t i = 0; i < ports.size(); ++i)
    if (ports[i].partner != 0 && ports[i].partner == his->id) return static_cast<int>(i);
  return -1;
}

int Z_CComp::GetTapNodeNO(int tap) const {
  if (tap < 0 || tap >= GetTapNum()) return -1;
  const int16_t no = m_comp->data->ports[static_cast<size_t>(tap)].tap;
  return no >= 0 ? no : tap;
}

int Z_CComp::GetNearCmpTap(const tagRPT* point) const {
  if (!point) return -1;
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < GetTapNum(); ++i) {
    const tagRPT3 e = GetTapPtE(i);
    const double dx = e.x - point->x, dy = e.y - point->y, d = dx * dx + dy * dy;
    if (best < 0 || d < bestD) best = i, bestD = d;
  }
  return best;
}

int Z_CComp::GetTapTaka(int tap) const { return tap >= 0 && tap < GetTapNum() ? 1 : 0; }

tagRPT3 Z_CComp::GetCompRptDisPosBase3D() const {
  if (!alive(m_comp) || m_comp->data->points.empty()) return tagRPT3{0, 0, 0};
  return m_comp->data->points[0];
}

int zfigReibaiCreatePramPt(const B_CFormVctPt* route, std::vector<B_CFormVctPt>* lines, int reversed) {
  if (!lines) return 0;
  lines->clear();
  if (!route || route->GetNum() < 2) return 0;
  std::vector<tagRPT3> pts = route->Points();
  if (reversed) std::reverse(pts.begin(), pts.end());
  // A line that cannot take the rest ends halfway along the segment after its last vertex, where
  // the next line starts: the two lines meet on one straight stretch, facing each other, and are
  // joined there (split at a vertex they would meet at a corner, turned against each other).
  tagRPT3 head = pts[0];
  size_t next = 1;   // the first vertex after the line's head
  for (;;) {
    B_CFormVctPt line;
    line.Add(head);
    if (pts.size() - next + 1 <= kLineVertices) {
      for (size_t k = next; k < pts.size(); ++k) line.Add(pts[k]);
      lines->push_back(line);
      break;
    }
    const size_t last = next + kLineVertices - 3;   // the line's last vertex of the route
    for (size_t k = next; k <= last; ++k) line.Add(pts[k]);
    head = {(pts[last].x + pts[last + 1].x) / 2, (pts[last].y + pts[last + 1].y) / 2,
            (pts[last].z + pts[last + 1].z) / 2};
    line.Add(head);
    lines->push_back(line);
    next = last + 1;
  }
  return static_cast<int>(lines->size());
}

ZFG_CBziCreateNormal::ZFG_CBziCreateNormal(uint32_t kind, BGB_CSheet* sheet, const void*, ZGB_CShoki* shoki)
    : ZFG_CBziDispose(kind, sheet, shoki) {}

ZFG_CBziCreateNormal::~ZFG_CBziCreateNormal() { m_figs.DelAll(); }

int ZFG_CBziCreateNormal::PreBziCreate(tagACD_BziCreateParm* parm) {
  m_figs.DelAll();
  if (!parm) return FIG_MSG_REFUSED;
  if (!parm->sheet) parm->sheet = m_sheet;
  if (!parm->shoki) parm->shoki = m_shoki;
  ZFG_PreBziQuery q;
  q.parm = parm;
  q.figTable = &m_figs;
  const int r = bobjSendStatic(m_kind, m_sheet, ZFG_MSG_PRE_BZI, &q);
  // The points the engine laid the outline on, for GetPt.
  m_prepared.clear();
  for (int32_t k = 0; k < zfigPrePointCount(&q.points); ++k) m_prepared.push_back(*zfigPrePoint(&q.points, k));
  zfigPrePointsFree(&q.points);
  return r == 0 && m_figs.GetEntryNum() > 0 ? 0 : FIG_MSG_REFUSED;
}

int ZFG_CBziCreateNormal::SetCreateParmFromNode(B_FigNode* member, const B_CFormVctPt* form, BGB_CSheet* sheet,
                                                uint8_t repr, const char* code, const int16_t* sizes) {
  m_from = nullptr;
  if (!alive(member) || !hs::fit::partOf(member) || !form || form->GetNum() < 2) return 0;
  m_from = member;
  m_fromSheet = sheet ? sheet : bfigGetNodeSheet(member);
  m_pts = hs::fit::inputPointsOfForm(member, form->Points());
  std::memset(m_code, 0, sizeof m_code);
  if (code) {
    std::strncpy(m_code, code, sizeof m_code - 1);
    for (char& c : m_code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  for (int k = 0; k < 4; ++k) m_sizes[k] = sizes ? sizes[k] : 0;
  m_repr = repr;
  return 1;
}

int ZFG_CBziCreateNormal::PreBziCreate() {
  m_figs.DelAll();
  m_ends.clear();
  const hs::fit::PartState* cur = alive(m_from) ? hs::fit::partOf(m_from) : nullptr;
  hs::fit::PartInput in;
  if (!cur || !hs::fit::remakeInput(*cur, m_code, m_sizes, &m_pts, m_repr, &in)) return FIG_MSG_REFUSED;
  in.viewFactor = hs::fit::viewFactor(m_fromSheet);
  hs::fit::PartState st;
  if (!hs::fit::build(in, &st, nullptr)) return FIG_MSG_REFUSED;
  hs::fit::outlineInto(st, &m_figs);
  for (const hs::fit::PartPort& p : st.ports) m_ends.push_back(p.pt);
  return m_figs.GetEntryNum() > 0 ? 0 : FIG_MSG_REFUSED;
}

int ZFG_CBziCreateNormal::GetFig(B_CListForm* list) {
  if (!list || m_figs.GetEntryNum() == 0) return 0;
  *list += m_figs;
  return 1;
}

B_FigNode* ZFG_CBziCreateNormal::BziCreate(tagACD_BziCreateParm* parm) {
  if (!parm || !m_sheet) return nullptr;
  if (!parm->sheet) parm->sheet = m_sheet;
  if (!parm->shoki) parm->shoki = m_shoki;
  m_made = bobjCreate(m_sheet, m_kind, 6, parm, 1);
  return m_made;
}
