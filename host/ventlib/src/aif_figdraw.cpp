// ventlib: the part image control (see aif_figdraw.h).
#include "aif_figdraw.h"

#include <cmath>
#include <sstream>

#include "dao/jet.h"
#include "framekit.h"

namespace {

// The plan points of a "[点]" text ("x y z" joined by ";"); false when a point is not three
// finite numbers.
bool planPoints(const std::string& text, std::vector<tagRPT>* out) {
  std::stringstream all(text);
  for (std::string item; std::getline(all, item, ';');) {
    std::istringstream one(item);
    double x = 0, y = 0, z = 0;
    std::string rest;
    if (!(one >> x >> y >> z) || (one >> rest) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) ||
        out->size() >= 4096)
      return false;
    out->push_back({x, y});
  }
  return true;
}

}  // namespace

AIF_CFigDrawStatic::AIF_CFigDrawStatic() = default;
AIF_CFigDrawStatic::~AIF_CFigDrawStatic() = default;

void AIF_CFigDrawStatic::SetCompfileName(const char* name) { m_file = name ? name : ""; }

int AIF_CFigDrawStatic::DrawComp(const char* code) {
  m_image.clear();
  // A plain file name of the folder: no folder part (in either way of writing one) and no drive.
  if (!code || !*code || m_file.empty() || m_file.find_first_of("/\\:") != std::string::npos || m_file == "." ||
      m_file == "..")
    return 0;
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + m_file;
  const double a = m_angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  std::vector<std::vector<tagRPT>> image;
  try {
    hs::dao::Database db;
    db.open(path, true);
    if (!db.hasTable("図形")) return 0;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[図形]", 0, "", "[番号]");
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF() && image.size() < 4096; r.moveNext()) {
      if (r.getField("部品コード").asText() != code) continue;
      std::vector<tagRPT> pts;
      if (!planPoints(r.getField("点").asText(), &pts) || pts.empty()) continue;
      for (tagRPT& p : pts) p = {p.x * c - p.y * s, p.x * s + p.y * c};
      image.push_back(std::move(pts));
    }
  } catch (const hs::dao::Error&) {
    return 0;
  }
  if (image.empty()) return 0;
  m_image = std::move(image);
  if (m_hWnd) Invalidate();
  return 1;
}
