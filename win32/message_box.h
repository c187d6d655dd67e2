#pragma once

// The form's modal messages as Windows message boxes.

#include <windows.h>

struct Message;
struct Question;

// A box's text as the message has it, before its lines were set where a reader pauses: a property
// of the box (a wchar_t string), for whoever reads it as one text.
constexpr wchar_t kMessageProperty[] = L"VardelinMessage";

// Shows the message modal to its owner, with the warning or error icon and one button reading
// "确定" whatever the language of Windows; returns when the user has closed it.
void ShowMessageBox(HWND owner, const Message& message);

// Asks a question of two or three buttons modal to its owner, the buttons captioned as the question
// says; returns the index of the one pressed, the last one when the box is closed.
int AskQuestion(HWND owner, const Question& question);
