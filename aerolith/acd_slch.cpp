// Level helpers of the level change (see acd_slch.h).
#include "acd_slch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

bool memberKind(B_FigNode* n) {
  const uint32_t k = accFigNodeKindEx(n) & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

bool level(const tagRPT3& v) {
  const double plan = std::hypot(v.x, v.y);
  if (lfigCmpr0D(plan) == 0) return false;
  return std::fabs(v.z) / plan < 1e-6;
}

}  // namespace

int acdSlchIsMember(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1 || !memberKind(node)) return 0;
  Z_CBziComn part;
  return part.SetNode(node) == 1 ? 1 : 0;
}

int16_t acdSlchLevelConnect(B_FigNode* node) {
  if (!acdSlchIsMember(node)) return -1;
  Z_CBzi bzi(node, 1);
  for (int p = 0; p < bzi.GetFlngCnt(); ++p) {
    tagRPT3 v{};
    if (bzi.GetCtrVct(p, &v) == 1 && level(v)) return static_cast<int16_t>(p);
  }
  return -1;
}

int acdSlchBoxHeight(const Z_CBziComn& part, int16_t* out) {
  const int16_t kind = part.GetBziKind();
  if ((kind != 1406 && kind != 1438) || !out) return 0;
  tagZOB_BziGbxData g;
  part.GetGbxData(&g);
  // The side of the box that stands vertical: across its second connection when that one rises
  // or falls, across its first when that one does, else the level box's own height item.
  const bool second = lfigCmpr1D(std::fabs(part.GetVectAng(1)), 45) > 0;
  const bool first = lfigCmpr1D(std::fabs(part.GetVectAng(0)), 45) > 0;
  const int32_t item = second ? g.g2 : first ? g.g0 : g.g1;
  *out = static_cast<int16_t>(item);
  return 1;
}

int16_t acdSlchMemberHeight(B_FigNode* node, int connection) {
  if (!acdSlchIsMember(node)) return 0;
  Z_CBzi bzi(node, 1);
  // A box or sound chamber is as high as its box data says, whatever connection is asked.
  if (int16_t box = 0; acdSlchBoxHeight(bzi, &box)) return box;
  if (connection < 0) return 0;
  const bool rect = bzi.IsRectDuct() || (bzi.GetPartFlag() & 0x2000);
  if (!rect) return 0;
  tagRPT3 v{};
  if (bzi.GetCtrVct(connection, &v) != 1 || !level(v)) return 0;
  const int16_t h = bzi.GetDdctSizeH(connection);
  return h == -1 ? 0 : h;
}

tagRPT3 acdSlchLevelPoint(B_FigNode* node, int32_t base, const tagRPT* picked) {
  tagRPT3 out{0, 0, 0};
  if (!acdSlchIsMember(node)) {
    // A unit or component: the position of its first port, else of its first point.
    const std::vector<tagRPT3> pts = accFigPoints(node);
    if (!pts.empty()) out = pts.front();
    return out;
  }
  Z_CBzi bzi(node, 1);
  int connection = acdSlchLevelConnect(node);
  bool found = false;
  if (picked) {
    // The centre-line segment nearest to the point in plan, its height in proportion.
    double best = 0;
    const int n = bzi.GetVectPoiNum();
    for (int i = 0; i + 1 < n; ++i) {
      tagRPT3 a{}, b{};
      if (bzi.GetVectPoi(i, &a) != 1 || bzi.GetVectPoi(i + 1, &b) != 1) continue;
      tagRLINE seg;
      seg.Set(tagRPT{a.x, a.y}, tagRPT{b.x, b.y});
      tagRPT near{};
      double t = 0;
      lptNearToSeg(picked, &seg, &near, &t);
      t = std::clamp(t, 0.0, 1.0);
      const double d = std::hypot(near.x - picked->x, near.y - picked->y);
      if (found && d >= best) continue;
      best = d;
      found = true;
      const double plan = std::hypot(b.x - a.x, b.y - a.y);
      const double along = plan > 0 ? std::hypot(near.x - a.x, near.y - a.y) / plan : 0;
      out = {near.x, near.y, a.z + (b.z - a.z) * along};
    }
    if (found) connection = 0;
  }
  if (!found) {
    tagRPT3 p{};
    if (connection >= 0 && bzi.GetCtrPos(connection, &p) == 1) {
      out = p;
    } else if (bzi.GetVectPoi(0, &p) == 1) {
      out = p;
    }
    if (connection < 0) connection = 0;
  }
  const int16_t h = acdSlchMemberHeight(node, connection < 0 ? 0 : connection);
  if (h != 0) {
    const double half = accScaleByView3(h, accNodeSheet(node)) / 2;
    if (base == ACD_SLCH_BASE_TOP) out.z += half;
    if (base == ACD_SLCH_BASE_BOTTOM) out.z -= half;
  }
  return out;
}

int acdSlchTempDel(intptr_t* handle) {
  if (!handle || *handle == 0) return 0;
  BDP_HTEMP h = static_cast<BDP_HTEMP>(*handle);
  const int r = h > 1 ? bdspTempDel(&h) : 0;
  *handle = 0;
  return r;
}

const char* acdSlchKindText(int16_t kindCode) {
  switch (static_cast<uint16_t>(kindCode)) {
    case 0x0000: return "角ダクト";
    case 0x1000: return "丸ダクト";
    case 0x2000: return "配管";
    case 0x3000: return "冷媒管";
    case 0x4000: return "角ｽﾘｰﾌﾞ";
    case 0x5000: return "丸ｽﾘｰﾌﾞ";
    case 0x7000: return "冷媒管";
    case 0x8000: return "さや管";
    default: return "機器器具";
  }
}

double acdSlchBaseOffset(int16_t baseCode, int16_t height) {
  return baseCode == 1 ? height / 2.0 : baseCode == 2 ? -height / 2.0 : 0.0;
}

// ---- the panel of step 501 -------------------------------------------------------------------

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kSlchgControls[] = {
    {IDC_SLCHG_KIND, K::Static, "部材種", 4, 4, 50, 10, false, nullptr, false},
    {IDC_SLCHG_LABEL, K::Static, "ＦＬ：", 58, 4, 20, 10, false, nullptr, false},
    {IDC_SLCHG_LEVEL, K::Edit, nullptr, 80, 3, 50, 11, false, nullptr, false},
    {IDC_SLCHG_BASE, K::ComboList, nullptr, 134, 3, 36, 60, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 174, 2, 30, 13, false, nullptr, false},
};
const ADL_DlgTemplate kSlchgTemplate = {ACD_SLCHG_TEMPLATE, nullptr, 210, 18, "ＭＳ Ｐゴシック", 9, kSlchgControls,
                                        static_cast<int>(sizeof(kSlchgControls) / sizeof(kSlchgControls[0]))};

}  // namespace

bool acdSlchLevelStepMode() { return AGB_sCSys.levelStepMode != 0; }

double acdSlchLevelStep() {
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
  return s ? static_cast<double>(s->general.levelStep) : 0.0;
}

ACD_SLCHG::ACD_SLCHG() : ADL_CDialog("aerolith.DLL", 1, &kSlchgTemplate, nullptr) {}

namespace {

bool rectSectionKind(int16_t kind) { return kind == 0x0000 || kind == 0x4000; }

// The help topic of the panel for a member kind.
int helpTopic(int16_t kind) {
  switch (static_cast<uint16_t>(kind)) {
    case 0x0000: return 4183;
    case 0x1000: return 4201;
    case 0x2000: return 4202;
    case 0x3000: case 0x7000: case 0x8000: return 4233;
    case 0x4000: return 4510;
    case 0x5000: return 4511;
    default: return 0;
  }
}

}  // namespace

void ACD_SLCHG::SetupMember(B_FigNode* member, int16_t kindCode, int16_t height, double centreLevel,
                            int16_t baseCode) {
  m_member = member;
  m_kind = kindCode;
  m_height = height > 0 ? height : 0;
  m_width = 0;
  // The tube class of a twin tube: the part engine draws them as pair tubes (0).
  m_tube = 0;
  m_centre = centreLevel;
  if (acdSlchIsMember(member)) {
    Z_CBzi bzi(member, 1);
    const int c = std::max<int16_t>(acdSlchLevelConnect(member), 0);
    if (bzi.IsRectDuct() || (bzi.GetPartFlag() & 0x2000)) m_width = bzi.GetDdctSizeW(c);
    else if (bzi.IsRoundDuct()) m_width = bzi.GetDspiSize(c);
    else if (static_cast<uint16_t>(kindCode) == 0x2000) m_width = bzi.GetPipeSize(c);
    if (m_width < 0) m_width = 0;
    m_gas = bzi.GetReibSizeG_OfDbl(c, 0);
    m_liquid = bzi.GetReibSizeL_OfDbl(c, 0);
  } else {
    m_gas = m_liquid = 0;
  }
  FindLevelConnect();
  m_base = m_height > 0 ? baseCode : 0;
  // A base the member's take-offs do not allow gives way to the one they allow.
  const int bit = m_base == 1 ? 2 : m_base == 2 ? 4 : 1;
  if (!(m_allowed & bit)) m_base = (m_allowed & 2) ? 1 : (m_allowed & 4) ? 2 : 0;
  MakeFace();
  if (const int help = helpTopic(kindCode)) SetHelpId(help);
  if (HasWindow()) Show();
}

int ACD_SLCHG::FindLevelConnect() {
  m_baseEnabled = 1;
  m_levelConnect = -1;
  m_allowed = 1;
  if (!m_member) return 0;
  if (acdSlchIsMember(m_member)) {
    m_levelConnect = acdSlchLevelConnect(m_member);
  } else {
    // A component: its first tap whose axis runs level.
    const std::vector<tagRPT3> pts = accFigPoints(m_member);
    if (!pts.empty()) m_levelConnect = 0;
  }
  if (m_levelConnect < 0) return 0;
  if (rectSectionKind(m_kind) && m_height > 0) {
    // The take-offs of a rectangular duct may hold it at one face: the host tells which bases
    // keep them in place.
    const int t = acdSlchIsMember(m_member) ? Z_CBzi(m_member, 1).CheckTappLevel(0) : 0;
    if (t == 0) {
      m_allowed = 7;
    } else {
      m_allowed = ((t & 0x800) ? 1 : 0) | ((t & 0x400) ? 2 : 0) | ((t & 0x200) ? 4 : 0);
      if (t == 0x800 || t == 0x400 || t == 0x200) m_baseEnabled = 0;
    }
  } else {
    m_baseEnabled = 0;
  }
  return 1;
}

int ACD_SLCHG::MakeFace() {
  m_face = tagRMEN3{};
  if (m_levelConnect < 0 || !acdSlchIsMember(m_member)) return 0;
  Z_CBzi bzi(m_member, 1);
  const int c = m_levelConnect;
  if (bzi.ChkTate(c, 1) == 1) return 0;
  const uint32_t flag = bzi.GetPartFlag();
  if (bzi.IsRectDuct() || (flag & 0x2000)) {
    tagRPT3 u{};
    if (bzi.GetDdctTenVctUnit(c, &u) != 1) return 0;
    tagRPT3 axis{};
    if (bzi.GetCtrVct(c, &axis) != 1) return 0;
    const tagRPT3 v{axis.y * u.z - axis.z * u.y, axis.z * u.x - axis.x * u.z, axis.x * u.y - axis.y * u.x};
    const bool turned = bzi.GetDuctTenTuma(c) == 2;
    int face = 0;
    if (m_base == 0) face = turned ? 3 : 0;
    if (m_base == 1) face = turned ? 4 + (lfigCmpr0D(v.z) >= 0 ? 1 : 0) : 1 + (lfigCmpr0D(u.z) < 0 ? 1 : 0);
    if (m_base == 2) face = turned ? 4 + (lfigCmpr0D(v.z) < 0 ? 1 : 0) : 1 + (lfigCmpr0D(u.z) >= 0 ? 1 : 0);
    return bzi.GetDdctFace(c, face, &m_face) == 1 ? 1 : (m_face = tagRMEN3{}, 0);
  }
  if (bzi.IsRoundDuct() || (flag & 0x8) || (flag & 0x4000) || (flag & 0x10)) {
    // A round section or a pipe is laid by its centre line: the level plane through it.
    tagRPT3 p{};
    if (bzi.GetCtrPos(c, &p) != 1) return 0;
    m_face = tagRMEN3{0, 0, 1, -p.z};
    return 1;
  }
  return 0;
}

double ACD_SLCHG::GetFL() const { return m_centre + acdSlchBaseOffset(m_base, m_height); }

int16_t ACD_SLCHG::GetTopBase() const { return m_member && rectSectionKind(m_kind) ? m_base : 0; }

BOOL ACD_SLCHG::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_SLCHG_BASE);
  for (const char* t : {"中心", "上端", "下端"}) ComboAdd(IDC_SLCHG_BASE, t);
  Show();
  return TRUE;
}

void ACD_SLCHG::Show() {
  SetCtlText(IDC_SLCHG_KIND, m_member ? acdSlchKindText(m_kind) : "部材種");
  const bool bases = rectSectionKind(m_kind);
  // In the level-step mode no level is shown and no base chosen: the levels are stepped.
  const bool stepped = acdSlchLevelStepMode();
  ShowCtl(IDC_SLCHG_BASE, bases && !stepped);
  EnableCtl(IDC_SLCHG_BASE, bases && m_baseEnabled);
  ComboSetCurSel(IDC_SLCHG_BASE, m_base);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", GetFL());
  SetCtlText(IDC_SLCHG_LEVEL, buf);
  ShowCtl(IDC_SLCHG_LEVEL, !stepped);
  EnableCtl(IDC_SLCHG_LEVEL, false);
}

void ACD_SLCHG::OnBaseChange() {
  // Only a base the member allows is taken.
  const int c = ComboGetCurSel(IDC_SLCHG_BASE);
  const int bit = c == 1 ? 2 : c == 2 ? 4 : 1;
  if (c >= 0 && c <= 2 && (m_allowed & bit)) m_base = static_cast<int16_t>(c);
  Show();
  MakeFace();
}

bool ACD_SLCHG::OnCtlNotify(int id, int code, intptr_t) {
  if (id != IDC_SLCHG_BASE || code != CBN_SELCHANGE) return false;
  OnBaseChange();
  return true;
}
