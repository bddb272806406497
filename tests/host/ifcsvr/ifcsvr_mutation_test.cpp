// The reader under random damage: the shared IFC files with bytes flipped, dropped, doubled
// and cut, and with the characters that steer the parser put in at random. Each damaged file
// must load or be refused with a message; a loaded one must answer every attribute, header text
// and inverse lookup. Run under the sanitizers, this finds reads past the end, overflows and
// hangs. The seed is fixed so a failure repeats.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "ifcsvr.h"
#include "shared_data.h"

namespace {

using namespace ifcsvr;

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Touches everything a caller can reach in a model.
void exercise(const Model& m) {
  for (int p = 1; p <= 11; ++p) {
    (void)m.headerText(p);
    (void)m.headerList(p);
  }
  Attribute a;
  for (long i = 0; i < m.instanceCount(); ++i) {
    Entity* e = m.instanceAt(i);
    (void)e->type();
    (void)e->guid();
    for (long k = 0; k < e->attributeCount(); ++k) ASSERT_TRUE(e->attributeAt(k, a));
  }
  if (auto storeys = m.instances("IfcSpatialStructureElement"))
    for (Entity* s : storeys->items()) {
      (void)s->relations("IfcRelContainedInSpatialStructure", "RelatingStructure");
      (void)s->relations("IfcRelDecomposes", "RelatingObject");
    }
}

std::string mutate(std::string s, std::mt19937& rng) {
  static const char steering[] = "'\"()#=;,.$*\\/X2S0\n";
  const int edits = 1 + static_cast<int>(rng() % 8);
  for (int k = 0; k < edits && !s.empty(); ++k) {
    std::size_t at = rng() % s.size();
    switch (rng() % 6) {
      case 0: s[at] = static_cast<char>(rng() & 0xFF); break;
      case 1: s[at] = steering[rng() % (sizeof steering - 1)]; break;
      case 2: s.erase(at, 1 + rng() % 16); break;
      case 3: s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 64)); break;
      case 4: s.insert(at, 1, steering[rng() % (sizeof steering - 1)]); break;
      case 5: s.resize(at); break;
    }
  }
  return s;
}

TEST(IfcToolkitMutation, DamagedSharedFilesLoadOrAreRefusedWithAMessage) {
  HS_NEED_SHARED_IFC();
  const char* files[] = {"WallOnly.ifc", "IfcProjectOnly.ifc", "RioleringTestArkey.ifc", "EmptyTest.ifc",
                         "ac16_sjis.ifc", "ac16_unicode.ifc", "ifc4.ifc"};
  auto server = createServer(kProgId);
  std::mt19937 rng(20240611);
  int loaded = 0, refused = 0;
  for (const char* f : files) {
    const std::string original = readFile(std::string(HS_IFC_DATA_DIR) + "/" + f);
    ASSERT_FALSE(original.empty()) << f;
    const int rounds = original.size() > 20000 ? 25 : 60;
    for (int r = 0; r < rounds; ++r) {
      std::string damaged = mutate(original, rng);
      auto m = server->loadBytes(damaged, f);
      if (!m) {
        ++refused;
        EXPECT_FALSE(server->lastError().empty()) << f << " round " << r;
        continue;
      }
      ++loaded;
      exercise(*m);
    }
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
