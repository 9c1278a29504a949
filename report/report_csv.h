#pragma once

#include <string>
#include <vector>

#include "report/section_figures.h"

namespace strevo {

// The header line of the section report, without its line end.
extern const char* const kSectionReportHeader;

// The whole report: the header and one row per profile, comma-separated,
// "." as the decimal point whatever the locale, LF line ends; reals with 12
// significant digits.
std::string FormatSectionReport(const std::vector<SectionFigures>& rows);

// One real as the report writes it (also for the window's table).
std::string ReportNumber(long double value);

}  // namespace strevo
