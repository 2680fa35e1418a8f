#pragma once
// The scene's manager of class T. The battle cannot run without any of its managers, so a
// missing one is a wiring fault reported to the caller, never skipped.
#include <stdexcept>
#include <string>

template <class T>
T& RequireManager(const char* name) {
    T* manager = T::THIS();
    if (!manager) throw std::logic_error(std::string("no ") + name + " in the scene");
    return *manager;
}
