// archkit: the host's building-element shape builders. A building element (column, wall,
// beam, slab, ceiling) is made from a make record: its kind, its reference points, the shape
// record of its kind and its attributes; bobjCreate(sheet, ID(), 6, record, 1) creates it.
//
// Element kinds and what the reference points (entries 1 to count; entry 0 is not used) mean:
//   513 box column    3   1 top centre, 2 bottom centre, 3 the middle of the side P1P2 at the
//                         top; H_Box: sides P0P1 and P1P2
//   514 round column  3   1 top centre, 2 bottom centre, 3 a point on the top circle; H_Cir:
//                         the diameter
//   517 wall          3   1 start at the top, 2 start at the bottom, 3 end at the top (the wall's
//                         axis); H_Trp: the thickness
//   517 wall          7   1, 3 the mid points of the end sides, 2 point 1 at the bottom, 4 to 7
//                         the corners of the trapezium (top); H_Trp: the thickness
//   518 arc wall      4   1 start at the top, 2 start at the bottom, 3 end at the top, all on the
//                         middle arc, 4 the centre at the top; H_Arc: thickness, middle radius
//   519 beam          3   1 the upper middle of the section, 2 the lower one, 3 the far end of 1;
//                         H_Trp: the smaller and the larger side of the section
//   522 slab, 523 ceiling  n   1 the first outline point at the top, 2 at the bottom, 3 to n
//                         the further outline points at the top; H_Ply: the thickness
#pragma once
#include <cstdint>
#include <vector>
#include "forms.h"
#include "geomtypes.h"

enum : uint16_t {
  HOB_KIND_BOX_COLUMN = 513,
  HOB_KIND_ROUND_COLUMN = 514,
  HOB_KIND_WALL = 517,
  HOB_KIND_ARC_WALL = 518,
  HOB_KIND_BEAM = 519,
  HOB_KIND_SLAB = 522,
  HOB_KIND_CEILING = 523,
};

struct HOB_CShapeBox {
  double side1 = 0, side2 = 0;
};
struct HOB_CShapeCir {
  double diameter = 0;
};
struct HOB_CShapeTrp {
  double size1 = 0, size2 = 0;   // wall: thickness; beam: smaller and larger side
  int32_t form = 0;              // beam: the section's form (0 a plain rectangle)
};
struct HOB_CShapeArc {
  double thickness = 0;
  double reserved = 0;
  double midRadius = 0;
};
struct HOB_CShapePly {
  double thickness = 0;
};

// The core of the make record: kind, reference points, attributes and the flags of the host.
struct HOB_CBziMakeCoreData {
  uint16_t kind = 0;
  int32_t count = 0;
  tagRPT3* points = nullptr;     // entries 0 to count
  B_StdAttr attrHei{56};         // plan (height view) attribute
  B_StdAttr attrDan{56};         // section attribute
  B_StdAttr attrFin{56};         // finish attribute
  bool autoLevel = true;         // the flag and the value after the attribute records
  double levelValue = 0;
  HOB_CShapeBox box;
  HOB_CShapeCir cir;
  HOB_CShapeTrp trp;
  HOB_CShapeArc arc;
  HOB_CShapePly ply;
  bool sideA = false, sideB = false;   // the two adjacent flags of trapezium and arc walls
  bool planeSet = false;               // SetHeimen was called

  // The width of a wall (the thickness of its trapezium record; of an arc wall, of its arc
  // record); 0 for another kind.
  double WB_Width() const {
    if (kind == HOB_KIND_WALL) return trp.size1;
    if (kind == HOB_KIND_ARC_WALL) return arc.thickness;
    return 0;
  }
};

class HOB_CBziMakeParm : public HOB_CBziMakeCoreData {
 public:
  HOB_CBziMakeParm(int a, int b);
  ~HOB_CBziMakeParm();
  HOB_CBziMakeParm(const HOB_CBziMakeParm&) = delete;
  HOB_CBziMakeParm& operator=(const HOB_CBziMakeParm&) = delete;

  // The element kind and the number of reference points; the point list is made anew (zero).
  void Set(unsigned short kind, int count);
  HOB_CShapeBox& H_Box() { return box; }
  HOB_CShapeCir& H_Cir() { return cir; }
  HOB_CShapeTrp& H_Trp() { return trp; }
  HOB_CShapeArc& H_Arc() { return arc; }
  HOB_CShapePly& H_Ply() { return ply; }
  B_StdAttr& AttrHei() { return attrHei; }
  B_StdAttr& AttrDan() { return attrDan; }
  B_StdAttr& AttrFin() { return attrFin; }
  // The plan attribute takes effect: the element's layer, colour and line come from AttrHei.
  void SetHeimen();
  // The figure kind of the element.
  uint32_t ID() const { return kind; }
};

// What a created building element keeps (attribute group HOB_ELEMENT_GROUP of the figure): its
// kind, the shape values of its kind and its reference points 1 to count.
constexpr uint32_t HOB_ELEMENT_GROUP = 0x48000001u;
struct HOB_CElementKept {
  uint32_t kind = 0;
  double size[3] = {0, 0, 0};          // the first three values of the shape record (a beam: its
                                       // two sides and its section form)
  std::vector<tagRPT3> points;         // reference points 1 to count
};
// Reads the kept record of a building element; false for any other figure.
bool hobGetElement(struct B_FigNode* figure, HOB_CElementKept& out);
// The make record of a building element as it was made (kind, reference points, the shape
// record of its kind); false for any other figure.
bool hobGetMakeParm(struct B_FigNode* figure, HOB_CBziMakeParm& out);

// Figure messages of building elements (an element answers them from its plan outline and its
// top and bottom levels; another figure refuses with FIG_MSG_REFUSED):
//   0x2002C     segment code: data a B_CFormVctPt of at least two points (the segment from point 0
//               to point 1 in 3-D); the answer says how the segment meets the element's body:
//               HOB_SEG_MISSES (-1) it does not, HOB_SEG_PASSES (1) both ends lie outside and the
//               segment passes through, HOB_SEG_INSIDE (2) it lies wholly inside, HOB_SEG_LEAVES
//               (3) it starts inside and leaves, HOB_SEG_ENDS_IN (4) it comes in and ends inside.
//               An end on the body's surface counts as outside.
//   0xC0020025  levels at a plan point: data a HOB_CLevelQuery; answer 0 and the element's bottom
//               and top there when the point lies in its plan outline, FIG_MSG_REFUSED otherwise.
enum : uint32_t { HOB_MSG_SEG_CODE = 0x2002Cu, HOB_MSG_LEVELS = 0xC0020025u };
enum : int32_t { HOB_SEG_MISSES = -1, HOB_SEG_PASSES = 1, HOB_SEG_INSIDE = 2, HOB_SEG_LEAVES = 3, HOB_SEG_ENDS_IN = 4 };
struct HOB_CLevelQuery {
  tagRPT pt{0, 0};
  double level[2] = {0, 0};   // reply: bottom, top
};
