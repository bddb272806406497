// Small IFC models for the tests of bimport: a STEP text of a few instances, loaded by the
// toolkit, with entity handles by instance number; and an import log in a work folder of the
// test's own whose text a test can read.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include "BIFC_CGeometry.h"
#include "BIFC_CLogManager.h"
#include "B_CIfcEntity.h"
#include "B_CIfcHolder.h"
#include "framekit.h"
#include "ifcsvr.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace bifctest {

// A model from the DATA section of a STEP text.
class Model {
 public:
  explicit Model(const std::string& data) {
    const std::string text =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
        "FILE_NAME('t.ifc','2024-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n" +
        data + "\nENDSEC;\nEND-ISO-10303-21;\n";
    auto server = ifcsvr::createServer(ifcsvr::kProgId);
    m_model = server->loadBytes(text, "t.ifc");
    EXPECT_NE(m_model, nullptr) << server->lastError();
  }
  // From a file of the shared test data.
  static std::shared_ptr<const ifcsvr::Model> load(const std::string& path) {
    auto server = ifcsvr::createServer(ifcsvr::kProgId);
    auto m = server->load(path);
    EXPECT_NE(m, nullptr) << server->lastError();
    return m;
  }
  B_CIfcEntity operator[](long number) const { return entityOf(m_model, m_model ? m_model->instanceByNumber(number) : nullptr); }
  static B_CIfcEntity entityOf(const std::shared_ptr<const ifcsvr::Model>& model, ifcsvr::Entity* e) {
    if (!e) return B_CIfcEntity();
    BIFC_CEntityHolder holder{model, e};
    return B_CIfcEntity(&holder);
  }
  const std::shared_ptr<const ifcsvr::Model>& model() const { return m_model; }

 private:
  std::shared_ptr<const ifcsvr::Model> m_model;
};

// A work folder with one open import log for "t.ifc"; text() closes it and answers its lines.
class Log {
 public:
  Log() {
    char tmpl[] = "/tmp/bimport_geo_XXXXXX";
    m_dir = mkdtemp(tmpl);
    BGB_sCSys.pathData.SetDir_Work(m_dir + "/");
    m_scope = std::make_unique<BIFC_CLogManager>("t.ifc");
  }
  ~Log() {
    m_scope.reset();
    std::filesystem::remove_all(m_dir);
  }
  std::string text() {
    m_scope.reset();
    std::ifstream in(m_dir + "/t_ifc_import_log.tmp", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // How many lines hold the text.
  int count(const std::string& needle) {
    const std::string t = text();
    int n = 0;
    for (size_t at = t.find(needle); at != std::string::npos; at = t.find(needle, at + 1)) ++n;
    return n;
  }

 private:
  std::string m_dir;
  std::unique_ptr<BIFC_CLogManager> m_scope;
};

// Signed area of a closed planar polygon (counter-clockwise positive).
inline double area(const std::vector<BIFC_CVect>& p) {
  double a = 0;
  for (size_t i = 0; i + 1 < p.size(); ++i) a += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
  return a / 2;
}

// Clears the unit stacks and the host between tests.
class Test : public ::testing::Test {
 protected:
  void TearDown() override {
    BIFC_CGeometry::m_vConvToMM.clear();
    BIFC_CGeometry::m_vAngleUnit.clear();
    hs::resetAll();
  }
};

}  // namespace bifctest
