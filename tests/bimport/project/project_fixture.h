// IFC files made for the project tests: a STEP text written to a work folder of the test's own,
// where the import logs go too, and the host and the unit stacks reset afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "BIFC_CImportDlg.h"
#include "BIFC_CGeometry.h"
#include "BIFC_CProject.h"
#include "framekit.h"
#include "win32/win32_internal.h"
#include "project_model.h"

namespace bifcproj {

class Test : public ::testing::Test {
 protected:
  // The building-element plug-in's test build: it stands on the bimport test library that this
  // program links, so that the process holds one bimport. Named before a fixture's members are
  // made, since a project loads the plug-in when it is made.
  Test() { BIFC_CProject::m_pszPluginName = "bimequip_test.dll"; }
  void SetUp() override {
    char tmpl[] = "/tmp/bimport_proj_XXXXXX";
    dir = mkdtemp(tmpl);
    BGB_sCSys.pathData.SetDir_Work(dir + "/");
    BIFC_CProject::m_pszPluginName = "bimequip_test.dll";
  }
  void TearDown() override {
    BIFC_CGeometry::m_vConvToMM.clear();
    BIFC_CGeometry::m_vAngleUnit.clear();
    BIFC_CDlgChoices::Clear();
    hs::resetAll();
    std::filesystem::remove_all(dir);
  }
  // Writes a model file; its path.
  std::string write(const std::string& data, const std::string& name = "t.ifc",
                    const std::string& schema = "IFC2X3") const {
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << exchangeFile(data, schema);
    return path;
  }
  // The text of the import log of an IFC file of this name.
  std::string log(const std::string& title = "t") const {
    std::ifstream in(dir + "/" + title + "_ifc_import_log.tmp", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string dir;
};

}  // namespace bifcproj
