// The layers of a component's figures with their colours and line widths (zco_complayer.h): the
// block the component keeps, its two messages, its JSON form and its reading from a component file.
#include "zco_complayer.h"

#include "complayer_internal.h"

#include <cstring>
#include <string>
#include <vector>

#include "codekit.h"
#include "dao/jet.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "zgb_compcw.h"

namespace {

constexpr uint32_t kComponentKind = 0x50120;
constexpr int32_t kFurtherLayerLast = 9999;

// The block as kept: the head, then `furtherCount` further layers.
struct Head {
  uint8_t present[ZCO_LAYER_ROWS];
  uint8_t colorGiven[ZCO_LAYER_ROWS];
  uint8_t widthGiven[ZCO_LAYER_ROWS];
  uint8_t reserved[4];
  uint32_t color[ZCO_LAYER_ROWS];
  int16_t width[ZCO_LAYER_ROWS];
  uint32_t furtherCount;
};
static_assert(sizeof(Head) == 116);
struct Further {
  int32_t layer;
  uint32_t color;
  int16_t width;
  int16_t reserved;
};
static_assert(sizeof(Further) == 12);

struct Model {
  Head head{};
  std::vector<Further> further;
};

bool isComponent(B_FigNode* node) {
  return node && bfigIsAlive(node) == 1 && node->data && bfigHandleID(node) == kComponentKind;
}

// A part that lists no layers: its outline on the simplified figure, its base point on the
// placement point.
Model defaultModel() {
  Model m;
  m.head.present[1] = 1;
  m.head.present[6] = 1;
  return m;
}

Model readModel(B_FigNode* node) {
  BFG_AttrInfo info;
  const void* p = bfigAttr(node, ZCO_ALT_LAYER_ATTR, &info);
  if (!p || info.length < sizeof(Head)) return defaultModel();
  Model m;
  std::memcpy(&m.head, p, sizeof(Head));
  const size_t room = (info.length - sizeof(Head)) / sizeof(Further);
  const size_t n = m.head.furtherCount <= room ? m.head.furtherCount : room;
  m.further.resize(n);
  if (n) std::memcpy(m.further.data(), static_cast<const uint8_t*>(p) + sizeof(Head), n * sizeof(Further));
  for (uint8_t& b : m.head.present) b = b ? 1 : 0;
  return m;
}

std::vector<uint8_t> blockOf(Model m) {
  if (m.further.size() > size_t(ZCO_FURTHER_LAYER_MAX)) m.further.resize(ZCO_FURTHER_LAYER_MAX);
  m.head.furtherCount = uint32_t(m.further.size());
  std::vector<uint8_t> bytes(sizeof(Head) + m.further.size() * sizeof(Further));
  std::memcpy(bytes.data(), &m.head, sizeof(Head));
  if (!m.further.empty()) std::memcpy(bytes.data() + sizeof(Head), m.further.data(), m.further.size() * sizeof(Further));
  return bytes;
}

bool writeModel(B_FigNode* node, const Model& m) {
  const std::vector<uint8_t> bytes = blockOf(m);
  BFG_AttrInfo info;
  info.kind = ZCO_ALT_LAYER_ATTR;
  info.length = uint32_t(bytes.size());
  return bfigAltAttrAdd(node, &info, bytes.data()) == 1;
}

// The display-scale range of the component's sheet among the drawing's seven ranges.
int scaleRange(B_FigNode* node, ZGB_CShoki* shoki) {
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  BGB_CZum* zum = bfigGetNodeZum(node);
  if (!shoki || !zum) return 0;
  double a = 1, den = zum->scaleDen;
  if (sheet) bgbSheetScalePair(sheet, &a, &den);
  const int r = shoki->GetShowScaleFract(a != 0 ? den / a : den);
  return r < 0 ? 0 : r >= ZGB_COMP_RANGES ? ZGB_COMP_RANGES - 1 : r;
}

// Rows that follow row 1 while the drawing's "same" switch is set.
bool followsRow1(int row) { return row == 2 || (row >= 4 && row <= 9); }

int onGet(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ACD_CCompLayerAttr*>(data);
  if (!isComponent(node) || !r) return FIG_MSG_REFUSED;
  const Model m = readModel(node);
  ZGB_CShoki* shoki = bfigGetNodeZum(node) ? ZGB_sCSys.GetShoki(bfigGetNodeZum(node)) : nullptr;
  const int range = scaleRange(node, shoki);
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    ACD_CCompLayerSlot& s = r->slot[n];
    s.color = m.head.color[n];
    s.width = m.head.width[n];
    s.colorGiven = m.head.colorGiven[n] ? 1 : 0;
    s.widthGiven = m.head.widthGiven[n] ? 1 : 0;
    r->present[n] = m.head.present[n];
    r->colorKnown[n] = r->widthKnown[n] = 0;
    r->layerColor[n] = ZGB_COMP_DEFAULT_COLOR;
    r->layerWidth[n] = ZGB_COMP_NORMAL_WIDTH;
    if (!shoki) continue;
    const ZGB_CCompColorWidth& set = shoki->compColorWidth;
    const int cr = set.GetSameColor() && followsRow1(n) ? 1 : n;
    const int wr = set.GetSameWidth() && followsRow1(n) ? 1 : n;
    if (set.GetColorFlag(cr)) {
      r->colorKnown[n] = 1;
      r->layerColor[n] = set.GetColor(cr);
    }
    if (set.GetWidthFlag(wr, range)) {
      r->widthKnown[n] = 1;
      r->layerWidth[n] = set.GetWidth(wr, range);
    }
  }
  std::vector<ACD_CCompFurtherLayer> out;
  for (const Further& f : m.further) out.push_back({f.color, f.color, f.width, f.width});
  for (uint32_t i = 0; i < r->further.count; ++i) {
    const ACD_CCompFurtherLayer& old = r->further[i];
    bool ours = false;
    for (const Further& f : m.further) ours = ours || (f.color == old.colorFound && f.width == old.widthFound);
    if (!ours) out.push_back(old);
  }
  if (!r->further.handle && !r->further.Create(8, 8)) return FIG_MSG_REFUSED;
  r->further.RemoveAll();
  for (const ACD_CCompFurtherLayer& e : out)
    if (!r->further.Add(e)) return FIG_MSG_REFUSED;
  return 0;
}

int onSet(B_FigNode* node, uint32_t, void* data) {
  const auto* r = static_cast<const ACD_CCompLayerAttr*>(data);
  if (!isComponent(node) || !r) return FIG_MSG_REFUSED;
  Model m = readModel(node);
  for (int n = 0; n < ZCO_LAYER_ROWS; ++n) {
    if (!m.head.present[n]) continue;
    const ACD_CCompLayerSlot& s = r->slot[n];
    m.head.colorGiven[n] = s.colorGiven ? 1 : 0;
    m.head.color[n] = s.colorGiven ? s.color : ZGB_COMP_DEFAULT_COLOR;
    m.head.widthGiven[n] = s.widthGiven ? 1 : 0;
    m.head.width[n] = s.widthGiven ? s.width : ZGB_COMP_NORMAL_WIDTH;
  }
  // The k-th of the component's layers with a colour and width takes the k-th entry found with
  // them (the first such entry when there are fewer), so that layers alike keep their order.
  const std::vector<Further> before = m.further;
  for (size_t j = 0; j < m.further.size(); ++j) {
    Further& f = m.further[j];
    const uint32_t c = before[j].color;
    const int16_t w = before[j].width;
    size_t k = 0;
    for (size_t i = 0; i < j; ++i) k += before[i].color == c && before[i].width == w ? 1 : 0;
    const ACD_CCompFurtherLayer* first = nullptr;
    const ACD_CCompFurtherLayer* kth = nullptr;
    for (uint32_t i = 0, seen = 0; i < r->further.count && !kth; ++i) {
      const ACD_CCompFurtherLayer& e = r->further[i];
      if (e.colorFound != c || e.widthFound != w) continue;
      if (!first) first = &e;
      if (seen++ == k) kth = &e;
    }
    if (const ACD_CCompFurtherLayer* e = kth ? kth : first) {
      f.color = e->colorChosen;
      f.width = e->widthChosen;
    }
  }
  if (!writeModel(node, m)) return FIG_MSG_REFUSED;
  hs::fig::touch(node);
  return 0;
}

std::string list(const auto* v, int n) {
  std::string o = "[";
  for (int i = 0; i < n; ++i) o += (i ? "," : "") + std::to_string(int64_t(v[i]));
  return o + "]";
}

void writeJson(B_FigNode* node, std::string& o) {
  const Model m = readModel(node);
  o += ",\"layers\":{\"present\":" + list(m.head.present, ZCO_LAYER_ROWS);
  o += ",\"color\":" + list(m.head.color, ZCO_LAYER_ROWS);
  o += ",\"colorGiven\":" + list(m.head.colorGiven, ZCO_LAYER_ROWS);
  o += ",\"width\":" + list(m.head.width, ZCO_LAYER_ROWS);
  o += ",\"widthGiven\":" + list(m.head.widthGiven, ZCO_LAYER_ROWS);
  o += ",\"further\":[";
  for (size_t i = 0; i < m.further.size(); ++i) {
    const Further& f = m.further[i];
    o += (i ? ",{\"layer\":" : "{\"layer\":") + std::to_string(f.layer) + ",\"color\":" + std::to_string(f.color) +
         ",\"width\":" + std::to_string(f.width) + "}";
  }
  o += "]}";
}

const bool g_registered = [] {
  hs::fig::registerMsg(ZCO_MSG_LAYER_ATTR_GET, onGet);
  hs::fig::registerMsg(ZCO_MSG_LAYER_ATTR_SET, onSet);
  hs::fig::registerJsonAlternate(ZCO_ALT_LAYER_ATTR, writeJson);
  return true;
}();

}  // namespace

namespace hs::fit {

std::vector<uint8_t> componentLayerBlock(hs::dao::Database& db, const std::string& code) {
  Model m;
  bool listed = false;
  // A layer table that cannot be read leaves the part on the layers of a part that lists none.
  try {
  if (db.hasTable("図形レイヤ")) {
    hs::dao::Recordset rs(db);
    rs.open(dbOpenSnapshot, "[図形レイヤ]", 0, "", "[レイヤ]");
    if (!rs.isEOF()) rs.moveFirst();
    for (; !rs.isEOF(); rs.moveNext()) {
      if (rs.getField("部品コード").asText() != code) continue;
      const hs::dao::Value lv = rs.getField("レイヤ");
      if (lv.isNull()) continue;
      const int64_t layer = lv.asLong();
      if (layer >= 0 && layer < ZCO_LAYER_ROWS) {
        m.head.present[layer] = 1;
        listed = true;
        continue;
      }
      if (layer < 0 || layer > kFurtherLayerLast || m.further.size() >= size_t(ZCO_FURTHER_LAYER_MAX)) continue;
      bool seen = false;
      for (const Further& f : m.further) seen = seen || f.layer == layer;
      if (seen) continue;
      const int64_t c = rs.getField("色").asLong(), w = rs.getField("線幅").asLong();
      Further f{int32_t(layer), uint32_t(c >= 0 && c <= 0xFFFFFF ? c : 0), int16_t(w >= 0 && w <= 32767 ? w : 0), 0};
      m.further.push_back(f);
      listed = true;
    }
  }
  } catch (const hs::dao::Error&) {
    return blockOf(defaultModel());
  }
  return blockOf(listed ? m : defaultModel());
}

}  // namespace hs::fit
