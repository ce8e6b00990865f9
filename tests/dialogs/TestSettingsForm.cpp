/*
 * Drives the settings dialog without a main window and checks where its controls stand, what it
 * shows of the stored settings, and what it changes and announces when it closes. A Rig holds
 * plain settings, a LiveSettings filled from them, the dialog, and fakes for the font chooser and
 * the modal runner. Its open() copies the settings in, shows the dialog, runs the test's actions,
 * closes the dialog the chosen way and copies the result back. The Recorder listens to both the
 * LiveSettings and the dialog, so one list holds their signals in the order they were sent. Two
 * tests build the dialog without a Rig, one to have its own style in place first and one to run a
 * real modal loop.
 */
#include "clock/ClockReading.h"
#include "dialogs/TSettingsForm.h"
#include "display/TextDisplay.h"
#include "platform/ExecModalRunner.h"
#include "platform/FontChooser.h"
#include "platform/PolyhoraError.h"
#include "platform/UpDown.h"
#include "platform/WindowFonts.h"
#include "settings_store/LiveSettings.h"
#include "tests/doubles/AccessKeys.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeAutostart.h"
#include "tests/doubles/FakeFontChooser.h"
#include "tests/doubles/FakeModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// What the dialog tells the main window and which settings it changes (by
// their stored names), in order.
struct Recorder
{
    QStringList calls;

    // Both senders write into the same list, which is what lets a test check that a setting was
    // stored before or after the dialog asked for a step on screen. The lambdas keep a pointer to
    // this Recorder, so it must stay at its address while either sender can still signal.
    void watch(TSettingsForm& form, LiveSettings& settings)
    {
        QObject::connect(&settings, &LiveSettings::changed,
                         [this](const QString& name) { calls << name; });
        QObject::connect(&form, &TSettingsForm::displayKindApplied, [this](bool graphical) {
            calls << QStringLiteral("showGraphical(%1)").arg(graphical ? "true" : "false");
        });
        // The day text goes into the entry exactly as sent, padding included, so day 5 is logged
        // as "showDate( 5)" and day 23 as "showDate(23)".
        QObject::connect(&form, &TSettingsForm::dateShown, [this](const QString& dayText) {
            calls << QStringLiteral("showDate(%1)").arg(dayText);
        });
        QObject::connect(&form, &TSettingsForm::dateHidden,
                         [this] { calls << QStringLiteral("hideDate"); });
        QObject::connect(&form, &TSettingsForm::panelRepaintNeeded,
                         [this] { calls << QStringLiteral("repaintPanel"); });
        QObject::connect(&form, &TSettingsForm::dispFontChanged,
                         [this] { calls << QStringLiteral("setDispFont"); });
    }
};

// The ways a user can leave the dialog. The first two accept it and apply the choices, the last
// three reject it; closingWays holds the dialog to that split.
enum class Closing
{
    OkButton,
    Enter,
    CancelButton,
    Escape,
    CloseBox
};

// One dialog bound to its own settings, as the main window holds them.
struct Rig
{
    // What the dialog opens on and, after it closed, what it left.
    ClockSettings settings;
    // The dialog works on this object, not on the plain settings above. open() fills it before the
    // dialog runs and reads it back afterwards, so a test changes settings between openings and
    // never touches live itself.
    LiveSettings live;
    // Handed to runSetup at each opening. The tests set its Day to choose the day number the
    // dialog sends with dateShown.
    ClockReading reading;
    Recorder told;
    // Points at the fake the dialog owns, so it is valid only as long as the form. It is null
    // until the dialog has called the factory passed to its constructor.
    FakeFontChooser* chooser = nullptr;
    FakeModalRunner modal;
    // Declared last so that it is destroyed first: the dialog was given references to live and
    // modal, and both must outlive it.
    std::unique_ptr<TSettingsForm> form;

    Rig()
    {
        // The factory keeps a plain pointer to the fake before handing over ownership, since a
        // test has no other way to reach it. fontChange writes through that pointer before the
        // first opening, so the dialog has to call the factory while it is being constructed.
        form = std::make_unique<TSettingsForm>(
            live,
            [this](QWidget*) {
                auto fake = std::make_unique<FakeFontChooser>();
                chooser = fake.get();
                return fake;
            },
            modal);
        // Connected only after the form is built, so signals sent during construction would not be
        // in the list.
        told.watch(*form, live);
    }

    template <class T> T* child(const char* name) const { return Controls::named<T>(*form, name); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }
    QString editText() const { return child<QLineEdit>("UpdateEdit")->text(); }
    // Reads the label's own palette, because the dialog greys the font description by colour. The
    // result is compared with greyText() or windowText() below.
    QColor fontLabelColour() const
    {
        return child<QLabel>("FontLabel")->palette().color(QPalette::WindowText);
    }
    // Names the Disabled group outright, so the answer does not depend on whether the dialog
    // itself is enabled, shown or active at that moment. windowText() does the same with the
    // Active group.
    QColor greyText() const
    {
        return form->palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    QColor windowText() const
    {
        return form->palette().color(QPalette::Active, QPalette::WindowText);
    }

    // Leaves the dialog through the same controls and keys a user has, instead of calling accept()
    // or reject(), so the wiring of the buttons is tested too.
    void close(Closing how) const
    {
        switch (how) {
        case Closing::OkButton:
            QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
            break;
        case Closing::Enter:
            // The key goes to the dialog itself and not to the control with the focus. QDialog
            // answers Return by clicking its default button, so this way of closing works only
            // while OK is the default.
            QTest::keyClick(form.get(), Qt::Key_Return);
            break;
        case Closing::CancelButton:
            QTest::mouseClick(child<QPushButton>("BitBtn2"), Qt::LeftButton);
            break;
        case Closing::Escape:
            QTest::keyClick(form.get(), Qt::Key_Escape);
            break;
        case Closing::CloseBox:
            form->close();
            break;
        }
    }

    // Opens the dialog as the Settings command does; the user acts, then the
    // dialog is closed the given way. The dialog is shown without a modal loop.
    bool open(const std::function<void()>& act = {}, Closing how = Closing::OkButton)
    {
        // The script refers to act and how, which live only as long as this call. That holds
        // because every open() sets a new script before runSetup uses it.
        modal.script = [&](QDialog& shown) {
            shown.setResult(0);
            shown.show();
            if (act)
                act();
            // The action may have closed the dialog already; a second close would then click a
            // button of a hidden window.
            if (shown.isVisible())
                close(how);
            // The result was set to 0 before showing, so an accepted earlier opening cannot leak
            // into this one. Only a close that accepts the dialog makes it non-zero.
            return shown.result();
        };
        // Loads the values as a starting point and not as changes: the tests that expect an empty
        // call list after a cancelled opening rely on this step sending no changed signal.
        live.fill([this](ClockSettings& v) { v = settings; });
        // Also when the dialog throws.
        const std::unique_ptr<Rig, void (*)(Rig*)> copyBack(
            this, [](Rig* rig) { rig->settings = rig->live.values(); });
        // The value to return is worked out first, then copyBack runs and stores what the dialog
        // left in live. If runSetup throws, copyBack still runs while the stack unwinds, which
        // startWithTheDesktopFailureIsReportedLast needs to see the settings applied before the
        // failure.
        return form->runSetup(reading);
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase once before the
// others, and takes the rows of a test from the slot of the same name ending in _data.
class TestSettingsForm final : public QObject
{
    Q_OBJECT

private slots:
    // As the program does at start: a stand-in for "MS Sans Serif".
    void initTestCase() { WindowFonts::installSubstitutes(); }
    void layout_data();
    void layout();
    void frameAndButtons();
    void cancelFirstWhereTheDesktopSaysSo();
    void fillsFromSettings_data();
    void fillsFromSettings();
    void appliesAfterOk_data();
    void appliesAfterOk();
    void closingWays_data();
    void closingWays();
    void intervalKeptWhenArrowsUntouched_data();
    void intervalKeptWhenArrowsUntouched();
    void arrowSteps_data();
    void arrowSteps();
    void availabilityAtOpening_data();
    void availabilityAtOpening();
    void togglingGraphCheckSwitchesChoices();
    void fontChange_data();
    void fontChange();
    void fontChangeUnavailableWithPanel();
    void fontGroupWithoutOverlaps_data();
    void fontGroupWithoutOverlaps();
    void modalLoopCentredOnScreen();
    void startWithTheDesktop_data();
    void startWithTheDesktop();
    void startWithTheDesktopFollowsTheDesktopsRecord();
    void startWithTheDesktopFailureIsReportedLast();
    void startBoxSitsBetweenFontGroupAndButtons();
    void stayOnTopUnavailableKeepsItsValue_data();
    void stayOnTopUnavailableKeepsItsValue();
};

// The row's name is the object name of the control to look for, and layout() reads it back as the
// current data tag. A renamed control therefore needs its row renamed as well.
void TestSettingsForm::layout_data()
{
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    // Each place is relative to the named parent, not to the dialog: GraphCheck at 12,24 inside
    // GroupBox1 at 12,12 stands at 24,36 in the dialog.
    const auto row = [](const char* name, const char* parent, QRect place, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(parent) << place << QString::fromUtf8(text);
    };
    row("GroupBox1", "TSettingsForm", {12, 12, 177, 113}, "Display");
    row("GraphCheck", "GroupBox1", {12, 24, 113, 17}, "Graphical display");
    row("EuroCheck", "GroupBox1", {12, 44, 97, 17}, "24 hr format");
    row("DateCheck", "GroupBox1", {12, 64, 97, 17}, "Show date");
    row("OnTopCheck", "GroupBox1", {12, 83, 157, 21}, "Small window always on top");
    row("GroupBox2", "TSettingsForm", {196, 12, 113, 113}, "Update interval");
    // The field's two caption lines come first, the field below them.
    row("StaticText1", "GroupBox2", {12, 24, 89, 17}, "Update frequency");
    row("StaticText2", "GroupBox2", {12, 40, 46, 17}, "(in msec)");
    row("UpdateEdit", "GroupBox2", {12, 61, 57, 21}, "100");
    row("UpDown1", "GroupBox2", {69, 61, 15, 21}, "");
    // One pixel wider than the 321 pixel dialog, so the line runs out at the right edge. Its top
    // at 195 is the place without the start box; with that box the line moves down.
    row("Bevel1", "TSettingsForm", {0, 195, 322, 9}, "");
}

// Looks at the dialog as constructed, never opened, so the places and the "100" in the edit are
// those the constructor gives.
void TestSettingsForm::layout()
{
    QFETCH(QString, parentName);
    QFETCH(QRect, place);
    QFETCH(QString, text);

    Rig rig;
    auto* control = rig.form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->geometry(), place);

    // The text as shown: an access key is underlined, not written.
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text().remove(QLatin1Char('&'));
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text().remove(QLatin1Char('&'));
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        shown = edit->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        shown = group->title();
    // A control of none of the types above leaves the text null, which compares equal to the empty
    // text in the rows of UpDown1 and Bevel1.
    QCOMPARE(shown, text);
}

void TestSettingsForm::frameAndButtons()
{
    Rig rig;
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(rig.form->size(), QSize(321, 264));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(rig.form->minimumSize(), rig.form->maximumSize());
    QVERIFY(!(rig.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(rig.form->windowFlags() & Qt::WindowMinimizeButtonHint));

    QVERIFY(rig.child<QLabel>("FontLabel")->font().bold());
    QVERIFY(rig.child<QLineEdit>("UpdateEdit")->isReadOnly());
    auto* ok = rig.child<QPushButton>("BitBtn1");
    auto* cancel = rig.child<QPushButton>("BitBtn2");
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(AccessKeys::problems(*rig.form), QStringList());
    // Text only, as in the other dialogs and the message boxes, at the two
    // places in the desktop's order.
    QVERIFY(ok->icon().isNull());
    QVERIFY(cancel->icon().isNull());
    const QRect left(72, 222, 75, 25), right(164, 222, 75, 25);
    // Asks the style in use, as the tests may run under any desktop's style. With the GNOME layout
    // Cancel stands left at x 72 and OK right at x 164, otherwise the other way round. The order
    // under a fixed style is checked in the next test.
    const bool cancelFirst = rig.form->style()->styleHint(QStyle::SH_DialogButtonLayout) ==
                             QDialogButtonBox::GnomeLayout;
    QCOMPARE(ok->geometry(), cancelFirst ? right : left);
    QCOMPARE(cancel->geometry(), cancelFirst ? left : right);

    auto* upDown = rig.child<UpDown>("UpDown1");
    // The arrows run from 100 to 1000 in steps of 100, and these limits bind the arrows only: a
    // stored interval outside them is still shown and kept, as intervalKeptWhenArrowsUntouched
    // checks.
    QCOMPARE(upDown->minimum(), 100);
    QCOMPARE(upDown->maximum(), 1000);
    QCOMPARE(upDown->increment(), 100);
    QCOMPARE(upDown->position(), 100);
}

void TestSettingsForm::cancelFirstWhereTheDesktopSaysSo()
{
    // A GNOME-like style puts Cancel first: the two buttons trade places and
    // Tab follows them; what they do stays with their names.
    class CancelFirstStyle final : public QProxyStyle
    {
    public:
        // Only the button layout hint is replaced. Everything else goes on to the base style, so
        // that nothing but the order of the buttons differs.
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const override
        {
            if (hint == SH_DialogButtonLayout)
                return QDialogButtonBox::GnomeLayout;
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    };
    // Only the name can be kept. QApplication::setStyle takes ownership and deletes the style it
    // replaces, so a pointer to the old style would be dead by the time it is wanted again.
    const QString before = QApplication::style()->name();
    // The style must be in place before the dialog places its buttons.
    QApplication::setStyle(new CancelFirstStyle);
    LiveSettings settings;
    FakeModalRunner modal;
    TSettingsForm gnome(
        settings, [](QWidget*) { return std::make_unique<FakeFontChooser>(); }, modal);
    auto* ok = gnome.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* cancel = gnome.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    // Everything that depends on the style is read into locals before the old style comes back.
    // The checks follow after that, because a failing QCOMPARE returns at once and would leave the
    // GNOME-like style in force for the later tests.
    const QRect okPlace = ok->geometry(), cancelPlace = cancel->geometry();
    QWidget* afterCancel = cancel->nextInFocusChain();
    QApplication::setStyle(before);
    QCOMPARE(cancelPlace, QRect(72, 222, 75, 25));
    QCOMPARE(okPlace, QRect(164, 222, 75, 25));
    QCOMPARE(afterCancel, static_cast<QWidget*>(ok));
    QVERIFY(ok->isDefault());
    QVERIFY(ok->icon().isNull() && cancel->icon().isNull());
}

// The intervals include values the arrows could not produce: 150 lies between two steps, 2500
// above the range and -5 below it. The edit must show each as stored.
void TestSettingsForm::fillsFromSettings_data()
{
    QTest::addColumn<bool>("graph");
    QTest::addColumn<bool>("euro");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<int>("timerInt");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("fontLabel");

    QTest::newRow("defaults") << false << false << false << true << 100
                              << QStringLiteral("MS Sans Serif") << 24 << QStringLiteral("100")
                              << QStringLiteral("MS Sans Serif 24 pt");
    QTest::newRow("graphical, 24 hr, date, largest interval")
        << true << true << true << false << 1000 << QStringLiteral("Courier New") << 12
        << QStringLiteral("1000") << QStringLiteral("Courier New 12 pt");
    // The 24 hour choice is stored although the text display makes its box unavailable: the box
    // must come up ticked and disabled at once.
    QTest::newRow("text, 24 hr stored, off-grid interval")
        << false << true << true << false << 150 << QStringLiteral("Arial") << 36
        << QStringLiteral("150") << QStringLiteral("Arial 36 pt");
    QTest::newRow("interval above range")
        << true << false << false << true << 2500 << QStringLiteral("Arial") << 8
        << QStringLiteral("2500") << QStringLiteral("Arial 8 pt");
    QTest::newRow("negative interval")
        << false << false << true << true << -5 << QStringLiteral("X") << 100
        << QStringLiteral("-5") << QStringLiteral("X 100 pt");
}

void TestSettingsForm::fillsFromSettings()
{
    QFETCH(bool, graph);
    QFETCH(bool, euro);
    QFETCH(bool, date);
    QFETCH(bool, onTop);
    QFETCH(int, timerInt);
    QFETCH(QString, fontName);
    QFETCH(int, fontSize);
    QFETCH(QString, editText);
    QFETCH(QString, fontLabel);

    Rig rig;
    // A first opening with every setting the other way round, so the second
    // must overwrite each control.
    rig.settings.GraphStat = !graph;
    rig.settings.EuroStat = !euro;
    rig.settings.DateStat = !date;
    rig.settings.OnTop = !onTop;
    rig.settings.TimerInt = 700;
    rig.settings.DispFontName = QStringLiteral("Other");
    rig.settings.DispFontSize = 9;
    // Cancelled, so this opening leaves its mark only on the controls. They now show the opposite
    // of what the row wants.
    QVERIFY(!rig.open({}, Closing::CancelButton));

    rig.settings.GraphStat = graph;
    rig.settings.EuroStat = euro;
    rig.settings.DateStat = date;
    rig.settings.OnTop = onTop;
    rig.settings.TimerInt = timerInt;
    rig.settings.DispFontName = fontName;
    rig.settings.DispFontSize = fontSize;
    // Taken as a whole so that the comparison at the end also covers the settings without a
    // control in this dialog.
    const ClockSettings before = rig.settings;
    QVERIFY(!rig.open({}, Closing::CancelButton));

    // The controls keep what the opening showed.
    QCOMPARE(rig.box("GraphCheck")->isChecked(), graph);
    QCOMPARE(rig.box("EuroCheck")->isChecked(), euro);
    QCOMPARE(rig.box("DateCheck")->isChecked(), date);
    QCOMPARE(rig.box("OnTopCheck")->isChecked(), onTop);
    QCOMPARE(rig.editText(), editText);
    QCOMPARE(rig.child<QLabel>("FontLabel")->text(), fontLabel);
    // The 24 hour box belongs to the graphical panel and the font to the text display, so exactly
    // one of the two choices is available at a time.
    QCOMPARE(rig.box("EuroCheck")->isEnabled(), graph);
    QCOMPARE(rig.child<QPushButton>("ChangeButton")->isEnabled(), !graph);
    QCOMPARE(rig.fontLabelColour(), graph ? rig.greyText() : rig.windowText());
    // A cancelled opening must not even tidy up: an interval of 2500 is still 2500 afterwards, not
    // brought down to 1000.
    QCOMPARE(rig.settings, before);
    QVERIFY(rig.told.calls.isEmpty());
}

// The display kind is told on each OK, even if nothing changed. The last call depends on the
// display chosen: with the panel it is a repaint, with text it is the date shown or hidden.
void TestSettingsForm::appliesAfterOk_data()
{
    QTest::addColumn<bool>("graphBefore");
    QTest::addColumn<bool>("dateBefore");
    QTest::addColumn<bool>("graphAfter");
    QTest::addColumn<bool>("euroAfter");
    QTest::addColumn<bool>("dateAfter");
    QTest::addColumn<bool>("onTopAfter");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("calls");

    const QString text = QStringLiteral("showGraphical(false)");
    const QString panel = QStringLiteral("showGraphical(true)");
    const QString repaint = QStringLiteral("repaintPanel");
    const QString hide = QStringLiteral("hideDate");

    // Each setting that changed is told as it is taken, between the steps.
    QTest::newRow("untouched text display")
        << false << false << false << false << false << true << 5 << QStringList{text, hide};
    // The panel is left for text with the date already on, so DateStat is not in the list, yet the
    // date must be shown because the text display now needs it. Day 5 is padded to two characters.
    QTest::newRow("panel to text with date shows day 5")
        << true << true << false << false << true << true << 5
        << QStringList{"GraphStat", text, QStringLiteral("showDate( 5)")};
    QTest::newRow("date switched on shows day 23")
        << false << false << false << false << true << true << 23
        << QStringList{text, "DateStat", QStringLiteral("showDate(23)")};
    QTest::newRow("date switched off hides it") << false << true << false << false << false << true
                                                << 5 << QStringList{text, "DateStat", hide};
    QTest::newRow("text to panel in 24 hr redraws the panel")
        << false << true << true << true << true << true << 5
        << QStringList{"GraphStat", panel, "EuroStat", repaint};
    // DateStat changes from off to on, but with the panel no showDate follows; the repaint alone
    // brings the date onto the screen.
    QTest::newRow("panel leaves the date labels alone")
        << true << false << true << false << true << true << 5
        << QStringList{panel, "DateStat", repaint};
    QTest::newRow("on top cleared changes nothing on screen")
        << false << false << false << false << false << false << 5
        << QStringList{text, "OnTop", hide};
    QTest::newRow("on top cleared with the panel")
        << true << false << true << false << false << false << 5
        << QStringList{panel, "OnTop", repaint};
}

void TestSettingsForm::appliesAfterOk()
{
    QFETCH(bool, graphBefore);
    QFETCH(bool, dateBefore);
    QFETCH(bool, graphAfter);
    QFETCH(bool, euroAfter);
    QFETCH(bool, dateAfter);
    QFETCH(bool, onTopAfter);
    QFETCH(int, day);
    QFETCH(QStringList, calls);

    Rig rig;
    rig.settings.GraphStat = graphBefore;
    rig.settings.DateStat = dateBefore;
    // Set outright, so that "OnTop" is expected in the list just in the rows that clear it.
    rig.settings.OnTop = true;
    // No box clicked here concerns the alarm. As whole settings are compared at the end, this
    // value shows that OK leaves the others as they were.
    rig.settings.AlarmHour = 7;
    rig.reading.Day = uint16_t(day);
    ClockSettings expected = rig.settings;
    expected.GraphStat = graphAfter;
    expected.EuroStat = euroAfter;
    expected.DateStat = dateAfter;
    expected.OnTop = onTopAfter;

    // A click toggles, so a box is clicked only when it differs from the wanted state. That keeps
    // the rows free to start from either value.
    const auto setBox = [&](const char* name, bool state) {
        if (rig.box(name)->isChecked() != state)
            rig.box(name)->click();
    };
    QVERIFY(rig.open([&] {
        // Has to come before EuroCheck. While the text display is chosen the 24 hour box is
        // disabled and ignores clicks, so in the row that goes from text to panel in 24 hours the
        // second click would be lost.
        setBox("GraphCheck", graphAfter);
        setBox("EuroCheck", euroAfter);
        setBox("DateCheck", dateAfter);
        setBox("OnTopCheck", onTopAfter);
    }));

    QCOMPARE(rig.settings, expected);
    QCOMPARE(rig.told.calls, calls);
}

// The same changes are made each time and only the way out differs, so a row says no more than
// whether that way applies them.
void TestSettingsForm::closingWays_data()
{
    QTest::addColumn<Closing>("how");
    QTest::addColumn<bool>("applied");

    QTest::newRow("OK button") << Closing::OkButton << true;
    QTest::newRow("Enter") << Closing::Enter << true;
    QTest::newRow("Cancel button") << Closing::CancelButton << false;
    QTest::newRow("Esc") << Closing::Escape << false;
    QTest::newRow("close box") << Closing::CloseBox << false;
}

void TestSettingsForm::closingWays()
{
    QFETCH(Closing, how);
    QFETCH(bool, applied);

    Rig rig;
    rig.settings.TimerInt = 300;
    const ClockSettings before = rig.settings;

    const bool accepted = rig.open(
        [&] {
            // GraphCheck comes first because ticking it makes EuroCheck available; in another
            // order the click on EuroCheck would do nothing.
            for (const char* name : {"GraphCheck", "EuroCheck", "DateCheck", "OnTopCheck"})
                rig.box(name)->click();
            // The edit is read-only, yet the Up key in it works the arrows: one step takes 300 to
            // 400, the interval expected below.
            QTest::keyClick(rig.child<QLineEdit>("UpdateEdit"), Qt::Key_Up);
        },
        how);

    QCOMPARE(accepted, applied);
    QVERIFY(!rig.form->isVisible());
    if (applied) {
        ClockSettings expected = before;
        expected.GraphStat = !before.GraphStat;
        expected.EuroStat = !before.EuroStat;
        expected.DateStat = !before.DateStat;
        expected.OnTop = !before.OnTop;
        expected.TimerInt = 400;
        QCOMPARE(rig.settings, expected);
        // Fixes the order in which OK takes the settings: the display kind is stored and told
        // first, then the other settings follow one by one, and the repaint comes last, when the
        // panel can be drawn from the new values.
        QCOMPARE(rig.told.calls, (QStringList{"GraphStat", "showGraphical(true)", "EuroStat",
                                              "DateStat", "OnTop", "TimerInt", "repaintPanel"}));
    } else {
        // Neither a setting nor a signal may remain of the five changes made, which shows that the
        // boxes and the arrows act on the dialog alone until it is accepted.
        QCOMPARE(rig.settings, before);
        QVERIFY(rig.told.calls.isEmpty());
    }
}

void TestSettingsForm::intervalKeptWhenArrowsUntouched_data()
{
    QTest::addColumn<int>("timerInt");
    QTest::addColumn<QString>("shown");

    QTest::newRow("largest") << 1000 << QStringLiteral("1000");
    QTest::newRow("off grid") << 150 << QStringLiteral("150");
    QTest::newRow("below range") << 50 << QStringLiteral("50");
    QTest::newRow("above range") << 12000 << QStringLiteral("12000");
    QTest::newRow("zero") << 0 << QStringLiteral("0");
    QTest::newRow("negative") << -20 << QStringLiteral("-20");
}

// Closes with OK, so the interval does go through the step that applies it. A value the arrows
// cannot reach must come out unchanged.
void TestSettingsForm::intervalKeptWhenArrowsUntouched()
{
    QFETCH(int, timerInt);
    QFETCH(QString, shown);

    Rig rig;
    rig.settings.TimerInt = timerInt;
    QString seen;
    QVERIFY(rig.open([&] { seen = rig.editText(); }));

    QCOMPARE(seen, shown);
    QCOMPARE(rig.settings.TimerInt, timerInt);
    // An unchanged value is not announced, so nothing that listens for the interval reacts to an
    // OK that left it alone.
    QVERIFY(!rig.told.calls.contains("TimerInt"));
}

void TestSettingsForm::arrowSteps_data()
{
    // u and d click the arrow buttons, U and D press the keys in the edit.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("shown");

    QTest::newRow("up from 100") << 100 << "u" << QStringLiteral("200");
    QTest::newRow("down at the minimum stays") << 100 << "d" << QStringLiteral("100");
    QTest::newRow("up at the maximum stays") << 1000 << "u" << QStringLiteral("1000");
    // The presses give 900, then 1000, and the third stays at 1000.
    QTest::newRow("keys up to the maximum and beyond") << 800 << "UUU" << QStringLiteral("1000");
    QTest::newRow("key down from 1000") << 1000 << "D" << QStringLiteral("900");
    // Nine steps lead from 1000 to 100; the presses after that must not go below the minimum.
    QTest::newRow("whole range down") << 1000 << "ddddddddddd" << QStringLiteral("100");
    // The step is added to the number in the edit, 150 + 100 = 250, without first rounding it to a
    // multiple of 100.
    QTest::newRow("off grid continues from the edit") << 150 << "u" << QStringLiteral("250");
    // One step down from 2500 would be 2400, still above the range, so the result is held at 1000.
    QTest::newRow("above range comes back to the maximum") << 2500 << "D" << QStringLiteral("1000");
    // The arrow button takes 300 to 400 and the Down key takes it back, which works only if mouse
    // and keyboard move the same position.
    QTest::newRow("up and down again") << 300 << "uD" << QStringLiteral("300");
}

void TestSettingsForm::arrowSteps()
{
    QFETCH(int, start);
    QFETCH(QString, presses);
    QFETCH(QString, shown);

    Rig rig;
    rig.settings.TimerInt = start;
    auto* upDown = rig.child<UpDown>("UpDown1");
    auto* edit = rig.child<QLineEdit>("UpdateEdit");
    QVERIFY(rig.open([&] {
        // The presses run from left to right with the dialog open, each starting from the value
        // the one before left.
        for (QChar press : presses) {
            if (press == QLatin1Char('u'))
                QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
            else if (press == QLatin1Char('d'))
                QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
            else
                QTest::keyClick(edit, press == QLatin1Char('U') ? Qt::Key_Up : Qt::Key_Down);
        }
    }));

    QCOMPARE(edit->text(), shown);
    QCOMPARE(rig.settings.TimerInt, shown.toInt());
}

// The first column is the state an earlier opening leaves in the box, the second the setting of
// the opening under test. Together the rows cover both the case where the box changes and the case
// where it does not.
void TestSettingsForm::availabilityAtOpening_data()
{
    QTest::addColumn<bool>("boxBefore");
    QTest::addColumn<bool>("graph");

    QTest::newRow("text, box clear") << false << false;
    QTest::newRow("panel, box ticked") << true << true;
    QTest::newRow("panel, box clear") << false << true;
    QTest::newRow("text, box ticked") << true << false;
}

void TestSettingsForm::availabilityAtOpening()
{
    QFETCH(bool, boxBefore);
    QFETCH(bool, graph);

    Rig rig;
    rig.settings.GraphStat = boxBefore;
    QVERIFY(!rig.open({}, Closing::CancelButton));

    rig.settings.GraphStat = graph;
    // Created after the first opening, so it counts only the toggles of the second one.
    QSignalSpy rule(rig.box("GraphCheck"), &QCheckBox::toggled);
    QVERIFY(!rig.open({}, Closing::CancelButton));

    // Setting the box to the state it has runs nothing.
    QCOMPARE(rule.count(), boxBefore == graph ? 0 : 1);
    // Must hold in the rows without a toggle as well, where no signal runs to switch the choices
    // and the state has to be right already.
    QCOMPARE(rig.box("EuroCheck")->isEnabled(), graph);
    QCOMPARE(rig.child<QPushButton>("ChangeButton")->isEnabled(), !graph);
    QCOMPARE(rig.fontLabelColour(), graph ? rig.greyText() : rig.windowText());
}

void TestSettingsForm::togglingGraphCheckSwitchesChoices()
{
    Rig rig;
    // If both colours were the same in the style used, the colour checks below would pass whatever
    // the dialog did.
    QVERIFY(rig.greyText() != rig.windowText());
    auto* change = rig.child<QPushButton>("ChangeButton");
    QVERIFY(!rig.open(
        [&] {
            // A failing check inside this lambda returns from the lambda only. The test is marked
            // as failed, and open() still goes on to close the dialog.
            QVERIFY(!rig.box("EuroCheck")->isEnabled());
            rig.box("GraphCheck")->click();
            QVERIFY(rig.box("EuroCheck")->isEnabled());
            QVERIFY(!change->isEnabled());
            QCOMPARE(rig.fontLabelColour(), rig.greyText());
            rig.box("GraphCheck")->click();
            QVERIFY(!rig.box("EuroCheck")->isEnabled());
            QVERIFY(change->isEnabled());
            QCOMPARE(rig.fontLabelColour(), rig.windowText());
        },
        Closing::CancelButton));
}

// Both rows cancel the settings dialog itself. What differs is the answer of the font chooser,
// since a confirmed font is taken at once and cancelling the dialog does not undo it.
void TestSettingsForm::fontChange_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed, then dialog cancelled") << true;
    QTest::newRow("font chooser cancelled") << false;
}

void TestSettingsForm::fontChange()
{
    QFETCH(bool, confirmed);

    Rig rig;
    // With no answer set, the fake chooser reports that the user cancelled.
    if (confirmed)
        rig.chooser->answer = FontChoice{QStringLiteral("DejaVu Serif"), 13};
    ClockSettings expected = rig.settings;
    if (confirmed) {
        expected.DispFontName = QStringLiteral("DejaVu Serif");
        expected.DispFontSize = 13;
    }
    const QString description =
        confirmed ? QStringLiteral("DejaVu Serif 13 pt") : QStringLiteral("MS Sans Serif 24 pt");
    // Name and size are both stored before the display is told of the new font, so whoever reacts
    // to setDispFont finds the complete pair.
    const QStringList calls =
        confirmed ? QStringList{"DispFontName", "DispFontSize", "setDispFont"} : QStringList{};

    // Copied while the dialog is still open. Read only after closing, the list could not show that
    // the font was applied straight away.
    QStringList callsBeforeClosing;
    QString labelBeforeClosing;
    QVERIFY(!rig.open(
        [&] {
            QTest::mouseClick(rig.child<QPushButton>("ChangeButton"), Qt::LeftButton);
            callsBeforeClosing = rig.told.calls;
            labelBeforeClosing = rig.child<QLabel>("FontLabel")->text();
        },
        Closing::CancelButton));

    QCOMPARE(rig.chooser->presets, (QList<FontChoice>{{QStringLiteral("MS Sans Serif"), 24}}));
    QCOMPARE(callsBeforeClosing, calls);
    QCOMPARE(labelBeforeClosing, description);
    QCOMPARE(rig.settings, expected);
    // The same list as before closing: cancelling neither announces the font again nor takes it
    // back.
    QCOMPARE(rig.told.calls, calls);

    // The next opening describes the font in force and presets the chooser to it.
    rig.chooser->answer.reset();
    QString labelAtNextOpening;
    QVERIFY(!rig.open(
        [&] {
            labelAtNextOpening = rig.child<QLabel>("FontLabel")->text();
            QTest::mouseClick(rig.child<QPushButton>("ChangeButton"), Qt::LeftButton);
        },
        Closing::CancelButton));
    QCOMPARE(labelAtNextOpening, description);
    // After a confirmed choice the chooser must start from DejaVu Serif 13, after a cancelled one
    // from MS Sans Serif 24.
    QCOMPARE(rig.chooser->presets.last(),
             (FontChoice{expected.DispFontName, expected.DispFontSize}));
    QCOMPARE(rig.settings, expected);
}

void TestSettingsForm::fontChangeUnavailableWithPanel()
{
    Rig rig;
    rig.settings.GraphStat = true;
    // An answer stands ready, so if the chooser did open, the font would change and both checks
    // below would fail.
    rig.chooser->answer = FontChoice{QStringLiteral("DejaVu Serif"), 13};
    QVERIFY(!rig.open(
        [&] { QTest::mouseClick(rig.child<QPushButton>("ChangeButton"), Qt::LeftButton); },
        Closing::CancelButton));
    // The fake notes a preset each time it is asked, so an empty list means the click on the
    // disabled button never reached it.
    QVERIFY(rig.chooser->presets.isEmpty());
    QCOMPARE(rig.settings.DispFontName, QStringLiteral("MS Sans Serif"));
}

void TestSettingsForm::fontGroupWithoutOverlaps_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("standIn");
    QTest::newRow("not installed") << QStringLiteral("MS Sans Serif") << true;
    // Asks Qt which family it really uses for DejaVu Sans. The row thus names a face present on
    // this machine even where DejaVu Sans itself is not installed.
    QTest::newRow("installed") << QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family() << false;
}

void TestSettingsForm::fontGroupWithoutOverlaps()
{
    QFETCH(QString, face);
    QFETCH(bool, standIn);
    Rig rig;
    rig.settings.DispFontName = face;
    rig.settings.DispFontSize = 24;
    // Filled while the dialog is open, because after closing isVisible() would be false for the
    // label whatever was shown.
    QRect inner, group, label, shownLabel, button;
    QString shownText;
    bool shownVisible = false;
    QVERIFY(!rig.open(
        [&] {
            auto* g = rig.child<QGroupBox>("GroupBox3");
            // This rectangle is in the group box's own coordinates and leaves out its frame and
            // title, while geometry() on the next line is in those of the box's parent. The
            // controls inside are compared with the first, the line below the group with the
            // second.
            inner = g->contentsRect();
            group = g->geometry();
            label = rig.child<QLabel>("FontLabel")->geometry();
            auto* shown = rig.child<QLabel>("FontShownLabel");
            shownLabel = shown->geometry();
            shownVisible = shown->isVisible();
            shownText = shown->text();
            button = rig.child<QPushButton>("ChangeButton")->geometry();
        },
        Closing::CancelButton));

    // The description names the face as stored, also when it is not installed; the second label
    // then says which face is drawn in its place.
    QCOMPARE(rig.child<QLabel>("FontLabel")->text(), face + QStringLiteral(" 24 pt"));
    QCOMPARE(shownVisible, standIn);
    // Qt may add the foundry in brackets to a family name, as in "Helvetica [Adobe]". Only the
    // part before the bracket is meant for the label, here "Helvetica".
    if (standIn)
        QCOMPARE(shownText, QStringLiteral("Shown as %1")
                                .arg(TextDisplay::shownFace(face, 24).section(" [", 0, 0)));
    QVERIFY(!shownText.contains(QLatin1Char('[')));
    // The button stays off the frame and the title, the texts off the button,
    // and the group above the line over OK and Cancel.
    QVERIFY2(inner.contains(button), qPrintable(QStringLiteral("button %1,%2 %3x%4")
                                                    .arg(button.x())
                                                    .arg(button.y())
                                                    .arg(button.width())
                                                    .arg(button.height())));
    QVERIFY(inner.contains(label));
    QVERIFY(!label.intersects(button));
    if (standIn) {
        QVERIFY(inner.contains(shownLabel));
        QVERIFY(!shownLabel.intersects(button));
        QVERIFY(!shownLabel.intersects(label));
    }
    QCOMPARE(button.x(), 206);
    QCOMPARE(label.x(), 16);
    // The group grows downwards only, as far as the style's frame needs.
    QCOMPARE(group.topLeft(), QPoint(12, 140));
    QCOMPARE(group.width(), 297);
    QVERIFY(group.height() >= 45);
    // QRect::bottom() is top + height - 1. With the line at its usual place, 195 to 203, the group
    // has to end above 201; at the least height of 45 it ends at 184.
    QVERIFY(group.bottom() < rig.child<QWidget>("Bevel1")->geometry().bottom() - 2);
}

// Uses the runner that really executes the dialog, so this test alone covers the modal loop and
// the placing on the screen.
void TestSettingsForm::modalLoopCentredOnScreen()
{
    LiveSettings settings;
    ClockReading reading;
    ExecModalRunner runner;
    TSettingsForm form(
        settings, [](QWidget*) { return std::make_unique<FakeFontChooser>(); }, runner);

    bool modal = false;
    QPoint centre;
    // Queued before runSetup, which does not return until the dialog is closed; the timer fires
    // once the dialog's own event loop runs.
    QTimer::singleShot(0, [&] {
        // Only noted here and checked after the loop. A QVERIFY failing at this point would leave
        // the lambda before the click on OK, and the dialog would stay open for good.
        modal = QApplication::activeModalWidget() == &form;
        centre = form.frameGeometry().center();
        form.findChild<QCheckBox*>(QStringLiteral("DateCheck"))->click();
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    QVERIFY(form.runSetup(reading));
    QVERIFY(modal);
    // Before the first show the frame's size is not known yet, so the centre
    // may be off by the frame's margins.
    QVERIFY((centre - form.screen()->availableGeometry().center()).manhattanLength() <= 24);
    QVERIFY(settings.values().DateStat);
}

// The main function and the included moc output need only the declaration of the class, so the
// test functions that follow can be defined after them.
QTEST_MAIN(TestSettingsForm)
#include "TestSettingsForm.moc"

void TestSettingsForm::startWithTheDesktop_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("click");
    // Carried as an int and turned back into a Closing when passed to open().
    QTest::addColumn<int>("closing");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("changes");
    // The last column counts the writes to the desktop's record: one when OK confirms a changed
    // box, none when the dialog is cancelled.
    QTest::newRow("ticked, OK") << false << true << int(Closing::OkButton) << true << 1;
    QTest::newRow("cleared, OK") << true << true << int(Closing::OkButton) << false << 1;
    QTest::newRow("ticked, Cancel") << false << true << int(Closing::CancelButton) << false << 0;
    QTest::newRow("cleared, Esc") << true << true << int(Closing::Escape) << true << 0;
    // An entry left as it is is not written again.
    QTest::newRow("untouched, OK") << true << false << int(Closing::OkButton) << true << 0;
}

void TestSettingsForm::startWithTheDesktop()
{
    QFETCH(bool, recorded);
    QFETCH(bool, click);
    QFETCH(int, closing);
    QFETCH(bool, enabled);
    QFETCH(int, changes);
    Rig rig;
    FakeAutostart autostart;
    autostart.enabled = recorded;
    rig.form->setAutostart(&autostart);
    // Starts as the opposite of what is expected, so the comparison also fails if the action stops
    // early and never reads the box.
    bool shownChecked = !recorded;
    rig.open(
        [&] {
            QCheckBox* box = rig.box("AutostartCheck");
            QVERIFY(box->isVisible());
            QCOMPARE(box->text(), QStringLiteral("Start with the des&ktop"));
            shownChecked = box->isChecked();
            if (click)
                box->click();
        },
        Closing(closing));
    QCOMPARE(shownChecked, recorded);
    QCOMPARE(autostart.enabled, enabled);
    QCOMPARE(autostart.changes, changes);
}

// The record belongs to the desktop and can change behind the program's back, so it has to be read
// at every opening; a value remembered from the first one would leave the box clear here.
void TestSettingsForm::startWithTheDesktopFollowsTheDesktopsRecord()
{
    Rig rig;
    FakeAutostart autostart;
    rig.form->setAutostart(&autostart);
    rig.open({}, Closing::CancelButton);
    QVERIFY(!rig.box("AutostartCheck")->isChecked());
    // Turned on outside the clock (the desktop's startup settings): the next
    // opening shows it.
    autostart.enabled = true;
    rig.open({}, Closing::CancelButton);
    QVERIFY(rig.box("AutostartCheck")->isChecked());
}

// The dialog applies the other settings first and changes the startup record last, so a failure
// there costs the user none of the other choices.
void TestSettingsForm::startWithTheDesktopFailureIsReportedLast()
{
    Rig rig;
    FakeAutostart autostart;
    autostart.failure = QStringLiteral("cannot be written");
    rig.form->setAutostart(&autostart);
    rig.settings.DateStat = false;
    try {
        rig.open([&] {
            QTest::mouseClick(rig.box("DateCheck"), Qt::LeftButton);
            rig.box("AutostartCheck")->click();
        });
        // Reached only if open() returned normally. QFAIL leaves the test at once, so the checks
        // after the catch run only when the failure was thrown.
        QFAIL("the failure was not reported");
    } catch (const PolyhoraError& e) {
        QCOMPARE(e.message(), QStringLiteral("cannot be written"));
    }
    // The other choices were applied before.
    QVERIFY(rig.settings.DateStat);
    // The fake refused the change, so the record still says off although the box was ticked.
    QVERIFY(!autostart.enabled);
}

// The start box needs room between the font group and the line, so the line, the buttons and the
// dialog's lower edge all move down. Only their order and distances are checked, as the height of
// the group depends on the style.
void TestSettingsForm::startBoxSitsBetweenFontGroupAndButtons()
{
    Rig rig;
    FakeAutostart autostart;
    rig.form->setAutostart(&autostart);
    QRect group, box, bevel, ok, cancel;
    QSize dialog;
    QStringList keyProblems;
    rig.open(
        [&] {
            group = rig.child<QGroupBox>("GroupBox3")->geometry();
            box = rig.box("AutostartCheck")->geometry();
            bevel = rig.child<QWidget>("Bevel1")->geometry();
            ok = rig.child<QPushButton>("BitBtn1")->geometry();
            cancel = rig.child<QPushButton>("BitBtn2")->geometry();
            dialog = rig.form->size();
            keyProblems = AccessKeys::problems(*rig.form);
        },
        Closing::CancelButton);
    QVERIFY(box.top() > group.bottom());
    QVERIFY(bevel.top() > box.bottom());
    QVERIFY(ok.top() > bevel.bottom() && cancel.top() == ok.top());
    QCOMPARE(box.left(), group.left());
    QVERIFY(dialog.height() > ok.bottom());
    QCOMPARE(dialog.width(), 321);
    // The buttons keep their distance to the line and to the dialog's edge.
    QCOMPARE(ok.top() - bevel.top(), 222 - 195);
    // The buttons stay 42 pixels above the lower edge, measured from their top, and 27 below the
    // top of the line, just as in the dialog without the box.
    QCOMPARE(dialog.height() - ok.top(), 264 - 222);
    // The start box brings its own access key, the k of "desktop", which must not clash with those
    // already in use.
    QCOMPARE(keyProblems, QStringList());
}

void TestSettingsForm::stayOnTopUnavailableKeepsItsValue_data()
{
    QTest::addColumn<bool>("onTop");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestSettingsForm::stayOnTopUnavailableKeepsItsValue()
{
    QFETCH(bool, onTop);
    Rig rig;
    rig.form->setStayOnTopAvailable(false);
    rig.settings.OnTop = onTop;
    QCheckBox* box = rig.box("OnTopCheck");
    // Closed with OK on purpose: the click on the disabled box is ignored, and applying the dialog
    // must then write back the value it was opened with.
    rig.open([&] { QTest::mouseClick(box, Qt::LeftButton); });
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->isChecked(), onTop);
    QVERIFY(box->toolTip().contains(QStringLiteral("window rule")));
    // The explanation is given twice so that a screen reader can tell it too, as a tooltip needs
    // the mouse.
    QCOMPARE(box->accessibleDescription(), box->toolTip());
    QCOMPARE(rig.settings.OnTop, onTop);
    // Back where it works, it says nothing more.
    rig.form->setStayOnTopAvailable(true);
    // Takes effect without another opening, and the explanation goes away together with the reason
    // for it.
    QVERIFY(box->isEnabled());
    QVERIFY(box->toolTip().isEmpty());
}
