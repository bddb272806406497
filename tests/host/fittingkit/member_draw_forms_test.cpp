// What a member draws of itself into forms (0xC0000025): its outline as it lies in its drawing,
// the same figures the static part request works out for the same record, appended to what the
// list holds; a member that is gone draws nothing.
#include <gtest/gtest.h>

#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "partengine.h"
#include "zco_compdisp.h"

namespace {

class MemberDrawForms : public PartDrawing {};

std::vector<std::vector<tagRPT3>> shapes(const B_CListForm& list) {
  std::vector<std::vector<tagRPT3>> out;
  for (B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n)) out.push_back(n->form->Points());
  return out;
}

TEST_F(MemberDrawForms, AMemberDrawsItsOutlineWhereItLies) {
  struct Case {
    const char* code;
    uint16_t w, h;
    uint8_t sysKind;
  } cases[] = {{"DDCTD01STT", 400, 300, 2}, {"DDCTDMP0VD", 400, 300, 2}, {"PIPEPSGP", 50, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, c.code, {1000, 500, 0}, {{3000, 500, 0}, {1000, 500, 1}});
    sizes(&attr, c.w, c.h, c.sysKind, 0);
    B_CListForm expected;
    ZFG_PreBziQuery q;
    q.parm = &rec;
    q.figTable = &expected;
    ASSERT_EQ(bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q), 0);
    zfigPrePointsFree(&q.points);
    B_FigNode* m = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(m);
    B_CListForm list;
    B_CFormVctPt before;
    before.Add({0, 0, 0});
    list.Entry(before);
    ZCO_DrawFormsRec r;
    r.sheet = sheet;
    r.forms = &list;
    ASSERT_EQ(bobjSend(m, ZCO_MSG_DRAW_FORMS, &r), 0);
    const auto drawn = shapes(list), want = shapes(expected);
    ASSERT_GT(want.size(), 0u);
    ASSERT_EQ(drawn.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(drawn[i + 1].size(), want[i].size());
      for (size_t k = 0; k < want[i].size(); ++k) {
        EXPECT_NEAR(drawn[i + 1][k].x, want[i][k].x, 1e-9);
        EXPECT_NEAR(drawn[i + 1][k].y, want[i][k].y, 1e-9);
      }
    }
    ASSERT_EQ(bobjDelete(m, 0), 0);
    B_CListForm none;
    r.forms = &none;
    EXPECT_NE(bobjSend(m, ZCO_MSG_DRAW_FORMS, &r), 0);
    EXPECT_EQ(none.GetEntryNum(), 0u);
  }
}

}  // namespace
