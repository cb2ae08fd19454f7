/*
 * Lends the passes GPU copies of meshes and textures, made at first use and kept by the source's
 * address. Each entry watches its source through a weak pointer, and BeginFrame, which comes
 * before the frame's uploads and draws, drops those whose source has died. Draw and DrawCorners
 * count their work into stats, to which EndFrame adds the copies held.
 */
#include "engine/render/gl/device.h"

namespace bw::gl {

void Device::BeginFrame() {
    quality = Quality::Current();
    stats = {};
    // This also keeps a new mesh from being taken for a dead one that had its address.
    const auto dead = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, dead);
    std::erase_if(textures_, dead);
}

void Device::EndFrame() {
    stats.meshesHeld = static_cast<int>(meshes_.size());
    stats.texturesHeld = static_cast<int>(textures_.size());
}

const GpuMesh& Device::Upload(const MeshPtr& mesh) {
    auto held = meshes_.find(mesh.get());
    if (held == meshes_.end()) held = meshes_.emplace(mesh.get(), HeldMesh{mesh, GpuMesh(*mesh)}).first;
    return held->second.copy;
}

void Device::Bind(const TexturePtr& texture) {
    // Ends after one more call, as white_ has a pixel.
    if (!texture || texture->bitmap.pixels.empty()) return Bind(white_);
    const auto [entry, isNew] = textures_.try_emplace(texture.get());
    HeldTexture& held = entry->second;
    glBindTexture(GL_TEXTURE_2D, held.copy);

    // Pixels are sent again only when the texture's revision has changed.
    if (isNew || held.revision != texture->revision) {
        held.source = texture;
        held.revision = texture->revision;
        const Bitmap& bitmap = texture->bitmap;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint filter = texture->mipmaps ? mipmapFilter() : GL_LINEAR;
    // A new entry's filter is 0, which no GL filter equals, so its sampling is set at once; later
    // it is set only when the filter changes.
    if (std::exchange(held.filter, filter) != filter) {
        SetSampling(GL_TEXTURE_2D, filter, texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Device::Draw(const GpuMesh& mesh, IndexRange range) {
    mesh.Draw(range);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(range.count / 3);
}

void Device::DrawCorners(GLenum primitive, int first, int count) {
    glDrawArrays(primitive, first, count);
    ++stats.drawCalls;
    if (primitive == GL_TRIANGLES) stats.triangles += count / 3;
}

}  // namespace bw::gl
