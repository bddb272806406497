// The drawing as an SVG picture for a person: each sheet in plan (y up), side by side, with its
// name; ducts as double lines at their widths, pipes as single lines, fittings by the outline the
// part engine gives them, ports marked (filled when joined), texts; a scale bar and a legend of
// what the picture shows. Strokes and letters are sized in drawing units for the picture's pixel
// width, so every renderer shows them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>
#include "figstore.h"
#include "bgb_iflayer.h"
#include "figstore_internal.h"
#include "figpath.h"
#include "forms.h"
#include "hostapp.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "textout.h"
#include "codekit.h"
#include "zhid_autohide.h"
#include "zom_omitend.h"

namespace hs::app {
namespace {

using hs::text::Out;

constexpr double kPictureWidth = 1200;   // pixels

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool valid = false;
  void add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!valid) {
      x0 = x1 = x, y0 = y1 = y, valid = true;
      return;
    }
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
};

// A number with two decimals, as printf's "%.2f" writes it, never "-0.00"; what is not a number
// is written as 0.
char* put2At(char* at, double v) {
  if (!std::isfinite(v)) v = 0;
  if (hs::text::fixed2Fits(v)) return hs::text::fixed2(at, v);
  v = std::round(v * 100) / 100 + 0.0;
  return at + std::snprintf(at, 400, "%.2f", v);   // printf's room for any double
}

[[gnu::always_inline]] inline void put2(Out& o, double v) {
  char* at = o.room(hs::text::fixed2Fits(v) ? 24 : 400);
  o.advance(put2At(at, v));
}

std::string n2(double v) {
  char buf[400];
  return std::string(buf, put2At(buf, v));
}

std::string escaped(const std::string& cp932) {
  std::string o;
  for (char c : hs::fig::textUtf8(cp932)) {
    switch (c) {
      case '<': o += "&lt;"; break;
      case '>': o += "&gt;"; break;
      case '&': o += "&amp;"; break;
      case '"': o += "&quot;"; break;
      default: o += c;
    }
  }
  return o;
}

bool isMember(uint32_t kind) {
  uint32_t k = kind & 0xFFFF;
  return k == FIG_KIND_MEMBER_480 || k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

// A member's axis: its own points, else those of its path child.
std::span<const tagRPT3> axisOf(B_FigNode* node, const FigData& f) {
  if (!f.points.empty()) return f.points;
  for (B_FigNode* k : hs::fig::children(node))
    if ((k->kind & 0xFFFF) == FIG_KIND_PATH) return hs::fig::shownPoints(k);
  return {};
}

// How a figure is drawn.
enum class Style { Duct, Pipe, Fitting, Member, Text, Other, Circle };

// A figure to draw. The points are those the database and the part engine keep, not copies.
struct Shape {
  B_FigNode* node;
  const FigData* fig;
  Style style;
  std::span<const tagRPT3> line;                        // axis or points
  std::span<const FigPort> ports;                       // the figure's ports
  uint32_t id = 0;                                      // the figure's number
  bool temporary = false;                               // shown as a temporary display
  double width = 0;                                     // duct width
  const hs::fit::FormList* outline = nullptr;   // fitting outline pieces
  std::vector<tagRPT3> body;                            // a fitting's body from its ports, when its
                                                        // outline encloses no area
  double radius = 0;                                    // a circle's
  bool hidden = false;                                  // a member with hidden parts
  bool omitEnds = false;                                // a figure with omission ends below it
};

constexpr uint32_t kKindCircle = 64;   // a circle: its centre and a point on it
constexpr uint32_t kKindComponent = 0x120;   // a placed component
constexpr uint32_t kKindOmitEnd = 0x506;   // an omission end: its break symbol

// Twice the area a polyline encloses in plan (closed back to its first point).
double area2(std::span<const tagRPT3> v) {
  double a = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const tagRPT3& p = v[i];
    const tagRPT3& q = v[(i + 1) % v.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a);
}

// The convex hull in plan, counter-clockwise (monotone chain).
std::vector<tagRPT3> hull(std::vector<tagRPT3> p) {
  std::sort(p.begin(), p.end(), [](const tagRPT3& a, const tagRPT3& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  auto cross = [](const tagRPT3& o, const tagRPT3& a, const tagRPT3& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<tagRPT3> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  h.resize(k - 1);
  return h;
}

// A fitting whose outline pieces enclose nothing in plan (a reducer drawn along its axis) is
// drawn by the body its ports span: each port's mouth across its direction at its width.
std::vector<tagRPT3> bodyFromPorts(const FigData& f) {
  std::vector<tagRPT3> mouths;
  for (const FigPort& p : f.ports) {
    double w = p.size[0];
    double nx = -p.dir.y, ny = p.dir.x, l = std::hypot(nx, ny);
    if (!(w > 0) || l < 1e-9) continue;
    nx /= l, ny /= l;
    mouths.push_back({p.pos.x + nx * w / 2, p.pos.y + ny * w / 2, 0});
    mouths.push_back({p.pos.x - nx * w / 2, p.pos.y - ny * w / 2, 0});
  }
  std::vector<tagRPT3> h = hull(mouths);
  return area2(h) > 1e-6 ? h : std::vector<tagRPT3>{};
}

Shape shapeOf(B_FigNode* node) {
  const FigData& f = *hs::fig::data(node);
  Shape s{node, &f, Style::Other, f.points.empty() ? hs::fig::shownPoints(node) : std::span<const tagRPT3>(f.points), f.ports, node->id, (node->kind & STDATTR_TEMPORARY) != 0, 0, nullptr, {}, 0};
  if ((node->kind & 0xFFFF) == FIG_KIND_TEXT && !f.text.empty()) {
    s.style = Style::Text;
    return s;
  }
  if ((node->kind & 0xFFFF) == kKindCircle && f.points.size() >= 2) {
    s.style = Style::Circle;
    s.radius = std::hypot(f.points[1].x - f.points[0].x, f.points[1].y - f.points[0].y);
    return s;
  }
  // A placed component (a library part, an air outlet, its box): its plan box, the four corners
  // after its base point and the ends of its unit axes.
  if ((node->kind & 0xFFFF) == kKindComponent && f.points.size() >= 7) {
    static const hs::fit::FormList kNoPieces;
    s.style = Style::Fitting;
    s.outline = &kNoPieces;
    s.body.assign(f.points.begin() + 3, f.points.begin() + 7);
    return s;
  }
  if (!isMember(node->kind)) return s;
  s.line = axisOf(node, f);
  s.style = Style::Member;
  // (the record of its hidden parts, looked for where bfigAttr looks)
  s.hidden = f.attrs.find(ZHID_ALT_HIDDEN) != f.attrs.end() || f.altAttrs.find(ZHID_ALT_HIDDEN) != f.altAttrs.end();
  // The axis is the polyline without its orientation point (the last one) for parts.
  if (const hs::fit::PartState* st = hs::fit::partOf(node)) {
    const uint32_t flags = st->srch->flags;
    const size_t ends = size_t(st->in.segCount) + 1;
    if (st->axis.size() > ends) s.line = std::span<const tagRPT3>(st->axis.data(), ends);
    if ((flags & BZI_FLAG_FITTING) || !(flags & BZI_FLAG_STRAIGHT)) {
      if (!st->outline.empty()) {
        s.style = Style::Fitting, s.outline = &st->outline;
        std::vector<tagRPT3> all;
        for (const auto& piece : st->outline) all.insert(all.end(), piece.pts.begin(), piece.pts.end());
        if (area2(hull(all)) <= 1e-6) s.body = bodyFromPorts(f);
      }
    } else if ((flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) && st->in.drawStyle == 1) {
      // A duct drawn single-line is its centre line.
      s.style = Style::Member;
    } else if (flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) {
      s.style = Style::Duct;
      s.width = st->ports.empty() ? 0 : st->ports[0].size[0];
    } else if (flags & (BZI_FLAG_PIPE | BZI_FLAG_REFR)) {
      s.style = Style::Pipe;
    }
    return s;
  }
  // A member without a part: a duct when its ports carry a width, else a line.
  double w = f.ports.empty() ? 0 : f.ports[0].size[0];
  if ((node->kind & 0xFFFF) == FIG_KIND_MEMBER && w > 0) s.style = Style::Duct, s.width = w;
  return s;
}

// The two sides of a band of width w along a polyline, mitred at its bends.
void band(std::span<const tagRPT3> line, double w, std::vector<tagRPT3>& left, std::vector<tagRPT3>& right) {
  left.clear();
  right.clear();
  const size_t n = line.size();
  auto normal = [&](size_t i) {   // of segment i -> i+1
    double dx = line[i + 1].x - line[i].x, dy = line[i + 1].y - line[i].y, l = std::hypot(dx, dy);
    return l > 0 ? tagRPT3{-dy / l, dx / l, 0} : tagRPT3{0, 0, 0};
  };
  for (size_t i = 0; i < n; ++i) {
    tagRPT3 a = i > 0 ? normal(i - 1) : normal(0), b = i + 1 < n ? normal(i) : normal(n - 2);
    tagRPT3 m{a.x + b.x, a.y + b.y, 0};
    double l = std::hypot(m.x, m.y), cos = l / 2;
    double k = (l > 1e-9 && cos > 0.2) ? w / 2 / cos / l : w / 2;
    if (l <= 1e-9) m = a, k = w / 2;
    left.push_back({line[i].x + m.x * k, line[i].y + m.y * k, 0});
    right.push_back({line[i].x - m.x * k, line[i].y - m.y * k, 0});
  }
}

// The points of an SVG polyline or polygon: "x,y x,y ...", y turned up.
void points(Out& o, std::span<const tagRPT3> v, double dx) {
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) o += ' ';
    put2(o, v[i].x + dx);
    o += ',';
    put2(o, -v[i].y);
  }
}

// The same backwards, after points already written.
void pointsBack(Out& o, std::span<const tagRPT3> v, double dx, bool after) {
  for (size_t i = v.size(); i-- > 0;) {
    if (after || i + 1 < v.size()) o += ' ';
    put2(o, v[i].x + dx);
    o += ',';
    put2(o, -v[i].y);
  }
}

void putInt(Out& o, uint64_t v) {
  char* at = o.room(24);
  o.advance(std::to_chars(at, at + 24, v).ptr);
}

void collectShapes(B_FigNode* node, std::vector<Shape>& out) {
  const size_t self = out.size();
  out.push_back(shapeOf(node));
  const Style style = out[self].style;
  if (style == Style::Text || style == Style::Circle) return;
  // a member's path child is its axis, drawn with it; a part's pieces are its outline; the
  // omission ends of a member are drawn over it (their points are the break symbol); the
  // components inside a component (an air outlet in its box) are drawn within it
  if (style == Style::Fitting || style == Style::Duct || style == Style::Pipe) {
    const bool component = (node->kind & 0xFFFF) == kKindComponent;
    for (B_FigNode* k : hs::fig::children(node)) {
      if ((k->kind & 0xFFFF) == kKindOmitEnd) out[self].omitEnds = true;
      if ((k->kind & 0xFFFF) == kKindOmitEnd || (component && (k->kind & 0xFFFF) == kKindComponent))
        collectShapes(k, out);
    }
    return;
  }
  for (B_FigNode* k : hs::fig::children(node)) {
    if ((k->kind & 0xFFFF) == kKindOmitEnd) out[self].omitEnds = true;
    if (isMember(node->kind) && (k->kind & 0xFFFF) == FIG_KIND_PATH) continue;
    collectShapes(k, out);
  }
}

void extentOf(const Shape& s, Box& b) {
  double r = std::max(s.width / 2, s.radius);
  for (const tagRPT3& p : s.style == Style::Circle ? s.line.first(1) : s.line) b.add(p.x - r, p.y - r), b.add(p.x + r, p.y + r);
  for (const tagRPT3& p : s.body) b.add(p.x, p.y);
  if (s.outline)
    for (const auto& piece : *s.outline)
      for (const tagRPT3& p : piece.pts) b.add(p.x, p.y);
  for (const FigPort& p : s.ports) b.add(p.pos.x, p.pos.y);
}

// 1, 2 or 5 times a power of ten, near a fifth of the width.
double barLength(double width) {
  double target = std::max(width / 5, 1e-6), p = std::pow(10.0, std::floor(std::log10(target)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * p <= target) return m * p;
  return p;
}

// The bar's length as a person writes it: "5000", "0.5".
std::string barLabel(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

std::string drawingSvg() {
  BGB_CZum* zum = hs::fig::currentDrawing();
  std::vector<BGB_CSheet*> sheetList = hs::fig::sheets(zum);
  std::vector<std::vector<Shape>> shapes(sheetList.size());
  std::vector<Box> box(sheetList.size());
  // Figures come in runs on one sheet and one layer: the sheet's place in the list and whether
  // the layer is shown are looked up again only when they change. The first sheet drawn on is
  // given room for a shape of each figure not seen yet (a drawing of one sheet: all of them),
  // so that its list is not copied while it grows.
  const size_t figureCount = hs::fig::figures(zum).size();
  size_t seenFigures = 0;
  bool reserved = false;
  BGB_CSheet* lastSheet = nullptr;
  size_t lastIndex = sheetList.size();
  BGB_CIfLayer lastLayer;
  bool layerKnown = false, layerShown = true;
  hs::fig::forEachFigure(zum, [&](B_FigNode* f) {
    ++seenFigures;
    BGB_CSheet* s = bfigGetNodeSheet(f);
    if (s != lastSheet) {
      lastSheet = s;
      lastIndex = size_t(std::find(sheetList.begin(), sheetList.end(), s) - sheetList.begin());
    }
    if (lastIndex == sheetList.size()) return;
    // a hidden layer's figures are not drawn
    const BGB_CIfLayer layer = bfigLayerOf(f);
    if (!layerKnown || layer.GetNumber() != lastLayer.GetNumber() || layer.GetZum() != lastLayer.GetZum()) {
      lastLayer = layer;
      layerShown = layer.IsShown();
      layerKnown = true;
    }
    if (!layerShown) return;
    const size_t i = lastIndex;
    if (!reserved) {
      shapes[i].reserve(std::max(figureCount, seenFigures) - seenFigures + 1);
      reserved = true;
    }
    // the extent is taken while the figure's data is at hand
    const size_t from = shapes[i].size();
    collectShapes(f, shapes[i]);
    for (size_t k = from; k < shapes[i].size(); ++k) extentOf(shapes[i][k], box[i]);
  });
  // A straight cut short by omission ends is drawn up to them: the part beyond each end, on the
  // side it leaves out, is not drawn. (The kept stretches live here for the whole picture.)
  std::map<B_FigNode*, std::vector<tagRPT3>> keptAxes;
  for (auto& list : shapes)
    for (Shape& s : list) {
      if ((s.style != Style::Duct && s.style != Style::Pipe && s.style != Style::Member) || s.line.size() != 2 ||
          !s.omitEnds)
        continue;
      const tagRPT3 a = s.line[0], b = s.line[1];
      const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
      if (l2 <= 0) continue;
      double lo = 0, hi = 1;
      bool cut = false;
      for (B_FigNode* k : hs::fig::children(s.node)) {
        tagZOM_OmitEndRec r;
        if (!zomOmitEndRec(k, &r)) continue;
        const double t = ((r.point.x - a.x) * dx + (r.point.y - a.y) * dy) / l2;
        const bool forward = (r.side.x - r.point.x) * dx + (r.side.y - r.point.y) * dy > 0;
        if (forward) hi = std::min(hi, t);
        else lo = std::max(lo, t);
        cut = true;
      }
      if (!cut) continue;
      std::vector<tagRPT3>& v = keptAxes[s.node];
      v.clear();
      if (hi > lo)
        v = {{a.x + dx * lo, a.y + dy * lo, a.z + (b.z - a.z) * lo}, {a.x + dx * hi, a.y + dy * hi, a.z + (b.z - a.z) * hi}};
      s.line = std::span<const tagRPT3>(v.data(), v.size());
    }
  // Members with hidden parts lie behind others: they are drawn first, so that what is in front
  // is drawn over the gap.
  for (auto& list : shapes)
    if (std::any_of(list.begin(), list.end(), [](const Shape& s) { return s.hidden; }))
      std::stable_partition(list.begin(), list.end(), [](const Shape& s) { return s.hidden; });

  // Sheets side by side, separated by a tenth of the largest one.
  double w = 0, h = 0;
  for (const Box& b : box)
    if (b.valid) w = std::max(w, b.x1 - b.x0), h = std::max(h, b.y1 - b.y0);
  if (w <= 0) w = 1000;
  if (h <= 0) h = w / 2;
  const double gap = std::max(w, h) * 0.1;
  std::vector<double> shift(sheetList.size());
  double x = 0, y0 = 0, y1 = h;
  bool anyValid = false;
  for (size_t i = 0; i < sheetList.size(); ++i) {
    const Box& b = box[i];
    shift[i] = x - (b.valid ? b.x0 : 0);
    x += (b.valid ? std::max(b.x1 - b.x0, w * 0.05) : w) + gap;
    if (b.valid) {
      y0 = anyValid ? std::min(y0, b.y0) : b.y0;
      y1 = anyValid ? std::max(y1, b.y1) : b.y1;
      anyValid = true;
    }
  }
  const double contentW = std::max(x - gap, 1.0), contentH = std::max(y1 - y0, contentW * 0.05);
  // Room above for the sheet names, below for the scale bar and the legend.
  const double unit = (contentW + 2 * gap) / kPictureWidth;   // drawing units per pixel
  const double font = 13 * unit, top = 3 * font, legendH = 8 * font;
  const double vx = -gap, vy = -y1 - gap - top, vw = contentW + 2 * gap, vh = contentH + 2 * gap + top + legendH;
  const double pxH = std::round(vh / unit);

  size_t shapeCount = 0;
  for (const auto& list : shapes) shapeCount += list.size();
  // The buffer is sized again from what the first shapes took (an extra tenth for the rest), so
  // that a large picture is not copied while it grows.
  Out o(65536);
  constexpr size_t kSample = 64;
  size_t written = 0, sampleFrom = 0;
  o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n2(kPictureWidth) + "\" height=\"" +
                  n2(pxH) + "\" viewBox=\"" + n2(vx) + " " + n2(vy) + " " + n2(vw) + " " + n2(vh) + "\">\n";
  const std::string sw = n2(1.5 * unit), thin = n2(0.8 * unit), bold = n2(2.5 * unit);
  o += "<style>"
       "*{stroke-linecap:round;stroke-linejoin:round}"
       ".duct{fill:#dbe9f7;stroke:none}.duct-side{fill:none;stroke:#0b5cad;stroke-width:" + sw + "}"
       ".duct-axis{fill:none;stroke:#0b5cad;stroke-width:" + thin + ";stroke-dasharray:" + n2(8 * unit) + " " +
       n2(4 * unit) + "}"
       ".pipe{fill:none;stroke:#0a7d3b;stroke-width:" + bold + "}"
       ".fitting{fill:none;stroke:#8a3ab9;stroke-width:" + sw + "}"
       ".member{fill:none;stroke:#333;stroke-width:" + bold + "}"
       ".figure{fill:none;stroke:#555;stroke-width:" + sw + "}"
       ".point{fill:#555}"
       ".port{fill:#fff;stroke:#c30;stroke-width:" + sw + "}.port.joined{fill:#c30}"
       ".hidden-gap{fill:none;stroke:#fff;stroke-linecap:butt}.hidden-line{fill:none;stroke:#333;stroke-width:" + thin +
       ";stroke-dasharray:" + n2(6 * unit) + " " + n2(4 * unit) + "}"
       ".temporary{stroke-dasharray:" + n2(4 * unit) + " " + n2(3 * unit) + ";opacity:.6}"
       "text{font-family:sans-serif;fill:#222}"
       ".sheet-name{font-size:" + n2(font * 1.2) + "px;font-weight:bold}"
       ".frame{fill:none;stroke:#bbb;stroke-width:" + thin + "}"
       ".bar{fill:#222}.legend{font-size:" + n2(font) + "px}"
       "</style>\n";
  o += "<rect x=\"" + n2(vx) + "\" y=\"" + n2(vy) + "\" width=\"" + n2(vw) + "\" height=\"" + n2(vh) +
       "\" fill=\"#fff\"/>\n";

  const double portR = 3.5 * unit;
  const std::string fontPx = n2(font), dotR = n2(portR / 2), portRText = n2(portR);
  std::vector<tagRPT3> left, right;   // the sides of a duct, kept for the next one
  bool seen[7] = {};   // by Style
  bool ports = false, joined = false, temporary = false, hiddenSeen = false;
  for (size_t i = 0; i < sheetList.size(); ++i) {
    const BGB_CSheet* sheet = sheetList[i];
    const Box& b = box[i];
    const double dx = shift[i];
    const double bx0 = b.valid ? b.x0 : 0, bx1 = b.valid ? std::max(b.x1, b.x0 + w * 0.05) : w;
    o += "<g class=\"sheet\" data-sheet=\"" + std::to_string(sheet->sheetNo) + "\"><title>" + escaped(sheet->name) +
         "</title>\n";
    o += "<text class=\"sheet-name\" x=\"" + n2(bx0 + dx) + "\" y=\"" + n2(-y1 - gap / 2 - font) + "\">sheet " +
         std::to_string(sheet->sheetNo) + ": " + escaped(sheet->name) + "</text>\n";
    o += "<rect class=\"frame\" x=\"" + n2(bx0 + dx - gap / 3) + "\" y=\"" + n2(-y1 - gap / 3) + "\" width=\"" +
         n2(bx1 - bx0 + gap * 2 / 3) + "\" height=\"" + n2(y1 - y0 + gap * 2 / 3) + "\"/>\n";
    const std::vector<Shape>& list = shapes[i];
    const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(sheet->zum);
    const bool hiddenLines = shoki && shoki->GetInsenMode() == 1;
    for (size_t at = 0; at < list.size(); ++at) {
      const Shape& s = list[at];
      // The figures' points lie apart in memory: ask for those of a shape a few ahead while
      // this one is written.
      if (at + 4 < list.size()) {
        const Shape& ahead = list[at + 4];
        const char* line = reinterpret_cast<const char*>(ahead.line.data());
        for (size_t b = 0, n = std::min<size_t>(ahead.line.size_bytes(), 128); b < n; b += 64) __builtin_prefetch(line + b);
        const char* ports = reinterpret_cast<const char*>(ahead.ports.data());
        for (size_t b = 0, n = std::min<size_t>(ahead.ports.size_bytes(), 256); b < n; b += 64) __builtin_prefetch(ports + b);
      }
      if (written == 0) sampleFrom = o.size();
      if (++written == kSample + 1 && shapeCount > kSample) {
        const size_t each = (o.size() - sampleFrom) / kSample + 1;
        o.reserveTotal(o.size() + each * (shapeCount - kSample) * 11 / 10 + 65536);
      }
      const FigData& f = *s.fig;
      const bool isTemp = s.temporary;
      const char* temp = isTemp ? " temporary" : "";
      temporary |= isTemp;
      seen[int(s.style)] = true;
      auto putId = [&] { putInt(o, s.id); };
      switch (s.style) {
        case Style::Text: {
          // A text figure keeps its insertion point and the two corners of its box: the box
          // tells how the text hangs from the point (a right-aligned text ends there, a text
          // aligned at its top starts one line below it). Each line is a line of its own.
          const double x = s.line.empty() ? 0 : s.line[0].x, y = s.line.empty() ? 0 : s.line[0].y;
          const char* anchor = "start";
          bool fromTop = false;
          if (s.line.size() >= 3) {
            const double lo = s.line[1].x, hi = s.line[2].x;
            if (hi > lo && x == hi) anchor = "end";
            else if (hi > lo && x == (lo + hi) / 2) anchor = "middle";
            fromTop = s.line[2].y > s.line[1].y && y == s.line[2].y;
          }
          o += "<text class=\"";
          o += isTemp ? "temporary" : "";
          o += "\" x=\"";
          put2(o, x + dx);
          o += "\" y=\"";
          put2(o, -y);
          o += "\" text-anchor=\"";
          o += anchor;
          o += "\" font-size=\"";
          o += fontPx;
          o += "px\" data-id=\"";
          putId();
          o += "\">";
          // leading empty lines move the first line down
          std::string text = f.text;
          int skip = fromTop ? 1 : 0;
          while (!text.empty() && text.front() == '\n') text.erase(0, 1), ++skip;
          if (skip == 0 && text.find('\n') == std::string::npos) {
            o += escaped(text);
            o += "</text>\n";
            break;
          }
          size_t from = 0;
          for (int line = 0; from <= text.size(); ++line) {
            size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            o += "<tspan x=\"";
            put2(o, x + dx);
            o += "\" dy=\"";
            put2(o, 1.2 * (line == 0 ? skip : 1));
            o += "em\">";
            o += escaped(text.substr(from, end - from));
            o += "</tspan>";
            from = end + 1;
          }
          o += "</text>\n";
          break;
        }
        case Style::Duct: {
          if (s.line.size() < 2) break;
          band(s.line, s.width, left, right);
          o += "<g data-id=\"";
          putId();
          o += "\" data-width=\"";
          put2(o, s.width);
          o += "\"><polygon class=\"duct";
          o += temp;
          o += "\" points=\"";
          points(o, left, dx);
          pointsBack(o, right, dx, !left.empty());
          o += "\"/><polyline class=\"duct-side";
          o += temp;
          o += "\" points=\"";
          points(o, left, dx);
          o += "\"/><polyline class=\"duct-side";
          o += temp;
          o += "\" points=\"";
          points(o, right, dx);
          o += "\"/><polyline class=\"duct-axis\" points=\"";
          points(o, s.line, dx);
          o += "\"/></g>\n";
          break;
        }
        case Style::Fitting:
          o += "<g class=\"fitting";
          o += temp;
          o += "\" data-id=\"";
          putId();
          o += "\">";
          if (!s.body.empty()) {
            o += "<polygon points=\"";
            points(o, s.body, dx);
            o += "\"/>";
          }
          for (const auto& piece : *s.outline)
            if (piece.pts.size() > 1) {
              o += "<polyline points=\"";
              points(o, piece.pts, dx);
              o += "\"/>";
            }
          o += "</g>\n";
          break;
        case Style::Circle:
          o += "<circle class=\"figure";
          o += temp;
          o += "\" cx=\"";
          put2(o, s.line[0].x + dx);
          o += "\" cy=\"";
          put2(o, -s.line[0].y);
          o += "\" r=\"";
          put2(o, s.radius);
          o += "\" data-id=\"";
          putId();
          o += "\"/>\n";
          break;
        case Style::Pipe:
        case Style::Member:
        case Style::Other:
          if (s.line.size() == 1) {
            o += "<circle class=\"point";
            o += temp;
            o += "\" cx=\"";
            put2(o, s.line[0].x + dx);
            o += "\" cy=\"";
            put2(o, -s.line[0].y);
            o += "\" r=\"";
            o += dotR;
            o += "\" data-id=\"";
            putId();
            o += "\"/>\n";
          } else if (s.line.size() > 1) {
            o += "<polyline class=\"";
            o += s.style == Style::Pipe ? "pipe" : s.style == Style::Member ? "member" : "figure";
            o += temp;
            o += "\" data-id=\"";
            putId();
            o += "\" points=\"";
            points(o, s.line, dx);
            o += "\"/>\n";
          }
          break;
      }
      // Hidden parts: the stretch behind another member is left out, or drawn dashed in the
      // drawing's hidden-line mode.
      if (s.hidden && (s.style == Style::Duct || s.style == Style::Pipe || s.style == Style::Member)) {
        ZOB_HidePartsParm hidden;
        if (bobjSend(s.node, ZHID_MSG_HIDDEN_PARTS, &hidden) == 0)
          for (const tagZOB_HidePart& h : hidden.parts) {
            const tagRPT3 stretch[2] = {h.from, h.to};
            o += "<polyline class=\"hidden-gap\" stroke-width=\"";
            put2(o, s.style == Style::Duct ? s.width + 4 * unit : 4 * unit);
            o += "\" points=\"";
            points(o, stretch, dx);
            o += "\"/>\n";
            if (hiddenLines || (h.flags & ZHID_PART_STYLE)) {
              o += "<polyline class=\"hidden-line\" points=\"";
              points(o, stretch, dx);
              o += "\"/>\n";
            }
            hiddenSeen = true;
          }
      }
      for (const FigPort& p : s.ports) {
        ports = true;
        joined |= p.partner != 0;
        o += p.partner ? "<circle class=\"port joined\" cx=\"" : "<circle class=\"port\" cx=\"";
        put2(o, p.pos.x + dx);
        o += "\" cy=\"";
        put2(o, -p.pos.y);
        o += "\" r=\"";
        o += portRText;
        o += "\"/>\n";
      }
    }
    o += "</g>\n";
  }

  // The scale bar, in the drawing's units (millimetres), under the sheets.
  const double bar = barLength(contentW), by = -y0 + gap * 0.6 + font;
  o += "<g class=\"scale\"><rect class=\"bar\" x=\"0\" y=\"" + n2(by) + "\" width=\"" + n2(bar) + "\" height=\"" +
       n2(font / 3) + "\"/><text class=\"legend\" x=\"0\" y=\"" + n2(by + font * 1.6) + "\">" + barLabel(bar) + " mm</text></g>\n";
  // The legend: one entry for each kind of thing the picture holds.
  struct Entry {
    bool shown;
    const char* cls;    // class of the mark
    const char* shape;  // "band", "line", "dot"
    const char* label;
  };
  const Entry entries[] = {
      {seen[int(Style::Duct)], "duct-side", "band", "duct (double line at its width)"},
      {seen[int(Style::Pipe)], "pipe", "line", "pipe (single line)"},
      {seen[int(Style::Fitting)], "fitting", "line", "fitting (outline)"},
      {seen[int(Style::Member)], "member", "line", "member"},
      {seen[int(Style::Other)], "figure", "line", "other figure"},
      {seen[int(Style::Circle)], "figure", "line", "circle"},
      {ports, "port", "dot", "open port"},
      {joined, "port joined", "dot", "joined port"},
      {temporary, "figure temporary", "line", "temporary display"},
      {hiddenSeen, "hidden-line", "line", "hidden part (behind another member)"},
  };
  const double ly = by + font * 3.2;
  double lx = 0;
  o += "<g class=\"legend\">";
  for (const Entry& e : entries) {
    if (!e.shown) continue;
    const std::string shape = e.shape;
    if (shape == "dot") {
      o += std::string("<circle class=\"") + e.cls + "\" cx=\"" + n2(lx + font * 1.5) + "\" cy=\"" + n2(ly) +
           "\" r=\"" + n2(portR) + "\"/>";
    } else {
      const double half = shape == "band" ? font * 0.35 : 0;
      if (half > 0)
        o += "<rect class=\"duct\" x=\"" + n2(lx) + "\" y=\"" + n2(ly - half) + "\" width=\"" + n2(font * 3) +
           "\" height=\"" + n2(2 * half) + "\"/>";
      for (double dy : shape == "band" ? std::vector<double>{-half, half} : std::vector<double>{0})
        o += std::string("<polyline class=\"") + e.cls + "\" points=\"" + n2(lx) + "," + n2(ly + dy) + " " +
             n2(lx + font * 3) + "," + n2(ly + dy) + "\"/>";
    }
    o += "<text x=\"" + n2(lx + font * 3.5) + "\" y=\"" + n2(ly + font * 0.35) + "\">" + e.label + "</text>";
    lx += font * (4.5 + 0.55 * double(std::string(e.label).size()));
  }
  o += "</g>\n</svg>\n";
  return o.take();
}

}  // namespace hs::app
