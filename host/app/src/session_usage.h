// The session's settings given as a text of several values (session_usage.cpp): a pipe usage's
// families, a value of the damper handle table.
#pragma once
#include <string>

namespace hs::app {
// "N PIPE JOINT": usage N's pipe family and joint family in the current drawing; false (and the
// error) for a text of another form.
bool setPipeUsageFamilies(const std::string& value, std::string& error);
// "I L": entry I (0 to 68) of the damper handle table of the air-conditioning settings becomes the
// length L (above 0); false (and the error) for a text of another form.
bool setDamperHandle(const std::string& value, std::string& error);
}  // namespace hs::app
