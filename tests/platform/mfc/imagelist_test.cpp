// Bitmaps of a module's resources, image lists cut from them, and the pictures a tree's items
// show through its image list.
#include <gtest/gtest.h>
#include "mfc/afx.h"
#include "mfc/afxcmn.h"
#include "win32/winsys.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// A module of this test with a picture strip of three 16-pixel images, a single image and a
// bitmap narrower than one image.
const HMODULE kModule = hs::registerBitmapResource("Pictures.DLL", 1201, 48, 16);
// The comma operator runs both registrations while the statics are initialised and leaves true as
// the value. The lower-case name adds these two bitmaps to the module registered above, so kModule
// serves all three ids.
const bool kMore = (hs::registerBitmapResource("pictures.dll", 2548, 16, 16),
                    hs::registerBitmapResource("pictures.dll", 77, 10, 16), true);

class ImageLists : public HostTest {};

TEST_F(ImageLists, BitmapsLoadFromTheCurrentResourceModule) {
  ASSERT_TRUE(kMore);
  EXPECT_EQ(GetModuleHandleA("PICTURES.dll"), kModule);   // found by its file name, any case
  EXPECT_EQ(GetModuleHandleA("nowhere.dll"), nullptr);
  struct Case {
    const char* what;
    HINSTANCE module;
    UINT id;
    bool loads;
    LONG cx;
  } cases[] = {
      {"the module's strip", kModule, 1201, true, 48},
      {"the module's single picture", kModule, 2548, true, 16},
      {"an id the module lacks", kModule, 1202, false, 0},
      {"the host application carries no library bitmaps", nullptr, 1201, false, 0},
  };
  // LoadBitmap takes no module, so the resource handle has to be set before each load. The null
  // handle stands for the host application, where 1201 is not found although kModule has it.
  for (const Case& c : cases) {
    AfxSetResourceHandle(c.module);
    CBitmap b;
    EXPECT_EQ(b.LoadBitmap(c.id) != FALSE, c.loads) << c.what;
    EXPECT_EQ(b.Size().cx, c.cx) << c.what;
    if (c.loads) {
      EXPECT_EQ(b.Module(), kModule) << c.what;
      // An object that already holds a bitmap refuses a second load, even of the same id;
      // DeleteObject is what empties it.
      EXPECT_FALSE(b.LoadBitmap(c.id)) << c.what << ": one bitmap per object";
      EXPECT_TRUE(b.DeleteObject()) << c.what;
      EXPECT_FALSE(b.IsLoaded()) << c.what;
    }
  }
  // The resource handle outlives the test body, so it is put back to null.
  AfxSetResourceHandle(nullptr);
}

TEST_F(ImageLists, ABitmapIsCutIntoImagesOfTheListsWidth) {
  AfxSetResourceHandle(kModule);
  CBitmap strip, single, narrow, none;
  ASSERT_TRUE(strip.LoadBitmap(1201));
  ASSERT_TRUE(single.LoadBitmap(2548));
  ASSERT_TRUE(narrow.LoadBitmap(77));
  // The bitmaps remember where they came from: the handle is reset before any image is cut, yet
  // the images below still name pictures.dll.
  AfxSetResourceHandle(nullptr);

  CImageList unmade;
  EXPECT_EQ(unmade.Add(&strip, 0xFF00FF), -1);   // no list yet
  EXPECT_FALSE(unmade.Create(0, 16, ILC_MASK, 1, 1));

  CImageList list;
  ASSERT_TRUE(list.Create(16, 16, ILC_MASK | ILC_COLOR, 1, 5));
  // The cases share one list, so their order matters and the counts add up. The strip gives 48 /
  // 16 = 3 images at 0 to 2, the single picture lands at 3, and the 10-pixel bitmap gives 10 / 16
  // = 0 images, so Add answers -1 and the count stays 4.
  struct Case {
    const char* what;
    CBitmap* bitmap;
    int first;
    int count;
  } cases[] = {
      {"a strip of three", &strip, 0, 3},
      {"one image", &single, 3, 4},
      {"narrower than one image", &narrow, -1, 4},
      {"a bitmap never loaded", &none, -1, 4},
      {"no bitmap", nullptr, -1, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.Add(c.bitmap, 0xFF00FF), c.first) << c.what;
    EXPECT_EQ(list.GetImageCount(), c.count) << c.what;
  }
  const CImageList::Image* third = list.GetImage(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->module, "pictures.dll");
  EXPECT_EQ(third->bitmap, 1201u);
  EXPECT_EQ(third->part, 2);
  EXPECT_EQ(third->mask, 0xFF00FFu);
  // Four images make 0 to 3 the valid indexes; 4 is the first one past the end.
  EXPECT_EQ(list.GetImage(4), nullptr);
  EXPECT_EQ(list.GetImage(-1), nullptr);
  EXPECT_TRUE(list.DeleteImageList());
  EXPECT_EQ(list.GetImageCount(), 0);
  EXPECT_EQ(list.Add(&single, 0), -1);   // deleted: no list any more
}

TEST_F(ImageLists, TreeItemsShowTheImagesAtTheirIndexes) {
  AfxSetResourceHandle(kModule);
  CBitmap strip, single;
  ASSERT_TRUE(strip.LoadBitmap(1201));
  ASSERT_TRUE(single.LoadBitmap(2548));
  AfxSetResourceHandle(nullptr);
  CImageList list;
  list.Create(16, 16, ILC_MASK, 1, 5);
  // The order of these two calls fixes the indexes the tree uses: 0 to 2 for the strip, 3 for the
  // single picture.
  list.Add(&strip, 0xFF00FF);
  list.Add(&single, 0xC0C0C0);

  CTreeCtrl tree;
  HTREEITEM group = tree.InsertItem("角", 1, 2);
  tree.InsertItem("実管スリーブ", 0, 0, group);
  // The two numbers are the normal and the selected image. Index 7 lies beyond the four images, so
  // it shows as a dash instead of failing.
  tree.InsertItem("その他", 3, 7);
  EXPECT_EQ(tree.DescribeIcons(), "角 [-|-]; 実管スリーブ [-|-]; その他 [-|-]");   // no list yet
  EXPECT_EQ(tree.SetImageList(&list, TVSIL_NORMAL), nullptr);
  EXPECT_EQ(tree.DescribeIcons(),
            "角 [pictures.dll#1201.1|pictures.dll#1201.2]; 実管スリーブ [pictures.dll#1201|pictures.dll#1201]; "
            "その他 [pictures.dll#2548|-]");
}

}  // namespace
