// The main window's options dialog, help window and About box.

#include "frmmain.h"

void FrmMain::mnuToolsOptions_Click() {}

void FrmMain::mnuHelpContent_Click() {}

void FrmMain::mnuHelpAbout_Click() {}
