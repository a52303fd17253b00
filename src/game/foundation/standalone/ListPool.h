#pragma once

#include <vector>

#include "engine/core/AppLocal.h"

namespace fairgrove {

/// Recycles lists, so that a short-lived one keeps the memory of the last.
template <class T>
class ListPool {
public:
    static std::vector<T> Get() {
        if (s->empty()) return {};
        std::vector<T> list = std::move(s->back());
        s->pop_back();
        return list;
    }

    static void Release(std::vector<T>&& list) {
        list.clear();
        s->push_back(std::move(list));
    }

private:
    static inline AppStatic<std::vector<std::vector<T>>> s;
};

}  // namespace fairgrove
