// The connected placement of parts whose level is fixed by what they are joined to (flexible
// ducts): a pick is resolved against what lies under it in a plan or in a section of an open plan
// (the open end of a duct, the side of a member, a port of equipment), and the point and level of
// what it meets are taken (see ACC_Bsubset1.h).
#include <limits>
#include <vector>

#include "ACC_Bsubset1.h"
#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "bgb_danmen.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "win32/win32.h"

ACMD_SOURCE_INFO(".\\ACC_Bsubset1_Connect");

namespace {

constexpr uint16_t kPipeFamily = 0x2000;   // connection class of piping ports
constexpr uint8_t kUsageUnset = 254;

// A point as the pick's drawing shows it: the plan point itself, or its place in the section.
tagRPT shownAt(const tagBGB_Danmen* section, const tagRPT3& plan) {
  const tagRPT3 s = section ? acsbPlanToSection(section, plan) : plan;
  return tagRPT{s.x, s.y};
}

}  // namespace

uint8_t acsbWantedUsage(BGB_CSheet* sheet, bool pipe, bool round) {
  BGB_CZum* zum = sheet ? sheet->zum : nullptr;
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!shoki) return kUsageUnset;
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  if (pipe) {
    const int16_t k = b.yoto[0];
    return k >= 0 && k < 60 ? shoki->pipeYoto[k].code : kUsageUnset;
  }
  const int16_t k = b.yoto[round ? 3 : 2];
  return k >= 0 && k < 20 ? shoki->ductYoto[k].code : kUsageUnset;
}

int ACC_CBsubset1::FindTap(B_FigNode* equipment, const tagRPT& picked, const tagBGB_Danmen* section, int ask,
                           int allowNearest, ZFG_PortEntry* tap, uint8_t* answer, int* index) {
  if (index) *index = -1;
  if (answer) *answer = 0;
  // A part without a size kind takes no port.
  if (!m_sized) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(equipment);
  const uint8_t usage = acsbWantedUsage(m_sheet, m_pipe, m_round);
  const uint16_t pipeClass = UsesAltPipeTaps() ? 0x3000 : kPipeFamily;
  auto planDistance = [&](const ZFG_PortEntry& e) {
    const tagRPT at = shownAt(section, e.point);
    return lfigLengPtPt(&at, &picked);
  };
  // The ports of the part's kind (a pipe part's only while free) make the list; of those the
  // nearest of the current usage, or of none, is taken.
  std::vector<size_t> list;
  size_t best = ports.size();
  double bestD = std::numeric_limits<double>::max();
  for (size_t i = 0; i < ports.size(); ++i) {
    const ZFG_PortEntry& e = ports[i];
    if (m_pipe ? (e.family != pipeClass || e.joinedId >= 0) : e.family == pipeClass) continue;
    list.push_back(i);
    if (e.usage != kUsageUnset && e.usage != usage) continue;
    const double d = planDistance(e);
    if (d < bestD) bestD = d, best = i;
  }
  if (best < ports.size()) {
    *tap = ports[best];
    if (index) *index = int(best);
    return 1;
  }
  if (list.empty() || ports.empty()) return 0;
  // None of the usage: the nearest port is offered (in a plan the component's own nearest tap;
  // in a section the nearest as the section shows them); one already joined gives way to the
  // nearest port of the list.
  size_t nearest = ports.size();
  if (!section) {
    const int n = Z_CComp(equipment).GetNearCmpTap(&picked);
    if (n >= 0 && size_t(n) < ports.size()) nearest = size_t(n);
  } else {
    bestD = std::numeric_limits<double>::max();
    for (size_t i = 0; i < ports.size(); ++i) {
      const double d = planDistance(ports[i]);
      if (d < bestD) bestD = d, nearest = i;
    }
  }
  if (nearest < ports.size() && ports[nearest].joinedId >= 0) {
    nearest = ports.size();
    bestD = std::numeric_limits<double>::max();
    for (size_t i : list) {
      const double d = planDistance(ports[i]);
      if (d < bestD) bestD = d, nearest = i;
    }
  }
  if (nearest >= ports.size()) return 0;
  if (!ask) {
    if (!allowNearest) return 0;
    *tap = ports[nearest];
    if (index) *index = int(nearest);
    return 1;
  }
  bdspVivid(equipment, 0x10001, 0);
  const char* inserts[] = {"\n", nullptr};
  const int yes = bmsgSet(0x50040079, 4, inserts, 0) ? bmsgDispMsgBox(0) == IDYES : false;
  bdspVivid(equipment, 0x10000, 0);
  if (answer) *answer = yes ? 2 : 3;
  if (!yes) return 0;
  *tap = ports[nearest];
  if (index) *index = int(nearest);
  return 1;
}

int ACC_CBsubset1::MeetAt(const tagRPT& picked, int ask, int allowNearest, tagACC_SbsMeet* m) {
  *m = tagACC_SbsMeet{};
  const tagBGB_Danmen* section = acsbPlanSection(m_zid);
  tagZFG_BziGetSizeParm q;
  q.pt = picked;
  q.zid = m_zid;
  q.request = 1;
  const int16_t hit = zfigBziGetSize(nullptr, 1, 0, &q, nullptr);
  B_FigNode* node = q.node && bfigIsAlive(q.node) == 1 ? q.node : nullptr;
  // A figure a section shows stands for its plan figure: the points taken are the plan's.
  if (node && section) node = acsbPlanMember(section, node);
  if (!node) return 0;
  m->sheet = bfigGetNodeSheet(node);
  m->node = node;
  if (hit == ZFG_SIZE_PORT) {
    if (bfigHandleID(node) != 0x50120) return 0;
    ZFG_PortEntry tap{};
    int index = -1;
    if (!FindTap(node, picked, section, ask, allowNearest, &tap, &m->answer, &index)) return 0;
    m->kind = ZFG_SIZE_PORT;
    m->end = tap.point;
    m->hasLevel = Z_CComp(node).GetTapTaka(index) == 1;
    m->start = tap.body;
    m->size = tap.size1;
    return 1;
  }
  if ((node->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  const std::vector<ZFG_PortEntry> ends = accPortList(node);
  if (hit == ZFG_SIZE_END0 || hit == ZFG_SIZE_END) {
    // The open end nearest the pick, as the pick's drawing shows it.
    const ZFG_PortEntry* best = nullptr;
    double bestD = std::numeric_limits<double>::max();
    for (const ZFG_PortEntry& e : ends) {
      if (e.joinedId >= 0) continue;
      const tagRPT at = shownAt(section, e.point);
      const double d = lfigLengPtPt(&at, &picked);
      if (d < bestD) bestD = d, best = &e;
    }
    if (!best) return 0;
    m->kind = ZFG_SIZE_END;
    m->end = best->point;
    m->start = best->body;
    m->size = best->size1;
    return 1;
  }
  if (hit == ZFG_SIZE_SIDE && ends.size() >= 2) {
    // The side of a member: its level (in a section its depth) is the mean of its ends'.
    m->kind = ZFG_SIZE_SIDE;
    const tagRPT3 mid{(ends[0].point.x + ends[1].point.x) / 2, (ends[0].point.y + ends[1].point.y) / 2,
                      (ends[0].point.z + ends[1].point.z) / 2};
    if (section) {
      const tagRPT3 s = acsbPlanToSection(section, mid);
      const tagRPT3 at{picked.x, picked.y, s.z};
      bgbDanmenToPlan(section, &at, &m->end);
    } else {
      m->end = tagRPT3{picked.x, picked.y, mid.z};
    }
    m->start = ends[0].point;
    return 1;
  }
  return 0;
}

tagRPT* ACC_CBsubset1::FindPlanConnection(tagRPT* out, const tagRPT* picked, tagRPT3* out3d, int storeMode,
                                          BGB_CSheet** outSheet) {
  *out = *picked;
  const int k = m_pickCount > 0 ? (m_pickCount > 20 ? 19 : m_pickCount - 1) : 0;
  double level = AGB_sCSys.block.fl[k];
  tagACC_SbsMeet m;
  if (MeetAt(*picked, 1, 0, &m)) {
    m_lastAnswer = m.answer;
    if (outSheet) *outSheet = m.sheet;
    // A member's side gives its level only; an open end or a port its point and level.
    if (m.kind != ZFG_SIZE_SIDE) *out = tagRPT{m.end.x, m.end.y};
    if (m.hasLevel) level = m.end.z;
    if (storeMode == 1) AdoptLevel(level, 0);
  } else {
    m_lastAnswer = m.answer;
  }
  if (out3d) *out3d = tagRPT3{out->x, out->y, level};
  return out;
}

int ACC_CBsubset1::FindSectionConnection(tagRPT* pt, tagRPT3* out3d, BGB_CSheet** outSheet, uint8_t* answer) {
  const tagBGB_Danmen* section = acsbPlanSection(m_zid);
  tagACC_SbsMeet m;
  const int met = section ? MeetAt(*pt, 1, 0, &m) : 0;
  if (answer) *answer = m.answer;
  m_lastAnswer = m.answer;
  if (!met) return 0;
  if (outSheet) *outSheet = m.sheet;
  if (out3d) *out3d = m.end;
  *pt = shownAt(section, m.end);
  return 1;
}

int ACC_CBsubset1::CollectConnectionPoints(const tagRPT& p, tagRPT3* end, tagRPT3* start, BGB_CSheet** outSheet,
                                           uint8_t allowNearest, int continueFlag) {
  tagACC_SbsMeet m;
  if (!MeetAt(p, 0, allowNearest, &m) || m.kind == ZFG_SIZE_SIDE) return 0;
  if (outSheet) *outSheet = m.sheet;
  if (end) *end = m.end;
  if (start) *start = m.start;
  // An open end of a part of the same code: the new part carries that part on.
  if (continueFlag && m.kind == ZFG_SIZE_END) ContinuePart(m.node, m.end);
  m_metNode = m.node;
  return 1;
}

int ACC_CBsubset1::ConnectedPick(int16_t zid, const tagRPT& p, int first, tagRPT3 seg[2], B_FigNode** member,
                                 tagRPT3* point) {
  m_zid = zid;
  m_metNode = nullptr;
  const tagBGB_Danmen* section = acsbPlanSection(zid);
  tagRPT at = p;
  tagRPT3 p3{};
  BGB_CSheet* sheet = nullptr;
  uint8_t answer = 0;
  bool found = false;
  if (section) {
    // A section pick: what the section shows under it, else the plan's rule for the point.
    found = FindSectionConnection(&at, &p3, &sheet, &answer) == 1;
    if (found) AdoptPlanLevel(p3.z);
  }
  if (!found && answer != 3 && !section) {
    FindPlanConnection(&at, &p, &p3, 1, &sheet);
    answer = m_lastAnswer;
  }
  if (answer == 3) return -1;
  if (point) *point = p3;
  // The end or port met, with the point behind it: the part comes onto it and is joined there.
  tagRPT3 end{}, start{};
  if (!CollectConnectionPoints(p, &end, &start, &sheet, answer == 2 ? 1 : 0, first)) return found ? 2 : 0;
  if (seg) {
    seg[0] = start;
    seg[1] = end;
  }
  if (member) *member = m_metNode;
  if (point) *point = end;
  // An open end or port met is a snap: its member is kept as the snap member.
  m_snapMember = m_metNode;
  ++m_snapCount;
  return 1;
}

void ACC_CBsubset1::AdoptPlanLevel(double level) {
  accFillHeights(AGB_sCSys.block.fl, level, m_pickCount > 0 ? m_pickCount - 1 : 0);
  SetHeight(level);
}

tagRPT3* ACC_CBsubset1::PlanPoint(int16_t zid, tagRPT* point, int first, tagRPT3 seg[2], B_FigNode** member, int* met,
                                  tagRPT3* out) {
  int found = 0;
  if (IsFixedLevel()) {
    found = ConnectedPick(zid, *point, first, seg, member, out);
    // a refused nearest port leaves the pick as given, at the pick's level
    if (found < 0) *out = PlacePoint(*point);
  } else {
    *out = PlacePoint(*point);
  }
  if (met) *met = found;
  point->x = out->x;
  point->y = out->y;
  return out;
}
