// Figure message 0x52712: the attribute write of a member. The record is the attribute query's
// (ZFG_BziAttrQuery): the group number, the number of entries, a flag word per entry (non-zero:
// the entry is written) and the entries' new values in the group's layout.
//   group 1284 (route attributes): the nominal length, the first real of the entry; a negative
//   value keeps the length the member has. The rest of the group is the part engine's own.
//   group 1312 (per-vertex values): `count` entries of ZBA_Vertex in `data` become the group as
//   they stand (the flags are not read); a count of 0 removes the group.
//   group 1293 (a riser's centre-line overhang): one entry, a float of 0 or more.
//   group 1290 (duct ends): up to the member's number of entries of ZBA_DuctEnd; of each entry
//   whose flag is set only the float at 16 (a sleeve's raise ratio) is written, a finite value.
//   A flag with bit 0x10 writes the entry's two sizes too (a part turned about its run line
//   holds them the other way round): the member is made again at them; sizes of a rectangular
//   end must both be above 0, else nothing is written.
//   group 1283 (part code and name): one entry of ZBA_Common; with its flag set the member takes
//   the entry's name (terminated within its 40 bytes); the code stays the member's.
//   groups 1304 (line widths, ZBA_LineWidth) and 1316 (member colours, ZBA_Color): one entry; with
//   its flag set the member takes the entry as its group (a member given the look of another).
//   group 1303 (a sleeve's record, ZBA_SleeveAttr): one entry; with its flag set a sleeve or box
//   keeps the entry's clearance and link (the sizes stay the sleeve's own); another member refuses.
// Other groups are refused (the answer FIG_MSG_REFUSED), so a writer of a group not built yet
// shows as a refused message.
#include <cmath>
#include <cstring>

#include "bziattr.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"
#include "zbzi.h"
#include "zfg_sleeve.h"

namespace {

// The most vertex values one member takes (a count beyond it is a caller's fault).
constexpr int32_t kMaxVertexValues = 100000;

int writeVertexValues(B_FigNode* node, const ZFG_BziAttrQuery* q) {
  if (q->count < 0 || q->count > kMaxVertexValues || (q->count > 0 && !q->data)) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  if (q->count == 0) {
    node->data->attrs.erase(BZA_VERTEX);
    return 0;
  }
  const auto* p = static_cast<const uint8_t*>(q->data);
  node->data->attrs[BZA_VERTEX].assign(p, p + size_t(q->count) * sizeof(ZBA_Vertex));
  return 0;
}

// A riser's centre-line overhang: one entry, its float first; a negative or non-finite value is
// refused. The riser's centre line follows when the riser is made again.
int writeCentreLine(B_FigNode* node, const ZFG_BziAttrQuery* q) {
  if (q->count != 1 || !q->flags || !q->data) return FIG_MSG_REFUSED;
  int32_t flag = 0;
  std::memcpy(&flag, q->flags, sizeof flag);
  if (flag == 0) return 0;
  ZBA_CentreLine c{};
  std::memcpy(&c.overhang, q->data, sizeof c.overhang);
  if (!std::isfinite(c.overhang) || c.overhang < 0) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  node->data->attrs[BZA_CENTRE_LINE] = bzaBlock(c);
  return 0;
}

// The flag bit of a duct end whose sizes are written as well.
constexpr int32_t kDuctEndSizes = 0x10;

// The float at 16 of flagged duct ends (and their sizes with bit 0x10); the rest of each entry is
// the part engine's own.
int writeDuctEndFloats(B_FigNode* node, const ZFG_BziAttrQuery* q) {
  auto it = node->data->attrs.find(BZA_DUCT_ENDS);
  if (it == node->data->attrs.end() || !q->flags || !q->data || q->count < 1) return FIG_MSG_REFUSED;
  const size_t have = it->second.size() / sizeof(ZBA_DuctEnd);
  if (static_cast<size_t>(q->count) > have) return FIG_MSG_REFUSED;
  const auto* flags = static_cast<const int32_t*>(q->flags);
  const auto* ends = static_cast<const ZBA_DuctEnd*>(q->data);
  bool sized = false;
  for (int32_t i = 0; i < q->count; ++i) {
    if (flags[i] != 0 && !std::isfinite(ends[i].offset)) return FIG_MSG_REFUSED;
    if (flags[i] & kDuctEndSizes) {
      if (i >= 4 || ends[i].size1 <= 0 || ends[i].size2 <= 0) return FIG_MSG_REFUSED;
      sized = true;
    }
  }
  if (sized) {
    const hs::fit::PartState* st = hs::fit::partOf(node);
    if (!st) return FIG_MSG_REFUSED;
    hs::fit::PartInput in = st->in;
    for (int32_t i = 0; i < q->count; ++i)
      if (flags[i] & kDuctEndSizes) {
        in.wh[i][0] = static_cast<uint16_t>(ends[i].size1);
        in.wh[i][1] = static_cast<uint16_t>(ends[i].size2);
      }
    if (!hs::fit::rebuild(node, in)) return FIG_MSG_REFUSED;
    it = node->data->attrs.find(BZA_DUCT_ENDS);
    if (it == node->data->attrs.end()) return FIG_MSG_REFUSED;
    if (static_cast<size_t>(q->count) > it->second.size() / sizeof(ZBA_DuctEnd)) return 0;
  }
  hs::fig::noteChange(node);
  for (int32_t i = 0; i < q->count; ++i) {
    if (flags[i] == 0) continue;
    std::memcpy(node->data->attrs.writable(it) + size_t(i) * sizeof(ZBA_DuctEnd) + offsetof(ZBA_DuctEnd, offset), &ends[i].offset,
                sizeof(float));
  }
  return 0;
}

// The member's name from the entry; a name without its terminator is refused.
int writeName(B_FigNode* node, const ZFG_BziAttrQuery* q) {
  auto it = node->data->attrs.find(BZA_COMMON);
  if (it == node->data->attrs.end() || it->second.size() < sizeof(ZBA_Common) || q->count != 1 || !q->flags || !q->data)
    return FIG_MSG_REFUSED;
  int32_t flag = 0;
  std::memcpy(&flag, q->flags, sizeof flag);
  if (flag == 0) return 0;
  const auto* entry = static_cast<const ZBA_Common*>(q->data);
  if (!std::memchr(entry->name, 0, sizeof entry->name)) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  std::memcpy(node->data->attrs.writable(it) + offsetof(ZBA_Common, name), entry->name, sizeof entry->name);
  hs::fig::refreshNameTexts(node);
  return 0;
}

// A whole one-entry group of a fixed layout (line widths, colours) from the flagged entry.
template <class Block>
int writeWholeGroup(B_FigNode* node, const ZFG_BziAttrQuery* q, uint16_t group) {
  if (q->count != 1 || !q->flags || !q->data) return FIG_MSG_REFUSED;
  int32_t flag = 0;
  std::memcpy(&flag, q->flags, sizeof flag);
  if (flag == 0) return 0;
  Block b{};
  std::memcpy(&b, q->data, sizeof b);
  hs::fig::noteChange(node);
  node->data->attrs[group] = bzaBlock(b);
  return 0;
}

// The clearance and link a sleeve was placed with; its sizes are read from its ends as they stand.
int writeSleeveRecord(B_FigNode* node, const ZFG_BziAttrQuery* q) {
  if (q->count != 1 || !q->flags || !q->data) return FIG_MSG_REFUSED;
  const uint32_t kind = Z_CBziComn(node).GetKindCode(1) & 0xFFFF;
  if (kind != 0x4000 && kind != 0x5000) return FIG_MSG_REFUSED;
  int32_t flag = 0;
  std::memcpy(&flag, q->flags, sizeof flag);
  if (flag == 0) return 0;
  ZBA_SleeveAttr in{};
  std::memcpy(&in, q->data, sizeof in);
  if (in.clearance > 0x7FFF) return FIG_MSG_REFUSED;
  ZBA_SleeveAttr kept{};
  kept.clearance = in.clearance;
  kept.link = in.link ? 1 : 0;
  hs::fig::noteChange(node);
  node->data->attrs[BZA_SLEEVE] = bzaBlock(kept);
  return 0;
}

int onAttrWrite(B_FigNode* node, uint32_t, void* rec) {
  auto* q = static_cast<ZFG_BziAttrQuery*>(rec);
  if (!q || !node || bfigIsAlive(node) != 1 || !node->data) return FIG_MSG_REFUSED;
  if (q->code == static_cast<int16_t>(BZA_VERTEX)) return writeVertexValues(node, q);
  if (q->code == static_cast<int16_t>(BZA_CENTRE_LINE)) return writeCentreLine(node, q);
  if (q->code == static_cast<int16_t>(BZA_DUCT_ENDS)) return writeDuctEndFloats(node, q);
  if (q->code == static_cast<int16_t>(BZA_COMMON)) return writeName(node, q);
  if (q->code == static_cast<int16_t>(BZA_LINE_WIDTH)) return writeWholeGroup<ZBA_LineWidth>(node, q, BZA_LINE_WIDTH);
  if (q->code == static_cast<int16_t>(BZA_COLOR)) return writeWholeGroup<ZBA_Color>(node, q, BZA_COLOR);
  if (q->code == static_cast<int16_t>(BZA_SLEEVE)) return writeSleeveRecord(node, q);
  if (q->code != static_cast<int16_t>(BZA_ROUTE) || q->count != 1 || !q->flags || !q->data) return FIG_MSG_REFUSED;
  FigData* d = node->data;
  auto it = d->attrs.find(BZA_ROUTE);
  if (it == d->attrs.end() || it->second.size() < sizeof(ZBA_Route)) return FIG_MSG_REFUSED;
  int32_t flag = 0;
  std::memcpy(&flag, q->flags, sizeof flag);
  if (flag == 0) return 0;
  double length = 0;
  std::memcpy(&length, q->data, sizeof length);
  if (length < 0) return 0;
  hs::fig::noteChange(node);
  std::memcpy(d->attrs[BZA_ROUTE].data() + offsetof(ZBA_Route, lDim), &length, sizeof length);
  return 0;
}

}  // namespace

namespace hs::fig {
void registerAltAttrMsgs();
void registerAttrWriteMsgs() {
  registerMsg(ZFG_MSG_ATTR_WRITE, onAttrWrite);
  registerAltAttrMsgs();
}
}  // namespace hs::fig

// Messages 0xC000021F and 0x220 of a figure: its alternate display attributes (the body paint of
// a member, the string attribute of a text) read into a record, and a record's attributes given
// to it. A record without paint takes the figure's paint away, one without a string attribute
// its string attribute.
#include <cstdio>
#include <string>

#include "bob_altattr.h"

namespace {

int onAltAttrGet(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<BOB_CAltAttrParm*>(data);
  if (!rec || !node || !node->data) return FIG_MSG_REFUSED;
  rec->ClearTip();
  auto it = node->data->altAttrs.find(BFIG_PAINT_ALT);
  if (it != node->data->altAttrs.end() && it->second.size() == sizeof(B_FigAttrPaint)) {
    B_FigAttrPaint p;
    std::memcpy(&p, it->second.data(), sizeof p);
    rec->SetPaint(p);
  }
  auto st = node->data->altAttrs.find(BFIG_STRING_ALT);
  if (st != node->data->altAttrs.end() && st->second.size() == sizeof(B_CFigAttrString)) {
    std::memcpy(&rec->stringAttr, st->second.data(), sizeof(B_CFigAttrString));
    rec->stringSource = &rec->stringAttr;
  }
  return 0;
}

int onAltAttrPut(B_FigNode* node, uint32_t, void* data) {
  const auto* rec = static_cast<const BOB_CAltAttrParm*>(data);
  if (!rec || !node || !node->data) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  if (rec->HasString()) {
    const auto* b = reinterpret_cast<const uint8_t*>(&rec->stringAttr);
    node->data->altAttrs[BFIG_STRING_ALT].assign(b, b + sizeof(B_CFigAttrString));
  } else {
    node->data->altAttrs.erase(BFIG_STRING_ALT);
  }
  if (!rec->HasPaint()) {
    node->data->altAttrs.erase(BFIG_PAINT_ALT);
    return 0;
  }
  const auto* p = reinterpret_cast<const uint8_t*>(&rec->Paint());
  node->data->altAttrs[BFIG_PAINT_ALT].assign(p, p + sizeof(B_FigAttrPaint));
  return 0;
}

// A text's string attribute in the drawing's JSON ("stringAttr": select, colour, line type and
// the two margins), when it has one.
void writeStringAttr(B_FigNode* node, std::string& o) {
  if (!node || !node->data) return;
  auto it = node->data->altAttrs.find(BFIG_STRING_ALT);
  if (it == node->data->altAttrs.end() || it->second.size() != sizeof(B_CFigAttrString)) return;
  B_CFigAttrString a;
  std::memcpy(&a, it->second.data(), sizeof a);
  char buf[160];
  std::snprintf(buf, sizeof buf, ",\"stringAttr\":{\"select\":%d,\"colour\":%u,\"lineType\":%d,\"margins\":[%g,%g]}",
                int(a.select), unsigned(a.colour), int(a.lineType), a.marginH, a.marginV);
  o += buf;
}

// A member's own line widths and colours in the drawing's JSON ("lineWidths", "colours": the five
// of groups 0x518 and 0x524), when it has them.
void writeLook(B_FigNode* node, std::string& o) {
  if (!node || !node->data) return;
  auto w = node->data->attrs.find(BZA_LINE_WIDTH);
  if (w != node->data->attrs.end() && w->second.size() >= sizeof(ZBA_LineWidth)) {
    ZBA_LineWidth b;
    std::memcpy(&b, w->second.data(), sizeof b);
    o += ",\"lineWidths\":[";
    for (int i = 0; i < 5; ++i) o += (i ? "," : "") + std::to_string(b.width[i]);
    o += ']';
  }
  auto c = node->data->attrs.find(BZA_COLOR);
  if (c != node->data->attrs.end() && c->second.size() >= sizeof(ZBA_Color)) {
    ZBA_Color b;
    std::memcpy(&b, c->second.data(), sizeof b);
    o += ",\"colours\":[";
    for (int i = 0; i < 5; ++i) o += (i ? "," : "") + std::to_string(b.color[i]);
    o += ']';
  }
}

}  // namespace

namespace hs::fig {
void registerAltAttrMsgs() {
  registerJsonExtra(&writeLook);
  registerJsonAlternate(BFIG_STRING_ALT, &writeStringAttr);
  registerMsg(BOB_MSG_ALT_ATTR_GET, onAltAttrGet);
  registerMsg(BOB_MSG_ALT_ATTR_PUT, onAltAttrPut);
}
}  // namespace hs::fig
