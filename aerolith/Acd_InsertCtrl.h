// The worker behind the placing steps of "insert": the insert part about to be placed (its key,
// component file and the loaded part that previews and draws it), the insert panel, the placement
// point, and, for one picked component, the access object that says where its inserts go.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Acd_InsertCmpAccess.h"
#include "agb_insert.h"
#include "mfc/afxstr.h"

struct B_FigNode;
struct BGB_CSheet;
class B_CListForm;
class ZCO_CCompDisp;
class Acd_Insert_Dlg;

// The insert part record: the key, the component file and the part loaded from it.
class Acd_InsertPart {
 public:
  Acd_InsertPart();
  ~Acd_InsertPart();
  Acd_InsertPart(const Acd_InsertPart&) = delete;
  Acd_InsertPart& operator=(const Acd_InsertPart&) = delete;

  // The extended figure kind of the inserts' target; the product it gives (5, 6 or 0).
  void SetTargetKind(uint32_t kind) { targetKind = kind; }
  int GetProduct() const;
  // The key of a built-in insert part of the record's product.
  CString GetPartKey(int index) const;
  const CString& GetCurrentKey() const { return key; }
  // The stored component file, or with `defaultFile` the product's built-in one.
  void GetComponentFile(CString& out, bool defaultFile) const;
  void GetLibraryFile(CString& out) const;
  CString GetDefaultSizeText(int index) const;
  CString GetDefaultKindText(int index) const;
  void Set(const CString& key, const CString& file, bool loadPreview);
  // Loads the part from the component file; false when the file does not hold it.
  bool LoadPreview();
  void RemovePreview();
  bool HasPreview() const;
  // The part code of the loaded part (what a placed insert of it carries); false without one.
  bool GetPartCode(char* out, int size) const;
  // The placed part figure at the point, turned by the angle, at the height and on the layer
  // (0 keeps the drawing's current one); null without a loaded part.
  B_FigNode* Draw(BGB_CSheet* sheet, const tagRPT& point, double angle, double height, int32_t layer);
  // The preview part moved to the point of the sheet and turned by the angle there, its outline
  // added to the forms (nothing is made). A part drawn in three sizes is drawn at the size
  // factors its part information gives for the sheet's scale and its own drawing's. False
  // without a loaded part.
  bool Move(BGB_CSheet* sheet, const tagRPT& point, double angle, B_CListForm& forms);

 private:
  CString key, file;
  std::unique_ptr<ZCO_CCompDisp> preview;
  uint32_t targetKind = 0;
};

class Acd_InsertCtrlBase {
 public:
  Acd_InsertCtrlBase();
  virtual ~Acd_InsertCtrlBase();
  Acd_InsertCtrlBase(const Acd_InsertCtrlBase&) = delete;
  Acd_InsertCtrlBase& operator=(const Acd_InsertCtrlBase&) = delete;

  virtual void Suspend();
  virtual void Resume(int input);
  virtual bool DrawPreview(const tagRPT& point, B_CListForm& forms) = 0;
  virtual void OnDrawSettingsChanged() {}
  virtual void ClearPreview(int input);
  virtual bool DoPlace(const tagRPT& point, std::vector<B_FigNode*>& created) = 0;
  virtual bool DoPlaceOnSegment(const tagRPT& point, int first, int last, std::vector<B_FigNode*>& created) = 0;
  virtual void OnPartChanged() {}

  bool IsSuspended() const { return suspended != 0; }
  void SetPoint(const tagRPT& p) { point = p; }
  const tagRPT& GetPoint() const { return point; }
  // A figure the command hangs inserts from (its component kind is not -1).
  bool IsInsertTarget(B_FigNode* fig) const;
  void CreatePanel();
  void DestroyPanel();
  void ShowPanel(int cmdShow);
  CString GetPartKey(int index) const { return part->GetPartKey(index); }
  CString GetCurrentPartKey() const;
  void GetComponentFile(CString& out, bool defaultFile) const { part->GetComponentFile(out, defaultFile); }
  CString GetDefaultSizeText(int index) const { return part->GetDefaultSizeText(index); }
  CString GetDefaultKindText(int index) const { return part->GetDefaultKindText(index); }
  CString GetSizeText() const;
  CString GetKindText() const;
  void SetSizeText(const CString& text);
  void SetKindText(const CString& text);
  double GetFloorLevel() const;
  void SetFloorLevel(double fl);
  int32_t GetLayer() const;
  void SetLayer(int32_t layer);
  void SetTargetKind(uint32_t kind);
  int GetProduct() const { return part->GetProduct(); }
  // Placement, then the panel hidden and the preview removed; what the placement answered.
  bool Place(const tagRPT& point, std::vector<B_FigNode*>& created);
  bool PlaceOnSegment(const tagRPT& point, int first, int last, std::vector<B_FigNode*>& created);
  tagAGB_Insert GetSettings() const;
  void LoadSettings(const tagAGB_Insert& settings);
  // The part to place; with `updatePanel` the panel takes the key and the record keeps its file.
  void SetPart(const CString& key, const CString& file, bool updatePanel, bool loadPreview);
  bool HasPartSelected() const;
  Acd_Insert_Dlg& Panel() { return *panel; }

  // What the access objects draw and create through: the current insert part's outline at a
  // position, and a placed insert figure at it.
  bool DrawPartAt(const tagACD_InsertPos& at, BGB_CSheet* sheet, B_CListForm& forms);
  B_FigNode* CreatePartAt(const tagACD_InsertPos& at, BGB_CSheet* sheet, double level, int32_t layer);
  // The plan base points of the inserts of the current insert part that stand on the sheet: a
  // placement run again over the same run stacks no second insert on one of them
  // (InsertStandsAt).
  std::vector<tagRPT> InsertSpots(BGB_CSheet* sheet);
  static bool InsertStandsAt(const tagACD_InsertPos& at, const std::vector<tagRPT>& spots);

 private:
  std::unique_ptr<Acd_InsertPart> part;
  std::unique_ptr<Acd_Insert_Dlg> panel;
  tagRPT point{0, 0};
  uint8_t suspended = 0;
  // The panel's part taken into the record (the product's first built-in insert without one).
  bool TakePanelPart();
};

// The worker of the single-component step: one access object for the picked component.
class Acd_InsertCtrl : public Acd_InsertCtrlBase {
 public:
  Acd_InsertCtrl() = default;
  ~Acd_InsertCtrl() override;

  // A new access object for the figure; false, the current one kept, when it gets none.
  bool SelectTarget(B_FigNode* fig);
  B_FigNode* GetTargetNode() const { return access ? access->GetNode() : nullptr; }
  Acd_InsertCmpAccess* Access() const { return access.get(); }
  int GetPointPrompt() const { return access ? access->GetPointPrompt() : 17534; }
  bool CanCycle() const { return access && access->CanCycle(); }
  void Cycle() {
    if (access) access->Cycle();
  }
  bool CanFinishWithoutPoint() const { return access && access->CanFinishWithoutPoint(); }
  bool SnapPoint(const tagRPT& mouse, tagRPT& out) { return access && access->SnapPoint(mouse, out); }

  bool DrawPreview(const tagRPT& point, B_CListForm& forms) override;
  bool DoPlace(const tagRPT& point, std::vector<B_FigNode*>& created) override;
  bool DoPlaceOnSegment(const tagRPT& point, int first, int last, std::vector<B_FigNode*>& created) override;

 private:
  std::unique_ptr<Acd_InsertCmpAccess> access;
};
