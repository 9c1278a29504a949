/*
 * Builds the text of the reverse-engineering file for the sink, one profile at a time.
 * AppendOpening resets the per-pass state (the method, the profile range, the header flag, the
 * intersection and the last parameters) and appends nothing. AppendSection computes the profile
 * with options read from the window, appends the header on its first call and then the profile's
 * section. last_ keeps the parameters for the drawing and is cleared whenever computing or writing
 * fails.
 */
#include "reverse/reverse_file_sections.h"

#include "reverse/reverse_file_writer.h"
#include "reverse/reverse_messages.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"

namespace strevo {

namespace {

constexpr long double kLeastShare = 0.01L;
constexpr long double kMostShare = 0.99L;

// A coordinate-system field as the draw pass reads it.
long double GcsField(const EditField& field, char separator) {
  // Read only for the spline header; an unreadable field ends the pass even when the global system
  // is off.
  const auto value = CellToNumber(field.text, separator);
  if (!value) {
    throw CommandError(
        {"Не удалось прочитать число из поля ввода ГСК", "Cannot read number from GCS-field"});
  }
  return *value;
}

// The height cell of profile k as the table holds it (without the GCS offset).
long double HeightCell(const WindowState& state, int profile) {
  // The column follows the window's current layout.
  const int col = ParameterColumn(state.Layout(), profile);
  const std::string text = state.table.Cell(col, kRowH);
  const auto value = CellToNumber(text, state.decimal_separator);
  if (!value) {
    const std::string k = std::to_string(profile);
    throw CommandError({"Не удалось прочитать высоту h " + k + "-го профиля: \"" + text + "\"",
                        "Cannot read the height h of profile number " + k + ": \"" + text + "\""});
  }
  return *value;
}

}  // namespace

void ReverseFileSections::AppendOpening(std::string&, int first_profile, int last_profile) {
  // The method is latched once per pass, so every section of one file uses the same method.
  spline_ = state_.mean_line_spline.checked;
  first_ = first_profile;
  last_profile_ = last_profile;
  header_written_ = false;
  // The honest method's intersection starts anew with each pass.
  intersection_ = {};
  last_.reset();
}

ReverseOptions ReverseFileSections::ReadOptions(int profile) {
  ReverseOptions options;
  options.spline = spline_;
  options.spline_options.cubic = state_.cubic_spline.checked;
  options.spline_options.approximate = state_.tangent_spline.checked;
  // The share is used, and so read, only by the cubic spline through the
  // tangent intersection; it is kept within 0.01 .. 0.99 and shown as used.
  if (spline_ && options.spline_options.cubic && options.spline_options.approximate) {
    const auto share = CellToNumber(state_.share.text, state_.decimal_separator);
    if (!share) throw ShareFieldError(profile, state_.share.text);
    long double p = *share;
    if (p < kLeastShare) p = kLeastShare;
    if (p > kMostShare) p = kMostShare;
    state_.share.text = NumberToCell(p, state_.decimal_separator);
    options.spline_options.share = p;
  }
  return options;
}

const ReverseParameters& ReverseFileSections::Compute(const ProfileOutline& outline) {
  // Cleared first so that a throw leaves no parameters of an earlier profile behind.
  last_.reset();
  last_ = ComputeReverseParameters(outline, ReadOptions(outline.profile_number), intersection_,
                                   reporter_);
  return *last_;
}

void ReverseFileSections::AppendSection(std::string& out, const ProfileOutline& outline) {
  const ReverseParameters& parameters = Compute(outline);
  try {
    if (!header_written_) AppendHeader(out, outline);
    WriteReverseProfile(out, parameters);
  } catch (...) {
    // A failed header or section also drops this profile's parameters from the drawing before the
    // error goes on.
    last_.reset();
    throw;
  }
}

void ReverseFileSections::AppendHeader(std::string& out, const ProfileOutline& first) {
  ReverseFileHeader header;
  header.spline = spline_;
  // Profiles 3 .. 7 give a count of 5.
  header.profile_count = last_profile_ - first_ + 1;
  if (spline_) {
    header.cubic = state_.cubic_spline.checked;
    header.viro_layout = state_.viro_layout.checked;
    // The first height comes from the outline, the others from table cells. The middle profile is
    // the integer mean, so 3 .. 7 gives 5 and 3 .. 6 gives 4.
    header.section_heights = {first.section_height,
                              HeightCell(state_, (first_ + last_profile_) / 2),
                              HeightCell(state_, last_profile_)};
    const char separator = state_.decimal_separator;
    header.gcs_on = state_.global_system.checked;
    header.gcs_angle_degrees = GcsField(state_.gcs_angle, separator);
    header.gcs_x = GcsField(state_.gcs_x, separator);
    header.gcs_y = GcsField(state_.gcs_y, separator);
    header.gcs_z = GcsField(state_.gcs_z, separator);
    header.invert_x = state_.invert_x.checked;
    header.invert_y = state_.invert_y.checked;
  }
  WriteReverseHeader(out, header);
  // Set only after the header text is appended, so a throw while building it leaves the flag
  // false.
  header_written_ = true;
}

}  // namespace strevo
