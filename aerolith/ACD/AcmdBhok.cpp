// "bhoko", step 501: turns a member about its own axis. The user picks the member, and a copy of
// it in a work drawing is shown in its place; each choice key turns the copy by 45 or 90 degrees
// about its axis (by the kind of member), each pattern key turns it end for end, and a point
// confirms: the member then takes the copy's points and is made again. Escape leaves the member
// as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACMDBATD.h"
#include "ACC_FigNode.h"
#include "ACMDSRCH.h"
#include "AcmdBhok.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "AcmdSelCond.h"
#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "bziattr.h"
#include "codekit.h"
#include "zbzi.h"
#include "figcopy.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_joint_check.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "partpattern.h"
#include "propkit.h"
#include "stepkit.h"
#include "zfg_joinsts.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBhok");

namespace {

constexpr uint32_t kTurnKey = 0x80000;
constexpr uint32_t kReverseKey = 0x40000;

// The step's work state: the picked member, its copy in the work drawing, the points of the
// copy and the points the confirmation writes back.
struct Work {
  B_FigNode* member = nullptr;
  int16_t zid = 0;
  B_FigNode* copy = nullptr;
  int16_t workZid = 0;
  int16_t pattern = 0;
  bool sizeSwap = false;
  std::vector<tagRPT3> preview;
  tagACMD_BHokoKept kept{};
};
Work s_w;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The drag image of the copy: its vertex list as one line, held where the member is.
void startDrag() {
  if (!alive(s_w.copy)) return;
  B_CFormVctPt f;
  for (const tagRPT3& p : s_w.preview) f.Add(p);
  B_CListForm list;
  list.Entry(f);
  bdragStartEntry(&list, nullptr, 0, 0xFFFF, 0, 1);
  const tagRPT base{0, 0};
  bdragSetBasePoint(&base);
}

// The copy made again with the preview's points.
void reshapeCopy() {
  if (!alive(s_w.copy)) return;
  ACC_CMainDataGuard guard(0, 1);
  B_CFormVctPt form;
  for (const tagRPT3& q : s_w.preview) form.Add(q);
  tagZFG_BziChgRec shape{};
  shape.fig = s_w.copy;
  shape.mode = 3;
  shape.form = &form;
  bobjSend(s_w.copy, FIT_MSG_NEW_FORM, &shape);
}

// A copy of the member in a work drawing, on the sheet of its sheet's name; false when none
// could be made.
bool makeCopy(B_FigNode* member, int16_t zid) {
  const int16_t work = binitZumInit(zid);
  if (work == 0) return false;
  s_w.workZid = work;
  BGB_CSheet* own = accNodeSheet(member);
  BGB_CZumSheet sheets(bgbZidToPtr(work));
  BGB_CSheet* sheet = own ? sheets.GetSameNameSheet(own->GetSheetName()) : nullptr;
  if (!sheet) return false;
  ACC_CMainDataGuard guard(0, 1);
  B_FigNode* const figs[1] = {member};
  BOB_CCopyParm parm;
  parm.figures = figs;
  parm.count = 1;
  s_w.copy = bobjCopy(sheet, 0, &parm, 1);
  return alive(s_w.copy);
}

// Drops the copy and the work drawing.
void dropCopy() {
  bdragErase();
  if (alive(s_w.copy)) {
    ACC_CMainDataGuard guard(0, 1);
    bobjDelete(s_w.copy, 0);
  }
  s_w.copy = nullptr;
  if (s_w.workZid) binitZumExit(s_w.workZid);
  s_w.workZid = 0;
}

std::vector<tagRPT3> formOf(B_FigNode* n) {
  B_CFormVctPt form;
  if (bobjGetForm(n, &form) != 1) return {};
  return form.Points();
}

// The entries of an attribute group of the member, as raw bytes; empty when it has none.
std::vector<uint8_t> group(B_FigNode* n, int16_t code, int32_t* count) {
  ZFG_BziAttrQuery q;
  q.code = code;
  std::vector<uint8_t> out;
  *count = 0;
  if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data) {
    out.assign(static_cast<uint8_t*>(q.data), static_cast<uint8_t*>(q.data) + q.dataBytes);
    *count = q.count;
  }
  zfigBziAttrQueryFree(&q);
  return out;
}

int16_t word(const std::vector<uint8_t>& b, size_t entry, size_t entryBytes, size_t w) {
  int16_t v = 0;
  const size_t at = entry * entryBytes + w * 2;
  if (at + 2 <= b.size()) std::memcpy(&v, b.data() + at, 2);
  return v;
}

// The pattern of a pipe-family member from its ends; 0 when it cannot be turned.
int16_t pipePattern(B_FigNode* n, const std::vector<tagRPT3>& p) {
  int32_t ends = 0;
  const std::vector<uint8_t> list = group(n, BZA_PIPE_ENDS, &ends);
  if (ends == 0 || list.size() < static_cast<size_t>(ends) * sizeof(ZBA_PipeEnd)) return 0;
  int16_t pattern = 0;
  if (ends == 2) {
    if (p.size() < 4) return 0;
    pattern = ACMD_BHOKO_TWO_PORT;
  } else if (ends == 3) {
    if (p.size() < 5) return 0;
    int32_t joints = 0;
    const std::vector<uint8_t> conn = group(n, BZA_CONNECT, &joints);
    for (int32_t i = 0; i < joints; ++i)
      if (word(conn, i, sizeof(ZBA_ConnEntry), 4) == 3) return 0;
    pattern = ACMD_BHOKO_THREE_PORT;
  } else {
    return 0;
  }
  // The centre must lie on the line between the first two ends.
  const int16_t a = word(list, 0, sizeof(ZBA_PipeEnd), 0), b = word(list, 1, sizeof(ZBA_PipeEnd), 0);
  if (a < 0 || b < 0 || static_cast<size_t>(a) >= p.size() || static_cast<size_t>(b) >= p.size()) return 0;
  tagRVCT3 line;
  line.Set(p[a], p[b]);
  if (lfig3dLengPtPt(&p[a], &p[b]) < 1e-9 || lfig3dLengPtLine(&p[0], &line) > 0.01) return 0;
  return pattern;
}

// The pattern of another member from its part code: its part type (the drawing pattern of its
// part record) 6, 22, 25 or 31, else 25 for the code "ZFUNULFM"; 0 when it cannot be turned.
int16_t codePattern(B_FigNode* n) {
  int32_t count = 0;
  const std::vector<uint8_t> common = group(n, BZA_COMMON, &count);
  if (common.empty()) return 0;
  char code[16] = {0};
  std::memcpy(code, common.data(), std::min<size_t>(common.size(), 10));
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  switch (zbiGetPatternData(srch.Data()).drawPattern) {
    case ACMD_BHOKO_TYPE6: return ACMD_BHOKO_TYPE6;
    case ACMD_BHOKO_TYPE22: return ACMD_BHOKO_TYPE22;
    case ACMD_BHOKO_TYPE25: return ACMD_BHOKO_TYPE25;
    case ACMD_BHOKO_TYPE31: return ACMD_BHOKO_TYPE31;
    default: break;
  }
  for (int i = 9; i >= 0 && code[i] == ' '; --i) code[i] = 0;
  if (std::strcmp(code, "ZFUNULFM") == 0) return ACMD_BHOKO_TYPE25;
  return 0;
}

// The patterns turned by 90 degrees, whose turn may have to exchange the sizes of the ends.
bool turnsSizes(int16_t pattern) {
  return pattern == ACMD_BHOKO_TYPE6 || pattern == ACMD_BHOKO_TYPE22 || pattern == ACMD_BHOKO_TYPE31;
}

// The duct ends of a member (attribute 1290); empty when it has none.
std::vector<ZBA_DuctEnd> ductEnds(B_FigNode* n) {
  int32_t count = 0;
  const std::vector<uint8_t> b = group(n, BZA_DUCT_ENDS, &count);
  std::vector<ZBA_DuctEnd> ends;
  if (count <= 0 || b.size() < size_t(count) * sizeof(ZBA_DuctEnd)) return ends;
  ends.resize(size_t(count));
  std::memcpy(ends.data(), b.data(), ends.size() * sizeof(ZBA_DuctEnd));
  return ends;
}

// A turn by 90 degrees must exchange the sizes when an end of the member is not square.
bool endsNotSquare(B_FigNode* n) {
  for (const ZBA_DuctEnd& e : ductEnds(n))
    if (lfigCmpr0D(double(e.size1) - double(e.size2)) != 0) return true;
  return false;
}

// Writes duct ends to a member with their sizes (flag bit 0x10 of each entry); false when it
// refused them.
constexpr int32_t kEndSizesFlag = 0x10;
bool writeEndSizes(B_FigNode* n, std::vector<ZBA_DuctEnd> ends) {
  if (ends.empty()) return false;
  std::vector<int32_t> flags(ends.size(), kEndSizesFlag);
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_DUCT_ENDS);
  q.count = static_cast<int32_t>(ends.size());
  q.flags = flags.data();
  q.data = ends.data();
  const bool ok = bobjSend(n, ZFG_MSG_ATTR_WRITE, &q) == 0;
  q.data = nullptr;
  q.flags = nullptr;
  return ok;
}

// The copy's ends with their two sizes exchanged, written back to it; `s1` and `s2` are the
// first and second size of its last end as they were read. False when it has no duct ends.
bool swapCopySizes(double* s1, double* s2) {
  std::vector<ZBA_DuctEnd> ends = ductEnds(s_w.copy);
  if (ends.empty()) return false;
  *s1 = ends.back().size1;
  *s2 = ends.back().size2;
  for (ZBA_DuctEnd& e : ends) std::swap(e.size1, e.size2);
  ACC_CMainDataGuard guard(0, 1);
  return writeEndSizes(s_w.copy, ends);
}

void clearWork() { s_w = Work{}; }

// Drops the turned copy and leaves the member as it was, its joints made again.
void reset() {
  dropCopy();
  if (s_w.member && alive(s_w.member) && bclbZidExistChk(s_w.zid)) {
    bdspVivid(s_w.member, 0x40000, 0);
    ACC_CMainDataGuard guard(0, 1);
    zfigSetBziSetugoInfo(s_w.member, 0, 0, nullptr, nullptr);
  }
  clearWork();
}

}  // namespace

int acmdBHokoPickMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n) || bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return BCD_CB_REFUSE;
  const std::vector<tagRPT3> p = formOf(n);
  const int16_t pattern = bobjSend(n, ZFG_MSG_IS_PIPE, nullptr) != 0 ? pipePattern(n, p) : codePattern(n);
  tagACMD_BHokoKept kept;
  if (pattern == 0 || !acmdBHokoKeep(pattern, p, &kept)) return BCD_CB_REFUSE;
  reset();
  s_w.member = n;
  s_w.zid = it.zid;
  s_w.pattern = pattern;
  s_w.preview = p;
  s_w.kept = kept;
  s_w.sizeSwap = turnsSizes(pattern) && endsNotSquare(n);
  bdspVivid(n, 0x40004, 0);
  if (!makeCopy(n, it.zid)) {
    reset();
    return BCD_CB_REFUSE;
  }
  startDrag();
  return 0;
}

int acmdBHokoDrawPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !alive(s_w.copy)) return 0;
  const tagRPT at{0, 0};
  bdragDraw(&at, rec->inputItems ? rec->inputItems[rec->curInput].zid : s_w.zid);
  return 0;
}

int acmdBHokoReset(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  reset();
  return 0;
}

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bhoko, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 0x441e, .pickCallback = &acmdBHokoReset, .inputMode = 0x100,
                        .selMode = 1, .selCond = &acmdSelCondMember, .pickFilter = &acmdBHokoPickMember},
                       {.guidance = 0x441f, .pickHost1 = 0xff0500, .inputMode = 0x100, .drag = &acmdBHokoDrawPreview}}, s_tables);
  return w;
}();

// The turned points written into the member, which is made again; a member whose turn exchanged
// its sizes first takes the copy's sizes.
void confirm() {
  const std::vector<ZBA_DuctEnd> turnedEnds = s_w.sizeSwap && alive(s_w.copy) ? ductEnds(s_w.copy) : std::vector<ZBA_DuctEnd>{};
  dropCopy();
  if (!alive(s_w.member)) {
    clearWork();
    return;
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    if (!turnedEnds.empty()) writeEndSizes(s_w.member, turnedEnds);
    std::vector<tagRPT3> p = formOf(s_w.member);
    if (acmdBHokoWriteBack(s_w.pattern, s_w.kept, &p)) {
      B_CFormVctPt form;
      for (const tagRPT3& q : p) form.Add(q);
      tagZFG_BziChgRec shape{};
      shape.fig = s_w.member;
      shape.mode = 3;
      shape.form = &form;
      bobjSend(s_w.member, FIT_MSG_NEW_FORM, &shape);
      bobjSend(s_w.member, ZFG_MSG_MAKE_AGAIN, nullptr);
    }
  }
  if (bclbZidExistChk(s_w.zid)) bdspVivid(s_w.member, 0x40000, 0);
  clearWork();
}

}  // namespace

int acmdBHokoStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      clearWork();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      const uint32_t ev = BGB_sParmData.eventWord;
      if (ev & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven >= 2) break;
      if (rec->inputGiven == 0 || !s_w.member) return end(ACMD_ANS_TAKEN);
      if (ev & kTurnKey) {
        bdragErase();
        double s1 = 0, s2 = 0;
        const bool swapped = s_w.sizeSwap && swapCopySizes(&s1, &s2) && s1 > 0;
        acmdBHokoTurn(s_w.pattern, &s_w.preview, &s_w.kept, swapped, s1, s2);
        reshapeCopy();
        startDrag();
        return end(BCD_CB_REFUSE);
      }
      if (ev & kReverseKey) {
        bdragErase();
        acmdBHokoReverse(s_w.pattern, &s_w.preview, &s_w.kept);
        reshapeCopy();
        startDrag();
        return end(BCD_CB_REFUSE);
      }
      return end(ACMD_ANS_TAKEN);
    }
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      reset();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      bdragErase();
      if (alive(s_w.member)) bdspVivid(s_w.member, 0x40000, 0);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (alive(s_w.member)) bdspVivid(s_w.member, 0x40004, 0);
      startDrag();
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  confirm();
  bwndRedrawCmd(BGB_sCSys.curZid);
  return end(ACMD_ANS_EXEC);
}

// ---- step 502: a member turned end for end ---------------------------------------------------

namespace {

// The member picked for the reversal.
B_FigNode* s_reverse = nullptr;

// The ends' sizes of a member (first size of each end), in end order.
std::vector<double> endSizes(B_FigNode* n) {
  std::vector<double> out;
  for (const ZFG_PortEntry& p : accPortList(n)) out.push_back(p.size1);
  return out;
}

// What decides the member's reversed vertex list: its part flags, and the type word and item
// number of its search record (a figure that is no part has neither).
tagACMD_BHokoShape shapeOf(B_FigNode* n) {
  Z_CBzi part(n, 1);
  tagACMD_BHokoShape shape;
  shape.partFlags = part.GetFlag();
  char code[16] = {};
  Z_CBziSrch srch;
  if ((part.GetPartFlag() & 0x1) && part.GetBuzaiCode(code) == 1 && srch.GetBziSrchData(code)) {
    shape.typeWord = static_cast<uint16_t>(srch.Data().shapeId);
    shape.itemNo = srch.Data().kindNo;
  }
  return shape;
}

// Rectangular ducts and boxes have their port points set again after the remake.
bool rectLike(uint32_t flags) { return ((flags & 0x2) && !(flags & 0x9000)) || (flags & 0x2000); }

// The member's vertex list turned end for end as the part engine keeps it; empty when the
// member's shape has no reversal. A straight keeps its two ends and its orientation point
// after them: the ends change places and the orientation point goes with the new first end.
// A list that does not bring each of the two ends where the other stood (a part whose points
// the part engine lays out otherwise) is no reversal either.
std::vector<tagRPT3> reversedForm(B_FigNode* n) {
  const std::vector<tagRPT3> p = formOf(n);
  if (p.size() < 2) return {};
  if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) {
    std::vector<tagRPT3> q = {p[1], p[0]};
    if (p.size() >= 3) q.push_back({p[1].x + p[2].x - p[0].x, p[1].y + p[2].y - p[0].y, p[1].z + p[2].z - p[0].z});
    return q;
  }
  tagRPT3 q[20];
  if (acmdBHokoReversePoints(shapeOf(n), p, q) != 1) return {};
  Z_CBzi part(n, 1);
  const int c0 = part.GetCtrNo(0), c1 = part.GetCtrNo(1);
  const int count = static_cast<int>(p.size());
  if (c0 < 0 || c1 < 0 || c0 >= count || c1 >= count) return {};
  if (lchkpos3dPtPt(&q[c0], &p[c1]) != 1 || lchkpos3dPtPt(&q[c1], &p[c0]) != 1) return {};
  return std::vector<tagRPT3>(q, q + p.size());
}

// Parts the reversal does not take: flexible ducts and pipes, the listed refrigerant parts, and
// refrigerant members other than the ones with a reversal of their own.
bool refusedKind(const tagACMD_BHokoShape& s) {
  switch (s.typeWord) {
    case 0x7050:
    case 0x2050:
    case 0x2150:
    case 0x1050:
    case 0x1150:
    case 0x90: return true;
    default: break;
  }
  switch (s.itemNo) {
    case 23313:
    case 23314:
    case 23315:
    case 23316:
    case 1131:
    case 1132:
    case 1239:
    case 1240: return true;
    default: break;
  }
  if (!(s.partFlags & 0x10)) return false;
  switch (s.itemNo) {
    case 1141:
    case 1145:
    case 1407:
    case 1435:
    case 1436:
    case 1521:
    case 1522:
    case 23800:
    case 23813: return false;
    default: return true;
  }
}

}  // namespace

int acmdBHokoPickReverse(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n) || bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return BCD_CB_REFUSE;
  // Two ends at least, none joined with a fixed joint (kind 1).
  const std::vector<double> sizes = endSizes(n);
  if (sizes.size() < 2 || refusedKind(shapeOf(n))) return BCD_CB_REFUSE;
  int32_t joints = 0;
  const std::vector<uint8_t> conn = group(n, BZA_CONNECT, &joints);
  for (int32_t i = 0; i < joints; ++i)
    if ((i + 1) * sizeof(ZBA_ConnEntry) <= conn.size() &&
        conn[i * sizeof(ZBA_ConnEntry) + offsetof(ZBA_ConnEntry, kind)] == 1)
      return BCD_CB_REFUSE;
  if (reversedForm(n).empty()) return BCD_CB_REFUSE;
  s_reverse = n;
  return 0;
}

namespace {

AcmdStepTables<1> s_rvTables;

tagBCD_WIZD_Save s_rvRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bhoko, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 0x445b, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondMember, .pickFilter = &acmdBHokoPickReverse}}, s_rvTables);
  return w;
}();

// The ports whose sizes change places when a member is turned end for end: none for the kinds
// that keep their sizes, ports 1 and 2 of the parts whose run ends are those ports, else ports 0
// and 1.
bool swappedPorts(const tagACMD_BHokoShape& s, int& a, int& b) {
  if ((s.typeWord == 0x2010 || s.typeWord == 0x2110 || s.typeWord == 0x4000 || s.typeWord == 0x5000))
    return false;
  if (s.typeWord == 0xb0 || (s.partFlags & 0x40) || s.itemNo == 23403) return false;
  const bool second = s.typeWord == 0x50 || s.itemNo == 1130 || s.itemNo == 1131 || s.itemNo == 1132 ||
                      s.itemNo == 1238 || s.itemNo == 1239 || s.itemNo == 1240;
  a = second ? 1 : 0;
  b = second ? 2 : 1;
  return true;
}

// Whether the two ends of a member differ in size (rectangular members and boxes excepted: their
// ends are set back by their points).
bool endsDiffer(B_FigNode* n) {
  if (rectLike(Z_CBzi(n, 1).GetFlag())) return false;
  const std::vector<ZFG_PortEntry> ports = accPortList(n);
  if (ports.size() < 2) return false;
  return lfigCmpr1D(ports[0].size1, ports[1].size1) != 0 || lfigCmpr1D(ports[0].size2, ports[1].size2) != 0;
}

}  // namespace

// The member rebuilt with the sizes of two of its ports exchanged; its axis stays.
bool acmdBHokoSwapPortSizes(B_FigNode* n) {
  int a = 0, b = 0;
  if (!swappedPorts(shapeOf(n), a, b)) return true;
  std::vector<ZFG_PortEntry> ports = accPortList(n);
  if (ports.size() > 4 || int(ports.size()) <= b) return ports.size() <= 4;
  std::swap(ports[size_t(a)], ports[size_t(b)]);
  tagZFG_BziSizeList list{};
  for (size_t k = 0; k < ports.size(); ++k) {
    const ZFG_PortEntry& e = ports[k];
    switch (e.family) {
      case 0x0000:
        list.slot[2 * k] = e.size1;
        list.slot[2 * k + 1] = e.size2;
        break;
      case 0x1000: list.slot[2 * k] = list.slot[2 * k + 1] = e.size1; break;
      case 0x2000:
        list.slot[k] = e.size1;
        list.slot[k + 4] = e.size1;
        break;
      default:
        list.first[k] = e.size1;
        list.second[k] = e.size2;
        break;
    }
  }
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_SIZES;
  rq.sizes = &list;
  rq.shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(n));
  rq.zum = bfigGetNodeZum(n);
  return bobjSend(n, ZFG_MSG_REBUILD, &rq) == 0;
}

namespace {


// The joints of the member to figures on sheets that are not connected to the member's sheet
// made again (the inter-sheet joints a turn of a reducer leaves behind).
void rejoinOtherSheets(B_FigNode* n) {
  tagZOB_BziArrayHolder joints;
  joints.members[0] = n;
  if (bobjSend(n, ZFG_MSG_JOIN_STATUS, &joints) != 1) {
    acdBziArrayHolderFree(&joints);
    return;
  }
  std::vector<uint16_t> ports;
  for (INT_PTR i = 0; i < joints.entries.GetSize(); ++i) {
    const tagZOB_BziJoinStsInfo& e = joints.entries.GetAt(i);
    int why = 0;
    if (e.joined && !acdNodesSheetConnect(&ZGB_sCSys, n, e.joined, &why)) ports.push_back(static_cast<uint16_t>(e.ctrNo));
  }
  acdBziArrayHolderFree(&joints);
  if (!ports.empty()) zfigSetBziSetugoInfo(n, 0, 0, nullptr, &ports);
}

// A member whose ends are of two sizes (a reducer) turned end for end to the form: each end's
// size goes with it, and each end takes the partner the other end had. A part whose length
// follows the size of its first end (a socket) may leave its ends off the members it met: the
// straights among them are stretched to the ends that take them. When an end is then left apart
// from its partner the member and the straights are set back as they were, and the turn fails.
bool turnReducer(B_FigNode* n, const B_CFormVctPt& turned) {
  struct Partner {
    B_FigNode* node = nullptr;
    int port = -1;
    tagRPT3 at{};           // the partner's end before the turn
    bool straight = false;
  } partner[2];
  {
    Z_CBziComn bzi(n);
    for (int i = 0; i < bzi.GetConnectNum(); ++i) {
      const int own = bzi.GetConnectOwnNo(i);
      if (own != 0 && own != 1) continue;
      Partner& p = partner[own];
      p.node = bzi.GetConnectNode(i);
      p.port = bzi.GetConnectCtrNo(i);
      p.straight = alive(p.node) && bobjSend(p.node, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 &&
                   Z_CBzi(p.node, 1).GetCtrPos(p.port, &p.at) == 1;
    }
  }
  const std::vector<tagRPT3> before = formOf(n);
  auto shapeTo = [&](const B_CFormVctPt& f) {
    tagZFG_BziChgRec rec{};
    rec.fig = n;
    rec.mode = 3;
    rec.form = const_cast<B_CFormVctPt*>(&f);
    return bobjSend(n, FIT_MSG_NEW_FORM, &rec) != FIG_MSG_REFUSED;
  };
  if (!acmdBHokoSwapPortSizes(n) || !shapeTo(turned)) return false;
  for (int own = 0; own < 2; ++own) {
    const Partner& other = partner[1 - own];
    if (!other.straight || !alive(other.node)) continue;
    Z_CBzi self(n, 1), straight(other.node, 1);
    tagRPT3 at{}, theirs{};
    if (self.GetCtrPos(own, &at) != 1 || straight.GetCtrPos(other.port, &theirs) != 1) continue;
    if (lchkpos3dPtPt(&at, &theirs) != 1) straight.ChknStretch(other.port, &at);
  }
  if (bobjSend(n, ZFG_MSG_MAKE_AGAIN, nullptr) != 0) return false;
  bool joined[2] = {true, true};
  {
    Z_CBziComn bzi(n);
    for (int own = 0; own < 2; ++own) {
      const Partner& other = partner[1 - own];
      if (!alive(other.node)) continue;
      joined[own] = false;
      for (int i = 0; i < bzi.GetConnectNum() && !joined[own]; ++i)
        joined[own] = bzi.GetConnectOwnNo(i) == own && bzi.GetConnectNode(i) == other.node;
    }
  }
  if (joined[0] && joined[1]) {
    rejoinOtherSheets(n);
    return true;
  }
  // Set back: the sizes and the form as they were, the straights to their old ends, joined again.
  B_CFormVctPt old;
  for (const tagRPT3& p : before) old.Add(p);
  acmdBHokoSwapPortSizes(n);
  shapeTo(old);
  for (const Partner& p : partner)
    if (p.straight && alive(p.node)) Z_CBzi(p.node, 1).ChknStretch(p.port, &p.at);
  bobjSend(n, ZFG_MSG_MAKE_AGAIN, nullptr);
  return false;
}

// The picked member made again end for end: each end where the other was, joined to what it
// meets there; a member whose ends are of two sizes (a reducer) takes each end's size with it.
bool reverseMember() {
  if (!alive(s_reverse)) return false;
  const std::vector<tagRPT3> q = reversedForm(s_reverse);
  if (q.empty()) return true;
  ACC_CMainDataGuard guard(0, 1);
  const bool differ = endsDiffer(s_reverse);
  B_CFormVctPt form;
  for (const tagRPT3& p : q) form.Add(p);
  tagZFG_BziChgRec shape{};
  shape.fig = s_reverse;
  shape.mode = 3;
  shape.form = &form;
  if (differ) {
    if (!turnReducer(s_reverse, form)) return false;
  } else {
    if (bobjSend(s_reverse, FIT_MSG_NEW_FORM, &shape) == FIG_MSG_REFUSED) return false;
    if (bobjSend(s_reverse, ZFG_MSG_MAKE_AGAIN, nullptr) != 0) return false;
  }
  if (!rectLike(Z_CBzi(s_reverse, 1).GetFlag())) return true;
  // A rectangular member made again may lay its ports off the reversed points: each port's
  // point is set back where the reversal put it.
  std::vector<tagRPT3> now = formOf(s_reverse);
  Z_CBzi part(s_reverse, 1);
  bool moved = false;
  for (int i = 0; i < part.GetFlngCnt(); ++i) {
    const int c = part.GetCtrNo(i);
    if (c < 0 || c >= static_cast<int>(now.size()) || c >= static_cast<int>(q.size())) continue;
    if (lchkpos3dPtPt(&now[c], &q[c]) == 1) continue;
    now[c] = q[c];
    moved = true;
  }
  if (!moved) return true;
  B_CFormVctPt again;
  for (const tagRPT3& p : now) again.Add(p);
  shape.form = &again;
  return bobjSend(s_reverse, FIT_MSG_NEW_FORM, &shape) != FIG_MSG_REFUSED;
}

}  // namespace

int acmdBHokoStep502(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rvRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_reverse = nullptr;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven == 0) return end(ACMD_ANS_TAKEN);
      break;
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      s_reverse = nullptr;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  const bool done = reverseMember();
  // The member's joints checked as the turn left them: a joint that does not hold fails the step.
  bool holds = done;
  if (done && alive(s_reverse)) {
    ZFG_JointCheckRec check;
    check.sheet = accNodeSheet(s_reverse);
    check.shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(s_reverse));
    holds = bobjSend(s_reverse, ZFG_MSG_JOINT_CHECK, &check) == 0;
    if (holds) bobjSend(s_reverse, ZFG_MSG_MAKE_AGAIN, nullptr);
  }
  bwndRedrawCmd(BGB_sCSys.curZid);
  if (!done) {
    bmsgSet(0x50040043, 4, nullptr, 0);
    bmsgDispMsgBox(0);
  }
  return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, holds ? 0 : 0x2103000F, 0);
}

void acdBziArrayHolderFree(tagZOB_BziArrayHolder* holder) {
  if (!holder) return;
  holder->entries.RemoveAll();
  holder->entries.FreeExtra();
  holder->count = 0;
}

ACMD_STEP(bhoko, 501, acmdBHokoStep501);
ACMD_STEP(bhoko, 502, acmdBHokoStep502);
ACMD_STEP_SOURCE(bhoko);
