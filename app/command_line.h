#pragma once

// What the program does when started with options, the same on Linux and on Windows: --version,
// --help and --schedule answer on the terminal without opening the window; without them the window
// opens, and with a file named it opens that file as a schedule, as "Open with" asks. An option
// that is neither the program's nor, on Linux, one that Qt documents is refused with the usage.

#include <cstdio>
#include <string>
#include <vector>

#include "schedule/schedule_stream.h"

struct CommandLine {
    enum class Action { OpenWindow, Version, Help, Schedule, Wrong };
    Action action = Action::OpenWindow;
    std::string input;   // --schedule FILE: the schedule's file, "-" for standard input
    std::string output;  // --output FILE: the results' file, "" for standard output
    std::string open;    // FILE: the schedule the window opens, "" for none
    std::string sheet;   // --sheet NAME: the workbook's sheet to read, "" for the first with a table
    std::string error;   // what is wrong with the options, for Action::Wrong
};

// Reads the arguments after the program's name, as UTF-8; `toolkitOptions` lets Qt's documented
// options through to Qt.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments, bool toolkitOptions);

// The text of --help, in Chinese and English; `toolkitOptions` tells that other options go to Qt.
std::string Usage(bool toolkitOptions);

// Carries out a command line that does not open the window and returns the exit code: the
// schedule's (0 every row calculated, 1 not every row, 2 the options or a file are wrong).
int RunCommandLine(const CommandLine& line, bool toolkitOptions, std::FILE* in, std::FILE* out,
                   std::FILE* err, FileOpener open);
