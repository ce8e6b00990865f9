#pragma once

// The two controls of the main window that the speak worker locks while a
// language module speaks. Called on the user-interface thread only.
class SpeakControls
{
public:
    virtual ~SpeakControls() = default;
    virtual void setLangComboEnabled(bool enabled) = 0;
    virtual void setAnnounceButtonEnabled(bool enabled) = 0;
};
