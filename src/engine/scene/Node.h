#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fairgrove {

class Component;
class Node;

/// The classes of component that are neither a `T` nor hold one. A dynamic_cast that fails walks the bases of
/// the class and compares their names, and the interface asks each node for several kinds of component every
/// frame, so the misses are remembered. Whether a class converts never changes.
template <class T>
class NotA {
public:
    static bool Includes(const std::type_info& type) {
        for (std::size_t slot = SlotOf(type);; slot = (slot + 1) % kSlots) {
            if (slots[slot] == &type) return true;
            if (!slots[slot]) return false;
        }
    }
    static void Add(const std::type_info& type) {
        if (count == kSlots / 2) return;  // Full enough: the rest are only slower.
        std::size_t slot = SlotOf(type);
        while (slots[slot]) slot = (slot + 1) % kSlots;
        slots[slot] = &type;
        ++count;
    }

private:
    static constexpr int kBits = 7;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    static std::size_t SlotOf(const std::type_info& type) {
        return (reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9E3779B97F4A7C15u >> (64 - kBits);
    }

    static inline const std::type_info* slots[kSlots]{};
    static inline std::size_t count = 0;
};

/// A function that fills in a fresh, still inactive node: its name, components and children.
using Template = std::function<void(Node& root)>;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// A named transform in the scene's tree. It owns its children and its components.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    ~Node() override;

    // The tree

    /// A new empty child, itself active.
    Node& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
    /// A new child built from `from` and left inactive, to be wired further or pooled.
    Node& Build(const Template& from);
    /// A new child built from `from` and activated.
    Node& Instantiate(const Template& from);
    /// As above, placed at a world pose before it is activated.
    Node& Instantiate(const Template& from, const Pose& pose);

    Node* Parent() const { return parent; }
    /// Changes as children come and go: copy it before a loop that adds or reparents.
    const std::vector<Node*>& Children() const { return children; }
    /// The first descendant of that name, depth first.
    Node* Find(std::string_view descendantName) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsUnder(const Node& ancestor) const;
    void SetParent(Node& newParent, bool keepWorldPose = true);
    void SetSiblingIndex(int index);
    /// Lets this node outlive its scene.
    void KeepAcrossScenes();

    /// At the end of the frame.
    void Destroy();
    /// The children leave the tree at once, inactive, and are destroyed at the end of the frame.
    void DestroyChildren();

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Components

    /// On a node that is already active in the scene, OnCreate and OnEnable run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    const std::vector<Component*>& Components() const { return components; }

    /// `T` may be a component class or an interface.
    template <class T>
    T* Get() const {
        for (Component* component : components) {
            if (T* match = As<T>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this node or below it, inactive nodes included, depth first.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // The transform. Names without "Local" are in world space.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const {
        if (worldIsStale) RefreshWorld();
        return worldRotation;
    }
    /// The product of the scales from here to the root.
    Vec3 Scale() const {
        if (worldIsStale) RefreshWorld();
        return worldScale;
    }
    Pose GetPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);

    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Mat4& WorldMatrix() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    /// Changes whenever the world transform may have, so that systems can skip what has not moved.
    std::uint32_t TransformVersion() const {
        if (worldIsStale) RefreshWorld();
        return version;
    }

private:
    friend class App;

    Node() = default;
    void Adopt(Component* component);
    void Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Moved();
    void RefreshWorld() const;
    /// Everything short of freeing it: the last hooks, empty Refs, and its leaving the tree.
    void DestroyNow();
    void ExpireSubtree();
    Node& AddInactiveChild(std::string childName);

    /// dynamic_cast, which skips the classes known not to convert, and a search of the bases for a component
    /// of exactly that class. A template of the component's type too, as Component is not yet complete here.
    template <class T, class AnyComponent>
    static T* As(AnyComponent* component) {
        const std::type_info& type = typeid(*component);
        if constexpr (requires { static_cast<T*>(component); }) {
            if (&type == &typeid(T)) return static_cast<T*>(component);
        }
        if (NotA<T>::Includes(type)) return nullptr;
        T* match = dynamic_cast<T*>(component);
        if (!match) NotA<T>::Add(type);
        return match;
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : components) {
            if (T* match = As<T>(component)) found.push_back(match);
        }
        for (const Node* child : children) child->Collect(found);
    }

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Component*> components;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable Quat worldRotation = kNoRotation;
    mutable Vec3 worldScale{1};
    mutable std::uint32_t version = 0;
    mutable bool worldIsStale = true;
    bool active = true;
    bool activeInHierarchy = false;
};

}  // namespace fairgrove
