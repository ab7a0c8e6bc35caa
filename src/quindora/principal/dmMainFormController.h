// Unit dmMainFormController: the action hub of the main window. It holds every
// command of the menus, toolbar and side menus as an action built from the
// action tables, opens what each action opens through the openers the screens
// register, and enables, shows and marks the actions for the logged-on user.
#pragma once

#include <ActnList.h>

#include <QHash>
#include <QString>

#include <functional>
#include <span>

class TPermissoes;
class TUsuarios;

// What enables an action (column "Enabled when" of the tables).
enum class THabilitacao {
    Livre,                  // always enabled
    Bloqueada,              // never enabled: stays as created
    Acesso,                 // the access bit of Chave
    Impressao,              // the print bit of Chave
    Consulta,               // the query bit of Chave
    AcessoEIndustria,       // access to Chave and the company treated as an industry
    AcessoSemServidorFotos  // access to Chave and no shared photo server
};

// When an action is shown (column "Shown when").
enum class TExibicao {
    Visivel,
    Oculta,
    Clientes,         // the customer-personalisation code is one of Condicao ("4,8,16")
    ClienteNao4,      // unless the customer-personalisation code is 4
    Usuario0,         // only to the user whose code is 0
    Configuracao,     // the Boolean company setting named by Condicao is true
    Desenvolvimento,  // QUINDORA_ENV is "development"
};

// How the handler opens what it opens. Only SemManipulador leaves the action
// without a handler; Vazio's does nothing. The others run the opener
// registered under the action's name, or else, for MDI, Modal, Relatorio,
// JanelaUnica and Janela, the one registered under Tela; with none, nothing.
enum class TAbertura {
    MDI,
    Modal,
    DialogoRelatorio,
    Relatorio,
    JanelaUnica,
    Janela,
    Especial,
    Ajuda,
    Vazio,
    SemManipulador
};

// One row of the action tables.
struct TDefAcao {
    const char* Nome;
    const char* Categoria;  // empty for the actions without one
    const char* Caption;
    const char* Hint;
    THabilitacao Habilitacao;
    const char* Chave;  // permission key, exact (blanks count)
    TExibicao Exibicao;
    const char* Condicao;
    TAbertura Abertura;
    const char* Tela;         // class opened (a report dialog's, or the first a special handler picks)
    const char* Atalho = "";  // QKeySequence text
    int Imagem = -1;          // index into ImageLists->imgMainMenu
};

std::span<const TDefAcao> AcoesCadastros();    // registries, file, help
std::span<const TDefAcao> AcoesLancamentos();  // launches, invoicing, maintenance
std::span<const TDefAcao> AcoesConsultas();    // queries, tools, production, finance
std::span<const TDefAcao> AcoesRelatorios();   // reports

// What the gating reads besides the rights; AplicarPermissoes(TUsuarios&)
// fills it from the process-wide settings and company.
struct TContextoAcesso {
    const TPermissoes* Permissoes = nullptr;
    int CodUsuario = -1;
    int CodCliente = 0;
    bool EquiparadaIndustria = false;
    bool UsaServidorFotosCompart = false;
    bool PermiteEmissaoRomaneio = false;
    bool PermManutEstoq = false;
    QString Ambiente;  // the process's QUINDORA_ENV
};

class TMainFormController : public QObject {
    Q_OBJECT
public:
    // Builds every action of the tables, all disabled until the first
    // AplicarPermissoes: before a logon no command can be given.
    explicit TMainFormController(QObject* Owner = nullptr);
    ~TMainFormController() override;

    TActionList ActionList1;
    // The action named Nome, or null.
    TAction* Acao(const QString& Nome) const;
    // The row an action was built from, or null.
    const TDefAcao* Definicao(const QString& Nome) const;

    // After each logon, with the process-wide user object.
    void AplicarPermissoes(TUsuarios& Usuario);
    // The gating itself: one fixed sequence of assignments of Enabled,
    // Visible and Checked. The hub keeps Contexto.Permissoes for the guarded
    // listings, so the list must outlive the hub or the next call.
    void AplicarPermissoes(const TContextoAcesso& Contexto);

    // Opens what an action opens; registered by the screens' units under the
    // screen's class (or, for an action with a handler of its own, under the
    // action's name, which wins).
    using TAbrir = std::function<void(TAction& Acao)>;
    void RegistrarAbertura(const QString& ClasseOuAcao, TAbrir Abrir);

    // The station settings of section "novidades" (default false): read by
    // the gating, written once the marked entry has been opened. Unset, they
    // use the station file.
    std::function<bool(const QString& Chave)> LerNovidade;
    std::function<void(const QString& Chave)> GravarNovidade;

private:
    void Executar(const TDefAcao& Def, TAction& Acao);
    bool LerMarca(const QString& Chave) const;
    // The new-entry mark; Checked follows only this.
    void Marcar(TAction& Acao, bool Marca);

    QHash<QString, TAction*> FAcoes;
    QHash<QString, const TDefAcao*> FDefinicoes;
    QHash<QString, TAbrir> FAberturas;
    const TPermissoes* FPermissoes = nullptr;
};

// The one hub, from start-up to exit; null before.
extern TMainFormController* MainFormController;
