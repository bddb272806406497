// "cinet" step 501: the maker data import. The import dialog chooses the maker data, the parts
// and the library; then, inside one host call, every outline of every chosen part becomes a part
// of the maker stock library, with a progress window, the overwrite question for a part the
// library holds already and the free-space check before each part.
#include "AcmdCINE.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ACC_MainDataGuard.h"
#include "ACD_CINE.h"
#include "ACD_OvWt.h"
#include "AcmdHostNotify.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "adl_dialog.h"
#include "bfilemsg.h"
#include "bgb_reqtomain.h"
#include "binitsheet.h"
#include "cif_subset_sel.h"
#include "figstore.h"
#include "framekit.h"
#include "lfile.h"
#include "zco_comp.h"
#include "zsa_attrtable.h"
#include "zsa_maker.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdCINE");

const char* const acmdCinetLayerNames[ACMD_CINET_LAYERS] = {
    "機器簡略図形", "機器詳細図形", "機器基準線", "機器寸法線", "機器注記",
    "機器配置点", "機器固定点", "機器メンテスペース", "機器その他", "機器シンボル図形"};

tagACMD_CinetSettings& acmdCinetSettings() {
  static tagACMD_CinetSettings s;
  return s;
}

namespace {

AcmdOneInputStep s_import;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_import, acmdSteps_cinet, {}, {{.enable = 0, .promptWord = 1, .guidance = 178}});

const bool s_reset = [] {
  lsysRegisterExitProc([] {
    acmdCinetSettings() = tagACMD_CinetSettings{};
  });
  return true;
}();

// ---- the import

// Every figure of the work drawing removed (what one outline left behind).
void clearWork(BGB_CZum* work) {
  std::vector<B_FigNode*> figs;
  BFG_CWalkTop walk(work);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) figs.push_back(f);
  for (B_FigNode* f : figs)
    if (bfigIsAlive(f) == 1) bobjDelete(f, 0);
}

int32_t runImport() {
  tagACMD_CinetSettings& set = acmdCinetSettings();
  const int app = int(BGB_sCSys.curEquip);
  if (app != 5 && app != 6) {
    bgbMsgNotify(63, 0, 0);
    return ACMD_ANS_POSTED;
  }
  ACD_CINE dlg("aerolith.DLL", bwndGetMainFrame());
  std::memcpy(dlg.m_color, set.layerColor, sizeof set.layerColor);
  std::memcpy(dlg.m_layerOn, set.layerOn, sizeof set.layerOn);
  dlg.m_colorConvert = set.colorConvert;
  dlg.m_outline = set.outline;
  acmdHostNotifyBegin();
  const INT_PTR result = dlg.DoModal();
  // The settings changed in the dialog are kept also after Cancel.
  std::memcpy(set.layerColor, dlg.m_color, sizeof set.layerColor);
  std::memcpy(set.layerOn, dlg.m_layerOn, sizeof set.layerOn);
  set.colorConvert = dlg.m_colorConvert;
  set.outline = dlg.m_outline;
  acmdHostNotifyEnd();
  if (result != IDOK) {
    // A cancelled import ends the command: nothing is left to ask for.
    bgbMsgNotify(63, 0, 0);
    return ACMD_ANS_END;
  }
  if (dlg.m_files.empty()) {
    bgbMsgNotify(63, 0, 0);
    return BCD_ASK_AGAIN;
  }
  // The run's host maker code and working code.
  std::memset(set.hostMaker, 0, sizeof set.hostMaker);
  std::string work = "00";
  {
    ZSA_CMakerMast mast;
    CString host;
    if (mast.StemCodeToRillCode(dlg.m_makerCode, &host) && host.GetLength() >= 2) {
      std::memcpy(set.hostMaker, host.str().data(), 2);
      work = host.str().substr(0, 2);
    }
  }
  work += "000";
  tagACMD_CinetRun run;
  run.versionCode = dlg.m_versionCode;
  acmdCinetSelectLibrary(dlg.m_regist, dlg.m_libName, int32_t(dlg.m_allow), dlg.m_versionCode, work.c_str(),
                         &run.library);
  if (!lcfileCheckDriveAccess(dlg.m_files.front()->path)) {
    bfileSetMsg(GetLastError());
    ACMD_ERR(0x33A);
    bgbMsgNotify(63, 0, 0);
    return BCD_ASK_AGAIN;
  }
  char text[96];
  std::snprintf(text, sizeof text, "%d個の部品を変換しています。", int(dlg.m_selectedCount));
  BGB_CFileAccessGrow progress;
  progress.Start("機器ファイル", text, dlg.m_dxfSum, nullptr, 1, 0, 1);
  unsigned counter = 0;
  const int16_t current = BGB_sCSys.curZid;
  const int16_t workZid = binitZumInit(current);
  run.work = bgbZidToPtr(workZid);
  ACC_CMainDataGuard guard(0, 1);
  ZCO_CComp partFile;
  CIF_SDB db(0x3FFF, 1, nullptr, 0);
  ZSA_CAttrTable attrs;
  auto discard = [&] {
    if (workZid) binitZumExit(workZid);
  };
  if (!run.work || !partFile.OpenFile(run.library.partFile)) {
    progress.End();
    discard();
    return ACMD_ANS_TAKEN;
  }
  if (!db.Open(run.library.database, 1, 0, nullptr)) {
    progress.End();
    partFile.CloseFile();
    discard();
    return ACMD_ANS_TAKEN;
  }
  attrs.FileNameSet(run.library.database);
  attrs.Open(2, nullptr, 16);
  run.partFile = &partFile;
  run.db = &db;
  run.attrs = &attrs;
  run.overwriteMode = 3;
  auto closeAll = [&] {
    partFile.CloseFile();
    db.Close();
    attrs.Close();
  };
  bool stop = false;
  for (auto& file : dlg.m_files) {
    if (stop) break;
    ZSA_CIdxAccess index;
    int n = 0;
    if (!index.Open(file->path, &n)) {
      progress.End();
      discard();
      closeAll();
      return ACMD_ANS_TAKEN;
    }
    run.index = &index;
    run.formatByte = file->format;
    const std::string folder = file->Folder().str();
    for (CIDX_Data& d : file->entries) {
      if (!d.selected) continue;
      if (progress.IsCanceled(0) || !acmdCinetDiskSpaceCheck(run.library.database)) {
        progress.End();
        index.Close();
        discard();
        closeAll();
        return ACMD_ANS_TAKEN;
      }
      B_CAEAR<CML_DxfFileInfo> dxf(10, 10);
      B_CAEAR<CML_ConnectInfo> conns(10, 10);
      CML_MakerCompInfo info;
      if (!index.GetDxfFileName(d.entry, &dxf, &conns, &info)) break;
      index.GetConnectInfo(&conns);
      bool namedKind1 = false;
      for (uint32_t k = 0; k < dxf.count; ++k)
        if (dxf.GetAt(k)->kind == 1 && dxf.GetAt(k)->fileName[0]) namedKind1 = true;
      bool nextEntry = false;
      for (uint32_t k = 0; k < dxf.count && !nextEntry && !stop; ++k) {
        const CML_DxfFileInfo rec = *dxf.GetAt(k);
        progress.Grow(++counter, 1);
        if (!rec.fileName[0]) continue;
        // The DXF file is looked for in the index file's folder only.
        std::string name(rec.fileName, strnlen(rec.fileName, sizeof rec.fileName));
        const size_t cut = acmdCinetLastSeparator(name);
        if (cut != std::string::npos) name = name.substr(cut + 1);
        if (name.empty() || name == "..") continue;
        if (rec.kind == 7 && namedKind1) continue;
        const CString path = (folder + name).c_str();
        if (lfileCheckPath(path) == -1) continue;
        switch (acmdCinetConvert(run, rec, int(k), path, info, conns, d.entry)) {
          case ACMD_CinetOutcome::Done: break;
          case ACMD_CinetOutcome::SkipEntry: nextEntry = true; break;
          case ACMD_CinetOutcome::Stop: stop = true; break;
          case ACMD_CinetOutcome::Fail:
            progress.End();
            index.Close();
            discard();
            closeAll();
            return ACMD_ANS_TAKEN;
        }
        clearWork(run.work);
      }
      if (stop) break;
    }
    index.Close();
  }
  progress.End();
  discard();
  BGB_sCSys.execStatus.SetCurZid(current);
  closeAll();
  // The import is the whole command: it ends once the chosen parts are taken in.
  return ACMD_ANS_END;
}

int32_t importPhase(tagBCD_IF_Item* item, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START:
      // The import waits for no input: the host goes on to the input phase at once.
      BGB_sReqToMain = BGB_CReqToMain{};
      BGB_sReqToMain.request = 1;
      BGB_sReqToMain.kind = BGB_REQ_NO_INPUT;
      BGB_sReqToMain.zid1 = item ? item->word1 : 0;
      BGB_sReqToMain.zid2 = item ? item->word2 : 0;
      BGB_sReqToMain.flag = 1;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT: return runImport();
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

size_t acmdCinetLastSeparator(const std::string& path) {
  size_t found = std::string::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      ++i;   // the second byte of the character
      continue;
    }
    if (c == '\\' || c == '/') found = i;
  }
  return found;
}

int acmdCinetAskOverwrite(const CString& text) {
  ACD_COverWrite dlg(bwndGetMainFrame());
  dlg.m_text = text;
  acmdHostNotifyBegin();
  if (CWinApp* app = AfxGetApp()) app->RestoreWaitCursor();
  dlg.DoModal();
  acmdHostNotifyEnd();
  return dlg.m_answer;
}

int acmdCinetImportStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_import.rec.host, importPhase); }

ACMD_STEP(cinet, 501, acmdCinetImportStep);
ACMD_STEP_SOURCE(cinet);
