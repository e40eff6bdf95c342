#pragma once

#include <stdexcept>
#include <string>

namespace server {

// Bad content stops the server; the message names the file and the field so a designer can fix it.
struct ContentError : std::runtime_error {
    ContentError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + (field.empty() ? "" : ": " + field) + ": " + problem),
          file(std::move(file)), field(std::move(field)) {}
    std::string file;
    std::string field;
};

} // namespace server
