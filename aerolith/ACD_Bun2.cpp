// The branch source run.
#include "ACD_Bun2.h"

#include <cmath>
#include <cstring>

#include "ACD_Bun1.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "lline_side.h"
#include "zmfmaster.h"

// Holds one picked duct or pipe and answers for its class, axis, height, usage and sizes. A pick
// loads the node into the part first, because the link refresh and the joint test after it both
// read the part. The axis joins the part's own vector points with outer points, taken from the
// link answer or from requested extensions, and the plan segment, angle and segment classification
// build on it. Reset and destroy release the link data and the extensions.
ACD_CBunkiSrcRun::ACD_CBunkiSrcRun() { acdBunkiRunReset(this); }

ACD_CBunkiSrcRun::~ACD_CBunkiSrcRun() { acdBunkiRunDestroy(this); }

namespace {

tagRPT3 vect(const ACD_CBunkiSrcRun* run, int i) {
  tagRPT3 p{};
  run->part.GetVectPoi(i, &p);
  return p;
}

double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

int acdBunkiRunPick(ACD_CBunkiSrcRun* run, double x, double y, B_FigNode* node) {
  run->pickPt = {x, y};
  run->node = node;
  run->part.SetNode(node);
  acdBunkiRunRefreshLink(run);
  run->jointKind = acdBunkiRunJointKindTest(run, 1);
  return 1;
}

void acdBunkiRunRefreshLink(ACD_CBunkiSrcRun* run) {
  if (!run->node) return;
  // The old link data is released before the record is overwritten, since the assignment would
  // lose what it refers to.
  zfigBziLinkInfoFree(&run->link);
  run->link = ZFG_BziLinkInfo{};
  // A nonzero answer counts as failure: whatever was filled in is released and the vector points
  // stand in for the link points, so the axis then has no length beyond the part.
  if (bobjSend(run->node, ZFG_MSG_LINK_INFO, &run->link) != 0) {
    zfigBziLinkInfoFree(&run->link);
    run->link = ZFG_BziLinkInfo{};
    run->link.pt[0] = vect(run, 0);
    run->link.pt[1] = vect(run, 1);
  }
}

void acdBunkiRunReset(ACD_CBunkiSrcRun* run) {
  run->node = nullptr;
  run->pickPt = {0, 0};
  run->part.Clear();
  acdBunkiRunFreeExt(run);
  zfigBziLinkInfoFree(&run->link);
  run->link = ZFG_BziLinkInfo{};
  run->jointKind = 0;
}

void acdBunkiRunDestroy(ACD_CBunkiSrcRun* run) {
  acdBunkiRunFreeExt(run);
  zfigBziLinkInfoFree(&run->link);
  run->link = ZFG_BziLinkInfo{};
  run->part.Clear();
  run->node = nullptr;
}

void acdBunkiRunFreeExt(ACD_CBunkiSrcRun* run) {
  run->startExt.reset();
  run->endExt.reset();
}

uint8_t acdBunkiRunClass(const ACD_CBunkiSrcRun* run) {
  // A run without a node also reports pipe, so code that needs a real part must test the node
  // itself, as the joint test does.
  if (!run->node) return ACD_BUNKI_PIPE;
  if (run->part.IsRectDuct()) return ACD_BUNKI_RECT;
  if (run->part.IsRoundDuct()) return ACD_BUNKI_ROUND;
  const uint32_t f = run->part.GetFlag();
  if ((f & 0x8) && !(f & 0x29000)) return ACD_BUNKI_PIPE;
  return ACD_BUNKI_OTHER;
}

tagACD_BunkiAxis acdBunkiRunAxis(const ACD_CBunkiSrcRun* run) {
  tagACD_BunkiAxis a;
  a.pt[0] = vect(run, 0);
  a.pt[1] = vect(run, 1);
  // A requested extension outranks the link point. Entries 2 and 3 are the outer ends, while 0 and
  // 1 stay the part's own.
  a.pt[2] = run->startExt ? *run->startExt : run->link.pt[0];
  a.pt[3] = run->endExt ? *run->endExt : run->link.pt[1];
  return a;
}

double acdBunkiRunHeight(const ACD_CBunkiSrcRun* run) { return acdBunkiRunAxis(run).pt[0].z; }

tagRSEG acdBunkiRunPlanSeg(const ACD_CBunkiSrcRun* run) {
  const tagACD_BunkiAxis a = acdBunkiRunAxis(run);
  return tagRSEG{{a.pt[2].x, a.pt[2].y}, {a.pt[3].x, a.pt[3].y}};
}

double acdBunkiRunAngle(const ACD_CBunkiSrcRun* run) {
  const tagRSEG s = acdBunkiRunPlanSeg(run);
  return lfigGetPtPtAng(&s.s, &s.e);
}

// Works on the part's own vector points, not on the extended axis. When the slope test fails, z is
// still set, to the height of vector point 0, and false is returned.
bool acdBunkiRunHeightAt(const ACD_CBunkiSrcRun* run, const tagRPT& p, double* z) {
  tagRPT3 a = vect(run, 0), b = vect(run, 1);
  const tagRVCT3 seg{a, b};
  *z = a.z;
  if (!zlmGetKobai2(&seg)) return false;
  // x is the parameter unless both ends share it, which would divide by zero; then y serves. From
  // (0, 0, 100) to (1000, 0, 300), x = 250 gives 150, and x = 1500 is not clamped but gives 400.
  if (lfigCmpr1D(a.x, b.x) != 0) {
    if (a.x > b.x) std::swap(a, b);
    *z = a.z + (b.z - a.z) * (p.x - a.x) / (b.x - a.x);
  } else if (lfigCmpr1D(a.y, b.y) != 0) {
    if (a.y > b.y) std::swap(a, b);
    *z = a.z + (b.z - a.z) * (p.y - a.y) / (b.y - a.y);
  } else {
    *z = a.z;
  }
  return true;
}

// Answers 5 for the run's direction and 6 for the opposite one. Otherwise 1 or 2 means p2 is
// nearer the run's line than p1, and 3 or 4 that it is not; the even code is the right-angled
// case. For a run along the x axis, p1 (500, 300) and p2 (500, 100) give 2, and swapped they give
// 4.
int acdBunkiRunClassifySeg(const ACD_CBunkiSrcRun* run, const tagRPT& p1, const tagRPT& p2, int mode) {
  const tagRSEG r = acdBunkiRunPlanSeg(run);
  const double runAng = lfigGetPtPtAng(&r.s, &r.e);
  double d = lfigGetPtPtAng(&p1, &p2) - runAng;
  if (lfigCmpr0D(d) == 0) return 5;
  d = lfigNormlzAng(d);
  if (lfigCmprAng(d, 0) == 0) return 5;
  if (lfigCmprAng(d, 180) == 0) return 6;
  const tagRLINE runLine{r.s, r.e};
  double c[3];
  if (!lfigCoeffLine1(&runLine, c)) return 0;
  const bool square = lfigCmprAng(d, 90) == 0 || lfigCmprAng(d, 270) == 0;
  // Whether the segment p1-p2 reaches across the run's line, and which end is nearer to it.
  if (lchkposPtPtLine(&p1, &p2, c, 1)) {
    // Here the distances are not compared; the mode picks the pair of codes, and a mode other than
    // 0 or 1 gives 0.
    if (mode == 0) return square ? 2 : 1;
    if (mode != 1) return 0;
    return square ? 4 : 3;
  }
  if (lfigLengPtLine(&p2, c) < lfigLengPtLine(&p1, c)) return square ? 2 : 1;
  return square ? 4 : 3;
}

std::string acdBunkiRunUsageName(const ACD_CBunkiSrcRun* run) {
  const ZGB_CShoki* s = run->node ? run->part.GetShoki() : nullptr;
  const int16_t u = run->node ? run->part.GetBziYoto() : -1;
  if (!s || u < 0) return "";
  const uint8_t cls = acdBunkiRunClass(run);
  // strnlen bounds the read, so a name that fills its field without a terminator is still taken
  // correctly.
  auto text = [](const char* name, size_t size) { return std::string(name, strnlen(name, size)); };
  if (cls == ACD_BUNKI_RECT || cls == ACD_BUNKI_ROUND)
    return u <= 19 ? text(s->ductYoto[u].name, sizeof s->ductYoto[u].name) : "";
  return u <= 59 ? text(s->pipeYoto[u].name, sizeof s->pipeYoto[u].name) : "";
}

uint8_t acdBunkiRunUsageCode(const ACD_CBunkiSrcRun* run) {
  const ZGB_CShoki* s = run->part.GetShoki();
  const int16_t u = run->part.GetBziYoto();
  // 254 means no usage code: no settings, a negative index, or one past the table's last entry (19
  // for ducts, 59 for the rest).
  if (!s || u < 0) return 254;
  const uint8_t cls = acdBunkiRunClass(run);
  if (cls == ACD_BUNKI_RECT || cls == ACD_BUNKI_ROUND) return u <= 19 ? static_cast<uint8_t>(s->ductYoto[u].code) : 254;
  return u <= 59 ? static_cast<uint8_t>(s->pipeYoto[u].code) : 254;
}

void acdBunkiRunSizes(const ACD_CBunkiSrcRun* run, int16_t* w, int16_t* h, int16_t* d, int16_t* pipe) {
  *w = *h = *d = *pipe = 0;
  if (!run->node) return;
  const uint32_t f = run->part.GetFlag();
  if ((f & 0x2) && !(f & 0x9000)) {
    *w = run->part.GetDdctSizeW();
    *h = run->part.GetDdctSizeH();
    *d = *w;
  }
  // This runs after the block for bit 0x2, so with both bits set this size replaces the width
  // stored in d.
  if ((f & 0x4) && !(f & 0x9000)) *d = run->part.GetDspiSize();
  if ((f & 0x8) && !(f & 0x29000)) *pipe = run->part.GetPipeSize();
}

int32_t acdBunkiRunJointKindTest(ACD_CBunkiSrcRun* run, int flag) {
  // Flag 0 returns the result stored by the last pick, without reading the master again.
  if (flag == 0) return run->jointKind;
  // A cast-iron pipe run: its pipe kind is listed in the straight-pipe master as a cast-iron
  // pipe ("CIP"), and its usage joins it by one of the cast-iron joint families.
  if (!run->node || acdBunkiRunClass(run) != ACD_BUNKI_PIPE) return 0;
  char code[16] = {};
  // The comparison below uses characters 4 to 7 of the code, so a shorter one cannot match:
  // ABCDEFGH is looked up as EFGH.
  if (!run->part.GetBuzaiCode(code) || std::strlen(code) < 8) return 0;
  ZMF_CTyokukanMasterArr kinds;
  if (!zmfReadTyokuMaster(&kinds)) return 0;
  bool castIron = false;
  for (uint32_t i = 0; i < kinds.count && !castIron; ++i) {
    const tagZMF_TyokukanMaster& k = kinds[i];
    castIron = std::strncmp(k.code, code + 4, 4) == 0 && std::strcmp(k.pipeSymbol, "CIP") == 0;
  }
  const int16_t u = run->part.GetBziYoto();
  const ZGB_CShoki* s = run->part.GetShoki();
  if (!castIron || !s || u < 0 || u > 59) return 0;
  char family[5];
  std::memcpy(family, s->pipeYoto[u].jointFamily, 5);
  // The fifth byte is overwritten with the terminator, so strcmp stays inside the buffer and just
  // four characters count.
  family[4] = 0;
  for (const char* f : {"JCDM", "JCNM", "JCWF", "JCDK", "JCS2", "JCDS"})
    if (std::strcmp(family, f) == 0) return 1;
  return 0;
}

int acdBunkiRunRequestExt(ACD_CBunkiSrcRun* run, const tagRPT3& point, int choiceCode, uint8_t kind) {
  const tagRPT3 v0 = vect(run, 0), v1 = vect(run, 1);
  const double len = planDist(v0, v1);
  // A vertical part has no length in plan, hence no direction to extend along, and the division by
  // len squared below would fail.
  if (lfigCmpr0D(len) == 0) return 0;
  // Position of the point along the part: within, before vector point 0 (start side) or beyond
  // vector point 1 (end side).
  const double t = ((point.x - v0.x) * (v1.x - v0.x) + (point.y - v0.y) * (v1.y - v0.y)) / (len * len);
  // For a part from x = 0 to 1000, x = 400 gives t = 0.4 and needs no extension, 1200 gives 1.2
  // (end side) and -300 gives -0.3 (start side). The tolerance keeps rounding at the ends from
  // creating one.
  if (t >= -1e-9 && t <= 1 + 1e-9) return 1;
  const bool startSide = t < 0;
  std::unique_ptr<tagRPT3>& ext = startSide ? run->startExt : run->endExt;
  const tagRPT3 r = startSide ? v1 : v0;
  // A new extension starts at the opposite vector point r, at distance 0, so a point beyond the
  // part's end replaces it below.
  if (!ext) ext = std::make_unique<tagRPT3>(startSide ? v1 : v0);
  tagRPT3 p = point;
  if (acdBunkiRunClass(run) == ACD_BUNKI_RECT && choiceCode != 3 && kind == 3) {
    const double e = run->part.GetDspiSize() * 0.5 + 150;
    acdPt3ExtendBeyond(r, &p, point, planDist(r, point), e);
  }
  // The farthest request wins: after one to x = 1200, another to 1100 changes nothing. Distances
  // are measured in plan, and z comes along with the chosen point.
  if (planDist(r, *ext) < planDist(r, p)) *ext = p;
  return 1;
}
