#pragma once

#include "engine/io/ProtectedStore.h"

#include <map>

namespace engine {

// The protected store's fallback: one JSON file readable and writable only by the user, in a
// folder only the user may enter, replaced atomically on every change. A file that others could
// read is made private again (and logged, without its content); one that cannot be parsed is set
// aside and the store starts empty.
class FileProtectedStore : public ProtectedStore {
public:
    explicit FileProtectedStore(const std::filesystem::path& dataFolder);

    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Remove(std::string_view key) override;
    std::string_view kind() const override { return "file"; }

    const std::filesystem::path& file() const { return path; }

private:
    void Load();
    bool Save() const;

    std::filesystem::path folder;
    std::filesystem::path path;
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace engine
