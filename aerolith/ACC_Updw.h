// Rise/drop line data: the combined settings that step 504 of the rise/drop command edits, the
// direction code shared by the marker and arrow panels, the conversion between the combined
// record and the marker and arrow halves, and the storing of both halves in the host.
// The halves and the stored record are the host's (agb_updn.h); their defaults are set where
// they are declared.
#pragma once
#include <cstdint>

#include "agb_updn.h"

// Combined settings of the manual rise/drop step.
struct tagACC_UpdnLineData {
  uint32_t shown = 0;            // arrow shown: 0 "有り", 1 "無し"
  double length = 20.0;
  uint32_t order = 1;            // 1 left to right
  uint32_t horizontal = 1;       // horizontal line shown
  uint32_t bodyColour = AGB_COLOR_DEFAULT;
  int16_t bodyWidth = agbLineWidthMm(0.3);
  uint32_t tipColourSame = 1;
  uint32_t tipWidthSame = 1;
  uint32_t tipColour = AGB_COLOR_DEFAULT;
  int16_t tipWidth = agbLineWidthMm(0.1);
  double spacing = 5.0;
  uint32_t leadColour = AGB_COLOR_DEFAULT;
  int16_t leadWidth = agbLineWidthMm(0.1);
  uint32_t direction = 0;        // direction code 0..7
};

// The three flags of a direction code: even (bit 0 clear), bit 1 and bit 2; a code outside 0..7
// has every flag clear.
void accUpdnSplitDirection(int32_t direction, int32_t* even, int32_t* bit1, int32_t* bit2);
int32_t accUpdnJoinDirection(int32_t even, int32_t bit1, int32_t bit2);

// The marker half of the combined record; returns the even flag of the direction.
int32_t accUpdnLineToMarker(const tagACC_UpdnLineData* line, tagACD_CUp_DownSetting* marker);
// The arrow half of the combined record.
void accUpdnLineToArrow(const tagACC_UpdnLineData* line, tagACD_UpDownArrowSetting* arrow);
// Merge one half into the combined record and store both halves in the host.
void accUpdnStoreArrowSetting(tagACC_UpdnLineData* line, const tagACD_UpDownArrowSetting* arrow);
void accUpdnStoreMarkerSetting(tagACC_UpdnLineData* line, const tagACD_CUp_DownSetting* marker);

// ---- analysis of an existing rise/drop line -------------------------------------------------------
#include <string>
#include "figstore.h"
#include "forms.h"
#include "geomtypes.h"

// What the analysis finds of a rise/drop line (an arrow polyline, one or two lines and a text or
// sewage mark at the end) from any of its figures.
struct ACC_CUpdnLineInfo {
  B_FigNode* picked = nullptr;
  B_FigNode* top = nullptr;
  B_FigNode* group = nullptr;
  B_FigNode* arrow = nullptr;
  B_FigNode* line1 = nullptr;
  B_FigNode* line2 = nullptr;
  B_FigNode* textFig = nullptr;
  B_FigNode* member = nullptr;
  const void* attr = nullptr;
  tagRPT runStart{}, runEnd{};
  uint8_t memberSort = 2;        // 1 duct, 0 pipe, 2 no part member
  int32_t textColourOwn = 0;
  uint32_t textColour = AGB_COLOR_DEFAULT;
  std::string text;
  uint32_t lineColour = AGB_COLOR_DEFAULT;
  int16_t lineWidth = 0;
  uint32_t arrowColour = AGB_COLOR_DEFAULT;
  int16_t arrowWidth = 0;
  uint32_t hasArrow = 0;
  int32_t quadrant = 0;
  int32_t upward = 0;
  tagRPT base{}, tip{};
  B_FigNode* outArrow = nullptr;
  B_FigNode* outOther = nullptr;
  B_FigNode* outLine2 = nullptr;
  B_FigNode* outPicked = nullptr;
  void Reset() { *this = ACC_CUpdnLineInfo{}; }
};

// 1 when the picked figure belongs to a rise/drop line that could be analysed. A line drawn
// without its link and member (figures grouped by hand, or a single segment) is found through
// the member (or, failing that, another figure) at one of its line ends; `noText` 1 skips the
// size texts of that search.
int accUpdnLineAnalyze(ACC_CUpdnLineInfo* info, B_FigNode* picked, int noText);
// The analysed line carries its link to its member (the link attribute, or the member connection
// of its group or of the picked figure), rather than having been found through its line ends.
// Only such a line is rebuilt by the arrow change and the size change: a line found through its
// ends (a marker with its own lead, a line grouped by hand) holds its lead inside the group the
// rebuild replaces, so that the lead would be lost.
inline bool accUpdnLineIsLinked(const ACC_CUpdnLineInfo& info) {
  return info.attr || (info.group && bfigGetConnect(info.group, 7)) || (info.picked && bfigGetConnect(info.picked, 7));
}
// The chain of a line group from its first member: [arrow polyline] line1 [line2 text-or-mark].
int accUpdnMatchLineGroup(ACC_CUpdnLineInfo* info, B_FigNode* first);
// The chain of a top group drawn by hand from its first member: a lead-in figure (a point, a
// horizontal or vertical segment, a segment, or a polyline that is no arrowhead), then
// [arrow polyline] line1, optionally followed by [two circles] line2 [two circles] and the text
// or mark. Fills arrow, line1, line2 and textFig and answers 1 when it matches.
int accUpdnMatchTopGroup(ACC_CUpdnLineInfo* info, B_FigNode* first);
// The member at a line end of a rise/drop line drawn under `top` (a group or a segment): each
// line of it is looked at its two ends for a member, then for any other figure; null when none.
B_FigNode* accUpdnFindLineMember(ACC_CUpdnLineInfo* info, B_FigNode* top, int noText);
int accUpdnLineDerive(ACC_CUpdnLineInfo* info);
// A segment (kind 16) with the source's standard attributes from a segment, a horizontal
// segment (24) or a vertical segment (32); any other kind copies the attributes only.
void accUpdnMakeSegment(B_CFormVctPt* out, const B_CFormVctPt* in);
// A polyline (kind 56, default attributes, growth 1 and 10) holding the form's points.
void accUpdnCopyPolyline(B_CFormVctPt* out, const B_CFormVctPt* in);
