#include "uPaginaConfiguracoes.h"

#include <Forms.h>
#include <MessageHook.h>
#include <System.h>
#include <uAppCore.h>

#include <QLabel>
#include <QTabWidget>
#include <QScrollArea>
#include <QVBoxLayout>

TPaginaConfiguracoes::TPaginaConfiguracoes(TfrmDlgConfiguracoes& Dialogo, const QString& Nome,
                                           const QString& Titulo, bool Rolagem)
    : FDialogo(Dialogo)
{
    setObjectName(Nome);
    auto* layout = new QVBoxLayout(this);
    FTitulo = new QLabel(Titulo, this);
    FTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = FTitulo->font();
    fonte.setBold(true);
    FTitulo->setFont(fonte);
    layout->addWidget(FTitulo);
    FConteudo = new QWidget;
    if (Rolagem) {
        FRolagem = new QScrollArea(this);
        FRolagem->setFrameShape(QFrame::NoFrame);
        FRolagem->setWidgetResizable(true);
        FRolagem->setWidget(FConteudo);
        layout->addWidget(FRolagem, 1);
    } else {
        FConteudo->setParent(this);
        layout->addWidget(FConteudo, 1);
    }
}

void TPaginaConfiguracoes::Mostrar(QWidget* Controle)
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* abas = qobject_cast<QTabWidget*>(w)) {
            const int i = abas->indexOf(this);
            if (i >= 0) {
                abas->setTabVisible(i, true);
                abas->setCurrentIndex(i);
            }
            break;
        }
    }
    if (Controle && Controle->isEnabled() && Controle->focusPolicy() != Qt::NoFocus)
        Controle->setFocus();
}

void TPaginaConfiguracoes::Erro(QWidget* Controle, const QString& Texto)
{
    Mostrar(Controle);
    throw uAppCore::EValidationError(Texto);
}

void TPaginaConfiguracoes::Confirmar(const QString& Texto, const QString& Legenda)
{
    Mostrar();
    if (Application->MessageBox(Texto, Legenda, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        Abort();
}
