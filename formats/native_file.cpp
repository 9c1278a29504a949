#include "formats/native_file.h"

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/fixed_point_text.h"
#include "table/table_layout.h"

namespace strevo {

namespace {

constexpr const char* kVersion1 = "Strevolan_file_version_1";
constexpr const char* kVersion2 = "Strevolan_file_version_2";
constexpr const char* kVersion25 = "Strevolan_file_version_2.5";
constexpr const char* kReverseHeaders[] = {
    "#Strevo_reverse_engineering_file_version_2", "#Strevo_reverse_engineering_file_version_2.1",
    "#Strevo_reverse_engineering_file_version_2.2", "#Strevo_reverse_engineering_file_version_1"};

constexpr long double kEmptyMark = 99999.999L;

// A value within 0.0001 of 99999.999 stands for an empty cell.
std::string CellFromFileValue(long double value, char separator) {
  // The comparison uses a tolerance because the value comes from decimal text: 99999.9991 still
  // reads as empty, while 99999.998 does not.
  if (std::fabs(value - kEmptyMark) <= 0.0001L) return {};
  return NumberToCell(value, separator);
}

// Line 2 of every version: integers, then angle, X, Y, Z.
struct HeaderFields {
  // One entry per integer setting, in the order of the line.
  std::vector<long long> integers;
  long double reals[4];
};

// The first blank-separated fields when the line holds at least the expected
// number of them (anything after them is a remark); otherwise fixed fields of
// 3 characters per integer and 10 per real, for files whose wide values ran
// into each other.
HeaderFields ParseHeaderLine(const std::string& path, const std::optional<std::string>& settings,
                             size_t integer_count) {
  const std::string line = settings.value_or(std::string());
  std::istringstream words(line);
  std::vector<std::string> fields;
  // At most count + 5 words are collected, so a long remark after the values is never split in
  // full.
  for (std::string word; fields.size() <= integer_count + 4 && words >> word;) {
    fields.push_back(word);
  }
  // Version 2 needs 3 + 4 = 7 fields. "0 1 3 0.000 10.000 20.000 30.000 note" keeps its first 7
  // words, while a line whose reals ran together has fewer words and is cut by columns.
  if (fields.size() >= integer_count + 4) {
    fields.resize(integer_count + 4);
  } else {
    fields.clear();
    size_t pos = 0;
    // With 3 integers the fields start at columns 0, 3, 6, 9, 19, 29 and 39. A field past the end
    // of the line is empty.
    for (size_t i = 0; i < integer_count + 4; ++i) {
      const size_t width = i < integer_count ? 3 : 10;
      std::string field = pos < line.size() ? line.substr(pos, width) : std::string();
      pos += width;
      const size_t first = field.find_first_not_of(" \t\r");
      field = first == std::string::npos ? std::string() : field.substr(first);
      while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
      fields.push_back(field);
    }
  }
  HeaderFields header;
  for (size_t i = 0; i < fields.size(); ++i) {
    const bool integer = i < integer_count;
    const auto value = ParseFileNumber(fields[i]);
    // An integer field must hold no point or exponent and stay below 1e9 in size, so "2.0" or
    // "1e3" is refused before the cast below.
    const bool ok = value && (!integer || (fields[i].find_first_of(".eE") == std::string::npos &&
                                           std::fabs(*value) < 1e9L));
    if (!ok) {
      if (!settings) throw EarlyEndError(path, 1, "the settings line", "строка параметров");
      throw ReadError(path, 2, integer ? "an integer setting" : "a coordinate-system number",
                      integer ? "целое число" : "число системы координат", fields[i]);
    }
    if (integer) {
      header.integers.push_back(static_cast<long long>(*value));
    } else {
      header.reals[i - integer_count] = *value;
    }
  }
  return header;
}

void CheckProfileCount(TextStream& numbers, long long count, size_t values_per_profile) {
  // Every value needs at least two characters (a digit and a separator).
  if (count < 0 || static_cast<unsigned long long>(count) * values_per_profile * 2 >
                       numbers.RemainingBytes() + 2) {
    throw ReadError(numbers.Path(), 2, "a profile count the file can hold",
                    "число профилей, которое может быть в файле", std::to_string(count));
  }
}

// Rows of `width` values into grid rows 9, 10, ... until the end of the file.
void ReadPointRows(TextStream& numbers, ProfileTable& table, int width, char separator) {
  // Each row takes exactly `width` values, and whatever follows them on the line is skipped. Rows
  // are read until the stream ends.
  for (int row = ProfileTable::kFirstPointRow; !numbers.AtEnd(); ++row) {
    for (int col = 1; col <= width; ++col) {
      const long double value = numbers.ReadReal("a point value", "значение точки");
      table.SetCell(col, row, CellFromFileValue(value, separator));
    }
    numbers.SkipRestOfLine();
  }
}

void ReadSharedXBody(TextStream& numbers, const HeaderFields& header, size_t first_integer,
                     char separator, NativeFileContent& content) {
  // integers[first_integer] is the suction-first flag, and only the value 1 sets it. The integer
  // after it is the profile count.
  const long long n = header.integers[first_integer + 1];
  CheckProfileCount(numbers, n, 7);
  const int count = static_cast<int>(n);
  const bool suction_first = header.integers[first_integer] == 1;
  content.viro_layout = false;
  content.suction_first = suction_first;
  content.profile_count = count;
  SetUpSharedX(content.table, count, suction_first);
  // Profile i's parameters go to column 2i. The point rows that follow have 2·count + 1 values,
  // for example 5 for 2 profiles.
  for (int row = kRowH; row <= kRowYr; ++row) {
    for (int i = 1; i <= count; ++i) {
      const long double value = numbers.ReadReal("a profile parameter", "параметр профиля");
      content.table.SetCell(2 * i, row, CellFromFileValue(value, separator));
    }
    numbers.SkipRestOfLine();
  }
  ReadPointRows(numbers, content.table, 2 * count + 1, separator);
}

void ReadViroBody(TextStream& numbers, const HeaderFields& header, size_t first_integer,
                  char separator, NativeFileContent& content) {
  const long long n = header.integers[first_integer + 1];
  CheckProfileCount(numbers, n, 7);
  const int count = static_cast<int>(n);
  content.viro_layout = true;
  content.profile_count = count;
  SetUpViro(content.table, count);
  for (int row = kRowH; row <= kRowYr; ++row) {
    for (int i = 1; i <= count; ++i) {
      const long double value = numbers.ReadReal("a profile parameter", "параметр профиля");
      // VIRO gives each profile four columns: profile i's parameters go to column 4i − 2 (2, 6,
      // ...), and the point rows take 4·count + 1 values.
      content.table.SetCell(4 * i - 2, row, CellFromFileValue(value, separator));
    }
  }
  ReadPointRows(numbers, content.table, 4 * count + 1, separator);
}

// The text of a file already split into lines, for reading it as a stream.
std::string JoinedLines(const TextFile& file) {
  // A '\n' is added after every line, the last included, so each line ends where it did in the
  // file.
  std::string text;
  for (const std::string& line : file.lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace

// The whole line must match exactly, and the reverse-engineering headers are tried first.
NativeFileKind DetectNativeFileKind(const std::string& first_line) {
  for (const char* header : kReverseHeaders) {
    if (first_line == header) return NativeFileKind::Reverse;
  }
  if (first_line == kVersion25 || first_line == kVersion2 || first_line == kVersion1) {
    return NativeFileKind::Native;
  }
  return NativeFileKind::Unknown;
}

NativeFileContent ParseNativeFile(TextStream& stream, char separator) {
  // Only the start of the two header lines can matter; a huge line costs nothing.
  constexpr size_t kHeaderLimit = 1 << 16;
  std::string first;
  stream.ReadLine(first, kHeaderLimit);
  std::optional<std::string> settings(std::in_place);
  if (!stream.ReadLine(*settings, kHeaderLimit)) settings.reset();
  const std::string& path = stream.Path();
  NativeFileContent content;
  HeaderFields header;
  size_t next = 0;  // index of the first integer after the version's own fields
  // Version 2.5 has 5 integers: invert X, invert Y, VIRO flag, suction flag and count. Version 2
  // drops the two invert flags, and version 1 has only the suction flag and the count.
  if (first == kVersion25) {
    header = ParseHeaderLine(path, settings, 5);
    // Any value but 1 unchecks the box, as older writers relied on.
    content.invert_x = header.integers[0] == 1;
    content.invert_y = header.integers[1] == 1;
    next = 2;
  } else if (first == kVersion2) {
    header = ParseHeaderLine(path, settings, 3);
  } else if (first == kVersion1) {
    header = ParseHeaderLine(path, settings, 2);
  } else {
    throw CommandError(Message::Same("Не удалось открыть файл \"" + FileNameOnly(path) +
                                     "\" - неизвестная версия файла профилей"));
  }
  const char sep = separator;
  // The coordinate-system numbers are turned back into field text with the window's separator.
  content.gcs_angle = NumberToCell(header.reals[0], sep);
  content.gcs_x = NumberToCell(header.reals[1], sep);
  content.gcs_y = NumberToCell(header.reals[2], sep);
  content.gcs_z = NumberToCell(header.reals[3], sep);
  if (first == kVersion1) {
    ReadSharedXBody(stream, header, 0, separator, content);
  } else if (header.integers[next] == 1) {
    ReadViroBody(stream, header, next + 1, separator, content);
  } else {
    ReadSharedXBody(stream, header, next + 1, separator, content);
  }
  return content;
}

NativeFileContent ParseNativeFile(const TextFile& file, char separator) {
  // The lines are joined again so that both overloads share the streaming parser.
  TextStream stream(file.path, JoinedLines(file));
  return ParseNativeFile(stream, separator);
}

void ApplyNativeFile(WindowState& state, NativeFileContent content) {
  // The one allocation that grows with the file comes first: running out of
  // memory leaves the window as it was.
  ProfileSelector selector;
  selector.SetUp(content.profile_count);
  // Optional values left empty, namely the invert flags of versions 1 and 2 and the suction flag
  // of a VIRO file, keep the window's current boxes.
  if (content.invert_x) state.invert_x.checked = *content.invert_x;
  if (content.invert_y) state.invert_y.checked = *content.invert_y;
  SetViroLayout(state, content.viro_layout);
  if (content.suction_first) state.suction_first.checked = *content.suction_first;
  state.selector = std::move(selector);
  state.gcs_angle.text = std::move(content.gcs_angle);
  state.gcs_x.text = std::move(content.gcs_x);
  state.gcs_y.text = std::move(content.gcs_y);
  state.gcs_z.text = std::move(content.gcs_z);
  ReplaceTable(state, std::move(content.table));
}

namespace {

// Reads a coordinate-system edit field. Text that is not a number stops the save with a message
// naming the field in both languages.
long double FieldNumber(const EditField& field, const char* name_en, const char* name_ru,
                        char separator) {
  const auto value = CellToNumber(field.text, separator);
  if (!value) {
    throw CommandError(
        {std::string("Поле \"") + name_ru + "\" содержит не число: \"" + field.text + "\"",
         std::string("The field \"") + name_en + "\" holds no number: \"" + field.text + "\""});
  }
  return *value;
}

long double CellValue(const ProfileTable& table, int col, int row, char separator) {
  const std::string_view text = table.CellView(col, row);
  // An empty cell is written as the 99999.999 mark, which the reader turns back into an empty
  // cell.
  if (text.empty()) return kEmptyMark;
  const auto value = CellToNumber(text, separator);
  if (!value) {
    throw CommandError({"Ячейка (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") содержит не число: \"" + std::string(text) + "\"",
                        "Cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") holds no number: \"" + std::string(text) + "\""});
  }
  return *value;
}

// Fixed field of line 2 that always keeps one blank before its value.
void AppendHeaderField(std::string& out, long double value, int width, int decimals) {
  // With width 10 and 3 decimals, 12.5 becomes "    12.500". A text of 10 or more characters, such
  // as "123456.789", gets one leading blank so the reader can still split the line into words.
  const std::string text = FormatFixed(value, 0, decimals);
  if (static_cast<int>(text.size()) >= width) {
    out += ' ';
    out += text;
  } else {
    out.append(static_cast<size_t>(width) - text.size(), ' ');
    out += text;
  }
}

}  // namespace

void WriteNativeFile(const WindowState& state, const std::function<void(std::string_view)>& write) {
  const char sep = state.decimal_separator;
  const int n = state.ProfileCount();
  const bool viro = state.viro_layout.checked;
  std::string out = std::string(kVersion25) + "\r\n";
  AppendHeaderField(out, state.invert_x.checked ? 1 : 0, 3, 0);
  AppendHeaderField(out, state.invert_y.checked ? 1 : 0, 3, 0);
  AppendHeaderField(out, viro ? 1 : 0, 3, 0);
  AppendHeaderField(out, state.suction_first.checked ? 1 : 0, 3, 0);
  AppendHeaderField(out, n, 3, 0);
  AppendHeaderField(out, FieldNumber(state.gcs_angle, "Angle", "Угол", sep), 10, 3);
  AppendHeaderField(out, FieldNumber(state.gcs_x, "X", "X", sep), 10, 3);
  AppendHeaderField(out, FieldNumber(state.gcs_y, "Y", "Y", sep), 10, 3);
  AppendHeaderField(out, FieldNumber(state.gcs_z, "Z", "Z", sep), 10, 3);
  out += "\r\n";
  const ProfileTable& table = state.table;
  constexpr size_t kPiece = 1 << 16;
  // The buffer is handed out whenever it reaches 64 KiB, checked before each row, so it holds at
  // most about one piece plus one row.
  for (const int row : SavedRows(table)) {
    if (out.size() >= kPiece) {
      write(out);
      out.clear();
    }
    bool first = true;
    const auto append = [&](int col) {
      if (!first) out += ' ';
      first = false;
      AppendFixed(out, CellValue(table, col, row, sep), 10, 3);
    };
    // Parameter rows carry one value per profile, taken from its parameter column. Point rows
    // carry every column from 1 to ColumnCount() − 1.
    if (row <= kRowYr) {
      for (int i = 1; i <= n; ++i) append(ParameterColumn(state.Layout(), i));
    } else {
      for (int col = 1; col < table.ColumnCount(); ++col) append(col);
    }
    out += "\r\n";
  }
  write(out);
}

std::string FormatNativeFile(const WindowState& state) {
  std::string text;
  // The pieces are collected into one string for callers that need the whole text.
  WriteNativeFile(state, [&text](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace strevo
