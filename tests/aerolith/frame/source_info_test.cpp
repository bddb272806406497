// The error bases of aerolith's source files: one source-info object per file, each with a base
// of its own that no other file's path took first, so that a logged code names one file in
// every run whatever the load order.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include "corekit.h"
#include "corekit_internal.h"

namespace {

std::string normalised(std::string p) {
  for (char& c : p) {
    if (c == '/') c = '\\';
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return p;
}

// The first source-info declaration of a file, ACMD_SOURCE_INFO("...") or
// LDE_CSourceInfo name("..."), with the literal's escapes read.
bool pathLiteral(const std::string& body, std::string* lit) {
  size_t at = std::string::npos;
  for (const char* key : {"ACMD_SOURCE_INFO(\"", "LDE_CSourceInfo "}) {
    for (size_t p = body.find(key); p != std::string::npos; p = body.find(key, p + 1)) {
      size_t q = body.find('(', p);
      if (q == std::string::npos || q + 1 >= body.size() || body[q + 1] != '"') continue;
      if (body.find_first_of(";{}", p) < q) continue;   // a use of the type, not a declaration
      if (q + 1 < at) at = q + 1;
      break;
    }
  }
  if (at == std::string::npos) return false;
  lit->clear();
  for (size_t i = at + 1; i < body.size() && body[i] != '"'; ++i) {
    char c = body[i];
    if (c == '\\' && i + 1 < body.size()) c = body[++i];
    *lit += c;
  }
  return true;
}

// The path literal of each source file of the module, as the file declares it. The developer
// lookup of aerolith/dev is linked into the developer build only, not into the module.
std::map<std::string, std::string> declaredPaths() {
  std::map<std::string, std::string> out;
  // The source tree: HS_SOURCE_DIR, else three folders above this file.
  std::filesystem::path root;
  if (const char* env = std::getenv("HS_SOURCE_DIR")) root = env;
  else root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
  if (!std::filesystem::is_directory(root / "aerolith")) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root / "aerolith")) {
    if (e.path().extension() != ".cpp") continue;
    if (e.path().parent_path().filename() == "dev") continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string lit;
    if (!pathLiteral(text.str(), &lit)) continue;
    out[e.path().string()] = normalised(lit);
  }
  return out;
}

// The register as the module's load left it, before any test builds source-info objects.
std::map<std::string, hs::core::SourceInfoEntry>& atLoad() {
  static std::map<std::string, hs::core::SourceInfoEntry> m;
  return m;
}
class LoadSnapshot : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const auto& e : hs::core::sourceInfos()) atLoad()[e.path] = e;
  }
};
const auto* const kSnapshot = ::testing::AddGlobalTestEnvironment(new LoadSnapshot);

TEST(SourceInfo, EverySourceFileOfTheModuleHasABaseOfItsOwn) {
  const std::map<std::string, hs::core::SourceInfoEntry>& registered = atLoad();

  std::set<uint32_t> bases;
  for (const auto& [path, e] : registered) {
    EXPECT_EQ(e.instances, 1) << path << ": more than one file declares this path";
    EXPECT_FALSE(e.probed) << path << ": its base was taken by another path";
    EXPECT_TRUE(bases.insert(e.base).second) << path;
    EXPECT_EQ(e.base & 0x8000FFFFu, 0u) << path;
  }

  auto declared = declaredPaths();
  ASSERT_GT(declared.size(), 20u) << "the source tree was not found";
  std::map<std::string, std::string> byPath;
  for (const auto& [file, path] : declared) {
    EXPECT_TRUE(registered.count(path)) << file << " declares " << path << ", which the module did not build";
    auto [it, fresh] = byPath.emplace(path, file);
    EXPECT_TRUE(fresh) << file << " and " << it->second << " declare the same path " << path;
  }
}

}  // namespace
