/*
 * Builds the two-language Messages that commands report on failure: one for whatever exception is
 * being handled, one for running out of memory while reading, and CommandErrors for malformed or
 * truncated files. Each file message names the file without its folder, through FileNameOnly, and
 * pairs a Russian sentence with an English one in that order.
 */
#include "table/command_error.h"

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <string_view>

namespace strevo {

Message MessageForCurrentException() {
  try {
    // Rethrowing the active exception lets the catch clauses sort it; CommandError must come
    // before std::exception since it derives from std::runtime_error. Without an active exception
    // this throw calls std::terminate.
    throw;
  } catch (const CommandError& error) {
    return error.message();
  } catch (const std::bad_alloc&) {
    return {"Недостаточно памяти для выполнения команды",
            "Not enough memory to carry out the command"};
  } catch (const std::exception& error) {
    return {std::string("Ошибка: ") + error.what(), std::string("Error: ") + error.what()};
  } catch (...) {
    return {"Неизвестная ошибка", "Unknown error"};
  }
}

Message NotEnoughMemoryToRead(const std::string& path) {
  const std::string name = FileNameOnly(path);
  return {"Недостаточно памяти для чтения файла \"" + name + "\"",
          "Not enough memory to read \"" + name + "\""};
}

std::string FileNameOnly(const std::string& path) {
  // For "data/a.txt" this gives "a.txt"; a path ending in a separator gives an empty name.
  return std::filesystem::path(path).filename().string();
}

namespace {

// Joins the pieces of a sentence (appending avoids a false -Wrestrict of GCC 12).
std::string Sentence(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const auto piece : pieces) text += piece;
  return text;
}

}  // namespace

CommandError ReadError(const std::string& path, int line, const std::string& expected_en,
                       const std::string& expected_ru, const std::string& found) {
  const std::string name = FileNameOnly(path);
  const std::string number = std::to_string(line);
  // `found` is quoted exactly as given, without shortening or escaping.
  return CommandError({Sentence({"Файл \"", name, "\", строка ", number, ": ожидалось ",
                                 expected_ru, ", найдено \"", found, "\""}),
                       Sentence({"File \"", name, "\", line ", number, ": expected ", expected_en,
                                 ", found \"", found, "\""})});
}

CommandError EarlyEndError(const std::string& path, int line, const std::string& expected_en,
                           const std::string& expected_ru) {
  const std::string name = FileNameOnly(path);
  const std::string number = std::to_string(line);
  return CommandError(
      {Sentence(
           {"Файл \"", name, "\" кончается на строке ", number, ", а ожидалось ", expected_ru}),
       Sentence({"File \"", name, "\" ends at line ", number, ", but expected ", expected_en})});
}

}  // namespace strevo
