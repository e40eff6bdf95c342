#include "server/store/DatabaseUrl.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(DatabaseUrlTest, ALoggedAddressKeepsEverythingButItsPasswords) {
    const struct {
        std::string url, shown;
    } cases[] = {
        {"sqlite:/var/lib/halvane/halvane.db", "sqlite:/var/lib/halvane/halvane.db"},
        {"postgresql://halvane@db.internal:6432/halvane", "postgresql://halvane@db.internal:6432/halvane"},
        {"postgresql://halvane:s3cret@db.internal/halvane", "postgresql://halvane:***@db.internal/halvane"},
        // libpq reads the credentials up to the first '/', so a '?' or '@' before it is the password's.
        {"postgres://halvane:p?a@ss@db/halvane", "postgres://halvane:***@db/halvane"},
        {"postgresql:///halvane?host=/run/pg&user=halvane&password=s3cret",
         "postgresql:///halvane?host=/run/pg&user=halvane&password=***"},
        {"postgresql://db/halvane?password=s3cret&sslmode=require&sslpassword=k3y",
         "postgresql://db/halvane?password=***&sslmode=require&sslpassword=***"},
        // A user named in the query is no secret, and an '@' there is no credentials part.
        {"postgresql:///halvane?host=/run/pg&user=ops@example",
         "postgresql:///halvane?host=/run/pg&user=ops@example"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RedactedDatabaseUrl(c.url), c.shown) << c.url;
}

// libpq's reasons quote a token it cannot read, a password with a stray '%' included.
TEST(DatabaseUrlTest, AReasonLosesThePasswordsOfItsAddress) {
    EXPECT_EQ(WithoutDatabasePasswords(R"(invalid percent-encoded token: "se%zzcret")",
                                       "postgresql://halvane:se%zzcret@db/halvane"),
              R"(invalid percent-encoded token: "***")");
    EXPECT_EQ(
        WithoutDatabasePasswords("bad token k%y and p%w", "postgresql:///h?password=p%w&sslpassword=k%y"),
        "bad token *** and ***");
    EXPECT_EQ(WithoutDatabasePasswords("connection refused", "postgresql://halvane@db/halvane"),
              "connection refused");
}

} // namespace
} // namespace server
