/*
 * Cuts an address from left to right into scheme, authority and target, leaving at the first thing
 * it cannot accept with a message for the caller. The authority is then split into host and port,
 * and only characters from short lists get through in a host. A second entry point prepares an
 * address for the log by plain text cutting, with the same trimming but no parsing, so it takes
 * malformed addresses as well.
 */
#include "engine/net/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace eng::net {
namespace {

// The cast keeps UTF-8 bytes, negative where char is signed, from counting as controls.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

bool isSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isHostNameChar(char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '.' || c == '_'; }

bool isIpv6Char(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

UrlParse refuse(std::string error) { return {std::nullopt, std::move(error)}; }

// Stored addresses come back from servers and text files, so stray blanks or a line end around
// them are dropped the way a browser drops them.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpaceOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpaceOrControl(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

UrlParse parseUrl(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return refuse("the address is empty");
  // Blanks and controls at the ends are gone by now, so this one sits inside, where a line break
  // could split the request line.
  if (std::any_of(text.begin(), text.end(), isControl)) return refuse("the address contains a control character");

  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return refuse("the address has no http:// or https:// in front");
  Url url;
  url.scheme = std::string(text.substr(0, schemeEnd));
  std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  if (url.scheme == "http") {
    url.port = 80;
  } else if (url.scheme == "https") {
    url.port = 443;
  } else {
    return refuse(fmt::format("the scheme \"{}\" is not supported, only http and https", url.scheme));
  }

  const auto rest = text.substr(schemeEnd + 3);
  // A query can follow the host directly: with "host?x=1" the authority is "host" and the target
  // starts at the "?".
  const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  const auto authority = rest.substr(0, authorityEnd);
  if (authority.find('@') != std::string_view::npos) {
    return refuse("addresses with a user name or password in them are not supported");
  }

  std::string_view host;
  std::string_view afterHost;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return refuse("the IPv6 address has no closing ]");
    // For "[a:b]:81" the ] is at 4, so the host is "a:b" without its brackets and ":81" is left
    // for the port check.
    host = authority.substr(1, close - 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), isIpv6Char)) {
      return refuse(fmt::format("\"{}\" is not an IPv6 address", host));
    }
    afterHost = authority.substr(close + 1);
  } else {
    const auto colon = std::min(authority.find(':'), authority.size());
    host = authority.substr(0, colon);
    if (!std::all_of(host.begin(), host.end(), isHostNameChar)) {
      return refuse(fmt::format("\"{}\" is not a host name", host));
    }
    afterHost = authority.substr(colon);
  }
  // The host name character test accepts an empty name, so an authority such as ":80" is caught
  // here.
  if (host.empty()) return refuse("the address has no host");
  url.host = std::string(host);

  if (!afterHost.empty()) {
    if (afterHost.front() != ':') return refuse(fmt::format("unexpected \"{}\" after the host", afterHost));
    const auto digits = afterHost.substr(1);
    int port = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first non-digit, so "80a" is refused because end falls short, and
    // "99999999999" because ec reports the overflow.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) {
      return refuse(fmt::format("the port \"{}\" is not a number from 1 to 65535", digits));
    }
    url.port = port;
  }

  // The fragment only means something to the page that holds the link; servers never see it.
  auto target = rest.substr(authorityEnd);
  target = target.substr(0, target.find('#'));
  // The request line needs a path: an empty target becomes "/" and "?x=1" becomes "/?x=1".
  if (!target.starts_with('/')) url.target.push_back('/');
  url.target += target;
  return {std::move(url), {}};
}

std::string loggableUrl(std::string_view text) {
  text = trimmed(text);
  text = text.substr(0, text.find('#'));
  const auto queryStart = text.find('?');
  if (queryStart == std::string_view::npos) return std::string(text);

  std::string out(text.substr(0, queryStart + 1));
  const auto query = text.substr(queryStart + 1);
  for (std::size_t start = 0;;) {
    const auto end = query.find('&', start);
    const auto piece = query.substr(start, end == std::string_view::npos ? end : end - start);
    const auto equals = piece.find('=');
    // "/p?user=bob&x" comes out as "/p?user=…&x"; a piece without "=" is kept whole.
    out += piece.substr(0, equals);
    if (equals != std::string_view::npos) out += "=…";
    if (end == std::string_view::npos) break;
    out += '&';
    start = end + 1;
  }
  return out;
}

}  // namespace eng::net
