// The part exchange dialog (see acd_bchg.h).
#include "acd_bchg.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "figstore.h"
#include "framekit.h"
#include <algorithm>
#include <utility>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD/ACMDBATD.h"
#include "codekit.h"
#include "figregion.h"
#include "figwalkarea.h"
#include "geomkit.h"
#include "lchk_segarea.h"
#include "lline_helpers.h"
#include "lschk.h"
#include "ltrans_segscale.h"
#include "member_replace.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zbzi.h"
#include "partengine.h"
#include "member_msgs.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDOK, K::Button, "OK", 236, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 236, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 236, 42, 50, 14, false, nullptr, false},
    {-1, K::Static, "選択部材", 6, 6, 40, 10, false, nullptr, false},
    {IDC_BCHG_MEMBER_NAME, K::Static, "選択部材名表示", 50, 6, 180, 10, false, nullptr, false},
    {IDC_BCHG_JOINT_LABEL, K::Static, "継手種：", 6, 22, 40, 10, false, nullptr, false},
    {IDC_BCHG_JOINT_KIND, K::ComboList, "", 50, 20, 120, 80, false, nullptr, false},
    {IDC_BCHG_SHAPE_LABEL, K::Static, "形状種：", 6, 38, 40, 10, false, nullptr, false},
    {IDC_BCHG_SHAPE, K::ComboEdit, "", 50, 36, 120, 80, false, nullptr, false},
    {1819, K::Group, "リスト表示状態", 6, 54, 164, 24, false, nullptr, false},
    {IDC_BCHG_SAME_GROUP, K::Radio, "同一グループ", 12, 64, 70, 10, false, nullptr, false},
    {IDC_BCHG_ALL_KINDS, K::Radio, "全種類", 90, 64, 70, 10, false, nullptr, false},
    {-1, K::Static, "イメージ：", 176, 20, 40, 10, false, nullptr, false},
    {IDC_BCHG_PICTURE, K::Static, "", 176, 32, 75, 75, false, nullptr, false},
    {IDC_BCHG_LENGTH_LABEL, K::Static, "長さ:", 176, 92, 24, 10, false, nullptr, false},
    {IDC_BCHG_LENGTH, K::Edit, nullptr, 202, 90, 40, 12, false, nullptr, false},
    {IDC_BCHG_LENGTH_SPIN, K::Spin, "Length", 242, 90, 10, 12, false, nullptr, false},
    {IDC_BCHG_OFFSET_LABEL, K::Static, "ふかし：", 176, 92, 30, 10, false, nullptr, false},
    {IDC_BCHG_OFFSET, K::Edit, nullptr, 208, 90, 40, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BCHG_TEMPLATE, "部材入替", 292, 112, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

void keyed(uint32_t key) {
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

std::string codeOf(const tagZ_BziSrchData& d) { return std::string(d.code, strnlen(d.code, sizeof d.code)); }

// The code a shape text names: its first word, upper-case.
std::string codeOfText(const std::string& text) {
  std::string c = text.substr(0, text.find(' '));
  for (char& ch : c) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  return c;
}

}  // namespace

bool acdBChgIsLongFlex(const std::string& code) {
  Z_CBziSrch s;
  return !code.empty() && s.GetBziSrchData(code.c_str()) && zfigIsFlexLBuzai(s.Data().kindNo) != 0;
}

ACD_BCHG::ACD_BCHG(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

bool ACD_BCHG::Makes(B_FigNode* member, const std::string& code) {
  if (!member || code.empty() || code.size() >= 13) return false;
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, code.data(), code.size());
  tagZFG_BziRegenCheck ck{};
  ck.req.kind = ZFG_REGEN_REPLACE;
  ck.req.convert = &conv;
  return bobjSend(member, ZFG_MSG_REGENERATE_CHECK, &ck) == 0;
}

namespace {

// The vertical ducts' pairs of codes: the shape list of such a member offers just its pair.
constexpr const char* kUpDnPairs[4][2] = {
    {"DDCTD02STV", "DDCTD02ST6"},
    {"DDCTD92LUP", "DDCTD92LU6"},
    {"DDCTD92WRU", "DDCTD92WR6"},
    {"DDCTD92WLU", "DDCTD92WL6"},
};

// The exchange type of a part: 0 a straight, 1 a flexible member, 2 any other part. The lists
// read it where the straights and the flexibles are offered apart from the fittings.
int exchangeType(const char* code) {
  Z_CBziSrch s;
  if (!code || !s.GetBziSrchData(code)) return -1;
  if (s.Data().flags & BZI_FLAG_STRAIGHT) return 0;
  if (s.Data().generator == ZBA_TYPE_FLEX) return 1;
  return 2;
}

// The group of a part: its kind of run, 0 rectangular duct, 1 round duct, 2 pipe, 3 refrigerant.
int exchangeGroup(const char* code) {
  Z_CBziSrch s;
  return code && s.GetBziSrchData(code) ? (s.Data().subId & 0xF000) >> 12 : -1;
}

std::string textOr(const char* t) { return t ? t : ""; }

}  // namespace

void acdSetSrchCondFromCode(ZbaSupportBzi& search, const char* code) {
  search.Init();
  search.SetCondKey(8);
  search.SetCondGrpFromBziCode(code);
  search.SetCondBziCodeTypeFromBziCode(code);
  search.SetCondSpecialBziCode(code);
}

void acdSetSrchCondKind(ZbaSupportBzi& search, const char* code, bool sameGroup) {
  search.Init();
  search.SetCondKey(8);
  search.SetCondGrpFromBziCode(code);
  search.SetCondTypeNameFromBziCode(code);
  if (!sameGroup) {
    search.SetCondType(255);
    return;
  }
  search.SetCondTypeFromBziCode(code);
  // Types 5 and 6 stand for one another in the same group.
  Z_CBziSrch s;
  if (code && s.GetBziSrchData(code)) {
    if (s.Data().generator == 5) search.SetCondType(6);
    if (s.Data().generator == 6) search.SetCondType(5);
  }
}

int acdIsUpDnDuctCode(const char* code, int32_t* state) {
  if (state && *state >= 0) return *state;
  int yes = 0;
  for (const auto& pair : kUpDnPairs)
    for (const char* c : pair) yes |= code && std::strcmp(code, c) == 0;
  if (state) *state = yes;
  return yes;
}

bool acdSleeveEdgesOnBand(const tagRPT& a1, const tagRPT& a2, const tagRPT& b1, const tagRPT& b2, double a,
                          double b) {
  tagRAREA band;
  band.x1 = std::min(a1.x, a2.x);
  band.x2 = std::max(a1.x, a2.x);
  band.y1 = a1.y - a / 2;
  band.y2 = a1.y + a / 2;
  const double top = b1.y + b / 2, bottom = b1.y - b / 2;
  tagRLINE upper, lower;
  upper.s = {b1.x, top};
  upper.e = {b2.x, top};
  lower.s = {b1.x, bottom};
  lower.e = {b2.x, bottom};
  if (lchkinsideSegArea(&upper, &band) && lcalcRoundDouble(top, 5) != lcalcRoundDouble(band.y2, 5)) return false;
  if (lchkinsideSegArea(&lower, &band) && lcalcRoundDouble(bottom, 5) != lcalcRoundDouble(band.y1, 5)) return false;
  return true;
}

std::string ACD_BCHG::memberCode() const { return std::string(m_szCode, strnlen(m_szCode, sizeof m_szCode)); }

BOOL ACD_BCHG::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_work = memberCode();
  Z_CBziSrch own;
  if (!own.GetBziSrchData(m_work.c_str())) {
    keyed(ACD_BCHG_MSG_NO_PART);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_work = codeOf(own.Data());
  m_upDnState = -1;
  const bool upDn = acdIsUpDnDuctCode(m_work.c_str(), &m_upDnState) != 0;
  if (!upDn) {
    acdSetSrchCondFromCode(m_jointSrch, m_work.c_str());
    if (!SetJointKindList()) {
      keyed(0x500400A7);
      EndDialog(IDCANCEL);
      return TRUE;
    }
  } else {
    m_jointSrch.Init();
  }
  // The member: its code, its type name (a round-duct part on a sanitary member reads as a duct)
  // and its name.
  const int p = m_jointSrch.GetAgrreBziCodePos(m_work.c_str());
  std::string type = textOr(m_jointSrch.GetTypeName(p));
  if (exchangeGroup(m_work.c_str()) == 1 && m_pMember && (m_pMember->kind & 0xFFFF) == 0x600) type = "ダクト";
  SetCtlText(IDC_BCHG_MEMBER_NAME, m_work + " " + type + " " + textOr(m_jointSrch.GetBziName(p)));
  SetCtlText(IDC_BCHG_JOINT_LABEL, "継手種/部材種");
  if (ComboCount(IDC_BCHG_JOINT_KIND) < 2) {
    ShowCtl(IDC_BCHG_JOINT_LABEL, false);
    ShowCtl(IDC_BCHG_JOINT_KIND, false);
  }
  const int type0 = exchangeType(m_work.c_str());
  if (type0 == 0) SetCtlText(IDC_BCHG_SHAPE_LABEL, "管種");
  if (!upDn) {
    acdSetSrchCondKind(m_shapeSrch, m_work.c_str(), true);
    SetShapeList();
    EnableCtl(IDC_BCHG_JOINT_LABEL, true);
    EnableCtl(IDC_BCHG_JOINT_KIND, true);
  } else {
    SetUpDnPairList();
  }
  CheckRadio(IDC_BCHG_SAME_GROUP, IDC_BCHG_ALL_KINDS, IDC_BCHG_SAME_GROUP);
  // A vertical duct keeps to its pair; a straight or a flexible member to its own list.
  if (upDn || type0 == 0 || type0 == 1) {
    if (type0 == 0 || type0 == 1) SetCtlText(IDC_BCHG_SHAPE_LABEL, "管種");
    EnableCtl(1819, false);
    EnableCtl(IDC_BCHG_SAME_GROUP, false);
    EnableCtl(IDC_BCHG_ALL_KINDS, false);
  }
  // A flexible duct shows the length field: a long one its own length, enabled; any other the
  // remembered length, for a long one chosen in its place.
  m_len.Init(this, IDC_BCHG_LENGTH, IDC_BCHG_LENGTH_SPIN, IDC_BCHG_LENGTH_LABEL);
  const bool flexible = m_pMember && bobjSend(m_pMember, ZFG_MSG_IS_STRAIGHT2, nullptr) != 0;
  if (flexible) {
    const Z_CBziComn part(m_pMember);
    m_dMeasured = std::ceil(acdBziVertexPathLength(part));
    if (acdBChgIsLongFlex(m_work))
      m_len.SetLength(part.GetLength_OfDbl(0));
    else
      m_len.LoadSetting();
    m_len.Show(SW_SHOW);
    ShowLength(m_work);
  } else {
    m_len.Show(SW_HIDE);
  }
  // A box over a duct offers the offset of its sides when it is made the real sleeve.
  m_offset.Init(this, IDC_BCHG_OFFSET, IDC_BCHG_OFFSET_LABEL);
  m_offset.allowEmpty = 1;
  m_bOffsetAvail = false;
  m_pThroughDuct = nullptr;
  if (m_pMember && (Z_CBziComn(m_pMember).GetPartFlag() & 0x2000) && m_work != ACD_BCHG_INNER_SLEEVE)
    m_bOffsetAvail = FindFukashiDuct(m_pMember);
  ShowOffset(m_work);
  return TRUE;
}

namespace {

// A figure's axis: its first two form points.
bool axisOf(B_FigNode* n, tagRPT3* p1, tagRPT3* p2) {
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (pts.size() < 2) return false;
  *p1 = pts[0];
  *p2 = pts[1];
  return true;
}

// An angle reduced below 180 degrees, at one decimal.
double halfTurn(double a) {
  a = std::round(a * 10.0) / 10.0;
  while (lfigCmprAng(a, 180.0) >= 0) a -= 180.0;
  return a;
}

// Whether two plan lines run alike: parallel, or of one direction below a half turn; two single
// points count as alike.
bool runAlike(const tagRLINE& d, const tagRLINE& s) {
  const bool dPoint = d.s.x == d.e.x && d.s.y == d.e.y, sPoint = s.s.x == s.e.x && s.s.y == s.e.y;
  if (dPoint && sPoint) return true;
  if (lchkposIsParallel(&d, &s)) return true;
  return lfigCmprAng(halfTurn(lfigGetVctAng(&d)), halfTurn(lfigGetVctAng(&s))) == 0;
}

// The band test in one view: the duct's line laid along x about its first point, the sleeve's
// turned with it.
bool onBandInView(tagRLINE d, tagRLINE s, double ductSize, double sleeveSize) {
  const double a = lfigAdjustLimitAng(lfigGetPtPtAng(&d.s, &d.e));
  if (a != 0 && a != 180) {
    tagRPT t;
    ltransTurnPt(&d.e, &d.s, -a, &t);
    d.e = t;
    ltransTurnPt(&s.s, &d.s, -a, &t);
    s.s = t;
    ltransTurnPt(&s.e, &d.s, -a, &t);
    s.e = t;
  }
  return acdSleeveEdgesOnBand(d.s, d.e, s.s, s.e, ductSize, sleeveSize);
}

}  // namespace

// The rectangular duct through the box: of the members about the box's extent on a connected
// sheet, the last whose axis runs alike with the box's in plan and in elevation and whose sides
// take the box's in both; the offset is how far the box's sides stand out of the duct's.
bool ACD_BCHG::FindFukashiDuct(B_FigNode* box) {
  tagRAREA area{};
  BGB_CZum* zum = bfigGetNodeZum(box);
  tagRPT3 b1{}, b2{};
  if (!zum || !bfigDietArea(box, &area) || !axisOf(box, &b1, &b2)) return false;
  const Z_CBziComn sleeve(box);
  const double sw = sleeve.GetDdctSizeW(), sh = sleeve.GetDdctSizeH();
  bool found = false;
  BFG_CWalkArea walk(zum, area, 0);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    const uint32_t kind = f->kind & 0xFFFF;
    if (f == box || (kind != 0x500 && kind != 0x600 && kind != 0x480)) continue;
    int why = 0;
    if (!acdNodesSheetConnect(&ZGB_sCSys, box, f, &why)) continue;
    const Z_CBziComn duct(f);
    if (!(duct.GetPartFlag() & 0x2) || (duct.GetPartFlag() & 0x10000)) continue;
    tagRPT3 d1{}, d2{};
    if (!axisOf(f, &d1, &d2)) continue;
    const tagRLINE dPlan{{d1.x, d1.y}, {d2.x, d2.y}}, sPlan{{b1.x, b1.y}, {b2.x, b2.y}};
    const tagRLINE dElev{{d1.x, d1.z}, {d2.x, d2.z}}, sElev{{b1.x, b1.z}, {b2.x, b2.z}};
    if (!runAlike(dPlan, sPlan) || !runAlike(dElev, sElev)) continue;
    const double dw = duct.GetDdctSizeW(), dh = duct.GetDdctSizeH();
    if (!onBandInView(dPlan, sPlan, dw, sw) || !onBandInView(dElev, sElev, dh, sh)) continue;
    m_pThroughDuct = f;
    m_nOffset = static_cast<int32_t>((sw - dw) / 2);
    found = true;
  }
  return found;
}

void ACD_BCHG::ShowOffset(const std::string& code) {
  if (code == ACD_BCHG_INNER_SLEEVE && memberCode() != ACD_BCHG_INNER_SLEEVE && m_bOffsetAvail) {
    m_offset.Show(SW_SHOW);
    m_offset.allowEmpty = 1;
    m_offset.SetValue(m_nOffset);
    m_offset.Enable(1);
  } else {
    m_offset.Show(SW_HIDE);
    m_offset.Enable(0);
  }
}

void ACD_BCHG::ShowLength(const std::string& code) {
  if (m_dMeasured > 0) m_len.Enable(acdBChgIsLongFlex(code) ? 1 : 0);
}

// One row per type name of the joint-kind search, the working code's selected; a canvas joint
// keeps to its first candidate.
bool ACD_BCHG::SetJointKindList() {
  m_jointRow = -1;
  m_dupRows.clear();
  ComboReset(IDC_BCHG_JOINT_KIND);
  const bool firstOnly = m_work == "DDCTD01CVS" || m_work == "DDCTD01T16";
  for (int p = m_jointSrch.AgrreFirst(); p >= 0; p = m_jointSrch.AgrreNext()) {
    const std::string name = textOr(m_jointSrch.GetTypeName(p));
    int row = ComboFindExact(IDC_BCHG_JOINT_KIND, name);
    if (row >= 0) m_dupRows.push_back(p);
    else row = ComboAdd(IDC_BCHG_JOINT_KIND, name);
    if (textOr(m_jointSrch.GetBziCode(p)) == m_work) m_jointRow = row;
    if (firstOnly) break;
  }
  if (m_jointRow < 0) {
    EnableCtl(IDC_BCHG_JOINT_LABEL, false);
    EnableCtl(IDC_BCHG_JOINT_KIND, false);
    return false;
  }
  ComboSetCurSel(IDC_BCHG_JOINT_KIND, m_jointRow);
  return true;
}

// One row per part of the shape search, the working code's selected. Beside a duct fitting the
// straights and, unless the member is flexible, the flexible ducts are left out, and of the
// canvas joints only the first of each.
bool ACD_BCHG::SetShapeList() {
  m_shapeRow = -1;
  const std::string own = memberCode();
  const int type = exchangeType(own.c_str()), group = exchangeGroup(own.c_str());
  const bool restricted = type != 0 && (group == 0 || group == 1);
  const bool flexible = restricted && type == 1;
  ComboReset(IDC_BCHG_SHAPE);
  m_leftOut.clear();
  int memberRow = -1, workRow = -1;
  bool seenCvs = false, seenT16 = false;
  for (int p = m_shapeSrch.AgrreFirst(); p >= 0; p = m_shapeSrch.AgrreNext()) {
    const std::string c = textOr(m_shapeSrch.GetBziCode(p));
    bool out = c == "JARFT42W00";
    if (!out && restricted) {
      if (c == "DDCTD01STT" || c == "DSPID01STT") out = true;
      if (!flexible && (c == "DFLXDFL001" || c == "DFLXDFL002" || c == "DFLXDFL003" || c == "DFLXDFL004"))
        out = true;
      if (c == "DDCTD01CVS") out = std::exchange(seenCvs, true);
      if (c == "DDCTD01T16") out = std::exchange(seenT16, true);
    }
    if (out) {
      m_leftOut.push_back(p);
      continue;
    }
    const int row = ComboCount(IDC_BCHG_SHAPE);
    if (c == own) memberRow = row;
    if (c == m_work) workRow = row;
    ComboAdd(IDC_BCHG_SHAPE, c + " " + textOr(m_shapeSrch.GetBziName(p)));
  }
  if (workRow >= 0) {
    m_shapeRow = workRow;
    ComboSetCurSel(IDC_BCHG_SHAPE, m_shapeRow);
    return true;
  }
  m_shapeRow = memberRow;
  return false;
}

void ACD_BCHG::SetUpDnPairList() {
  const std::string own = memberCode();
  for (const auto& pair : kUpDnPairs)
    if (own == pair[0] || own == pair[1]) {
      std::snprintf(m_upDnPair[0], sizeof m_upDnPair[0], "%s", pair[0]);
      std::snprintf(m_upDnPair[1], sizeof m_upDnPair[1], "%s", pair[1]);
    }
  m_shapeSrch.Init();
  ComboReset(IDC_BCHG_SHAPE);
  for (const char* c : m_upDnPair)
    ComboAdd(IDC_BCHG_SHAPE, std::string(c) + " " + textOr(m_shapeSrch.GetBziName(m_shapeSrch.GetAgrreBziCodePos(c))));
  m_shapeRow = own == m_upDnPair[1] ? 1 : 0;
  ComboSetCurSel(IDC_BCHG_SHAPE, m_shapeRow);
}

const char* ACD_BCHG::GetUpDnPairCode(int row) const { return m_upDnPair[row == 1 ? 1 : 0]; }

void ACD_BCHG::Refused() { keyed(ACD_BCHG_MSG_NO_PART); }

bool ACD_BCHG::MakesChoice(const std::string& code) const {
  if (!m_bRowBySize || !m_pMember) return Makes(m_pMember, code);
  return Makes(m_pMember, acdBChgCodeBySize(code, Z_CBziComn(m_pMember).GetPipeSize(0)));
}

// A joint kind chosen: the first part of that type name, when it can be made where the member
// stands; else the previous row comes back.
void ACD_BCHG::OnSelChangeJointKind() {
  const int row = ComboGetCurSel(IDC_BCHG_JOINT_KIND);
  const std::string code = textOr(m_jointSrch.GetBziCode(m_jointSrch.GetAgrreCondIndx(row, m_dupRows)));
  if (code.empty() || !MakesChoice(code)) {
    Refused();
    ComboSetCurSel(IDC_BCHG_JOINT_KIND, m_jointRow);
    return;
  }
  m_work = code;
  acdSetSrchCondKind(m_shapeSrch, m_work.c_str(), IsCtlChecked(IDC_BCHG_SAME_GROUP) == 1);
  SetShapeList();
  m_jointRow = row;
  ShowLength(m_work);
  ShowOffset(m_work);
}

// A shape chosen: taken when the member can be made as it (the joint-kind list follows it), else
// the previous row comes back.
void ACD_BCHG::OnSelChangeShape() {
  const int row = ComboGetCurSel(IDC_BCHG_SHAPE);
  const bool upDn = acdIsUpDnDuctCode(m_szCode, &m_upDnState) != 0;
  const std::string c = upDn ? std::string(GetUpDnPairCode(row))
                             : textOr(m_shapeSrch.GetBziCode(m_shapeSrch.GetAgrreCondIndx(row, m_leftOut)));
  if (c.empty() || !MakesChoice(c)) {
    Refused();
    ComboSetCurSel(IDC_BCHG_SHAPE, m_shapeRow);
    return;
  }
  m_work = c;
  if (!upDn) {
    acdSetSrchCondFromCode(m_jointSrch, m_work.c_str());
    SetJointKindList();
  }
  m_shapeRow = row;
  ShowLength(c);
  ShowOffset(c);
}

void ACD_BCHG::OnKillFocusLength() { m_len.ReadEdit(); }
void ACD_BCHG::OnDeltaPosLength(int delta) { m_len.OnSpin(delta); }
// The two scopes of the shape list: the parts of the working code's type ("同一グループ") or of
// every type ("全種類").
void ACD_BCHG::OnSameGroup() {
  acdSetSrchCondKind(m_shapeSrch, m_work.c_str(), true);
  SetShapeList();
}
void ACD_BCHG::OnAllKinds() {
  acdSetSrchCondKind(m_shapeSrch, m_work.c_str(), false);
  SetShapeList();
}

bool ACD_BCHG::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == CBN_SELCHANGE && id == IDC_BCHG_JOINT_KIND) {
    OnSelChangeJointKind();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_BCHG_SHAPE) {
    OnSelChangeShape();
    return true;
  }
  if (id == IDC_BCHG_LENGTH && code == EN_KILLFOCUS) {
    OnKillFocusLength();
    return true;
  }
  if (id == IDC_BCHG_LENGTH_SPIN && code == ADL_UDN_DELTAPOS) {
    OnDeltaPosLength(static_cast<int>(arg));
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BCHG_SAME_GROUP) {
    OnSameGroup();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BCHG_ALL_KINDS) {
    OnAllKinds();
    return true;
  }
  return false;
}

void ACD_BCHG::OnOK() {
  // A typed code is taken as it is written; it must be a part the member can be made as.
  const std::string text = codeOfText(CtlText(IDC_BCHG_SHAPE));
  const std::string chosen = text.empty() ? m_work : text;
  Z_CBziSrch s;
  if (chosen.size() >= sizeof m_szCode || !s.GetBziSrchData(chosen.c_str()) ||
      (chosen != std::string(m_szCode) && !MakesChoice(chosen))) {
    Refused();
    SetFocusCtl(IDC_BCHG_SHAPE);
    return;
  }
  // A long flexible duct must reach along the member's whole path, within the longest made.
  if (acdBChgIsLongFlex(chosen) && m_dMeasured > 0) {
    m_dLength = m_len.GetLength();
    if (m_dMeasured > 10000) {
      const char* args[2] = {"10000", nullptr};
      if (bmsgSet(0x50040124, 4, args, 0)) bmsgDispMsgBox(0);
      return;
    }
    if (m_dLength < m_dMeasured) {
      char measured[32];
      std::snprintf(measured, sizeof measured, "%d", static_cast<int>(m_dMeasured));
      const char* args[3] = {"\n", measured, nullptr};
      if (bmsgSet(0x50040123, 4, args, 0)) bmsgDispMsgBox(0);
      SetFocusCtl(IDC_BCHG_LENGTH);
      return;
    }
  }
  // The offset of a box made the real sleeve: an empty field keeps the one found.
  if (m_bOffsetAvail && chosen == ACD_BCHG_INNER_SLEEVE) {
    const int32_t v = m_offset.Read();
    if (v != -1) {
      if (v < 0 || v > 400) {
        const std::string text = "0 以上 400 以下の整数を入力してください。\n";
        const char* args[2] = {text.c_str(), nullptr};
        if (bmsgSet(ACD_BCHG_MSG_OFFSET_RANGE, 4, args, 0) && bmsgDispMsgBox(0) == 1) {
          SetFocusCtl(IDC_BCHG_OFFSET);
          return;
        }
      }
      m_nOffset = v;
    }
  }
  std::memset(m_szCode, 0, sizeof m_szCode);
  std::memcpy(m_szCode, chosen.data(), chosen.size());
  EndDialog(IDOK);
}
