// The import dialogs driven as a user drives them: rows chosen, options checked, sub-dialogs
// opened and cancelled, the in-place layer editor.
#include <gtest/gtest.h>
#include "../../platform/mfc/session.h"
#include "BIFC_CImportDlg.h"
#include "bgbifc.h"
#include "drawing_view.h"
#include "framekit.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

class DialogTest : public HostTest {
 protected:
  void SetUp() override {
    hs::setUiSession(&session);
    // Two buildings of one site with three storeys each.
    set.AddSite("", "S", "敷地A");
    for (const char* b : {"B1", "B2"}) {
      set.AddBuilding("S", b, b);
      for (int i = 1; i <= 3; ++i) {
        const std::string g = std::string(b) + "F" + std::to_string(i);
        set.AddStorey(b, g.c_str(), (std::to_string(i) + "階").c_str(), 3000.0 * (i - 1), -1.7976931348623157e308);
      }
    }
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    BIFC_CDlgChoices::Clear();
    HostTest::TearDown();
  }
  FakeSession session;
  BGB_CIFCImportSet set{"C:\\models\\a.ifc"};
};

TEST_F(DialogTest, OneChosenRowOfSixMarksExactlyThatStorey) {
  session.press(357, IDOK);   // refused: no row chosen yet
  session.set(357, 6004, "#3");
  session.set(357, 6003, "100");
  session.set(357, 6014, "1");
  session.ok(357);
  BIFC_CImportDlg dlg(set, nullptr);
  const INT_PTR answer = dlg.DoModal();
  ASSERT_EQ(answer, IDOK);
  ASSERT_EQ(dlg.Rows().size(), 6u);
  EXPECT_EQ(dlg.Rows()[3].building, "B2");
  EXPECT_EQ(dlg.Rows()[3].fl, "0");
  EXPECT_EQ(dlg.Rows()[3].baseZ, "");   // no data
  int read = 0;
  for (const BGB_CIFCStorey& s : set.GetStoreys()) read += s.Read;
  EXPECT_EQ(read, 1);
  EXPECT_TRUE(set.FindStorey("B2F1")->Read);
  EXPECT_EQ(set.Plan().Action(3).Value(), 100);
  EXPECT_EQ(set.Plan().Action(17).Value(), 1);
  EXPECT_EQ(set.Plan().Action(1).Value(), 0);
  EXPECT_EQ(set.Plan().Action(4).Value(), 1);   // the paper entry at index 1
  EXPECT_EQ(set.Plan().Action(4).Text(), "A1");
  int refusals = 0;
  for (const hs::Event& e : hs::events()) refusals += e.kind == "keyed" && e.code == 263584;
  EXPECT_EQ(refusals, 1);
  // Layers of kinds never set: the default names.
  EXPECT_EQ(set.Plan().Product(2).Attr().LayerIF().GetLayerName(), "IFC_壁");
  EXPECT_EQ(set.Plan().Product(-1).Attr().LayerIF().GetLayerName(), "IFC_その他");
}

TEST_F(DialogTest, CtrlAInTheStoreyListChoosesEveryStorey) {
  // After the key, a click on the second row: it toggles that row, so with every row chosen
  // first five storeys are read, else only the clicked one.
  const struct {
    const char* key;
    int control;
    int read;
  } cases[] = {
      {"ctrl+a", 6004, 5},       {"Ctrl+Shift+A", 6004, 5},   // Shift held too does not matter
      {"a", 6004, 1},            {"shift+a", 6004, 1},        {"alt+a", 6004, 1},
      {"ctrl+b", 6004, 1},       {"ctrl+a", 6003, 1},         // in the scale's combo it chooses nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(c.control));
    for (BGB_CIFCStorey& s : set.GetStoreys()) s.Read = false;
    session.key(357, c.control, c.key);
    session.set(357, 6004, "#1");
    session.ok(357);
    BIFC_CImportDlg dlg(set, nullptr);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    int read = 0;
    for (const BGB_CIFCStorey& s : set.GetStoreys()) read += s.Read;
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(set.FindStorey("B1F2")->Read, c.read == 1);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);   // nothing stays held after the key
    EXPECT_TRUE(eventsOf("note").empty());   // every key was taken by its control
  }
}

TEST_F(DialogTest, ReopeningRestoresPlacementAndWidths) {
  session.set(357, 6004, "#0");
  session.ok(357);
  {
    BIFC_CImportDlg dlg(set, nullptr);
    ASSERT_EQ(dlg.DoModal(), IDOK);
  }
  const RECT first = BGB_CIFCImportStatics::m_sImportDlgRect;
  EXPECT_GT(first.right - first.left, 0);
  BGB_CIFCImportStatics::m_iColumWidth_FL = 33;
  session.cancel(357);
  BIFC_CImportDlg again(set, nullptr);
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(again.ColumnWidths()[3], 33);
  EXPECT_EQ(BGB_CIFCImportStatics::m_sImportDlgRect.left, first.left);
  EXPECT_EQ(BGB_CIFCImportStatics::m_sImportDlgRect.right, first.right);
}

TEST_F(DialogTest, CancelledKindDialogLeavesTheFlags) {
  set.Plan().Product(1).Current = true;
  session.press(357, 6017);
  session.set(377, 6024, "#0");   // column unchecked ...
  session.cancel(377);           // ... and the dialog cancelled
  session.set(357, 6004, "#0");
  session.ok(357);
  BIFC_CImportDlg dlg(set, nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(set.Plan().Product(1).Current);

  // Confirmed, the choice reaches the plan at the import dialog's OK.
  session.press(357, 6017);
  session.set(377, 6024, "#0");
  session.set(377, 6022, "#9");   // 敷地 outside storeys
  session.ok(377);
  session.set(357, 6004, "#0");
  session.ok(357);
  BIFC_CImportDlg dlg2(set, nullptr);
  ASSERT_EQ(dlg2.DoModal(), IDOK);
  EXPECT_FALSE(set.Plan().Product(1).Current);
  EXPECT_TRUE(set.Plan().Product(-0x10000).Other);
}

TEST_F(DialogTest, AttributeDialogKeepsChosenValuesForTheImportDialog) {
  session.press(357, 6018);
  session.set(378, 6019, "1 1");       // the wall row's layer cell: the editor opens on its name
  session.set(378, 2222, "壁レイヤ");   // typed over it; leaving the editor ends the edit
  session.set(378, 6019, "2 1");       // the beam row's: opened and left as it was
  session.ok(378);
  session.set(357, 6004, "#0");
  session.ok(357);
  BIFC_CImportDlg dlg(set, nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(BIFC_CDlgChoices::m_vLayer.size(), 11u);
  EXPECT_EQ(BIFC_CDlgChoices::m_vLayer[1], "壁レイヤ");
  EXPECT_EQ(BIFC_CDlgChoices::m_vLayer[2], "IFC_梁");
  EXPECT_EQ(set.Plan().Product(2).Attr().LayerIF().GetLayerName(), "壁レイヤ");

  // A colour chosen in the picker is shown and kept.
  session.ok(378);
  session.set(4627, 0, "5");
  struct Clicker : BIFC_CStdAttrDlg {
    using BIFC_CStdAttrDlg::BIFC_CStdAttrDlg;
    BOOL OnInitDialog() override {
      BIFC_CStdAttrDlg::OnInitDialog();
      OnCellClick(0, 2);
      return TRUE;
    }
  } clicker(set, nullptr);
  ASSERT_EQ(clicker.DoModal(), IDOK);
  EXPECT_EQ(clicker.Working(0).color, 5u);
  EXPECT_EQ(BIFC_CDlgChoices::m_vColor[0], 5u);
}

TEST(LayerEditTest, StartKeyDecidesTheSelectionAndEscGivesTheTextBack) {
  {
    IFC_LayerEdit e("IFC_壁", 'X');   // a letter replaces the whole name
    EXPECT_EQ(e.Text(), "X");
    e.Key('Y', false);
    EXPECT_EQ(e.Text(), "XY");
    EXPECT_TRUE(e.Key(27, false));
    EXPECT_EQ(e.Text(), "IFC_壁");
    EXPECT_EQ(BIFC_CDlgChoices::m_strLastEdit, "IFC_壁");
  }
  {
    IFC_LayerEdit e("IFC_壁", 8);   // Backspace removes the last character, a double-byte one whole
    EXPECT_EQ(e.Text(), "IFC_");
  }
  {
    IFC_LayerEdit e("ab", 13);
    e.Key('c', false);
    EXPECT_EQ(e.Text(), "abc");
    EXPECT_FALSE(e.Key(0x25, false));
    EXPECT_TRUE(e.Key(0x25, true));   // Ctrl+left ends it
    EXPECT_TRUE(e.Ended());
  }
  BIFC_CDlgChoices::Clear();
}

}  // namespace
