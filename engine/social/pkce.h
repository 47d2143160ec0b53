#pragma once
// The proof key of an OAuth login from an installed application: a random verifier kept by the
// game and its SHA-256 challenge sent with the login page, so a code caught on the way back is
// useless to anyone but the game that asked for it.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::social {

struct Pkce {
  std::string verifier;   // 43 characters of base64url
  std::string challenge;  // base64url(SHA-256(verifier)), method "S256"
};

Pkce makePkce();
std::string challengeOf(std::string_view verifier);
// `bytes` random bytes from the system's generator as base64url without padding.
std::string randomToken(std::size_t bytes);
std::string base64Url(std::string_view bytes);

}  // namespace eng::social
