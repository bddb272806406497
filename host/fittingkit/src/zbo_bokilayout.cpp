// The layout records and text formats of annotation texts (see zbo_bokilayout.h).
#include "zbo_bokilayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framekit.h"
#include "bziattr.h"
#include "zgb_bokistr.h"
#include "member_msgs.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// Keeps the layout and text format of annotation texts as attribute blocks on their figure nodes,
// and answers the messages that read and change them. Handlers check the node first, read a block
// through kept or a helper built on it, and write it through keep; a text without a block counts
// as having the defaults. boxOf turns the format and the drawing scale into a box, from which the
// group segment is built. Leaders find their group through leaderGroup, by a stored number or by
// the place of their bend. The static registrar connects the handlers and the JSON writer.
bool isAnnotation(B_FigNode* n) { return zboBokiRecord(n, nullptr); }

// Copies an attribute block into a T. A block that is missing or shorter than T gives T{}, and
// bytes beyond T in a longer block are ignored. T must be trivially copyable.
template <class T>
T kept(B_FigNode* n, uint32_t group) {
  T r{};
  const auto& attrs = hs::fig::data(n)->attrs;
  if (auto it = attrs.find(group); it != attrs.end() && it->second.size() >= sizeof r)
    std::memcpy(static_cast<void*>(&r), it->second.data(), sizeof r);
  return r;
}

// Replaces the whole block, so a caller that changes one field has to read the others first, as
// onSetLayout does. The node is announced with noteChange before the write and touch after it.
template <class T>
void keep(B_FigNode* n, uint32_t group, const T& r) {
  hs::fig::noteChange(n);
  auto b = hs::fig::data(n)->attrs[group];
  b.resize(sizeof r);
  std::memcpy(b.data(), &r, sizeof r);
  hs::fig::touch(n);
}

// The layout record answered by 0xC0059C6E: the text's own block, or for a text that keeps none
// (placed without a group) a block of the defaults that the next answer overwrites; asking never
// changes the drawing.
int onLayout(B_FigNode* node, uint32_t, void* data) {
  auto** out = static_cast<void**>(data);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  static ZBO_BokiLayout defaults;
  const auto& attrs = hs::fig::data(node)->attrs;
  // A block that is too short counts as none, as in kept. Otherwise the answer points into the
  // attribute storage itself, so it must not be held across a change of the node's attributes.
  if (auto it = attrs.find(ZBO_LAYOUT_GROUP); it == attrs.end() || it->second.size() < sizeof(ZBO_BokiLayout)) {
    defaults = ZBO_BokiLayout{};
    *out = &defaults;
  } else {
    *out = const_cast<uint8_t*>(it->second.data());
  }
  return 0;
}

// data is a pair of pointers: a layout, and a mask telling which of its fields count. Fields
// without a mask bit keep their present values: with only ZBO_LAYOUT_OUTSIDE set, a text in group
// 3, row 1 stays there. Group and row share one bit and change together.
int onSetLayout(B_FigNode* node, uint32_t, void* data) {
  auto** pair = static_cast<void**>(data);
  if (!pair || !pair[0] || !pair[1] || !isAnnotation(node)) return FIG_MSG_REFUSED;
  const auto& in = *static_cast<const ZBO_BokiLayout*>(pair[0]);
  const int32_t mask = *static_cast<const int32_t*>(pair[1]);
  ZBO_BokiLayout r = kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP);
  if (!hs::fig::data(node)->attrs.count(ZBO_LAYOUT_GROUP)) r = ZBO_BokiLayout{};
  if (mask & ZBO_LAYOUT_GROUP_ROW) r.group = in.group, r.row = in.row;
  if (mask & ZBO_LAYOUT_COLOR_FOLLOWS) r.colorFollows = in.colorFollows ? 1 : 0;
  if (mask & ZBO_LAYOUT_OUTSIDE) r.outside = in.outside ? 1 : 0;
  if (mask & ZBO_LAYOUT_SINGLE_BYTE) r.singleByte = in.singleByte ? 1 : 0;
  if (mask & ZBO_LAYOUT_ITEM_SPC) r.itemSpc = in.itemSpc;
  if (mask & ZBO_LAYOUT_ROW_SPC) r.rowSpc = in.rowSpc;
  if (mask & ZBO_LAYOUT_MEMBER_SPC) r.memberSpc = in.memberSpc;
  keep(node, ZBO_LAYOUT_GROUP, r);
  return 0;
}

// Does what onSetLayout does for the single-byte flag alone. A text that has no layout block gets
// one here, with the defaults in its other fields.
int onSetSingleByte(B_FigNode* node, uint32_t, void* data) {
  const auto* flag = static_cast<const int32_t*>(data);
  if (!flag || !isAnnotation(node)) return FIG_MSG_REFUSED;
  ZBO_BokiLayout r = hs::fig::data(node)->attrs.count(ZBO_LAYOUT_GROUP) ? kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP)
                                                                         : ZBO_BokiLayout{};
  r.singleByte = *flag ? 1 : 0;
  keep(node, ZBO_LAYOUT_GROUP, r);
  return 0;
}

ZBO_TextFormat formatOf(B_FigNode* node) {
  ZBO_TextFormat f = hs::fig::data(node)->attrs.count(ZBO_TEXT_FORMAT_GROUP)
                         ? kept<ZBO_TextFormat>(node, ZBO_TEXT_FORMAT_GROUP) : ZBO_TextFormat{};
  // The stored bytes need not end in a zero, so the last one is forced before the name is read as
  // a string. An empty name becomes the default font, so callers get a usable name.
  f.font[sizeof f.font - 1] = '\0';
  if (!f.font[0]) std::snprintf(f.font, sizeof f.font, "%s", ZBO_DEFAULT_FONT);
  return f;
}

int onTextFormat(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<ZBO_TextFormat*>(data);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  *out = formatOf(node);
  return 0;
}

// A change of the word-pattern number alone leaves the text as it is; a pattern number goes with
// the character values it names, so it is written only together with them.
int onSetTextFormat(B_FigNode* node, uint32_t, void* data) {
  const auto* c = static_cast<const ZBO_TextFormatChange*>(data);
  if (!c || !isAnnotation(node)) return FIG_MSG_REFUSED;
  // The colour belongs to the figure and not to the format block, so it is set before the early
  // return below: a change of colour alone takes effect without creating a format block.
  if (c->mask & ZBO_FORMAT_COLOR) {
    hs::fig::noteChange(node);
    hs::fig::data(node)->color = c->color;
    hs::fig::touch(node);
  }
  const int32_t values = ZBO_FORMAT_FONT | ZBO_FORMAT_HEIGHT | ZBO_FORMAT_WIDTH | ZBO_FORMAT_SPACING | ZBO_FORMAT_SLANT;
  if (!(c->mask & values)) return 0;
  ZBO_TextFormat f = formatOf(node);
  if (c->mask & ZBO_FORMAT_PATTERN) f.pattern = c->format.pattern;
  if (c->mask & ZBO_FORMAT_FONT) {
    std::memcpy(f.font, c->format.font, sizeof f.font);
    f.font[sizeof f.font - 1] = '\0';
  }
  if (c->mask & ZBO_FORMAT_HEIGHT) f.height = c->format.height;
  if (c->mask & ZBO_FORMAT_WIDTH) f.width = c->format.width;
  if (c->mask & ZBO_FORMAT_SPACING) f.spacing = c->format.spacing;
  if (c->mask & ZBO_FORMAT_SLANT) f.slant = c->format.slant;
  keep(node, ZBO_TEXT_FORMAT_GROUP, f);
  return 0;
}

// The box of an annotation text in the drawing: its insertion point is the bottom-left corner,
// a byte of its CP932 text half a character wide, the character spacing between characters.
ZBO_TextBox boxOf(B_FigNode* node) {
  ZBO_TextBox b;
  const FigData* d = hs::fig::data(node);
  const ZBO_TextFormat f = formatOf(node);
  BGB_CZum* zum = bfigGetNodeZum(node);
  // Text sizes are multiplied by the scale denominator to reach drawing units, so a height of 3
  // becomes 150 with a denominator of 50. Without a drawing or a positive denominator the factor
  // is 1.
  const double s = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  size_t bytes = 0, chars = 0;
  for (size_t i = 0; i < d->text.size(); ++i, ++chars) {
    const auto c = static_cast<unsigned char>(d->text[i]);
    // These ranges are the CP932 lead bytes of two-byte characters. A lead byte at the very end of
    // the text has no partner and counts as one byte.
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    bytes += lead && i + 1 < d->text.size() ? 2 : 1;
    if (lead && i + 1 < d->text.size()) ++i;
  }
  // One two-byte and two one-byte characters are 4 bytes and 3 characters: with width 3, spacing
  // 0.5 and scale 50 this gives (4 * 3 * 0.5 + 2 * 0.5) * 50 = 350.
  const double w = (double(bytes) * f.width * 0.5 + double(chars > 1 ? chars - 1 : 0) * f.spacing) * s;
  const tagRPT3 at = d->points.empty() ? tagRPT3{} : d->points[0];
  b.x1 = at.x;
  b.y1 = at.y;
  b.x2 = at.x + w;
  b.y2 = at.y + f.height * s;
  return b;
}

int onTextBox(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<ZBO_TextBox*>(data);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  *out = boxOf(node);
  return 0;
}

ZBO_BokiLayout layoutOf(B_FigNode* node) {
  return hs::fig::data(node)->attrs.count(ZBO_LAYOUT_GROUP) ? kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP)
                                                            : ZBO_BokiLayout{};
}

// The annotation texts of a member in one group.
std::vector<B_FigNode*> groupTexts(B_FigNode* member, int group) {
  std::vector<B_FigNode*> out;
  // Group numbers count from 1, so asking for 0 or less finds nothing.
  if (!member || !bfigIsAlive(member) || group <= 0) return out;
  // The walk covers all the member's links, and a key of 0 ends it; the range test below drops
  // links that are not annotation texts, such as leaders.
  for (BFG_CEnumConnect e(member, 0); e.GetKey(); e.Next()) {
    B_FigNode* t = e.GetNode();
    if (e.GetKey() >= ZBO_LINK_FIRST && e.GetKey() <= ZBO_LINK_LAST && isAnnotation(t) &&
        layoutOf(t).group == group)
      out.push_back(t);
  }
  return out;
}

// The line under the group's first row of texts: the texts of the first row's line (rows of its
// parity) from the left end of the leftmost to the right end of the rightmost.
int onGroupSegment(B_FigNode* member, uint32_t, void* data) {
  auto* req = static_cast<ZBO_GroupSegmentReq*>(data);
  if (!req) return FIG_MSG_REFUSED;
  const std::vector<B_FigNode*> texts = groupTexts(member, req->group);
  if (texts.empty()) return FIG_MSG_REFUSED;
  B_FigNode* first = texts.front();
  for (B_FigNode* t : texts)
    if (layoutOf(t).row < layoutOf(first).row) first = t;
  // Rows of equal parity share a line: with rows 1, 2 and 3 the lowest is 1, so the texts of rows
  // 1 and 3 set the span and row 2 is left out.
  const int parity = layoutOf(first).row % 2;
  const ZBO_TextBox fb = boxOf(first);
  double x1 = fb.x1, x2 = fb.x2;
  for (B_FigNode* t : texts) {
    if (layoutOf(t).row % 2 != parity) continue;
    const ZBO_TextBox b = boxOf(t);
    x1 = std::min(x1, b.x1);
    x2 = std::max(x2, b.x2);
  }
  req->seg[0] = x1;
  // Both ends take the bottom edge of the first row's text, so the segment is horizontal even
  // where other texts of the line sit at another height.
  req->seg[1] = fb.y1;
  req->seg[2] = x2;
  req->seg[3] = fb.y1;
  return 0;
}

// The kind is in the low 16 bits. The data test belongs here because the leader handlers and
// leaderGroup use the node's data without testing it again.
bool isLeader(B_FigNode* n) { return n && bfigIsAlive(n) && (n->kind & 0xFFFF) == 0x150 && hs::fig::data(n); }

// The group a leader leads to: the one it keeps, else the group of its member's annotation
// text whose insertion point its bend meets.
int leaderGroup(B_FigNode* lead) {
  const FigData* d = hs::fig::data(lead);
  if (auto it = d->attrs.find(ZBO_LEADER_GROUP_ATTR); it != d->attrs.end()) {
    int32_t g = 0;
    if (bzaRead(it->second, &g)) return g;
  }
  // From the leader's side, ZBO_LEAD_FIRST leads to its member. The bend is points[1], so a leader
  // with fewer than two points has no place to compare and yields 0, meaning no group.
  B_FigNode* member = bfigGetConnect(lead, ZBO_LEAD_FIRST);
  if (!member || !bfigIsAlive(member) || d->points.size() < 2) return 0;
  for (BFG_CEnumConnect e(member, 0); e.GetKey(); e.Next()) {
    B_FigNode* t = e.GetNode();
    if (e.GetKey() < ZBO_LINK_FIRST || e.GetKey() > ZBO_LINK_LAST || !isAnnotation(t)) continue;
    const FigData* td = hs::fig::data(t);
    if (!td->points.empty() && std::fabs(td->points[0].x - d->points[1].x) < 1e-6 &&
        std::fabs(td->points[0].y - d->points[1].y) < 1e-6)
      return layoutOf(t).group;
  }
  return 0;
}

// data is an array of pointers whose third entry receives the record; the first two are left
// alone. The record is a static that the next answer overwrites, so the asker has to copy what it
// wants to keep.
int onLeaderRec(B_FigNode* node, uint32_t, void* data) {
  auto** out = static_cast<void**>(data);
  if (!out || !isLeader(node)) return FIG_MSG_REFUSED;
  const int g = leaderGroup(node);
  // The record holds the group in one byte, so a stored number outside 1 to 255 is refused and not
  // cut down.
  if (g <= 0 || g > 255) return FIG_MSG_REFUSED;
  static ZBO_LeaderRec rec;
  rec = ZBO_LeaderRec{};
  rec.group = static_cast<uint8_t>(g);
  out[2] = &rec;
  return 0;
}

// Lays a leader's bend and end on a given segment, while points[0] stays where it is. It needs
// three points, as points[1] and points[2] are both rewritten.
int onLeaderAim(B_FigNode* node, uint32_t, void* data) {
  const auto* seg = static_cast<const tagRPT*>(data);
  if (!seg || !isLeader(node) || hs::fig::data(node)->points.size() < 3) return FIG_MSG_REFUSED;
  const int g = leaderGroup(node);   // kept: the bend no longer names it once it moves
  hs::fig::noteChange(node);
  FigData* d = hs::fig::data(node);
  const tagRPT3 bend = d->points[1];
  // The segment end nearer to the present bend becomes the new bend, seg[0] on a tie. With the
  // bend at (10, 0) and a segment from (40, 0) to (12, 0), the distances are 30 and 2, so the bend
  // goes to (12, 0) and the end to (40, 0).
  const bool firstNearer = std::hypot(seg[0].x - bend.x, seg[0].y - bend.y) <= std::hypot(seg[1].x - bend.x, seg[1].y - bend.y);
  const tagRPT& b = firstNearer ? seg[0] : seg[1];
  const tagRPT& e = firstNearer ? seg[1] : seg[0];
  d->points[1] = tagRPT3{b.x, b.y, bend.z};
  d->points[2] = tagRPT3{e.x, e.y, d->points[2].z};
  if (g > 0) d->attrs[ZBO_LEADER_GROUP_ATTR] = bzaBlock(int32_t(g));
  hs::fig::touch(node);
  return 0;
}

// Formats a number for the JSON with up to 15 significant digits. Values smaller than 1e-9 in size
// are written as 0, which also keeps "-0" out of the output.
std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", std::fabs(v) < 1e-9 ? 0.0 : v);
  return buf;
}

// The layout and text format of an annotation text in the drawing's JSON.
void writeJson(B_FigNode* node, std::string& o) {
  if (!node || !node->data || !isAnnotation(node)) return;
  const auto& attrs = node->data->attrs;
  const ZBO_BokiLayout l = attrs.count(ZBO_LAYOUT_GROUP) ? kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP) : ZBO_BokiLayout{};
  const ZBO_TextFormat f = formatOf(node);
  // The output starts with a comma, so it can only follow a field already written in the node's
  // object.
  o += ",\"layout\":{\"group\":" + std::to_string(l.group) + ",\"row\":" + std::to_string(l.row) +
       ",\"outside\":" + std::to_string(l.outside) + ",\"singleByte\":" + std::to_string(l.singleByte) + ",\"colorFollows\":" + std::to_string(l.colorFollows) +
       ",\"itemSpacing\":" + num(l.itemSpc) + ",\"rowSpacing\":" + num(l.rowSpc) + ",\"memberSpacing\":" +
       num(l.memberSpc) + "},\"format\":{\"height\":" + num(f.height) + ",\"width\":" + num(f.width) +
       ",\"spacing\":" + num(f.spacing) + ",\"slant\":" + std::to_string(f.slant) + ",\"pattern\":" +
       std::to_string(f.pattern) + ",\"font\":\"";
  // The name is converted to UTF-8 before escaping because the second byte of a CP932 character
  // can equal a backslash, and escaping the raw bytes would split such characters. Control
  // characters are dropped.
  for (char ch : hs::cp932ToUtf8(f.font))
    if (ch == '"' || ch == '\\') o += '\\', o += ch;
    else if (static_cast<unsigned char>(ch) >= 0x20) o += ch;
  o += "\"}";
}

}  // namespace

// Builds a change that sets all the format values but leaves the colour alone, in the form
// onSetTextFormat takes. The low byte of sizeType is the pattern number, so 0x0203 means pattern
// 3. Pattern 0 takes the string settings of shoki, and other numbers take the word patterns of
// BGB_sCSys.
ZBO_TextFormatChange zboSizeTypeFormat(const ZGB_CShoki* shoki, uint32_t sizeType) {
  ZBO_TextFormatChange c;
  c.mask = ZBO_FORMAT_PATTERN | ZBO_FORMAT_FONT | ZBO_FORMAT_HEIGHT | ZBO_FORMAT_WIDTH | ZBO_FORMAT_SPACING |
           ZBO_FORMAT_SLANT;
  const int n = static_cast<int>(sizeType & 0xFF);
  c.format.pattern = static_cast<uint8_t>(n);
  if (n == 0) {
    const ZGB_CBoki_String_Attr s(shoki);
    c.format.height = s.GetHeight();
    c.format.width = s.GetWidth();
    c.format.spacing = s.GetColuSpc();
    c.format.slant = s.GetItalics();
    std::snprintf(c.format.font, sizeof c.format.font, "%s", *s.GetFont() ? s.GetFont() : ZBO_DEFAULT_FONT);
  } else {
    const tagB_STRING s = BGB_sCSys.word.GetStringAttr(n);
    c.format.height = s.height;
    c.format.width = s.width;
    c.format.spacing = s.spacing;
    c.format.slant = BGB_sCSys.word.GetPatternSlant(n);
    // An empty pattern font stays empty here; once the change is applied, formatOf puts the
    // default font in its place on reading.
    std::snprintf(c.format.font, sizeof c.format.font, "%s", BGB_sCSys.word.GetPatternFont(n).c_str());
  }
  return c;
}

namespace {

struct Registrar {
  Registrar() {
    using namespace hs::fig;
    registerMsg(ZBO_MSG_LAYOUT, onLayout);
    registerMsg(ZBO_MSG_SET_LAYOUT, onSetLayout);
    registerMsg(ZBO_MSG_SET_SINGLE_BYTE, onSetSingleByte);
    registerMsg(ZBO_MSG_TEXT_FORMAT, onTextFormat);
    registerMsg(ZBO_MSG_SET_TEXT_FORMAT, onSetTextFormat);
    registerMsg(ZBO_MSG_TEXT_BOX, onTextBox);
    registerMsg(ZBO_MSG_GROUP_SEGMENT, onGroupSegment);
    // Both segment messages share one handler, so a change to onGroupSegment affects the answers
    // to both.
    registerMsg(ZBO_MSG_PART_GROUP_SEGMENT, onGroupSegment);
    registerMsg(ZBO_MSG_LEADER_REC, onLeaderRec);
    registerMsg(ZBO_MSG_LEADER_AIM, onLeaderAim);
    registerJsonExtra(&writeJson);
  }
} s_registrar;

}  // namespace

// Finds the lowest group number that no annotation text of the member uses in its layout block.
// The result 0 means that there is no live member or that no number is left.
int zboFreeBokiGroup(B_FigNode* member) {
  if (!member || !bfigIsAlive(member)) return 0;
  bool used[256] = {};
  for (BFG_CEnumConnect e(member, 0); e.GetKey(); e.Next()) {
    B_FigNode* t = e.GetNode();
    // Texts without a layout block are passed over, so the default group number does not count as
    // used on their account.
    if (e.GetKey() < ZBO_LINK_FIRST || e.GetKey() > ZBO_LINK_LAST || !isAnnotation(t) ||
        !hs::fig::data(t)->attrs.count(ZBO_LAYOUT_GROUP))
      continue;
    used[kept<ZBO_BokiLayout>(t, ZBO_LAYOUT_GROUP).group] = true;
  }
  // Numbers from 1 to 254 are offered: with groups 1, 2 and 4 in use the answer is 3.
  for (int g = 1; g <= 254; ++g)
    if (!used[g]) return g;
  return 0;
}
