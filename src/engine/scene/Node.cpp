/*
 * Keeps the tree of nodes, their activity and their transforms. Activity spreads from parent to
 * child: the flags of a whole subtree are settled before any component hook runs. World transforms
 * are computed when asked for; a change only marks the node and everything below it as stale.
 * Destruction has two parts, as nodes are first retired with their hooks and references and then
 * deleted by the caller.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/App.h"

namespace fairgrove {

// Runs no hooks and does not leave the parent's list, so DestroyNow has to come first. Components
// go in the reverse of the order in which they were added.
Node::~Node() {
    for (Node* child : children) delete child;
    for (auto component = components.rbegin(); component != components.rend(); ++component) delete *component;
}

Node& Node::AddChild(std::string childName, Vec3 position) {
    Node& child = AddInactiveChild(std::move(childName));
    child.localPosition = position;
    child.active = true;
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

Node& Node::AddInactiveChild(std::string childName) {
    Node& child = *children.emplace_back(new Node());
    child.name = std::move(childName);
    child.parent = this;
    child.active = false;
    return child;
}

// The child stays inactive while the template fills it, so no hook sees half-set fields.
Node& Node::Build(const Template& from) {
    Node& child = AddInactiveChild({});
    from(child);
    return child;
}

Node& Node::Instantiate(const Template& from) {
    Node& child = Build(from);
    child.SetActive(true);
    return child;
}

Node& Node::Instantiate(const Template& from, const Pose& pose) {
    Node& child = Build(from);
    child.SetPose(pose);
    child.SetActive(true);
    return child;
}

Node* Node::Find(std::string_view descendantName) const {
    for (Node* child : children) {
        if (Node* found = child->name == descendantName ? child : child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Node::SetParent(Node& newParent, bool keepWorldPose) {
    if (&newParent == parent) return;
    // Read before the parent changes, since afterwards the same local values mean another place.
    // Only position and rotation are kept, not the world scale.
    const Pose pose = GetPose();
    Detach();
    parent = &newParent;
    parent->children.push_back(this);
    Moved();
    if (keepWorldPose) SetPose(pose);
    RefreshActivity();
}

// The index counts among the other siblings: in a, b, c, moving a to 1 gives b, a, c, and an index
// of 9 is clamped to 2 and gives b, c, a. The node must have a parent.
void Node::SetSiblingIndex(int index) {
    Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::KeepAcrossScenes() { SetParent(App::Current().Persistent()); }

void Node::Detach() {
    if (parent) std::erase(parent->children, this);
}

void Node::Destroy() { App::Current().doomed.push_back(this); }

// The children leave for limbo at once, which deactivates them now, and are deleted with the other
// doomed nodes. Taking the front each time holds up even if an OnDisable changes the list.
void Node::DestroyChildren() {
    while (!children.empty()) {
        children.front()->Destroy();
        children.front()->SetParent(*App::Current().limbo, false);
    }
}

// OnDisable hooks run while references to the subtree still resolve; only then do these expire.
// The caller deletes the node.
void Node::DestroyNow() {
    SetActive(false);
    ExpireSubtree();
    Detach();
}

void Node::ExpireSubtree() {
    ExpireRefs();
    for (Component* component : components) component->ExpireRefs();
    for (Node* child : children) child->ExpireSubtree();
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The hooks may change the tree, so it is settled first and each call checks that it is still due.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->EnableOrDisableIfDue();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool nowActive = active && parent && parent->activeInHierarchy;
    // If this node's state stays the same, so does that of everything below it. Activating a node
    // under an inactive parent therefore ends here.
    if (nowActive == activeInHierarchy) return;
    activeInHierarchy = nowActive;
    for (Component* component : components) {
        if (!nowActive) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (Node* child : children) child->SpreadActivity(affected);
}

// On an active node the hooks run right away; on an inactive one they wait for its activation.
void Node::Adopt(Component* component) {
    component->node = this;
    components.push_back(component);
    component->CreateIfDue();
    component->EnableOrDisableIfDue();
}

Node& Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) Moved();
    return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Moved();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Moved();
    return *this;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// For a unit quaternion the conjugate is the inverse: under a parent turned 90 degrees about an
// axis, a wanted 120 about the same axis becomes a local 30.
void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const glm::mat3 basis(WorldMatrix());
    // A node scaled to nothing on some axis has no inverse, so every point maps to its origin
    // instead of to infinities.
    if (std::abs(glm::determinant(basis)) < 1e-30f) return Vec3(0);
    return glm::inverse(basis) * (point - Position());
}

void Node::Moved() {
    // Everything below a stale node is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (Node* child : children) child->Moved();
}

void Node::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0),
                     Vec4(turn[2] * localScale.z, 0), Vec4(localPosition, 1));
    // This has to precede the next two lines, which read the parent's fields directly and rely on
    // WorldMatrix having refreshed them.
    world = parent ? parent->WorldMatrix() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    worldScale = parent ? parent->worldScale * localScale : localScale;
    worldIsStale = false;
    ++version;
}

}  // namespace fairgrove
