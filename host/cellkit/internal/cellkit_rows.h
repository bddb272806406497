// Rows of the parts-library files (libraries, part files) removed by a key column: the one
// deletion that the library's record, classification, attribute, picture and part-definition
// removals share. Nothing is spliced into SQL: the rows are walked and compared here. And the
// copy of a unit's body that a subset transfer hands to the part engine.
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

// The copy of a unit's body between unit component files that a subset transfer makes with the
// units it takes (zcoUnitBodyCopy of the part engine, which registers it at load): 1 done, 0 not.
using UnitBodyCopy = int (*)(const char* fromCompFile, const char* toCompFile, const char* code);
void registerUnitBodyCopy(UnitBodyCopy copy);
int copyUnitBody(const char* fromCompFile, const char* toCompFile, const char* code);

}  // namespace hs::cellkit
