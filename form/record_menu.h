#pragma once

// The window's own menu, on a right-click outside the text boxes: the calculation record and the
// program's particulars. Its entries for the record are unavailable while there is no record.

#include "calculate_command.h"

constexpr char kCopyRecordCaption[] = "复制计算书";    // Ctrl+Shift+C
constexpr char kPrintRecordCaption[] = "打印计算书…";  // Ctrl+P
constexpr char kAboutCaption[] = "关于 Vardelin";

// The tooltip of "计算", which is where the menu is made known.
constexpr char kCalculateTooltip[] =
    "计算（F9）\n计算后在窗口空白处单击右键，可复制（Ctrl+Shift+C）或打印（Ctrl+P）计算书";

// Name, version, the code followed and the licence.
Message AboutMessage();
