#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace fairgrove {

/// Something that a Ref can point to, and that can own listeners, tweens and delayed calls.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;
    friend class Node;

    /// Empties every Ref to this object ahead of its destructor.
    void ExpireRefs() { life.reset(); }

    std::shared_ptr<void> life = std::make_shared<char>();
};

/// A weak pointer that turns null when its target is destroyed. Use it for whatever can die before its
/// holder. `T` is an Object, or an interface that an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) life = AsObject(target)->life;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    static const Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return &dynamic_cast<const Object&>(*target);
        }
    }

    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace fairgrove
