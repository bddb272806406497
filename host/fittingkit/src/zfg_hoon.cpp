// The insulation of duct and pipe members (see zfg_hoon.h).
#include "zfg_hoon.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

// Keeps insulation as child figures of a duct or pipe member, each with a BZA_HOON_INFO record
// whose offset and length count along the member's first axis segment. Message handlers,
// registered during static initialization, create, change and delete these figures;
// insulationBeyond and keepInsulation carry them over when a straight is divided or its ends move.
// Whatever writes a stretch goes through place, which sets the record and the two points together
// so that they agree. The query functions read the same records, while zfigBziGetHoon takes a
// thickness from the shoki tables instead.
bool takesInsulation(B_FigNode* m) {
  if (!m || bfigIsAlive(m) != 1 || !m->data) return false;
  const uint32_t k = m->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) return false;
  Z_CBziComn b(m);
  return b.GetNode() && (b.GetFlag() & (BZI_FLAG_RECT | BZI_FLAG_ROUND | BZI_FLAG_PIPE)) && b.GetVectPoiNum() >= 2;
}

// The result is a separate list in child order, so callers may delete figures while looping over
// it; its first entry serves as the default insulation and its positions as the index in
// GetHoonInfo.
std::vector<B_FigNode*> insulationsOf(B_FigNode* m) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* k : hs::fig::children(m))
    if ((k->kind & 0xFFFF) == FIG_KIND_HOON && bfigIsAlive(k) == 1) out.push_back(k);
  return out;
}

bool infoOf(B_FigNode* hoon, tagZ_FigAttrBzi_HoonInfo* out) {
  if (!hoon || !hoon->data) return false;
  auto it = hoon->data->attrs.find(BZA_HOON_INFO);
  return it != hoon->data->attrs.end() && bzaRead(it->second, out);
}

// The member's first axis segment (points 0 and 1).
bool axisOf(B_FigNode* m, tagRPT3* a, tagRPT3* b) {
  Z_CBziComn c(m);
  return c.GetVectPoi(0, a) == 1 && c.GetVectPoi(1, b) == 1;
}

// The parameter (0 at a, its length at b) of a plan point projected on the axis, clamped.
double along(const tagRPT3& a, const tagRPT3& b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double plan = dx * dx + dy * dy;
  // A vertical or zero-length axis has no plan direction to project on, and the division below
  // would fail; the parameter is then 0.
  if (len <= 0 || plan <= 0) return 0;
  // The fraction is found in plan but scaled by the full 3D length, so a sloping member is
  // measured along its slope: on an axis from (0,0,0) to (3,0,4) the plan point (1.5,0) gives t =
  // 0.5 and the result 2.5.
  const double t = ((x - a.x) * dx + (y - a.y) * dy) / plan;
  return std::fmin(std::fmax(t, 0.0), 1.0) * len;
}

// Writes the insulation's record and its two points on the axis.
void place(B_FigNode* hoon, B_FigNode* m, const tagZ_FigAttrBzi_HoonInfo& info) {
  tagRPT3 a{}, b{};
  axisOf(m, &a, &b);
  const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
  auto at = [&](double s) {
    // On an axis without length both points fall on its start instead of dividing by zero.
    const double t = len > 0 ? s / len : 0;
    return tagRPT3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  };
  hoon->data->attrs[BZA_HOON_INFO] = bzaBlock(info);
  hoon->data->points = {at(info.offset), at(info.offset + info.length)};
  // The member's extent in the spatial index covers its insulation: a stretch cut back with
  // the member must not leave the member findable where it no longer lies.
  hs::fig::touch(hoon);
}

// The segment holds two plan points as x, y, x, y. They may come in either order, since the swap
// keeps the length from going negative, and each is clamped to the member's ends.
void setExtent(tagZ_FigAttrBzi_HoonInfo* info, B_FigNode* m, const double* seg) {
  tagRPT3 a{}, b{};
  axisOf(m, &a, &b);
  double s0 = along(a, b, seg[0], seg[1]), s1 = along(a, b, seg[2], seg[3]);
  if (s1 < s0) std::swap(s0, s1);
  info->startPoint = 0;
  info->endPoint = 1;
  info->offset = s0;
  info->length = s1 - s0;
}

int onCreate(B_FigNode* m, uint32_t, void* data) {
  const auto* p = static_cast<const tagZFG_HoonCreateParm*>(data);
  // Thickness and segment are required; a null print pointer is accepted and stored as 0.
  if (!p || !p->thickness || !p->segment || !takesInsulation(m) || *p->thickness <= 0) return FIG_MSG_REFUSED;
  B_FigNode* hoon = hs::fig::createFigure(bfigGetNodeSheet(m), FIG_KIND_HOON, m);
  if (!hoon || !hoon->data) return FIG_MSG_REFUSED;
  tagZ_FigAttrBzi_HoonInfo info{};
  info.thickness = *p->thickness;
  info.print = p->print && *p->print ? 1 : 0;
  setExtent(&info, m, p->segment);
  place(hoon, m, info);
  return 0;
}

// Works in two passes: the first checks each item and the second writes, so one bad item refuses
// the whole list before anything has changed.
int onChange(B_FigNode* m, uint32_t, void* data) {
  auto* list = static_cast<ZOB_BziRstHoonParmList*>(data);
  if (!list || !takesInsulation(m)) return FIG_MSG_REFUSED;
  const std::vector<B_FigNode*> own = insulationsOf(m);
  for (INT_PTR i = 0; i < list->items.GetSize(); ++i) {
    const tagZOB_BziRstHoonParm& it = list->items[i];
    tagZ_FigAttrBzi_HoonInfo info{};
    bool mine = false;
    // The item must name a live insulation of this very member; a null pointer or another member's
    // insulation matches nothing and is refused.
    for (B_FigNode* h : own) mine = mine || h == it.hoon;
    if (!mine || !infoOf(it.hoon, &info) || (it.thickness && *it.thickness <= 0)) return FIG_MSG_REFUSED;
  }
  for (INT_PTR i = 0; i < list->items.GetSize(); ++i) {
    const tagZOB_BziRstHoonParm& it = list->items[i];
    tagZ_FigAttrBzi_HoonInfo info{};
    infoOf(it.hoon, &info);
    // A null pointer in the item means that value keeps what the record already holds.
    if (it.thickness) info.thickness = *it.thickness;
    if (it.print) info.print = *it.print ? 1 : 0;
    if (it.extent) setExtent(&info, m, it.extent);
    // The change is noted while the figure still has its old record and points; place overwrites
    // both.
    hs::fig::noteChange(it.hoon);
    place(it.hoon, m, info);
  }
  return 0;
}

// Null data deletes all of the member's insulation, while an array deletes just the entries that
// belong to it and ignores the rest. The member need only be alive, not pass takesInsulation, so
// insulation can still be removed from one that no longer qualifies.
int onDelete(B_FigNode* m, uint32_t, void* data) {
  if (!m || bfigIsAlive(m) != 1) return FIG_MSG_REFUSED;
  std::vector<B_FigNode*> gone;
  if (const auto* arr = static_cast<const Z_CNodeArray*>(data)) {
    const std::vector<B_FigNode*> own = insulationsOf(m);
    for (INT_PTR i = 0; i < arr->GetSize(); ++i)
      for (B_FigNode* h : own)
        if (h == (*arr)[i]) gone.push_back(h);
  } else {
    gone = insulationsOf(m);
  }
  for (B_FigNode* h : gone) hs::fig::deleteFigure(h);
  return 0;
}

void writeJson(B_FigNode* node, std::string& o) {
  if ((node->kind & 0xFFFF) != FIG_KIND_HOON) return;
  tagZ_FigAttrBzi_HoonInfo info{};
  if (!infoOf(node, &info)) return;
  char buf[160];
  // The text starts with a comma because it continues a JSON object that already has a field.
  std::snprintf(buf, sizeof buf, ",\"insulation\":{\"thickness\":%d,\"print\":%d,\"offset\":%.15g,\"length\":%.15g}",
                int(info.thickness), int(info.print), info.offset, info.length);
  o += buf;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_HOON_CREATE, onCreate);
    hs::fig::registerMsg(ZFG_MSG_HOON_CHANGE, onChange);
    hs::fig::registerMsg(ZFG_MSG_HOON_DELETE, onDelete);
    hs::fig::registerJsonExtra(&writeJson);
  }
} s_registrar;

}  // namespace

namespace {
// A stretch no longer than this counts as nothing, and an end that moved by less counts as
// unmoved.
constexpr double kHoonTol = 1e-6;
double span(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}
}  // namespace

// Copies onto farPiece the part of each insulation that lies past `at`, a distance from the
// straight's start. The straight's own records are only read, so this has to run before
// keepInsulation cuts them back.
void hs::fit::insulationBeyond(B_FigNode* straight, B_FigNode* farPiece, double at) {
  if (!takesInsulation(straight) || !takesInsulation(farPiece)) return;
  for (B_FigNode* h : insulationsOf(straight)) {
    tagZ_FigAttrBzi_HoonInfo info{};
    if (!infoOf(h, &info) || info.offset + info.length - at <= kHoonTol) continue;
    B_FigNode* rest = hs::fig::createFigure(bfigGetNodeSheet(farPiece), FIG_KIND_HOON, farPiece);
    if (!rest || !rest->data) continue;
    tagZ_FigAttrBzi_HoonInfo beyond = info;
    // Offsets on the far piece count from the cut. For offset 100, length 500 and a cut at 400,
    // the copy gets offset 0 and length 200; with the cut at 50 it gets offset 50 and the full
    // 500.
    beyond.offset = std::fmax(info.offset - at, 0.0);
    beyond.length = info.offset + info.length - at - beyond.offset;
    place(rest, farPiece, beyond);
  }
}

// Expects the straight to have its new axis already, with the old ends passed in for comparison;
// insulation keeps its place in space and is trimmed to the new length.
void hs::fit::keepInsulation(B_FigNode* straight, const tagRPT3& oldStart, const tagRPT3& oldEnd) {
  if (!takesInsulation(straight)) return;
  const std::vector<B_FigNode*> own = insulationsOf(straight);
  if (own.empty()) return;
  tagRPT3 a{}, b{};
  if (!axisOf(straight, &a, &b)) return;
  const double len = span(a, b);
  // Offsets count from the start: a start that moved shifts them by the change of length.
  double shift = 0;
  if (span(a, oldStart) >= kHoonTol) {
    // With both ends moved there is no fixed end to measure from, so the records stay as they are.
    if (span(b, oldEnd) >= kHoonTol) return;
    // A start pulled in so that 1000 becomes 700 shifts the offsets by -300.
    shift = len - span(oldStart, oldEnd);
  }
  for (B_FigNode* h : own) {
    tagZ_FigAttrBzi_HoonInfo info{};
    if (!infoOf(h, &info)) continue;
    // With that shift, offset 100 and length 500 would span -200 to 300; trimmed to the member it
    // becomes offset 0 and length 300.
    const double from = std::fmax(info.offset + shift, 0.0);
    const double to = std::fmin(info.offset + shift + info.length, len);
    if (to - from <= kHoonTol) {
      hs::fig::deleteFigure(h);
      continue;
    }
    hs::fig::noteChange(h);
    info.offset = from;
    info.length = to - from;
    place(h, straight, info);
  }
}

int zfigBziTakesHoon(B_FigNode* member) { return takesInsulation(member) ? 1 : 0; }

int zfigBziGetHoonInfo(B_FigNode* member, B_FigNode* hoon, tagZ_FigAttrBzi_HoonInfo* out) {
  if (!out || !takesInsulation(member)) return 0;
  const std::vector<B_FigNode*> own = insulationsOf(member);
  // Without a given insulation the member's first one is used; if it has none, the null matches
  // nothing and the result is 0.
  if (!hoon) hoon = own.empty() ? nullptr : own.front();
  bool mine = false;
  for (B_FigNode* h : own) mine = mine || h == hoon;
  return mine && infoOf(hoon, out) ? 1 : 0;
}

int16_t zfigBziGetHoon(B_FigNode* member, const ZGB_CShoki* shoki) {
  if (!shoki || !takesInsulation(member)) return 0;
  Z_CBziComn b(member);
  const int16_t usage = b.GetBziYoto();
  if (b.GetFlag() & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) {
    if (usage < 0 || usage >= 20) return 0;
    int16_t t = 0;
    // The duct thickness is a 16-bit value 34 bytes into the usage's row, copied bytewise so that
    // neither alignment nor the row's declared type matters.
    std::memcpy(&t, reinterpret_cast<const uint8_t*>(&shoki->ductYoto[usage]) + 34, sizeof t);
    return t > 0 ? t : 0;
  }
  if (usage < 0 || usage >= 60) return 0;
  const uint8_t* row = shoki->pipeYotoEx[usage];
  // A pipe row starts with four size limits and has five thicknesses from byte 10: one for each
  // limit and a last one for larger sizes.
  int16_t limits[4], thick[5];
  std::memcpy(limits, row, sizeof limits);
  std::memcpy(thick, row + 10, sizeof thick);
  const int16_t size = b.GetPipeSize(0);
  // The first limit that is not below the size decides, so the limits must ascend. With limits 25,
  // 50, 80 and 100, size 65 takes thick[2] and size 125 falls through to thick[4].
  for (int i = 0; i < 4; ++i)
    if (limits[i] >= size) return thick[i] > 0 ? thick[i] : 0;
  return thick[4] > 0 ? thick[4] : 0;
}

int Z_CBziComn::SetNodeHoonData(B_FigNode* hoon) {
  tagZ_FigAttrBzi_HoonInfo info{};
  if (!zfigBziGetHoonInfo(m_node, hoon, &info)) {
    m_hoon = nullptr;
    return 0;
  }
  // The list cannot be empty here: with a null hoon, the lookup above succeeds only if the member
  // has a first insulation.
  m_hoon = hoon ? hoon : insulationsOf(m_node).front();
  return 1;
}

int Z_CBziComn::GetHoonInfo(int index, tagZ_FigAttrBzi_HoonInfo* out) const {
  if (!out) return 0;
  // Index -1 means the insulation chosen by SetNodeHoonData. It is looked up again among the
  // member's live children, so one deleted since then gives 0.
  if (index == -1) return m_hoon ? zfigBziGetHoonInfo(m_node, m_hoon, out) : 0;
  if (index < 0 || !takesInsulation(m_node)) return 0;
  const std::vector<B_FigNode*> own = insulationsOf(m_node);
  return size_t(index) < own.size() ? zfigBziGetHoonInfo(m_node, own[size_t(index)], out) : 0;
}

int16_t Z_CBzi::GetHoon(const ZGB_CShoki* shoki, int) const { return zfigBziGetHoon(m_node, shoki); }
