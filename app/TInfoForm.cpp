#include "app/TInfoForm.h"

#include "ui_TInfoForm.h"

#include "app/Accessibility.h"
#include "app/WebLinkAccessible.h"
#include "platform/HelpViewer.h"
#include "platform/WindowFonts.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QShowEvent>

TInfoForm::TInfoForm(const QString& webAddress, HelpViewer& help, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TInfoForm>())
{
    m_ui->setupUi(this);
    // A dialog border with no title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(362, 222);
    setFont(WindowFonts::dialogFont());
    m_ui->StaticText1->setFont(WindowFonts::sansSerif(13, true));
    m_ui->WebLabel->setFont(WindowFonts::sansSerif(11, true));
    WebLinkAccessible::install(m_ui->WebLabel, webAddress);
    // A screen reader reads the dialog's texts when it opens, but not the
    // link between them: the sentence that ends in the address says it.
    m_ui->StaticText2->setAccessibleName(m_ui->StaticText2->text() + QLatin1Char(' ') + webAddress);
    // The link's own target is not trusted: the shown address is what opens.
    connect(m_ui->WebLabel, &QLabel::linkActivated, this,
            [&help, webAddress] { help.openAddress(webAddress); });
    // The label's own keyboard handling of links would take a second Tab to
    // reach the link and leave Enter to the default button; the focused
    // address is the link and opens on Enter.
    m_ui->WebLabel->installEventFilter(this);
    m_ui->WebLabel->setStyleSheet(
        QStringLiteral("QLabel:focus { border: 1px dotted palette(highlight); }"));
    connect(m_ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    Accessibility::describeWelcome(this);
    // The one thing to do here is to confirm; the address stays a Tab away.
    m_ui->OKButton->setFocus(Qt::OtherFocusReason);
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::showEvent(QShowEvent* event)
{
    WindowPlacement::centreOnScreen(*this);
    QDialog::showEvent(event);
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->WebLabel && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            Q_EMIT m_ui->WebLabel->linkActivated(
                m_ui->WebLabel->property("polyhoraWebAddress").toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
