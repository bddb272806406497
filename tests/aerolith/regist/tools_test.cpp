// The part-library tools dialog "部品配置情報表示": its ten rows, the placement vectors of a
// placed part (2-D from its base point and axis ends, 3-D from a vector-point child), nothing
// shown without a part, the locked answer without a row, and the dialog open for the next tool.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "zco_compdisp.h"
#include "dialog_player.h"

namespace {

using A = hs::DialogAction;

using Ui = hs::test::ScriptedUser;

A act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class VctDebug : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    hs::setUiSession(&ui);
    parts_library::writeComponents(file, {{"A0111VEC", -100, -100, 100, 100, 50}}, {});
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    PartDrawing::TearDown();
  }
  B_FigNode* placed(const tagRPT& at, double angle) {
    ZCO_CCompDisp disp;
    if (!disp.SeqFileToNodeLink("A0111VEC", file.c_str())) return nullptr;
    return disp.DrawProc(sheet, at, angle);
  }
  Ui ui;
  TempFolder dir{"hs_vctdebug"};
  std::string file = dir.file("LIB.NCP");
};

TEST_F(VctDebug, ThePlacementVectorsOfAPlacedPart) {
  B_FigNode* part = placed({10, 20}, 0);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(ACD_CVctDebug::PlaceVectorText(part),
            "方向キー：0\n２次元配置情報点：\nベクトルＯＡ＝（ 1.00000, 0.00000 ）\nベクトルＯＢ＝（ 0.00000, 1.00000 ）\n"
            "３次元配置情報点：\n－\n\n");
  B_FigNode* turned = placed({0, 0}, 90);
  const std::string t = ACD_CVctDebug::PlaceVectorText(turned);
  EXPECT_NE(t.find("ベクトルＯＡ＝（ 0.00000, 1.00000 ）"), std::string::npos) << t;
  EXPECT_NE(t.find("ベクトルＯＢ＝（ -1.00000, 0.00000 ）"), std::string::npos) << t;
}

TEST_F(VctDebug, TheRowsRunFromTheListAndTheDialogStaysOpen) {
  // Without a row: locked; row 1 without a part: nothing; row 1 with a part: its vectors; the
  // check tool's file dialog cancelled: nothing; then Cancel.
  for (bool withPart : {false, true}) {
    ui.boxes.clear();
    ui.actions = {act(A::Press, IDOK), act(A::Set, IDC_VCTDEBUG_LIST, "配置基準ベクトル表示"), act(A::Press, IDOK),
                  act(A::Set, IDC_VCTDEBUG_LIST, "部品チェックツール"), act(A::Press, IDOK), act(A::Cancel),
                  act(A::Cancel)};
    ACD_CVctDebug dlg(nullptr);
    if (withPart) dlg.m_pFigNode = placed({10, 20}, 0);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    std::vector<std::string> want{"この機能はロックされています。"};
    if (withPart) want.push_back(ACD_CVctDebug::PlaceVectorText(dlg.m_pFigNode));
    EXPECT_EQ(ui.boxes, want) << withPart;
  }
}

// A double click on a row runs its tool as OK does.
class DoubleClick : public ACD_CVctDebug {
 public:
  using ACD_CVctDebug::ACD_CVctDebug;

 protected:
  // OK runs the row once, then the list reports a double click on it, which runs it again.
  void OnOK() override {
    ACD_CVctDebug::OnOK();
    if (m_clicked) return;
    m_clicked = true;
    OnCtlNotify(IDC_VCTDEBUG_LIST, LBN_DBLCLK, 0);
  }
  bool m_clicked = false;
};

TEST_F(VctDebug, ADoubleClickRunsTheRowsTool) {
  ui.actions = {act(A::Set, IDC_VCTDEBUG_LIST, "配置基準ベクトル表示"), act(A::Press, IDOK), act(A::Cancel)};
  DoubleClick dlg(nullptr);
  dlg.m_pFigNode = placed({10, 20}, 0);
  dlg.DoModal();
  const std::string text = ACD_CVctDebug::PlaceVectorText(dlg.m_pFigNode);
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{text, text}));
}

}  // namespace
