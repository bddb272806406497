// The member replacement's work record and member analysis (see acd_bchg_item.h).
#include "acd_bchg_item.h"

#include "ACD_BChgFlange.h"

#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACD_BChgCodes.h"
#include "corekit.h"
#include "acl_flange.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"

namespace {

// The null test comes first so that acmdBChgIsTarget and acmdBChgSetNewFlexCode may be handed a
// null node and simply refuse it.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool eq(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Member kinds of pipes that are replaced: straights, reducers, elbows, tees, flanges, valves and
// the free-angle forms; flexible pipes (0x2050), caps and the rest are not.
bool replaceablePipeKind(uint16_t k) {
  // A kind missing from this table makes acmdBChgIsTarget refuse the pipe, and so does 0xFFFF, the
  // value for a member without a kind.
  static const uint16_t kinds[] = {0x2000, 0x2010, 0x2020, 0x2030, 0x2040, 0x2060, 0x2070, 0x2080,
                                   0x2090, 0x2110, 0x2120, 0x2130, 0x2140, 0x2160, 0x2170};
  for (uint16_t v : kinds)
    if (v == k) return true;
  return false;
}

// The connection of the member at a port number: its index among the connections, -1 none.
int connectionAt(const Z_CBziComn& b, int port) {
  // The connection index and the port number are separate numberings, so the port is searched for
  // by its own number; the first connection found at it wins.
  for (int c = 0; c < b.GetConnectNum(); ++c)
    if (b.GetConnectOwnNo(c) == port) return c;
  return -1;
}

tagRPT3 mid(const tagRVCT3& v) { return {(v.s.x + v.e.x) / 2, (v.s.y + v.e.y) / 2, (v.s.z + v.e.z) / 2}; }

}  // namespace

// Without a founder node the body stops early and the defaults stand: flags 0, so acdBziIsPart
// fails, and an empty code. Callers can therefore test Flags() without asking first whether the
// node was found.
ACD_CBziSet::ACD_CBziSet(B_FigNode* node) : Z_CBzi(node ? bfigNodeFounder(node) : nullptr, 1) {
  if (!GetNode()) return;
  m_flags = GetPartFlag();
  if (GetBuzaiCode(m_code) == 1) {
    m_code[sizeof m_code - 1] = 0;
    m_srch.GetBziSrchData(m_code);
  }
  m_pipeKind = zfigBziGetSubID(GetNode());
}

// Code and flags are cleared first, so after a refusal the flags read 0 and the part tests fail. A
// code that the tables do not know stays readable through Code().
int ACD_CBziSet::SetBuzaiCode(const char* code) {
  std::memset(m_code, 0, sizeof m_code);
  m_flags = 0;
  if (!code || !*code) return 0;
  lstrCopyField(m_code, code, sizeof m_code - 1);
  if (!m_srch.GetBziSrchData(m_code)) return 0;
  m_flags = zfigBziPartFlagOfCode(m_code);
  m_pipeKind = m_srch.Data().subId;
  return 1;
}

bool acdBChgInlineShape(int shape) {
  return (shape >= 1 && shape <= 4) || shape == 32 || shape == 33 || shape == 61 || shape == 91;
}

// Types 1 and 2 write three entries only, so a caller that reads out[3] must have set it before.
// Any other type writes nothing and still gives 1.
int acmdBChgPortOrder(int type, int32_t out[4]) {
  if (type == 0) out[0] = 0, out[1] = 1, out[2] = 2, out[3] = 3;
  if (type == 1) out[0] = 1, out[1] = 2, out[2] = 0;
  if (type == 2) out[0] = 2, out[1] = 0, out[2] = 1;
  return 1;
}

int16_t acdBChgSearchKind(const tagZ_BziSrchData& d) {
  // Only a part without a search kind and with exactly two ends is mapped. Old and new parts both
  // go through here, which lets acmdBChgComparePorts compare their search kinds directly.
  if (d.searchKind == BZI_SRCH_NONE && acdBziIsSleeve(zfigBziPartFlagOfCode(d.code)) && d.ends == 2) return BZI_SRCH_INLINE;
  return d.searchKind;
}

int acmdBChgIsTarget(B_FigNode* node) {
  if (!alive(node)) return 0;
  ACD_CBziSet b(node);
  const uint32_t f = b.Flags();
  if (!acdBziIsPart(f)) return 0;
  if (acdBziIsDuct(f) && (eq(b.Code(), "DSPID01NIP") || eq(b.Code(), "DSPID01CAL"))) return 0;
  if (acdBziIsPipe(f) && !replaceablePipeKind(b.PipeKind())) return 0;
  // A part that is neither duct nor pipe needs bit 0x2000 or 0x4000 and must have neither 0x1000
  // nor 0x20000. Flags 0x2001 pass, while 0x3001 is refused because of 0x1000.
  if (!acdBziIsDuct(f) && !acdBziIsPipe(f) && ((f & 0x21000) || !(f & 0x6000))) return 0;
  const int mode = acdBziIsPipe(f) && (f & 0x4000) && !(f & 0x40) ? 1 : 0;
  tagRVCT3 axis{};
  // The last condition is a turning axis, because the reading into the record and the orientation
  // of the new part are both built on it.
  return b.GetRotAxis(&axis, mode) == 1 ? 1 : 0;
}

int acmdBChgReadItem(B_FigNode* node, tagACD_BChgItem* item) {
  // This is the only refusal, and it comes before the first write, so a refused member leaves the
  // record as it was.
  if (!item || !acmdBChgIsTarget(node)) return 0;
  ACD_CBziSet b(node);
  const uint32_t f = b.Flags();
  std::memset(item->oldCode, 0, sizeof item->oldCode);
  lstrCopyField(item->oldCode, b.Code(), sizeof item->oldCode - 1);
  if (char* blank = std::strchr(item->oldCode, ' ')) *blank = 0;
  lstrCopyField(item->oldCode, acdBChgCodeRead(item->oldCode).c_str(), sizeof item->oldCode - 1);
  item->axisMode = acdBziIsPipe(f) && !(f & 0x40) && b.PipeKind() != 0x2060 ? 1 : 0;
  const tagZ_BziSrchData& sd = b.Srch().Data();
  // Sub kind 2 is recorded as shape 61, just as acmdBChgSetNewCode does for the new part; both
  // then count as in-line and compare as equal shapes.
  item->oldShape = sd.subKind == 2 ? 61 : sd.shapeCode;
  item->oldKindNo = sd.kindNo;
  item->oldSearchKind = acdBChgSearchKind(sd);
  item->connectCount = b.GetConnectNum();
  item->usage = b.GetBziYoto();
  // The direction and the in-line axis take port 0 as the record holds it when the reading
  // begins (zero in a fresh record, the previous reading in a record read again).
  const tagRVCT3 port0 = item->oldPorts[0].vector;
  // For these parts the outward direction at port 0 is negated, so the recorded direction points
  // from the port into the part.
  if (acdBziIsRectDuct(f) || acdBziIsSleeve(f)) {
    tagRPT3 d{};
    b.GetCtrVct(0, &d);
    item->direction = {-d.x, -d.y, -d.z};
  } else {
    item->direction = port0.e;
  }
  b.GetRotAxis(&item->axis, item->axisMode);
  if (acdBChgInlineShape(item->oldShape)) {
    const tagRPT3 m = mid(port0), v = item->axis.Vector();
    item->axis.Set(m, m.Add(v));
  }
  const int n = b.GetFlngCnt();
  // The count is capped at four because the fifth slot of oldPorts is kept for an outline; the
  // loop below and the later loops over oldPortCount rely on that bound.
  item->oldPortCount = item->workPortCount = n < 4 ? n : 4;
  tagRVCT3 centre = item->axis;
  for (int i = 0; i < item->oldPortCount; ++i) {
    tagACD_BChgOldPort& p = item->oldPorts[i];
    // The reset makes width, height and connNode zero for whatever is not read below. It also
    // makes jointKind 0, which means joined, so each branch without a usable connection has to
    // write 255 itself.
    p = tagACD_BChgOldPort{};
    p.portNo = static_cast<int16_t>(i);
    tagRPT3 pos{}, dir{};
    b.GetCtrPos(i, &pos);
    b.GetCtrVct(i, &dir);
    // A part along its run line: each port's vector runs to the other port; any other part: from
    // the port outward, as far as the port stands from the centre.
    tagRPT3 other{};
    if (acdBChgInlineShape(item->oldShape) && n == 2 && b.GetCtrPos(1 - i, &other)) {
      p.vector.Set(pos, other);
    } else {
      double len = pos.Sub(centre.s).Length();
      // A port at the centre would give a vector of no length and lose its direction, so 100 is
      // used instead. A port 250 away with direction (1, 0, 0) ends 250 further along x.
      if (len < 1) len = 100;
      p.vector.Set(pos, pos.Add({dir.x * len, dir.y * len, dir.z * len}));
    }
    const int c = connectionAt(b, i);
    if (c < 0) {
      p.jointKind = 255;
    } else {
      B_FigNode* o = b.GetConnectNode(c);
      const uint32_t k = o ? (o->kind & 0xFFFF) : 0;
      if (k == 0x480 || k == 0x500 || k == 0x600) {
        p.connNode = o;
        p.jointKind = 0;
        p.connPortNo = b.GetConnectCtrNo(c);
      } else if (o && (bfigHandleID(o) == 0x50120 || bfigHandleID(o) == 0x60120)) {
        // A unit: the port of the unit the member is joined at.
        p.connNode = o;
        p.jointKind = 0;
        p.connPortNo = b.GetConnectCtrNo(c);
      } else {
        // A connection to any other kind of figure counts as none: acmdBChgComparePorts sees 255
        // and treats the port as free.
        p.jointKind = 255;
      }
    }
    if (acdBziIsRectDuct(f) || acdBziIsSleeve(f)) {
      p.width = b.GetDdctSizeW(i);
      p.height = b.GetDdctSizeH(i);
    } else if (acdBziIsRoundDuct(f)) {
      // A round duct or pipe has a width only. Its height stays 0 from the reset, so the size
      // comparison of ports, which looks at both values, still works.
      p.width = b.GetDspiSize(i);
    } else if (acdBziIsPipe(f) || acdBziIsFamily4000(f)) {
      if (acdBziIsFamily4000(f)) sZBZ_Headtbl.Note(item->oldCode);
      p.width = b.GetPipeSize(i);
    }
  }
  // The second port's vector is moved to the first port's start with its direction and length
  // kept. With port 0 at (0, 0, 0), a vector from (500, 0, 0) to (400, 0, 0) becomes (0, 0, 0) to
  // (-100, 0, 0).
  if (item->oldSearchKind == BZI_SRCH_REDUCER && item->oldPortCount >= 2) {
    const tagRPT3 v = item->oldPorts[1].vector.Vector();
    item->oldPorts[1].vector.Set(item->oldPorts[0].vector.s, item->oldPorts[0].vector.s.Add(v));
  }
  item->firstReversed = 0;
  // For sub kind 98 the first port's vector is turned end for end. firstReversed records this,
  // since vector.s is then no longer the port's position.
  if (sd.subKind == 98) {
    std::swap(item->oldPorts[0].vector.s, item->oldPorts[0].vector.e);
    item->firstReversed = 1;
  }
  item->plain = sd.subKind == 0 ? 1 : 0;
  item->done = 0;
  item->node = node;
  return 1;
}

int acmdBChgPortPairIs(const tagACD_BChgItem* item, int a, int b) {
  return (item->oldKindNo == a && item->newKindNo == b) || (item->oldKindNo == b && item->newKindNo == a) ? 1 : 0;
}

// Ports of such a pair are taken to correspond one to one. If both codes begin with DDCTDX, both
// must begin with DDCTDX1; if only one does, characters seven to nine must agree and the part must
// not have two ports. The length test keeps short codes from matching on missing characters.
int acmdBChgIsDxPair(const tagACD_BChgItem* item) {
  const bool oldDx = std::strncmp(item->oldCode, "DDCTDX", 6) == 0, newDx = std::strncmp(item->newCode, "DDCTDX", 6) == 0;
  if ((!oldDx && !newDx) || item->oldPortCount != item->newPortCount) return 0;
  if (oldDx && newDx) return std::strncmp(item->oldCode, "DDCTDX1", 7) == 0 && std::strncmp(item->newCode, "DDCTDX1", 7) == 0;
  if (std::strlen(item->oldCode) >= 9 && std::strlen(item->newCode) >= 9 &&
      std::strncmp(item->oldCode + 6, item->newCode + 6, 3) == 0)
    return item->oldPortCount == 2 ? 0 : 1;
  return 0;
}

// The return value is 1 on every path; the result lies in portsMatch, portMarks and newPortIndex.
// These are only ever set here, never reset on entry, so the caller must clear them first, and an
// early return leaves the ports to be matched by orientation. oldAngle and stepAngle must already
// be worked out.
int acmdBChgComparePorts(tagACD_BChgItem* item) {
  auto oneOf = [](const char* c, std::initializer_list<const char*> l) {
    for (const char* s : l)
      if (eq(c, s)) return true;
    return false;
  };
  const bool same = item->oldShape == item->newShape && item->oldSearchKind == item->newSearchKind;
  const auto straightTees = {"DDCTD92T00", "DDCTD92TSL", "DDCTD92T06"};
  const auto yTees = {"DDCTD92TY1", "DDCTD92TY6"};
  if ((oneOf(item->oldCode, yTees) && oneOf(item->newCode, straightTees)) ||
      (oneOf(item->oldCode, straightTees) && oneOf(item->newCode, yTees)))
    return 1;
  const int n = item->oldPortCount, m = item->newPortCount;
  // When the kind of part changes, an old part with unequal ports gets no marks. Ports of 300x200,
  // 300x200 and 150x150 stop the comparison at the third.
  if (!same)
    for (int i = 1; i < n; ++i)
      if (item->oldPorts[i].width != item->oldPorts[0].width || item->oldPorts[i].height != item->oldPorts[0].height)
        return 1;
  // An in-line new part matches by itself only over an in-line old one; over any other shape the
  // marks stay 0.
  if (acdBChgInlineShape(item->newShape)) {
    if (acdBChgInlineShape(item->oldShape)) item->portsMatch = 1;
    return 1;
  }
  if (!same && (item->oldShape == 34 || item->newShape == 34)) return 1;
  static const int pairs[][2] = {{1146, 1233}, {1103, 1225}, {1112, 1235}, {1124, 1236}, {1132, 1239},
                                 {1131, 1240}, {1153, 1246}, {1154, 1247}, {1155, 1248}};
  bool pair = acmdBChgIsDxPair(item) != 0;
  for (const auto& p : pairs) pair = pair || acmdBChgPortPairIs(item, p[0], p[1]);
  if (pair) {
    for (int i = 0; i < n; ++i) item->portMarks[i] = 1;
    item->portsMatch = 1;
    return 1;
  }
  // The old angle comes from an arc cosine, so it is compared with a tolerance instead of exactly.
  if (std::fabs(item->oldAngle - item->stepAngle) > 1e-6) return 1;
  auto connected = [&](int i) { return item->oldPorts[i].jointKind != 255; };
  // Mark 2 is the starting value for a new part of several ports; the branches below raise single
  // ports to 1.
  if (m > 1)
    for (int i = 0; i < n; ++i) item->portMarks[i] = 2;
  if (n == m) {
    for (int i = 0; i < n; ++i) item->portMarks[i] = 1;
    item->portsMatch = 1;
    // For these kinds the new part is lined up by its port 2, the first entry of order 2, 0, 1.
    // portsMatch is taken back, so equal port counts do not settle the orientation.
    if ((item->oldKindNo == 1130 || item->oldKindNo == 1238) && (item->newKindNo == 1123 || item->newKindNo == 1234)) {
      int32_t order[4] = {};
      acmdBChgPortOrder(2, order);
      item->newPortIndex = order[0];
      item->portsMatch = 0;
    }
  } else if (n < m) {
    for (int i = 0; i < n; ++i)
      if (connected(i)) item->portMarks[i] = 1;
  } else if (m == 1) {
    int count = 0, which = -1;
    for (int i = 0; i < n; ++i)
      if (connected(i)) ++count, which = i;
    if (count == 1) {
      item->portMarks[which] = 1;
      item->portsMatch = 1;
    }
  } else {
    // u counts the old ports that lay claim to a new one. With three joined old ports and two new
    // ones, port 0 gives 1, port 1 turns mark 0 into 2 without counting, and port 2 gives 2; the
    // marks end as 2, 2, 1.
    int u = 0;
    if (connected(0) || n == 1) item->portMarks[0] = 1, u = 1;
    if (n == 2) {
      if (connected(1)) item->portMarks[1] = 1, ++u;
    } else if (n > 2) {
      if (std::fabs(item->stepAngle - item->oldAngle) < 1e-6 && connected(1)) {
        if (item->portMarks[0] == 1) item->portMarks[0] = 2;
      } else {
        item->portMarks[1] = 1;
        ++u;
      }
    }
    if (u == 0) return 1;
    if (n > 2 && connected(2)) item->portMarks[2] = 1, ++u;
    if (n > 3 && connected(3)) {
      ++u;
      if (item->portMarks[2] == 1) item->portMarks[2] = 2;
      else item->portMarks[3] = 1;
    }
    // The claims must equal the new port count or fall one short of it. For two new ports, 1 or 2
    // goes on, while 3 returns with the marks set but portsMatch still 0.
    if (m - u > 1 || m < u) return 1;
    for (int i = 0; i < m && i < n; ++i)
      if (item->portMarks[i] == 1) item->portsMatch = 1;
  }
  return 1;
}

int acmdBChgIsFlangePipeCode(const char* code, char* letter) { return acmdBChgFlangedPipe(code, letter); }

int acmdBChgSetNewFlexCode(tagACD_BChgItem* item, const char* code, double length) {
  if (!item || !code) return 0;
  // The exact comparison works because the marker is a constant that is passed through and never
  // calculated. A given length of 0 is thus kept apart from a length not given, which is read from
  // the old member.
  if (length == ACD_BCHG_LENGTH_UNSET) length = alive(item->node) ? Z_CBziComn(item->node).GetLength_OfDbl(0) : 0;
  std::memset(item->newCode, 0, sizeof item->newCode);
  lstrCopyField(item->newCode, code, sizeof item->newCode - 1);
  for (int i = 0; i < item->oldPortCount && i < 4; ++i) {
    item->newSizes[i][0] = item->oldPorts[i].width;
    item->newSizes[i][1] = item->oldPorts[i].height;
  }
  Z_CBziSrch s;
  // Only the kinds accepted by zfigIsFlexLBuzai carry a length; for others it is stored as 0
  // whatever was passed in.
  item->newLength = s.GetBziSrchData(code) && zfigIsFlexLBuzai(s.Data().kindNo) ? length : 0;
  // The outline: the points of the member's path.
  if (!alive(item->node)) return 0;
  const std::vector<tagRPT3> pts = accFigPoints(item->node);
  item->outlineCount = 0;
  // The outline holds 20 points, so further points of a longer path are dropped. A path without
  // points makes the call fail.
  for (size_t i = 0; i < pts.size() && i < 20; ++i) item->outline[item->outlineCount++] = pts[i];
  return item->outlineCount > 0 ? 1 : 0;
}
