#include "fmSplash.h"

#include "fmSplashVeltrano.h"

#include <ztCtrls.h>

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace fmSplash_impl {

const QSize Tamanho(480, 300);

QPointer<TSplashForm>& Splash() {
    static QPointer<TSplashForm> splash;
    return splash;
}

// PrepararSplash's, by theme: [0] any theme but 1, [1] theme 1.
QPointer<TSplashForm>& Preparado(int Tema) {
    static QPointer<TSplashForm> preparados[2];
    return preparados[Tema == 1 ? 1 : 0];
}

TSplashForm* Criar(int Tema) {
    if (Tema == 1) return TForm::Create<TfrmSplashVeltrano>();
    return TForm::Create<TSplashForm>();
}

void LiberarPreparados() {
    for (int tema : {0, 1}) delete Preparado(tema).data();
}

}  // namespace fmSplash_impl

QPixmap TSplashForm::Figura(const QColor& Topo, const QColor& Base) {
    QPixmap figura(fmSplash_impl::Tamanho);
    QPainter pintor(&figura);
    QLinearGradient gradiente(0, 0, figura.width(), figura.height());
    gradiente.setColorAt(0, Topo);
    gradiente.setColorAt(1, Base);
    pintor.fillRect(figura.rect(), gradiente);
    pintor.setPen(Qt::white);
    QFont nome(QStringLiteral("Tahoma"));
    nome.setPixelSize(52);
    nome.setBold(true);
    pintor.setFont(nome);
    pintor.drawText(QRect(32, 60, figura.width() - 64, 70), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Quindora"));
    QFont subtitulo(QStringLiteral("Tahoma"));
    subtitulo.setPixelSize(17);
    pintor.setFont(subtitulo);
    pintor.drawText(QRect(36, 130, figura.width() - 64, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Controle de Empresas Comerciais"));
    pintor.fillRect(QRect(36, 166, 200, 3), QColor(255, 255, 255, 170));
    return figura;
}

TSplashForm::TSplashForm(QWidget* Owner) : TForm(Owner) {
    setObjectName(QStringLiteral("SplashForm"));
    // No caption, no frame: the picture is the whole window.
    SetBorderStyle(bsNone);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    SetPosition(poScreenCenter);
    SetClientSize(fmSplash_impl::Tamanho.width(), fmSplash_impl::Tamanho.height());
    setFixedSize(fmSplash_impl::Tamanho);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    DefinirFundo(Figura(QColor(24, 74, 140), QColor(117, 167, 221)));

    lblMensagens = new TztLabel(this, QStringLiteral("lblMensagens"));
    lblMensagens->setGeometry(36, 236, 408, 22);
    lblMensagens->SetTransparent(true);
    lblMensagens->SetFontColor(Qt::white);

    lblVersion = new TztLabel(this, QStringLiteral("lblVersion"));
    lblVersion->setGeometry(244, 266, 220, 20);
    lblVersion->SetTransparent(true);
    lblVersion->SetFontColor(Qt::white);
    lblVersion->SetAlignment(taRightJustify);
    lblVersion->SetCaption(QString());
}

void TSplashForm::DefinirFundo(const QPixmap& Figura) { Image1->setPixmap(Figura); }

void PrepararSplash() {
    using namespace fmSplash_impl;
    for (int tema : {0, 1})
        if (!Preparado(tema)) Preparado(tema) = Criar(tema);
}

void CriarSplash(int Tema) {
    using namespace fmSplash_impl;
    delete Splash().data();
    QPointer<TSplashForm>& preparado = Preparado(Tema);
    Splash() = preparado ? preparado.data() : Criar(Tema);
    preparado = nullptr;
    LiberarPreparados();
}

void MostrarSplash() {
    if (TSplashForm* splash = fmSplash_impl::Splash()) {
        splash->show();
        splash->repaint();
    }
}

// The start-up holds the event loop: only a repaint shows the text now.
void MensagemSplash(const QString& Texto) {
    if (TSplashForm* splash = fmSplash_impl::Splash()) {
        // The steps often repeat their text (mostly an empty one): it is on
        // screen already.
        if (splash->lblMensagens->Caption() == Texto) return;
        splash->lblMensagens->SetCaption(Texto);
        splash->lblMensagens->repaint();
    }
}

void VersaoSplash(const QString& Texto) {
    if (TSplashForm* splash = fmSplash_impl::Splash()) splash->lblVersion->SetCaption(Texto);
}

void OcultarSplash() {
    if (TSplashForm* splash = fmSplash_impl::Splash()) splash->hide();
}

void LiberarSplash() {
    delete fmSplash_impl::Splash().data();
    fmSplash_impl::LiberarPreparados();
}

TSplashForm* SplashAtual() { return fmSplash_impl::Splash(); }
