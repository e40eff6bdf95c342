/*
 * Puts inih's INIReader behind the service: Initialize parses a file into a reader, GetData looks
 * values up in it, and the Main forwarders reach both through Instance(). A failed open returns
 * before any member changes, so values loaded earlier stay in use.
 */
#include "game/shell/services/IniParams.h"

#include "engine/core/Log.h"

#include <INIReader.h>

// Defined here because destroying the unique_ptr member needs the complete INIReader, which the
// header only declares.
IniParams::IniParams() = default;
IniParams::~IniParams() = default;

void IniParams::Initialize(const std::string& path) {
    if (path.empty()) {
        return;
    }
    auto reader = std::make_unique<INIReader>(path);
    // Zero means success, a positive number is the first bad line, and a negative one means the
    // file could not be read.
    const int error = reader->ParseError();
    if (error < 0) {
        engine::LogWarning("Settings file " + path + " could not be opened; starting with the scene's values.");
        return;
    }
    if (error > 0) {
        // inih reads on past a bad line, so the values before and after it are still usable.
        engine::LogWarning("Settings file " + path + ": line " + std::to_string(error) +
                           " is not a section, key=value line or comment and was skipped.");
    }
    m_IniParser = std::move(reader);
    m_IsInitialized = true;
}

std::string IniParams::GetData(const std::string& section, const std::string& key) const {
    if (!m_IsInitialized || !m_IniParser) {
        return {};
    }
    return m_IniParser->Get(section, key, "");
}

void IniParams::InitializeMain(const std::string& path) {
    if (IniParams* instance = Instance()) {
        instance->Initialize(path);
    }
}

bool IniParams::isInitializedMain() {
    IniParams* instance = Instance();
    return instance != nullptr && instance->isInitialized();
}

std::string IniParams::GetDataMain(const std::string& section, const std::string& key) {
    IniParams* instance = Instance();
    return instance != nullptr ? instance->GetData(section, key) : std::string();
}
