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
class BBATR_CSaveHelper;
struct BGB_CSheet;
struct B_FigNode;

// Figure kinds used across the host (16-bit kind; product extension in bits 18-21 of the kind word).
enum : uint32_t {
  FIG_KIND_TEXT = 0x70,
  FIG_KIND_GROUP = 336,
  FIG_KIND_FACE = 400,           // a planar face of 3-D points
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
  FIG_MSG_SET_LAYER = 57,              // data: a layer choice {number, unset 0x7FFF}
  FIG_MSG_GET_LAYER = 0xC0000209,      // data: int32_t, receives the layer number
  FIG_MSG_HIT_TEST = 0xC000000C,       // data: a B_CEntRegion in plan (figregion.h)
  FIG_MSG_TRANSFORM = 21,              // carries the figure by the current planar transform
  FIG_MSG_DISPLAY_STATE = 60,          // data: the value itself, 1 temporary display, 0 real display
  FIG_MSG_GROUP_TYPE = 0x8005AFCA,     // to a group, data: a 64-byte record whose first int16 is the type
};
// The attribute group in which a group keeps its type (one int16).
constexpr uint32_t FIG_ATTR_GROUP_TYPE = 0xAFCA;

// The data of message 57: the layer the figure (and every figure below it) goes to.
struct BFG_LayerChoice {
  int32_t number = 0;
  int32_t unset = 0x7FFF;
};

// A keyed link of a figure to another figure, possibly in another drawing (0x1000000 the plan
// member behind a section figure, 0x1000001.. its section copies, 0x5500.. annotation leaders).
struct FigLink {
  int16_t zid = 0;
  uint32_t id = 0;
};

// What the database keeps of a figure (internal to the host: a deliverable reads a figure
// through the figure calls and messages below).
struct FigData;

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
  // What an IFC import keeps in the sheet: the GlobalId of the site, building or storey it
  // shows, and the path of the item log written for it (empty when none).
  std::string ifcGlobalId;
  std::string importLogPath;
  // Whether the sheet is shown (framekit's sheet display switch); new sheets are shown.
  bool dispEnabled = true;
  void DispEnable(int on) { dispEnabled = on != 0; }
  // Whether the sheet's figures may be picked and changed (framekit's edit switch); new sheets may.
  bool editEnabled = true;
  void EditEnable(int on) { editEnabled = on != 0; }
  // The two switches as the commands ask them: is the sheet shown now, may it be edited now.
  bool IsNowDispOn() const { return dispEnabled; }
  bool IsNowEditOn() const { return editEnabled; }
  // The sheet's name (CP932); the two further words of the host are kept for the callers.
  void SetSheetName(const char* text, int mode, int reserved);
  const char* GetSheetName() const { return name.c_str(); }
  // The sheet's base point and the offset of that point (plan units); the further words are
  // kept for the callers.
  tagRPT basePt{0, 0};
  tagRPT basePtOffset{0, 0};
  void SetSheetBasePt(const tagRPT& p, int) { basePt = p; }
  void SetSheetBasePtOffset(const tagRPT& p, int, int) { basePtOffset = p; }
  // The floor level information: six words, the floor's number, its kind, its level (a double in
  // words 2 and 3, the sheet's floor level) and two words kept as they are given.
  struct FloorLevelInfo {
    int32_t floorNo = 0;
    int32_t kind = 0;
    double level = 0;
    int32_t reserved[2] = {0, 0};
  };
  FloorLevelInfo floorInfo;
  void GetFloorLebelInfo(FloorLevelInfo* out) const {
    if (!out) return;
    *out = floorInfo;
    out->level = floorLevel;
  }
  void SetFloorLebelInfo(const FloorLevelInfo& in) {
    floorInfo = in;
    floorLevel = in.level;
  }
  // The sheet's own colour: GetColor answers 1 with it, or 0 (undefined) when the sheet has none;
  // the mode word is kept for the callers.
  bool hasColor = false;
  uint32_t color = 0;
  int GetColor(int, uint32_t* out) const {
    if (!hasColor) return 0;
    if (out) *out = color;
    return 1;
  }
  void SetColor(uint32_t c) { hasColor = true, color = c; }
  // The display and edit switches as the sheet keeps them.
  bool IsStaticDispOn() const { return dispEnabled; }
  bool IsStaticEditOn() const { return editEnabled; }
  // The sheet's 3-D base (its placement point in space).
  void Set3DBase(double x, double y, double z) { place = {x, y, z}; }
  // Gives the sheet a scale of its own (a : b).
  void SetScale(double a, double b) {
    flagA = flagB = true;
    own1 = a;
    own2 = b;
  }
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
  // Paper and scale: the paper-size code (bgbGetStdPaper), the paper's area in drawing units,
  // and the marks that the scale was set and that the drawing changed since it was saved.
  int8_t paperCode = 3;
  tagRAREA paperArea{0, 0, 420.0 * 50.0, 297.0 * 50.0};
  bool scaleSet = false;
  bool changed = false;
  // Sets the scale to the fraction 1/n (scaleDen = n); a fraction not above 0 changes nothing.
  void SetZumenScale(double fraction);
  // Sets the paper area; `redraw` is kept for the callers (the headless host redraws nothing).
  void SetPaperArea(const tagRAREA& area, bool redraw);
  // The drawing's name (CP932; shown in its window's caption), and the title and path of the
  // file it was saved to or opened from (both empty for a drawing never saved).
  std::string zumenName;
  std::string fileTitle;
  std::string filePath;
  void SetZumenName(const char* name) { zumenName = name ? name : ""; }
  const char* GetZumenName() const { return zumenName.c_str(); }
  // The drawing's coordinate record: the range its window units cover and the unit factors
  // (window units per drawing unit along x and y).
  struct Coord {
    double minX = -1e6, minY = -1e6, maxX = 1e6, maxY = 1e6;
    double unitX = 2000, unitY = 2000;
  } coord;
  // The drawing's attribute caches (framekit bbatr_savehelper.h): a stack of save caches that a
  // store of figures into a part file reads through, and a stack of load caches. Push adds a
  // fresh cache on top, Pop removes the top one; the current cache is the top, null when the
  // stack is empty. The flag word is kept for the callers (they pass 0).
  std::vector<std::shared_ptr<BBATR_CSaveHelper>> saveCash, loadCash;
  BBATR_CSaveHelper* BaseAttrSaveHelper() const;
  BBATR_CSaveHelper* BaseAttrLoadHelper() const;
  int PushSaveCash(int flag);   // 1 done
  int PopSaveCash(int flag);    // 1 done, 0 when no save cache is pushed
  int PushLoadCash(int flag);
  int PopLoadCash(int flag);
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
// The form of a figure: its standard attribute as the figure keeps it (kind word, flag word,
// layer, colour, line type and width) and its points (a part's axis polyline with the
// orientation point last, a text's insertion point first). 1 when done; 0 for a null or dead
// figure, or a null form.
class B_CFormVctPt;
int bobjGetForm(B_FigNode* node, B_CFormVctPt* form);
// The text of a text figure (kind 0x70) with its attribute and insertion point; 1 when done, 0
// for a figure that is no text.
class B_CFormString;
int bobjGetFormString(B_FigNode* node, B_CFormString* out);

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
  BGB_CZum* m_zum = nullptr;
  uint64_t m_seq = 0;   // creation number of the current figure
  uint64_t m_end = 0;   // figures made from here on are not walked
};

// ---- drawing-replaced notice ------------------------------------------------------------------
// Registers a procedure that the host calls with the window id whenever the drawing of a window is
// replaced by a new or an opened one (the old drawing and its figures are gone), once the new
// drawing is current: a module drops there what it kept of the old drawing. Procedures stay
// registered for the process's life; registering one again has no effect. 1 when registered, 0
// for a null procedure.
int bgbRegisterZumReplaceProc(void (*proc)(int16_t zid));

// ---- groups, attachment and areas -------------------------------------------------------------
// A group figure (kind 336) holding the figures, which leave their former owners; made on the
// sheet of the first figure. Null (nothing changed) for a count below 1, a dead figure, figures
// of different drawings, or a figure that is an owner of the first.
B_FigNode* bobjGroup(uint32_t kind, int count, B_FigNode* const* figures);
// Takes a figure out of its owner: it becomes a top-level figure of its sheet. 1 done, 0 when
// it is dead or already top-level.
int baltDetach(B_FigNode* figure);
// Makes `figure` a member of `owner` (same drawing; the owner may not lie below the figure).
// The mode word is kept for the callers. 1 done, 0 refused.
int baltAttach(B_FigNode* owner, B_FigNode* figure, int mode);
// Redraw of a figure (recorded in the session log); 1, or 0 for a dead figure.
int bdspDspRefresh(B_FigNode* figure, uint32_t what);
// The plan area of every live figure of the drawing, merged into `area` (callers preset it to
// an empty area 1e50, 1e50, -1e50, -1e50); non-zero when the drawing has a figure with points.
int bfigGetDrawArea(BGB_CZum* zum, tagRAREA* area, int mode);
// The plan area of one figure with its members (a text: the box its lines take); 1 when it has
// one.
int bfigGetNodeArea(B_FigNode* figure, tagRAREA* area);
// Deletes the figures that hang: groups (kind 336, figures without data) that no longer hold a live
// member, repeated until none is left. The number deleted.
int bobjDeleteHangingNodes(BGB_CZum* zum);

// A period of work on the drawing database (an import): begin and end mark it in the session
// log; an end without a begin, or a second end, does nothing.
class BDA_CPeriodBase {
 public:
  explicit BDA_CPeriodBase(bool quiet);
  ~BDA_CPeriodBase();
  BDA_CPeriodBase(const BDA_CPeriodBase&) = delete;
  BDA_CPeriodBase& operator=(const BDA_CPeriodBase&) = delete;
  int begin();
  int end();

 private:
  bool m_quiet;
  bool m_open = false;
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

// The undo journal of a drawing as the commands reach it: Undo rolls the drawing back by its
// last closed undo unit (1), or does nothing when it has none or is gone (0).
class BLI_CNotePilot {
 public:
  explicit BLI_CNotePilot(BGB_CZum* zum) : m_zum(zum) {}
  int Undo();
  // Starts a chapter of the drawing's undo note: what was noted so far is closed as a unit of its
  // own, so that the changes from here on undo apart from it. 1, or 0 when the drawing is gone.
  int Chapter();
 private:
  BGB_CZum* m_zum;
};

// Temporary display (previews): a handle per list shown; 1 means the display failed.
typedef uintptr_t BDP_HTEMP;
struct BDP_CTempInf;
class B_CListForm;
BDP_HTEMP bdspTempFig(int16_t zid, const BDP_CTempInf* info, const B_CListForm* list, int reserved);
int bdspTempDel(BDP_HTEMP* handle);   // 1 when a display was removed; the handle becomes 1
// The rubber band of the input under way: the list's figures drawn in the window of the drawing
// until the next move (recorded with their number); 1, or 0 without a drawing or a list.
int brubberDraw(int16_t zid, const B_CListForm* list, int a, int b);
// Highlights a figure (mode 0x10001) or takes the highlight off (0x10000); recorded. 1.
int bdspVivid(B_FigNode* node, uint32_t mode, int reserved);
