/*
 * Writes the reverse-engineering file during a draw pass. BeginPass latches whether the option is
 * on, truncates the file and writes whatever the opening appends; AddProfile writes one section
 * per outline; EndPass closes the file. Each text is written as soon as it is built, so the file
 * holds every completed section when a later one throws.
 */
#include "reverse/reverse_engineering_sink.h"

#include "table/command_error.h"

namespace strevo {

namespace {

CommandError FileError(const std::string& path, const char* ru, const char* en) {
  return CommandError(
      {std::string(ru) + " \"" + path + "\"", std::string(en) + " \"" + path + "\""});
}

}  // namespace

std::string ReverseFilePath(const WindowState& state) {
  return state.temp_folder + kReverseFileName;
}

void ReverseEngineeringSink::BeginPass(int first_profile, int last_profile) {
  // AddProfile and EndPass test this latched value, so switching the option during a pass changes
  // nothing.
  active_ = state_.reverse_engineering.checked;
  if (!active_) return;
  buffer_.clear();
  sections_.AppendOpening(buffer_, first_profile, last_profile);
  path_ = ReverseFilePath(state_);
  // Closing and clearing first lets a stream left open or failed by an earlier pass open again.
  file_.close();
  file_.clear();
  file_.open(path_, std::ios::binary | std::ios::trunc);
  if (!file_) throw FileError(path_, "Не удалось создать файл", "Cannot create file");
  Write(buffer_);
}

void ReverseEngineeringSink::AddProfile(const ProfileOutline& outline) {
  if (!active_) return;
  buffer_.clear();
  sections_.AppendSection(buffer_, outline);
  Write(buffer_);
}

void ReverseEngineeringSink::Write(const std::string& text) {
  file_.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file_) throw FileError(path_, "Не удалось записать файл", "Cannot write file");
}

void ReverseEngineeringSink::EndPass(bool) {
  // Closing flushes the stream, so a write error can still surface here.
  if (!active_ || !file_.is_open()) return;
  file_.close();
  if (!file_) throw FileError(path_, "Не удалось записать файл", "Cannot write file");
}

}  // namespace strevo
