/*
 * Formats a parsed model as text. It prints a summary line, then each frame with its transform,
 * its meshes and their triangle lists, then materials, textures and skin bones. With vertices set,
 * it adds each frame's positions and normals and each mesh's vertex and face lines. Meshes and
 * lists are reached through each frame's firstMesh/meshCount range and each mesh's
 * firstTriList/triListCount range, which index the flat tables in FileData.
 */
#include "MV1Dump.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace tools {

namespace {

// printf-style formatting into a string through a 512-byte buffer; the format attribute lets the
// arguments be checked against f.
__attribute__((format(printf, 1, 2))) std::string fmt(const char* f, ...) {
    char buf[512];
    va_list args;
    va_start(args, f);
    std::vsnprintf(buf, sizeof buf, f, args);
    va_end(args);
    return buf;
}

// Prints one vector as "(x, y, z)" using %g.
std::string f3(const mv1::Float3& v) { return fmt("(%g, %g, %g)", v.x, v.y, v.z); }

}  // namespace

std::string dumpModelTree(const mv1::FileData& d, bool vertices) {
    std::string out = fmt("model frames %zu meshes %zu lists %zu materials %zu textures %zu skinbones %zu "
                          "polygons %d utf8 %d materialorder %d\n",
                          d.frames.size(), d.meshes.size(), d.triangleLists.size(), d.materials.size(),
                          d.textures.size(), d.skinBones.size(), d.polygonCount, d.utf8, d.materialOrder);
    for (const auto& f : d.frames) {
        out += fmt("frame %d \"%s\" parent %d meshes %d positions %zu normals %zu order %d flags 0x%x nocull %d\n",
                   f.index, f.name.c_str(), f.parent, f.meshCount, f.positions.size(), f.normals.size(),
                   f.rotateOrder, f.flags, f.noCulling);
        // Transform values go on an indented line under their frame.
        out += "  translate " + f3(f.translate) + " scale " + f3(f.scale) + " rotate " + f3(f.rotate) + "\n";
        if (vertices) {
            for (size_t i = 0; i < f.positions.size(); ++i)
                out += fmt("  position %zu ", i) + f3(f.positions[i]) + "\n";
            for (size_t i = 0; i < f.normals.size(); ++i)
                out += fmt("  normal %zu ", i) + f3(f.normals[i].normal) + "\n";
        }
        for (int k = 0; k < f.meshCount; ++k) {
            // Frames hold index ranges rather than meshes, so mesh k of this frame sits at
            // firstMesh + k in d.meshes.
            const auto& m = d.meshes[f.firstMesh + k];
            out += fmt("  mesh %d material %d vertices %zu faces %zu lists %d visible %d cull %d uvsets %d\n",
                       m.index, m.material, m.vertices.size(), m.faces.size(), m.triListCount, m.visible,
                       m.cullMode, m.uvSetCount);
            if (vertices) {
                for (size_t i = 0; i < m.vertices.size(); ++i) {
                    const auto& v = m.vertices[i];
                    out += fmt("    vertex %zu pos %d normal %d diffuse %08x uv", i, v.positionIndex, v.normalIndex,
                               v.diffuse);
                    // One value is printed per uv entry, so the count follows the vertex's own uv
                    // array.
                    for (float u : v.uv) out += fmt(" %g", u);
                    out += "\n";
                }
                for (const auto& face : m.faces)
                    out += fmt("    face %d %d %d\n", face.vertex[0], face.vertex[1], face.vertex[2]);
            }
            for (int l = 0; l < m.triListCount; ++l) {
                // Uses the same range scheme: list l of this mesh is firstTriList + l in
                // d.triangleLists.
                const auto& t = d.triangleLists[m.firstTriList + l];
                out += fmt("    list %d type %d vertices %zu indices %zu\n", t.index, t.vertexType,
                           t.vertexIndices.size(), t.polygonIndices.size());
            }
        }
    }
    for (const auto& m : d.materials) {
        out += fmt("material %d \"%s\" diffuse (%g, %g, %g, %g) blend %d/%d layers %zu", m.index, m.name.c_str(),
                   m.diffuse[0], m.diffuse[1], m.diffuse[2], m.diffuse[3], m.blendMode, m.blendParam,
                   m.layers[0].size());
        for (const auto& l : m.layers[0]) out += fmt(" [texture %d]", l.texture);
        out += "\n";
    }
    for (const auto& t : d.textures)
        out += fmt("texture %d \"%s\" colour \"%s\" alpha \"%s\" flags 0x%x\n", t.index, t.name.c_str(),
                   t.colourPath.c_str(), t.alphaPath.c_str(), t.flags);
    // Gives each skin bone's number of using frames, not the frames themselves.
    for (const auto& s : d.skinBones) out += fmt("skinbone %d uses %zu\n", s.index, s.useFrames.size());
    return out;
}

}  // namespace tools
