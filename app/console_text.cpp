/*
 * Fixed console texts for batch mode: the banner RunBatch prints first, and the help it prints
 * after a help request or a bad command line.
 */
#include "app/console_text.h"

namespace strevo {

void WriteBanner(std::ostream& out) {
  // The blank lines before and after set the banner apart from the output that follows.
  out << "\n"
      << "Strevo - program for convert point-formats of blade-machines.\n"
      << "Made by the Strevo developers: web strevo.example.org, e-mail strevo@example.org\n"
      << "\n";
}

void WriteHelp(std::ostream& out) {
  // Each entry is printed as one line, and the empty strings give the blank lines. The option
  // forms shown are reduced by NormaliseOptionWord before lookup: "/save/geomturbo" becomes
  // "savegeomturbo" (a Numeca save), and "-o-p" becomes "op" (openprof).
  static const char* const kLines[] = {
      "",
      "Starting methods:",
      "1. without any parameters or with one filename - starting in GUI-mode.",
      "2. with two o more parameters - starting in batch-mode for quick use.",
      "",
      "Parameters are not case-sensitive, sigen with \"/\" or \"-\" symbol",
      "(in brakets - alternatives):",
      "  -open (-o)  - Open file with type auto-detection.",
      "  -save (-s)  - Save file with type auto-detection.",
      "",
      "If auto-detection occures mistakes sign type directly:",
      "",
      "  -prof (-p)               - Strevo file format",
      "  -UG                      - UG-session file format (Velmar)",
      "  -curve (-turbogrid, -tg) - TurboGrid Curve file format",
      "  -geomturbo (-numeca, -n) - Numeca Geomturbo file format",
      "  -APDL                    - APDL-reader file format (*.dat)",
      "  -reverse (-rvs)          - Reverse-engineering text-file format",
      "",
      "Different combinations of parameters are allowed, like these:",
      "",
      "  /save/geomturbo      /open-ug     -s-ug",
      "  -save/numeca         -save-tg     -o-p",
      "",
      "Examples: ",
      "",
      "   strevo.exe rk8.txt",
      "",
      "Strevo will start in GUI-mode and after start",
      "file \"rk8.txt\" will be loaded with type auto-detection",
      "",
      "   strevo /o-viro texn2 -save-ug input.txt /save-prof a.txt",
      "",
      "Strevo will start in batch-mode, open VIRO-file \"texn2\" and save point",
      "information in two formats: in UG-session file \"input.txt\" for use in UG and",
      "in Strevo file format \"a.txt\" - for later using",
      "",
      "   strevo /o a.txt -open-ug res.txt /s b.GeomTurbo /s c.Curve /s d.TXT -s e.dat",
      "",
      "Strevo will start in batch-mode and will do next work: open Strevo file",
      "\"a.txt\",open UG-session file \"res.txt\" for points correction and save new",
      "profile in three file formats: Numeca - \"b.GeomTurbo\", TurboGrid - \"c.Curve\",",
      "Strevo - \"d.TXT\", APDL-reader - \"e.dat\".",
      // "automaticaly" and the other slips of this text are kept as users know it.
      "File types will be detected automaticaly using filename extension",
      "",
  };
  // This block is printed first, unchanged, and the added outputs follow it directly, so the help
  // reads as one text.
  for (const char* line : kLines) out << line << "\n";
  // Outputs added since; the text above stays word for word as users know it.
  static const char* const kAddedOutputs[] = {
      "More outputs, detected by -save (-s) from the filename:",
      "",
      "  .png, .svg   - picture of all profiles as the window's three views",
      "                 (1000 x 1000 pixels); the points of wrong curvature of",
      "                 every profile are listed on the console",
      "  .csv         - section report: one row of figures per profile (chord,",
      "                 angles, thickness, area, moments)",
      "  .step, .stp  - STEP AP214 file: every closed section and the blade lofted",
      "                 through them as a solid",
      "  .igs, .iges  - IGES file with the same content",
      "",
      "   strevo -o a.txt -s a.png -s a.csv -s a.step",
      "",
  };
  // Both arrays end with an empty string, so the help text closes with a blank line.
  for (const char* line : kAddedOutputs) out << line << "\n";
}

}  // namespace strevo
