#include "fmPopUp.h"

#include "fmDlgConfiguracoesPopUp.h"

#include <Guard.h>
#include <StdCtrls.h>
#include <ztCtrls.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

TfrmPopUp::TfrmPopUp(QWidget* Owner) : TForm(Owner) { CriarComponentes(); }

void TfrmPopUp::CriarComponentes() {
    setObjectName(QStringLiteral("frmPopUp"));
    SetBorderStyle(bsNone);
    // A click on the notice never activates it: the user's window keeps the focus.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetClientSize(219, 174);
    setAutoFillBackground(true);
    DefinirCor(*this, QPalette::Window, Qt::white);

    pnlCabecalho = new TztGradient(this, QStringLiteral("pnlCabecalho"));
    pnlCabecalho->SetColorA(QColor(87, 108, 147));
    pnlCabecalho->SetColorB(QColor(69, 86, 118));
    pnlCabecalho->setFixedHeight(24);
    imgCabecalho = new QLabel(pnlCabecalho);
    imgCabecalho->setObjectName(QStringLiteral("imgCabecalho"));
    imgCabecalho->setPixmap(Application->Icon().pixmap(16, 16));
    lblCabecalho = new TztLabel(pnlCabecalho, QStringLiteral("lblCabecalho"));
    lblCabecalho->SetTransparent(true);
    lblCabecalho->SetFontColor(Qt::white);
    QFont negrito = lblCabecalho->font();
    negrito.setBold(true);
    lblCabecalho->setFont(negrito);
    // The pop-up keeps its small fixed size: the name without the version.
    lblCabecalho->SetCaption(QStringLiteral("Quindora - Lembretes"));
    auto* cabecalho = new QHBoxLayout(pnlCabecalho);
    cabecalho->setContentsMargins(4, 0, 4, 0);
    cabecalho->setSpacing(4);
    cabecalho->addWidget(imgCabecalho);
    cabecalho->addWidget(lblCabecalho, 1);

    Image1 = new TSpeedButton(this, QStringLiteral("Image1"));
    Image1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Image1->setIconSize(QSize(40, 40));
    Image1->setToolTip(QStringLiteral("Fechar"));

    TextLabel = new TztHyperLabel(this, QStringLiteral("TextLabel"));
    TextLabel->SetAutoSize(false);
    TextLabel->SetWordWrap(true);
    TextLabel->SetAlignment(taCenter);
    TextLabel->SetLayout(tlCenter);
    TextLabel->SetColor(Qt::white);
    TextLabel->SetFontColor(Qt::black);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    TextLabel->setFont(tahoma);
    TextLabel->setFixedSize(203, 64);
    TextLabel->setCursor(Qt::PointingHandCursor);

    lblOpcoes = new TztHyperLabel(this, QStringLiteral("lblOpcoes"));
    lblOpcoes->SetCaption(QStringLiteral("Opções"));
    lblOpcoes->SetFontColor(QColor(0, 0, 160));
    lblOpcoes->setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(pnlCabecalho);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(TextLabel, 1, Qt::AlignHCenter);
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(0, 0, 8, 0);
    rodape->addStretch();
    rodape->addWidget(lblOpcoes);
    layout->addLayout(rodape);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(25000);
    Ligar(&Timer1, &QTimer::timeout, this, &TfrmPopUp::Timer1Timer);
    Ligar(Image1, &QToolButton::clicked, this, &TfrmPopUp::Image1Click);
    Ligar(TextLabel, &TztHyperLabel::clicked, this, &TfrmPopUp::TextLabelClick);
    Ligar(lblOpcoes, &TztHyperLabel::clicked, this, &TfrmPopUp::lblOpcoesClick);
    Timer1.start();
}

void TfrmPopUp::Show() { show(); }

void TfrmPopUp::SetTexto(const QString& Texto) { TextLabel->SetCaption(Texto); }

void TfrmPopUp::TextLabelClick() {
    hide();
    if (AoClicarTexto) AoClicarTexto(this);
    Close();
}

void TfrmPopUp::Image1Click() { Close(); }

void TfrmPopUp::lblOpcoesClick() {
    hide();
    // Owned by nobody but itself: each click makes a new one, freed when closed.
    auto* dialogo = TForm::Create<TfrmDlgConfiguracoesPopUp>();
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->Show();
    Close();
}

void TfrmPopUp::Timer1Timer() { Close(); }

void TfrmPopUp::FormClose(TCloseAction& Action) { Action = caFree; }
