/*
 * Generates each primitive's vertices and indices on the CPU and uploads them once to static GL
 * buffers. The constructor runs Build for each shape value from 0 up to kShapeCount, and Draw
 * finds the mesh by that same value, so the enum's values must stay within that range.
 * Construction, drawing and destruction all need the GL context current.
 */
#include "platform/window/PrimitiveMeshes.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// The constructor's attribute pointers 0, 1 and 2 describe exactly this layout, so a field added,
// moved or retyped here must be matched there.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;

    // Two triangles over four vertices added in order around the face.
    void AddQuad(const std::array<Vertex, 4>& corners) {
        // Taken before the insert, so the indices refer to the four new vertices: a second quad
        // has base 4 and adds 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<unsigned>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (unsigned offset : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + offset);
    }
};

// The faces share no vertices (24 in all), because each corner needs a different normal on each of
// its three faces.
MeshData Cube() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = sign;
            Vector3 u(0.0f);
            Vector3 v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            // The sign flips v along with the normal, so u x v points outwards on both faces of an
            // axis and the corners wind the same way seen from outside.
            v[(axis + 2) % 3] = 0.5f * sign;
            const Vector3 centre = normal * 0.5f;
            mesh.AddQuad({Vertex{centre - u - v, normal, {0, 0}}, Vertex{centre + u - v, normal, {1, 0}},
                          Vertex{centre + u + v, normal, {1, 1}}, Vertex{centre - u + v, normal, {0, 1}}});
        }
    }
    return mesh;
}

// A sphere of `radius`; with `stretch` its upper half moves up and its lower half down by it
// (a capsule), the side between them filled by the band at the equator.
MeshData Sphere(float radius, float stretch) {
    constexpr int kRings = 12;
    constexpr int kSegments = 18;
    MeshData mesh;
    // Runs over 14 rows for 12 rings: rows 6 and 7 both lie at latitude 6, the equator, but are
    // shifted opposite ways. With radius 0.5 and stretch 0.5 they sit at y = 0.5 and y = -0.5, and
    // the poles at 1 and -1.
    for (int ring = 0; ring <= kRings + 1; ++ring) {
        // The equator ring appears twice so a capsule gets its straight side.
        const int latitude = ring <= kRings / 2 ? ring : ring - 1;
        const float theta = glm::pi<float>() * static_cast<float>(latitude) / kRings;
        const float shift = ring <= kRings / 2 ? stretch : -stretch;
        // The last column repeats the first one's positions with u = 1, so the texture closes at
        // the seam instead of running back to 0. Each row therefore has 19 vertices.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float phi = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
            const Vector3 normal(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            mesh.vertices.push_back({normal * radius + Vector3(0.0f, shift, 0.0f),
                                     normal,
                                     {static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings}});
        }
    }
    // Joins each row to the next: a lies in this row and b straight below it, so ring 1, segment 0
    // gives a = 19 and b = 38. With no stretch the band between the two equator rows has no area
    // and draws nothing.
    for (unsigned ring = 0; ring <= kRings; ++ring) {
        for (unsigned segment = 0; segment < kSegments; ++segment) {
            const unsigned a = ring * (kSegments + 1) + segment;
            const unsigned b = a + kSegments + 1;
            for (unsigned index : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(index);
        }
    }
    return mesh;
}

MeshData Cylinder() {
    constexpr int kSegments = 18;
    MeshData mesh;
    for (int segment = 0; segment < kSegments; ++segment) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(segment + 1) / kSegments;
        const Vector3 n0(std::cos(a0), 0.0f, std::sin(a0));
        const Vector3 n1(std::cos(a1), 0.0f, std::sin(a1));
        const Vector3 up(0.0f, 1.0f, 0.0f);
        const float u0 = static_cast<float>(segment) / kSegments;
        const float u1 = static_cast<float>(segment + 1) / kSegments;
        mesh.AddQuad({Vertex{n0 * 0.5f - up, n0, {u0, 0}}, Vertex{n1 * 0.5f - up, n1, {u1, 0}},
                      Vertex{n1 * 0.5f + up, n1, {u1, 1}}, Vertex{n0 * 0.5f + up, n0, {u0, 1}}});
        // Each segment adds one wedge to either cap, with vertices of its own since the side's
        // normals point outwards. The axis reaches 1 either way, so the cap's normal is also its
        // centre. Both caps use one vertex order and so wind oppositely seen from outside, which
        // relies on face culling being off.
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 normal = up * sign;
            const auto base = static_cast<unsigned>(mesh.vertices.size());
            mesh.vertices.push_back({normal, normal, {0.5f, 0.5f}});
            mesh.vertices.push_back({n0 * 0.5f + normal, normal, {u0, 0}});
            mesh.vertices.push_back({n1 * 0.5f + normal, normal, {u1, 0}});
            for (unsigned offset : {0u, 1u, 2u}) mesh.indices.push_back(base + offset);
        }
    }
    return mesh;
}

// The cylinder turned to face Z and pressed thin: the unit cylinder's axis is 2 long.
MeshData Disc() {
    MeshData mesh = Cylinder();
    for (Vertex& vertex : mesh.vertices) {
        // A quarter turn about X takes the axis from Y to Z. The radius of 0.5 becomes 0.25 and
        // the half length of 1 becomes 0.025, hence 0.5 across and 0.05 thick.
        vertex.position = Vector3(vertex.position.x * 0.5f, -vertex.position.z * 0.5f, vertex.position.y * 0.025f);
        vertex.normal = glm::normalize(Vector3(vertex.normal.x, -vertex.normal.z, vertex.normal.y));
    }
    return mesh;
}

MeshData Flat(float size, bool facingUp) {
    MeshData mesh;
    const float h = size * 0.5f;
    if (facingUp) {
        const Vector3 n(0, 1, 0);
        // The uv grows with the size, one per unit of length (0 to 10 on the plane), so a pattern
        // repeats over it; the upright quad below runs from 0 to 1 whatever its size.
        mesh.AddQuad({Vertex{{-h, 0, -h}, n, {0, 0}}, Vertex{{-h, 0, h}, n, {0, size}},
                      Vertex{{h, 0, h}, n, {size, size}}, Vertex{{h, 0, -h}, n, {size, 0}}});
    } else {
        const Vector3 n(0, 0, -1);
        mesh.AddQuad({Vertex{{-h, -h, 0}, n, {0, 0}}, Vertex{{h, -h, 0}, n, {1, 0}}, Vertex{{h, h, 0}, n, {1, 1}},
                      Vertex{{-h, h, 0}, n, {0, 1}}});
    }
    return mesh;
}

MeshData Build(PrimitiveType shape) {
    switch (shape) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere(0.5f, 0.0f);
        case PrimitiveType::Capsule:
            return Sphere(0.5f, 0.5f);
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Plane:
            return Flat(10.0f, true);
        case PrimitiveType::Quad:
            return Flat(1.0f, false);
        case PrimitiveType::Disc:
            return Disc();
    }
    // Reached only by a value that none of the cases names.
    return Cube();
}

}  // namespace

PrimitiveMeshes::PrimitiveMeshes() {
    for (std::size_t shape = 0; shape < kShapeCount; ++shape) {
        const MeshData data = Build(static_cast<PrimitiveType>(shape));
        Mesh& mesh = meshes_[shape];
        glGenVertexArrays(1, &mesh.vertexArray);
        // Bound before the buffers are set up, because the vertex array records the attribute
        // pointers and the index buffer bound while it is current.
        glBindVertexArray(mesh.vertexArray);
        glGenBuffers(2, mesh.buffers);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(unsigned)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    }
    // Unbound so that a later index buffer binding cannot replace the one recorded in the last
    // shape's array.
    glBindVertexArray(0);
}

PrimitiveMeshes::~PrimitiveMeshes() {
    for (Mesh& mesh : meshes_) {
        glDeleteBuffers(2, mesh.buffers);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void PrimitiveMeshes::Draw(PrimitiveType shape) const {
    const Mesh& mesh = meshes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
