// The refrigerant branch object on a stand-in drawing: what it starts with and which fitting it
// makes for the refrigerant settings of its pipe's drawing.
#include <gtest/gtest.h>
#include <memory>
#include "ACC_ReibaiBranch.h"
#include "codekit.h"
#include "part_drawing.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

namespace {

class ReibaiBranchKind : public PartDrawing {
 protected:
  // A refrigerant pipe (usage row 5) on the drawing's first sheet.
  B_FigNode* refrigerantPipe() { return part("PIPEPSGP", {0, 0, 2600}, {3000, 0, 2600}, 20, 0, 0, 5); }
  ZGB_CReibai& settings() { return ZGB_sCSys.GetShoki(zum)->reibai; }
};

TEST_F(ReibaiBranchKind, NewBranchHasNoComponentFigureAndMakesATee) {
  auto branch = std::make_unique<ACC_CReibaiBranch>();
  EXPECT_TRUE(branch->compDisp.nodes.empty());
  EXPECT_EQ(branch->compDisp.curIndex, -1);
  EXPECT_EQ(branch->compDisp.GetCurNode(), nullptr);
  EXPECT_EQ(branch->leadPoint.x + branch->leadPoint.y + branch->leadPoint.z, 0);
  EXPECT_EQ(branch->lead[0].x + branch->lead[0].y + branch->lead[0].z, 0);

  // Even a drawing set to branch kits: a branch with no pipe has no settings to follow.
  settings().SetBunkiKbn(2);
  EXPECT_EQ(accReibaiBranchKind(branch.get()), ACC_REIBAI_BRANCH_TEE);
  EXPECT_EQ(accReibaiBranchKind(nullptr), ACC_REIBAI_BRANCH_TEE);
}

TEST_F(ReibaiBranchKind, FollowsTheBranchDivisionOfThePipesDrawing) {
  // A new drawing branches with the long tee.
  EXPECT_EQ(settings().GetBunkiKbn(), 0);

  B_FigNode* pipe = refrigerantPipe();
  ASSERT_NE(pipe, nullptr);
  ACC_CReibaiBranch branch;
  ASSERT_EQ(branch.part.SetNode(pipe), 1);
  EXPECT_EQ(accReibaiBranchKind(&branch), ACC_REIBAI_BRANCH_TEE);

  // The settings are read at each call, so a change made while the branch lives counts.
  const struct {
    uint8_t division;
    int kind;
  } cases[] = {{1, ACC_REIBAI_BRANCH_TEE}, {2, ACC_REIBAI_BRANCH_KIT}, {0, ACC_REIBAI_BRANCH_TEE},
               {3, ACC_REIBAI_BRANCH_TEE}, {255, ACC_REIBAI_BRANCH_TEE}};
  for (const auto& c : cases) {
    settings().SetBunkiKbn(c.division);
    EXPECT_EQ(accReibaiBranchKind(&branch), c.kind) << int(c.division);
  }

  // Without its pipe the branch no longer follows the drawing.
  settings().SetBunkiKbn(2);
  EXPECT_EQ(accReibaiBranchKind(&branch), ACC_REIBAI_BRANCH_KIT);
  branch.part.Clear();
  EXPECT_EQ(accReibaiBranchKind(&branch), ACC_REIBAI_BRANCH_TEE);
}

TEST_F(ReibaiBranchKind, DivisionLivesAtItsPlaceInTheSettingsBlockAndIsResetWithTheHost) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  settings().SetBunkiKbn(2);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(shoki)[ZGB_OFS_REIBAI], 2);
  hs::resetAll();
  EXPECT_EQ(ZGB_sCSys.GetShoki(hs::test::drawing())->reibai.GetBunkiKbn(), 0);
}

}  // namespace
