#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps inactive copies of a template, each with a `T` at its root, and hands out the last one released.
template <class T>
class ObjectPool {
public:
    ObjectPool(Template copied, int initialSize, Node& parent) : copied(std::move(copied)), parent(parent) {
        for (int i = 0; i < initialSize; ++i) poolStack.push_back(Make());
    }

    /// Active. A new copy when the pool is empty.
    T& Get() {
        if (poolStack.empty()) poolStack.push_back(Make());
        T& item = *poolStack.back();
        poolStack.pop_back();
        item.GetNode().SetActive(true);
        return item;
    }

    void Release(T& item) {
        item.GetNode().SetActive(false);
        poolStack.push_back(&item);
    }

private:
    T* Make() { return parent.Build(copied).template Get<T>(); }

    Template copied;
    Node& parent;
    std::vector<T*> poolStack;
};

}  // namespace fairgrove
