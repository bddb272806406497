// The registration object of the parts library (see acl_compregist.h).
#include "acl_compregist.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "acl_regbox.h"
#include "bco_compbase.h"
#include "bsel.h"
#include "dao/jet.h"
#include "figstore.h"
#include "forms.h"
#include "win32/win32_internal.h"
#include "zco_figoutline.h"
#include "zfg_reibai.h"

namespace {

// Collects figures of a drawing and writes them as one part into a part file, a database with a
// table of parts and, where present, tables of connection points and figures. SelFigIns or
// FigNodeEntry fills m_figures and the Set methods keep the name and attributes; ExecReqProc then
// reads all of that state, so it has to be called last. Coordinates are stored about the base
// point and turned by the given angle. Codes are compared in upper case through this helper, both
// when looking a code up and when replacing its old rows.
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

// The figure's points about the base point: a form's own, else the corners of its plan area.
std::vector<tagRPT3> pointsOf(B_FigNode* f, const tagRPT& base) {
  std::vector<tagRPT3> pts;
  B_CFormVctPt form;
  if (bobjGetForm(f, &form) && form.GetNum() > 0) {
    for (uint32_t i = 0; i < form.GetNum(); ++i) {
      const tagRPT3 p = form.GetPt(i);
      pts.push_back({p.x - base.x, p.y - base.y, p.z});
    }
    return pts;
  }
  // Without form points the four corners of the plan area stand in, at height 0. A figure with
  // neither gives an empty list, which callers have to expect.
  tagRAREA a;
  if (bfigGetNodeArea(f, &a))
    for (const tagRPT& p : {tagRPT{a.x1, a.y1}, tagRPT{a.x2, a.y1}, tagRPT{a.x2, a.y2}, tagRPT{a.x1, a.y2}})
      pts.push_back({p.x - base.x, p.y - base.y, 0});
  return pts;
}

// The figure's points about the base point, turned by the angle (degrees): a form's own, else
// the corners of its plan area.
std::vector<tagRPT3> pointsOf(B_FigNode* f, const tagRPT& base, double angle) {
  std::vector<tagRPT3> pts = pointsOf(f, base);
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  // Quarter turns are kept exact.
  const auto exact = [](double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; };
  // The cosine of 90 degrees comes out near 6e-17 instead of 0, so (10, 0) would turn into (6e-16,
  // 10); clearing values under 1e-12 stores (0, 10). Heights are not turned.
  for (tagRPT3& p : pts) p = {exact(c * p.x - s * p.y), exact(s * p.x + c * p.y), p.z};
  return pts;
}

// A connection-point figure (kind 0x540: its tail inside the equipment, then the port point)
// becomes a port of the part, not a figure of it.
bool isPortFigure(B_FigNode* f) { return bfigIsAlive(f) == 1 && (bfigHandleID(f) & 0xFFFF) == FIG_KIND_PORT; }

// The member family a port is stored with, by the kind of its connection record.
const char* portFamily(uint8_t kind) {
  switch (kind) {
    case 2: return "DDCT";
    case 3: return "DSPI";
    case 4: return "JREI";
    default: return "";
  }
}

// For columns a part file may lack: the value is dropped there instead of raising an error.
// Columns written with setField directly are required.
void setIfColumn(hs::dao::Recordset& r, const char* column, const hs::dao::Value& v) {
  if (r.fieldIndex(column) >= 0) r.setField(column, v);
}

}  // namespace

// The two modes report success in opposite ways: the check (mode 0) returns 0 for a usable
// selection, while collecting returns 1. The list is emptied in both, so a check made after
// collecting loses the figures.
int ACL_CCompRegist::SelFigIns(int mode) {
  m_figures.clear();
  if (mode == 0) {
    // The check of a registration frame's contents: 0 when the selection holds a figure to
    // register besides the register boxes, 1 when it cannot be registered.
    void* h = nullptr;
    if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return 1;
    bool any = false;
    for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
      if (f && !aclIsRegBox(f)) any = true;
    if (bselGetSelFigEnd(h) != 0) return 1;
    return any ? 0 : 1;
  }
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return 0;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (f && std::find(m_figures.begin(), m_figures.end(), f) == m_figures.end()) m_figures.push_back(f);
  // A selection scan that does not close properly counts as failed, and the figures gathered so
  // far are dropped so that no partial list can be registered.
  if (bselGetSelFigEnd(h) != 0) {
    m_figures.clear();
    return 0;
  }
  return m_figures.empty() ? 0 : 1;
}

int ACL_CCompRegist::SetStockBunrui(int kind) {
  if (kind != 1 && kind != 2) return 0;
  m_stockKind = kind;
  return 1;
}

int ACL_CCompRegist::SetCompName(const char* name) {
  if (!name) return 0;
  // Cut to 100 bytes, not characters. An empty name is accepted and makes ExecReqProc fall back to
  // the name in the base record.
  m_name = std::string(name).substr(0, 100);
  return 1;
}

// The record is untyped: its size follows from the attribute, and the caller must supply at least
// as many bytes as the matching member holds.
int ACL_CCompRegist::SetEquipAttr(uint32_t attr, const void* record) {
  if (!record) return 0;
  if (attr == ACL_ATTR_RESTRAIN) {
    std::memcpy(m_restrain, record, sizeof m_restrain);
    m_hasRestrain = true;
    return 1;
  }
  if (attr != ACL_ATTR_AREA_CHECK) return 0;
  std::memcpy(&m_areaRadius, record, sizeof m_areaRadius);
  return 1;
}

// 1 means the code was found. 0 covers everything else, including a missing file, a file without
// the parts table and a database error, so it does not prove that the file can be written.
int ACL_CCompRegist::RegCodeCheck(const char* partFile, const char* code, int) {
  if (!partFile || !code || !*code || GetFileAttributesA(partFile) == INVALID_FILE_ATTRIBUTES) return 0;
  try {
    hs::dao::Database db;
    db.open(partFile, true);
    if (!db.hasTable("部品")) return 0;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    for (; !r.isEOF(); r.moveNext())
      if (upper(r.getField("部品コード").asText()) == upper(code)) return 1;
  } catch (const hs::dao::Error&) {
  }
  return 0;
}

int ACL_CCompRegist::ExecReqProc(const char* partFile, const BCO_CompBase* base, const tagRPT& basePoint, int,
                                 double angle) {
  if (!partFile || !base || m_figures.empty()) return 0;
  // The length is bounded by the field, so a code that fills it without a terminating zero is
  // still read correctly.
  const std::string code(base->code, strnlen(base->code, sizeof base->code));
  if (code.empty()) return 0;
  // The plan box of the figures about the base point.
  bool any = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<std::vector<tagRPT3>> shapes;
  for (B_FigNode* f : m_figures) {
    // An entry is added even for a dead figure or a non-finite angle, only empty. The later loops
    // use one index for both shapes and m_figures, so leaving an entry out would pair figures with
    // the wrong points.
    shapes.push_back(bfigIsAlive(f) == 1 && std::isfinite(angle) ? pointsOf(f, basePoint, angle) : std::vector<tagRPT3>{});
    for (const tagRPT3& p : shapes.back()) {
      // The first point seeds the box. Starting from zero would pull the base point in: points at
      // x 5 and 9 must give 5 to 9, not 0 to 9.
      if (!any) x1 = x2 = p.x, y1 = y2 = p.y;
      x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
      any = true;
    }
  }
  if (!any) return 0;
  try {
    hs::dao::Database db;
    db.open(partFile, false);
    if (!db.hasTable("部品")) return 0;
    {
      // Rows already held under this code go first, in each table that exists, so registering a
      // code again replaces the part instead of adding a second one.
      for (const char* table : {"部品", "接続口", "図形"}) {
        if (!db.hasTable(table)) continue;
        hs::dao::Recordset old(db);
        old.open(dbOpenDynaset, std::string("[") + table + "]", 0);
        for (; !old.isEOF(); old.moveNext())
          if (upper(old.getField("部品コード").asText()) == upper(code)) old.deleteCurrent();
      }
      hs::dao::Recordset r(db);
      r.open(dbOpenDynaset, "[部品]", 0);
      r.addNew();
      r.setField("部品コード", hs::dao::Value(code));
      r.setField("X1", hs::dao::Value(x1));
      r.setField("Y1", hs::dao::Value(y1));
      r.setField("X2", hs::dao::Value(x2));
      r.setField("Y2", hs::dao::Value(y2));
      r.setField("H", hs::dao::Value(0.0));
      const std::string name = m_name.empty() ? std::string(base->name, strnlen(base->name, sizeof base->name)) : m_name;
      setIfColumn(r, "名称", hs::dao::Value(name));
      setIfColumn(r, "登録方法", hs::dao::Value(int64_t(base->method)));
      // The three scale columns carry the base record's sizes only for method 4; any other method
      // stores 0 in them.
      for (int i = 0; i < 3; ++i)
        setIfColumn(r, i == 0 ? "倍率大" : i == 1 ? "倍率中" : "倍率小", hs::dao::Value(base->method == 4 ? base->sizes[i] : 0.0));
      setIfColumn(r, "エリア半径", hs::dao::Value(int64_t(m_areaRadius)));
      setIfColumn(r, "ストック分類", hs::dao::Value(int64_t(m_stockKind)));
      // The second value is split into its low byte and the byte above it, giving four numbers: 1,
      // 0x0203, 4 is stored as "1 3 2 4".
      if (m_hasRestrain)
        setIfColumn(r, "拘束", hs::dao::Value(std::to_string(m_restrain[0]) + " " + std::to_string(m_restrain[1] & 0xFF) + " " +
                                              std::to_string((m_restrain[1] >> 8) & 0xFF) + " " + std::to_string(m_restrain[2])));
      r.update();
      const bool portTable = db.hasTable("接続口");
      if (portTable) {
        hs::dao::Recordset c(db);
        c.open(dbOpenDynaset, "[接続口]", 0);
        int n = 0;
        for (size_t i = 0; i < m_figures.size(); ++i) {
          // shapes[i] has to hold both the tail and the port point, because the direction is taken
          // from the two.
          if (!isPortFigure(m_figures[i]) || shapes[i].size() < 2) continue;
          const tagRPT3 a = shapes[i][0], b = shapes[i][1];
          const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
          // Written as a negated comparison so that a NaN length is skipped too, before the
          // divisions below. A tail at (0, 0, 0) and a port at (3, 0, 4) give length 5 and
          // direction (0.6, 0, 0.8).
          if (!(len > 1e-9)) continue;
          ZOB_CConnectAttrParm rec{};
          const bool hasRecord = bobjSend(m_figures[i], ZFG_MSG_PORT_RECORD_GET, &rec) == 0;
          c.addNew();
          c.setField("部品コード", hs::dao::Value(code));
          // Counts stored ports only, so the numbers run on without gaps even when port figures
          // are skipped.
          c.setField("番号", hs::dao::Value(int64_t(++n)));
          c.setField("X", hs::dao::Value(b.x));
          c.setField("Y", hs::dao::Value(b.y));
          c.setField("Z", hs::dao::Value(b.z));
          c.setField("DX", hs::dao::Value((b.x - a.x) / len));
          c.setField("DY", hs::dao::Value((b.y - a.y) / len));
          c.setField("DZ", hs::dao::Value((b.z - a.z) / len));
          setIfColumn(c, "種別", hs::dao::Value(int64_t(hasRecord ? rec.kind : 0)));
          setIfColumn(c, "系統", hs::dao::Value(std::string(hasRecord ? portFamily(rec.kind) : "")));
          c.setField("S1", hs::dao::Value(double(hasRecord ? rec.size1 : 0)));
          c.setField("S2", hs::dao::Value(double(hasRecord ? rec.size2 : 0)));
          c.update();
        }
      }
      if (db.hasTable("図形")) {
        hs::dao::Recordset g(db);
        g.open(dbOpenDynaset, "[図形]", 0);
        for (size_t i = 0; i < m_figures.size(); ++i) {
          // With no connection point table, port figures are kept here as ordinary figures
          // instead.
          if (portTable && isPortFigure(m_figures[i])) continue;
          std::string pts;
          // Points are joined by semicolons and coordinates by blanks, as in "0 0 0;100 0 0". A
          // figure without points gets an empty string.
          for (const tagRPT3& p : shapes[i]) pts += (pts.empty() ? "" : ";") + num(p.x) + " " + num(p.y) + " " + num(p.z);
          g.addNew();
          g.setField("部品コード", hs::dao::Value(code));
          // The number is the position in m_figures, so left-out port figures leave gaps: with a
          // port as the second of three, the rows are 1 and 3.
          g.setField("番号", hs::dao::Value(int64_t(i + 1)));
          g.setField("種別", hs::dao::Value(int64_t(bfigHandleID(m_figures[i]))));
          g.setField("外形", hs::dao::Value(int64_t(ZCO_CFigOutLine::IsOutLine(m_figures[i]) ? 1 : 0)));
          g.setField("点", hs::dao::Value(pts));
          B_CFormString text;
          if (g.fieldIndex("文字") >= 0 && bobjGetFormString(m_figures[i], &text)) g.setField("文字", hs::dao::Value(text.text));
          g.update();
        }
      }
    }
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    return 0;
  }
  return 1;
}
