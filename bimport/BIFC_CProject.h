// One opened IFC file (BIFC_CProject): the toolkit's model, its schema and header texts, the
// project entity, its length and angle units, its model representation context (true north and
// world coordinate system) and its spatial trees. It fills the host's import settings with the
// file's sites, buildings and storeys, lets the user choose in the import dialog, and imports
// the chosen storeys into a host drawing (one sheet per storey). Each project loads the
// building-element plug-in bimequip while it lives.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "BIFC_CGeometry.h"
#include "BIFC_CProduct.h"
#include "BIFC_Export.h"
#include "B_CIfcEntity.h"
#include "mfc/afxstr.h"
#include "win32/win32.h"

class B_CIfcFile;
class BIFC_CProductTree;
class BIFC_CProductImport;
class BIFC_CPlacingParm;
class BGB_CIFCImportSet;
class BGB_CFileAccessGrow;
struct BGB_CZum;
struct BGB_CSheet;
struct B_CStdAttr;

// The plug-in's entry: 1 element created, 0 not suitable, -1 failure.
typedef int (*BIFC_ElementImportFunc)(BIFC_CProductImport* product, BIFC_CPlacingParm* placing);

class BIFC_API BIFC_CProject {
 public:
  // The file's header: the schema identifier, then the toolkit's file properties 1, 4, 5, 10,
  // 3, 9, 11, 6, 7 and 8 (lists joined with ";").
  class BIFC_API CFileInformation {
   public:
    CString m_strSchema;
    CString m_strName;                  // 1 FILE_NAME name
    CString m_strDescription;           // 4 FILE_DESCRIPTION description (list)
    CString m_strImplementationLevel;   // 5
    CString m_strAuthor;                // 10 (list)
    CString m_strTimeStamp;             // 3
    CString m_strExchangeStructure;     // 9
    CString m_strOrganization;          // 11 (list)
    CString m_strPreprocessor;          // 6
    CString m_strOriginatingSystem;     // 7
    CString m_strAuthorization;         // 8
  };
  // The project's own attributes: GlobalId, one empty text, Name, Description, ObjectType,
  // LongName, Phase.
  class BIFC_API CProjAttribute {
   public:
    CString GlobalId;
    CString Reserved;
    CString Name;
    CString Description;
    CString ObjectType;
    CString LongName;
    CString Phase;
  };
  // One element of the import list.
  struct CImportSpatial {
    BIFC_CProductTree* node = nullptr;
    int relation = 0;   // 0 current, 1 upper, 2 lower, 3 upper and lower, 4 site or building
    CString siteName;
    CString buildingName;
    CString storeyName;
  };

  BIFC_CProject();
  ~BIFC_CProject();
  BIFC_CProject(const BIFC_CProject& other);
  BIFC_CProject& operator=(const BIFC_CProject& other);

  // Opens the file of the settings: mode 0 interactive (the import dialog), 1 by the stored
  // settings (no dialog), 2 survey only. 0 done, 1 cancelled, 2 set-up failed or nothing
  // selected, -1 another schema, -2 the file could not be loaded.
  int Open(BGB_CIFCImportSet& settings, int mode);
  // Imports into the drawing: 0 done, 2 cancelled by the user, -1 a sheet could not be made.
  int Import(BGB_CZum* drawing, BGB_CIFCImportSet& settings, BGB_CFileAccessGrow* progress);

  static int16_t GetSchema();
  const CFileInformation& FileInfo() const { return m_FileInfo; }
  void GetProjAttr(CProjAttribute& out) const;
  bool IsModel(const B_CIfcEntity& representation);
  bool CheckGeoEqualToModel(const B_CIfcEntity& representation);
  bool GetWorldCoord(const BIFC_CVect& local, BIFC_CVect& world) const;
  bool GetWorldCoordVect(const BIFC_CVect& local, BIFC_CVect& world) const;
  const B_CStdAttr& GetImportProductAttr(int32_t pid) const;

  // What the import run and the tests read.
  const CString& Path() const { return m_strPath; }
  B_CIfcFile* IfcFile() const { return m_pIfcFile; }
  const std::vector<BIFC_CProductTree*>& Trees() const { return m_vTrees; }
  const BIFC_CAxis2Placement& Origin() const { return m_Origin; }
  const BIFC_CVect& TrueNorth() const { return m_TrueNorth; }
  const B_CIfcEntity& ModelContext() const { return m_ModelContext; }
  BIFC_ElementImportFunc ElementImport() const { return m_pElementImport; }
  BGB_CSheet* CurrentSheet() const { return m_pCurSheet; }
  const std::map<std::string, BGB_CSheet*>& Sheets() const { return m_mapSheets; }
  bool OpenedBySettings() const { return m_bOpenedBySettings; }

  // The live projects, in order of construction.
  static std::vector<BIFC_CProject*> m_vOpenPoject;

  // The file name the plug-in is loaded by (a test may point it elsewhere).
  static const char* m_pszPluginName;

 private:
  void Close();
  void GetFileInfo();
  bool CheckModelGeo(const B_CIfcEntity& context);
  bool GetTreeObject(const char* globalId, BIFC_CProduct::Type type, std::vector<BIFC_CProductTree*>& found);
  bool GetSpatialTree(const std::vector<B_CIfcEntity>& candidates, bool requireChildren);
  bool SetupProject();
  bool SetupUnits();
  bool SetupSpatial();
  bool SetupRepresentation();
  void FillSpatial(BGB_CIFCImportSet& settings);
  void LoadPlugin();

  CString GenGUID() const;
  CString EncodeBase85(const GUID& guid) const;
  CString EncodeBase64(const GUID& guid) const;
  GUID DecodeBase85(const char* text) const;
  GUID DecodeBase64(const char* text) const;

  // The import run.
  void MakeImportList(BGB_CIFCImportSet& settings, std::vector<CImportSpatial>& list);
  int ToKovo(BGB_CZum* drawing, CImportSpatial& element);
  bool CreateSheet(BGB_CZum* drawing, CImportSpatial& element);
  void CreateProduct(CImportSpatial& element, BIFC_CProductImport& product, bool plain3D, bool ownOnly);
  void DispFLInfo(BGB_CZum* drawing, const std::vector<CImportSpatial>& list, const std::vector<BGB_CSheet*>& sheets,
                  const BGB_CIFCImportSet& settings);
  void AutoAdjust(BGB_CZum* drawing);
  bool RelationEnabled(const CImportSpatial& element, int32_t pid) const;
  void Grow();

  CString m_strPath;
  CFileInformation m_FileInfo;
  B_CIfcFile* m_pIfcFile = nullptr;
  int m_nSchema = 0;
  B_CIfcEntity m_Project;
  std::vector<BIFC_CProductTree*> m_vTrees;
  // The nodes of the trees by GlobalId and product kind, in the order of a walk of the trees;
  // built on the first look-up after the trees changed (an import looks up every storey).
  std::map<std::pair<std::string, int>, std::vector<BIFC_CProductTree*>> m_mapNodes;
  size_t m_nNodesFor = 0;   // the number of trees the index was built for; 0 none
  B_CIfcEntity m_ModelContext;
  BIFC_CAxis2Placement m_Origin;
  BIFC_CVect m_TrueNorth;
  bool m_bLengthPushed = false;
  bool m_bAnglePushed = false;
  BIFC_ElementImportFunc m_pElementImport = nullptr;
  HMODULE m_hPlugin = nullptr;
  BGB_CIFCImportSet* m_pSettings = nullptr;
  BGB_CSheet* m_pCurSheet = nullptr;
  unsigned m_nProgressStep = 0;
  unsigned m_nProgressPos = 0;
  BGB_CFileAccessGrow* m_pProgress = nullptr;
  std::map<std::string, BGB_CSheet*> m_mapSheets;
  bool m_bOpenedBySettings = false;
  bool m_bBaseMessageShown = false;
};
