// Private layout of the drawing database, shared by its source files.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "figstore.h"
#include "forms.h"

namespace hs::fig::detail {

struct Drawing;

// Plan extent of a figure.
struct Extent {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool valid = false;
  void add(double x, double y) {
    if (!valid) {
      x0 = x1 = x;
      y0 = y1 = y;
      valid = true;
      return;
    }
    if (x < x0) x0 = x;
    if (x > x1) x1 = x;
    if (y < y0) y0 = y;
    if (y > y1) y1 = y;
  }
};

// A node and everything kept with it. Boxes never move and are freed only with their drawing,
// so a handle to a deleted figure stays safe to ask.
struct NodeBox : B_FigNode {
  FigData fig;
  std::vector<NodeBox*> kids;   // in creation order, dead ones included
  uint64_t seq = 0;
  bool alive = true;
  Drawing* dwg = nullptr;
  // spatial index
  Extent ext;
  bool indexed = false;
  bool big = false;
  int64_t cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  size_t allPos = 0;
  uint64_t stamp = 0;
};

// Uniform grid over the plan: each top-level figure sits in every cell its extent meets;
// figures that would cover very many cells are kept apart and always checked.
class Grid {
 public:
  static constexpr double kCell = 1000.0;
  static constexpr int64_t kMaxCells = 256;
  void insert(NodeBox* n);
  void remove(NodeBox* n);
  void clear();
  std::vector<NodeBox*> query(double x0, double y0, double x1, double y1) const;
  size_t size() const { return m_count; }

 private:
  static uint64_t key(int64_t cx, int64_t cy) {
    return (uint64_t(uint32_t(int32_t(cx))) << 32) | uint32_t(int32_t(cy));
  }
  std::unordered_map<uint64_t, std::vector<NodeBox*>> m_cells;
  std::vector<NodeBox*> m_big;
  std::vector<NodeBox*> m_all;   // for queries wider than the grid is worth
  size_t m_count = 0;
  mutable uint64_t m_stamp = 0;
};

// One undo record: what to restore when a mark is wound back.
struct UndoEntry {
  enum Kind { Create, Delete, Change } kind;
  NodeBox* node;
  std::shared_ptr<FigData> before;   // Change: the data before
  std::vector<NodeBox*> killed;      // Delete: the nodes that died with it
};

struct Drawing : BGB_CZum {
  std::vector<std::unique_ptr<BGB_CSheet>> sheetStore;
  std::vector<std::unique_ptr<NodeBox>> nodes;   // every node ever made, in creation order
  std::unordered_map<uint32_t, NodeBox*> byId;   // live nodes
  uint32_t nextId = 1;
  uint64_t nextSeq = 1;
  std::vector<Layer> layerTable;
  int32_t curLayer = 0;
  Grid grid;
  std::vector<UndoEntry> journal;
  std::vector<size_t> units;                     // journal positions where closed units end
  uint64_t serial = 0;                           // distinguishes drawings for undo marks
};

Drawing* drawingOf(BGB_CZum* zum);               // null when not a live drawing
NodeBox* box(B_FigNode* node);                   // null when not a node of a live drawing
NodeBox* liveBox(B_FigNode* node);               // null unless alive
NodeBox* founder(NodeBox* n);
BGB_CSheet* sheetOf(NodeBox* n);

// Building drawings (the open path builds one aside and installs it only when complete).
std::unique_ptr<Drawing> makeDrawing(int16_t zid, bool withSheet);
BGB_CSheet* addSheetTo(Drawing* d, const std::string& name);
NodeBox* makeNode(Drawing* d, BGB_CSheet* sheet, NodeBox* parent, uint32_t id, uint32_t kindWord,
                  uint32_t flags);
void installCurrent(std::unique_ptr<Drawing> d);   // replaces the current drawing
void reindex(NodeBox* n);                          // recompute a founder's extent
void afterOpen(Drawing* d);

// The log of a session, converted for the exports.
std::string toUtf8(const std::string& cp932);

}  // namespace hs::fig::detail
