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
    m_trial.reset();
    return 0;
  }
  m_trial = std::make_shared<Z_BziAltState>();
  m_trial->node = m_node;
  m_trial->pts.assign(st->axis.begin(), st->axis.end());
  return 1;
}

int Z_CBziComn::SetAltSize(int port, int16_t size, int16_t size2) {
  if (!m_trial || port < 0 || port >= 4) return 0;
  m_trial->sizes[port] = size;
  m_trial->second[port] = size2;
  m_trial->prepared = false;
  return 1;
}

int Z_CBziComn::SetAltVct(int point, const tagRPT3* pt) {
  if (!m_trial || !pt || point < 0 || size_t(point) >= m_trial->pts.size()) return 0;
  m_trial->pts[size_t(point)] = *pt;
  m_trial->prepared = false;
  return 1;
}

int Z_CBziComn::BziPreAlt(void*) {
  if (!m_trial) return 0;
  m_trial->prepared = false;
  const hs::fit::PartState* cur = liveState(m_trial->node);
  if (!cur) return 0;
  const std::vector<tagRPT3> pts = hs::fit::inputPointsOfForm(m_trial->node, m_trial->pts);
  hs::fit::PartInput in;
  if (!hs::fit::remakeInput(*cur, std::string(), m_trial->sizes, &pts, 255, &in)) return 0;
  // A rectangular port asked in two sizes takes them as its width and height.
  for (int k = 0; k < 4; ++k)
    if (m_trial->sizes[k] > 0 && m_trial->second[k] > 0) {
      in.wh[k][0] = static_cast<uint16_t>(m_trial->sizes[k]);
      in.wh[k][1] = static_cast<uint16_t>(m_trial->second[k]);
    }
  in.viewFactor = hs::fit::viewFactor(bfigGetNodeSheet(m_trial->node));
  hs::fit::PartState st;
  if (!hs::fit::build(in, &st, nullptr)) return 0;
  m_trial->made = std::move(st);
  m_trial->prepared = true;
  return 1;
}

int Z_CBziComn::GetAltVct(int point, tagRPT3* out) const {
  if (!m_trial || !m_trial->prepared || !out || point < 0 || size_t(point) >= m_trial->made.axis.size()) return 0;
  *out = m_trial->made.axis[size_t(point)];
  return 1;
}

int16_t Z_CBziComn::GetAltSize(int port) const {
  if (!m_trial || !m_trial->prepared || port < 0 || size_t(port) >= m_trial->made.ports.size() || port >= 8) return 0;
  return static_cast<int16_t>(m_trial->made.in.pipe[port]);
}

int Z_CBziComn::GetPreForm(B_CListForm* list) const {
  if (!m_trial || !m_trial->prepared || !list) return 0;
  const uint32_t before = list->GetEntryNum();
  hs::fit::outlineInto(m_trial->made, list);
  return list->GetEntryNum() > before ? 1 : 0;
}
