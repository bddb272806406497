// Products of the import run as plain 3-D figures: the product's own solids, its openings,
// projections, coverings and parts, assembled into one result figure.
#include "BIFC_CLogManager.h"
#include "BIFC_CProductFig.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProject.h"
#include "BIFC_CRepresentation.h"
#include "bform.h"
#include "figstore.h"
#include "geomkit.h"

namespace {
// The IFC-type record of a product: the flags of its row (a roof's of "IfcRoof") with the bits
// of its kind, and the name of its row ("IfcWallStandardCase" for such a wall).
void egara(const BIFC_CProductImport& p, uint32_t& flags, CString& name) {
  const int t = p.GetFigType();
  if (t == BIFC_CProductImport::Unknown) {
    flags = 0;
    name = p.B_CIfcEntity::GetType();
    return;
  }
  const uint32_t row = p.IsRoof() ? BIFC_CProductImport::BIFC_aType[BIFC_CProductImport::Roof].flags
                                  : BIFC_CProductImport::BIFC_aType[t].flags;
  name = BIFC_CProductImport::BIFC_aType[t].type;
  if (t == BIFC_CProductImport::Wall && p.IsInherit("IfcWallStandardCase")) name = "IfcWallStandardCase";
  const BIFC_CSweptFig::BaseType k = p.RepData() ? p.RepData()->GetSweepBaseKind() : BIFC_CSweptFig::BASE_NONE;
  flags = BIFC_CProductFig::EgaraFlags(row, t, k, p.IsCeiling());
}
}  // namespace

bool BIFC_CProductImport::ToBasic3DFig(const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* out, bool noParts) {
  std::vector<B_FigNode*> own, features, parts;
  if (m_pRepData) ToBasic3DFigMine(parm, &own);
  std::vector<B_CIfcEntity> openings, projections, coverings;
  if (GetOpeningElements(openings)) ToBasic3DFigChildren(openings, true, parm, &features);
  if (GetProjectionElements(projections)) ToBasic3DFigChildren(projections, false, parm, &features);
  if (GetCoveringElements(coverings)) {
    BIFC_CPlacingParm coveringParm = parm;
    if (Project()) coveringParm.m_Attr = Project()->GetImportProductAttr(0x10002);
    ToBasic3DFigChildren(coverings, false, coveringParm, &features);
  }
  if (!noParts) {
    B_CIfcEntity part;
    for (unsigned i = 0; GetPart(i, part); ++i) {
      BIFC_CLogManager scope(part, true);
      BIFC_CProductImport p(part, Project());
      p.ToBasic3DFig(parm, &parts, false);
    }
  }
  uint32_t flags = 0;
  CString name;
  egara(*this, flags, name);
  B_FigNode* result = BIFC_CProductFig::Assemble(own, parts, features, flags, name);
  if (!result) return false;
  BIFC_CProductFig::Place(result, parm.m_Attr, out);
  return true;
}

bool BIFC_CProductImport::ToBasic3DFigMine(const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* own) {
  if (!m_pRepData || !own || !parm.m_pTree) return false;
  m_pRepData->SetSweepVoidsOut(BIFC_CProductFig::VoidsOut(GetPID()));
  uint32_t flags = 0;
  CString name;
  egara(*this, flags, name);
  const size_t before = own->size();
  BIFC_CProductFig::OwnFigures(*m_pRepData, *this, *parm.m_pTree, parm.m_pSheet, parm.m_Attr, flags, name, *own);
  return own->size() > before;
}

bool BIFC_CProductImport::ToBasic3DFigChildren(std::vector<B_CIfcEntity>& children, bool openings,
                                               const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* out) {
  BIFC_CPlacingParm childParm = parm;
  if (openings) childParm.m_Attr.flags |= 0x80000000u;
  bool any = false;
  for (const B_CIfcEntity& child : children) {
    BIFC_CLogManager scope(child, true);
    BIFC_CProductImport c(child, Project());
    if (c.IsCeiling()) continue;
    if (c.ToBasic3DFig(childParm, out, false)) any = true;
    else BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN, "ToBasic3DFigChildren() Failed", -1);
  }
  return any;
}

void BIFC_CProductImport::AttachEgaraAttr(B_FigNode* figure) {
  uint32_t flags = 0;
  CString name;
  egara(*this, flags, name);
  BIFC_CProductFig::AttachEgaraAttr(figure, flags, name);
}

void BIFC_CProductImport::PutInformationTag(B_FigNode* figure, const B_CStdAttr& attr, const char* text) {
  BIFC_CProductFig::PutInformationTag(figure, attr, text);
}

// ---- grids --------------------------------------------------------------------------------------
// The grid lines of an IfcGrid: each straight axis as a line figure (kind 384) in project
// coordinates on the layer of the product's attribute, its tag as a text at its start. Curved
// axes are reported and left out.

bool BIFC_CProductImport::MakeGrid(const BIFC_CPlacingParm& parm) {
  const char* m = "MakeGrid";
  std::vector<B_CIfcEntity> u, v, w;
  if (!GetAttrEntities("UAxes", u)) {
    BIFC_CLogManager::Illegal("BIFC_CProductImport", m, "UAxes Not Exist", 515);
    return false;
  }
  if (!GetAttrEntities("VAxes", v)) {
    BIFC_CLogManager::Illegal("BIFC_CProductImport", m, "VAxes Not Exist", 515);
    return false;
  }
  bool any = MakeGridElems(parm, u);
  any = MakeGridElems(parm, v) || any;
  if (GetAttrEntities("WAxes", w)) any = MakeGridElems(parm, w) || any;
  return any;
}

bool BIFC_CProductImport::MakeGridElems(const BIFC_CPlacingParm& parm, std::vector<B_CIfcEntity>& axes) {
  const char* m = "MakeGridElems";
  bool any = false;
  for (const B_CIfcEntity& e : axes) {
    BIFC_CGridAxis axis;
    if (!axis.InitObject(e)) continue;
    if (axis.AxisCurve.HasCurvePart()) {
      BIFC_CLogManager::Unsupported("BIFC_CProductImport", "CreateOtherWick", "Unsupported Grid Fig Type", 769);
      continue;
    }
    std::vector<BIFC_CVect> pts;
    axis.AxisCurve.GetPolylinePoints(pts, true);
    if (pts.size() != 2) {
      BIFC_CLogManager::Failed("BIFC_CProductImport", m, "sGridAxis.Fig().GetPolylinePoints() Failed", 1);
      continue;
    }
    BIFC_CVect a, b;
    if (!parm.m_pTree || !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, pts[0], a) ||
        !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, pts[1], b))
      continue;
    const tagRPT3 pa = a.RPT3(), pb = b.RPT3();
    if (lchkpos3dPtPt(&pa, &pb) || lfigCmpr0D(a.z) != 0 || lfigCmpr0D(b.z) != 0) {
      BIFC_CLogManager::Illegal("BIFC_CProductImport", m, "vPoints[0] == vPoints[1]", 1);
      continue;
    }
    B_CFormVctPt line;
    line.B_CStdAttr::Copy(parm.m_Attr);
    line.kind = 104;
    line.flags &= ~0x80000000u;
    line.closed = 0;
    line.Add(pa);
    line.Add(pb);
    if (!bobjCreate(parm.m_pSheet, 384, 5, &line, 1)) {
      BIFC_CLogManager::Failed("BIFC_CProductImport", m, "bobjCreate() Failed", 257);
      continue;
    }
    any = true;
    if (!axis.AxisTag.IsEmpty()) {
      B_CFormString tag(static_cast<const char*>(axis.AxisTag));
      tag.attr.Copy(parm.m_Attr);
      tag.attr.kind = 112;
      tag.str.x = pa.x;
      tag.str.y = pa.y;
      bobjCreate(parm.m_pSheet, 112, 5, &tag, 1);
    }
  }
  return any;
}
