// The joint-change library: what the representation commands share when they make ducts and pipes
// again in another drawn representation (single line, double line), the order in which the joints
// of the rebuilt members are made again, and small helpers shared by many commands.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;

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
// The members made again in another representation (1 single line, 2 double line); a member
// already drawn so, or one the part engine cannot make again, is left as it is. The rebuilt
// members, in the order they were made.
std::vector<B_FigNode*> acdRemakeInRepresentation(const std::vector<B_FigNode*>& members, int representation);
// The standard division length of a division kind (0 rectangular ducts, 1 round ducts, 2 pipes,
// 3 drainage pipes) in the current drawing's settings of the product (air-conditioning or
// sanitary); DBL_MAX for another kind, so that nothing is divided.
double acdStdDivisionLength(int divisionKind, int airConditioning);
// A straight piece made from the member as template (its code, sizes and attributes) from a to
// b, its orientation point as the member's; null when none could be made.
B_FigNode* acdCreateStraightPiece(B_FigNode* member, const tagRPT3& a, const tagRPT3& b);
// A straight rebuilt in a drawing whose straights are divided is cut again into standard lengths
// from its first end: it becomes the first piece, the others are made from it (into `created`),
// each keeping the omission marks that lie on it. Nothing happens to a straight not longer than
// one standard length or in a drawing that does not divide.
void acdDivideStraightAgain(B_FigNode* member, std::vector<B_FigNode*>* created);
// The joints of rebuilt members made again, pass by pass (see acdJointCheckPass), then those of
// the pieces created for them; dead members are skipped. 0 when the list is null, else 1.
int acdReseatRebuiltMembers(const std::vector<B_FigNode*>* rebuilt, const std::vector<B_FigNode*>* created);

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
