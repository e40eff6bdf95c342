/*
 * Starts real HttpServer instances and talks to them over the loopback address, through httplib
 * clients or a bare socket. The tests cover HTTPS, refused configurations, a port already taken, a
 * POST without a length and a handler that throws. Where requests are answered, AddRoutes
 * registers the handlers first, and the port returned by Start is the one the client connects to.
 * SelfSignedCertificate supplies the files for the HTTPS test, where the server presents the
 * certificate and the client trusts it. Each test has its own Metrics, so counters start from
 * nothing.
 */
#include "server/http/HttpServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace server {
namespace {

// A self-signed certificate for 127.0.0.1 and its key, written as PEM files.
struct SelfSignedCertificate {
    // Builds the certificate in memory, signs it and writes both PEM files. The members are
    // initialised before this body runs, so the folder is there although it is declared further
    // down.
    SelfSignedCertificate() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        // The version field counts from zero, so 2 means X.509 version 3, the first that allows
        // the extensions added below.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago, so a small difference in time does not make it not yet valid,
        // and for one hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own issuer.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        // The client connects to an IP address, so the address must stand in the subject
        // alternative name. CA:TRUE lets the same certificate serve as the authority the client
        // checks against.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(certificate, extension, -1);
            // X509_add_ext stores a copy, so the extension made here still has to be freed.
            X509_EXTENSION_free(extension);
        }
        // Signing comes after all fields and extensions are set, because the signature covers them
        // and a later change would invalidate it.
        X509_sign(certificate, key, EVP_sha256());
        certificateFile = (folder.path / "cert.pem").string();
        keyFile = (folder.path / "key.pem").string();
        FILE* out = std::fopen(certificateFile.c_str(), "w");
        PEM_write_X509(out, certificate);
        std::fclose(out);
        out = std::fopen(keyFile.c_str(), "w");
        // No cipher and no passphrase: the key is written unencrypted, so the server can load it
        // without asking.
        PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(out);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    support::TempFolder folder{"halvane-tls"};
    std::string certificateFile, keyFile;
};

// One route that answers and one that throws. The text of the exception is there to be looked for:
// it must not reach the client.
void AddRoutes(HttpServer& http) {
    http.Route("GET", "/healthz", "/healthz", [](const HttpRequest&) -> Result<Reply> {
        return Reply::Json({{"status", "ok"}});
    });
    http.Route("POST", "/fail", "/fail", [](const HttpRequest&) -> Result<Reply> {
        throw std::runtime_error("a fault with internal detail");
    });
}

TEST(HttpServerTest, ServesHttpsWithTheConfiguredCertificate) {
    SelfSignedCertificate tls;
    Metrics metrics;
    HttpOptions options;
    options.tlsCertificateFile = tls.certificateFile;
    options.tlsPrivateKeyFile = tls.keyFile;
    HttpServer http(options, metrics);
    AddRoutes(http);
    const int port = http.Start();

    httplib::SSLClient client("127.0.0.1", port);
    // The certificate is its own authority, so the client can verify the server with this file and
    // needs nothing from the system's store.
    client.set_ca_cert_path(tls.certificateFile.c_str());
    client.enable_server_certificate_verification(true);
    auto answer = client.Get("/healthz");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"status":"ok"})");

    // Plain HTTP on the TLS port gets no answer.
    httplib::Client plain("127.0.0.1", port);
    plain.set_read_timeout(2, 0);
    auto refused = plain.Get("/healthz");
    // Either no answer at all or one with another status will do, and the read timeout of two
    // seconds keeps the wait short.
    EXPECT_TRUE(!refused || refused->status != 200);
    http.Stop();
}

TEST(HttpServerTest, RefusesHalfATlsConfigurationAndAnUnreadableCertificate) {
    Metrics metrics;
    HttpOptions half;
    // Only the certificate is named, without a key. The constructor itself must throw, before a
    // port is opened.
    half.tlsCertificateFile = "/nonexistent/cert.pem";
    EXPECT_THROW(HttpServer(half, metrics), std::runtime_error);
    // Now both files are named, so the throw comes from the files that cannot be read and not from
    // the missing half.
    HttpOptions missing = half;
    missing.tlsPrivateKeyFile = "/nonexistent/key.pem";
    EXPECT_THROW(HttpServer(missing, metrics), std::runtime_error);
}

TEST(HttpServerTest, APortInUseFailsTheStartInsteadOfHanging) {
    Metrics metrics;
    HttpServer first(HttpOptions{}, metrics);
    HttpOptions taken;
    taken.port = first.Start();
    HttpServer second(taken, metrics);
    // A try block and not EXPECT_THROW, because the text of the exception is checked too.
    try {
        second.Start();
        ADD_FAILURE() << "a second server started on the same port";
    } catch (const std::runtime_error& failure) {
        // The operator reads why: another process on the port, not a wrong address.
        EXPECT_NE(std::string(failure.what()).find("in use"), std::string::npos) << failure.what();
    }
}

// What the server answers to these bytes, sent as they are on one connection.
std::string RawExchange(int port, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // If connecting fails or the request is not written whole, the answer stays empty and the
    // caller's check on the status line fails.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        write(socket, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        ssize_t got = 0;
        // Reads until the server closes the connection or an error occurs, which is why the
        // request below asks for "Connection: close".
        while ((got = read(socket, buffer, sizeof buffer)) > 0)
            answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(socket);
    return answer;
}

// curl -X POST without -d sends no Content-Length, and the server, whose HTTP library then reads
// the body up to the end of the connection, answers only when its read times out.
TEST(HttpServerTest, APostWithoutContentLengthIsToldToSendOne) {
    Metrics metrics;
    HttpOptions quick;
    // The answer comes only after the read timeout, so one second keeps the test short.
    quick.readTimeoutSeconds = 1;
    HttpServer http(quick, metrics);
    AddRoutes(http);
    const auto answer =
        RawExchange(http.Start(), "POST /fail HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    // rfind with position 0 looks only at the start, so this checks the status line. The route's
    // handler would have led to a 500, so a 400 shows that the request was turned away instead.
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer;
    EXPECT_NE(answer.find("Content-Length: 0"), std::string::npos) << answer;
}

TEST(HttpServerTest, AnEscapingExceptionIs500WithoutItsText) {
    Metrics metrics;
    HttpServer http(HttpOptions{}, metrics);
    AddRoutes(http);
    httplib::Client client("127.0.0.1", http.Start());
    auto answer = client.Post("/fail", "{}", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
    // The whole body is compared, so no part of the exception's own text can be in it.
    EXPECT_EQ(answer->body,
              R"({"code":2007,"error":"InternalError","message":"The server failed to answer"})");
    // The request is counted under its route and the status the client got, even though the
    // handler never returned.
    EXPECT_NE(metrics.Render().find(R"(halvane_http_requests_total{route="/fail",status="500"} 1)"),
              std::string::npos);
}

} // namespace
} // namespace server
