// The working drawing of part registration ("subentry") and its registration frame: the drawing
// made and set up for registration, the frame drawn at its origin, the registration record
// stored on the frame and read back, the checks before registering, and the views of the frame.
#pragma once
#include <cstdint>
#include <vector>

#include "acd_enty.h"
#include "bform.h"
#include "geomtypes.h"
#include "zco_areacheck.h"

struct B_FigNode;

// The frame record: the alternate attribute of the frame that carries the registration record.
constexpr uint32_t ACD_SUBENTRY_FRAME_ATTR = 1284;
constexpr uint32_t ACD_SUBENTRY_AREA_ATTR = ZCO_ALT_AREA_RADII;   // area-check radius and three words
constexpr uint32_t ACD_SUBENTRY_RESTRAIN_ATTR = 1286;   // the 12-byte restraint record
struct tagACD_SubEntryFrameRec {
  char userCode[24];
  double sizes[3];
  char name[41];
  char callCode[41];
  char libName[41];
  char prefix[6];
  uint8_t kind;
  char className[3][37];
  char libCode[15];
};
static_assert(sizeof(tagACD_SubEntryFrameRec) == 304);

// Keyed messages of the registration steps.
enum : uint32_t {
  ACD_SUBENTRY_MSG_NO_FRAME_DRAWN = 0x50040063,
  ACD_SUBENTRY_MSG_NO_FRAME = 0x50040064,
  ACD_SUBENTRY_MSG_FRAME_WRITE = 0x50040065,
  ACD_SUBENTRY_MSG_FILE_OPEN = 0x50040066,
  ACD_SUBENTRY_MSG_VIEW0_EMPTY = 0x50040067,
  ACD_SUBENTRY_MSG_LIB_ROWS = 0x50040068,
  ACD_SUBENTRY_MSG_NOT_REG_ZUM = 0x50040069,
  ACD_SUBENTRY_MSG_FRAME_EMPTY = 0x5004006A,
  ACD_SUBENTRY_MSG_NOT_PLACE_ZUM = 0x5004006D,
  ACD_SUBENTRY_MSG_NOT_LOADED = 0x50040037,
  ACD_SUBENTRY_MSG_CONFIRM = 0x50040084,
  ACD_SUBENTRY_MSG_CENTER_LINE = 0x50040108,
  ACD_SUBENTRY_MSG_NO_OUTLINE_FIGS = 0x500400AF,
  ACD_SUBENTRY_MSG_NO_REGION = 0x404BE,
  ACD_SUBENTRY_MSG_OUTLINE_OPEN = 0x50040109,
};

// A new drawing set up for registration with the frame at its origin carrying the record; the
// id of the drawing, 0 when it could not be made.
int16_t acmdSubEntryMakeWorkZum(ACD_CSubEntryBase* rec);
void acmdSubEntryPrepareZum(int16_t zid);
B_FigNode* acmdSubEntryDrawFrame(int16_t zid);
// The summary text of the frame into the text form; 1 done, 0 for no frame or no text.
class B_CFormString;
int acmdSubEntryFrameText(B_FigNode* frame, B_CFormString* text);
int acmdSubEntryFrameWrite(B_FigNode* frame, ACD_CSubEntryBase* rec);
int acmdSubEntryFrameRead(B_FigNode* frame, ACD_CSubEntryBase* rec);
int acmdSubEntryFrameToAux(B_FigNode* frame);
B_FigNode* acmdSubEntryFindFrame(int16_t zid, ACD_CSubEntryBase* rec);
int acmdSubEntryIsRegZum(int16_t zid);
int acmdSubEntryCheckZum(int16_t zid);
int acmdSubEntryCheckFrameFigs(int16_t zid, B_FigNode* frame, ACD_CSubEntryBase* rec);
int acmdIsRegBox(B_FigNode* figure);
int acmdSubEntryViewRegion(B_FigNode* frame, int view, B_CEntRegion* region);
int acmdSubEntryViewBasePt(B_FigNode* frame, int view, tagRPT* point);
// Takes the frames (and, for views 1 to 5, the port figures) out of the drawing's selection.
int acmdSubEntryDropFrameSel(int16_t zid, int view);
// Selects the figures lying wholly inside the region in the drawing; 1 when any was selected.
int acmdSubEntrySelectIn(int16_t zid, const B_CEntRegion& region);
// Finds the record's library among the registered libraries by its library code and derives
// its part and attribute files; 0 when the record has no library code.
int acmdSubEntryResolveLibrary(ACD_CSubEntryBase* rec);
// Removes the six view entries of the record's code from its part file; 0 when the part file
// cannot be opened.
int acmdSubEntryDeleteOld(ACD_CSubEntryBase* rec);
// Carries a figure by the current planar matrix (a plain figure, a part of the part engine or a
// placed unit); 0 when done.
int acmdSubEntryTransformFig(B_FigNode* figure);
// The number of figures selected in the drawing, counting no further than `wanted` (0 for a
// `wanted` of 0 or less), and in *frameSelected whether a registration frame is among them,
// itself or inside a selected figure; -1 when the selection cannot be read.
int acmdSubEntrySelCount(int16_t zid, int* frameSelected, int wanted);
// Appends the figures selected in the drawing to the list; 0 when the selection cannot be read.
int acmdSubEntryCollectSel(int16_t zid, std::vector<B_FigNode*>* out);
// Stretches the frame along x and y about the lower left corner of its part area, the figures
// of each view following the view's base point; 1 done (nothing happens for 0 and 0), 0 when
// the frame cannot be carried.
int acmdSubEntryScaleFrame(B_FigNode* frame, double fx, double fy);
// Copies the figures selected in the source drawing into the frame's view 0, the base point
// (bx, by) onto the view's base point, turned by the view's angle; a selected placed part goes
// into all six views as its projections (from the part file of the frame's library), its base
// point less (bx, by) in each view's axes. The frame grows first where the copies or the
// projections would not fit (100 to spare on each side). A registration frame in the selection
// is passed over. 1 done, 0 when the frame has no drawing or the selection cannot be read. The
// selection is freed.
int acmdSubEntryPlaceFigs(int16_t src, B_FigNode* frame, double bx, double by);
// The library part to put into the frame, chosen in the library dialog ("一括配置"): its code and
// part file, and the record given the part's code, classes, name and call code (and its library
// when it is a user library). 1 chosen, 0 cancelled or not in its library.
int acmdSubEntryLoadLibPart(CString* code, CString* partFile, ACD_CSubEntryBase* rec);
// The views of a library part drawn into the frame's views (the frame grows first where a view
// would not hold the part's projection; the plan view is the part as the display shows it, when
// one is given), and the record written onto the frame. 1 done.
class ZCO_CCompDisp;
struct BGB_CSheet;
// One view of the frame: its base point (zero, hasBase false, when the view has no base point
// figure), the angle it is seen at and its region (empty when it has none).
struct tagACD_SubEntryView {
  tagRPT base{0, 0};
  bool hasBase = false;
  double angle = 0;
  B_CEntRegion region;
};
// The six views of a frame; 1.
int acmdSubEntryFrameSides(B_FigNode* frame, tagACD_SubEntryView views[6]);
// The factors by which the frame must grow so that every view with a region holds the projection
// of the displayed part (twice its size about the view's base point); 1 at least each. 0 when
// the display holds no measurable part.
int acmdSubEntryFitFactors(ZCO_CCompDisp& disp, const tagACD_SubEntryView views[6], double* fx, double* fy);
// The same for a part placed in a drawing whose base point, less (ox, oy), goes to each view's
// base point as the view sees it: each view must hold twice the part's projection about that
// place. 0 for a figure that is no placed part.
int acmdSubEntryFitFactors(B_FigNode* part, const tagACD_SubEntryView views[6], double ox, double oy, double* fx,
                           double* fy);
// The six projections of a part into the frame's views of drawing `zid`: each view's face of the
// part (the part's outline turned as the view is seen gives its view code key) loaded from the
// part file with the part's sizes, and drawn at the view's base point plus the part's base point
// in the view's axes (less the offsets ox, oy), turned as the view lies. The plan view is the
// part as the display shows it, when a display holding it is given; without a display it is the
// part itself, copied to its place. 1 when any view was drawn, 0
// for a figure that is no part or a drawing without a sheet.
int acmdSubEntryPlaceViews(B_FigNode* part, double ox, double oy, int16_t zid,
                           const tagACD_SubEntryView views[6], ZCO_CCompDisp* disp, const char* partFile);
int acmdSubEntryPlacePart(B_FigNode* frame, ACD_CSubEntryBase* rec, const char* code, const char* partFile,
                          ZCO_CCompDisp* shown = nullptr);
double acmdCoordAngleSave();
void acmdCoordAngleRestore(double angle);
