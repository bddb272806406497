// "rmnt" (see AcmdRmnt.h). Step 501, the bend radius of whole parts: the user selects parts; on
// Enter the sheet "R値変更" opens with a page for each group of parts selected, filled with the
// current R where it is one value, and on OK every part is rebuilt with the new R. Step 502, the
// R at single bends of flexible parts: the user picks the arcs at their bends (each pick adds a
// bend); on Enter the sheet opens with a page per group of flexible part, filled when the bends
// picked are of one part and keep one radius, and on OK each picked bend takes the new R.
#include "AcmdRmnt.h"

#include <cstring>

#include "ACD_PortLabels.h"
#include "ACD_RmPg.h"
#include "ACMDBTR1.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "bsel.h"
#include "bziattr.h"
#include "codekit.h"
#include "bfigelem.h"
#include "figstore.h"
#include "geomkit.h"
#include "zbzi.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRmnt.cpp");

namespace {

constexpr uint32_t kConfirmed = 0x400;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The part's search record; false when its code or the record cannot be had.
bool searchRecord(B_FigNode* node, tagZ_BziSrchData* out) {
  char code[16] = {};
  if (!alive(node) || !zfigBziGetBziCode(node, code)) return false;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return false;
  *out = srch.Data();
  return true;
}

bool secondList(uint8_t category) { return category == 21 || category == 24 || category == 39 || category == 40; }

// The two radii a part keeps in its duct information (float 0 and float 1).
bool ductRadii(B_FigNode* node, float* a, float* b) {
  ZBA_Duct d{};
  if (!acmdQueryAttr(node, BZA_DUCT, &d)) return false;
  *a = d.radius[0];
  *b = d.radius[1];
  return true;
}

struct TwoRKinds {
  int16_t kinds[8];
  int n;
  int16_t port1, port2;
};
constexpr TwoRKinds kTwoR[] = {{{1130, 1131, 1132, 1155, 1238, 1239, 1240, 1248}, 8, 1, 2},
                               {{1133, 1134, 1244, 1245}, 4, 2, 3}};

}  // namespace

int acmdRmntGroupOfShape(uint16_t shape) {
  switch (shape) {
    case ID_DCT_ERUBO:
    case ID_DCT_T_BUNKI:
    case ID_DCT_TATE_BUNKI:
    case ID_DCT_ONEWAY_BUNKI:
    case ID_DCT_BUNKI: return 0;
    case ID_CDCT_ERUBO:
    case ID_CDCT_FREE_ERUBO: return 1;
    case ID_PIPE_FLEX:
    case ACD_SHAPE_SHEATH: return 2;
    case ID_REIF_FLEX: return 3;
    case ID_CDCT_FLEX:
    case ID_CDCT_FREE_FLEX: return 4;
    default: return -1;
  }
}

bool acmdRmntShape(B_FigNode* node, uint16_t* shape) {
  ZBA_Basic b{};
  if (!alive(node) || !acmdQueryAttr(node, BZA_BASIC, &b)) return false;
  *shape = b.kind;
  return true;
}

int acmdRmntPortSize(B_FigNode* node, int port, int16_t* size) {
  int16_t s = 0;
  uint8_t byte = 0;
  if (zfigBziGetKucSize(node, port, &s, &byte, 1) != 1) return 0;
  *size = s;
  return 1;
}

int acmdRmntRadiusPorts(B_FigNode* node, int16_t* port1, int16_t* port2) {
  *port1 = *port2 = 0;
  tagZ_BziSrchData srch{};
  if (!searchRecord(node, &srch)) return 0;
  switch (static_cast<uint16_t>(srch.shapeId)) {
    case ID_DCT_ERUBO:
    case ID_DCT_T_BUNKI:
    case ID_DCT_TATE_BUNKI:
    case ID_CDCT_ERUBO: return 1;
    case ID_DCT_BUNKI:
      for (const TwoRKinds& t : kTwoR)
        for (int i = 0; i < t.n; ++i)
          if (srch.kindNo == t.kinds[i]) {
            *port1 = t.port1;
            *port2 = t.port2;
            return 2;
          }
      return 1;
    default: return 0;
  }
}

int acmdRmntReferenceSizes(B_FigNode* node, int16_t* size1, int16_t* size2) {
  int16_t p1 = 0, p2 = 0, a = 0, b = 0;
  const int kind = acmdRmntRadiusPorts(node, &p1, &p2);
  if (kind == 2) {
    if (!acmdRmntPortSize(node, p1, &a) || !acmdRmntPortSize(node, p2, &b)) return 0;
    *size1 = a;
    *size2 = b;
    return 1;
  }
  if (kind == 1) {
    if (!acmdRmntPortSize(node, 0, &a) || !acmdRmntPortSize(node, 1, &b)) return 0;
    *size1 = a > b ? a : b;
    *size2 = 0;
    return 1;
  }
  if (!acmdRmntPortSize(node, 1, &a)) return 0;
  *size1 = a;
  *size2 = 0;
  return 1;
}

BDP_HTEMP acmdRmntShowPortNumbers(B_FigNode* node) {
  int16_t p1 = 0, p2 = 0;
  if (acmdRmntRadiusPorts(node, &p1, &p2) != 2) return 0;
  const std::vector<B_CFormString> labels = acdPortNumberLabels(node, {p1, p2});
  if (labels.size() != 2) return 0;
  return acdShowNumberLabels(BGB_sCSys.curZid, labels, 0x7F100011);
}

int acmdRmntConvertR(B_FigNode* node, int mode, double* r1, double* r2) {
  int16_t s1 = 0, s2 = 0;
  if (!acmdRmntReferenceSizes(node, &s1, &s2) || s1 == 0) return 0;
  if (mode == 1) {
    *r1 /= s1;
    if (r2) *r2 = s2 ? *r2 / s2 : 0;
  } else {
    *r1 *= s1;
    if (r2) *r2 = s2 ? *r2 * s2 : 0;
  }
  return 1;
}

int acmdRmntReadDuctR(B_FigNode* node, int curvature, double* r1, double* r2) {
  int16_t s1 = 0, s2 = 0;
  if (!acmdRmntReferenceSizes(node, &s1, &s2)) return 0;
  float a = 0, b = 0;
  if (!ductRadii(node, &a, &b)) return 0;
  // A part without a radius of its own reads as no value.
  double v1 = a > 0 ? a : 0, v2 = s2 && b > 0 ? b : 0;
  if (curvature != 1) {
    v1 *= s1;
    v2 *= s2;
  }
  *r1 = v1;
  if (r2) *r2 = v2;
  return 1;
}

int acmdRmntReadPipeFlexR(B_FigNode* node, double* r) {
  ZBA_Pipe p{};
  *r = acmdQueryAttr(node, BZA_PIPE, &p) ? p.radius : 0;
  return 1;
}

int acmdRmntReadRefrigerantR(B_FigNode* node, double* r) {
  ZBA_Route rt{};
  *r = acmdQueryAttr(node, BZA_ROUTE, &rt) ? rt.value40 : 0;
  return 1;
}

int acmdRmntReadFlexDuctR(B_FigNode* node, double* r) {
  float a = 0, b = 0;
  *r = ductRadii(node, &a, &b) && b == -1.0f && a > 0 ? a : 0;
  return 1;
}

namespace {

// The regeneration block of a radius request: the shape test and the port-size query first
// (the sheath and the refrigerant flexible pipe are not asked); false when the part cannot be
// asked.
bool regenBlock(B_FigNode* node, int16_t kind, const void* radii, tagZFG_BziRegenParm* rq) {
  uint16_t shape = 0;
  if (!acmdRmntShape(node, &shape)) return false;
  if (shape != ACD_SHAPE_SHEATH && shape != ID_REIF_FLEX) {
    int16_t size = 0;
    uint8_t byte = 0;
    if (zfigBziGetKucSize(node, 1, &size, &byte, 0) != 1) return false;
  }
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  rq->kind = kind;
  rq->shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  rq->zum = bfigGetNodeZum(node);
  rq->radii = radii;
  return true;
}

}  // namespace

int acmdRmntWritePartR(B_FigNode* node, double r1, double r2) {
  if (r1 == 0) return 1;
  const double radii[2] = {r1, r2 != 0 ? r2 : r1};
  tagZFG_BziRegenParm rq;
  if (!regenBlock(node, ZFG_REGEN_RADIUS, radii, &rq)) return 0;
  if (bobjSend(node, ZFG_MSG_REBUILD, &rq) != 0) {
    ACMD_ERR(0x5CC);
    return 0;
  }
  zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  return 1;
}

// ---- radii at single bends --------------------------------------------------------------------

int acmdRmntBendVertexOfArc(B_FigNode* node, const B_CArc& arc, int32_t* vertex) {
  Z_CBzi part(node, 1);
  const int n = part.GetVectPoiNum();
  std::vector<tagRPT3> p(static_cast<size_t>(n > 0 ? n : 0));
  for (int i = 0; i < n; ++i)
    if (!part.GetVectPoi(i, &p[static_cast<size_t>(i)])) return 0;
  const tagRPT3 mid = arc.MidPt();
  const tagRLINE axis{{arc.centre.x, arc.centre.y}, {mid.x, mid.y}};
  auto plan = [](const tagRPT3& q) { return tagRPT{q.x, q.y}; };
  const tagRPT s = plan(arc.start), e = plan(arc.end);
  for (int i = 1; i + 1 < n; ++i) {
    const tagRPT v = plan(p[static_cast<size_t>(i)]);
    int j = i - 1, k = i + 1;
    for (;;) {
      const tagRPT3 &pv = p[static_cast<size_t>(i)], &pj = p[static_cast<size_t>(j)], &pk = p[static_cast<size_t>(k)];
      if (lfigCmpr1D(pv.z, pj.z) != 0 || lfigCmpr1D(pv.z, pk.z) != 0 || !lchkposPtOnLine(&v, &axis)) break;
      const tagRLINE sideA{v, plan(pj)}, sideB{v, plan(pk)};
      const bool a = lchkposPtOnSeg(&s, &sideA) || lchkposPtOnSeg(&e, &sideA);
      const bool b = lchkposPtOnSeg(&e, &sideB) || lchkposPtOnSeg(&s, &sideB);
      if (a && b) {
        *vertex = i;
        return 1;
      }
      // An end beyond the next point: step past it when the run goes on in line.
      if (!a) {
        if (j == 0) break;
        --j;
      } else {
        if (k == n - 1) break;
        ++k;
      }
    }
  }
  return 0;
}

int acmdRmntBendVertexOfElement(const B_FigElem* elem, B_FigNode* node, int32_t* vertex) {
  B_CForm form;
  if (!elem || !bobjGetForm(elem, &form) || form.Kind() != BFORM_ARC) return 0;
  return acmdRmntBendVertexOfArc(node, form.Arc(), vertex);
}

namespace {

// The base R of a flexible part of a group (2 flexible and sheath pipes, 3 refrigerant flexible
// pipes, 4 flexible ducts).
double baseBendR(B_FigNode* node, int group) {
  double r = 0;
  if (group == 3) acmdRmntReadRefrigerantR(node, &r);
  else if (group == 2) acmdRmntReadPipeFlexR(node, &r);
  else acmdRmntReadFlexDuctR(node, &r);
  return r;
}

// The R of the picked bends of one part: the radius kept at those bends when they all keep the
// same one, else the part's own; 0 (no initial value) for picks on several parts or bends whose
// radii differ.
int commonBendR(double* r, const std::vector<tagACD_RmntBendPick>& list, int group) {
  if (list.size() != 1) return 0;
  const tagACD_RmntBendPick& pick = list[0];
  *r = baseBendR(pick.node, group);
  const std::vector<ZBA_Vertex> kept = acmdQueryAttrList<ZBA_Vertex>(pick.node, BZA_VERTEX);
  if (kept.empty() || pick.vertices.empty()) return 1;
  auto radiusAt = [&](int32_t v) { return v >= 1 && static_cast<size_t>(v) <= kept.size() ? kept[static_cast<size_t>(v) - 1].radius : 0.0; };
  const double first = radiusAt(pick.vertices[0]);
  for (size_t i = 1; i < pick.vertices.size(); ++i)
    if (radiusAt(pick.vertices[i]) != first) return 0;
  if (first != 0) *r = first;
  return 1;
}

}  // namespace

int acmdRmntCommonRefrigerantBendR(double* r, const std::vector<tagACD_RmntBendPick>& list) { return commonBendR(r, list, 3); }
int acmdRmntCommonPipeFlexBendR(double* r, const std::vector<tagACD_RmntBendPick>& list) { return commonBendR(r, list, 2); }
int acmdRmntCommonFlexDuctBendR(double* r, const std::vector<tagACD_RmntBendPick>& list) { return commonBendR(r, list, 4); }

void acmdRmntWriteBendR(const tagACD_RmntBendPick& pick, double r) {
  std::vector<tagACD_RmntVertexR> entries;
  for (int32_t v : pick.vertices) {
    tagACD_RmntVertexR e;
    e.vertex = v;
    e.r = r;
    entries.push_back(e);
  }
  const tagZFG_BendRadii req{static_cast<int32_t>(entries.size()), entries.data()};
  tagZFG_BziRegenParm rq;
  if (!regenBlock(pick.node, ZFG_REGEN_BEND_RADII, &req, &rq)) return;
  bobjSend(pick.node, ZFG_MSG_REBUILD, &rq);
}

void acmdRmntApplyBendR(const std::vector<tagACD_RmntBendPick>& list, double r) {
  if (lfigCmpr0D(r) <= 0) return;
  for (const tagACD_RmntBendPick& pick : list) acmdRmntWriteBendR(pick, r);
}

// ---- step 501 ----------------------------------------------------------------------------------

int acmdRmntCheckPart(B_FigNode* node, void*) {
  if (!alive(node) || bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return 0;
  uint16_t shape = 0;
  if (!acmdRmntShape(node, &shape)) return 0;
  if (shape == ID_PIPE_FLEX) {
    tagZ_BziSrchData srch{};
    return searchRecord(node, &srch) && srch.kindNo != 21900 && srch.kindNo != 21901 ? 1 : 0;
  }
  return acmdRmntGroupOfShape(shape) >= 0 ? 1 : 0;
}

int acmdRmntSelCondParts(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdRmntCheckPart, 1);
  return 0;
}

int acmdRmntSortSelection(std::vector<B_FigNode*> (&lists)[6]) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return 0;
  }
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) {
    uint16_t shape = 0;
    if (!acmdRmntShape(f, &shape)) continue;
    int list = -1;
    switch (acmdRmntGroupOfShape(shape)) {
      case 0: {
        tagZ_BziSrchData srch{};
        list = searchRecord(f, &srch) && secondList(srch.category) ? 1 : 0;
        break;
      }
      case 1: list = 2; break;
      case 2: list = 3; break;
      case 3: list = 4; break;
      case 4: list = 5; break;
      default: break;
    }
    if (list >= 0) lists[list].push_back(f);
  }
  bselGetSelFigEnd(h);
  return 1;
}

namespace {

// The curvature box states of the two duct pages, kept from one run to the next.
int32_t s_curvature[2] = {0, 0};

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

// A length turned into a ratio unless the page took ratios; false when the part's sizes cannot
// be read (the part is then left alone).
bool asRatio(B_FigNode* n, int32_t curvature, double* r1, double* r2) {
  return curvature == 1 || acmdRmntConvertR(n, 1, r1, r2);
}

void partsWork() {
  std::vector<B_FigNode*> L[6];
  if (!acmdRmntSortSelection(L)) return;
  ACD_CRmntSheet sheet("R値変更", nullptr, 0);
  ACD_CRmntPage* const* P = sheet.pages;
  P[0]->curvature = s_curvature[0];
  P[1]->curvature = s_curvature[1];
  const size_t c1 = L[0].size(), c2 = L[1].size(), c3 = L[2].size();
  if (c1 || c2) {
    sheet.used[0] = 1;
    P[0]->sample = c1 ? L[0].back() : L[1].back();
    double a = 0, b = 0;
    if (c1 == 0 && c2 == 1) {
      sheet.twoR = 1;
      if (acmdRmntReadDuctR(L[1][0], P[0]->curvature, &a, &b)) {
        P[0]->r1 = a;
        P[0]->r2 = b;
      }
    } else if (c1 == 1 && c2 == 0 && acmdRmntReadDuctR(L[0][0], P[0]->curvature, &a, &b)) {
      P[0]->r1 = a;
    }
  }
  if (c3) {
    sheet.used[1] = 1;
    P[1]->sample = L[2].back();
    double a = 0, b = 0;
    if (c3 == 1 && acmdRmntReadDuctR(L[2][0], P[1]->curvature, &a, &b)) P[1]->r1 = a;
  }
  int (*const readers[3])(B_FigNode*, double*) = {&acmdRmntReadPipeFlexR, &acmdRmntReadRefrigerantR,
                                                 &acmdRmntReadFlexDuctR};
  for (int k = 0; k < 3; ++k) {
    const std::vector<B_FigNode*>& list = L[3 + k];
    if (list.empty()) continue;
    sheet.used[2 + k] = 1;
    if (list.size() == 1) readers[k](list[0], &P[2 + k]->r1);
  }
  // One two-radius branch piece alone on the first page: its radius ports are numbered beside
  // it while the sheet is open, for the page's two rows.
  BDP_HTEMP numbers = c1 == 0 && c2 == 1 && c3 == 0 && L[3].empty() ? acmdRmntShowPortNumbers(L[1][0]) : 0;
  const INT_PTR confirmed = sheet.DoModal();
  if (numbers) bdspTempDel(&numbers);
  bselExecSelFreeAll();
  if (confirmed != 1) return;
  s_curvature[0] = P[0]->curvature;
  s_curvature[1] = P[1]->curvature;
  for (B_FigNode* n : L[0]) {
    double r = P[0]->r1;
    if (asRatio(n, P[0]->curvature, &r, nullptr)) acmdRmntWritePartR(n, r, 0);
  }
  for (B_FigNode* n : L[1]) {
    double a = P[0]->r1, b = sheet.twoR == 1 ? P[0]->r2 : P[0]->r1;
    if (asRatio(n, P[0]->curvature, &a, &b)) acmdRmntWritePartR(n, a, b);
  }
  for (B_FigNode* n : L[2]) {
    double r = P[1]->r1;
    if (asRatio(n, P[1]->curvature, &r, nullptr)) acmdRmntWritePartR(n, r, 0);
  }
  for (int k = 0; k < 3; ++k) {
    if (P[2 + k]->r1 == 0) continue;
    for (B_FigNode* n : L[3 + k]) {
      bfigAltAttrDel(n, BZA_VERTEX);
      acmdRmntWritePartR(n, P[2 + k]->r1, 0);
    }
  }
}

// The phases of both steps: picks gather in the host selection (with their elements in step
// 502) and Enter ends the selection and runs the step's work.
int32_t selectionPhase(int16_t phase, void (*work)()) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      if (!(BGB_sParmData.eventWord & kConfirmed)) return BCD_TAKE_STAY;
      if (bselGetSelCount(0) == 0) return BCD_ASK_AGAIN;
      work();
      return ACMD_ANS_EXEC;
    }
    case BCD_PHASE_EXEC:
      work();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      // The pick check is one for every command: it goes when this one ends.
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}

int32_t partsPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) { return selectionPhase(phase, &partsWork); }

// The step record of a selection step with one pick input: its arrays, its selection-condition
// callback and its guidance.
struct StepArrays {
  AcmdStepTables<1> tables;
};
tagBCD_WIZD_Save selectionRecord(StepArrays& a, BCD_WizdFunc selStart, int32_t guidance) {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_rmnt, sizeof(tagBCD_WIZD_Save),
                      {.selMode = 5, .selStart = selStart, .selEnd = &acmdSelEndAtLeastOne},
                      {{.kind = 4, .guidance = int16_t(guidance), .selMode = 1}}, a.tables);
  return r;
}

StepArrays s_arrays;
tagBCD_WIZD_Save s_rec = selectionRecord(s_arrays, &acmdRmntSelCondParts, 16696);

}  // namespace

int acmdRmntPartsStep(tagBCD_IF_Item* item) {
  ModeGuard guard;
  // Stepping back drops the parts selected so far, from the host selection too.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) bselExecSelFreeAll();
  return acmdWizardStep(item, &s_rec, partsPhase);
}

// ---- step 502 ----------------------------------------------------------------------------------

int acmdRmntCheckBend(B_FigNode* node, void* picked) {
  if (!alive(node) || (node->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  if (bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return 0;
  uint16_t shape = 0;
  if (!acmdRmntShape(node, &shape)) return 0;
  const auto* elem = static_cast<const B_FigElem*>(picked);
  int32_t vertex = 0;
  if (shape == ID_REIF_FLEX) return acmdRmntBendVertexOfElement(elem, node, &vertex);
  if (shape != ID_PIPE_FLEX && shape != ID_CDCT_FLEX && shape != ID_CDCT_FREE_FLEX) return 0;
  tagZ_BziSrchData srch{};
  if (!searchRecord(node, &srch) || srch.kindNo == 21900 || srch.kindNo == 21901) return 0;
  ZBA_Route route{};
  if (!acmdQueryAttr(node, BZA_ROUTE, &route)) return 0;
  // Any element of such a part is offered, or the outline figures the part is drawn with.
  if (route.option == 1 || (elem && elem->kind == BFIG_ELEM_PART_OUTLINE))
    return acmdRmntBendVertexOfElement(elem, node, &vertex);
  return 0;
}

int acmdRmntSelCondBends(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetPickMode(1, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdRmntCheckBend, 1);
  return 0;
}

void acmdRmntCollectBends(std::vector<tagACD_RmntBendPick>& refrigerant, std::vector<tagACD_RmntBendPick>& pipes,
                          std::vector<tagACD_RmntBendPick>& ducts) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return;
  B_FigNode* f = nullptr;
  B_CAEAR<B_FigElem> elems(10, 10);
  while (bselGetSelFigInf(h, 1, &f, &elems) == 0) {
    tagACD_RmntBendPick pick;
    pick.node = f;
    for (uint32_t i = 0; i < elems.GetSize(); ++i) {
      int32_t v = 0;
      if (acmdRmntBendVertexOfElement(elems.GetAt(i), f, &v)) pick.vertices.push_back(v);
    }
    elems.RemoveAll();
    uint16_t shape = 0;
    if (pick.vertices.empty() || !acmdRmntShape(f, &shape)) continue;
    if (shape == ID_CDCT_FLEX || shape == ID_CDCT_FREE_FLEX) ducts.push_back(std::move(pick));
    else if (shape == ID_REIF_FLEX) refrigerant.push_back(std::move(pick));
    else pipes.push_back(std::move(pick));
  }
  bselGetSelFigEnd(h);
}

namespace {

void bendsWork() {
  ACD_CRmntSheet sheet("R値変更", nullptr, 0);
  std::vector<tagACD_RmntBendPick> B1, B2, B3;
  acmdRmntCollectBends(B1, B2, B3);
  ACD_CRmntPage* const* P = sheet.pages;
  struct Page {
    std::vector<tagACD_RmntBendPick>* list;
    int page;
    int (*common)(double*, const std::vector<tagACD_RmntBendPick>&);
  } const pages[] = {{&B1, 3, &acmdRmntCommonRefrigerantBendR},
                     {&B2, 2, &acmdRmntCommonPipeFlexBendR},
                     {&B3, 4, &acmdRmntCommonFlexDuctBendR}};
  for (const Page& pg : pages) {
    if (pg.list->empty()) continue;
    sheet.used[pg.page] = 1;
    double r = 0;
    if (pg.common(&r, *pg.list) == 1) P[pg.page]->r1 = r;
  }
  const INT_PTR confirmed = sheet.DoModal();
  if (confirmed == 1)
    for (const Page& pg : pages)
      if (!pg.list->empty()) acmdRmntApplyBendR(*pg.list, P[pg.page]->r1);
  bselExecSelFreeAll();
}

int32_t bendsPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  // A start outside element picking drops what the selection held.
  if (phase == BCD_PHASE_START && BGB_sCSel.pickMode == 0) bselExecSelFreeAll();
  return selectionPhase(phase, &bendsWork);
}

StepArrays s_bendArrays;
tagBCD_WIZD_Save s_bendRec = selectionRecord(s_bendArrays, &acmdRmntSelCondBends, 66);

}  // namespace

int acmdRmntBendsStep(tagBCD_IF_Item* item) {
  // Stepping back drops the bends picked so far, from the host selection too.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) bselExecSelFreeAll();
  return acmdWizardStep(item, &s_bendRec, bendsPhase);
}

ACMD_STEP(rmnt, 501, acmdRmntPartsStep);
ACMD_STEP(rmnt, 502, acmdRmntBendsStep);
ACMD_STEP_SOURCE(rmnt);
