/*
 * Keeps a pointer to the newest Application, which a destructor clears only if it still points to
 * that object.
 */
#include "engine/app/Application.h"

namespace engine {
namespace {

Application* application = nullptr;

}  // namespace

Application* Application::current() {
    return application;
}

Application::Application() {
    application = this;
}

Application::~Application() {
    if (application == this) application = nullptr;
}

}  // namespace engine
