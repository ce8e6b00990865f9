#include "platform/linux/QtFontChooser.h"

#include "display/TextDisplay.h"
#include "platform/FontChooserDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

// Runs the chooser with `act` done on its dialog while it is up; act closes it.
std::optional<FontChoice> runChooser(const QString& face, int pointSize,
                                     const std::function<void(FontChooserDialog&)>& act)
{
    QWidget parent;
    QtFontChooser chooser(&parent, &TextDisplay::shownFace);
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = parent.findChild<FontChooserDialog*>(QStringLiteral("FontDialog"));
        QVERIFY(dialog && dialog->isVisible());
        act(*dialog);
        acted = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    std::optional<FontChoice> chosen = chooser.choose(face, pointSize);
    [&] { QVERIFY(acted); }();
    return chosen;
}

QListView* list(FontChooserDialog& d, const char* name)
{
    return d.findChild<QListView*>(QLatin1String(name));
}

QString current(QListView* view)
{
    return view->currentIndex().data().toString();
}

} // namespace

class TestQtFontChooser final : public QObject
{
    Q_OBJECT
private slots:
    void opensOnStoredFontAndReturnsChoice();
    void okWithoutChangeKeepsStoredFont_data();
    void okWithoutChangeKeepsStoredFont();
    void listsAsAssistiveToolsSeeThem();
};

void TestQtFontChooser::opensOnStoredFontAndReturnsChoice()
{
    QString typed, expected;
    const std::optional<FontChoice> chosen =
        runChooser("DejaVu Sans", 17, [&](FontChooserDialog& d) {
            QListView* faces = list(d, "FaceList");
            QCOMPARE(current(faces), QStringLiteral("DejaVu Sans"));
            QCOMPARE(d.focusWidget(), faces);
            auto* size = d.findChild<QSpinBox*>(QStringLiteral("SizeBox"));
            QCOMPARE(size->value(), 17);

            // Type-ahead: the first letters of another face find the first face
            // that has them.
            for (int row = 0; row < faces->model()->rowCount() && expected.isEmpty(); ++row) {
                const QString face = faces->model()->index(row, 0).data().toString();
                if (!face.startsWith(QLatin1Char('D'), Qt::CaseInsensitive) && face.size() >= 3)
                    expected = face;
            }
            QVERIFY(!expected.isEmpty());
            typed = expected.left(3);
            for (int row = 0; row < faces->model()->rowCount(); ++row) {
                const QString face = faces->model()->index(row, 0).data().toString();
                if (face.startsWith(typed, Qt::CaseInsensitive)) {
                    expected = face;
                    break;
                }
            }
            QTest::keyClicks(faces, typed);
            QCOMPARE(current(faces), expected);
            QVERIFY(!current(list(d, "StyleList")).isEmpty());

            QTest::keyClick(size, Qt::Key_Up);
            d.accept();
        });
    QVERIFY(chosen);
    QCOMPARE(*chosen, (FontChoice{expected, 18}));

    // Cancelled: nothing.
    QVERIFY(!runChooser("DejaVu Sans", 30, [](FontChooserDialog& d) { d.reject(); }));
}

void TestQtFontChooser::okWithoutChangeKeepsStoredFont_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("not installed, a stand-in shows it") << QStringLiteral("MS Sans Serif");
    QTest::newRow("installed") << QStringLiteral("DejaVu Sans");
}

void TestQtFontChooser::okWithoutChangeKeepsStoredFont()
{
    QFETCH(QString, face);
    QString presetFace;
    QFont sample;
    const std::optional<FontChoice> chosen = runChooser(face, 24, [&](FontChooserDialog& d) {
        presetFace = current(list(d, "FaceList"));
        sample = d.findChild<QLabel*>(QStringLiteral("Sample"))->font();
        d.accept();
    });
    // The face the display shows, in its regular style, is the one preset.
    QCOMPARE(presetFace, TextDisplay::shownFace(face, 24));
    QCOMPARE(sample.pointSize(), 24);
    QVERIFY(!sample.bold());
    QVERIFY(!sample.italic());
    QVERIFY(chosen);
    QCOMPARE(*chosen, (FontChoice{face, 24}));
}

void TestQtFontChooser::listsAsAssistiveToolsSeeThem()
{
    runChooser("DejaVu Sans", 24, [](FontChooserDialog& d) {
        QListView* faces = list(d, "FaceList");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(faces);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        // Named as labelled, so that the name is told on entering it.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Font"));
        // Every face is an item, and the one in force is the selected one.
        QCOMPARE(iface->childCount(), faces->model()->rowCount());
        QStringList selected;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            if (item->state().selected)
                selected << item->text(QAccessible::Name);
        }
        QCOMPARE(selected, QStringList{"DejaVu Sans"});
    });
}

QTEST_MAIN(TestQtFontChooser)
#include "TestQtFontChooser.moc"
