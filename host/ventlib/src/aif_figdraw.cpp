// ventlib: the part image control (see aif_figdraw.h).
#include "aif_figdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "bzicreate.h"
#include "dao/jet.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "win32/win32_internal.h"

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

void AIF_CFigDrawStatic::SetCompfileName(const char* name) {
  m_file = name ? name : "";
  m_folder.clear();
}

void AIF_CFigDrawStatic::SetCompfileName(const char* folder, const char* name) {
  m_file = name ? name : "";
  m_folder = folder ? folder : "";
}

namespace {

// A plain name of a folder: no folder part (in either way of writing one) and no drive.
bool plainName(const std::string& n) { return n.find_first_of("/\\:") == std::string::npos && n != "." && n != ".."; }

}  // namespace

int AIF_CFigDrawStatic::DrawComp(const char* code) {
  m_image.clear();
  if (!code || !*code || m_file.empty() || !plainName(m_file) || !plainName(m_folder)) return 0;
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) +
                           (m_folder.empty() ? "" : m_folder + "\\") + m_file;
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

void AIF_CFigDrawStatic::SetDrawFigData(const char* name, int) { m_name = name ? name : ""; }

// A part code: the piece the part engine works out for it at a sample size, from the origin
// along x with its width (a valve's handle) toward y, without making it: a pipe part is
// oriented toward y (its handle lies in the picture), a duct part stands up as in a level run.
int AIF_CFigDrawStatic::drawPart() {
  Z_CBziSrch srch;
  if (m_name.empty() || m_name.size() > 12 || !srch.GetBziSrchData(m_name.c_str())) return 0;
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  rec.unsetMarker = 255;
  std::memcpy(rec.code, m_name.c_str(), m_name.size());
  rec.segCount = 1;
  rec.start = {0, 0, 0};
  rec.pts[0] = {300, 0, 0};
  rec.pts[1] = (srch.Data().subId & 0xF000) == BZI_SUB_PIPE ? tagRPT3{0, 1, 0} : tagRPT3{0, 0, 1};
  for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
  for (auto& d : attr.dia) d = 250;
  // A pipe part made in a range of sizes only: the size of the range nearest 50A.
  int16_t pipe = 50;
  if (srch.Data().sizeLo > 0 && pipe < srch.Data().sizeLo) pipe = srch.Data().sizeLo;
  if (srch.Data().sizeHi > 0 && pipe > srch.Data().sizeHi) pipe = srch.Data().sizeHi;
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(pipe);
  rec.attr = &attr;
  B_CListForm outline;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  q.figTable = &outline;
  const int answer = bobjSendStatic(FIG_KIND_MEMBER, nullptr, ZFG_MSG_PRE_BZI, &q);
  zfigPrePointsFree(&q.points);
  if (answer != 0) return 0;
  const double a = m_angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  for (const B_CListForm::Node* n = outline.GetFirstNode(); n; n = outline.GetNextNode(n)) {
    const B_CFormVctPt* f = n->form;
    if (!f || f->GetNum() == 0) continue;
    std::vector<tagRPT> pts;
    for (const tagRPT3& p : f->Points()) pts.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    m_image.push_back(std::move(pts));
  }
  outline.DelAll();
  return m_image.empty() ? 0 : 1;
}

// A part of the component file without figures of its own: the outline of its box ("[部品]"), as
// it is drawn.
int AIF_CFigDrawStatic::drawBox() {
  m_image.clear();
  if (m_name.empty() || m_file.empty() || !plainName(m_file) || !plainName(m_folder)) return 0;
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) +
                           (m_folder.empty() ? "" : m_folder + "\\") + m_file;
  const double a = m_angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  try {
    hs::dao::Database db;
    db.open(path, true);
    if (!db.hasTable("部品")) return 0;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) {
      if (r.getField("部品コード").asText() != m_name) continue;
      double v[4];
      const char* names[4] = {"X1", "Y1", "X2", "Y2"};
      for (int i = 0; i < 4; ++i) {
        const hs::dao::Value f = r.getField(names[i]);
        if (f.isNull() || !std::isfinite(f.asDouble())) return 0;
        v[i] = f.asDouble();
      }
      if (v[2] < v[0] || v[3] < v[1]) return 0;
      std::vector<tagRPT> box{{v[0], v[1]}, {v[2], v[1]}, {v[2], v[3]}, {v[0], v[3]}, {v[0], v[1]}};
      for (tagRPT& p : box) p = {p.x * c - p.y * s, p.x * s + p.y * c};
      m_image.push_back(std::move(box));
      return 1;
    }
  } catch (const hs::dao::Error&) {
    return 0;
  }
  return 0;
}

int AIF_CFigDrawStatic::DrawFigToCtrl() {
  m_image.clear();
  // The parts of the part tables first, then the figures of the component file, else its box.
  const int done = m_view == 1 && (drawPart() == 1 || DrawComp(m_name.c_str()) == 1 || drawBox() == 1) ? 1 : 0;
  if (!done) m_image.clear();
  hs::Event e;
  e.kind = "picture";
  e.code = m_hWnd ? GetDlgCtrlID() : 0;
  e.text = m_name;
  if (done) {
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const auto& f : m_image)
      for (const tagRPT& p : f) {
        lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
        hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
      }
    char buf[160];
    // to a thousandth, without a negative zero
    auto r = [](double v) {
      v = std::round(v * 1000.0) / 1000.0;
      return v == 0 ? 0.0 : v;
    };
    std::snprintf(buf, sizeof buf, "%zu figure%s from (%g, %g) to (%g, %g)", m_image.size(),
                  m_image.size() == 1 ? "" : "s", r(lo[0]), r(lo[1]), r(hi[0]), r(hi[1]));
    e.detail = buf;
  } else {
    e.detail = "nothing drawn";
  }
  hs::logEvent(std::move(e));
  if (m_hWnd) Invalidate();
  return done;
}
