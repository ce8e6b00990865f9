#pragma once

#include "platform/FontChooser.h"

#include <QDialog>

class QLabel;
class QListView;
class QSpinBox;
class QStringListModel;

// The program's own font chooser: the installed typefaces in a labelled
// list that takes type-ahead, the styles of the chosen one, a size in whole
// points and a sample. Every part is a stock control, so that a screen reader
// reads each list's items and the size as it does elsewhere on the desktop.
// It gives a face and a size; the style only shows in the sample.
class FontChooserDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit FontChooserDialog(QWidget* parent = nullptr);
    ~FontChooserDialog() override;

    // Selects the face (the first one of the list when it is not there) and
    // the size; the face list has the focus when the dialog opens.
    void preset(const QString& face, int pointSize);
    FontChoice choice() const;

    // The largest size offered; there is no other limit.
    static constexpr int MaximumSize = 999;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void faceChosen();
    void showSample();
    QString currentFace() const;
    QString currentStyle() const;

    QStringListModel* m_faces;
    QStringListModel* m_styles;
    QListView* m_faceList;
    QListView* m_styleList;
    QSpinBox* m_size;
    QLabel* m_sample;
};
