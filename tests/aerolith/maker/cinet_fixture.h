// The fixture of the "cinet" tests through the host's session engine: the maker data of
// maker_data.h written to a fresh folder (with the classification masters), a session on it, and
// the reading back of a library's rows and of what the dialogs logged.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "zco_comp.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "host_test.h"
#include "session.h"
#include "maker_data.h"
#include "temp_folder.h"
#include "win32/winsys_internal.h"

namespace cinet_test {

class Cinet : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(folder.path.empty());
    ASSERT_TRUE(maker_data::write(folder.path));
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
  }
  void TearDown() override {
    session.reset();
    HostTest::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("cinet", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  static std::multiset<std::string> rows(const std::string& file, const char* table, std::vector<const char*> cols) {
    std::multiset<std::string> out;
    if (!std::filesystem::exists(file)) return out;
    hs::dao::Database db;
    db.open(file, true);
    if (!db.hasTable(table)) return out;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
    for (; !r.isEOF(); r.moveNext()) {
      std::string t;
      for (const char* c : cols) t += (t.empty() ? "" : "/") + r.getField(c).asText();
      out.insert(t);
    }
    return out;
  }
  std::string mdb() const { return folder.file("SUBSET/AMSXY000.MDB"); }
  std::string ncp() const { return folder.file("SUBSET/AMSXY000.NCP"); }
  // The import dialog loads the maker folder and checks the boiler node.
  static std::string chooseBoth() {
    return std::string("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n") +
           "dialog 4266 set 1945 \"" +
           reinterpret_cast<const char*>(u8"ボイラー/炉筒煙管ボイラー/炉筒煙管ボイラー（蒸気）") + "\"\n" +
           "dialog 4266 key 1945 space\n";
  }

  TempFolder folder{"hs_cinet"};
  std::unique_ptr<hs::app::Session> session;
};

using S = std::multiset<std::string>;

// An index of `parts` boilers of one class with `dxfEach` outline records each (the outline
// files are not there: the import passes them over).
inline std::string manyParts(int parts, int dxfEach) {
  std::string t = "MAKERCODE,SPVER\r\nABC123,6\r\n";
  for (int i = 1; i <= parts; ++i) {
    t += "PART," + std::to_string(i) + ",50050501100010,M" + std::to_string(i) + ",N,BX100.DAT,\r\n";
    for (int k = 0; k < dxfEach; ++k) t += "DXF,1,NONE" + std::to_string(k) + ".DXF\r\n";
  }
  return t;
}

// The detail the import dialog logged when it closed the n-th time (0 the first).
inline std::string dialogDetail(size_t n) {
  size_t seen = 0;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4266 && seen++ == n) return e.detail;
  return "";
}

inline size_t keyed(uint32_t code) {
  size_t n = 0;
  for (const hs::Event& e : hs::events()) n += e.kind == "keyed" && e.code == code;
  return n;
}

inline std::string detailOf(int templateId, size_t n) {
  size_t seen = 0;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == templateId && seen++ == n) return e.detail;
  return "";
}


}  // namespace cinet_test
