#pragma once
// One notice on the freedesktop notification service (libnotify), at once.
#include <string>

namespace eng {

bool showDesktopNotice(const std::string& title, const std::string& message, const std::string& icon,
                       std::string& error);

}  // namespace eng
