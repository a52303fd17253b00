/*
 * Gives a character node its rigid body, capsule collider and figure, then hangs a hammer from
 * that figure's right hand, so AddWorker has to run before AddHammer.
 */
#include "content/templates/Worker.h"

#include "content/models/Hammers.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace fairgrove {

Figure AddWorker(Node& character, const Look& look, Rigidbody::Kind body) {
    character.Add<Rigidbody>(body);
    character.Add<Collider>(CapsuleShape{});
    return AddFigure(character, look);
}

Node& AddHammer(const Figure& figure, int level) {
    // The level picks the model and goes into the name, as in "Hammer2".
    Node& hammer = AddModel(figure.rightHand, "Hammer" + std::to_string(level), Hammer(level)).GetNode();
    hammer.SetActive(false);
    return hammer;
}

}  // namespace fairgrove
