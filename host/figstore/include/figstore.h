// figstore: the drawing database. Drawings hold sheets that hold a tree of figures; every
// figure answers messages from what the database stores. Creation, deletion and messages
// dispatch by code through one handler table.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bliCAEAR.h"
#include "geomtypes.h"
#include "win32/win32.h"

struct BGB_CZum;
struct BGB_CSheet;
struct B_FigNode;

// Figure kinds used across the host (16-bit kind; product extension in bits 18-21 of the kind word).
enum : uint32_t {
  FIG_KIND_TEXT = 0x70,
  FIG_KIND_PATH = 104,           // 3-D path child of a member
  FIG_KIND_COMPONENT = 0x120,
  FIG_KIND_DIMENSION = 0x121,
  FIG_KIND_MEMBER_480 = 0x480,
  FIG_KIND_MEMBER = 0x500,
  FIG_KIND_PORT = 0x540,
  FIG_KIND_MEMBER_600 = 0x600,
};
constexpr uint32_t FIG_NODE_NODATA = 0x40000000u;   // flag: node without figure data

// Answers of figure messages.
constexpr int FIG_MSG_REFUSED = 0x10000;

// A 3-D connection port of a figure.
struct FigPort {
  tagRPT3 pos;
  tagRPT3 dir;                 // outward unit direction
  double size[4] = {0, 0, 0, 0};   // width/height, or diameter(s)
  char family[8] = {0};        // joint family (4 characters)
  uint8_t joint = 0;           // joint kind
  uint32_t partner = 0;        // figure number of the connected figure, 0 when open
  int16_t partnerPort = -1;    // its port index, -1 open
  int16_t tap = -1;
};

// Everything the database keeps of one figure. The part engine and the handlers read and
// write it; save, open and the exports use it as it stands.
struct FigData {
  std::string code;                                   // part code, when a part
  int32_t layer = 0;
  uint32_t color = 0;
  int32_t lineType = 0;
  int32_t lineWidth = 0;
  std::vector<tagRPT3> points;                        // figure points or axis polyline
  std::map<uint32_t, std::vector<uint8_t>> attrs;     // attribute groups by kind (1280, 1283 ...)
  std::map<uint32_t, std::vector<uint8_t>> altAttrs;  // numbered alternate attributes
  std::vector<FigPort> ports;
  std::string text;                                   // CP932, for text figures
  std::shared_ptr<void> engineState;                  // private state of the part engine
};

// Figure node: the stable handle of a figure.
struct B_FigNode {
  uint32_t id;          // 27-bit figure number
  uint32_t flags;       // FIG_NODE_NODATA ...
  uint32_t kind;        // 16-bit kind | extension << 18
  uint32_t reserved;
  uintptr_t link;       // owner: bit 0 set = tagged link to the sheet, else the parent node
  FigData* data;
};

struct B_UID {
  uint32_t w[4] = {0, 0, 0, 0};
  void Clear() { w[0] = w[1] = w[2] = w[3] = 0; }
  bool operator==(const B_UID& o) const {
    return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && w[3] == o.w[3];
  }
};

struct BGB_CSheet {
  BGB_CZum* zum;        // first word: the owning drawing
  BGB_CSheet* next = nullptr;
  int16_t sheetNo = 0;
  std::string name;     // CP932
  bool flagA = false;   // the sheet scales by view
  bool flagB = false;   // the sheet has a scale of its own
  double own1 = 1.0, own2 = 1.0;   // the sheet's own scale values
  double floorLevel = 0;
  B_UID grpId;
  const B_UID& GetGrpID() const { return grpId; }
};

struct BGB_CZum {
  int16_t zid = 0;
  BGB_CSheet* firstSheet = nullptr;
  double scale1 = 1.0, scale2 = 1.0;   // the drawing's scale values
  double scaleDen = 50.0;              // scale 1:scaleDen
};

// ---- the database ----------------------------------------------------------------------------
// Creation: bobjCreate(sheet, kind, mode, record, flag) dispatches on the mode (5 plain figure,
// 6 part, 0x50001 regeneration, class codes ...) to the handler registered for it.
B_FigNode* bobjCreate(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int flag);
int bobjDelete(B_FigNode* node, uint32_t mode);   // 0 when deleted
int bobjSend(B_FigNode* node, uint32_t code, void* data);
int bobjSendStatic(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req);

int bfigIsAlive(B_FigNode* node);
B_FigNode* bfigNodeFounder(B_FigNode* node);
B_FigNode* bfigNode(BGB_CZum* zum, uint32_t id);
BGB_CSheet* bfigGetNodeSheet(B_FigNode* node);
BGB_CZum* bfigGetNodeZum(B_FigNode* node);
void* bfigGetNodeData(B_FigNode* node);
uint32_t bfigHandleID(B_FigNode* node);            // extended kind
int bfigGetChildren(B_FigNode* node, B_CAEAR<B_FigNode*>* out);

// Connection scope (joins queued by the connection manager take effect at the outermost End).
int bfigIsConnectBegin();
class BFG_CConnectMng {
 public:
  BFG_CConnectMng();
  ~BFG_CConnectMng();
  int Begin();
  int End();
};

// Undo partition: closes the current undo unit.
int burPartition();

namespace hs::fig {

using MsgHandler = int (*)(B_FigNode* node, uint32_t code, void* data);
using StaticHandler = int (*)(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req);
using CreateHandler = B_FigNode* (*)(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int flag);

// The one handler table, keyed numerically. Registration usually happens from a static
// initialiser in the library that owns the figure class.
void registerMsg(uint32_t code, MsgHandler h);
void registerStatic(uint32_t code, StaticHandler h);
void registerCreate(uint32_t mode, CreateHandler h);

// Drawings.
BGB_CZum* newDrawing();                        // replaces the current drawing with an empty one
BGB_CZum* currentDrawing();
BGB_CSheet* addSheet(BGB_CZum* zum, const std::string& name);
// A plain figure in the database (the creation handlers use it).
B_FigNode* createFigure(BGB_CSheet* sheet, uint32_t kind, B_FigNode* parent = nullptr);
std::vector<B_FigNode*> figures(BGB_CZum* zum);  // live top-level figures, in creation order
// The spatial index: figures whose extent holds the point (within tol) or meets the box.
std::vector<B_FigNode*> queryPoint(BGB_CZum* zum, const tagRPT3& p, double tol);
std::vector<B_FigNode*> queryBox(BGB_CZum* zum, const tagRPT3& lo, const tagRPT3& hi);
// Call after a figure's points or ports changed, so the index follows.
void touch(B_FigNode* node);

// Save and open: one SQLite file, written in one transaction through a temporary file.
// False with a message in `error` on failure; a failed open leaves the current drawing as it was.
bool saveDrawing(const std::string& path, std::string* error);
bool openDrawing(const std::string& path, std::string* error);

// Exports (UTF-8).
std::string drawingJson();     // figures with the session's messages, posted texts, diagnostics
std::string drawingSvg();

}  // namespace hs::fig
