// The figure classification of a component: written and read through its record, the class
// names kept; a number other than 1 or 2, or a figure that is no component, is refused.
#include <gtest/gtest.h>

#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "host_test.h"
#include "zco_compattr.h"
#include "zco_figbunrui.h"
#include "zco_makecomp.h"

namespace {

class FigBunrui : public HostTest {
 protected:
  B_FigNode* line() {
    B_CFormVctPt f;
    f.SetDefault(56);
    f.closed = 0;
    f.Add({0, 0, 0});
    f.Add({100, 0, 0});
    return bobjCreate(hs::fig::currentDrawing()->firstSheet, 56, 5, &f, 1);
  }
};

TEST_F(FigBunrui, TheClassificationNumberIsTheComponentsMark) {
  ZCO_MakeCompRec rec;
  rec.figures = {line()};
  B_FigNode* comp = bobjCreate(hs::fig::currentDrawing()->firstSheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  ASSERT_TRUE(comp);
  ZCO_FigBunruiAttr r;
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_BUNRUI_GET, &r), 0);
  EXPECT_EQ(r.b[3], 0);
  for (uint8_t n : {1, 2}) {
    r.b[3] = n;
    ASSERT_EQ(bobjSend(comp, ZCO_MSG_BUNRUI_SET, &r), 0);
    ZCO_FigBunruiAttr back;
    back.b[0] = 9;
    ASSERT_EQ(bobjSend(comp, ZCO_MSG_BUNRUI_GET, &back), 0);
    EXPECT_EQ(back.b[3], n);
    EXPECT_EQ(back.b[0], 0);
    ZCO_CompClass cls{};
    ASSERT_EQ(bobjSend(comp, ZCO_MSG_CLASS_GET, &cls), 0);
    EXPECT_EQ(cls.mark, n);
  }
  for (uint8_t n : {0, 3}) {
    r.b[3] = n;
    EXPECT_EQ(bobjSend(comp, ZCO_MSG_BUNRUI_SET, &r), FIG_MSG_REFUSED) << int(n);
  }
  r.b[3] = 1;
  EXPECT_EQ(bobjSend(line(), ZCO_MSG_BUNRUI_SET, &r), FIG_MSG_REFUSED);
}

}  // namespace
