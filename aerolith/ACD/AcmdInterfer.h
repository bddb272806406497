// "interfer": the interference check of selected figures and its clouds.
#pragma once
#include <memory>
#include <vector>
#include "bform.h"
#include "figregion.h"
#include "figstore.h"
#include "stepkit.h"

// The layer of the check figures.
inline constexpr char kInterferLayer[] = "干渉チェック図形";

// A figure's shape: its outline in the three projections, as the figure gives it.
struct tagACD_InterferShape {
  tagACD_InterferShape();
  tagACD_InterferShape(const tagACD_InterferShape&) = delete;
  tagACD_InterferShape& operator=(const tagACD_InterferShape&) = delete;
  tagBFG_FigOutline rec;
  B_CAEAR<uint32_t> connected{2, 2};
  BFG_CRegionList plan, front, side;
};

// A crossing a kind shape need not be marked for: the kind shape's figure, the multi-piece
// figure and the index of its piece.
struct tagACD_InterferExempt {
  B_FigNode* kindFigure;
  B_FigNode* pieceFigure;
  int piece;
};

// One check: the shapes tested pairwise (first), the view, the clouds' attributes and switch, the
// areas of the clouds made, the shapes that only exempt (second) and the exempt pieces.
struct tagACD_InterferWork {
  explicit tagACD_InterferWork(BGB_CZum* view);
  std::vector<std::unique_ptr<tagACD_InterferShape>> first;
  BGB_CZum* view;
  B_CStdAttr cloudAttr;
  int cloudOn = 1;
  std::vector<tagRAREA> areas;
  std::vector<std::unique_ptr<tagACD_InterferShape>> second;
  std::vector<tagACD_InterferExempt> exempt;
};

int acmdInterferStepCheck(tagBCD_IF_Item* item);
int acmdInterferStepClear(tagBCD_IF_Item* item);
// The selection set-up of step 501: the pick mode kept and set to 0, the overlap conditions and
// the per-figure check installed. Returns 0.
int acmdInterferSelSetup(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Step 501's input check: 0 with two figures or more selected, BCD_CB_REFUSE with fewer (and at
// the phases 1100 and 1600), -1 when the selection cannot be read (it is freed).
int acmdInterferSelCount(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Per-figure check of the selection: 1 takes part in the check.
int acmdInterferFilter(B_FigNode* f, void* element);
std::unique_ptr<tagACD_InterferShape> acmdInterferShape(B_FigNode* f, uint8_t listFlag);
void acmdInterferAddPart(tagACD_InterferWork& w, B_FigNode* f);
void acmdInterferAddFigure(tagACD_InterferWork& w, B_FigNode* f);
// Frees the shapes of both lists.
void acmdInterferFreeShapes(tagACD_InterferWork& w);
void acmdInterferPairLoop(tagACD_InterferWork& w);
// 1 when the pair need not be tested: the one with an interference kind (i first) crosses the
// other only where shapes of the second list cover the crossing.
int acmdInterferKindPair(tagACD_InterferWork& w, const tagACD_InterferShape* i, const tagACD_InterferShape* j);
// 1 when every overlap of the kind shape with the other lies within a shape of the second list.
int acmdInterferElementCovered(tagACD_InterferWork& w, const tagACD_InterferShape& kind,
                               const tagACD_InterferShape& other);
// 1 when no piece of the multi-piece shape needs a test against the kind shape; the exempt pieces
// are recorded in the work record.
int acmdInterferPiecesCovered(tagACD_InterferWork& w, const tagACD_InterferShape& kind,
                              const tagACD_InterferShape& pieces);
// 1 when the figure can be checked against a kind shape: a live member (0x480, 0x500, 0x600 or
// 0x470 with its extension bits) that is neither isometric nor a twin tube.
int acmdInterferIsTarget(tagACD_InterferWork& w, B_FigNode* f);
B_FigNode* acmdInterferPlain(tagACD_InterferWork& w, const tagACD_InterferShape& p, const tagACD_InterferShape& q);
void acmdInterferPieces(tagACD_InterferWork& w, const tagACD_InterferShape& m, const tagACD_InterferShape& o);
// Widens the area by the overlap of the two regions, collecting the overlap pieces (polyline
// forms with the view's current attributes) when asked.
void acmdInterferClipExtent(tagACD_InterferWork& w, tagRAREA* area, const B_CEntRegion& r1, const B_CEntRegion& r2,
                            std::vector<B_CForm>* forms);
// One polyline form (kind 56, the view's current attributes) holding all points of the two forms,
// or of the forms of the array.
B_CForm* acmdInterferJoinForms(B_CForm* out, BGB_CZum* view, const B_CForm& a, const B_CForm& b);
B_CForm* acmdInterferFormFromArray(B_CForm* out, BGB_CZum* view, const std::vector<B_CForm>& forms);
// The cloud rectangle of an overlap area at view scale s: at least 500 s by 300 s, no side
// under a third of the other, grown by half about its centre. 0 when there is none.
int acmdInterferCloudRect(double s, tagRAREA* area);
// The line width of a cloud (mm) at a drawing scale 1:A.
double acmdInterferCloudWidth(double drawingScale);
int acmdInterferAreasMeet(const tagRAREA& a, const tagRAREA& b);
B_FigNode* acmdInterferMakeCloud(tagACD_InterferWork& w, const tagRAREA& area, B_FigNode* first, B_FigNode* second);
// A check figure step 502 deletes: a cloud, or a text or a polyline of colour 3 on the layer.
int acmdInterferIsCheckFigure(B_FigNode* f);
