// The component display: the holder of a component's figures, and a library part loaded from
// its component file into a drawing of the display's own, dragged, previewed and drawn.
#include "zco_compdisp.h"

#include "compattr_internal.h"
#include "comppiece_internal.h"
#include "complayer_internal.h"
#include "zco_areacheck.h"
#include "zco_compattr.h"
#include "zco_complayer.h"
#include "zco_figoutline.h"
#include "zsa_siyoattr.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "dao/jet.h"
#include "figcode.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "geomkit.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "propkit.h"
#include "win32/win32_internal.h"

namespace {

constexpr uint32_t kComponentKind = 0x50120;
// The attribute group in which a component keeps its plan box, height and level.
constexpr uint32_t kInfoGroup = 0x54E39;
struct CompInfo {
  double x1, y1, x2, y2, h, level;
};

bool isComponent(B_FigNode* node) {
  return node && bfigIsAlive(node) && node->data && bfigHandleID(node) == kComponentKind;
}

bool readInfo(B_FigNode* node, CompInfo* out) {
  FigData* d = hs::fig::data(node);
  auto it = d->attrs.find(kInfoGroup);
  if (it == d->attrs.end() || it->second.size() != sizeof(CompInfo)) return false;
  std::memcpy(out, it->second.data(), sizeof(CompInfo));
  return true;
}

void writeInfo(B_FigNode* node, const CompInfo& info) {
  auto b = hs::fig::data(node)->attrs[kInfoGroup];
  b.resize(sizeof(CompInfo));
  std::memcpy(b.data(), &info, sizeof(CompInfo));
}

// What a library part's row says of it: its name and its classification (the class names from
// the library's class table or class records, else the letters; the stock classification from
// the library's table "[ｽﾄｯｸ分類]"), read from the library database beside its component file (the
// file's path with "MDB" for its last three characters). Empty when there is no such row.
struct LibraryRow {
  bool found = false;
  std::string name, cls[3];
  int32_t mark = 1;
};

LibraryRow libraryRow(const char* code, const std::string& file) {
  LibraryRow out;
  if (file.size() < 3) return out;
  try {
    hs::dao::Database db;
    db.open(file.substr(0, file.size() - 3) + "MDB", true);
    if (!db.hasTable("ｻﾌﾞｾｯﾄ")) return out;
    std::string letters[3];
    {
      hs::dao::Recordset r(db);
      r.open(dbOpenSnapshot, "[ｻﾌﾞｾｯﾄ]", 0);
      if (!r.isEOF()) r.moveFirst();
      for (; !r.isEOF() && !out.found; r.moveNext()) {
        if (r.getField("部品コード").asText() != code) continue;
        out.found = true;
        out.name = r.getField("名称").asText();
        letters[0] = r.getField("大分類").asText();
        letters[1] = r.getField("中分類").asText();
        letters[2] = r.getField("小分類").asText();
      }
    }
    if (!out.found) return out;
    for (int i = 0; i < 3; ++i) out.cls[i] = letters[i];
    // A level's name: the row of its letters, the lower levels "0" in the class table or empty
    // in a class record.
    auto levelMatch = [&](const std::string& a, const std::string& b, const std::string& c, int level, bool zero) {
      const std::string none = zero ? "0" : "";
      return a == letters[0] && b == (level >= 2 ? letters[1] : none) && c == (level >= 3 ? letters[2] : none);
    };
    if (db.hasTable("分類")) {
      hs::dao::Recordset r(db);
      r.open(dbOpenSnapshot, "[分類]", 0);
      if (!r.isEOF()) r.moveFirst();
      for (; !r.isEOF(); r.moveNext())
        for (int level = 1; level <= 3; ++level)
          if (levelMatch(r.getField("大分類").asText(), r.getField("中分類").asText(), r.getField("小分類").asText(), level, true))
            out.cls[level - 1] = r.getField("名称").asText();
    }
    {
      hs::dao::Recordset r(db);
      r.open(dbOpenSnapshot, "[ｻﾌﾞｾｯﾄ]", 0);
      if (!r.isEOF()) r.moveFirst();
      for (; !r.isEOF(); r.moveNext()) {
        const int64_t k = r.getField("レコード区分").asLong();
        if (k >= 1 && k <= 3 &&
            levelMatch(r.getField("大分類").asText(), r.getField("中分類").asText(), r.getField("小分類").asText(), int(k), false))
          out.cls[k - 1] = r.getField("名称").asText();
      }
    }
    if (db.hasTable("ｽﾄｯｸ分類")) {
      hs::dao::Recordset r(db);
      r.open(dbOpenSnapshot, "[ｽﾄｯｸ分類]", 0);
      if (!r.isEOF()) {
        r.moveFirst();
        out.mark = r.getField("分類マスタ").asLong() == 2 ? 2 : 1;
      }
    }
  } catch (const hs::dao::Error&) {
  }
  return out;
}

// The points of a part in its own coordinates: base point, unit axis ends, plan box corners.
std::vector<tagRPT3> ownPoints(const CompInfo& c) {
  const double z = c.level;
  return {{0, 0, z}, {1, 0, z}, {0, 1, z}, {c.x1, c.y1, z}, {c.x2, c.y1, z}, {c.x2, c.y2, z}, {c.x1, c.y2, z}};
}

void shiftLevel(B_FigNode* node, double dz, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return;
  FigData* d = hs::fig::data(node);
  for (tagRPT3& p : d->points) p.z += dz;
  for (FigPort& p : d->ports) p.pos.z += dz;
  for (B_FigNode* k : hs::fig::children(node)) {
    shiftLevel(k, dz, depth + 1);
    // A component inside another (an outlet in its box) keeps its own level with its points.
    CompInfo c;
    if (isComponent(k) && readInfo(k, &c)) {
      c.level += dz;
      writeInfo(k, c);
    }
  }
}

// A joined port that a change of level or size took away from its partner's port leaves it:
// the joint no longer holds.
void leaveMovedPartners(B_FigNode* node) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  for (size_t i = 0; i < hs::fig::data(node)->ports.size(); ++i) {
    const FigPort& p = hs::fig::data(node)->ports[i];
    if (!p.partner) continue;
    B_FigNode* other = bfigNode(zum, p.partner);
    const FigData* od = other && bfigIsAlive(other) ? hs::fig::data(other) : nullptr;
    const bool meets = od && p.partnerPort >= 0 && size_t(p.partnerPort) < od->ports.size() &&
                       od->ports[size_t(p.partnerPort)].pos.Sub(p.pos).Length() < hs::fit::kJoinTolerance;
    if (!meets) hs::fig::disconnect(node, static_cast<int>(i));
  }
}

int onLevelGet(B_FigNode* node, uint32_t, void* data) {
  CompInfo c;
  if (!isComponent(node) || !data || !readInfo(node, &c)) return FIG_MSG_REFUSED;
  *static_cast<double*>(data) = c.level;
  return 0;
}

int onLevelSet(B_FigNode* node, uint32_t, void* data) {
  CompInfo c;
  auto* r = static_cast<const ZCO_LevelRec*>(data);
  if (!isComponent(node) || !r || !readInfo(node, &c) || !hs::fig::coordinateOk(r->level)) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  shiftLevel(node, r->level - c.level, 0);
  c.level = r->level;
  writeInfo(node, c);
  leaveMovedPartners(node);
  hs::fit::settleComponentPieces(node);
  hs::fig::touch(node);
  return 0;
}

int onScale(B_FigNode* node, uint32_t, void* data) {
  CompInfo c;
  auto* r = static_cast<const ZCO_ScaleRec*>(data);
  if (!isComponent(node) || !r || !readInfo(node, &c)) return FIG_MSG_REFUSED;
  for (double f : {r->fx, r->fy, r->fz})
    if (!(f > 0) || f > 1e6) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  FigData* d = hs::fig::data(node);
  // Sizes are scaled in the part's own frame (the axis points carry its turn and mirroring).
  const tagRPT3 o = d->points.size() >= 3 ? d->points[0] : tagRPT3{0, 0, c.level};
  const tagRPT ux = d->points.size() >= 3 ? tagRPT{d->points[1].x - o.x, d->points[1].y - o.y} : tagRPT{1, 0};
  const tagRPT uy = d->points.size() >= 3 ? tagRPT{d->points[2].x - o.x, d->points[2].y - o.y} : tagRPT{0, 1};
  auto carry = [&](tagRPT3& p) {
    const double dx = p.x - o.x, dy = p.y - o.y;
    const double a = dx * ux.x + dy * ux.y, b = dx * uy.x + dy * uy.y;
    p.x = o.x + a * r->fx * ux.x + b * r->fy * uy.x;
    p.y = o.y + a * r->fx * ux.y + b * r->fy * uy.y;
    p.z = c.level + (p.z - c.level) * r->fz;
  };
  c.x1 *= r->fx, c.x2 *= r->fx, c.y1 *= r->fy, c.y2 *= r->fy, c.h *= r->fz;
  for (size_t i = 3; i < d->points.size(); ++i) carry(d->points[i]);
  for (FigPort& p : d->ports) carry(p.pos);
  hs::fit::settlePortFigures(node);
  // The member pieces go with the outline: their axes are carried the same way and the pieces
  // made again where they now lie (their sizes are their parts' own).
  for (B_FigNode* k : hs::fig::children(node)) {
    if (!hs::fit::isComponentPiece(k)) continue;
    for (tagRPT3& p : hs::fig::data(k)->points) carry(p);
    for (FigPort& p : hs::fig::data(k)->ports) carry(p.pos);
  }
  writeInfo(node, c);
  leaveMovedPartners(node);
  hs::fit::settleComponentPieces(node);
  hs::fig::touch(node);
  return 0;
}

int onSizeFixed(B_FigNode* node, uint32_t, void*) { return isComponent(node) ? 0 : FIG_MSG_REFUSED; }

int onBox(B_FigNode* node, uint32_t, void* data) {
  CompInfo c;
  if (!isComponent(node) || !data || !readInfo(node, &c)) return FIG_MSG_REFUSED;
  const FigData* d = hs::fig::data(node);
  if (d->points.size() < 7) return FIG_MSG_REFUSED;
  auto* out = static_cast<tagRPT3*>(data);
  out[0] = d->points[3];
  out[1] = d->points[4];
  out[2] = d->points[6];
  out[3] = tagRPT3{d->points[3].x, d->points[3].y, d->points[3].z + c.h};
  return 0;
}

// The points as a form of the record's list: each taken with the record's point at the origin
// and put through the current planar transform, at its own height.
void enterForm(const std::vector<tagRPT3>& pts, uint32_t kind, const ZCO_DrawFormsRec& r) {
  B_CFormVctPt f;
  f.SetDefault(kind);
  for (const tagRPT3& p : pts) {
    const tagRPT own{p.x - r.position.x, p.y - r.position.y};
    tagRPT at;
    lmtransPt(&own, &at);
    f.Add(tagRPT3{at.x, at.y, p.z});
  }
  r.forms->Entry(f);
}

int onDrawForms(B_FigNode* node, uint32_t, void* data) {
  CompInfo c;
  auto* r = static_cast<ZCO_DrawFormsRec*>(data);
  if (!isComponent(node) || !r || !r->forms || !readInfo(node, &c)) return FIG_MSG_REFUSED;
  const FigData* d = hs::fig::data(node);
  if (d->points.size() < 7) return FIG_MSG_REFUSED;
  std::vector<tagRPT3> box;
  for (size_t i = 0; i <= 4; ++i) box.push_back({d->points[3 + i % 4].x, d->points[3 + i % 4].y, c.level});
  enterForm(box, 56, *r);
  return 0;
}

// The same answer of a plain figure (the line of its points), with the record's point at the
// origin as for a component. (Members answer with their outline through the part engine.)
int onDrawFormsFigure(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZCO_DrawFormsRec*>(data);
  const FigData* d = hs::fig::data(node);
  if (!r || !r->forms || !d) return FIG_MSG_REFUSED;
  const std::vector<tagRPT3>& pts = d->points;
  if (pts.empty()) return FIG_MSG_REFUSED;
  enterForm(pts, pts.size() == 1 ? 8 : 56, *r);
  return 0;
}

// The outline answer: the plan box as a box region.
int onCnvParm(B_FigNode* node, uint32_t, void* data) {
  CompInfo c;
  if (!isComponent(node) || !data || !readInfo(node, &c)) return FIG_MSG_REFUSED;
  auto* r = static_cast<BOB_CMakeCnvParm*>(data);
  const tagRPT corners[4] = {{c.x1, c.y1}, {c.x2, c.y1}, {c.x2, c.y2}, {c.x1, c.y2}};
  r->region1.Set(4, corners);
  r->region1.SetType(BENT_REGION_BOX);
  r->region2.SetNum(0);
  return 0;
}

// The registration of a loaded part (ZCO_PartInfo), kept with the part and every figure drawn
// from it.
constexpr uint32_t kPartInfoAlt = 1364;

int onPartInfo(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<ZCO_PartInfo*>(data);
  if (!isComponent(node) || !out) return FIG_MSG_REFUSED;
  *out = ZCO_PartInfo{};
  out->kind = 1;
  const FigData* d = hs::fig::data(node);
  auto it = d->altAttrs.find(kPartInfoAlt);
  if (it != d->altAttrs.end() && it->second.size() == sizeof(ZCO_PartInfo))
    std::memcpy(static_cast<void*>(out), it->second.data(), sizeof(ZCO_PartInfo));
  return 0;
}

const bool g_registered = [] {
  hs::fig::registerKindMsg(kComponentKind, BOB_MSG_MAKE_CNV_PARM, onCnvParm);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_PART_INFO, onPartInfo);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_LEVEL_GET, onLevelGet);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_LEVEL_SET, onLevelSet);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_SCALE, onScale);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_SIZE_FIXED, onSizeFixed);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_BOX, onBox);
  hs::fig::registerKindMsg(kComponentKind, ZCO_MSG_DRAW_FORMS, onDrawForms);
  hs::fig::registerMsg(ZCO_MSG_DRAW_FORMS, onDrawFormsFigure);
  return true;
}();

// A coordinate or size read from a component file: finite and within the drawing's range.
bool fileNumber(const hs::dao::Value& v, double* out) {
  if (v.isNull()) return false;
  const double d = v.asDouble();
  if (!hs::fig::coordinateOk(d)) return false;
  *out = d;
  return true;
}

tagRPT3 turn(const tagRPT& at, double angle, const tagRPT& base, const tagRPT3& p) {
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - base.x, dy = p.y - base.y;
  return {at.x + c * dx - s * dy, at.y + s * dx + c * dy, p.z};
}

// The plan box of a part as a closed polygon, turned about the base point and held at `at`.
B_CFormVctPt outline(B_FigNode* part, const tagRPT& at, double angle, const tagRPT& base) {
  B_CFormVctPt f;
  f.SetDefault(56);
  const FigData* d = hs::fig::data(part);
  for (size_t i = 3; i < d->points.size(); ++i) f.Add(turn(at, angle, base, d->points[i]));
  if (d->points.size() > 3) f.Add(turn(at, angle, base, d->points[3]));
  return f;
}

B_FigNode* drawOne(B_FigNode* part, BGB_CSheet* sheet, B_FigNode* owner, const tagRPT& at, double angle,
                   const tagRPT& base, int depth);
// A figure stored with a part in its part file ("[図形]"): its kind, its points about the base
// point, its text (a text figure) and its outline mark.
struct StoredFigure {
  uint32_t kind = 56;
  std::vector<tagRPT3> pts;
  std::string text;
  bool outline = false;
};

// The kinds a stored figure is drawn as it was: plain figures; any other kind (a member, a
// part) is drawn as the polyline of its points.
uint32_t drawnKind(int64_t stored) {
  switch (stored) {
    case 8: case 16: case 56: case 64: case 72: case FIG_KIND_PATH: case FIG_KIND_TEXT: case FIG_KIND_FACE:
      return uint32_t(stored);
    default: return 56;
  }
}

// The points of a "[点]" text: "x y z" joined by ";"; false when a point is not three numbers
// within the drawing's range, or there are more than the figure may hold.
bool parsePoints(const std::string& text, std::vector<tagRPT3>* out) {
  std::stringstream all(text);
  for (std::string item; std::getline(all, item, ';');) {
    std::istringstream one(item);
    tagRPT3 p;
    std::string rest;
    if (!(one >> p.x >> p.y >> p.z) || (one >> rest) || !hs::fig::pointOk(p) || out->size() >= 4096) return false;
    out->push_back(p);
  }
  return true;
}

std::vector<StoredFigure> storedFigures(hs::dao::Database& db, const char* code) {
  std::vector<StoredFigure> out;
  if (!db.hasTable("図形")) return out;
  hs::dao::Recordset r(db);
  r.open(dbOpenSnapshot, "[図形]", 0, "", "[番号]");
  const bool hasText = r.fieldIndex("文字") >= 0;
  if (!r.isEOF()) r.moveFirst();
  for (; !r.isEOF() && out.size() < 4096; r.moveNext()) {
    if (r.getField("部品コード").asText() != code) continue;
    StoredFigure f;
    f.kind = drawnKind(r.getField("種別").asLong());
    if (!parsePoints(r.getField("点").asText(), &f.pts) || f.pts.empty()) continue;
    if (hasText) f.text = r.getField("文字").asText().substr(0, 1024);
    f.outline = r.getField("外形").asLong() == 1;
    out.push_back(std::move(f));
  }
  return out;
}

// The stored figures become children of the part, after its port figures.
void addStoredFigures(B_FigNode* part, const std::vector<StoredFigure>& figs) {
  for (const StoredFigure& f : figs) {
    B_FigNode* k = hs::fig::createFigure(nullptr, f.kind, part);
    if (!k) continue;
    FigData* d = hs::fig::data(k);
    d->points = f.pts;
    d->text = f.text;
    d->layer = hs::fig::data(part)->layer;
    hs::fig::touch(k);
    if (f.outline) ZCO_CFigOutLine::ChgOutLine(k, 1);
  }
}

}  // namespace

ZCO_CCompArea::ZCO_CCompArea(B_FigNode* part, const void*) {
  CompInfo c;
  if (!isComponent(part) || !readInfo(part, &c)) return;
  x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2, h = c.h;
  m_valid = bobjSend(part, BOB_MSG_MAKE_CNV_PARM, static_cast<BOB_CMakeCnvParm*>(this)) == 0;
}

int zcompGetBoxInfo(B_FigNode* part, ZCO_BoxInfo* out) {
  CompInfo c;
  if (!out || !isComponent(part) || !readInfo(part, &c)) return 0;
  char code[32] = {0};
  bfigGetPartCode(part, code, sizeof code);
  out->boxFlag = c.h > 0 ? 1 : 0;
  out->face = code[0] ? code[1] : 0;
  return 1;
}

ZCO_CCompDisp::ZCO_CCompDisp() : curIndex(-1) {}

ZCO_CCompDisp::~ZCO_CCompDisp() {
  nodes.clear();
  curIndex = -1;
  TempFigDelete();
  dropPart();
}

B_FigNode* ZCO_CCompDisp::GetCurNode() const {
  if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= nodes.size()) return nullptr;
  return nodes[static_cast<std::size_t>(curIndex)];
}

void ZCO_CCompDisp::dropPart() {
  // The work drawing may already be gone when the host was reset under the display.
  if (m_work && hs::fig::drawingSerial(m_work) == m_workSerial) hs::fig::closeDrawing(m_work);
  m_work = nullptr;
  m_workSerial = 0;
  m_part = nullptr;
  m_base = {0, 0};
}

B_FigNode* ZCO_CCompDisp::GetPartNode() const {
  if (!m_work || hs::fig::drawingSerial(m_work) != m_workSerial) return nullptr;
  return isComponent(m_part) ? m_part : nullptr;
}

int ZCO_CCompDisp::SeqFileToNodeLink(const char* code, const char* file) { return loadPart(code, file, false); }

int ZCO_CCompDisp::SeqFileToNodeLink(const char* code, const char* file, int) { return loadPart(code, file, true); }

int ZCO_CCompDisp::loadPart(const char* code, const char* file, bool keep) {
  const bool reuse = keep && m_work && hs::fig::drawingSerial(m_work) == m_workSerial;
  if (!reuse) {
    dropPart();
    nodes.clear();
    curIndex = -1;
  }
  if (!code || !*code || !file || !*file) return 0;
  CompInfo info{0, 0, 0, 0, 0, 0};
  ZCO_PartInfo registration;
  registration.kind = 1;
  std::vector<FigPort> ports;
  std::vector<uint8_t> layers;
  std::vector<StoredFigure> figures;
  int64_t areaRadius = 0;
  try {
    hs::dao::Database db;
    db.open(file, true);
    hs::dao::Recordset part(db);
    part.open(dbOpenSnapshot, "[部品]", 0);
    bool found = false;
    // A table without rows has no first record to move to.
    if (!part.isEOF()) part.moveFirst();
    for (; !part.isEOF() && !found; part.moveNext()) {
      if (part.getField("部品コード").asText() != code) continue;
      if (!fileNumber(part.getField("X1"), &info.x1) || !fileNumber(part.getField("Y1"), &info.y1) ||
          !fileNumber(part.getField("X2"), &info.x2) || !fileNumber(part.getField("Y2"), &info.y2) ||
          !fileNumber(part.getField("H"), &info.h))
        return 0;
      // The registration method and, for a part drawn in three sizes, its factors (a file of
      // parts registered before these columns keeps none).
      if (part.fieldIndex("登録方法") >= 0) {
        const int64_t m = part.getField("登録方法").asLong();
        registration.kind = m >= 0 && m <= 255 ? uint8_t(m) : 1;
      }
      if (part.fieldIndex("エリア半径") >= 0 && !part.getField("エリア半径").isNull())
        areaRadius = part.getField("エリア半径").asLong();
      const char* factors[3] = {"倍率大", "倍率中", "倍率小"};
      for (int i = 0; i < 3; ++i) {
        double f = 0;
        if (part.fieldIndex(factors[i]) >= 0 && fileNumber(part.getField(factors[i]), &f) && f > 0)
          registration.factor[i] = f;
      }
      found = true;
    }
    if (!found || info.x2 < info.x1 || info.y2 < info.y1 || info.h < 0) return 0;
    if (db.hasTable("接続口")) {
      hs::dao::Recordset pr(db);
      pr.open(dbOpenSnapshot, "[接続口]", 0, "", "[番号]");
      if (!pr.isEOF()) pr.moveFirst();
      for (; !pr.isEOF(); pr.moveNext()) {
        if (pr.getField("部品コード").asText() != code) continue;
        FigPort p;
        double s1 = 0, s2 = 0;
        if (!fileNumber(pr.getField("X"), &p.pos.x) || !fileNumber(pr.getField("Y"), &p.pos.y) ||
            !fileNumber(pr.getField("Z"), &p.pos.z) || !fileNumber(pr.getField("DX"), &p.dir.x) ||
            !fileNumber(pr.getField("DY"), &p.dir.y) || !fileNumber(pr.getField("DZ"), &p.dir.z) ||
            !fileNumber(pr.getField("S1"), &s1) || !fileNumber(pr.getField("S2"), &s2))
          return 0;
        const double l = std::sqrt(p.dir.x * p.dir.x + p.dir.y * p.dir.y + p.dir.z * p.dir.z);
        if (l < 1e-9 || ports.size() >= 64) return 0;
        p.dir = {p.dir.x / l, p.dir.y / l, p.dir.z / l};
        p.size[0] = s1;
        p.size[1] = s2;
        const std::string fam = pr.getField("系統").asText();
        std::snprintf(p.family, sizeof p.family, "%.4s", fam.c_str());
        p.tap = int16_t(ports.size());
        ports.push_back(p);
      }
    }
    layers = hs::fit::componentLayerBlock(db, code);
    figures = storedFigures(db, code);
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("component file: ") + e.what(), "", ""});
    return 0;
  }
  if (!reuse) {
    m_work = hs::fig::addDrawing();
    m_workSerial = hs::fig::drawingSerial(m_work);
  }
  m_part = hs::fig::createFigure(m_work->firstSheet, kComponentKind);
  if (!m_part) {
    dropPart();
    nodes.clear();
    curIndex = -1;
    return 0;
  }
  m_base = {0, 0};
  FigData* d = hs::fig::data(m_part);
  d->code = code;
  d->points = ownPoints(info);
  d->ports = ports;
  writeInfo(m_part, info);
  d->altAttrs[ZCO_ALT_LAYER_ATTR] = layers;
  {
    auto b = d->altAttrs[kPartInfoAlt];
    b.resize(sizeof(ZCO_PartInfo));
    std::memcpy(b.data(), &registration, sizeof(ZCO_PartInfo));
  }
  const LibraryRow row = libraryRow(code, file);
  if (!row.name.empty()) hs::fit::setComponentName(m_part, row.name.substr(0, size_t(ZCO_NAME_BYTES) - 1));
  if (row.found) hs::fit::setComponentClass(m_part, row.cls[0].substr(0, 63), row.cls[1].substr(0, 63), row.cls[2].substr(0, 63), row.mark);
  for (size_t i = 0; i < ports.size(); ++i) hs::fig::createFigure(m_work->firstSheet, FIG_KIND_PORT, m_part);
  hs::fit::settlePortFigures(m_part);
  addStoredFigures(m_part, figures);
  if (areaRadius > 0 && areaRadius <= INT32_MAX) ZCO_CFigAreaCheck::Create(m_part, int32_t(areaRadius));
  try {
    hs::dao::Database db;
    db.open(file, true);
    hs::fit::loadComponentPieces(db, code, m_part);
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("component file: ") + e.what(), "", ""});
  }
  hs::fig::touch(m_part);
  if (keep) {
    nodes.push_back(m_part);
    curIndex = int32_t(nodes.size()) - 1;
  }
  return 1;
}

int ZCO_CCompDisp::AddSiyoAttr(const ZSA_CSiyoAttr* attr) {
  B_FigNode* part = GetPartNode();
  if (!part || !attr) return 0;
  // The loaded part carries them: every part drawn from it takes them.
  return hs::fit::setComponentSiyo(part, *attr) ? 1 : 0;
}

void ZCO_CCompDisp::MoveBasePt() { m_base = {0, 0}; }

void ZCO_CCompDisp::Offset(const tagRPT& pt, int) { m_base = pt; }

int ZCO_CCompDisp::DragSetUp(BGB_CSheet*, const tagRPT& at, double angle, int) {
  B_FigNode* part = GetPartNode();
  if (!part) return 0;
  B_CListForm list;
  list.Entry(outline(part, at, angle, m_base));
  bdragStartEntry(&list, nullptr, 0, 0, 0, 0);
  bdragSetBasePoint(&at);
  return 1;
}

int ZCO_CCompDisp::TempFigSetUp(BGB_CSheet* sheet, const tagRPT& at, double angle) {
  B_FigNode* part = GetPartNode();
  if (!part || !sheet) return 0;
  TempFigDelete();
  B_CListForm list;
  list.Entry(outline(part, at, angle, m_base));
  BDP_CTempInf info;
  m_temp = intptr_t(bdspTempFig(sheet->zum ? sheet->zum->zid : 0, &info, &list, 0));
  return m_temp != 1 ? 1 : 0;
}

void ZCO_CCompDisp::TempFigDelete() {
  if (m_temp == 0 || m_temp == 1) {
    m_temp = 0;
    return;
  }
  BDP_HTEMP h = BDP_HTEMP(m_temp);
  bdspTempDel(&h);
  m_temp = 0;
}

B_FigNode* ZCO_CCompDisp::DrawProc(BGB_CSheet* sheet, const tagRPT& at, double angle) {
  B_FigNode* part = GetPartNode();
  if (!part || !sheet || !hs::fig::coordinateOk(at.x) || !hs::fig::coordinateOk(at.y) || !std::isfinite(angle))
    return nullptr;
  B_FigNode* node = drawOne(part, sheet, nullptr, at, angle, m_base, 0);
  if (!node) return nullptr;
  hs::fit::join(node);
  return node;
}

namespace {

// A figure of the part carried to the place under `owner`, with the figures it holds (an
// area-check figure's circle).
void copyFigure(B_FigNode* k, B_FigNode* owner, const tagRPT& at, double angle, const tagRPT& base, int depth) {
  const FigData& kd = *hs::fig::data(k);
  B_FigNode* copy = hs::fig::createFigure(nullptr, hs::fig::extKind(k->kind), owner);
  if (!copy) return;
  FigData* cd = hs::fig::data(copy);
  for (const tagRPT3& p : kd.points) cd->points.push_back(turn(at, angle, base, p));
  cd->text = kd.text;
  cd->layer = kd.layer;
  cd->altAttrs = kd.altAttrs;
  hs::fig::noteAlternatesCopied(copy);
  if (depth < hs::fig::kMaxFigureDepth)
    for (B_FigNode* g : hs::fig::children(k)) copyFigure(g, copy, at, angle, base, depth + 1);
  hs::fig::touch(copy);
}

B_FigNode* drawOne(B_FigNode* part, BGB_CSheet* sheet, B_FigNode* owner, const tagRPT& at, double angle,
                   const tagRPT& base, int depth) {
  const FigData& src = *hs::fig::data(part);
  B_FigNode* node = hs::fig::createFigure(sheet, kComponentKind, owner);
  if (!node) return nullptr;
  FigData* d = hs::fig::data(node);
  d->code = src.code;
  d->attrs = src.attrs;
  d->altAttrs = src.altAttrs;   // the layers of its figures
  hs::fig::noteAlternatesCopied(node);
  d->layer = src.layer;
  for (const tagRPT3& p : src.points) d->points.push_back(turn(at, angle, base, p));
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  for (FigPort p : src.ports) {
    p.pos = turn(at, angle, base, p.pos);
    p.dir = {c * p.dir.x - s * p.dir.y, s * p.dir.x + c * p.dir.y, p.dir.z};
    p.partner = 0;
    p.partnerPort = -1;
    d->ports.push_back(p);
  }
  // Its port figures stand for its ports as they now lie.
  for (size_t i = 0; i < src.ports.size(); ++i) hs::fig::createFigure(sheet, FIG_KIND_PORT, node);
  hs::fit::settlePortFigures(node);
  // Parts inside the part are drawn as parts; its stored figures are carried to the place.
  // Its member pieces are made again by the part engine where they now lie.
  hs::fit::drawComponentPieces(part, node, [&](const tagRPT3& p) { return turn(at, angle, base, p); });
  for (B_FigNode* k : hs::fig::children(part)) {
    if ((k->kind & 0xFFFF) == FIG_KIND_PORT || hs::fit::isComponentPiece(k)) continue;
    if (isComponent(k)) {
      if (depth < hs::fig::kMaxFigureDepth) drawOne(k, sheet, node, at, angle, base, depth + 1);
      continue;
    }
    copyFigure(k, node, at, angle, base, depth);
  }
  hs::fig::touch(node);
  return node;
}

}  // namespace

int ZCO_CCompDisp::ExplodeComp(B_FigNode* placed) { return isComponent(placed) ? 1 : 0; }

namespace hs::fit {

void setComponentBox(B_FigNode* node, const tagRPT& base, double x1, double y1, double x2, double y2, double h,
                     double level) {
  const CompInfo c{x1, y1, x2, y2, h, level};
  std::vector<tagRPT3> pts = ownPoints(c);
  for (tagRPT3& p : pts) p = {p.x + base.x, p.y + base.y, p.z};
  hs::fig::data(node)->points = pts;
  writeInfo(node, c);
  hs::fig::touch(node);
}

}  // namespace hs::fit


int zcompThreeSizeIndex(double ratio) { return ratio >= 150 ? 2 : ratio >= 70 ? 1 : 0; }
