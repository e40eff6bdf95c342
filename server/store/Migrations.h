#pragma once

#include "server/store/ConnectionPool.h"
#include "server/store/GroupCommit.h"
#include "server/store/SqlDialect.h"

#include <cstdint>

namespace server {

// Brings the schema to the newest version, one transaction per version, recorded in
// schema_version. Versions are only ever appended: a released one is never edited.
void ApplyMigrations(ConnectionPool& pool, const SqlDialect& dialect, GroupCommit* writers);

std::int64_t LatestSchemaVersion();

// The version from which logins keep a device id only as its hash, and events name a device by its
// install id (LoginIds.h); the rows of older versions are converted by it.
constexpr std::int64_t HASHED_DEVICE_IDS_SCHEMA_VERSION = 4;

} // namespace server
