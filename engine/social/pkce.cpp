/*
 * Makes the random texts and the challenge a login needs, all written as base64url so they can
 * stand in an address unescaped. makePkce() draws the verifier through randomToken() and hashes it
 * with challengeOf().
 */
#include "engine/social/pkce.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace eng::social {

std::string base64Url(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (unsigned char c : bytes) {
    // Old bits shifted off the top do no harm: only the lowest `count` are still to be written.
    bits = (bits << 8) | c;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += kAlphabet[(bits >> count) & 63];
    }
  }
  // Leftover bits are padded with zeros on the right: the single byte 0xFF gives "_w".
  if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
  return out;
}

std::string randomToken(std::size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  if (RAND_bytes(buffer.data(), int(buffer.size())) != 1) throw std::runtime_error("the system gave no random bytes");
  return base64Url({reinterpret_cast<const char*>(buffer.data()), buffer.size()});
}

std::string challengeOf(std::string_view verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  // Hashes the verifier's text, not the bytes it was made from.
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return base64Url({reinterpret_cast<const char*>(digest), sizeof digest});
}

Pkce makePkce() {
  Pkce pkce;
  pkce.verifier = randomToken(32);
  pkce.challenge = challengeOf(pkce.verifier);
  return pkce;
}

}  // namespace eng::social
