// Unit fmDlgConfiguracoes: the modal dialog "Configurações do Sistema". Nine
// pages edit the company settings row (Config), its e-mail accounts, the
// station file and the ECF payment codes. Nothing is written before OK; then
// every check runs first, the company row is written in one transaction and
// the station keys only after its commit, so a refused or failed save leaves
// both stores as they were.
#pragma once

#include "uPaginaCompras.h"
#include "uPaginaCustomizacao.h"
#include "uPaginaEmail.h"
#include "uPaginaFaturamento.h"
#include "uPaginaFinanceiro.h"
#include "uPaginaGeral.h"
#include "uPaginaPreferencias.h"
#include "uPaginaReformaTributaria.h"
#include "uPaginaVendas.h"

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <IBQuery.h>
#include <dmConnection.h>
#include <uAppCore.h>

#include <QList>
#include <QString>

#include <memory>

class QLabel;
class QTabWidget;
class TConfig;

class TfrmDlgConfiguracoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    // Opens the dialog with the caller's page set OpcoesAbasConfiguracoes.
    static void Exibir();
    // Creates the form, merges Abas (when given) over the seven keys that all
    // start false, shows it modally and frees it.
    static void ExibirComAbas(const IConfigurationPtr& Abas);

    explicit TfrmDlgConfiguracoes(QWidget* Owner = nullptr);
    ~TfrmDlgConfiguracoes() override;

    // Page visibility: "ExibirAbaGeral", "ExibirAbaPreferencias",
    // "ExibirAbaVendas", "ExibirAbaFaturamento", "ExibirAbaFinanceiro",
    // "ExibirAbaEmail", "ExibirAbaCustomizacao".
    IConfigurationPtr Abas() const { return FAbas; }

    // The pages in the page control's order.
    QTabWidget* pgcConfiguracoes{};
    TPaginaCompras* tbsCompras{};
    TPaginaEmail* tbsEmail{};
    TPaginaFinanceiro* tbsFinanceiro{};
    TPaginaFaturamento* tbsFaturamento{};
    TPaginaPreferencias* tbsPreferencias{};
    TPaginaCustomizacao* tbsCustomizacao{};
    TPaginaVendas* tbsVendas{};
    TPaginaGeral* tbsGeral{};
    TPaginaReformaTributaria* tbsReformaTributaria{};
    QList<TPaginaConfiguracoes*> Paginas() const { return FPaginas; }

    QLabel* lblVersaoBanco{};

    // The program's major version number (the warning group of "Geral").
    int VersaoMaior() const { return FVersaoMaior; }

    // Shared look-ups, open from creation to destruction. Stations that drive
    // a fiscal printer (id, nome_desc, computer_name, tipo, acodempresa),
    // on the shared transaction; the page that shows their payment codes
    // hooks qryEstacoes.AfterScroll.
    TIBQuery qryEstacoes;
    TDataSource DSEstacoes;
    // tabela_ibptax by dt_vigencia_ini.
    IConsultaPtr ConsultaIBPT() const { return FConsultaIBPT; }
    TDataSource DSTabelasIBPT;
    // categoria (acodcategoria, adescricao) by description, twice: the
    // commission category and the purchase category.
    IConsultaPtr ConsultaCategoriasComissoes() const { return FConsultaCategoriasComissoes; }
    TDataSource DSCategoriasDespesasComissoes;
    IConsultaPtr ConsultaCategoriasCompras() const { return FConsultaCategoriasCompras; }
    TDataSource DSCategoriasCompras;
    // bancos (acodbanco, adescricao) by description.
    IConsultaPtr ConsultaBancos() const { return FConsultaBancos; }
    TDataSource DSBancoPadrao;

    // The letters and digits typed since the last Esc; "plumQX" shows the
    // customisation page.
    QString TeclasDigitadas;
    // perm_lan_nf_sem_ped_comp as loaded; a change is audited at saving.
    bool PermLanNFSemPedCompInicial = false;

    // While the save runs (GravarEmpresa, GravarPendencias): the unit of work
    // of the save and the company row bound to it. The shared transaction
    // only reads, so the process-wide Config points at ConfigEdicao for that
    // time and is put back afterwards; outside the save both raise
    // EInvalidOperation.
    IConnectionSession& Sessao() const;
    TConfig& ConfigEdicao() const;

    // The whole save: checks, the company row in the shared transaction,
    // then the station keys. Raises (the transaction rolled back, nothing
    // written to the station file) when anything fails or is refused.
    void GravarConfiguracoes();
    // The common e-mail settings shown by the help button.
    static QString TextoAjuda();

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;
    // Page visibility from Abas.
    void FormShow() override;
    // Reopens the station list, unless a page holds changes not yet saved.
    void FormActivate() override;

protected:
    void FormCreate() override;

private:
    void btnOkClick();
    void btnAjudaClick();
    void CarregarConfiguracoes();
    void AbrirConsultas();
    void ReabrirEstacoes();
    void GravarAuditoria();
    // The page's tab is shown to this user.
    bool PaginaVisivel(TPaginaConfiguracoes* Pagina) const;

    IConnectionSessionPtr FSessao;
    std::unique_ptr<TConfig> FConfigEdicao;
    IConfigurationPtr FAbas;
    QList<TPaginaConfiguracoes*> FPaginas;
    int FVersaoMaior = 0;
    IConsultaPtr FConsultaIBPT;
    IConsultaPtr FConsultaCategoriasComissoes;
    IConsultaPtr FConsultaCategoriasCompras;
    IConsultaPtr FConsultaBancos;
};
