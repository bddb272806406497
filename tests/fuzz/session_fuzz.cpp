// Session text: every line through the session engine with the test plug-in, as hostsim runs a
// script. File verbs write to one scratch file and "load" loads the test plug-in only, so that
// an input never writes elsewhere or runs other plug-ins' commands.
#include <cstdlib>
#include <sstream>
#include <string>
#include "figstore.h"
#include "figstore_internal.h"
#include "fuzz_scratch.h"
#include "session.h"
#include "framekit.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// The first word of a line as the session engine reads it (blanks skipped, quotes kept).
std::string firstWord(const std::string& line, size_t& end) {
  size_t i = line.find_first_not_of(" \t\r");
  if (i == std::string::npos) return end = line.size(), "";
  if (line[i] == '"') {
    size_t q = line.find('"', i + 1);
    end = q == std::string::npos ? line.size() : q + 1;
    return line.substr(i + 1, (q == std::string::npos ? line.size() : q) - i - 1);
  }
  end = line.find_first_of(" \t\r", i);
  if (end == std::string::npos) end = line.size();
  return line.substr(i, end - i);
}

std::string confined(const std::string& text) {
  std::string body = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
  std::istringstream in(body);
  std::string line, out;
  while (std::getline(in, line)) {
    size_t end = 0;
    std::string verb = firstWord(line, end);
    if (verb == "open" || verb == "save" || verb == "json" || verb == "svg")
      line = verb + " " + fuzzFile("session.out");
    else if (verb == "load")
      line = "load hstestplug";
    out += line + "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("HS_LIB_DIR", HS_FUZZ_LIB_DIR, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  hs::resetAll();
  {
    hs::app::Session session;
    std::ostringstream err;
    BGB_sCSys.curZid = hs::fig::currentDrawing()->zid;
    if (session.runText("fuzz", confined(std::string(reinterpret_cast<const char*>(data), size)), err))
      session.finish("fuzz", err);
    hs::fig::drawingJson();
  }
  hs::resetAll();
  return 0;
}
