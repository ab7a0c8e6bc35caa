// One page of the system settings dialog. The dialog owns the pages and runs
// their steps in its own order: creation, loading, the checks before any
// write, the company setters inside the transaction and, only after the
// commit, the station keys.
#pragma once

#include <dmConfig.h>

#include <QString>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class TLocalConfig;
class TfrmDlgConfiguracoes;
class TztCustomEdit;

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
    // while writing raise from here. Runs inside the save's transaction:
    // Config (and Dialogo().ConfigEdicao()) is then the dialog's own copy of
    // the row bound to it; the loaded values stay readable there.
    virtual void GravarEmpresa() = 0;
    // Checks that need the station values as typed (made before the commit).
    virtual void ValidarEstacao() {}
    // Writes this page's station keys; called only after the commit.
    virtual void GravarEstacao(TLocalConfig&) {}
    // Writes what the page keeps outside the company row (the payment codes)
    // inside the same transaction, after the row was applied; raise or Abort
    // to roll everything back.
    virtual void GravarPendencias() {}
    // True while the page holds typed changes that reopening the station list
    // would drop; the dialog then leaves the list alone on re-activation.
    virtual bool TemPendencias() const { return false; }
    // F3 with Controle focused: opens that control's search and returns true
    // when Controle belongs to this page and has one.
    virtual bool Pesquisar(QWidget* Controle) { (void)Controle; return false; }

    // Where the page's controls go.
    QWidget* Conteudo() const { return FConteudo; }
    QLabel* Titulo() const { return FTitulo; }
    TfrmDlgConfiguracoes& Dialogo() const { return FDialogo; }

    // Brings this page to the front (unless the user may not see it) and
    // gives Controle the focus when it can take it.
    void Mostrar(QWidget* Controle = nullptr);
    // Texto, led by the page's name when the user may not see the page.
    QString NaPagina(const QString& Texto) const;
    // Mostrar, then raises uAppCore::EValidationError with Texto (NaPagina).
    [[noreturn]] void Erro(QWidget* Controle, const QString& Texto);
    // Mostrar, then a Yes/No question with "Não" as the default; "Não"
    // stops the save silently (Abort).
    void Confirmar(const QString& Texto, const QString& Legenda = QStringLiteral("Validar configurações"));

    // The field check on leaving an integer edit: below Minimo or above
    // Maximo raises "Valor inválido. Deve ser informado um valor entre …"
    // and the focus stays in Edit with the value as typed.
    static void ExigirFaixa(TztCustomEdit* Edit, int Minimo, int Maximo);
    // A list numbered from 0: the item of the stored number (none when no
    // item has it), and the number to store, which is Atual when nothing is
    // selected so an unmatched stored number survives an untouched save.
    static void MostrarIndice(QComboBox* Lista, int Valor);
    static int IndiceOu(const QComboBox* Lista, int Atual);

    // Calls Set with Valor unless Get already reads Valor: a setting left as
    // it was keeps its stored form (a Null column stays Null). For
    // GravarEmpresa, where Config is the save's copy of the row.
    template <class G, class S, class T>
    static void Alterar(G Get, S Set, const T& Valor)
    {
        Alterar(*Config, Get, Set, Valor);
    }
    // The same on another object of the row (an e-mail account, NFCeConfig).
    template <class O, class G, class S, class T>
    static void Alterar(O& Objeto, G Get, S Set, const T& Valor)
    {
        if (!((Objeto.*Get)() == Valor)) (Objeto.*Set)(Valor);
    }

protected:
    // A titled group on the page's content, its grid for the controls.
    QGridLayout* NovoGrupo(const QString& Titulo, const QString& Nome = {});

private:
    TfrmDlgConfiguracoes& FDialogo;
    QLabel* FTitulo{};
    QScrollArea* FRolagem{};
    QWidget* FConteudo{};
};
