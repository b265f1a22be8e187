// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands. Each action's objectName is its member's name; the main window
// makes them with its menus and keeps them, and the document windows put some of them on
// their tool bars.

class QAction;

struct TKommandoer {
    // Fil
    QAction *FileNew = nullptr, *AnewHtml = nullptr, *AnewDokument = nullptr, *mFraKliche = nullptr;
    QAction *MpuAsp = nullptr, *MpuAsa = nullptr, *MpuWsf = nullptr;
    QAction *FileOpen = nullptr, *FileSave = nullptr, *FileSaveAs = nullptr, *aGemFunk = nullptr;
    QAction *FileClose = nullptr, *ALukAlleDoc = nullptr, *FileExit = nullptr;
    QAction *AInsertInSenesteFiler = nullptr, *AInsertInSenesteMapper = nullptr;
    QAction *AprintDokument = nullptr, *Aupload = nullptr, *AuploadFile = nullptr, *mEgenskaber = nullptr;
    QAction *mFiltyper = nullptr;
    // Rediger
    QAction *EditUndo = nullptr, *EditRedo = nullptr, *EditCut = nullptr, *EditCopy = nullptr, *EditPaste = nullptr;
    QAction *EditSelectAll = nullptr, *EditDelete = nullptr, *pasteFromInfo = nullptr;
    // Vis
    QAction *Akodepanel = nullptr, *Aattributpanel = nullptr, *Akodebog = nullptr;
    QAction *AcssBoks = nullptr, *Afilpanel = nullptr, *AlinjeNumre = nullptr, *Aforhaandsvisning = nullptr;
    // Vindue
    QAction *WindowCascade = nullptr, *WindowTileHorizontal = nullptr, *WindowTileVertical = nullptr;
    QAction *WindowMinimizeAll = nullptr, *WindowArrange = nullptr;
    // Koder, information and the check
    QAction *Ago = nullptr, *Aslutkode = nullptr, *Akontrol = nullptr, *AmatchTag = nullptr;
    QAction *AfindHtml = nullptr, *AfindCss = nullptr;
    QAction *AclassAttribut = nullptr, *AidAttribut = nullptr, *AstyleAttribut = nullptr, *AonclickEvent = nullptr;
    QAction *Ainformation = nullptr, *AcssInformation = nullptr, *AjsInformation = nullptr, *AvbsInformation = nullptr;
    QAction *mStrukturKon = nullptr, *mFindIInformation = nullptr;
    QAction *AValider = nullptr, *ATilgaengelighed = nullptr;
    // Hjælp
    QAction *Aprograminfo = nullptr, *AversionsInfo = nullptr;
};
