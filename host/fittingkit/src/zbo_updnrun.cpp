// The taps of a vertical run and its UP/DN text (see zbo_updnrun.h).
#include "zbo_updnrun.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "figstore.h"
#include "zbo_updn.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"

namespace {

// Finds the tap at the far end of a run and words the run's direction and level. onNearTap turns a
// picked point into a tap number, zboGetMultiUpDnCtr leads from a start tap to the tap where the
// run goes on, and upDnRunText compares the heights of the two. All three read the ports through
// portsOf, which gives null for a node that is not alive or has no part.
constexpr double kTol = 1e-6;

const std::vector<FigPort>* portsOf(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1 || !hs::fit::partOf(n)) return nullptr;
  return &n->data->ports;
}

bool level(const tagRPT3& d) { return std::fabs(d.z) < kTol; }
// A direction of zero length is level but not upright, so it is never chosen as the vertical way
// on.
bool upright(const tagRPT3& d) { return std::hypot(d.x, d.y) < kTol && std::fabs(d.z) > kTol; }

int onNearTap(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<tagZFG_NearTapQuery*>(data);
  const std::vector<FigPort>* ports = portsOf(node);
  if (!q || !ports || ports->empty()) return FIG_MSG_REFUSED;
  double best = 0;
  int16_t tap = -1;
  for (size_t i = 0; i < ports->size(); ++i) {
    const tagRPT3& p = (*ports)[i].pos;
    // Distance is measured in plan, without z. Taps directly above one another tie, and the strict
    // comparison then keeps the lower index.
    const double d = std::hypot(p.x - q->point.x, p.y - q->point.y);
    if (tap < 0 || d < best) {
      best = d;
      tap = static_cast<int16_t>(i);
    }
  }
  q->tap = tap;
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_NEAR_TAP, onNearTap); }
} s_registrar;

}  // namespace

// tap is both input and output: it holds the start tap on entry and is replaced only when 1 is
// returned.
int zboGetMultiUpDnCtr(B_FigNode* member, int16_t* tap) {
  const std::vector<FigPort>* ports = portsOf(member);
  if (!ports || !tap || ports->size() < 2 || *tap < 0 || size_t(*tap) >= ports->size()) return 0;
  const size_t from = size_t(*tap);
  if (ports->size() == 2) {
    *tap = static_cast<int16_t>(1 - from);
    return 1;
  }
  const tagRPT3 d = (*ports)[from].dir;
  // From a level tap an upright one is preferred, since there the run turns into the vertical.
  if (level(d))
    for (size_t i = 0; i < ports->size(); ++i)
      if (i != from && upright((*ports)[i].dir)) {
        *tap = static_cast<int16_t>(i);
        return 1;
      }
  for (size_t i = 0; i < ports->size(); ++i) {
    const tagRPT3 e = (*ports)[i].dir;
    // For unit directions a product of -1 means exactly opposite; the tolerance allows about 0.08
    // degrees. If no tap qualifies, the next index is taken, so tap 2 of 3 leads to 0.
    if (i != from && e.x * d.x + e.y * d.y + e.z * d.z < -1 + kTol) {
      *tap = static_cast<int16_t>(i);
      return 1;
    }
  }
  *tap = static_cast<int16_t>((from + 1) % ports->size());
  return 1;
}

namespace hs::fig {

int upDnRunText(ZBO_CUpDnMakeTextParm* parm) {
  parm->text[0] = 0;
  parm->rise = 0;
  parm->value = 0;
  const std::vector<FigPort>* ports = portsOf(parm->member);
  if (!ports || parm->startTap < 0 || size_t(parm->startTap) >= ports->size()) return 0;
  // Works on a copy, because the start tap is still needed for the level below.
  int16_t on = parm->startTap;
  if (!zboGetMultiUpDnCtr(parm->member, &on)) return 0;
  const FigPort& start = (*ports)[size_t(parm->startTap)];
  const double dz = (*ports)[size_t(on)].pos.z - start.pos.z;
  if (std::fabs(dz) < 0.001) return 0;
  parm->rise = dz > 0 ? 1 : -1;
  // The level of the start tap's face at the reference.
  Z_CBzi part(parm->member, 0);
  tagZOB_BziTapInf inf;
  if (!part.GetBziTapInf(parm->startTap, 1, 0, 0, &inf)) return 0;
  const char* word;
  switch (parm->reference) {
    case 1:
      parm->value = inf.pt[8].z;
      word = parm->topCentreBottom ? "天" : "上端";
      break;
    case 2:
      parm->value = inf.pt[0].z;
      word = parm->topCentreBottom ? "芯" : "中心";
      break;
    default:
      parm->value = inf.pt[2].z;
      word = parm->topCentreBottom ? "地" : "下端";
      break;
  }
  char levelText[48];
  // The sign is always written and the level rounded to a whole number. A rise with reference 1,
  // topCentreBottom off and level 2500 reads "UP 上端FL+2500", or "上端FL+2500 UP" with append set.
  std::snprintf(levelText, sizeof levelText, "%sFL%+.0f", word, parm->value);
  const char* dir = parm->rise > 0 ? "UP" : "DN";
  if (parm->append) std::snprintf(parm->text, sizeof parm->text, "%s %s", levelText, dir);
  else std::snprintf(parm->text, sizeof parm->text, "%s %s", dir, levelText);
  return 1;
}

}  // namespace hs::fig
