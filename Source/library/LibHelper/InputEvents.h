#pragma once
// Internal to the platform layer: input devices are fed from the event pump.
union SDL_Event;

namespace LibHelper::input {

void startInput();
void endInput();
void handleEvent(const SDL_Event& e);

}  // namespace LibHelper::input
