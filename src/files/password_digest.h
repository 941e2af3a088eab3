// The password line of a client file: a salted, deliberately slow one-way
// digest, so that a file never holds its password. Files of earlier versions
// hold the password as typed; those are still accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A work factor suited to current hardware for PBKDF2-HMAC-SHA256.
inline constexpr int kPasswordDigestIterations = 600000;
// Digest lines asking for more work than this are not tried: a hostile file
// must not make opening hang.
inline constexpr int kMaxPasswordDigestIterations = 10000000;

// "$pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>": begins with a
// character above the space, so the line always says "protected", and no
// earlier version could have stored it as a typed password by accident. An
// empty password gives an empty line (no password); nullopt when no random
// salt could be had, which must stop the save rather than drop the password.
std::optional<std::string> MakePasswordDigest(std::string_view password,
                               int iterations = kPasswordDigestIterations);

// Whether the line is in the digest form (rather than a typed password).
bool IsPasswordDigest(std::string_view line);

// Whether a file with this line 783 has a password: the line sorts above a
// single space, character codes compared one by one.
bool HasPassword(std::string_view passwordLine);

// Whether `entry` opens a file with this password line: it verifies against a
// digest (compared in constant time), or equals a typed password of an
// earlier version exactly. An empty entry never does.
bool PasswordMatches(std::string_view passwordLine, std::string_view entry);

}  // namespace qm
