// The captionless panel of area placement (template 4535): after two corners of a rectangle the
// panel lays copies of the part out in rows and columns, spread over the rectangle by ratios or
// set from the first corner by distances and spacings (millimetres), in a row or a staggered
// pattern, turned by an angle, centred and mirrored. The layout goes into the caller's array,
// which the placement reads at commit; the positions are previewed as temporary figures.
#pragma once
#include <cstdint>
#include <vector>

#include "ACD/ACMDSBST.h"
#include "ACD_SBDR.h"
#include "adl_dialog.h"

struct B_FigNode;
class ZCO_CCompDisp;

enum : int {
  IDC_SBA_FL = 1007,
  IDC_SBA_FL_NONE = 1008,
  IDC_SBA_MODE = 1104,
  IDC_SBA_PATTERN = 1028,
  IDC_SBA_ANGLE = 3163,
  IDC_SBA_MIRROR = 3162,
  IDC_SBA_CENTRE = 1115,
  IDC_SBA_COUNT_GROUP = 1029,
  IDC_SBA_COUNT_ACROSS = 1030,
  IDC_SBA_COUNT_ACROSS_SPIN = 1026,
  IDC_SBA_COUNT_DOWN = 1003,
  IDC_SBA_COUNT_DOWN_SPIN = 1027,
  IDC_SBA_RATIO_GROUP = 1106,
  IDC_SBA_RATIO_ACROSS_LABEL = 1107,
  IDC_SBA_RATIO_DOWN_LABEL = 1108,
  IDC_SBA_RATIO_ACROSS = 1031,
  IDC_SBA_RATIO_ACROSS_SPIN = 1032,
  IDC_SBA_RATIO_DOWN = 1004,
  IDC_SBA_RATIO_DOWN_SPIN = 1033,
  IDC_SBA_DIST_GROUP = 1109,
  IDC_SBA_DIST_ACROSS_LABEL = 1111,
  IDC_SBA_DIST_DOWN_LABEL = 1112,
  IDC_SBA_DIST_ACROSS = 1034,
  IDC_SBA_DIST_ACROSS_SPIN = 1035,
  IDC_SBA_DIST_DOWN = 1005,
  IDC_SBA_DIST_DOWN_SPIN = 1036,
  IDC_SBA_SPACE_GROUP = 1110,
  IDC_SBA_SPACE_ACROSS_LABEL = 1113,
  IDC_SBA_SPACE_DOWN_LABEL = 1114,
  IDC_SBA_SPACE_ACROSS = 1037,
  IDC_SBA_SPACE_ACROSS_SPIN = 1038,
  IDC_SBA_SPACE_DOWN = 1006,
  IDC_SBA_SPACE_DOWN_SPIN = 1039,
  IDC_SBA_MARK = 1742,
  IDC_SBA_HELP = 9,
};
constexpr int ACD_SBAR_TEMPLATE = 4535;

// In the parts placement (mode 0) the panel carries the size section of the stamp panel: the
// part's sizes, floor level and base point apply to every copy.
class ACD_CSubsetArea : public ACD_CSubsetSizePanel {
 public:
  explicit ACD_CSubsetArea(CWnd* parent = nullptr);
  ~ACD_CSubsetArea() override;

  void SetAreaSet(const tagACD_SubsetAreaSet* in);
  void GetAreaSet(tagACD_SubsetAreaSet* out) const;
  // Stores the part, the corners, the window and the layout array, sets the counts for a flat
  // rectangle and opens the panel on the host's main frame.
  virtual int CreateArea(B_FigNode* part, tagRPT first, tagRPT second, int16_t zid,
                         std::vector<tagACD_CompInfo>* layout);
  // The texts of the panel into the members with their range checks (save), or the members
  // into the texts; false with message 0x404b2 at the first text out of range.
  bool UpdateDataCheck(bool save);
  // Recomputes the layout and its previews (nothing when a text is out of range).
  virtual void UpdateLayout();
  // The panel's sizes and floor level into the part, the part held by the base point of the
  // switch (its connection ports or outline points, at the kept index), then the layout.
  virtual void ApplyChange();
  // The base points the part can be held by on this panel: its ports and its outline points, the
  // outline laid as the panel's own mirror box shows the part.
  void BuildBasePoints(std::vector<tagRPT>* ports, std::vector<tagRPT>* outline) const;
  // The mark of where a distance layout starts (a circle crossed through, sized by the current
  // drawing's scale) at the first corner, or at the middle of the rectangle for a centred
  // layout: the old mark goes, and with `eraseOnly` 0 a new one is shown in distance mode.
  void ShowBaseMark(int eraseOnly);

  int32_t m_mode = -1;          // 0 parts placement, 1 outlet placement
  int32_t m_distanceMode = 0;   // 0 ratio, 1 distance
  double m_angle = 0;
  int32_t m_pattern = 0, m_centre = 0;
  int32_t m_countDown = 2, m_countAcross = 2;
  int32_t m_ratioDown = 2, m_ratioAcross = 2;
  double m_distDown = 1000.0, m_distAcross = 1000.0;
  double m_spaceDown = 2000.0, m_spaceAcross = 2000.0;
  ZCO_CCompDisp* m_display = nullptr;
  int32_t m_portIndex = 0, m_outlineIndex = 0;
  tagRPT m_first{0, 0}, m_second{0, 0};
  int16_t m_zid = 0;
  std::vector<tagACD_CompInfo>* m_layout = nullptr;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowModeControls();
  void EnableDistance();
  void OnMirror() override;
  bool CheckAngleText(double* value);
};

// One layout of copies: rows down from `firstY` by `rowStep`, columns across from `firstX` by
// `colStep`, kept by the pattern (0 every position, 1 where row + column is odd, 2 where it is
// even), each turned about `centre` by the coordinate angle when a centre is given. 1.
int acdSubsetMakeGrid(std::vector<tagACD_CompInfo>* layout, double rowStep, double colStep, double firstY,
                      double firstX, int rows, int cols, int pattern, double angle, const tagRPT* centre,
                      double coordAngle);
// The previews of a layout: the part's outline at every position (held by `held`, a point about
// its base point; its base point when null) and a mark at each; mode 0 erases and redraws, 1
// only erases, 2 draws without erasing; -1 when a drawing is wanted and the window id is 0.
// Writes the host system object's state byte (the previews clear it while a part draws itself)
// and announces it to the host (notification 53).
void acdSetSysStateNotify(uint8_t value);
int acdSubsetPlacePreview(B_FigNode* part, const std::vector<tagACD_CompInfo>* layout, int16_t zid, int mode,
                          const tagRPT* held = nullptr);
