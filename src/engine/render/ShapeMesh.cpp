/*
 * Fills a closed outline with triangles and cuts them along a grid of picture-sized cells.
 * Triangulate clips ears off a ring of indices; BuildFillMesh clips the resulting triangles to the
 * cells they overlap and fans the pieces into the mesh. The grid starts at the coordinate origin,
 * not at the shape, so the picture lines up across neighbouring triangles. The overloads that
 * return their result wrap those that fill the caller's lists.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Holds only for counter-clockwise a, b, c; a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A triangle cut by the four sides of a cell keeps at most seven corners.
struct Piece {
    std::array<Vec2, 8> v;
    size_t n = 0;
};

// Keeps the part of a convex polygon on the side of an axis line where `inside` holds.
template <class Inside, class Cut>
Piece ClipBy(const Piece& poly, Inside inside, Cut cut) {
    // Walks the edges a to b, keeping a when it is inside and adding the crossing when the two
    // ends differ. `cut` runs only for ends on opposite sides of the line, so its divisor is not
    // zero.
    Piece out;
    for (size_t i = 0; i < poly.n; ++i) {
        Vec2 a = poly.v[i], b = poly.v[(i + 1) % poly.n];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.v[out.n++] = a;
        if (ia != ib) out.v[out.n++] = cut(a, b);
    }
    return out;
}

Piece ClipToCell(Piece p, float x0, float y0, float x1, float y1) {
    auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    p = ClipBy(p, [x0](Vec2 v) { return v.x >= x0; }, atX(x0));
    p = ClipBy(p, [x1](Vec2 v) { return v.x <= x1; }, atX(x1));
    p = ClipBy(p, [y0](Vec2 v) { return v.y >= y0; }, atY(y0));
    p = ClipBy(p, [y1](Vec2 v) { return v.y <= y1; }, atY(y1));
    return p;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& o) {
    float a = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        Vec2 p = o[i], q = o[(i + 1) % o.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

void Triangulate(const std::vector<Vec2>& outline, std::vector<int>& result,
                 std::vector<int>& ring) {
    result.clear();
    ring.clear();
    int n = static_cast<int>(outline.size());
    if (n < 3) return;
    for (int i = 0; i < n; ++i) ring.push_back(i);
    // Turns the indices, not the points, so that outward corners have a positive Cross below
    // whichever way the outline runs.
    if (SignedArea2(outline) < 0) std::reverse(ring.begin(), ring.end());
    auto at = [&](size_t i) { return outline[static_cast<size_t>(ring[i])]; };
    // For a square with corners 0, 1, 2, 3, corner 0 goes first as triangle 3, 0, 1; the remaining
    // 1, 2, 3 is added after the loop.
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            size_t ip = (i + ring.size() - 1) % ring.size(), in = (i + 1) % ring.size();
            Vec2 a = at(ip), b = at(i), c = at(in);
            if (Cross(a, b, c) <= 1e-9f) continue;
            bool empty = true;
            for (size_t j = 0; j < ring.size() && empty; ++j) {
                if (j == ip || j == i || j == in) continue;
                Vec2 p = at(j);
                // InTriangle counts the corners as inside, so a repeated point would otherwise
                // block a valid ear.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (!empty) continue;
            result.insert(result.end(), {ring[ip], ring[i], ring[in]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // no ear left: the outline crosses itself
    }
    if (ring.size() == 3) result.insert(result.end(), {ring[0], ring[1], ring[2]});
}

std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> result, ring;
    Triangulate(outline, result, ring);
    return result;
}

void BuildFillMesh(const std::vector<Vec2>& outline, Vec2 tile, ShapeMesh& mesh,
                   MeshScratch& scratch) {
    mesh.vertices.clear();
    mesh.indices.clear();
    std::vector<int>& tris = scratch.triangles;
    Triangulate(outline, tris, scratch.ring);
    // The cell loops divide by the tile, so a size of zero or less leaves the mesh empty.
    if (tile.x <= 0 || tile.y <= 0) return;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        Piece tri;
        tri.v[0] = outline[static_cast<size_t>(tris[t])];
        tri.v[1] = outline[static_cast<size_t>(tris[t + 1])];
        tri.v[2] = outline[static_cast<size_t>(tris[t + 2])];
        tri.n = 3;
        float minX = std::min({tri.v[0].x, tri.v[1].x, tri.v[2].x}), maxX = std::max({tri.v[0].x, tri.v[1].x, tri.v[2].x});
        float minY = std::min({tri.v[0].y, tri.v[1].y, tri.v[2].y}), maxY = std::max({tri.v[0].y, tri.v[1].y, tri.v[2].y});
        // floor also finds the right cell below zero: with a tile of 2 and x from -1 to 3, the
        // columns start at -2, 0 and 2.
        for (float cx = std::floor(minX / tile.x); cx * tile.x < maxX; cx += 1) {
            for (float cy = std::floor(minY / tile.y); cy * tile.y < maxY; cy += 1) {
                float x0 = cx * tile.x, y0 = cy * tile.y;
                const Piece piece = ClipToCell(tri, x0, y0, x0 + tile.x, y0 + tile.y);
                if (piece.n < 3) continue;
                // Pieces share no vertices: a point on a cell border needs u = 1 in one cell and u
                // = 0 in the next.
                int base = static_cast<int>(mesh.vertices.size());
                for (size_t k = 0; k < piece.n; ++k) {
                    const Vec2 p = piece.v[k];
                    // Texture rows run downward, world y upward.
                    mesh.vertices.push_back({p, {(p.x - x0) / tile.x, 1 - (p.y - y0) / tile.y}});
                }
                // A clipped triangle stays convex, so a fan from its first corner fills it: five
                // corners give three triangles.
                for (int k = 1; k + 1 < static_cast<int>(piece.n); ++k) {
                    mesh.indices.insert(mesh.indices.end(), {base, base + k, base + k + 1});
                }
            }
        }
    }
}

ShapeMesh BuildFillMesh(const std::vector<Vec2>& outline, Vec2 tile) {
    ShapeMesh mesh;
    MeshScratch scratch;
    BuildFillMesh(outline, tile, mesh, scratch);
    return mesh;
}

}  // namespace eng
