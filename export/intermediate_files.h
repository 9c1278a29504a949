#pragma once

#include <string>
#include <string_view>

namespace strevo {

// The files the draw pass leaves in the temporary folder for the export.
inline constexpr const char* kTurboGridTemp = "tg_temp.tmp";
inline constexpr const char* kApdlTemp = "apdl.tmp";
inline constexpr const char* kSuctionSurfaceTemp = "nums_tmp.tmp";
inline constexpr const char* kPressureSurfaceTemp = "nump_tmp.tmp";
inline constexpr const char* kReverseTemp = "sr_tmp.tmp";

// `name` inside `folder`; an empty folder means the current directory.
std::string IntermediatePath(std::string_view folder, std::string_view name);

}  // namespace strevo
