// The session's "set pipeUsageFamilies": the pipe family and the joint family of one pipe usage
// of the current drawing, given as the text "N PIPE JOINT" (usage 0 to 59, four letters each);
// "set damperHandle": one entry of the damper handle table, given as "I L".
#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "codekit.h"
#include "figstore_internal.h"
#include "session_usage.h"
#include "ventui.h"

namespace hs::app {

namespace {
bool fourLetters(const std::string& s) {
  if (s.size() != 4) return false;
  for (char c : s)
    if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

bool setPipeUsageFamilies(const std::string& value, std::string& error) {
  std::istringstream in(value);
  long usage = -1;
  std::string pipe, joint, rest;
  if (!(in >> usage >> pipe >> joint) || (in >> rest) || usage < 0 || usage > 59 || !fourLetters(pipe) ||
      !fourLetters(joint)) {
    error = "set: pipeUsageFamilies takes \"N PIPE JOINT\": a usage from 0 to 59 and two four-letter families";
    return false;
  }
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
  if (!s) {
    error = "set: pipeUsageFamilies: no current drawing";
    return false;
  }
  ZGB_CPipeYoto& row = s->pipeYoto[usage];
  std::memcpy(row.pipeFamily, pipe.c_str(), 5);
  std::memcpy(row.jointFamily, joint.c_str(), 5);
  return true;
}

bool setDamperHandle(const std::string& value, std::string& error) {
  std::istringstream in(value);
  long index = -1;
  double length = 0;
  std::string rest;
  if (!(in >> index >> length) || (in >> rest) || index < 0 || index >= AGB_DAMPER_HANDLE_VALUES ||
      !std::isfinite(length) || length <= 0) {
    error = "set: damperHandle takes \"I L\": an entry from 0 to " + std::to_string(AGB_DAMPER_HANDLE_VALUES - 1) +
            " and a length above 0";
    return false;
  }
  AGB_sCSys.damperHandles[index] = length;
  return true;
}

}  // namespace hs::app
