// The member placement object of "bsubset" (see ACC_Bsubset1.h).
#include "ACC_Bsubset1.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "AcmdRootContext.h"
#include "ACC_FigNode.h"
#include "corekit.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACD/ACMDSBST.h"
#include "ACD/AcmdRolb2_Frame.h"
#include "ACD/AcmdRunKind.h"
#include "ACD/ACD_FxLn.h"
#include "ACD/Acmdrolb.h"
#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "AIF_Sub1.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "bziattr.h"
#include "bzicreate.h"
#include "partengine.h"
#include "partindex.h"
#include "stepkit.h"
#include "ventui.h"
#include "zba_xbziparm.h"
#include "zfg_area.h"
#include "zfg_linkin.h"
#include "zfg_hgroupconn.h"
#include "bpg_placegroup.h"
#include "figplace.h"

ACMD_SOURCE_INFO(".\\ACC_Bsubset1");

namespace {

constexpr const char* kAreaCodes[] = {"DSNTKOZIP0", "DSNTBASEO0", "DSNTMOUNT0", "DSNTMSPACE"};

// The straights of the run the member belongs to, along its line: the member and the straights
// joined to it end to end on the same line, and so on.
std::vector<B_FigNode*> straightRun(B_FigNode* member) {
  std::vector<B_FigNode*> run{member};
  const std::vector<ZFG_PortEntry> own = accPortList(member);
  if (own.size() != 2) return run;
  const tagRPT3 a = own[0].point, b = own[1].point;
  const tagRPT3 d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double l2 = d.x * d.x + d.y * d.y + d.z * d.z;
  if (l2 <= 0) return run;
  auto onLine = [&](const tagRPT3& p) {
    const double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) / l2;
    const double fx = a.x + d.x * t - p.x, fy = a.y + d.y * t - p.y, fz = a.z + d.z * t - p.z;
    return fx * fx + fy * fy + fz * fz < 1.0;
  };
  BGB_CZum* zum = bfigGetNodeZum(member);
  for (size_t i = 0; i < run.size() && run.size() < 64; ++i)
    for (const ZFG_PortEntry& e : accPortList(run[i])) {
      if (e.joinedId < 0) continue;
      B_FigNode* n = bfigNode(zum, uint32_t(e.joinedId));
      if (!n || bfigIsAlive(n) != 1 || std::find(run.begin(), run.end(), n) != run.end()) continue;
      if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
      const std::vector<ZFG_PortEntry> ps = accPortList(n);
      if (ps.size() == 2 && onLine(ps[0].point) && onLine(ps[1].point)) run.push_back(n);
    }
  return run;
}

// Whether each of the part's ports lies on the run's line, within its straights (not past an open
// end of the run).
bool portsWithinRun(B_FigNode* part, const std::vector<B_FigNode*>& run) {
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  if (ports.size() != 2) return false;
  for (const ZFG_PortEntry& p : ports) {
    bool inside = false;
    for (B_FigNode* n : run) {
      const std::vector<ZFG_PortEntry> e = accPortList(n);
      if (e.size() != 2) continue;
      const tagRPT3 a = e[0].point, b = e[1].point;
      const tagRPT3 d{b.x - a.x, b.y - a.y, b.z - a.z};
      const double l2 = d.x * d.x + d.y * d.y + d.z * d.z;
      if (l2 <= 0) continue;
      const double t = ((p.point.x - a.x) * d.x + (p.point.y - a.y) * d.y + (p.point.z - a.z) * d.z) / l2;
      const double fx = a.x + d.x * t - p.point.x, fy = a.y + d.y * t - p.point.y, fz = a.z + d.z * t - p.point.z;
      if (fx * fx + fy * fy + fz * fz < 1.0 && t >= 0 && t <= 1) inside = true;
    }
    if (!inside) return false;
  }
  return true;
}

bool bothPortsJoined(B_FigNode* part) {
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  return ports.size() == 2 && ports[0].joinedId >= 0 && ports[1].joinedId >= 0;
}

double levelEntry(int k) { return AGB_sCSys.block.fl[k < 0 ? 0 : (k > 19 ? 19 : k)]; }

int32_t whole(double v) { return int32_t(lfigCmpr0D(v) >= 0 ? v + 0.5 : v - 0.5); }

}  // namespace

void accLoadSubsetRegData(AGB_CSys* sys, CIF_SUBSET_REGDATA* reg) {
  if (!reg->Load(sys->subsetRegData)) reg->Load("100 0 1 0 1 F 0 ZSS0000001");
  if (sys->handOff) {
    std::memcpy(reg->cls, sys->subsetClass, sizeof reg->cls);
    std::snprintf(reg->deskCode, sizeof reg->deskCode, "%s", "ZSS0000008");
  }
}

void accSaveSubsetRegData(AGB_CSys* sys, const CIF_SUBSET_REGDATA& reg) {
  if (sys->handOff) std::memcpy(sys->subsetClass, reg.cls, sizeof reg.cls);
  else sys->subsetRegData = reg.Save();
}

tagRPT3 acsbEndBody(B_FigNode* member, const tagRPT3& end, const tagRPT3& fallback) {
  for (const ZFG_PortEntry& e : accPortList(member))
    if (lchkpos3dPtPt(&e.point, &end) && !lchkpos3dPtPt(&e.body, &e.point)) return e.body;
  return fallback;
}

bool acmdBsubsetIsAreaPart(const char* code) {
  if (!code) return false;
  for (const char* c : kAreaCodes)
    if (strncasecmp(code, c, 10) == 0 && std::strlen(code) == 10) return true;
  return false;
}

bool acmdBsubsetIsInlinePart(const tagZ_BziSrchData& d) {
  // The inline kinds are numbered from 5100 (dampers) to 5300 (flanges); the machine-room end
  // valve (8004) sits on its run as the other valves do.
  const bool inlineKind = (d.kindNo >= 5100 && d.kindNo < 5400) || d.kindNo == 8004;
  return (d.flags & BZI_FLAG_FITTING) && d.ends == 2 && inlineKind &&
         (d.flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND | BZI_FLAG_PIPE));
}

ACC_CBsubset1::ACC_CBsubset1()
    : ZFG_CBziCreateNormal(FIG_KIND_MEMBER, nullptr, &AGB_sCSys.block, nullptr), m_viewPanel(new ACD_Bzi_Denpyo(nullptr, 1)) {}

int acsbChoosePart(ACC_CBsubset1* o) { return o->ChoosePart(); }

void ACC_CBsubset1::ResetPicks() {
  m_refPresent = false;
  m_onMember = nullptr;
  m_continue = nullptr;
  m_continueBefore.clear();
  m_snapMember = nullptr;
  m_snapCount = 0;
}

void acsbAttachWizard(ACC_CBsubset1* o, tagBCD_WIZD_Save* rec) {
  if (rec) {
    // The drawing's current sheet (with its settings) until the first pick gives the member's own.
    if (BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid)) acsbSetSheet(o, zum->firstSheet);
    o->ResetPicks();
    return;
  }
  // The creator reset: no position point, no pick, nothing carried on.
  o->m_posPt.clear();
  o->m_pickCount = 0;
  o->ResetPicks();
}

void acsbSetSheet(ACC_CBsubset1* o, BGB_CSheet* sheet) { o->m_sheet = sheet; }

int acsbIsSleeve(const ACC_CBsubset1* o) {
  return o->m_fitKind == ACC_SBS_FIT_SLEEVE && o->m_sleeveType >= 1 && o->m_sleeveType <= 8 ? 1 : 0;
}

void acsbRefreshBars(ACC_CBsubset1* o) {
  if (o->m_bar && o->m_bar->HasWindow() && o->m_bar->ReadValues()) {
    o->m_W = o->m_bar->m_W;
    o->m_H = o->m_bar->m_H;
  }
  if (o->m_viewPanel && o->m_viewPanel->HasWindow()) o->m_viewPanel->UpdateData(TRUE);
}

int acsbOpenBars(ACC_CBsubset1* o) {
  if (!o->CreatePanels()) return 0;
  if (!o->m_bar) {
    o->m_bar = new ACD_BziSizeDsp();
    o->m_bar->SetRectPtr(&o->m_barRect);
    if (!o->m_bar->Create(ACD_BZISIZEDSP_TEMPLATE, bwndGetMainFrame())) {
      delete o->m_bar;
      o->m_bar = nullptr;
      return 0;
    }
  }
  o->m_bar->m_name = o->m_name;
  o->m_bar->m_code = o->m_code;
  o->m_bar->m_sized = !o->m_area;
  o->m_bar->m_twoSizes = !o->m_round && !o->m_pipe;
  o->m_bar->m_pipe = o->m_pipe;
  o->m_bar->m_longFlex = o->m_longFlex;
  o->m_bar->m_W = o->m_W;
  o->m_bar->m_H = o->m_H;
  o->m_bar->m_height = whole(levelEntry(0));
  o->m_bar->ShowValues();
  o->m_bar->EnableCtl(IDC_BSB_HEIGHT, true);
  o->m_bar->EnableCtl(IDC_BSB_SPIN, true);
  o->m_barPick = 0;
  o->SyncBarIndices();
  o->m_bar->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
  return 1;
}

void acsbShowBars(ACC_CBsubset1* o, int cmd) {
  o->ShowPanels(cmd);
  if (o->m_bar && o->m_bar->HasWindow()) o->m_bar->ShowWindow(cmd);
}

void acsbSetPickPoint(ACC_CBsubset1* o, const tagRPT3& p) { o->SetPickPoint(p); }

ACC_CBsubset1::~ACC_CBsubset1() {
  DestroyPanels();
  delete m_bar;
  delete m_viewPanel;
  delete m_prepared;
}

int ACC_CBsubset1::ReadBar() {
  if (!ValidateBar()) return 0;
  if (m_bar && m_bar->HasWindow()) {
    m_W = m_bar->m_W;
    m_H = m_bar->m_H;
  }
  StoreBarSettings();
  return 1;
}

void ACC_CBsubset1::RefreshBar() {
  if (m_bar && m_bar->HasWindow()) {
    SyncBarIndices();
    m_bar->RedrawPanel();
  }
}

void ACC_CBsubset1::SetHeight(double height) { SetBarFLText(whole(height)); }

tagRPT3 ACC_CBsubset1::PlacePoint(const tagRPT& given) const {
  // An area lies at the level of its first corner.
  const int k = m_area ? 0 : PickLevelIndex();
  return tagRPT3{given.x, given.y, levelEntry(k) - AlignOffset()};
}

void ACC_CBsubset1::SetPickPoint(const tagRPT3& p) {
  // A three-point part lays all its points from the pick; a part laid by its own points lays
  // those after the pick's as its preview showed them.
  if (PlaceThreePointPart(p) >= 0) return;
  if (LaysOwnPoints()) {
    LayPositionPoints(p);
    return;
  }
  tagRPT3 q = p;
  LimitBendReachCopy(&q);
  SetInputPoint(q);
}

void ACC_CBsubset1::SetInputPoint(const tagRPT3& p) {
  const int n = m_pickCount;
  if (n <= 0) return;
  const size_t at = size_t(n - 1);
  if (m_posPt.size() > at) m_posPt.resize(at);
  m_posPt.push_back(p);
  const int dir = AGB_sCSys.block.placeDir;
  const bool centre = AGB_sCSys.block.basePoint == 1, end = AGB_sCSys.block.basePoint == 2;
  if (n == 2 && centre && (dir == 1 || dir == 3 || dir == 4 || dir == 6 || dir == 7) && !m_fixedLevel) {
    const bool sideways = dir == 3 || dir == 4;
    if (!sideways || !(m_class >= 1 && m_class <= 8)) m_posPt[0].z = p.z;
  }
  if (n == 1 && end && (dir == 1 || dir == 6 || dir == 7) && (m_searchKind == 10 || m_searchKind == 20))
    AGB_sCSys.SetAllLevels(p.z);
}

int ACC_CBsubset1::SetInputPointCopy(const tagRPT3& p) {
  const tagRPT3 copy = p;
  SetInputPoint(copy);
  return 1;
}

void ACC_CBsubset1::LimitBendReach(tagRPT* point) const {
  if (!point || m_pickCount != 2 || m_posPt.empty()) return;
  if (std::strcmp(m_code, "DDCTD41L00") != 0 && std::strcmp(m_code, "DDCTD41L06") != 0) return;
  if (AGB_sCSys.block.basePoint != 2 || AGB_sCSys.pointMode == 0) return;
  const double w = AGB_sCSys.block.wh[0][0];
  const tagRPT first{m_posPt[0].x, m_posPt[0].y};
  const double d = lfigLengPtPt(&first, point);
  if (d >= w || lfigCmpr0D(d) <= 0) return;
  point->x = first.x + (point->x - first.x) * w / d;
  point->y = first.y + (point->y - first.y) * w / d;
}

void ACC_CBsubset1::LimitBendReachCopy(tagRPT3* point) const {
  if (!point) return;
  tagRPT p{point->x, point->y};
  LimitBendReach(&p);
  point->x = p.x;
  point->y = p.y;
}

int ACC_CBsubset1::InsertCornerBeforeLast(const tagRPT3& p) {
  if (m_posPt.empty()) return 0;
  m_posPt.insert(m_posPt.end() - 1, p);
  ++m_pickCount;
  return m_pickCount > m_needPicks ? 1 : 0;
}

int ACC_CBsubset1::SetPosPt(size_t i, const tagRPT3& p) {
  if (i >= m_posPt.size()) return 0;
  m_posPt[i] = p;
  return 1;
}

void ACC_CBsubset1::ForgetPicksFrom(int pick) {
  if (pick < 1) pick = 1;
  m_pickCount = pick;
  if (m_posPt.size() > size_t(pick - 1)) m_posPt.resize(size_t(pick - 1));
}

double ACC_CBsubset1::PathLength() const {
  double l = 0;
  for (size_t k = 1; k < m_posPt.size(); ++k) l += lfig3dLengPtPt(&m_posPt[k - 1], &m_posPt[k]);
  return l;
}

int ACC_CBsubset1::ContinuePart(B_FigNode* member, const tagRPT3& end) {
  m_continue = nullptr;
  m_continueBefore.clear();
  if (!m_line || !member || bfigIsAlive(member) != 1) return 0;
  char code[16] = {0};
  if (!zfigBziGetBziCode(member, code) || strncasecmp(code, m_code, sizeof m_code) != 0) return 0;
  // The member's path: its axis without the orientation point that ends it.
  std::vector<tagRPT3> pts = accFigPoints(member);
  if (pts.size() < 3) return 0;
  pts.pop_back();
  if (pts.size() >= size_t(m_needPicks)) return 0;
  if (lchkpos3dPtPt(&pts.front(), &end)) {
    // The path starts at the member's first point: the member's points come reversed.
    m_continueBefore.assign(pts.rbegin(), pts.rend() - 1);
  } else if (lchkpos3dPtPt(&pts.back(), &end)) {
    m_continueBefore.assign(pts.begin(), pts.end() - 1);
  } else {
    return 0;
  }
  m_continue = member;
  return 1;
}

B_FigNode* ACC_CBsubset1::UpdateLastNode() {
  std::vector<tagRPT3> all = m_continueBefore;
  all.insert(all.end(), m_posPt.begin(), m_posPt.end());
  if (all.size() < 2 || all.size() >= size_t(ZFG_AREA_MAX_POINTS)) return nullptr;
  B_CFormVctPt form;
  form.SetDefault(104);
  for (const tagRPT3& p : all) form.Add(p);
  // The orientation point stands above the last point, as the member keeps it.
  form.Add(tagRPT3{all.back().x, all.back().y, all.back().z + 1});
  tagZFG_BziChgRec rec{};
  rec.fig = m_continue;
  rec.mode = 3;
  rec.form = &form;
  if (bobjSend(m_continue, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED) return nullptr;
  return m_continue;
}

namespace {

// The creation frame of a member made of the points.
bool fillFrame(ACD_CRouteFitFrame* f, BGB_CSheet* sheet, const char* code, bool area, bool line, uint8_t runKind,
               int32_t w, int32_t h, const std::vector<tagRPT3>& pts, uint8_t form = 1) {
  if (pts.empty() || pts.size() > size_t(ZFG_AREA_MAX_POINTS)) return false;
  if (!f->Init(sheet, runKind, form, 0)) return false;
  f->SetCode(code);
  f->rec.start = pts[0];
  if (area) {
    // The corners from the start point on; an area has no orientation point.
    if (pts.size() < 2) return false;
    f->rec.segCount = uint8_t(pts.size() >= 2 ? pts.size() - 2 : 0);
    for (size_t k = 1; k < pts.size(); ++k) f->rec.pts[k - 1] = pts[k];
    return true;
  }
  if (pts.size() < 2) return false;
  tagACD_RouteSize s;
  s.size1 = int16_t(w);
  s.size2 = int16_t(h);
  for (int k = 0; k < 4; ++k) f->SetSlot(runKind, k, s);
  // a pipe's second end slots too
  if (runKind == ACD_RUN_PIPE)
    for (auto& p : f->attr.pipe) p = uint16_t(w);
  // A flexible or sheath pipe along a path is made in the one size the bar gives, not in the
  // refrigerant pair the settings carry (a sheath pipe given such a pair is drawn by it).
  if (line && runKind == ACD_RUN_PIPE)
    for (int k = 0; k < 4; ++k) f->attr.refr1[k] = f->attr.refr2[k] = 0;
  // A straight runs from its start to its end, a line member along all its points; the
  // orientation point stands above the start.
  const size_t n = line ? pts.size() : 2;
  f->rec.segCount = uint8_t(n - 1);
  for (size_t k = 1; k < n; ++k) f->rec.pts[k - 1] = pts[k];
  f->rec.pts[n - 1] = tagRPT3{pts[0].x, pts[0].y, pts[0].z + 1};
  return true;
}

}  // namespace

uint8_t ACC_CBsubset1::RunKind() const {
  return m_pipe ? uint8_t(ACD_RUN_PIPE) : m_round ? uint8_t(ACD_RUN_ROUND) : uint8_t(ACD_RUN_RECT);
}

uint8_t ACC_CBsubset1::LineForm() const {
  if (!m_inline || !m_onMember || bfigIsAlive(m_onMember) != 1) return 1;
  return acmdReadMemberAttr(bfigGetNodeZum(m_onMember), m_onMember) == 1 ? 1 : 2;
}

int ACC_CBsubset1::SnapPoint(int16_t zid, const tagRPT& p, tagRPT3 seg[2], B_FigNode** member) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return 0;
  // In a section of an open plan the figures picked show plan members: their ends are the plan
  // member's, measured where the section shows them.
  const tagBGB_Danmen* section = acsbPlanSection(zid);
  BCLB_CPickOut2 pick;
  if (!pick.Set(zid, zum->pickAperture, p)) return 0;
  std::vector<B_FigNode*> seen;
  tagBCLB_PickFig hit;
  double best = -1;
  B_FigNode* snapped = nullptr;
  while (pick.Get(&hit, 0)) {
    if (std::find(seen.begin(), seen.end(), hit.fig) != seen.end()) break;
    seen.push_back(hit.fig);
    if (!hit.fig || !bfigIsAlive(hit.fig) || (hit.fig->kind & 0xFFFF) != FIG_KIND_MEMBER) continue;
    B_FigNode* fig = section ? acsbPlanMember(section, hit.fig) : hit.fig;
    if (!fig) continue;
    for (const ZFG_PortEntry& e : accPortList(fig)) {
      if (e.joinedId >= 0 || e.family != (m_pipe ? 0x2000 : 0x1000)) continue;
      const tagRPT3 shown = section ? acsbPlanToSection(section, e.point) : e.point;
      const tagRPT at{shown.x, shown.y};
      const double d = lfigLengPtPt(&at, &p);
      // within the aperture, or within the duct's own radius of its end
      if (d > std::max(double(zum->pickAperture), e.size1 / 2.0) || (best >= 0 && d >= best)) continue;
      best = d;
      if (seg) {
        seg[0] = e.body;
        seg[1] = e.point;
      }
      if (member) *member = fig;
      snapped = fig;
    }
  }
  if (best < 0) return 0;
  m_snapMember = snapped;
  ++m_snapCount;
  return 1;
}

void acsbResetSnap(ACC_CBsubset1* o) {
  // The member stays the snap member (its vertex values still go with the preview).
  o->m_metNode = nullptr;
  o->m_snapCount = 0;
}

void acsbSetVertexValues(ACC_CBsubset1* o, const std::vector<tagACC_BziVertexValue>* list) { o->m_vertexValues = list; }

tagRPT ACC_CBsubset1::Squared(const tagRPT& p) const {
  if (!m_refPresent) return p;
  tagRPT foot = p;
  if (lptVertToLine(&p, &m_ref[0], &m_ref[1], &foot) != 0) return p;
  return foot;
}

tagRPT* ACC_CBsubset1::ResolvePick(tagRPT* out, const tagRPT* picked, int first) {
  *out = *picked;
  if (first) {
    m_refPresent = false;
    m_onMember = nullptr;
    m_riserPick.reset();
  }
  tagZFG_BziGetSizeParm q;
  q.pt = *picked;
  q.zid = m_zid;
  q.request = 1;
  int16_t hit = first ? zfigBziGetSize(nullptr, 1, 0, &q, nullptr) : int16_t(ZFG_SIZE_NONE);
  acsbRiserBehindEnd(&q, &hit);
  if (first) m_sheetTaken = 0;
  if (hit != ZFG_SIZE_NONE && q.node && bfigIsAlive(q.node) == 1) TakeSheetOf(q.node);
  const bool onSide = hit == ZFG_SIZE_SIDE, atEnd = hit == ZFG_SIZE_END0 || hit == ZFG_SIZE_END;
  if (first) m_otherKind = false;
  // A member of another kind than the part (a round damper on a rectangular duct, a valve on a
  // duct) cannot take the part.
  // (A sleeve or box is made around a run of any kind.)
  const bool sameKind = IsSleeve() || (m_pipe ? q.pipeSize > 0
                                              : m_round ? (q.shape != 2 && q.width > 0 && q.pipeSize == 0)
                                                        : (q.shape == 2 && q.width > 0));
  if ((onSide || atEnd) && q.node && bfigIsAlive(q.node) && !sameKind) m_otherKind = true;
  if ((onSide || atEnd) && q.node && bfigIsAlive(q.node) && sameKind) {
    // On the side: the axis foot, the run's line along the member. At an open end: the end,
    // the line out of the member.
    const tagRPT3 at = onSide ? q.p[0] : q.p[2];
    const tagRPT3 body = onSide ? q.p[0] : acsbEndBody(q.node, q.p[2], q.p[0]);
    const tagRPT3 toward = onSide ? q.p[4] : q.p[2].Add(q.p[2].Sub(body));
    *out = tagRPT{at.x, at.y};
    const tagRPT along{toward.x, toward.y};
    if (!lchkposPtPt(out, &along)) {
      m_ref[0] = *out;
      m_ref[1] = along;
      m_refPresent = true;
    }
    m_onMember = q.node;
    AdoptLevel(at.z, 1);
    // With the pop-in switch off the part keeps the bar's sizes.
    if (AGB_sCSys.popIn == 1) AdoptMemberSizes(q);
  } else if (!first) {
    // A later pick that meets nothing of its own comes onto the run's line.
    *out = Squared(*picked);
  }
  RefreshBar();
  return out;
}

bool ACC_CBsubset1::SetIntoRun(B_FigNode* node) {
  if (!m_onMember || !bfigIsAlive(m_onMember)) {
    ACD_CRouteFitFrame::Join(node);
    return true;
  }
  tagACC_MsgParm50003 link;
  link.flag1 = 1;
  link.nodes = new B_CAEAR<B_FigNode*>(2, 2);
  link.nodes->Add(m_onMember);
  if (bobjSend(node, ZFG_MSG_LINK_IN, &link) == 0) return true;
  // A part across the joint of two straights of the run: its ends cut the straights they fall in
  // and the pieces between go, as for a member moved into a run; undone when it is not joined at
  // both ends.
  const std::vector<B_FigNode*> run = straightRun(m_onMember);
  if (run.size() > 1 && portsWithinRun(node, run)) {
    BFGUR_CMark mark;
    mark.Now(0);
    tagACC_MsgParm50003 moved;
    moved.flag1 = 1;
    moved.word = ZFG_LINKIN_MOVED;
    moved.nodes = new B_CAEAR<B_FigNode*>(uint32_t(run.size()), 4);
    for (B_FigNode* n : run) moved.nodes->Add(n);
    if (bobjSend(node, ZFG_MSG_LINK_IN, &moved) == 0 && bothPortsJoined(node)) return true;
    mark.Wind();
  }
  // The part reaches past the run's end: it is not left standing in the run unjoined.
  ACMD_MARK(__LINE__);
  bobjDelete(node, 0);
  return false;
}

void ACC_CBsubset1::JoinRunGroups(B_FigNode* part) {
  // Both ends joined, facing opposite ways on one line: the part sits in a straight run.
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  if (ports.size() != 2 || ports[0].joinedId < 0 || ports[1].joinedId < 0) return;
  const tagRPT3 v0 = ports[0].point.Sub(ports[0].body), v1 = ports[1].point.Sub(ports[1].body);
  const double l0 = std::sqrt(v0.x * v0.x + v0.y * v0.y + v0.z * v0.z);
  const double l1 = std::sqrt(v1.x * v1.x + v1.y * v1.y + v1.z * v1.z);
  if (lfigCmpr0D(l0) <= 0 || lfigCmpr0D(l1) <= 0) return;
  const double cosine = (v0.x * v1.x + v0.y * v1.y + v0.z * v1.z) / (l0 * l1);
  if (lfigCmpr1D(cosine, -1.0) != 0) return;
  // The second end on the line of the first.
  const tagRPT3 d = ports[1].point.Sub(ports[0].point);
  const tagRPT3 cross{d.y * v0.z - d.z * v0.y, d.z * v0.x - d.x * v0.z, d.x * v0.y - d.y * v0.x};
  if (lfigCmpr0D(std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z) / l0) != 0) return;
  B_FigNode* member = bfigNode(bfigGetNodeZum(part), uint32_t(ports[0].joinedId));
  if (!member || bfigIsAlive(member) != 1) return;
  // The part joins the placement group and the hidden group of the member at its first end.
  BPG_CPlaceGroup::Instance()->SetMode(0);
  bpgPlaceGroupAttrAdd(member, part);
  if (bfigIsConnectBegin()) {
    auto* hidden = new ZFG_CSetHGroupConnect;
    hidden->Set(member, 0);
    hidden->Add(part);
    bfigConnectTblEntry(hidden, 1);
  }
}

double ACC_CBsubset1::PreviewLength(const tagRPT& cursor) const {
  double l = PathLength();
  if (!m_posPt.empty()) {
    const tagRPT3 next = PlacePoint(m_posPt.size() == 1 ? Squared(cursor) : cursor);
    l += lfig3dLengPtPt(&m_posPt.back(), &next);
  }
  return l;
}

int ACC_CBsubset1::PrepareAt(const tagRPT& point, B_FigNode*) {
  if (!m_prepared) m_prepared = new B_CListForm;
  m_prepared->DelAll();
  if (LaysOwnPoints()) {
    // The points laid from the cursor as the point of the current input (squared onto the run's
    // line after the first, as a pick is).
    if (!m_sheet || !BuildPositionPoints(m_pickCount == 2 ? Squared(point) : point)) return -1;
    ACD_CRouteFitFrame f;
    const tagACD_RootContext ctx = acmdRouteOtherCommandContext();
    return FitFrame(m_posPt, &f) && f.Preview(ctx, m_prepared, 1, 0, RunKind()) == 1 ? 0 : -1;
  }
  tagRPT3 next = PlacePoint(m_posPt.size() == 1 ? Squared(point) : point);
  LimitBendReachCopy(&next);
  return PreparePreviewAt(next, m_prepared) == 0 ? 0 : -1;
}

int ACC_CBsubset1::PreparePreview(const tagRPT& cursor, B_CListForm* list) {
  if (PrepareAt(cursor, nullptr) != 0) return 1;
  GetPartFigure(list, 0);
  return 0;
}

int ACC_CBsubset1::PreparePreviewAt(const tagRPT3& next, B_CListForm* list) const {
  if (!list || !m_sheet) return 1;
  std::vector<tagRPT3> pts = m_posPt;
  pts.push_back(next);
  ACD_CRouteFitFrame f;
  // The placement is another command's: its outlines read the route state, no run record or panel.
  const tagACD_RootContext ctx = acmdRouteOtherCommandContext();
  if (m_fitKind != ACC_SBS_FIT_NONE) return FitFrame(pts, &f) && f.Preview(ctx, list, 1, 0, RunKind()) == 1 ? 0 : 1;
  if (!fillFrame(&f, m_sheet, m_code, m_area, m_line, RunKind(), m_W, m_H, pts, LineForm())) return 1;
  // The values a member the path meets keeps at its vertices, laid where the vertices stay
  // (the engine reads the record's entries as its own layout: a point and a value).
  static_assert(sizeof(tagACC_BziVertexValue) == sizeof(ZBA_Vertex) && offsetof(ZBA_Vertex, radius) == offsetof(tagACC_BziVertexValue, value));
  if (m_vertexValues && !m_vertexValues->empty()) {
    f.rec.vertexValues = reinterpret_cast<const ZBA_Vertex*>(m_vertexValues->data());
    f.rec.vertexCount = int32_t(m_vertexValues->size());
  }
  return f.Preview(ctx, list, 1, 0, RunKind()) == 1 ? 0 : 1;
}

B_FigNode* ACC_CBsubset1::CommitStandardLengths() {
  // The pieces the part engine cuts the span into: whole standard lengths, then the rest.
  ACD_CRouteFitFrame f;
  if (!fillFrame(&f, m_sheet, m_code, false, false, RunKind(), m_W, m_H, m_posPt)) return nullptr;
  B_CAEAR<double> lengths(10, 10);
  acmdRouteSplitStandardLengths(f.rec, &lengths, FIG_KIND_MEMBER);
  const tagRPT3 a = m_posPt[0], b = m_posPt[1];
  const double span = lfig3dLengPtPt(&a, &b);
  if (lengths.GetSize() < 2 || lfigCmpr0D(span) <= 0) return nullptr;
  const tagRPT3 u{(b.x - a.x) / span, (b.y - a.y) / span, (b.z - a.z) / span};
  B_FigNode* last = nullptr;
  tagRPT3 from = a;
  double done = 0;
  for (uint32_t i = 0; i < lengths.GetSize(); ++i) {
    // The last piece ends where the user's second point is.
    done += lengths[i];
    const tagRPT3 to = i + 1 == lengths.GetSize() ? b : tagRPT3{a.x + u.x * done, a.y + u.y * done, a.z + u.z * done};
    ACD_CRouteFitFrame piece;
    B_FigNode* n = nullptr;
    if (fillFrame(&piece, m_sheet, m_code, false, false, RunKind(), m_W, m_H, {from, to})) n = piece.Create(nullptr);
    if (!n) {
      // The pieces made so far stay; the rest is not laid.
      ACMD_ERR(__LINE__);
      return last;
    }
    ACD_CRouteFitFrame::Join(n);
    last = n;
    from = to;
  }
  return last;
}

B_FigNode* acsbCommit(ACC_CBsubset1* o) {
  if (o->m_continue && bfigIsAlive(o->m_continue) == 1) {
    // The member carried on takes the whole path; a path it cannot take is made on its own.
    if (B_FigNode* node = o->UpdateLastNode()) {
      ACD_CRouteFitFrame::Join(node);
      return node;
    }
    ACMD_MARK(__LINE__);
  }
  if (o->m_fitKind != ACC_SBS_FIT_NONE) return o->CommitFitting();
  if (o->m_sheet && !o->m_area && !o->m_line && !o->m_inline && o->m_posPt.size() >= 2) {
    // A straight longer than its standard length is laid as a run of pieces.
    if (B_FigNode* last = o->CommitStandardLengths()) return last;
  }
  ACD_CRouteFitFrame f;
  B_FigNode* node = nullptr;
  if (o->m_sheet && !(o->m_inline && o->m_otherKind && AGB_sCSys.popIn == 1) && fillFrame(&f, o->m_sheet, o->m_code, o->m_area, o->m_line, o->RunKind(), o->m_W, o->m_H, o->m_posPt, o->LineForm())) node = f.Create(nullptr);
  if (!node) {
    ACMD_ERR(__LINE__);
    bmsgSet(0x50040025, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return nullptr;
  }
  if (o->m_inline) {
    // With the pop-in switch off the part stands on the run's line, not set into the run.
    if (AGB_sCSys.popIn != 1) return node;
    if (!o->SetIntoRun(node)) {
      bmsgSet(0x50040025, 4, nullptr, 0);
      bmsgDispMsgBox(0);
      return nullptr;
    }
    o->JoinRunGroups(node);
    return node;
  }
  if (!o->m_area) ACD_CRouteFitFrame::Join(node);
  // A long flexible duct keeps the length it was drawn for.
  if (o->m_longFlex) {
    ACC_CMainDataGuard guard(0, 1);
    acmdFlexWriteLength(node, AGB_sCSys.flexLongLength);
  }
  return node;
}
