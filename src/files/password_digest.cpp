/*
 * Turns a password into a line "$pbkdf2-sha256$<iterations>$<salt>$<digest>" and checks an entry
 * against such a line. MakePasswordDigest draws a random 16-byte salt, derives a 32-byte
 * PBKDF2-HMAC-SHA256 digest through Derive and joins the parts in base64. PasswordMatches splits a
 * stored line with ParseDigest, whose Unbase64 insists on exactly those sizes, then derives again
 * from the entry with the stored salt and count and compares. A line that does not parse is
 * compared as a typed password, and derived digests are wiped once used.
 */
#include "files/password_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <vector>

namespace qm {
namespace {

constexpr std::string_view kScheme = "$pbkdf2-sha256$";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

std::string Base64(const unsigned char* data, std::size_t size) {
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // writes: 16 salt bytes give 24 characters and 25 bytes of room, and the resize below drops
    // the NUL.
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data,
                                  static_cast<int>(size));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

// Decodes base64 of exactly `expected` bytes; false for anything else.
bool Unbase64(std::string_view text, std::size_t expected, std::vector<unsigned char>& out) {
    // Rejects text longer than the encoding of `expected` bytes before decoding, which is at most
    // 24 characters for the salt and 44 for the digest.
    if (text.empty() || text.size() % 4 != 0 || text.size() > 4 * ((expected + 2) / 3)) {
        return false;
    }
    out.assign(text.size() / 4 * 3, 0);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return false;
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
    // Example: a 44-character digest decodes to 33 bytes, and its one '=' brings that to 32, the
    // size kDigestBytes asks for; any other count fails.
    if (size != expected) return false;
    out.resize(size);
    return true;
}

// Writes kDigestBytes (32) bytes to `digest`, which must have that room; true only when OpenSSL
// reports 1.
bool Derive(std::string_view password, const unsigned char* salt, std::size_t saltSize,
            int iterations, unsigned char* digest) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt,
                             static_cast<int>(saltSize), iterations, EVP_sha256(),
                             static_cast<int>(kDigestBytes), digest) == 1;
}

struct ParsedDigest {
    int iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> digest;
};

bool ParseDigest(std::string_view line, ParsedDigest& parsed) {
    if (line.substr(0, kScheme.size()) != kScheme) return false;
    std::string_view rest = line.substr(kScheme.size());
    const std::size_t firstSep = rest.find('$');
    if (firstSep == std::string_view::npos) return false;
    const std::string_view count = rest.substr(0, firstSep);
    // The count must be plain digits filling the text up to the next '$', and at least 1.
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(),
                                           parsed.iterations);
    if (ec != std::errc() || end != count.data() + count.size() || parsed.iterations < 1) {
        return false;
    }
    rest.remove_prefix(firstSep + 1);
    const std::size_t secondSep = rest.find('$');
    if (secondSep == std::string_view::npos) return false;
    return Unbase64(rest.substr(0, secondSep), kSaltBytes, parsed.salt) &&
           Unbase64(rest.substr(secondSep + 1), kDigestBytes, parsed.digest);
}

}  // namespace

std::optional<std::string> MakePasswordDigest(std::string_view password, int iterations) {
    // An empty password yields an empty line rather than nullopt, so the file is saved without a
    // password.
    if (password.empty()) return std::string();
    std::array<unsigned char, kSaltBytes> salt{};
    std::array<unsigned char, kDigestBytes> digest{};
    if (iterations < 1 || RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
        !Derive(password, salt.data(), salt.size(), iterations, digest.data())) {
        return std::nullopt;
    }
    std::string line(kScheme);
    line += std::to_string(iterations);
    line += '$';
    line += Base64(salt.data(), salt.size());
    line += '$';
    line += Base64(digest.data(), digest.size());
    OPENSSL_cleanse(digest.data(), digest.size());
    return line;
}

bool IsPasswordDigest(std::string_view line) {
    ParsedDigest parsed;
    return ParseDigest(line, parsed);
}

bool HasPassword(std::string_view passwordLine) {
    // std::string_view compares characters as unsigned values.
    return passwordLine > std::string_view(" ");
}

bool PasswordMatches(std::string_view passwordLine, std::string_view entry) {
    if (entry.empty() || !HasPassword(passwordLine)) return false;
    ParsedDigest parsed;
    if (!ParseDigest(passwordLine, parsed)) {
        // A password stored as typed by an earlier version.
        return passwordLine.size() == entry.size() &&
               CRYPTO_memcmp(passwordLine.data(), entry.data(), entry.size()) == 0;
    }
    // Checked before deriving, so a line asking for twenty million rounds fails at once instead of
    // hashing.
    if (parsed.iterations > kMaxPasswordDigestIterations) return false;
    std::array<unsigned char, kDigestBytes> derived{};
    const bool ok = Derive(entry, parsed.salt.data(), parsed.salt.size(), parsed.iterations,
                           derived.data()) &&
                    CRYPTO_memcmp(derived.data(), parsed.digest.data(), kDigestBytes) == 0;
    OPENSSL_cleanse(derived.data(), derived.size());
    return ok;
}

}  // namespace qm
