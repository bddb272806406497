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
struct InterferShape {
  InterferShape();
  InterferShape(const InterferShape&) = delete;
  InterferShape& operator=(const InterferShape&) = delete;
  tagBFG_FigOutline rec;
  B_CAEAR<uint32_t> connected{2, 2};
  BFG_CRegionList plan, front, side;
};

// One check: the shapes tested pairwise (first), the shapes that only exempt (second), the
// view, the clouds' attributes and switch, and the areas of the clouds made.
struct InterferWork {
  explicit InterferWork(BGB_CZum* view);
  std::vector<std::unique_ptr<InterferShape>> first;
  BGB_CZum* view;
  B_CStdAttr cloudAttr;
  int cloudOn = 1;
  std::vector<tagRAREA> areas;
  std::vector<std::unique_ptr<InterferShape>> second;
};

int acmdInterferStepCheck(tagBCD_IF_Item* item);
int acmdInterferStepClear(tagBCD_IF_Item* item);
// Per-figure check of the selection: 1 takes part in the check.
int acmdInterferFilter(B_FigNode* f, void* element);
std::unique_ptr<InterferShape> acmdInterferShape(B_FigNode* f, uint8_t listFlag);
void acmdInterferAddPart(InterferWork& w, B_FigNode* f);
void acmdInterferAddFigure(InterferWork& w, B_FigNode* f);
void acmdInterferPairLoop(InterferWork& w);
B_FigNode* acmdInterferPlain(InterferWork& w, const InterferShape& p, const InterferShape& q);
void acmdInterferPieces(InterferWork& w, const InterferShape& m, const InterferShape& o);
// Widens the area by the overlap of the two regions, collecting the overlap pieces when asked.
void acmdInterferClipExtent(tagRAREA* area, const B_CEntRegion& r1, const B_CEntRegion& r2,
                            std::vector<std::vector<tagRPT>>* forms);
// The cloud rectangle of an overlap area at view scale s: at least 500 s by 300 s, no side
// under a third of the other, grown by half about its centre. 0 when there is none.
int acmdInterferCloudRect(double s, tagRAREA* area);
// The line width of a cloud (mm) at a drawing scale 1:A.
double acmdInterferCloudWidth(double drawingScale);
int acmdInterferAreasMeet(const tagRAREA& a, const tagRAREA& b);
B_FigNode* acmdInterferMakeCloud(InterferWork& w, const tagRAREA& area, B_FigNode* first, B_FigNode* second);
// A check figure step 502 deletes: a cloud, or a text or a polyline of colour 3 on the layer.
int acmdInterferIsCheckFigure(B_FigNode* f);
