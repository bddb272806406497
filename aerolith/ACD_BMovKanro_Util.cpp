// What the route drag's pieces share (see ACD_BMovKanro_Util.h): the member kinds, the ports of
// a member and the part engine's answers they ask for.
#include "ACD_BMovKanro_Util.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_routemove.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_flexsect.h"
#include "zfg_reibai.h"
#include "ventui.h"

namespace acd_bmv {

// Answers what the route drag needs to know of a figure and asks the part engine to try out,
// outline or remake parts. The queries on a figure first pass through alive, so a null or dead
// figure gives a plain negative answer instead of reaching the engine. Trial runs fill a creation
// record on the stack, send it and read back points or an outline, and only remakeEnds and
// mergeStraights change figures. Engine messages answer 0 for success here, while the kind queries
// answer non-zero for yes.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool isMember(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint32_t k = accFigNodeKindEx(n) & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

bool isStraight(B_FigNode* n) {
  return alive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1;
}

bool isFlexible(B_FigNode* n) { return alive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) != 0; }

// A figure that is not alive gets 0xFFFF in place of a sub ID and so goes through the same
// comparisons as a live one.
bool isFlange(B_FigNode* n) {
  const uint16_t s = alive(n) ? zfigBziGetSubID(n) : 0xFFFF;
  return s == ID_PIPE_FLNG || s == ID_PIPE_FREE_FLNG;
}

bool isReducer(B_FigNode* n) {
  const uint16_t s = alive(n) ? zfigBziGetSubID(n) : 0xFFFF;
  return s == ID_PIPE_REJ || s == ID_PIPE_FREE_REJ || s == ID_REIB_REJ;
}

std::string codeOf(B_FigNode* n) {
  char c[13] = {};
  return alive(n) && zfigBziGetBziCode(n, c) == 1 ? std::string(c) : std::string();
}

// A negative id or a connection of 0xFF both mean an open port. The id is looked up in the drawing
// of `from`, so the two figures must belong to the same one.
B_FigNode* joinedAt(B_FigNode* from, const ZFG_PortEntry& p) {
  if (p.joinedId < 0 || p.conn == 0xFF) return nullptr;
  B_FigNode* n = bfigNode(bfigGetNodeZum(from), static_cast<uint32_t>(p.joinedId));
  return alive(n) ? n : nullptr;
}

int portAt(const std::vector<ZFG_PortEntry>& ports, const tagRPT3& p) {
  for (size_t i = 0; i < ports.size(); ++i)
    if (lchkpos3dPtPt(&ports[i].point, &p) == 1) return static_cast<int>(i);
  return -1;
}

int16_t sizeOf(B_FigNode* n) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  return ps.empty() ? 0 : ps[0].size1;
}

bool madeIn(const std::string& code, int16_t size) {
  Z_CBziSrch s;
  if (code.empty() || !s.GetBziSrchData(code.c_str())) return false;
  const tagZ_BziSrchData& d = s.Data();
  // An upper bound of 0 or less means the row sets no limits. Otherwise both ends count: a row
  // from 20 to 50 takes 20 and 50 but not 65.
  return d.sizeHi <= 0 || (size >= d.sizeLo && size <= d.sizeHi);
}

double partLengthAt(B_FigNode* model, const std::string& code, int16_t size) {
  if (!alive(model) || code.empty() || !madeIn(code, size)) return 0;
  const std::vector<tagRPT3> pts = accFigPoints(model);
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(size);
  for (auto& d : attr.dia) d = static_cast<uint16_t>(size);
  lstrCopyField(rec.code, code.c_str(), sizeof(rec.code) - 1);
  rec.segCount = 1;
  // The trial part starts at the origin and runs along X, with its orientation point on Z. Because
  // of that start, the distance of the second point from the origin is the part's length; another
  // start would have to be subtracted first.
  rec.start = {0, 0, 0};
  rec.pts[0] = {1000, 0, 0};
  rec.pts[1] = {0, 0, 1};
  BGB_CSheet* sheet = accNodeSheet(model);
  rec.zum = sheet ? sheet->zum : nullptr;
  rec.shoki = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  rec.attr = &attr;
  rec.sheet = sheet;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return 0;
  const tagRPT3* e = zfigPrePoint(&q.points, 1);
  const double l = e ? len(*e) : 0;
  // The answered points are freed only after the length has been taken from them.
  zfigPrePointsFree(&q.points);
  return l;
}

B_FigNode* straightAtPort(B_FigNode* member, const ZFG_PortEntry& p, const std::vector<B_FigNode*>& straights) {
  B_FigNode* nb = joinedAt(member, p);
  if (isStraight(nb)) return nb;
  // Without a joined straight the first one with a port on the same point is taken, so the order
  // of the list decides between several. The member itself is passed over, since its own port
  // would match.
  for (B_FigNode* s : straights)
    if (s != member && isStraight(s) && portAt(accPortList(s), p.point) >= 0) return s;
  return nullptr;
}

bool mergeStraights(B_FigNode* a, const tagRPT3& from, const tagRPT3& to, B_FigNode* b) {
  tagACC_NodeListParm r{};
  r.oldPt = from;
  r.newPt = to;
  // The end is moved first and nothing else is touched when that is refused. The merge comes after
  // it, once the end of `a` has been brought to `to`.
  if (bobjSend(a, ZFG_MSG_FLEX_VERTEX, &r) != 0) return false;
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  tagZFG_MergeParm m;
  m.nodes.Add(a);
  m.nodes.Add(b);
  bobjSend(a, ZFG_MSG_MERGE_STRAIGHTS, &m);
  // The merge can use up one of the two straights, so each is checked again before its joints are
  // renewed.
  for (B_FigNode* n : {a, b})
    if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  return true;
}

bool remake(B_FigNode* n, const std::string& code, int16_t size, const std::vector<tagRPT3>& pts) {
  const int16_t sizes[4] = {size, size, size, size};
  return remakeEnds(n, code, sizes, pts);
}

bool remakeEnds(B_FigNode* n, const std::string& code, const int16_t sizes[4], const std::vector<tagRPT3>& pts) {
  // The record holds a fixed array of points, so a longer form is refused before anything is
  // copied.
  if (!alive(n) || pts.size() > static_cast<size_t>(ZOB_REMAKE_POINTS)) return false;
  tagZOB_BziRemakePrm r;
  BGB_CSheet* sheet = accNodeSheet(n);
  r.shoki[0] = r.shoki[1] = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  lstrCopyField(r.code, code.c_str(), sizeof(r.code) - 1);
  for (int k = 0; k < 4; ++k) r.sizes[k] = sizes[k];
  r.pointCount = static_cast<int32_t>(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) r.points[i] = pts[i];
  r.remake = 1;
  return bobjSend(n, ZFG_MSG_REMAKE, &r) == 0;
}

std::vector<tagRPT3> outlineAt(B_FigNode* n, const std::vector<tagRPT3>& pts, B_CListForm* list,
                               const std::string& code, const int16_t* sizes) {
  if (!alive(n) || !list) return {};
  BGB_CSheet* sheet = bfigGetNodeSheet(n);
  ZFG_CBziCreateNormal creator(accFigNodeKindEx(n) & 0xFFFF, sheet, &AGB_sCSys.block,
                               ZGB_sCSys.GetShoki(bfigGetNodeZum(n)));
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  // The creator must have made its trial before the outline and the ends are read from it. On
  // failure the list is left as it was.
  if (!creator.SetCreateParmFromNode(n, &form, sheet, 255, code.c_str(), sizes) || creator.PreBziCreate() != 0)
    return {};
  creator.GetFig(list);
  return creator.GetPreEnds();
}

bool outlineOfPart(B_FigNode* model, const char* code, int16_t size, const tagRPT3& s, const tagRPT3& e,
                   B_CListForm* list) {
  BGB_CSheet* sheet = alive(model) ? bfigGetNodeSheet(model) : nullptr;
  if (!sheet || !code || !list) return false;
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  rec.unsetMarker = 255;
  lstrCopyField(rec.code, code, sizeof(rec.code) - 1);
  rec.segCount = 1;
  rec.start = s;
  rec.pts[0] = e;
  // The orientation point lies one unit above the start: for a start at (100, 200, 0) it is (100,
  // 200, 1).
  rec.pts[1] = {s.x, s.y, s.z + 1};
  for (auto& v : attr.pipe) v = static_cast<uint16_t>(size);
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, &AGB_sCSys.block, rec.shoki);
  if (creator.PreBziCreate(&rec) != 0) return false;
  creator.GetFig(list);
  return true;
}

// The shift stands in m[3], m[7] and m[11], and the fourth row is not used. With no turn and m[3]
// = 500 the point (100, 0, 0) becomes (600, 0, 0).
tagRPT3 apply(const double m[16], const tagRPT3& p) {
  return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
          m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

}  // namespace acd_bmv
