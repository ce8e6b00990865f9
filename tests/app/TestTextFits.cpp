// Every window of the program, in every language it speaks, at the desktop
// fonts users pick and at the scale the test runs with (QT_SCALE_FACTOR),
// shows each text whole: no
// label, box or button is narrower or lower than its text needs, and no two
// controls side by side overlap.
#include "alarm/TAlarmAlertForm.h"
#include "alarm/TAlarmForm.h"
#include "app/TInfoForm.h"
#include "app/TMainForm.h"
#include "clock/ClockReading.h"
#include "dialogs/TSettingsForm.h"
#include "platform/WindowFonts.h"
#include "settings_store/ClockSettings.h"
#include "settings_store/SettingsStore.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeServices.h"
#include "translations/UiLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <QtMath>

#include <algorithm>

namespace {

// The ink of a line of text: as wide as the text advances, as high as its
// letters reach (a line's leading may fall outside a control, its letters not).
QSize inkSize(const QFontMetrics& fm, const QString& text)
{
    return {fm.horizontalAdvance(text), fm.tightBoundingRect(text).height()};
}

// Where a control draws its text, in its own coordinates; empty when it
// shows none.
QRect neededRect(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty())
            return {};
        if (label->wordWrap()) {
            // Wrapped text: as many lines at the label's width as it holds,
            // give or take the last line's leading.
            const QFontMetricsF fm(label->font());
            const QRect lines = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap | label->alignment(), label->text());
            const int shown = qRound(label->contentsRect().height() / fm.lineSpacing());
            const int needed = qRound(lines.height() / fm.lineSpacing());
            if (needed <= shown)
                return label->contentsRect();
            return {0, 0, label->width(), qCeil(needed * fm.lineSpacing())};
        }
        QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            // A link or other markup: what shows is the document's text.
            QTextDocument shown;
            shown.setHtml(text);
            text = shown.toPlainText();
        } else {
            text.remove(QLatin1Char('&'));
        }
        const QSize need = inkSize(label->fontMetrics(), text) +
                           QSize(2 * (label->margin() + std::max(0, label->indent())), 0);
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), need,
                                   label->contentsRect());
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* box = static_cast<QAbstractButton*>(w);
        if (box->text().isEmpty())
            return {};
        QString text = box->text();
        text.remove(QLatin1Char('&'));
        // The box or circle, the style's spacing, then the text.
        const bool check = qobject_cast<QCheckBox*>(w);
        QStyle* style = box->style();
        const int indicator = style->pixelMetric(
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, box);
        const int indicatorHeight = style->pixelMetric(
            check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, nullptr, box);
        const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                     : QStyle::PM_RadioButtonLabelSpacing,
                                               nullptr, box);
        const QSize ink = inkSize(box->fontMetrics(), text);
        const QSize need(indicator + spacing + ink.width(),
                         std::max(indicatorHeight, ink.height()));
        return QStyle::alignedRect(box->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, need,
                                   box->rect());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            return {};
        // Text and picture inside the frame the style draws.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QSize need = inkSize(button->fontMetrics(), text);
        if (!button->icon().isNull())
            need += QSize(button->iconSize().width() + 4, 0);
        need.setHeight(
            std::max(need.height(), button->icon().isNull() ? 0 : button->iconSize().height()));
        if (need.width() > contents.width() || need.height() > contents.height())
            return QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, need,
                                       button->rect());
        return button->rect();
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return {};
        const QSize ink = inkSize(group->fontMetrics(), group->title());
        return {0, 0, ink.width() + 8, ink.height()};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().isEmpty() || edit->maxLength() > 8)
            return {};
        // A short number field shows its whole number inside its frame.
        const QSize ink = inkSize(edit->fontMetrics(), edit->text());
        return QStyle::alignedRect(edit->layoutDirection(), Qt::AlignCenter, ink + QSize(8, 0),
                                   edit->rect());
    }
    return {};
}

QString describe(QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(w->objectName(), w->property("text").toString().isEmpty()
                                  ? w->property("title").toString()
                                  : w->property("text").toString());
}

// Every fault found in a window, one line each.
QStringList faults(QWidget* window, const QList<QPair<QString, QString>>& allowedOverlaps)
{
    QStringList found;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        const QRect need = neededRect(w);
        if (need.isValid() && !w->rect().contains(need))
            found << QStringLiteral("%1: needs %2x%3, has %4x%5")
                         .arg(describe(w))
                         .arg(need.width())
                         .arg(need.height())
                         .arg(w->width())
                         .arg(w->height());
    }
    // Siblings: what each one draws must stay clear of the others.
    for (QWidget* a : all) {
        if (!a->isVisibleTo(window) || a->window() != window || a->objectName().isEmpty())
            continue;
        for (QWidget* b : all) {
            if (a >= b || b->parentWidget() != a->parentWidget() || !b->isVisibleTo(window) ||
                b->objectName().isEmpty())
                continue;
            if (allowedOverlaps.contains({a->objectName(), b->objectName()}) ||
                allowedOverlaps.contains({b->objectName(), a->objectName()}))
                continue;
            // A label or box is what it draws; a frame, field or button all of it.
            const auto drawn = [](QWidget* w) {
                const QRect need = neededRect(w);
                const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                                  qobject_cast<QRadioButton*>(w);
                return need.isValid() && text ? need.translated(w->pos()) : w->geometry();
            };
            if (drawn(a).intersects(drawn(b)))
                found << QStringLiteral("%1 overlaps %2").arg(describe(a), describe(b));
        }
    }
    return found;
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WindowFonts::installSubstitutes(); }
    void everyWindow_data();
    void everyWindow();

private:
    UiLanguage m_language;
};

void TestTextFits::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("euro");
    QTest::addColumn<bool>("graph");
    for (const QString& language : QStringList{QStringLiteral("en")} + UiLanguage::translated()) {
        for (int points : {9, 10, 12}) {
            for (bool graph : {false, true}) {
                const bool euro = graph;
                QTest::addRow("%s, desktop font %d pt, %s", qPrintable(language), points,
                              graph ? "panel, 24 h" : "text, 12 h")
                    << language << points << euro << graph;
            }
        }
    }
}

void TestTextFits::everyWindow()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(bool, euro);
    QFETCH(bool, graph);
    m_language.install(language);

    // The desktop's font as a platform theme hands it over, before the
    // windows exist and again once they do.
    const QFont before = QApplication::font();
    const QFont desktop(QStringLiteral("DejaVu Sans"), points);
    QApplication::setFont(desktop);

    // The longest texts each field can show, stored as the user left them.
    ClockSettings s;
    s.EuroStat = euro;
    s.GraphStat = graph;
    s.AlarmStat = true;
    s.AnnStat = true;
    s.DateStat = true;
    s.TimerInt = 1000;
    s.AlarmHour = 23;
    s.AlarmMin = 59;
    s.AnnMin = 60;
    s.AlarmInt = 60;
    FakeServices fake;
    SettingsStore(fake.registry).store(s, WindowPosition{});
    fake.clock.set(QTime(12, 57, 59));
    TMainForm::Options options;
    options.webAddress = QStringLiteral("http://www.example.org/polyhora/");
    TMainForm form(fake.services(), options);
    form.createDialogs();
    QApplication::setFont(desktop);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The Speak button lies over the panel's frame, the panel's top row under
    // the toolbar's edge and the separating line's right edge under Speak,
    // all by design.
    const QList<QPair<QString, QString>> mainOverlaps{
        {"AnnounceButton", "PaintBox1"}, {"PaintBox1", "Panel1"}, {"Bevel1", "AnnounceButton"}};
    QStringList found = faults(&form, mainOverlaps);
    Controls::named<QAction>(form, "MI_mini")->trigger();
    // The compact time at its widest beside its Speak button, shown by a tick.
    fake.clock.set(QTime(12, 58, 0));
    form.Timer1Timer();
    QCOMPARE(Controls::named<QLabel>(form, "MiniTime")->text(),
             QString::fromLatin1(euro ? "12:58" : "12:58 PM"));
    found << faults(&form, mainOverlaps);
    Controls::named<QAction>(form, "MI_normal")->trigger();

    auto* settingsForm = form.findChild<TSettingsForm*>();
    auto* alarmForm = form.findChild<TAlarmForm*>();
    settingsForm->fillFromSettings();
    alarmForm->fill(s);
    for (QWidget* dialog : std::initializer_list<QWidget*>{settingsForm, alarmForm,
                                                           form.findChild<TAlarmAlertForm*>(),
                                                           form.findChild<TInfoForm*>()}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (const QString& fault : faults(dialog, {}))
            found << dialog->windowTitle() + QStringLiteral(": ") + fault;
        dialog->hide();
    }
    // The units after the interval fields take another form for another
    // number (1, 2 to 4, 5 and up in Russian); 60 was shown above.
    for (int n : {1, 2}) {
        ClockSettings few = s;
        few.AnnMin = n;
        few.AlarmInt = n;
        alarmForm->fill(few);
        alarmForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(alarmForm));
        for (const QString& fault : faults(alarmForm, {}))
            found << alarmForm->windowTitle() + QStringLiteral(" (%1): ").arg(n) + fault;
        alarmForm->hide();
    }
    QApplication::setFont(before);
    for (const QString& fault : found)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(found.isEmpty(), "texts clipped or overlapping, listed above");
}

QTEST_MAIN(TestTextFits)
#include "TestTextFits.moc"
