#include "platform/FontChooserDialog.h"

#include "platform/DialogButtons.h"
#include "platform/WindowFonts.h"
#include "platform/WindowPlacement.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Room for a few lines of each list and a line of the sample at the text
// display's usual sizes; a larger sample is cut off, as the display cuts it.
constexpr int ListWidth = 170;
constexpr int NarrowListWidth = 120;
constexpr int ListHeight = 150;
constexpr int SampleHeight = 70;

QListView* makeList(QStringListModel* model, const char* name, QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setModel(model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setFixedHeight(ListHeight);
    return list;
}

// A face installed by two foundries is listed by Qt as "Face [foundry]" for
// each: the face's own name stands for both, as the display takes it.
QString withoutFoundry(const QString& family)
{
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

int rowOf(const QStringListModel* model, const QString& text)
{
    const QStringList rows = model->stringList();
    const QString wanted = withoutFoundry(text);
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Makes a row the list's current and selected one without a word to
// assistive tools: a list view reports every new current item as focused,
// also while the focus is elsewhere, and a screen reader would follow it
// there. The list tells its item when it gets the focus.
void selectQuietly(QListView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    {
        const QSignalBlocker quiet(list->selectionModel());
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
    list->viewport()->update();
}

} // namespace

FontChooserDialog::FontChooserDialog(QWidget* parent)
    : QDialog(parent), m_faces(new QStringListModel(this)), m_styles(new QStringListModel(this)),
      m_faceList(makeList(m_faces, "FaceList", this)),
      m_styleList(makeList(m_styles, "StyleList", this)), m_size(new QSpinBox(this)),
      m_sample(new QLabel(this))
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("Font"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFonts::dialogFont());

    QStringList faces;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && !faces.contains(withoutFoundry(family)))
            faces << withoutFoundry(family);
    m_faces->setStringList(faces);

    m_faceList->setFixedWidth(ListWidth);
    m_styleList->setFixedWidth(NarrowListWidth);
    m_size->setObjectName(QStringLiteral("SizeBox"));
    m_size->setRange(1, MaximumSize);
    m_size->setAccessibleDescription(tr("Points"));

    // An item view has no labelled-by relation for tools: its name says what
    // the label says.
    m_faceList->setAccessibleName(tr("Font"));
    m_styleList->setAccessibleName(tr("Font style"));
    auto* faceLabel = new QLabel(tr("&Font:"), this);
    faceLabel->setBuddy(m_faceList);
    auto* styleLabel = new QLabel(tr("Font st&yle:"), this);
    styleLabel->setBuddy(m_styleList);
    auto* sizeLabel = new QLabel(tr("&Size:"), this);
    sizeLabel->setBuddy(m_size);

    auto* sampleGroup = new QGroupBox(tr("Sample"), this);
    m_sample->setObjectName(QStringLiteral("Sample"));
    //: A few letters shown in the chosen font; the language's own letters
    //: show whether the font has them.
    m_sample->setText(tr("AaBbYyZz"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFixedHeight(SampleHeight);
    auto* sampleLayout = new QVBoxLayout(sampleGroup);
    sampleLayout->addWidget(m_sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    DialogButtons::plain(*buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(m_faceList, 1, 0);
    grid->addWidget(m_styleList, 1, 1);
    grid->addWidget(m_size, 1, 2, Qt::AlignTop);
    grid->addWidget(sampleGroup, 2, 0, 1, 3);
    grid->addWidget(buttons, 3, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_faceList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FontChooserDialog::faceChosen);
    connect(m_styleList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FontChooserDialog::showSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontChooserDialog::showSample);
    for (QListView* list : {m_faceList, m_styleList})
        list->installEventFilter(this);
    // Tab follows the screen: the lists, the size, then the buttons.
    setTabOrder(m_faceList, m_styleList);
    setTabOrder(m_styleList, m_size);
    setTabOrder(m_size, buttons);
}

FontChooserDialog::~FontChooserDialog() = default;

void FontChooserDialog::preset(const QString& face, int pointSize)
{
    m_size->setValue(pointSize > 0 ? pointSize : 12);
    const int row = rowOf(m_faces, face);
    selectQuietly(m_faceList, row >= 0 ? row : 0);
    faceChosen();
}

FontChoice FontChooserDialog::choice() const
{
    return FontChoice{currentFace(), m_size->value()};
}

QString FontChooserDialog::currentFace() const
{
    return m_faceList->currentIndex().data().toString();
}

QString FontChooserDialog::currentStyle() const
{
    return m_styleList->currentIndex().data().toString();
}

void FontChooserDialog::faceChosen()
{
    // The style goes on by its name where the new face has it, else the
    // face's regular one.
    const QString style = currentStyle();
    const QString face = currentFace();
    const QStringList styles = QFontDatabase::styles(face);
    m_styles->setStringList(styles);
    int row = rowOf(m_styles, style);
    for (int i = 0; row < 0 && i < styles.size(); ++i) {
        const QFont styled = QFontDatabase::font(face, styles[i], m_size->value());
        if (styled.weight() == QFont::Normal && !styled.italic())
            row = i;
    }
    if (!styles.isEmpty())
        selectQuietly(m_styleList, std::max(row, 0));
    showSample();
}

void FontChooserDialog::showSample()
{
    const QString face = currentFace();
    QFont font =
        currentStyle().isEmpty() ? QFont(face) : QFontDatabase::font(face, currentStyle(), 12);
    font.setPointSize(m_size->value());
    m_sample->setFont(font);
}

bool FontChooserDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListView*>(watched);
    if (list && event->type() == QEvent::FocusIn) {
        // A list that gets the focus is reported as focused after this
        // event; its current item is told next, so that a screen reader
        // says which face or style is in force, not only how many there are.
        QTimer::singleShot(0, list, [list] {
            if (!list->hasFocus() || !list->currentIndex().isValid())
                return;
            QAccessibleEvent told(list, QAccessible::Focus);
            told.setChild(list->currentIndex().row());
            QAccessible::updateAccessibility(&told);
        });
    }
    return QDialog::eventFilter(watched, event);
}

void FontChooserDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    WindowPlacement::centreOnScreen(*this);
    // Opens on the face in force, so that a screen reader says it first.
    m_faceList->setFocus(Qt::OtherFocusReason);
    m_faceList->scrollTo(m_faceList->currentIndex(), QAbstractItemView::PositionAtCenter);
}
