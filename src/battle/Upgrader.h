#pragma once
// Marks the object that carries the upgrade screen. It has no behaviour of its own: buying
// upgrades is the upgrade screen's work.
#include "engine/Component.h"

class Upgrader : public engine::Component {};
