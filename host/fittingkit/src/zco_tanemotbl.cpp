// The air-outlet tables of the part engine and the name and line messages of an outlet (see
// zco_tanemotbl.h).
#include "zco_tanemotbl.h"

#include <cstring>

#include "compattr_internal.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "zco_compattr.h"

namespace {

// The sizes of each list kind, in the order of the outlet dialog's size lists.
int sizeCount(int kind) {
  switch (kind) {
    case 0: return 8;     // "#12.5" to "#40"
    case 1:
    case 2:
    case 3: return 7;     // "#12.5" to "#37.5"
    case 4: return 36;    // slot letter by length
    case 5: return 117;   // slot count by length
    case 10: return 11;
    case 11: return 18;
    case 20: return 3;
    default: return 0;
  }
}

// Heights of the anemostat and pan sizes "#12.5" ... "#40" (mm).
constexpr int32_t kAnemoHeight[8] = {180, 190, 210, 230, 250, 270, 280, 300};
constexpr int32_t kAnemoNeck[8] = {125, 150, 200, 250, 300, 350, 375, 400};
// A line diffuser's lengths, the ninth of its list each.
constexpr int32_t kLineLength[9] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};

bool isFreeSize(int kind) { return (kind >= 6 && kind <= 9) || (kind >= 12 && kind <= 19); }

bool isComponent(B_FigNode* n) {
  return n && bfigIsAlive(n) == 1 && n->data && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120);
}

int onNameGet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  char name[ZCO_NAME_BYTES] = {};
  if (bobjSend(node, ZCO_MSG_NAME_GET, name) != 0) name[0] = 0;
  auto* out = static_cast<char*>(data);
  std::strncpy(out, name, ZCO_OUTLET_NAME_BYTES - 1);
  out[ZCO_OUTLET_NAME_BYTES - 1] = 0;
  return 0;
}

int onNameSet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  const char* in = static_cast<const char*>(data);
  hs::fig::noteChange(node);
  return hs::fit::setComponentName(node, std::string(in, strnlen(in, ZCO_OUTLET_NAME_BYTES))) ? 0 : FIG_MSG_REFUSED;
}

int onLineAttr(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<const ZCO_LineAttrSel*>(data);
  if (!node || bfigIsAlive(node) != 1 || !node->data || !r) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  FigData* d = hs::fig::data(node);
  // Following the layer is the figure's own value 0.
  if (r->typeSel == 1) d->lineType = r->lineType;
  if (r->typeSel == 2) d->lineType = 0;
  if (r->colorSel == 1) d->color = r->color;
  if (r->colorSel == 2) d->color = 0;
  if (r->widthSel == 1) d->lineWidth = r->lineWidth;
  if (r->widthSel == 2) d->lineWidth = 0;
  hs::fig::touch(node);
  return 0;
}

struct Registrar {
  Registrar() {
    for (uint32_t k : {0x50120u, 0x60120u}) {
      hs::fig::registerKindMsg(k, ZCO_MSG_OUTLET_NAME_GET, onNameGet);
      hs::fig::registerKindMsg(k, ZCO_MSG_OUTLET_NAME_SET, onNameSet);
    }
    hs::fig::registerMsg(ZCO_MSG_OUTLET_NAME_GET, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
    hs::fig::registerMsg(ZCO_MSG_OUTLET_NAME_SET, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
    hs::fig::registerMsg(ZCO_MSG_LINE_ATTR, onLineAttr);
  }
} s_registrar;

}  // namespace

const tagZCO_TaneSunElem* ZCO_CTanemoSunpo::GetIndexGrp(int kind, int index) const {
  static const tagZCO_TaneSunElem* const table = [] {
    // Rows: kinds 0 to 3 by the anemostat sizes; 4 and 5 (line diffusers) 300 high with their
    // length as the neck length.
    static tagZCO_TaneSunElem rows[4 * 8 + 36 + 117];
    int n = 0;
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 8; ++i) rows[n++] = {kAnemoHeight[i], kAnemoNeck[i], kAnemoNeck[i]};
    for (int i = 0; i < 36; ++i) rows[n++] = {300, kLineLength[i / 4], 100};
    for (int i = 0; i < 117; ++i) rows[n++] = {300, kLineLength[i / 13], 100};
    return rows;
  }();
  if (kind < 0 || kind > 5 || index < 0 || index >= sizeCount(kind)) return nullptr;
  if (kind <= 3) return &table[kind * 8 + index];
  if (kind == 4) return &table[32 + index];
  return &table[32 + 36 + index];
}

const tagZCO_TaneSunElem* ZCO_CTanemoSunpo::GetSizeGrp(int kind, uint32_t sizeL, uint32_t sizeW) const {
  if (!isFreeSize(kind) || sizeL == 0 || sizeW == 0) return nullptr;
  const uint64_t face = uint64_t(sizeL) * uint64_t(sizeW);
  m_free = {face <= ZCO_TANE_FACE_LIMIT ? 100 : 150, int32_t(sizeL), int32_t(sizeW)};
  return &m_free;
}

int ZCO_CTanemoKataban::SizeCount(int kind) { return sizeCount(kind); }

// The model number of a size is its place in the kind's list.
int ZCO_CTanemoKataban::GetAnemoCodeFromIndex(int kind, int index) const {
  return index >= 0 && index < sizeCount(kind) ? index : -1;
}

int ZCO_CTanemoKataban::GetAnemoIndexFromCode(int kind, int code) const {
  return code >= 0 && code < sizeCount(kind) ? code : -1;
}
