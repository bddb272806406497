// The picture button of the steel placement bar: a static control that shows the picture of a
// steel section and in which a click chooses the base point (nine points on a 3 x 3 grid, three
// on the plate's picture) and, in the corner at the bottom right, steps the rotation. The
// click is passed on, so the dialog that owns the control receives its clicked notification.
#pragma once
#include "mfc/afxwin.h"

class ADL_CPictButton : public CStatic {
 public:
  ADL_CPictButton();
  ~ADL_CPictButton() override;

  void SetType(int type) { m_type = type; }
  int GetType() const { return m_type; }
  int GetKijun() const { return m_kijun; }
  void SetKijun(int basePoint) { m_kijun = basePoint; }
  int GetKaiten() const { return m_kaiten; }
  void SetKaiten(int rotation) { m_kaiten = rotation; }

  // A click at (x, y) in client pixels.
  afx_msg void OnLButtonDown(UINT flags, CPoint point);

 protected:
  int m_type = 0;     // steel kind of the picture (5: the plate)
  int m_kijun = 5;    // base point 1..9
  int m_kaiten = 0;   // rotation 0..3
  int m_unused = 0;
  DECLARE_MESSAGE_MAP()
};
