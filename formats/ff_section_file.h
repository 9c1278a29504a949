#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/text_file.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The items of the dialog's radio group " Центрировать сечения по ".
enum FfCentring {
  kCentreOnLeadingEdges = 0,   // the section's leading-edge centre becomes the origin
  kCentreOnTrailingEdges = 1,  // the section stays where the file puts it
  kCentreOnMassCentres = 2,    // the entered mass centre becomes the origin
};

// What the user answered in the FF confirmation dialog (its initial state by default).
struct FfAnswers {
  int centring = kCentreOnMassCentres;                   // 0, 1, 2 = the radio items
  std::string mass_x = "0", mass_y = "0", height = "0";  // edit texts
  bool accepted = false;                                 // "Yes"
};

// One blade section as an FF file gives it.
struct FfSection {
  std::string title;                               // line 1
  std::vector<std::array<long double, 4>> points;  // suction X, Y, pressure X, Y
  long double trailing_x = 0, trailing_y = 0, trailing_radius = 0;
  long double leading_x = 0, leading_y = 0, leading_radius = 0;
};

// Parses the point count at the start of line 1, the point rows and the edge
// circles. Throws CommandError naming the file and line when the count or a
// number is unreadable or the file ends before all of them.
FfSection ParseFfSectionFile(const TextFile& file);

// The dialog's question for the file: "Читать файл " + line 1 + " ?", the
// line decoded for display. Throws CommandError when the file cannot be read.
std::string FfDialogLabel(const std::string& path);

// The FF command after its dialog: reads the file named in the open dialog and
// adds its section as the next profile of a VIRO table, or as profile 1 of a
// new one, shifted by the chosen centre. Returns false when the dialog was
// declined or, with the reason reported, when the file or a field could not
// be read; the window is then as it was.
bool ReadFfSectionFile(WindowState& state, Reporter& reporter, const FfAnswers& answers);

}  // namespace strevo
