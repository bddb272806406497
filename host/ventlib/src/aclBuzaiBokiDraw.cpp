// Member annotation drawing (see ventlib.h).
#include "ventlib.h"

#include <cmath>
#include <cstring>
#include <string>

#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "bziattr.h"
#include "zbo_bokiitems.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"
#include "framekit.h"
#include "zfg_portvalue.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The text lines of a figure with their item kinds: a member's size, then the name it was given
// by hand, its L dimension and a bend's radius (when it has them); a part's code.
struct Line {
  std::string text;
  int16_t kind;
};
std::vector<Line> linesOf(B_FigNode* fig) {
  std::vector<Line> out;
  const FigData* d = hs::fig::data(fig);
  if (!d) return out;
  if ((bfigHandleID(fig) & 0xFFFF) == 0x120) {
    if (std::string t = d->code.str(); !t.empty()) out.push_back({t, ZBO_ITEM_NAME});
    return out;
  }
  std::string t = hs::fig::memberSizeText(fig);
  if (t.empty()) return out;
  out.push_back({t, ZBO_ITEM_SIZE});
  if (std::string name = hs::fig::memberGivenName(fig); !name.empty()) out.push_back({name, ZBO_ITEM_NAME});
  if (std::string l = hs::fig::memberLdimText(fig); !l.empty()) out.push_back({l, ZBO_ITEM_LDIM});
  if (std::string r = hs::fig::memberRValueText(fig); !r.empty()) out.push_back({r, ZBO_ITEM_RVALUE});
  return out;
}

// The plan direction of a member's axis brought to reading direction (above -90, up to 90); 0
// for a member without a level axis.
double readingAngle(B_FigNode* fig) {
  const FigData* d = hs::fig::data(fig);
  if (!d || d->points.size() < 2) return 0;
  const tagRPT a{d->points[0].x, d->points[0].y}, b{d->points[1].x, d->points[1].y};
  if (std::hypot(b.x - a.x, b.y - a.y) < 1e-6) return 0;
  double t = std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
  if (t < 0) t += 360;
  if (t > 90 && t <= 270) t -= 180;
  else if (t > 270) t -= 360;
  return t;
}

// The text format of the record's size type.
ZBO_TextFormatChange formatOfSizeType(const tagZBO_BuzaiBokiDraw* rec) {
  return zboSizeTypeFormat(rec->shoki, rec->sizeType);
}

// The scale denominator of the member's drawing (1 without one).
double scaleOf(BGB_CSheet* sheet) { return sheet && sheet->zum && sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0; }

tagRPT turned(const tagRPT& base, double dx, double dy, double deg) {
  const double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
  return tagRPT{base.x + dx * c - dy * s, base.y + dx * s + dy * c};
}

// The computing call: lines, offsets (one text height and one row spacing apart, downwards; the
// row spacing in millimetres on paper, half a text height without one), the angle unless given,
// and the leader's last leg as long as the longest line is wide.
int compute(tagZBO_BuzaiBokiDraw* rec) {
  rec->lines.RemoveAll();
  rec->offsets.RemoveAll();
  if (!alive(rec->member)) return 0;
  const std::vector<Line> lines = linesOf(rec->member);
  if (lines.empty()) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(rec->member);
  const double h = formatOfSizeType(rec).format.height * scaleOf(sheet);
  const double row = rec->rowSpacing > 0 ? rec->rowSpacing * scaleOf(sheet) : h * 0.5;
  size_t widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    rec->lines.Add(CString(lines[i].text.c_str()));
    rec->offsets.Add(tagRPT{0, -static_cast<double>(i) * (h + row)});
    widest = std::max(widest, lines[i].text.size());
  }
  if (!rec->angleGiven) rec->param = readingAngle(rec->member);
  rec->leaderLength = h / 2 * static_cast<double>(widest);
  return 1;
}

// Hangs a leader on the member under its first free leader key and names the member from the
// leader's own first leader key.
void hangLeader(B_FigNode* lead, B_FigNode* member) {
  for (uint32_t k = ZBO_LEAD_FIRST; k <= ZBO_LEAD_LAST; ++k)
    if (!bfigGetConnect(member, k)) {
      bfigSetConnect(member, k, lead);
      bfigSetConnect(lead, ZBO_LEAD_FIRST, member);
      return;
    }
}

// The drawing call for the member's lines: one annotation text per line at the base point plus
// its offset turned by the angle (moved back by the leader length on the far side), then the
// leader through the leader start, the base point and the end of its last leg.
int draw(tagZBO_BuzaiBokiDraw* rec) {
  rec->figures.RemoveAll();
  if (!alive(rec->member)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(rec->member);
  if (!sheet) return 0;
  if (rec->lines.GetSize() == 0 && !compute(rec)) return 0;
  const tagRPT base{rec->x, rec->y};
  const double angle = rec->param;
  const double back = rec->leaderOn && rec->farSide ? -rec->leaderLength : 0.0;
  const std::vector<Line> kinds = linesOf(rec->member);
  // The texts of one annotation form a group of rows (1 the top one) at the row spacing used.
  ZBO_BokiLayout layout;
  layout.group = static_cast<uint8_t>(zboFreeBokiGroup(rec->member));
  if (rec->rowSpacing > 0) layout.rowSpc = rec->rowSpacing;
  const ZBO_TextFormatChange format = formatOfSizeType(rec);
  int32_t layoutMask = ZBO_LAYOUT_GROUP_ROW | ZBO_LAYOUT_ROW_SPC;
  void* layoutSet[2] = {&layout, &layoutMask};
  for (int i = 0; i < rec->lines.GetSize(); ++i) {
    const tagRPT off = i < rec->offsets.GetSize() ? rec->offsets[i] : tagRPT{0, 0};
    tagACD_TextPlaceParm place;
    place.kind = static_cast<size_t>(i) < kinds.size() ? kinds[size_t(i)].kind : int16_t(ZBO_ITEM_NAME);
    const tagRPT at = turned(base, off.x + back, off.y, angle);
    place.x = at.x;
    place.y = at.y;
    place.member = rec->member;
    place.sizeType = static_cast<int32_t>(rec->sizeType);
    place.angle = angle;
    place.coneFlag = rec->leaderOn ? 1 : 0;
    std::snprintf(place.text, sizeof place.text, "%s", static_cast<const char*>(rec->lines[i]));
    B_FigNode* t = bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &place, 1);
    if (!t) return 0;
    layout.row = static_cast<uint8_t>(i + 1);
    bobjSend(t, ZBO_MSG_SET_LAYOUT, layoutSet);
    bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, const_cast<ZBO_TextFormatChange*>(&format));
    rec->figures.Add(t);
    if (!rec->text) rec->text = t;
  }
  if (rec->leaderOn) {
    B_FigNode* lead = hs::fig::createFigure(sheet, 0x60150);
    if (!lead) return 0;
    const double len = rec->farSide ? -rec->leaderLength : rec->leaderLength;
    const tagRPT end = turned(base, len, 0, angle);
    const double z = hs::fig::data(rec->member)->points.empty() ? 0.0 : hs::fig::data(rec->member)->points[0].z;
    hs::fig::data(lead)->points = {tagRPT3{rec->leadX, rec->leadY, z}, tagRPT3{base.x, base.y, z},
                                   tagRPT3{end.x, end.y, z}};
    const int32_t tip = rec->tip.id1 >= 0 ? rec->tip.id1 : 0;
    hs::fig::data(lead)->attrs[ZBO_LEADER_TIP_GROUP] = bzaBlock(tip);
    hs::fig::data(lead)->attrs[ZBO_LEADER_GROUP_ATTR] = bzaBlock(int32_t(layout.group));
    hs::fig::touch(lead);
    hangLeader(lead, rec->member);
    rec->figures.Add(lead);
  }
  return 1;
}

// The arrow tip of a leader in the drawing's JSON.
void writeTip(B_FigNode* node, std::string& o) {
  if ((node->kind & 0xFFFF) != 0x0150 || bfigIsAlive(node) != 1 || !node->data) return;
  auto it = node->data->attrs.find(ZBO_LEADER_TIP_GROUP);
  int32_t tip = 0;
  if (it == node->data->attrs.end() || !bzaRead(it->second, &tip)) return;
  o += ",\"tip\":" + std::to_string(tip);
}

struct Registrar {
  Registrar() { hs::fig::registerJsonExtra(&writeTip); }
} s_registrar;

}  // namespace

int aclBuzaiBokiDraw(tagZBO_BuzaiBokiDraw* rec, int mode) {
  if (!rec) return 0;
  if (mode == 0) return compute(rec);
  if (mode != 1) return 0;
  rec->text = nullptr;
  if (rec->kind == 0) return draw(rec);
  // A single text of a named item kind (the rise/drop text): its text is set by the caller.
  if (!alive(rec->member)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(rec->member);
  if (!sheet) return 0;
  tagACD_TextPlaceParm place;
  place.kind = static_cast<int16_t>(rec->kind);
  place.x = rec->x;
  place.y = rec->y;
  place.member = rec->member;
  place.sizeType = static_cast<int32_t>(rec->sizeType);
  place.angle = rec->param;
  if (rec->kind == ZBO_ITEM_FLOW) {
    // A flow annotation shows the member's first port flow.
    ZFG_PortValueRec flows;
    const double f = bobjSend(rec->member, ZFG_MSG_PORT_VALUE_READ, &flows) == 0 && flows.values.GetSize() > 0
                         ? flows.values[0] : -1.0;
    std::snprintf(place.text, sizeof place.text, "%s", zfgFlowText(f).c_str());
  }
  rec->text = bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &place, 1);
  if (rec->text) {
    ZBO_TextFormatChange format = formatOfSizeType(rec);
    bobjSend(rec->text, ZBO_MSG_SET_TEXT_FORMAT, &format);
    rec->figures.Add(rec->text);
  }
  return rec->text ? 1 : 0;
}
