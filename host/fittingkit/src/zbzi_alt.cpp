// The trial change of a member through its part object (zbzi.h): the part the engine would make
// with other sizes at its ports or other points, worked out as the outline creator does and kept
// with the part object, so that a caller can test and show a change before it makes it.
#include <string>
#include <vector>

#include "forms.h"
#include "figstore.h"
#include "partengine.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

struct Z_BziAltState {
  B_FigNode* node = nullptr;
  std::vector<tagRPT3> pts;              // the points asked, as the member reads them back (its axis)
  int16_t sizes[4] = {0, 0, 0, 0};       // 0: the member's own at that port
  int16_t second[4] = {-1, -1, -1, -1};  // the second size of a port with two, -1 kept
  bool prepared = false;
  hs::fit::PartState made;               // the part worked out by BziPreAlt
};

namespace {

const hs::fit::PartState* liveState(B_FigNode* n) { return n && bfigIsAlive(n) == 1 ? hs::fit::partOf(n) : nullptr; }

}  // namespace

int Z_CBziComn::SetAltInit() {
  const hs::fit::PartState* st = liveState(m_node);
  if (!st) {
    m_alt.reset();
    return 0;
  }
  m_alt = std::make_shared<Z_BziAltState>();
  m_alt->node = m_node;
  m_alt->pts.assign(st->axis.begin(), st->axis.end());
  return 1;
}

int Z_CBziComn::SetAltSize(int port, int16_t size, int16_t size2) {
  if (!m_alt || port < 0 || port >= 4) return 0;
  m_alt->sizes[port] = size;
  m_alt->second[port] = size2;
  m_alt->prepared = false;
  return 1;
}

int Z_CBziComn::SetAltVct(int point, const tagRPT3* pt) {
  if (!m_alt || !pt || point < 0 || size_t(point) >= m_alt->pts.size()) return 0;
  m_alt->pts[size_t(point)] = *pt;
  m_alt->prepared = false;
  return 1;
}

int Z_CBziComn::BziPreAlt(void*) {
  if (!m_alt) return 0;
  m_alt->prepared = false;
  const hs::fit::PartState* cur = liveState(m_alt->node);
  if (!cur) return 0;
  const std::vector<tagRPT3> pts = hs::fit::inputPointsOfForm(m_alt->node, m_alt->pts);
  hs::fit::PartInput in;
  if (!hs::fit::remakeInput(*cur, std::string(), m_alt->sizes, &pts, 255, &in)) return 0;
  // A rectangular port asked in two sizes takes them as its width and height.
  for (int k = 0; k < 4; ++k)
    if (m_alt->sizes[k] > 0 && m_alt->second[k] > 0) {
      in.wh[k][0] = static_cast<uint16_t>(m_alt->sizes[k]);
      in.wh[k][1] = static_cast<uint16_t>(m_alt->second[k]);
    }
  in.viewFactor = hs::fit::viewFactor(bfigGetNodeSheet(m_alt->node));
  hs::fit::PartState st;
  if (!hs::fit::build(in, &st, nullptr)) return 0;
  m_alt->made = std::move(st);
  m_alt->prepared = true;
  return 1;
}

int Z_CBziComn::GetAltVct(int point, tagRPT3* out) const {
  if (!m_alt || !m_alt->prepared || !out || point < 0 || size_t(point) >= m_alt->made.axis.size()) return 0;
  *out = m_alt->made.axis[size_t(point)];
  return 1;
}

int16_t Z_CBziComn::GetAltSize(int port) const {
  if (!m_alt || !m_alt->prepared || port < 0 || size_t(port) >= m_alt->made.ports.size() || port >= 8) return 0;
  return static_cast<int16_t>(m_alt->made.in.pipe[port]);
}

int Z_CBziComn::GetPreForm(B_CListForm* list) const {
  if (!m_alt || !m_alt->prepared || !list) return 0;
  const uint32_t before = list->GetEntryNum();
  hs::fit::outlineInto(m_alt->made, list);
  return list->GetEntryNum() > before ? 1 : 0;
}
