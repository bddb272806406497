// The registry of the attribute dump objects and the dump of a figure's alternate attributes.
#include "bcm_debugattr.h"

#include <algorithm>
#include <vector>

#include "figstore_internal.h"

namespace {
// Built on first use, so a dump object made by a static initialiser finds it whatever the order of
// the source files; being complete before that object is, it also outlives it at exit.
std::vector<BCM_CDebugFigAttr*>& registry() {
  static std::vector<BCM_CDebugFigAttr*> r;
  return r;
}
}  // namespace

BCM_CDebugFigAttr::BCM_CDebugFigAttr() { registry().push_back(this); }

// The others keep their order, but those behind move down: with three registered, removing index 0
// makes At(1) return what At(2) did.
BCM_CDebugFigAttr::~BCM_CDebugFigAttr() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

int BCM_CDebugFigAttr::Count() { return static_cast<int>(registry().size()); }

BCM_CDebugFigAttr* BCM_CDebugFigAttr::At(int index) {
  auto& r = registry();
  return index >= 0 && index < static_cast<int>(r.size()) ? r[static_cast<size_t>(index)] : nullptr;
}

// Offers each alternate attribute to all registered dump objects and returns the sum of their
// DumpAttr results. A null argument, a dead node or one without data gives 0, as does a figure
// without such attributes.
int bcmDumpFigAttrs(B_FigNode* node, CStringArray* lines) {
  if (!node || !lines || !bfigIsAlive(node)) return 0;
  const FigData* d = hs::fig::data(node);
  if (!d) return 0;
  int total = 0;
  for (const auto& [key, bytes] : d->altAttrs) {
    BFG_AttrInfo info;
    info.length = static_cast<uint32_t>(bytes.size());
    info.kind = key;
    for (int i = 0; i < BCM_CDebugFigAttr::Count(); ++i)
      total += BCM_CDebugFigAttr::At(i)->DumpAttr(bytes.data(), &info, static_cast<uint16_t>(node->kind & 0xFFFF), 0,
                                                  lines);
  }
  return total;
}

CString BCM_CDebugFigAttr::Info(const B_CIfColor& color) {
  CString s;
  s.Format("色番号=%u", color.Get());
  return s;
}

// The normal width is given as a word, other widths as their number.
CString BCM_CDebugFigAttr::Info(const B_CIfLineWidth& width) {
  if (width.Get() == B_CIfLineWidth::Normal()) return CString("標準");
  CString s;
  s.Format("線幅=%d", width.Get());
  return s;
}

CString BCM_CDebugFigAttr::Info(const B_CIfLineType& type) {
  if (type.Get() == B_CIfLineType::Solid()) return CString("実線");
  CString s;
  s.Format("線種=%d", type.Get());
  return s;
}
