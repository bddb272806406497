// Dimension figures (bob_dimension.h): the compute message of a dimension record and the
// creation of offset dimensions, with what the figure keeps and shows in the drawing's JSON.
#include "bob_dimension.h"
#include "bob_dimlink.h"
#include "bob_parametric.h"
#include "dimpicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// Projects dimension points onto a dimension line, measures between the resulting feet and keeps
// the outcome as one byte record in the figure's attributes. The geometry comes from compute,
// which creation, the compute message, the preview and point moves all call, giving up when it is
// not ok. createDimension lays the record out, and the later readers go through kept, which checks
// its size before messages, JSON, picking or the picture use it. Value texts are child figures
// placed from the kept feet. Registrar hooks the handlers into the figure store, and text sizes
// come from the shared attributes of bgbSysDimAttr.
constexpr double kTol = 1e-6;

// What an offset dimension keeps, as its attribute group of kind 289: the head, then the
// dimension points' feet and values (count of them), then the pick positions.
struct DimHead {
  int32_t count = 0;      // dimension points
  int32_t extra = 0;      // the extra line is drawn
  // Non-zero puts the value texts on the opposite side of the dimension line, against the
  // direction from vect.p1 to vect.p3.
  int32_t side = 0;
  int32_t picks = 0;      // pick positions
  // p1 to p2 gives the dimension line and p1 to p3 the direction of the extension lines; only
  // directions and the position of p1 matter, not the lengths.
  tagRTRIANG vect{};
  // Far end of the extra line, which starts at the last foot.
  tagRPT extraPoint{};
};
// The head goes to and from the attribute bytes by memcpy, so its size is part of the kept layout:
// four 4-byte integers, 48 bytes of vect and a 16-byte point make 80.
static_assert(sizeof(DimHead) == 80);
struct DimEntry {
  tagRPT foot;
  // A serial dimension measures from the foot before instead. setEntryValue can put another number
  // here, so the value need not match the feet.
  double value;           // measured from the first point (0 for the first)
};
static_assert(sizeof(DimEntry) == 24);

// u and n are unit vectors along the dimension line and the extension lines, and feet[i] belongs
// to point i. When ok is false the feet may be filled only in part, so check ok before using them.
struct Computed {
  std::vector<tagRPT> feet;
  tagRPT u{1, 0}, n{0, 1};
  bool ok = false;
};

double dot(const tagRPT& a, const tagRPT& b) { return a.x * b.x + a.y * b.y; }
tagRPT sub(const tagRPT& a, const tagRPT& b) { return {a.x - b.x, a.y - b.y}; }
tagRPT along(const tagRPT& p, const tagRPT& v, double t) { return {p.x + v.x * t, p.y + v.y * t}; }

// The feet of the points on the record's dimension line; not ok when the points do not make a
// dimension.
Computed compute(const std::vector<tagRPT>& pts, const tagRTRIANG& t) {
  Computed c;
  const tagRPT d = sub(t.p2, t.p1), e = sub(t.p3, t.p1);
  const double l = d.Length(), m = e.Length();
  // A dimension needs two points and two usable directions; this also keeps the divisions by l and
  // m below away from zero.
  if (pts.size() < 2 || l < kTol || m < kTol) return c;
  c.u = {d.x / l, d.y / l};
  c.n = {e.x / m, e.y / m};
  // Cross product of the two unit directions, the divisor of the projection below. Near zero they
  // are parallel and a point would never reach the line.
  const double across = c.n.x * c.u.y - c.n.y * c.u.x;   // extension lines along the dimension line: none
  if (std::fabs(across) < 1e-9) return c;
  for (const tagRPT& p : pts) {
    const tagRPT w = sub(p, t.p1);
    // Moves p along n until it meets the dimension line, so slanted extension lines work too. With
    // p1 at the origin, u (1,0), n (0,1) and p (3,5), across is -1, the step is -5 and the foot is
    // (3,0).
    const tagRPT f = along(p, c.n, -(w.x * c.u.y - w.y * c.u.x) / across);
    // Two points with the same foot would give a segment of length zero, so the whole set is
    // turned down.
    for (const tagRPT& g : c.feet)
      if (f.Distance(g) < kTol) return c;
    c.feet.push_back(f);
  }
  c.ok = true;
  return c;
}

// Drops the height of each point; all the measuring here is done in plan.
std::vector<tagRPT> plan(const B_CFormVctPt& f) {
  std::vector<tagRPT> out;
  for (uint32_t i = 0; i < f.GetNum(); ++i) out.push_back(tagRPT{f.GetPt(i).x, f.GetPt(i).y});
  return out;
}

// A null list is skipped, so callers can pass an output that was not asked for.
void addLine(B_CListForm* list, const tagRPT& a, const tagRPT& b, uint32_t kind) {
  if (!list) return;
  B_CFormVctPt f;
  f.SetDefault(kind);
  f.closed = 0;
  f.Add(tagRPT3{a.x, a.y, 0});
  f.Add(tagRPT3{b.x, b.y, 0});
  list->Entry(f);
}

// The box of a value's text centred at a point along the dimension line.
void addTextBox(B_CListForm* list, const tagRPT& at, const tagRPT& u, const tagRPT& n, double h, double w) {
  if (!list) return;
  B_CFormVctPt f;
  f.SetDefault(112);
  // With at (5,0), u (1,0), n (0,1), w 8 and h 3 the corners are (1,0), (9,0), (9,3) and (1,3):
  // the text stands on the line, centred over the point.
  const tagRPT a = along(along(at, u, -w / 2), n, 0), b = along(a, u, w), c = along(b, n, h), d = along(a, n, h);
  for (const tagRPT& p : {a, b, c, d}) f.Add(tagRPT3{p.x, p.y, 0});
  list->Entry(f);
}

// The lines of a dimension: the extension line of each point to its foot, the dimension line
// over all feet; with boxes the text box of each segment's value.
void draw(const std::vector<tagRPT>& pts, const Computed& c, tagBOB_DimcDxCreateParm* r) {
  // Feet follow the order of the points, not their order along the line, so the ends have to be
  // searched for. Feet at 0, 10 and -5 give a line from -5 to 10; the first foot is always at 0,
  // which makes 0 a valid start for both.
  double lo = 0, hi = 0;
  for (size_t i = 0; i < c.feet.size(); ++i) {
    const double s = dot(sub(c.feet[i], c.feet[0]), c.u);
    lo = std::min(lo, s), hi = std::max(hi, s);
  }
  const tagRPT a = along(c.feet[0], c.u, lo), b = along(c.feet[0], c.u, hi);
  // Both lists get the same lines, while the text boxes further down go to out2 alone.
  for (B_CListForm* list : {r->out1, r->out2}) {
    addLine(list, a, b, 16);
    for (size_t i = 0; i < pts.size(); ++i) addLine(list, pts[i], c.feet[i], 16);
    if (r->extra) addLine(list, c.feet.back(), r->extraPoint, 16);
  }
  // The box has a fixed width of four text widths, whatever the value is; segmentTextBox uses the
  // same rule for kept figures.
  const double h = r->attr.GetHeightPlan(), w = r->attr.GetWidthPlan() * 4;
  const tagRPT n = r->side ? tagRPT{-c.n.x, -c.n.y} : c.n;
  for (size_t i = 1; i < c.feet.size(); ++i) {
    const tagRPT mid{(c.feet[i - 1].x + c.feet[i].x) / 2, (c.feet[i - 1].y + c.feet[i].y) / 2};
    addTextBox(r->out2, mid, c.u, n, h, w);
  }
}

// Failure is reported twice, in the record's failed field and as return value 1. Nothing is drawn
// unless compute succeeds.
int onCompute(uint32_t, BGB_CSheet*, uint32_t, void* req) {
  auto* r = static_cast<tagBOB_DimcDxCreateParm*>(req);
  if (!r) return 1;
  const std::vector<tagRPT> pts = plan(r->points);
  const Computed c = compute(pts, r->vect);
  r->failed = c.ok ? 0 : 1;
  if (!c.ok) return 1;
  draw(pts, c, r);
  return 0;
}

// The box of segment i's value text (i from 1): at the middle of the segment, on the dimension's
// side, the system's text height high and four text widths wide (sizes on paper scaled into the
// drawing); the four corners counter-clockwise from the first.
std::vector<tagRPT3> segmentTextBox(B_FigNode* node, const DimHead& h, const std::vector<DimEntry>& entries, size_t i) {
  // Run for the directions only: u and n are set before the feet are compared, so ok is not looked
  // at. Using the outer two feet is enough, as the directions depend on vect alone.
  const Computed c = compute({entries.front().foot, entries.back().foot}, h.vect);
  const BGB_FigAttrDimDx& sys = bgbSysDimAttr();
  const BGB_CZum* zum = bfigGetNodeZum(node);
  // Form type 1 means sizes given on paper: a text height of 3 with scale2 at 100 becomes 300 in
  // the drawing. Other types, or a node without a zum, use the sizes as they are.
  const double k = sys.formType == 1 && zum ? zum->scale2 : 1.0;
  const double height = sys.textHeight * k, width = sys.textWidth * 4 * k;
  const tagRPT n = h.side ? tagRPT{-c.n.x, -c.n.y} : c.n;
  const tagRPT& a = entries[i - 1].foot;
  const tagRPT& b = entries[i].foot;
  const tagRPT mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  // p0 and p1 lie on the dimension line, p2 and p3 a text height off it. bobjDimSegmentAtText and
  // dimensionPicture take corner 0 as origin and corners 1 and 3 as the ends of the two axes, so
  // this order must stay.
  const tagRPT p0 = along(mid, c.u, -width / 2), p1 = along(p0, c.u, width), p2 = along(p1, n, height),
               p3 = along(p0, n, height);
  std::vector<tagRPT3> out;
  for (const tagRPT& q : {p0, p1, p2, p3}) out.push_back(tagRPT3{q.x, q.y, 0});
  return out;
}

// The value texts of a dimension as its children (one of kind 274 per segment, holding the
// corners of the text's box), made when missing and moved with the segments.
void placeTexts(B_FigNode* node, const DimHead& h, const std::vector<DimEntry>& entries) {
  std::vector<B_FigNode*> kids = hs::fig::children(node);
  for (size_t i = 1; i < entries.size(); ++i) {
    // Child i - 1 belongs to segment i, by position alone. Missing children are created in segment
    // order, which keeps that pairing; children beyond the last segment are left as they are.
    B_FigNode* kid = i - 1 < kids.size() ? kids[i - 1] : hs::fig::createFigure(bfigGetNodeSheet(node), 274, node);
    if (!kid) return;
    FigData* kd = hs::fig::data(kid);
    std::vector<tagRPT3> box = segmentTextBox(node, h, entries, i);
    // Only a child that was there before is noted as changed, and this comes before its points are
    // replaced.
    if (i - 1 < kids.size()) hs::fig::noteChange(kid);
    kd->points = std::move(box);
  }
}

// Declared ahead because createDimension reads its own record back through it.
bool kept(B_FigNode* node, DimHead* head, std::vector<DimEntry>* entries, std::vector<tagRPT>* picks);

// A dimension figure of the points: offset values (from the first foot) or serial ones (each
// segment), with the pick positions kept.
B_FigNode* createDimension(BGB_CSheet* sheet, uint32_t kind, const tagBOB_DimcDxCreateParm& r,
                           const B_CFormVctPt& dimPoints, const B_CFormVctPt& pickPoints, bool offset) {
  // Points and directions are checked before the figure is created, so a refused request leaves no
  // half-made figure on the sheet.
  const std::vector<tagRPT> pts = plan(dimPoints);
  const Computed c = compute(pts, r.vect);
  if (!c.ok) {
    hs::logEvent({"diag", 0, "bobjCreate", "", "offset dimension without a dimension"});
    return nullptr;
  }
  if (!sheet || !hs::fig::pointsOk(dimPoints.Points()) || !hs::fig::pointsOk(pickPoints.Points())) return nullptr;
  B_FigNode* node = hs::fig::createFigure(sheet, kind);
  if (!node) return nullptr;
  FigData& d = *hs::fig::data(node);
  d.layer = r.std.layer;
  d.color = r.std.color;
  d.lineWidth = r.lineWidth;
  d.points = dimPoints.Points();
  DimHead head;
  head.count = static_cast<int32_t>(pts.size());
  head.extra = r.extra;
  head.side = r.side;
  head.vect = r.vect;
  head.extraPoint = r.extraPoint;
  const std::vector<tagRPT> picks = plan(pickPoints);
  head.picks = static_cast<int32_t>(picks.size());
  const double scale = bfigGetNodeZum(node) ? bfigGetNodeZum(node)->scale1 : 1.0;
  // Head, entries and picks lie end to end without gaps, and kept demands exactly this size. Three
  // points with two picks take 80 + 3 * 24 + 2 * 16 = 184 bytes.
  std::vector<uint8_t> bytes(sizeof head + pts.size() * sizeof(DimEntry) + picks.size() * sizeof(tagRPT));
  std::memcpy(bytes.data(), &head, sizeof head);
  uint8_t* at = bytes.data() + sizeof head;
  for (size_t i = 0; i < c.feet.size(); ++i) {
    const tagRPT& f = c.feet[i];
    // Feet at 0, 10 and 25 along the line keep the values 0, 10, 25 as an offset dimension and 0,
    // 10, 15 as a serial one, before scale1 is applied.
    const tagRPT& from = offset || i == 0 ? c.feet[0] : c.feet[i - 1];
    // The absolute value makes the result independent of which way the points run along the line.
    const DimEntry e{f, std::fabs(dot(sub(f, from), c.u)) * scale};
    std::memcpy(at, &e, sizeof e);
    at += sizeof e;
  }
  for (const tagRPT& p : picks) {
    std::memcpy(at, &p, sizeof p);
    at += sizeof p;
  }
  // Both kinds of figure keep their record under BOB_DIM_KIND, the key kept looks for, even when
  // the figure itself is of the offset kind.
  d.attrs[BOB_DIM_KIND] = std::move(bytes);
  DimHead kh;
  std::vector<DimEntry> entries;
  // The texts are placed from the record as read back, so they follow the same data that later
  // readers see.
  if (kept(node, &kh, &entries, nullptr)) placeTexts(node, kh, entries);
  hs::fig::touch(node);
  return node;
}

// The style and vect come from the inner parm, but the dimension points and picks from the outer
// record. A kind of 0 selects the offset kind.
B_FigNode* createOffset(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* o = static_cast<tagACD_OffsetDimParm*>(rec);
  if (!o || !o->parm) return nullptr;
  return createDimension(sheet, kind ? kind : BOB_DIM_OFFSET_KIND, *o->parm, o->dimPoints, o->pickPoints, true);
}

// Here one record holds everything: points are the dimension points and points2 the pick
// positions.
B_FigNode* createSerial(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* r = static_cast<tagBOB_DimcDxCreateParm*>(rec);
  if (!r) return nullptr;
  return createDimension(sheet, kind ? kind : BOB_DIM_KIND, *r, r->points, r->points2, false);
}

// The kept record of a dimension figure; false for a figure without one (or a short one).
bool kept(B_FigNode* node, DimHead* head, std::vector<DimEntry>* entries, std::vector<tagRPT>* picks) {
  const FigData* d = node && bfigIsAlive(node) ? hs::fig::data(node) : nullptr;
  if (!d) return false;
  auto it = d->attrs.find(BOB_DIM_KIND);
  if (it == d->attrs.end() || it->second.size() < sizeof(DimHead)) return false;
  const hs::fig::AttrBytes b = it->second;
  std::memcpy(head, b.data(), sizeof *head);
  // Negative counts are refused before they are turned into sizes. The total must match exactly,
  // which keeps the two loops below inside the bytes.
  if (head->count < 0 || head->picks < 0 ||
      b.size() != sizeof(DimHead) + size_t(head->count) * sizeof(DimEntry) + size_t(head->picks) * sizeof(tagRPT))
    return false;
  const uint8_t* at = b.data() + sizeof(DimHead);
  for (int32_t i = 0; i < head->count; ++i, at += sizeof(DimEntry)) {
    DimEntry e;
    std::memcpy(&e, at, sizeof e);
    if (entries) entries->push_back(e);
  }
  for (int32_t i = 0; i < head->picks; ++i, at += sizeof(tagRPT)) {
    tagRPT p;
    std::memcpy(&p, at, sizeof p);
    if (picks) picks->push_back(p);
  }
  return true;
}

// Values below 1e-9 in size are written as 0, so rounding noise such as -1e-12 does not reach the
// JSON.
std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", std::fabs(v) < 1e-9 ? 0.0 : v);
  return buf;
}
std::string pt(const tagRPT& p) { return "[" + num(p.x) + "," + num(p.y) + "]"; }

// The kept entries of a dimension written back with one segment's value changed.
bool setEntryValue(B_FigNode* node, int32_t number, double value) {
  FigData* d = hs::fig::data(node);
  auto it = d->attrs.find(BOB_DIM_KIND);
  // Byte position of the value inside the record: for number 2 it is 80 + 2 * 24 + 16 = 144. Only
  // these eight bytes change; the foot stays where it is.
  const size_t at = sizeof(DimHead) + size_t(number) * sizeof(DimEntry) + offsetof(DimEntry, value);
  if (it == d->attrs.end() || it->second.size() < at + sizeof(double)) return false;
  hs::fig::noteChange(node);
  std::memcpy(d->attrs.writable(it) + at, &value, sizeof value);
  hs::fig::touch(node);
  return true;
}

// Serves two messages: setting reads seg->value, the other fills start, end and value. Returns 0
// when done and 1 when refused.
int onSegment(B_FigNode* node, uint32_t code, void* data) {
  auto* seg = static_cast<tagBOB_DimSegment*>(data);
  DimHead h;
  std::vector<DimEntry> entries;
  if (!seg || !kept(node, &h, &entries, nullptr)) return 1;
  // Segments count from 1 and end at their entry of the same number. Entry 0 is the first point
  // and has no segment, so three points allow the numbers 1 and 2.
  if (seg->number < 1 || size_t(seg->number) >= entries.size()) return 1;
  if (code == BOB_MSG_DIM_SET_VALUE) return setEntryValue(node, seg->number, seg->value) ? 0 : 1;
  seg->start = entries[size_t(seg->number) - 1].foot;
  seg->end = entries[size_t(seg->number)].foot;
  seg->value = entries[size_t(seg->number)].value;
  return 0;
}

// The dimension as it would be with its points where the record puts them, drawn into the
// record's list; the figure stays.
int onParametricPreview(B_FigNode* node, uint32_t, void* data) {
  const auto* parm = static_cast<const BOB_CParametrParm*>(data);
  DimHead h;
  std::vector<DimEntry> entries;
  const FigData* d = parm && kept(node, &h, &entries, nullptr) ? hs::fig::data(node) : nullptr;
  if (!d) return FIG_MSG_REFUSED;
  std::vector<tagRPT> pts;
  bool moved = false;
  for (const tagRPT3& p : d->points) {
    tagRPT q{};
    // TransPt stands before moved so that it runs for every point. The other way round, the first
    // moved point would short-circuit the rest and leave their q at (0,0).
    moved = parm->TransPt(tagRPT{p.x, p.y}, &q) == 1 || moved;
    pts.push_back(q);
  }
  const Computed c = compute(pts, h.vect);
  // With no point moved there is nothing to preview, so that is refused just like points that make
  // no dimension.
  if (!moved || !c.ok) return FIG_MSG_REFUSED;
  tagBOB_DimcDxCreateParm r;
  r.attr.Take(bgbSysDimAttr());
  const BGB_CZum* zum = bfigGetNodeZum(node);
  // draw takes text sizes from the record without scaling them, so paper sizes are scaled here, as
  // segmentTextBox does for the kept figure.
  if (r.attr.GetFormType() == 1 && zum) {
    r.attr.SetHeightPlan(r.attr.GetHeightPlan() * zum->scale2);
    r.attr.SetWidthPlan(r.attr.GetWidthPlan() * zum->scale2);
  }
  r.side = h.side;
  r.extra = h.extra;
  r.extraPoint = h.extraPoint;
  r.out2 = parm->GetOutline();
  draw(pts, c, &r);
  return 0;
}

// Figures without a kept record add nothing. The text starts with a comma because it continues an
// object already begun.
void writeDimension(B_FigNode* node, std::string& o) {
  DimHead h;
  std::vector<DimEntry> entries;
  std::vector<tagRPT> picks;
  if (!kept(node, &h, &entries, &picks)) return;
  o += ",\"dimension\":{\"values\":[";
  // Starts at 1 because entry 0 is the first point, so there is one value fewer than there are
  // feet.
  for (size_t i = 1; i < entries.size(); ++i) o += (i > 1 ? "," : "") + num(entries[i].value);
  o += "],\"feet\":[";
  for (size_t i = 0; i < entries.size(); ++i) o += (i ? "," : "") + pt(entries[i].foot);
  o += "],\"line\":[" + pt(h.vect.p1) + "," + pt(h.vect.p2) + "],\"picks\":[";
  for (size_t i = 0; i < picks.size(); ++i) o += (i ? "," : "") + pt(picks[i]);
  o += "],\"extra\":" + std::to_string(h.extra);
  if (h.extra) o += ",\"extraPoint\":" + pt(h.extraPoint);
  o += ",\"side\":" + std::to_string(h.side) + "}";
}

// The constructor of the static object below does the registering, before any handler can be
// called through the store.
struct Registrar {
  Registrar() {
    hs::fig::registerStatic(BOB_MSG_DIM_COMPUTE, &onCompute);
    hs::fig::registerCreate(BOB_CREATE_OFFSET_DIM, &createOffset);
    hs::fig::registerKindCreate(BOB_DIM_KIND, BOB_CREATE_DIM, &createSerial);
    hs::fig::registerKindMsg(BOB_DIM_KIND, BOB_MSG_DIM_SEGMENT, &onSegment);
    hs::fig::registerKindMsg(BOB_DIM_KIND, BOB_MSG_DIM_SET_VALUE, &onSegment);
    for (uint32_t kind : {BOB_DIM_KIND, BOB_DIM_OFFSET_KIND})
      hs::fig::registerKindMsg(kind, BOB_MSG_PARAMETRIC_PREVIEW, &onParametricPreview);
    hs::fig::registerJsonExtra(&writeDimension);
    // The system attributes outlive any one drawing, so a reset puts them back to their defaults.
    hs::registerReset([] { bgbSysDimAttr() = BGB_FigAttrDimDx{}; });
  }
} s_registrar;

}  // namespace

// Built on first use, so it does not depend on the order in which static objects are constructed.
// Callers get a reference and can change the shared settings.
BGB_FigAttrDimDx& bgbSysDimAttr() {
  static BGB_FigAttrDimDx sys;
  return sys;
}

// Returns the number of segments even when fewer values fit: three points with max 1 write one
// value and return 2. Pass null values to ask for the count alone.
int bobjGetDimValues(B_FigNode* node, double* values, int max) {
  DimHead h;
  std::vector<DimEntry> entries;
  if (!kept(node, &h, &entries, nullptr) || entries.empty()) return 0;
  const int n = static_cast<int>(entries.size()) - 1;
  for (int i = 0; values && i < n && i < max; ++i) values[i] = entries[size_t(i) + 1].value;
  return n;
}


// Returns the segment number, counted from 1 as onSegment expects, or 0 for no hit. Where boxes
// overlap, the lowest number wins.
int bobjDimSegmentAtText(B_FigNode* node, const tagRPT& pick, tagBOB_DimSegment* out) {
  DimHead h;
  std::vector<DimEntry> entries;
  if (!kept(node, &h, &entries, nullptr) || entries.size() < 2) return 0;
  for (size_t i = 1; i < entries.size(); ++i) {
    const std::vector<tagRPT3> box = segmentTextBox(node, h, entries, i);
    const tagRPT o{box[0].x, box[0].y}, u = sub(tagRPT{box[1].x, box[1].y}, o), v = sub(tagRPT{box[3].x, box[3].y}, o);
    const double uu = dot(u, u), vv = dot(v, v);
    // A box without width or height cannot be hit, and skipping it avoids dividing by zero.
    if (uu < kTol || vv < kTol) continue;
    // Position of the pick as fractions of the box's two sides. For a box from (1,0), 8 wide and 3
    // high, the pick (5,1.5) gives s = 32 / 64 = 0.5 and t = 4.5 / 9 = 0.5, which is inside.
    const double s = dot(sub(pick, o), u) / uu, t = dot(sub(pick, o), v) / vv;
    if (s < -kTol || s > 1 + kTol || t < -kTol || t > 1 + kTol) continue;
    if (out) {
      out->start = entries[i - 1].foot;
      out->end = entries[i].foot;
      out->value = entries[i].value;
      out->number = static_cast<int32_t>(i);
    }
    return static_cast<int>(i);
  }
  return 0;
}

// Gives the dimension point itself, not its foot on the line. The index counts from 0, and the
// result is 1 or 0.
int bobjDimPoint(B_FigNode* node, int index, tagRPT* out) {
  DimHead h;
  const FigData* d = kept(node, &h, nullptr, nullptr) ? hs::fig::data(node) : nullptr;
  if (!d || index < 0 || size_t(index) >= d->points.size()) return 0;
  if (out) *out = tagRPT{d->points[size_t(index)].x, d->points[size_t(index)].y};
  return 1;
}

int bobjDimMovePoint(B_FigNode* node, int index, const tagRPT& to) { return bobjDimMovePoints(node, &index, &to, 1); }

// All indices, positions and the resulting dimension are checked on copies first, so a return of 0
// leaves the figure as it was.
int bobjDimMovePoints(B_FigNode* node, const int* indices, const tagRPT* to, int n) {
  DimHead h;
  std::vector<DimEntry> entries;
  std::vector<tagRPT> picks;
  if (!indices || !to || n < 1 || !kept(node, &h, &entries, &picks)) return 0;
  FigData& d = *hs::fig::data(node);
  // Points and entries are paired by index, so their numbers have to agree.
  if (d.points.size() != entries.size()) return 0;
  std::vector<tagRPT> pts;
  for (const tagRPT3& p : d.points) pts.push_back(tagRPT{p.x, p.y});
  std::vector<tagRPT> moves(pts.size(), tagRPT{0, 0});
  for (int k = 0; k < n; ++k) {
    const int index = indices[k];
    if (index < 0 || size_t(index) >= pts.size()) return 0;
    if (!std::isfinite(to[k].x) || !std::isfinite(to[k].y)) return 0;
    // Measured from the figure's untouched points, not from pts. If an index occurs twice, the
    // last position wins and its shift still starts from the old place.
    moves[size_t(index)] = sub(to[k], tagRPT{d.points[size_t(index)].x, d.points[size_t(index)].y});
    pts[size_t(index)] = to[k];
  }
  const Computed c = compute(pts, h.vect);
  if (!c.ok) return 0;
  hs::fig::noteChange(node);
  for (size_t i = 0; i < pts.size(); ++i) {
    d.points[i].x = pts[i].x;
    d.points[i].y = pts[i].y;
    // Pick i travels with point i: a point going from (25,5) to (30,5) shifts its pick from (20,1)
    // to (25,1).
    if (i < picks.size()) picks[i] = tagRPT{picks[i].x + moves[i].x, picks[i].y + moves[i].y};
  }
  // An offset dimension measures every point from the first; a serial one each from the one before.
  const bool offset = bfigHandleID(node) == BOB_DIM_OFFSET_KIND;
  const double scale = bfigGetNodeZum(node) ? bfigGetNodeZum(node)->scale1 : 1.0;
  h.vect.p1 = c.feet.front();
  h.vect.p3 = along(c.feet.front(), c.n, 1.0);
  if (c.feet.back().Distance(c.feet.front()) > kTol) h.vect.p2 = c.feet.back();
  auto bytes = d.attrs[BOB_DIM_KIND];
  std::memcpy(bytes.data(), &h, sizeof h);
  uint8_t* at = bytes.data() + sizeof h;
  for (size_t i = 0; i < c.feet.size(); ++i, at += sizeof(DimEntry)) {
    const tagRPT& from = offset || i == 0 ? c.feet[0] : c.feet[i - 1];
    const DimEntry e{c.feet[i], std::fabs(dot(sub(c.feet[i], from), c.u)) * scale};
    std::memcpy(at, &e, sizeof e);
  }
  for (const tagRPT& p : picks) {
    std::memcpy(at, &p, sizeof p);
    at += sizeof p;
  }
  std::vector<DimEntry> moved;
  if (kept(node, &h, &moved, nullptr)) placeTexts(node, h, moved);
  hs::fig::touch(node);
  return 1;
}

namespace hs::fig {

// Rounds to one decimal and drops a zero decimal: 12.34 gives "12.3" and 11.96 gives "12". Adding
// 0.0 turns a negative zero into a plain one, so -0.04 gives "0".
std::string dimensionValueText(double value) {
  double v = std::round(value * 10) / 10 + 0.0;
  if (std::fabs(v) < 0.05) v = 0;
  char buf[48];
  if (std::fabs(v - std::round(v)) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Returns false without touching out when there is no record or no segment. The geometry comes
// from the kept feet, so nothing is projected again.
bool dimensionPicture(B_FigNode* node, DimPicture* out) {
  DimHead h;
  std::vector<DimEntry> entries;
  std::vector<tagRPT> picks;
  if (!out || !kept(node, &h, &entries, &picks) || entries.size() < 2) return false;
  const FigData* d = hs::fig::data(node);
  const Computed c = compute({entries.front().foot, entries.back().foot}, h.vect);
  *out = DimPicture{};
  out->along = c.u;
  // the dimension line from the lowest foot to the highest along it
  double lo = 0, hi = 0;
  for (const DimEntry& e : entries) {
    const double s = dot(sub(e.foot, entries[0].foot), c.u);
    lo = std::min(lo, s), hi = std::max(hi, s);
  }
  out->lines.push_back({along(entries[0].foot, c.u, lo), along(entries[0].foot, c.u, hi)});
  // each dimension point's extension line to its foot
  for (size_t i = 0; i < entries.size(); ++i) {
    out->feet.push_back(entries[i].foot);
    if (d && i < d->points.size()) {
      const tagRPT p{d->points[i].x, d->points[i].y};
      // A point already on the dimension line gets no extension line, as it would have no length.
      if (p.Distance(entries[i].foot) > kTol) out->lines.push_back({p, entries[i].foot});
    }
  }
  if (h.extra) out->lines.push_back({entries.back().foot, h.extraPoint});
  // the value of each segment in the box kept for it
  for (size_t i = 1; i < entries.size(); ++i) {
    const std::vector<tagRPT3> box = segmentTextBox(node, h, entries, i);
    DimPicture::Value v;
    // Middle of the box's lower edge, which is the middle of the segment on the dimension line.
    v.at = {(box[0].x + box[1].x) / 2, (box[0].y + box[1].y) / 2};
    v.along = c.u;
    v.height = tagRPT{box[3].x - box[0].x, box[3].y - box[0].y}.Length();
    // Without a usable height the default up direction stays, which avoids a division by zero.
    if (v.height > kTol) v.up = {(box[3].x - box[0].x) / v.height, (box[3].y - box[0].y) / v.height};
    v.value = entries[i].value;
    // The text comes from the kept value, so a number put in by setEntryValue is what gets shown.
    v.text = dimensionValueText(v.value);
    out->values.push_back(std::move(v));
  }
  return true;
}

}  // namespace hs::fig
