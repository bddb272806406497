// ventlib: the part image control. A static control of a dialog that shows a part's figure, as
// stored in a component file of the host's common data folder ("<name>.ncp", the figures of the
// part's "[図形]" rows about its base point), turned by an angle so that it stands as the part the
// dialog is about does.
#pragma once
#include <string>
#include <vector>

#include "geomtypes.h"
#include "mfc/afxwin.h"

class AIF_CFigDrawStatic : public CStatic {
 public:
  AIF_CFigDrawStatic();
  ~AIF_CFigDrawStatic() override;

  // The component file the images are read from: a file name in the host's common data folder
  // (a name that reaches out of the folder is never read).
  void SetCompfileName(const char* name);
  const std::string& GetCompfileName() const { return m_file; }
  // The same for a component file in a folder of the common data folder (such as the folder of an
  // equipment's own parts): both plain names, neither reaching out; an empty folder is the common
  // data folder itself.
  void SetCompfileName(const char* folder, const char* name);
  // The turn of the image in degrees, anticlockwise.
  void SetCompAngle(double angle) { m_angle = angle; }
  double GetCompAngle() const { return m_angle; }
  // Draws the image of the part code: its figures turned by the angle about the part's base
  // point. 1 done; 0 when the file cannot be read or holds no figure of the code (nothing is
  // shown then).
  int DrawComp(const char* code);
  // The part or figure the control draws (`kind` 0) and the view it is drawn in (1 from above,
  // the only view there is): a part code of the part tables, drawn by the part engine as a
  // piece of a sample size (a rectangular part 400 x 300, a round one 250 across, a pipe part of
  // 50A; a part that takes its length from its points 300 long), or a part of the component
  // file set with SetCompfileName: its figures, or the outline of its box when it has none.
  void SetDrawFigData(const char* name, int kind);
  void SetDrawBziViewPt(int view) { m_view = view; }
  const std::string& GetDrawFigName() const { return m_name; }
  // The current parameter number of the command the control previews for (the input the part
  // is drawn for); kept for the command and read back by it.
  void SetCommandCurParm(int parm) { m_curParm = parm; }
  int GetCommandCurParm() const { return m_curParm; }
  // Draws the part or figure set with SetDrawFigData. 1 done; 0 when nothing can be drawn for it
  // (nothing is shown then). Each drawing is noted in the host's log ("picture": the name, and
  // how many figures the image holds and the corners of their extent).
  int DrawFigToCtrl();
  // The image shown: each figure's points in plan, turned; empty when none is shown.
  const std::vector<std::vector<tagRPT>>& GetImage() const { return m_image; }

 private:
  int drawPart();
  int drawBox();
  std::string m_file;
  std::string m_folder;   // a folder of the common data folder, empty for the folder itself
  std::string m_name;
  int m_view = 1;
  int m_curParm = 0;
  double m_angle = 0.0;
  std::vector<std::vector<tagRPT>> m_image;
};
