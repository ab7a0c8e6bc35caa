#include "uPaginaConfiguracoes.h"

#include <Forms.h>
#include <MessageHook.h>
#include <System.h>
#include <uAppCore.h>

#include <CustomEdit.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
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
            // A page the user may not see stays hidden: the message alone tells.
            const int i = abas->indexOf(this);
            if (i >= 0 && abas->isTabVisible(i)) abas->setCurrentIndex(i);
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

void TPaginaConfiguracoes::ExigirFaixa(TztCustomEdit* Edit, int Minimo, int Maximo)
{
    Ligar(Edit, &TztCustomEdit::Exit, Edit, [Edit, Minimo, Maximo] {
        const qint64 valor = Edit->AsInteger();
        if (valor < Minimo || valor > Maximo)
            throw uAppCore::EValidationError(
                QStringLiteral("Valor inválido. Deve ser informado um valor entre %1 e %2.").arg(Minimo).arg(Maximo));
    });
}

void TPaginaConfiguracoes::MostrarIndice(QComboBox* Lista, int Valor)
{
    Lista->setCurrentIndex(Valor >= 0 && Valor < Lista->count() ? Valor : -1);
}

int TPaginaConfiguracoes::IndiceOu(const QComboBox* Lista, int Atual)
{
    return Lista->currentIndex() >= 0 ? Lista->currentIndex() : Atual;
}

QGridLayout* TPaginaConfiguracoes::NovoGrupo(const QString& Titulo, const QString& Nome)
{
    auto* conteudo = qobject_cast<QVBoxLayout*>(FConteudo->layout());
    if (!conteudo) {
        conteudo = new QVBoxLayout(FConteudo);
        conteudo->addStretch(1);
    }
    auto* grupo = new QGroupBox(Titulo, FConteudo);
    if (!Nome.isEmpty()) grupo->setObjectName(Nome);
    auto* grade = new QGridLayout(grupo);
    conteudo->insertWidget(conteudo->count() - 1, grupo);
    return grade;
}
