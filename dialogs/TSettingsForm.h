#pragma once

#include "platform/FontChooser.h"

#include <QDialog>
#include <functional>
#include <memory>

class LiveSettings;
struct ClockReading;
class Autostart;
class ModalRunner;
class QLabel;

namespace Ui {
class TSettingsForm;
}

// The display settings dialog. Created once and reused: between openings its
// controls keep what they last showed, and each opening refills them from the
// settings.
class TSettingsForm final : public QDialog
{
    Q_OBJECT

public:
    // Makes the font chooser, shown modal over the dialog it is given.
    using FontChooserFactory = std::function<std::unique_ptr<FontChooser>(QWidget* dialog)>;

    // settings and runner belong to the main window and outlive the dialog.
    // Without a font chooser the font button does nothing.
    TSettingsForm(LiveSettings& settings, const FontChooserFactory& makeFontChooser,
                  ModalRunner& runner, QWidget* parent = nullptr);
    ~TSettingsForm() override;

    // The whole of the main window's Settings command: fills the dialog from
    // the settings, shows it and, when it closes with OK, applies the choices.
    // reading is read after the dialog closes, so it must be the main
    // window's live one. True when the dialog closed with OK.
    bool runSetup(const ClockReading& reading);

    // The two halves of runSetup.
    void fillFromSettings();
    void applySettings(const ClockReading& reading);

    // The desktop's autostart record, shown and changed by the "Start with
    // the desktop" box; without one the box is not shown. It outlives the
    // dialog.
    void setAutostart(Autostart* autostart);
    // Where the windowing system keeps no window above the others, the
    // stay-on-top box says so and cannot be changed; its stored value is
    // kept for the sessions where it works.
    void setStayOnTopAvailable(bool available);

    // "MS Sans Serif 24 pt".
    static QString fontDescription(const QString& name, int pointSize);

    void GraphCheckClick();
    void ChangeButtonClick();

signals:
    // What the main window is to change, each as its value is taken after OK.
    // Graphical: the panel is shown, the text display and its line hidden;
    // otherwise the reverse.
    void displayKindApplied(bool graphical);
    // The text display's date shows dayText, or is hidden.
    void dateShown(const QString& dayText);
    void dateHidden();
    // The graphical panel is to be redrawn whole.
    void panelRepaintNeeded();
    // The text display's font changed, at once, whichever button closes the
    // dialog later.
    void dispFontChanged();

private:
    void setFontChoiceAvailable(bool available);
    void showFontDescription();
    void placeFontGroup();
    void placeBelowFontGroup();

    std::unique_ptr<Ui::TSettingsForm> m_ui;
    LiveSettings& m_settings;
    std::unique_ptr<FontChooser> m_fontChooser;
    ModalRunner& m_runner;
    Autostart* m_autostart = nullptr;
    // Below the font description: the face shown in place of a stored one
    // that is not installed.
    QLabel* m_fontShownLabel = nullptr;
};
