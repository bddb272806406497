// "rmnt": the bend radius (R) of parts already drawn. This header holds the layer under the
// command and its sheet: which part shapes carry an R and how, the conversion between a length
// and a curvature ratio (R over the part's reference size), reading a part's R and writing a new
// one through the part engine; and the command's step callbacks.
#pragma once
#include <cstdint>
#include <vector>

#include "ACC_PipeKind.h"
#include "figstore.h"
#include "stepkit.h"

struct B_FigNode;
struct B_FigElem;
struct B_CArc;

// Shape ids of the parts that carry an R, by the names the part engine's attribute dump gives them
// (the flexible pipe's is ID_PIPE_FLEX of the pipe kinds; the sheath pipe has no dump name).
enum : uint16_t {
  ID_DCT_ERUBO = 64,
  ID_DCT_T_BUNKI = 80,
  ID_DCT_TATE_BUNKI = 96,
  ID_DCT_ONEWAY_BUNKI = 112,
  ID_DCT_BUNKI = 128,
  ID_CDCT_ERUBO = 4128,
  ID_CDCT_FREE_ERUBO = 4384,
  ACD_SHAPE_SHEATH = 28768,
  ID_REIF_FLEX = 28752,
  ID_CDCT_FLEX = 4176,
  ID_CDCT_FREE_FLEX = 4432,
};
// The R group (sheet page) of a shape; -1 for a shape without an R.
int acmdRmntGroupOfShape(uint16_t shape);
// The shape id of a part (first word of its basic attributes); false when it has none.
bool acmdRmntShape(B_FigNode* node, uint16_t* shape);

int acmdRmntPortSize(B_FigNode* node, int port, int16_t* size);
// 2: two radii at the two ports given; 1: one radius; 0: the part's code, search record or
// shape is unknown.
int acmdRmntRadiusPorts(B_FigNode* node, int16_t* port1, int16_t* port2);
int acmdRmntReferenceSizes(B_FigNode* node, int16_t* size1, int16_t* size2);
// The numbers 1 and 2 beside the two radius ports of a two-radius branch piece, shown as one
// temporary display of the current drawing while the sheet is open; its handle, 0 for a part
// without two radius ports (nothing is shown).
BDP_HTEMP acmdRmntShowPortNumbers(B_FigNode* node);
// mode 1: lengths into ratios; other modes: ratios into lengths. r2 may be null.
int acmdRmntConvertR(B_FigNode* node, int mode, double* r1, double* r2);
int acmdRmntReadDuctR(B_FigNode* node, int curvature, double* r1, double* r2);
int acmdRmntReadPipeFlexR(B_FigNode* node, double* r);
int acmdRmntReadRefrigerantR(B_FigNode* node, double* r);
int acmdRmntReadFlexDuctR(B_FigNode* node, double* r);
// Rebuilds the part with one radius (r2 0: the part's only radius); 1 done or nothing to do
// (r1 0), 0 refused (logged).
int acmdRmntWritePartR(B_FigNode* node, double r1, double r2);

// Step 502: the bends picked on one flexible part (bend vertex k = the part's vertex k, the
// first inner one being 1); a bend picked twice is listed twice.
struct tagACD_RmntBendPick {
  B_FigNode* node = nullptr;
  std::vector<int32_t> vertices;
};
// The bend vertex that an arc rounds (walking past points in line beside the bend); 1 found.
int acmdRmntBendVertexOfArc(B_FigNode* node, const B_CArc& arc, int32_t* vertex);
// The bend vertex of a picked element when it is an arc that rounds a bend of the part; 1 found.
int acmdRmntBendVertexOfElement(const B_FigElem* elem, B_FigNode* node, int32_t* vertex);
// The common R of the picked bends of one group: 1 with the value when it can be given (one
// part, its bends keeping one radius or none), else 0.
int acmdRmntCommonRefrigerantBendR(double* r, const std::vector<tagACD_RmntBendPick>& list);
int acmdRmntCommonPipeFlexBendR(double* r, const std::vector<tagACD_RmntBendPick>& list);
int acmdRmntCommonFlexDuctBendR(double* r, const std::vector<tagACD_RmntBendPick>& list);
// Rebuilds the part with the radius at each listed bend.
void acmdRmntWriteBendR(const tagACD_RmntBendPick& pick, double r);
// The radius at the picked bends of every part listed, when r is above 0.
void acmdRmntApplyBendR(const std::vector<tagACD_RmntBendPick>& list, double r);

// The step callbacks of step 501.
int acmdRmntSelCondParts(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRmntCheckPart(B_FigNode* node, void* picked);
// The host selection sorted into the six part lists of the sheet's pages (L1 rectangular
// fittings, L2 those of the second list, L3 round elbows, L4 flexible and sheath pipes, L5
// refrigerant flexible pipes, L6 flexible ducts); 0 when the selection cannot be read.
int acmdRmntSortSelection(std::vector<B_FigNode*> (&lists)[6]);
int acmdRmntPartsStep(tagBCD_IF_Item* item);
// The step callbacks of step 502.
int acmdRmntSelCondBends(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRmntCheckBend(B_FigNode* node, void* picked);
// The host selection's figures with their picked bends: refrigerant flexible pipes, flexible
// and sheath pipes, flexible ducts.
void acmdRmntCollectBends(std::vector<tagACD_RmntBendPick>& refrigerant, std::vector<tagACD_RmntBendPick>& pipes,
                          std::vector<tagACD_RmntBendPick>& ducts);
int acmdRmntBendsStep(tagBCD_IF_Item* item);
