#pragma once

// The window's tests, one class a file, all in one program: each class runs in a process of its
// own, named by its file, as `qt_window_tests main_window_test [QTest's options]`.
int RunCalculateCommandTest(int argc, char** argv);
int RunDailyUseTest(int argc, char** argv);
int RunLoadsDialogTest(int argc, char** argv);
int RunMainWindowTest(int argc, char** argv);
int RunRecordMenuTest(int argc, char** argv);
int RunScheduleTest(int argc, char** argv);
