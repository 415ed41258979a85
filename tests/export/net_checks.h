// Proving a net from its SVG alone: folded back along its folds and glued
// along its cuts it must be the mesh, and nothing on a page may overlap.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tests/export/net_reading.h"

// Folds every piece and glues the pieces; for each closed part, moves the
// result onto the mesh by its first face and returns how far the farthest
// corner of any face lies from its mesh vertex, or from where any fold or
// cut not used to place it would put it (model units). Cuts whose number is
// not on exactly two sides are named in `trouble`.
double RefoldError(const SvgNet& net, const NetMesh& mesh, std::string& trouble);

// Each face's corners are the outline of its facets, in order: the mesh's
// faces that are not drawn, or drawn twice, or drawn with another outline
// are named.
std::string FacesAgainstMesh(const SvgNet& net, const NetMesh& mesh);

using Triangle = std::array<P2, 3>;
double Cross2(P2 o, P2 a, P2 b);
double SignedArea(const std::vector<P2>& p);
// A simple polygon cut into triangles; empty when it is not simple.
std::vector<Triangle> Triangles(std::vector<P2> polygon);

// Every face and tab that overlaps another, or lies outside its page's
// printable area or is not a simple polygon.
std::string Overlaps(const SvgNet& net);

// The numbers of the cuts with a glue tab on neither side.
std::vector<int> UntabbedCuts(const SvgNet& net);
// The cuts a page's note names as having no tab ("... fits cut 3, 7: ...").
std::vector<int> CutsNamedUntabbed(const SvgNet& net);

// Each tab glued where it goes on the solid: turned about its cut onto the
// face across it, in that face's drawing. Every pair of tabs that lands on
// one face and overlaps there is named.
std::string TabsOverlappingUnderAFace(const SvgNet& net);
