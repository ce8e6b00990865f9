#pragma once

// A language module for tests. Its Speak (the time) and SpeakDate (the date)
// count calls, log what they said, can be held at a gate until the test
// opens it, and report to hooks in the test. The test reaches these
// exports through the loaded module's symbols, so it talks to the very copy
// that the program loaded.
extern "C" {
using BlockHook = void (*)();
using BlockUnloadHook = void (*)(int speaking, int calls, int mostAtOnce);

// Speak calls `atSpeak` first thing; `atUnload` runs when the module goes,
// with the Speak calls still running, all calls so far and the most that
// ever ran at once.
using BlockSetHooksFn = void (*)(BlockHook atSpeak, BlockUnloadHook atUnload);
// With a hold of `ms` > 0, each Speak waits after its hook until released
// (a hold of 0) or until `ms` have passed, so a test whose own thread is
// blocked in a wait still sees the speech end.
using BlockHoldFn = void (*)(int ms);
using BlockCountFn = int (*)();
// What was said so far, one letter a call: T for the time, D for the date.
// Copies at most `size` - 1 letters and a terminating zero.
using BlockSaidFn = void (*)(char* out, int size);
}

inline constexpr const char* BlockSetHooksName = "BlockSetHooks";
inline constexpr const char* BlockHoldName = "BlockHold";
inline constexpr const char* BlockCallsName = "BlockCalls";           // Speak calls so far
inline constexpr const char* BlockSpeakingName = "BlockSpeaking";     // running now
inline constexpr const char* BlockMostAtOnceName = "BlockMostAtOnce"; // most running at once
inline constexpr const char* BlockSaidName = "BlockSaid";
