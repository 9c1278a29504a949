#pragma once

#include <string>
#include <vector>

#include "report/section_figures.h"

namespace strevo {

// The section report's column names, in their order.
const std::vector<std::string>& SectionReportColumns();

// One profile's figures as the report writes them, a text per column: reals
// with 12 significant digits and "." as the decimal point whatever the locale.
// The window's table shows the same texts.
std::vector<std::string> SectionReportCells(const SectionFigures& figures);

// The whole report: the header and one row per profile, comma-separated, LF line ends.
std::string FormatSectionReport(const std::vector<SectionFigures>& rows);

// One real as the report writes it.
std::string ReportNumber(long double value);

}  // namespace strevo
