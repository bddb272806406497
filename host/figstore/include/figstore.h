// figstore: the drawing database. Drawings hold sheets that hold a tree of figures; every
// figure answers messages from what the database stores. Creation, deletion and messages
// dispatch by code through one handler table.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bgbside.h"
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
constexpr int FIG_MSG_HIT = 0x30000;   // hit test 0xC000000C: the region meets the figure

// Generic figure messages answered by the database itself.
enum : uint32_t {
  FIG_MSG_SET_LAYER = 57,              // data: hs::fig::LayerChoice
  FIG_MSG_GET_LAYER = 0xC0000209,      // data: int32_t, receives the layer number
  FIG_MSG_HIT_TEST = 0xC000000C,       // data: hs::fig::HitRegion
  FIG_MSG_TRANSFORM = 21,              // carries the figure by the current planar transform
  FIG_MSG_DISPLAY_STATE = 60,          // data: the value itself, 1 temporary display, 0 real display
};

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

// A keyed link of a figure to another figure, possibly in another drawing (0x1000000 the plan
// member behind a section figure, 0x1000001.. its section copies, 0x5500.. annotation leaders).
struct FigLink {
  int16_t zid = 0;
  uint32_t id = 0;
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
  std::map<uint32_t, FigLink> links;                  // keyed links (bfigSetConnect)
  std::string text;                                   // CP932, for text figures
  std::shared_ptr<void> engineState;                  // private state of the part engine
};

// Figure node: the stable handle of a figure.
struct B_FigNode {
  uint32_t id;          // 27-bit figure number
  uint32_t flags;       // FIG_NODE_NODATA ...
  uint32_t kind;        // 16-bit kind | extension << 18
  uint32_t reserved;    // the handle value of dumps: zid << 16 | low 16 bits of the id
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
  tagRPT3 place;        // placement point of the sheet in its drawing
  double civilAngle = 0;   // the sheet's coordinate angle (degrees) under civil coordinates
  B_UID grpId;
  const B_UID& GetGrpID() const { return grpId; }
};

struct BGB_CZum {
  int16_t zid = 0;
  BGB_CSheet* firstSheet = nullptr;
  double scale1 = 1.0, scale2 = 1.0;   // the drawing's scale values
  double scaleDen = 50.0;              // scale 1:scaleDen
  double baseX = 0, baseY = 0;         // base point of the drawing
  BGB_CSide side;                      // plan or section, and the views that link to it
  BGB_CSide* GetSide() { return &side; }
  // The two words the pick-out is set with (bytes 2100 and 544 of the host's drawing): the
  // window the drawing is shown in (its id) and the pick aperture in drawing units.
  int32_t pickWindow = 0;
  int32_t pickAperture = 10;
};

// A sheet's scale a : b: its own pair when it carries scale values of its own (flags A and B
// set, first value not 0), else (1, its drawing's scale denominator).
void bgbSheetScalePair(const BGB_CSheet* sheet, double* a, double* b);
// The factor that turns lengths at the scale of the drawing's base sheet (its first sheet) into
// lengths on the sheet; 1.0 without a sheet or when a scale pair has no terms.
double bgbSheetScaleRatio(const BGB_CSheet* sheet);

// ---- the database ----------------------------------------------------------------------------
// Kinds: the creation and message calls take the extended kind (16-bit kind | extension << 16,
// the form `bfigHandleID` answers, e.g. 0x50070); the node's kind word keeps the extension in
// bits 18-21 (0x50070 is stored as 0x140070).
//
// Creation: bobjCreate(sheet, kind, mode, record, flag) dispatches on the mode (5 plain figure,
// 6 part, 0x50001 regeneration, class codes ...) to the handler registered for it. Mode 5 takes a
// B_CFormVctPt (forms.h): the figure gets the form's standard attribute and points.
B_FigNode* bobjCreate(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int flag);
int bobjDelete(B_FigNode* node, uint32_t mode);   // 0 when deleted, non-zero when refused
int bobjSend(B_FigNode* node, uint32_t code, void* data);
int bobjSendStatic(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req);

int bfigIsAlive(B_FigNode* node);
B_FigNode* bfigNodeFounder(B_FigNode* node);
B_FigNode* bfigNode(BGB_CZum* zum, uint32_t id);
B_FigNode* bfigNodeChild(B_FigNode* node, int index);   // the index-th live child, or null
BGB_CSheet* bfigGetNodeSheet(B_FigNode* node);
BGB_CZum* bfigGetNodeZum(B_FigNode* node);
void* bfigGetNodeData(B_FigNode* node);
uint32_t bfigHandleID(B_FigNode* node);            // extended kind
int bfigGetChildren(B_FigNode* node, B_CAEAR<B_FigNode*>* out);   // appends the live children

// Attribute groups and alternate attributes. The header describes one block.
struct BFG_AttrInfo {
  uint32_t length = 0;   // bytes
  uint32_t kind = 0;
  uint32_t value = 0;
};
// The block of that kind (attribute group first, then alternate attribute), or null; `info`
// (may be null) receives its length and kind.
const void* bfigAttr(B_FigNode* node, uint32_t kind, BFG_AttrInfo* info);
int bfigAltAttrAdd(B_FigNode* node, const BFG_AttrInfo* header, const void* data);   // 1 done
int bfigAltAttrDel(B_FigNode* node, uint32_t kind);                                  // 1 removed

// Connection scope (joins queued by the connection manager take effect at the outermost End).
int bfigIsConnectBegin();   // non-zero while a scope is open
class BFG_CConnectMng {
 public:
  BFG_CConnectMng();
  ~BFG_CConnectMng();
  int Begin();
  int End();
 private:
  int m_open = 0;
};
// A queued connection-table entry: applied at the outermost End of the connection scope (at
// once when no scope is open). Entries handed over with own = 1 are deleted after they ran.
// An entry that names a message id (MessageId() not 0) is a message handler instead: it joins the
// host's connection table for good (owned by the table when handed over with own = 1) and is
// never applied; bfigGetConnectTbl walks that table.
class BFG_CConnect {
 public:
  virtual ~BFG_CConnect() = default;
  virtual int Apply() = 0;
  virtual uint32_t MessageId() const { return 0; }
};
// Joins port `portA` of figure `a` with port `portB` of figure `b` (both ways).
class BFG_CPortJoin : public BFG_CConnect {
 public:
  BFG_CPortJoin(B_FigNode* a, int portA, B_FigNode* b, int portB)
      : m_a(a), m_pa(portA), m_b(b), m_pb(portB) {}
  int Apply() override;
 private:
  B_FigNode* m_a;
  int m_pa;
  B_FigNode* m_b;
  int m_pb;
};
int bfigConnectTblEntry(BFG_CConnect* entry, int own);
// The i-th message handler of the connection table (from 0), null past the last.
BFG_CConnect* bfigGetConnectTbl(int i);

// Keyed links: the linked figure under a key (null when none or when it is gone), and setting
// one (other null removes it). Links are one way; both figures set theirs. 1 when done.
B_FigNode* bfigGetConnect(B_FigNode* node, uint32_t key);
int bfigSetConnect(B_FigNode* node, uint32_t key, B_FigNode* other);
enum : uint32_t {
  BFG_LINK_PLAN = 0x1000000,        // a section figure's plan member
  BFG_LINK_SECTION_FIRST = 0x1000001,
  BFG_LINK_SECTION_LAST = 0x1000064,
};
// The links of a figure in ascending key order; with a window id other than 0 only those whose
// figure lies in that drawing. GetKey answers 0 past the end; GetNode the linked figure, null
// when it is gone.
class BFG_CEnumConnect {
 public:
  BFG_CEnumConnect(B_FigNode* node, int16_t zid);
  uint32_t GetKey() const;
  B_FigNode* GetNode() const;
  int Next();   // 1 while a link is current
 private:
  std::vector<std::pair<uint32_t, FigLink>> m_links;
  size_t m_pos = 0;
};

// Walk of a figure tree in pre-order, the start figure first; started on a drawing it walks
// every figure of every sheet. The mode and depth words are kept for the callers; every live
// figure is walked. Next answers null at the end. Figures deleted during the walk are skipped.
class BFG_CWalkNode {
 public:
  BFG_CWalkNode() = default;
  BFG_CWalkNode(B_FigNode* top, int mode, int depth) { Set(top, mode, depth); }
  BFG_CWalkNode(BGB_CZum* zum, int mode);
  void Set(B_FigNode* top, int mode, int depth = -1);
  B_FigNode* Next();
  B_FigNode* top = nullptr;
  B_FigNode* cur = nullptr;
  int mode = 48;
  int index = -1;
 private:
  std::vector<B_FigNode*> m_order;
  size_t m_pos = 0;
};
// The first top-level figure of a drawing (creation order), null when it has none.
B_FigNode* bfigNodeFirst(BGB_CZum* zum);
// Walk of the top-level figures of a drawing.
class BFG_CWalkTop {
 public:
  explicit BFG_CWalkTop(BGB_CZum* zum);
  B_FigNode* Current() const { return cur; }
  B_FigNode* Next();   // the figure after the current one, null at the end
  B_FigNode* cur = nullptr;
  int index = 0;
 private:
  std::vector<B_FigNode*> m_order;
};

// Undo: burPartition closes the current undo unit; a mark taken with Now can be wound back to,
// undoing every creation, deletion and change recorded after it.
int burPartition();
class BFGUR_CMark {
 public:
  int Now(int reserved);   // 1
  int Wind();              // 1 when rolled back, 0 when the mark is unset or its drawing is gone
 private:
  BGB_CZum* m_zum = nullptr;
  size_t m_pos = 0;
  uint64_t m_serial = 0;
};

// Temporary display (previews): a handle per list shown; 1 means the display failed.
typedef uintptr_t BDP_HTEMP;
struct BDP_CTempInf;
class B_CListForm;
BDP_HTEMP bdspTempFig(int16_t zid, const BDP_CTempInf* info, const B_CListForm* list, int reserved);
int bdspTempDel(BDP_HTEMP* handle);   // 1 when a display was removed; the handle becomes 1

namespace hs::fig {

using MsgHandler = int (*)(B_FigNode* node, uint32_t code, void* data);
using StaticHandler = int (*)(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req);
using CreateHandler = B_FigNode* (*)(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int flag);
using DeleteHandler = int (*)(B_FigNode* node, uint32_t mode);

// The one handler table, keyed numerically. Registration usually happens from a static
// initialiser in the library that owns the figure class. A handler registered for a kind
// (extended kind) answers before the one registered for every kind.
void registerMsg(uint32_t code, MsgHandler h);
void registerStatic(uint32_t code, StaticHandler h);
void registerCreate(uint32_t mode, CreateHandler h);
void registerDelete(uint32_t mode, DeleteHandler h);
void registerKindMsg(uint32_t extKind, uint32_t code, MsgHandler h);
void registerKindStatic(uint32_t extKind, uint32_t code, StaticHandler h);
// Called for every figure after a drawing was opened, so an engine can rebuild its state.
void registerAfterOpen(void (*fn)(B_FigNode* node));

// Kind conversions: extended kind <-> kind word.
constexpr uint32_t kindWord(uint32_t extKind) {
  return (extKind & 0xFFFFu) | (((extKind >> 16) & 0xFu) << 18);
}
constexpr uint32_t extKind(uint32_t kindWord) {
  return ((kindWord >> 2) & 0xF0000u) | (kindWord & 0xFFFFu);
}

// Drawings.
BGB_CZum* newDrawing();                        // replaces the current drawing with an empty one
BGB_CZum* currentDrawing();
BGB_CZum* addDrawing();                        // a further (work) drawing with the next zid
void closeDrawing(BGB_CZum* zum);              // not the current drawing
BGB_CZum* drawingById(int16_t zid);
// A number no other drawing of this session shares (a reopened file gets a new one); 0 when the
// address is not a live drawing. Caches keyed by drawing compare it instead of the address.
uint64_t drawingSerial(BGB_CZum* zum);
BGB_CSheet* addSheet(BGB_CZum* zum, const std::string& name);
std::vector<BGB_CSheet*> sheets(BGB_CZum* zum);

// Layers of a drawing: {number, name, application number, state, colour}.
struct Layer {
  int32_t number = 0;
  std::string name;   // CP932
  int32_t appNo = 0;
  int32_t state = 0;
  uint32_t color = 0;
};
std::vector<Layer>& layers(BGB_CZum* zum);
const Layer* findLayer(BGB_CZum* zum, int32_t number);
int32_t currentLayer(BGB_CZum* zum);
void setCurrentLayer(BGB_CZum* zum, int32_t number);
// Message 57 (set layer) takes this record; 0xC0000209 writes the layer number into an int32.
struct LayerChoice {
  int32_t number = 0;
  int32_t unset = 0x7FFF;
};
// The region of a hit test: a plan box (z is not looked at).
struct HitRegion {
  tagRPT3 lo, hi;
};

// A plain figure in the database (the creation handlers use it). `kind` is the extended kind.
B_FigNode* createFigure(BGB_CSheet* sheet, uint32_t kind, B_FigNode* parent = nullptr);
// Removes a figure and its children (recorded for undo; partners' ports are opened). True when done.
bool deleteFigure(B_FigNode* node);
std::vector<B_FigNode*> figures(BGB_CZum* zum);  // live top-level figures, in creation order
std::vector<B_FigNode*> children(B_FigNode* node);
FigData* data(B_FigNode* node);                  // the figure's data, also for no-data nodes
void setFlags(B_FigNode* node, uint32_t flags);   // keeps the data pointer in step with 0x40000000
// Records the figure's state before a change, so a wound-back mark restores it. Call before
// writing to its data from outside the handlers.
void noteChange(B_FigNode* node);
// Joins two ports at once (both ways) or opens one (and its partner's end).
bool connect(B_FigNode* a, int portA, B_FigNode* b, int portB);
void disconnect(B_FigNode* a, int port);

// The spatial index: figures whose extent holds the point (within tol) or meets the box, in plan
// (x, y). Figures are the top-level ones; a figure's extent covers its points, ports and children.
std::vector<B_FigNode*> queryPoint(BGB_CZum* zum, const tagRPT3& p, double tol);
std::vector<B_FigNode*> queryBox(BGB_CZum* zum, const tagRPT3& lo, const tagRPT3& hi);
// Call after a figure's points or ports changed, so the index follows.
void touch(B_FigNode* node);

// Undo units of the current drawing.
size_t undoUnits();            // closed units
bool undoLast();               // rolls back the last closed unit; false when there is none

// The temporary displays shown and removed, in order (for tests and the session log).
struct TempDisplay {
  BDP_HTEMP handle = 0;
  int16_t zid = 0;
  uint32_t color = 0;
  size_t forms = 0;
  bool live = true;
};
const std::vector<TempDisplay>& tempDisplays();

// Save and open: one SQLite file, written in one transaction through a temporary file
// "<file>.saving-XXXXXX" beside it. A save through a symbolic link writes the file the link
// points to; temporary files of that file that an interrupted save left behind are removed.
// False with a message in `error` on failure; a failed open leaves the current drawing as it was.
bool saveDrawing(const std::string& path, std::string* error);
bool openDrawing(const std::string& path, std::string* error);
// Test hook: a save fails after writing this many figure rows (-1: never); with `abandon` the
// process ends there at once, as a killed one would, leaving its temporary file.
void setSaveFaultAfter(int rows, bool abandon = false);

// Exports (UTF-8).
std::string drawingJson();     // figures with the session's messages, posted texts, diagnostics

}  // namespace hs::fig
