// A host with the calculator's settings folder and aerolith's command lookup, driven through the
// session engine; the calculator is closed and the host reset after each test.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD_DM00.h"
#include "ACMDSRCH.h"
#include "acd_dm90.h"
#include "framekit.h"
#include "session.h"
#include "temp_folder.h"
#include "ventui.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "wizard.h"

class Calculator : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    ASSERT_FALSE(dir.path.empty());
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(dir.path);
    if (!hs::wizard::hasLookup())
      hs::wizard::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
    ini = dir.file(ACD_DMEASURE_INI);
    // The host's main window on a screen of 1280 x 1024.
    ::MoveWindow(bwndGetMainFrame(), 0, 0, 1280, 1024, FALSE);
  }
  void TearDown() override {
    acdDMeasClose();
    hs::wizard::end();
    acmdSteps_dmeas.stepNo = 0;
    session.reset();
    hs::resetAll();
  }
  void run(const std::string& text) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("test", text, err)) << err.str();
  }
  // "dmeas" step 501 or 502, confirmed and left.
  void dmeas(int step = 501) {
    run("run dmeas " + std::to_string(step) + "\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n");
  }
  void put(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, ini.c_str()));
  }
  std::string get(const char* section, const char* key) {
    char buf[256];
    GetPrivateProfileStringA(section, key, "", buf, sizeof buf, ini.c_str());
    return buf;
  }
  static ACD_CDMeasure* sheet() { return static_cast<ACD_CDMeasure*>(AGB_sCSys.dmeasSheet); }
  static CWnd* frame() { return AGB_sCSys.dmeasFrame; }
  template <class Page>
  static Page* page(int index) {
    return sheet() ? dynamic_cast<Page*>(sheet()->m_pages[index]) : nullptr;
  }
  // Makes a page the active tab (the tab click of a user).
  static bool activate(int index) { return sheet() && sheet()->SetActivePage(index); }
  // Types a text into a control and presses Enter there.
  static void typeEnter(ADL_CDialog* p, int id, const std::string& text) {
    p->UserFocus(id);
    p->UserSetText(id, text);
    p->UserKey(VK_RETURN);
  }
  // The forwarded sizes, in order: "kind:first,second".
  static std::vector<std::string> forwarded() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "forward") out.push_back(std::to_string(e.code) + ":" + e.detail);
    return out;
  }
  // The keyed messages, in order: "0xCODE" with the inserts when the log has them.
  static std::vector<const hs::Event*> keyed() {
    std::vector<const hs::Event*> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(&e);
    return out;
  }
  TempFolder dir;
  std::string ini;
  std::unique_ptr<hs::app::Session> session;
};
