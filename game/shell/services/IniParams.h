#pragma once
// The optional settings file (INI: [section] headers, key=value lines), read once at start-up.
// Only settings-driven components (IniBehaviour) read it; no rule of the game depends on it.

#include "game/shell/services/Singleton.h"

#include <memory>
#include <string>

class INIReader;

class IniParams : public Singleton<IniParams> {
public:
    IniParams();
    ~IniParams() override;

    // Reads the whole file at `path` and keeps its values. An empty path does nothing, and so does
    // a file that cannot be opened (logged): the service stays uninitialised and every bound field
    // keeps the value its scene gave it, instead of the start-up failing on an optional file.
    void Initialize(const std::string& path);
    bool isInitialized() const { return m_IsInitialized; }
    // The value under section and key; "" when uninitialised or absent.
    std::string GetData(const std::string& section, const std::string& key) const;

    static void InitializeMain(const std::string& path);
    static bool isInitializedMain();
    static std::string GetDataMain(const std::string& section, const std::string& key);

private:
    std::unique_ptr<INIReader> m_IniParser;
    bool m_IsInitialized = false;
};
