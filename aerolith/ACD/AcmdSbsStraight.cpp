// New straights laid over the segments of a run rebuilt round a fitting or part: the creation
// record of a straight of the node's family at the size of its port, and the pieces laid.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "ACC_RecInit.h"
#include "ACMDSBST.h"
#include "aclLinkChknBziBokiDraw.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"
#include "zfg_hgroupconn.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSbsStraight");

namespace {

// The port of a node nearest a plan point; false for a node without ports.
bool portNear(B_FigNode* node, const tagRPT& at, ZFG_PortEntry* out) {
  ZFG_PortListReply reply;
  if (!node || bobjSend(node, ZFG_MSG_PORT_LIST, &reply) != 0) return false;
  double best = std::numeric_limits<double>::max();
  bool found = false;
  for (uint32_t i = 0; i < uint32_t(reply.ports.GetSize()); ++i) {
    const ZFG_PortEntry* e = reply.ports.GetAt(i);
    const double d = std::hypot(e->point.x - at.x, e->point.y - at.y);
    if (d < best) {
      best = d;
      *out = *e;
      found = true;
    }
  }
  return found;
}

// The straight of a family group (the high nibble of a member's sub id): rectangular duct, spiral
// duct, pipe; null for the others.
const char* straightOfFamily(int group) {
  switch (group) {
    case 0: return "DDCTD01STT";
    case 1: return "DSPID01STT";
    case 2: return "PIPEPSGP";
    default: return nullptr;
  }
}

}  // namespace

int acmdSbsStraightParm(B_FigNode* node, const tagRPT seg[2], tagACMD_SbsStraightParm* parm) {
  if (!parm) return 1;
  accInitSettingsParm(&parm->rec);
  accCopyAgbSettings(&parm->sizes);
  parm->sizeCount = 0;
  parm->rec.attr = &parm->sizes;
  if (!node || !seg) return 1;
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  parm->rec.zum = sheet ? sheet->zum : nullptr;
  parm->rec.shoki = parm->rec.zum ? ZGB_sCSys.GetShoki(parm->rec.zum) : nullptr;
  parm->rec.productBlock = &AGB_sCSys.block;
  char code[32] = {0};
  zfigBziGetBziCode(node, code);
  Z_CBziSrch srch;
  const int group = srch.GetBziSrchData(code) ? srch.Data().subId >> 12 : -1;
  // A straight keeps its own code; any other node lays the straight of its family.
  const char* straight = bobjSend(node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(intptr_t(1))) == 1
                             ? code
                             : straightOfFamily(group);
  if (!straight || !straight[0]) return 1;
  std::snprintf(parm->rec.code, sizeof parm->rec.code, "%.12s", straight);
  ZFG_PortEntry port{};
  const bool hasPort = portNear(node, seg[0], &port);
  tagACD_BziAttrRec& a = parm->sizes;
  const int family = hasPort ? port.family >> 12 : group;
  if (family == 0) {
    for (auto& wh : a.wh) wh[0] = uint16_t(port.size1), wh[1] = uint16_t(port.size2);
    a.sysKind = 2;
    parm->sizeCount = 2;
  } else if (family == 1) {
    for (auto& d : a.dia) d = uint16_t(port.size1);
    a.sysKind = 3;
    parm->sizeCount = 1;
  } else if (family == 2) {
    for (auto& p : a.pipe) p = uint16_t(port.size1);
    a.sysKind = 0;
    parm->sizeCount = 1;
  }
  const double z = hasPort ? port.point.z : 0;
  parm->rec.segCount = 1;
  parm->rec.start = tagRPT3{seg[0].x, seg[0].y, z};
  parm->rec.pts[0] = tagRPT3{seg[1].x, seg[1].y, z};
  parm->rec.pts[1] = tagRPT3{seg[0].x, seg[0].y, z + 1};
  parm->rec.sheet = sheet;
  return 1;
}

B_FigNode* acmdSbsLayStraights(B_FigNode* node, const tagRPT segs[4], std::vector<B_FigNode*>* made,
                               ZFG_CSetHGroupConnect* group) {
  if (!node || !segs) return nullptr;
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  const uint32_t kind = bfigHandleID(node);
  B_FigNode* first = nullptr;
  for (int k = 0; k < 2; ++k) {
    const tagRPT seg[2] = {segs[2 * k], segs[2 * k + 1]};
    if (lchkposPtPt(&seg[0], &seg[1])) continue;
    tagACMD_SbsStraightParm parm;
    acmdSbsStraightParm(node, seg, &parm);
    if (!parm.sizeCount) break;
    // Piece after piece: the engine keeps each within the standard length and leaves its far end
    // in the record, where the next one starts.
    for (int guard = 0; guard < 1000; ++guard) {
      const tagRPT3 from = parm.rec.start;
      B_FigNode* piece = bobjCreate(sheet, kind, 6, &parm.rec, 1);
      if (!piece) break;
      if (group) group->Add(piece);
      zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr);
      if (made) made->push_back(piece);
      if (!first) first = piece;
      const tagRPT end{parm.rec.pts[0].x, parm.rec.pts[0].y};
      const tagRPT start{from.x, from.y};
      if (lchkposPtPt(&end, &seg[1]) || lchkposPtPt(&end, &start)) break;
      parm.rec.start = parm.rec.pts[0];
      parm.rec.pts[0] = tagRPT3{seg[1].x, seg[1].y, from.z};
      parm.rec.pts[1] = tagRPT3{parm.rec.start.x, parm.rec.start.y, from.z + 1};
      parm.rec.length = 0;
    }
    if (first) aclLinkChknBziBokiDraw(first, 0, nullptr, 0);
  }
  return first;
}
