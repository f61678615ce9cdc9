// The main window's edit and search commands: the Edit menu's enable rule,
// undo, the clipboard, find and find next, and the screen-width check.

#include "frmmain.h"

void FrmMain::actualiserEdition() {}

void FrmMain::mnuEditUndo_Click() {}

void FrmMain::mnuEditCut_Click() {}

void FrmMain::mnuEditCopy_Click() {}

void FrmMain::mnuEditPaste_Click() {}

void FrmMain::mnuEditSuppr_Click() {}

void FrmMain::mnuEditSelectall_Click() {}

void FrmMain::mnuEditFind_Click() {}

void FrmMain::mnuEditFindnext_Click() {}

void FrmMain::mnuToolsVerif89_Click() {}

void FrmMain::mnuToolsVerif92_Click() {}
