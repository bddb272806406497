// Grid lines: the drawings' grid-line settings, the system layers of grid lines and tags, and
// the creation of grid-line figures from their record.
#include "bgbwick.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include "bform.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "geomkit.h"
#include "win32/win32_internal.h"

namespace {

// The settings set for a drawing, by the drawing's serial number (a new or reopened drawing in
// the same window has a number of its own); a drawing without an entry has the defaults.
std::map<uint64_t, BGB_ZumWick>& settings() {
  static std::map<uint64_t, BGB_ZumWick> s;
  return s;
}
uint64_t keyOf(const BGB_CZum* zum) { return hs::fig::drawingSerial(const_cast<BGB_CZum*>(zum)); }
void resetWick() { settings().clear(); }
const bool g_registered = (hs::registerReset(resetWick), true);

struct SysLayer {
  int kind;
  const char* name;
  uint32_t color;
};
constexpr SysLayer kSysLayers[] = {
    {BWICK_SYS_LEVEL, "レベル線", 4}, {BWICK_SYS_LINE, "通り芯", 2}, {BWICK_SYS_TAG, "通り芯符号", 3}};

// The system layers set in place of the standard ones, by drawing serial and kind.
std::map<std::pair<uint64_t, int>, std::string>& sysLayerNames() {
  static std::map<std::pair<uint64_t, int>, std::string> s;
  return s;
}
void resetSysLayers() { sysLayerNames().clear(); }
const bool g_sysRegistered = (hs::registerReset(resetSysLayers), true);

BGB_ZumWick defaults(const BGB_CZum* zum) {
  BGB_ZumWick w;
  BGB_CZum* z = const_cast<BGB_CZum*>(zum);
  w.lineLayer = BGB_CIfLayerSysData(z, BWICK_SYS_LINE).GetLayerName();
  w.tagLayer = BGB_CIfLayerSysData(z, BWICK_SYS_TAG).GetLayerName();
  return w;
}

void putF64(std::vector<uint8_t>& b, double v) {
  uint8_t raw[8];
  std::memcpy(raw, &v, 8);
  b.insert(b.end(), raw, raw + 8);
}
void putI32(std::vector<uint8_t>& b, int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
double getF64(const uint8_t* p) {
  double v;
  std::memcpy(&v, p, 8);
  return v;
}
int32_t getI32(const uint8_t* p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }
constexpr size_t kFixed = 4 * 2 + 8 * 3 + 4 + 4 * 4;   // form, tag position, numbers, width, tag attribute

B_FigNode* createWick(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* w = static_cast<B_CFormWick*>(rec);
  tagRPT3 a, b;
  if (!w || !w->Ends(a, b) || !hs::fig::pointsOk({a, b}) || lchkpos3dPtPt(&a, &b)) {
    hs::logEvent({"diag", 0, "bobjCreate", "", "grid line without a length or of an unknown form"});
    return nullptr;
  }
  if (w->tagged && (w->tagPos < 0 || w->tagPos > 3 || !std::isfinite(w->tagHeight) ||
                    !std::isfinite(w->tagDiameter) || !std::isfinite(w->tagGap)))
    return nullptr;
  B_FigNode* node = hs::fig::createFigure(sheet, kind);
  if (!node) return nullptr;
  FigData& d = *hs::fig::data(node);
  d.layer = w->attr.layer;
  d.color = w->attr.color;
  d.lineType = w->attr.lineType;
  d.lineWidth = w->attr.lineWidth;
  d.points = {a, b};
  if (w->tagged) {
    d.text = static_cast<const char*>(w->tag);
    std::vector<uint8_t> block;
    putI32(block, w->form);
    putI32(block, w->tagPos);
    putF64(block, w->tagHeight);
    putF64(block, w->tagDiameter);
    putF64(block, w->tagGap);
    putI32(block, w->lineWidth);
    putI32(block, w->tagAttr.layer);
    putI32(block, int32_t(w->tagAttr.color));
    putI32(block, w->tagAttr.lineType);
    putI32(block, w->tagAttr.lineWidth);
    const char* font = w->font;
    block.insert(block.end(), font, font + std::strlen(font));
    d.attrs[BWICK_KIND] = std::move(block);
  }
  hs::fig::touch(node);
  return node;
}

struct Registrar {
  Registrar() { hs::fig::registerKindCreate(BWICK_KIND, BWICK_MODE, &createWick); }
} s_registrar;

}  // namespace

BGB_ZumWick BGB_ZumWick::Of(const BGB_CZum* zum) {
  if (!zum) return BGB_ZumWick{};
  auto it = settings().find(keyOf(zum));
  return it != settings().end() ? it->second : defaults(zum);
}

void BGB_ZumWick::Set(const BGB_CZum* zum, const BGB_ZumWick& s) {
  if (const uint64_t k = zum ? keyOf(zum) : 0) settings()[k] = s;
}

bool BGB_ZumWick::IsSet(const BGB_CZum* zum) { return zum && settings().count(keyOf(zum)) != 0; }

B_CStdAttr BGB_ZumWick::LayerAttr(BGB_CZum* zum, const CString& layer, uint32_t kind) {
  B_CStdAttr a(kind);
  if (!zum || layer.IsEmpty()) return a;
  auto& table = hs::fig::layers(zum);
  for (const hs::fig::Layer& l : table) {
    if (l.name == static_cast<const char*>(layer) && l.appNo == 0) {
      a.layer = l.number;
      a.color = l.color;
      return a;
    }
  }
  a.layer = hs::fig::addLayer(zum, {0, static_cast<const char*>(layer), 0, 3, 0}, 0);
  return a;
}

BGB_CIfLayerSysData::BGB_CIfLayerSysData(BGB_CZum* zum, int kind) : m_zum(zum) {
  if (kind == BGB_LAYER_KEY_CURRENT) {
    m_number = zum ? bgbLayerGetActive(zum) : 0;
    if (const hs::fig::Layer* l = zum ? hs::fig::findLayer(zum, m_number) : nullptr) {
      m_name = l->name.c_str();
      m_color = l->color;
    }
    return;
  }
  const SysLayer* sys = nullptr;
  for (const SysLayer& s : kSysLayers)
    if (s.kind == kind) sys = &s;
  if (!sys || !zum) return;
  const auto set = sysLayerNames().find({keyOf(zum), kind});
  const std::string name = set != sysLayerNames().end() ? set->second : std::string(sys->name);
  m_name = name.c_str();
  auto& table = hs::fig::layers(zum);
  for (const hs::fig::Layer& l : table) {
    if (l.name == name && l.appNo == 0) {
      m_number = l.number;
      m_color = l.color;
      return;
    }
  }
  m_number = hs::fig::addLayer(zum, {0, name, 0, 3, sys->color}, 0);
  m_color = sys->color;
}

int BGB_CLayerSysData::SetSysLayer(const CString& name) {
  bool known = false;
  for (const SysLayer& s : kSysLayers) known = known || s.kind == m_kind;
  if (!known || !m_zum || name.IsEmpty() || !keyOf(m_zum)) return 0;
  sysLayerNames()[{keyOf(m_zum), m_kind}] = static_cast<const char*>(name);
  // The layer is made now when the drawing has none of that name.
  BGB_CIfLayerSysData(m_zum, m_kind);
  return 1;
}

void BGB_ZumWick::WidenDrawArea(const tagRAREA& a) {
  if (a.x1 > a.x2 || a.y1 > a.y2) return;
  if (drawArea.x1 > drawArea.x2 || drawArea.y1 > drawArea.y2) {
    drawArea = a;
    return;
  }
  drawArea = {std::min(drawArea.x1, a.x1), std::min(drawArea.y1, a.y1), std::max(drawArea.x2, a.x2),
              std::max(drawArea.y2, a.y2)};
}

bool B_CFormWick::Ends(tagRPT3& a, tagRPT3& b) const {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  switch (form) {
    case BWICK_FORM_SEG: a = {v[0], v[1], 0}, b = {v[2], v[3], 0}; return true;
    case BWICK_FORM_HORZ: a = {v[1], v[0], 0}, b = {v[2], v[0], 0}; return true;
    case BWICK_FORM_VERT: a = {v[0], v[1], 0}, b = {v[0], v[2], 0}; return true;
  }
  return false;
}

int bwickGetRecord(B_FigNode* node, B_CFormWick* out) {
  if (!out || !bfigIsAlive(node) || (bfigHandleID(node) & 0xFFFF) != BWICK_KIND) return 0;
  const FigData& d = *hs::fig::data(node);
  if (d.points.size() != 2) return 0;
  B_CFormWick w;
  w.attr.layer = d.layer;
  w.attr.color = d.color;
  w.attr.lineType = d.lineType;
  w.attr.lineWidth = d.lineWidth;
  const tagRPT3 a = d.points[0], b = d.points[1];
  // An untagged line keeps no form: it is the one its ends give.
  w.form = a.x == b.x ? BWICK_FORM_VERT : a.y == b.y ? BWICK_FORM_HORZ : BWICK_FORM_SEG;
  auto it = d.attrs.find(BWICK_KIND);
  if (it != d.attrs.end() && it->second.size() >= kFixed) {
    const uint8_t* p = it->second.data();
    w.tagged = true;
    w.tag = d.text.c_str();
    w.form = int16_t(getI32(p));
    w.tagPos = getI32(p + 4);
    w.tagHeight = getF64(p + 8);
    w.tagDiameter = getF64(p + 16);
    w.tagGap = getF64(p + 24);
    w.lineWidth = int16_t(getI32(p + 32));
    w.tagAttr.layer = getI32(p + 36);
    w.tagAttr.color = uint32_t(getI32(p + 40));
    w.tagAttr.lineType = getI32(p + 44);
    w.tagAttr.lineWidth = getI32(p + 48);
    w.font = std::string(reinterpret_cast<const char*>(p + kFixed), it->second.size() - kFixed).c_str();
  }
  switch (w.form) {
    case BWICK_FORM_VERT: w.v[0] = a.x, w.v[1] = a.y, w.v[2] = b.y; break;
    case BWICK_FORM_HORZ: w.v[0] = a.y, w.v[1] = a.x, w.v[2] = b.x; break;
    default: w.form = BWICK_FORM_SEG, w.v[0] = a.x, w.v[1] = a.y, w.v[2] = b.x, w.v[3] = b.y; break;
  }
  *out = w;
  return 1;
}
