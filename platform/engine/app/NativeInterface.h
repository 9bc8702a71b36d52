// The static methods that a host offers to the game, found by class, name and signature.
#pragma once

#include <functional>
#include <string_view>

namespace engine::native {

struct Method {
    std::string_view hostClass;
    std::string_view name;
    std::string_view signature;
};

// For the host. An empty function withdraws the method.
void offer(const Method& method, std::function<void()> function);
void withdrawAll();

// Calls the method and reports it as a Host event. False, and nothing else, when the host lacks it.
bool callStatic(const Method& method);

}  // namespace engine::native
