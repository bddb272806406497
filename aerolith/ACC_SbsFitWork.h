// The work record of the step that fits a placed part onto a run member: the member and the
// part, the candidate port pairs of the fit, the placement a candidate gives; and the record of
// figure message 0xC0055209.
#pragma once
#include <cstdint>
#include <vector>

#include "bliCAEAR.h"
#include "geomtypes.h"

struct B_FigNode;

// One candidate: a pair of port numbers (part, member).
struct tagACC_SbsPortPair {
  int32_t a = 0;
  int32_t b = 0;
};

// What the pick of a run member for a part hands over: the window and the point picked, the
// part to fit and the four fit parameters.
struct tagACC_SbsPickRec {
  int16_t zid = 0;
  tagRPT point{0, 0};
  B_FigNode* part = nullptr;
  int32_t fit1 = 0, fit2 = 0;
  B_FigNode* fitNode = nullptr;
  int32_t fit4 = 0;
};

struct tagACC_SbsFitWork {
  B_FigNode* member = nullptr;   // the run member (kind 1280)
  B_FigNode* part = nullptr;     // the placed part (kind 0x50120)
  int32_t fit1 = 0, fit2 = 0;    // the four fit parameters
  B_FigNode* fitNode = nullptr;
  int32_t fit4 = 0;
  uint8_t pickBlock[16] = {};    // the point picked on the member (a tagRPT)
  tagRPT place{0, 0};            // placement point
  double angle = 0;              // placement angle (degrees)
  int32_t mirrored = 0;
  B_CAEAR<tagACC_SbsPortPair> candidates;
  B_CAEAR<int32_t> second;
  uint8_t result[64] = {};       // the fit: four tagRPT, the run's far end, the part's two ports,
                                 // the run's other far end
  std::vector<B_FigNode*> run;   // the further straights the fitted part stands over

  // Builds both lists (growth 5/2) and clears the record.
  void Init();
  // Destroys both lists.
  void Release();
  // Forgets member, part, fit and placement; empties both lists.
  void Clear();
  // 1 while the member is set and alive.
  int IsAlive() const;
  // The placement, the angle turned by 180 degrees when mirrored; 0 when the member is gone.
  int GetPlacement(tagRPT* pt, double* angle) const;
  // With the flag and at least two candidates: the first candidate that is the first one
  // reversed; 0 otherwise.
  int FindReverse(int flag) const;
  // Clears, then takes the first figure under the picked point that is a straight run member
  // taking the part with at least one pair of its ports; its pairs become the candidates. 1 when
  // one was found.
  int Pick(const tagACC_SbsPickRec& rec);
  // Clears, then takes the member and the part when the part is a placed part and the member a
  // straight that takes it (`at`: the point on the member where the part goes). 1 when taken.
  int SetTarget(int32_t v1, int32_t v2, B_FigNode* node, int32_t v4, B_FigNode* member, B_FigNode* part,
                const tagRPT& at);
  // The placement of the candidate (taken modulo their count) that puts its pair of the part's
  // ports on the member's axis at the point: kept in place, angle and mirrored, and the run's
  // stretches either side in the result block. The part is lifted to the member's height and
  // otherwise left where it stands. 1 done.
  int Apply(uint32_t index);
  // With the part standing at the placement: the run cut round it and joined to its ports, the
  // pieces, the part and `other` (may be null) in one hidden group; the record cleared. 1 done.
  int Reconnect(B_FigNode* other);
};

// The record of figure message 0xC0055209 (80 bytes).
#pragma pack(push, 4)
struct tagACC_SbsNodeQuery {
  int32_t id;
  int16_t w1, w2;
  uint8_t b1;
  uint8_t pad9;
  int16_t w3, w4;
  uint8_t b2;
  uint8_t pad15;
  tagRPT3 p1;
  tagRPT3 p2;
  int32_t v[4];
};
#pragma pack(pop)
static_assert(sizeof(tagACC_SbsNodeQuery) == 80);
static_assert(offsetof(tagACC_SbsNodeQuery, p1) == 16 && offsetof(tagACC_SbsNodeQuery, v) == 64);
// Clears every field of the record (points to 0.0).
tagACC_SbsNodeQuery* accSbsNodeQueryInit(tagACC_SbsNodeQuery* rec);
