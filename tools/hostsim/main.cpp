// hostsim: the host for a person or a test. It runs session scripts against the plug-ins and
// writes the drawing out.
//   hostsim [--data DIR] [--open FILE] [--save FILE] [--json FILE] [--svg FILE] SESSION...
// Exit status: 0 when every step passed, 1 when a step failed, 2 for a wrong command line.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>
#include "figstore.h"
#include "framekit.h"
#include "session.h"
#include "figstore_internal.h"

namespace {

int usage(const char* why) {
  std::cerr << "hostsim: " << why << "\n"
            << "usage: hostsim [--data DIR] [--open FILE] [--save FILE] [--json FILE] [--svg FILE] SESSION...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, open, save, json, svg;
  std::vector<std::string> sessions;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string* target = nullptr;
    if (arg == "--data") target = &data;
    else if (arg == "--open") target = &open;
    else if (arg == "--save") target = &save;
    else if (arg == "--json") target = &json;
    else if (arg == "--svg") target = &svg;
    else if (arg.size() > 1 && arg[0] == '-') return usage(("unknown option " + arg).c_str());
    else {
      sessions.push_back(arg);
      continue;
    }
    if (i + 1 >= argc) return usage((arg + " needs a value").c_str());
    *target = argv[++i];
  }
  if (sessions.empty()) return usage("no session given");
  std::error_code ec;
  if (!data.empty() && !std::filesystem::is_directory(data, ec)) return usage(("--data " + data + " is no folder").c_str());

  hs::app::Session session;
  if (!data.empty()) session.setDataDir(data);
  if (!open.empty()) {
    std::string why;
    if (!hs::fig::openDrawing(open, &why)) {
      std::cerr << "hostsim: cannot open " << open << ": " << why << "\n";
      return 1;
    }
  }
  BGB_sCSys.curZid = hs::fig::currentDrawing()->zid;

  bool ok = true;
  for (const std::string& s : sessions) {
    if (!session.runFile(s, std::cerr)) {
      ok = false;
      break;
    }
  }
  // A script that leaves its command waiting ends cleanly: the command is ended and this is said.
  if (ok && !session.finish(sessions.back(), std::cerr)) ok = false;
  // The outputs are written also after a failure, so that the state can be looked at.
  std::string why;
  if (!save.empty() && !hs::app::saveDrawingFile(save, why)) {
    std::cerr << "hostsim: cannot save " << save << ": " << why << "\n";
    ok = false;
  }
  if (!json.empty() && !hs::app::writeTextFile(json, hs::fig::drawingJson(), why)) {
    std::cerr << "hostsim: " << why << "\n";
    ok = false;
  }
  if (!svg.empty() && !hs::app::writeTextFile(svg, hs::fig::drawingSvg(), why)) {
    std::cerr << "hostsim: " << why << "\n";
    ok = false;
  }
  return ok ? 0 : 1;
}
