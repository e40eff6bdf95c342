#pragma once
// Base of components whose fields the settings file may set. A subclass lists its bound fields
// (section, key, field) in BindIniFields; when the component is created they are filled from
// IniParams by the rules of IniFieldTable. With no settings file every field keeps its value.

#include "engine/core/Component.h"
#include "game/shell/services/IniFieldTable.h"

class IniBehaviour : public engine::Component {
public:
    void Awake() override;

protected:
    virtual void BindIniFields(IniFieldTable& table) = 0;
    // Fills the fields now; Awake does this once. Answers false when a value did not convert.
    bool LoadIniFields();
};
