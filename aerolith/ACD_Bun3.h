// Branch targets of route step 506: a free point, or equipment whose connection ports the
// branches reach; the element record that stands for one port (or the free point), and which
// patterns of the branch panel a port allows.
#pragma once
#include <cstdint>
#include <vector>
#include "figstore.h"
#include "forms.h"
#include "geomtypes.h"

class ACD_CBunkiSrcRun;
class ACD_CBunkiDlg;
class ACD_CBkPattern;
struct BGB_CSheet;
struct ZGB_CShoki;

// Choice codes of an element: 1 the port suits the pattern, 2 fallback, 3 free point.
enum : int32_t { ACD_BUNKI_CHOICE_PORT = 1, ACD_BUNKI_CHOICE_FALLBACK = 2, ACD_BUNKI_CHOICE_FREE = 3 };

struct tagACD_BunkiPort {
  uint8_t attr[48] = {};      // port attributes: kind at 0, usage at 2, size slots from 4
  B_CFormVctPt form;          // port position then direction point; one point for a free target
  int32_t choice = ACD_BUNKI_CHOICE_PORT;
  int32_t relaxed = 0;
  B_FigNode* node = nullptr;
  double branchLength = 0;
  B_CListForm outline;
};

struct tagACD_BunkiTarget {
  BGB_CSheet* sheet = nullptr;
  ZGB_CShoki* shoki = nullptr;
  int16_t zid = 0;
  B_FigNode* equipment = nullptr;
  tagRPT point;
  BDP_HTEMP mark = 0;
  int32_t patternFlags = 0;
  uint8_t kindFlags = 0;
  ACD_CBunkiSrcRun* run = nullptr;
  std::vector<tagACD_BunkiPort> ports;
  tagRPT refPoint;
  uint8_t kindFilter = 255;
  int16_t usageFilter = 254;
  uint8_t stepFlag = 0;
  uint8_t origin = 0;         // 0 free point, 1 equipment picked at a point, 2 found in a rectangle
};

// Fills the target; 1, or -1 when equipment was given and none of its ports remain.
int acdBunkiTargetBuild(tagACD_BunkiTarget* t, ACD_CBunkiSrcRun* run, double x, double y, B_FigNode* equipment,
                        ACD_CBunkiDlg* panel);
// The free ports of the target's equipment that its kind and usage filters let through, nearest
// first (by their lead points' plan distance from the picked point); 0x10000 without equipment.
int acdBunkiTargetCollectPorts(tagACD_BunkiTarget* t, std::vector<tagACD_BunkiPort>* ports);
// 2 for a single point, 1 for a form that is not two points or whose points coincide, 3 rising,
// 4 falling, 5 horizontal.
int acdBunkiPortClassifyForm(const tagACD_BunkiPort& port);
bool acdBunkiPortMatchesPattern(const ACD_CBunkiSrcRun* run, const tagACD_BunkiPort& port, const ACD_CBkPattern& p,
                                int strict);
// Writes the element's attribute block to its port figure (1), or 0 for a free point.
int acdBunkiPortSendAttr(const tagACD_BunkiPort& port);
bool acdBunkiPortIsVertOrAway(const ACD_CBunkiSrcRun* run, const tagACD_BunkiPort& port);
void acdBunkiTargetHighlight(tagACD_BunkiTarget* t, uint32_t mode);
bool acdBunkiTargetIsAlive(const tagACD_BunkiTarget& t);
bool acdBunkiTargetHasNode(const tagACD_BunkiTarget& t, B_FigNode* node);
uint32_t acdBunkiTargetsPatternFlags(const std::vector<tagACD_BunkiTarget>& list);
uint8_t acdBunkiTargetsKindFlags(const std::vector<tagACD_BunkiTarget>& list);
void acdBunkiTargetsClear(std::vector<tagACD_BunkiTarget>* list);
