#pragma once

// The system's common dialogs (open, save as, print), their library loaded the first time one
// opens: comdlg32 brings the print spooler and its printer interface with it, which the window's
// start-up would otherwise pay for before anyone asks for a file or a printer.

#include <windows.h>
// The header below builds on windows.h.
#include <commdlg.h>

// The system's own dialogs and boxes in Simplified Chinese, whatever the system's language, where it
// has their Chinese texts: Windows with its Chinese language pack, and Wine, which carries them. For
// the calling thread, the window's; once, at its start.
void UseChineseDialogs();

bool ShowOpenDialog(OPENFILENAMEW& dialog);
bool ShowSaveDialog(OPENFILENAMEW& dialog);
bool ShowPrintDialog(PRINTDLGW& dialog);
