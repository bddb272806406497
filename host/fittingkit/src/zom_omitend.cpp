// Omission ends of members (see zom_omitend.h).
#include "zom_omitend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "ventui.h"
#include "win32/win32_internal.h"
#include "zbzi.h"
#include "zomt_bulk.h"
#include "zomt_marklink.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The kind alone is not enough: a member without part data is refused too, as its ports and part
// settings are needed later.
bool liveMember(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1 || !n->data) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return (k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600) && hs::fit::partOf(n);
}

// The first size of the first port stands for the whole member; without ports the width is 0.
double width(B_FigNode* m) {
  const hs::fit::PartState* st = hs::fit::partOf(m);
  return st && !st->ports.empty() ? st->ports[0].size[0] : 0;
}

double scaleOf(B_FigNode* m) {
  BGB_CZum* zum = bfigGetNodeZum(m);
  return zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
}

// The plan foot of p on the segment a-b as a ratio along it.
double ratioOn(const tagRPT3& a, const tagRPT3& b, double x, double y) {
  // The ratio is not clamped, so a foot outside the segment lies below 0 or above 1. A segment
  // without plan length gives -1, which callers can refuse by the same range test.
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  return l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : -1;
}

// The symbol's points across the member at p, the omitted side along u.
std::vector<tagRPT3> symbol(const tagRPT3& p, const tagRPT3& u, double h, const tagZGB_OmitBlock& b) {
  const tagRPT3 n{-u.y, u.x, 0};
  std::vector<tagRPT3> pts;
  if (b.symbolKind == 1) {
    // Two half ellipses: across the member from one side to the other, bulging either way.
    const double bulge = h * (b.ratio > 0 ? b.ratio : 0.5);
    // Seventeen points run from one side to the other. The sine is zero at both sides and in the
    // middle and has opposite signs between, which makes the S shape. With h 100 and ratio 0.5 the
    // bulge is 50 and the curve leaves the cut line by at most 25.
    for (int i = 0; i <= 16; ++i) {
      const double t = -1.0 + i / 8.0;
      const double along = bulge * std::sin(kPi * t) * 0.5;
      pts.push_back({p.x + n.x * t * h + u.x * along, p.y + n.y * t * h + u.y * along, p.z});
    }
    return pts;
  }
  // An angle within a degree of the member's own direction would make the line almost endless, so
  // it is replaced by a square cut. This also keeps the sine below from being zero.
  double a = std::fmod(b.angle, 180.0);
  if (std::fabs(a) < 1.0 || std::fabs(std::fabs(a) - 180.0) < 1.0) a = 90.0;
  const double r = a * kPi / 180.0, c = std::cos(r), s = std::sin(r);
  const tagRPT3 d{u.x * c - u.y * s, u.x * s + u.y * c, 0};
  // The line is lengthened so that it still reaches h to either side: at 30 degrees and h 100 it
  // runs 200 each way from p.
  const double l = h / std::fabs(s);
  pts.push_back({p.x - d.x * l, p.y - d.y * l, p.z});
  pts.push_back({p.x + d.x * l, p.y + d.y * l, p.z});
  return pts;
}

// All tests come before the figure is created, so a refused request leaves nothing behind in the
// sheet.
int onCreate(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<tagZOB_BziCreOmitParm*>(data);
  if (!rec || !liveMember(node)) return FIG_MSG_REFUSED;
  Z_CBzi part(node, 1);
  tagRPT3 a{}, b{};
  if (!part.GetVectPoi(rec->startIndex, &a) || !part.GetVectPoi(rec->endIndex, &b)) return FIG_MSG_REFUSED;
  const double t = ratioOn(a, b, rec->omitPt.x, rec->omitPt.y);
  // The cut must lie strictly inside the segment. Written as a negation, the test also turns away
  // a result that is not a number, and the -1 of a zero length, so len below is not zero.
  if (!(t > 1e-9 && t < 1 - 1e-9)) return FIG_MSG_REFUSED;
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  tagRPT3 u{(b.x - a.x) / len, (b.y - a.y) / len, 0};
  const tagRPT3 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  // The sign tells on which side of the cut the omitted part lies, and u is turned to point there.
  // A side point level with the cut decides nothing and is refused.
  const double side = (rec->sidePt.x - p.x) * u.x + (rec->sidePt.y - p.y) * u.y;
  if (std::fabs(side) < 1e-9) return FIG_MSG_REFUSED;
  if (side < 0) u = {-u.x, -u.y, 0};
  tagZGB_Omit settings = AGB_sCSys.GetOmitData();
  const int blockIndex = zomOmitBlockIndex(node, bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1);
  // The request's block replaces the system's in this local copy, so the half width follows the
  // request while the system settings stay as they are.
  if (blockIndex >= 0) settings.blocks[blockIndex] = rec->block;
  const double h = zomOmitHalfWidth(node, blockIndex, settings);
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  B_FigNode* end = hs::fig::createFigure(sheet, ZOM_KIND_OMIT_END, node);
  if (!end) return FIG_MSG_REFUSED;
  FigData* d = hs::fig::data(end);
  d->points = symbol(p, u, h, rec->block);
  d->color = rec->block.colorFromMember ? node->data->color : rec->block.color;
  d->lineWidth = rec->block.widthFromMember ? node->data->lineWidth : rec->block.lineWidth;
  d->layer = node->data->layer;
  tagZOM_OmitEndRec r;
  r.point = p;
  r.side = {rec->sidePt.x, rec->sidePt.y, p.z};
  r.startIndex = rec->startIndex;
  r.endIndex = rec->endIndex;
  r.symbolKind = rec->block.symbolKind;
  r.halfWidth = h;
  BFG_AttrInfo info;
  info.kind = ZOM_ALT_OMIT_END;
  info.length = sizeof r;
  bfigAltAttrAdd(end, &info, &r);
  hs::fig::touch(node);
  return 0;
}

// The state is only logged; the member and its drawing are not changed.
int onState(B_FigNode* node, uint32_t, void* data) {
  if (!liveMember(node) || !data) return FIG_MSG_REFUSED;
  hs::logEvent({"omission", *static_cast<const int32_t*>(data), "display", "", "fig#" + std::to_string(node->id)});
  return 0;
}

// The bulk omission symbol: the band between the break lines square across the members at the
// cut start and at the cut end, reaching past the outer members as zomtOmitGetMaxMinPt measures.
B_FigNode* createSymbol(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* data, int) {
  auto* rec = static_cast<tagACD_OmitSymbolCreate*>(data);
  if (!sheet || !rec || !rec->members || rec->count < 1) return nullptr;
  const double dx = rec->cutEnd.x - rec->cutStart.x, dy = rec->cutEnd.y - rec->cutStart.y;
  if (std::hypot(dx, dy) < 1e-9) return nullptr;
  double z = 0;
  std::vector<int32_t> ids;
  // Members that are gone or of another kind are skipped, and the symbol takes its height from the
  // start point of the last one accepted. If none is left, no figure is made.
  for (int32_t i = 0; i < rec->count; ++i) {
    B_FigNode* m = rec->members[i].member;
    if (!liveMember(m)) continue;
    Z_CBzi part(m, 1);
    tagRPT3 a{};
    part.GetVectPoi(rec->members[i].start, &a);
    z = a.z;
    ids.push_back(static_cast<int32_t>(m->id));
  }
  tagRPT lo{}, hi{};
  if (ids.empty() || zomtOmitGetMaxMinPt(rec->members, rec->count, rec->protrusion, 90.0, &rec->cutStart, &hi, &lo, 0) < 0)
    return nullptr;
  B_FigNode* f = hs::fig::createFigure(sheet, kind & 0xFFFF ? kind : ZOM_KIND_OMIT_SYMBOL);
  if (!f) return nullptr;
  auto at = [&](const tagRPT& p, double mx, double my) { return tagRPT3{p.x + mx, p.y + my, z}; };
  FigData* d = hs::fig::data(f);
  // The outline is closed, so the first point is repeated as the fifth. With lo (0,0), hi (0,10)
  // and a cut of (5,0), it runs (0,0), (0,10), (5,10), (5,0), (0,0).
  d->points = {at(lo, 0, 0), at(hi, 0, 0), at(hi, dx, dy), at(lo, dx, dy), at(lo, 0, 0)};
  d->color = rec->color;
  d->lineWidth = rec->lineWidth;
  // The record has no count: two points come first and the member numbers fill the rest, four
  // bytes each. symbolRecord, onMarkSetLinks and writeSymbolJson rely on this layout and must
  // change with it.
  std::vector<uint8_t> blob(sizeof(tagRPT) * 2 + ids.size() * sizeof(int32_t));
  std::memcpy(blob.data(), &rec->cutStart, sizeof(tagRPT));
  std::memcpy(blob.data() + sizeof(tagRPT), &rec->cutEnd, sizeof(tagRPT));
  std::memcpy(blob.data() + 2 * sizeof(tagRPT), ids.data(), ids.size() * sizeof(int32_t));
  BFG_AttrInfo info;
  info.kind = ZOM_ALT_OMIT_SYMBOL;
  info.length = static_cast<uint32_t>(blob.size());
  bfigAltAttrAdd(f, &info, blob.data());
  hs::fig::touch(f);
  return f;
}

int onRemoveSymbol(B_FigNode* node, uint32_t, void*) {
  // The kind is tested so that this message cannot delete a figure other than a bulk symbol.
  if (!node || bfigIsAlive(node) != 1 || (node->kind & 0xFFFF) != ZOM_KIND_OMIT_SYMBOL) return FIG_MSG_REFUSED;
  return hs::fig::deleteFigure(node) ? 0 : FIG_MSG_REFUSED;
}

// The bulk symbol's record: its cut start and end, then the figure numbers of its members.
bool symbolRecord(B_FigNode* node, std::vector<uint8_t>* head, std::vector<int32_t>* ids) {
  if (!node || bfigIsAlive(node) != 1 || (node->kind & 0xFFFF) != ZOM_KIND_OMIT_SYMBOL) return false;
  BFG_AttrInfo info;
  const auto* p = static_cast<const uint8_t*>(bfigAttr(node, ZOM_ALT_OMIT_SYMBOL, &info));
  if (!p || info.length < 2 * sizeof(tagRPT)) return false;
  // The two points are kept as raw bytes, so onMarkSetLinks can put them back unchanged in front
  // of a new member list.
  head->assign(p, p + 2 * sizeof(tagRPT));
  // The number of members follows from the length: 12 bytes behind the points mean three.
  ids->resize((info.length - 2 * sizeof(tagRPT)) / sizeof(int32_t));
  if (!ids->empty()) std::memcpy(ids->data(), p + 2 * sizeof(tagRPT), ids->size() * sizeof(int32_t));
  return true;
}

int onMarkLinks(B_FigNode* node, uint32_t, void* data) {
  std::vector<uint8_t> head;
  std::vector<int32_t> ids;
  auto* out = static_cast<Z_COmitGetLinkAttr*>(data);
  if (!out || !symbolRecord(node, &head, &ids)) return FIG_MSG_REFUSED;
  // The list is emptied only after the record has been read, so a refusal leaves the receiver's
  // list as it was.
  out->RemoveAll();
  for (int32_t id : ids) out->Add(id);
  return 0;
}

int onMarkSetLinks(B_FigNode* node, uint32_t, void* data) {
  std::vector<uint8_t> head;
  std::vector<int32_t> ids;
  const auto* in = static_cast<const Z_COmitGetLinkAttr*>(data);
  if (!in || !symbolRecord(node, &head, &ids)) return FIG_MSG_REFUSED;
  ids.clear();
  // The list given replaces the old one completely, and numbers that no longer lead to a live
  // member are left out. If none remains the message is refused while the old record is still in
  // place.
  for (int i = 0; i < in->GetSize(); ++i)
    if (liveMember(bfigNode(bfigGetNodeZum(node), static_cast<uint32_t>((*in)[i].id)))) ids.push_back((*in)[i].id);
  if (ids.empty()) return FIG_MSG_REFUSED;
  std::vector<uint8_t> blob = head;
  blob.resize(head.size() + ids.size() * sizeof(int32_t));
  std::memcpy(blob.data() + head.size(), ids.data(), ids.size() * sizeof(int32_t));
  hs::fig::noteChange(node);
  bfigAltAttrDel(node, ZOM_ALT_OMIT_SYMBOL);
  BFG_AttrInfo info;
  info.kind = ZOM_ALT_OMIT_SYMBOL;
  info.length = static_cast<uint32_t>(blob.size());
  bfigAltAttrAdd(node, &info, blob.data());
  hs::fig::touch(node);
  return 0;
}

// The record is read only to prove that the node is a bulk symbol. The release is logged and the
// links stay stored.
int onMarkReleased(B_FigNode* node, uint32_t, void*) {
  std::vector<uint8_t> head;
  std::vector<int32_t> ids;
  if (!symbolRecord(node, &head, &ids)) return FIG_MSG_REFUSED;
  hs::logEvent({"omission", 0, "released", "", "fig#" + std::to_string(node->id)});
  return 0;
}

void writeSymbolJson(B_FigNode* node, std::string& o) {
  BFG_AttrInfo info;
  const auto* p = static_cast<const uint8_t*>(bfigAttr(node, ZOM_ALT_OMIT_SYMBOL, &info));
  if (!p || info.length < 2 * sizeof(tagRPT)) return;
  tagRPT s{}, e{};
  std::memcpy(&s, p, sizeof s);
  std::memcpy(&e, p + sizeof s, sizeof e);
  char buf[160];
  // The text starts with a comma because it is appended to an object already begun. Each number
  // takes at most 17 characters, so the four of them and the fixed text fit in the buffer; the
  // member list has no such limit and goes straight to the string.
  std::snprintf(buf, sizeof buf, ",\"omitSymbol\":{\"cutStart\":[%.10g,%.10g],\"cutEnd\":[%.10g,%.10g],\"members\":[",
                s.x, s.y, e.x, e.y);
  o += buf;
  const size_t n = (info.length - 2 * sizeof(tagRPT)) / sizeof(int32_t);
  for (size_t i = 0; i < n; ++i) {
    int32_t id = 0;
    std::memcpy(&id, p + 2 * sizeof(tagRPT) + i * sizeof(int32_t), sizeof id);
    o += (i ? "," : "") + std::to_string(id);
  }
  o += "]}";
}

void writeJson(B_FigNode* node, std::string& o) {
  tagZOM_OmitEndRec r;
  // A figure without a complete record adds nothing, which leaves the surrounding text valid.
  if (!zomOmitEndRec(node, &r)) return;
  char buf[256];
  std::snprintf(buf, sizeof buf, ",\"omitEnd\":{\"point\":[%.10g,%.10g,%.10g],\"side\":[%.10g,%.10g],\"symbol\":%d}",
                r.point.x, r.point.y, r.point.z, r.side.x, r.side.y, r.symbolKind);
  o += buf;
}

// The one static object registers the handlers while the program starts, before any message is
// sent from main. A new handler takes effect only once it is added here.
struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZOM_MSG_CREATE_OMIT_END, onCreate);
    hs::fig::registerMsg(ZOM_MSG_OMIT_STATE, onState);
    hs::fig::registerJsonAlternate(ZOM_ALT_OMIT_END, writeJson);
    hs::fig::registerCreate(ZOM_CREATE_OMIT_SYMBOL, createSymbol);
    hs::fig::registerMsg(ZOM_MSG_REMOVE_SYMBOL, onRemoveSymbol);
    hs::fig::registerJsonAlternate(ZOM_ALT_OMIT_SYMBOL, writeSymbolJson);
    hs::fig::registerMsg(ZOM_MSG_MARK_LINKS, onMarkLinks);
    hs::fig::registerMsg(ZOM_MSG_MARK_SET_LINKS, onMarkSetLinks);
    hs::fig::registerMsg(ZOM_MSG_MARK_RELEASED, onMarkReleased);
  }
} s_registrar;

}  // namespace

// The blocks lie in pairs, the even index for a member whose GetTanFuku is 1 and the odd one for
// the rest. The rectangular duct is tested first, then the flexible flag, and only then the sub
// ID: 0x2000 with GetTanFuku 2 gives 5. -1 means that no block fits.
int zomOmitBlockIndex(B_FigNode* member, int flexible) {
  if (!liveMember(member)) return -1;
  Z_CBzi part(member, 1);
  const int dbl = part.GetTanFuku() == 1 ? 0 : 1;
  if (part.IsRectDuct()) return dbl;
  if (flexible) return 6 + dbl;
  switch (zfigBziGetSubID(member) & 0xF000) {
    case 0x1000: return 2 + dbl;
    case 0x2000: return 4 + dbl;
    case 0x3000: return 6 + dbl;
    default: return -1;
  }
}

double zomOmitHalfWidth(B_FigNode* member, int blockIndex, const tagZGB_Omit& settings) {
  if (!liveMember(member)) return 0;
  const double s = scaleOf(member), w = width(member);
  const bool single = Z_CBzi(member, 1).GetTanFuku() == 1;
  // Without a block a fixed 4 on paper is used: at 1:50 that is 200, plus half the width when the
  // member is not single.
  if (blockIndex < 0) return single ? s * 4.0 : s * 4.0 + 0.5 * w;
  const tagZGB_OmitBlock& b = settings.blocks[blockIndex];
  if (single) return s * b.protrusion;
  // This case depends on the width alone and not on the scale: a width of 200 gives 150.
  if (b.symbolKind == 1 && !Z_CBzi(member, 1).IsRectDuct()) return 0.75 * w;
  // The protrusion is a paper size and the width a real one, so only the first is scaled: 3 at
  // 1:50 with a width of 200 gives 150 + 100 = 250.
  return s * b.protrusion + 0.5 * w;
}

int zomSetOmitParm(B_FigNode* member, tagZOB_BziCreOmitParm* rec, int flexible) {
  if (!rec || !liveMember(member)) return 0;
  const tagZGB_Omit settings = AGB_sCSys.GetOmitData();
  const int i = zomOmitBlockIndex(member, flexible);
  // A member without a fitting block gets an empty one, and the call still succeeds.
  rec->block = i >= 0 ? settings.blocks[i] : tagZGB_OmitBlock{};
  return 1;
}

bool zomOmitEndRec(B_FigNode* omitEnd, tagZOM_OmitEndRec* out) {
  if (!omitEnd || bfigIsAlive(omitEnd) != 1 || (omitEnd->kind & 0xFFFF) != ZOM_KIND_OMIT_END) return false;
  BFG_AttrInfo info;
  const void* p = bfigAttr(omitEnd, ZOM_ALT_OMIT_END, &info);
  // A record that is too short is refused before the copy, and out stays untouched on every
  // failure.
  if (!p || info.length < sizeof(tagZOM_OmitEndRec)) return false;
  std::memcpy(out, p, sizeof *out);
  return true;
}

B_FigNode* zfigGetOmitNext(B_FigNode* omitEnd) {
  tagZOM_OmitEndRec r;
  // 0 means that there is no next end. The number is looked up in the same drawing, and a figure
  // deleted since then gives null.
  if (!zomOmitEndRec(omitEnd, &r) || r.next == 0) return nullptr;
  B_FigNode* n = bfigNode(bfigGetNodeZum(omitEnd), static_cast<uint32_t>(r.next));
  return n && bfigIsAlive(n) == 1 ? n : nullptr;
}
