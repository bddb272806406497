// The host application: its main window (registered as the application's main window), the
// command box with its edit control, the command bar that holds modeless panels, the delivery
// of posted messages, and the loading of plug-ins.
//
// Window tree (made on first use, again after a reset):
//   main frame "aerosuite"
//     dock bar
//       command box "ｺﾏﾝﾄﾞ入力" (dialog) -> edit control 1001
//     view window (BGB_sCSys.viewWnd)
//     command bar (modeless panels may live here or directly under the main frame)
#pragma once
#include <string>
#include <vector>
#include "win32/win32_internal.h"

struct BGB_CZum;

namespace hs::app {

constexpr int kCommandEditId = 1001;
constexpr UINT kMenuCommandChain = 41008;   // the menu command the route panels post

void ensureWindows();
HWND mainFrame();
HWND commandBox();
HWND commandEdit();
HWND commandBar();
HWND viewWindow();

// Delivers the queued messages as the host's message loop would:
//   1724 with wParam 2 to the main window: a command text ("route 501", "@subset 502",
//     "name step argument") ends the running command and starts the named one; the texts "\r"
//     and "\b" act as the Enter and back keys of the running command;
//   WM_COMMAND to the main window: recorded (kind "menu");
//   WM_KEYDOWN VK_RETURN to the command edit: its text runs as a command and goes into the
//     input history;
//   any other message goes to its window's procedure.
// Returns the number of messages delivered. A queue that still fills after 10000 messages (a
// window that posts to itself on every message) is left, and the event kQueueDoesNotSettle is
// logged (kind "wizard", detail "error").
int deliverPosted();
inline constexpr const char kQueueDoesNotSettle[] = "the message queue does not settle";

// Types the text into the command box and presses Enter there, then delivers the queue.
void typeCommand(const std::string& cp932);

// The modeless panel that was opened last and is still shown, or null.
HWND openPanel();

// The folder plug-ins are loaded from: $HS_LIB_DIR, else ../lib beside the running program.
std::string pluginDir();
// Loads lib<name>.so from the plug-in folder and adds its lookup export <Name>_Search to the
// wizard. False with the reason in `error`.
bool loadPlugin(const std::string& name, std::string& error);
// The command names of a loaded plug-in, from the list "<name>.commands" beside its library
// (one name a line), empty when it has none; and those of every loaded plug-in.
std::vector<std::string> pluginCommands(const std::string& name);
std::vector<std::string> commandNames();

// Starts the IFC import of a file as the host does: bimport (from the plug-in folder) opens it
// with the host's import settings, the session answers its dialog, and it imports into the
// current drawing. False with the reason when bimport cannot be loaded; the import's own answer
// (0 done, 2 cancelled, -1 failed ...) is kept for lastIfcImport and logged (kind "import").
bool runIfcImport(const std::string& path, std::string& error);
// The answer of the last import; false when none ran.
bool lastIfcImport(int& result);
// What the host showed of the last import when it failed (answer -1: the open-failure message
// and a diagnostic per reason) or made no sheet: the reasons, from the import's log (the line of
// the file the reader stopped at, a missing spatial structure ...).
struct IfcImportReport {
  bool failed = false;
  std::vector<std::string> reasons;   // CP932; empty when the import went through
};
const IfcImportReport& lastIfcImportReport();

// The drawing's JSON (hs::fig::drawingJson) with a "settings" object: the host and plug-in
// settings the commands change (design mode, rounding, inter-sheet connection mode, settings
// lock, current application, system kind, usages, sizes and level). `pretty` indents it.
std::string sessionJson(bool pretty = false);
// The general settings of a drawing's settings record ("settings.drawing"), or null without one.
std::string drawingGeneralJson(BGB_CZum* zum);
// A CP932 text as a JSON string (UTF-8, quoted and escaped).
std::string jsonText(const std::string& cp932);
// A real number as JSON with `digits` significant digits; null for a number that is not finite
// (JSON has no NaN or infinity).
std::string jsonReal(double v, int digits = 10);
// A control's value as a session reads it: the text of an edit or static, the selected item of a
// combo or list box (a combo's edit text first), "1"/"0" for a check box or radio button.
std::string controlValue(HWND control);
// Indents compact JSON, a member a line.
std::string prettyJson(const std::string& compact);
// The current drawing as an SVG picture for a person: each sheet in plan with its name, ducts as
// double lines at their widths, pipes as single lines, fittings by their outlines, ports marked;
// a scale bar and a legend; width and height set.
std::string drawingSvg();

}  // namespace hs::app
