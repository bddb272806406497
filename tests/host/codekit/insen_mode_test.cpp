// The hidden-line mode of a drawing's initial settings: off in a new drawing, switched by its
// setter (any value other than 1 switches it off), a stray byte read as off, and shown in the
// drawing's JSON.
#include <gtest/gtest.h>

#include <string>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

TEST(InsenMode, SwitchedBySetterAndShownInTheJson) {
  hs::resetAll();
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetInsenMode(), 0);
  const struct {
    int set;
    int read;
  } cases[] = {{1, 1}, {0, 0}, {1, 1}, {2, 0}, {-1, 0}};
  for (const auto& c : cases) {
    s->SetInsenMode(c.set);
    EXPECT_EQ(s->GetInsenMode(), c.read) << c.set;
  }
  s->insenMode = 7;   // a byte no setter writes
  EXPECT_EQ(s->GetInsenMode(), 0);
  s->SetInsenMode(1);
  const std::string json = hs::fig::drawingJson();
  EXPECT_NE(json.find("\"hiddenLineMode\":1"), std::string::npos);
}

}  // namespace
