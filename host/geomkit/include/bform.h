// Figure records that the geometry of commands and imports is built with: the
// general form (a segment figure or a 3-D polygon) and its intersections, the Bézier spline
// record, the work buffer handed to the geometry library, and the region record.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>
#include "forms.h"
#include "geomtypes.h"
#include "lhzline.h"
#include "mfc/afxstr.h"
#include <string>

// Intersection points found by B_CForm::XPt, first found first.
class B_CXptArr {
 public:
  int GetNum() const { return static_cast<int>(m_pts.size()); }
  const tagRPT& operator[](int i) const { return m_pts.at(static_cast<size_t>(i)); }
  void Add(const tagRPT& p) { m_pts.push_back(p); }
  void RemoveAll() { m_pts.clear(); }

 private:
  std::vector<tagRPT> m_pts;
};

// Form kinds of B_CForm.
enum : uint32_t {
  BFORM_SEG = 16,    // a planar segment
  BFORM_POLY3 = 24,  // a 3-D polygon (also 32: a closed 3-D polygon)
  BFORM_POLY3C = 32,
  BFORM_POLYLINE = 56,  // a polyline (its points in Poly3())
  BFORM_ARC = 72,       // a plan arc (Arc(); its chords in Poly3())
};

// A plan arc: centre, radius and its two end points, counter-clockwise from start to end.
struct B_CArc {
  tagRPT3 centre{0, 0, 0};
  double radius = 0;
  tagRPT3 start{0, 0, 0};
  tagRPT3 end{0, 0, 0};
  // The point halfway along the arc (at the start's height).
  tagRPT3 MidPt() const;
};

// A general form: its standard attribute, a planar segment and a 3-D polygon. A form of kind 16
// is a segment figure whose end points are filled through Seg(); Poly3() holds the corners of a
// polygon form.
class B_CForm {
 public:
  B_CForm() = default;
  B_CForm(uint32_t kind, int reserved) { Set(kind, reserved); }
  explicit B_CForm(const B_CStdAttr& attr) : m_attr(attr) {}
  // Makes the form one of the kind, empty.
  void Set(uint32_t kind, int reserved = 0);
  uint32_t Kind() const { return m_attr.kind; }
  B_CStdAttr& Attr() { return m_attr; }
  tagRSEG& Seg() { return m_seg; }
  const tagRSEG& Seg() const { return m_seg; }
  std::vector<tagRPT3>& Poly3() { return m_poly; }
  const std::vector<tagRPT3>& Poly3() const { return m_poly; }
  // The arc of an arc form (kind 72).
  B_CArc Arc() const { return m_arc; }
  void SetArc(const B_CArc& a) { m_arc = a; }
  // Intersection of this segment figure with another segment or segment figure, ends included:
  // 1 when they meet (the point is added to the array, which is emptied first), 0 when they do
  // not, or when they are parallel or either has no length.
  int XPt(const B_CForm& other, B_CXptArr* out, int mode, int reserved = 0) const;
  int XPt(const tagRSEG& other, B_CXptArr* out, int mode, int reserved = 0) const;
  // Clipping of a closed polygon form (bform_clip.cpp). Clip keeps the stretches of the outline
  // that lie in a box or turned box (`angle` its turn in degrees: 0 for a box), each in the
  // outline's order from its first corner: 1 the outline lies wholly inside, 2 wholly outside,
  // 3 cut (the stretches in `pieces`), 0 for a form of fewer than three corners or an area that
  // is no box. ClipLine splits the polygon by the line through the segment: 3 when the line cuts
  // it, with the polygons on its left and right in `left` and `right`; 1 when it lies on one side;
  // 0 for a form of fewer than three corners or a segment without length. ChkPos tells where a
  // point lies: 1 inside, 2 on the outline, 0 outside.
  int Clip(const class B_CEntRegion& area, double angle, std::vector<std::vector<tagRPT3>>* pieces) const;
  int ClipLine(const tagRSEG& line, B_CForm* left, B_CForm* right) const;
  int ChkPos(const tagRPT& point) const;

  // Horizontal and vertical segments (figure kinds 24 and 32 of a drawing, which the figure store
  // keeps as their two ends). HzSeg reads a form whose first and last points lie at one height
  // (within the length tolerance) as the horizontal segment from the first to the last; VtSeg one
  // whose first and last points share their x as the vertical segment; a segment form (kind 16)
  // is read from its two ends. 1 done; 0 for a form without two ends or one that does not lie so
  // (out untouched). SetHzSeg and SetVtSeg make the form the segment of kind 24 or 32, its two
  // ends at level 0 (the attribute other than the kind kept).
  int HzSeg(tagRHZSEG* out) const;
  int VtSeg(tagRVTSEG* out) const;
  void SetHzSeg(const tagRHZSEG& seg);
  void SetVtSeg(const tagRVTSEG& seg);
  // The control points of the outline that lie inside the area (its border included): the ends
  // of each piece of the outline and the middle of each, in the outline's order, each place
  // once; the array is emptied first. 1 when any was found, else 0.
  int EntCtrlPt(const tagRAREA& area, B_CXptArr* out) const;
  // The feet of the perpendiculars from p on the lines through the pieces of the outline, piece
  // by piece in the outline's order; the array is emptied first. 1 when the outline has a piece
  // with length, else 0.
  int VertPt(const tagRPT& p, B_CXptArr* out) const;

  // Plan geometry of any form (bform_ops.cpp). The outline of a form is its segment (kind 16),
  // its points in order (kinds 24 and 56 open, 32 closed back to the first) or its arc (kind 72).
  // Poly gives the outline's plan points: the segment's two ends, the polygon's corners, an arc's
  // chords when it has them, else its start, middle and end point.
  std::vector<tagRPT> Poly() const;
  // Rev mirrors the form about the line through the segment (levels kept; an arc stays counter-
  // clockwise from its start to its end): 1, 0 when the segment has no length (form untouched).
  int Rev(const tagRSEG& axis);
  // Matx carries the form's points through the planar matrix (levels kept); an arc's radius is
  // scaled by the matrix's area factor, which is exact for turns, moves and even scalings.
  void Matx(const tagRMATX& m);
  // NearPt gives the point of the outline nearest to p: 1, 0 for a form without outline.
  int NearPt(const tagRPT& p, tagRPT* out) const;
  // EntOnLinePt gives a point of the outline inside the area (the one nearest the area's centre):
  // 1 when the outline passes through the area (its border included), else 0.
  int EntOnLinePt(const tagRAREA& area, tagRPT* out) const;
  // ExistArea gives the plan extent of the outline (an arc's extreme points counted): 1, 0 for
  // a form without outline (out untouched).
  int ExistArea(tagRAREA* out) const;
  // CompareForm: the two forms are of one kind and their geometry is the same within the length
  // tolerance (the attribute other than the kind is not compared).
  bool CompareForm(const B_CForm& other) const;

 private:
  B_CStdAttr m_attr{BFORM_SEG};
  tagRSEG m_seg;
  std::vector<tagRPT3> m_poly;
  B_CArc m_arc;
};

// Bézier spline record (figure kind 144): its attribute and its planar control points in a host
// memory block (lmemAlloc). Whoever takes the block frees it with lmemFree and clears `block`;
// the record frees what is left when it is destroyed.
class B_CFormBezSpl : public B_CStdAttr {
 public:
  B_CFormBezSpl() : B_CStdAttr(144) {}
  B_CFormBezSpl(const B_CFormBezSpl&) = delete;
  B_CFormBezSpl& operator=(const B_CFormBezSpl&) = delete;
  ~B_CFormBezSpl();
  // Appends a control point; 1 done, 0 when memory is short.
  int Add(const tagRPT& p);
  uint32_t count = 0;
  tagRPT* block = nullptr;

 private:
  uint32_t m_capacity = 0;
};

// A work buffer of a given size whose first 32-bit word holds that size.
class B_CMemWork {
 public:
  explicit B_CMemWork(uint32_t size);
  B_CMemWork(const B_CMemWork&) = delete;
  B_CMemWork& operator=(const B_CMemWork&) = delete;
  void* Data() { return m_bytes.data(); }
  const void* Data() const { return m_bytes.data(); }
  uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }
  operator void*() { return Data(); }

 private:
  std::vector<unsigned char> m_bytes;
};

// Kinds of a region (its type word): a box (an axis-parallel rectangle, its four corners), a
// turned box (a rectangle at an angle, the angle its number), an
// area inside a closed polygon, or an open chain of segments through its corners (the outline of
// lines and curves). A region's own test treats a box as the polygon of its corners.
enum : int32_t {
  BENT_REGION_NONE = 0,
  BENT_REGION_BOX = 1,
  BENT_REGION_TURNED_BOX = 2,
  BENT_REGION_POLYGON = 3,
  BENT_REGION_CHAIN = 4,
};

// A planar region: a closed outline of corners (or, of kind BENT_REGION_CHAIN, an open chain).
class B_CEntRegion {
 public:
  struct Entry {
    double x = 0, y = 0;
  };
  void SetNum(int n) { m_pts.assign(n > 0 ? static_cast<size_t>(n) : 0, Entry{}); }
  int GetNum() const { return static_cast<int>(m_pts.size()); }
  Entry& operator[](int i) { return m_pts.at(static_cast<size_t>(i)); }
  const Entry& operator[](int i) const { return m_pts.at(static_cast<size_t>(i)); }
  void Add(double x, double y) { m_pts.push_back(Entry{x, y}); }
  // The type word; a region whose corners were set without one is an area.
  int32_t GetType() const { return m_type; }
  void SetType(int32_t type) { m_type = type; }
  // The region's number: the turn in degrees of a turned box (type BENT_REGION_TURNED_BOX).
  double GetValue() const { return m_value; }
  // Sets the corners: an area (polygon) of the points (bform_clip.cpp).
  void Set(int n, const tagRPT* pts);
  // Drops repeated corners; an area of four corners at right angles becomes a box, of type
  // BENT_REGION_BOX when its sides run along the axes, else BENT_REGION_TURNED_BOX with its
  // first side's angle as its number. Answers the type.
  int32_t Optimize();
  // A box or turned box becomes the plain area (polygon) of its corners; others stay.
  void Generalize();
  // The box of the corners (x1 <= x2, y1 <= y2); 0 for a region without corners.
  int GetArea(tagRAREA* area) const;
  // Non-zero when the point lies inside the outline (even-odd rule); a point on the outline
  // (within the host's length tolerance) counts as inside.
  int IsInternal(const tagRPT& p) const;
  // Non-zero when the outlines cross or touch (within the host's length tolerance), a corner of
  // this region lies inside the other's area, or the other lies inside this one's area.
  int IsTouch(const B_CEntRegion& other) const;

 private:
  int32_t m_type = BENT_REGION_POLYGON;
  double m_value = 0;
  std::vector<Entry> m_pts;
};

// ---- attribute interfaces -------------------------------------------------------------------
// Views of the parts of a standard attribute (B_CStdAttr::LayerIF() ...). A layer is named in the
// current drawing's layer table.
class B_CIfLayer {
 public:
  explicit B_CIfLayer(int32_t* number) : m_number(number) {}
  // The undefined layer (-1): no layer of any drawing. A merged attribute record holds it where
  // its figures lie on different layers, and a panel given it follows no layer of its own.
  static constexpr int32_t Undefined() { return -1; }
  // Kind 1: the layer of that name in the current drawing, made when there is none (in the
  // application number `appNo`, or that of the layer held so far when it is -1). 1 done, 0 for
  // an empty name.
  int SetEntity(int kind, const char* name, int32_t appNo = -1);
  // The name of the layer held ("" when the drawing has no such layer).
  CString GetLayerName() const;
  // The application number (layer group) of the layer held.
  int32_t GetApliNo() const;
  // A layer other than the drawing's layer 0 is held.
  bool IsSet() const { return *m_number != 0; }
  int32_t Number() const { return *m_number; }

 private:
  int32_t* m_number;
};

class B_CIfColor {
 public:
  explicit B_CIfColor(uint32_t* color) : m_color(color) {}
  // A colour given by data type: the word names the data type whose colour the host's settings
  // give (the previews of commands are locked to such a colour); it is kept as it stands.
  static constexpr uint32_t DataType(uint32_t dataType) { return dataType; }
  // The undefined colour (0x80000000): no colour given, so a figure written with it keeps the
  // colour it has (or takes the one its settings give). No colour list shows it.
  static constexpr uint32_t Undefined() { return 0x80000000u; }
  bool IsUndefined() const { return *m_color == Undefined(); }
  // A peculiar colour: kind 1 (0xFFFFFFFF) is the "figure" colour, the colour of each figure
  // itself where figures of different colours meet in one value (a merged record, a colour list
  // whose figures differ); further kinds count down from it. A colour list has no item for it.
  void SetPeculiar(int kind) { *m_color = 0xFFFFFFFFu - uint32_t(kind > 1 ? kind - 1 : 0); }
  bool IsPeculiar() const { return *m_color >= 0xFFFFFF00u; }
  // The standard colour of that number.
  void StandardColorNo(int n) { *m_color = uint32_t(n); }
  // The colour of the host's colour table under that management number (the number a colour
  // list shows for it: the standard colours 0 to 255). 1 set; 0 for a number outside the table
  // (the colour unchanged).
  int SetManageNo(int no) {
    if (no < 0 || no > 255) return 0;
    *m_color = uint32_t(no);
    return 1;
  }
  uint32_t Get() const { return *m_color; }
  // The standard colour number held (0 to 255, the numbers a colour list shows); -1 for a colour
  // that has none (by layer, by data type or outside the table).
  int GetStandardColorNo() const { return *m_color <= 255 ? int(*m_color) : -1; }
  // The colour as a Windows colour value (0x00BBGGRR): the standard colour 0 (the default ink)
  // black, 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta, 7 white, 8 grey, 9 light grey,
  // 10 to 255 a wheel of hues (37 degrees apart, from red); a colour by layer or by data type
  // (no colour of its own) black. bform_ops.cpp.
  uint32_t GetRGB() const;
  // The colour "by layer" (0x100, framekit's BGB_COLOR_BY_LAYER): drawn in its layer's colour.
  bool IsByLayer() const { return *m_color == 0x100; }
  // A colour by layer made the normal colour of that layer (`layerColour`, the colour of the
  // layer the figure lies on); any other colour stays. True when the colour was by layer.
  bool ByLayerToNormal(uint32_t layerColour) {
    if (!IsByLayer()) return false;
    *m_color = layerColour;
    return true;
  }

 private:
  uint32_t* m_color;
};

class B_CIfLineType {
 public:
  explicit B_CIfLineType(int32_t* type) : m_type(type) {}
  // The solid line type (type 0, what a new attribute has).
  static constexpr int16_t Solid() { return 0; }
  // The hidden line type of the drawing's settings (0x100): drawn in whatever the drawing's
  // hidden-line style gives, unlike a line type named by its font number (FontNo 97 is the
  // dashed font itself, whatever the settings say).
  static constexpr int16_t Hidden() { return 0x100; }
  void Set(int16_t t) { *m_type = t; }
  int16_t Get() const { return int16_t(*m_type); }
  // A line type named by its font number (the number the line-type lists show: 0 solid, 97 the
  // hidden line) at a pitch; pitch 0 is the font's own pitch, the only pitch this host draws, so
  // a line type keeps its font number alone.
  void FontNo(int16_t font, int16_t pitch = 0) {
    (void)pitch;
    *m_type = font;
  }
  int16_t GetFontNo() const { return int16_t(*m_type); }
  void SetSolid() { *m_type = Solid(); }

 private:
  int32_t* m_type;
};

class B_CIfLineWidth {
 public:
  explicit B_CIfLineWidth(int32_t* width) : m_width(width) {}
  // The normal width (0): the width the drawing's settings give the figure's kind.
  static constexpr int16_t Normal() { return 0; }
  void Set(int16_t w) { *m_width = w; }
  int16_t Get() const { return int16_t(*m_width); }
  // Widths from 0x100 on are the host's special widths (by layer, by figure kind).
  bool IsPeculiar() const { return *m_width >= 0x100; }
  // The normal width (0).
  void SetNormal() { *m_width = 0; }
  // A designated width in millimetres on paper, kept in hundredths of a millimetre (0.01 to
  // 2.55; outside that range the nearest of the two).
  void Designate(double mm) {
    const double h = mm * 100 + 0.5;
    *m_width = h < 1 ? 1 : h > 255 ? 255 : static_cast<int32_t>(h);
  }
  // The width's name as the width lists show it: "標準" for the normal width, the millimetres
  // of a designated width with two decimals ("0.30"), "特殊" for a special width.
  std::string GetName() const {
    if (*m_width == 0) return "標準";
    if (IsPeculiar() || *m_width < 0) return "特殊";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d.%02d", *m_width / 100, *m_width % 100);
    return buf;
  }

 private:
  int32_t* m_width;
};

// ---- text records ---------------------------------------------------------------------------
// Placement bits of a text's flag word.
enum : uint32_t {
  BSTR_ALIGN_RIGHT = 0x100,    // the insertion point is the right end of the lines
  BSTR_ALIGN_CENTRE = 0x200,
  BSTR_FRAME = 0x400,          // a frame is drawn around the text
  BSTR_UNDERLINE = 0x800,
  BSTR_ALIGN_TOP = 0x10000,    // the insertion point is the top of the first line
  BSTR_ALIGN_MIDDLE = 0x20000,
  BSTR_MULTILINE = 0x40000,    // line breaks start new lines downwards
  BSTR_VERTICAL = 0x80000,
};

// The host's string record: insertion point, angle, character sizes on paper (millimetres),
// spacing, the width ratio in per cent, the frame kind and the flag word.
struct tagB_STRING {
  double x = 0, y = 0;
  double angle = 0;
  double height = 3.5;
  double width = 3.5;
  double spacing = 0;
  int16_t ratio = 100;
  uint8_t frame = 0;
  uint32_t flags = 0;
};

// A text with its standard attribute (kind 112), string record and style word (message 82 of
// annotations; creation mode 5 of a text figure).
class B_CFormString {
 public:
  B_CFormString() = default;
  explicit B_CFormString(std::string t) : text(std::move(t)) {}
  // The string record (position, angle, sizes, placement word) the text is written with.
  tagB_STRING* BS() { return &str; }
  B_CStdAttr attr{112};
  tagB_STRING str;
  std::string text;      // CP932
  uint32_t style = 0;    // string style bits
  uint8_t flags = 0;     // 0x40: the style word is to be taken

  // The text's bytes (CP932), terminated; and the text set from a terminated buffer (null
  // empties it).
  const char* GetBuffData() const { return text.c_str(); }
  void SetBuffData(const char* buf) { text = buf ? buf : ""; }

  // The font the text is written in (CP932); empty: the host's default text font.
  std::string font;
  // The font name the text is written in: its own, else the host's default text font.
  std::string GetFontNameEx() const { return font.empty() ? std::string("ＭＳ ゴシック") : font; }
  // The font set by name (null or empty: the default text font).
  void SetFontName(const char* name) { font = name ? name : ""; }
  // The font name the text holds itself (empty when it takes the default text font).
  const std::string& GetFontName() const { return font; }
  // The length (paper millimetres) the text is fitted to: a text that would run longer is drawn
  // squeezed to it; 0 leaves the text its natural length.
  double lineSize = 0;
  void SetLineSize(double length) { lineSize = length > 0 ? length : 0; }
  // The text holds a double-byte character of its code page (CP932: a lead byte 0x81-0x9F or
  // 0xE0-0xFC followed by a trail byte).
  bool Is2Byte() const {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) return true;
    }
    return false;
  }
};

// Word patterns of the system record: string attributes by number (0 the default text).
class BGB_CWord {
 public:
  tagB_STRING GetStringAttr(int n) const;
  void SetStringAttr(int n, const tagB_STRING& s);
  // The fonts of the machine a text can be written in, as a font choice lists them: the name of
  // each font family of the TrueType and OpenType files under the font folder (its Japanese name
  // where the font has one), each once, in byte order; CP932. Empty when there are none.
  // `vertical` and `vector` are kept for the callers (every font here writes both ways).
  std::vector<std::string> CreateFontList(int vertical, int vector) const;
  // The font name the host will write a text in: the name without surrounding blanks, the
  // host's default text font "ＭＳ ゴシック" for an empty one; a leading "@" (vertical writing) is
  // kept. `mode` and `reserved` are kept for the callers (every name here is taken as given).
  static std::string OptimFontName(const std::string& name, int mode, void* reserved);
  // The names, fonts and slants of the word patterns (0 to 8 the annotation patterns), beside
  // their string attributes: a pattern never set is named "パターンn" (n its number) and writes
  // in the host's default text font "ＭＳ ゴシック" upright (slant 0, degrees).
  std::string GetPatternName(int n) const;
  std::string GetPatternFont(int n) const;
  int8_t GetPatternSlant(int n) const;
  void SetPattern(int n, const std::string& name, const std::string& font, int8_t slant);

 private:
  std::vector<tagB_STRING> m_patterns;
  struct Named {
    std::string name, font;
    int8_t slant = 0;
    bool set = false;
  };
  std::vector<Named> m_named;
};
