// Inserts along a run of connected members: the chain of members from a first picked straight
// toward a last picked member (straights, the fittings between them and the units set into the
// run), the run line it is measured along, and the placement run that spaces the inserts of every
// straight of the chain at its own pitch, closes each before a fitting, carries the pitch on
// through pass-through fittings and crosses bends with the bend spacing.
#pragma once
#include <vector>
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
class B_CListForm;
class B_CFormString;
class Acd_InsertCtrlBase;

// How a member stands in a chain.
enum InsertBziClass {
  BziRun = 0,      // a straight: inserts go along it
  BziBend = 1,     // a fitting that turns in plan (an elbow laid level)
  BziStop = 2,     // a member that ends a stretch of inserts
  BziStop2 = 3,    // a branch fitting passed along its main run
  BziInline = 4,   // a member passed straight through (reducers, sockets, dampers, valves)
  BziComp = 5,     // a part figure (equipment)
  BziNone = 6,
};

// The class of a member; `kind` receives its component kind for the insert command (-1 when it
// takes no inserts of its own).
InsertBziClass acdInsertBziClass(B_FigNode* member, int* kind);
// Whether a walk that arrives at b from a goes straight on through b: always for a member of
// fewer than three ports, else only when a meets b at one of its first two ports (its main run).
bool acdInsertIsStraightThrough(B_FigNode* a, B_FigNode* b);
// Whether inserts may run along the member: a straight (duct or pipe) whose axis has a length in
// plan; a riser stands on its ports instead.
bool acdInsertIsRunBzi(B_FigNode* member);
// Whether the member may be the base of a run: a member of a run, no refrigerant pipe, joined to
// others, with a level or a vertical port (a riser, a fitting, a valve).
bool acdInsertIsBaseBzi(B_FigNode* member);
// How the joint of a and b stands: -1 no usable port, 1 vertical at both sides, 0 level at b's
// side while level at a's; false for a joint that fits neither (or no joint).
bool acdInsertJointSense(B_FigNode* a, B_FigNode* b, int& sense);

// Where a pick on a member falls for a run laid along outlines: refused (a flexible duct or pipe,
// no member of either product), on no outline (the run follows the member's axis), on a stretch
// of a refrigerant flexible pipe's outline (`index` the stretch from vertex index to index + 1,
// the outline closing to vertex 0), on a doubled vertex of it (an upright stretch; `index` the
// vertex; the first pick only), or on a refrigerant branch kit (the whole box).
enum : int16_t {
  ACD_INSERT_SIDE_REFUSED = -1,
  ACD_INSERT_SIDE_AXIS = 1,
  ACD_INSERT_SIDE_EDGE = 2,
  ACD_INSERT_SIDE_VERTEX = 3,
  ACD_INSERT_SIDE_BOX = 4,
};
int16_t acdInsertPickedSide(B_FigNode* member, const tagRPT& pick, bool firstPick, int16_t& index);

// One member of a chain and the insert points it takes.
struct Acd_InsertChainBzi {
  B_FigNode* bzi = nullptr;
  int category = BziNone;
  int kind = -1;
  tagRLINE line{};               // its axis from the joint it is entered at, on first use
  std::vector<tagRPT> points;    // insert points, in the order along the run
};

// A chain of members: its first member's entry comes after `start` (the member it leaves, the
// start member itself for the first chain), reached from `from`.
struct Acd_InsertChain {
  B_FigNode* start = nullptr;
  B_FigNode* from = nullptr;
  std::vector<Acd_InsertChainBzi> bzis;
};

class Acd_InsertBziChain {
 public:
  // The chain from the first member (a straight) toward the last one: false when the last
  // member is not joined to the first through the drawing's connections.
  bool BuildToBzi(B_FigNode* first, B_FigNode* last);
  // A base member (a riser, a fitting) the run starts from instead of a straight; false when it
  // is no member of a chain.
  bool SetBaseBzi(B_FigNode* base);
  bool HasBaseBzi() const { return m_base != nullptr; }
  void ClearBaseBzi() { m_base = nullptr; }
  // The chain from the base member toward the last member: the walk goes from the base through
  // the fittings passed straight and up or down the risers joined to it to the first straight,
  // which starts the chain. False when the walk meets a member it may not pass.
  bool BuildFromBase(B_FigNode* last);
  B_FigNode* GetStartBzi() const { return m_start; }
  // Where the base member meets the run (plan).
  const tagRPT& GetBasePoint() const { return m_basePoint; }
  // The run line's ends exchanged, while the chain's own joints do not orient it (a chain of one
  // member).
  void SwapRunLine();
  bool IsOrientationPending() const { return m_pending; }
  const tagRLINE& GetRunLine() const { return m_runLine; }
  // The insert points of every member, the first at the foot of the point on the first member.
  bool Run(const tagRPT& pick);
  // The picks of a run laid along outlines: the start and end stretches, and whether the first
  // pick hit a doubled vertex or a branch kit's box, the last the first member again or a box.
  struct Outline {
    int16_t startEdge = 0, endEdge = 0;
    bool vertexPick = false, boxStart = false, sameMember = false, endMark = false;
  };
  // The insert points of the run laid along outlines from the point: the start member from the
  // stretch picked, each refrigerant pipe stretch by stretch (its first insert the bend spacing
  // past a vertex, its last the distance from a fitting short of the next), other members none.
  bool RunOnSegment(const tagRPT& pick, const Outline& o);
  // The stretch the last outline run started on, in its direction.
  const tagRLINE& GetOutlineLine() const { return m_outlineLine; }
  const std::vector<Acd_InsertChainBzi>& Entries() const { return m_chain; }
  // The preview of the inserts of one chain's entries (those with points; a unit set into the run
  // once, for its own inserts), each entry through an access object of its member made with
  // `owner` and knowing the member before it (`start` before the first): the forms of the first
  // point drawn, the others translated copies; only the first insert of the first entry gets its
  // length texts (into `texts`), and only with `withTexts`. False at the first entry that draws
  // nothing.
  bool DrawChainForms(const std::vector<Acd_InsertChainBzi>& entries, B_FigNode* start, B_CListForm& out,
                      bool withTexts, Acd_InsertCtrlBase* owner, std::vector<B_CFormString>* texts) const;
  // The insert figures of one chain's entries, appended to `created`; false at the first that
  // cannot be made (those made before it stay).
  bool PlaceChain(const std::vector<Acd_InsertChainBzi>& entries, B_FigNode* start, std::vector<B_FigNode*>& created,
                  Acd_InsertCtrlBase* owner) const;
  // The chains along the branches off the run, each started where it leaves its parent.
  const std::vector<Acd_InsertChain>& Branches() const { return m_branches; }

 private:
  bool SetBasePoint(B_FigNode* b, B_FigNode* n);
  // The run of branch chain b from the fitting it leaves: along the axes, or with `o` along the
  // outlines of its refrigerant pipes, its first member walked forward or backward as it leaves
  // the fitting (`reversedMark`, that of the branch before, where the joint does not say).
  // Answers the direction the branch ran with.
  bool RunBranch(size_t b, const Outline* o, bool reversedMark);
  void BuildChains(std::vector<B_FigNode*>& cands);
  void ExtendChain(Acd_InsertChain& q, std::vector<B_FigNode*>& cands, std::vector<Acd_InsertChain>& more);

  B_FigNode* m_start = nullptr;
  B_FigNode* m_base = nullptr;
  tagRPT m_basePoint{};
  std::vector<Acd_InsertChainBzi> m_chain;
  std::vector<Acd_InsertChain> m_branches;
  tagRLINE m_runLine{};
  tagRLINE m_outlineLine{};
  bool m_pending = true;
};

// The arrow of a run's direction at the start of a line, in units of the sheet's scale: its shaft
// 3 long and 4 wide, its head to 8 along the line; appended to the forms as one polyline. False
// for a line without length.
bool acdInsertArrowForm(B_CListForm& forms, const tagRLINE& line, const BGB_CSheet* sheet);
