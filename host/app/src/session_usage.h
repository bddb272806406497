// The session's setting of a pipe usage's families (session_usage.cpp).
#pragma once
#include <string>

namespace hs::app {
// "N PIPE JOINT": usage N's pipe family and joint family in the current drawing; false (and the
// error) for a text of another form.
bool setPipeUsageFamilies(const std::string& value, std::string& error);
}  // namespace hs::app
