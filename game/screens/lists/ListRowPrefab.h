#pragma once
// The mark of a row the list builder made: building a list into a content first destroys the
// children that carry one, and leaves every other child where it is.

#include "engine/core/Component.h"

class ListRowPrefab : public engine::Component {
public:
    ListRowPrefab() = default;
    ListRowPrefab(const ListRowPrefab&) = default;
};
