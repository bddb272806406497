// ventlib's figure builder: the points a user gave, made into the forms of one figure of a
// chosen shape (segment, rectangle, polyline, circle, arc, ellipse, cross, text, cube, leader,
// bands), drawn as a rubber band while points are given and created on the sheet at the end.
#pragma once
#include <string>
#include <vector>
#include "bform.h"
#include "forms.h"
#include "geomtypes.h"

struct BGB_CZum;
struct tagBCD_WIZD_Save;

class Acl_CrFrm {
 public:
  Acl_CrFrm() = default;

  // Loads the points of the step's picks, in the order given (the host's pick list), and with
  // `withMouse` 1 the cursor position after them; the drawing is the last pick's. The number of
  // points loaded.
  int SetPtFromWizd(const tagBCD_WIZD_Save* rec, int withMouse);
  void AddPt(const tagRPT3& p) { m_pts.push_back(p); }
  int PointCount() const { return static_cast<int>(m_pts.size()); }
  const tagRPT3& Pt(int i) const { return m_pts[static_cast<size_t>(i)]; }
  tagRPT Pt2(int i) const { return {Pt(i).x, Pt(i).y}; }
  void SetZid(int16_t zid) { m_zid = zid; }
  int16_t Zid() const { return m_zid; }

  // Each prepares the figure's forms (replacing what was prepared) and answers 1 when the
  // figure is ready, 0 when the values or points make none (a zero size, too few points).
  int CreatePt(const tagRPT& p);
  int CreateSeg(const tagRPT& p1, const tagRPT& p2);
  int CreateRegion(double width, double height, const tagRPT& p, double slant);   // corner p
  int CreateRegion(const tagRPT& p1, const tagRPT& p2, double slant);             // diagonal
  int CreatePolyLine();
  int CreateRoundPoly(double radius);
  int CreatePolyGon();
  int CreateCir(const tagRPT& centre, double radius);
  int CreateArc(const tagRPT& centre, double radius, const tagRPT& p1, const tagRPT& p2);
  int CreateEll(const tagRPT& centre, double a, double b, double slant);   // a, b: axis lengths
  int CreateEar(const tagRPT& centre, double a, double b, double slant, const tagRPT& p1, const tagRPT& p2);
  int CreateCross(double length, double width, const tagRPT& p, double slant);
  int CreateRadial(const tagRPT& p);
  int CreateString(const char* text, const tagRPT& p);
  int CreateSpl();
  int CreatePoly3D();
  int CreateCube(double length, double xAngle, double yAngle, double zAngle, const tagRPT3& p);
  int CreateLead(const char* text);
  int CreateBand(int kind, double a, double b, double c, double slant);
  int CreateBandPoly(double width);

  // The angle of p1 -> p2 in degrees (0 for one point).
  static double GetSlant(const tagRPT& p1, const tagRPT& p2);
  // The width and height of the diagonal p1 -> p2 measured along and across the slant.
  static void GetDiagWH(const tagRPT& p1, const tagRPT& p2, double slant, double* width, double* height);

  // The prepared figure created on the first sheet of the drawing: every form and text a figure
  // of its own (FigCreate), or all of them gathered in one group (FigCreateGroup). The number of
  // figures created (the group counts 1), 0 when nothing was prepared or there is no drawing.
  int FigCreate();
  int FigCreateGroup();
  // The prepared figure drawn as the rubber band of the input under way; 1 when drawn.
  int RubberDraw();

  const B_CListForm& Forms() const { return m_forms; }
  const std::vector<B_CFormString>& Texts() const { return m_texts; }

 private:
  void Clear();
  int AddLine(const std::vector<tagRPT3>& pts, bool closed);
  int AddText(const std::string& text, const tagRPT& p);
  double Level() const { return m_pts.empty() ? 0.0 : m_pts.back().z; }
  std::vector<tagRPT3> m_pts;
  B_CListForm m_forms;
  std::vector<B_CFormString> m_texts;
  int16_t m_zid = 0;
};
