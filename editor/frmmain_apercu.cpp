// The main window's calculator-screen preview.

#include "frmmain.h"

void FrmMain::mnuToolsApercu_Click() {}
