// "bomit": omission ends (break symbols) on ducts and pipes.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"
#include "geomtypes.h"

// 1 and the point moved onto the segment when its foot lies strictly inside it; 0 and the point
// unchanged otherwise (the foot at an end or beyond it).
int acdOmitPtInsideSeg(const tagRSEG* seg, tagRPT* point);
// The straight run of a polyline (in plan) that holds the point: the nearest segment grown over
// collinear vertices at one height, backwards and forwards. 1 with the run and its two vector
// indexes; 0 with the indexes 0 and 1 when no segment has the point's foot.
int acdOmitFindStraightRun(const tagRPT* point, const std::vector<tagRPT3>& pts, tagRSEG* run, int16_t* start,
                           int16_t* end);
// The segment scaled about its start: start + (end - start) * ratio.
tagRSEG* acdSegAtRatio(tagRSEG* out, double ratio, const tagRSEG* in);
class B_CFormVctPt;
struct BGB_CZum;
B_CFormVctPt* acdSplineAttrInit(B_CFormVctPt* form, BGB_CZum* zum);
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
int acmdBomitBulkSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

// The method panel of bulk omission (template 4603, captionless, in the command bar): one
// omission symbol for all members (radio 3253) or one omission end each (3254); it shows and
// sets the host's omission flag.
class ACD_OMIT_CHNG : public ADL_CDialog {
 public:
  ACD_OMIT_CHNG();
  bool Create(int templateId, HWND parent) override;
  BOOL DestroyWindow() override;
  int32_t method = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool m_created = false;
};
