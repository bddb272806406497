// Branch targets of route step 506.
#include "ACD_Bun3.h"

#include <cmath>
#include <cstring>

#include "ACC_RMov.h"
#include "zfg_portstate.h"
#include "zfg_reibai.h"

#include "ACD_Bun2.h"
#include "ACD_BunD.h"
#include "bform.h"
#include "framekit.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"

// Turns a picked point or an equipment figure into a branch target and works out which panel
// patterns it allows. acdBunkiTargetBuild drives this: it collects the equipment's ports, keeps
// those that fit the run's class and usage, and tests each against six pairs of direction and
// picture. Those tests rest on two classifications, that of the port's own two points and that of
// its plan segment against the run. A free point skips the tests. Highlighting keeps a temporary
// figure's handle in the target, which has to be deleted before the target is dropped.
int acdBunkiPortClassifyForm(const tagACD_BunkiPort& port) {
  const uint32_t n = port.form.GetNum();
  if (n == 1) return 2;
  if (n != 2) return 1;
  const tagRPT3 a = port.form.GetPt(0), b = port.form.GetPt(1);
  if (lchkpos3dPtPt(&a, &b) == 1) return 1;
  if (lfigCmpr1D(a.x, b.x) == 0 && lfigCmpr1D(a.y, b.y) == 0) return a.z < b.z ? 3 : 4;
  // Any difference in plan ends here, even when z differs too: (0,0,0) to (100,0,50) gives 5. Code
  // that needs a level port compares z itself, as the pattern match does.
  return 5;
}

bool acdBunkiPortMatchesPattern(const ACD_CBunkiSrcRun* run, const tagACD_BunkiPort& port, const ACD_CBkPattern& p,
                                int strict) {
  // The picture plays no part for direction 2, so a rising or falling port suits all three
  // vertical patterns at once.
  if (p.GetDirection() == 2) {
    const int c = acdBunkiPortClassifyForm(port);
    return c == 3 || c == 4;
  }
  if (p.GetDirection() != 1 || port.form.GetNum() < 2) return false;
  const tagRPT3 a = port.form.GetPt(0), b = port.form.GetPt(1);
  if (lfigCmpr1D(a.z, b.z) != 0) return false;
  const int c = acdBunkiRunClassifySeg(run, {a.x, a.y}, {b.x, b.y}, 1);
  if (c == 0) return false;
  switch (p.GetPicture()) {
    case 1: {
      const uint8_t v = p.GetEffectiveVariant();
      return (v == 3 || v == 4) ? c == 2 : c == 4;
    }
    case 2:
      if (c != 5 && c != 6) return false;
      // Strict matching also ties the variant to the way the port runs: odd variants refuse 5,
      // even ones refuse 6. Target planning tries strict first, then repeats with 0 and marks the
      // element relaxed.
      return !(strict == 1 && ((p.IsOddVariant() && c == 5) || (p.IsEvenVariant() && c == 6)));
    case 4: return c == 2;
    default: return true;
  }
}

int acdBunkiPortSendAttr(const tagACD_BunkiPort& port) {
  if (!port.node) return 0;
  ZOB_CConnectAttrParm rec;
  // Copies as many bytes as the record has, so the record must not outgrow the 48 bytes of attr.
  std::memcpy(static_cast<void*>(&rec), port.attr, sizeof rec);
  bobjSend(port.node, ZFG_MSG_PORT_RECORD_SET, &rec);
  return 1;
}

bool acdBunkiPortIsVertOrAway(const ACD_CBunkiSrcRun* run, const tagACD_BunkiPort& port) {
  const int f = acdBunkiPortClassifyForm(port);
  if (f == 3 || f == 4) return true;
  if (f != 5) return false;
  const tagRPT3 a = port.form.GetPt(0), b = port.form.GetPt(1);
  const int c = acdBunkiRunClassifySeg(run, {a.x, a.y}, {b.x, b.y}, 1);
  // Oblique away (3) is refused because the fallback path has no route for it; the other nonzero
  // classes each have one.
  return c != 0 && c != 3;
}

int acdBunkiTargetCollectPorts(tagACD_BunkiTarget* t, std::vector<tagACD_BunkiPort>* ports) {
  // Returns before the clear, so the caller's list keeps its old contents.
  if (!t->equipment) return 0x10000;
  ports->clear();
  if (t->equipment->flags & 0x40000000u) return 0;
  for (int k = 0;; ++k) {
    B_FigNode* child = bfigNodeChild(t->equipment, k);
    if (!child) break;
    if (accFigNodeKind(child) != FIG_KIND_PORT) continue;
    ZOB_CConnectAttrParm rec{};
    if (bobjSend(child, ZFG_MSG_PORT_RECORD_GET, &rec) != 0) continue;
    // A kind filter of 255 switches off the usage filter as well. Otherwise usage 254, in the
    // filter or in the port, matches any usage.
    if (t->kindFilter != 255) {
      if (rec.kind != t->kindFilter) continue;
      if (t->usageFilter != 254 && rec.usage != t->usageFilter && rec.usage != 254) continue;
    }
    ZFG_PortState state{};
    if (bobjSend(child, ZFG_MSG_PORT_STATE, &state) != 0 || state.conn != 255) continue;
    tagACD_BunkiPort e;
    e.node = child;
    if (!zfigPortFigForm(child, &e.form)) continue;
    // The first 16 bytes and the double at 16 of the record are kept; the rest stays zero.
    std::memcpy(e.attr, &rec, 16);
    std::memcpy(e.attr + 16, &rec.flow, sizeof rec.flow);
    const tagRPT3 q = e.form.GetPt(1);
    const double d = std::hypot(q.x - t->point.x, q.y - t->point.y);
    auto at = ports->end();
    for (auto it = ports->begin(); it != ports->end(); ++it) {
      const tagRPT3 o = it->form.GetPt(1);
      // The strict comparison puts a port after those at equal distance: 500, 200, 500 becomes
      // 200, first 500, second 500. The order matters because planning takes the first port that
      // matches and falls back on the front one.
      if (std::hypot(o.x - t->point.x, o.y - t->point.y) > d) {
        at = it;
        break;
      }
    }
    ports->insert(at, e);
  }
  return 0;
}

int acdBunkiTargetBuild(tagACD_BunkiTarget* t, ACD_CBunkiSrcRun* run, double x, double y, B_FigNode* equipment,
                        ACD_CBunkiDlg*) {
  t->point = {x, y};
  t->equipment = equipment;
  t->run = run;
  t->sheet = run && run->node ? bfigGetNodeSheet(run->node) : nullptr;
  t->zid = t->sheet && t->sheet->zum ? t->sheet->zum->zid : 0;
  t->shoki = t->sheet && t->sheet->zum ? ZGB_sCSys.GetShoki(t->sheet->zum) : nullptr;
  t->refPoint = t->point;
  t->ports.clear();
  const uint8_t b = run ? acdBunkiRunClass(run) : static_cast<uint8_t>(ACD_BUNKI_PIPE);
  bool roundSeen = false, rectSeen = false;
  if (equipment) {
    std::vector<tagACD_BunkiPort> all;
    acdBunkiTargetCollectPorts(t, &all);
    const int16_t u = run ? acdBunkiRunUsageCode(run) : 254;
    for (tagACD_BunkiPort& e : all) {
      const uint8_t d = e.attr[0];
      // Rectangular and round duct accept each other's ports; other classes need an exact match.
      // The seen flags below are set before the usage test, so a port dropped there still counts
      // in kindFlags.
      bool keep = d == b || (b == ACD_BUNKI_RECT && d == ACD_BUNKI_ROUND) || (b == ACD_BUNKI_ROUND && d == ACD_BUNKI_RECT);
      if (d == ACD_BUNKI_ROUND) roundSeen = true;
      if (d == ACD_BUNKI_RECT) rectSeen = true;
      if (!keep) continue;
      int16_t usage;
      std::memcpy(&usage, e.attr + 2, 2);
      // A port of usage 254 takes the run's usage in its copied attributes, which
      // acdBunkiPortSendAttr later writes to the figure.
      if (usage == 254) std::memcpy(e.attr + 2, &u, 2);
      else if (usage != u) continue;
      t->ports.push_back(e);
    }
    if (t->ports.empty()) return -1;
  }
  if (b == ACD_BUNKI_RECT) {
    t->kindFlags = 0;
    if (rectSeen || !equipment) t->kindFlags |= 2;
    if (roundSeen) t->kindFlags |= 1;
  }
  if (!equipment) {
    // Sets every bit, so one free point in a list makes the combined pattern flags allow
    // everything.
    t->patternFlags = -1;
    return 1;
  }
  uint32_t flags = 0;
  ACD_CBkPattern p;
  const struct {
    uint8_t dir, pic;
    uint32_t bit;
  } tests[] = {{1, 1, 0x10000}, {1, 2, 0x20000}, {1, 4, 0x40000}, {2, 1, 1}, {2, 2, 2}, {2, 4, 4}};
  // One suitable port is enough to set a bit. A single vertical port gives 1 | 2 | 4 = 7.
  for (const tagACD_BunkiPort& e : t->ports)
    for (const auto& c : tests) {
      p.Reset();
      p.SetDirection(c.dir);
      p.SetPicture(c.pic);
      if (acdBunkiPortMatchesPattern(run, e, p, 0)) flags |= c.bit;
    }
  t->patternFlags = static_cast<int32_t>(flags);
  return 1;
}

void acdBunkiTargetHighlight(tagACD_BunkiTarget* t, uint32_t mode) {
  if (t->zid == 0 || !bgbZidToPtr(t->zid)) return;
  if (t->equipment) {
    bdspVivid(t->equipment, mode, 0);
    return;
  }
  // Handles 0 and 1 stand for no figure to delete. The old mark goes before the mode is tested, so
  // a mode outside the three below just clears it.
  if (t->mark != 0 && t->mark != 1) bdspTempDel(&t->mark);
  t->mark = 0;
  if (mode != 0x10001 && mode != 0x20002 && mode != 0x40004) return;
  B_CFormVctPt mark;
  mark.SetCurrent(8, bgbZidToPtr(t->zid), 1);
  mark.flags |= STDATTR_TEMPORARY;
  const double z = t->run && t->run->node ? acdBunkiRunHeight(t->run) : 0;
  mark.Add({t->point.x, t->point.y, z});
  B_CListForm list;
  list.Entry(mark);
  BDP_CTempInf info;
  info.SetLockColor(2131755025u);
  t->mark = bdspTempFig(t->zid, &info, &list, 0);
}

bool acdBunkiTargetIsAlive(const tagACD_BunkiTarget& t) { return !t.equipment || bfigIsAlive(t.equipment); }

// A null node matches a free-point target, whose equipment is null too.
bool acdBunkiTargetHasNode(const tagACD_BunkiTarget& t, B_FigNode* node) { return t.equipment == node; }

uint32_t acdBunkiTargetsPatternFlags(const std::vector<tagACD_BunkiTarget>& list) {
  uint32_t f = 0;
  for (const tagACD_BunkiTarget& t : list) f |= static_cast<uint32_t>(t.patternFlags);
  return f;
}

uint8_t acdBunkiTargetsKindFlags(const std::vector<tagACD_BunkiTarget>& list) {
  uint8_t f = 0;
  for (const tagACD_BunkiTarget& t : list) f |= t.kindFlags;
  return f;
}

void acdBunkiTargetsClear(std::vector<tagACD_BunkiTarget>* list) {
  // The target has no destructor to remove its mark, so the figures are deleted while their
  // handles are still held.
  for (tagACD_BunkiTarget& t : *list)
    if (t.mark != 0 && t.mark != 1) bdspTempDel(&t.mark);
  list->clear();
}
