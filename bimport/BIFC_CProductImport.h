// A product as the import run sees it (BIFC_CProductImport): its row of the type table, the one
// representation chosen for import, the host product id under which the user's plan enables
// it, and whether the building-element plug-in may build it. Its conversion into host figures
// (ToBasic3DFig, MakeGrid) belongs to the product-figure layer. BIFC_CPlacingParm is what the
// run hands with a product to the figure layer and to the plug-in.
#pragma once
#include <vector>
#include "BIFC_CProduct.h"
#include "BIFC_Export.h"
#include "forms.h"

class BIFC_CGridAxis;
class BIFC_CRepresentation;
class BIFC_CProductTree;
struct BGB_CSheet;
struct B_FigNode;

class BIFC_API BIFC_CPlacingParm {
 public:
  BIFC_CPlacingParm() = default;
  BIFC_CPlacingParm(BIFC_CProductTree* node, BGB_CSheet* sheet, const B_CStdAttr& attr)
      : m_pTree(node), m_pSheet(sheet), m_Attr(attr) {}
  BIFC_CProductTree* m_pTree = nullptr;   // the spatial node (storey) the product is placed in
  BGB_CSheet* m_pSheet = nullptr;         // the sheet that receives the figures
  B_CStdAttr m_Attr{400};                 // the figure attribute of the product's kind
};

class BIFC_API BIFC_CProductImport : public BIFC_CProduct {
 public:
  enum FigType : int32_t {
    Site = 0, Column, Wall, Slab, Beam, Covering, Door, Window, BuildingElementProxy, CurtainWall, Member, Plate,
    Railing, Ramp, RampFlight, Roof, Stair, StairFlight, OpeningElement, ProjectionElement, ReinforcingBar,
    ReinforcingMesh, Tendon, TendonAnchor, BuildingElementPart, Footing, Pile, DistributionElement,
    ElementAssembly, FurnishingElement, TransportElement, VirtualElement, Port, Annotation, DiscreteAccessory,
    Unknown
  };
  struct CTypeTable {
    const char* type;
    int32_t pid;
    uint32_t flags;
  };
  static const CTypeTable BIFC_aType[35];

  BIFC_CProductImport(const B_CIfcEntity& entity, BIFC_CProject* project);
  BIFC_CProductImport(const BIFC_CProductImport& other);
  BIFC_CProductImport& operator=(const BIFC_CProductImport& other);
  virtual ~BIFC_CProductImport();

  FigType GetFigType() const { return m_eFigType; }
  const BIFC_CRepresentation* RepData() const { return m_pRepData; }
  bool ValidFig() const { return m_pRepData != nullptr; }
  int32_t GetPID() const;
  bool IsRoof() const;
  bool IsCeiling() const;

  bool HasOpeningElements(B_CIfcEntities& relations) const;
  bool HasProjectionElements(B_CIfcEntities& relations) const;
  bool GetOpeningElements(std::vector<B_CIfcEntity>& out) const;
  bool GetProjectionElements(std::vector<B_CIfcEntity>& out) const;
  bool GetCoveringElements(std::vector<B_CIfcEntity>& out) const;

  // Whether bimequip may build the product as a host building element.
  bool BuzaiCheck(BIFC_CPlacingParm& parm);

  // The product's figures (the product-figure layer): true when it produced a figure; with
  // `out` the result is appended to it, without it the figure stays in the drawing on its own.
  bool ToBasic3DFig(const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* out, bool noParts);
  // An IfcGrid as the host's grid lines.
  bool MakeGrid(const BIFC_CPlacingParm& parm);

 protected:
  bool ToBasic3DFigMine(const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* own);
  bool ToBasic3DFigChildren(std::vector<B_CIfcEntity>& children, bool openings, const BIFC_CPlacingParm& parm,
                            std::vector<B_FigNode*>* out);
  void AttachEgaraAttr(B_FigNode* figure);
  void PutInformationTag(B_FigNode* figure, const B_CStdAttr& attr, const char* text);
  bool MakeGridElems(const BIFC_CPlacingParm& parm, std::vector<B_CIfcEntity>& axes);
  bool CreateOtherWick(const BIFC_CPlacingParm& parm, const B_CStdAttr& lineLayer, const BIFC_CGridAxis& axis);

 private:
  void ChooseRepresentation();
  bool SlabRule(BIFC_CPlacingParm& parm) const;

  FigType m_eFigType = Unknown;
  BIFC_CRepresentation* m_pRepData = nullptr;
};
