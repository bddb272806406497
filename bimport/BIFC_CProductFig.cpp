// Product figures: faces and groups of a product's solids, their IFC-type record, the assembly
// of own, part and feature figures, the error information tag and the incomplete layer.
#include "BIFC_CProductFig.h"
#include <cmath>
#include "BIFC_CLogManager.h"
#include "B_CIfcEntity.h"
#include "bform.h"
#include "bliCAEAR.h"
#include "figregion.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "primkit.h"

namespace {
const char kImport[] = "BIFC_CProductImport";
const char kGrid[] = "BIFC_CGridAxis";

// The product's figure attribute onto a face record (the record keeps its own kind).
void takeAttr(B_CFormVctPt& form, const B_CStdAttr& attr) {
  // These five fields are overwritten in the record, so anything a caller wants to differ must be
  // changed in the attribute first, as OwnFigures does with the flags.
  form.flags = attr.flags;
  form.layer = attr.layer;
  form.color = attr.color;
  form.lineType = attr.lineType;
  form.lineWidth = attr.lineWidth;
}

}  // namespace

const char* const BIFC_CProductFig::kTagLayer = "____IFC_エラー情報タグ";

// ---- the IFC-type record ------------------------------------------------------------------------

bool BIFC_CProductFig::AttachEgaraAttr(B_FigNode* figure, uint32_t flags, const char* typeName) {
  // The flags go into the stream first and the name second, and ReadEgaraAttr loads them in that
  // same order. A null type name is stored as an empty string, so the record has both values.
  if (!figure) return false;
  B_CMemoryStream stream;
  B_CStreamStructSave save(stream);
  if (!bstreamSave(save, flags) || !bstreamSave(save, CString(typeName ? typeName : "")) || stream.n() == 0)
    return false;
  BFG_AttrInfo header;
  // The length is taken only after both saves, because it is the byte count that ReadEgaraAttr
  // later hands to its load stream.
  header.length = stream.n();
  header.kind = kEgaraAttr;
  header.value = 0;
  return bfigAltAttrAdd(figure, &header, stream.p()) == 1;
}

bool BIFC_CProductFig::ReadEgaraAttr(B_FigNode* figure, uint32_t& flags, CString& typeName) {
  // False means no usable record. The flags may already be overwritten when loading the name
  // fails, so callers test the result before they look at them.
  if (!figure) return false;
  BFG_AttrInfo info;
  const void* data = bfigAttr(figure, kEgaraAttr, &info);
  if (!data || info.length == 0) return false;
  B_CMemoryStream stream(data, info.length);
  B_CStreamStructLoad load(stream);
  return bstreamLoad(load, flags) && bstreamLoad(load, typeName);
}

uint32_t BIFC_CProductFig::EgaraFlags(uint32_t rowFlags, int figType, BIFC_CSweptFig::BaseType k, bool ceiling) {
  uint32_t flags = rowFlags;
  // The case numbers are row positions in BIFC_aType (beam is row 4), not host product ids, where
  // a beam is 3 and a slab 4. The kind goes into the low bits that the rows leave zero: a column
  // row 0x01010000 becomes 0x01010001 for a rectangle, 0x01010003 for a circle and 0x01010002 for
  // any other base.
  switch (figType) {
    case 1:   // column
      flags |= k == BIFC_CSweptFig::BASE_RECTANGLE ? 1 : (k == BIFC_CSweptFig::BASE_CIRCLE ? 3 : 2);
      break;
    case 2:   // wall
      // A wall on any base other than these three keeps its row flags unchanged.
      if (k == BIFC_CSweptFig::BASE_RECTANGLE || k == BIFC_CSweptFig::BASE_TRAPEZIUM) flags |= 1;
      else if (k == BIFC_CSweptFig::BASE_ARCW) flags |= 2;
      break;
    case 4:   // beam
      if (k == BIFC_CSweptFig::BASE_RECTANGLE || k == BIFC_CSweptFig::BASE_TRAPEZIUM) flags |= 1;
      break;
    case 5:   // covering
      if (ceiling) flags |= 1;
      break;
    default:
      break;
  }
  return flags;
}

// ---- own figures ----------------------------------------------------------------------------------

bool BIFC_CProductFig::VoidsOut(int32_t pid) {
  // These are host product ids as GetPID returns them, not figure types. A covering that is no
  // ceiling (0x10002) and a product without an id (-1) both give true.
  return !(pid == 1 || pid == 2 || pid == 3 || pid == 4 || pid == 0x10001);
}

void BIFC_CProductFig::OwnFigures(BIFC_CRepresentation& rep, BIFC_CProduct& product, BIFC_CProductTree& tree,
                                  BGB_CSheet* sheet, const B_CStdAttr& attr, uint32_t flags, const char* typeName,
                                  std::vector<B_FigNode*>& own) {
  // The lambda holds references to the representation, product and tree. That is sound because the
  // walk is used only during this call and is not stored.
  OwnFigures(
      rep,
      [&](unsigned step, BIFC_SweptFigList& f, BIFC_PolyhedronList& p) { return rep.GetFig(product, tree, step, f, p); },
      sheet, attr, flags, typeName, own);
}

void BIFC_CProductFig::OwnFigures(BIFC_CRepresentation& rep, const Walk& walk, BGB_CSheet* sheet,
                                  const B_CStdAttr& attr, uint32_t flags, const char* typeName,
                                  std::vector<B_FigNode*>& own) {
  const char* m = "ToBasic3DFigMine";
  B_CStdAttr faceAttr = attr;
  // The bit is cleared in a copy used for the faces alone; the caller's attribute stays as it was.
  faceAttr.flags &= ~0x40000000u;
  // A walk has one group per item; a representation of more items than this is no model.
  constexpr unsigned kMaxSteps = 100000;
  for (unsigned step = 0; step < kMaxSteps; ++step) {
    BIFC_SweptFigList figures;
    BIFC_PolyhedronList solids;
    const int r = walk(step, figures, solids);
    // A negative result is the normal end of the walk. Zero means this step failed: it is logged
    // and the next step still runs, so one bad item does not cost the product its other solids.
    if (r < 0) break;
    if (r == 0) {
      BIFC_CLogManager::Failed(kImport, m, "m_pRepItem->GetFig()", 259);
      continue;
    }
    // Only result 1 brings figures that need sweeping. Their solids are appended to the same list,
    // so the loop below treats swept and ready-made solids alike.
    if (r == 1) {
      for (const BIFC_CSweptFigP& fig : figures) {
        // The sweep writes straight into the new last element, which is removed again on failure
        // so that no half-built solid is turned into faces.
        solids.emplace_back();
        if (!BIFC_CRepresentation::SweepP2Polyhedron(fig, solids.back())) {
          BIFC_CLogManager::Failed(kImport, m, "SweepP2Polyhedron()", 514);
          solids.pop_back();
        }
      }
    }
    for (const BIFC_Polyhedron& solid : solids) {
      std::vector<B_FigNode*> faces;
      for (const BIFC_Face& face : solid) {
        B_CFormVctPt form;
        takeAttr(form, faceAttr);
        // A two-dimensional point has no height of its own and is put at z = 0.
        for (const BIFC_CVect& p : face) form.Add(tagRPT3{p.x, p.y, p.Dim() == 2 ? 0 : p.z});
        B_FigNode* f = bobjCreate(sheet, FIG_KIND_FACE, 5, &form, 1);
        // A face that cannot be created is logged and left out; the solid is still grouped from
        // the remaining faces.
        if (!f) {
          BIFC_CLogManager::Failed(kImport, m, "bobjCreate()", 257);
          continue;
        }
        faces.push_back(f);
      }
      // A solid without a single face skips the grouping call and takes the same failure path as a
      // failed grouping.
      B_FigNode* group = faces.empty() ? nullptr : bobjGroup(FIG_KIND_GROUP, static_cast<int>(faces.size()), faces.data());
      if (!group) {
        BIFC_CLogManager::Failed(kImport, m, "bobjGroup()", 257);
        // Without a group nothing else refers to these faces, so they are deleted here, last
        // created first, or they would stay in the sheet as loose figures.
        for (auto it = faces.rbegin(); it != faces.rend(); ++it) bobjDelete(*it, 0);
        continue;
      }
      // The record goes on the group, not on its faces. Its result is not tested: a figure is kept
      // even if the record could not be stored.
      AttachEgaraAttr(group, flags, typeName);
      own.push_back(group);
    }
  }
  // Asked once after the loop, so the sentence is added at most once per call, even when the walk
  // gave no solid.
  CString text;
  if (rep.GetErrorLogString(text)) BIFC_CLogManager::AddUserInfo(text);
}

// ---- assembly -------------------------------------------------------------------------------------

B_FigNode* BIFC_CProductFig::Assemble(std::vector<B_FigNode*>& own, std::vector<B_FigNode*>& parts,
                                      std::vector<B_FigNode*>& features, uint32_t flags, const char* typeName) {
  auto attachAll = [](B_FigNode* result, const std::vector<B_FigNode*>& lists) {
    bool any = false;
    for (B_FigNode* f : lists) {
      // When a lone part serves as the result, it is also a member of the parts list and must not
      // be attached to itself.
      if (f == result) continue;
      baltDetach(f);
      if (baltAttach(result, f, 2)) any = true;
    }
    return any;
  };
  B_FigNode* result = nullptr;
  // One own figure with two parts and a feature becomes the result with three figures attached.
  // With no own figure, a single part takes that role and keeps the record it already has.
  if (own.size() == 1 || (own.empty() && parts.size() == 1)) {
    result = own.size() == 1 ? own.front() : parts.front();
    bool attached = attachAll(result, parts);
    // The call stands before the "||" on purpose: the other way round, features would be skipped
    // whenever a part had been attached.
    attached = attachAll(result, features) || attached;
    if (attached) bdspDspRefresh(result, 0xFFFF);
  } else if (!own.empty() || !parts.empty()) {
    // The group receives features first, then parts, then own figures.
    std::vector<B_FigNode*> all(features);
    all.insert(all.end(), parts.begin(), parts.end());
    all.insert(all.end(), own.begin(), own.end());
    result = bobjGroup(FIG_KIND_GROUP, static_cast<int>(all.size()), all.data());
    if (result)
      AttachEgaraAttr(result, flags, typeName);
    else
      BIFC_CLogManager::Failed(kImport, "ToBasic3DFig", "bobjGroup()", 257);
  }
  // Reached when grouping failed and also when there are only features, which cannot form a result
  // alone. The lists are emptied after deletion so that the caller holds no pointers to deleted
  // figures.
  if (!result) {
    for (std::vector<B_FigNode*>* list : {&features, &parts, &own})
      for (auto it = list->rbegin(); it != list->rend(); ++it) bobjDelete(*it, 0);
    features.clear();
    parts.clear();
    own.clear();
  }
  return result;
}

void BIFC_CProductFig::Place(B_FigNode* result, const B_CStdAttr& attr, std::vector<B_FigNode*>* out) {
  if (!result) return;
  CString tag;
  // The check also fills the tag text, so it has to run before the tag is drawn.
  const bool tagged = BIFC_CLogManager::CheckItemLogInfo(tag);
  if (tagged) PutInformationTag(result, attr, tag);
  // With a list given, the figure is handed over on its present layer; the layer change below
  // applies only to calls without one.
  if (out) {
    out->push_back(result);
    return;
  }
  if (!tagged) return;
  B_CStdAttr a = attr;
  // A layer named "A" gives "A(不完全)". The name is set on a copy of the attribute, whose layer
  // number is then sent to the figure.
  const CString name = a.LayerIF().GetLayerName() + "(" + "不完全" + ")";
  B_CStdAttr incomplete = attr;
  incomplete.LayerIF().SetEntity(1, name, a.LayerIF().GetApliNo());
  BFG_LayerChoice choice;
  choice.number = incomplete.layer;
  bobjSend(result, FIG_MSG_SET_LAYER, &choice);
}

namespace {

// The first face of the figure that is shown and lies in no opening (a member whose IFC-type
// record carries the opening's flags), or null.
B_FigNode* firstSolidFace(B_FigNode* node) {
  uint32_t flags = 0;
  CString type;
  // The value is the row flags of IfcOpeningElement, to which EgaraFlags adds no bits, so an exact
  // comparison works. The whole branch below such a figure is skipped.
  if (BIFC_CProductFig::ReadEgaraAttr(node, flags, type) && flags == 0x00060000u) return nullptr;
  // The low 16 bits of the handle id hold the figure kind. A temporary face is not returned, but
  // its children are still searched.
  if ((bfigHandleID(node) & 0xFFFF) == FIG_KIND_FACE && !(node->kind & STDATTR_TEMPORARY)) return node;
  B_CAEAR<B_FigNode*> children(8, 8);
  bfigGetChildren(node, &children);
  for (uint32_t i = 0; i < children.count; ++i)
    if (B_FigNode* f = firstSolidFace(children.data[i])) return f;
  return nullptr;
}

}  // namespace

B_FigNode* BIFC_CProductFig::PutInformationTag(B_FigNode* figure, const B_CStdAttr& attr, const char* text) {
  if (!figure) return nullptr;
  BGB_CSheet* sheet = bfigGetNodeSheet(bfigNodeFounder(figure));
  if (!sheet) return nullptr;
  // The tag stands at the right end of the longest side of the figure's plan outline.
  BFG_CRegionList plan, front, side;
  B_CAEAR<uint32_t> connected(2, 2);
  tagBFG_FigOutline outline;
  outline.tolerance = 5.0;
  outline.connected = &connected;
  outline.plan = &plan;
  outline.front = &front;
  outline.side = &side;
  tagRPT at{};
  // Of (0,0) and (10,0) this picks (10,0); with equal x, as in (10,5) and (10,2), the lower point
  // (10,2).
  auto rightEnd = [](const tagRPT& a, const tagRPT& b) {
    const int c = lfigCmpr1D(a.x, b.x);
    if (c != 0) return c > 0 ? a : b;
    return a.y <= b.y ? a : b;
  };
  if (bobjSend(figure, FIG_MSG_OUTLINE, &outline) != 0) {
    // No outline: the lower right corner of the figure's reduced area.
    tagRAREA area;
    if (bfigDietArea(figure, &area)) at = {area.x2, area.y1};
  } else {
    const B_CEntRegion& r = outline.overall;
    const int n = r.GetNum();
    // An open chain of n points has n - 1 sides. Any other region is closed, and the modulo below
    // joins the last point to the first: with four points, side 3 runs from r[3] to r[0].
    const int sides = r.GetType() == BENT_REGION_CHAIN ? n - 1 : n;
    bool have = false;
    tagRPT keptA{}, keptB{};
    double keptLen = 0;
    for (int i = 0; i < sides; ++i) {
      const tagRPT a{r[i].x, r[i].y}, b{r[(i + 1) % n].x, r[(i + 1) % n].y};
      const double len = lfigLengPtPt(&a, &b);
      if (lfigCmpr0D(len) == 0) continue;
      // With a kept length of 100, a side of 101.5 replaces it, one of 98 is dropped, and one of
      // 99.5 counts as equal and is decided by position.
      bool take = !have || len >= keptLen * 1.01;
      if (!take && len > keptLen * 0.99) {
        // Lengths within one per cent: the side whose right end lies further right (then lower).
        const tagRPT e = rightEnd(a, b), k = rightEnd(keptA, keptB);
        const int c = lfigCmpr1D(e.x, k.x);
        take = c > 0 || (c == 0 && lfigCmpr1D(e.y, k.y) < 0);
      }
      if (take) {
        keptA = a;
        keptB = b;
        keptLen = len;
        have = true;
      }
    }
    // If every side had zero length, the first outline point serves instead.
    if (have) at = rightEnd(keptA, keptB);
    else if (n > 0) at = {r[0].x, r[0].y};
    // An outline that is a box stands only near the figure: the figure must be found at the
    // tag's point, else the tag goes to the first point of the figure's first face.
    tagRAREA extent;
    if (r.GetType() == BENT_REGION_BOX && r.GetArea(&extent)) {
      // The test box reaches 1/200 of the extent to each side: for an outline 2000 by 1000 it is
      // 20 wide and 10 high, centred on the tag point.
      const double dx = extent.Width() / 200, dy = extent.Height() / 200;
      B_CEntRegion box;
      box.Add(at.x - dx, at.y - dy);
      box.Add(at.x + dx, at.y - dy);
      box.Add(at.x + dx, at.y + dy);
      box.Add(at.x - dx, at.y + dy);
      if (bobjSend(figure, FIG_MSG_HIT_TEST, &box) != FIG_MSG_HIT)
        if (B_FigNode* face = firstSolidFace(figure)) {
          B_CFormVctPt form;
          if (bobjGetForm(face, &form) && form.GetNum() > 0) at = {form.GetPt(0).x, form.GetPt(0).y};
        }
    }
  }
  B_CFormString s(text ? text : "");
  // This assignment replaces the whole text attribute, so position and frame flag must be set
  // after it.
  s.str = BGB_sCSys.word.GetStringAttr(0);
  s.str.x = at.x;
  s.str.y = at.y;
  s.str.flags |= BSTR_FRAME;
  // Only the application number is taken from the product's attribute; colour and layer name are
  // the same for every tag.
  B_CStdAttr a = attr;
  s.attr.ColorIF().StandardColorNo(1);
  s.attr.LayerIF().SetEntity(1, kTagLayer, a.LayerIF().GetApliNo());
  return bobjCreate(sheet, FIG_KIND_TEXT, 5, &s, 1);
}

// ---- grid axes ------------------------------------------------------------------------------------

bool BIFC_CGridAxis::InitObject(const B_CIfcEntity& entity) {
  const char* m = "InitObject";
  B_CIfcEntity curve;
  // The curve and SameSense are required, and the member's default of true does not stand in for a
  // missing SameSense. After a false return the object may be partly filled.
  if (!entity.GetAttrEntity("AxisCurve", curve)) {
    BIFC_CLogManager::Illegal(kGrid, m, "AxisCurve Not Exist", 515);
    return false;
  }
  // A result below 60 counts as failure.
  if (AxisCurve.SetObject(curve) < 60) {
    BIFC_CLogManager::Illegal(kGrid, m, "m_AxisCurve.SetObject() Failed", 1);
    return false;
  }
  if (!entity.GetAttr("SameSense", SameSense)) {
    BIFC_CLogManager::Illegal(kGrid, m, "SameSense Not Exist", 515);
    return false;
  }
  // The tag is optional: its result is ignored and an axis without one is accepted.
  entity.GetAttr("AxisTag", AxisTag);
  return true;
}
