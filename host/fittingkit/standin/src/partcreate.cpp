// Members made by the part engine: creation from the part-creation record (creation code 6),
// copies and reshapes through the change record (0x50001), the static part message
// 0xE0052711, and the joining of ports that meet.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include "codekit.h"
#include "bfig_paint.h"
#include "zgb_bzidraw.h"
#include "corekit.h"
#include "win32/win32.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "zco_compdisp.h"
#include "figstore_internal.h"
#include "figpath.h"
#include "fitgen.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "part_refusal.h"
#include "part_unbuilt.h"
#include "partindex_internal.h"
#include "partsplit.h"
#include "win32/win32_internal.h"

namespace hs::fit {
namespace {

double dist(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

void note(const std::string& what) {
  hs::Event e;
  e.kind = "note";
  e.text = "part engine: " + what;
  hs::logEvent(std::move(e));
}

// In design mode runs are drawn before their sizes are decided: parts of size 0 are made then.
bool designMode() { return AGB_sCSys.GetSekkeiMode() != 0; }

bool isMemberKind(uint32_t kind) {
  uint32_t k = kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}


bool portOpen(BGB_CZum* zum, B_FigNode* self, const FigPort& p);

void clearBackLink(B_FigNode* self, int port) {
  FigData* d = self->data;
  if (port < 0 || static_cast<size_t>(port) >= d->ports.size() || !d->ports[port].partner) return;
  B_FigNode* other = bfigNode(bfigGetNodeZum(self), d->ports[port].partner);
  hs::fig::disconnect(self, port);
  if (other && other->data) syncConnections(other);
}

// A member all of whose ends face up or down (a riser) has no level reference of its own for
// its width and height.
bool allVertical(const FigData* d) {
  if (!d || d->ports.empty()) return false;
  for (const FigPort& p : d->ports)
    if (std::fabs(p.dir.z) <= 0.9999) return false;
  return true;
}

// The turned mark of a member's duct ends (byte 20 of each entry; 2 = held height first), 0
// when it has no duct ends.
uint8_t turnedMark(const FigData* d) {
  auto it = d->attrs.find(BZA_DUCT_ENDS);
  if (it == d->attrs.end() || it->second.size() < sizeof(ZBA_DuctEnd)) return 0;
  return it->second[offsetof(ZBA_DuctEnd, orient)];
}

}  // namespace

bool portTurned(const FigData* d, size_t k) {
  if (!d) return false;
  auto it = d->attrs.find(BZA_DUCT_ENDS);
  if (it == d->attrs.end() || it->second.size() < sizeof(ZBA_DuctEnd)) return false;
  const size_t at = (k + 1) * sizeof(ZBA_DuctEnd) <= it->second.size() ? k * sizeof(ZBA_DuctEnd) : 0;
  return it->second[at + offsetof(ZBA_DuctEnd, orient)] == 2;
}

namespace {

void setTurnedMark(FigData* d, uint8_t mark) {
  auto it = d->attrs.find(BZA_DUCT_ENDS);
  if (it == d->attrs.end()) return;
  for (size_t at = 0; at + sizeof(ZBA_DuctEnd) <= it->second.size(); at += sizeof(ZBA_DuctEnd))
    d->attrs.writable(it)[at + offsetof(ZBA_DuctEnd, orient)] = mark;
}

// The damper handle a member keeps in its route group (0 none, and for a value that is no length).
double damperHandleOfGroups(const FigData* d) {
  auto it = d->attrs.find(BZA_ROUTE);
  ZBA_Route r{};
  if (it == d->attrs.end() || !bzaRead(it->second, &r)) return 0;
  return std::isfinite(r.damperHandle) && r.damperHandle > 0 ? r.damperHandle : 0;
}

// The refrigerant-style end records of a part: each port's end, inner point and two sizes.
std::vector<ZBA_ReibEnd> reibEnds(const PartState& st) {
  std::vector<ZBA_ReibEnd> ends;
  for (const PartPort& p : st.ports) {
    ZBA_ReibEnd e{};
    e.end = static_cast<int16_t>(p.ctr);
    e.inner = static_cast<int16_t>(st.innerPoint(p.ctr));
    e.sizeA = static_cast<float>(p.size[0]);
    e.sizeB = static_cast<float>(p.size[1]);
    ends.push_back(e);
  }
  return ends;
}

// The attribute groups that follow from the part itself (bziattr.h layouts). Members of the same
// part and sizes hold them alike, so each is kept once for all of them. They are written
// together, in one new block of the figure's map.
void writeGroups(FigData* d, const PartState& st) {
  using Set = hs::fig::AttrMap::SharedSet;
  Set sets[8];
  size_t n = 0;
  ZBA_Basic b{};
  b.kind = memberSubId(st);
  b.shapeId = static_cast<uint16_t>(st.srch->shapeId);
  b.subId = b.kind;
  sets[n++] = {BZA_BASIC, bzaView(b)};
  ZBA_Common c{};
  hs::parts::copyText(c.code, st.in.code.c_str(), 12);
  hs::parts::copyText(c.name, st.srch->name, sizeof(c.name) - 1);
  sets[n++] = {BZA_COMMON, bzaView(c)};
  ZBA_Route r{};
  r.sysClass = st.in.sysKind;
  r.subKind = st.in.sysKind;   // 0 piping, 2 rectangular, 3 round
  r.usage = st.in.usage;
  r.lineForm = st.in.drawStyle ? st.in.drawStyle : 2;
  r.jointSet = 255;
  r.option = 255;
  r.damperHandle = st.side.handle().empty() ? 0 : st.in.handle;
  const bool flexPart = st.srch->generator == static_cast<uint8_t>(hs::parts::Gen::Flex);
  // A refrigerant flexible pipe keeps its bend radius here.
  if (flexPart && portClass(st.srch->family) == 4 && st.in.radius[0] > 0) r.value40 = st.in.radius[0];
  if (auto old = d->attrs.find(BZA_ROUTE); old != d->attrs.end() && old->second.size() >= sizeof(double))
    std::memcpy(&r.lDim, old->second.data(), sizeof(double));   // the nominal length outlives a rebuild
  sets[n++] = {BZA_ROUTE, bzaView(r)};
  const PartInputRec input = inputRecord(st.in);
  sets[n++] = {BZA_ENGINE_INPUT, bzaView(input)};
  // The ends of another class than the part's go.
  static constexpr uint32_t kEnds[] = {BZA_DUCT_ENDS, BZA_PIPE_ENDS, BZA_REIB_ENDS};
  // The ends' class is the one of the part's ports (a damper's ends take the run's class).
  const int cls = st.ports.empty() ? portClass(st.srch->family) : portClass(st.ports[0].family);
  std::vector<ZBA_DuctEnd> ductEnds;
  ZBA_Duct duct{{-1, -1, -1, -1, -1, -1, -1, -1}, {}, 0, 0, {}};
  std::vector<ZBA_PipeEnd> pipeEnds;
  ZBA_Pipe pipe{};
  std::vector<ZBA_ReibEnd> reib;
  switch (cls) {
    case 1:
    case 2: {
      // A rectangular part turned about its run line holds its sizes height first.
      const uint8_t held = cls == 1 && gen::inlineHeldTurned(st) ? 2 : 0;
      for (const PartPort& p : st.ports) {
        ZBA_DuctEnd e{};
        e.end = static_cast<int16_t>(p.ctr);
        e.inner = static_cast<int16_t>(st.innerPoint(p.ctr));
        e.size1 = static_cast<int16_t>(p.size[0]);
        e.size2 = static_cast<int16_t>(cls == 1 ? p.size[1] : 0);
        // A port the part holds turned keeps its pair height first.
        const size_t k = ductEnds.size();
        e.orient = held ? held : (k < 4 && (st.in.turned & (1u << k)) ? 2 : 0);
        ductEnds.push_back(e);
      }
      sets[n++] = {BZA_DUCT_ENDS, bzaView(ductEnds)};
      // The bend radii: an elbow's own ratio, else a radius the part was given.
      if (st.bendRatio > 0 || st.in.radius[0] > 0) duct.radius[0] = static_cast<float>(st.bendRatio > 0 ? st.bendRatio : st.in.radius[0]);
      if (st.in.radius[1] > 0) duct.radius[1] = static_cast<float>(st.in.radius[1]);
      sets[n++] = {BZA_DUCT, bzaView(duct)};
      break;
    }
    case 3: {
      for (const PartPort& p : st.ports) {
        ZBA_PipeEnd e{};
        e.end = static_cast<int16_t>(p.ctr);
        e.inner = static_cast<int16_t>(st.innerPoint(p.ctr));
        e.size = static_cast<int16_t>(p.size[0]);
        pipeEnds.push_back(e);
      }
      sets[n++] = {BZA_PIPE_ENDS, bzaView(pipeEnds)};
      // A flexible or sheath pipe keeps its bend radius.
      if (flexPart && st.in.radius[0] > 0)
        pipe.radius = static_cast<int16_t>(std::lround(std::min(st.in.radius[0], 32767.0)));
      sets[n++] = {BZA_PIPE, bzaView(pipe)};
      // A sheath pipe also holds its two sizes as the refrigerant end records do.
      if (st.sheath()) {
        reib = reibEnds(st);
        sets[n++] = {BZA_REIB_ENDS, bzaView(reib)};
      }
      break;
    }
    case 4: {
      reib = reibEnds(st);
      sets[n++] = {BZA_REIB_ENDS, bzaView(reib)};
      break;
    }
  }
  d->attrs.setSharedAll(sets, n, kEnds);
  if (st.in.turned) d->attrs[BZA_ENGINE_TURN] = bzaBlock(st.in.turned);
  else d->attrs.erase(BZA_ENGINE_TURN);
  if (st.in.fixedLength) d->attrs[BZA_ENGINE_FIXED_LENGTH] = bzaBlock(st.in.fixedLength);
  else d->attrs.erase(BZA_ENGINE_FIXED_LENGTH);
}

// A kept state's point lists that hold the very same points as its figure refer to the
// figure's list instead of keeping a copy (an axis worked out again from a file, or the points a
// fitting was built from, may differ: those stay the state's own), and so do its ports.
void shareFigurePoints(PartState* st, const FigData& d) {
  const std::vector<tagRPT3>& pts = d.points;
  auto same = [&](const std::vector<tagRPT3>& v) {
    return v.size() == pts.size() && (v.empty() || std::memcmp(v.data(), pts.data(), v.size() * sizeof(tagRPT3)) == 0);
  };
  if (same(st->axis)) st->axis.referTo(&pts);
  if (same(st->in.pts)) st->in.pts.referTo(&pts);
  st->ports.referTo(&d.ports);
  st->outline.deriveFrom(st, outlineRule(*st));
}

// Whether a port at pos facing dir (outward, as the fitting's own port faces) stands on a face
// of the straight: inside its length, at its half width or half height from its axis (its
// radius for a round one) and facing its axis square on.
bool onFace(const PartState& st, const tagRPT3& pos, const tagRPT3& dir) {
  if (!st.straight() || st.ports.size() < 2) return false;
  const tagRPT3 a = st.ports[0].pt, b = st.ports[1].pt;
  const double len = dist(a, b);
  if (len < kJoinTolerance) return false;
  const tagRPT3 u{(b.x - a.x) / len, (b.y - a.y) / len, (b.z - a.z) / len};
  const double t = (pos.x - a.x) * u.x + (pos.y - a.y) * u.y + (pos.z - a.z) * u.z;
  if (t < kJoinTolerance || t > len - kJoinTolerance) return false;
  const tagRPT3 r{pos.x - a.x - u.x * t, pos.y - a.y - u.y * t, pos.z - a.z - u.z * t};
  const double d = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  if (d < kJoinTolerance) return false;
  const tagRPT3 n{r.x / d, r.y / d, r.z / d};
  const double w = st.ports[0].size[0], h = st.ports[0].size[1];
  if (portClass(st.ports[0].family) != 1) {
    // The fitting's port faces into the straight.
    if (dir.x * n.x + dir.y * n.y + dir.z * n.z > -0.9999) return false;
    return std::fabs(d - w / 2) < kJoinTolerance;
  }
  // The height lies along the straight's orientation point (the last axis point).
  tagRPT3 up{0, 0, 1};
  if (st.axis.size() >= 3) {
    const tagRPT3 o = st.axis.back();
    tagRPT3 v{o.x - a.x, o.y - a.y, o.z - a.z};
    const double k = v.x * u.x + v.y * u.y + v.z * u.z;
    v = {v.x - u.x * k, v.y - u.y * k, v.z - u.z * k};
    const double vl = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (vl > 1e-9) up = {v.x / vl, v.y / vl, v.z / vl};
  }
  // A rectangular straight's four faces: the port stands on one of them, anywhere across it, and
  // faces into the straight.
  const tagRPT3 side{u.y * up.z - u.z * up.y, u.z * up.x - u.x * up.z, u.x * up.y - u.y * up.x};
  const double ru = r.x * up.x + r.y * up.y + r.z * up.z, rs = r.x * side.x + r.y * side.y + r.z * side.z;
  const double du = dir.x * up.x + dir.y * up.y + dir.z * up.z, ds = dir.x * side.x + dir.y * side.y + dir.z * side.z;
  const bool onTop = std::fabs(std::fabs(ru) - h / 2) < kJoinTolerance && std::fabs(rs) <= w / 2 + kJoinTolerance &&
                     du * (ru > 0 ? 1 : -1) < -0.9999;
  const bool onSide = std::fabs(std::fabs(rs) - w / 2) < kJoinTolerance && std::fabs(ru) <= h / 2 + kJoinTolerance &&
                      ds * (rs > 0 ? 1 : -1) < -0.9999;
  return onTop || onSide;
}

// A face port of a straight (past its two ends) that still stands on its face and is joined.
bool keepsFacePort(B_FigNode* node, const PartState& st, const FigPort& p) {
  if (!p.partner) return false;
  B_FigNode* other = bfigNode(bfigGetNodeZum(node), p.partner);
  if (!other || !bfigIsAlive(other) || !other->data) return false;
  return onFace(st, p.pos, {-p.dir.x, -p.dir.y, -p.dir.z});
}

// The figure data that the database keeps of a part: code, axis polyline, ports and the
// attribute groups that follow from the part (management data 1280, common data 1283).
void writeFigure(B_FigNode* node, const PartState& given, bool keepLinks) {
  FigData* d = node->data;
  // A state that reads its ports from this very figure is copied first: the figure's ports are
  // written anew below.
  std::optional<PartState> copy;
  if (given.ports.refersTo(&d->ports)) copy.emplace(given);
  const PartState& st = copy ? *copy : given;
  std::vector<FigPort> old = std::move(d->ports);
  const uint8_t wasTurned = keepLinks ? turnedMark(d) : 0;
  d->code = st.in.code;
  d->points = st.axis;
  // Room for the part's own ports alone: a drawing holds millions of members.
  d->ports = {};
  d->ports.reserve(st.ports.size());
  for (size_t i = 0; i < st.ports.size(); ++i) {
    const PartPort& p = st.ports[i];
    FigPort fp;
    fp.pos = p.pt;
    fp.dir = p.dir;
    std::memcpy(fp.size, p.size, sizeof(fp.size));
    std::memcpy(fp.family, p.family, 4);
    fp.joint = p.joint;
    if (keepLinks && i < old.size() && dist(old[i].pos, p.pt) < kJoinTolerance) {
      fp.partner = old[i].partner;
      fp.partnerPort = old[i].partnerPort;
      fp.tap = old[i].tap;
    }
    d->ports.push_back(fp);
  }
  // A straight keeps the face ports of the fittings that stand on it, while they stand on the
  // part as it is now; a partner learns the port's new number.
  if (keepLinks && st.straight()) {
    for (size_t i = st.ports.size(); i < old.size(); ++i) {
      if (!keepsFacePort(node, st, old[i])) continue;
      const int16_t at = static_cast<int16_t>(d->ports.size());
      d->ports.push_back(old[i]);
      B_FigNode* other = bfigNode(bfigGetNodeZum(node), old[i].partner);
      FigPort& back = other->data->ports.at(static_cast<size_t>(old[i].partnerPort));
      if (back.partner == node->id && back.partnerPort != at) {
        back.partnerPort = at;
        syncConnections(other);
      }
    }
  }
  writeGroups(d, st);
  // A riser stays turned while it keeps a joint; one that left all its partners is marked again
  // by the joints it makes.
  const bool joined = std::any_of(d->ports.begin(), d->ports.end(), [](const FigPort& p) { return p.partner != 0; });
  if (wasTurned == 2 && joined && allVertical(d)) setTurnedMark(d, 2);
  auto kept = hs::fig::EngineState::make<PartState>(st);
  shareFigurePoints(static_cast<PartState*>(kept.get()), *d);
  d->engineState = std::move(kept);
  // The path child shows the axis's two ends as well, for readers that walk the member's
  // children: one that follows the member shows them already, another is written them.
  B_CAEAR<B_FigNode*> kids(4, 4);
  if (bfigGetChildren(node, &kids) > 0) {
    for (uint32_t i = 0; i < kids.count; ++i)
      if (kids.data[i] && (kids.data[i]->kind & 0xFFFF) == FIG_KIND_PATH && kids.data[i]->data &&
          !hs::fig::followsOwnerPoints(kids.data[i])) {
        hs::fig::noteChange(kids.data[i]);   // an undo gives the path back with its member
        kids.data[i]->data->points = {st.axis[0], st.axis[1]};
      }
  }
  hs::fig::syncCentreLine(node);
  syncConnections(node);
  hs::fig::touch(node);
}

B_FigNode* makeMember(BGB_CSheet* sheet, uint32_t kind, const PartState& st) {
  B_FigNode* node = hs::fig::createFigure(sheet, kind);
  if (!node || !node->data) return nullptr;
  // The path child shows the member's first two points (the axis's ends) without a copy.
  if (B_FigNode* path = hs::fig::createFigure(sheet, FIG_KIND_PATH, node)) hs::fig::followOwnerPoints(path);
  writeFigure(node, st, false);
  return node;
}

// A new member is drawn with the look of its usage's entry in the settings the creation record
// hands over: the line type, the five widths and colours of its family and the body paint. Values
// of 0 (an entry nobody set) leave the member's plain attribute.
void takeUsageLook(B_FigNode* node, const tagACD_BziCreateParm& parm) {
  if (!node || !node->data || !parm.shoki || !parm.attr) return;
  const tagACD_BziAttrRec& a = *parm.attr;
  const int cls = a.sysKind;
  const int entry = cls < 6 ? a.usage[cls] : -1;
  const bool pipe = cls != 2 && cls != 3;
  const int table = cls == 2 ? ZGB_ENTRY_DUCT1 : cls == 3 ? ZGB_ENTRY_DUCT2 : ZGB_ENTRY_PIPE;
  if (entry < 0 || entry >= (pipe ? ZGB_PIPE_YOTO_COUNT : ZGB_DUCT_YOTO_COUNT)) return;
  ZGB_CShoki* shoki = parm.shoki;
  const ZGB_CLineWidth widths(shoki);
  const ZGB_CBziColor colors(shoki);
  ZBA_LineWidth w{};
  ZBA_Color c{};
  bool anyWidth = false, anyColor = false;
  for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
    w.width[k] = widths.Get(table, k, entry, 0);
    c.color[k] = colors.Get(pipe, k, entry);
    anyWidth = anyWidth || w.width[k] != 0;
    anyColor = anyColor || c.color[k] != 0;
  }
  if (anyWidth) node->data->attrs[BZA_LINE_WIDTH] = bzaBlock(w);
  if (anyColor) node->data->attrs[BZA_COLOR] = bzaBlock(c);
  int32_t lineType = 0;
  const auto* row = pipe ? reinterpret_cast<const uint8_t*>(&shoki->pipeYoto[entry])
                         : reinterpret_cast<const uint8_t*>(&shoki->ductYoto[entry]);
  std::memcpy(&lineType, row + (pipe ? ZGB_PIPE_ENTRY_LINE_TYPE : ZGB_DUCT_ENTRY_LINE_TYPE), sizeof lineType);
  if (lineType != 0) {
    node->data->lineType = lineType;
    for (B_FigNode* ch : hs::fig::children(node))
      if (ch->data) ch->data->lineType = lineType;
  }
  const ZGB_CEntryPaint paint = colors.GetPaint(pipe, entry);
  if (paint.on) {
    B_FigAttrPaint p;
    p.flags = BFIG_PAINT_PEN;
    p.penColor = paint.color;
    p.pattern = static_cast<uint32_t>(paint.value);
    const auto* b = reinterpret_cast<const uint8_t*>(&p);
    node->data->altAttrs[BFIG_PAINT_ALT].assign(b, b + sizeof p);
  }
}

B_FigNode* createFromRecord(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  if (!sheet || !rec || !isMemberKind(kind)) return nullptr;
  auto* parm = static_cast<tagACD_BziCreateParm*>(rec);
  if (hs::fit::partRefusedNow()) {
    parm->failure = BZI_CREATE_NOT_MADE;
    return nullptr;
  }
  PartInput in;
  PartState st;
  std::string why;
  if (!inputFromRecord(*parm, &in)) {
    note("creation record without a part code");
    parm->failure = BZI_CREATE_NO_CODE;
    return nullptr;
  }
  in.viewFactor = viewFactor(sheet);
  in.undecided = designMode();
  levelToRunLine(&in, sheet);
  if (!build(in, &st, &why)) {
    note(in.code + ": " + why);
    parm->failure = hs::parts::lookup(in.code.str(), nullptr) ? BZI_CREATE_NOT_MADE : BZI_CREATE_NO_CODE;
    return nullptr;
  }
  B_FigNode* node = makeMember(sheet, kind, st);
  if (node) {
    takeUsageLook(node, *parm);
    // The values laid at the vertices are kept with the drawing, one entry per inner vertex.
    if (!st.in.bendRadii.empty() && node->data) {
      const std::vector<tagRPT3>& pts = node->data->points;
      std::vector<ZBA_Vertex> entries;
      for (size_t k = 0; k < st.in.bendRadii.size() && k + 1 < pts.size(); ++k)
        entries.push_back({pts[k + 1].x, pts[k + 1].y, pts[k + 1].z, st.in.bendRadii[k]});
      node->data->attrs[BZA_VERTEX] = bzaBlock(entries);
    }
    writeBack(st, parm);
    // The record reports the created piece's length in the drawing's own units, as the part's
    // standard lengths are kept: the piece lies on the sheet at its view's scale.
    parm->length = st.length / st.in.viewFactor;
  }
  return node;
}

bool pointsOf(const tagZFG_BziChgRec* rec, std::vector<tagRPT3>* pts) {
  if (!rec || !rec->form) return false;
  uint32_t n = rec->form->GetNum();
  if (n < 2 || n > 20) return false;
  *pts = rec->form->Points();
  return true;
}

B_FigNode* createCopy(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* chg = static_cast<tagZFG_BziChgRec*>(rec);
  std::vector<tagRPT3> pts;
  if (!sheet || !chg || !bfigIsAlive(chg->fig) || !pointsOf(chg, &pts)) return nullptr;
  const PartState* tpl = partOf(chg->fig);
  if (!tpl) return nullptr;
  PartInput in = tpl->in;
  in.pts = pts;
  in.segCount = static_cast<int>(pts.size()) - 2 > 0 ? static_cast<int>(pts.size()) - 2 : 1;
  in.viewFactor = viewFactor(sheet);
  PartState st;
  std::string why;
  if (!build(in, &st, &why)) {
    note(in.code + ": " + why);
    return nullptr;
  }
  uint32_t k = isMemberKind(kind) ? kind : chg->fig->kind;
  B_FigNode* node = makeMember(sheet, k, st);
  if (node) {
    const FigData* t = chg->fig->data;
    node->data->layer = t->layer;
    node->data->color = t->color;
    node->data->lineType = t->lineType;
    node->data->lineWidth = t->lineWidth;
    node->data->altAttrs = t->altAttrs;
    // The member's own colours and line widths go with it (the pieces of a cut look alike).
    for (const uint16_t group : {uint16_t(BZA_LINE_WIDTH), uint16_t(BZA_COLOR)})
      if (auto it = t->attrs.find(group); it != t->attrs.end()) node->data->attrs[group] = it->second;
  }
  return node;
}

// What a member draws of itself into a list of forms (figure message 0xC0000025): its outline
// figures as they lie in its drawing, appended to the request's list.
int drawFormsMsg(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZCO_DrawFormsRec*>(data);
  const PartState* st = partOf(node);
  if (!st || !r || !r->forms) return FIG_MSG_REFUSED;
  outlineInto(*st, r->forms);
  return 0;
}

int reshapeMsg(B_FigNode* node, uint32_t, void* data) {
  std::vector<tagRPT3> pts;
  if (!partOf(node) || !pointsOf(static_cast<tagZFG_BziChgRec*>(data), &pts)) return FIG_MSG_REFUSED;
  return reshape(node, inputPointsOfForm(node, pts)) ? 0 : FIG_MSG_REFUSED;
}

// The sizes of the answer by the part's port class: rectangular pairs as made, the first four
// sizes of the other classes.
void answerSizes(const PartState& st, ZFG_PreBziQuery* q) {
  std::memset(q->sizes, 0, sizeof(q->sizes));
  q->orient = 0;
  for (int k = 0; k < 4; ++k) {
    switch (portClass(st.srch->family)) {
      case 1:
        q->sizes[2 * k] = static_cast<int16_t>(st.in.wh[k][0]);
        q->sizes[2 * k + 1] = static_cast<int16_t>(st.in.wh[k][1]);
        break;
      case 2: q->sizes[k] = static_cast<int16_t>(st.in.dia[k]); break;
      case 3: q->sizes[k] = static_cast<int16_t>(st.in.pipe[k]); break;
      default: q->sizes[k] = static_cast<int16_t>(st.in.pipe[k] ? st.in.pipe[k] : st.in.dia[k]); break;
    }
  }
}

int partFigure(uint32_t, BGB_CSheet* sheet, uint32_t, void* req) {
  auto* q = static_cast<ZFG_PreBziQuery*>(req);
  if (!q || !q->parm) return FIG_MSG_REFUSED;
  const auto* parm = static_cast<const tagACD_BziCreateParm*>(q->parm);
  PartInput in;
  if (!inputFromRecord(*parm, &in)) return FIG_MSG_REFUSED;
  in.whole = parm->unsetMarker != 1;
  in.viewFactor = viewFactor(sheet ? sheet : parm->sheet);
  in.undecided = designMode();
  levelToRunLine(&in, sheet ? sheet : parm->sheet);
  if (parm->unsetMarker == 1 && in.pts.size() >= 2) {
    // One piece of the code's standard length along the span, as the engine makes it here.
    if (const double m = longestPiece(in); m > 0) {
      tagRPT3 s = in.pts[0], e = in.pts[1];
      double l = dist(s, e);
      if (l >= 0.001) {
        double k = m / l;
        in.pts[1] = {s.x + (e.x - s.x) * k, s.y + (e.y - s.y) * k, s.z + (e.z - s.z) * k};
      }
    }
  }
  PartState st;
  std::string why;
  if (!build(in, &st, &why)) {
    note(in.code + ": " + why);
    return FIG_MSG_REFUSED;
  }
  writeSizes(st, parm->attr);
  answerSizes(st, q);
  if (q->figTable) outlineInto(st, static_cast<B_CListForm*>(q->figTable));
  // Point 0 is the origin, point k end k; straights and caps measure from the base point.
  std::vector<tagRPT3> pts(st.axis.begin(), st.axis.begin() + 2);
  // fittings: the answer holds every point (origin, then the ends)
  if (st.srch->flags & BZI_FLAG_FITTING) pts = st.side.answer().empty() ? st.axis.get() : st.side.answer().get();
  zfigPrePointsFree(&q->points);
  q->points.block = static_cast<uint8_t*>(std::calloc(1, 24 + sizeof(tagRPT3) * pts.size()));
  if (!q->points.block) return FIG_MSG_REFUSED;
  int32_t n = static_cast<int32_t>(pts.size());
  std::memcpy(q->points.block + 16, &n, sizeof(n));
  std::memcpy(q->points.block + 24, pts.data(), sizeof(tagRPT3) * pts.size());
  return 0;
}

// A port is open when it has no partner, or its partner is gone or no longer points back.
bool portOpen(BGB_CZum* zum, B_FigNode* self, const FigPort& p) {
  if (!p.partner) return true;
  B_FigNode* other = bfigNode(zum, p.partner);
  if (!other || !bfigIsAlive(other) || !other->data) return true;
  if (p.partnerPort < 0 || static_cast<size_t>(p.partnerPort) >= other->data->ports.size()) return true;
  return other->data->ports[p.partnerPort].partner != self->id;
}

bool sizesMatch(const FigPort& a, const FigPort& b) {
  auto same = [&](int i, int j) { return std::fabs(a.size[i] - b.size[j]) <= 0.5; };
  if (same(0, 0) && same(1, 1)) return true;
  // A unit's pipe port keeps the nominal size only (no outside diameter): that size decides.
  if (same(0, 0) && portClass(a.family) == 3 && portClass(b.family) == 3 && (a.size[1] <= 0 || b.size[1] <= 0))
    return true;
  // A port that faces up or down keeps no horizontal reference for its width and height: a
  // riser reads its face against its own orientation, the elbow that turns it into a level run
  // against the level run's, so the same face may come as either pair.
  return std::fabs(a.dir.z) > 0.9999 && same(0, 1) && same(1, 0);
}

// Where the axes of two ends meet (the nearest point between them): false when they run parallel.
bool axesMeet(const FigPort& a, const FigPort& b, tagRPT3* out) {
  auto dot = [](const tagRPT3& u, const tagRPT3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; };
  const tagRPT3 u = a.dir, v = b.dir, w{a.pos.x - b.pos.x, a.pos.y - b.pos.y, a.pos.z - b.pos.z};
  const double uu = dot(u, u), uv = dot(u, v), vv = dot(v, v), uw = dot(u, w), vw = dot(v, w);
  const double den = uu * vv - uv * uv;
  if (uu < 1e-12 || vv < 1e-12 || den <= 1e-9 * uu * vv) return false;
  const double t = (uv * vw - vv * uw) / den, r = (uu * vw - uv * uw) / den;
  const tagRPT3 p{a.pos.x + u.x * t, a.pos.y + u.y * t, a.pos.z + u.z * t};
  const tagRPT3 q{b.pos.x + v.x * r, b.pos.y + v.y * r, b.pos.z + v.z * r};
  *out = {(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2};
  return true;
}

// The input points a part was built from, recovered from the axis polyline the database
// kept. Most generators read their own axis back as the same part; the others keep their
// defining points in another order: round sockets take the first run before the joint, tees of
// four legs the opposite leg before the branch, rectangular branch pieces their runs, and the
// first leg of a rectangular tee arrives at the tee.
std::vector<tagRPT3> inputPointsOfAxis(const std::string& code, const tagZ_BziSrchData& srch,
                                       const std::vector<tagRPT3>& axis, const std::vector<FigPort>& ports) {
  std::vector<tagRPT3> pts = axis;
  auto kindIs = [&](const char* two) { return code.size() >= 7 && code.compare(5, 2, two) == 0; };
  const int cls = portClass(srch.family);
  switch (static_cast<hs::parts::Gen>(srch.generator)) {
    case hs::parts::Gen::Elbow:
      // corner, end 1, end 2: an elbow of no size (design mode) has its ends on its corner, so
      // the runs are taken from the ends' directions
      if (cls != 1 && pts.size() >= 3 && ports.size() >= 2 && dist(pts[0], pts[1]) < 0.001) {
        pts[1] = {pts[1].x + ports[0].dir.x, pts[1].y + ports[0].dir.y, pts[1].z + ports[0].dir.z};
        pts[2] = {pts[2].x + ports[1].dir.x, pts[2].y + ports[1].dir.y, pts[2].z + ports[1].dir.z};
      }
      // A rectangular elbow keeps end 1, the first run's start, end 2 and the second run's end:
      // it was made from its corner (where its ends' axes meet), the first run's start and the
      // second run's end.
      if (cls == 1 && pts.size() == 4 && ports.size() >= 2) {
        tagRPT3 corner;
        if (axesMeet(ports[0], ports[1], &corner) && dist(corner, axis[1]) > 0.001 && dist(corner, axis[3]) > 0.001)
          pts = {corner, axis[1], axis[3]};
      }
      break;
    case hs::parts::Gen::Socket:
      // joint, end 1, end 2 -> start of the first run (end 1), joint, end 2; the collar
      // already starts at its joint
      if (cls == 2 && code.compare(4, 6, "D01CAL") != 0 && pts.size() >= 3) std::swap(pts[0], pts[1]);
      // the screwed joint: its start, a point behind it, its far end
      if (cls == 3 && code.compare(4, 6, "T01NPL") == 0 && pts.size() >= 3) {
        const tagRPT3 v = pts[2].Sub(pts[0]);
        const double l = v.Length();
        if (l > 0) pts[1] = pts[0].Sub({v.x / l, v.y / l, v.z / l});
      }
      break;
    case hs::parts::Gen::Tee:
      if ((kindIs("93") || kindIs("43")) && pts.size() >= 5) std::swap(pts[3], pts[4]);
      break;
    case hs::parts::Gen::DuctBranch:
      if (kindIs("93") || zbiIsAnyAngleSplit(code.c_str())) {
        if (pts.size() >= 2) std::swap(pts[0], pts[1]);
      } else if (pts.size() >= 6 && !ports.empty()) {
        // foot, end 1, end 2, end 2, end 3, branch end -> three runs: in (ending at end 1),
        // out (from end 2), branch (from end 3)
        const tagRPT3 e1 = axis[1], e2 = axis[2];
        const tagRPT3 in{e1.x + ports[0].dir.x, e1.y + ports[0].dir.y, e1.z + ports[0].dir.z};
        const tagRPT3 out{2 * e2.x - e1.x, 2 * e2.y - e1.y, 2 * e2.z - e1.z};
        pts = {in, e1, e2, out, axis[4], axis[5]};
      }
      break;
    default:
      break;
  }
  return pts;
}

}  // namespace

// The input of a member rebuilt on new points: a member built of its axis points and an
// orientation point (straights, flexible ducts) takes the new axis whole, however many points it
// has now.
PartInput reshapedInput(const PartState& cur, const std::vector<tagRPT3>& pts) {
  PartInput in = cur.in;
  if (cur.in.pts.size() == static_cast<size_t>(cur.in.segCount) + 2 && pts.size() >= 3)
    in.segCount = static_cast<int>(pts.size()) - 2;
  in.pts = pts;
  // The radii of single bends (one per inner vertex, the orientation point last) follow their
  // bends when vertices come or go: each inner vertex takes the radius of the old inner vertex
  // in its place in plan, each old one given once; a new vertex has none of its own.
  const size_t was = cur.in.pts.size(), now = pts.size();
  if (was >= 4 && now >= 3 && now != was && cur.in.bendRadii.size() == was - 3) {
    std::vector<bool> given(cur.in.bendRadii.size(), false);
    in.bendRadii = std::vector<double>(now - 3, 0.0);
    for (size_t k = 1; k + 2 < now; ++k)
      for (size_t j = 1; j + 2 < was; ++j)
        if (!given[j - 1] && std::hypot(pts[k].x - cur.in.pts[j].x, pts[k].y - cur.in.pts[j].y) < kJoinTolerance) {
          in.bendRadii[k - 1] = cur.in.bendRadii[j - 1];
          given[j - 1] = true;
          break;
        }
  }
  return in;
}

namespace {

// The creator's points of a rectangular elbow from its axis (end 1, a point of its first run,
// end 2, a point of its second run): its corner where the two runs meet, the point of the first
// run and that of the second. A first run given up to the elbow's own end leaves no line of it:
// the corner then lies on the second run as far from both ends (the elbow's legs are equal).
// Empty when the axis gives no corner.
std::vector<tagRPT3> rectElbowInput(const std::vector<tagRPT3>& ax) {
  if (ax.size() != 4) return {};
  auto dot = [](const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const tagRPT3 d2 = ax[3].Sub(ax[2]);
  const double l2 = d2.Length();
  if (l2 < 0.001) return {};
  const tagRPT3 u2{d2.x / l2, d2.y / l2, d2.z / l2};
  double t;   // the corner: ax[2] + u2 * t
  if (dist(ax[0], ax[1]) < 0.001) {
    const tagRPT3 w = ax[2].Sub(ax[0]);
    const double k = dot(w, u2);
    if (std::fabs(k) < 1e-9) return {};
    t = -dot(w, w) / (2 * k);
  } else {
    const tagRPT3 d1 = ax[1].Sub(ax[0]);
    const double l1 = d1.Length();
    const tagRPT3 u1{d1.x / l1, d1.y / l1, d1.z / l1};
    const double b = dot(u1, u2), den = 1 - b * b;
    if (den < 1e-12) return {};
    const tagRPT3 w = ax[2].Sub(ax[0]);
    t = (b * dot(u1, w) - dot(u2, w)) / den;
  }
  const tagRPT3 c{ax[2].x + u2.x * t, ax[2].y + u2.y * t, ax[2].z + u2.z * t};
  return {c, ax[1], ax[3]};
}

}  // namespace

std::vector<tagRPT3> inputPointsOfForm(B_FigNode* node, const std::vector<tagRPT3>& form) {
  const PartState* cur = partOf(node);
  if (!cur || !node->data) return form;
  auto sameList = [](const std::vector<tagRPT3>& a, const std::vector<tagRPT3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (dist(a[i], b[i]) >= kJoinTolerance) return false;
    return true;
  };
  std::vector<std::vector<tagRPT3>> tries{inputPointsOfAxis(cur->in.code, *cur->srch, form, node->data->ports)};
  if (cur->srch->generator == static_cast<uint8_t>(hs::parts::Gen::Elbow) && portClass(cur->srch->family) == 1)
    tries.push_back(rectElbowInput(form));
  for (const std::vector<tagRPT3>& pts : tries) {
    if (pts.size() < 2 || sameList(pts, form)) continue;
    PartInput in = reshapedInput(*cur, pts);
    if (const BGB_CSheet* sheet = bfigGetNodeSheet(node)) in.viewFactor = viewFactor(sheet);
    PartState st;
    if (build(in, &st, nullptr) && sameList(st.axis.get(), form)) return pts;
  }
  return form;
}

namespace {

// The sizes of the part's ends into the slots of the input: port k holds slot k; the slots
// after the last port take its size, as the creators fill them.
void sizesOfPorts(const std::vector<FigPort>& ports, PartInput* in) {
  if (ports.empty()) return;
  for (int k = 0; k < 8; ++k) {
    const FigPort& p = ports[std::min<size_t>(k, ports.size() - 1)];
    const double* sz = p.size;
    in->pipe[k] = static_cast<uint16_t>(sz[0]);
    if (k >= 4) continue;
    switch (portClass(p.family)) {
      case 1:
        in->wh[k][0] = static_cast<uint16_t>(sz[0]);
        in->wh[k][1] = static_cast<uint16_t>(sz[1]);
        break;
      case 2: in->dia[k] = static_cast<uint16_t>(sz[0]); break;
      case 4:
        in->refr1[k] = sz[0];
        in->refr2[k] = sz[1];
        break;
      default: in->dia[k] = static_cast<uint16_t>(sz[0]); break;
    }
  }
}

}  // namespace

void keptInputOfOpened(const FigData& d, PartInput* in) {
  PartInputRec kept{};
  if (auto it = d.attrs.find(BZA_ENGINE_INPUT); it != d.attrs.end() && bzaRead(it->second, &kept)) {
    applyInputRecord(kept, in);
    uint8_t turned = 0;
    if (auto t = d.attrs.find(BZA_ENGINE_TURN); t != d.attrs.end() && bzaRead(t->second, &turned)) in->turned = turned & 0x0F;
    uint16_t fixed = 0;
    if (auto f = d.attrs.find(BZA_ENGINE_FIXED_LENGTH); f != d.attrs.end() && bzaRead(f->second, &fixed)) in->fixedLength = fixed;
    return;
  }
  // Drawings without the engine's group: the sizes of the ends and the route attributes.
  sizesOfPorts(d.ports, in);
  if (auto r_it = d.attrs.find(BZA_ROUTE); r_it != d.attrs.end()) {
    ZBA_Route r{};
    if (bzaRead(r_it->second, &r)) {
      in->sysKind = r.sysClass;
      in->usage = r.usage;
      in->drawStyle = r.lineForm;
    }
  }
}

namespace {

// After a drawing was opened, the engine state of each part is built again from what the
// database kept: code, axis points, and the sizes and options the engine kept in its own group
// (the sizes of each end for drawings without it).
void rebuildAfterOpen(B_FigNode* node) {
  FigData* d = node ? node->data : nullptr;
  if (!d || d->code.empty() || d->engineState || !isMemberKind(node->kind) || d->points.size() < 2) return;
  tagZ_BziSrchData srch{};
  if (!hs::parts::lookup(d->code.str(), &srch)) return;
  PartInput in;
  in.code = d->code;
  in.pts = inputPointsOfAxis(d->code, srch, d->points, d->ports);
  in.segCount = in.pts.size() > 2 ? static_cast<int>(in.pts.size()) - 2 : 1;
  // A tee's input has no orientation point: its centre and each end are vector points.
  if (static_cast<hs::parts::Gen>(srch.generator) == hs::parts::Gen::Tee && in.pts.size() >= 4)
    in.segCount = static_cast<int>(in.pts.size()) - 1;
  in.viewFactor = viewFactor(bfigGetNodeSheet(node));
  keptInputOfOpened(*d, &in);
  radiusFromGroups(d, &in);
  in.handle = damperHandleOfGroups(d);
  PartState st;
  if (!build(in, &st, nullptr)) return;
  auto made = hs::fig::EngineState::make<PartState>(std::move(st));
  shareFigurePoints(static_cast<PartState*>(made.get()), *d);
  d->engineState = std::move(made);
}

struct Registrar {
  Registrar() {
    hs::fig::registerAfterOpen(rebuildAfterOpen);
    // The groups writeGroups keeps once are kept once in opened drawings too.
    for (uint32_t k : std::initializer_list<uint32_t>{BZA_BASIC, BZA_COMMON, BZA_ROUTE, BZA_ENGINE_INPUT,
                                                      BZA_DUCT_ENDS, BZA_DUCT, BZA_PIPE_ENDS, BZA_PIPE, BZA_REIB_ENDS})
      hs::fig::registerSharedAttrKind(k);
    // The connection group follows the joints undo gave back, for members and for placed units
    // alike (a unit keeps the group as a member does).
    hs::fig::registerAfterJointsRestored([](B_FigNode* n) {
      const uint32_t id = n && n->data ? bfigHandleID(n) : 0;
      if (partOf(n) || id == 0x50120 || id == 0x60120) syncConnections(n);
    });
    hs::registerReset([] { rejoinTypeWords().clear(); });
    hs::fig::registerCreate(6, createFromRecord);
    hs::fig::registerCreate(FIT_MSG_NEW_FORM, createCopy);
    // Members reshape through the change record; other kinds keep their own meaning of the code.
    for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
      hs::fig::registerKindMsg(k, FIT_MSG_NEW_FORM, reshapeMsg);
    for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
      hs::fig::registerKindMsg(k, ZCO_MSG_DRAW_FORMS, drawFormsMsg);
    hs::fig::registerStatic(FIT_MSG_PART_FIGURE, partFigure);
    // The code set of the part tables: the seed tables are always loaded.
    hs::fig::registerStatic(0xE0050001u, [](uint32_t, BGB_CSheet*, uint32_t, void*) { return 0; });
  }
} registrar;

}  // namespace

std::vector<ZBA_ConnEntry> connectionEntries(B_FigNode* node) {
  std::vector<ZBA_ConnEntry> list;
  if (!node || !node->data) return list;
  BGB_CZum* zum = bfigGetNodeZum(node);
  BGB_CSheet* own = bfigGetNodeSheet(node);
  const std::vector<FigPort>& ports = node->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    if (portOpen(zum, node, ports[i])) continue;
    ZBA_ConnEntry e{};
    e.id = static_cast<int32_t>(ports[i].partner);
    e.hisEnd = ports[i].partnerPort;
    e.ownEnd = static_cast<int16_t>(i);
    e.kind = ports[i].joint;
    e.tap = ports[i].tap;
    e.sheetFlag = bfigGetNodeSheet(bfigNode(zum, ports[i].partner)) != own ? 1 : 0;
    list.push_back(e);
  }
  return list;
}

void syncConnections(B_FigNode* node) {
  if (!node || !node->data) return;
  const std::vector<ZBA_ConnEntry> list = connectionEntries(node);
  if (list.empty()) node->data->attrs.erase(BZA_CONNECT);
  else node->data->attrs[BZA_CONNECT] = bzaBlock(list);
}

// The drawing's second scale value times the sheet's own first value (or the drawing's first
// when the sheet has none of its own).
double viewFactor(const BGB_CSheet* sheet) {
  if (!sheet || !sheet->flagA) return 1.0;
  const double s1 = sheet->zum ? sheet->zum->scale1 : 1.0, s2 = sheet->zum ? sheet->zum->scale2 : 1.0;
  const double f = s2 * (sheet->flagB ? sheet->own1 : s1);
  return std::isfinite(f) && f > 0 ? f : 1.0;
}

uint16_t memberSubId(const PartState& st) { return st.srch->subId; }

bool PortList::referTo(const std::vector<FigPort>* figure) {
  if (m.ref()) return m.ref() == figure;
  const List& mine = this->mine();
  if (mine.size() > kMaxShared || figure->size() < mine.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i) {
    const PartPort& p = mine[i];
    const FigPort& f = (*figure)[i];
    // Only ports the figure's port gives back exactly: the same bytes, a family of four letters
    // at most (all a figure's port holds), an axis point a byte holds.
    if (std::memcmp(&p.pt, &f.pos, sizeof p.pt) != 0 || std::memcmp(&p.dir, &f.dir, sizeof p.dir) != 0 ||
        std::memcmp(p.size, f.size, sizeof p.size) != 0 || std::memcmp(p.family, f.family, 4) != 0 ||
        p.family[4] != 0 ||
        p.joint != f.joint || p.ctr < INT8_MIN || p.ctr > INT8_MAX)
      return false;
  }
  m_n = uint8_t(mine.size());
  for (size_t i = 0; i < mine.size(); ++i) m_ctr[i] = int8_t(mine[i].ctr);
  m.setRef(figure);
  return true;
}

namespace {
constexpr size_t kRules = 8;
std::atomic<FormList::Derive> g_rules[kRules];   // number 0 stands for none
}  // namespace

FormList::Derive FormList::rule(uint8_t number) { return g_rules[number].load(std::memory_order_acquire); }

uint8_t FormList::numberOf(Derive derive) {
  for (uint8_t i = 1; i < kRules; ++i)
    if (g_rules[i].load(std::memory_order_acquire) == derive) return i;
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  for (uint8_t i = 1; i < kRules; ++i) {
    Derive d = g_rules[i].load(std::memory_order_relaxed);
    if (d == derive) return i;
    if (!d) {
      g_rules[i].store(derive, std::memory_order_release);
      return i;
    }
  }
  return 0;
}

bool FormList::deriveFrom(const PartState* st, Derive derive) {
  if (m.ref()) return m.ref() == st;
  const List& forms = mine();
  if (!derive || forms.empty() || forms.size() > kMaxDerived) return false;
  const uint8_t number = numberOf(derive);
  if (!number) return false;
  for (size_t i = 0; i < forms.size(); ++i) {
    const PartForm f = derive(*st, i);
    const PartForm& mine = forms[i];
    if (f.kind != mine.kind || f.pts.size() != mine.pts.size() ||
        std::memcmp(f.pts.data(), mine.pts.data(), f.pts.size() * sizeof(tagRPT3)) != 0 ||
        std::memcmp(&f.arcRadius, &mine.arcRadius, sizeof f.arcRadius) != 0 ||
        std::memcmp(&f.arcCentre, &mine.arcCentre, sizeof f.arcCentre) != 0 || f.arcVertex != mine.arcVertex)
      return false;
  }
  m_n = uint8_t(forms.size());
  m_rule = number;
  m.setRef(st);
  return true;
}

PartPort PortList::fromFigure(size_t i) const {
  PartPort p;
  const std::vector<FigPort>& figure = *m.ref();
  if (i >= figure.size()) return p;   // the figure lost ports the state was made with
  const FigPort& f = figure[i];
  p.pt = f.pos;
  p.dir = f.dir;
  std::memcpy(p.size, f.size, sizeof p.size);
  std::memcpy(p.family, f.family, 4);
  p.family[4] = 0;
  p.joint = f.joint;
  p.ctr = m_ctr[i];
  return p;
}

const PartState* partOf(B_FigNode* node) {
  if (!node || !node->data || (node->flags & FIG_NODE_NODATA)) return nullptr;
  return static_cast<const PartState*>(hs::fig::engineState(node));
}

const PartState* memberPartOf(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return nullptr;
  const uint32_t k = node->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) return nullptr;
  return partOf(node);
}

int partPortClass(const PartState& st) {
  const int own = portClass(st.srch->family);
  return own != 0 || st.ports.empty() ? own : portClass(st.ports[0].family);
}

void outlineInto(const PartState& st, B_CListForm* list) {
  for (const PartForm& f : st.outline) {
    auto* form = new B_CFormVctPt();
    form->kind = f.kind;
    for (const tagRPT3& p : f.pts) form->Add(p);
    list->Entry(form);
  }
}

bool reshape(B_FigNode* node, const std::vector<tagRPT3>& pts, bool whole) {
  const PartState* cur = partOf(node);
  if (!cur) return false;
  PartInput in = reshapedInput(*cur, pts);
  if (whole) in.whole = true;
  const bool radiiMoved = in.bendRadii.size() != cur->in.bendRadii.size();
  if (!rebuild(node, in)) return false;
  // The radii kept with the drawing follow the vertices they belong to.
  FigData* d = node->data;
  if (radiiMoved && d->attrs.count(BZA_VERTEX)) {
    std::vector<ZBA_Vertex> entries;
    for (size_t k = 0; k < in.bendRadii.size(); ++k)
      entries.push_back({pts[k + 1].x, pts[k + 1].y, pts[k + 1].z, in.bendRadii[k]});
    d->attrs[BZA_VERTEX] = bzaBlock(entries);
  }
  return true;
}

bool rebuild(B_FigNode* node, PartInput in) {
  if (!partOf(node)) return false;
  if (const BGB_CSheet* sheet = bfigGetNodeSheet(node)) in.viewFactor = viewFactor(sheet);
  PartState st;
  std::string why;
  if (!build(in, &st, &why)) {
    note(in.code + ": " + why);
    return false;
  }
  hs::fig::noteChange(node);
  // Ports that moved leave their partners.
  std::vector<FigPort>& old = node->data->ports;
  for (size_t i = 0; i < old.size(); ++i) {
    bool moved = i >= st.ports.size() ? !keepsFacePort(node, st, old[i])
                                       : dist(old[i].pos, st.ports[i].pt) >= kJoinTolerance;
    if (moved) clearBackLink(node, static_cast<int>(i));
  }
  const PartState* was = partOf(node);
  const bool stretched = was->straight() && st.straight() && was->axis.size() >= 2;
  const tagRPT3 wasStart = stretched ? was->axis[0] : tagRPT3{}, wasEnd = stretched ? was->axis[1] : tagRPT3{};
  writeFigure(node, st, true);
  // A straight cut back or drawn out at one end keeps its insulation where it lies.
  if (stretched) keepInsulation(node, wasStart, wasEnd);
  return true;
}

void unlinkAll(B_FigNode* node) {
  if (!node || !node->data) return;
  for (size_t i = 0; i < node->data->ports.size(); ++i) clearBackLink(node, static_cast<int>(i));
  syncConnections(node);
}

std::vector<int32_t>& rejoinTypeWords() {
  static std::vector<int32_t> words;
  return words;
}

// A rectangular riser that meets a fitting with a level end (the elbow that turns it into a level
// run) holding the same face with width and height the other way round lies turned against that
// run: its ends are held height first. Two risers have no level reference between them, and a
// joint that matches as it stands leaves the mark as it is.
void markTurnedRiser(B_FigNode* a, B_FigNode* b, const FigPort& pa, const FigPort& pb) {
  if (portClass(pa.family) != 1) return;
  auto same = [](double x, double y) { return std::fabs(x - y) <= 0.5; };
  const bool asIs = same(pa.size[0], pb.size[0]) && same(pa.size[1], pb.size[1]);
  if (asIs || !same(pa.size[0], pb.size[1]) || !same(pa.size[1], pb.size[0])) return;
  const bool va = allVertical(a->data), vb = allVertical(b->data);
  if (va && !vb) setTurnedMark(a->data, 2);
  if (vb && !va) setTurnedMark(b->data, 2);
}

int join(B_FigNode* node, const std::vector<int>* only, const std::vector<B_FigNode*>* members) {
  // A member, or a placed component (equipment), which joins the members its ports meet.
  const bool equipment = node && node->data && (bfigHandleID(node) == 0x50120 || bfigHandleID(node) == 0x60120);
  if ((!partOf(node) && !equipment) || !bfigIsAlive(node)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(node);
  int made = 0;
  std::vector<FigPort>& ports = node->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    if (only && std::find(only->begin(), only->end(), static_cast<int>(i)) == only->end()) continue;
    if (!portOpen(zum, node, ports[i])) continue;
    int cls = portClass(ports[i].family);
    bool done = false;
    for (B_FigNode* c : hs::fig::queryPoint(zum, ports[i].pos, kJoinTolerance)) {
      if (done) break;
      // Members join members and the free ports of units (a duct to a unit's duct port, a pipe
      // to its pipe port): the joint family, the size and the facing decide below.
      const bool unitPort = !equipment && c->data && (bfigHandleID(c) == 0x50120 || bfigHandleID(c) == 0x60120);
      if (c == node || !bfigIsAlive(c) || (!partOf(c) && !unitPort)) continue;
      if (members && std::find(members->begin(), members->end(), c) == members->end()) continue;
      std::vector<FigPort>& cp = c->data->ports;
      for (size_t j = 0; j < cp.size(); ++j) {
        const FigPort& q = cp[j];
        if (!portOpen(zum, c, q) || dist(q.pos, ports[i].pos) >= kJoinTolerance) continue;
        double dd = q.dir.x * ports[i].dir.x + q.dir.y * ports[i].dir.y + q.dir.z * ports[i].dir.z;
        if (dd > -0.9999 || portClass(q.family) != cls) continue;
        // A rectangular member that holds its sizes height first meets the same face the other
        // way round.
        const bool heldTurned = cls == 1 && (portTurned(node->data, i) || portTurned(c->data, j)) &&
                                std::fabs(q.size[0] - ports[i].size[1]) <= 0.5 && std::fabs(q.size[1] - ports[i].size[0]) <= 0.5;
        if (!sizesMatch(q, ports[i]) && !heldTurned) continue;
        if (!hs::fig::connect(node, static_cast<int>(i), c, static_cast<int>(j))) continue;
        markTurnedRiser(node, c, ports[i], q);
        syncConnections(c);
        ++made;
        done = true;
        break;
      }
    }
  }
  if (made) syncConnections(node);
  return made;
}

int unlinkOtherSheets(B_FigNode* node) {
  if (!node || !node->data) return 0;
  BGB_CZum* zum = bfigGetNodeZum(node);
  BGB_CSheet* own = bfigGetNodeSheet(node);
  int opened = 0;
  std::vector<FigPort>& ports = node->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    if (portOpen(zum, node, ports[i])) continue;
    B_FigNode* other = bfigNode(zum, ports[i].partner);
    if (!other || bfigGetNodeSheet(other) == own) continue;
    clearBackLink(node, static_cast<int>(i));
    ++opened;
  }
  if (opened) syncConnections(node);
  return opened;
}

}  // namespace hs::fit

int zfigSetBziSetugoInfo(B_FigNode* node, int, int, B_FigNode** nodes, const std::vector<uint16_t>* words) {
  const bool unit = node && node->data && (bfigHandleID(node) == 0x50120 || bfigHandleID(node) == 0x60120);
  if (!hs::fit::partOf(node) && !unit) return 0;
  std::vector<int> only;
  if (words)
    for (uint16_t w : *words) only.push_back(w);
  std::vector<B_FigNode*> members;
  if (nodes) {
    for (B_FigNode** p = nodes; *p; ++p) members.push_back(*p);
    hs::fit::rejoinTypeWords().push_back(ZGB_sCSys.statusWord);
  }
  hs::fit::join(node, words ? &only : nullptr, nodes ? &members : nullptr);
  return 1;
}

int zfigSetBziFaceSetugo(B_FigNode* fitting, B_FigNode* straight) {
  using namespace hs::fit;
  const PartState* st = partOf(straight);
  if (!partOf(fitting) || !st || fitting == straight || !bfigIsAlive(fitting) || !bfigIsAlive(straight)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(fitting);
  if (zum != bfigGetNodeZum(straight)) return 0;
  int made = 0;
  for (size_t i = 0; i < fitting->data->ports.size(); ++i) {
    const FigPort p = fitting->data->ports[i];
    if (!portOpen(zum, fitting, p) || !onFace(*st, p.pos, p.dir)) continue;
    hs::fig::noteChange(straight);
    FigPort face;
    face.pos = p.pos;
    face.dir = {-p.dir.x, -p.dir.y, -p.dir.z};
    std::memcpy(face.size, p.size, sizeof(face.size));
    std::memcpy(face.family, p.family, sizeof(face.family));
    straight->data->ports.push_back(face);
    const int at = static_cast<int>(straight->data->ports.size()) - 1;
    if (!hs::fig::connect(fitting, static_cast<int>(i), straight, at)) {
      straight->data->ports.pop_back();
      continue;
    }
    ++made;
  }
  if (made) {
    syncConnections(fitting);
    syncConnections(straight);
  }
  return made;
}

int zfigBziCutStraight(B_FigNode* straight, const tagRPT3* at, B_FigNode** first, B_FigNode** second) {
  using namespace hs::fit;
  if (first) *first = nullptr;
  if (second) *second = nullptr;
  const PartState* st = partOf(straight);
  if (!st || !at || !st->straight() || st->in.pts.size() < 2 || st->axis.size() < 2 || !bfigIsAlive(straight)) return 0;
  // The straight's own axis: a straight laid over a longer span ends at its standard length,
  // and its pieces share that stretch only.
  const tagRPT3 a = st->axis[0], b = st->axis[1];
  const double whole = dist(a, b), da = dist(a, *at), db = dist(*at, b);
  // On the axis between its ends, with no piece shorter than the join tolerance.
  if (da < kJoinTolerance || db < kJoinTolerance || std::fabs(da + db - whole) >= kJoinTolerance) return 0;
  std::vector<tagRPT3> near = st->in.pts, far = st->in.pts;
  near[0] = a;
  near[1] = *at;
  far[0] = *at;
  far[1] = b;
  // The points after the axis stand relative to the start (the turn of a rectangular duct): they
  // go along with the far piece's start.
  for (size_t i = 2; i < far.size(); ++i) far[i] = {far[i].x + at->x - a.x, far[i].y + at->y - a.y, far[i].z + at->z - a.z};
  BGB_CSheet* sheet = bfigGetNodeSheet(straight);
  // The far piece first, so that a refusal leaves the member as it was.
  tagZFG_BziChgRec rec;
  std::memset(&rec, 0, sizeof(rec));
  rec.fig = straight;
  rec.mode = 3;
  B_CFormVctPt form;
  for (const tagRPT3& p : far) form.Add(p);
  rec.form = &form;
  B_FigNode* copy = bobjCreate(sheet, straight->kind, FIT_MSG_NEW_FORM, &rec, 1);
  if (!copy) return 0;
  // The fittings on the straight's face: those on the far piece stand on the copy.
  std::vector<B_FigNode*> onFaces;
  const std::vector<FigPort>& ports = straight->data->ports;
  for (size_t i = st->ports.size(); i < ports.size(); ++i)
    if (B_FigNode* f = bfigNode(bfigGetNodeZum(straight), ports[i].partner)) onFaces.push_back(f);
  // The insulation the user gave the straight stays on both pieces, each over its own stretch:
  // the far piece takes what lies beyond the cut, the straight cut back keeps the rest.
  insulationBeyond(straight, copy, da);
  if (!reshape(straight, near)) {
    bobjDelete(copy, 0);
    return 0;
  }
  join(copy, nullptr, nullptr);
  join(straight, nullptr, nullptr);
  for (B_FigNode* f : onFaces) zfigSetBziFaceSetugo(f, copy);
  if (first) *first = straight;
  if (second) *second = copy;
  return 1;
}

int zfigBziGetBziCode(B_FigNode* node, char* buf) {
  // A member of an opened drawing not built yet: the code its state would be built of.
  if (const hs::fit::UnbuiltPart* part = buf ? hs::fit::unbuiltPart(node) : nullptr) {
    hs::parts::copyText(buf, part->code.c_str(), 12);
    buf[12] = 0;
    return 1;
  }
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || !buf) return 0;
  hs::parts::copyText(buf, st->in.code.c_str(), 12);
  buf[12] = 0;
  return 1;
}

uint16_t zfigBziGetSubID(B_FigNode* node) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  return st ? hs::fit::memberSubId(*st) : 0xFFFF;
}

int zfigIsFlexLBuzai(int16_t kindNo) { return kindNo == 1603 || kindNo == 1604 ? 1 : 0; }

int zfigSetPramAisomeCreate(B_FigNode* node) {
  if (!node || !bfigIsAlive(node)) return 0;
  const uint8_t mark = 1;
  BFG_AttrInfo info;
  info.length = 1;
  info.kind = ZFG_ALT_AISOME;
  return bfigAltAttrAdd(node, &info, &mark) == 1 ? 1 : 0;
}
