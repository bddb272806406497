// The session's JSON: the drawing's export with the settings that the commands change, indented
// on request.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include "bbatrif_sample.h"
#include "bsel.h"
#include "codekit.h"
#include "cspreadsheet.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "hostapp.h"
#include "framekit_internal.h"
#include "mfc/afxcmn.h"
#include "syskit.h"
#include "ventui.h"
#include "zfl_hyojun.h"
#include "mfc/opendialogs.h"
#include "win32/bitmap_internal.h"
#include "win32/ctlimage.h"
#include "win32/syscolor.h"
#include "win32/winsys_internal.h"

namespace hs::app {
namespace {

std::string num(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  // the shortest text that reads back the same
  for (int p = 1; p < 17; ++p) {
    char shorter[32];
    std::snprintf(shorter, sizeof shorter, "%.*g", p, v);
    if (std::strtod(shorter, nullptr) == v) return shorter;
  }
  return buf;
}

template <class T>
std::string list(const T* v, size_t n) {
  std::string o = "[";
  for (size_t i = 0; i < n; ++i) {
    if (i) o += ',';
    o += num(double(v[i]));
  }
  return o + "]";
}

}  // namespace

std::string jsonReal(double v, int digits) {
  if (!std::isfinite(v)) return "null";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", std::clamp(digits, 1, 17), v);
  return buf;
}

// A text as a JSON string (the text is CP932).
std::string jsonText(const std::string& cp932) {
  std::string o = "\"";
  for (unsigned char c : hs::cp932ToUtf8(cp932)) {
    if (c == '"' || c == '\\') o += '\\', o += char(c);
    else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      o += buf;
    } else {
      o += char(c);
    }
  }
  return o + "\"";
}

namespace {

std::string className(HWND w) {
  char cls[64] = {};
  ::GetClassNameA(w, cls, int(sizeof cls));
  return cls;
}

// The cells of a grid control, a row of texts per grid row (the title row first); empty for any
// other control.
std::string gridCellsJson(HWND c) {
  auto* grid = dynamic_cast<C_CSpreadSheet*>(CWnd::FromHandlePermanent(c));
  if (!grid) return {};
  std::string o = ",\"cells\":[";
  for (int row = 1; row <= grid->GetMaxRows(); ++row) {
    o += row > 1 ? ",[" : "[";
    for (int col = 1; col <= grid->GetMaxCols(); ++col) o += (col > 1 ? "," : "") + jsonText(grid->GetText(col, row));
    o += "]";
  }
  return o + "]";
}

// The colour a colour or line-width list draws its samples in, when its dialog gave it one.
std::string sampleJson(HWND c) {
  uint32_t colour = 0;
  return bbatrifSampleColor(c, &colour) ? ",\"sample\":" + std::to_string(colour) : std::string();
}

// The colour a static control's text is drawn in when its dialog chooses one (it answers the
// control-colour message with a brush and a text colour of its own); empty otherwise.
std::string textColourJson(HWND c) {
  if (className(c) != "Static") return {};
  HWND parent = ::GetParent(c);
  HDC dc = parent ? ::GetDC(c) : nullptr;
  if (!dc) return {};
  const COLORREF before = ::GetTextColor(dc);
  const LRESULT brush = ::SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(c));
  const COLORREF colour = ::GetTextColor(dc);
  ::ReleaseDC(c, dc);
  return brush && colour != before ? ",\"textColour\":" + std::to_string(colour) : std::string();
}

// The picture a button or a static control shows ("image"): the number of its bitmap resource,
// or its name for one loaded by name; empty for a control that shows none.
std::string imageJson(HWND c) {
  const std::string cls = className(c);
  const UINT msg = hs::compareNoCase(cls, WC_BUTTONA) == 0 ? BM_GETIMAGE : hs::compareNoCase(cls, WC_STATICA) == 0 ? STM_GETIMAGE : 0;
  HBITMAP b = msg ? reinterpret_cast<HBITMAP>(::SendMessageA(c, msg, IMAGE_BITMAP, 0)) : nullptr;
  if (!b) return {};
  if (const int id = hs::bitmapResourceId(b)) return ",\"image\":" + std::to_string(id);
  return ",\"image\":" + jsonText(hs::bitmapResourceName(b));
}

// Every control below a window, depth first; a dialog opened inside it (a page) is listed on its
// own and not walked into.
void controlsJson(std::string& o, HWND parent, const std::vector<hs::OpenDialogInfo>& open, bool& first) {
  for (HWND c : hs::childWindows(parent)) {
    if (std::any_of(open.begin(), open.end(), [c](const hs::OpenDialogInfo& d) { return d.wnd == c; })) continue;
    if (!first) o += ',';
    first = false;
    o += "{\"id\":" + std::to_string(::GetDlgCtrlID(c)) + ",\"class\":" + jsonText(className(c)) +
         ",\"value\":" + jsonText(controlValue(c)) + ",\"enabled\":" + (::IsWindowEnabled(c) ? "true" : "false") +
         ",\"shown\":" + (::IsWindowVisible(c) ? "true" : "false") + sampleJson(c) + gridCellsJson(c) + textColourJson(c) + imageJson(c) + "}";
    controlsJson(o, c, open, first);
  }
}

// The open windows of the commands (modeless windows, panels, pages and modal dialogs still
// open) with their controls' values, and the outside programs the commands asked to start.
std::string windowsJson() {
  const std::vector<hs::OpenDialogInfo> open = hs::openDialogList();
  std::string o = "[";
  for (size_t i = 0; i < open.size(); ++i) {
    const HWND w = open[i].wnd;
    if (i) o += ',';
    char caption[256] = {};
    ::GetWindowTextA(w, caption, int(sizeof caption));
    int parent = 0;
    for (const hs::OpenDialogInfo& d : open)
      if (d.wnd == ::GetParent(w)) parent = d.templateId;
    o += "{\"template\":" + std::to_string(open[i].templateId) + ",\"caption\":" + jsonText(caption);
    if (parent) o += ",\"in\":" + std::to_string(parent);
    o += std::string(",\"panel\":") + (w == openPanel() ? "true" : "false") +
         ",\"shown\":" + (::IsWindowVisible(w) ? "true" : "false") + ",\"controls\":[";
    bool first = true;
    controlsJson(o, w, open, first);
    o += "]}";
  }
  return o + "]";
}

std::string programsJson() {
  std::string o = "[";
  bool first = true;
  for (const hs::ProgramRun& r : hs::programRuns()) {
    if (!first) o += ',';
    first = false;
    o += "{\"argv\":[";
    for (size_t i = 0; i < r.argv.size(); ++i) o += (i ? "," : "") + jsonText(hs::utf8ToCp932(r.argv[i]));
    o += "],\"commandLine\":" + jsonText(hs::utf8ToCp932(r.commandLine)) + "}";
  }
  return o + "]";
}

// The figures selected in the current drawing's window, by id, in the order they were selected.
std::string selectedJson() {
  std::string o = "[";
  void* h = nullptr;
  if (hs::fig::currentDrawing() && bselGetSelFigInit(&h, 0, 1, nullptr) == 0) {
    bool first = true;
    for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) {
      o += first ? "" : ",";
      o += std::to_string(f->id);
      first = false;
    }
    bselGetSelFigEnd(h);
  }
  return o + "]";
}

std::string settingsJson() {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  const BGB_CSys_CoordSet& cs = BGB_sCSys.coordSet;
  std::string o = "{\"designMode\":" + std::to_string(AGB_sCSys.GetSekkeiMode());
  o += ",\"rounding\":{\"on\":" + std::to_string(cs.marumeOn) + ",\"units\":" + list(cs.marume, 4) + "}";
  const double holdBase[3] = {cs.holdBase.x, cs.holdBase.y, cs.holdBase.z};
  o += ",\"holdBase\":{\"zid\":" + std::to_string(cs.holdZid) + ",\"point\":" + list(holdBase, 3) + "}";
  o += ",\"sheetConnectMode\":" + std::to_string(ZGB_sCSys.sheetConnectMode);
  o += ",\"settingsLock\":" + std::to_string(BGB_sCSys.settingsLock);
  o += ",\"curEquip\":" + std::to_string(BGB_sCSys.curEquip);
  o += ",\"selectByGroup\":" + std::to_string(BGB_sCSys.execStatus.IsSelPlaceGroup());
  o += ",\"coordAngle\":" + num(BGB_sCSys.coordAngleOn ? BGB_sCSys.coordAngle : 0.0);
  o += ",\"systemKind\":" + std::to_string(b.kind);
  o += ",\"usage\":" + list(b.yoto, 6);
  o += ",\"sizes\":{\"widthHeight\":[";
  // appended piece by piece: GCC 12 takes a literal + std::string for an overlapping copy (-Wrestrict)
  for (int i = 0; i < 4; ++i) {
    if (i) o += ',';
    o += list(b.wh[i], 2);
  }
  o += "],\"diameter\":";
  o += list(b.diameter, 4);
  o += ",\"pipe\":";
  o += list(b.pipe, 8);
  o += ",\"gas\":";
  o += list(b.gas, 4);
  o += ",\"liquid\":";
  o += list(b.liquid, 4);
  o += '}';
  o += ",\"level\":" + num(b.fl[0]);
  o += ",\"levels\":" + list(b.fl, 20);
  o += ",\"placeAlign\":" + std::to_string(AGB_sCSys.placeAlign);
  o += ",\"twistAngles\":" + list(AGB_sCSys.twistAngle, 2);
  o += ",\"athreedFlag\":" + std::to_string(AGB_sCSys.athreedFlag);
  o += ",\"componentColours\":" + zgbCompColorWidthJson(bgbZidToPtr(BGB_sCSys.curZid));
  o += ",\"drawing\":" + drawingGeneralJson(bgbZidToPtr(BGB_sCSys.curZid));
  // The names of the drawing's duct usages, in row order.
  if (ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid))) {
    o += ",\"ductUsageNames\":[";
    for (int i = 0; i < ZGB_DUCT_YOTO_COUNT; ++i) {
      const ZGB_CDuctYoto& r = shoki->ductYoto[i];
      o += (i ? "," : "") + jsonText(std::string(r.name, strnlen(r.name, sizeof r.name)));
    }
    o += "]";
    // The usages in use that name a layer of their own: kind, row, the layer's name and group.
    o += ",\"usageLayers\":[";
    bool first = true;
    auto layerOf = [&](const char* kind, int row, uint8_t inUse, int32_t layer) {
      if (!inUse || layer == 0) return;
      BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
      const hs::fig::Layer* l = hs::fig::findLayer(zum, layer);
      o += std::string(first ? "" : ",") + "{\"kind\":\"" + kind + "\",\"row\":" + std::to_string(row) + ",\"layer\":" +
           jsonText(l ? l->name : std::string()) + ",\"group\":" + std::to_string(l ? l->appNo : -1) + "}";
      first = false;
    };
    for (int i = 0; i < ZGB_DUCT_YOTO_COUNT; ++i) layerOf("duct", i, shoki->ductYoto[i].inUse, shoki->ductYoto[i].layer);
    for (int i = 0; i < 60; ++i) layerOf("pipe", i, shoki->pipeYoto[i].inUse, shoki->pipeYoto[i].layer);
    o += "]";
  }
  // The rule new air-conditioning drawings take their settings from.
  const ZFL_CHyojunSource& rule = *zflHyojunSource(5);
  o += ",\"ruleSource\":{\"mode\":" + std::to_string(rule.mode) + ",\"path\":";
  o += jsonText(rule.path) + "}";
  return o + "}";
}

}  // namespace

std::string controlValue(HWND c) {
  const std::string cls = className(c);
  auto item = [&](UINT cur, UINT lenMsg, UINT textMsg) -> std::string {
    LRESULT sel = ::SendMessageA(c, cur, 0, 0);
    if (sel < 0) return "";
    LRESULT n = ::SendMessageA(c, lenMsg, WPARAM(sel), 0);
    if (n < 0) return "";
    std::string t(size_t(n) + 1, '\0');
    ::SendMessageA(c, textMsg, WPARAM(sel), reinterpret_cast<LPARAM>(t.data()));
    t.resize(std::strlen(t.c_str()));
    return t;
  };
  if (hs::compareNoCase(cls, WC_BUTTONA) == 0) {
    const LONG type = ::GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK;
    if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) return ::SendMessageA(c, BM_GETCHECK, 0, 0) ? "1" : "0";
  }
  if (hs::compareNoCase(cls, WC_LISTBOXA) == 0) return item(LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
  if (hs::compareNoCase(cls, WC_TABCONTROLA) == 0) {
    // A tab control shows the text of its selected tab.
    char text[256] = {};
    TCITEMA tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = text;
    tab.cchTextMax = int(sizeof text);
    const LRESULT sel = ::SendMessageA(c, TCM_GETCURSEL, 0, 0);
    if (sel < 0 || !::SendMessageA(c, TCM_GETITEMA, WPARAM(sel), reinterpret_cast<LPARAM>(&tab))) return "";
    return text;
  }
  char buf[1024] = {};
  ::GetWindowTextA(c, buf, int(sizeof buf));
  if (hs::compareNoCase(cls, WC_COMBOBOXA) == 0 && !*buf) return item(CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT);
  return buf;
}

std::string prettyJson(const std::string& compact) {
  std::string o;
  int depth = 0;
  bool inString = false;
  auto newline = [&]() {
    o += '\n';
    o.append(size_t(depth) * 2, ' ');
  };
  for (size_t i = 0; i < compact.size(); ++i) {
    char c = compact[i];
    if (inString) {
      o += c;
      if (c == '\\' && i + 1 < compact.size()) o += compact[++i];
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; o += c; break;
      case '{':
      case '[':
        o += c;
        // an empty object or list stays on its line
        if (i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']')) {
          o += compact[++i];
          break;
        }
        ++depth;
        newline();
        break;
      case '}':
      case ']':
        --depth;
        newline();
        o += c;
        break;
      case ',': o += c; newline(); break;
      case ':': o += ": "; break;
      case '\n': break;
      default: o += c;
    }
  }
  return o + "\n";
}

std::string sessionJson(bool pretty) {
  std::string o = hs::fig::drawingJson();
  while (!o.empty() && (o.back() == '\n' || o.back() == ' ')) o.pop_back();
  if (!o.empty() && o.back() == '}')
    o.insert(o.size() - 1, ",\"views\":" + hs::frame::viewsJson() + ",\"windows\":" + windowsJson() + ",\"programs\":" + programsJson() +
                               ",\"settings\":" + settingsJson() +
                               ",\"selected\":" + selectedJson());
  return pretty ? prettyJson(o) : o + "\n";
}

}  // namespace hs::app
