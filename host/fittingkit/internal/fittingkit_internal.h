// fittingkit's own services beside its public headers: the registration of the member, port,
// annotation and rise/drop handlers in the drawing database's handler table, and the family
// group of a kept port.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "figstore_internal.h"
#include "member_msgs.h"
#include "zbo_updn.h"

namespace hs::fig {
// Registers the member-query handlers (done at load; callable again after a table reset), with
// the port queries and the annotation handlers.
void registerMemberMsgs();
void registerPortMsgs();
void registerBokiMsgs();
void registerPickMsgs();
void registerAttrWriteMsgs();
void registerMakeAgainMsgs();
void registerJointCheckMsgs();
// The centre-line child of a member as the part engine made it: a riser (a straight whose ends
// all face up or down) has one, at the overhang of its group 1293 (the drawing's setting when
// it has none yet); any other member has none.
void syncCentreLine(B_FigNode* member);
// Family group of a port by its joint family (0x0000 rectangular, 0x1000 round, 0x2000 pipe,
// 0x3000 refrigerant).
uint16_t portFamilyGroup(const FigPort& p);
// The size text the host writes for a member: "WxH" for a rectangular duct, "φD" for a round
// duct, "φG/φL" for a refrigerant pair, "NA" for a pipe (from its first port); empty without one.
std::string memberSizeText(B_FigNode* member);
// Writes a member's size into each of its size annotations (after a rebuild at new sizes).
void refreshSizeTexts(B_FigNode* member);
// The name a member was given by hand (CP932): its name when that differs from the name of its
// part in the part tables; empty for a member that keeps its part's name and for other figures.
std::string memberGivenName(B_FigNode* member);
// Writes a member's name into each of its name annotations (after its name was written); an
// emptied name leaves the texts as they are.
void refreshNameTexts(B_FigNode* member);
// The L dimension text of a member ("L=350"); empty for a member without one and other figures.
std::string memberLdimText(B_FigNode* member);
// Writes a text into each annotation of an item kind linked to a member (an empty text: none).
void setItemTexts(B_FigNode* member, uint8_t kind, const std::string& text);
// Writes a member's L dimension into each of its L annotations.
void refreshLdimTexts(B_FigNode* member);
// The R value text of a bend ("R=400": its curvature ratio times the size of its wider end);
// empty for members without a bend radius and other figures.
std::string memberRValueText(B_FigNode* member);
// Writes a bend's radius into each of its R annotations.
void refreshRValueTexts(B_FigNode* member);
}  // namespace hs::fig

namespace hs::fig {
void registerUpDnMsgs();
}

struct ZBO_CUpDnMakeTextParm;
namespace hs::fig {
// The UP/DN form of the rise/drop text maker (zbo_updnrun.h).
int upDnRunText(ZBO_CUpDnMakeTextParm* parm);
}

struct tagZOB_COmitLinkOmit;
namespace hs::fit {
// The omission links a member keeps (zomt.h), and replacing them (an empty list removes them).
std::vector<tagZOB_COmitLinkOmit> omissionLinks(B_FigNode* member);
void setOmissionLinks(B_FigNode* member, const std::vector<tagZOB_COmitLinkOmit>& links);
// The link of `member` for passing under `partner`: the stretch of its axis the partner covers in
// plan; false when the two do not cross (or either is not a live member).
bool omissionStretch(B_FigNode* member, B_FigNode* partner, tagZOB_COmitLinkOmit* out);
// The plan path of a member's axis from its first port `a` to its second `b`: a polyline member
// (a flexible duct) along its vertices up to its last port, any other member from a to b.
std::vector<tagRPT3> axisPath(B_FigNode* member, const tagRPT3& a, const tagRPT3& b);
// An omission mark drawn where `member` passes under `partner` (the session's "omit"); 0 when they
// do not cross or the member has that mark already.
int addOmissionMark(B_FigNode* member, B_FigNode* partner);
// A straight about to be cut at `at` (its distance from the straight's start): the far piece,
// which starts at the cut, gets the stretch of each of the straight's insulations that lies
// beyond it, with its thickness and print flag (the straight keeps the rest when it is cut back).
void insulationBeyond(B_FigNode* straight, B_FigNode* farPiece, double at);
// A straight whose axis went from `oldStart`-`oldEnd` to its present one: when one end stayed
// where it was, its insulation keeps its place along the axis, held within the new length (one
// left with no length goes).
void keepInsulation(B_FigNode* straight, const tagRPT3& oldStart, const tagRPT3& oldEnd);
}  // namespace hs::fit
namespace hs::fit {
// Makes a figure a placed component of its own plan box (about the base point, at a level, of
// a height): its points (base point, unit axis ends, box corners) and its component record.
void setComponentBox(B_FigNode* node, const tagRPT& base, double x1, double y1, double x2, double y2, double h,
                     double level);
}  // namespace hs::fit

namespace hs::fit {
// The two points of the figure of a port: one ZFG_PORT_LEAD (zfg_portstate.h) back from the
// connection point against the way the port faces, inside the equipment, then the connection
// point.
std::vector<tagRPT3> portLine(const FigPort& p);
// Gives each port figure of a figure with ports (the n-th such child for port n) the two points
// of its port, so that it is read, stored and drawn as that port.
void settlePortFigures(B_FigNode* owner);
}  // namespace hs::fit

namespace hs::fit {
// A live member figure of the drawing (kind 0x500 or 0x600) that holds its data.
inline bool liveMemberFigure(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1 || !n->data) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}
}  // namespace hs::fit
