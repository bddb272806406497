// framekit: sheets, standard papers, the user-interface mode, path splitting, progress bars,
// the attribute views and the word patterns of the system record.
#include <algorithm>
#include <cstring>
#include "bform.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "figstore_sheets.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {

// A negative value never cancels. Zero cancels at the first IsCanceled call, and a value n above
// zero cancels at the n-th Grow of a bar; each bar keeps its own count in m_grows.
int g_cancelAfter = -1;

void resetDrawingServices() { g_cancelAfter = -1; }
// The comma expression registers the reset while the file's statics are initialised; the bool
// itself holds nothing of use.
const bool g_registered = (hs::registerReset(resetDrawingServices), true);

struct Paper {
  const char* name;
  double w, h;
};
// The index is the paper code, so the order must stay: code 0 is A0 and code 4 is A4. Sizes are
// landscape, width first.
constexpr Paper kPapers[] = {{"A0", 1189, 841}, {"A1", 841, 594}, {"A2", 594, 420}, {"A3", 420, 297}, {"A4", 297, 210}};

}  // namespace

namespace hs::frame {
void setProgressCancelAfter(int grows) { g_cancelAfter = grows; }
}  // namespace hs::frame

// ---- attribute views --------------------------------------------------------------------------

B_CIfLayer B_CStdAttr::LayerIF() { return B_CIfLayer(&layer); }
B_CIfColor B_CStdAttr::ColorIF() { return B_CIfColor(&color); }
B_CIfLineType B_CStdAttr::LineTypeIF() { return B_CIfLineType(&lineType); }
B_CIfLineWidth B_CStdAttr::LineWidthIF() { return B_CIfLineWidth(&lineWidth); }

// Points the attribute at a layer of the current drawing, adding the layer when no entry matches.
// A null or empty name returns 0 and leaves the number as it was.
int B_CIfLayer::SetEntity(int, const char* name, int32_t appNo) {
  if (!name || !*name) return 0;
  BGB_CZum* zum = hs::fig::currentDrawing();
  auto& table = hs::fig::layers(zum);
  // A negative appNo means "keep the present one": it is taken from the layer the attribute now
  // names, or is 0 when that layer is not found. This must be read before the number is
  // overwritten below.
  if (appNo < 0) {
    const hs::fig::Layer* held = hs::fig::findLayer(zum, *m_number);
    appNo = held ? held->appNo : 0;
  }
  for (const hs::fig::Layer& l : table) {
    // Name and appNo must both match, so the same name under appNo 0 and appNo 5 gives two
    // separate layers.
    if (l.name == name && l.appNo == appNo) {
      *m_number = l.number;
      return 1;
    }
  }
  *m_number = hs::fig::addLayer(zum, {0, name, appNo, 3, 0}, 0);
  return 1;
}

// The number is looked up in the drawing that is current at the time of the call, so the same
// attribute can give another name after a switch of drawings. An unknown number gives an empty
// string.
CString B_CIfLayer::GetLayerName() const {
  const hs::fig::Layer* l = hs::fig::findLayer(hs::fig::currentDrawing(), *m_number);
  return l ? CString(l->name.c_str()) : CString();
}

int32_t B_CIfLayer::GetApliNo() const {
  const hs::fig::Layer* l = hs::fig::findLayer(hs::fig::currentDrawing(), *m_number);
  return l ? l->appNo : 0;
}

// ---- word patterns ----------------------------------------------------------------------------

tagB_STRING BGB_CWord::GetStringAttr(int n) const {
  if (n >= 0 && size_t(n) < m_patterns.size()) return m_patterns[size_t(n)];
  return tagB_STRING{};
}

void BGB_CWord::SetStringAttr(int n, const tagB_STRING& s) {
  if (n < 0 || n > 255) return;
  // The list grows just far enough: setting pattern 5 in an empty list makes six entries, the
  // first five left at their defaults.
  if (m_patterns.size() <= size_t(n)) m_patterns.resize(size_t(n) + 1);
  m_patterns[size_t(n)] = s;
}

// The set flag tells patterns given through SetPattern from the gaps its resize fills in. For a
// gap or an index out of range the name is built from the number, as "パターン3" for 3.
std::string BGB_CWord::GetPatternName(int n) const {
  if (n >= 0 && size_t(n) < m_named.size() && m_named[size_t(n)].set) return m_named[size_t(n)].name;
  return "パターン" + std::to_string(n);
}

std::string BGB_CWord::GetPatternFont(int n) const {
  if (n >= 0 && size_t(n) < m_named.size() && m_named[size_t(n)].set) return m_named[size_t(n)].font;
  return "ＭＳ ゴシック";
}

int8_t BGB_CWord::GetPatternSlant(int n) const {
  return n >= 0 && size_t(n) < m_named.size() && m_named[size_t(n)].set ? m_named[size_t(n)].slant : int8_t(0);
}

void BGB_CWord::SetPattern(int n, const std::string& name, const std::string& font, int8_t slant) {
  if (n < 0 || n > 255) return;
  if (m_named.size() <= size_t(n)) m_named.resize(size_t(n) + 1);
  m_named[size_t(n)] = Named{name, font, slant, true};
}

// ---- drawings and papers ----------------------------------------------------------------------

BGB_CSheet* binitSheetCreate(BGB_CZum* zum, bool, const char*) {
  BGB_CSheet* last = hs::fig::lastSheet(zum);
  // The name follows the last sheet's number, not the count of sheets: after a sheet numbered 4
  // comes "5", and a drawing without sheets starts at "1".
  const std::string name = std::to_string(last ? last->sheetNo + 1 : 1);
  BGB_CSheet* sheet = hs::fig::addSheet(zum, name);
  if (sheet) hs::logEvent({"note", sheet->sheetNo, "sheet", name, "sheet created"});
  return sheet;
}

// A code outside the table falls back to A3 (420 by 297), while bgbStdPaperName answers such a
// code with an empty string.
tagRAREA bgbGetStdPaper(int code) {
  const Paper& p = (code >= 0 && code < int(std::size(kPapers))) ? kPapers[code] : kPapers[3];
  return tagRAREA{0, 0, p.w, p.h};
}

const char* bgbStdPaperName(int code) {
  return (code >= 0 && code < int(std::size(kPapers))) ? kPapers[code].name : "";
}

// Returns the mode that was in force, so a caller can put it back with a second call.
int bguiChg(int mode) {
  const int old = BGB_sCSys.guiMode;
  BGB_sCSys.guiMode = int16_t(mode);
  hs::logEvent({"note", mode, "guimode", "", "user-interface mode changed"});
  return old;
}

// Drive keeps its colon, folder its last separator and extension its dot, so the four parts joined
// give the path again: "C:\a\b.txt" becomes "C:", "\a\", "b" and ".txt". Output pointers may be
// null.
void bfileSplitPath(const char* path, CString* drive, CString* dir, CString* title, CString* ext) {
  std::string p = path ? path : "";
  std::string d;
  if (p.size() >= 2 && p[1] == ':') {
    d = p.substr(0, 2);
    p = p.substr(2);
  }
  // Separators are found character by character: the second byte of a CP932 character may be
  // the byte of a backslash ("表", "ソ").
  size_t slash = std::string::npos;
  for (size_t i = 0; i < p.size(); ++i) {
    if (IsDBCSLeadByte(static_cast<BYTE>(p[i])) && i + 1 < p.size()) {
      ++i;
    } else if (p[i] == '\\' || p[i] == '/') {
      slash = i;
    }
  }
  std::string folder = slash == std::string::npos ? "" : p.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? p : p.substr(slash + 1);
  // Only the part after the last separator is searched, so a dot in a folder name makes no
  // extension. "a.tar.gz" splits into "a.tar" and ".gz".
  size_t dot = file.find_last_of('.');   // a dot is never the second byte of a character
  std::string t = dot == std::string::npos ? file : file.substr(0, dot);
  std::string e = dot == std::string::npos ? "" : file.substr(dot);
  if (drive) *drive = d.c_str();
  if (dir) *dir = folder.c_str();
  if (title) *title = t.c_str();
  if (ext) *ext = e.c_str();
}

// ---- progress ---------------------------------------------------------------------------------

BGB_CFileAccessGrow::BGB_CFileAccessGrow(unsigned finalCount) : m_final(finalCount) {}

BGB_CFileAccessGrow::~BGB_CFileAccessGrow() { End(); }

// Returns 1 even when this step cancels; the caller learns of the cancel only through IsCanceled.
int BGB_CFileAccessGrow::Grow(unsigned position, int) {
  m_pos = std::min(position, m_final);
  ++m_grows;
  if (g_cancelAfter >= 0 && m_grows >= unsigned(g_cancelAfter) && !m_canceled) {
    m_canceled = true;
    hs::logEvent({"note", int64_t(m_pos), "progress", "cancel", "progress cancelled by the user"});
  }
  return 1;
}

int BGB_CFileAccessGrow::IsCanceled(int) {
  if (g_cancelAfter == 0 && !m_canceled) {
    m_canceled = true;
    hs::logEvent({"note", int64_t(m_pos), "progress", "cancel", "progress cancelled by the user"});
  }
  return m_canceled ? 1 : 0;
}

int BGB_CFileAccessGrow::Start(const char* title, const char* text, unsigned finalCount, void*, int, int, int) {
  // A zero count keeps the total given to the constructor.
  if (finalCount) m_final = finalCount;
  m_shown = true;
  hs::logEvent({"progress", int64_t(m_final), text ? text : "", title ? title : "", "wait window shown"});
  return 1;
}

void BGB_CFileAccessGrow::End() {
  // The destructor calls End too, so this test keeps a bar ended by hand from logging its removal
  // twice.
  if (!m_shown) return;
  m_shown = false;
  hs::logEvent({"progress", int64_t(m_pos), "", "", "wait window removed"});
}
