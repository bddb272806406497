// The route change engine of "chgroot": the user picks the start and the end member of a round
// duct route; the engine collects the chain of joined members between them, takes the
// flexible ducts (polyline members) of that chain as route records, brings the corners of their
// polylines to the bend style (0 the corners as drawn, 1 every corner 90 degrees, 2 45-degree
// pairs), previews the straights and bends that would replace them, and on confirmation
// replaces each record's member by them, merging a new straight into a collinear straight
// neighbour. Each record is applied under its own undo mark and wound back when it fails.
#pragma once
#include <cstdint>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "geomtypes.h"

struct tagBCD_WIZD_Save;
struct ZGB_CShoki;
class ZFG_CBziBentCompose;
class ZFG_CBziChknCompose;

struct tagChgRootChainItem {
  B_FigNode* member = nullptr;
  int16_t kind = 0;          // 0 straight, 1 fitting, 2 polyline member
  int16_t inNo = 0;          // the port that faces the start of the route
  int16_t outNo = 0;         // the port that faces its end
  int32_t vertical = 0;      // a straight member standing upright
  int16_t centreNo = 0;      // the axis point paired with the port the member was entered by
  tagRPT3 centrePoint{}, inPoint{}, outPoint{};
};

struct tagChgRootRouteRec {
  B_FigNode* member = nullptr;
  std::vector<tagRPT3> polyline;   // the part of the member's polyline on the route, in route order
  int32_t mode = 0;                // 0 whole member, 1 cut at one pick, 2 cut between two picks
  uint8_t keepsFirst = 1;          // mode 1: the member keeps its first vertex's side
  uint8_t reversed = 0;
};

// The failure reasons (errorCode) and their messages.
enum : int32_t {
  ACD_CHGROOT_RING = 1,
  ACD_CHGROOT_NO_RECORD = 2,
  ACD_CHGROOT_NO_PREVIEW = 3,
  ACD_CHGROOT_CORNER = 4,
  ACD_CHGROOT_NOT_REACHED = 5,
  ACD_CHGROOT_APPLY = 6,
};

// The route builder: lays straights and bends of the start member's family, attributes and size
// along a polyline, as outlines into a list (the preview) or as members made in the drawing.
class Acd_CChgRootBuilder {
 public:
  Acd_CChgRootBuilder();
  // Takes the sheet, the initial settings and the attributes of the member (its system kind,
  // usage and sizes), the route size and the member's line display. False when the member's
  // attributes cannot be read (nothing changes then).
  bool Setup(B_FigNode* member, int16_t size);
  void Clear();
  // The part code of a fitting code (0x1000 straight, 0x2900 bend of a 90-degree corner, 0x2400
  // of a 135-degree corner, 0x2F00 of any other) in the route's family; false (text empty) when
  // the part tables do not hold it.
  bool GetPartCode(char* text, uint16_t fittingCode) const;
  // 0x2000 for joint mode 0, 0 for 2, 0x1000 for 3, 0xFFFF otherwise.
  uint16_t JointCode() const;
  // Writes the route size into the size entries of one end of the attribute record; answers the
  // display value of the pieces (the line display in its low byte).
  uint32_t SetEndSizes(int endIndex);
  // The distance from the corner to the end of a 45- and of a 90-degree bend of the route's part.
  bool MeasureBendLegs(double* leg45Out, double* leg90Out);
  // Lays one bend of the code at the corner; the corner and both sides become the bend's own
  // centre, in and out points. Into `form` (preview) or made (no form).
  bool ComposeBendAt(ZFG_CBziBentCompose& composer, const char* code, B_CListForm* form, tagRPT3* corner,
                     tagRPT3* nextSide, tagRPT3* previousSide);
  // The bend of the corner's angle: 0 laid (`createdOut` the member made, if any), -1 not.
  int ComposeBend(ZFG_CBziBentCompose& composer, B_CListForm* form, tagRPT3* corner, tagRPT3* nextSide,
                  tagRPT3* previousSide, B_FigNode** createdOut);
  // A straight from one point to the other; both become the straight's own ends.
  bool ComposeStraight(ZFG_CBziChknCompose& composer, B_CListForm* form, tagRPT3* from, tagRPT3* to);
  // The pieces along the builder's polyline.
  bool Compose(B_CListForm* form);
  // The pieces along a polyline made in the drawing (appended to `created`), or outlined.
  bool ComposeFrom(const std::vector<tagRPT3>& polyline, std::vector<B_FigNode*>* created);
  bool ComposeInto(const std::vector<tagRPT3>& polyline, B_CListForm* form);

  std::vector<tagRPT3> polyline;
  BGB_CSheet* sheet = nullptr;
  ZGB_CShoki* initial = nullptr;
  tagACD_BziAttrRec* partAttributes = nullptr;
  tagACD_BziAttrRec attributeRecord{};
  uint8_t jointMode = 0;
  int16_t size = 0;
  uint8_t displayMode = 0;
  std::vector<B_FigNode*>* createdMembers = nullptr;

 private:
  void setUpComposer(ZFG_CBziBentCompose& composer, uint8_t* display);
};

class Acd_CChgRoot {
 public:
  Acd_CChgRoot();
  ~Acd_CChgRoot();
  Acd_CChgRoot(const Acd_CChgRoot&) = delete;
  Acd_CChgRoot& operator=(const Acd_CChgRoot&) = delete;

  void Reset();
  void DeleteTemp(bool withEndHighlight);
  void DeleteAllTemp() { DeleteTemp(true); }
  // 1: the start mark; 2: the end highlight and the route preview.
  void ShowTemp(int phase);
  void StepBack(int input);
  void Redisplay(int input);
  void NextBendStyle();
  void ShowError() const;

  bool PickStart(tagBCD_WIZD_Save* rec);
  bool PickEnd(tagBCD_WIZD_Save* rec);
  // Where the route meets a picked member (`point`), the mark drawn across it there, and the
  // polyline vertex that begins the picked segment (`vertexOut`). True when the mark was made.
  bool EndPointOnMember(tagRSEG* mark, B_FigNode* member, tagRPT3* point, int16_t tap, const tagRPT& pick,
                        int16_t* vertexOut);
  // The same on a polyline member of more than two points.
  bool EndPointOnPolyMember(tagRSEG* mark, B_FigNode* member, tagRPT3* point, const tagRPT& pick,
                            int16_t* vertexOut);
  bool CollectChain();
  bool BuildRoute();
  // The route record of both picks on one polyline member: the stretch between them.
  void CutBetweenPicks(const std::vector<tagRPT3>& polyline, B_FigNode* member, tagRPT3 startAt, int startSegment,
                       tagRPT3 endAt, int endSegment);
  void Apply();

  // Corner conversion of one polyline to the bend style (may fall back to the other style).
  bool ConvertCorners(const std::vector<tagRPT3>& polyline, std::vector<tagRPT3>* result);
  bool CheckBendRoom(const std::vector<tagRPT3>& polyline) const;
  // The corner at previous-vertex-next is of 90 or 135 degrees.
  static bool IsBendCorner(const tagRPT3& previous, const tagRPT3& vertex, const tagRPT3& next);
  // 0 the corners differ, 1 all 90 degrees, 2 all of one other angle.
  static int CornerClass(const std::vector<tagRPT3>& polyline);
  // Brings the corner at point j to the style (1 a right angle, 2 a 45-degree pair): true when it
  // already has the style's angle or was reshaped (a pair adds its second corner after j). A
  // corner out of plan is reshaped in its own plane.
  bool ReshapeCorner(std::vector<tagRPT3>& pts, size_t j, int style);
  bool ReshapeCorner3d(std::vector<tagRPT3>& pts, size_t j, int style);
  // Turns a point about an axis through the centre (none: the origin) by the angle in degrees;
  // nothing for a whole number of turns.
  static void RotateAboutX(tagRPT3* point, double angle, const tagRPT3* centre);
  static void RotateAboutY(tagRPT3* point, double angle, const tagRPT3* centre);
  static void RotateAboutZ(tagRPT3* point, double angle, const tagRPT3* centre);
  bool BuildPreviewForm(B_CListForm* list, bool collectClass, int* classOut);

  uint8_t startPicked = 0, endPicked = 0;
  tagRPT startPickPoint{}, endPickPoint{};
  B_FigNode* startMember = nullptr;
  B_FigNode* endMember = nullptr;
  int16_t startKind = 0, endKind = 0;
  int16_t startSize = 0, endSize = 0;
  tagRPT startPickCopy{}, endPickCopy{};
  int16_t startTap = 0;
  tagRPT3 startPoint{}, endPoint{};
  int16_t startVertex = 0, endVertex = 0;
  tagRSEG startMark{}, endMark{};
  int32_t startMarkValid = 0, endMarkValid = 0;
  int32_t startVertical = 0, endVertical = 0;
  std::vector<tagChgRootChainItem> chain;
  std::vector<tagChgRootRouteRec> routeRecords;
  B_FigNode* farCopy = nullptr;   // the copy a cut between two picks made for the far part
  B_FigNode* startNeighbour = nullptr;
  B_FigNode* endNeighbour = nullptr;
  uint8_t mixedCorners = 1;
  double bendLeg90 = 0, bendLeg45 = 0;
  BDP_HTEMP previewDisplay = 0;
  BDP_HTEMP endHighlight = 0;
  int32_t errorCode = 0;
  int32_t bendStyle = 0;
  Acd_CChgRootBuilder builder;

 private:
  bool ConvertCorner(std::vector<tagRPT3>& pts, size_t j);
  static bool planeWithNext(const std::vector<tagRPT3>& pts, size_t j);
  bool ReshapeCornerFlat(std::vector<tagRPT3>& pts, size_t j, int style);
  bool ReplaceMember(const tagChgRootRouteRec& rec);
  bool CutBetween(const tagChgRootRouteRec& rec);
  bool TrimAtPick(const std::vector<tagRPT3>& poly, B_FigNode* member, const tagRPT3& point, int segment,
                  B_FigNode* neighbour);
  B_CListForm* marks(B_CListForm* list) const;
};

// The member test of both picks, the chain walk and the rebuilding: a live round duct part of
// two ports (a straight, an elbow or socket, a flexible duct) of the size given (when given).
bool acdChgRootMemberOk(B_FigNode* member, const int16_t* requiredSize);
// Merges the straight `other` into the collinear straight `keep` that it meets end to end: keep
// is lengthened over it and other is deleted (and cleared). True when merged.
bool acdChgRootMergeStraights(B_FigNode* keep, B_FigNode** other, int updateAnnotations);
// The member test of a pick: the current input's picked member exists in a live drawing and
// passes acdChgRootMemberOk.
bool acdChgRootPickedMemberOk(tagBCD_WIZD_Save* rec, const int16_t* requiredSize);
// The figure of a figure identifier in the drawing that owns the member; none when absent.
B_FigNode* acdChgRootNodeById(int32_t id, B_FigNode* member);
// With the flag set, appends to the list the upright segment among the three points: the first
// to the second when they share x and y and differ in height, else the third to the first under
// the same rule; nothing otherwise.
void acdAddRiserSegment(int flag, const tagRPT3& a, const tagRPT3& b, const tagRPT3& c, std::vector<tagRVCT3>* list);
