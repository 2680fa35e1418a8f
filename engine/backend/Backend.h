#pragma once
// The window, OpenGL and input backend of the engine.
