/*
 * Forwards each call to Engine::Current(), which holds both values, so every call throws
 * std::logic_error while no engine exists.
 */
#include "engine/time/Application.h"

#include "engine/time/Engine.h"

namespace engine {

int Application::TargetFrameRate() { return Engine::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
void Application::Quit() { Engine::Current().quitRequested = true; }
bool Application::QuitRequested() { return Engine::Current().quitRequested; }

}  // namespace engine
