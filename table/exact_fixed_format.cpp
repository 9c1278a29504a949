#include "table/exact_fixed_format.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <optional>

namespace strevo {

namespace {

static_assert(LDBL_MANT_DIG == 64, "the fast path needs the 80-bit long double");

__extension__ typedef unsigned __int128 u128;  // a GCC and Clang type, not ISO C++

constexpr int kMaxDecimals = 19;  // 10^19 < 2^64

constexpr std::array<std::uint64_t, kMaxDecimals + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxDecimals + 1> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// A finite long double as (-1)^negative * significand * 2^exponent.
struct Binary {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

std::optional<Binary> Decompose(long double value) {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&value) + sizeof significand,
              sizeof sign_exponent);
  const int biased = sign_exponent & 0x7fff;
  const bool negative = (sign_exponent >> 15) != 0;
  if (biased == 0x7fff) return std::nullopt;                              // inf, nan
  if (biased == 0) return Binary{negative, significand, 1 - 16383 - 63};  // zero, subnormal
  if ((significand >> 63) == 0) return std::nullopt;  // unnormal: not made by arithmetic
  return Binary{negative, significand, biased - 16383 - 63};
}

// significand * 2^exponent * 10^power rounded to an integer, half to even on
// exact ties (the rounding printf does under round to nearest). Needs
// exponent <= 0; the product is exact in 128 bits.
u128 RoundScaled(std::uint64_t significand, int exponent, int power) {
  const u128 product = static_cast<u128>(significand) * kPowersOfTen[static_cast<size_t>(power)];
  const int shift = -exponent;
  if (shift == 0) return product;
  if (shift >= 128) {
    // Below 2^128 <= 2^(shift-1): a half at most, and only 2^127 can exceed it.
    const u128 half = static_cast<u128>(1) << 127;
    return shift == 128 && product > half ? 1 : 0;
  }
  u128 quotient = product >> shift;
  const u128 remainder = product & ((static_cast<u128>(1) << shift) - 1);
  const u128 half = static_cast<u128>(1) << (shift - 1);
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
  return quotient;
}

// "00" "01" ... "99": two digits per division.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the lowest `count` decimal digits of `value` ending just before `end`,
// with leading zeros; returns the first digit and leaves the rest in `value`.
char* WriteDigitsBackwards(std::uint64_t& value, int count, char* end) {
  for (; count >= 2; count -= 2) {
    const auto pair = static_cast<size_t>(value % 100) * 2;
    value /= 100;
    end -= 2;
    std::memcpy(end, &kDigitPairs[pair], 2);
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return end;
}

// Writes all decimal digits of `value` (at least one) ending just before `end`.
char* WriteDigitsBackwards(std::uint64_t value, char* end) {
  while (value >= 100) end = WriteDigitsBackwards(value, 2, end);
  if (value >= 10) return WriteDigitsBackwards(value, 2, end);
  *--end = static_cast<char>('0' + value);
  return end;
}

}  // namespace

bool AppendExactFixed(std::string& out, long double value, int width, int decimals) {
  if (decimals < 0 || decimals > kMaxDecimals) return false;
  const auto binary = Decompose(value);
  if (!binary || binary->exponent > 0) return false;
  const u128 scaled = RoundScaled(binary->significand, binary->exponent, decimals);
  if (scaled > UINT64_MAX) return false;

  // Padding, sign, at most 20 integer digits, the point, at most 19 decimals.
  char text[80];
  char* const end = text + sizeof text;
  auto units = static_cast<std::uint64_t>(scaled);
  char* first = end;
  if (decimals > 0) {
    first = WriteDigitsBackwards(units, decimals, first);
    *--first = '.';
  }
  first = WriteDigitsBackwards(units, first);
  // printf writes the sign of every negative value, also where it rounds to zero.
  if (binary->negative) *--first = '-';

  // Pad in place where there is room, so that the text is appended at once.
  const auto length = static_cast<int>(end - first);
  if (length < width) {
    const int padding = width - length;
    if (padding <= first - text) {
      first -= padding;
      std::memset(first, ' ', static_cast<size_t>(padding));
    } else {
      out.append(static_cast<size_t>(padding), ' ');
    }
  }
  out.append(first, end);
  return true;
}

std::size_t FormatExactGeneral15(long double value, char (&buffer)[kGeneral15BufferSize]) {
  constexpr int kDigits = 15;
  constexpr std::uint64_t kLeast = 100000000000000;   // 10^14
  constexpr std::uint64_t kBound = 1000000000000000;  // 10^15
  const auto binary = Decompose(value);
  if (!binary || binary->significand == 0 || binary->exponent > 0) return 0;

  // The decimal exponent X of the value rounded to 15 digits: first
  // floor(log2 * log10(2)) of the binary one (78913 / 2^18 ~ log10(2), the
  // shift rounding down), which is X or X - 1, then corrected by the rounded digits.
  const int bits = 64 - __builtin_clzll(binary->significand);
  int decimal_exponent = ((binary->exponent + bits - 1) * 78913) >> 18;
  std::uint64_t digits = 0;
  for (int attempt = 0;; ++attempt) {
    const int power = kDigits - 1 - decimal_exponent;
    if (attempt == 6 || power < 0 || power > kMaxDecimals) return 0;
    const u128 scaled = RoundScaled(binary->significand, binary->exponent, power);
    if (scaled >= kBound) {
      ++decimal_exponent;  // too few digits, or rounding carried into a new one
    } else if (scaled < kLeast) {
      --decimal_exponent;
    } else {
      digits = static_cast<std::uint64_t>(scaled);
      break;
    }
  }
  // "%g" uses fixed notation for -4 <= X < 15.
  if (decimal_exponent < -4 || decimal_exponent >= kDigits) return 0;

  char all[kDigits];
  WriteDigitsBackwards(digits, kDigits, all + kDigits);
  int used = kDigits;
  while (used > 1 && all[used - 1] == '0') --used;  // "%g" drops trailing zeros

  char* p = buffer;
  if (binary->negative) *p++ = '-';
  if (decimal_exponent >= 0) {
    const int integer_digits = decimal_exponent + 1;
    std::memcpy(p, all, static_cast<size_t>(integer_digits));
    p += integer_digits;
    if (used > integer_digits) {
      *p++ = '.';
      std::memcpy(p, all + integer_digits, static_cast<size_t>(used - integer_digits));
      p += used - integer_digits;
    }
  } else {
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > decimal_exponent; --i) *p++ = '0';
    std::memcpy(p, all, static_cast<size_t>(used));
    p += used;
  }
  return static_cast<std::size_t>(p - buffer);
}

}  // namespace strevo
