/*
 * Builds the errors raised when one profile's section report cannot be computed. Each public
 * function passes a fixed reason, first for the window and then for the console, to ReportFailure,
 * which prefixes both with the profile number. For example, ZeroAreaError(7) gives the console
 * text "Profile 7: no section report: the outline encloses no area."
 */
#include "report/report_errors.h"

#include <string>

namespace strevo {

namespace {

CommandError ReportFailure(int profile, const std::string& window, const std::string& console) {
  const std::string n = std::to_string(profile);
  return CommandError({"Профиль " + n + ": отчёт по сечению не составлен: " + window,
                       "Profile " + n + ": no section report: " + console});
}

}  // namespace

CommandError ZeroAreaError(int profile) {
  return ReportFailure(profile, "контур профиля не охватывает площади.",
                       "the outline encloses no area.");
}

CommandError CoincidentEdgeCentresError(int profile) {
  return ReportFailure(profile, "центры входной и выходной кромок совпадают.",
                       "the leading and trailing edge centres coincide.");
}

CommandError OpposedSidesError(int profile) {
  return ReportFailure(profile, "спинка и корытце сходятся на кромке навстречу друг другу.",
                       "the suction and pressure sides meet an edge head-on.");
}

CommandError UndefinedFigureError(int profile) {
  return ReportFailure(profile, "величины сечения не определены (вырожденный контур).",
                       "the figures are undefined (degenerate outline).");
}

}  // namespace strevo
