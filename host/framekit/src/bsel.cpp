// The host selection (see bsel.h).
#include "bsel.h"
#include "bsel_isselect.h"
#include "bsel_reorg.h"

#include <algorithm>
#include <unordered_map>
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
// The selection in the order its figures were taken, with an index from figure to place so that
// taking or looking up one figure costs the same on a selection of a hundred thousand figures as
// on one of ten (a selection by usage over the whole drawing takes every figure one by one).
class Selection {
 public:
  using iterator = std::vector<Selected>::iterator;
  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  std::vector<Selected>::reverse_iterator rbegin() { return m_items.rbegin(); }
  std::vector<Selected>::reverse_iterator rend() { return m_items.rend(); }
  iterator find(const B_FigNode* node) {
    auto it = m_place.find(node);
    return it == m_place.end() ? m_items.end() : m_items.begin() + std::ptrdiff_t(it->second);
  }
  void push_back(Selected e) {
    m_place[e.node] = m_items.size();
    m_items.push_back(std::move(e));
  }
  void erase(iterator it) {
    m_items.erase(it);
    reindex();
  }
  void clear() {
    m_items.clear();
    m_place.clear();
  }
  template <class Pred>
  void removeIf(Pred pred) {
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), pred), m_items.end());
    reindex();
  }

 private:
  void reindex() {
    m_place.clear();
    for (size_t i = 0; i < m_items.size(); ++i) m_place[m_items[i].node] = i;
  }
  std::vector<Selected> m_items;
  std::unordered_map<const B_FigNode*, size_t> m_place;
};
Selection& selection() {
  static Selection s;
  return s;
}
struct Reader {
  std::vector<B_FigNode*> figs;
  std::vector<std::vector<B_FigElem>> elems;
  size_t next = 0;
};

// The copy bselSaveSelFigData kept (and whether there is one).
struct Kept {
  bool held = false;
  std::vector<Selected> items;
};
Kept& kept() {
  static Kept k;
  return k;
}

void resetSelection() {
  selection().clear();
  kept() = Kept{};
}
const bool g_registered = (hs::registerReset(resetSelection), true);

int16_t windowOf(int16_t zid) { return zid ? zid : BGB_sCSys.curZid; }

}  // namespace

int bselExecSelect(int16_t zid, B_FigNode* node, int on) {
  zid = windowOf(zid);
  if (!node || bfigIsAlive(node) != 1 || !bgbZidToPtr(zid)) return 0;
  Selection& s = selection();
  auto it = s.find(node);
  if (on && it == s.end()) s.push_back({zid, node, {}, false});
  if (!on && it != s.end()) s.erase(it);
  return 1;
}

int bselExecSelectElem(int16_t zid, const B_FigElem* elem, int on) {
  zid = windowOf(zid);
  if (!elem || !elem->figure || bfigIsAlive(elem->figure) != 1 || !bgbZidToPtr(zid)) return 0;
  Selection& s = selection();
  auto it = s.find(elem->figure);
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
  Selection& s = selection();
  auto it = s.find(node);
  if (!node || it == s.end() || it->zid != zid) return 0;
  s.erase(it);
  return 1;
}

int bselExecSelFreeAll(int16_t zid) {
  Selection& s = selection();
  if (!zid) s.clear();
  else s.removeIf([&](const Selected& e) { return e.zid == zid; });
  return 1;
}

int bselExecSelFreeLast(int16_t zid) {
  zid = windowOf(zid);
  Selection& s = selection();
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
  Selection& s = selection();
  s.removeIf([&](const Selected& e) {
    return e.zid == zid && (bfigIsAlive(e.node) != 1 || !BGB_sCSel.Accepts(e.node, nullptr));
  });
  return int(std::count_if(s.begin(), s.end(), [&](const Selected& e) { return e.zid == zid; }));
}

int bselSaveSelFigData() {
  Kept& k = kept();
  k.items.assign(selection().begin(), selection().end());
  k.held = true;
  return 1;
}

int bselLoadSelFigData() {
  Kept& k = kept();
  if (!k.held) return 0;
  Selection& s = selection();
  s.clear();
  for (Selected& e : k.items)
    if (bfigIsAlive(e.node) == 1 && bgbZidToPtr(e.zid) && s.find(e.node) == s.end()) s.push_back(e);
  return 1;
}

int bselIsSelect(B_FigNode* node, const B_FigElem* elem) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  Selection& s = selection();
  const auto it = s.find(node);
  if (it == s.end()) return 0;
  if (!elem || it->elems.empty()) return 1;
  for (const B_FigElem& e : it->elems)
    if (e.index == elem->index) return 1;
  return 0;
}
