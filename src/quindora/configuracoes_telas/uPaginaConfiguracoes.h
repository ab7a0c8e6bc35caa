// One page of the system settings dialog. The dialog owns the pages and runs
// their steps in its own order: creation, loading, the checks before any
// write, the company setters inside the transaction and, only after the
// commit, the station keys.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class TLocalConfig;
class TfrmDlgConfiguracoes;

class TPaginaConfiguracoes : public QWidget {
    Q_OBJECT
public:
    // Rolagem: the controls sit in a borderless scroll box under the title
    // (every page but the tax-reform one).
    TPaginaConfiguracoes(TfrmDlgConfiguracoes& Dialogo, const QString& Nome, const QString& Titulo,
                         bool Rolagem = true);

    // The creation steps that fill this page's lists and set its fixed states.
    virtual void Criar() {}
    // Puts each stored value into its control.
    virtual void Carregar() = 0;
    // The checks of this page that precede any write; raise or Abort.
    virtual void Validar() {}
    // Calls the company setters of this page, in their order; checks made
    // while writing raise from here.
    virtual void GravarEmpresa() = 0;
    // Checks that need the station values as typed (made before the commit).
    virtual void ValidarEstacao() {}
    // Writes this page's station keys; called only after the commit.
    virtual void GravarEstacao(TLocalConfig&) {}

    // Where the page's controls go.
    QWidget* Conteudo() const { return FConteudo; }
    QLabel* Titulo() const { return FTitulo; }
    TfrmDlgConfiguracoes& Dialogo() const { return FDialogo; }

    // Brings this page to the front and gives Controle the focus when it can
    // take it.
    void Mostrar(QWidget* Controle = nullptr);
    // Mostrar, then raises uAppCore::EValidationError with Texto.
    [[noreturn]] void Erro(QWidget* Controle, const QString& Texto);
    // Mostrar, then a Yes/No question with "Não" as the default; "Não"
    // stops the save silently (Abort).
    void Confirmar(const QString& Texto, const QString& Legenda = QStringLiteral("Validar configurações"));

private:
    TfrmDlgConfiguracoes& FDialogo;
    QLabel* FTitulo{};
    QScrollArea* FRolagem{};
    QWidget* FConteudo{};
};
