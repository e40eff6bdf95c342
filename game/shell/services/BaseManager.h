#pragma once

#include "engine/core/Component.h"

// The program's manager components.
class BaseManager : public engine::Component {};
