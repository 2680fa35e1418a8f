/*
 * Has the graphics device, if there is one, forget a texture being destroyed.
 */
#include "engine/render/Texture.h"

#include "engine/render/GraphicsDevice.h"

namespace engine {

Texture::~Texture() {
    if (Graphics::device) Graphics::device->Forget(*this);
}

}  // namespace engine
