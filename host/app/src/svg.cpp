// The drawing as an SVG picture for a person: each sheet in plan (y up), side by side, with its
// name; ducts as double lines at their widths, pipes as single lines, fittings by the outline the
// part engine gives them, ports marked (filled when joined), texts; dimensions with their lines,
// ticks and values, insulation and lining beside their members, omission marks, interference
// clouds, equipment, sleeves and supports, grid lines with their tags, equipment-number labels
// and isometric members, each in a class of its own; figures drawn in their own colour and line
// type where they keep one; a scale bar and a legend of what the picture shows. Strokes and
// letters are sized in drawing units for the picture's pixel width, so every renderer shows them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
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
#include "bgbwick.h"
#include "bkiban.h"
#include "bziattr.h"
#include "dimpicture.h"
#include "figinterfere.h"
#include "member_lining.h"
#include "zfg_aisome.h"
#include "zfg_hoon.h"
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
enum class Style { Duct, Pipe, Fitting, Member, Text, Other, Circle, Dimension, Insulation, Grid, Label, Count };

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
  const char* cls = nullptr;                            // the class of what it is, where its style
                                                        // alone does not tell (a cloud, equipment)
  double lining = 0;                                    // a duct's lining thickness
  B_FigNode* owner = nullptr;                           // insulation: its member
};

constexpr uint32_t kKindCircle = 64;   // a circle: its centre and a point on it
constexpr uint32_t kKindGroup = 0x150;   // a group of figures
constexpr uint32_t kKindComponent = 0x120;   // a placed component
constexpr uint32_t kKindDimension = 0x121;   // a dimension (serial and offset)
constexpr uint32_t kKindDimText = 0x112;   // the box of a dimension's value
constexpr uint32_t kKindGridLine = 0x180;   // a grid line
constexpr uint32_t kKindOmitEnd = 0x506;   // an omission end: its break symbol
constexpr uint32_t kKindOmitSymbol = 0x560;   // an omission symbol over a cut stretch
constexpr uint32_t kKindCentreLine = 0x503;   // a riser's centre line
constexpr uint32_t kKindPortFigure = 0x540;   // a connection port of a component

// The colour of a colour number as the picture shows it: the seven standard colours (yellow and
// white darkened to show on white paper), greys, then a wheel of hues; "" for the standard colour 0.
std::string colourOf(uint32_t n) {
  static const char* const kStandard[] = {"", "#e00000", "#b89a00", "#00a000", "#009a9a", "#0000e0", "#c000c0", "#222222", "#808080", "#a8a8a8"};
  if (n < std::size(kStandard)) return kStandard[n];
  const double h = std::fmod(double(n - 10) * 37.0, 360.0) / 60.0, x = 1 - std::fabs(std::fmod(h, 2.0) - 1);
  double r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(r * 180), int(g * 180), int(b * 180));
  return buf;
}

// The dash pattern of a line type (its low byte), in pixels of the picture: "" for solid.
// 1 dashed, 2 dotted, 3 chain (a grid line's), 4 double chain, any other dashed.
std::string dashesOf(int32_t type, double unit);

// The style attribute of a figure that keeps its own colour or line type, "" otherwise.
std::string ownStyle(const FigData& f, double unit) {
  std::string st;
  const std::string c = colourOf(f.color);
  if (!c.empty()) st += "stroke:" + c + ";";
  const std::string d = dashesOf(f.lineType, unit);
  if (!d.empty()) st += "stroke-dasharray:" + d + ";";
  return st.empty() ? st : " style=\"" + st + "\"";
}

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

std::string dashesOf(int32_t type, double unit) {
  const std::vector<double>* pattern = nullptr;
  static const std::vector<double> kDashed{8, 4}, kDotted{1.5, 3}, kChain{14, 3, 2, 3}, kDouble{14, 3, 2, 3, 2, 3};
  switch (type & 0xFF) {
    case 0: return "";
    case 2: pattern = &kDotted; break;
    case 3: pattern = &kChain; break;
    case 4: pattern = &kDouble; break;
    default: pattern = &kDashed; break;
  }
  std::string o;
  for (double d : *pattern) o += (o.empty() ? "" : " ") + n2(d * unit);
  return o;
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
  const uint32_t kind = node->kind & 0xFFFF;
  if (kind == kKindDimension) {
    s.style = Style::Dimension;
    return s;
  }
  if (kind == kKindGridLine) {
    s.style = Style::Grid;
    return s;
  }
  if (kind == (BKB_KIND_AC & 0xFFFF) || kind == (BKB_KIND_SAN & 0xFFFF)) {
    s.style = Style::Label;
    return s;
  }
  if (kind == (FIG_KIND_HOON & 0xFFFF)) {
    s.style = Style::Insulation;
    return s;
  }
  if (kind == kKindOmitSymbol || kind == kKindOmitEnd) s.cls = "omission";
  else if (kind == kKindCentreLine) s.cls = "centre-line";
  else if (kind == kKindPortFigure) s.cls = "port-figure";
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
    s.cls = "equipment";
    s.body.assign(f.points.begin() + 3, f.points.begin() + 7);
    return s;
  }
  if (!isMember(node->kind)) return s;
  s.line = axisOf(node, f);
  s.style = Style::Member;
  // an isometric member is drawn in its view, in a class of its own
  if (f.attrs.find(ZFG_AISOME_MODEL_ATTR) != f.attrs.end()) s.cls = "isometric";
  if (auto it = f.attrs.find(BZA_LINING); it != f.attrs.end()) {
    ZBA_Lining l{};
    if (bzaRead(it->second, &l) && std::isfinite(l.thickness) && l.thickness > 0) s.lining = l.thickness;
  }
  // (the record of its hidden parts, looked for where bfigAttr looks)
  s.hidden = f.attrs.find(ZHID_ALT_HIDDEN) != f.attrs.end() || f.altAttrs.find(ZHID_ALT_HIDDEN) != f.altAttrs.end();
  // The axis is the polyline without its orientation point (the last one) for parts.
  if (const hs::fit::PartState* st = hs::fit::partOf(node)) {
    const uint32_t flags = st->srch->flags;
    const size_t ends = size_t(st->in.segCount) + 1;
    if (st->axis.size() > ends) s.line = std::span<const tagRPT3>(st->axis.data(), ends);
    // sleeves and supports are parts of families of their own
    if (!s.cls && f.code.str().rfind("SLEB", 0) == 0) s.cls = "sleeve";
    else if (!s.cls && f.code.str().rfind("DSNTK", 0) == 0) s.cls = "support";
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

// A text centred on a point: its class, the point (in the picture), its letter size, more
// attributes (a style, a turn) and what it says, already escaped.
void centredText(Out& o, const char* cls, double x, double y, double size, const std::string& more, const std::string& text) {
  o += "<text class=\"";
  o += cls;
  o += "\" x=\"";
  put2(o, x);
  o += "\" y=\"";
  put2(o, y);
  o += "\" font-size=\"";
  put2(o, size);
  o += "px\" text-anchor=\"middle\" dominant-baseline=\"central\"";
  o += more;
  o += ">";
  o += text;
  o += "</text>";
}

void putInt(Out& o, uint64_t v) {
  char* at = o.room(24);
  o.advance(std::to_chars(at, at + 24, v).ptr);
}

// The width a member's insulation lies around: a duct's width, a pipe's size.
double acrossOf(const Shape& member) {
  if (member.width > 0) return member.width;
  return member.ports.empty() ? 0 : std::max(0.0, member.ports[0].size[0]);
}

// `cls` is the class the figures of a group take (the lines of an interference cloud).
void collectShapes(B_FigNode* node, std::vector<Shape>& out, const char* cls = nullptr) {
  const size_t self = out.size();
  out.push_back(shapeOf(node));
  if (cls && !out[self].cls) out[self].cls = cls;
  const Style style = out[self].style;
  // a dimension draws its value boxes itself; insulation, grid lines and labels have nothing below
  if (style == Style::Dimension || style == Style::Insulation || style == Style::Grid || style == Style::Label) return;
  if (style == Style::Text || style == Style::Circle) return;
  // insulation and a riser's centre line below a member are drawn with it
  auto besideMember = [&](B_FigNode* k) {
    const uint32_t kk = k->kind & 0xFFFF;
    if (kk != (FIG_KIND_HOON & 0xFFFF) && kk != kKindCentreLine) return false;
    const double across = acrossOf(out[self]);
    collectShapes(k, out);
    if (out.back().style == Style::Insulation) out.back().width = across, out.back().owner = node;
    out.back().temporary = out.back().temporary || out[self].temporary;
    return true;
  };
  // a member's path child is its axis, drawn with it; a part's pieces are its outline; the
  // omission ends of a member are drawn over it (their points are the break symbol); the
  // components inside a component (an air outlet in its box) are drawn within it
  if (style == Style::Fitting || style == Style::Duct || style == Style::Pipe) {
    const bool component = (node->kind & 0xFFFF) == kKindComponent;
    for (B_FigNode* k : hs::fig::children(node)) {
      if ((k->kind & 0xFFFF) == kKindOmitEnd) out[self].omitEnds = true;
      if ((k->kind & 0xFFFF) == kKindOmitEnd) collectShapes(k, out);
      else if (component) collectShapes(k, out, "equipment");   // what the equipment's drawing holds
      else besideMember(k);
    }
    return;
  }
  // the lines of an interference cloud are the cloud
  const FigData& f = *out[self].fig;
  const char* inner = cls;
  if ((node->kind & 0xFFFF) == kKindGroup &&
      (f.altAttrs.find(FIG_ALT_INTERFERE_PAIR) != f.altAttrs.end() || f.attrs.find(FIG_ALT_INTERFERE_PAIR) != f.attrs.end()))
    inner = "cloud";
  for (B_FigNode* k : hs::fig::children(node)) {
    if ((k->kind & 0xFFFF) == kKindOmitEnd) out[self].omitEnds = true;
    if (isMember(node->kind) && (k->kind & 0xFFFF) == FIG_KIND_PATH) continue;
    if (isMember(node->kind) && besideMember(k)) continue;
    collectShapes(k, out, inner);
  }
}

void extentOf(const Shape& s, Box& b) {
  if (s.style == Style::Dimension) {
    hs::fig::DimPicture d;
    if (hs::fig::dimensionPicture(s.node, &d))
      for (const auto& l : d.lines) b.add(l.a.x, l.a.y), b.add(l.b.x, l.b.y);
  }
  if (s.style == Style::Grid) {
    B_CFormWick w;
    if (bwickGetRecord(s.node, &w) && w.tagged) {
      const double r = w.tagGap + w.tagDiameter;
      for (const tagRPT3& p : s.line) b.add(p.x - r, p.y - r), b.add(p.x + r, p.y + r);
    }
  }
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

// What the legend names beyond the styles: a class of figures and its label.
const std::map<std::string, const char*>& classLabels() {
  static const std::map<std::string, const char*> kLabels = {
      {"omission", "omission mark"}, {"cloud", "interference cloud"}, {"equipment", "equipment"},
      {"sleeve", "sleeve"}, {"support", "support"}, {"isometric", "isometric member"},
      {"lining", "lining (inner face)"}, {"centre-line", "centre line"}, {"port-figure", "connection port"}};
  return kLabels;
}

// One entry of the legend: the class of its mark, the mark's shape ("band", "line", "dot") and
// what it says.
struct Entry {
  const char* cls;
  const char* shape;
  const char* label;
};

// The legend's entries for what the picture holds: the styles drawn, ports, joined ports,
// temporary display, hidden parts, then the classes beyond the styles in the order first drawn.
std::vector<Entry> legendEntries(const bool* styles, bool ports, bool joined, bool temporary, bool hidden,
                                 const std::vector<std::string>& classes) {
  const std::pair<bool, Entry> fixed[] = {
      {styles[int(Style::Duct)], {"duct-side", "band", "duct (double line at its width)"}},
      {styles[int(Style::Pipe)], {"pipe", "line", "pipe (single line)"}},
      {styles[int(Style::Fitting)], {"fitting", "line", "fitting (outline)"}},
      {styles[int(Style::Member)], {"member", "line", "member"}},
      {styles[int(Style::Other)], {"figure", "line", "other figure"}},
      {styles[int(Style::Circle)], {"figure", "line", "circle"}},
      {styles[int(Style::Dimension)], {"dimension", "line", "dimension (line, ticks and values)"}},
      {styles[int(Style::Insulation)], {"insulation", "line", "insulation (outline beside its member)"}},
      {styles[int(Style::Grid)], {"grid grid-line", "line", "grid line and tag"}},
      {styles[int(Style::Label)], {"label label-frame", "line", "equipment number"}},
      {ports, {"port", "dot", "open port"}},
      {joined, {"port joined", "dot", "joined port"}},
      {temporary, {"figure temporary", "line", "temporary display"}},
      {hidden, {"hidden-line", "line", "hidden part (behind another member)"}},
  };
  std::vector<Entry> out;
  for (const auto& [shown, e] : fixed)
    if (shown) out.push_back(e);
  for (const std::string& c : classes)
    if (auto it = classLabels().find(c); it != classLabels().end()) out.push_back({it->first.c_str(), "line", it->second});
  return out;
}

// The legend's entries laid out in rows no wider than `width`: the x and the row of each.
double legendEntryWidth(const char* label, double font) { return font * (4.5 + 0.55 * double(std::strlen(label))); }
std::vector<std::pair<double, int>> legendLayout(const std::vector<Entry>& entries, double font, double width) {
  std::vector<std::pair<double, int>> at;
  double x = 0;
  int row = 0;
  for (const Entry& e : entries) {
    const double w = legendEntryWidth(e.label, font);
    if (x > 0 && x + w > width) x = 0, ++row;
    at.push_back({x, row});
    x += w;
  }
  return at;
}

// The figures of a drawing as shapes, sheet by sheet, with each sheet's extent.
struct SheetShapes {
  std::vector<BGB_CSheet*> sheets;
  std::vector<std::vector<Shape>> shapes;   // by sheet
  std::vector<Box> box;                     // by sheet
};

// Collects the shapes of every figure on a shown layer of the drawing's sheets.
void collectDrawing(BGB_CZum* zum, SheetShapes& d) {
  d.sheets = hs::fig::sheets(zum);
  d.shapes.assign(d.sheets.size(), {});
  d.box.assign(d.sheets.size(), {});
  // Figures come in runs on one sheet and one layer: the sheet's place in the list and whether
  // the layer is shown are looked up again only when they change. The first sheet drawn on is
  // given room for a shape of each figure not seen yet (a drawing of one sheet: all of them),
  // so that its list is not copied while it grows.
  const size_t figureCount = hs::fig::figures(zum).size();
  size_t seenFigures = 0;
  bool reserved = false;
  BGB_CSheet* lastSheet = nullptr;
  size_t lastIndex = d.sheets.size();
  BGB_CIfLayer lastLayer;
  bool layerKnown = false, layerShown = true;
  hs::fig::forEachFigure(zum, [&](B_FigNode* f) {
    ++seenFigures;
    BGB_CSheet* s = bfigGetNodeSheet(f);
    if (s != lastSheet) {
      lastSheet = s;
      lastIndex = size_t(std::find(d.sheets.begin(), d.sheets.end(), s) - d.sheets.begin());
    }
    if (lastIndex == d.sheets.size()) return;
    // a hidden layer's figures are not drawn
    const BGB_CIfLayer layer = bfigLayerOf(f);
    if (!layerKnown || layer.GetNumber() != lastLayer.GetNumber() || layer.GetZum() != lastLayer.GetZum()) {
      lastLayer = layer;
      layerShown = layer.IsShown();
      layerKnown = true;
    }
    if (!layerShown) return;
    const size_t i = lastIndex;
    std::vector<Shape>& list = d.shapes[i];
    if (!reserved) {
      list.reserve(std::max(figureCount, seenFigures) - seenFigures + 1);
      reserved = true;
    }
    // the extent is taken while the figure's data is at hand
    const size_t from = list.size();
    collectShapes(f, list);
    for (size_t k = from; k < list.size(); ++k) extentOf(list[k], d.box[i]);
  });
}

// A straight cut short by omission ends is drawn up to them: the part beyond each end, on the
// side it leaves out, is not drawn. The kept stretches go into `keptAxes`, which the shapes' lines
// then point into, so it lives as long as the picture is written.
void cutAtOmissionEnds(std::vector<std::vector<Shape>>& shapes, std::map<B_FigNode*, std::vector<tagRPT3>>& keptAxes) {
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
}

// Members with hidden parts lie behind others: they are drawn first, so that what is in front
// is drawn over the gap.
void hiddenFirst(std::vector<std::vector<Shape>>& shapes) {
  for (auto& list : shapes)
    if (std::any_of(list.begin(), list.end(), [](const Shape& s) { return s.hidden; }))
      std::stable_partition(list.begin(), list.end(), [](const Shape& s) { return s.hidden; });
}

// The rows the legend's entries take at `width`: as many as the entries the picture may need
// (counted before the figures are written, from what they are).
int legendRowsFor(const std::vector<std::vector<Shape>>& shapes, double font, double width) {
  bool styles[int(Style::Count)] = {}, anyPorts = false, anyTemp = false, anyHidden = false;
  std::vector<std::string> cls;
  for (const auto& list : shapes)
    for (const Shape& sh : list) {
      styles[int(sh.style)] = true;
      anyPorts |= !sh.ports.empty(), anyTemp |= sh.temporary, anyHidden |= sh.hidden;
      for (const char* c : {sh.cls, sh.lining > 0 ? "lining" : nullptr})
        if (c && std::find(cls.begin(), cls.end(), c) == cls.end()) cls.push_back(c);
    }
  // (a port may be joined, a member with hidden parts may show them: the rows have room for both)
  const std::vector<Entry> may = legendEntries(styles, anyPorts, anyPorts, anyTemp, anyHidden, cls);
  return may.empty() ? 1 : legendLayout(may, font, width).back().second + 1;
}

// Where everything goes in the picture: the sheets side by side, separated by a tenth of the
// largest one, with room above for the sheet names and below for the scale bar and the legend.
struct Layout {
  double w = 0, h = 0;         // the largest sheet's extent
  double gap = 0;              // between sheets, and the margin
  std::vector<double> shift;   // by sheet: what moves its figures to their place along x
  double y0 = 0, y1 = 0;       // the sheets' extent in y
  double contentW = 0, contentH = 0;
  double unit = 0;             // drawing units per pixel
  double font = 0, top = 0;    // the letter size; the room for the sheet names
  double legendWidth = 0;
  double vx = 0, vy = 0, vw = 0, vh = 0;   // the view box
  double pxH = 0;              // the picture's height in pixels
};

Layout layoutOf(const SheetShapes& d) {
  Layout l;
  for (const Box& b : d.box)
    if (b.valid) l.w = std::max(l.w, b.x1 - b.x0), l.h = std::max(l.h, b.y1 - b.y0);
  if (l.w <= 0) l.w = 1000;
  if (l.h <= 0) l.h = l.w / 2;
  l.gap = std::max(l.w, l.h) * 0.1;
  l.shift.resize(d.sheets.size());
  double x = 0;
  l.y0 = 0, l.y1 = l.h;
  bool anyValid = false;
  for (size_t i = 0; i < d.sheets.size(); ++i) {
    const Box& b = d.box[i];
    l.shift[i] = x - (b.valid ? b.x0 : 0);
    x += (b.valid ? std::max(b.x1 - b.x0, l.w * 0.05) : l.w) + l.gap;
    if (b.valid) {
      l.y0 = anyValid ? std::min(l.y0, b.y0) : b.y0;
      l.y1 = anyValid ? std::max(l.y1, b.y1) : b.y1;
      anyValid = true;
    }
  }
  l.contentW = std::max(x - l.gap, 1.0), l.contentH = std::max(l.y1 - l.y0, l.contentW * 0.05);
  l.unit = (l.contentW + 2 * l.gap) / kPictureWidth;
  l.font = 13 * l.unit, l.top = 3 * l.font;
  l.legendWidth = l.contentW + l.gap * 0.9;
  const int legendRows = legendRowsFor(d.shapes, l.font, l.legendWidth);
  const double legendH = (8 + 1.6 * (legendRows - 1)) * l.font;
  l.vx = -l.gap, l.vy = -l.y1 - l.gap - l.top, l.vw = l.contentW + 2 * l.gap, l.vh = l.contentH + 2 * l.gap + l.top + legendH;
  l.pxH = std::round(l.vh / l.unit);
  return l;
}

// The picture's head: its size and view box, the style sheet of every class, the white page.
void writeHead(Out& o, const Layout& l) {
  const double unit = l.unit, font = l.font;
  o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n2(kPictureWidth) + "\" height=\"" +
                  n2(l.pxH) + "\" viewBox=\"" + n2(l.vx) + " " + n2(l.vy) + " " + n2(l.vw) + " " + n2(l.vh) + "\">\n";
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
       ".dimension{fill:none;stroke:#b05000;stroke-width:" + thin + "}.dimension-tick{stroke-width:" + sw + "}"
       ".dimension-value{fill:#b05000;stroke:none}"
       ".insulation{fill:none;stroke:#d98c00;stroke-width:" + thin + "}.lining{fill:none;stroke:#0b5cad;stroke-width:" + thin +
       ";stroke-dasharray:" + n2(3 * unit) + " " + n2(2 * unit) + "}"
       ".omission{fill:none;stroke:#a00060;stroke-width:" + sw + "}"
       ".cloud{fill:none;stroke:#e00000;stroke-width:" + sw + "}"
       ".equipment{fill:#f4efe4;stroke:#6b4f1d;stroke-width:" + sw + "}.equipment polyline{fill:none}"
       ".sleeve{stroke:#7a7a00}.support{stroke:#5a3a8a}"
       ".isometric{stroke:#007a7a}"
       ".grid-line{fill:none;stroke:#888;stroke-width:" + thin + "}.grid-tag{fill:#fff;stroke:#888;stroke-width:" + thin + "}"
       ".grid-text,.label-text{stroke:none;fill:#222}"
       ".label-frame{fill:#fff;stroke:#333;stroke-width:" + thin + "}"
       ".centre-line{fill:none;stroke:#555;stroke-width:" + thin + ";stroke-dasharray:" + n2(14 * unit) + " " + n2(3 * unit) + " " +
       n2(2 * unit) + " " + n2(3 * unit) + "}"
       ".port-figure{fill:none;stroke:#c30;stroke-width:" + sw + "}"
       ".temporary{stroke-dasharray:" + n2(4 * unit) + " " + n2(3 * unit) + ";opacity:.6}"
       "text{font-family:IPAGothic,'IPA Gothic',sans-serif;fill:#222}"
       ".sheet-name{font-size:" + n2(font * 1.2) + "px;font-weight:bold}"
       ".frame{fill:none;stroke:#bbb;stroke-width:" + thin + "}"
       ".bar{fill:#222}.legend{font-size:" + n2(font) + "px}"
       "</style>\n";
  o += "<rect x=\"" + n2(l.vx) + "\" y=\"" + n2(l.vy) + "\" width=\"" + n2(l.vw) + "\" height=\"" + n2(l.vh) +
       "\" fill=\"#fff\"/>\n";
}

// Writes the shapes into the picture and keeps what the legend names of them.
struct ShapeWriter {
  ShapeWriter(Out& out, const Layout& l, size_t shapes)
      : o(out), unit(l.unit), font(l.font), portR(3.5 * l.unit), fontPx(n2(font)), dotR(n2(portR / 2)),
        portRText(n2(portR)), shapeCount(shapes) {}

  Out& o;
  const double unit, font, portR;
  const std::string fontPx, dotR, portRText;
  std::vector<tagRPT3> left, right;   // the sides of a duct, kept for the next one
  // What the picture holds, for the legend: by Style, the classes beyond the styles, ports,
  // joined ports, temporary display, hidden parts.
  bool seen[int(Style::Count)] = {};
  std::vector<std::string> classesSeen;
  bool ports = false, joined = false, temporary = false, hiddenSeen = false;
  // The buffer is sized again from what the first shapes took (an extra tenth for the rest), so
  // that a large picture is not copied while it grows.
  static constexpr size_t kSample = 64;
  const size_t shapeCount;
  size_t written = 0, sampleFrom = 0;

  void sawClass(const char* c) {
    if (c && std::find(classesSeen.begin(), classesSeen.end(), c) == classesSeen.end()) classesSeen.push_back(c);
  }
  void putId(const Shape& s) { putInt(o, s.id); }
  // the class of a line figure: its own where it has one, else what its style says
  static std::string lineClass(const Shape& s, const char* base) {
    if (!s.cls) return std::string(base);
    if (std::string(base) == "figure" || std::string(base) == "point") return std::string(s.cls);
    return std::string(base) + " " + s.cls;
  }

  void sheet(const BGB_CSheet* sheet, const std::vector<Shape>& list, const Box& b, double dx, const Layout& l);
  void shape(const Shape& s, double dx, bool hiddenLines);
  void text(const Shape& s, double dx);
  void duct(const Shape& s, double dx, const char* temp);
  void fitting(const Shape& s, double dx, const char* temp);
  void circle(const Shape& s, double dx, const char* temp);
  void dimension(const Shape& s, double dx, const char* temp);
  void insulation(const Shape& s, double dx, const char* temp);
  void grid(const Shape& s, double dx);
  void label(const Shape& s, double dx);
  void line(const Shape& s, double dx, const char* temp);
  void hiddenParts(const Shape& s, double dx, bool hiddenLines);
  void shapePorts(const Shape& s, double dx);
  void legend(const Layout& l);
};

// A sheet: its group with its name and frame, then its shapes.
void ShapeWriter::sheet(const BGB_CSheet* sheet, const std::vector<Shape>& list, const Box& b, double dx, const Layout& l) {
  const double gap = l.gap, y0 = l.y0, y1 = l.y1;
  const double bx0 = b.valid ? b.x0 : 0, bx1 = b.valid ? std::max(b.x1, b.x0 + l.w * 0.05) : l.w;
  o += "<g class=\"sheet\" data-sheet=\"" + std::to_string(sheet->sheetNo) + "\"><title>" + escaped(sheet->name) +
       "</title>\n";
  o += "<text class=\"sheet-name\" x=\"" + n2(bx0 + dx) + "\" y=\"" + n2(-y1 - gap / 2 - font) + "\">sheet " +
       std::to_string(sheet->sheetNo) + ": " + escaped(sheet->name) + "</text>\n";
  o += "<rect class=\"frame\" x=\"" + n2(bx0 + dx - gap / 3) + "\" y=\"" + n2(-y1 - gap / 3) + "\" width=\"" +
       n2(bx1 - bx0 + gap * 2 / 3) + "\" height=\"" + n2(y1 - y0 + gap * 2 / 3) + "\"/>\n";
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(sheet->zum);
  const bool hiddenLines = shoki && shoki->GetInsenMode() == 1;
  for (size_t at = 0; at < list.size(); ++at) {
    // The figures' points lie apart in memory: ask for those of a shape a few ahead while
    // this one is written.
    if (at + 4 < list.size()) {
      const Shape& ahead = list[at + 4];
      const char* line = reinterpret_cast<const char*>(ahead.line.data());
      for (size_t i = 0, n = std::min<size_t>(ahead.line.size_bytes(), 128); i < n; i += 64) __builtin_prefetch(line + i);
      const char* aheadPorts = reinterpret_cast<const char*>(ahead.ports.data());
      for (size_t i = 0, n = std::min<size_t>(ahead.ports.size_bytes(), 256); i < n; i += 64) __builtin_prefetch(aheadPorts + i);
    }
    shape(list[at], dx, hiddenLines);
  }
  o += "</g>\n";
}

// One shape: by its style, then its hidden parts and its ports.
void ShapeWriter::shape(const Shape& s, double dx, bool hiddenLines) {
  if (written == 0) sampleFrom = o.size();
  if (++written == kSample + 1 && shapeCount > kSample) {
    const size_t each = (o.size() - sampleFrom) / kSample + 1;
    o.reserveTotal(o.size() + each * (shapeCount - kSample) * 11 / 10 + 65536);
  }
  const bool isTemp = s.temporary;
  const char* temp = isTemp ? " temporary" : "";
  temporary |= isTemp;
  // (a line figure of a class of its own is named by its class; a group draws nothing itself)
  if (!((s.style == Style::Other || s.style == Style::Circle) && (s.cls || s.line.empty())) &&
      !(s.style == Style::Fitting && s.cls && std::strcmp(s.cls, "equipment") == 0))
    seen[int(s.style)] = true;
  sawClass(s.cls);
  if (s.lining > 0 && s.style == Style::Duct) sawClass("lining");
  switch (s.style) {
    case Style::Text: text(s, dx); break;
    case Style::Duct: duct(s, dx, temp); break;
    case Style::Fitting: fitting(s, dx, temp); break;
    case Style::Circle: circle(s, dx, temp); break;
    case Style::Dimension: dimension(s, dx, temp); break;
    case Style::Insulation: insulation(s, dx, temp); break;
    case Style::Grid: grid(s, dx); break;
    case Style::Label: label(s, dx); break;
    case Style::Count: break;
    case Style::Pipe:
    case Style::Member:
    case Style::Other: line(s, dx, temp); break;
  }
  hiddenParts(s, dx, hiddenLines);
  shapePorts(s, dx);
}

// A text figure keeps its insertion point and the two corners of its box: the box tells how the
// text hangs from the point (a right-aligned text ends there, a text aligned at its top starts one
// line below it). Each line is a line of its own.
void ShapeWriter::text(const Shape& s, double dx) {
  const FigData& f = *s.fig;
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
  o += s.temporary ? "temporary" : "";
  o += "\"";
  if (const std::string c = colourOf(f.color); !c.empty()) o += " style=\"fill:" + c + "\"";
  o += " x=\"";
  put2(o, x + dx);
  o += "\" y=\"";
  put2(o, -y);
  o += "\" text-anchor=\"";
  o += anchor;
  o += "\" font-size=\"";
  o += fontPx;
  o += "px\" data-id=\"";
  putId(s);
  o += "\">";
  // leading empty lines move the first line down
  std::string text = f.text;
  int skip = fromTop ? 1 : 0;
  while (!text.empty() && text.front() == '\n') text.erase(0, 1), ++skip;
  if (skip == 0 && text.find('\n') == std::string::npos) {
    o += escaped(text);
    o += "</text>\n";
    return;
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
}

// A duct: its area, both sides, its axis dashed; a lined duct also the lining's inner face inside
// each side.
void ShapeWriter::duct(const Shape& s, double dx, const char* temp) {
  if (s.line.size() < 2) return;
  band(s.line, s.width, left, right);
  o += "<g";
  if (s.cls) o += std::string(" class=\"") + s.cls + "\"";
  o += " data-id=\"";
  putId(s);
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
  o += "\"/>";
  if (s.lining > 0 && s.lining * 2 < s.width) {
    band(s.line, s.width - 2 * s.lining, left, right);
    for (const auto* side : {&left, &right}) {
      o += "<polyline class=\"lining\" points=\"";
      points(o, *side, dx);
      o += "\"/>";
    }
  }
  o += "</g>\n";
}

// A fitting (or a placed component): its body, then its outline pieces.
void ShapeWriter::fitting(const Shape& s, double dx, const char* temp) {
  o += "<g class=\"fitting";
  if (s.cls) o += std::string(" ") + s.cls;
  o += temp;
  o += "\" data-id=\"";
  putId(s);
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
}

void ShapeWriter::circle(const Shape& s, double dx, const char* temp) {
  o += "<circle class=\"";
  o += lineClass(s, "figure");
  o += temp;
  o += "\"";
  o += ownStyle(*s.fig, unit);
  o += " cx=\"";
  put2(o, s.line[0].x + dx);
  o += "\" cy=\"";
  put2(o, -s.line[0].y);
  o += "\" r=\"";
  put2(o, s.radius);
  o += "\" data-id=\"";
  putId(s);
  o += "\"/>\n";
}

// A dimension: its lines, a tick at each foot, its values.
void ShapeWriter::dimension(const Shape& s, double dx, const char* temp) {
  hs::fig::DimPicture d;
  if (!hs::fig::dimensionPicture(s.node, &d)) return;
  o += "<g class=\"dimension";
  o += temp;
  o += "\"";
  o += ownStyle(*s.fig, unit);
  o += " data-id=\"";
  putId(s);
  o += "\">";
  for (const auto& l : d.lines) {
    const tagRPT3 seg[2] = {{l.a.x, l.a.y, 0}, {l.b.x, l.b.y, 0}};
    o += "<polyline points=\"";
    points(o, seg, dx);
    o += "\"/>";
  }
  // a tick across the line at each foot, turned 45 degrees from it
  const double tick = font * 0.45;
  const tagRPT k{(d.along.x - d.along.y) * M_SQRT1_2 * tick, (d.along.x + d.along.y) * M_SQRT1_2 * tick};
  for (const tagRPT& p : d.feet) {
    const tagRPT3 seg[2] = {{p.x - k.x, p.y - k.y, 0}, {p.x + k.x, p.y + k.y, 0}};
    o += "<polyline class=\"dimension-tick\" points=\"";
    points(o, seg, dx);
    o += "\"/>";
  }
  // each value along the line, upright to a reader, in its box (at least the picture's
  // letter size, so that a small scale still reads)
  for (const auto& v : d.values) {
    double deg = std::atan2(v.along.y, v.along.x) * 180 / M_PI;
    if (deg > 90.001) deg -= 180;
    else if (deg <= -90) deg += 180;
    const double size = std::max(v.height, font);
    const double x = v.at.x + v.up.x * size * 0.65 + dx, y = -(v.at.y + v.up.y * size * 0.65);
    std::string more;
    if (std::fabs(deg) > 1e-6) more = " transform=\"rotate(" + n2(-deg) + " " + n2(x) + " " + n2(y) + ")\"";
    centredText(o, "dimension-value", x, y, size, more + " data-value=\"" + v.text + "\"", v.text);
  }
  o += "</g>\n";
}

// Insulation: its outline beside the member, both faces the thickness off the member's sides,
// closed at the insulated stretch's ends.
void ShapeWriter::insulation(const Shape& s, double dx, const char* temp) {
  tagZ_FigAttrBzi_HoonInfo info{};
  if (s.line.size() < 2 || !s.owner || !zfigBziGetHoonInfo(s.owner, s.node, &info) || info.thickness <= 0) return;
  band(s.line, s.width + 2.0 * info.thickness, left, right);
  o += "<polygon class=\"insulation";
  o += temp;
  o += "\" data-id=\"";
  putId(s);
  o += "\" data-thickness=\"";
  putInt(o, uint64_t(info.thickness));
  o += "\" points=\"";
  points(o, left, dx);
  pointsBack(o, right, dx, !left.empty());
  o += "\"/>\n";
}

// A grid line with its tags at the ends its record names: a tag is a circle the gap beyond the
// line's end, the line's name in it.
void ShapeWriter::grid(const Shape& s, double dx) {
  if (s.line.size() < 2) return;
  const FigData& f = *s.fig;
  o += "<g class=\"grid\" data-id=\"";
  putId(s);
  o += "\"><polyline class=\"grid-line\"";
  o += ownStyle(f, unit);
  o += " points=\"";
  points(o, s.line.first(2), dx);
  o += "\"/>";
  B_CFormWick w;
  if (bwickGetRecord(s.node, &w) && w.tagged && w.tagDiameter > 0) {
    const tagRPT3 &a = s.line[0], &b = s.line[1];
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    for (int end = 0; end < 2 && l > 0; ++end) {
      if (!(w.tagPos & (1 << end))) continue;
      const tagRPT3& at = end ? b : a;
      const double ux = (end ? b.x - a.x : a.x - b.x) / l, uy = (end ? b.y - a.y : a.y - b.y) / l;
      const double cx = at.x + ux * (w.tagGap + w.tagDiameter / 2) + dx, cy = -(at.y + uy * (w.tagGap + w.tagDiameter / 2));
      o += "<circle class=\"grid-tag\" cx=\"";
      put2(o, cx);
      o += "\" cy=\"";
      put2(o, cy);
      o += "\" r=\"";
      put2(o, w.tagDiameter / 2);
      o += "\"/>";
      centredText(o, "grid-text", cx, cy, w.tagHeight > 0 ? w.tagHeight : font, "",
                  escaped(f.text.str().empty() ? std::string(w.tag.GetString()) : f.text.str()));
    }
  }
  o += "</g>\n";
}

// An equipment-number label: its text in a frame at its position.
void ShapeWriter::label(const Shape& s, double dx) {
  if (s.line.empty()) return;
  const FigData& f = *s.fig;
  const BGB_CZum* zum = bfigGetNodeZum(s.node);
  const double scale = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  const double hgt = std::max(3.0 * scale, font), x = s.line[0].x + dx, y = -s.line[0].y;
  const std::string text = f.text.str();
  const double wdt = std::max(1.0, double(text.size())) * hgt * 0.6 + hgt * 0.6;
  o += "<g class=\"label\" data-id=\"";
  putId(s);
  o += "\"><rect class=\"label-frame\" x=\"";
  put2(o, x - wdt / 2);
  o += "\" y=\"";
  put2(o, y - hgt * 0.8);
  o += "\" width=\"";
  put2(o, wdt);
  o += "\" height=\"";
  put2(o, hgt * 1.6);
  o += "\"/>";
  const std::string c = colourOf(f.color);
  centredText(o, "label-text", x, y, hgt, c.empty() ? "" : " style=\"fill:" + c + "\"", escaped(text));
  o += "</g>\n";
}

// A pipe, a member or another figure: a dot for a single point, else its polyline.
void ShapeWriter::line(const Shape& s, double dx, const char* temp) {
  if (s.line.size() == 1) {
    o += "<circle class=\"";
    o += lineClass(s, "point");
    o += temp;
    o += "\" cx=\"";
    put2(o, s.line[0].x + dx);
    o += "\" cy=\"";
    put2(o, -s.line[0].y);
    o += "\" r=\"";
    o += dotR;
    o += "\" data-id=\"";
    putId(s);
    o += "\"/>\n";
  } else if (s.line.size() > 1) {
    o += "<polyline class=\"";
    o += lineClass(s, s.style == Style::Pipe ? "pipe" : s.style == Style::Member ? "member" : "figure");
    o += temp;
    o += "\"";
    o += ownStyle(*s.fig, unit);
    o += " data-id=\"";
    putId(s);
    o += "\" points=\"";
    points(o, s.line, dx);
    o += "\"/>\n";
  }
}

// Hidden parts: the stretch behind another member is left out, or drawn dashed in the drawing's
// hidden-line mode.
void ShapeWriter::hiddenParts(const Shape& s, double dx, bool hiddenLines) {
  if (!s.hidden || (s.style != Style::Duct && s.style != Style::Pipe && s.style != Style::Member)) return;
  ZOB_HidePartsParm hidden;
  if (bobjSend(s.node, ZHID_MSG_HIDDEN_PARTS, &hidden) != 0) return;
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
      o += '"';
      // A stretch given the hidden-line style is drawn in its own colour and line type where it
      // has them (the drawing's hidden line, dashed, where it has none).
      if (h.flags & ZHID_PART_STYLE) {
        const tagZOB_HidePartStyle st = zhidPartStyle(h.flags);
        std::string css;
        if (st.color != B_CIfColor::Undefined())
          if (const std::string c = colourOf(st.color); !c.empty()) css += "stroke:" + c + ";";
        if (st.lineType != B_CIfLineType::Hidden()) {
          const std::string d = dashesOf(st.lineType, unit);
          css += d.empty() ? "stroke-dasharray:none;" : "stroke-dasharray:" + d + ";";
        }
        if (!css.empty()) o += " style=\"" + css + "\"";
      }
      o += "/>\n";
    }
    hiddenSeen = true;
  }
}

// The shape's ports, filled when joined.
void ShapeWriter::shapePorts(const Shape& s, double dx) {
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

// The scale bar, in the drawing's units (millimetres), under the sheets; then the legend: one
// entry for each kind of thing the picture holds.
void ShapeWriter::legend(const Layout& l) {
  const double bar = barLength(l.contentW), by = -l.y0 + l.gap * 0.6 + font;
  o += "<g class=\"scale\"><rect class=\"bar\" x=\"0\" y=\"" + n2(by) + "\" width=\"" + n2(bar) + "\" height=\"" +
       n2(font / 3) + "\"/><text class=\"legend\" x=\"0\" y=\"" + n2(by + font * 1.6) + "\">" + barLabel(bar) + " mm</text></g>\n";
  const std::vector<Entry> all = legendEntries(seen, ports, joined, temporary, hiddenSeen, classesSeen);
  const std::vector<std::pair<double, int>> at = legendLayout(all, font, l.legendWidth);
  o += "<g class=\"legend\">";
  for (size_t i = 0; i < all.size(); ++i) {
    const Entry& e = all[i];
    const double lx = at[i].first, ly = by + font * (3.2 + 1.6 * at[i].second);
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
  }
  o += "</g>\n";
}

}  // namespace

std::string drawingSvg() {
  SheetShapes d;
  collectDrawing(hs::fig::currentDrawing(), d);
  std::map<B_FigNode*, std::vector<tagRPT3>> keptAxes;   // the stretches the shapes' lines point into
  cutAtOmissionEnds(d.shapes, keptAxes);
  hiddenFirst(d.shapes);
  const Layout l = layoutOf(d);
  size_t shapeCount = 0;
  for (const auto& list : d.shapes) shapeCount += list.size();
  Out o(65536);
  writeHead(o, l);
  ShapeWriter w(o, l, shapeCount);
  for (size_t i = 0; i < d.sheets.size(); ++i) w.sheet(d.sheets[i], d.shapes[i], d.box[i], l.shift[i], l);
  w.legend(l);
  o += "</svg>\n";
  return o.take();
}

}  // namespace hs::app
