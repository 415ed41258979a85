// The clean mesh as the file formats other programs read: OFF (with a colour
// per face), OBJ with its material library, and binary STL.
#pragma once

#include <string>

#include "solid/solid.h"

std::string OffText(const SolidMesh& mesh);
// `materialFile` is the name of the .mtl beside the .obj, as written in it.
std::string ObjText(const SolidMesh& mesh, const std::string& materialFile);
// One material per face colour the mesh uses.
std::string MtlText(const SolidMesh& mesh);
// Binary STL: the faces cut into triangles, each with its normal.
std::string StlBytes(const SolidMesh& mesh, const std::string& title);
