#pragma once

// The form's modal messages as Windows message boxes.

#include <windows.h>

struct Message;
struct Question;

// Shows the message modal to its owner, with the warning or error icon and one button reading
// "确定" whatever the language of Windows; returns when the user has closed it.
void ShowMessageBox(HWND owner, const Message& message);

// Asks a question of two or three buttons modal to its owner, the buttons captioned as the question
// says; returns the index of the one pressed, the last one when the box is closed.
int AskQuestion(HWND owner, const Question& question);
