#pragma once

// How wide the terminal a stream writes to is, in columns; 0 when the stream goes to a file or a
// pipe, whose lines a script reads whole.

#include <cstdio>

int TerminalColumns(std::FILE* stream);
