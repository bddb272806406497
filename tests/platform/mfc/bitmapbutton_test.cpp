// Bitmaps known by name in a module's resources, and the bitmap button that shows them.
#include <gtest/gtest.h>

#include "host_test.h"
#include "mfc/afx.h"
#include "mfc/afxext.h"
#include "win32/bitmap_internal.h"
#include "win32/ctlimage.h"

namespace {

const HMODULE kModule = hs::registerNamedBitmapResource("Named.DLL", "ARROW_01U", 32, 24);
const bool kMore = (hs::registerNamedBitmapResource("named.dll", "ARROW_01D", 32, 24),
                    hs::registerNamedBitmapResource("other.dll", "ONLY_THEREU", 20, 10), true);

class NamedBitmaps : public HostTest {};

TEST_F(NamedBitmaps, LoadByNameInAnyCase) {
  ASSERT_TRUE(kMore);
  HBITMAP b = LoadBitmapA(kModule, "arrow_01u");
  ASSERT_NE(b, nullptr);
  BITMAP bm{};
  ASSERT_TRUE(GetObjectA(b, sizeof bm, &bm));
  EXPECT_EQ(bm.bmWidth, 32);
  EXPECT_EQ(hs::bitmapResourceName(b), "arrow_01u");
  EXPECT_EQ(hs::bitmapResourceId(b), 0);
  DeleteObject(b);
  EXPECT_EQ(LoadBitmapA(kModule, "ONLY_THEREU"), nullptr);   // another module's
  EXPECT_EQ(LoadBitmapA(kModule, "ARROW_02U"), nullptr);
}

TEST_F(NamedBitmaps, AButtonLoadsThePicturesItsCaptionNames) {
  CWnd host;
  ASSERT_TRUE(host.Create(WC_DIALOGA, "page", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
  CButton plain;
  ASSERT_TRUE(plain.Create("ARROW_01", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 60), &host, 1067));
  plain.Detach();
  AfxSetResourceHandle(nullptr);   // the host application: the bitmaps come from their library
  CBitmapButton button;
  ASSERT_TRUE(button.AutoLoad(1067, &host));
  EXPECT_EQ(hs::bitmapResourceName(button.UpBitmap()), "ARROW_01U");
  EXPECT_EQ(hs::bitmapModule(button.UpBitmap()), kModule);
  EXPECT_NE(button.DownBitmap(), nullptr);
  EXPECT_EQ(button.FocusBitmap(), nullptr);   // not in the module: the up picture serves
  EXPECT_EQ(reinterpret_cast<HBITMAP>(button.SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0)), button.UpBitmap());
  RECT r{};
  button.GetWindowRect(&r);
  EXPECT_EQ(r.right - r.left, 32);   // sized to its picture
  EXPECT_EQ(r.bottom - r.top, 24);
  // A caption naming no picture loads nothing and says so.
  CBitmapButton none;
  EXPECT_FALSE(none.LoadBitmaps("NOTHING_U"));
  button.UnsubclassWindow();
  host.DestroyWindow();
}

}  // namespace
