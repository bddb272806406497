// Inserts along a run of connected members: the chain of members from a first picked straight
// toward a last picked member (straights, the fittings between them and the units set into the
// run), the run line it is measured along, and the placement run that spaces the inserts of every
// straight of the chain at its own pitch, closes each before a fitting, carries the pitch on
// through pass-through fittings and crosses bends with the bend spacing. The chain object is the
// worker of the run steps of "insert": it owns the insert part and panel as every insert
// controller does.
#pragma once
#include <memory>
#include <vector>

#include "Acd_InsertCtrl.h"
#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
class Acd_InsertBziChain;
struct Acd_InsertPitch;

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
// Whether the member may be the base of a run: a member of a run, no refrigerant pipe, joined to
// others, with a level or a vertical port (a riser, a fitting, a valve).
bool acdInsertIsBaseBzi(B_FigNode* member);
// How the joint of a and b stands: -1 no usable port, 1 vertical at both sides, 0 level at b's
// side while level at a's; false for a joint that fits neither (or no joint).
bool acdInsertJointSense(B_FigNode* a, B_FigNode* b, int& sense);

// One joint of a member as its connection list gives it: the joined figure, its port there (his
// port), the axis point paired with that port on it, the member's own port, and whether the joint
// sits on the member's side (a take-off on a straight: a port past its two ends), which a chain
// never follows.
struct Acd_InsertJoint {
  B_FigNode* node = nullptr;
  int16_t his = -1;
  int16_t hisAxis = -1;
  int16_t own = -1;
  uint8_t kind = 0;
};
// The joints of a member in list order; empty for a figure that is no member.
std::vector<Acd_InsertJoint> acdInsertConnections(B_FigNode* member);
// The joint of a toward b; false when they are not joined.
bool acdInsertFindJoint(B_FigNode* a, B_FigNode* b, Acd_InsertJoint& out);
// A figure id resolved in the drawing of `node`.
B_FigNode* acdInsertNodeOfId(B_FigNode* node, uint32_t id);
// The host's direction code of the member's first axis (vector point 0 to 1) against the line.
uint32_t acdInsertBziDirection(B_FigNode* member, const tagRLINE& line);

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

// The point at distance a from the foot of p on the line, toward the line's end; out untouched
// when the host finds no foot.
void acdInsertPtAlong(const tagRPT& p, const tagRLINE& line, double a, tagRPT& out);
// Where a wanted point falls on a member's line: 0 no foot, 1 inside and in no zone, 2 off the
// member, 3 on its start or end, 4 in a zone (q then stands the distance from a fitting before
// the zone's end nearer the line's start); q the settled point.
int acdInsertCheckPoint(const tagRPT& w, const tagRLINE& line, const std::vector<tagRLINE>& zones, tagRPT& q,
                        const Acd_InsertPitch& pitch);

// One member of a chain and the insert points it takes.
struct Acd_InsertChainBzi {
  B_FigNode* bzi = nullptr;
  int category = BziNone;
  int kind = -1;
  tagRLINE line{};               // its axis from the joint it is entered at, on first use
  std::vector<tagRPT> points;    // insert points, in the order along the run
  std::vector<tagRLINE> zones;   // stretches where a branch leaves its side: no insert there
  B_CListForm forms;             // preview figures of its inserts, kept while they stand
  std::vector<B_CFormString> texts;   // the length texts of its first insert, with its forms
  uint8_t through = 0;           // the walk passes straight through the coupler after it
};

// A chain of members: its first member's entry comes after `start` (the member it leaves, the
// start member itself for the main chain, whose first entry is the start member), reached from
// `from`.
struct Acd_InsertChain {
  B_FigNode* start = nullptr;
  B_FigNode* from = nullptr;
  std::vector<Acd_InsertChainBzi> bzis;
  tagRPT walkStart{};            // where its last placement run started
};

// A direction the user may choose from a base member: a point 100 from the base point, and the
// port it leaves through (-1 for an axis direction of a rectangular riser).
struct Acd_InsertPortDir {
  tagRPT pt{};
  int16_t port = -1;
};

// The port directions of a base member.
class Acd_InsertBasePorts {
 public:
  bool Build(B_FigNode* member);
  // Level ports {centre, port point, port}: the base point at their centre (their midpoint, or
  // the middle of their bounding box), one direction toward each port.
  struct LevelPort {
    tagRPT centre{}, portPt{};
    int16_t port = -1;
  };
  void SetLevelPorts(const std::vector<LevelPort>& ports);
  void Clear();
  // The direction nearest the pick: its port and the line from the base point to it; the arrow
  // toward it added to the forms.
  bool ChoosePort(const tagRPT& pick, B_CListForm* forms, int16_t* port, tagRLINE* line) const;
  bool IsVertical() const { return vertical != 0; }

  std::vector<Acd_InsertPortDir> dirs;
  tagRPT base{};
  B_FigNode* member = nullptr;
  uint8_t vertical = 0;
};

// The run member a walk from a base member reached, the members it passed (ending with it) and
// its axis from the end the walk came in at.
struct Acd_InsertRunStart {
  B_FigNode* straight = nullptr;
  std::vector<B_FigNode*> passed;
  tagRLINE line{};
};
// A level member joined to a riser stack: its riser, itself, its angle to the chosen direction
// (0 to 20 degrees) and the height of its joint.
struct Acd_InsertRunCandidate {
  B_FigNode* from = nullptr;
  B_FigNode* to = nullptr;
  double angle = 0;
  double height = 0;
};
// One member of a riser stack and the member it was reached through.
struct Acd_InsertRiserLink {
  B_FigNode* member = nullptr;
  B_FigNode* from = nullptr;
};
// The ordering of run candidates: higher joints first.
bool acdInsertByHeightDesc(const Acd_InsertRunCandidate& a, const Acd_InsertRunCandidate& b);

// The work record of one placement run over one chain: the outline marks (all clear along the
// axes), the run line, the chain, and the point carried past the end of a member.
struct Acd_InsertPlacer {
  int16_t startEdge = 0, endEdge = 0;
  uint8_t skipEdge = 0, reversedMark = 0, sameMember = 0, toEnd = 0, fromFirst = 0, secondToEnd = 0,
          reverseLine = 0;
  tagRLINE runLine{};
  Acd_InsertBziChain* owner = nullptr;
  Acd_InsertChain* chain = nullptr;
  uint8_t inMember = 1;
  tagRPT carried{};
  const tagRPT* ref = nullptr;

  // ---- the run of the chain
  bool Run(const tagRPT* pick, const tagRLINE* line);
  bool RunOutline(const tagRPT* pick, const tagRLINE* line, bool branchesExist, bool lastBranch);
  bool StartChain(tagRPT& a, int& index, tagRLINE& line);
  // ---- axes
  bool GetBziAxis(B_FigNode* b, B_FigNode* m, tagRLINE& out) const;
  bool GetEntryAxis(B_FigNode* a, Acd_InsertChainBzi& e, tagRLINE& out) const;
  // ---- points on a member
  bool PushPastZone(const tagRPT& w, const tagRLINE& l, const std::vector<tagRLINE>& zones, tagRPT& out,
                    const Acd_InsertPitch& p) const;
  static bool FootOnLine(const tagRPT& p, const tagRLINE& l, tagRPT& out);
  bool SettlePoint(const tagRPT& w, const tagRLINE& l, const std::vector<tagRLINE>& zones, tagRPT& out,
                   const Acd_InsertPitch& p, bool carry);
  static void StartAfterFitting(B_FigNode* a, B_FigNode* m, const tagRLINE& l, tagRPT& out, const Acd_InsertPitch& p);
  bool JoinNextRun(B_FigNode* a, const tagRPT* q, Acd_InsertChainBzi& e, tagRLINE& l, tagRPT& out);
  static void AfterRectBend(const tagRLINE& l, const tagRPT poly[3], const tagRPT* q, double w, const Acd_InsertPitch& p,
                            tagRPT& out);
  void CrossBend(Acd_InsertChainBzi& e, const tagRLINE& l, B_FigNode* x, const tagRPT poly[3], const tagRPT* q,
                 tagRPT& out, int i);
  // ---- one member
  bool PlaceStraightMember(const tagRPT& f, const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p);
  bool MarchAlong(tagRPT s, const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p);
  bool PlaceEndInsert(Acd_InsertChainBzi& e, const tagRLINE& l, const Acd_InsertPitch& p, double dist, const tagRPT* given);
  bool AppendEndInsert(Acd_InsertChainBzi& e, const tagRLINE& l, const tagRPT& pt, const Acd_InsertPitch& p);
  bool CloseMember(const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, B_FigNode* next);
  bool CloseAtFitting(const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, B_FigNode* next);
  // ---- refrigerant pipes along their outlines
  int FirstOnEdge(const tagRLINE& seg, Acd_InsertChainBzi& e, tagRPT& out, const Acd_InsertPitch& p);
  bool PlaceOnPolyline(const tagRPT& f, const tagRLINE& line, Acd_InsertChainBzi& e, const Acd_InsertPitch& p,
                       int index, bool endMember, tagRLINE& out);
  // ---- across the members between two straights
  bool AdvanceChain(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index);
  bool SkipToRun(int b, tagRLINE& nl, tagRPT& pt, int& index);
  bool PassBend(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index);
  bool PassFittings(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index);
  void LocateCarriedPoint(tagRPT& pt, int& index, tagRLINE& line);
  void LocatePitchPoint(int& index, tagRLINE& line, tagRPT& pt, const tagRPT& last);
  // ---- the start of a branch chain on its parent run
  bool BranchRoot(tagRPT& last, std::vector<tagRPT>& poly, double& w, uint8_t& side);
  bool ParentInsertBeforeBranch(tagRPT& last, uint8_t side, B_FigNode* p, B_FigNode* m, std::vector<tagRPT>& poly);
  bool LastBeforeBranch(B_FigNode* r, B_FigNode* m, const tagRLINE& l, const std::vector<tagRPT>& pts, tagRPT& out);
  static bool FindRunBziBefore(const Acd_InsertChain& chain, B_FigNode* member, int& index);

 private:
  B_FigNode* MemberAt(int i) const;
  int Count() const { return static_cast<int>(chain->bzis.size()); }
  void PassEntry(int i, bool placeholder);
  bool Begin(const tagRPT* pick, const tagRLINE* line, bool fresh, tagRPT& a, tagRLINE& l, int& i, bool& unchanged);
  bool BendPolyline(int i, tagRPT poly[3]) const;
  // The carried-point walk of LocateCarriedPoint and LocatePitchPoint: the point one pitch past
  // `last` (or the carried point itself without one) followed onto the straights ahead.
  void FollowCarried(int& index, tagRLINE& line, tagRPT& pt, const tagRPT* last);
  // The close of entry i and the walk on to the next straight (steps shared by both runs); false
  // at the chain's end or where the early stop of an unchanged preview ends the run.
  bool CloseAndAdvance(int& i, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, bool placed,
                       const tagRLINE& worked, tagRLINE& l, tagRPT& a, const std::vector<tagRPT>& old,
                       bool fresh, bool& stopped);
};

class Acd_InsertBziChain : public Acd_InsertCtrlBase {
 public:
  Acd_InsertBziChain();
  ~Acd_InsertBziChain() override;

  // ---- the controller's operations
  void Suspend() override;
  void Resume(int input) override;
  bool DrawPreview(const tagRPT& point, B_CListForm& forms) override;
  void OnDrawSettingsChanged() override;
  void ClearPreview(int input) override;
  bool DoPlace(const tagRPT& point, std::vector<B_FigNode*>& created) override;
  bool DoPlaceOnSegment(const tagRPT& point, int first, int last, std::vector<B_FigNode*>& created) override;
  void OnPartChanged() override;
  // The preview of a run laid along outlines from the picked stretch.
  bool DrawPreviewOnSegment(const tagRPT& point, B_CListForm& forms, int16_t startEdge, int16_t endEdge);
  // The length texts of the last preview's first insert.
  const std::vector<B_CFormString>& LengthTexts() const { return m_texts; }

  // ---- chain building
  // The chain from the start member toward the last member: false when the last member is not
  // joined to the start through the drawing's connections. `extras` are highlighted too.
  bool BuildToBzi(B_FigNode* last, const std::vector<B_FigNode*>* extras);
  // The chain from the base member toward the last member: the walk goes from the base through
  // the fittings passed straight and up or down the risers joined to it to the first straight,
  // which starts the chain. False when the walk meets a member it may not pass.
  bool BuildFromBase(B_FigNode* last);
  // The chain of a span on the start member: the run line along the span, the chain up to the
  // members joined within the span's reach.
  bool BuildSpan(const tagRLINE& span, const std::vector<B_FigNode*>* extras);
  // The chain from the base member through the port nearest the pick.
  bool BuildFromBasePort(const tagRPT& pick);
  bool MakeChains(std::vector<B_FigNode*>& cands, const std::vector<B_FigNode*>* extras);
  bool BuildChains(std::vector<B_FigNode*>& cands);
  void ExtendChain(Acd_InsertChain& q, std::vector<B_FigNode*>& cands, std::vector<Acd_InsertChain>& more);
  void CollectCompBranches(B_FigNode* prev, B_FigNode* comp, std::vector<B_FigNode*>& cands,
                           std::vector<Acd_InsertChain>& more);

  // ---- start and base members
  bool SetStartBzi(B_FigNode* member);
  bool SetBaseBzi(B_FigNode* base);
  bool SetBaseBziWithPorts(B_FigNode* base);
  bool PreviewBasePort(const tagRPT& pick, B_CListForm* forms) const;
  bool WalkToRun(B_FigNode* a, B_FigNode* b, Acd_InsertRunStart& r) const;
  bool FindRunFromRiser(B_FigNode*& a, B_FigNode*& b, Acd_InsertRunStart& r, const tagRLINE& dir) const;
  void CollectRunCandidates(B_FigNode* member, std::vector<Acd_InsertRunCandidate>& out, const tagRPT& dir) const;
  void CollectRiserLinks(B_FigNode* member, B_FigNode* exclude, std::vector<Acd_InsertRiserLink>& links) const;

  // ---- member tests
  static bool IsRunBzi(B_FigNode* member);
  static bool IsStraightThrough(B_FigNode* a, B_FigNode* b);
  B_FigNode* NodeOfId(uint32_t id, B_FigNode* node) const;
  static bool TakeCandidate(B_FigNode* m, std::vector<B_FigNode*>& cands);
  bool NextCandidate(B_FigNode* m, std::vector<B_FigNode*>& cands, B_FigNode*& next) const;
  // How a pick on a member is read (acdInsertPickedSide), mode 1 the first pick; the start edge
  // (mode 1) or the end edge (others) and the vertex-pick mark are kept.
  int16_t GetPickedSide(B_FigNode* member, const tagRPT& pick, int mode, int16_t& index);

  // ---- run line and base point
  bool GetStartAxis(tagRLINE& out) const;
  bool ProjectOnStartAxis(const tagRPT& p, tagRPT& out) const;
  // The run line's ends exchanged, while the chain's own joints do not orient it.
  void SwapRunLine();
  bool SetBasePoint(B_FigNode* b, B_FigNode* n);
  bool RefineBasePoint(B_FigNode* b, const Acd_InsertJoint& bn, B_FigNode* n, const Acd_InsertJoint& nb);
  bool RefineBasePointFitting(B_FigNode* b, const Acd_InsertJoint& bn, B_FigNode* n, const Acd_InsertJoint& nb);

  // ---- state
  B_FigNode* GetStartBzi() const { return m_start; }
  bool HasStartBzi() const { return m_start != nullptr; }
  int16_t GetZid() const { return m_zid; }
  const tagRLINE& GetRunLine() const { return m_runLine; }
  bool IsOrientationPending() const { return m_pending != 0; }
  const tagRPT3& GetBasePoint() const { return m_basePoint; }
  bool HasBaseBzi() const { return m_base != nullptr; }
  bool HasBaseOtherThan(B_FigNode* m) const { return m_base && m_base != m; }
  bool GetBasePortsPoint(tagRPT& out) const;
  bool HasVerticalBase() const { return m_ports && m_ports->IsVertical(); }
  void ShowMembers(uint32_t mode) const;
  void ClearHighlight();
  void ResetPick();
  static void ClearForms(Acd_InsertChain& chain);
  static void ClearPointsAndForms(Acd_InsertChain& chain);
  const Acd_InsertChain& MainChain() const { return m_main; }
  const std::vector<Acd_InsertChain>& Branches() const { return m_branches; }
  const std::vector<B_FigNode*>& Highlighted() const { return m_highlight; }
  bool Recompute() const { return m_recompute != 0; }

  // ---- branch zones
  void CollectBranchZones();
  void CollectBranchZonesOf(Acd_InsertChainBzi& e);
  static void AddBranchZone(std::vector<tagRLINE>& zones, const tagRLINE& axis, B_FigNode* m, B_FigNode* b);

  // ---- figures of a chain
  bool DrawChainForms(Acd_InsertChain& chain, B_CListForm& out, bool withTexts);
  bool PlaceChain(Acd_InsertChain& chain, std::vector<B_FigNode*>& created);

  // The pick state of the run steps.
  tagRLINE endEdgeLine{};
  uint8_t spanFlag = 0, sameMember = 0, vertexPick = 0, boxStart = 0, endMark = 0, spanDirection = 0;
  int16_t startEdge = 0, endEdge = 0;

 private:
  friend struct Acd_InsertPlacer;
  // The set-up and runs of a run laid along outlines, shared by its preview and placement.
  bool RunOnSegment(const tagRPT& point, int16_t s, int16_t t, B_CListForm* forms, std::vector<B_FigNode*>* created);

  uint8_t m_pending = 1;
  int16_t m_zid = 0;
  B_FigNode* m_start = nullptr;
  tagRLINE m_runLine{};
  Acd_InsertChain m_main;
  std::vector<Acd_InsertChain> m_branches;
  std::vector<B_FigNode*> m_highlight;
  uint8_t m_recompute = 1;
  tagRPT3 m_basePoint{};
  B_FigNode* m_base = nullptr;
  B_FigNode* m_next = nullptr;
  std::unique_ptr<Acd_InsertBasePorts> m_ports;
  std::vector<B_CFormString> m_texts;
};

// The three corner points of the bend at entry i of the chain: its port towards the member before
// (the chain's start before the first), the corner, its port towards the member after.
bool acdInsertBendPolyline(std::vector<tagRPT>& poly, const Acd_InsertChain& chain, int i);
// The corner of member m between a (before) and b (after): 1 a corner (its polyline port toward
// a, the crossing of the two port axes, port toward b added to `poly`), 2 a port of m is vertical
// or a joint is missing, 3 no rectangular duct (or a component, or m is a), 4 parallel ports. `w`
// receives half the width of m's port toward a.
int acdInsertCornerPolyline(B_FigNode* m, B_FigNode* a, B_FigNode* b, double* w, std::vector<tagRPT>* poly);

// The arrow of a run's direction at the start of a line, in units of the sheet's scale: its shaft
// 3 long and 4 wide, its head to 8 along the line; appended to the forms as one polyline. False
// for a line without length.
bool acdInsertArrowForm(B_CListForm& forms, const tagRLINE& line, const BGB_CSheet* sheet);
