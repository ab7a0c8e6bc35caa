#include "fmDlgSobreSistema.h"

#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <ztButton.h>

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace fmDlgSobreSistema_impl {

const QSize Tamanho(480, 300);

QPixmap Gradiente(const QSize& Tamanho, const QColor& Topo, const QColor& Base) {
    QPixmap p(Tamanho);
    QPainter pintor(&p);
    QLinearGradient g(0, 0, 0, Tamanho.height());
    g.setColorAt(0, Topo);
    g.setColorAt(1, Base);
    pintor.fillRect(p.rect(), g);
    return p;
}

QLabel* Rotulo(QWidget* Pai, const char* Nome, const QString& Texto, const QRect& Area, int Pontos, bool Negrito) {
    auto* l = new QLabel(Texto, Pai);
    l->setObjectName(QLatin1String(Nome));
    l->setGeometry(Area);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(Pontos);
    f.setBold(Negrito);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setWordWrap(true);
    return l;
}

}  // namespace fmDlgSobreSistema_impl

using namespace fmDlgSobreSistema_impl;

TfrmDlgSobreSistema::TfrmDlgSobreSistema(QWidget* Owner) : TForm(Owner) {
    setObjectName(QStringLiteral("frmDlgSobreSistema"));
    SetBorderStyle(bsNone);
    SetPosition(poDesktopCenter);
    SetCaption(QStringLiteral("Sobre o Sistema"));
    CriarComponentes();
}

void TfrmDlgSobreSistema::CriarComponentes() {
    SetClientSize(Tamanho.width(), Tamanho.height());
    imgSobre = new QLabel(this);
    imgSobre->setObjectName(QStringLiteral("imgSobre"));
    imgSobre->setGeometry(QRect(QPoint(0, 0), Tamanho));
    imgSobre->setScaledContents(true);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(24, 24, 64, 64);
    imgLogo->setScaledContents(true);
    if (Application) imgLogo->setPixmap(Application->Icon().pixmap(64, 64));
    Rotulo(this, "lblProduto", QStringLiteral("Quindora"), QRect(104, 28, 340, 34), 20, true);
    Rotulo(this, "lblDescricao", QStringLiteral("Sistema de gestão comercial"), QRect(104, 62, 340, 20), 10, false);
    lblVersao = Rotulo(this, "lblVersao", QString(), QRect(104, 90, 340, 20), 10, true);
    lblDireitos = Rotulo(this, "lblDireitos",
                         QStringLiteral("Desenvolvido pela equipe Quindora com a colaboração dos seus clientes."),
                         QRect(24, 150, 432, 36), 9, false);
    FTextoCopyright = QStringLiteral("Copyright © %d Quindora Sistemas. Todos os direitos reservados.");
    lblCopyright = Rotulo(this, "lblCopyright", FTextoCopyright, QRect(24, 196, 432, 20), 9, false);
    lblSuporte = Rotulo(this, "lblSuporte", QStringLiteral("Suporte: suporte@quindora.com.br"),
                        QRect(24, 252, 432, 20), 9, false);
    btnFechar = new TztButton(this, QStringLiteral("btnFechar"));
    btnFechar->SetCaption(QStringLiteral("x"));
    btnFechar->SetTransparent(true);
    btnFechar->setFlat(true);
    btnFechar->setGeometry(Tamanho.width() - 28, 4, 24, 22);
    Ligar(btnFechar, &TButton::clicked, this, &TfrmDlgSobreSistema::Close);
    for (QLabel* l : findChildren<QLabel*>()) l->installEventFilter(this);
    lblVersao->setText(QStringLiteral("Versão ") + (Application ? Application->Version() : QString()));
    lblVersao->repaint();
    PintarFundo();
}

void TfrmDlgSobreSistema::PintarFundo() { imgSobre->setPixmap(Fundo(Tamanho)); }

QPixmap TfrmDlgSobreSistema::Fundo(const QSize& T) const {
    return Gradiente(T, QColor(45, 70, 120), QColor(15, 25, 55));
}

void TfrmDlgSobreSistema::FormShow() {
    TForm::FormShow();
    QString texto = FTextoCopyright;
    lblCopyright->setText(texto.replace(QStringLiteral("%d"), QString::number(ToQDate(Date()).year())));
}

bool TfrmDlgSobreSistema::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(Objeto)) {
        Close();
        return true;
    }
    return TForm::eventFilter(Objeto, Evento);
}

void TfrmDlgSobreSistema::Exibir() {
    const bool tema = Config && Config->GetTemaSistema() == 1;
    TFormPtr<TfrmDlgSobreSistema> f(tema ? TForm::Create<TfrmDlgSobreSistemaVeltrano>()
                                         : TForm::Create<TfrmDlgSobreSistema>());
    f->ShowModal();
}

TfrmDlgSobreSistemaVeltrano::TfrmDlgSobreSistemaVeltrano(QWidget* Owner) : TfrmDlgSobreSistema(Owner) {
    setObjectName(QStringLiteral("frmDlgSobreSistemaVeltrano"));
    PintarFundo();
}

QPixmap TfrmDlgSobreSistemaVeltrano::Fundo(const QSize& T) const {
    return Gradiente(T, QColor(120, 30, 40), QColor(40, 10, 15));
}
