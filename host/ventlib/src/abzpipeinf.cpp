// Pipe tables of the product, read from the part tables' pipe data.
#include <cstring>
#include "ventlib.h"
#include "partindex_internal.h"

double AbzPipeInf::GetGaikeiDBL(const char* family, double size) {
  const std::string_view code = family ? std::string_view(family, strnlen(family, 4)) : std::string_view();
  return hs::parts::pipeOutsideDiameter(code, size);
}
