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

#include "figstore.h"
#include "geomtypes.h"

struct tagBCD_WIZD_Save;

struct tagChgRootChainItem {
  B_FigNode* member = nullptr;
  int16_t kind = 0;          // 0 straight, 1 fitting, 2 polyline member
  int16_t inNo = 0;          // the port that faces the start of the route
  int16_t outNo = 0;         // the port that faces its end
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
  bool CollectChain();
  bool BuildRoute();
  void Apply();

  // Corner conversion of one polyline to the bend style (may fall back to the other style).
  bool ConvertCorners(const std::vector<tagRPT3>& polyline, std::vector<tagRPT3>* result);
  bool CheckBendRoom(const std::vector<tagRPT3>& polyline) const;
  // 0 the corners differ, 1 all 90 degrees, 2 all of one other angle.
  static int CornerClass(const std::vector<tagRPT3>& polyline);
  // The straights and bends along a polyline: outlines into the list (preview), or members made
  // (into `created`) when no list is given. False when a piece cannot be laid.
  bool Compose(const std::vector<tagRPT3>& polyline, B_CListForm* list, std::vector<B_FigNode*>* created);
  bool BuildPreviewForm(B_CListForm* list, bool collectClass, int* classOut);

  uint8_t startPicked = 0, endPicked = 0;
  tagRPT startPickPoint{}, endPickPoint{};
  B_FigNode* startMember = nullptr;
  B_FigNode* endMember = nullptr;
  int16_t startKind = 0, endKind = 0;
  int16_t startSize = 0, endSize = 0;
  tagRPT3 startPoint{}, endPoint{};
  int16_t startVertex = 0, endVertex = 0;
  int32_t startMarkValid = 0, endMarkValid = 0;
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

 private:
  bool ConvertCorner(std::vector<tagRPT3>& pts, size_t j);
  static bool planeWithNext(const std::vector<tagRPT3>& pts, size_t j);
  bool ReshapeCornerFlat(std::vector<tagRPT3>& pts, size_t j, int style);
  bool MeasureBendLegs();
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
