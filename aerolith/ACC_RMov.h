// The route-section move family: the move record that describes one straight section of a run
// with the members joined at its two ends, the small geometry and figure-node helpers it shares
// with the commands that move sections, the pick-point correction and omission refresh exports,
// the section analysis of a picked member and the displacement of a dragged section.
#pragma once
#include <cstdint>
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomtypes.h"
#include "member_move.h"
#include "mfc/afxcoll.h"
#include "zfg_centreline.h"

struct B_FigNode;

// Member figure kinds (duct and pipe parts of the three application kinds); any other figure
// joined to a member is equipment.
bool accIsMemberKind(uint16_t kind);




class ACC_CRouteMove {
 public:
  ACC_CRouteMove() { Reset(); }
  ACC_CRouteMove(const ACC_CRouteMove& o) { *this = o; }
  ACC_CRouteMove& operator=(const ACC_CRouteMove& o);

  // Every field back to its initial value; the two figure lists keep their contents.
  void Reset();

  B_FigNode* GetStartNode() const { return startNode; }
  B_FigNode* GetEndNode() const { return endNode; }
  B_FigNode* GetBziNode() const { return bziNode; }
  int16_t GetStartCtrNo() const { return startCtrNo; }
  int16_t GetEndCtrNo() const { return endCtrNo; }
  uint8_t IsFlex() const { return isFlex; }
  B_FigNode* GetStartLinkNode() const { return startLinkNode; }
  B_FigNode* GetEndLinkNode() const { return endLinkNode; }
  void GetSectionSeg(tagRVCT3* out) const { *out = sectionSeg; }
  void GetNormal(tagRPT3* out) const { *out = normal; }
  void GetPickPt(tagRPT3* out) const { *out = pickPt; }
  void SetPickPt(const tagRPT3* p) { pickPt = *p; }
  void GetCursorPt(tagRPT3* out) const { *out = cursorPt; }
  void SetCursorPt(const tagRPT3* p) { cursorPt = *p; }
  void SetMoveEnds(int ends) { moveEnds = static_cast<uint8_t>(ends & 0xFF); }
  void SetLinkedNodes(const CArray<B_FigNode*>& nodes) { linkedNodes.Copy(nodes); }

  int16_t startPattern = 2;
  int16_t endPattern = 2;
  uint8_t keepFlag = 0;
  CArray<B_FigNode*> sectionNodes;
  CArray<tagZOB_BziRouteSoroeInfo> alignA, alignAIn, alignB, alignBIn;
  CArray<B_FigNode*> moveNodes;
  uint8_t answerFlag = 0;
  tagRPT3 normal{0, 0, 1};
  tagRPT3 pickPt;
  tagRPT3 cursorPt;
  tagRVCT3 sectionSeg;
  B_FigNode* bziNode = nullptr;
  B_FigNode* startNode = nullptr;
  int16_t startCtrNo = -1;
  B_FigNode* endNode = nullptr;
  int16_t endCtrNo = -1;
  B_CListForm startForms;
  B_CListForm endForms;
  uint8_t moveEnds = 0;
  CArray<B_FigNode*> linkedNodes;
  uint8_t isFlex = 0;
  int16_t flexIndex = 0;
  B_FigNode* startLinkNode = nullptr;
  B_FigNode* endLinkNode = nullptr;
  uint8_t startIsEnd = 1;
  uint8_t endIsEnd = 1;
  tagRPT3 startPt;
  tagRPT3 endPt;
};

// ---- helpers -----------------------------------------------------------------------------------
// (a*Q + b*P) / (a + b): the point at fraction a/(a+b) from P towards Q; Q when a + b is zero.
void accPt3Divide(const tagRPT3& P, tagRPT3* out, const tagRPT3& Q, double a, double b);
// The segment from seg's start to accPt3Divide(start, end, a, b).
void accSeg3ToDivPoint(const tagRVCT3& seg, tagRVCT3* out, double a, double b);
// The node's 16-bit kind; 0 for no node.
uint16_t accFigNodeKind(B_FigNode* node);
// The drawing that owns a node (through its founder for a child); null for no node.
BGB_CZum* accFigNodeGetZum(B_FigNode* node);
// The initial settings of the drawing that owns the node.
ZGB_CShoki* accGetNodeShoki(ZGB_CSys* sys, B_FigNode* node);
// The connection met at a point of a part: the connection number on the member joined there,
// or the tap of the equipment joined there; the last match wins, -1 when none.
int16_t accBziCtrNoAtPt(B_FigNode* part, const tagRPT3& point);

// Keeps the size-dependent joint-family switch of both initial-settings records of the current
// drawing (or of the drawing given) off for its lifetime, so that members rebuilt by a section
// move keep their joint family. Restore writes the saved switches back early; a record the
// drawing lacks is left alone.
class ACC_CRMoveJointScope {
 public:
  ACC_CRMoveJointScope();
  explicit ACC_CRMoveJointScope(BGB_CZum* zum);
  ~ACC_CRMoveJointScope() { Restore(); }
  ACC_CRMoveJointScope(const ACC_CRMoveJointScope&) = delete;
  ACC_CRMoveJointScope& operator=(const ACC_CRMoveJointScope&) = delete;
  void Restore();

 private:
  ZGB_CShoki* m_shoki[2] = {nullptr, nullptr};
  uint8_t m_saved[2] = {0, 0};
};

// ---- exports -----------------------------------------------------------------------------------
// Corrects a plan point picked on a run to the run's height at the foot of the pick on the
// segment; 0 (out unchanged) when the segment has no plan length.
__attribute__((visibility("default"))) int accRMovePickPtHosei(const tagRPT& pick, const tagRVCT3& seg, tagRPT3& out);
// Refreshes the omission display of the members joined through the moved members' connections.
__attribute__((visibility("default"))) void accRMoveOmit(CArray<B_FigNode*, B_FigNode*>* nodes);

// ---- section analysis and move geometry ---------------------------------------------------------
// Fills a reset move record from a picked member: the straight section it lies in and the
// members or equipment joined at the section's two ends. 1 when the member can be moved as a
// section; 0 for no member, a fitting, a vertical piece or a flexible duct whose sections cannot
// be read.
class ZOB_GetFlexKeito;
int accRMoveSetSection(ACC_CRouteMove& move, B_FigNode* node, int16_t index, const tagRPT3* pick);
// The section of a flexible duct a move takes from the run (ZOB_BziGetFlexKukanInfo::GetKeito)
// of the picked section `index`, and the vertices where its ends meet the duct's neighbours. For
// the duct kinds 0x514 to 0x517 and 0x558D one section moves: the picked one when it starts or
// ends the run, else the run's end section nearer the pick (its plan point at the run's start
// height); both vertices are that section's. For any other kind the picked section moves and its
// ends are met at the run's first and last vertex.
void accRMoveFlexRunSection(int16_t typeCode, int16_t index, const ZOB_GetFlexKeito& run, const tagRPT3& pick,
                            int16_t* section, int16_t* firstVertex, int16_t* endVertex);
// A leg of a member that is not parallel to its connection ctrNo; 1 and the leg's centre line.
// A flexible duct offers the second leg of its centre line from that end (the leg after the one
// that leaves the connection).
uint8_t accBziGetOtherLeg(B_FigNode* node, int16_t ctrNo, tagRVCT3* out);
// Gives back the point list a member's centre-line answer (message 0xC00527E2) handed out;
// nothing when it holds none.
void acdFreeAttachedMem(tagACC_BziPolyParm* parm);
// Moves the section onto `target` (its wanted centre line) with the members at its ends
// following; `nodes` receives the record's further moving members and the members moved.
// `segOut`, when given, receives the section's final centre line.
void accRMoveCommit(ACC_CRouteMove& move, const tagRVCT3& target, CArray<B_FigNode*>* nodes, tagRVCT3* segOut);
// The same move worked out without changing the drawing: `figs` receives the moved section's
// centre lines and those of the straights that stretch at its ends; nodes and segOut as above.
void accRMovePreview(ACC_CRouteMove& move, const tagRVCT3& target, B_CListForm* figs, B_CListForm* figs2,
                     B_CListForm* composed, CArray<B_FigNode*>* nodes, tagRVCT3* segOut);
// The displacement of a section dragged to the cursor: out runs from seg's start to its new
// position (square to the section in plan, along the end legs when both are parallel and level,
// along moveVec when given).
void accRMoveSectionShift(const ACC_CRouteMove& move, const tagRVCT3& seg, const tagRPT3& cursor,
                          const tagRPT3* moveVec, tagRVCT3* out);
