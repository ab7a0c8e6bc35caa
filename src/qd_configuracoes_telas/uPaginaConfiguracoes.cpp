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

namespace uPaginaConfiguracoes_impl {
QTabWidget* Abas(const QWidget* Pagina)
{
    for (QWidget* w = Pagina->parentWidget(); w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w)) return abas;
    return nullptr;
}
}  // namespace uPaginaConfiguracoes_impl

void TPaginaConfiguracoes::Mostrar(QWidget* Controle)
{
    // A page the user may not see stays hidden: the message names it.
    if (QTabWidget* abas = uPaginaConfiguracoes_impl::Abas(this)) {
        const int i = abas->indexOf(this);
        if (i >= 0 && abas->isTabVisible(i)) abas->setCurrentIndex(i);
    }
    if (Controle && Controle->isEnabled() && Controle->focusPolicy() != Qt::NoFocus)
        Controle->setFocus();
}

void TPaginaConfiguracoes::Erro(QWidget* Controle, const QString& Texto)
{
    Mostrar(Controle);
    throw uAppCore::EValidationError(NaPagina(Texto));
}

QString TPaginaConfiguracoes::NaPagina(const QString& Texto) const
{
    QTabWidget* abas = uPaginaConfiguracoes_impl::Abas(this);
    const int i = abas ? abas->indexOf(const_cast<TPaginaConfiguracoes*>(this)) : -1;
    if (i < 0 || abas->isTabVisible(i)) return Texto;
    return QStringLiteral("Página \"%1\": %2").arg(abas->tabText(i), Texto);
}

void TPaginaConfiguracoes::Confirmar(const QString& Texto, const QString& Legenda)
{
    Mostrar();
    if (Application->MessageBox(NaPagina(Texto), Legenda, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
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
