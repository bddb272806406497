// The preview of the route drag ("bedit 503" with the machine-room option) while the cursor
// moves: on the drawing of flanged.session (a gate valve of 100 with its two pair flanges on a
// pipe from (0, 0) to (4000, 0), up to (4000, 4000)), the cursor at (4000, 2000) shows the valve
// and its flanges by their own outlines, turned onto the rising pipe, and the point given there
// puts them where the preview showed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bfigelem.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "session.h"

namespace {

bool before(const tagRPT3& p, const tagRPT3& q) {
  const double t = 1e-6;
  if (std::fabs(p.x - q.x) > t) return p.x < q.x;
  if (std::fabs(p.y - q.y) > t) return p.y < q.y;
  return p.z < q.z - t;
}

std::vector<std::vector<tagRPT3>> sorted(std::vector<std::vector<tagRPT3>> forms) {
  std::sort(forms.begin(), forms.end(), [](const std::vector<tagRPT3>& a, const std::vector<tagRPT3>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), before);
  });
  return forms;
}

// The outline a member is drawn with, one form per line of it.
void addOutline(B_FigNode* n, std::vector<std::vector<tagRPT3>>* out) {
  for (int32_t i = 0;; ++i) {
    const B_FigElem e{n, i, 0};
    B_CForm f;
    if (bobjGetForm(&e, &f) != 1) break;
    if (f.Poly3().size() >= 2) out->push_back(f.Poly3());
  }
}

TEST(RouteDragPreview, TheFittingAndItsFlangesAreShownByTheirOutlinesWhereTheyGo) {
  std::ifstream in(ROUTEDRAG_SESSION_DIR "/flanged.session");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("point 4000 2000");
  ASSERT_NE(at, std::string::npos);
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  hs::fig::lastRubberBand().clear();
  ASSERT_TRUE(session->runText("drawing", text.substr(0, at), err)) << err.str();
  const std::vector<std::vector<tagRPT3>> shown = sorted(hs::fig::lastRubberBand());
  ASSERT_FALSE(shown.empty());
  // On the rising pipe: every point shown stands on its line's side, between the elbow and its end.
  for (const std::vector<tagRPT3>& f : shown)
    for (const tagRPT3& p : f) {
      EXPECT_NEAR(p.x, 4000, 100);
      EXPECT_GT(p.y, 1500);
      EXPECT_LT(p.y, 2500);
    }
  ASSERT_TRUE(session->runText("point", text.substr(at), err)) << err.str();
  ASSERT_TRUE(session->finish("point", err)) << err.str();
  std::vector<std::vector<tagRPT3>> made;
  for (B_FigNode* n : hs::fig::figures(hs::fig::currentDrawing())) {
    const FigData* d = hs::fig::data(n);
    if (bfigIsAlive(n) != 1 || d->code.compare(0, 4, "PIPE") == 0 || d->ports.size() != 2) continue;
    if (d->ports[0].pos.y < 1000 && d->ports[1].pos.y < 1000) continue;   // the elbow
    addOutline(n, &made);
  }
  made = sorted(made);
  ASSERT_EQ(made.size(), shown.size());
  for (size_t i = 0; i < made.size(); ++i) {
    ASSERT_EQ(made[i].size(), shown[i].size()) << i;
    for (size_t k = 0; k < made[i].size(); ++k) {
      EXPECT_NEAR(made[i][k].x, shown[i][k].x, 1e-6) << i << " " << k;
      EXPECT_NEAR(made[i][k].y, shown[i][k].y, 1e-6) << i << " " << k;
      EXPECT_NEAR(made[i][k].z, shown[i][k].z, 1e-6) << i << " " << k;
    }
  }
}

}  // namespace
