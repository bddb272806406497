// The branch source run: the straight duct or pipe that the branches of route step 506 leave
// from. It holds the picked member, its part data and the link information of the chain of
// straights it belongs to, and answers the run's axis, height, angle, class, usage and sizes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "geomtypes.h"
#include "member_msgs.h"
#include "zbzi.h"

struct B_FigNode;
struct BGB_CSheet;

// Run classes: 0 pipe, 2 rectangular duct, 3 round duct, 4 the fourth family.
enum : uint8_t { ACD_BUNKI_PIPE = 0, ACD_BUNKI_RECT = 2, ACD_BUNKI_ROUND = 3, ACD_BUNKI_OTHER = 4 };

// The axis record: the part's vector points 0 and 1, then the chain start and end.
struct tagACD_BunkiAxis {
  tagRPT3 pt[4];
};

class ACD_CBunkiSrcRun {
 public:
  ACD_CBunkiSrcRun();
  ~ACD_CBunkiSrcRun();
  ACD_CBunkiSrcRun(const ACD_CBunkiSrcRun&) = delete;
  ACD_CBunkiSrcRun& operator=(const ACD_CBunkiSrcRun&) = delete;

  B_FigNode* node = nullptr;
  tagRPT pickPt;
  Z_CBzi part;
  ZFG_BziLinkInfo link;
  std::unique_ptr<tagRPT3> startExt, endExt;
  int32_t jointKind = 0;
};

int acdBunkiRunPick(ACD_CBunkiSrcRun* run, double x, double y, B_FigNode* node);
void acdBunkiRunRefreshLink(ACD_CBunkiSrcRun* run);
void acdBunkiRunReset(ACD_CBunkiSrcRun* run);
void acdBunkiRunFreeExt(ACD_CBunkiSrcRun* run);
// Frees the pending extensions, the link information's lists and the part record (the run then
// holds nothing; the destructor does this).
void acdBunkiRunDestroy(ACD_CBunkiSrcRun* run);
uint8_t acdBunkiRunClass(const ACD_CBunkiSrcRun* run);
tagACD_BunkiAxis acdBunkiRunAxis(const ACD_CBunkiSrcRun* run);
double acdBunkiRunHeight(const ACD_CBunkiSrcRun* run);
tagRSEG acdBunkiRunPlanSeg(const ACD_CBunkiSrcRun* run);
double acdBunkiRunAngle(const ACD_CBunkiSrcRun* run);
// True when the run is sloped and the height at the point was interpolated; else the run height.
bool acdBunkiRunHeightAt(const ACD_CBunkiSrcRun* run, const tagRPT& p, double* z);
// Class of the plan segment p1-p2 against the run: 0 none, 1 oblique toward the run, 2 square
// toward it, 3 oblique away, 4 square away, 5 parallel the same way, 6 parallel opposite.
int acdBunkiRunClassifySeg(const ACD_CBunkiSrcRun* run, const tagRPT& p1, const tagRPT& p2, int mode);
// The name of the run's usage in the drawing's settings ("" when it has none).
std::string acdBunkiRunUsageName(const ACD_CBunkiSrcRun* run);
// Usage category of the run (254: any).
uint8_t acdBunkiRunUsageCode(const ACD_CBunkiSrcRun* run);
void acdBunkiRunSizes(const ACD_CBunkiSrcRun* run, int16_t* w, int16_t* h, int16_t* d, int16_t* pipe);
int32_t acdBunkiRunJointKindTest(ACD_CBunkiSrcRun* run, int flag);
// Records a stretch of the chain's start or end out to the point; 0 when the point cannot be
// placed against the run's axis.
int acdBunkiRunRequestExt(ACD_CBunkiSrcRun* run, const tagRPT3& point, int choiceCode, uint8_t kind);
