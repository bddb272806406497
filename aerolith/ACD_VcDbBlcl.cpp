// BLCL outlet box registration of the part-library tools dialog (see ACD_VcDb.h): for each line
// of the size list "BLCL.TXT" the box's plan, front, back, right and left views are drawn in
// the current drawing and registered as library parts of "BLCL.CMP", the drawing cleared after
// each view. Both files lie in the folder of the user item files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "acl_compregist.h"
#include "bco_compbase.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "lfile.h"
#include "mfc/afxfile.h"
#include "zco_comp.h"

namespace {

constexpr const char* kAsk = "縮尺1/100の新規図面を作成してから実行して下さい\nよろしいですか？";
constexpr const char* kBadScale = "図面縮尺を1/100にして下さい";
constexpr const char* kClearFailed = "全図形削除失敗";
constexpr const char* kCreateFailed = "部品ファイル作成失敗";
constexpr const char* kOpenFailed = "BLCLサイズ一覧ファイルオープン失敗";
constexpr const char* kDone = "登録完了";

// The figures being drawn for one view: their attribute sets and the registration object.
struct BlclPen {
  BGB_CZum* zum;
  const B_CStdAttr& box;
  const B_CStdAttr& centre;
  const B_CStdAttr& outline;
  ACL_CCompRegist& reg;
};

B_FigNode* line(const BlclPen& p, const B_CStdAttr& attr, double x1, double y1, double x2, double y2) {
  B_CFormVctPt form;
  // The standard attributes behind the kind word are the set's; the figure stays a line.
  static_cast<B_CStdAttr&>(form) = attr;
  form.kind = 16;
  form.SetNum(0);
  form.Add({x1, y1, 0});
  form.Add({x2, y2, 0});
  return ACD_CVctDebug::CreateBlclFig(p.zum, form, p.reg);
}

// A polyline; flag 1 an open chain (the rim's corners), 0 a closed shape.
B_FigNode* poly(const BlclPen& p, const B_CStdAttr& attr, int flag, const std::vector<tagRPT>& pts) {
  B_CFormVctPt form;
  static_cast<B_CStdAttr&>(form) = attr;
  form.kind = 56;
  form.growStep = 10;
  form.closed = flag == 1 ? 0 : 1;
  form.SetNum(0);
  for (const tagRPT& q : pts) form.Add({q.x, q.y, 0});
  return ACD_CVctDebug::CreateBlclFig(p.zum, form, p.reg);
}

// Every figure of the drawing deleted; false when one is refused.
bool clearDrawing(BGB_CZum* zum) {
  std::vector<B_FigNode*> all;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) all.push_back(f);
  bool ok = true;
  for (B_FigNode* f : all)
    if (bfigIsAlive(f) == 1 && bobjDelete(f, 0) != 0) ok = false;
  return ok;
}

// The side view of a box: a = half its width, c = the rim's extra half width.
void drawSide(const BlclPen& p, double a, double h, double c, double r) {
  poly(p, p.box, 0, {{a, 0}, {-a, 0}, {-a, -h}, {a, -h}});
  poly(p, p.box, 0, {{a + c, -h}, {-a - c, -h}, {-a - c, -h - r}, {a + c, -h - r}});
  poly(p, p.outline, 0, {{a, 0}, {-a, 0}, {-a, -h}, {-a - c, -h}, {-a - c, -h - r}, {a + c, -h - r}, {a + c, -h}, {a, -h}});
}

}  // namespace

B_FigNode* ACD_CVctDebug::CreateBlclFig(BGB_CZum* zum, const B_CFormVctPt& form, ACL_CCompRegist& reg) {
  if (!zum || !zum->firstSheet) return nullptr;
  B_FigNode* f = bobjCreate(zum->firstSheet, form.kind, 5, const_cast<B_CFormVctPt*>(&form), 1);
  if (f) reg.FigNodeEntry(f);
  return f;
}

void ACD_CVctDebug::DrawBlclPlan(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                                 const B_CStdAttr& a3, ACL_CCompRegist& reg) {
  const BlclPen p{zum, a1, a2, a3, reg};
  const double X = s[0], Y = s[1], A = s[0] + s[3], B = s[1] + s[4];
  line(p, a1, -X, -Y, X, -Y);
  line(p, a1, -X, Y, X, Y);
  line(p, a1, X, -Y, X, Y);
  line(p, a1, -X, -Y, -X, Y);
  line(p, a1, -X, -B, X, -B);
  line(p, a1, -X, B, X, B);
  line(p, a1, A, -Y, A, Y);
  line(p, a1, -A, -Y, -A, Y);
  poly(p, a1, 1, {{A, Y}, {A, B}, {X, B}});
  poly(p, a1, 1, {{-A, Y}, {-A, B}, {-X, B}});
  poly(p, a1, 1, {{-A, -Y}, {-A, -B}, {-X, -B}});
  poly(p, a1, 1, {{A, -Y}, {A, -B}, {X, -B}});
  line(p, a2, -1.2 * A, 0, 1.2 * A, 0);
  line(p, a2, 0, -1.2 * B, 0, 1.2 * B);
  poly(p, a3, 0, {{A, B}, {-A, B}, {-A, -B}, {A, -B}});
}

void ACD_CVctDebug::DrawBlclFront(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                                  const B_CStdAttr& a3, ACL_CCompRegist& reg) {
  drawSide({zum, a1, a2, a3, reg}, s[0], s[2], s[3], s[5]);
}
void ACD_CVctDebug::DrawBlclBack(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                                 const B_CStdAttr& a3, ACL_CCompRegist& reg) {
  DrawBlclFront(zum, s, a1, a2, a3, reg);
}
void ACD_CVctDebug::DrawBlclRight(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                                  const B_CStdAttr& a3, ACL_CCompRegist& reg) {
  drawSide({zum, a1, a2, a3, reg}, s[1], s[2], s[4], s[5]);
}
void ACD_CVctDebug::DrawBlclLeft(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                                 const B_CStdAttr& a3, ACL_CCompRegist& reg) {
  DrawBlclRight(zum, s, a1, a2, a3, reg);
}

std::string ACD_CVctDebug::RegistBlclSize(BGB_CZum* zum, const std::string& sizeLine, const std::string& cmpPath,
                                          BCO_CompBase base) {
  // Seven fields split at the first comma each; the eighth is the rest of the line.
  std::vector<std::string> f;
  std::string rest = sizeLine;
  for (int i = 0; i < 7; ++i) {
    const size_t at = rest.find(',');
    f.push_back(rest.substr(0, at));
    rest = at == std::string::npos ? std::string() : rest.substr(at + 1);
  }
  f.push_back(rest);
  std::snprintf(base.code, sizeof base.code, "%s", f[0].c_str());
  std::snprintf(base.name, sizeof base.name, "%s", f[1].c_str());
  double s[6];
  for (int i = 0; i < 6; ++i) s[i] = std::atof(f[size_t(2 + i)].c_str());
  B_CStdAttr a1(0), a2(0), a3(0);
  std::string rejected;
  for (int view = 0; view < 5; ++view) {
    ACL_CCompRegist reg;
    switch (view) {
      case 0: DrawBlclPlan(zum, s, a1, a2, a3, reg); break;
      case 1: DrawBlclFront(zum, s, a1, a2, a3, reg); break;
      case 2: DrawBlclBack(zum, s, a1, a2, a3, reg); break;
      case 3: DrawBlclRight(zum, s, a1, a2, a3, reg); break;
      default: DrawBlclLeft(zum, s, a1, a2, a3, reg); break;
    }
    if (base.code[0]) base.code[1] = char('0' + view);
    if (reg.RegCodeCheck(cmpPath.c_str(), base.code, 0) == -1) {
      rejected += std::string("登録失敗 コード：") + base.code + "\n";
    } else {
      base.method = 1;
      reg.SetCompName(base.name);
      if (!reg.ExecReqProc(cmpPath.c_str(), &base, tagRPT{0, 0}, 0, 0.0))
        rejected += std::string("登録失敗 コード：") + base.code + "\n";
    }
    clearDrawing(zum);
  }
  return rejected;
}

void ACD_CVctDebug::RegistBlcl() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return;
  if (::MessageBoxA(m_hWnd, kAsk, "", MB_OKCANCEL) != IDOK) return;
  if (zum->scaleDen < 99.999 || zum->scaleDen > 100.001) {
    ::MessageBoxA(m_hWnd, kBadScale, "", MB_OK);
    return;
  }
  if (!clearDrawing(zum)) {
    ::MessageBoxA(m_hWnd, kClearFailed, "", MB_OK);
    return;
  }
  const std::string folder = BGB_sCSys.pathData.GetDir_Work();
  const std::string cmp = folder + "BLCL.CMP", txt = folder + "BLCL.TXT";
  if (lfileCheckPath(txt.c_str()) == -1) {
    ::MessageBoxA(m_hWnd, ("ファイル：" + txt + "\nが存在しません。").c_str(), "", MB_OK);
    return;
  }
  // The part file is made anew on every run.
  if (lfileCheckPath(cmp.c_str()) != -1) ::DeleteFileA(cmp.c_str());
  if (!BCO_CComp::CreateFile(cmp.c_str(), 0, 0)) {
    ::MessageBoxA(m_hWnd, kCreateFailed, "", MB_OK);
    return;
  }
  CStdioFile in;
  if (!in.Open(txt.c_str(), CFile::modeRead | CFile::typeText)) {
    ::MessageBoxA(m_hWnd, kOpenFailed, "", MB_OK);
    return;
  }
  std::string rejected;
  CString line;
  while (in.ReadString(line)) {
    std::string l = line.str();
    while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.pop_back();
    BCO_CompBase base;
    std::memset(&base, 0, sizeof base);
    rejected += RegistBlclSize(zum, l, cmp, base);
  }
  in.Close();
  // The views that could not be registered are named before the end of the run.
  if (!rejected.empty()) ::MessageBoxA(m_hWnd, rejected.c_str(), "", MB_OK);
  ::MessageBoxA(m_hWnd, kDone, "", MB_OK);
}
