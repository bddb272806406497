// Product figures in the host drawing: the plain 3-D figures of a product that the
// building-element plug-in does not build. Every solid of the product's representation becomes
// one group of planar faces; the product's own figures, its parts and its features (openings,
// projections, coverings) are assembled into one result figure; each figure carries the
// IFC-type record (alternative attribute 365: figure-attribute flags and IFC type name); a
// product whose import wrote a user-visible problem gets a text tag and, on a storey, the
// "incomplete" layer.
//
// The steps take what they need of the product explicitly, so that the product import calls
// them with its own classification (type row, roof and ceiling tests, parts and features).
// Messages are logged under the product import's class name.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "BIFC_CFig.h"
#include "BIFC_CRepresentation.h"
#include "BIFC_Export.h"
#include "mfc/afxstr.h"

struct B_FigNode;
struct BGB_CSheet;
struct B_CStdAttr;
class B_CIfcEntity;

class BIFC_API BIFC_CProductFig {
 public:
  // The alternative attribute of the IFC-type record.
  static constexpr uint32_t kEgaraAttr = 365;
  // The layer of the error information tags.
  static const char* const kTagLayer;

  // The IFC-type record of a figure: {flags, type name} as a host stream structure. Nothing is
  // stored on a null figure.
  static bool AttachEgaraAttr(B_FigNode* figure, uint32_t flags, const char* typeName);
  static bool ReadEgaraAttr(B_FigNode* figure, uint32_t& flags, CString& typeName);
  // The record's flags of a product's figure: the flags of its type row with the bits of its
  // kind (column, wall, beam by the sweep base kind; a ceiling covering).
  static uint32_t EgaraFlags(uint32_t rowFlags, int figType, BIFC_CSweptFig::BaseType baseKind, bool ceiling);

  // One output group of a representation walk: the result of GetFig at that step.
  using Walk = std::function<int(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra)>;

  // The product's own figures: every solid of the walk as one group of planar faces (kind 400)
  // with the record; swept figures are swept into solids first. The representation's error
  // sentence, when it has one, becomes a user line of the item log.
  static void OwnFigures(BIFC_CRepresentation& rep, const Walk& walk, BGB_CSheet* sheet, const B_CStdAttr& attr,
                         uint32_t flags, const char* typeName, std::vector<B_FigNode*>& own);
  static void OwnFigures(BIFC_CRepresentation& rep, BIFC_CProduct& product, BIFC_CProductTree& tree,
                         BGB_CSheet* sheet, const B_CStdAttr& attr, uint32_t flags, const char* typeName,
                         std::vector<B_FigNode*>& own);
  // Whether a product of that host product id cuts the voids of its profiles out: all but
  // columns, walls, beams, slabs and ceilings.
  static bool VoidsOut(int32_t pid);

  // The result figure of a product: its one own figure (or its one part figure) with the
  // others attached, else one group of features, parts and own figures with the record. Null
  // when there is none; every figure made for the product is then deleted.
  static B_FigNode* Assemble(std::vector<B_FigNode*>& own, std::vector<B_FigNode*>& parts,
                             std::vector<B_FigNode*>& features, uint32_t flags, const char* typeName);
  // The last step: the tag of the item (when the current item has a header in the item log),
  // then into `out`, or (a product of the storey with a tag) onto the layer "<layer>(不完全)".
  static void Place(B_FigNode* result, const B_CStdAttr& attr, std::vector<B_FigNode*>* out);
  // A text tag near the figure's plan outline on the tag layer of the attribute's layer group.
  static B_FigNode* PutInformationTag(B_FigNode* figure, const B_CStdAttr& attr, const char* text);
};

// One IfcGridAxis being drawn.
class BIFC_API BIFC_CGridAxis {
 public:
  bool InitObject(const B_CIfcEntity& entity);

  CString AxisTag;
  BIFC_CFig AxisCurve;
  bool SameSense = true;
};
