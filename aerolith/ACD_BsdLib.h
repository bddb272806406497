// The joint-change library: what the representation commands share when they make ducts and pipes
// again in another drawn representation (single line, double line), the order in which the joints
// of the rebuilt members are made again, and small helpers shared by many commands.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct ZGB_CShoki;
struct ZGB_CZZumGbl;
struct ZGB_CZZumGblPair;
struct tagZOB_BziRemakePrm;
class ZGB_CSys;
class ZOB_CBziChgParm;
class ZFG_CChkFlngPos_map;
struct tagZFG_MergeParm;
struct tagZFG_PortRelink;
struct tagZFG_PortRelinkList;

// The member-change records by the names the commands use; each is the part engine's own record
// (one declaration, in fittingkit), so what is sent is what the engine reads:
//   tagACD_BziNodeListMsg   the rejoin request of 0x5278F (code, parameter, the straights);
//   tagZOB_BziChgJointInfo  one entry of the joint-change list (own port, partner, partner's port);
//   tagACD_BziChgJointList  the joint-change list of 0x52792 (entries, send flag, result).
using tagACD_BziNodeListMsg = tagZFG_MergeParm;
using tagZOB_BziChgJointInfo = tagZFG_PortRelink;
using tagACD_BziChgJointList = tagZFG_PortRelinkList;
// The code of the rejoin request that joins divided straights of one run again.
constexpr int32_t ACD_REJOIN_DIVIDED_CODE = 0x1031F11;

// The segment scaled about its start: its end becomes start + (end - start) * factor.
tagRVCT3 acdScaleVct3(const tagRVCT3& seg, double factor);

// The member's kind word (family and kind, the first word of its attribute group 1280); 0xFFFF
// when it has none.
uint16_t acdBsdKindWord(B_FigNode* member);
// The joint-check pass (0 to 3) of a kind word: fittings that carry others first, straights last.
int acdJointCheckPass(uint16_t kind);
// The members in rebuild order: every member that is not a straight piece first (so that the
// straights meet fittings already rebuilt), the straights after, each group in the given order.
std::vector<B_FigNode*> acdRebuildOrder(const std::vector<B_FigNode*>& members);
// What a representation rebuild keeps of a member: the representation asked for (1 single line,
// 2 double line) and a copy of the member's vector polyline (its form points) as it stood.
struct tagACD_BziRemakeRec {
  uint8_t representation = 0;
  uint8_t filled = 0;                 // 1 once the record was filled for a member
  std::vector<tagRPT3> points;
};
// The regeneration record of a member for another representation: the two initial settings
// (the current drawing's, the member's own product's), the representation byte and the member's
// own form points, so that the part engine makes it again where it stands. The caller zeroed
// the record and copied the member's vector polyline into `points`. 1 when the record was set;
// 0 when the member has no vector polyline (the record untouched).
int acdBziSetRemakeParm(B_FigNode* member, uint8_t representation, const std::vector<tagRPT3>& points,
                        ZGB_CShoki* settingsA, ZGB_CShoki* settingsB, tagZOB_BziRemakePrm* parm,
                        tagACD_BziRemakeRec* rec);
// Before the rebuild of a straight member: its length and its start, end and orientation
// points as the regeneration record holds them, and the joint at its first end asked of the part
// engine into `firstEnd`. Nothing for a member that is no straight. Always 1.
int acdBziGetStraightEnds(B_FigNode* member, const tagZOB_BziRemakePrm* parm, double* length, tagRPT3* start,
                          tagRPT3* end, tagRPT3* third, ZOB_CBziChgParm* firstEnd);
// After the rebuild of a straight member (old length, start, end and orientation points from
// acdBziGetStraightEnds): in a drawing that divides straights, both ends are seated again at
// their joints and the member is cut again into standard lengths from its first end (it becomes
// the first piece; the others go into `created`, each keeping the omission marks that lie on
// it); in a drawing that does not, a member the rebuild made shorter is stretched back to its
// old end, and a joint its first end had before the rebuild (`firstEnd`) and lost is made
// again. Always 1.
int acdRemakeStraightMember(B_FigNode* member, const std::vector<B_FigNode*>& picked,
                            const std::vector<B_FigNode*>& jointed, const tagZOB_BziRemakePrm* parm,
                            const double* oldLength, const tagRPT3& start, const tagRPT3& end, const tagRPT3& third,
                            ZOB_CBziChgParm* firstEnd, int representation, std::vector<B_FigNode*>* created);
// The end `seg.s` of a straight (end 0 or 1, `reply` its end-joint answer) moved along the
// straight by half of the joint offset of the partner met there: outwards when the straight
// becomes single-line, inwards when it becomes double-line. An end whose partner is unknown,
// dead or not among the picked members stays. Always 1.
int acdShiftEndAtJoint(B_FigNode* member, tagRVCT3* seg, int end, const ZOB_CBziChgParm& reply,
                       const std::vector<B_FigNode*>& picked, const std::vector<B_FigNode*>& jointed,
                       int representation);
// The members made again in another representation (1 single line, 2 double line), in the order
// given; a member already drawn so, or one the part engine cannot make again, is left as it is.
// Straights are seated again and divided (acdRemakeStraightMember); pieces made go into
// `created` when it is given, else they are joined at once. The rebuilt members, in order.
std::vector<B_FigNode*> acdRemakeInRepresentation(const std::vector<B_FigNode*>& members, int representation,
                                                  std::vector<B_FigNode*>* created = nullptr);
// The standard division length of a division kind (0 rectangular ducts, 1 round ducts, 2 pipes,
// 3 drainage pipes) in the current drawing's settings of the product (air-conditioning or
// sanitary); DBL_MAX for another kind, so that nothing is divided.
double acdStdDivisionLength(int divisionKind, int airConditioning);
// A straight piece made from the member as template (its code, sizes and attributes) from a to
// b, its orientation point as the member's; null when none could be made.
B_FigNode* acdCreateStraightPiece(B_FigNode* member, const tagRPT3& a, const tagRPT3& b);
// The joints of rebuilt members checked pass by pass (see acdJointCheckPass), the gaps left
// handled (the connection-gap dialog), then the joint information of the pieces created for them
// and of the members made again. A member the flange map holds whose ports did not move gets no
// joint-information call. Dead members are skipped. 0 when the list is null, else 1.
int acdReseatRebuiltMembers(const std::vector<B_FigNode*>* rebuilt, const std::vector<B_FigNode*>* created,
                            const ZFG_CChkFlngPos_map* flanges = nullptr);
// One member checked again after its attributes changed: its joints are checked, a gap is
// closed (`keepConnection` nonzero: without asking) or the user is asked, a joint left open is
// marked, and the joint information is made again (the ports of `changed` first when given).
// 0 for a null or dead member, else 1.
int acdRecheckMemberJoints(B_FigNode* member, int keepConnection, const std::vector<uint16_t>* changed);

// ---- collectors and small helpers --------------------------------------------------------------
// 1 when the member is alive and one of the live entries of the list.
int acdIsNodeInList(B_FigNode* member, const std::vector<B_FigNode*>& members);
// The live members with a joint across sheets (a connection row marked so); `out` emptied first.
void acdCollectJointedMembers(const std::vector<B_FigNode*>& members, std::vector<B_FigNode*>* out);
// The joint check of the part engine on each live member (before their joints are made again).
// Always 1.
int acdSendJointCheck(const std::vector<B_FigNode*>& members);
// The live straight members of the list; `out` emptied first.
void acdCollectStraightMembers(const std::vector<B_FigNode*>& members, std::vector<B_FigNode*>* out);
// The straights of the member's in-line run (itself included, in run order from its first end's
// far side) that are in the list, when the run holds more than the member; `out` emptied first.
void acdCollectLinkedInList(B_FigNode* member, const std::vector<B_FigNode*>& members, std::vector<B_FigNode*>* out);
// In a drawing that does not divide straights (the settings of each member's product in the
// drawing-global records), the straights of the list that stand in one run are joined again into
// one straight, as far as the part engine makes them so long. Always 1.
int acdRejoinDividedRuns(const ZGB_CZZumGblPair* gbl, const std::vector<B_FigNode*>& members);
// The drawing-global records of a drawing; null for an unknown drawing.
ZGB_CZZumGblPair* acdZumGblOf(ZGB_CSys* sys, uint16_t zid);
// The air-conditioning / sanitary record of the pair; null for a null pair.
ZGB_CZZumGbl* acdZumGblAirBlock(const ZGB_CZZumGblPair* gbl);
ZGB_CZZumGbl* acdZumGblSanBlock(const ZGB_CZZumGblPair* gbl);
// The initial settings a drawing-global record holds; null for a null record.
ZGB_CShoki* acdShokiOfBlock(ZGB_CZZumGbl* block);
// The member's extent in drawing units (x1, y1 the lower corner, x2, y2 the upper), with the
// figures it holds. The host keeps extents as drawing-unit doubles, so no rounding margin is
// added. 1 given; 0 with an all-zero area for a null or dead member or one without points.
int acdGetFigNodeArea(B_FigNode* member, tagRAREA* area);

// ---- connection gaps ---------------------------------------------------------------------------
// The answer word of the connection-gap dialog (bits of ACD_CDlgInqConnect.h): kept for the
// module's life; the callers set it before their gap handling.
int32_t& acdConnectGapAnswer();
// The joints of the member to members of other sheets are tested for a gap; at the first one
// the user is asked (unless the answer word applies to every gap) and 0 is answered. 1 when the
// member is dead, has no such joint or none has a gap.
int acdCheckSheetLinkGaps(B_FigNode* member);
// The member's joints to other members are tested port by port; at a gap the user is asked
// (unless `doNotAsk` is 1 or the answer applies to every gap) and, when the answer keeps the
// connection, the member (its first port, unless `moveAll`) or the member joined there moves
// with its route so that the joint holds again. 1 when nothing had to move or every move
// succeeded; 0 when the user kept the places or a move failed.
int acdReseatConnections(B_FigNode* member, int doNotAsk, int moveAll);
// The warning circle round a member that is no straight piece, on the layer "警告表示".
void acdDrawConnectWarning(B_FigNode* member);
// The dialog "接続離れの措置" with both members highlighted; its answer.
int32_t acdAskConnectGap(int32_t answer, B_FigNode* member, B_FigNode* connected);
