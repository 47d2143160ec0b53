/*
 * Checks the verifier and challenge pair of a proof-key login, and the unpadded URL form of base64
 * beneath it.
 */
#include "engine/social/pkce.h"

#include <gtest/gtest.h>

namespace eng::social {
namespace {

TEST(Pkce, ChallengeIsTheBase64UrlSha256OfTheVerifier) {
  // The worked example of the proof-key standard.
  EXPECT_EQ(challengeOf("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Pkce, VerifiersAreFreshAndOfTheAllowedAlphabet) {
  const Pkce a = makePkce(), b = makePkce();
  EXPECT_NE(a.verifier, b.verifier);
  // 32 bytes are 256 bits, which at 6 bits a character need 43 characters without padding.
  EXPECT_EQ(a.verifier.size(), 43u);
  EXPECT_EQ(a.verifier.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
  EXPECT_EQ(a.challenge, challengeOf(a.verifier));
}

TEST(Pkce, Base64UrlHasNoPadding) {
  EXPECT_EQ(base64Url(""), "");
  EXPECT_EQ(base64Url("f"), "Zg");
  EXPECT_EQ(base64Url("fo"), "Zm8");
  EXPECT_EQ(base64Url("foo"), "Zm9v");
  // The bits split into 62, 63 and 60, which are '-', '_' and '8'.
  EXPECT_EQ(base64Url("\xfb\xff"), "-_8");
}

}  // namespace
}  // namespace eng::social
