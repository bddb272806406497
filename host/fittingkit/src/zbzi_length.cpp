// The nominal length of a part (the first real of its route attributes): the length a long
// flexible duct is ordered at, written by the attribute write; 0 when none was given.
#include <cstring>

#include "bziattr.h"
#include "figstore_internal.h"
#include "zbzi.h"

double Z_CBziComn::GetLength_OfDbl(int) const {
  if (!m_node || bfigIsAlive(m_node) != 1 || !m_node->data) return 0;
  auto it = m_node->data->attrs.find(BZA_ROUTE);
  if (it == m_node->data->attrs.end() || it->second.size() < sizeof(double)) return 0;
  double v = 0;
  std::memcpy(&v, it->second.data() + offsetof(ZBA_Route, lDim), sizeof v);
  return v;
}
