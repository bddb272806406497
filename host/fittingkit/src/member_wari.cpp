// Split fittings: their split values, the check that a member's split can be changed and the
// rebuild with new split values (see member_wari.h).
#include "member_wari.h"

#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "partsplit.h"
#include "zbzi.h"
#include "zfg_reibai.h"

namespace {

bool splitOf(B_FigNode* node, tagZFG_WariInfo* out) {
  if (!node || bfigIsAlive(node) != 1 || !node->data || !hs::fit::memberPartOf(node)) return false;
  const std::string& code = node->data->code.str();
  // The length test also guarantees that code[7], the letter read below, exists.
  if (code.size() < 10 || !zbiIsSplitFitting(code.c_str())) return false;
  const std::vector<FigPort>& ports = node->data->ports;
  if (ports.size() != 3 && ports.size() != 4) return false;
  tagZFG_WariInfo i;
  i.outlets = static_cast<int>(ports.size()) - 1;
  i.letter = code[7];
  // Adding 0.5 before the cast rounds a positive size to the nearest whole number, so 299.6
  // becomes 300 and not 299.
  i.total = static_cast<int16_t>(ports[0].size[0] + 0.5);
  for (int k = 0; k < i.outlets; ++k) i.width[k] = static_cast<int16_t>(ports[size_t(k) + 1].size[0] + 0.5);
  if (i.outlets == 3) {
    i.a = i.width[1];
    i.b = i.width[2];
  } else {
    // With two outlets there is one split value: the first outlet's width for letter W, the
    // second's for other letters. zfigBziWariWidths reverses this choice, so the two must change
    // together.
    i.a = i.letter == 'W' ? i.width[0] : i.width[1];
  }
  *out = i;
  return true;
}

int onIsWari(B_FigNode* node, uint32_t, void*) {
  tagZFG_WariInfo i;
  return splitOf(node, &i) ? 1 : 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_IS_WARI, onIsWari); }
} s_registrar;

}  // namespace

int zfigBziWariInfo(B_FigNode* node, tagZFG_WariInfo* out) {
  tagZFG_WariInfo i;
  if (!splitOf(node, &i)) return 0;
  if (out) *out = i;
  return 1;
}

// Total 600 with a = 200 gives widths 200 and 400 for letter W, and 400 and 200 otherwise. Three
// outlets with total 900, a = 300 and b = 200 give 400, 300 and 200. No range is checked here;
// regenerateSplit does that.
void zfigBziWariWidths(const tagZFG_WariInfo& info, int16_t a, int16_t b, int16_t width[3]) {
  const int t = info.total;
  if (info.outlets == 3) {
    width[0] = static_cast<int16_t>(t - a - b);
    width[1] = a;
    width[2] = b;
  } else {
    width[0] = static_cast<int16_t>(info.letter == 'W' ? a : t - a);
    width[1] = static_cast<int16_t>(info.letter == 'W' ? t - a : a);
    width[2] = 0;
  }
}

int16_t Z_CBziComn::GetDuctWari(int which) const {
  tagZFG_WariInfo i;
  if (!splitOf(m_node, &i)) return 0;
  return which == 0 ? i.a : which == 1 ? (i.outlets == 3 ? i.b : 0) : 0;
}

namespace hs::fit {

// rq.split needs two values when the fitting has three outlets, otherwise one is read.
int regenerateSplit(B_FigNode* node, const tagZFG_BziRegenParm& rq) {
  tagZFG_WariInfo info;
  const PartState* st = memberPartOf(node);
  if (!rq.split || !st || !splitOf(node, &info)) return FIG_MSG_REFUSED;
  int16_t width[3];
  zfigBziWariWidths(info, rq.split[0], info.outlets == 3 ? rq.split[1] : 0, width);
  for (int k = 0; k < info.outlets; ++k)
    if (width[k] <= 0 || width[k] >= info.total) return FIG_MSG_REFUSED;
  // Slot 0 is not changed, so the inlet keeps its size. With two outlets slots 1, 2 and 3 get
  // width[0], width[1] and width[1].
  PartInput in = st->in;
  // Slot k holds port k's size; the slots after the last port take its size.
  for (int k = 1; k < 4; ++k) in.wh[k][0] = static_cast<uint16_t>(width[k - 1 < info.outlets ? k - 1 : info.outlets - 1]);
  if (!rebuild(node, in)) return FIG_MSG_REFUSED;
  join(node);
  hs::fig::refreshSizeTexts(node);
  return 0;
}

}  // namespace hs::fit
