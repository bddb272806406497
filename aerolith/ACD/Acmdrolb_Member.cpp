// Route library: member information readers (route attributes, end sizes, joined members,
// connections, line form) and the tests on part codes and member kinds.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "ACC_PipeKind.h"
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "bziattr.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "ACC_FigNode.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Member");

namespace {

constexpr uint32_t kEquipHandle = 0x50120;

bool isPart500(B_FigNode* node) { return bfigHandleID(node) == FIG_KIND_MEMBER; }
bool isPart(B_FigNode* node) {
  uint32_t k = bfigHandleID(node);
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}
bool live(B_FigNode* node) { return node && bfigIsAlive(node); }

// The basic family word of a member (group 1280); false without basic attributes.
bool basicKind(B_FigNode* node, uint16_t* kind) {
  ZBA_Basic b{};
  if (!acmdQueryAttr(node, BZA_BASIC, &b)) return false;
  *kind = b.kind;
  return true;
}

// The part code of a member: the part engine's, else the code its common attributes hold.
std::string codeOf(B_FigNode* node) {
  char buf[16] = {};
  if (!node) return std::string();
  if (zfigBziGetBziCode(node, buf)) return std::string(buf);
  ZBA_Common c{};
  if (!acmdQueryAttr(node, BZA_COMMON, &c)) return std::string();
  return std::string(c.code, strnlen(c.code, 10));
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Kind part of a code (characters 5 to 10).
std::string kindPart(const std::string& code) { return code.size() > 4 ? upper(code.substr(4)) : std::string(); }

// The port list of a figure with ports; false when it answers none.
bool portList(B_FigNode* node, ZFG_PortListReply* r) {
  return live(node) && bobjSend(node, ZFG_MSG_PORT_LIST, r) == 0;
}

// Index of the port whose connection point lies at the plan point (the nearest one when none
// lies there); -1 without ports.
int portAt(const ZFG_PortListReply& r, const tagRPT& at) {
  int best = -1;
  double bestDist = 0;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i) {
    tagRPT p{r.ports[i].point.x, r.ports[i].point.y};
    double d = lfigLengPtPt(&p, &at);
    if (best < 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

// Class data of port i: from its port figure (0xC0054E40), else by the port's family.
ZFG_PortClass portClass(B_FigNode* node, const ZFG_PortListReply& r, int i) {
  ZFG_PortClass c;
  int k = 0;
  for (B_FigNode* ch : accFigChildren(node)) {
    if ((ch->kind & 0xFFFF) != FIG_KIND_PORT) continue;
    if (k++ == i && bobjSend(ch, ZFG_MSG_PORT_CLASS, &c) == 0) return c;
  }
  uint16_t fam = r.ports[static_cast<uint32_t>(i)].family;
  c.cls = fam == 0x0000 ? uint8_t(ACD_SYS_RECT) : fam == 0x1000 ? uint8_t(ACD_SYS_ROUND) : fam == 0x3000 ? uint8_t(4) : uint8_t(ACD_SYS_PIPING);
  return c;
}

// The usage row of an equipment port's class c and classification: the first in-use row with the
// classification, the current usage of the class preferred; the current usage when none matches.
int16_t portUsageRow(const ZGB_CShoki* shoki, uint8_t c, int16_t category) {
  uint8_t table = c == 4 ? uint8_t(ACD_SYS_PIPING) : c;
  int16_t preferred = acmdCurUsage(table);
  if (c != ACD_SYS_PIPING && c != 4 && c != ACD_SYS_RECT && c != ACD_SYS_ROUND) return preferred;
  if (acmdYotoRowCode(shoki, table, preferred) == category) return preferred;
  uint16_t row = acmdFindYotoIndexIn(shoki, table, static_cast<uint8_t>(category));
  return row == 0xFFFF ? preferred : static_cast<int16_t>(row);
}

}  // namespace

bool acmdQueryAttrBytes(B_FigNode* node, uint16_t group, std::vector<uint8_t>* out, int32_t* count) {
  out->clear();
  *count = 0;
  if (!node) return false;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(group);
  int r = bobjSend(node, ZFG_MSG_ATTR_QUERY, &q);
  bool got = r == 0 && q.count > 0 && q.data;
  if (got) {
    const uint8_t* p = static_cast<const uint8_t*>(q.data);
    out->assign(p, p + q.dataBytes);
    *count = q.count;
  }
  zfigBziAttrQueryFree(&q);
  return got;
}

int acmdGetMemberRouteAttr(B_FigNode* node, tagRPT picked, uint8_t* sysClass, uint8_t* category, int16_t* usage,
                           uint8_t* subKind) {
  *sysClass = 0;
  *category = 0;
  *usage = 0;
  *subKind = 0;
  if (live(node) && bfigHandleID(node) == kEquipHandle) {
    ZFG_PortListReply r;
    int i = portList(node, &r) ? portAt(r, picked) : -1;
    if (i < 0) return 0;
    ZFG_PortClass c = portClass(node, r, i);
    const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
    int16_t cat = c.usage;
    if (cat == 254) cat = acmdYotoRowCode(shoki, ACD_SYS_PIPING, acmdCurUsage(c.cls));
    *sysClass = c.cls;
    *category = static_cast<uint8_t>(cat);
    *usage = portUsageRow(shoki, c.cls, cat);
    *subKind = c.subKind;
    return 1;
  }
  if (!live(node) || !isPart500(node)) return 0;
  ZBA_Route r{};
  if (!acmdQueryAttr(node, BZA_ROUTE, &r)) return 0;
  *subKind = r.subKind;
  *usage = r.usage;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  if (r.sysClass == 0 || r.sysClass == 1) {
    *sysClass = ACD_SYS_PIPING;
    *category = static_cast<uint8_t>(acmdYotoRowCode(shoki, ACD_SYS_PIPING, r.usage));
  } else {
    *sysClass = r.sysClass == 3 ? ACD_SYS_ROUND : ACD_SYS_RECT;
    *category = static_cast<uint8_t>(acmdYotoRowCode(shoki, *sysClass, r.usage));
  }
  return 1;
}

int16_t acmdEquipRoundPortAt(B_FigNode* node, const tagRPT3& at) {
  if (!live(node) || bfigHandleID(node) != kEquipHandle) return 0;
  ZFG_PortListReply r;
  if (!portList(node, &r)) return 0;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i) {
    const ZFG_PortEntry& e = r.ports[i];
    if (e.round && lchkpos3dPtPt(&e.point, &at) == 1) return e.size1;
  }
  return 0;
}

void acmdReadMemberConnectInfo(BGB_CZum* zum, int32_t id, int16_t end, tagACD_RouteSize* out) {
  B_FigNode* node = zum ? bfigNode(zum, static_cast<uint32_t>(id)) : nullptr;
  if (!live(node)) return;
  bool section = zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  if (!isPart(node)) {
    // Equipment: the port's entry; a port joined to a refrigerant pipe reads that pipe's end.
    ZFG_PortListReply r;
    if (!portList(node, &r) || end < 0 || static_cast<uint32_t>(end) >= r.ports.GetSize()) return;
    const ZFG_PortEntry& e = r.ports[static_cast<uint32_t>(end)];
    uint16_t jk = 0;
    B_FigNode* joined = e.joinedId > 0 ? bfigNode(zum, static_cast<uint32_t>(e.joinedId)) : nullptr;
    if (live(joined) && basicKind(joined, &jk) && (jk & 0xF000) == BZA_FAM_REIB) {
      acmdReadMemberConnectInfo(zum, e.joinedId, e.joinedEnd, out);
      return;
    }
    if (e.round) {
      out->size1 = e.size1;
      out->size2 = 0;
    } else {
      out->size1 = section ? e.size2 : e.size1;
      out->size2 = section ? e.size1 : e.size2;
    }
    return;
  }
  uint16_t kind = 0xFFFF;
  if (!basicKind(node, &kind)) return;
  uint16_t fam = kind & 0xF000;
  if (fam == BZA_FAM_PIPE) {
    for (const ZBA_PipeEnd& e : acmdQueryAttrList<ZBA_PipeEnd>(node, BZA_PIPE_ENDS)) {
      if (e.end != end) continue;   // the last item with the end number counts
      out->size1 = out->size2 = e.noSize == 1 ? 0 : e.size;
    }
  } else if (fam == BZA_FAM_RECT || fam == BZA_FAM_ROUND) {
    // Plan views: orientation 2 holds the sizes height first; in a section it is the other way.
    // A round duct's end has one size, its diameter, whatever the view.
    for (const ZBA_DuctEnd& e : acmdQueryAttrList<ZBA_DuctEnd>(node, BZA_DUCT_ENDS)) {
      if (e.end != end) continue;
      if (e.noSize == 1) {
        out->size1 = out->size2 = 0;
      } else if (fam == BZA_FAM_RECT && (e.orient == 2) != section) {
        out->size1 = e.size2;
        out->size2 = e.size1;
      } else {
        out->size1 = e.size1;
        out->size2 = e.size2;
      }
    }
  } else if (fam == BZA_FAM_REIB || fam >= 0x7000) {
    *out = tagACD_RouteSize{};
    for (const ZBA_ReibEnd& e : acmdQueryAttrList<ZBA_ReibEnd>(node, BZA_REIB_ENDS)) {
      if (e.end != end) continue;
      out->sizeA = e.noSize == 1 ? 0.0 : static_cast<double>(e.sizeA);
      out->sizeB = e.noSize == 1 ? 0.0 : static_cast<double>(e.sizeB);
    }
  } else {
    out->size1 = out->size2 = 0;
  }
}

void acmdReadConnectedMemberInfo(BGB_CZum* zum, const int32_t* id, int16_t end, int32_t* joinedId,
                                 int16_t* kindWord, uint8_t* connKind) {
  *joinedId = 0;
  *kindWord = 255;
  B_FigNode* node = zum ? bfigNode(zum, static_cast<uint32_t>(*id)) : nullptr;
  if (!live(node)) return;
  bool matched = false;
  int32_t joined = 0;
  if (!isPart500(node)) {
    // Equipment: up to six ports; the joined ones are taken in order and counted by index.
    ZFG_PortListReply r;
    if (!portList(node, &r) || r.ports.GetSize() >= 7) return;
    int k = 0;
    for (uint32_t i = 0; i < r.ports.GetSize() && !matched; ++i) {
      const ZFG_PortEntry& e = r.ports[i];
      if (e.joinedId == -1) continue;
      if (k++ != end) continue;
      matched = true;
      *connKind = e.conn;
      joined = e.joinedId;
    }
  } else {
    for (const ZBA_ConnEntry& e : acmdQueryAttrList<ZBA_ConnEntry>(node, BZA_CONNECT)) {
      if (e.ownEnd != end) continue;
      matched = true;
      *connKind = e.kind;
      joined = e.kind <= 2 ? e.id : 0;
      break;
    }
  }
  if (!matched || joined == 0) return;
  *joinedId = joined;
  B_FigNode* other = bfigNode(zum, static_cast<uint32_t>(joined));
  if (!live(other) || !isPart500(other)) {
    *kindWord = 244;
    return;
  }
  uint16_t k;
  *kindWord = basicKind(other, &k) ? static_cast<int16_t>(k) : 255;
}

void acmdReadDuctAttrByte(BGB_CZum* zum, int32_t id, uint8_t* out) {
  *out = 0;
  B_FigNode* node = zum ? bfigNode(zum, static_cast<uint32_t>(id)) : nullptr;
  uint16_t kind;
  if (!live(node) || !basicKind(node, &kind)) return;
  uint16_t fam = kind & 0xF000;
  if (fam != BZA_FAM_RECT && fam != BZA_FAM_ROUND) return;
  ZBA_Duct d{};
  if (acmdQueryAttr(node, BZA_DUCT, &d)) *out = d.flag36;
}

int acmdGetMemberSheetConnects(BGB_CZum* zum, const int32_t* id, int32_t* foundId, const tagRPT3* pt,
                               tagRPT3* farPt) {
  B_FigNode* node = zum ? bfigNode(zum, static_cast<uint32_t>(*id)) : nullptr;
  uint16_t kind;
  if (!live(node) || !basicKind(node, &kind)) return 0;
  if ((kind & 0xF000) > BZA_FAM_REIB) return 0;   // ducts, pipes and refrigerant pipes only
  std::vector<ZBA_ConnEntry> list = acmdQueryAttrList<ZBA_ConnEntry>(node, BZA_CONNECT);
  int found = 0;
  for (size_t i = 0; i < list.size() && i < 2; ++i) {
    const ZBA_ConnEntry& e = list[i];
    if (e.kind != 0 && e.kind != 2) continue;
    B_FigNode* other = bfigNode(zum, static_cast<uint32_t>(e.id));
    if (!live(other) || bobjSend(other, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 0) continue;
    const std::vector<tagRPT3> pts = accFigPoints(other);
    if (pts.size() < 2) continue;
    const tagRPT3& a = pts[0];
    const tagRPT3& b = pts[1];
    if (lchkpos3dPtPt(&a, pt)) {
      *foundId = e.id;
      *farPt = b;
      found = 1;
    } else if (lchkpos3dPtPt(&b, pt)) {
      *foundId = e.id;
      *farPt = a;
      found = 1;
    }
  }
  return found;
}

int acmdReadMemberAttr(BGB_CZum*, B_FigNode* node) {
  ZBA_Basic b{};
  if (!acmdQueryAttr(node, BZA_BASIC, &b)) return 0;
  ZBA_Route r{};
  return acmdQueryAttr(node, BZA_ROUTE, &r) && r.lineForm == 1 ? 1 : 2;
}

int acmdGetMemberEndConnect(B_FigNode* node, int16_t end, void* out16) {
  if (!node) return 0;
  for (const ZBA_ConnEntry& e : acmdQueryAttrList<ZBA_ConnEntry>(node, BZA_CONNECT)) {
    if (e.ownEnd != end) continue;
    std::memcpy(out16, &e, sizeof e);
    return 1;
  }
  return 0;
}

void acmdCollectMemberConnections(B_FigNode* node, std::vector<tagACD_MemberConnect>* out) {
  Z_CBzi bzi(node, 1);
  if (!live(node) || !isPart500(node) || !bzi.GetNode()) return;
  int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 0;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    B_FigNode* other = bzi.GetConnectNode(i);
    if (!live(other)) continue;
    tagACD_MemberConnect c;
    c.member = other;
    const int16_t partnerPort = bzi.GetConnectCtrNo(i);
    if (isPart500(other)) {
      c.ctrNo = static_cast<uint16_t>(partnerPort);
    } else if (bfigHandleID(other) == kEquipHandle) {
      const int16_t tap = bzi.GetConnectTap(i);
      c.ctrNo = static_cast<uint16_t>(tap >= 0 ? tap : partnerPort);
    }
    out->push_back(c);
  }
  ZGB_sCSys.statusWord = saved;
}

void acmdRegisterShConnMessage(int, int32_t parameter) {
  for (int i = 0; BFG_CConnect* e = bfigGetConnectTbl(i); ++i) {
    if (e->MessageId() != ZFG_SHCONN_MESSAGE) continue;
    auto* sh = static_cast<ZFG_CShConnMessageConnect*>(e);
    if (parameter != 0 && sh->Parameter() == 0) sh->SetParameter(parameter);
    return;
  }
  auto* entry = new ZFG_CShConnMessageConnect(parameter);
  entry->zid = BGB_sCSys.curZid;
  bfigConnectTblEntry(entry, 1);
}

int16_t acmdReadMemberSize(B_FigNode* node, int a, int b, tagZFG_BziGetSizeParm* query, void* c) {
  if (!query) return 0;
  query->portMode = 2;
  BGB_CZum* zum = bgbZidToPtr(query->zid);
  if (const ZGB_CShoki* shoki = zum ? acmdShokiOf(zum) : nullptr) {
    query->portMode = (shoki->general.usageLock == 0 && shoki->general.usageFromMember == 1) ? 3 : 2;
    tagACD_FamilyUsageRec fu;
    acmdRouteFamilyAndCategory(&fu, ACD_SYS_CURRENT, -1);
    query->portUsage = fu.category;
  }
  query->kind = acmdRouteFamilyGroup(ACD_SYS_CURRENT);
  return zfigBziGetSize(node, a, b, query, c);
}

void acmdMergeListForms(const std::vector<B_CListForm*>& lists, B_CListForm* target) {
  for (const B_CListForm* l : lists) {
    if (!l) continue;
    for (const B_CListForm::Node* n = l->GetFirstNode(); n; n = l->GetNextNode(n))
      if (n->form) target->Entry(*n->form);
  }
}

// ---- part codes and member tests -------------------------------------------------------------

namespace {
// Prepares the part tables for the sheet and asks whether a code exists.
int codeExists(const std::string& code) {
  Z_CBziSrch srch;
  return srch.GetBziSrchData(code.c_str());
}
void prepareSearch(BGB_CSheet* sheet) { bobjSendStatic(FIG_KIND_MEMBER, sheet, 0xE0050001u, nullptr); }
}  // namespace

void acmdRouteFindCapCode(BGB_CSheet* sheet, char* family, uint8_t* capKind) {
  prepareSearch(sheet);
  std::string fam(family, strnlen(family, 4));
  int plug = codeExists(fam + "T01PLG");
  int co1 = codeExists(fam + "T01CO1");
  codeExists(fam + "T01CO0");
  std::string code;
  if (plug == 1) {
    code = fam + "T01PLG";
    *capKind = 1;
  } else if (co1 == 1) {
    code = fam + "T01CO1";
    *capKind = 2;
  } else {
    code = fam + "T01CO0";
    *capKind = 2;
  }
  std::memcpy(family, code.c_str(), code.size() + 1);
}

void acmdRouteFindSocketCode(BGB_CSheet* sheet, char* family, int) {
  prepareSearch(sheet);
  std::string fam(family, strnlen(family, 4));
  std::string code = fam + "T01SCT";
  for (const char* k : {"T01SCT", "T01SC1", "T01SC2"}) {
    if (codeExists(fam + k)) {
      code = fam + k;
      break;
    }
  }
  std::memcpy(family, code.c_str(), code.size() + 1);
}

int acmdRouteCapKind(B_FigNode* node, int answer) {
  if (!live(node) || !isPart500(node)) return 0;
  std::string c = upper(codeOf(node));
  if (c == "JTMRT01CAP") return answer;
  if (c.size() >= 3) {
    std::string tail = c.substr(c.size() - 3);
    if (tail == "CAP" || tail == "BCA") return 1;
  }
  return 0;
}

int acmdIsSupportPart(B_FigNode* node) {
  if (!live(node) || !isPart(node)) return 0;
  std::string c = upper(codeOf(node));
  for (const char* s : {"DSNTBRKTL0", "DSNTSIJIL0", "DSNTUKEKL0", "DSNTSIJIC0", "DSNTUKEKC0"})
    if (c == s) return 1;
  return 0;
}

int acmdRouteIsJointFamilyPart(B_FigNode* node) {
  if (!live(node) || !isPart500(node)) return 0;
  std::string c = upper(codeOf(node));
  return c.compare(0, 4, "JTMR") == 0 && c != "JTMRT01CAP" ? 1 : 0;
}

namespace {
int jointCount(B_FigNode* node) { return static_cast<int>(accPortList(node).size()); }
}  // namespace

uint16_t acmdMemberSubId(B_FigNode* node) {
  if (!node) return 0xFFFF;
  uint16_t sub = zfigBziGetSubID(node);
  if (sub != 0xFFFF) return sub;
  ZBA_Basic b{};
  return acmdQueryAttr(node, BZA_BASIC, &b) ? b.subId : 0xFFFF;
}

int acmdRouteIsPipeEndPiece(B_FigNode* node) {
  return node && acmdMemberSubId(node) == ID_PIPE_REJ && jointCount(node) == 1 ? 1 : 0;
}

int acmdRouteIsBendLikeMember(B_FigNode* node) {
  if (!node) return 0;
  uint16_t sub = acmdMemberSubId(node);
  if (sub == ID_PIPE_ERUBO) return 1;
  if (sub != ID_PIPE_BUNKI || jointCount(node) != 3) return 0;
  BGB_CZum* zum = bfigGetNodeZum(node);
  const std::vector<ZFG_PortEntry> ports = accPortList(node);
  uint16_t noted[3];
  for (int j = 0; j < 3; ++j) {
    const ZFG_PortEntry& p = ports[size_t(j)];
    B_FigNode* other = p.joinedId >= 0 ? bfigNode(zum, uint32_t(p.joinedId)) : nullptr;
    if (!live(other)) {
      noted[j] = 0xFFFF;
      continue;
    }
    noted[j] = acmdRouteIsPipeEndPiece(other) ? 0x2011 : acmdMemberSubId(other);
  }
  if (noted[1] != 0x2011 && noted[1] != 0xFFFF) return 0;
  if (noted[0] == 0xFFFF && noted[2] == 0xFFFF) return 0;
  // The centre (first point of the figure data) and the points of its first and third end
  // (second and fourth points).
  const std::vector<tagRPT3> pts = accFigPoints(node);
  if (pts.size() < 4) return 0;
  tagRVCT3 a{pts[1], pts[0]}, b{pts[3], pts[0]};
  return lfigCmprAng(lfig3dGetVctVctAng(&a, &b), 90.0) >= 0 ? 1 : 0;
}

int acmdRouteIsVerticalRun(const tagACD_RootMember* end) {
  double level = acmdCurLevel() * acmdSheetScaleRatio(end->sheet);
  if (!end->node) return end->runKind == ACD_RUN_DRAIN && lfigCmpr1D(level, end->seg.e.z) != 0 ? 1 : 0;
  if (!bfigIsAlive(end->node)) return 0;
  if (bfigHandleID(end->node) == kEquipHandle) {
    tagRVCT3 vert{{0, 0, 0}, {0, 0, 1}};
    double ang = lfig3dGetVctVctAng(&vert, &end->seg);
    if (end->runKind == ACD_RUN_DRAIN && lfigCmprAng(ang, 90.0) == 0 &&
        lfigCmpr1D(level, end->seg.e.z) == 0)
      return 0;
    return 1;
  }
  std::string c = upper(codeOf(end->node));
  if (kindPart(c) == "T01PLG" || c == "ZLEP000000") return 0;
  return 1;
}

int acmdRouteEndIs45BranchFor(const tagACD_RootMember* end, uint8_t family4Counter) {
  if (end->runKind < 1 || end->runKind > 3) return 0;
  uint8_t c = family4Counter;
  acmdRouteResolveJointKind(&c, 4, end, 0, 0);
  if (end->endState == ACD_END_SIDE) return c == 3 || c == 4 ? 1 : 0;
  if (end->endState == ACD_END_POINT) {
    std::string k = kindPart(codeOf(end->node));
    return k == "T42S00" || k == "T42L00" || k == "D42S00" ? 1 : 0;
  }
  return 0;
}
