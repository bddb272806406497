// The cursor's record: each change of the current cursor, by its name ("arrow", "wait", "ibeam",
// "cross", "sizeall", "no", "hand", "appstarting"; a module's resource as "module:ID"; "none" for
// no cursor). The application starts with the arrow.
#pragma once

#include <string>
#include <vector>
#include "win32/cursor.h"

namespace hs {

std::string cursorName(HCURSOR);
std::string currentCursor();
// Every change, in order (setting the cursor that is already current changes nothing).
const std::vector<std::string>& cursorChanges();
// A mark in the changes (a session sets it before each of its lines that is not a check) and the
// changes after it.
void markCursorChanges();
std::vector<std::string> cursorChangesSinceMark();

}  // namespace hs
