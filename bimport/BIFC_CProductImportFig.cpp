// Products of the import run as plain 3-D figures: the product's own solids, its openings,
// projections, coverings and parts, assembled into one result figure.
#include "BIFC_CLogManager.h"
#include "BIFC_CProductFig.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProject.h"
#include "BIFC_CRepresentation.h"
#include "BIFC_CGeometry.h"
#include "bform.h"
#include "bgbwick.h"
#include "figstore.h"
#include "geomkit.h"

namespace {
// The IFC-type record of a product: the flags of its row (a roof's of "IfcRoof") with the bits
// of its kind, and the name of its row ("IfcWallStandardCase" for such a wall).
void egara(const BIFC_CProductImport& p, uint32_t& flags, CString& name) {
  const int t = p.GetFigType();
  // Unknown is 35, one past the last row of BIFC_aType (0 to 34), so it has to leave here before t
  // is used as an index.
  if (t == BIFC_CProductImport::Unknown) {
    flags = 0;
    name = p.B_CIfcEntity::GetType();
    return;
  }
  // Flags and name can come from different rows: a slab for which IsRoof() holds takes the flags
  // of row 15 (Roof) but keeps the name of row 3 (Slab).
  const uint32_t row = p.IsRoof() ? BIFC_CProductImport::BIFC_aType[BIFC_CProductImport::Roof].flags
                                  : BIFC_CProductImport::BIFC_aType[t].flags;
  name = BIFC_CProductImport::BIFC_aType[t].type;
  if (t == BIFC_CProductImport::Wall && p.IsInherit("IfcWallStandardCase")) name = "IfcWallStandardCase";
  const BIFC_CSweptFig::BaseType k = p.RepData() ? p.RepData()->GetSweepBaseKind() : BIFC_CSweptFig::BASE_NONE;
  flags = BIFC_CProductFig::EgaraFlags(row, t, k, p.IsCeiling());
}
}  // namespace

// Collects three lists and lets Assemble join them: the product's own solids, its parts, and its
// features (openings, then projections, then coverings). A product without a representation can
// still give a figure through its parts or features. Parts and children come back through this
// method with noParts false, so a caller's true holds for the top product only.
bool BIFC_CProductImport::ToBasic3DFig(const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* out, bool noParts) {
  std::vector<B_FigNode*> own, features, parts;
  if (m_pRepData) ToBasic3DFigMine(parm, &own);
  std::vector<B_CIfcEntity> openings, projections, coverings;
  if (GetOpeningElements(openings)) ToBasic3DFigChildren(openings, true, parm, &features);
  if (GetProjectionElements(projections)) ToBasic3DFigChildren(projections, false, parm, &features);
  if (GetCoveringElements(coverings)) {
    // Coverings get a copy of the parameters, so that their own attribute does not leak into the
    // parts built below. Without a project they keep the product's attribute.
    BIFC_CPlacingParm coveringParm = parm;
    if (Project()) coveringParm.m_Attr = Project()->GetImportProductAttr(0x10002);
    ToBasic3DFigChildren(coverings, false, coveringParm, &features);
  }
  if (!noParts) {
    B_CIfcEntity part;
    for (unsigned i = 0; GetPart(i, part); ++i) {
      BIFC_CLogManager scope(part, true);
      // Constructing the part already chooses its representation. It is then built with the
      // parent's parm, so it takes the parent's attribute and storey.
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
  // The tree node is tested here because OwnFigures takes it by reference.
  if (!m_pRepData || !own || !parm.m_pTree) return false;
  // This depends on the host product id and must be set before OwnFigures is handed the same
  // representation.
  m_pRepData->SetSweepVoidsOut(BIFC_CProductFig::VoidsOut(GetPID()));
  uint32_t flags = 0;
  CString name;
  egara(*this, flags, name);
  // The list may already hold figures, so success is judged by its growth: from 2 entries to 3 is
  // true, from 2 to 2 is false.
  const size_t before = own->size();
  BIFC_CProductFig::OwnFigures(*m_pRepData, *this, *parm.m_pTree, parm.m_pSheet, parm.m_Attr, flags, name, *own);
  return own->size() > before;
}

bool BIFC_CProductImport::ToBasic3DFigChildren(std::vector<B_CIfcEntity>& children, bool openings,
                                               const BIFC_CPlacingParm& parm, std::vector<B_FigNode*>* out) {
  BIFC_CPlacingParm childParm = parm;
  // The top bit marks the attribute of an opening. It is set on a copy that is passed down the
  // recursion, so the parts of an opening carry it too, while the caller's parm stays unmarked.
  if (openings) childParm.m_Attr.flags |= 0x80000000u;
  bool any = false;
  for (const B_CIfcEntity& child : children) {
    BIFC_CLogManager scope(child, true);
    BIFC_CProductImport c(child, Project());
    // Ceilings are left out without a warning and are not counted as a result. BuzaiCheck passes
    // over them in the same way when it looks at a product's coverings.
    if (c.IsCeiling()) continue;
    // A child without a figure is logged and the loop goes on, so one bad opening does not cost
    // the others.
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
// The grid lines of an IfcGrid: each straight axis as a grid-line figure in project coordinates,
// drawn as the drawing's grid-line settings say (lines and tags on the grid system layers); arcs
// and circles as arc and circle figures on the grid line layer.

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
  // The call stands to the left of || so that it runs even when the U axes gave a line. With any
  // first, the V axes would be skipped.
  any = MakeGridElems(parm, v) || any;
  // W axes are optional, so their absence is not logged, unlike that of U and V.
  if (GetAttrEntities("WAxes", w)) any = MakeGridElems(parm, w) || any;
  return any;
}

bool BIFC_CProductImport::MakeGridElems(const BIFC_CPlacingParm& parm, std::vector<B_CIfcEntity>& axes) {
  const char* m = "MakeGridElems";
  if (!parm.m_pSheet) return false;
  BGB_CZum* zum = parm.m_pSheet->zum;
  BGB_ZumWick settings = BGB_ZumWick::Of(zum);
  // The two system layer names replace those in the settings before LayerAttr looks them up, so
  // these lines must stay ahead of the lookups.
  settings.lineLayer = BGB_CIfLayerSysData(zum, BWICK_SYS_LINE).GetLayerName();
  settings.tagLayer = BGB_CIfLayerSysData(zum, BWICK_SYS_TAG).GetLayerName();
  const B_CStdAttr lineLayer = BGB_ZumWick::LayerAttr(zum, settings.lineLayer, BWICK_KIND);
  const B_CStdAttr tagLayer = BGB_ZumWick::LayerAttr(zum, settings.tagLayer, BWICK_KIND);
  {
    int32_t width = settings.lineWidth;
    // A width reported as peculiar is replaced by that of the line layer. The test works on a
    // 32-bit copy because the settings hold the width in a narrower type.
    if (B_CIfLineWidth(&width).IsPeculiar()) settings.lineWidth = int16_t(lineLayer.lineWidth);
  }
  bool any = false;
  for (const B_CIfcEntity& e : axes) {
    BIFC_CGridAxis axis;
    if (!axis.InitObject(e)) continue;
    if (axis.AxisCurve.HasCurvePart()) {
      any = CreateOtherWick(parm, lineLayer, axis) || any;
      continue;
    }
    std::vector<BIFC_CVect> pts;
    axis.AxisCurve.GetPolylinePoints(pts, true);
    // The straight forms below hold one start and one end, so any other number of points drops the
    // axis.
    if (pts.size() != 2) {
      BIFC_CLogManager::Failed("BIFC_CProductImport", m, "sGridAxis.Fig().GetPolylinePoints() Failed", 1);
      continue;
    }
    BIFC_CVect a, b;
    if (!parm.m_pTree || !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, pts[0], a) ||
        !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, pts[1], b))
      continue;
    const tagRPT3 pa = a.RPT3(), pb = b.RPT3();
    // The ends must differ and both lie at height zero in project coordinates, since the forms
    // below store x and y only.
    if (lchkpos3dPtPt(&pa, &pb) || lfigCmpr0D(a.z) != 0 || lfigCmpr0D(b.z) != 0) {
      BIFC_CLogManager::Illegal("BIFC_CProductImport", m, "vPoints[0] == vPoints[1]", 1);
      continue;
    }
    B_CFormWick line;
    int tagPos = 0;
    // The shared coordinate is stored once, followed by the two ends: (5000, 0) to (5000, 8000)
    // becomes v = {5000, 0, 8000}. The tag position is taken from bits 16 and 17 of the flags, so
    // 0x20000 gives 2.
    if (lfigCmpr0D(pa.x - pb.x) == 0) {
      line.form = BWICK_FORM_VERT;
      line.v[0] = pa.x, line.v[1] = pa.y, line.v[2] = pb.y;
      tagPos = int((settings.flags >> 16) & 3);
    } else if (lfigCmpr0D(pa.y - pb.y) == 0) {
      line.form = BWICK_FORM_HORZ;
      line.v[0] = pa.y, line.v[1] = pa.x, line.v[2] = pb.x;
      tagPos = int(((settings.flags >> 18) & 1) << 1 | ((settings.flags >> 19) & 1));
    } else {
      line.form = BWICK_FORM_SEG;
      line.v[0] = pa.x, line.v[1] = pa.y, line.v[2] = pb.x, line.v[3] = pb.y;
    }
    if (axis.AxisTag.IsEmpty()) {
      line.attr.SetCurrent(BWICK_KIND, zum, 0);
      line.attr.layer = lineLayer.layer;
      line.attr.color = lineLayer.color;
      line.attr.lineType = lineLayer.lineType;
      line.attr.lineWidth = lineLayer.lineWidth;
      line.attr.flags &= ~0x80000000u;
    } else {
      line.tagged = true;
      line.tag = axis.AxisTag;
      line.tagPos = tagPos;
      line.tagHeight = settings.tagHeight;
      line.tagDiameter = settings.tagDiameter;
      line.tagGap = settings.tagGap;
      line.font = settings.font;
      line.lineWidth = settings.lineWidth;
      line.tagAttr.SetDefault(112);
      line.tagAttr.layer = tagLayer.layer;
      line.tagAttr.color = tagLayer.color;
      line.tagAttr.lineType = tagLayer.lineType;
      line.tagAttr.lineWidth = tagLayer.lineWidth;
      line.attr = line.tagAttr;
      line.attr.kind = BWICK_KIND;
    }
    if (!bobjCreate(parm.m_pSheet, BWICK_KIND, BWICK_MODE, &line, 1)) {
      BIFC_CLogManager::Failed("BIFC_CProductImport", m, "bobjCreate() Failed", 257);
      continue;
    }
    any = true;
  }
  return any;
}

// A curved grid axis: an arc (three points and its radius) or a whole circle (its centre and
// radius) on the grid line layer.
bool BIFC_CProductImport::CreateOtherWick(const BIFC_CPlacingParm& parm, const B_CStdAttr& lineLayer,
                                         const BIFC_CGridAxis& axis) {
  const char* kClass = "BIFC_CProductImport";
  const char* m = "CreateOtherWick";
  const BIFC_CFig& fig = axis.AxisCurve;
  const double toMM = BIFC_CGeometry::GetLengthToMM();
  B_CFormVctPt form;
  double radius = 0;
  uint32_t kind;
  // An arc is passed as centre, start and end, in that order, while a circle below passes its
  // centre alone. Each point must convert to project coordinates, or nothing is created.
  if (fig.IsArc()) {
    BIFC_CVect c, s, e, wc, ws, we;
    if (!fig.Get2DArcData(c, s, e, radius)) {
      BIFC_CLogManager::Illegal(kClass, m, "Arc Data Not 2D", 513);
      return false;
    }
    if (!parm.m_pTree || !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, c, wc) ||
        !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, s, ws) ||
        !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, e, we))
      return false;
    kind = 72;
    form.SetCurrent(kind, parm.m_pSheet->zum, 0);
    form.Add(wc.RPT3());
    form.Add(ws.RPT3());
    form.Add(we.RPT3());
  } else if (fig.IsCircle()) {
    BIFC_CVect c, wc;
    if (!fig.Get2DCircleData(c, radius)) {
      BIFC_CLogManager::Illegal(kClass, m, "Circle Data Not 2D", 513);
      return false;
    }
    if (!parm.m_pTree || !BIFC_CRepresentation::ToWorldCoord(*this, *parm.m_pTree, c, wc)) return false;
    kind = 64;
    form.SetCurrent(kind, parm.m_pSheet->zum, 0);
    form.Add(wc.RPT3());
  } else {
    BIFC_CLogManager::Unsupported(kClass, m, "Unsupported Grid Fig Type", 769);
    return false;
  }
  // The radius is scaled by the length factor before it is handed over: with a factor of 1000, 2.5
  // becomes 2500.
  radius *= toMM;
  form.kind = kind;
  form.closed = 0;
  // These values are written after SetCurrent, so the grid line layer prevails over whatever that
  // call has set.
  form.layer = lineLayer.layer;
  form.color = lineLayer.color;
  form.lineType = lineLayer.lineType;
  form.lineWidth = lineLayer.lineWidth;
  // The form holds the address of the local radius, so the object must be created before this
  // method returns.
  form.extra = &radius;
  form.extraSize = sizeof radius;
  if (!bobjCreate(parm.m_pSheet, kind, 5, &form, 1)) {
    BIFC_CLogManager::Failed(kClass, m, kind == 72 ? "bobjCreate(Arc) Failed" : "bobjCreate(Circle) Failed", 257);
    return false;
  }
  return true;
}
