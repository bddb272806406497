// The steel page "鋼材" of the drawing-settings sheet: the line colour, width, paint and layer of
// steel members (see ACD_CFoundationPage.h for the rows).
#pragma once
#include "ACD_CFoundationPage.h"

class ACD_CSteelPage : public ACD_CFigStylePage {
 public:
  ACD_CSteelPage();
  // The sheet hands the page the steel block of its working record.
  void SetWorking(ZGB_CSteel* block) { m_block = block; }

 protected:
  ACD_FigStyle KindValues(int k) const override;
  void StoreKind(int k, const ACD_FigStyle& values) override;
  bool TakeBlock(ZGB_CShoki* record) override;
  bool layerFirst() const override { return true; }
  uint32_t initialPaint(int) const override { return 0xB54A4A; }

 private:
  ZGB_CSteel* m_block = nullptr;
};
