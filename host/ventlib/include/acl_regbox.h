// The register box of part registration: the library part "A0100%REGBOX" (of the part file
// "Ass00001.ncp" in the common-data folder) that frames a registration drawing in six views. Its
// stored figures are its children: 0 its border, 1 its 3-D outline (kind 104), 2 the summary text
// (kind 112), 3 to 8 the regions of views 0 to 5 (closed polylines, kind 56) and 9 to 14 the base
// points of the views (kind 8). A drawing is a registration drawing while its registration flag
// (zgb_zumregist.h) of the current equipment kind is 1.
#pragma once
#include <cstdint>

#include "bform.h"
#include "framekit.h"
#include "geomtypes.h"

struct B_FigNode;

constexpr const char* ACL_REGBOX_CODE = "A0100%REGBOX";
constexpr const char* ACL_REGBOX_FILE = "Ass00001.ncp";
enum : int { ACL_REGBOX_VIEWS = 6, ACL_REGBOX_CHILD_REGION = 3, ACL_REGBOX_CHILD_BASE = 9 };
// Figure messages of a register box: its summary text written from a NUL-terminated text, and
// read into a B_CFormString (FIG_MSG_REFUSED for a figure that is no register box).
enum : uint32_t { ACL_REGBOX_MSG_TEXT_SET = 81, ACL_REGBOX_MSG_TEXT_GET = 0xC0000050u };

// Non-zero when the drawing of the window id is a registration drawing.
int aclThisZmnRegOK(int16_t zid);
// Non-zero when the figure is a living register box.
int aclIsRegBox(B_FigNode* figure);
// The first register box among the top-level figures of the drawing, or null.
B_FigNode* aclGetRegBox(int16_t zid);
// The frame's whole area (the box of its figures) as a region of type BENT_REGION_BOX; 0 for a
// figure that is no register box.
int aclGetRegBoxArea(B_FigNode* frame, B_CEntRegion* out);
// The figure of the frame polygon of view 0 to 5, or null.
B_FigNode* aclGetRegBoxView(B_FigNode* frame, int view);
// The selection area of view 0 to 5 (the box of its frame polygon); an empty region (no
// corners) when the view has none. 1 when the view has an area.
int aclGetSelArea(B_FigNode* frame, int view, B_CEntRegion* out);
// The frame's part area: the box around the areas of its six views; empty without any.
B_CEntRegion aclGetCompArea(B_FigNode* frame);
// The selection conditions of registration: every kind may be selected, no pick check.
void aclSetSelCnd();
// Keeps the host's selection conditions for its life and puts them back when it ends.
class ACL_CSelFigSave {
 public:
  ACL_CSelFigSave() : m_saved(BGB_sCSel) {}
  ~ACL_CSelFigSave() { BGB_sCSel = m_saved; }
  ACL_CSelFigSave(const ACL_CSelFigSave&) = delete;
  ACL_CSelFigSave& operator=(const ACL_CSelFigSave&) = delete;

 private:
  BGB_CSel m_saved;
};
// Centre lines through the point: in the view of the drawing's register box whose area holds
// the point, a horizontal and a vertical line across that area (closed off at its sides). The
// flag is the caller's (part registration 0, the equipment wizard 1). The number of lines drawn;
// 0 when the drawing has no register box or the point lies in none of its views.
int aclCenterLineDraw(const tagRPT& pt, int16_t zid, int flag);
