// The route command's static records: the route state, the run record of the point-input step
// with its four member records, the creator context, and the work record of the
// member-connection step. They last as long as the library and are shared, without locks, by
// every route source on the host's user-interface thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include "bliCAEAR.h"
#include "figstore.h"
#include "geomtypes.h"

class B_CListForm;
class Z_COmitBziGetLinkAttr;
class ZBO_CBokiGroupArray;
class ZFG_CHGroupAttInf;
class ACD_ROT1;
class ZGB_CSys;
struct ZGB_CShoki;
struct tagBCD_PickRec;

// Temporary heap object of the run record (deleted after every dispatch).
class ACD_CRouteTempObj {
 public:
  virtual ~ACD_CRouteTempObj() = default;
};

// Run kinds of the route panel.
enum : uint8_t {
  ACD_RUN_RECT = 0,    // "角ダクト"
  ACD_RUN_ROUND = 1,   // "丸ダクト"
  ACD_RUN_PIPE = 2,    // "配管"
  ACD_RUN_DRAIN = 3,   // "ドレネジ"
  ACD_RUN_REFR = 4,    // "冷媒管"
};

// Size of a run end or of a run (24 bytes): width and height, or diameter / nominal size and 0;
// for a refrigerant run the two doubles are the gas and liquid diameters. Creators take it by
// pointer and rewrite it to the sizes the fitting really has.
struct tagACD_RouteSize {
  int16_t size1 = 0;
  int16_t size2 = 0;
  int32_t reserved4 = 0;
  union {             // refrigerant: gas (first) diameter
    double sizeA = 0;
    double gas;
  };
  union {             // refrigerant: liquid (second) diameter
    double sizeB = 0;
    double liquid;
  };
};
static_assert(sizeof(tagACD_RouteSize) == 24);
static_assert(offsetof(tagACD_RouteSize, size2) == 2 && offsetof(tagACD_RouteSize, sizeA) == 8 &&
              offsetof(tagACD_RouteSize, sizeB) == 16);

// One end of a run: a picked member or a free point. Everything is zero or null after
// initialisation except the eight fitting permissions, which are 1.
struct tagACD_RootMember {
  B_FigNode* node = nullptr;      // the member, null for a free point
  BGB_CSheet* sheet = nullptr;    // the member's sheet (the pick's sheet for a free point)
  tagRVCT3 seg;                   // the member's axis oriented toward the pick
  tagRVCT3 seg2;                  // the same axis the other way; written together with seg
  tagRPT3 further;                // a further point of the member
  tagRPT3 orient;                 // unit vector at right angles to the member in its plane
  tagRPT3 offsetPt;               // a point of the member that the side handlers use
  tagRPT3 faceAxis;               // turn axis left by the re-layout for a turn on a member face
  tagACD_RouteSize size;          // the member's own size
  tagACD_RouteSize runSize;       // the run's size at this end (a vertical end: from the panel)
  uint8_t runKind = 0;            // 0..4, 255 none
  uint8_t state = 0;              // how the member was read (2, 3: level taken / flag set)
  tagRPT3 bendPt;                 // outline point usable as the end handlers' reference point
  uint8_t meeting = 0;            // ACD_END_...: 1 end, 2 side, 3..6 other meetings
  tagRVCT3 figAxis;               // the member figure's own axis
  uint8_t joint1 = 0;             // 1 = the end lies at the start of the member's axis
  uint8_t sysKind = 0;            // 0 piping, 2 rectangular, 3 round, 255 none
  uint8_t usageCategory = 0;
  int16_t usage = 0;              // -1 none
  uint8_t continuation = 0;       // build direction at this end
  int32_t permit[8] = {1, 1, 1, 1, 1, 1, 1, 1};   // two sets of four nominal-pair permissions
  int32_t alternation = 0;        // machine-room alternation taken for this end
  ZFG_CHGroupAttInf* groupAttr = nullptr;   // hidden-group attribute information
};
static_assert(offsetof(tagACD_RootMember, node) == 0);

// The route state.
struct tagACD_RootData {
  int32_t startCode;
  B_FigNode* startMember;
  int32_t sideAlternation;
  tagACD_RouteSize startSize;
  tagRVCT3 lastSeg;
  uint8_t patternKeyFlag;
  uint8_t patternCounter;
  uint8_t supportFlag;
  uint8_t memberKeyToggle;
  uint8_t secondAlternation;
  uint8_t routeMode;          // 0 none pending, 8 level trial, ...
  uint8_t segValid;
  uint8_t relayoutFlag;
  int32_t relayoutWord;
  uint8_t annotationToggle;
  uint8_t runStart;
  tagRPT3 relayoutPts[2];
  uint8_t relayoutKind;
  uint8_t relayoutBytes[2];
  tagRPT3 moveVec;
  tagRPT3 relayoutPt;
  double relayoutD;
  uint8_t relayoutB[2];
  double relayoutD2[2];
  tagRVCT3 upAxis;            // vertical reference of every creator; the engine's reference segment
  tagRPT3 relayoutPts2[2];
  uint8_t slopeLock;
  uint8_t faceFlag;
  uint8_t faceRec[2][32];
  B_FigNode* curStraight;     // last straight piece made or rebuilt at the run's end; the
                              // end-connection builders and the rectangular handlers keep the
                              // joint member they rebuilt (or the end's member) here too
  uint8_t trackBytes[2];
  uint8_t patternChoice[4];   // 2, 2, 0, 0 at load
  uint8_t patternSelector;
  uint8_t patternFlags[4];
  // Shared by the fitting creators with the route step.
  uint8_t runForward;         // 1 when the two run lines come in the fitting's own order
  int16_t jointSize;          // size at which joint families are switched, -1 none
  int16_t screwedMaxSize[9];  // largest and smallest size of the screwed-joint fittings,
  int16_t screwedMinSize[9];  // by fitting kind 1 to 9
  uint8_t buildFromStart;     // 0: the straight creators build from the stretch's end
  uint8_t flexible;
  B_CAEAR<tagRPT3>* pieceArray;
  char flexCode[15];
  uint8_t offsetPatternSeen;
  uint8_t reverseLayout;      // 1 while the re-layout lays the run the other way
  uint8_t prepSuppress;
  uint8_t pipeEndToggle[2];
  uint8_t altArmed;
  uint8_t altSide, altSideMirror;
  int32_t altDone;
  int32_t altRequest;
  int32_t sameLevel;
  double relayoutD3[2];
  int32_t sizeChanged;
  int32_t levelChanged;
  int32_t swapFlag;
  int16_t curSize[2];
  int16_t rememberedSize[2];
  int16_t createdSize[2];
  double trialLevel;
  double newLevel;
  double pickLevel;
  struct Slope {
    int32_t dir;              // -1 none, 0 none, 1 up, 2 down
    int16_t den;
    double value;
  } usedSlope, panelSlope, sectionSlope;
  int32_t slopeOverride;
  uint8_t relayoutByte;
  int32_t transitionRefresh;
  int16_t pendingTee;         // -1 at load
  // Kept by the segment engine: the reference normal that goes with the reference segment (the
  // up axis above: the engine measures every turn against it, so a level run stands at right
  // angles to it and a riser along it; lastSeg is only the segment last laid, which the point
  // step clears after each segment), the re-layout's hold flag (slopes are not flattened for the turn), the
  // family-3 refresh byte set by the point step, and the form bookkeeping of the height-change
  // classification.
  tagRPT3 refNormal;
  uint8_t relayoutHold;
  uint8_t family3Refresh;
  uint8_t forcedForm;         // 0 automatic; 1, 2, 3 chosen on the panel
  uint8_t formLock;           // 1 = the form chosen earlier holds
  uint8_t lockedForm;
  uint8_t elbowRetry;         // 1 = the level-leg handlers rerun their upper elbow as a trial
  // Kept by the end-connection builders: the outline flag (1 = the end's outline point may
  // serve as reference point, and the end's outline is drawn), the route direction flag and
  // the leg-order flags of a replaced fitting (ducts, pipes).
  uint8_t outlineFlag;
  uint8_t routeDir;
  uint8_t legOrder[2];
  // Kept by the segment end builder and the rectangular handlers: the side of the run (0 none,
  // 1 left, 2 right) and the segment the handlers leave in the preview modes (the rectangular end
  // handlers measure their turn from it).
  int32_t runSide;
  tagRVCT3 previewSeg;
  // Kept by the segment dispatcher: the built flag (1 before the hand-off, 0 when the turn falls
  // in a window that builds nothing), the copy of the size record for the builders and the
  // slope-locked flag (1 while the panel shows a slope taken from the member). The dispatcher's
  // run state is the start code: 0 while the run's start is free and no segment is built.
  uint8_t builtFlag;
  tagACD_RouteSize sizeCopy;
  int32_t slopeLocked;
  // Kept by the re-layout of the run being drawn (the pattern, the variant counters and the
  // pending corrections of its attempts live in the re-layout fields above).
  uint8_t legCase;            // the side-end leg's case (0 none, 1 to 5), read by the re-layout
  uint8_t portConfirm;        // 1 after the user confirmed the connection at an equipment port
  uint8_t forcedOffset;       // 1 makes the next attempt lay the ends as an offset
  uint8_t legInProgress[2];   // set while the legs of an attempt are built
  int32_t socketDone;         // 1 when the collinear fallback joined the ends with a socket
  int16_t relayoutWidth;      // the working size's width during a layout, -1 between layouts
  uint8_t pipeLinkValue;      // pipe-link value of a start beside a member (machine-room mode)
  uint8_t machineRoomValue;   // non-zero when the machine-room rise may re-level the far end
};

// The run record of the point-input step.
struct tagACD_RootRun {
  int32_t panelOpen;
  int32_t runKindKept;        // -1 none
  int32_t levelRefKept;       // -1 none
  double stdLength;           // standard length of the last straight run
  double memberLevel;
  uint8_t straightCont;       // the run continues the straight piece it starts on
  uint8_t secondCreator;
  tagRVCT3 startSeg;
  tagRPT3 orient;
  B_FigNode* firstMemberNode;
  B_FigNode* trackNode;
  tagRVCT3 curSeg;
  int32_t counterWord;
  B_FigNode* rebuiltJoint;
  intptr_t tempDisp1;
  B_CListForm* list1;
  uint8_t choiceKey;
  tagACD_RootMember member[4];
  B_FigNode* machineRoomNode;
  B_FigNode* retryNode;
  B_FigNode* retryNodeCopy;
  int32_t classWord;
  uint8_t bendClass;          // 0 level, 1/2 45 degrees, 3/4 other, 5/6 vertical
  uint8_t levelDir;           // 0 rising, 1 falling, 2 none
  uint8_t altStep;            // 0..2
  int32_t prevPlanKind;
  double trialPts[2];
  intptr_t tempDisp2;
  B_CListForm* list2;
  uint8_t startTaken;
  uint8_t levelKeep;
  uint8_t dispatcherByte;
  int32_t active;
  int16_t syncZid;
  tagRPT3 curPoint;
  int16_t runZid;
  int16_t secondZid;
  double startLevel;
  int16_t startSize[2];
  int32_t moved;
  int16_t dryRun;
  int32_t hiddenSection;
  ACD_CRouteTempObj* groups[2];   // deleted and cleared after every dispatch
  int32_t supportWords[2];
  uint8_t supportBytes[6];    // 1 each at load
  int32_t supportFlagWord;
  int32_t cancelFlags[2];
  double savedPick[2];
  double holdBase[2];
  double pickLevel;
  int32_t startCodeKept;
  int32_t machineRoomLevel, machineRoomSupport;
  // Kept by the segment engine and the route library.
  double sectionLevel;        // level kept for a section sheet
  int32_t sectionLevelFlag;
  uint8_t runExtended;        // 1 when the last piece extended or trimmed the run to the pick
  uint8_t noSide;             // when set, the first segment gets no side choice
  B_FigNode* designMember;    // member connected in design mode
  B_FigNode* lastCreated;     // every creator stores the member it made here
  B_FigNode* relaidPiece[2];  // the first and the second new piece of a re-lay
  Z_COmitBziGetLinkAttr* omitLink;   // created on first use
  ZBO_CBokiGroupArray* bokiGroups;   // created on first use
  uint8_t endOfRun;           // rise/drop mode state, with the bend class, level direction and
  uint8_t fireDamper;         // alternation step above
  tagRPT lastRiseDropPlan;
  B_FigNode* hidden[2];       // hidden at commit when the end state is 2, then cleared
  int32_t zeroOffset;         // set by the level test of a run under way, cleared after dispatch
  tagRVCT3 lastSegment;       // the last segment laid, written by the run builders
  // Kept by the segment end builder and the turn handlers.
  uint8_t keepLine;           // 1 = the last segment is placed one length behind the segment
  int32_t levelHandBack;      // non-zero: a rectangular size change at an end hands the level back
  uint8_t cornerElbow;        // 1 = the last corner was a 90-degree elbow made for good
  tagRVCT3 lastCornerLeg;     // the incoming leg of the last corner made for good
  tagRPT3 lastCornerDir;      // the end's up vector at that corner
  int32_t noAlign;            // non-zero switches the straight handler's level alignment off
};

// Three pointers handed to every creator: the run record, the route state and the route panel.
struct tagACD_RootContext {
  tagACD_RootRun* run;
  tagACD_RootData* data;
  ACD_ROT1* panel;
};

// Work record of the member-connection step.
struct tagACD_RouteWork {
  double refPoint[2];
  intptr_t tempDisp1;
  B_CListForm* list1;
  intptr_t tempDisp2;
  B_CListForm* list2;
  uint8_t inputByte;
  uint8_t startByte;
  tagACD_RootMember member1;
  uint8_t member1Kind;
  tagACD_RootMember member2;
  uint8_t member2Kind;
  uint8_t hostKind;
  int16_t hostUsage;
  uint8_t stepKind;
  int16_t stepUsage;
  tagACD_RouteSize curSize;
  uint8_t sizeChanged;
  int32_t panelOpened;
  int32_t panelRunKind;       // -1 at load
  struct SizeSlot {
    int16_t sizes[6];         // width, height, two round-duct slots, two pipe slots
    double refr[4];           // gas, liquid, gas of sub-kind 16, liquid of sub-kind 17
  } slot1, slot2;
};

extern tagACD_RootData acmdRootData;
extern tagACD_RootRun acmdRootRun;
extern tagACD_RootContext acmdRootContext;
extern tagACD_RouteWork acmdRouteWork;

// Initialisers (run once at load; a test may run them again).
void acmdRouteEndInit(tagACD_RootMember* m);
void acmdRootDataInit(tagACD_RootData* d);
void acmdKikiWizWorkInit(tagACD_RootRun* r);
void acmdRouteWorkInit(tagACD_RouteWork* w);

// Save and restore of the host's current sizes (slot 1 and slot 2 of the work record).
void acmdRouteSaveSizes();
void acmdRouteSaveSizes2();
void acmdRouteRestoreSizes();
void acmdRouteRestoreSizes2();

// Of a's two segment ends and b's two, the pair nearest in plan is chosen; a record whose
// chosen end is its second segment's has its two segments exchanged.
void acmdRouteSwapNearEnds(tagACD_RootMember* a, tagACD_RootMember* b);
// True for run kinds 1, 2 and 3.
bool acmdRouteKindIsRoundOrPipe(int kind);

// The sheet that owns the pick's figure (its tagged owner link, else its founder's), and whether
// it is connected to `sheet`; 0 when the pick holds no figure.
int acmdRouteIsSheetLinked(ZGB_CSys* sys, BGB_CSheet* sheet, const tagBCD_PickRec* pick, int* reason);

// Puts a pick point (four 32-bit words and the point) and the window id pair of its drawing into
// the host's last-pick block, which the point step reads at a cancelled input.
void acmdSysSetLastPick(const int32_t word[4], double x, double y, int16_t zid, int16_t zid2);
