// Secure addresses: the server's certificate is checked against the system's trusted ones.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/net/http.h"
#include "local_server.h"

namespace eng::net {
namespace {

using testing::awaitDone;
using testing::LocalServer;

// A fresh self-signed certificate for 127.0.0.1, trusted by nobody until a test says so.
struct SelfSigned {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> cert{X509_new(), &X509_free};

  SelfSigned() {
    // Versions count from zero, so 2 means X.509 v3, the version that allows the extension added
    // below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from a minute ago until an hour from now; the early start avoids a certificate that is
    // not yet valid when it is checked.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    auto* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate its own root.
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    // An address is matched against an IP entry here, so trusting the certificate would not be
    // enough without it.
    auto* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(cert.get(), altName, -1);
    // X509_add_ext stores a copy, so the original still has to be freed.
    X509_EXTENSION_free(altName);
    // Must come last: the signature covers all the fields set above.
    X509_sign(cert.get(), key.get(), EVP_sha256());
  }

  void writePem(const std::filesystem::path& path) const {
    // Closing at the end of the scope flushes the file, so it is complete before a request reads
    // it.
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), &std::fclose);
    PEM_write_X509(file.get(), cert.get());
  }
};

class HttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local_.server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello over tls", "text/plain");
    });
    local_.start();
  }

  void TearDown() override {
    shutdown();
    ::unsetenv("SSL_CERT_FILE");
    // Does nothing when the file was never written, as in the untrusted case.
    std::filesystem::remove(trustFile_);
  }

  SelfSigned identity_;
  // The process id keeps test runs going on at the same time from sharing a file.
  std::filesystem::path trustFile_ =
      std::filesystem::temp_directory_path() / ("velloran-net-trust-" + std::to_string(::getpid()) + ".pem");
  // Declared after identity_, whose certificate and key must exist when the server is built.
  LocalServer local_{std::make_unique<httplib::SSLServer>(identity_.cert.get(), identity_.key.get())};
};

TEST_F(HttpsTest, UntrustedCertificateIsRefused) {
  auto request = get(local_.url("/hello"));
  awaitDone(request);

  EXPECT_EQ(request->state(), RequestState::failed);
  // The connection fails during the TLS handshake, before any HTTP status can arrive.
  EXPECT_EQ(request->status(), 0);
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpsTest, CertificateFromTheTrustedStoreIsAccepted) {
  identity_.writePem(trustFile_);
  // OpenSSL reads the system store's location from here; set before the request starts.
  ::setenv("SSL_CERT_FILE", trustFile_.c_str(), 1);
  auto request = get(local_.url("/hello"));
  awaitDone(request);

  ASSERT_EQ(request->state(), RequestState::finished) << request->error();
  EXPECT_EQ(request->text(), "hello over tls");
}

}  // namespace
}  // namespace eng::net
