#pragma once
// ShadowMap: the depth of the scene as the sun sees it, over a square around the camera, into a
// depth texture the lit pass compares against. Made again when its size changes; a size of 0
// (or one the driver cannot complete) holds no map, and nothing is in shadow.

#include "platform/core/MathTypes.h"
#include "platform/window/GlApi.h"

namespace engine {

class ShadowMap {
public:
    // Metres from the camera the map covers, either way along the sun's view.
    static constexpr float kReach = 40.0f;

    ShadowMap() = default;
    ~ShadowMap() { Release(); }
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map for the depth pass at `size` texels, cleared; false, with nothing bound,
    // when there is no map of that size.
    bool Begin(int size);
    // The sun's view and projection for a map around `centre`, looking along `-towardSun`; the
    // square moves in whole texels, so still shadows do not crawl as the camera moves.
    Matrix4x4 SunViewProjection(Vector3 centre, Vector3 towardSun) const;
    GLuint depthTexture() const { return depth_; }
    int size() const { return size_; }

private:
    void Make(int size);
    void Release();

    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
    bool complete_ = false;
};

}  // namespace engine
