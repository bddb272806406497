// Rise/drop texts of members (see zbo_updn.h).
#include "zbo_updn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "member_msgs.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"

namespace {

// Makes the rise or drop text of a member, measures text boxes and answers the messages that fill
// an annotation and tie it to its member. zboUpDnMakeText yields the words, from the axis or from
// a run's taps. For a link, onLinkData takes the record, onLinkTie looks up the member by the id
// that zboUpDnLink reads and sends it on as lead target, and onLinkNotice connects text and member
// both ways. The handlers are registered when g_registrar is constructed.
constexpr double kTol = 0.001;

bool isAnnotation(B_FigNode* n) { return zboBokiRecord(n, nullptr); }

bool liveMember(B_FigNode* n) { return n && bfigIsAlive(n) && !hs::fig::data(n)->points.empty(); }

int onSetText(B_FigNode* node, uint32_t, void* data) {
  const char* text = static_cast<const char*>(data);
  if (!isAnnotation(node) || !text || !*text) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  hs::fig::data(node)->text = text;
  return 0;
}

int onSetFormText(B_FigNode* node, uint32_t, void* data) {
  auto* s = static_cast<B_CFormString*>(data);
  if (!isAnnotation(node) || !s) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  FigData* d = hs::fig::data(node);
  d->text = s->text;
  if (s->flags & 0x40) {
    auto g = d->attrs[ZBO_STRING_STYLE_GROUP];
    g.resize(sizeof s->style);
    std::memcpy(g.data(), &s->style, sizeof s->style);
  }
  return 0;
}

// One axis on which the projections lie apart proves that the boxes do not meet; if none of the
// eight edge normals shows a gap, they do. Boxes that merely touch count as meeting.
bool boxesMeet(const tagRPT a[4], const tagRPT b[4]) {
  // Separating axes of two convex quadrilaterals: the edge normals of both.
  for (const tagRPT* q : {a, b})
    for (int i = 0; i < 4; ++i) {
      const tagRPT& p0 = q[i];
      const tagRPT& p1 = q[(i + 1) % 4];
      // The normal is not brought to unit length, so the gap tested against kTol is scaled by the
      // edge's length. An edge of zero length separates nothing.
      double nx = p0.y - p1.y, ny = p1.x - p0.x;
      double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
      for (int k = 0; k < 4; ++k) {
        double va = a[k].x * nx + a[k].y * ny, vb = b[k].x * nx + b[k].y * ny;
        minA = std::min(minA, va), maxA = std::max(maxA, va);
        minB = std::min(minB, vb), maxB = std::max(maxB, vb);
      }
      if (maxA < minB - kTol || maxB < minA - kTol) return false;
    }
  return true;
}

// The box of an annotation as it stands: its text at its point, centred, level.
bool textBox(B_FigNode* n, tagRPT box[4]) {
  const FigData* d = hs::fig::data(n);
  if (d->points.empty()) return false;
  return bwoExistString(bfigGetNodeSheet(n), d->text.c_str(), d->points[0].x, d->points[0].y, 2, 0, box) == 1;
}

// ZBO_TEXT_BOX_CLEAR comes back only when no other annotation found on the same sheet meets the
// box; a wrong node or null data gives 0, the same answer as a collision.
int onTextBoxTest(B_FigNode* node, uint32_t, void* data) {
  auto* t = static_cast<ZBO_TextBoxTest*>(data);
  if (!isAnnotation(node) || !t) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  BGB_CZum* zum = bfigGetNodeZum(node);
  double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
  for (const tagRPT& p : t->box) {
    lx = std::min(lx, p.x), ly = std::min(ly, p.y), hx = std::max(hx, p.x), hy = std::max(hy, p.y);
  }
  // Other texts are found by their point; widen the search by the largest half text box.
  const double reach = zboTextHeight(sheet) * 64;
  // A centred text extends a quarter of its height to each side per byte, so 64 heights cover
  // texts of up to 256 bytes. boxesMeet then decides exactly.
  for (B_FigNode* f : hs::fig::queryBox(zum, tagRPT3{lx - reach, ly - reach, 0}, tagRPT3{hx + reach, hy + reach, 0})) {
    if (f == node || bfigHandleID(f) != 0x50070 || bfigGetNodeSheet(f) != sheet) continue;
    tagRPT other[4];
    if (textBox(f, other) && boxesMeet(t->box, other)) return 0;
  }
  return static_cast<int>(ZBO_TEXT_BOX_CLEAR);
}

int onLinkData(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZBO_UpDnLinkRec*>(data);
  // A record of another kind gets 0 and is left alone; one of this kind is refused unless it names
  // a live member.
  if (!r || r->kind != static_cast<int32_t>(ZBO_LINK_KIND_UPDN)) return 0;
  if (!isAnnotation(node) || !r->member || !bfigIsAlive(r->member)) return FIG_MSG_REFUSED;
  ZBO_UpDnLinkKept k{r->kind, r->align, r->hasSecond, static_cast<int32_t>(r->member->id)};
  hs::fig::noteChange(node);
  auto g = hs::fig::data(node)->attrs[ZBO_UPDN_LINK_GROUP];
  g.assign(reinterpret_cast<const uint8_t*>(&k), reinterpret_cast<const uint8_t*>(&k) + sizeof k);
  return 0;
}

int onLinkTie(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZBO_UpDnLinkRec*>(data);
  ZBO_UpDnLinkKept k{};
  if (!r || r->kind != static_cast<int32_t>(ZBO_LINK_KIND_UPDN) || !zboUpDnLink(node, &k)) return FIG_MSG_REFUSED;
  B_FigNode* member = bfigNode(bfigGetNodeZum(node), static_cast<uint32_t>(k.memberId));
  if (!member) return FIG_MSG_REFUSED;
  return bobjSend(node, ZBO_MSG_LEAD_TARGET, &member);
}

int onLinkNotice(B_FigNode* node, uint32_t, void* data) {
  auto* n = static_cast<ZBO_LinkNotice*>(data);
  if (!n || n->request != static_cast<int32_t>(ZBO_NOTICE_LINK) || !isAnnotation(n->text) || !bfigIsAlive(node))
    return FIG_MSG_REFUSED;
  // All slots are searched for this text first, so that a repeated notice only renews the
  // connection back and does not take a second slot.
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
    if (bfigGetConnect(node, k) == n->text) {
      bfigSetConnect(n->text, ZBO_LINK_SECOND, node);
      return 0;
    }
  // A new text takes the lowest free slot; if each holds another node, the notice is refused with
  // nothing changed.
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
    if (!bfigGetConnect(node, k)) {
      bfigSetConnect(node, k, n->text);
      bfigSetConnect(n->text, ZBO_LINK_SECOND, node);
      return 0;
    }
  return FIG_MSG_REFUSED;
}

struct Registrar {
  Registrar() { hs::fig::registerUpDnMsgs(); }
} g_registrar;

}  // namespace

tagZBO_BuzaiBokiDraw::tagZBO_BuzaiBokiDraw()
    : x(0), y(0), leadX(0), leadY(0), member(nullptr), shoki(nullptr), block(nullptr), sizeType(0), placement(0),
      flag49(0), narabiValid(0), angleGiven(0), memberTexts(0), narabi{}, hide(0), flag60(0), figures(6, 2),
      rowSpacing(0), leaderOn(0), leaderLength(0), farSide(0), second(nullptr), value1(0), value2(0), param(0),
      mode(0), riseDrop(0), kind(0), condition(0), text(nullptr) {}

tagZBO_BuzaiBokiDraw::~tagZBO_BuzaiBokiDraw() {
  figures.RemoveAll();
  figures.Destroy();
  offsets.RemoveAll();
  lines.RemoveAll();
}

// LineUp reads m_condition and not the record's copy, so a condition must be made before LineUp
// for it to count there.
void ZBO_CBokiNarabi::MakeCondition(tagZBO_BuzaiBokiDraw* rec, int condition) {
  m_condition = condition;
  if (rec) rec->condition = condition;
}

int ZBO_CBokiNarabi::LineUp(tagZBO_BuzaiBokiDraw* rec) {
  if (!rec || !liveMember(rec->member)) return 0;
  word = m_condition;
  word2 = 0;
  condWord = 0;
  if (rec->kind != 4) return 1;
  const FigData* d = hs::fig::data(rec->member);
  const double half = d->ports.empty() ? 0.0 : std::max(d->ports[0].size[0], d->ports[0].size[1]) / 2;
  // A first port of 400 x 200 with condition -50 moves x by 200 + 50 = 250. The shift is added, so
  // a second call on the same record moves it again.
  rec->x += half + std::fabs(static_cast<double>(m_condition));
  return 1;
}

int zboUpDnMakeText(ZBO_CUpDnMakeTextParm* parm) {
  if (!parm) return 0;
  // A start tap of 0 or more asks for a run's text with its level; a negative one gives the plain
  // rise or drop text.
  if (parm->startTap >= 0) return hs::fig::upDnRunText(parm);
  parm->text[0] = 0;
  parm->rise = 0;
  if (!liveMember(parm->member)) return 0;
  const auto& pts = hs::fig::data(parm->member)->points;
  if (pts.size() < 2) return 0;
  double dz = pts[1].z - pts[0].z;   // the axis runs from point 0 to point 1
  // An elbow that turns a level run into the vertical: its port farthest above or below the
  // first tells a rise from a drop.
  const auto& ports = hs::fig::data(parm->member)->ports;
  // Only a larger distance replaces dz, and it keeps its sign: ports at 2500, 2500 and 2100 give
  // -400, a drop. With equal distances up and down the earlier port decides.
  if (std::fabs(dz) < kTol && !ports.empty())
    for (const FigPort& p : ports)
      if (std::fabs(p.pos.z - ports[0].pos.z) > std::fabs(dz)) dz = p.pos.z - ports[0].pos.z;
  if (std::fabs(dz) < kTol) return 0;
  parm->rise = dz > 0 ? 1 : -1;
  std::snprintf(parm->text, sizeof parm->text, "%s", dz > 0 ? ZBO_UPDN_RISE_TEXT : ZBO_UPDN_DROP_TEXT);
  return 1;
}

double zboTextHeight(BGB_CSheet* sheet) {
  const double den = sheet && sheet->zum && sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0;
  return 3.0 * den;
}

int bwoExistString(BGB_CSheet* sheet, const char* text, double x, double y, int align, double angle,
                   tagRPT box[4]) {
  if (!text || !*text || !box) return 0;
  const double h = zboTextHeight(sheet);
  const double w = h / 2 * static_cast<double>(std::strlen(text));   // a CP932 byte is half a square
  double x0 = 0, y0;
  // Two bytes at h = 150 give w = 150, and the default alignment starts the box at (-75, -75),
  // centred on the point. Alignments 0 and 1 start the text at the point.
  switch (align) {
    case 1: y0 = -h; break;   // text below the point
    case 0: y0 = 0; break;    // text above the point
    default: y0 = -h / 2; x0 = -w / 2; break;
  }
  const double rad = angle * 3.14159265358979323846 / 180, c = std::cos(rad), s = std::sin(rad);
  // The corners go round in order, so that boxesMeet can take neighbours as edges. They are turned
  // about the point before being moved to it.
  const double cx[4] = {x0, x0 + w, x0 + w, x0}, cy[4] = {y0, y0, y0 + h, y0 + h};
  for (int i = 0; i < 4; ++i) box[i] = tagRPT{x + cx[i] * c - cy[i] * s, y + cx[i] * s + cy[i] * c};
  return 1;
}

int lfigExistPoly(const tagRPT* poly, int n) {
  if (!poly || n < 3) return 0;
  // Twice the area, signed by the direction of travel, hence the absolute value below. A 10 x 10
  // square gives 200, so area 100; points on one line give 0.
  double area2 = 0;
  for (int i = 0; i < n; ++i) {
    const tagRPT& a = poly[i];
    const tagRPT& b = poly[(i + 1) % n];
    area2 += a.x * b.y - b.x * a.y;
  }
  return std::fabs(area2) / 2 > kTol ? 1 : 0;
}

bool zboUpDnLink(B_FigNode* text, ZBO_UpDnLinkKept* out) {
  if (!isAnnotation(text)) return false;
  const auto& attrs = hs::fig::data(text)->attrs;
  auto it = attrs.find(ZBO_UPDN_LINK_GROUP);
  // The size must match exactly before the bytes are copied; out may be null when only the
  // presence of a link matters.
  if (it == attrs.end() || it->second.size() != sizeof(ZBO_UpDnLinkKept)) return false;
  if (out) std::memcpy(out, it->second.data(), sizeof *out);
  return true;
}

namespace hs::fig {
void registerUpDnMsgs() {
  registerKindMsg(0x50070, ZBO_MSG_SET_TEXT, onSetText);
  registerKindMsg(0x50070, ZBO_MSG_SET_FORM_TEXT, onSetFormText);
  registerKindMsg(0x50070, ZBO_MSG_TEXT_BOX_TEST, onTextBoxTest);
  registerKindMsg(0x50070, ZBO_MSG_LINK_DATA, onLinkData);
  registerKindMsg(0x50070, ZBO_MSG_LINK_TIE, onLinkTie);
  registerMsg(ZBO_MSG_LINK_NOTICE, onLinkNotice);
}
}  // namespace hs::fig
