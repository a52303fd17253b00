#pragma once

#include <functional>
#include <utility>

namespace fairgrove {

/// Runs `reset` once, when the App is destroyed: after the scene, latest first.
void AtAppEnd(std::function<void()> reset);
/// The App's side of AtAppEnd.
void RunAppEndResets();

/// The one `T` of the running App, made on first use and destroyed with the App.
template <class T>
T& AppLocal() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtAppEnd([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// A static variable that returns to its initial value when the App is destroyed.
/// (A static Ref or Event needs no such help: it empties as its targets and owners die.)
template <class T>
class AppStatic {
public:
    AppStatic() : initial(), value() {}
    explicit AppStatic(T initial) : initial(initial), value(std::move(initial)) {}

    T& operator*() {
        if (!std::exchange(touched, true)) {
            AtAppEnd([this] {
                value = initial;
                touched = false;
            });
        }
        return value;
    }
    T* operator->() { return &**this; }

private:
    const T initial;
    T value;
    bool touched = false;
};

}  // namespace fairgrove
