// The round duct pages of the sizing calculator and their detail dialog.
#pragma once
#include "ACD_DM10.h"
#include "xformkit.h"

// Round duct, wide page: a one-row scale of diameters with the required diameter marked.
class ACD_CDMasMaruDuct : public ACD_CDMasDuctPage {
 public:
  explicit ACD_CDMasMaruDuct(const char* path);
  void BuildSizeList();
  int SearchSizes() override;
  void ShowResult(int d);
  // The ends of the ranges from their starts; the last range ends at `lastEnd`.
  void DeriveEnds(double lastEnd);
  int ListedAtLeast(int d) const;

  MaruDuctSize m_ranges[3] = {{100, 349, 25}, {350, 1099, 50}, {1100, 5000, 100}};
  B_CAEAR<int> m_list;
  int m_sel = -1, m_first = 0, m_required = 0, m_noFit = 0;
  int16_t m_forwardD = 0;

 protected:
  ACD_CDMasMaruDuct(const ADL_DlgTemplate* tmpl, const char* path, double lastEnd);
  void WriteSeries(const ACD_DMeaSureDataManeger& m) const override;
  void BuildLists() override { BuildSizeList(); }
  void OnEnter(int focus) override;
  void OnForward() override;
  void OnDetail() override;
  void OnScaleClick(POINT client) override;
  void OnScroll(int by) override;
  const char* LossFormat() const override { return "%.2f"; }
  const char* ResultFormat() const override { return "%5.2f"; }
  void PaintScale(CDC& page) override;
  int Count() const { return static_cast<int>(m_list.GetSize()); }
  int At(int i) const { return *m_list.GetAt(static_cast<uint32_t>(i)); }
  // The diameter search with the range steps set to one millimetre; 0 when nothing fits.
  bool RequiredDiameter(int* d);
};

// Round duct, compact page: the diameter in an edit.
class ACD_CDMasMaruDuctS : public ACD_CDMasMaruDuct {
 public:
  explicit ACD_CDMasMaruDuctS(const char* path);
  int SearchSizes() override;
  int CheckEditD();
  int m_d = 0;

 protected:
  void OnEnter(int focus) override;
  void OnForward() override;
  bool EditsOk() override { return CheckEditD() != 0; }
};

// The detail dialog of the round pages: three diameter ranges and the air properties.
class ACD_CDMasSyosaiMD : public ACD_CDMasDetailDialog {
 public:
  explicit ACD_CDMasSyosaiMD(ACD_CDMasMaruDuct* page);

 protected:
  void ShowOwn() override;
  void ResetOwn() override;
  bool CheckOwn() override;
  void StoreOwn() override;

 private:
  ACD_CDMasMaruDuct* m_page;
  MaruDuctSize m_ranges[3] = {};
};
