// A small drawing with every kind of data the database keeps, shared by the file and export tests.
#pragma once
#include <cstring>
#include <string>
#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"

// build() fills the store's current drawing and keeps pointers to three figures for the tests,
// null until it runs. The duct and elbow go on the first sheet, the label on the second, and each
// is touched once its data is filled in.
struct SampleDrawing {
  BGB_CZum* zum = nullptr;
  B_FigNode* duct = nullptr;
  B_FigNode* elbow = nullptr;
  B_FigNode* label = nullptr;

  static FigPort port(tagRPT3 pos, tagRPT3 dir, double w, double h) {
    FigPort p;
    p.pos = pos;
    p.dir = dir;
    // Only the first two sizes are given; the export test expects the other two as 0.
    p.size[0] = w;
    p.size[1] = h;
    std::memcpy(p.family, "JTMR", 4);
    p.joint = 2;
    return p;
  }

  void build() {
    zum = hs::fig::currentDrawing();
    zum->scaleDen = 100;
    BGB_CSheet* plan = zum->firstSheet;
    plan->name = "1階平面";
    plan->floorLevel = 3500;
    BGB_CSheet* sect = hs::fig::addSheet(zum, "断面");
    sect->flagA = true;
    sect->flagB = true;
    sect->own1 = 0.5;
    sect->own2 = 2;
    sect->grpId.w[2] = 77;
    hs::fig::layers(zum).push_back({12, "ﾀﾞｸﾄ", 5, 3, 0xFF00});

    hs::fig::createFigure(plan, 8);                       // deleted below: its id stays unused
    duct = hs::fig::createFigure(plan, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(duct);
    d.code = "DDCTD01STT";
    d.layer = 12;
    d.color = 0x123456;
    d.lineType = 3;
    d.lineWidth = 2;
    d.ports = {port({0, 0, 2800}, {-1, 0, 0}, 400, 300), port({2000, 0, 2800}, {1, 0, 0}, 400, 300)};
    d.attrs[1280] = {1, 2, 3, 4};
    d.attrs[1283] = std::vector<uint8_t>(48, 0x41);
    d.altAttrs[1312] = {9, 8, 7};
    // The duct's axis lives in this child, which has the duct as parent and no sheet; the elbow
    // carries its points itself.
    B_FigNode* path = hs::fig::createFigure(nullptr, FIG_KIND_PATH, duct);
    hs::fig::data(path)->points = {{0, 0, 2800}, {2000, 0, 2800}};
    hs::fig::touch(duct);

    elbow = hs::fig::createFigure(plan, FIG_KIND_MEMBER_600);
    FigData& e = *hs::fig::data(elbow);
    e.code = "DDCTD91S00";
    e.points = {{2000, 0, 2800}, {2300, 300, 2800}};
    e.ports = {port({2000, 0, 2800}, {-1, 0, 0}, 400, 300), port({2300, 300, 2800}, {0, 1, 0}, 400, 300)};
    hs::fig::touch(elbow);
    // Both ports lie at (2000, 0, 2800) and face opposite ways; the export lists each figure as
    // the other's partner.
    hs::fig::connect(duct, 1, elbow, 0);

    label = hs::fig::createFigure(sect, 0x50070);
    hs::fig::data(label)->text = "ｽﾄｯｸ分類 \"A\"";
    hs::fig::data(label)->points = {{100, 200, 0}};
    hs::fig::setFlags(label, 0x1000);
    hs::fig::touch(label);

    // Id 1 is the figure created first, so three top-level figures remain.
    bobjDelete(bfigNode(zum, 1), 0);
  }
};
