#pragma once

#include "platform/Sound.h"

struct ca_context;

// The alarm's signals through the desktop's sound server. The beep is the
// sound theme's "bell" event; a wave file that cannot be played gives the
// bell instead. Without a sound server the windowing system's beep stands in.
class CanberraSound final : public Sound
{
public:
    // How the last signal was given.
    enum class Outcome
    {
        None,
        File,
        Event,
        SystemBeep
    };

    CanberraSound();
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    void beep() override;
    void playWave(const QString& path) override;

    // Connects to the sound server unless already connected; false when
    // none answers. Signals call it themselves.
    bool open();
    Outcome lastOutcome() const { return m_last; }

private:
    struct Api;
    static const Api* api();

    void signal(const QString& path);
    bool playFile(const QString& path);
    bool playBell();
    void dropIfLost(int result);
    void close();

    const Api* m_api = nullptr;
    ca_context* m_context = nullptr;
    Outcome m_last = Outcome::None;
};
