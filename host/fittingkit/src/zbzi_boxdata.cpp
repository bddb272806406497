// The extended box data of the host part object (see zbzi.h): the steel section of the
// channel-steel hanger supports and the dimension data of the structural steel members.
#include <cstring>
#include <strings.h>

#include "figstore.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "zba_steel.h"
#include "zbzi.h"

namespace {

// A channel's section when the support was made without sizes: 100 high, 50 wide.
constexpr int32_t kChannelHeight = 100;
constexpr int32_t kChannelWidth = 50;

}  // namespace

int zfigBziHasBoxDataEx(const char* code) {
  if (!code) return 0;
  if (strcasecmp(code, "DSNTSIJIC0") == 0 || strcasecmp(code, "DSNTUKEKC0") == 0) return 1;
  Z_CBziSrch srch;
  return srch.GetBziSrchData(code) && zbaSteelKindOfNo(srch.Data().kindNo) >= 0 ? 1 : 0;
}

int Z_CBziComn::GetGbxDataEx(int32_t* out) const {
  if (!out) return 0;
  std::memset(out, 0, 16 * sizeof(int32_t));
  char code[13] = {};
  if (GetBuzaiCode(code) != 1 || !zfigBziHasBoxDataEx(code)) return 0;
  const hs::fit::PartState* st = m_node && bfigIsAlive(m_node) ? hs::fit::partOf(m_node) : nullptr;
  if (!st) return 0;
  tagZBA_SteelInfo steel;
  if (zfigBziGetSteelInfo(m_node, &steel) == 1) {
    std::memcpy(out, steel.dims, sizeof steel.dims);
    return 1;
  }
  // The sizes the support was made with: the first pair is width by height.
  out[0] = st->in.wh[0][1] ? int32_t(st->in.wh[0][1]) : kChannelHeight;
  out[1] = st->in.wh[0][0] ? int32_t(st->in.wh[0][0]) : kChannelWidth;
  return 1;
}

int32_t Z_CBziComn::GetGbxDataEx(int index) const {
  int32_t v[16];
  if (index < 0 || index >= 16 || GetGbxDataEx(v) != 1) return 0;
  return v[index];
}
