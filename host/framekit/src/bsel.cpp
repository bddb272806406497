// The host selection (see bsel.h).
#include "bsel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "figstore.h"
#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

struct Selected {
  int16_t zid;
  B_FigNode* node;
};
std::vector<Selected>& selection() {
  static std::vector<Selected> s;
  return s;
}
struct Reader {
  std::vector<B_FigNode*> figs;
  size_t next = 0;
};

void resetSelection() { selection().clear(); }
const bool g_registered = (hs::registerReset(resetSelection), true);

int16_t windowOf(int16_t zid) { return zid ? zid : BGB_sCSys.curZid; }

}  // namespace

int bselExecSelect(int16_t zid, B_FigNode* node, int on) {
  zid = windowOf(zid);
  if (!node || bfigIsAlive(node) != 1 || !bgbZidToPtr(zid)) return 0;
  std::vector<Selected>& s = selection();
  auto it = std::find_if(s.begin(), s.end(), [&](const Selected& e) { return e.node == node; });
  if (on && it == s.end()) s.push_back({zid, node});
  if (!on && it != s.end()) s.erase(it);
  return 1;
}

int bselExecSelFreeAll(int16_t zid) {
  std::vector<Selected>& s = selection();
  if (!zid) s.clear();
  else s.erase(std::remove_if(s.begin(), s.end(), [&](const Selected& e) { return e.zid == zid; }), s.end());
  return 1;
}

int bselGetSelFigInit(void** handle, int16_t zid, int, void*) {
  if (!handle) return 1;
  auto* r = new Reader;
  zid = windowOf(zid);
  for (const Selected& e : selection())
    if (e.zid == zid) r->figs.push_back(e.node);
  *handle = r;
  return 0;
}

int bselGetSelFigInf(void* handle, int, B_FigNode** figure, void*) {
  auto* r = static_cast<Reader*>(handle);
  if (!r || !figure) return 1;
  while (r->next < r->figs.size()) {
    B_FigNode* n = r->figs[r->next++];
    if (bfigIsAlive(n) == 1) {
      *figure = n;
      return 0;
    }
  }
  return 1;
}

int bselGetSelFigEnd(void* handle) {
  delete static_cast<Reader*>(handle);
  return 0;
}

int bselGetSelCount(int16_t zid) {
  int n = 0;
  for (const Selected& e : selection())
    if ((!zid || e.zid == zid) && bfigIsAlive(e.node) == 1) ++n;
  return n;
}
