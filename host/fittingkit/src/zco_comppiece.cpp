// The member pieces of a component (zco_comppiece.h): made by the part engine under the
// component, read from the component file, carried with the component when it is drawn, moved
// or raised, and joined to each other where their ends meet.
#include "zco_comppiece.h"

#include "comppiece_internal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bziattr.h"
#include "dao/jet.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"

namespace {

using hs::fit::PartInput;
using hs::fit::PartState;

constexpr uint32_t kComponentKind = 0x50120;

bool isComponent(B_FigNode* node) {
  return node && bfigIsAlive(node) == 1 && node->data && bfigHandleID(node) == kComponentKind;
}

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(dot(a.Sub(b), a.Sub(b))); }

std::vector<B_FigNode*> piecesOf(B_FigNode* comp) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* k : hs::fig::children(comp))
    if (hs::fit::isComponentPiece(k)) out.push_back(k);
  return out;
}

// The connection group (1281) of a piece follows its ports, as the engine keeps it for members.
void syncConnections(B_FigNode* node) {
  hs::fig::noteChange(node);
  hs::fit::syncConnections(node);
}

// The open ends of the piece join the open ends of the component's other pieces that meet them
// face to face.
void joinPieces(B_FigNode* comp, B_FigNode* piece) {
  std::vector<FigPort>& own = piece->data->ports;
  for (size_t i = 0; i < own.size(); ++i) {
    if (own[i].partner) continue;
    for (B_FigNode* k : piecesOf(comp)) {
      if (k == piece || own[i].partner) continue;
      const std::vector<FigPort>& other = k->data->ports;
      for (size_t j = 0; j < other.size(); ++j) {
        const FigPort& q = other[j];
        if (q.partner || dist(q.pos, own[i].pos) >= hs::fit::kJoinTolerance || dot(q.dir, own[i].dir) > -0.9999) continue;
        if (!hs::fig::connect(piece, int(i), k, int(j))) continue;
        syncConnections(k);
        break;
      }
    }
  }
  syncConnections(piece);
}

B_FigNode* makePiece(B_FigNode* comp, PartInput in) {
  if (!isComponent(comp)) return nullptr;
  in.viewFactor = hs::fit::viewFactor(bfigGetNodeSheet(comp));
  PartState st;
  std::string why;
  if (!hs::fit::build(in, &st, &why)) {
    hs::logEvent({"diag", 0, "component piece", "", in.code + ": " + why});
    return nullptr;
  }
  B_FigNode* node = hs::fig::createFigure(nullptr, FIG_KIND_MEMBER, comp);
  if (!node || !node->data) return nullptr;
  // The path child holds the axis, as for every member.
  hs::fig::createFigure(nullptr, FIG_KIND_PATH, node);
  node->data->layer = comp->data->layer;
  node->data->engineState = hs::fig::EngineState::make<PartState>(st);
  if (!hs::fit::rebuild(node, in)) {
    hs::fig::deleteFigure(node);
    return nullptr;
  }
  joinPieces(comp, node);
  return node;
}

PartInput pieceInput(const char* code, const tagRPT3& s, const tagRPT3& e, double size) {
  PartInput in;
  std::string c = code ? code : "";
  for (char& ch : c) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  in.code = c;
  // The orientation point stands above the start, as for a level run.
  in.pts = {s, e, {s.x, s.y, s.z + 1}};
  in.segCount = 1;
  const uint16_t v = size > 0 && size < 65535 ? static_cast<uint16_t>(std::lround(size)) : 0;
  for (uint16_t& w : in.pipe) w = v;
  for (uint16_t& w : in.dia) w = v;
  return in;
}

bool parsePoint(const std::string& text, tagRPT3* out) {
  std::istringstream in(text);
  std::string rest;
  return (in >> out->x >> out->y >> out->z) && !(in >> rest) && hs::fig::pointOk(*out);
}

}  // namespace

B_FigNode* zcoCompPieceAdd(B_FigNode* comp, const char* code, const tagRPT3& start, const tagRPT3& end, double size) {
  if (!code || !*code || !hs::fig::pointOk(start) || !hs::fig::pointOk(end) || !std::isfinite(size)) return nullptr;
  return makePiece(comp, pieceInput(code, start, end, size));
}

B_FigNode* zcoCompPieceAt(B_FigNode* comp, const tagRPT3& at, int* tap) {
  if (!isComponent(comp)) return nullptr;
  for (B_FigNode* k : piecesOf(comp)) {
    const std::vector<FigPort>& ports = k->data->ports;
    for (size_t i = 0; i < ports.size(); ++i)
      if (dist(ports[i].pos, at) < hs::fit::kJoinTolerance) {
        if (tap) *tap = int(i);
        return k;
      }
  }
  return nullptr;
}

namespace hs::fit {

bool isComponentPiece(B_FigNode* node) {
  if (!memberPartOf(node)) return false;
  // The owner of a child is its parent node (an untagged link).
  const uintptr_t link = node->link;
  return link && !(link & 1) && isComponent(reinterpret_cast<B_FigNode*>(link));
}

bool componentPieceRow(B_FigNode* node, std::string* code, tagRPT3* start, tagRPT3* end, double* size) {
  const PartState* st = isComponentPiece(node) ? partOf(node) : nullptr;
  if (!st || st->in.pts.size() < 2) return false;
  *code = st->in.code;
  *start = st->in.pts[0];
  *end = st->in.pts[1];
  *size = st->in.pipe[0] ? st->in.pipe[0] : st->in.dia[0];
  return true;
}

void loadComponentPieces(hs::dao::Database& db, const char* code, B_FigNode* part) {
  if (!db.hasTable("部材") || !code) return;
  hs::dao::Recordset r(db);
  r.open(dbOpenSnapshot, "[部材]", 0, "", "[番号]");
  if (!r.isEOF()) r.moveFirst();
  for (int n = 0; !r.isEOF() && n < 256; r.moveNext()) {
    if (r.getField("部品コード").asText() != code) continue;
    tagRPT3 s{}, e{};
    if (!parsePoint(r.getField("始点").asText(), &s) || !parsePoint(r.getField("終点").asText(), &e)) continue;
    const hs::dao::Value size = r.getField("サイズ");
    if (makePiece(part, pieceInput(r.getField("部材コード").asText().c_str(), s, e, size.isNull() ? 0 : size.asDouble())))
      ++n;
  }
}

void drawComponentPieces(B_FigNode* from, B_FigNode* to, const std::function<tagRPT3(const tagRPT3&)>& place) {
  for (B_FigNode* k : piecesOf(from)) {
    const PartState* st = partOf(k);
    if (!st) continue;
    PartInput in = st->in;
    std::vector<tagRPT3> pts;
    for (const tagRPT3& p : in.pts) pts.push_back(p);
    // The orientation point keeps its height above the start.
    const tagRPT3 lift = pts.size() >= 2 ? pts.back().Sub(pts.front()) : tagRPT3{0, 0, 1};
    for (size_t i = 0; i + 1 < pts.size(); ++i) pts[i] = place(pts[i]);
    if (pts.size() >= 2) pts.back() = {pts.front().x + lift.x, pts.front().y + lift.y, pts.front().z + lift.z};
    in.pts = pts;
    if (B_FigNode* made = makePiece(to, in)) {
      made->data->layer = k->data->layer;
      made->data->color = k->data->color;
      made->data->lineType = k->data->lineType;
      made->data->lineWidth = k->data->lineWidth;
      made->data->altAttrs = k->data->altAttrs;
    }
  }
}

void settleComponentPieces(B_FigNode* comp) {
  if (!isComponent(comp)) return;
  const std::vector<B_FigNode*> pieces = piecesOf(comp);
  BGB_CZum* zum = bfigGetNodeZum(comp);
  for (B_FigNode* k : pieces) {
    // Joints with figures outside the component do not follow it.
    for (size_t i = 0; i < k->data->ports.size(); ++i) {
      const uint32_t partner = k->data->ports[i].partner;
      if (!partner) continue;
      B_FigNode* other = bfigNode(zum, partner);
      if (std::find(pieces.begin(), pieces.end(), other) == pieces.end()) {
        hs::fig::disconnect(k, int(i));
        if (other && bfigIsAlive(other) == 1 && other->data) {
          if (partOf(other)) rebuild(other, partOf(other)->in);
        }
      }
    }
    const PartState* st = partOf(k);
    if (!st) continue;
    PartInput in = st->in;
    // The axis as the figure's points now lie.
    const std::vector<tagRPT3>& fp = k->data->points;
    if (fp.size() >= in.pts.size()) {
      std::vector<tagRPT3> pts(fp.begin(), fp.begin() + long(in.pts.size()));
      in.pts = pts;
    }
    rebuild(k, in);
  }
  for (B_FigNode* k : pieces) syncConnections(k);
}

}  // namespace hs::fit
