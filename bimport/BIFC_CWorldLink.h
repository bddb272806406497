// The two steps that carry a point of a product's representation to world millimetres: the
// product's placement chain under its spatial node, and its project's world placement with the
// length factor. Both belong to the spatial tree and the project (defined beside them); the
// representation layer calls them only through these two functions.
#pragma once

class BIFC_CProduct;
class BIFC_CProductTree;
class BIFC_CVect;

// out := the point in project coordinates (the node's GetPosInProject).
bool BIFC_PosInProject(BIFC_CProduct& product, BIFC_CProductTree& tree, const BIFC_CVect& in, BIFC_CVect& out);
// out := the project point in world millimetres (the product's project's GetWorldCoord).
bool BIFC_ProjectWorldCoord(BIFC_CProduct& product, const BIFC_CVect& in, BIFC_CVect& out);
