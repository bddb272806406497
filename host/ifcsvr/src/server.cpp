// The toolkit's server: creation by program identifier.
#include "ifcsvr.h"

namespace ifcsvr {

std::unique_ptr<Server> createServer(std::string_view) { return nullptr; }
const char* schemaSpelling(std::string_view) { return nullptr; }
bool schemaIsA(std::string_view, std::string_view) { return false; }

}  // namespace ifcsvr
