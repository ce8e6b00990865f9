// The floor of a Qt Widgets clock: one label and a one-second timer, nothing
// else. Its start-up, memory and idle cost are what any Qt widget program
// pays here; the bench measures the clock beside it.

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("Qt floor"));
    label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    label.resize(200, 60);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, [&label] {
        label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    });
    timer.start(1000);
    label.show();
    return app.exec();
}
