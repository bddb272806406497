// The section rebuild of the section command: a section drawing turned into a section seen from
// another side through a hidden work drawing that plays the plan, the set-up of the new drawing
// from the old, its reference lines, the links between plan and section figures with the
// placement groups carried over, and the arrangement of the windows afterwards.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "bform.h"
#include "bgb_danmen.h"
#include "figstore.h"
#include "mfc/afxstr.h"

// ---- the rebuild --------------------------------------------------------------------------------
// The section seen from the side of the choice (1 right, 2 back, 3 left, 4 front): the given
// drawing when it is seen from there already, else a new section drawing (the old one is
// closed); null on failure. `out` names a figure of the drawing returned that lay in the middle
// of what the user saw, or null.
BGB_CZum* acmdDanmenChangeView(BGB_CZum* section, uint8_t choice, B_FigNode** out);
// Builds the new section drawing of kind `kind` from `section` (through a work drawing) and links
// it to `plan` (null: the section has none); null when it gives up.
BGB_CZum* acmdDanmenBuild(BGB_CZum* section, BGB_CZum* plan, B_FigNode** out, uint8_t choice, double cx, double cy,
                          double h, int drawCut, int32_t kind, double value, const tagRPT& p1, const tagRPT& p2,
                          const tagRPT& p3);
// Projects every figure of `source` that is shown somewhere into `target` (flag 0: a section into
// the work plan, 1: the work plan into the new section); `out`, when it names a source figure,
// becomes the figure made of it. 1 done, 0 a figure refused.
int acmdDanmenProject(BGB_CZum* source, BGB_CZum* target, int flag, B_FigNode** out);
// The reference point (t, o) in plan units of a section's kind for the window centre and the
// mean height.
tagRPT acmdDanmenRefPoint(const tagBGB_Danmen& section, double cx, double cy, double h);

// ---- links and placement groups ---------------------------------------------------------------
using ACD_DanmenLinkMap = std::map<uint16_t, uint16_t>;
using ACD_DanmenGroupMap = std::map<uint16_t, std::vector<uint8_t>>;
ACD_DanmenLinkMap acmdDanmenCollectLinks(BGB_CZum* zum);
ACD_DanmenGroupMap acmdDanmenCollectGroups(BGB_CZum* zum);
void acmdDanmenWriteGroup(B_FigNode* figure, const std::vector<uint8_t>& record, int16_t flags);
// m1: the old section's links, m2: the work drawing's after the section went into it, m3: the
// work drawing's after it went into the new section.
void acmdDanmenRelink(const ACD_DanmenLinkMap& m1, const ACD_DanmenLinkMap& m2, const ACD_DanmenLinkMap& m3,
                      BGB_CZum* plan, BGB_CZum* section);
void acmdDanmenRestoreGroups(const ACD_DanmenLinkMap& m2, const ACD_DanmenLinkMap& m3, const ACD_DanmenGroupMap& g,
                             BGB_CZum* section);
void acmdDanmenDropLinks(BGB_CZum* zum);

// ---- set-up of the new drawing -------------------------------------------------------------------
// Names the drawing after its file title (its whole title when it has no file) with the text of
// a section kind: "（正面断面）" ...
void acmdDanmenSetZumenName(BGB_CZum* zum, int32_t kind);
std::string acmdDanmenZumenName(const std::string& title, const std::string& path, int32_t kind);
// The per-sheet properties carried from the old section to the new, by sheet name.
struct tagACD_DanmenSheetInf {
  tagRPT basePt, basePtOffset;
  double civilAngle = 0;
  BGB_CSheet::FloorLevelInfo floorInfo;
  bool hasColor = false;   // else the sheet's colour is undefined and stays so
  uint32_t color = 0;
  bool ownScale = false;   // else the sheet goes with its drawing's scale
  double own1 = 1, own2 = 1;
  bool dispOn = true, editOn = true;
  std::string name;
};
using ACD_DanmenSheetMap = std::map<std::string, tagACD_DanmenSheetInf>;
ACD_DanmenSheetMap acmdDanmenCollectSheetInf(BGB_CZum* zum);
void acmdDanmenApplySheetInf(BGB_CZum* zum, const ACD_DanmenSheetMap& map);
// The layer table of `from` given to `to` without the reference groups (those another drawing
// brought in) and their layers.
void acmdDanmenCopyLayers(BGB_CZum* from, BGB_CZum* to);
// The grid settings of `from` given to `to`, with the layers of grid lines and tags as its system
// layers 4 and 5; a peculiar line width becomes the normal one.
void acmdDanmenCopyWickSettings(BGB_CZum* from, BGB_CZum* to);
// The name of a drawing's system layer 5 (the grid-line tags).
CString acmdDanmenGetSysLayer5Name(BGB_CZum* zum);
// An angle in degrees brought into [0, 360).
double acmdDanmenNormalAngle(double degrees);
// Page, scale, range, grid settings and sheets of `to` from `from`; the paper centred on the
// reference point for the choice.
void acmdDanmenSetupPage(BGB_CZum* from, BGB_CZum* to, const tagRPT& ref, uint8_t choice);

// The 3-D base points of a drawing's sheets by name, and writing them back.
using ACD_DanmenBaseMap = std::map<std::string, tagRPT3>;
ACD_DanmenBaseMap acmdDanmenCollectBases(BGB_CZum* zum);
void acmdDanmenApplyBases(BGB_CZum* zum, const ACD_DanmenBaseMap& bases);
// The 3-D base points of the new section's sheets for the side of the choice, from those of the
// old section's sheets of the same names, the old window's centre (cx, cy) and the mean depth h.
void acmdDanmenCalcBases(BGB_CZum* s, BGB_CZum* n, double cx, double cy, double h, uint8_t choice);

// ---- reference lines --------------------------------------------------------------------------------
// The kinds of the cut form: a segment across the plan's paper, or the endless line.
enum : uint32_t { ACD_DANMEN_CUT_SEG = 16, ACD_DANMEN_CUT_LINE = 17 };
// The cut of a section of kind `kind` (1 along x through p1, 2 along y through p1, 3 from p1 to
// p2) as a form on the plan: the segment between the crossings with the plan's paper border when
// p1 lies on the paper (running the way p1 to p2 runs), else the endless line, drawn solid and
// marked temporary. 1 done; 0 for no plan or form, another kind or a line without length.
int acmdDanmenCutLine(BGB_CZum* plan, int32_t kind, const tagRPT& p1, const tagRPT& p2, B_CForm* out);
// Selects every grid-line figure of the drawing (the active selection conditions kept through
// it): the selection's answer (1 some selected, 0 none), or -1 for a cut form that is neither a
// segment nor a line.
int acmdDanmenSelectWicks(BGB_CZum* zum, const B_CForm& cut);
// Positions of a point in the frame of a cut line whose origin is the foot of the reference point
// on the line: along the line (turned so that the reference point lies on its right), and
// across it.
double acmdDanmenAlongCut(const tagRSEG& cut, const tagRPT& ref, const tagRPT& pt);
double acmdDanmenAcrossCut(const tagRSEG& cut, const tagRPT& ref, const tagRPT& pt);
// The reference point of a section along a line: one unit toward the viewer from the foot of the
// plan's origin on the line, so that a plan point's place along the cut is its x in the section.
tagRPT acmdDanmenViewerSide(const tagBGB_Danmen& section);
// Level lines every 1000 drawing units across the paper of the new section of kind `kind`; 0 when
// a line could not be made.
int acmdDanmenLevelLines(BGB_CZum* section, int32_t kind);
// The plan's selected grid lines that the cut crosses, placed in the new section of kind `kind`
// where they cross it (`ref`: the reference point of a section along a line); 1 done, 0 when the
// selection cannot be read, a line could not be made or the kind is not 1 to 3.
int acmdDanmenCopyWicks(BGB_CZum* plan, const B_CForm& cut, BGB_CZum* section, int32_t kind, const tagRPT& ref,
                        uint8_t choice);

// Counts the open section drawings and those shown (not minimised); the only one shown is the
// one the section command takes without a pick.
void acmdDanmenCount();

// ---- windows ------------------------------------------------------------------------------------
int acmdDanmenArrangeWindows(BGB_CZum* plan, BGB_CZum* section, uint8_t choice, int planPresent,
                             const WINDOWPLACEMENT& saved);
void acmdDanmenMinimizeOthers(BGB_CZum* a, BGB_CZum* b, BGB_CZum* c);
int acmdDanmenZoomAll(int16_t zid, int16_t wid, int* clamped);
int acmdDanmenFigArea(BGB_CZum* zum, tagRAREA* area);
int acmdDanmenCenterFig(B_FigNode* figure, void* element, int16_t zid, int16_t wid, int mode);
