// A laid member's path child shows the two ends of the member's axis, the line the designer drew,
// wherever it is read (its form, the drawing's JSON, the saved file) and through every change of
// the member, its undo, a copy of the member and the child's leaving the member.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "figcopy.h"
#include "figpath.h"
#include "forms.h"
#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"

namespace {

// Lays a duct, finds its path child and compares the two points read by three routes: bobjGetForm,
// the drawing's JSON and the points blob in the saved SQLite file. The tests reshape the owning
// member, not the path, and expect the path to answer with the member's new ends for as long as it
// is attached. Undo marks and a save and reopen come between the changes, so the same line is
// checked again after each step.
class PathChild : public PartDrawing {
 protected:
  // The kind is compared by its low 16 bits, and the first matching child wins. Null means the
  // member has no path child.
  static B_FigNode* pathOf(B_FigNode* member) {
    for (B_FigNode* k : hs::fig::children(member))
      if ((k->kind & 0xFFFF) == FIG_KIND_PATH) return k;
    return nullptr;
  }
  // A null figure or a form that cannot be read gives an empty list, so expectLine reports a wrong
  // size and no null figure is asked for its form.
  static std::vector<tagRPT3> formOf(B_FigNode* n) {
    B_CFormVctPt f;
    return n && bobjGetForm(n, &f) == 1 ? f.Points() : std::vector<tagRPT3>{};
  }
  // The points of the figure's entry in the drawing's JSON, as written there.
  static std::string jsonPoints(B_FigNode* n) {
    const std::string json = hs::fig::drawingJson();
    // The comma closes the number in the search text: without it, looking for id 1 could stop at
    // id 12.
    const size_t at = json.find("{\"id\":" + std::to_string(n->id) + ",");
    if (at == std::string::npos) return "no entry";
    const size_t p = json.find("\"points\":", at), next = json.find("{\"id\":", at + 1);
    // Points found beyond the next entry's id belong to another figure, so they count as none for
    // this one.
    if (p == std::string::npos || (next != std::string::npos && p > next)) return "no points";
    // The key with its quotes and colon is 9 characters long, so the text starts at the opening
    // brackets; the 2 takes in the closing pair, giving for example [[0,500,0],[3000,500,0]].
    return json.substr(p + 9, json.find("]]", p) + 2 - (p + 9));
  }
  // The points of the figure's row in a saved file (little-endian doubles, three a point).
  static std::vector<tagRPT3> savedPoints(const std::string& file, uint32_t id) {
    std::vector<tagRPT3> out;
    sqlite3* db = nullptr;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT points FROM figures WHERE id = ?", -1, &q, nullptr) == SQLITE_OK) {
      sqlite3_bind_int64(q, 1, id);
      if (sqlite3_step(q) == SQLITE_ROW) {
        const auto* b = static_cast<const uint8_t*>(sqlite3_column_blob(q, 0));
        // A point is three 8-byte doubles, so a 48-byte blob gives 2 points. No row, or an empty
        // blob, leaves the list empty.
        out.resize(size_t(sqlite3_column_bytes(q, 0)) / 24);
        // The copy has to come before the statement is finalized, because SQLite owns the blob's
        // memory and releases it then.
        if (!out.empty()) std::memcpy(out.data(), b, out.size() * 24);
      }
    }
    // Both calls accept null, so this cleanup also serves when the open or the prepare failed.
    sqlite3_finalize(q);
    sqlite3_close(db);
    return out;
  }
  static void expectLine(const std::vector<tagRPT3>& got, double x0, double x1, const char* what) {
    // The assertion leaves only this helper, before the indexing below; the calling test carries
    // on.
    ASSERT_EQ(got.size(), 2u) << what;
    EXPECT_DOUBLE_EQ(got[0].x, x0) << what;
    EXPECT_DOUBLE_EQ(got[1].x, x1) << what;
    EXPECT_DOUBLE_EQ(got[0].y, 500) << what;
    EXPECT_DOUBLE_EQ(got[1].y, 500) << what;
  }
};

TEST_F(PathChild, ShowsTheDrawnLineThroughAChangeItsUndoTheJsonAndTheFile) {
  B_FigNode* d = duct({0, 500, 0}, {3000, 500, 0});
  B_FigNode* path = pathOf(d);
  ASSERT_NE(path, nullptr);
  expectLine(formOf(path), 0, 3000, "as laid");
  EXPECT_TRUE(hs::fig::followsOwnerPoints(path));   // the axis is kept once, in the member
  EXPECT_EQ(jsonPoints(path), "[[0,500,0],[3000,500,0]]");
  burPartition();

  // Marked once the duct is laid, so winding back undoes the reshaping alone and the path figure
  // must still be alive.
  BFGUR_CMark mark;
  mark.Now(0);
  // The third point repeats the start one unit higher; the path is expected to show just the first
  // two.
  ASSERT_EQ(newForm(d, {{1000, 500, 0}, {2500, 500, 0}, {1000, 500, 1}}), 0);
  expectLine(formOf(path), 1000, 2500, "the member reshaped");
  EXPECT_EQ(jsonPoints(path), "[[1000,500,0],[2500,500,0]]");
  ASSERT_TRUE(mark.Wind());
  ASSERT_TRUE(bfigIsAlive(path));
  expectLine(formOf(path), 0, 3000, "the change wound back");

  TempFolder dir("path_child");
  ASSERT_FALSE(dir.path.empty());
  const std::string file = dir.file("path_child.kvo");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  // The ids are noted before opening, since from then on the figures are found again in the opened
  // drawing and the earlier pointers are no longer used.
  const uint32_t memberId = d->id, pathId = path->id;
  expectLine(savedPoints(file, pathId), 0, 3000, "the row in the saved file");
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  B_FigNode* opened = bfigNode(hs::fig::currentDrawing(), memberId);
  ASSERT_NE(opened, nullptr);
  B_FigNode* openedPath = pathOf(opened);
  ASSERT_NE(openedPath, nullptr);
  EXPECT_EQ(openedPath->id, pathId);
  expectLine(formOf(openedPath), 0, 3000, "opened");
  EXPECT_TRUE(hs::fig::followsOwnerPoints(openedPath));
  EXPECT_EQ(jsonPoints(openedPath), "[[0,500,0],[3000,500,0]]");
  ASSERT_EQ(newForm(opened, {{0, 500, 0}, {1800, 500, 0}, {0, 500, 1}}), 0);
  expectLine(formOf(openedPath), 0, 1800, "opened and reshaped");
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  expectLine(savedPoints(file, pathId), 0, 1800, "saved again");
}

TEST_F(PathChild, ACopyShowsItsOwnLineAndALeavingChildKeepsWhatItShowed) {
  B_FigNode* d = duct({0, 500, 0}, {3000, 500, 0});
  ASSERT_NE(d, nullptr);
  BOB_CCopyParm parm;
  parm.figures = &d;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(sheet, 0, &parm, 0);
  ASSERT_NE(copy, nullptr);
  B_FigNode* copied = pathOf(copy);
  ASSERT_NE(copied, nullptr);
  expectLine(formOf(copied), 0, 3000, "the copy's path");
  ASSERT_EQ(newForm(copy, {{4000, 500, 0}, {6000, 500, 0}, {4000, 500, 1}}), 0);
  expectLine(formOf(copied), 4000, 6000, "the copy reshaped");
  expectLine(formOf(pathOf(d)), 0, 3000, "the first member's path after the copy moved");
  burPartition();

  B_FigNode* path = pathOf(d);
  BFGUR_CMark mark;
  mark.Now(0);
  // Once detached, the path must hold 0 to 3000 as its own points while the member goes to 500 to
  // 2000.
  ASSERT_EQ(baltDetach(path), 1);
  ASSERT_EQ(newForm(d, {{500, 500, 0}, {2000, 500, 0}, {500, 500, 1}}), 0);
  expectLine(formOf(path), 0, 3000, "left its member before the member changed");
  EXPECT_EQ(jsonPoints(path), "[[0,500,0],[3000,500,0]]");
  ASSERT_TRUE(mark.Wind());
  EXPECT_EQ(pathOf(d), path);
  // One more change tells a path that follows its member again from one that merely still holds
  // the old points: it must now end at 1200.
  ASSERT_EQ(newForm(d, {{0, 500, 0}, {1200, 500, 0}, {0, 500, 1}}), 0);
  expectLine(formOf(path), 0, 1200, "back with its member, which changed again");
}

}  // namespace
