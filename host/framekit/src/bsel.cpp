// The host selection (see bsel.h).
#include "bsel.h"
#include "bsel_reorg.h"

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
  std::vector<B_FigElem> elems;   // elements picked on it (element pick mode)
  bool byElement = false;         // selected by its first element
};
std::vector<Selected>& selection() {
  static std::vector<Selected> s;
  return s;
}
struct Reader {
  std::vector<B_FigNode*> figs;
  std::vector<std::vector<B_FigElem>> elems;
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
  if (on && it == s.end()) s.push_back({zid, node, {}, false});
  if (!on && it != s.end()) s.erase(it);
  return 1;
}

int bselExecSelectElem(int16_t zid, const B_FigElem* elem, int on) {
  zid = windowOf(zid);
  if (!elem || !elem->figure || bfigIsAlive(elem->figure) != 1 || !bgbZidToPtr(zid)) return 0;
  std::vector<Selected>& s = selection();
  auto it = std::find_if(s.begin(), s.end(), [&](const Selected& e) { return e.node == elem->figure; });
  if (on) {
    if (it == s.end()) {
      s.push_back({zid, elem->figure, {}, true});
      it = s.end() - 1;
    }
    it->elems.push_back(*elem);
    return 1;
  }
  if (it == s.end()) return 1;
  for (auto e = it->elems.rbegin(); e != it->elems.rend(); ++e)
    if (e->index == elem->index && e->kind == elem->kind) {
      it->elems.erase(std::next(e).base());
      break;
    }
  if (it->elems.empty() && it->byElement) s.erase(it);
  return 1;
}

int bselExecSelFree(int16_t zid, B_FigNode* node) {
  zid = windowOf(zid);
  std::vector<Selected>& s = selection();
  auto it = std::find_if(s.begin(), s.end(), [&](const Selected& e) { return e.node == node && e.zid == zid; });
  if (!node || it == s.end()) return 0;
  s.erase(it);
  return 1;
}

int bselExecSelFreeAll(int16_t zid) {
  std::vector<Selected>& s = selection();
  if (!zid) s.clear();
  else s.erase(std::remove_if(s.begin(), s.end(), [&](const Selected& e) { return e.zid == zid; }), s.end());
  return 1;
}

int bselExecSelFreeLast(int16_t zid) {
  zid = windowOf(zid);
  std::vector<Selected>& s = selection();
  for (auto it = s.rbegin(); it != s.rend(); ++it)
    if (it->zid == zid) {
      s.erase(std::next(it).base());
      return 1;
    }
  return 0;
}

int bselGetSelFigInit(void** handle, int16_t zid, int, void*) {
  if (!handle) return 1;
  auto* r = new Reader;
  zid = windowOf(zid);
  for (const Selected& e : selection())
    if (e.zid == zid) {
      r->figs.push_back(e.node);
      r->elems.push_back(e.elems);
    }
  *handle = r;
  return 0;
}

int bselGetSelFigInf(void* handle, int, B_FigNode** figure, B_CAEAR<B_FigElem>* elements) {
  auto* r = static_cast<Reader*>(handle);
  if (!r || !figure) return 1;
  while (r->next < r->figs.size()) {
    const size_t i = r->next++;
    B_FigNode* n = r->figs[i];
    if (bfigIsAlive(n) == 1) {
      *figure = n;
      if (elements)
        for (const B_FigElem& e : r->elems[i]) elements->Add(e);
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

int bselReorg(int16_t zid, void*, int) {
  zid = windowOf(zid);
  std::vector<Selected>& s = selection();
  s.erase(std::remove_if(s.begin(), s.end(),
                         [&](const Selected& e) {
                           return e.zid == zid && (bfigIsAlive(e.node) != 1 || !BGB_sCSel.Accepts(e.node, nullptr));
                         }),
          s.end());
  return int(std::count_if(s.begin(), s.end(), [&](const Selected& e) { return e.zid == zid; }));
}
