/*
 * Loads P-256 public keys from a JWK set and checks ES256 tokens against them. Construction fills
 * the key map through LoadKeys and throws if the set is unusable; after that Verify only reads the
 * map. Verify splits and decodes the token, picks the key by kid, checks the signature over the
 * encoded text and only then parses the claims. Each failed check fills whyNot and returns null,
 * so the order of the checks decides which reason is reported.
 */
#include "server/auth/AppleTokenVerifier.h"

#include <nlohmann/json.hpp>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <sodium.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace server {

namespace {

// Decoded text is shorter than its base64url form (43 characters give 32 bytes), so a buffer of
// the input's size is enough and is cut to length afterwards. With no ignore list and no end
// pointer, libsodium fails on a stray character or on '=' padding instead of stopping early.
std::optional<std::string> Base64UrlDecode(std::string_view text) {
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

// JWS carries an ECDSA signature as r || s (32 bytes each); OpenSSL verifies the DER form.
std::vector<unsigned char> DerSignature(const std::string& raw) {
    // Reads 64 bytes without looking at the size, so the caller must check it first, as Verify
    // does. An empty result means failure.
    std::vector<unsigned char> der;
    ECDSA_SIG* sig = ECDSA_SIG_new();
    if (!sig)
        return der;
    BIGNUM* r = BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()), 32, nullptr);
    BIGNUM* s = BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()) + 32, 32, nullptr);
    // On success ECDSA_SIG_set0 takes ownership of r and s, and ECDSA_SIG_free releases them with
    // sig. Only the other branch may free them here, or they would be freed twice.
    if (r && s && ECDSA_SIG_set0(sig, r, s) == 1) {
        // The first call only measures. The second writes and advances the pointer it is given,
        // hence the separate variable at.
        const int length = i2d_ECDSA_SIG(sig, nullptr);
        if (length > 0) {
            der.resize(static_cast<std::size_t>(length));
            unsigned char* at = der.data();
            i2d_ECDSA_SIG(sig, &at);
        }
    } else {
        BN_free(r);
        BN_free(s);
    }
    ECDSA_SIG_free(sig);
    return der;
}

// Builds the uncompressed point: the byte 4, then x and y, 65 bytes for two coordinates of 32. The
// caller owns the returned key; null means a step failed.
EVP_PKEY* P256PublicKey(const std::string& x, const std::string& y) {
    std::string point = "\x04" + x + y;
    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    OSSL_PARAM* params = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
    EVP_PKEY* key = nullptr;
    if (build && ctx &&
        OSSL_PARAM_BLD_push_utf8_string(build, OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) == 1 &&
        OSSL_PARAM_BLD_push_octet_string(build, OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()) == 1 &&
        (params = OSSL_PARAM_BLD_to_param(build)) != nullptr && EVP_PKEY_fromdata_init(ctx) == 1) {
        if (EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params) != 1)
            key = nullptr;
    }
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(build);
    EVP_PKEY_CTX_free(ctx);
    return key;
}

// A claim's text, or "" when it is missing or not a text (a hostile token may put anything there).
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The JWT standard lets aud be one text or a list of them. Entries that are not texts are skipped,
// and an empty list matches nothing.
bool AudienceMatches(const nlohmann::json& aud, const std::string& audience) {
    if (aud.is_string())
        return aud.get<std::string>() == audience;
    if (!aud.is_array())
        return false;
    for (const auto& one : aud) {
        if (one.is_string() && one.get<std::string>() == audience)
            return true;
    }
    return false;
}

} // namespace

// Sole owner of an OpenSSL key: the map holds it through unique_ptr, so the key is freed once,
// with its entry.
struct AppleTokenVerifier::Key {
    explicit Key(EVP_PKEY* key) : key(key) {}
    ~Key() { EVP_PKEY_free(key); }
    EVP_PKEY* key;
};

AppleTokenVerifier::AppleTokenVerifier(const std::filesystem::path& keySetFile, AppleTokenOptions options)
    : options(std::move(options)) {
    std::ifstream in(keySetFile, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the Apple key set file " + keySetFile.string());
    std::stringstream text;
    text << in.rdbuf();
    LoadKeys(text.str());
}

AppleTokenVerifier::AppleTokenVerifier(std::string_view keySetJson, AppleTokenOptions options)
    : options(std::move(options)) {
    LoadKeys(keySetJson);
}

// Defined here because destroying the map needs the complete Key, which the header only declares.
AppleTokenVerifier::~AppleTokenVerifier() = default;

void AppleTokenVerifier::LoadKeys(std::string_view keySetJson) {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    const auto set = nlohmann::json::parse(keySetJson, nullptr, false);
    if (set.is_discarded() || !set.is_object() || !set.contains("keys") || !set["keys"].is_array()) {
        throw std::runtime_error("the Apple key set is not a JSON object with a \"keys\" list");
    }
    for (const auto& jwk : set["keys"]) {
        // Apple's set may also list RSA keys; only the P-256 ones can check an ES256 token.
        if (!jwk.is_object() || Text(jwk, "kty") != "EC" || Text(jwk, "crv") != "P-256")
            continue;
        const auto kid = Text(jwk, "kid");
        const auto x = Base64UrlDecode(Text(jwk, "x"));
        const auto y = Base64UrlDecode(Text(jwk, "y"));
        // Keys of other types are skipped, but a P-256 key with bad fields fails the whole load.
        // Refusing an empty kid also matters to Verify, where a token without a kid looks up the
        // empty text.
        if (kid.empty() || !x || !y || x->size() != 32 || y->size() != 32) {
            throw std::runtime_error("an EC key of the Apple key set lacks a kid or a 32-byte x and y");
        }
        EVP_PKEY* key = P256PublicKey(*x, *y);
        if (!key)
            throw std::runtime_error("the Apple key " + kid + " is not a point of P-256");
        // If a kid is listed twice, the later key replaces the earlier one.
        keys[kid] = std::make_unique<Key>(key);
    }
    if (keys.empty())
        throw std::runtime_error("the Apple key set holds no P-256 key");
}

std::unique_ptr<AppleIdentity> AppleTokenVerifier::Verify(std::string_view token, std::int64_t now,
                                                          std::string& whyNot) const {
    const auto firstDot = token.find('.');
    // Without a first dot this is npos as well, so the test below covers both missing dots. For
    // "a.b.c" the dots are at 1 and 3.
    const auto secondDot = firstDot == std::string_view::npos ? firstDot : token.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos || token.find('.', secondDot + 1) != std::string_view::npos) {
        whyNot = "not a JWT of three parts";
        return nullptr;
    }
    const auto headerText = Base64UrlDecode(token.substr(0, firstDot));
    const auto payloadText = Base64UrlDecode(token.substr(firstDot + 1, secondDot - firstDot - 1));
    const auto signature = Base64UrlDecode(token.substr(secondDot + 1));
    if (!headerText || !payloadText || !signature) {
        whyNot = "a part is not base64url";
        return nullptr;
    }
    const auto header = nlohmann::json::parse(*headerText, nullptr, false);
    // The algorithm is fixed here and not chosen by the token, so a header naming "none" or HS256
    // ends at this point. A failed parse is not an object and ends here too.
    if (!header.is_object() || Text(header, "alg") != "ES256") {
        whyNot = "the token is not signed with ES256";
        return nullptr;
    }
    const auto key = keys.find(Text(header, "kid"));
    if (key == keys.end()) {
        whyNot = "the token names no key of the key set";
        return nullptr;
    }
    // Must stay ahead of DerSignature, which reads exactly 64 bytes.
    if (signature->size() != 64) {
        whyNot = "the signature is not 64 bytes";
        return nullptr;
    }
    const auto der = DerSignature(*signature);
    // The signature covers the first two parts as sent, still encoded and with the dot between
    // them; JSON written out again could differ in its bytes.
    const auto signedPart = token.substr(0, secondDot);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    const bool valid =
        md && !der.empty() &&
        EVP_DigestVerifyInit(md, nullptr, EVP_sha256(), nullptr, key->second->key) == 1 &&
        EVP_DigestVerify(md, der.data(), der.size(),
                         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size()) == 1;
    EVP_MD_CTX_free(md);
    if (!valid) {
        whyNot = "the signature does not match";
        return nullptr;
    }

    const auto claims = nlohmann::json::parse(*payloadText, nullptr, false);
    if (!claims.is_object()) {
        whyNot = "the claims are not a JSON object";
        return nullptr;
    }
    if (Text(claims, "iss") != options.issuer) {
        whyNot = "wrong issuer";
        return nullptr;
    }
    // contains goes first because operator[] on a const object requires the key to exist.
    if (!claims.contains("aud") || !AudienceMatches(claims["aud"], options.audience)) {
        whyNot = "wrong audience";
        return nullptr;
    }
    // An exp is required. With exp 1000 and a leeway of 60 the token passes at 1059 and is expired
    // at 1060. Doubles accept fractional times and keep a huge exp from overflowing in the sum.
    if (!claims.contains("exp") || !claims["exp"].is_number() ||
        claims["exp"].get<double>() + static_cast<double>(options.leewaySeconds) <=
            static_cast<double>(now)) {
        whyNot = "expired";
        return nullptr;
    }
    // An iat is optional and ignored unless it is a number. At now 1000 with a leeway of 60, 1060
    // passes and 1061 is refused.
    if (claims.contains("iat") && claims["iat"].is_number() &&
        claims["iat"].get<double>() > static_cast<double>(now + options.leewaySeconds)) {
        whyNot = "issued in the future";
        return nullptr;
    }
    const auto subject = Text(claims, "sub");
    if (subject.empty() || subject.size() > 255) {
        whyNot = "no subject";
        return nullptr;
    }
    auto identity = std::make_unique<AppleIdentity>();
    identity->subject = subject;
    // A missing email is no failure; it stays empty, and the subject alone identifies the account.
    identity->email = Text(claims, "email");
    return identity;
}

} // namespace server
