// "slattr" step 501: the run model and the opening of the size panel, the member size change
// engines (sizes per port, vertical shift for a kept top or bottom, rectangular <-> round
// conversion) and the warnings after the change.
#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "ACC_SizeList.h"
#include "ACC_FigNode.h"
#include "ACD_SLAT.h"
#include "ACD_SzChSel.h"
#include "ACMDBATD.h"
#include "ACMDSLAT.h"
#include "asl_chaindata.h"
#include "Acd_BziWord.h"
#include "AcmdSteel.h"
#include "AcmdWarnMark.h"
#include "codekit.h"
#include "figplace.h"
#include "figstore.h"
#include "member_joint_check.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lvec3.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "partmarks.h"
#include "ventui.h"
#include "zbzi.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"
#include "zob_records.h"
#include "acd_bzidel.h"
#include "zfg_dispctl.h"
#include "zfg_endpiece.h"
#include "zfg_keepattr.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

void keyed(uint32_t key) {
  bmsgSet(key, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

// The end records of a member as (first, second) sizes per port (rectangular W/H as the member
// holds them, turned ends read back), with the first end's turned mark.
struct Ends {
  std::vector<double> a, b;
  bool turned = false;
};
Ends readEnds(B_FigNode* m, uint16_t group) {
  Ends out;
  // A sleeve or box has one section at both ends: the one its record says it lets through.
  ZBA_SleeveAttr rec;
  if (acmdSlatSleeveRecord(m, &rec)) {
    for (int k = 0; k < 2; ++k) {
      out.a.push_back(rec.size[0] - 2 * rec.clearance);
      out.b.push_back(rec.size[1] > 0 ? rec.size[1] - 2 * rec.clearance : 0);
    }
    return out;
  }
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(group);
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* p = static_cast<const uint8_t*>(q.data);
    for (int i = 0; i < q.count; ++i) {
      if (group == BZA_PIPE_ENDS) {
        ZBA_PipeEnd e;
        std::memcpy(&e, p + i * sizeof e, sizeof e);
        out.a.push_back(e.noSize == 1 ? 0 : e.size);
        out.b.push_back(0);
      } else if (group == BZA_REIB_ENDS) {
        ZBA_ReibEnd e;
        std::memcpy(&e, p + i * sizeof e, sizeof e);
        out.a.push_back(e.noSize == 1 ? 0 : e.sizeA);
        out.b.push_back(e.noSize == 1 ? 0 : e.sizeB);
      } else {
        ZBA_DuctEnd e;
        std::memcpy(&e, p + i * sizeof e, sizeof e);
        if (i == 0) out.turned = e.orient == 2;
        out.a.push_back(e.noSize == 1 ? 0 : e.size1);
        out.b.push_back(e.noSize == 1 ? 0 : e.size2);
      }
    }
  }
  zfigBziAttrQueryFree(&q);
  return out;
}

int16_t word(double v) { return static_cast<int16_t>(std::clamp(std::trunc(v), -32768.0, 32767.0)); }

void prepareRequest(B_FigNode* m, tagZFG_BziRegenParm* rq, tagZFG_BziSizeList* sizes) {
  *rq = tagZFG_BziRegenParm{};
  accInitRec102(sizes);
  rq->kind = ZFG_REGEN_SIZES;
  rq->zum = bfigGetNodeZum(m);
  rq->shoki = ZGB_sCSys.GetShoki(rq->zum);
  rq->sizes = sizes;
  rq->prepared = 1;
}

// The port flags of the size panel for a member: which ports take the new size.
bool portFlags(B_FigNode* m, uint8_t flags[4]) {
  ACD_SLAT_SET* panel = acmdSlatSizePanel();
  return panel && panel->GetPortFlags(m, flags) == 1;
}

// Ports 1 and 2 (and 3 and 4) change together when either is flagged.
void tiePorts(uint8_t flags[4], int ports) {
  if (flags[0] || flags[1]) flags[0] = flags[1] = 1;
  if (ports == 4 && (flags[2] || flags[3])) flags[2] = flags[3] = 1;
}

// A riser (a straight member whose axis is vertical) has no top or bottom to keep along its own
// axis: it moves up or down only with a joined neighbour that is changed in the same batch and so
// moves too; alone it is regenerated in place and stays joined at both ends.
bool keepsLevel(B_FigNode* m, bool neighbourInBatch) {
  return !neighbourInBatch && bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 && Z_CBzi(m, 1).ChkTate() == 1;
}

bool joinedIn(B_FigNode* m, const std::vector<B_FigNode*>* run) {
  if (!run) return false;
  Z_CBzi bzi(m, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (B_FigNode* n = bzi.GetConnectNode(c); n && n != m && std::find(run->begin(), run->end(), n) != run->end())
      return true;
  return false;
}

// The dry run of the engines: each regeneration is only asked of the part engine, and a member
// it refuses or would make at other sizes than asked is noted.
bool s_dryRun = false;
bool s_dryRefused = false;

// The part engine's answer to a request matches the sizes asked, port by port.
bool sameSizesAnswered(B_FigNode* m, const tagZFG_BziRegenCheck& check, const int16_t asked[8], const double* first,
                       const double* second) {
  const int ports = std::min(4, Z_CBzi(m, 1).GetFlngCnt());
  switch (zfigBziKindCode(m)) {
    case 0x2000:
      for (int k = 0; k < ports; ++k)
        if (check.sizes[k] != asked[k]) return false;
      return true;
    case 0x3000:
    case 0x7000:
    case 0x8000:
      for (int k = 0; k < ports && first && second; ++k)
        if (lfigCmpr1D(check.first[k], first[k]) != 0 || lfigCmpr1D(check.second[k], second[k]) != 0) return false;
      return true;
    case 0x1000:
      for (int k = 0; k < ports; ++k)
        if (check.sizes[2 * k] != asked[2 * k]) return false;
      return true;
    default:
      for (int k = 0; k < 2 * ports; ++k)
        if (check.sizes[k] != asked[k]) return false;
      return true;
  }
}

// Sends a request as a dry run; false (and noted) when the part engine would not make it.
bool dryRegenerate(B_FigNode* m, const tagZFG_BziRegenParm& rq, const int16_t asked[8], const double* first,
                   const double* second) {
  tagZFG_BziRegenCheck check;
  check.req = rq;
  check.req.sizeChange = 1;
  const bool ok = bobjSend(m, ZFG_MSG_REGENERATE_CHECK, &check) == 0 && sameSizesAnswered(m, check, asked, first, second);
  if (!ok) s_dryRefused = true;
  return ok;
}

int regenerate(B_FigNode* m, tagZFG_BziRegenParm* rq, std::vector<B_FigNode*>* changed) {
  if (s_dryRun) {
    const tagZFG_BziSizeList* s = rq->sizes;
    const int16_t none[8] = {};
    return dryRegenerate(m, *rq, s ? s->slot : none, s ? s->first : nullptr, s ? s->second : nullptr) ? 1 : 0;
  }
  rq->singleLine = zfigGetSizeChgTansenFlg(m, static_cast<uint16_t>(rq->sizes ? rq->sizes->slot[0] : 0) |
                                                 static_cast<uint32_t>(static_cast<uint16_t>(rq->sizes ? rq->sizes->slot[1] : 0)) << 16);
  rq->sizeChange = 1;
  if (bobjSend(m, ZFG_MSG_REBUILD, rq) == FIG_MSG_REFUSED) return 0;
  if (changed) changed->push_back(m);
  return 1;
}

// The sleeve step: the size entered for a sleeve or box is the section it lets through; every
// port takes port 1's section with the sleeve's margin added on each side. A round sleeve's
// sizes stand in the slots of the pipe layout.
void addSleeveMargin(B_FigNode* m, tagZFG_BziSizeList* sizes) {
  const bool box = bobjSend(m, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1;
  if (!box && bobjSend(m, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) != 1) return;
  ZBA_SleeveAttr rec;
  const int margin = acmdSlatSleeveRecord(m, &rec) ? 2 * rec.clearance : 0;
  const int16_t w = sizes->slot[0], h = sizes->slot[1];
  for (int k = 0; k < 4; ++k) {
    if (box) {
      sizes->slot[2 * k] = word(w + margin);
      sizes->slot[2 * k + 1] = word(h + margin);
    } else {
      sizes->slot[k] = sizes->slot[k + 4] = word(w + margin);
    }
  }
}

// The part code of a member (13 bytes).
std::string codeOf(B_FigNode* m) {
  char buf[16] = {};
  zfigBziGetBziCode(m, buf);
  return std::string(buf, strnlen(buf, sizeof buf));
}

}  // namespace

bool acmdSlatSleeveRecord(B_FigNode* member, ZBA_SleeveAttr* out) {
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_SLEEVE);
  const bool ok = alive(member) && bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.count > 0;
  if (ok) std::memcpy(out, q.data, sizeof *out);
  zfigBziAttrQueryFree(&q);
  return ok;
}

bool acmdSlatIsFlexTube(B_FigNode* member) {
  if (!alive(member) || bobjSend(member, ZFG_MSG_IS_PIPE, nullptr) != 1) return false;
  // Not the pipe kind 21901 itself, and of the flexible tube's sub-kind.
  Z_CBziSrch srch(codeOf(member).c_str());
  return srch.Found() && srch.Data().kindNo != 0x558D && acdBziBaseWord(Z_CBziComn(member)) == 0x2050;
}

// ---- the engine -----------------------------------------------------------------------------

namespace {

// Whether a member's part index entry carries the exclusion mark (never resized here).
bool excluded(B_FigNode* m) {
  char code[16] = {};
  Z_CBziSrch srch;
  return Z_CBziComn(m).GetBuzaiCode(code) && srch.GetBziSrchData(code) && zbiGetExcludeMark(srch.Data()) == 1;
}

// The port of a member whose end has the end (control) number, -1 when none.
int portOfEnd(B_FigNode* m, int16_t end) {
  ZFG_BziAttrQuery q;
  q.code = BZA_DUCT_ENDS;
  int port = -1;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data)
    for (int i = 0; i < q.count && port < 0; ++i) {
      ZBA_DuctEnd e;
      std::memcpy(&e, static_cast<const uint8_t*>(q.data) + i * sizeof e, sizeof e);
      if (e.end == end) port = i;
    }
  zfigBziAttrQueryFree(&q);
  return port;
}

// The joint of two members: the port on each side and its point on each side; false when they
// are not joined.
bool jointBetween(B_FigNode* m, B_FigNode* other, int* p, int* q, tagRPT3* atM, tagRPT3* atOther) {
  std::vector<ZBA_ConnEntry> list;
  acmdSlatJointList(m, &list);
  for (const ZBA_ConnEntry& e : list) {
    if (uint32_t(e.id) != other->id) continue;
    *p = portOfEnd(m, e.ownEnd);
    *q = portOfEnd(other, e.hisEnd);
    if (*p < 0 || *q < 0) return false;
    ZFG_BziTapList a, b;
    if (bobjSend(m, ZFG_MSG_TAPS, &a) != 0 || bobjSend(other, ZFG_MSG_TAPS, &b) != 0) return false;
    if (size_t(*p) >= a.taps.size() || size_t(*q) >= b.taps.size()) return false;
    *atM = a.taps[size_t(*p)].seg[1];
    *atOther = b.taps[size_t(*q)].seg[1];
    return true;
  }
  return false;
}

}  // namespace

void acmdSlatOrientPortSizes(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run, int16_t sizes[8],
                             uint8_t skipExcluded) {
  if (!alive(member) || !run || prevIndex < 0 || !sizes) return;
  if (size_t(prevIndex) >= run->size()) return;   // an index beyond the run names no neighbour
  if ((*run)[size_t(prevIndex)] == member) return;
  // Backwards from the member before this one: excluded members are passed over and stand in
  // for the member in the joint asked about.
  B_FigNode* current = member;
  B_FigNode* neighbour = nullptr;
  for (int i = prevIndex; i >= 0; --i) {
    B_FigNode* m = (*run)[size_t(i)];
    if (skipExcluded && alive(m) && excluded(m)) {
      current = m;
      continue;
    }
    neighbour = m;
    break;
  }
  if (!alive(neighbour) || !alive(current)) return;
  int p = -1, q = -1;
  tagRPT3 P{}, P2{};
  if (!jointBetween(current, neighbour, &p, &q, &P, &P2)) return;
  // Across excluded members the member's own port nearest the run stands for the joint.
  if (current != member) {
    int mp = -1, mq = -1;
    tagRPT3 a{}, b{};
    if (!jointBetween(member, (*run)[size_t(prevIndex)], &mp, &mq, &a, &b)) return;
    p = mp;
    P = a;
  }
  ZFG_PortRefPoint r1, r2;
  r1.port = p;
  r2.port = q;
  if (bobjSend(member, ZFG_MSG_PORT_REF_POINT, &r1) != 0 || bobjSend(neighbour, ZFG_MSG_PORT_REF_POINT, &r2) != 0) return;
  // The neighbour's reference point carried over to the member's side of the joint.
  const tagRPT3 r2here{P.x + r2.pt.x - P2.x, P.y + r2.pt.y - P2.y, P.z + r2.pt.z - P2.z};
  const double angle = lfig3dGetPtPtPtAng(&P, &r1.pt, &r2here);
  Ends e = readEnds(neighbour, BZA_DUCT_ENDS);
  if (size_t(q) >= e.a.size() || p > 3) return;
  const int16_t W = word(e.a[size_t(q)]), H = word(e.b[size_t(q)]);
  const int16_t w = sizes[2 * p], h = sizes[2 * p + 1];
  bool exchange = false;
  if (lfigCmpr1D(angle, 0) == 0 || lfigCmpr1D(angle, 180) == 0) exchange = !(W == w && H == h);
  else if (lfigCmpr1D(angle, 90) == 0) exchange = !(W == h && H == w);
  if (exchange)
    for (int k = 0; k < 4; ++k) std::swap(sizes[2 * k], sizes[2 * k + 1]);
}

int acmdSlatChangeBziSize(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                          std::vector<B_FigNode*>* changed) {
  tagACD_SlatData& d = acdSlatData;
  if (!alive(member)) return 0;
  if (d.mode == 1) return acmdSlatConvertDuct(member, prevIndex, run, changed);
  const uint16_t kind = static_cast<uint16_t>(acdSlatState.firstKind >= 0 ? acdSlatState.firstKind : d.kind);
  if (((kind == 0x0000 || kind == 0x4000) && d.heightBase != 0) || acmdSlatIsSpecialBzi(member))
    return acmdSlatRefitBziSize(member, prevIndex, run, changed);
  tagZFG_BziRegenParm rq;
  tagZFG_BziSizeList sizes;
  prepareRequest(member, &rq, &sizes);
  Z_CBzi bzi(member, 1);
  const int ports = std::min(4, bzi.GetFlngCnt());
  uint8_t flags[4] = {0, 0, 0, 0};
  const bool flagged = portFlags(member, flags);
  switch (kind) {
    case 0x1000: {
      const int16_t D = word(d.new1);
      if (!flagged) {
        for (int16_t& s : sizes.slot) s = D;
        break;
      }
      Ends e = readEnds(member, BZA_DUCT_ENDS);
      tiePorts(flags, ports);
      for (int k = 0; k < 4; ++k) {
        const bool keep = k < ports && !flags[k] && size_t(k) < e.a.size();
        sizes.slot[2 * k] = sizes.slot[2 * k + 1] = keep ? word(e.a[size_t(k)]) : D;
      }
      break;
    }
    case 0x2000:
    case 0x5000: {
      double a = d.new1;
      if (kind == 0x2000 && a > 80 && a <= 90) a = 100;
      const int16_t A = word(a);
      if (!flagged) {
        for (int16_t& s : sizes.slot) s = A;
        break;
      }
      Ends e = readEnds(member, BZA_PIPE_ENDS);
      tiePorts(flags, ports);
      for (int k = 0; k < 4; ++k) {
        const bool keep = k < ports && !flags[k] && size_t(k) < e.a.size();
        sizes.slot[k] = keep ? word(e.a[size_t(k)]) : A;
        sizes.slot[k + 4] = A;
      }
      break;
    }
    case 0x3000:
    case 0x7000:
    case 0x8000:
      for (int k = 0; k < 4; ++k) sizes.first[k] = d.new1, sizes.second[k] = d.new2;
      break;
    default: {
      Ends e = readEnds(member, BZA_DUCT_ENDS);
      const int16_t W = word(e.turned ? d.new2 : d.new1), H = word(e.turned ? d.new1 : d.new2);
      if (flagged && ports == 2) tiePorts(flags, ports);
      for (int k = 0; k < 4; ++k) {
        const bool keep = flagged && k < ports && !flags[k] && size_t(k) < e.a.size();
        sizes.slot[2 * k] = keep ? word(e.a[size_t(k)]) : W;
        sizes.slot[2 * k + 1] = keep ? word(e.b[size_t(k)]) : H;
      }
      acmdSlatOrientPortSizes(member, prevIndex, run, sizes.slot, 1);
      break;
    }
  }
  addSleeveMargin(member, &sizes);
  return regenerate(member, &rq, changed);
}

namespace {

// The part kind number of the fittings of two bends (three legs: the first run, the last run and
// the middle run between the corners), refitted as the special classes are.
constexpr int16_t kTwoBendKind = 2960;

bool samePoint(const tagRPT3& a, const tagRPT3& b) {
  return lfigCmpr0D(a.x - b.x) == 0 && lfigCmpr0D(a.y - b.y) == 0 && lfigCmpr0D(a.z - b.z) == 0;
}

// The member's outline as point pairs per port, in port order: each port's joint point, then the
// point where the port meets the body (a bend's corner, a straight's other end; the joint point
// again for a port that has no leg).
std::vector<tagRPT3> portPairs(B_FigNode* m) {
  std::vector<tagRPT3> out;
  ZFG_BziTapList taps;
  if (bobjSend(m, ZFG_MSG_TAPS, &taps) != 0) return out;
  for (const tagZOB_BziTappInfo& t : taps.taps) out.insert(out.end(), {t.seg[1], t.seg[0]});
  return out;
}

// Whether the part engine reports a joint at the end of connection number `number`.
bool jointAtEnd(B_FigNode* m, int number) {
  ZOB_CBziChgParm q;
  q.endMask = ZOB_CHG_END_JOINT;
  q.endBlock[6] = static_cast<uint8_t>(number);
  return bobjSend(m, ZFG_MSG_CHANGE_QUERY, &q) == 0 && q.result != 0 && q.joint && q.endRec;
}


std::vector<double> portShifts(B_FigNode* member, const double growth[4], uint8_t heightBase, bool endMember,
                                       bool ignorePopOut) {
  std::vector<tagRPT3> pairs = portPairs(member);
  std::vector<double> shift(pairs.size(), 0.0);
  if (heightBase != 1 && heightBase != 2) return shift;
  auto by = [&](int k) {
    const double s = growth[std::clamp(k, 0, 3)] * 0.5;
    return heightBase == 2 ? s : -s;
  };
  Z_CBzi bzi(member, 1);
  const int ports = std::min(4, bzi.GetFlngCnt());
  const int walked = std::min<int>(ports, int(pairs.size() / 2));
  bool popOut = false;
  if (!ignorePopOut && ports == 2) {
    ACD_CBziDel del;
    popOut = del.PopOutCheck1(member) == 1;
  }
  const bool rectMember = bobjSend(member, ZFG_MSG_IS_RECT_MEMBER, nullptr) == 1;
  const bool box = bobjSend(member, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1;
  const bool whole = rectMember || popOut || (endMember && box);
  const size_t n = pairs.size();
  if (whole) {
    // A member shifted as a whole: pairs by their own ports' growth, the rest by port 1's.
    if (n >= 2 && samePoint(pairs[0], pairs[1])) return shift;
    if (n < size_t(2 * ports)) {
      std::fill(shift.begin(), shift.end(), by(0));
      return shift;
    }
    const size_t last = endMember ? n - 1 : n;
    for (size_t i = 0; i < n; ++i) shift[i] = i < last && int(i / 2) < walked ? by(int(i / 2)) : by(0);
    return shift;
  }
  // Port by port: a port without a leg follows its growth only where it is joined; the first
  // port so (an open end of the run) keeps everything after the walked pairs in place.
  bool keepRest = false;
  for (int k = 0; k < walked; ++k) {
    const bool legless = samePoint(pairs[size_t(2 * k)], pairs[size_t(2 * k + 1)]);
    double s = by(k);
    if (endMember && legless && !jointAtEnd(member, k + 1)) {
      s = 0;
      if (k == 0) keepRest = true;
    }
    shift[size_t(2 * k)] = shift[size_t(2 * k + 1)] = s;
  }
  for (size_t i = size_t(2 * walked); i < n; ++i) shift[i] = keepRest ? 0 : by(0);
  return shift;
}

// The joints to other sheets of the members of one batch (four words each, as the joint list
// holds them), by member: a member made again leaves its partners when its ports move, so the
// joints it had to other sheets are kept here for its partners' own turn later in the batch.
std::map<B_FigNode*, std::vector<std::array<int32_t, 4>>> s_sheetJoints;

// The joints to other sheets a member has now and those its partners changed before it left.
std::vector<std::array<int32_t, 4>> sheetJoints(B_FigNode* member) {
  std::vector<std::array<int32_t, 4>> out;
  ZOB_CBziShCnList list;
  list.Read(member);
  for (int i = 0; i < list.GetShCnNum(); ++i) {
    const int32_t* e = list.GetShCnData(i);
    out.push_back({e[0], e[1], e[2], e[3]});
  }
  if (auto it = s_sheetJoints.find(member); it != s_sheetJoints.end())
    out.insert(out.end(), it->second.begin(), it->second.end());
  return out;
}

// Before a member is made again: each of its joints to another sheet is kept for the partner,
// seen from the partner's side.
void keepSheetJoints(B_FigNode* member) {
  ZOB_CBziShCnList list;
  list.Read(member);
  BGB_CZum* zum = bfigGetNodeZum(member);
  for (int i = 0; i < list.GetShCnNum(); ++i) {
    const int32_t* e = list.GetShCnData(i);
    if (((uint32_t(e[2]) >> 16) & 0xFF) != 0) continue;
    if (B_FigNode* partner = bfigNode(zum, uint32_t(e[0]) & 0x7FFFFFF); alive(partner))
      s_sheetJoints[partner].push_back({int32_t(member->id), e[2] & 0xFFFF, e[1], -1});
  }
}

int alignAcrossSheets(B_FigNode* member, B_FigNode* partner, B_CFormVctPt* outline,
                              const std::vector<tagRPT3>& before) {
  if (!alive(member) || !alive(partner) || !outline) return 0;
  for (const std::array<int32_t, 4>& entry : sheetJoints(member)) {
    const int32_t* e = entry.data();
    if (((uint32_t(e[2]) >> 16) & 0xFF) != 0 || (uint32_t(e[0]) & 0x7FFFFFF) != (partner->id & 0x7FFFFFF)) continue;
    ZFG_BziTapList own, his;
    if (bobjSend(member, ZFG_MSG_TAPS, &own) != 0 || bobjSend(partner, ZFG_MSG_TAPS, &his) != 0) return 0;
    const size_t p = size_t(e[2] & 0xFFFF), q = size_t(e[1]);
    if (p >= own.taps.size() || q >= his.taps.size()) return 0;
    // The member's joint point where the new outline puts it: the outline point that stood there.
    tagRPT3 at = own.taps[p].seg[1];
    for (size_t k = 0; k < before.size() && k < outline->GetNum(); ++k)
      if (samePoint(before[k], at)) {
        at = outline->GetPt(uint32_t(k));
        break;
      }
    tagRVCT3 line;
    line.Set(his.taps[q].seg[0], his.taps[q].seg[1]);
    tagRPT3 foot{};
    if (lpt3dVertToLine(&at, &line, &foot) == LFIG_POS_FAILED) return 0;
    const tagRPT3 v{foot.x - at.x, foot.y - at.y, foot.z - at.z};
    for (uint32_t k = 0; k < outline->GetNum(); ++k) {
      const tagRPT3 o = outline->GetPt(k);
      outline->SetPt(k, {o.x + v.x, o.y + v.y, o.z + v.z});
    }
    return 1;
  }
  return 0;
}

// The rebuild of a refit: the member's outline (fitted for the special classes to the dry run's)
// moved up or down port by port, laid back onto the joint axis of the member changed before it
// across sheets, and the member made again on it at the sizes inside the part engine's change
// bracket. Each outline point takes the shift of the port point it stands on (a port's joint
// point first), any other point the shift of the points after the port pairs. False when the
// part engine refuses.
bool refitOnOutline(B_FigNode* member, const tagZFG_BziRegenParm& rq, const int16_t slots[8], const double growth[4],
                    uint8_t base, bool endMember, bool ignorePopOut, const uint8_t bend[2],
                    const std::vector<B_FigNode*>* changed) {
  B_CFormVctPt dryOutline;
  tagZFG_BziRegenCheck check;
  check.req = rq;
  check.req.sizeChange = 1;
  check.outline = &dryOutline;
  bobjSend(member, ZFG_MSG_REGENERATE_CHECK, &check);
  const std::vector<tagRPT3> current = accFigPoints(member);
  B_CFormVctPt outline;
  for (const tagRPT3& p : current) outline.Add(p);
  acmdSlatFitSpecialOutline(member, &dryOutline, &outline);
  const std::vector<tagRPT3> pairs = portPairs(member);
  const std::vector<double> shift = portShifts(member, growth, base, endMember, ignorePopOut);
  const double rest = shift.empty() ? 0 : shift.back();
  for (uint32_t i = 0; i < outline.GetNum(); ++i) {
    double s = rest;
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass)
      for (size_t k = size_t(pass); k < pairs.size(); k += 2)
        if (samePoint(pairs[k], current[size_t(i)])) {
          s = shift[k];
          found = true;
          break;
        }
    const tagRPT3 o = outline.GetPt(i);
    outline.SetPt(i, {o.x, o.y, current[size_t(i)].z + s});
  }
  if (!changed || changed->empty()) s_sheetJoints.clear();
  if (changed && !changed->empty()) alignAcrossSheets(member, changed->back(), &outline, current);
  keepSheetJoints(member);
  tagZFG_DisplayControl bracket;
  bracket.kind = 1;
  bobjSend(member, ZFG_MSG_DISPLAY_CONTROL, &bracket);
  tagACD_SlatRefitParm refit;
  refit.outline = &outline;
  refit.prepared = 1;
  for (int k = 0; k < 8; ++k) refit.sizes[k] = slots[k];
  refit.bend[0] = bend[0];
  refit.bend[1] = bend[1];
  refit.send = 1;
  const int answer = bobjSend(member, ZFG_MSG_REFIT, &refit);
  tagZFG_DisplayControl close;
  close.kind = bobjSend(member, ZFG_MSG_IS_REBUILT_PIPE, nullptr) == 1 ? int16_t(2 | 0x800) : int16_t(2);
  bobjSend(member, ZFG_MSG_DISPLAY_CONTROL, &close);
  for (tagZFG_DisplayControl* b : {&bracket, &close})
    if (b->owner == 1 && b->data) zfigKeepAtrDataFree(b->data);
  return answer != FIG_MSG_REFUSED;
}

}  // namespace

// The vertical shift with re-fitting: the member is made again at the new sizes on its outline
// moved up or down port by port, so that each port keeps its top (height base 1) or bottom
// (height base 2) where it was; a member joined across sheets to the member changed before it is
// laid back onto that member's joint axis.
int acmdSlatRefitBziSize(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                         std::vector<B_FigNode*>* changed) {
  tagACD_SlatData& d = acdSlatData;
  if (!alive(member) || excluded(member)) return 1;
  tagZFG_BziRegenParm rq;
  tagZFG_BziSizeList sizes;
  prepareRequest(member, &rq, &sizes);
  Ends e = readEnds(member, BZA_DUCT_ENDS);
  const int16_t W = word(e.turned ? d.new2 : d.new1), H = word(e.turned ? d.new1 : d.new2);
  for (int k = 0; k < 4; ++k) sizes.slot[2 * k] = W, sizes.slot[2 * k + 1] = H;
  // The part engine's standard sizes win (its dry run answers the sizes the part takes).
  tagZFG_BziRegenCheck check;
  check.req = rq;
  check.req.sizeChange = 1;
  if (bobjSend(member, ZFG_MSG_REGENERATE_CHECK, &check) == 0)
    for (int k = 0; k < 8; ++k) sizes.slot[k] = check.sizes[k];
  acmdSlatOrientPortSizes(member, prevIndex, run, sizes.slot, 1);
  // The growth of each port's vertical size (H, or W for a turned member).
  double growth[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    const size_t j = std::min(size_t(k), e.a.empty() ? 0 : e.a.size() - 1);
    if (e.a.empty()) break;
    const double oldV = e.turned ? e.a[j] : e.b[j];
    growth[k] = (e.turned ? sizes.slot[2 * k] : sizes.slot[2 * k + 1]) - oldV;
  }
  addSleeveMargin(member, &sizes);
  if (s_dryRun) {
    std::vector<B_FigNode*> none;
    regenerate(member, &rq, &none);
    return 1;
  }
  const bool endMember = !changed || changed->empty() || (run && !run->empty() && run->back() == member);
  const uint8_t base = keepsLevel(member, joinedIn(member, run)) ? 0 : d.heightBase;
  uint8_t bend[2] = {255, 255};
  if (acdSlatData.kind == 0 && acdSlatData.mode == 0 && acdSlatState.bendInRun) {
    bend[0] = acdSlatData.keepFlange != 0 ? 1 : 0;
    bend[1] = acdSlatData.keepFlange == 1 && acdSlatData.keepCurvature == 0 ? 1 : 0;
  }
  if (refitOnOutline(member, rq, sizes.slot, growth, base, endMember, false, bend, changed) && changed)
    changed->push_back(member);
  return 1;
}

namespace {
bool unitOf(const tagRPT3& v, tagRPT3* u) {
  if (lfigCmpr0D(lvec::len(v)) == 0) return false;
  *u = lvec::unit(v);
  return true;
}
}  // namespace

int acmdSlatFitSpecialOutline(B_FigNode* member, const B_CFormVctPt* dryRun, B_CFormVctPt* outline) {
  if (!acmdSlatIsSpecialBzi(member) || !dryRun || !outline || dryRun->GetNum() < 6 || outline->GetNum() < 6) return 0;
  tagRPT3 b[6], a[6];
  for (uint32_t i = 0; i < 6; ++i) b[i] = outline->GetPt(i), a[i] = dryRun->GetPt(i);
  // Each leg lies parallel to the leg the part engine would make at the new sizes.
  tagRPT3 d[3];
  for (int k = 0; k < 3; ++k) {
    tagRPT3 da;
    if (!unitOf(lvec::sub(b[2 * k + 1], b[2 * k]), &d[k]) || !unitOf(lvec::sub(a[2 * k + 1], a[2 * k]), &da)) return 0;
    if (lfigCmpr0D(lvec::len(lvec::cross(d[k], da))) != 0) return 0;
  }
  tagRVCT3 leg1;
  leg1.Set(b[0], b[1]);
  tagRPT3 best{};
  double far = 0;
  for (int k = 1; k < 3; ++k) {
    const tagRPT3 n = lvec::cross(d[0], d[k]);
    if (lfigCmpr0D(lvec::len(n)) == 0) continue;   // in line with the first leg
    // The plane of the leg that holds the normal of the first leg and this one, cut by the line
    // through the new leg's start along the first leg.
    const tagRPT3 pn = lvec::cross(d[k], n);
    const double denom = lvec::dot(pn, d[0]);
    if (lfigCmpr0D(denom) == 0) return 0;
    const double t = lvec::dot(pn, lvec::sub(b[2 * k], a[2 * k])) / denom;
    const tagRPT3 cut{a[2 * k].x + t * d[0].x, a[2 * k].y + t * d[0].y, a[2 * k].z + t * d[0].z};
    outline->SetPt(uint32_t(2 * k), cut);
    tagRPT3 foot{};
    if (lpt3dVertToLine(&cut, &leg1, &foot) == LFIG_POS_FAILED) return 0;
    const double dist = lvec::len(lvec::sub(foot, b[1]));
    if (dist > far) far = dist, best = foot;
  }
  if (lfigCmpr0D(far) != 0) outline->SetPt(0, best);
  return 1;
}

// ---- rectangular <-> round conversion --------------------------------------------------------

namespace {

struct KindMap {
  const char* rect;
  const char* round;
};
// Kinds of rectangular members and the round kinds they become, and back.
const KindMap kToRound[] = {{"D01STT", "D01STT"}, {"D01SCT", "D01SCT"}, {"D01DTS", "D01SCT"}, {"D41L00", "D41S00"},
                            {"D91L00", "D91S00"}, {"D91SSR", "D91S00"}, {"D91L01", "D91S00"}, {"D91LBN", "D91S00"},
                            {"D91SBN", "D91S00"}, {"D91SIR", "D91S00"}, {"D91SOR", "D91S00"}, {"D91SS3", "D91SSL"},
                            {"D91SSL", "D91SSL"}, {"D92L00", "D92S00"}, {"D93L00", "D93S00"}};
const KindMap kToRect[] = {{"D01STT", "D01STT"}, {"D01SCT", "D01SCT"}, {"D41L00", "D41S00"}, {"D91L00", "D91S00"},
                           {"D91SSL", "D91SSL"}, {"D92L00", "D92S00"}, {"D93L00", "D93S00"}};

bool convertible(B_FigNode* m) {
  char code[16];
  if (bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1) return acmdSlatConvertCode(m, code) == 1;
  return bobjSend(m, ZFG_MSG_IS_ROUND_TO_RECT, nullptr) == 1;
}

}  // namespace

int acmdSlatConvertCode(B_FigNode* member, char* out) {
  const std::string code = codeOf(member);
  if (code.size() < 10) return 0;
  const bool rect = bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1;
  const bool round = bobjSend(member, ZFG_MSG_IS_ROUND_DUCT, nullptr) == 1;
  if (!rect && !round) return 0;
  // The family: the initial settings keep none per size class here, so the defaults apply.
  const std::string family = rect ? "DSPI" : "DDCT";
  std::string kind = code.substr(4, 6);
  if (kind.size() > 1 && kind[1] >= '0' && kind[1] <= '9') {
    std::string mapped;
    if (rect) {
      for (const KindMap& k : kToRound)
        if (kind == k.rect) mapped = k.round;
    } else {
      for (const KindMap& k : kToRect)
        if (kind == k.round) mapped = k.rect;
    }
    if (mapped.empty()) return 0;
    kind = mapped;
  } else if (kind == "DX1L00") {
    kind = "DX1S00";
  } else if (kind == "DX1S00") {
    kind = "DX1L00";
  }
  const std::string result = family + kind;
  std::memset(out, 0, 13);
  std::memcpy(out, result.data(), std::min<size_t>(12, result.size()));
  return 1;
}

namespace {
// The request of a conversion: the member's code in the other family, its reference points and
// the regeneration block over them. False when the member has no converted code or no points.
bool prepareConversion(B_FigNode* m, tagACD_SlatConvertParm* conv, B_CFormVctPt* points, tagZFG_BziRegenParm* rq,
                       tagZFG_BziSizeList* sizes) {
  if (!acmdSlatConvertCode(m, conv->code) || !acmdSlatConvertPoints(m, points)) return false;
  // A round bend standing in a vertical plane becomes a rectangular bend that holds its pairs
  // height first: the entered width stays the side across the bend, the ports carry the turn.
  if (acmdSlatIsFlatBend(m, *points)) {
    for (int k = 0; k < 4; ++k) std::swap(conv->sizes[2 * k], conv->sizes[2 * k + 1]);
    conv->turned = 0x0F;
  }
  conv->points = points;
  conv->attached = 1;
  prepareRequest(m, rq, sizes);
  rq->kind = ZFG_REGEN_CONVERT;
  rq->lineKind = acmdSlatLineKindBySize(m, conv->sizes[0]);
  rq->convert = conv;
  rq->baseForm = m;
  return true;
}
}  // namespace

uint8_t acmdSlatLineKindBySize(B_FigNode* member, int32_t size) {
  if (!alive(member)) return 0;
  const uint32_t kind = Z_CBziComn(member).GetKindCode(1) & 0xFFFF;
  if (kind != 0x0000 && kind != 0x1000) return 0;
  const ZGB_CShoki* settings = ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(member), bfigGetNodeZum(member));
  const BGB_CSheet* sheet = accNodeSheet(member);
  if (!settings || !sheet) return 0;
  const int band = settings->GetShowScaleFract(acmdSheetScaleDen(sheet));
  if (band > 6) return 128;
  if (band < 0) return 0;
  const ZGB_CScaleRow& row = settings->scaleRows[band];
  // The family the member becomes: a rectangular member turns round, a round one rectangular.
  const bool toRound = kind == 0x0000;
  const uint8_t shown = toRound ? row.roundSymbol : row.rectSymbol;
  if (shown != 0) return shown;
  const int16_t boundary = toRound ? row.roundBoundary : row.rectBoundary;
  return static_cast<int16_t>(size & 0xFFFF) > boundary ? 2 : 1;
}

int acmdSlatConvertDuct(B_FigNode* member, int, const std::vector<B_FigNode*>*, std::vector<B_FigNode*>* changed) {
  tagACD_SlatData& d = acdSlatData;
  if (!alive(member) || !convertible(member)) return 0;
  const bool rect = bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1;
  tagACD_SlatConvertParm conv;
  for (int k = 0; k < 4; ++k) {
    conv.sizes[2 * k] = word(d.new1);
    conv.sizes[2 * k + 1] = rect ? word(d.new1) : word(d.new2);
  }
  B_CFormVctPt points;
  tagZFG_BziRegenParm rq;
  tagZFG_BziSizeList sizes;
  if (!prepareConversion(member, &conv, &points, &rq, &sizes)) return 0;
  if (s_dryRun) {
    // The converted member answers in its new family: a round one D at every port, a
    // rectangular one W and H.
    int16_t asked[8];
    for (int k = 0; k < 4; ++k) asked[2 * k] = conv.sizes[2 * k], asked[2 * k + 1] = conv.sizes[2 * k + 1];
    tagZFG_BziRegenCheck check;
    check.req = rq;
    check.req.sizeChange = 1;
    bool ok = bobjSend(member, ZFG_MSG_REGENERATE_CHECK, &check) == 0;
    const int ports = std::min(4, Z_CBzi(member, 1).GetFlngCnt());
    for (int k = 0; ok && k < 2 * ports; ++k)
      if (check.sizes[k] != asked[k]) ok = false;
    if (!ok) s_dryRefused = true;
    return ok ? 1 : 0;
  }
  if (bobjSend(member, ZFG_MSG_REBUILD, &rq) != 0) return 0;
  if (changed) changed->push_back(member);
  return 1;
}

int acmdSlatPlanePoint(const std::vector<tagRPT3>& pts, tagRPT3* out) {
  if (pts.empty() || !out) return 0;
  const size_t n = pts.size();
  auto sub = [](const tagRPT3& a, const tagRPT3& b) { return tagRPT3{a.x - b.x, a.y - b.y, a.z - b.z}; };
  tagRPT3 r{pts[0].x, pts[0].y, pts[0].z + 100};
  if (n >= 2) {
    const tagRPT3 u = sub(pts[1], pts[0]), v = sub(pts[n - 1], pts[n - 2]);
    const tagRPT3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const tagRPT3& base = n == 2 ? pts[1] : pts[2];
    if (lfigCmpr0D(c.x) != 0 || lfigCmpr0D(c.y) != 0 || lfigCmpr0D(c.z) != 0) {
      r = tagRPT3{base.x + c.x, base.y + c.y, base.z + c.z};
    } else {
      // Parallel legs: the point 100 above the first leg's end (a turn about the vertical leaves
      // a rise along z as it is).
      const tagRPT3& up = n == 2 ? pts[0] : pts[1];
      r = tagRPT3{up.x, up.y, up.z + 100};
    }
  }
  for (double* c : {&r.x, &r.y, &r.z})
    if (lfigCmpr0D(*c) == 0) *c = 0;
  *out = r;
  return 1;
}

namespace {
// The centre of a fitting: where the outward axes of its first two ends come nearest each other
// (the corner of a bend), or, when they run in line, the middle of those two ends.
tagRPT3 fittingCentre(B_FigNode* member, const ZFG_BziTapList& taps) {
  auto sub = [](const tagRPT3& a, const tagRPT3& b) { return tagRPT3{a.x - b.x, a.y - b.y, a.z - b.z}; };
  auto dot = [](const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const tagRPT3 p = taps.taps[0].seg[1], q = taps.taps[1].seg[1];
  const tagRPT3 mid{(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2};
  Z_CBzi bzi(member, 1);
  tagRPT3 u{}, v{};
  if (bzi.GetCtrVct(0, &u) != 1 || bzi.GetCtrVct(1, &v) != 1) return mid;
  const tagRPT3 w = sub(p, q);
  const double a = dot(u, u), b = dot(u, v), c = dot(v, v), d = dot(u, w), e = dot(v, w);
  const double den = a * c - b * b;
  if (a < 1e-9 || c < 1e-9 || den <= 1e-9 * a * c) return mid;
  const double t = (b * e - c * d) / den, r = (a * e - b * d) / den;
  const tagRPT3 m1{p.x + u.x * t, p.y + u.y * t, p.z + u.z * t}, m2{q.x + v.x * r, q.y + v.y * r, q.z + v.z * r};
  return tagRPT3{(m1.x + m2.x) / 2, (m1.y + m2.y) / 2, (m1.z + m2.z) / 2};
}
}  // namespace

int acmdSlatConvertPoints(B_FigNode* member, B_CFormVctPt* points) {
  if (!alive(member) || !points) return 0;
  Z_CBziComn part(member);
  std::vector<tagRPT3> ref;
  // A fitting's reference points are its centre, then its ends' points in port order; a
  // straight's its axis points.
  ZFG_BziTapList taps;
  if (bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 && bobjSend(member, ZFG_MSG_TAPS, &taps) == 0 &&
      taps.taps.size() >= 2) {
    ref.push_back(fittingCentre(member, taps));
    for (const tagZOB_BziTappInfo& t : taps.taps) ref.push_back(t.seg[1]);
  } else {
    const int n = part.GetVectPoiNum();
    for (int i = 0; i < n; ++i) {
      tagRPT3 p;
      if (part.GetVectPoi(i, &p)) ref.push_back(p);
    }
  }
  if (ref.empty()) return 0;
  std::vector<tagRPT3> out;
  if (bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1) {
    // A rectangular member: its first reference point and every odd-numbered one.
    out.push_back(ref[0]);
    for (size_t i = 1; i < ref.size(); i += 2) out.push_back(ref[i]);
  } else {
    // A round member: the first reference point paired with each other one, then the point that
    // fixes the plane of the list.
    for (size_t i = 1; i < ref.size(); ++i) out.insert(out.end(), {ref[0], ref[i]});
    if (out.empty()) out.push_back(ref[0]);
    tagRPT3 plane;
    if (!acmdSlatPlanePoint(out, &plane)) return 0;
    out.push_back(plane);
  }
  for (const tagRPT3& p : out) points->Add(p);
  return 1;
}

int acmdSlatIsFlatBend(B_FigNode* member, const B_CFormVctPt& points) {
  if (!alive(member) || bobjSend(member, ZFG_MSG_IS_ROUND_DUCT, nullptr) != 1 || points.GetNum() <= 2) return 0;
  const uint32_t n = points.GetNum();
  tagRPT3 first = points.GetPt(0), second = points.GetPt(1), last = points.GetPt(n - 1);
  // Turned about the vertical through the first point by minus the plan angle of the first leg,
  // so that the first leg runs along x; coordinates within tolerance of 0 become 0.
  const double ang = std::atan2(second.y - first.y, second.x - first.x);
  auto turn = [&](tagRPT3 p) {
    const double x = p.x - first.x, y = p.y - first.y;
    tagRPT3 r{first.x + x * std::cos(-ang) - y * std::sin(-ang), first.y + x * std::sin(-ang) + y * std::cos(-ang), p.z};
    for (double* c : {&r.x, &r.y, &r.z})
      if (lfigCmpr0D(*c) == 0) *c = 0;
    return r;
  };
  first = turn(first), second = turn(second), last = turn(last);
  const tagRPT3 P = bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 ? first : second;
  // The angle of the segment from P to the last point against the level plane through P.
  const double flat = std::hypot(last.x - P.x, last.y - P.y), up = std::fabs(last.z - P.z);
  if (lfigCmpr0D(flat) == 0 && lfigCmpr0D(up) == 0) return 0;
  double angle = std::atan2(up, flat) * 180.0 / M_PI;
  if (lfigCmprAng(angle, 0) != 0 && lfigCmprAng(angle, 90) != 0) angle = angle < 45 ? 0 : 90;
  return lfigCmprAng(angle, 0) == 0 ? 1 : 0;
}

bool acmdSlatDryRun(bool on) {
  const bool refused = s_dryRefused;
  s_dryRun = on;
  s_dryRefused = false;
  return refused;
}

int acmdSlatCanConvertDuct(B_FigNode* member) {
  if (!alive(member) || !convertible(member)) return 0;
  ZFG_BziTapList taps;
  if (bobjSend(member, ZFG_MSG_TAPS, &taps) != 0 || taps.taps.empty()) return 0;
  tagACD_SlatConvertParm conv;
  for (int16_t& s : conv.sizes) s = word(taps.taps[0].size[0]);
  if (!acmdSlatConvertCode(member, conv.code)) return 0;
  tagZFG_BziRegenCheck check;
  tagZFG_BziSizeList sizes;
  prepareRequest(member, &check.req, &sizes);
  check.req.kind = ZFG_REGEN_CONVERT;
  check.req.convert = &conv;
  return bobjSend(member, ZFG_MSG_REGENERATE_CHECK, &check) == 0 ? 1 : 0;
}

// ---- the run and the size panel ---------------------------------------------------------------

int acmdSlatCheckRun(uint8_t sameMember, const std::vector<B_FigNode*>& run) {
  auto memberKind = [](B_FigNode* m) {
    const uint32_t k = accFigNodeKindEx(m) & 0xFFFF;
    return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
  };
  if (run.empty()) return 0;
  if (sameMember) return memberKind(run.front()) ? 1 : 0;
  for (B_FigNode* m : run)
    if (!memberKind(m)) return 0;
  const uint16_t kind = static_cast<uint16_t>(acdSlatState.firstKind);
  if (kind == 0x0000 || kind == 0x1000) {
    const bool rect = bobjSend(run.front(), ZFG_MSG_IS_RECT_DUCT, nullptr) == 1;
    for (size_t i = 1; i < run.size(); ++i) {
      if (rect && bobjSend(run[i], ZFG_MSG_IS_ROUND_DUCT, nullptr) == 1) return 0;
      if (!rect && bobjSend(run[i], ZFG_MSG_IS_RECT_DUCT, nullptr) == 1) return 0;
    }
    acdSlatState.firstKind = static_cast<int16_t>(rect ? 0x0000 : 0x1000);
    acdSlatData.kindCopy = acdSlatState.firstKind;
  }
  return 1;
}

int acdSlatIsBendDuct(B_FigNode* member) {
  if (!alive(member) || bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) != 1) return 0;
  // The host's bend test (an elbow given by its R expression); its fixed-leg test names parts of
  // one connection end, which are no bends.
  return bobjSend(member, ZFG_MSG_HAS_R_EXPRESSION, nullptr) != 0 ? 1 : 0;
}

int acmdSlatTapSizesEqual(B_FigNode* member) {
  // Only a rectangular fitting is held to its taps: a branch of another size keeps it rectangular.
  if (!alive(member) || bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) != 1 ||
      bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) == 1)
    return 1;
  ZFG_BziTapList taps;
  if (bobjSend(member, ZFG_MSG_TAPS, &taps) != 0 || taps.taps.empty()) return 1;
  const tagZOB_BziTappInfo& t0 = taps.taps.front();
  for (const tagZOB_BziTappInfo& t : taps.taps)
    for (int k = 0; k < 3; ++k)
      if (lfigCmpr1D(t.size[k], t0.size[k]) != 0) return 0;
  return 1;
}

ASL_CChainData& acmdSlatRunModel() {
  static ASL_CChainData model;
  return model;
}

int acmdSlatOpenSizePanel() {
  tagACD_SlatState& st = acdSlatState;
  tagACD_SlatData& d = acdSlatData;
  if (d.sameMember || st.run.empty()) st.run = {st.first};
  // The bend options are offered when the run holds a rectangular bend.
  st.bendInRun = 0;
  for (B_FigNode* m : st.run)
    if (!st.bendInRun && acdSlatIsBendDuct(m)) st.bendInRun = 1;
  auto reopen = [&]() {
    ACD_SLAT* display = acmdSlatDisplayPanel();
    if (display) {
      display->Open(ACD_SLAT_TEMPLATE, accMainWnd(), &d);
      accFocusMainWnd();
    }
    return 0;
  };
  // The run model: the members in run order, their ports toward each other, the run's objects
  // and its flow from the first member to the last. A run the flow does not lead through is
  // refused as a run the last member is not on.
  ASL_CChainData& model = acmdSlatRunModel();
  model = ASL_CChainData{};
  model.first = st.first;
  model.ends = {st.run.back()};
  for (B_FigNode* m : st.run) model.AddEntry(m);
  aslMakeKuchi(&model);
  aslMakeObject(&model);
  if (aslMakeHoko1(&model) != 0) {
    bmsgSet(ACD_SLAT_MSG_NOT_RUN, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return reopen();
  }
  if (!acmdSlatCheckRun(d.sameMember, st.run)) return reopen();
  d.run = &st.run;
  d.model = &model;
  // The present size at the run's side: a first member the run leaves by its second end starts
  // from that end's size.
  const uint16_t kind = static_cast<uint16_t>(st.firstKind);
  if (!d.sameMember && st.run.size() > 1 && kind != 0x3000 && kind != 0x7000 && kind != 0x8000 &&
      model.entries.front().port.out >= 1) {
    d.present1 = st.firstSizes[2];
    d.present2 = st.firstSizes[3];
  }
  // The duct shape may switch when every member of the run can be converted.
  if ((accFigNodeKindEx(st.first) & 0xFFFF) == 0x600) {
    d.shapeSwitch = 0;
  } else if (kind == 0x0000 || kind == 0x1000) {
    int ok = 1;
    for (B_FigNode* m : st.run)
      if ((accFigNodeKindEx(m) & 0xFFFF) != 0x500 || !acmdSlatTapSizesEqual(m) || !acmdSlatCanConvertDuct(m)) ok = 0;
    // An end straight with take-offs switches only when they stand inside the part that changes.
    const size_t n = st.run.size();
    for (size_t i = 0; ok && i < n; ++i) {
      if (i != 0 && i + 1 != n) continue;
      B_FigNode* m = st.run[i];
      if (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
      const int role = n == 1 ? 0 : i == 0 ? 1 : 2;
      if (!acmdSlatEndGeometryFits(m, role, st.run)) ok = 0;
    }
    d.shapeSwitch = ok;
  }
  ACD_SLAT_SET* panel = acmdSlatSizePanel();
  if (!panel) return 0;
  panel->Open(ACD_SLAT_SET_TEMPLATE, bwndGetMainFrame(), &d, st.bendInRun);
  return 1;
}

// ---- warnings after the change ----------------------------------------------------------------

int acmdSlatDrawWarnings(const ZOB_SetugoErrParmArray& errors) {
  for (const tagZOB_SetugoErrParm& e : errors) {
    B_FigNode* m = e.node;
    if (!alive(m)) break;
    const uint32_t fk = accFigNodeKindEx(m) & 0xFFFF;
    if (fk != FIG_KIND_MEMBER && fk != FIG_KIND_MEMBER_600) break;
    acmdWarnMarkPort(m, e.port);
  }
  return 0;
}

int acmdSlatCheckMemberJoints(B_FigNode* member, ZOB_CBziCnctParm* rec) {
  if (!member || !rec) return 0;
  rec->flag[0] = 0;
  rec->word2[1] = 1;
  return acdBatcReconnectMember(member, rec);
}

namespace {

// Whether a member is joined to another through an attached item (a joint entry of kind 1).
bool joinedThroughItem(B_FigNode* m) {
  std::vector<ZBA_ConnEntry> all;
  ZFG_BziAttrQuery q;
  q.code = BZA_CONNECT;
  bool item = false;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* b = static_cast<const uint8_t*>(q.data);
    for (size_t at = 0; at + sizeof(ZBA_ConnEntry) <= q.dataBytes; at += sizeof(ZBA_ConnEntry)) {
      ZBA_ConnEntry e;
      std::memcpy(&e, b + at, sizeof e);
      if (e.kind == 1) item = true;
    }
  }
  zfigBziAttrQueryFree(&q);
  return item;
}

}  // namespace

void acmdSlatShowWarnings(const std::vector<B_FigNode*>& changed, std::vector<ZFG_CChkFlngPos>& flanges) {
  if (changed.empty()) return;
  std::vector<bool> itemJoint;
  for (B_FigNode* m : changed) itemJoint.push_back(alive(m) && joinedThroughItem(m));
  BPG_CPlaceGroup::Instance()->SetMode(0);
  ZOB_SetugoErrParmArray errors;
  std::set<B_FigNode*> members;
  // A member joined through an attached item has its joints checked by the part engine first.
  for (size_t i = 0; i < changed.size(); ++i) {
    B_FigNode* m = changed[i];
    if (!itemJoint[i] || !alive(m)) continue;
    ZOB_CSetugoCheckParm check;
    check.sheet = bfigGetNodeSheet(m);
    check.shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
    check.flags[0] = 1;
    bobjSend(m, ZFG_MSG_JOINT_CHECK, &check);
    errors.insert(errors.end(), check.errors.begin(), check.errors.end());
  }
  // The joints of ports that moved are renewed first (joined straights follow their ports), so the
  // checks below see the run as it now lies.
  for (ZFG_CChkFlngPos& f : flanges)
    if (alive(f.GetNode())) f.Renew();
  for (const ZFG_CChkFlngPos& f : flanges)
    if (alive(f.GetNode())) f.GetLost(&errors);
  for (B_FigNode* m : changed) {
    if (!alive(m)) continue;
    ZOB_CBziCnctParm rec;
    acmdSlatCheckMemberJoints(m, &rec);
    errors.insert(errors.end(), rec.errors.begin(), rec.errors.end());
    members.insert(m);
    for (B_FigNode* o : rec.figs[1]) members.insert(o);
  }
  for (B_FigNode* m : members)
    if (alive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  if (!errors.empty()) {
    acmdSlatDrawWarnings(errors);
    keyed(ACD_SLAT_MSG_WARNINGS);
  }
}

// ---- the port-wise engines of step 502 --------------------------------------------------------

namespace {

// Whether every value of the four rows (both columns) is negative: nothing changes.
bool allKept(const double a[4], const double b[4]) {
  for (int k = 0; k < 4; ++k)
    if (a[k] >= 0 || b[k] >= 0) return false;
  return true;
}

void noteDiffer(std::vector<B_FigNode*>* differing, B_FigNode* m) {
  if (differing && std::find(differing->begin(), differing->end(), m) == differing->end()) differing->push_back(m);
}

// The dry run of a size list: the sizes the part engine takes replace the asked ones; a member
// whose sizes come out otherwise joins the difference list.
void dryRun(B_FigNode* m, tagZFG_BziRegenParm* rq, tagZFG_BziSizeList* sizes, bool refr, std::vector<B_FigNode*>* differing) {
  tagZFG_BziRegenCheck check;
  check.req = *rq;
  check.req.sizeChange = 1;
  if (bobjSend(m, ZFG_MSG_REGENERATE_CHECK, &check) != 0) return;
  const int ports = std::min(4, Z_CBzi(m, 1).GetFlngCnt());
  bool differ = false;
  if (refr) {
    for (int k = 0; k < ports; ++k)
      if (lfigCmpr1D(check.first[k], sizes->first[k]) != 0 || lfigCmpr1D(check.second[k], sizes->second[k]) != 0) differ = true;
  } else {
    const bool pipe = bobjSend(m, ZFG_MSG_IS_PIPE, nullptr) == 1;
    for (int k = 0; k < (pipe ? ports : 2 * ports); ++k)
      if (check.sizes[k] != sizes->slot[k]) {
        differ = true;
        sizes->slot[k] = check.sizes[k];
      }
  }
  if (differ) noteDiffer(differing, m);
}

// A duct member of a part made in the size steps: every port's W and H are raised to the next
// step of the drawing's rounding settings (rule 0 rectangular, 1 round); a member whose sizes
// change so joins the difference list. False for any other member (the part engine's dry run
// decides its sizes).
bool roundToSteps(B_FigNode* m, int ports, tagZFG_BziSizeList* sizes, std::vector<B_FigNode*>* differing) {
  Z_CBziComn part(m);
  const uint32_t flags = part.GetFlag();
  if (!(flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) || (flags & 0x9000)) return false;
  char code[16] = {};
  if (!part.GetBuzaiCode(code)) return false;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code) || zbiGetRoundMark(srch.Data()) != 1) return false;
  const int rule = (flags & BZI_FLAG_RECT) ? 0 : 1;
  const ZGB_CShoki* settings = ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(m), bfigGetNodeZum(m));
  bool differ = false;
  for (int k = 0; k < ports && k < 4; ++k)
    for (int j = 0; j < 2; ++j) {
      int16_t& v = sizes->slot[2 * k + j];
      const int16_t r = acmdSlatRoundDuctSize(settings, v, rule);
      if (r != v) differ = true;
      v = r;
    }
  if (differ) noteDiffer(differing, m);
  return true;
}

}  // namespace

int16_t acmdSlatRoundDuctSize(const ZGB_CShoki* settings, int16_t size, int rule) {
  if (!settings) settings = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
  if (!settings || (rule != 0 && rule != 1)) return size;
  const ZGB_CMarume& m = settings->marume;
  int step = 0, minimum = 0;
  if (rule == 0) {
    step = size < m.rectThreshold ? m.rectStepBelow : m.rectStepFrom;
    minimum = 75;
  } else {
    step = size < m.roundThreshold1 ? m.roundStep1 : size < m.roundThreshold2 ? m.roundStep2 : m.roundStep3;
    minimum = 50;
  }
  int v = size;
  if (step > 0 && v % step != 0) v = (v + step) / step * step;
  if (!(AGB_sCSys.GetSekkeiMode() != 0 && size == 0) && v < minimum) v = minimum;
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

int acmdSlatConvertDuctPort(B_FigNode* m, std::vector<B_FigNode*>* changed, std::vector<B_FigNode*>* differing,
                            uint8_t allowConvert) {
  ACD_SzChSel* panel = acmdSlatTabPanel();
  if (!alive(m) || !panel || !convertible(m)) return 0;
  const bool rect = bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1;
  const bool straight = bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
  const ACD_SzChPage& p = rect ? static_cast<const ACD_SzChPage&>(panel->rectPage) : panel->roundPage;
  Ends e = readEnds(m, BZA_DUCT_ENDS);
  tagACD_SlatConvertParm conv;
  double a[4], b[4];
  for (int k = 0; k < 4; ++k) a[k] = p.first[k], b[k] = p.second[k];
  if (straight) a[1] = a[0], b[1] = b[0];
  for (int k = 0; k < 4; ++k) {
    const bool has = size_t(k) < e.a.size();
    const double cur1 = has ? e.a[size_t(k)] : 0, cur2 = has ? (rect ? e.a[size_t(k)] : e.b[size_t(k)]) : 0;
    const double d = a[k] >= 0 ? a[k] : cur1;
    conv.sizes[2 * k] = word(d);
    conv.sizes[2 * k + 1] = rect ? word(d) : word(b[k] >= 0 ? b[k] : (a[k] >= 0 ? a[k] : cur2));
  }
  B_CFormVctPt points;
  tagZFG_BziRegenParm rq;
  tagZFG_BziSizeList sizes;
  if (!prepareConversion(m, &conv, &points, &rq, &sizes)) return 0;
  rq.prepared = allowConvert;
  if (bobjSend(m, ZFG_MSG_REBUILD, &rq) != 0) return 0;
  // The sizes the member was made at, against those asked (W and H of a rectangular member now,
  // the diameter of a round one).
  const Ends made = readEnds(m, BZA_DUCT_ENDS);
  const bool nowRect = bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1;
  for (size_t k = 0; k < made.a.size() && k < 4; ++k)
    if (made.a[k] != conv.sizes[2 * k] || (nowRect && made.b[k] != conv.sizes[2 * k + 1])) noteDiffer(differing, m);
  if (changed) changed->push_back(m);
  return 1;
}

namespace {

// The direct change of a member by the page values (refit: the member keeps its top or bottom
// by the rectangular page's height base).
int changePortSizes(const tagACD_SizeRemakeFlgPrm2& item, std::vector<B_FigNode*>* changed,
                    std::vector<B_FigNode*>* differing, bool refit) {
  B_FigNode* m = item.member;
  ACD_SzChSel* panel = acmdSlatTabPanel();
  if (!alive(m) || !panel) return 1;
  ACD_SzChPage* const* pg = panel->pages;
  Z_CBzi bzi(m, 1);
  const int ports = std::min(4, bzi.GetFlngCnt());
  const bool straight = bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
  const bool oneEnd = (bzi.GetFlag() & BZI_FLAG_ONE_END) != 0;
  const bool round = bobjSend(m, ZFG_MSG_IS_ROUND_DUCT, nullptr) == 1;
  tagZFG_BziRegenParm rq;
  tagZFG_BziSizeList sizes;
  prepareRequest(m, &rq, &sizes);
  bool refr = false;
  double pipeEntered = -1;   // the pipe size entered for one of the member's ends
  double growth[4] = {0, 0, 0, 0};
  uint8_t base = 0;
  if (acmdSlatIsFlexTube(m)) {
    // A flexible tube has one size along its whole length: the page's first row gives every end.
    const double a = pg[ACD_SZCH_FLEX]->first[0];
    if (a == -1) return 1;
    for (int k = 0; k < 4; ++k) sizes.slot[k] = word(a);
  } else if (bobjSend(m, ZFG_MSG_IS_PIPE, nullptr) == 1 || bobjSend(m, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1) {
    ACD_SzChPage& p = *pg[ACD_SZCH_PIPE];
    double a[4];
    for (int k = 0; k < 4; ++k) a[k] = p.first[k];
    if (straight) a[1] = a[0];
    const double none[4] = {-1, -1, -1, -1};
    if (allKept(a, none)) return 1;
    Ends e = readEnds(m, BZA_PIPE_ENDS);
    for (int k = 0; k < 4; ++k) {
      if (a[k] > 80 && a[k] <= 90) a[k] = 100;
      if (pipeEntered < 0 && a[k] >= 0 && k < ports) pipeEntered = a[k];
      const bool has = size_t(k) < e.a.size();
      sizes.slot[k] = word(a[k] >= 0 ? a[k] : (has ? e.a[size_t(k)] : 0));
      sizes.slot[k + 4] = sizes.slot[k];
    }
  } else if (bobjSend(m, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1 || bobjSend(m, ZFG_MSG_IS_TWIN_TUBE, nullptr) == 1) {
    refr = true;
    const ACD_SzChPage& p = *pg[ACD_SZCH_REIB_BOTH];
    double g[4], l[4];
    for (int k = 0; k < 4; ++k) g[k] = p.first[k], l[k] = p.second[k];
    if (!oneEnd) g[1] = g[0], l[1] = l[0], g[3] = g[2], l[3] = l[2];
    if (allKept(g, l)) return 1;
    Ends e = readEnds(m, BZA_REIB_ENDS);
    // The order of the two sizes counts for pairs only: on air-conditioning figures the liquid
    // may not exceed the gas (pairs and pair, single and covered tubes), on sanitary figures the
    // pair's liquid may not exceed its gas and a pair or single tube's outer size not fall below
    // its inner. A gas or liquid pipe alone has no order.
    const int32_t tube = Z_CBziComn(m).GetBziTubeKbn();
    const bool sanitary = (accFigNodeKindEx(m) & 0xFFFF) == FIG_KIND_MEMBER_600;
    const bool noMore = sanitary ? tube == 0x12 : (tube == 0x12 || tube == 0 || tube == 1 || tube == 2);
    const bool noLess = sanitary && (tube == 0 || tube == 1);
    bool order = true;
    for (int k = 0; k < 4; ++k) {
      const bool has = size_t(k) < e.a.size();
      sizes.first[k] = g[k] >= 0 ? g[k] : (has ? e.a[size_t(k)] : 0);
      sizes.second[k] = l[k] >= 0 ? l[k] : (has ? e.b[size_t(k)] : 0);
      if (k >= ports) continue;
      if (noMore && lfigCmpr1D(sizes.second[k], sizes.first[k]) > 0) order = false;
      if (noLess && lfigCmpr1D(sizes.second[k], sizes.first[k]) < 0) order = false;
    }
    // Sizes out of that order make no such tube: the member stays as it is.
    if (!order) {
      noteDiffer(differing, m);
      return 1;
    }
  } else if (round) {
    const ACD_SzChPage& p = *pg[ACD_SZCH_ROUND];
    double a[4];
    for (int k = 0; k < 4; ++k) a[k] = p.first[k];
    if (!oneEnd) a[1] = a[0], a[3] = a[2];
    const double none[4] = {-1, -1, -1, -1};
    if (allKept(a, none)) return 1;
    Ends e = readEnds(m, BZA_DUCT_ENDS);
    for (int k = 0; k < 4; ++k) {
      const bool has = size_t(k) < e.a.size();
      sizes.slot[2 * k] = sizes.slot[2 * k + 1] = word(a[k] >= 0 ? a[k] : (has ? e.a[size_t(k)] : 0));
    }
  } else {
    const ACD_SzChPage& p = *pg[ACD_SZCH_RECT];
    double a[4], b[4];
    for (int k = 0; k < 4; ++k) a[k] = p.first[k], b[k] = p.second[k];
    if (straight) a[1] = a[0], b[1] = b[0];
    if (allKept(a, b)) return 1;
    Ends e = readEnds(m, BZA_DUCT_ENDS);
    // A riser (its axis vertical) takes W and H as it holds them, the way its page shows them:
    // its turned mark only says how the level run beyond its upper elbow reads it.
    if (bzi.ChkTate()) e.turned = false;
    for (int k = 0; k < 4; ++k) {
      const bool has = size_t(k) < e.a.size();
      const double w = e.turned ? b[k] : a[k], h = e.turned ? a[k] : b[k];
      sizes.slot[2 * k] = word(w >= 0 ? w : (has ? e.a[size_t(k)] : 0));
      sizes.slot[2 * k + 1] = word(h >= 0 ? h : (has ? e.b[size_t(k)] : 0));
    }
    const bool withNeighbour = bzi.GetConnectNum() > 0 && std::any_of(std::begin(item.neighbourSel), std::end(item.neighbourSel),
                                                                     [](uint8_t b) { return b != 0; });
    if (refit && (p.heightBase == 1 || p.heightBase == 2) && !keepsLevel(m, withNeighbour) && !e.a.empty()) {
      base = p.heightBase;
      for (int k = 0; k < 4; ++k) {
        const size_t j = std::min(size_t(k), e.a.size() - 1);
        growth[k] = (e.turned ? sizes.slot[2 * k] : sizes.slot[2 * k + 1]) - (e.turned ? e.a[j] : e.b[j]);
      }
    }
  }
  addSleeveMargin(m, &sizes);
  if (!roundToSteps(m, ports, &sizes, differing)) {
    const tagZFG_BziSizeList asked = sizes;
    dryRun(m, &rq, &sizes, refr, differing);
    if (pipeEntered >= 0 && !straight && ports >= 2 && std::memcmp(asked.slot, sizes.slot, sizeof asked.slot) != 0) {
      // A pipe fitting the part engine makes in other sizes than asked (no such part holds the
      // two sizes of its ends) takes the size entered at its ends tied: ports 1 and 2 (and 3 and
      // 4) alike.
      for (int k = 0; k < 4; ++k) sizes.slot[k] = sizes.slot[k + 4] = word(pipeEntered);
    }
  }
  rq.kind = ZFG_REGEN_SIZES;
  if (refit) {
    // Made again on its outline moved port by port (the end-piece test stands in for the
    // pop-out test of step 502).
    const uint8_t bend[2] = {255, 255};
    const bool endPiece = bobjSend(m, ZFG_MSG_IS_END_PIECE, nullptr) == 1;
    if (refitOnOutline(m, rq, sizes.slot, growth, base, item.end != 0, endPiece, bend, changed)) {
      zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
      if (changed) changed->push_back(m);
    }
    return 1;
  }
  if (!regenerate(m, &rq, nullptr)) return 0;
  if (changed) changed->push_back(m);
  return 1;
}

}  // namespace

int acmdSlatIsSpecialBzi(B_FigNode* member) {
  if (!alive(member)) return 0;
  const uint32_t fk = accFigNodeKindEx(member) & 0xFFFF;
  if (fk != FIG_KIND_MEMBER && fk != FIG_KIND_MEMBER_600) return 0;
  char code[16] = {};
  Z_CBziSrch srch;
  if (!Z_CBziComn(member).GetBuzaiCode(code) || !srch.GetBziSrchData(code)) return 0;
  const int16_t n = srch.Data().kindNo;
  return n == 1154 || n == 1155 || n == 1247 || n == 1248 || n == kTwoBendKind ? 1 : 0;
}

int acmdSlatRefitBziSizePort(const tagACD_SizeRemakeFlgPrm2& item, int, const std::vector<tagACD_SizeRemakeFlgPrm2>*,
                             std::vector<B_FigNode*>* changed, std::vector<B_FigNode*>* differing, uint8_t) {
  return changePortSizes(item, changed, differing, true);
}

int acmdSlatChangeBziSizePort(const tagACD_SizeRemakeFlgPrm2& item, int prevIndex,
                              const std::vector<tagACD_SizeRemakeFlgPrm2>* batch, std::vector<B_FigNode*>* changed,
                              std::vector<B_FigNode*>* differing, uint8_t allowConvert) {
  B_FigNode* m = item.member;
  ACD_SzChSel* panel = acmdSlatTabPanel();
  if (!alive(m) || !panel) return 1;
  const bool rect = bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1;
  const bool round = bobjSend(m, ZFG_MSG_IS_ROUND_DUCT, nullptr) == 1;
  // Conversion between rectangular and round.
  if (allowConvert && ((rect && panel->rectPage.convert) || (round && panel->roundPage.convert)))
    return acmdSlatConvertDuctPort(m, changed, differing, allowConvert);
  // A rectangular duct or box that keeps its top or bottom, and a member of the special classes,
  // are refitted.
  const bool box = bobjSend(m, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1;
  if (((rect || box) && panel->rectPage.heightBase != 0) || acmdSlatIsSpecialBzi(m))
    return acmdSlatRefitBziSizePort(item, prevIndex, batch, changed, differing, allowConvert);
  return changePortSizes(item, changed, differing, false);
}

int acmdSlatUpdateConnectionsPort(const std::vector<B_FigNode*>& changed, const std::vector<tagACD_SizeRemakeFlgPrm2>& batch,
                                  std::vector<ZFG_CChkFlngPos>& flanges) {
  if (changed.empty()) return 0;
  ACD_SzChSel* panel = acmdSlatTabPanel();
  // The changed members joined to another sheet, then every changed member, have their joints
  // checked by the part engine (its error list is not read here).
  std::vector<uint8_t> toOtherSheet;
  for (B_FigNode* m : changed) {
    ZOB_CBziAttrSetugo joints;
    joints.Read(m);
    toOtherSheet.push_back(joints.IsConnect() && joints.words[1] > 0 ? 1 : 0);
  }
  BPG_CPlaceGroup::Instance()->SetMode(0);
  auto checkJoints = [](B_FigNode* m) {
    ZOB_CSetugoCheckParm check;
    check.request = 0;
    check.sheet = bfigGetNodeSheet(m);
    check.shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
    check.flags[1] = check.flags[2] = 1;
    check.flags[0] = 1;
    bobjSend(m, ZFG_MSG_JOINT_CHECK, &check);
  };
  for (size_t i = 0; i < changed.size(); ++i)
    if (toOtherSheet[i] && alive(changed[i])) checkJoints(changed[i]);
  std::set<B_FigNode*> members;
  for (B_FigNode* m : changed)
    if (alive(m)) checkJoints(m), members.insert(m);
  // Unselected fittings joined to the batch take the new size at the joined end.
  for (const tagACD_SizeRemakeFlgPrm2& b : batch) {
    B_FigNode* m = b.member;
    if (!alive(m) || !panel) continue;
    for (int i = 0; i < 4; ++i) {
      B_FigNode* n = b.outside[i];
      if (!alive(n) || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) continue;
      const uint32_t fk = accFigNodeKindEx(n) & 0xFFFF;
      if (fk != FIG_KIND_MEMBER && fk != FIG_KIND_MEMBER_600) continue;
      if (bobjSend(n, ZFG_MSG_IS_RECT_DUCT, nullptr) != 1) continue;
      Z_CBzi zm(m, 1), zn(n, 1);
      int own = -1, r = -1;
      for (int c = 0; c < zm.GetConnectNum(); ++c)
        if (zm.GetConnectNode(c) == n) own = zm.GetConnectOwnNo(c), r = zm.GetConnectCtrNo(c);
      if (own < 0 || r < 0 || r > 3) continue;
      ACD_SzChPage saved = *panel->pages[ACD_SZCH_RECT];
      ACD_SzChPage& p = *panel->pages[ACD_SZCH_RECT];
      for (int k = 0; k < 4; ++k) p.first[k] = p.second[k] = -1;
      p.heightBase = 0;
      p.convert = 0;
      // A fitting whose end held the member's W and H the other way round keeps them so.
      const bool turned = b.outsideTurned[i] != 0;
      p.first[r] = turned ? zm.GetDdctSizeH(own) : zm.GetDdctSizeW(own);
      p.second[r] = turned ? zm.GetDdctSizeW(own) : zm.GetDdctSizeH(own);
      tagACD_SizeRemakeFlgPrm2 alone;
      alone.member = n;
      std::vector<B_FigNode*> own2;
      acmdSlatChangeBziSizePort(alone, 0, nullptr, &own2, nullptr, 0);
      *panel->pages[ACD_SZCH_RECT] = saved;
      members.insert(n);
    }
  }
  // Joints of ports that moved are renewed, then every member around the batch is joined again.
  BPG_CPlaceGroup::Instance()->SetMode(0);
  for (ZFG_CChkFlngPos& f : flanges)
    if (alive(f.GetNode())) f.Renew();
  for (const tagACD_SizeRemakeFlgPrm2& b : batch) {
    if (!alive(b.member)) continue;
    members.insert(b.member);
    for (B_FigNode* n : b.outside)
      if (alive(n)) members.insert(n);
  }
  for (B_FigNode* m : members)
    if (alive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  // A joint the batch lost to a member outside it (a fitting of the batch that took the new size
  // at every end beside a member left out of the selection at the old size: the two no longer
  // fit) is marked and said, as step 501 does; the ends stay where they met.
  ZOB_SetugoErrParmArray lost;
  for (const tagACD_SizeRemakeFlgPrm2& b : batch) {
    B_FigNode* m = b.member;
    if (!alive(m)) continue;
    Z_CBzi zm(m, 1);
    for (B_FigNode* n : b.outside) {
      if (!alive(n) || n == m) continue;
      bool joined = false;
      for (int c = 0; c < zm.GetConnectNum() && !joined; ++c) joined = zm.GetConnectNode(c) == n;
      if (joined) continue;
      Z_CBzi zn(n, 1);
      for (int p = 0; p < zm.GetFlngCnt(); ++p) {
        tagRPT3 at{};
        bool taken = false;
        for (int c = 0; c < zm.GetConnectNum() && !taken; ++c) taken = zm.GetConnectOwnNo(c) == p;
        if (taken || zm.GetVectPoi(zm.GetCtrNo(p), &at) != 1) continue;
        bool meets = false;
        for (int q = 0; q < zn.GetFlngCnt() && !meets; ++q) {
          tagRPT3 his{};
          meets = zn.GetVectPoi(zn.GetCtrNo(q), &his) == 1 && lchkpos3dPtPt(&at, &his);
        }
        if (meets) lost.push_back({m, p});
      }
    }
  }
  // And the joints whose two ends the change moved apart (a member of the batch whose top or
  // bottom was kept beside a member outside it that keeps its place).
  ZOB_SetugoErrParmArray apart;
  for (const ZFG_CChkFlngPos& f : flanges)
    if (alive(f.GetNode())) f.GetLost(&apart);
  for (const tagZOB_SetugoErrParm& e : apart)
    if (std::none_of(lost.begin(), lost.end(), [&](const tagZOB_SetugoErrParm& l) { return l.node == e.node && l.port == e.port; }))
      lost.push_back(e);
  if (!lost.empty()) acmdSlatDrawWarnings(lost);
  return static_cast<int>(lost.size());
}
