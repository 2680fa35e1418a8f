#pragma once
// Base of the screens that cover a scene load. The loading manager opens it (runs FadeIn and
// waits for it) before the old scene goes, and closes it (runs FadeOut and waits) once the new
// scene is initialised. A screen in use is kept across the load.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace framework {

class LoadingScreen : public engine::Component {
public:
    virtual engine::Routine FadeIn();
    virtual engine::Routine FadeOut();
};

}  // namespace framework
