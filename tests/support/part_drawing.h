// A drawing with parts made by the part engine and figures whose attribute groups a test fills.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bziattr.h"
#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "part_record.h"
#include "partengine.h"
#include "win32/win32.h"
#include "drawing_view.h"
#include "figure_maker.h"

class PartDrawing : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
  }

  // A part made by the part engine along a segment (the orientation point above the start).
  B_FigNode* part(const char* code, tagRPT3 s, tagRPT3 e, uint16_t w, uint16_t h = 0, uint8_t sysKind = 2,
                  int16_t usage = 0, uint32_t kind = FIG_KIND_MEMBER) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, s, {e, {s.x, s.y, s.z + 1}});
    sizes(&attr, w, h, sysKind, usage);
    return bobjCreate(sheet, kind, 6, &rec, 1);
  }
  // The system kind and its usage, and every size slot of ducts and pipes at w (and h).
  static void sizes(tagACD_BziAttrRec* attr, uint16_t w, uint16_t h, uint8_t sysKind, int16_t usage) {
    attr->sysKind = sysKind;
    attr->usage[sysKind] = usage;
    for (auto& p : attr->wh) p[0] = w, p[1] = h;
    for (auto& d : attr->dia) d = w;
    for (auto& p : attr->pipe) p = w;
  }
  B_FigNode* duct(tagRPT3 s, tagRPT3 e, uint16_t w = 400, uint16_t h = 300) {
    return part("DDCTD01STT", s, e, w, h);
  }
  // A plain polyline figure (kind 56) through the points, on the drawing's first sheet.
  B_FigNode* polyline(const std::vector<tagRPT3>& pts) {
    B_CFormVctPt form;
    form.SetDefault(56);
    for (const tagRPT3& p : pts) form.Add(p);
    return bobjCreate(sheet, 56, 5, &form, 0);
  }
  // A flexible duct of diameter w along a path (at most nineteen points), the orientation point
  // above its last point.
  B_FigNode* flexDuct(const std::vector<tagRPT3>& path, uint16_t w = 200) {
    if (path.size() < 2) return nullptr;
    std::vector<tagRPT3> pts(path.begin() + 1, path.end());
    pts.push_back({path.back().x, path.back().y, path.back().z + 1});
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", path.front(), pts);
    sizes(&attr, w, 0, 3, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // Hands a member a new form (start, axis points, orientation point) with the part message
  // 0x50001; its answer (0 when the member was made again there).
  static int newForm(B_FigNode* n, const std::vector<tagRPT3>& pts) {
    B_CFormVctPt form;
    for (const tagRPT3& p : pts) form.Add(p);
    tagZFG_BziChgRec rec{};
    rec.fig = n;
    rec.mode = 3;
    rec.form = &form;
    return bobjSend(n, FIT_MSG_NEW_FORM, &rec);
  }

  // A plain figure of a kind whose groups the test writes.
  B_FigNode* figure(uint32_t kind = FIG_KIND_MEMBER) { return hs::test::makeFigure(sheet, kind); }
  template <class T>
  void put(B_FigNode* n, uint16_t group, const T& rec) {
    hs::test::setAttrGroup(n, group, bzaBlock(rec));
  }
  static ZBA_Basic basic(uint16_t kind) {
    ZBA_Basic b{};
    b.kind = kind;
    return b;
  }

  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};
