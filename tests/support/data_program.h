// Runs one of the build's data-writing programs (such as the member library writer) on a folder
// and answers the folder, or an empty string when the program could not be started or failed.
#pragma once
#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

inline std::string writeDataWith(const std::string& programName, const std::string& dir) {
  const std::string program = std::string(HS_TEST_BIN_DIR) + "/" + programName;
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dir.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return {};
  int status = 0;
  const bool ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok ? dir : std::string();
}
