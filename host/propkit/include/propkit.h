// propkit: the host's attribute-editing library: the drawing's scale data.
#pragma once
#include <string>
#include <vector>
#include <cstdint>
#include "win32/win32.h"

struct BGB_CZum;

// Sets the drawing's scale to 1:denominator (its view scale values stay). 1 done;
// 0, and nothing changed, for no drawing or a denominator that is not a number above 0.
int bgnlChangeZumScaleData(BGB_CZum* zum, double denominator, int reserved1, int reserved2);

// ---- attribute pickers ------------------------------------------------------------------------
// The colour, line-type and line-width pickers, shown as a small menu at a point. The headless
// host takes the user's choice from the session: the next action queued for the dialog id of the
// picker's standard (SetStandard; 4627 is the import's) that sets any control to a number
// from 0 to 65535 chooses that number and closes the menu (a value that is no such number is
// passed over); "ok" keeps the preselected one; "cancel" or nothing queued chooses nothing.
class BBATRIF_CSelectMenu {
 public:
  virtual ~BBATRIF_CSelectMenu() = default;
  void SetStandard(int standard) { m_standard = standard; }
  void SetSelect(int value) { m_value = value; }
  int GetSelect() const { return m_value; }
  // Sizes the menu like a cell (kept for the callers).
  void SetCellSize(int cx, int cy) { m_cx = cx, m_cy = cy; }
  // True when a choice was made.
  bool DoSelect(void* parent, const POINT& at);

 protected:
  explicit BBATRIF_CSelectMenu(const char* what) : m_what(what) {}

 private:
  const char* m_what;
  int m_standard = 0;
  int m_value = 0;
  int m_cx = 0, m_cy = 0;
};
class BBATRIF_CSelectColorMenu : public BBATRIF_CSelectMenu {
 public:
  BBATRIF_CSelectColorMenu() : BBATRIF_CSelectMenu("color") {}
};
class BBATRIF_CSelectLineTypeMenu : public BBATRIF_CSelectMenu {
 public:
  BBATRIF_CSelectLineTypeMenu() : BBATRIF_CSelectMenu("linetype") {}
};
class BBATRIF_CSelectLineWidthMenu : public BBATRIF_CSelectMenu {
 public:
  BBATRIF_CSelectLineWidthMenu() : BBATRIF_CSelectMenu("linewidth") {}
};

// Drawing of one row of an owner-drawn list: each call draws one cell (the headless host keeps
// what was drawn as the row's texts, so a test can read a row as a user would see it). False
// stops drawing the row.
struct BBATRIF_DrawItem {
  int itemId = -1;
  int row = -1;
  // What the drawing of the row put down, cell by cell (the wrappers over the item add to it).
  std::vector<std::string> cells;
};
class BBATRIF_CDrawItemWrapper {
 public:
  BBATRIF_CDrawItemWrapper(BBATRIF_DrawItem* item, unsigned long background);
  bool DrawTextA(const char* text, unsigned format);
  bool DrawColor(unsigned color);
  bool DrawLineType(int type);
  bool DrawLineWidth(int width);
  // The cells drawn so far, as texts ("color 3", "linetype 0" ...).
  const std::vector<std::string>& Cells() const { return m_cells; }

 private:
  bool put(std::string cell);
  BBATRIF_DrawItem* m_item;
  std::vector<std::string> m_cells;
};

// ---- point snapping onto a figure -------------------------------------------------------------
struct B_FigNode;
struct tagRPT3;
class B_CListForm;
struct tagRPT;
// The entity snap of a picked point: Set takes the step record's two words, the picked point,
// the mode (14 or 15: onto the figure's centre line), the picked figure and a segment (unused);
// GetPt answers the point of the figure's centre line nearest to the pick in plan, at the
// line's height there. Both answer 1 when a point was found, 0 without a figure with a line.
class BRV_CEntRev {
 public:
  int Set(int16_t word1, int16_t word2, const tagRPT3* pick, int mode, B_FigNode* node, int reserved,
          const void* seg);
  int GetPt(tagRPT3* out) const;

 private:
  B_FigNode* m_node = nullptr;
  double m_x = 0, m_y = 0;
  bool m_set = false;
};

// ---- drag image of the input under way --------------------------------------------------------
// The image is a copy of the figures handed to bdragStartEntry, moved from its base point to the
// cursor; the headless host keeps it and records each drawing in the event log ("display": the
// offset, the turn and the box the image covers as drawn). `base` is the point the image is held
// by (null: none yet, bdragSetBasePoint gives it); `mode` 0 moves the image with the cursor, 1
// turns it about the base point toward the cursor (the angle of the line from the base point to
// the cursor, less the drawing's coordinate angle); `zid` names the drawing the image is meant
// for (0xFFFF the current one; kept for the callers). 1 when an image was entered.
int bdragStartEntry(const B_CListForm* list, const tagRPT* base, int mode, int zid, int b, int c);
int bdragSetBasePoint(const tagRPT* base);
int bdragDraw(const tagRPT* at, int16_t zid);
int bdragErase();
// The turn (degrees) of the drag image about its base point while it is drawn; 0 none.
int bdragRotateBaseAngle(double deg);
// The figures of the drag image (0 when none is entered) and the offset it was last drawn at.
uint32_t bdragEntryCount();
// Adds the figures of a list to the drag image that bdragStartEntry entered (its base point
// stays); 0 when no image is entered or the list is missing.
int bdragAddEntry(const B_CListForm* list);
