// Rows of the parts-library files (libraries, part files) removed by a key column: the one
// deletion that the library's record, classification, attribute, picture and part-definition
// removals share. Nothing is spliced into SQL: the rows are walked and compared here.
#pragma once
#include <string>
#include "dao/jet.h"

namespace hs::cellkit {

// Removes the rows of the table whose column holds the text (ASCII letters compared without
// regard to case); the number removed. A table the database lacks removes nothing. Throws
// hs::dao::Error as the database does.
int deleteRows(hs::dao::Database& db, const std::string& table, const std::string& column, const std::string& text);
// The number of rows of the table whose column holds the text (compared as above).
int countRows(hs::dao::Database& db, const std::string& table, const std::string& column, const std::string& text);

}  // namespace hs::cellkit
