/*
 * Makes ES256 tokens and the key set that verifies them, both from one P-256 key generated in the
 * constructor. KeySetJson publishes the public half under kid, and Sign uses the private half and
 * names the same kid by default, so the two match within one instance. Two instances with equal
 * kids still have different keys.
 */
#include "tests/server/auth/AppleTestKeys.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace server::test {

namespace {

std::string Base64Url(const std::string& bytes) {
    // The encoded length counts a closing NUL, which the resize below cuts off: 32 bytes need a
    // 44-byte buffer and give 43 characters.
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    out.resize(out.find('\0'));
    return out;
}

} // namespace

// Owns the OpenSSL key; freeing a null one does nothing, so a constructor that throws before the
// key exists still cleans up.
struct AppleTestKeys::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

AppleTestKeys::AppleTestKeys(std::string kid) : kid(std::move(kid)), key(std::make_unique<Key>()) {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    key->pkey = EVP_EC_gen("P-256");
    if (!key->pkey)
        throw std::runtime_error("cannot make a P-256 key");
}

// Defined here because unique_ptr needs the complete Key type to delete it.
AppleTestKeys::~AppleTestKeys() = default;

std::string AppleTestKeys::KeySetJson() const {
    // An uncompressed point: one format byte, then x and y of 32 bytes each, hence the offsets 1
    // and 33.
    unsigned char point[65];
    std::size_t length = 0;
    EVP_PKEY_get_octet_string_param(key->pkey, OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point, &length);
    const std::string x(reinterpret_cast<char*>(point) + 1, 32), y(reinterpret_cast<char*>(point) + 33, 32);
    // An RSA entry beside it, as in Apple's real set: the verifier must pass over it.
    nlohmann::json set = {{"keys",
                           {{{"kty", "RSA"}, {"kid", "rsa"}, {"n", "AQAB"}, {"e", "AQAB"}},
                            {{"kty", "EC"},
                             {"crv", "P-256"},
                             {"kid", kid},
                             {"alg", "ES256"},
                             {"use", "sig"},
                             {"x", Base64Url(x)},
                             {"y", Base64Url(y)}}}}};
    return set.dump();
}

std::string AppleTestKeys::Sign(const nlohmann::json& claims, nlohmann::json header) const {
    // A given header replaces the default whole, but the signature is ES256 whatever alg it names.
    if (header.is_null())
        header = {{"alg", "ES256"}, {"kid", kid}};
    const std::string signedPart = Base64Url(header.dump()) + "." + Base64Url(claims.dump());
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    std::size_t length = 0;
    EVP_DigestSignInit(md, nullptr, EVP_sha256(), nullptr, key->pkey);
    // The first call only asks for the largest size; the second signs and sets length to the bytes
    // really used, as DER signatures vary in length.
    EVP_DigestSign(md, nullptr, &length, reinterpret_cast<const unsigned char*>(signedPart.data()),
                   signedPart.size());
    std::vector<unsigned char> der(length);
    EVP_DigestSign(md, der.data(), &length, reinterpret_cast<const unsigned char*>(signedPart.data()),
                   signedPart.size());
    EVP_MD_CTX_free(md);
    const unsigned char* at = der.data();
    ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &at, static_cast<long>(length));
    std::string raw(64, '\0');
    // A token carries r and s as 32 bytes each, not DER. A shorter number is padded with zeros in
    // front, so s always starts at byte 32.
    BN_bn2binpad(ECDSA_SIG_get0_r(sig), reinterpret_cast<unsigned char*>(raw.data()), 32);
    BN_bn2binpad(ECDSA_SIG_get0_s(sig), reinterpret_cast<unsigned char*>(raw.data()) + 32, 32);
    ECDSA_SIG_free(sig);
    return signedPart + "." + Base64Url(raw);
}

nlohmann::json AppleTestKeys::Claims(const std::string& subject, std::int64_t now) {
    return {{"iss", "https://appleid.apple.com"},
            {"aud", "com.halvane.heroes"},
            {"sub", subject},
            {"iat", now},
            {"exp", now + 3600}};
}

} // namespace server::test
