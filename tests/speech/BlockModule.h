#pragma once

// A language module for tests. Its Speak counts calls, can be held until the
// test releases it, and reports to hooks in the test. The test reaches these
// exports through the loaded module's symbols, so it talks to the very copy
// that the program loaded.
extern "C" {
using BlockHook = void (*)();
using BlockUnloadHook = void (*)(int speaking, int calls, int mostAtOnce);

// Speak calls `atSpeak` first thing; `atUnload` runs when the module goes,
// with the Speak calls still running, all calls so far and the most that
// ever ran at once.
using BlockSetHooksFn = void (*)(BlockHook atSpeak, BlockUnloadHook atUnload);
// While held, Speak waits after its hook until released.
using BlockHoldFn = void (*)(int hold);
// Waits up to `ms` for a Speak to be running; returns whether one is.
using BlockWaitSpeakingFn = int (*)(int ms);
using BlockCountFn = int (*)();
}

inline constexpr const char* BlockSetHooksName = "BlockSetHooks";
inline constexpr const char* BlockHoldName = "BlockHold";
inline constexpr const char* BlockWaitSpeakingName = "BlockWaitSpeaking";
inline constexpr const char* BlockCallsName = "BlockCalls";           // Speak calls so far
inline constexpr const char* BlockSpeakingName = "BlockSpeaking";     // running now
inline constexpr const char* BlockMostAtOnceName = "BlockMostAtOnce"; // most running at once
