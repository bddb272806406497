// The canvas joints at the ports of a fan: a box with one port per case, facing +x at the
// origin, and what lies at that port. Each case checks the canvas's code, size and faces
// against the port and the 200 of its length, and what became of the duct that lay there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "acl_canvas.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class Canvas : public PartDrawing {
 protected:
  // The box stands at (0, y) so that the cases do not meet.
  B_FigNode* fan(const char* family, double w, double h, double y = 0) {
    B_FigNode* box = hs::fig::createFigure(sheet, 0x50120);
    FigPort p;
    p.pos = {0, y, 0};
    p.dir = {1, 0, 0};
    p.size[0] = w;
    p.size[1] = h;
    std::memcpy(p.family, family, std::min<size_t>(4, std::strlen(family)));
    hs::fig::data(box)->ports = {p};
    hs::fig::createFigure(sheet, FIG_KIND_PORT, box);
    return box;
  }
  static double faceX(B_FigNode* n, int i) { return hs::fig::data(n)->ports[static_cast<size_t>(i)].pos.x; }
};

struct Case {
  const char* name;
  const char* family;
  const char* duct;     // the straight joined at the port, null for an open port
  double ductEnd;       // its far end on the x axis
  double w, h;
  const char* canvas;   // null: no canvas
  double canvasEnd;     // the canvas's far face
  double ductStart;     // where the duct starts after the call (0: the duct is gone)
};

constexpr Case kCases[] = {
    {"rectangular duct cut back", "DDCT", "DDCTD01STT", 1000, 400, 300, "DDCTD01CVS", 200, 200},
    {"round duct cut back", "DSPI", "DSPID01STT", 1000, 250, 0, "DSPID01CVS", 200, 200},
    {"a duct of a canvas's length gives way", "DSPI", "DSPID01STT", 200, 250, 0, "DSPID01CVS", 200, 0},
    {"a shorter duct gives way", "DDCT", "DDCTD01STT", 150, 400, 300, "DDCTD01CVS", 150, 0},
    {"an open port", "DSPI", nullptr, 0, 250, 0, "DSPID01CVS", 200, 0},
    {"a pipe port takes none", "PIPE", nullptr, 0, 50, 0, nullptr, 0, 0},
};

TEST_F(Canvas, EachPortTakesItsCanvasOutOfTheDuctThatLiesThere) {
  double y = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    y += 1000;
    B_FigNode* box = fan(c.family, c.w, c.h, y);
    B_FigNode* duct = nullptr;
    if (c.duct) {
      duct = part(c.duct, {0, y, 0}, {c.ductEnd, y, 0}, static_cast<uint16_t>(c.w), static_cast<uint16_t>(c.h));
      ASSERT_TRUE(duct);
      zfigSetBziSetugoInfo(duct, 0, 0, nullptr, nullptr);
      zfigSetBziSetugoInfo(box, 0, 0, nullptr, nullptr);
      ASSERT_EQ(hs::fig::data(box)->ports[0].partner, duct->id);
    }
    tagACL_PairCanvas rec;
    rec.node = box;
    const int made = aclBziPairCanvasCreateAll(&rec, nullptr);
    if (!c.canvas) {
      EXPECT_EQ(made, 0);
      EXPECT_TRUE(rec.canvases.empty());
      continue;
    }
    ASSERT_EQ(made, 1);
    ASSERT_EQ(rec.canvases.size(), 1u);
    B_FigNode* cv = rec.canvases[0];
    char code[13] = {};
    ASSERT_EQ(zfigBziGetBziCode(cv, code), 1);
    EXPECT_STREQ(code, c.canvas);
    const FigData* d = hs::fig::data(cv);
    ASSERT_EQ(d->ports.size(), 2u);
    EXPECT_NEAR(faceX(cv, 0), 0, 1e-6);
    EXPECT_NEAR(faceX(cv, 1), c.canvasEnd, 1e-6);
    EXPECT_NEAR(d->ports[0].size[0], c.w, 1e-6);
    if (c.h > 0) { EXPECT_NEAR(d->ports[0].size[1], c.h, 1e-6); }
    EXPECT_EQ(d->ports[0].partner, box->id);
    EXPECT_EQ(hs::fig::data(box)->ports[0].partner, cv->id);
    if (c.ductStart > 0) {
      // The duct keeps its far part from the canvas's far face, joined to the canvas.
      ASSERT_EQ(rec.changed.size(), 1u);
      B_FigNode* rest = rec.changed[0];
      ASSERT_EQ(bfigIsAlive(rest), 1);
      EXPECT_NEAR(faceX(rest, 0), c.ductStart, 1e-6);
      EXPECT_NEAR(faceX(rest, 1), c.ductEnd, 1e-6);
      EXPECT_EQ(d->ports[1].partner, rest->id);
    } else {
      EXPECT_TRUE(rec.changed.empty());
      if (duct) { EXPECT_NE(bfigIsAlive(duct), 1); }
      EXPECT_EQ(d->ports[1].partner, 0u);
    }
  }
}

TEST_F(Canvas, NoComponentOrAPortAwayFromTheFormMakesNothing) {
  tagACL_PairCanvas rec;
  EXPECT_EQ(aclBziPairCanvasCreateAll(&rec, nullptr), 0);
  EXPECT_EQ(aclBziPairCanvasCreateAll(nullptr, nullptr), 0);
  B_FigNode* box = fan("DDCT", 400, 300);
  const tagRPT3 away[2] = {{50, 0, 0}, {250, 0, 0}};
  EXPECT_EQ(aclCreateCanvas(box, away, nullptr), nullptr);
  const tagRPT3 none[2] = {{0, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(aclCreateCanvas(box, none, nullptr), nullptr);
}

}  // namespace
