// The size rows of the two-way valve in the member replacement (see ACD_BChgCodes.h).
#include "ACD_BChgCodes.h"

std::string acdBChgCodeRead(const std::string& code) {
  if (code == "ZVCAS2H01F" || code == "ZVCAS2H02F") return "ZVCAS2H00F";
  return code;
}

std::string acdBChgCodeBySize(const std::string& code, int size) {
  if (code != "ZVCAS2H00F") return code;
  if (size <= 80) return "ZVCAS2H00F";
  return size <= 150 ? "ZVCAS2H01F" : "ZVCAS2H02F";
}
