#pragma once
// The GPU meshes of the scene's primitive shapes, built once when the window opens, at the
// sizes the shapes have in the scene: a unit cube, a sphere of diameter 1, a capsule and a
// cylinder 2 high and 1 across, a 10 x 10 plane facing up, a 1 x 1 quad facing -Z and a disc
// 0.5 across and 0.05 thick facing Z.

#include <array>

#include "platform/scene/MeshRenderer.h"
#include "platform/window/GlApi.h"

namespace engine {

class PrimitiveMeshes {
public:
    PrimitiveMeshes();
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    // Binds the shape's vertex array and draws it with the bound program.
    void Draw(PrimitiveType shape) const;

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint buffers[2] = {0, 0};
        GLsizei indexCount = 0;
    };
    static constexpr std::size_t kShapeCount = 7;
    std::array<Mesh, kShapeCount> meshes_{};
};

}  // namespace engine
