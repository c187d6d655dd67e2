#pragma once

// The form's modal messages as Windows message boxes.

#include <windows.h>

struct Message;

// Shows the message modal to its owner, with the warning or error icon and one button reading
// "确定" whatever the language of Windows; returns when the user has closed it.
void ShowMessageBox(HWND owner, const Message& message);
