// The part code of a figure (see figcode.h).
#include "figcode.h"

#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"

// Copies the part code into the caller's buffer, cut to size - 1 bytes and ended with a zero;
// without a code the answer is 0.
int bfigGetPartCode(B_FigNode* node, char* out, size_t size) {
  if (out && size) out[0] = 0;
  if (!out || size == 0 || !node || bfigIsAlive(node) != 1 || !node->data || node->data->code.empty()) return 0;
  const std::string& code = node->data->code;
  const size_t n = code.size() < size - 1 ? code.size() : size - 1;
  std::memcpy(out, code.data(), n);
  out[n] = 0;
  return 1;
}
