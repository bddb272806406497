// "bteijak": the standard-length division of one straight duct or pipe run.
#pragma once
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
class B_CListForm;
class B_CFormString;
class ACD_TeijakLenDlg;

// The division settings of one pick: the way of dividing (0, 1, 2; see acdTeijakCut), the end
// that moves (0 the run's first end, 1 its second), whether the pieces are laid from the run's
// second end, the standard length the last preview used and the one confirmed in the dialog
// (real units), and whether the lengths come from the pipe master.
struct tagACD_TeijakSet {
  int32_t mode = 0;
  int32_t movingEnd = 1;
  int32_t reverse = 0;
  int16_t lengthUsed = 0;
  int16_t dialogLength = 0;
  int32_t referMaster = 0;
};

// The division plan the preview works out and the execution carries out: the pieces from the
// division's start, the end figure that moves (null when none) and how far, the division's start
// and the end of its last piece, and the drawing of the picked member.
struct tagACD_TeijakPlan {
  std::vector<std::pair<tagRPT3, tagRPT3>> pieces;
  B_FigNode* moved = nullptr;
  tagRPT3 shift{};
  tagRPT3 start{};
  tagRPT3 lastEnd{};
  uint16_t zid = 0;
  bool valid = false;
};

// The preview of the picked member's run as the settings stand (laid from the second end with
// `reverse`): the pieces as lines into `preview`, their "<length>L" labels into `labels`, and the
// end fitting that moves in its new place; the run highlighted on the first preview of a pick.
// 0 done, -1 for a dead member or one without a run.
int acdTeijakDivide(B_FigNode* member, B_CListForm* preview, std::vector<B_CFormString>* labels, int reverse);
// The preview callback of the step: the engine's preview of the picked member drawn as the
// rubber band; -1 without a picked member or run, else 0.
int acmdBteijakPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The picked member's run (its straights and both end figures) drawn highlighted again
// (`restore` 0) or as it was (`restore` nonzero); nothing before the first preview of a pick or
// when the picked member is gone.
void acdTeijakHighlightRun(int restore);
// The standard-length dialog prepared for the member: the length (the one last confirmed for the
// member's kind, else the drawing's standard length), and the pipe-master box shown and set for
// pipes only. The member kind (acdTeijakMemberKind).
int acdTeijakPrepareDialog(ACD_TeijakLenDlg* dlg, B_FigNode* member);

// How a run of length `total` is cut at the standard length `unit` (both in sheet units) in one
// of the three ways of dividing: 0 whole pieces and a shorter last piece, the end kept; 1 whole
// pieces only, the last one reaching past the run's end (the end moves outwards); 2 whole pieces
// only, the rest left off (the end moves inwards, onto the start when not one whole piece fits).
// A rest of 0.0002 or less counts as none.
struct tagACD_TeijakCut {
  std::vector<double> pieces;   // the lengths, from the division's start
  double shift = 0;             // how far the run's far end moves along the run (outwards > 0)
};
tagACD_TeijakCut acdTeijakCut(double total, double unit, int mode);
// The same with the pipe master: `pieces` are the lengths the part engine cut the run into at
// the master's lengths, `table` the ten standard lengths of the pipe kind and size (mm, 0 none)
// and `unit` a millimetre in sheet units. A last piece that equals none of the table's lengths
// is kept in mode 0, made one first standard length (the end moves outwards) in mode 1 and left
// off (the end moves inwards) in mode 2.
tagACD_TeijakCut acdTeijakMasterCut(std::vector<double> pieces, const int16_t* table, double unit, int mode);
// The pipe kind whose master lengths a pipe kind takes: "PFLS" and "PFLW" those of "PFLG",
// "PFS2" and "PFW2" those of "PFL2", any other its own.
std::string acdTeijakMasterKind(const std::string& kind);

// The member kind of the division: 1 rectangular duct, 2 round duct, 3 pipe (the only one that
// offers the pipe master), 0 other; from the usage group of the member.
int acdTeijakMemberKind(uint8_t usageGroup);

// 2-D point helpers: (a·q + b·p)/(a + b), q when a + b is 0; and a segment whose end is that
// point of its start and end.
tagRPT* acdPt2Divide(const tagRPT* p, tagRPT* out, const tagRPT* q, double a, double b);
tagRSEG* acdSeg2DivideEnd(const tagRSEG* seg, tagRSEG* out, double a, double b);
