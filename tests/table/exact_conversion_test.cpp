// The fast conversions must give the C library's results bit for bit, not
// merely close ones: every case is compared with strtold or snprintf.
#include <gtest/gtest.h>
#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "fuzz/exact_conversion_check.h"
#include "table/cell_number.h"
#include "table/exact_decimal_parse.h"
#include "table/exact_fixed_format.h"
#include "table/fixed_point_text.h"

namespace strevo {
namespace {

// The library's references read and write "." whatever the user's locale.
class ExactConversion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    c_locale_ = newlocale(LC_ALL_MASK, "C", nullptr);
    previous_ = uselocale(c_locale_);
  }
  static void TearDownTestSuite() {
    uselocale(previous_);
    freelocale(c_locale_);
  }

 private:
  static locale_t c_locale_;
  static locale_t previous_;
};

locale_t ExactConversion::c_locale_;
locale_t ExactConversion::previous_;

std::optional<long double> FastParse(const std::string& text, char point) {
  long double value = 0;
  if (!ExactDecimalParse(text, point, value)) return std::nullopt;
  return value;
}

bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

long double Strtold(const std::string& text) {
  return std::strtold(text.c_str(), nullptr);
}

// The fast path, when it takes the text, and the cell conversion as a whole
// against strtold. Returns whether the fast path took the text.
bool ExpectParsesAsStrtold(const std::string& text) {
  const long double expected = Strtold(text);
  const auto fast = FastParse(text, '.');
  if (fast) {
    EXPECT_TRUE(SameBits(*fast, expected)) << text;
  }
  // The cell conversion refuses what overflows or underflows; all else is strtold's.
  const auto cell = CellToNumber(text, '.');
  if (cell) {
    EXPECT_TRUE(SameBits(*cell, expected)) << text;
  }
  if (std::isnormal(expected) || fast) {
    EXPECT_TRUE(cell.has_value()) << text;
  }
  return fast.has_value();
}

std::string Printf(int width, int decimals, long double value) {
  char buffer[6000];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, value);
  return buffer;
}

void ExpectFixedAsPrintf(long double value, int width, int decimals) {
  EXPECT_EQ(FormatFixed(value, width, decimals), Printf(width, decimals, value))
      << std::hexfloat << value << " " << width << ":" << decimals;
}

// Returns whether the fast path took the value.
bool ExpectGeneral15AsPrintf(long double value) {
  char fast[kGeneral15BufferSize];
  const size_t length = FormatExactGeneral15(value, fast);
  if (length == 0) return false;
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.15Lg", value);
  EXPECT_EQ(std::string(fast, length), expected) << std::hexfloat << value;
  return true;
}

// "-12.345" for -12345 units of 0.001.
std::string ThreeDecimalText(long long units) {
  const unsigned long long magnitude = units < 0 ? 0ULL - units : units;
  char text[32];
  std::snprintf(text, sizeof text, "%s%llu.%03llu", units < 0 ? "-" : "", magnitude / 1000,
                magnitude % 1000);
  return text;
}

TEST_F(ExactConversion, EveryThreeDecimalValueOfADenseRange) {
  // -2000.000 ... 2000.000 as files hold them: read under either separator,
  // and (every 7th) written back as cell text and with 3 and 6 decimals.
  for (long long units = -2000000; units <= 2000000; ++units) {
    const std::string text = ThreeDecimalText(units);
    const long double expected = Strtold(text);
    const auto parsed = FastParse(text, '.');
    ASSERT_TRUE(parsed && SameBits(*parsed, expected)) << text;
    std::string comma = text;
    comma[comma.find('.')] = ',';
    const auto with_comma = FastParse(comma, ',');
    ASSERT_TRUE(with_comma && SameBits(*with_comma, expected)) << comma;
    if (units % 7 == 0) {
      ExpectFixedAsPrintf(expected, 10, 3);
      ExpectFixedAsPrintf(expected, 15, 6);
      if (units != 0) {
        EXPECT_TRUE(ExpectGeneral15AsPrintf(expected)) << text;
      }
    }
  }
}

TEST_F(ExactConversion, RandomDecimalsOfOneToTwentyTwoDigitsWithExponents) {
  std::mt19937_64 random(20261212);
  int fast = 0;
  constexpr int kCases = 300000;
  for (int i = 0; i < kCases; ++i) {
    const int digits = 1 + static_cast<int>(random() % 22);
    std::string text = random() % 2 ? "-" : "";
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 81) - 40);
    fast += ExpectParsesAsStrtold(text);
  }
  EXPECT_GT(fast, kCases / 2);  // most such texts take the fast path
}

TEST_F(ExactConversion, ParserEdgeCases) {
  const char* texts[] = {
      "0",
      "-0",
      "+0",
      "0.0",
      "-0.000",
      "0e5",
      "-0e-27",
      "00000000000000000000000001",
      "1e27",
      "1e28",
      "1e-27",
      "1e-28",
      "9999999999999999999",
      "9999999999999999999e27",
      "9999999999999999999e-27",
      "18446744073709551615",
      "18446744073709551616",
      "12345678901234567890",
      "1234567890123456789",
      "0.1234567890123456789",
      "0.00000000000000000000000000001",
      "1.18973149535723176502e+4932",
      "1e4933",
      "1e-4951",
      "3.6451995318824746025e-4951",
      "1e-4940",
      "9223372036854775809e1",
      "9223372036854775807",
      "0.1",
      "0.2",
      "0.3",
      "0.7",
      "2.675",
      "1.0005",
      "99999.999",
      "  12.5\t",
      "5.",
      ".5",
  };
  for (const char* text : texts) ExpectParsesAsStrtold(text);
  // The reciprocal of a power of ten is not exact: 3 decimals divided, not multiplied.
  for (long long units = 1; units < 2000; ++units) {
    const std::string text = ThreeDecimalText(units);
    EXPECT_TRUE(ExpectParsesAsStrtold(text)) << text;
  }
}

TEST_F(ExactConversion, FixedFormatOfRandomValuesAtEveryPrecision) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    // Magnitudes from 2^-80 to 2^70: through the fast path and past its end.
    const long double significand = static_cast<long double>(random() | (1ULL << 63));
    const int exponent = static_cast<int>(random() % 151) - 80 - 63;
    long double value = std::ldexp(significand, exponent);
    if (random() % 2) value = -value;
    ExpectFixedAsPrintf(value, static_cast<int>(random() % 25), static_cast<int>(random() % 21));
  }
}

TEST_F(ExactConversion, FixedFormatOfTiesCarriesAndSpecialValues) {
  // Exact binary ties j / 2^(p+1) at p decimals round half to even, and their neighbours.
  for (int p = 0; p <= 9; ++p) {
    for (long long j = -20001; j <= 20001; j += 2) {
      const long double tie = std::ldexp(static_cast<long double>(j), -(p + 1));
      for (const long double value :
           {tie, std::nextafter(tie, -HUGE_VALL), std::nextafter(tie, HUGE_VALL)}) {
        ExpectFixedAsPrintf(value, 12, p);
      }
    }
  }
  // Next to powers of ten, where rounding carries into a new digit.
  for (int k = -20; k <= 19; ++k) {
    const long double power = std::pow(10.0L, k);
    for (const long double base : {power, 9.5L * power, 9.9995L * power, 0.5L * power}) {
      for (const long double value :
           {base, std::nextafter(base, 0.0L), std::nextafter(base, HUGE_VALL), -base}) {
        for (int p = 0; p <= 19; ++p) ExpectFixedAsPrintf(value, 10, p);
      }
    }
  }
  const long double specials[] = {
      0.0L,
      -0.0L,
      std::numeric_limits<long double>::denorm_min(),
      -std::numeric_limits<long double>::denorm_min(),
      LDBL_MIN,
      -LDBL_MIN,
      LDBL_MAX,
      -LDBL_MAX,
      HUGE_VALL,
      -HUGE_VALL,
      18446744073709551615.0L,
      18446744073709551616.0L,
      -0.0004L,
      -0.0005L,
  };
  for (const long double value : specials) {
    for (int p = 0; p <= 9; ++p) ExpectFixedAsPrintf(value, 15, p);
  }
}

TEST_F(ExactConversion, General15OfRandomValuesCarriesAndRangeEnds) {
  std::mt19937_64 random(15);
  int fast = 0;
  for (int i = 0; i < 200000; ++i) {
    const long double significand = static_cast<long double>(random() | (1ULL << 63));
    // 2^-20 .. 2^52: both ends of fixed notation and beyond.
    const int exponent = static_cast<int>(random() % 73) - 20 - 63;
    const long double value = std::ldexp(significand, exponent);
    fast += ExpectGeneral15AsPrintf(random() % 2 ? -value : value);
  }
  EXPECT_GT(fast, 100000);
  for (int k = -6; k <= 16; ++k) {
    const long double power = std::pow(10.0L, k);
    for (const long double base : {power, 9.999999999999995L * power, 0.999999999999999949L * power,
                                   1.000000000000005L * power}) {
      for (const long double value :
           {base, std::nextafter(base, 0.0L), std::nextafter(base, HUGE_VALL)}) {
        ExpectGeneral15AsPrintf(value);
        ExpectGeneral15AsPrintf(-value);
      }
    }
  }
  char buffer[kGeneral15BufferSize];
  for (const long double value : {0.0L, -0.0L, 1e-5L, 1e15L, HUGE_VALL, LDBL_MIN}) {
    EXPECT_EQ(FormatExactGeneral15(value, buffer), 0u) << value;  // left to the library
  }
}

// Inputs on which the fuzz target once found a difference.
TEST_F(ExactConversion, FuzzFindingsAgree) {
  const auto folder =
      std::filesystem::path(STREVO_FIXTURES) / "fuzz_regressions" / "exact_conversion";
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(
        FastConversionsAgree(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        << entry.path();
  }
}

}  // namespace
}  // namespace strevo
