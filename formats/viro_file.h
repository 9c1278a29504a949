#pragma once

#include <string>

#include "formats/text_file.h"
#include "formats/text_stream.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// A VIRO blade file, parsed before anything in the window is touched.
struct ViroFileContent {
  std::string title;  // line 1 as the file holds it
  int profile_count = 0;
  ProfileTable table;  // in the VIRO layout
};

// Parses the title and the number stream that follows it. Throws CommandError
// naming the file, the line and the value when a number is unreadable or
// missing, or when a count is negative or beyond what any file can hold.
ViroFileContent ParseViroFile(TextStream& stream, char separator);
// The same for a file already split into lines.
ViroFileContent ParseViroFile(const TextFile& file, char separator);

// Puts the parsed blade into the window: the VIRO indicator on (its rule runs
// even when it was on), the selector rebuilt with "Все" selected, the table replaced.
void ApplyViroFile(WindowState& state, ViroFileContent content);

// The question asked before reading, with the title decoded for display.
Message ViroQuestion(const std::string& title);

// The VIRO open command: reads the file named in the open dialog, asking first
// when the window is visible. Returns false, with the reason reported, when
// the file was not read (a "No" answer reports nothing); the window is then as it was.
bool OpenViroFile(WindowState& state, Reporter& reporter);

}  // namespace strevo
