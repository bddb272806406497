// The part engine's isometric members: a duct or pipe of a plan drawn again in an isometric
// drawing. bobjCreate(target sheet, member kind, ZFG_CREATE_AISOME, &record, 1) draws the source
// member's vector points (its axis) scaled, turned by the view's rotation, projected (zlm_aisome.h) about
// the base point and moved by the offset; the new member keeps the source's part code and its
// model points, answers 1 to the isometric member test (0xC00527E5) and has no joints.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;

constexpr uint32_t ZFG_CREATE_AISOME = 0x527E4;
// The attribute groups of an isometric member (read with the attribute query 0xC0052711): its
// model points, one per vertex of its drawn form (24 bytes each), and the view it was drawn in.
constexpr uint32_t ZFG_AISOME_MODEL_ATTR = 1307;
constexpr uint32_t ZFG_AISOME_PARAM_ATTR = 1306;
struct ZBA_AisomeParam {
  int32_t right;          // 0: right angle (degrees)
  int32_t left;           // 4: left angle
  double base[3];         // 8
  double scale[3];        // 32
  double rotation;        // 56: the view's rotation
};
static_assert(sizeof(ZBA_AisomeParam) == 64 && offsetof(ZBA_AisomeParam, rotation) == 56);

struct tagZFG_AisomeCreateParm {
  double right = 30, left = 30, rotation = 45;
  tagRPT3 base{};
  double scaleX = 1, scaleY = 1, scaleZ = 1, fittingScale = 0.8;
  BGB_CSheet* sheet = nullptr;      // target sheet
  double offsetX = 0, offsetY = 0;
  B_FigNode* member = nullptr;      // the source member
  B_CFormVctPt* form = nullptr;     // copy of the source member's vector form
  int32_t reserved = 0;
};
static_assert(offsetof(tagZFG_AisomeCreateParm, base) == 24 && offsetof(tagZFG_AisomeCreateParm, scaleX) == 48 &&
              offsetof(tagZFG_AisomeCreateParm, sheet) == 80);

// The drawn point of a model point under the record's view (rotation, scales, projection, offset).
tagRPT3 zfgAisomeDrawnPoint(const tagZFG_AisomeCreateParm& r, const tagRPT3& model);

// Redraws an isometric member with these drawn points (its joint-vector display rebuilt, an end
// moved to meet the member it is joined to in the plan); recorded for undo. 1 done, 0 for a
// figure that is no isometric member or points outside the drawing.
int zfgAisomeSetForm(B_FigNode* member, const std::vector<tagRPT3>& drawn);
