// The pair flanges of a replaced part (see ACD_BChgFlange.h).
#include "ACD_BChgFlange.h"

#include "ACD_BMovKanro_Util.h"
#include "ACC_FigNode.h"
#include "acl_flange.h"
#include "figstore.h"
#include "geomkit.h"
#include "partengine.h"
#include "ventui.h"
#include "zbzi.h"

using namespace acd_bmv;

namespace {

// Whether the member is a flange or a part with flanged ends.
bool flanged(B_FigNode* n) {
  const std::string c = acd_bmv::codeOf(n);
  return acd_bmv::isFlange(n) || (!c.empty() && aclChkFlngNode(c.c_str(), nullptr) != 0);
}

}  // namespace

// A flanged part that took the place of one without flanges gets a pair flange at every end whose
// neighbour has none: a straight there is cut back by the flange (taken away when it is not
// longer) and the flange joins the two; an open end gets its flange as it stands. A fitting there
// cannot give way to a flange: the part stays joined to it as it is. None in design mode.
int acdBChgAddPairFlanges(B_FigNode* part, const std::string& oldCode, ZGB_CShoki* style) {
  uint8_t kind = 0;
  const std::string code = acd_bmv::codeOf(part);
  if (!alive(part) || AGB_sCSys.GetSekkeiMode() != 0 || aclChkFlngNode(code.c_str(), &kind) == 0 ||
      aclChkFlngNode(oldCode.c_str(), nullptr) != 0)
    return 0;
  int r = 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  for (size_t tap = 0; tap < ports.size(); ++tap) {
    const ZFG_PortEntry& p = ports[tap];
    B_FigNode* nb = acd_bmv::joinedAt(part, p);
    if (alive(nb) && (flanged(nb) || !acd_bmv::isStraight(nb))) continue;
    const double len = aclPairFlangLength(kind, p.size1);
    if (acd_bmv::isStraight(nb)) {
      const std::vector<ZFG_PortEntry> np = accPortList(nb);
      const int near = acd_bmv::portAt(np, p.point);
      if (near < 0 || np.size() != 2) continue;
      const tagRPT3 far = np[size_t(1 - near)].point;
      if (lfigCmpr1D(acd_bmv::dist(p.point, far), len) <= 0) {
        bobjDelete(nb, 0);
        nb = nullptr;
      } else {
        const tagRPT3 to = acd_bmv::add(p.point, acd_bmv::mul(acd_bmv::unit(acd_bmv::sub(far, p.point)), len));
        if (Z_CBzi(nb, 1).ChknStretch(near, &to) != 0) {
          r = -1;
          continue;
        }
      }
    }
    B_FigNode* flange = aclBziPairFlangCreate(part, kind, static_cast<uint8_t>(tap), style);
    if (alive(nb)) zfigSetBziSetugoInfo(nb, 0, 0, nullptr, nullptr);
    if (alive(flange)) zfigSetBziSetugoInfo(flange, 0, 0, nullptr, nullptr);
    if (r == 0) r = 1;
  }
  return r;
}

// A part without flanges that took the place of a flanged one lets its pair flanges go: a flange
// at an end with a straight beyond it is taken away and the straight stretched to the end.
int acdBChgDropPairFlanges(B_FigNode* part, const std::string& oldCode) {
  const std::string code = acd_bmv::codeOf(part);
  if (!alive(part) || aclChkFlngNode(code.c_str(), nullptr) != 0 || aclChkFlngNode(oldCode.c_str(), nullptr) == 0)
    return 0;
  int r = 0;
  CArray<tagACD_ChngCtrInfo> noted;
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  for (const ZFG_PortEntry& p : ports) {
    B_FigNode* fl = acd_bmv::joinedAt(part, p);
    if (!acd_bmv::isFlange(fl)) continue;
    const std::vector<ZFG_PortEntry> fp = accPortList(fl);
    const int inner = acd_bmv::portAt(fp, p.point);
    if (inner < 0 || fp.size() != 2) continue;
    B_FigNode* beyond = acd_bmv::joinedAt(fl, fp[size_t(1 - inner)]);
    if (!acd_bmv::isStraight(beyond)) continue;
    const std::vector<ZFG_PortEntry> bp = accPortList(beyond);
    const int near = acd_bmv::portAt(bp, fp[size_t(1 - inner)].point);
    if (near < 0) continue;
    bobjDelete(fl, 0);
    if (Z_CBzi(beyond, 1).ChknStretch(near, &p.point) == 0) {
      // The straight now reaches the part: its joint there is set once the pass is through.
      tagACD_ChngCtrInfo n;
      n.member = beyond;
      n.ctrNo.Add(static_cast<WORD>(near));
      noted.Add(n);
      if (r == 0) r = 1;
    } else {
      r = -1;
    }
  }
  zfigSetBziSetugoInfo(part, 0, 0, nullptr, nullptr);
  acdBChgSetNotedJoints(noted);
  return r;
}

void acdBChgSetNotedJoints(const CArray<tagACD_ChngCtrInfo>& noted) {
  for (INT_PTR i = 0; i < noted.GetSize(); ++i) {
    const tagACD_ChngCtrInfo& n = noted.GetAt(i);
    if (!alive(n.member)) continue;
    std::vector<uint16_t> numbers;
    for (INT_PTR k = 0; k < n.ctrNo.GetSize(); ++k) numbers.push_back(n.ctrNo.GetAt(k));
    zfigSetBziSetugoInfo(n.member, 0, 0, nullptr, numbers.empty() ? nullptr : &numbers);
  }
}

