// The part-engine services the route drag's engines share: a member made again with another
// code, other port sizes or another form (the joint-family switch of the drawing held off while
// the engine works), a moved port checked against its neighbour, pipes and reducers created
// beside a moved member, and the straights beside a member moved within its own stretch trimmed
// to it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;
class Z_CBzi;

// Holds the part-engine flag byte of one initial-settings block (the joint-family switch) at 0
// from construction until Restore (or destruction), then puts the kept value back once. A null
// block is left alone.
class ACD_CShokiFlagGuard {
 public:
  explicit ACD_CShokiFlagGuard(ZGB_CShoki* block);
  ~ACD_CShokiFlagGuard() { Restore(); }
  ACD_CShokiFlagGuard(const ACD_CShokiFlagGuard&) = delete;
  ACD_CShokiFlagGuard& operator=(const ACD_CShokiFlagGuard&) = delete;
  void Restore();

 private:
  ZGB_CShoki* m_block = nullptr;
  uint8_t m_saved = 0;
  bool m_active = false;
};
// The two initial-settings blocks of the drawing that holds `node` (its drawing's two
// drawing-global records); null where the drawing has none.
ZGB_CShoki* acmdBMvShokiBlock(B_FigNode* node, int which);

// The member made again through the part engine: `sizes` (four, one per port; null keeps the
// member's own), `form` (null keeps its points), `code` (empty keeps its part code), the remake
// flag, the representation (1 single line, 2 double line, any other value unchanged) and, with
// `recheck`, the joints of the ports that moved re-derived (else the member is made again as it
// stands). 1 when the part engine accepted it, 0 when it refused (nothing changed).
int acmdBMvRemakeMember(Z_CBzi& part, const int16_t* sizes, const B_CFormVctPt* form, const std::string& code,
                        uint8_t remake, uint8_t repr, int recheck);
// A port made again to `p`: 0 accepted, 1 refused. A point off the port's line is accepted; on
// it, the port must have a neighbour: a flange (either side) is accepted, a straight is refused
// when both its ends would lie on the port's line (the member would swallow it), any other
// neighbour is refused. Message 0x5004013D with each refusal but a failed test.
int acmdBMvCheckPortPoint(Z_CBzi& part, int port, const tagRPT3& p);
// A straight pipe from `a` to `b` modelled on `model` (a straight of the run: its code, usage and
// settings) on `sheet` (null: the model's), in `size` when above 0, in the representation `repr`
// (1 or 2; another value keeps the model's); it joins the placement group and the hidden group
// of the route drag's member. Null when the points coincide or the engine refuses.
B_FigNode* acmdBMvMakePipe(B_FigNode* model, BGB_CSheet* sheet, const tagRPT3& a, const tagRPT3& b, int32_t size,
                           uint8_t repr);
// A straight piece (a pair flange, a short straight) of the part `code` in `size` at both ends,
// modelled on `model` (its attributes, settings and representation) on `sheet` (null: the
// model's): laid between `ends` [0] and [1], its first form point placed on `place`. With an
// `outline` list the piece is only outlined into it (null back); else it is made. `ends` are
// rewritten with the piece's own end points. Null when the engine refuses.
B_FigNode* acmdBMvMakeChknPiece(B_FigNode* model, BGB_CSheet* sheet, tagRPT3 ends[2], const tagRPT3& place,
                                const std::string& code, int16_t size, B_CListForm* outline);
// The same for a node that may be a fitting: the straight modelled on is the node itself when it
// is one, else the straight joined to it, else a straight of the route drag's ranges. Null for a
// null node.
B_FigNode* acmdBMvMakePipeOfNode(B_FigNode* node, BGB_CSheet* sheet, const tagRPT3& a, const tagRPT3& b, int32_t size,
                                 uint8_t repr);
// A new reducer between the sizes `big` and `small`, made after the route drag's reducer (else
// after `model` when that is a reducer) on the sheet of `model`: laid along `line` (start on the
// larger side, midpoint, end) with its point of `variant` (0 its form point 0, 1 its larger end, 2
// its smaller end) on `attach`. With a `neighbour`, that must be a straight not shorter than the
// reducer. Null for equal sizes, no reducer to make it after, a neighbour too short or a refusal.
B_FigNode* acmdBMvMakeReducer(B_FigNode* model, const tagRPT3 line[3], const tagRPT3& attach, int variant, int16_t big,
                              int16_t small, B_FigNode* neighbour);
// A reducer just made at a member's port point `at` set into place: the straight beyond the port
// gives way to it (its end at the port moved to the reducer's far end), and it joins the member's
// placement and hidden groups; all three are joined again. False (the reducer deleted) when the
// reducer has no end at the point.
bool acmdBMvSetReducerAt(B_FigNode* member, B_FigNode* reducer, B_FigNode* straight, const tagRPT3& at);
// After a reducer's move: at the ports `portA` and `portB` of a member it passed, where the
// member's size is not `size` (it kept its own) and a straight meets the port (joined there, or
// one of `straights` ending on it), a reducer is set between the two on the port's line, the
// straight giving way to it; each joins the member's placement and hidden groups. The count made.
int acmdBMvReducersAtPorts(B_FigNode* member, int16_t size, int portA, int portB,
                           const std::vector<B_FigNode*>& straights);
// After a move into another range: at each side of the route drag's member whose size boundary
// (the first carried member marked as one, at its outer end; without one the member's own end)
// is not of the range's `size`, a reducer is set between it and the straight there; it is
// carried with the member from then on and becomes the side's boundary in place of the old one.
// Nothing within the member's own range.
void acmdBMvInsertSideReducers(int16_t size);
// 1 when `b` is a duct, pipe or equipment figure, `a` is a flange (0x2060 or 0x2160) and b's part
// code is a flanged part; else 0.
int acmdBMvIsFlangeOfFlangedPart(B_FigNode* a, B_FigNode* b);
// The straights beside the member after a move within its own range: per side, from the member
// after the side's size boundary on, each straight's end is brought to the written-back end
// point, a piece the move covers is deleted, and a fitting beside the old place gets a new pipe
// (in the representation `repr`) over the gap.
void acmdBMvTrimSides(Z_CBzi& member, const tagRPT3 back[2], uint8_t repr);

// The request of acmdBMvFitToRange: the member, its four port sizes (may be null; read as wanted,
// written with the made ones), its form (may be null; read as its wanted position, written with
// the made and fitted one), a part code (empty: its own), its two end ports (-1 none) and the
// straight of the range it goes into (may be null).
struct tagACD_BMvFitReq {
  Z_CBzi* member = nullptr;
  int16_t* sizes = nullptr;
  B_CFormVctPt* form = nullptr;
  std::string code;
  int32_t endA = -1;
  int32_t endB = -1;
  B_FigNode* dest = nullptr;
};
// The member as the part engine would make it with the code and sizes on the form, nothing in the
// drawing changed; with a straight destination its two ends must lie within the destination's
// straight run (not shorter than the member between its end ports, flange pieces of a flanged
// code included), an end before the run's start or beyond its end shifting the whole form back
// onto it. 1 done, 0 when the engine cannot make it so, an end port is missing or it does not
// fit.
int acmdBMvFitToRange(tagACD_BMvFitReq req);
// The pieces of a straight run (the pipe and the straights linked with it) cut back from a
// fitting's end line: a piece that reaches past the line has its end within the line brought to
// the line's end inside the piece; a piece the line covers whole is deleted. 1.
int acmdBMvRefitPipePieces(tagRVCT3 endLine, B_FigNode* pipe);
