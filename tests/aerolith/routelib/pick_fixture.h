// A drawing for the pick tests: parts made by the part engine in any direction (vertical ones
// included) and joined to what meets their ends.
#pragma once
#include "part_drawing.h"
#include "ventui.h"
#include "win32/win32_internal.h"

class PickDrawing : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    AGB_sCSys.SetAllLevels(1000);
  }
  void TearDown() override { hs::resetAll(); }
  // A part along s-e whose orientation point lies beside the start (so a vertical axis is fine),
  // joined to the members that meet its ends.
  B_FigNode* at(const char* code, tagRPT3 s, tagRPT3 e, uint16_t w, uint16_t h = 0, uint8_t sysKind = 0,
                int16_t usage = 0, bool join = true) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const bool vertical = s.x == e.x && s.y == e.y;
    const tagRPT3 orient = vertical ? tagRPT3{s.x + 1, s.y, s.z} : tagRPT3{s.x, s.y, s.z + 1};
    partRecord(&rec, &attr, zum, sheet, code, s, {e, orient});
    sizes(&attr, w, h, sysKind, usage);
    for (double& d : attr.refr1) d = 9.52;
    for (double& d : attr.refr2) d = 15.88;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (n && join) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    return n;
  }
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e, bool join = true) { return at("PIPEPSGP", s, e, 50, 0, 0, 0, join); }
  // An elbow between two lines that meet at the corner (made through the part engine).
  B_FigNode* fitting(const char* code, tagRPT3 corner, tagRPT3 a, tagRPT3 b, uint16_t w, uint8_t sysKind) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, corner, {a, b, {corner.x, corner.y, corner.z + 1}});
    sizes(&attr, w, w, sysKind, 0);
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (n) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    return n;
  }
};
