// The font of the equipment-number page: the list shows the font the host writes the labels in,
// so a stored name with blanks around it shows (and is kept as) the listed font itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_CDrawSheet.h"
#include "ACD_CKibanPage.h"
#include "codekit.h"
#include "dialog_player.h"
#include "drawing_view.h"
#include "framekit.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "zgb_kiban.h"

namespace {

class KibanFont : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(KibanFont, AStoredNameIsShownAsTheFontTheHostSettlesOn) {
  const std::vector<std::string> fonts = BGB_sCSys.word.CreateFontList(0, 1);
  if (fonts.size() < 2) GTEST_SKIP() << "the machine lists fewer than two fonts";
  // Not the list's first entry, so that a name the list lacks (which selects the first) shows.
  const std::string font = fonts.back();
  BGB_CZum* zum = hs::test::drawing();
  ASSERT_NE(zum, nullptr);
  ZGB_CShoki* own = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(own, nullptr);
  struct Case {
    std::string stored;
    std::string kept;
  } cases[] = {{font, font}, {"  " + font + " ", font}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    zgbKiban(own)->SetFont(c.stored.c_str());
    DialogPlayer actions;
    actions.ok(ACD_KIBANPAGE_TEMPLATE);
    hs::setUiSession(&actions);
    EXPECT_EQ(acdOpenDrawSheet(ACD_DRAWSHEET_PAGE_KIBAN, 0, 1, 5, nullptr), IDOK);
    EXPECT_TRUE(actions.done());
    EXPECT_EQ(zgbKiban(own)->GetFont(), c.kept);
    hs::setUiSession(nullptr);
  }
}

}  // namespace
