/*
 * Tests how cell text and long double convert under a chosen decimal separator. Parsing accepts
 * only that separator, with sign, spaces around the number and an exponent, and refuses other
 * separators, non-finite text, overflow and malformed text. Writing uses general form with 15
 * significant digits and an upper-case E. Other tests cover round trips, the padding and rounding
 * of FormatFixed, and the separator taken from the locale.
 */
#include "table/cell_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table/fixed_point_text.h"

namespace strevo {
namespace {

struct ParseCase {
  const char* text;
  char separator;
  bool ok;
  long double value;
};

TEST(CellToNumber, AcceptsOnlyNumbersWithTheGivenSeparator) {
  const ParseCase cases[] = {
      {"0,5", ',', true, 0.5L},   {"0.5", '.', true, 0.5L},       {"1.5", ',', false, 0},
      {"1,5", '.', false, 0},     {" -2,5E3 ", ',', true, -2500}, {"+7", ',', true, 7},
      {",25", ',', true, 0.25L},  {"3,", ',', true, 3},           {"", ',', false, 0},
      {"---", ',', false, 0},     {"abc", ',', false, 0},         {"1,2,3", ',', false, 0},
      {"1e", '.', false, 0},      {"nan", '.', false, 0},         {"inf", '.', false, 0},
      {"1e99999", '.', false, 0}, {"12 3", '.', false, 0},        {"1.5e-3", '.', true, 0.0015L},
  };
  for (const auto& c : cases) {
    const auto value = CellToNumber(c.text, c.separator);
    EXPECT_EQ(value.has_value(), c.ok) << c.text;
    // Values are compared only for expected successes, so a wrong acceptance is reported once, by
    // the check above.
    if (value && c.ok) {
      EXPECT_EQ(*value, c.value) << c.text;
    }
  }
}

TEST(NumberToCell, WritesGeneralFormWithFifteenDigits) {
  const struct {
    long double value;
    const char* comma;
  } cases[] = {
      {0.5L, "0,5"},       {-12.25L, "-12,25"}, {100, "100"},
      {0.0001L, "0,0001"}, {0.00001L, "1E-5"},  {1e14L, "100000000000000"},
      {1e15L, "1E15"},     {-0.0L, "0"},        {1.0L / 3, "0,333333333333333"},
      {2.5e-7L, "2,5E-7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToCell(c.value, ','), c.comma);
    // The dotted expectation comes from the comma one, so every case checks both separators.
    std::string dotted = c.comma;
    for (char& ch : dotted) {
      if (ch == ',') ch = '.';
    }
    EXPECT_EQ(NumberToCell(c.value, '.'), dotted);
  }
}

TEST(NumberToCell, ReadsBackUnderEitherSeparator) {
  for (const char separator : {',', '.'}) {
    for (const long double value : {0.123456789012345L, -98765.4321L, 1e-9L, 3.0L}) {
      const auto back = CellToNumber(NumberToCell(value, separator), separator);
      ASSERT_TRUE(back.has_value());
      // The tolerance is relative to 15 digits: for -98765.4321 it is about 1e-9.
      EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(value),
                  1e-14 * std::fabs(static_cast<double>(value)));
    }
  }
}

TEST(FormatFixed, PadsAndRoundsAsPrintfDoes) {
  EXPECT_EQ(FormatFixed(0.12345L, 10, 3), "     0.123");
  EXPECT_EQ(FormatFixed(-1.5L, 6, 1), "  -1.5");
  // Too small a width only pads less; the digits are never cut.
  EXPECT_EQ(FormatFixed(123456789.0L, 5, 2), "123456789.00");
  EXPECT_EQ(FormatFixed(99999.999L, 10, 3), " 99999.999");
  // 1e300 has 301 integer digits; with the point and one decimal that makes 303 characters.
  EXPECT_EQ(FormatFixed(1e300L, 0, 1).size(), 303u);
  for (const long double value : {0.0005L, 0.0015L, 2.675L, -0.0004L, 1.0005L, 12345.6785L}) {
    char expected[64];
    // These values lie near decimal ties, so the expected text comes from snprintf on the same
    // binary value rather than from a literal.
    std::snprintf(expected, sizeof expected, "%12.3Lf", value);
    EXPECT_EQ(FormatFixed(value, 12, 3), expected);
  }
}

}  // namespace
}  // namespace strevo

namespace strevo {
namespace {

// The separator comes from the user's locale, and asking leaves the program's
// own numeric locale as it was.
TEST(LocaleDecimalSeparatorTest, FollowsTheUsersLocale) {
  // LC_ALL is saved here and restored at the end, so later tests see the environment they started
  // with.
  const char* saved = std::getenv("LC_ALL");
  const std::string previous = saved != nullptr ? saved : "";
  const struct {
    const char* locale;
    char separator;
  } cases[] = {{"C", '.'}, {"ru_RU.UTF-8", ','}};
  for (const auto& c : cases) {
    ::setenv("LC_ALL", c.locale, 1);
    // setlocale succeeds only for an installed locale; a missing one is reported and skipped.
    if (std::setlocale(LC_ALL, c.locale) == nullptr) {
      ADD_FAILURE() << c.locale << " is not installed (scripts/setup.sh generates it)";
      continue;
    }
    // With the program's locale back at "C", a ',' for ru_RU can only come from LC_ALL in the
    // environment.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(LocaleDecimalSeparator(), c.separator) << c.locale;
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  }
  saved != nullptr ? ::setenv("LC_ALL", previous.c_str(), 1) : ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace strevo
