// The part "ZVCAS2H" comes in three rows by size ("00F" up to 80, "01F" up to 150, "02F" above).
// A member of any of the rows is offered as the first row, and the first row chosen for a member
// is made as the row its first size falls in; any other code is given back as it is.
#pragma once
#include <string>

std::string acdBChgCodeRead(const std::string& code);
std::string acdBChgCodeBySize(const std::string& code, int size);
