// What the installer tests share: a machine of their own below a fresh folder, message boxes
// answered from a queue and recorded, programs recorded instead of started, and Windows paths
// of the machine's files.
#pragma once
#include <gtest/gtest.h>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "msi/msi_internal.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "win32/winsys_internal.h"

// Answers message boxes from a queue (the default button when it is empty) and keeps each box.
class BoxAnswers : public hs::UiSession {
 public:
  struct Box {
    std::string text, caption;   // CP932
    UINT type = 0;
  };
  int answerMessageBox(const std::string& text, const std::string& caption, UINT type) override {
    boxes.push_back({text, caption, type});
    if (answers.empty()) return 0;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
  std::deque<int> answers;
  std::vector<Box> boxes;
};

class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    ASSERT_FALSE(tmp.path.empty());
    machine = tmp.path + "/machine";
    std::filesystem::create_directories(machine);
    hs::setMachineRoot(machine);
    hs::setUiSession(&ui);
    hs::setProgramRunner([this](const hs::ProgramRun& run) -> std::optional<int> {
      runs.push_back(run.argv);
      if (onRun) onRun(run.argv);
      return 0;
    });
  }
  void TearDown() override { hs::resetAll(); }

  // A Windows path (backslashes) of a path of this machine.
  static std::string win(std::string path) {
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }
  // A file of this machine with these bytes; its folders are made.
  static void writeFile(const std::string& path, const std::string& bytes = "x") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static bool exists(const std::string& path) { return std::filesystem::exists(path); }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A text value of a key below HKEY_LOCAL_MACHINE (CP932); nothing when the key or value is missing.
  static std::optional<std::string> regString(const std::string& key, const std::string& name) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return std::nullopt;
    char buf[1024] = {};
    DWORD size = sizeof buf, type = 0;
    LONG r = RegQueryValueExA(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(k);
    if (r != ERROR_SUCCESS) return std::nullopt;
    return std::string(buf);
  }
  std::string systemFolder() const { return machine + "/Windows/System32"; }
  std::string tempFolder() const { return machine + "/Temp"; }

  TempFolder tmp{"hs_installer"};
  std::string machine;
  BoxAnswers ui;
  std::vector<std::vector<std::string>> runs;
  std::function<void(const std::vector<std::string>&)> onRun;
};
