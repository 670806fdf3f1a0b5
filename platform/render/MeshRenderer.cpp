/*
 * Binds the names "solids" and "color" to the renderer's fields, after those that `Renderer`
 * describes.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Schema.h"

namespace Platform {

REGISTER_CLASS(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("solids", &MeshRenderer::_solids);
    schema.Field("color", &MeshRenderer::_color);
}

}  // namespace Platform
