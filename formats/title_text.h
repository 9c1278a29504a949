#pragma once

#include <string>
#include <string_view>

namespace strevo {

// A title line of a blade file as UTF-8 for display. Files written on Windows
// carry their text in Windows-1251, newer ones UTF-8: valid UTF-8 is kept,
// anything else is decoded as Windows-1251.
std::string TitleForDisplay(std::string_view raw);

}  // namespace strevo
