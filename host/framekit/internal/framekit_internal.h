// framekit's own services beside framekit.h: the keyed message shown last.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "bgbside.h"
#include "figstore.h"
#include "framekit.h"

namespace hs::frame {
// Code of the last keyed message set, 0 when none.
uint32_t lastKeyedCode();
// How many times a step has given up from inside (notification 63) since the session began;
// the wizard compares it around each step event.
uint64_t endRequests();
// The session's cancel of progress bars: every bar answers a cancel once it has grown this many
// times (0 at once); -1 never (the default).
void setProgressCancelAfter(int grows);

// The host's message table: the text of a keyed message (CP932, "%1".."%9" for the inserts),
// null when the table has none; and every number it holds, in order.
const char* catalogueText(uint32_t code);
std::vector<uint32_t> catalogueCodes();
// The text the user sees: the table's text with the inserts filled in, inserts it does not
// name added after it; only the inserts when the table has no text.
std::string messageText(uint32_t code, const std::vector<std::string>& inserts);
// The inserts of a keyed message as the event log keeps them (joined by tabs).
std::vector<std::string> splitInserts(const std::string& joined);
// The user stops the work under way at the n-th cancel test from now (bcmncancel.h; -1 never).
void setCancelTest(int n);
// The main frame's window commands of the drawing windows (bwd_wnd.h): true when the command
// was one of them.
bool frameCommand(UINT id);
// The open drawings with their windows and section entries, as JSON.
std::string viewsJson();

// Sections (bgb_danmen.h): a figure and those below it carried into (or out of) a section's
// frame (points, ports and their directions); false for a section without a frame.
bool carryFigure(B_FigNode* node, const tagBGB_Danmen* section, bool toSection);
// What a section cut leaves out: figures drawn flat on the plan's sheet (texts, grid lines,
// arcs and circles, dimensions).
bool flatOnThePlan(B_FigNode* figure);
// Links a plan figure and its section copy both ways: the link attribute of the plan's key for
// the section and the keyed link of that key on the plan's figure; the link attribute of the
// section's key to its plan and the keyed plan link on the section's figure.
void linkSectionCopy(BGB_CZum* plan, B_FigNode* planFigure, BGB_CZum* section, B_FigNode* copy);
// Closes the open undo units of the drawings as one: an undo of any of them undoes the others
// (bgb_zumsync.h).
void closeUnitsTogether(const std::vector<BGB_CZum*>& drawings);
// Opens a further plan window of a plan's floor, as the CAD's window command does: a plan drawing
// of its own (it shows what is drawn in it) with the plan's sheets (names, places, scales and
// floor levels), scale and paper, listed with the plan and the plan's other plan windows each
// way (their plan lists), and made the current drawing. Null for a section or when no window
// opens.
BGB_CZum* openPlanWindow(BGB_CZum* plan);
// The folder whose font files BGB_CWord::CreateFontList reads (/usr/share/fonts until set; a
// host reset gives it back).
void setFontListRoot(const std::string& folder);
}  // namespace hs::frame
