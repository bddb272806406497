// Figures entered one by one into the registration object: each live figure once; the entered
// figures are what is stored as the part.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "acl_compregist.h"
#include "bco_compbase.h"
#include "dao/jet.h"
#include "forms.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zco_comp.h"

namespace {

class CompRegistEntry : public PartDrawing {
 protected:
  B_FigNode* line(double x) {
    B_CFormVctPt form;
    form.SetDefault(16);
    form.Add({0, 0, 0});
    form.Add({x, 0, 0});
    return bobjCreate(sheet, 16, 5, &form, 0);
  }
  TempFolder dir{"hs_regentry"};
};

TEST_F(CompRegistEntry, EachLiveFigureOnceAndTheyAreStored) {
  ACL_CCompRegist reg;
  B_FigNode* a = line(100);
  B_FigNode* b = line(300);
  B_FigNode* gone = line(50);
  ASSERT_EQ(bobjDelete(gone, 0), 0);
  const struct {
    B_FigNode* fig;
    int want;
  } cases[] = {{a, 1}, {a, 0}, {nullptr, 0}, {gone, 0}, {b, 1}};
  for (const auto& c : cases) EXPECT_EQ(reg.FigNodeEntry(c.fig), c.want);
  EXPECT_EQ(reg.Figures().size(), 2u);
  const std::string file = dir.file("E.ncp");
  ASSERT_EQ(BCO_CComp::CreateFile(file.c_str(), 0, 0), 1);
  BCO_CompBase base;
  std::memset(&base, 0, sizeof base);
  std::snprintf(base.code, sizeof base.code, "%s", "A0A11%E");
  ASSERT_EQ(reg.ExecReqProc(file.c_str(), &base, tagRPT{0, 0}, 0, 0.0), 1);
  hs::dao::Database db;
  db.open(file, true);
  hs::dao::Recordset r(db);
  r.open(dbOpenSnapshot, "[部品]", 0);
  ASSERT_FALSE(r.isEOF());
  EXPECT_EQ(r.getField("部品コード").asText(), "A0A11%E");
  // The box of the two entered lines: 300 long.
  EXPECT_DOUBLE_EQ(r.getField("X2").asDouble() - r.getField("X1").asDouble(), 300.0);
}

}  // namespace
