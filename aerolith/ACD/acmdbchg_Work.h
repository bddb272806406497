// The work record of the member replacement "bchange": the member being replaced and the part
// chosen for it, each described end by end (where its ends lie, their sizes, what the old ends are
// joined to), and the decision which old ends the new part must take over. The placement solver
// and the commit of the step work on the same record.
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CZum;
class B_CListForm;

// One end of the member before the replacement.
struct tagACD_BChgOldCtr {
  int16_t no = 0;           // the member's port number
  tagRVCT3 seg{};           // from the member's centre (or far end) to the end
  int16_t size1 = 0;        // width, round or pipe size
  int16_t size2 = 0;        // height
  uint8_t joint = 0xFF;     // joint kind, 0xFF not joined
  int16_t nbNo = 0;         // the neighbour's port number
  B_FigNode* nb = nullptr;  // the neighbour
  double slope = 0;         // the rise per plan length of the end (sloped pipe members)
};

// One end of the new part after its placement.
struct tagACD_BChgNewCtr {
  int16_t no = 0;
  tagRVCT3 seg{};
  int16_t size1 = 0;
  int16_t size2 = 0;
  uint8_t matched = 0xFF;   // the old end it takes over, 0xFF none
};

constexpr int ACD_BCHG_MAX_CTR = 4;
constexpr int ACD_BCHG_MAX_POINTS = 20;

// A member or a part, as the replacement compares them.
struct tagACD_BChgDesc {
  char code[14] = {};
  int16_t subKind = 0;      // the part-table entry's sub-kind (its search kind)
  int32_t baseIndex = 0;    // the end used as the placement base
  int32_t count = 0;        // ends described
  int32_t baseCount = 0;    // old: the part's own ends before an open end is added; new: candidates
  uint8_t form = 0;         // the entry's form code
  int16_t figKind = 0;      // the entry's figure-kind id
  // old member
  int32_t jointCount = 0;   // joined ends
  double branchAngle = 0;
  float sleeve = 0;
  int32_t reversedFirst = 0;
  int32_t zeroLetter = 0;
  // new part
  tagRPT3 dirs[ACD_BCHG_MAX_CTR] = {};
  int32_t previewPoints = 0;
  // old member
  tagACD_BChgOldCtr ctr[ACD_BCHG_MAX_CTR];
};

struct tagACD_BChgWork {
  B_FigNode* member = nullptr;
  tagRVCT3 axis{};          // the member's turning axis
  tagRPT3 up{};             // the top side of a rectangular duct or box (else +z)
  double branchAngle = 0;   // the new part's branch angle, the step of the placement turn
  double rotation = 0;      // the placement turn in degrees
  int32_t flip = 0;
  int32_t slope = 0;        // sloped pipe member
  int32_t section = 0;      // the section transform is in force
  double matrix[12] = {};   // the section transform (turn rows and moves)
  tagACD_BChgDesc oldDesc;
  tagACD_BChgDesc newDesc;
  tagRPT3 points[ACD_BCHG_MAX_POINTS] = {};
  int32_t pointCount = 0;
  double length = 0;
  int32_t cycle = 0;        // placement cycle 0..2
  float raise = 0;
  tagACD_BChgNewCtr newCtr[ACD_BCHG_MAX_CTR];
  int32_t placementInput = 0;
  int16_t marks[ACD_BCHG_MAX_CTR] = {};
  B_FigNode* throughDuct = nullptr;
  int32_t offset = 0;
};

// The step's work record.
tagACD_BChgWork& acmdBChgWork();

// Fills the old description from the member: 1 read, 0 the member is refused.
int acmdBChgReadMember(B_FigNode* member);
// The new description from the part code's entry: its sub-kind, form, ends and their directions
// in the part's own frame, and the branch angle. 1 set; 0 when the entry is missing or its sub-kind
// is 0 (the choice is refused).
int acmdBChgReadNewPart(const char* code);
// The inverse of the section view's turn for the member's drawing (identity on a plan), and the
// slope of each old end and the old branch angle measured in that frame.
void acmdBChgSectionTransform();
void acmdBChgMeasureOld();
// A point or segment taken into the section frame (unchanged without a section).
tagRVCT3 acmdBChgToSection(const tagRVCT3& seg);
tagRVCT3 acmdBChgFromSection(const tagRVCT3& seg);

// Re-join marks and placement-input flag; always 1.
int acmdBChgDecideRejoin();
int acmdBChgSameSizeKinds(int a, int b);
int acmdBChgRoundDuctPair();
int acmdBChgTeeOrder(int variant, int32_t out[4]);
// The tee variant of the old and new figure-kind ids (1, 2 or 0).
int acmdBChgTeeVariant();

// The placement solver: mode 0 the first placement, 1 the next. 1 placed, 0 none found.
int acmdBChgPlace(int mode);
// The centred point of a three-way part between the first two old ends; true when computed.
bool acmdBChgCentrePoint(tagACD_BChgWork* rec, tagRPT3* out);
// The new part laid out at the placement: its path into the point list and its sizes; with
// preview 1 its outline entered into the list. 1 done, 0 refused.
int acmdBChgBuildNewFigure(int preview, B_CListForm* list);

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
// The rubber band of the placement input: the points the new part is made from at the current
// placement and its outline there; 0 shown, -1 nothing to show.
int acmdBChgPreviewCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
