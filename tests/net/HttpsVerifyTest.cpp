// HTTPS must check the peer: a loopback TLS server with a throw-away
// certificate is refused until that certificate is trusted, and then only
// under the name it was issued for.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "NetTestSupport.h"
#include "platform/net/Http.h"
#include "standin/AdPlatformStandin.h"

namespace ws {
namespace {

// Owns both OpenSSL objects. The free functions accept null, so a half-built certificate is
// cleaned up too. Pass it by reference, since a copy would free the same pointers again.
struct Cert {
  EVP_PKEY* key = nullptr;
  X509* x509 = nullptr;
  ~Cert() {
    X509_free(x509);
    EVP_PKEY_free(key);
  }
};

// Self-signed, valid for an hour, for the DNS name "localhost" only.
bool makeCert(Cert& c) {
  c.key = EVP_EC_gen("P-256");
  c.x509 = X509_new();
  if (!c.key || !c.x509) return false;
  // X.509 versions count from zero: 2 means version 3, the one that may carry extensions.
  X509_set_version(c.x509, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c.x509), 1);
  // Starts a minute in the past, so that a small clock difference does not make the certificate
  // not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(c.x509), -60);
  X509_gmtime_adj(X509_getm_notAfter(c.x509), 3600);
  X509_set_pubkey(c.x509, c.key);
  X509_NAME* name = X509_get_subject_name(c.x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(c.x509, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, c.x509, c.x509, nullptr, nullptr, 0);
  // The alternative name holds a DNS entry and no IP entry, which is what makes the request by
  // address fail later. CA:TRUE lets the certificate act as its own trusted root.
  for (const auto& [nid, value] :
       {std::pair{NID_subject_alt_name, "DNS:localhost"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    X509_add_ext(c.x509, ext, -1);
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers the fields set above. X509_sign returns the
  // signature's size, or 0 on failure.
  return X509_sign(c.x509, c.key, EVP_sha256()) > 0;
}

class HttpsVerifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(makeCert(cert));
    // The random part keeps test runs going on at the same time from sharing a file.
    caFile = (std::filesystem::temp_directory_path() / ("ws-ca-" + AdPlatformStandin::randomKey() + ".pem")).string();
    FILE* f = std::fopen(caFile.c_str(), "w");
    ASSERT_TRUE(f);
    PEM_write_X509(f, cert.x509);
    std::fclose(f);

    server = std::make_unique<httplib::SSLServer>(cert.x509, cert.key);
    ASSERT_TRUE(server->is_valid());
    server->set_keep_alive_max_count(1);
    server->Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    // Binding happens before the thread starts, so the port is known and fixed by the time a test
    // builds its URL.
    port = server->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server->listen_after_bind(); });
    // Waits up to about two seconds for the listening thread to come up.
    for (int i = 0; i < 2000 && !server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server->is_running());
  }

  void TearDown() override {
    // stop() makes listen_after_bind return, and only then can join() finish. Both checks matter
    // because TearDown also runs after a SetUp that failed halfway.
    if (server) server->stop();
    if (thread.joinable()) thread.join();
    std::filesystem::remove(caFile);
  }

  std::shared_ptr<HttpRequest> fetch(const std::string& host, const std::string& ca) {
    HttpConfig config;
    config.caFile = ca;
    // The trusted file is part of the client's settings, so each fetch needs a new client. The one
    // it replaces has already finished its request.
    client = makeHttpClient(config);
    auto req = client->get("https://" + host + ":" + std::to_string(port) + "/hello");
    EXPECT_TRUE(test::pollUntilDone(*client, *req));
    return req;
  }

  Cert cert;
  std::string caFile;
  std::unique_ptr<httplib::SSLServer> server;
  std::unique_ptr<HttpClient> client;
  std::thread thread;
  int port = 0;
};

TEST_F(HttpsVerifyTest, UntrustedCertificateIsRefused) {
  auto req = fetch("localhost", "");
  EXPECT_FALSE(req->ok());
  // A failed TLS handshake is reported under the same prefix as a missing listener.
  EXPECT_TRUE(req->error().starts_with("no connection: ")) << req->error();
  EXPECT_EQ(req->body(), "");
}

TEST_F(HttpsVerifyTest, TrustedCertificateUnderItsOwnName) {
  auto good = fetch("localhost", caFile);
  EXPECT_TRUE(good->ok()) << good->error();
  EXPECT_EQ(good->body(), "hi");

  // Same trusted certificate, but not issued for this address.
  auto wrongName = fetch("127.0.0.1", caFile);
  // Server, port and trusted file are as before; only the host name differs, so the name check
  // alone causes the failure.
  EXPECT_FALSE(wrongName->ok());
  EXPECT_TRUE(wrongName->error().starts_with("no connection: ")) << wrongName->error();
}

}  // namespace
}  // namespace ws
