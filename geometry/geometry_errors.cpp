/*
 * Builds the errors that end a draw pass. Each error carries one Message with a Russian window
 * text and an English console text. The per-profile rejections go through ProfileFailure, which
 * puts the profile number in front of both texts and then adds the wording for the side or the
 * edge. The GCS, read and hang errors build their Message directly. The shown callers throw the
 * error they get back.
 */
#include "geometry/geometry_errors.h"

#include <string>

namespace strevo {

namespace {

std::string Number(int value) {
  return std::to_string(value);
}

// "Профиль 3: " / "Profile 3: ", the start of every rejection of one profile.
Message ProfilePrefix(int profile) {
  return {"Профиль " + Number(profile) + ": ", "Profile " + Number(profile) + ": "};
}

// The window text and the console text are each added to their own half of the prefix, so each
// language keeps its own sentence; profile 3 with window text "x" gives "Профиль 3: x".
CommandError ProfileFailure(int profile, const std::string& window, const std::string& console) {
  Message message = ProfilePrefix(profile);
  message.window += window;
  message.console += console;
  return CommandError(message);
}

// Any side other than Suction gets the pressure-side wording, and the phrase starts the clause
// that follows the profile prefix.
const char* SideLocative(ProfileSide side) {
  return side == ProfileSide::Suction ? "на спинке" : "на корытце";
}
const char* SideEnglish(ProfileSide side) {
  return side == ProfileSide::Suction ? "the suction side" : "the pressure side";
}

}  // namespace

CommandError GcsFieldError() {
  return CommandError(
      {"Не удалось прочитать число из поля ввода ГСК", "Cannot read number from GCS-field"});
}

CommandError ProfileReadError(int profile) {
  return CommandError({"Не удалось прочитать" + Number(profile) + "-й профиль",
                       "Cannot read profile number " + Number(profile)});
}

// `count` is the side's point count, shown as the number found.
CommandError TooFewPointsError(int profile, ProfileSide side, int count) {
  return ProfileFailure(
      profile,
      std::string(SideLocative(side)) + " меньше четырёх точек (найдено: " + Number(count) + ").",
      std::string(SideEnglish(side)) + " has fewer than four points (found: " + Number(count) +
          ").");
}

CommandError NoKeptPointError(int profile, ProfileSide side, ProfileEdge edge) {
  const bool leading = edge == ProfileEdge::Leading;
  return ProfileFailure(profile,
                        std::string(SideLocative(side)) + " нет точки вне зоны " +
                            (leading ? "входной" : "выходной") + " кромки.",
                        std::string("no point of ") + SideEnglish(side) + " lies clear of the " +
                            (leading ? "leading" : "trailing") + " edge zone.");
}

CommandError ShortKeptRangeError(int profile, ProfileSide side, int first, int last, int count) {
  // The indices are zero-based in the code but shown one-based: first 0 and last 5 of 8 points
  // read "kept points 1 to 6 of 8".
  const std::string from = Number(first + 1), to = Number(last + 1), of = Number(count);
  return ProfileFailure(
      profile,
      std::string(SideLocative(side)) + " слишком мало точек вне зон кромок (оставлены точки с " +
          from + " по " + to + " из " + of + ").",
      std::string("too few points of ") + SideEnglish(side) +
          " lie clear of the edge zones (kept points " + from + " to " + to + " of " + of + ").");
}

// The window text breaks its lines with \r and the console text with \n; both texts carry the
// iteration count and the profile number.
CommandError ClosingPointHangError(int profile, int iterations) {
  const std::string n = Number(iterations), k = Number(profile);
  return CommandError(
      {"Произошло зависание при поиске замыкающих точек сплайнов на кромках:\r"
       "Количество итераций: " +
           n + "\rНомер профиля: " + k + "\rПроцесс прерван.",
       "Crash occurred during searching for closing points splines on the leading edge\n"
       "Number of iterations" +
           n + "\nProfile number" + k + "\nProcess is interrupted."});
}

// `stage` gives the phrase for each language, such as {"при подготовке профиля", "while preparing
// the profile"}, and it goes after "ошибка вычислений" / "arithmetic error".
CommandError ArithmeticFaultError(int profile, const Message& stage) {
  return ProfileFailure(profile,
                        "ошибка вычислений " + stage.window +
                            " (деление на ноль или переполнение; возможно, совпадают соседние "
                            "точки).",
                        "arithmetic error " + stage.console +
                            " (division by zero or overflow; neighbouring points may coincide).");
}

// `cause` is spliced in and followed by a full stop, so it should carry no stop of its own.
CommandError DrawingScaleError(int profile, const Message& cause) {
  return ProfileFailure(profile, "отрисовка невозможна: " + cause.window + ".",
                        "cannot draw: " + cause.console + ".");
}

}  // namespace strevo
