/*
 * Fills a component's bound fields from the settings service as the component awakes, and turns a
 * failed conversion into a logged warning and a false answer.
 */
#include "game/shell/services/IniBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/shell/services/IniParams.h"

void IniBehaviour::Awake() { LoadIniFields(); }

bool IniBehaviour::LoadIniFields() {
    // No loaded settings file counts as success, and BindIniFields is then not called at all.
    if (!IniParams::isInitializedMain()) {
        return true;
    }
    IniFieldTable table;
    BindIniFields(table);
    std::string error;
    if (!table.Apply(&IniParams::GetDataMain, &error)) {
        engine::LogWarning("Settings file, " + error + " (object " + (object() ? object()->name() : "?") +
                           "); this and the later settings of the component keep their scene values.");
        return false;
    }
    return true;
}
