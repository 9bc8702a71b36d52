/*
 * Keeps the host's functions in one table keyed by class, name and signature, where offering a key
 * again replaces its function and an empty function counts as absent when called.
 */
#include "engine/app/NativeInterface.h"

#include <map>
#include <string>

#include "engine/base/Events.h"

namespace engine::native {
namespace {

std::map<std::string, std::function<void()>> methods;

std::string fullName(const Method& method) {
    // Class "A", name "b" and signature "()V" make the key "A.b()V".
    return std::string(method.hostClass).append(".").append(method.name).append(method.signature);
}

}  // namespace

void offer(const Method& method, std::function<void()> function) {
    methods[fullName(method)] = std::move(function);
}

void withdrawAll() {
    methods.clear();
}

bool callStatic(const Method& method) {
    const auto found = methods.find(fullName(method));
    if (found == methods.end() || !found->second) return false;
    report(EventKind::Host, method.name);
    found->second();
    return true;
}

}  // namespace engine::native
