#pragma once

class Clock;
class Registry;
class ModuleLoader;
class Sound;
class MessageBoxes;
class HelpViewer;

// The platform services the program runs on. The program entry builds the
// real ones; tests hand in doubles. Nothing here is owned.
struct Services
{
    Clock* clock = nullptr;
    Registry* registry = nullptr;
    ModuleLoader* modules = nullptr;
    Sound* sound = nullptr;
    MessageBoxes* messages = nullptr;
    HelpViewer* help = nullptr;
};
