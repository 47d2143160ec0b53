/*
 * Turns the option's text into one number of seconds and sets both engine timeouts from it;
 * without the option they are left untouched.
 */
#include "online/net_timeout.h"

#include <charconv>
#include <cmath>

#include "engine/net/http.h"

bool ApplyNetTimeout(const eng::App& app, std::string& error) {
  const auto text = app.options().gameValue(kNetTimeoutOption);
  if (!text) return true;
  double seconds = 0.0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seconds);
  // from_chars stops at trailing text, so "5s" reads as 5 but fails the end check. It also accepts
  // "inf" and "nan".
  if (ec != std::errc() || end != text->data() + text->size() || !std::isfinite(seconds) || seconds <= 0.0 ||
      seconds > 3600.0) {
    error = std::string(kNetTimeoutOption) + ": '" + *text + "' is not a number of seconds from above 0 to 3600";
    return false;
  }
  eng::net::setTimeouts(seconds, seconds);
  return true;
}
