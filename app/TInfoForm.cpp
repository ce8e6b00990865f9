#include "app/TInfoForm.h"

#include "ui_TInfoForm.h"

#include "app/Accessibility.h"
#include "platform/WindowFonts.h"
#include "platform/WindowPlacement.h"

#include <QShowEvent>

TInfoForm::TInfoForm(const QString& webAddress, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TInfoForm>())
{
    m_ui->setupUi(this);
    // A dialog border with no title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(362, 222);
    setFont(WindowFonts::dialogFont());
    m_ui->StaticText1->setFont(WindowFonts::sansSerif(13, true));
    m_ui->WebLabel->setFont(WindowFonts::sansSerif(11, true));
    m_ui->WebLabel->setText(webAddress);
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
