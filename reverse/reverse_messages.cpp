/*
 * Builds the bilingual texts that reverse engineering reports or throws, each a Russian window
 * text and an English console text. The two iteration messages put a separator line before the
 * English text. The three CommandError factories share ProfileFailure, which prefixes both texts
 * with the failing profile's number.
 */
#include "reverse/reverse_messages.h"

namespace strevo {

namespace {

constexpr const char* kConsoleSeparator = "----------\n";

std::string Number(int value) {
  return std::to_string(value);
}

// "... в 3-м профиле: ..." and "... of profile number 3: ...".
CommandError ProfileFailure(int profile, const std::string& ru, const std::string& en) {
  return CommandError(
      {"Ошибка при реверс инжиниринге " + Number(profile) + "-го профиля: " + ru,
       "Error during reverse-engineering of profile number " + Number(profile) + ": " + en});
}

}  // namespace

// The 100 here is fixed text; the limit itself is enforced by the calling iteration.
Message HonestIterationMessage(int station) {
  const std::string i = Number(station);
  return {"Ошибка при реверс инжиниринге: число итераций превысило 100 на " + i + "-й точке",
          kConsoleSeparator +
              ("Error during reverse-engineering: number of iterations exceeds 100 on " + i +
               " point")};
}

// The 500 in this text matches kPassLimit in spline_mean_line.cpp.
Message SplineIterationMessage(int index, bool suction_side) {
  const std::string i = Number(index);
  const std::string ru = "Ошибка при реверс инжиниринге: число итераций превысило 500 на " + i +
                         (suction_side ? "-й точке спинки" : "-й точке корытца");
  const std::string en =
      "Error during reverse-engineering: number of iterations exceeds 500 on " + i +
      (suction_side ? " point of suction side (spinka)" : " point of pressure side (koritse)");
  return {ru, kConsoleSeparator + en};
}

// The stage's window text becomes the Russian part and its ConsoleText() the English part, both
// behind the profile prefix.
CommandError ReverseFaultError(int profile, const Message& stage) {
  return ProfileFailure(profile, stage.window, stage.ConsoleText());
}

CommandError ShortSideError(int profile, bool suction_side, int kept_points) {
  const std::string n = Number(kept_points);
  return ProfileFailure(profile,
                        std::string(suction_side ? "на спинке" : "на корытце") +
                            " оставлено точек: " + n + ", а для средней линии нужно не меньше 3.",
                        std::string(suction_side ? "the suction side" : "the pressure side") +
                            " keeps " + n + " points, but the mean line needs at least 3.");
}

// The field text is quoted exactly as given, with no trimming.
CommandError ShareFieldError(int profile, const std::string& text) {
  return ProfileFailure(profile, "в поле доли сплайна не число: \"" + text + "\".",
                        "the spline share field holds no number: \"" + text + "\".");
}

}  // namespace strevo
