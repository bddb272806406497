// The alternate form of a member through its part object (zbzi.h): other sizes at its ports or
// other points, set vertex by vertex, moved or laid onto a plane as a whole, then worked out as
// the outline creator does (so that a caller can test and show a change before it makes it) or
// made, the member keeping its code and figure number.
#include <cmath>
#include <string>
#include <vector>

#include "forms.h"
#include "geomkit.h"
#include "figstore.h"
#include "partengine.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

struct Z_BziAltState {
  B_FigNode* node = nullptr;
  std::vector<tagRPT3> pts;              // the alternate vertices, as the member reads them back (its axis)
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

namespace {

// The engine's input for the member made through its alternate form; false when the form gives
// none (a size its part row is not made in).
bool alternateInput(const Z_BziAltState& t, const hs::fit::PartState& cur, hs::fit::PartInput* out) {
  const std::vector<tagRPT3> pts = hs::fit::inputPointsOfForm(t.node, t.pts);
  hs::fit::PartInput in;
  if (!hs::fit::remakeInput(cur, std::string(), t.sizes, &pts, 255, &in)) return false;
  // A rectangular port asked in two sizes takes them as its width and height.
  for (int k = 0; k < 4; ++k)
    if (t.sizes[k] > 0 && t.second[k] > 0) {
      in.wh[k][0] = static_cast<uint16_t>(t.sizes[k]);
      in.wh[k][1] = static_cast<uint16_t>(t.second[k]);
    }
  in.viewFactor = hs::fit::viewFactor(bfigGetNodeSheet(t.node));
  *out = std::move(in);
  return true;
}

}  // namespace

int Z_CBziComn::AltVctTransMove(const tagRPT3* vector, int mode) {
  if (!m_trial || !vector || mode != 1) return 0;
  for (tagRPT3& p : m_trial->pts) p = {p.x + vector->x, p.y + vector->y, p.z + vector->z};
  m_trial->prepared = false;
  return 1;
}

int Z_CBziComn::SetAltFaceArrng(const tagRMEN3* plane, const tagRPT3* base) {
  if (!m_trial || !plane || !base) return 0;
  const double len = std::sqrt(plane->a * plane->a + plane->b * plane->b + plane->c * plane->c);
  if (len < 1e-12) return 0;
  const double sense = base->z > 0.5 ? 1 : base->z < -0.5 ? -1 : 0;
  if (std::fabs(base->x) > 1e-9 || std::fabs(base->y) > 1e-9 || (sense == 0 && std::fabs(base->z) > 1e-9)) return 0;
  const hs::fit::PartState* st = liveState(m_trial->node);
  const std::vector<FigPort>& ports = m_trial->node->data->ports;
  if (!st || ports.empty()) return 0;
  // The member moves as a whole along the normal, by what its first level end (its first end
  // when it has none) needs to lie on the plane: a bend rising from a level run keeps its form.
  size_t end = 0;
  for (size_t k = 0; k < ports.size(); ++k)
    if (std::fabs(ports[k].dir.z) < 1e-6) {
      end = k;
      break;
    }
  // That end's centre lies half the section's height below a top laid on the plane (above a
  // bottom), the normal taken pointing up.
  double half = 0;
  if (sense != 0 && end < 4 && (IsRectDuct() || (GetPartFlag() & 0x2000))) {
    const int16_t h = GetDdctSizeH(static_cast<int>(end));
    if (h > 0) half = h / 2.0 * st->in.viewFactor;
  }
  tagRMEN3 m{plane->a / len, plane->b / len, plane->c / len, plane->d / len};
  if (m.c < 0) m = {-m.a, -m.b, -m.c, -m.d};
  // The end's place in the alternate form: its axis point, moved as the form was moved so far.
  const tagRPT3& own = ports[end].pos;
  tagRPT3 at = own;
  const int ctr = st->ports.size() > end ? st->ports[end].ctr : -1;
  if (ctr >= 0 && size_t(ctr) < m_trial->pts.size() && size_t(ctr) < st->axis.size()) {
    const tagRPT3& was = st->axis[size_t(ctr)];
    const tagRPT3& now = m_trial->pts[size_t(ctr)];
    at = {own.x + now.x - was.x, own.y + now.y - was.y, own.z + now.z - was.z};
  }
  const double off = m.a * at.x + m.b * at.y + m.c * at.z + m.d + sense * half;
  for (tagRPT3& p : m_trial->pts) p = {p.x - m.a * off, p.y - m.b * off, p.z - m.c * off};
  m_trial->prepared = false;
  return 1;
}

int Z_CBziComn::BziPreAlt(void*) {
  if (!m_trial) return 0;
  m_trial->prepared = false;
  const hs::fit::PartState* cur = liveState(m_trial->node);
  if (!cur) return 0;
  hs::fit::PartInput in;
  if (!alternateInput(*m_trial, *cur, &in)) return 0;
  hs::fit::PartState st;
  if (!hs::fit::build(in, &st, nullptr)) return 0;
  m_trial->made = std::move(st);
  m_trial->prepared = true;
  return 1;
}

int Z_CBziComn::BziAlt() {
  if (!m_trial) return -1;
  const hs::fit::PartState* cur = liveState(m_trial->node);
  if (!cur || m_trial->pts.size() != cur->axis.size()) return -1;
  hs::fit::PartInput in;
  if (!alternateInput(*m_trial, *cur, &in) || !hs::fit::rebuild(m_trial->node, in)) return -1;
  // The member is its alternate form now: a new one starts from it.
  m_trial.reset();
  return 0;
}

int Z_CBziComn::GetAltVct(int point, tagRPT3* out) const {
  if (!m_trial || !out || point < 0) return 0;
  const std::vector<tagRPT3>& pts = m_trial->prepared ? m_trial->made.axis.get() : m_trial->pts;
  if (size_t(point) >= pts.size()) return 0;
  *out = pts[size_t(point)];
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
