#include "fmDlgConfiguracoes.h"

#include "fmCadPermissoes.h"
#include "uPaginaCompras.h"
#include "uPaginaCustomizacao.h"
#include "uPaginaEmail.h"
#include "uPaginaFaturamento.h"
#include "uPaginaFinanceiro.h"
#include "uPaginaGeral.h"
#include "uPaginaPreferencias.h"
#include "uPaginaReformaTributaria.h"
#include "uPaginaVendas.h"

#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCoreSistema.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>

namespace fmDlgConfiguracoes_impl {

IConsultaPtr AbrirConsulta(const QString& Sql, TDataSource& Fonte) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->Open();
    q->First();
    Fonte.SetDataSet(q->GetDataSet());
    return q;
}

// The process-wide Config is the save's own copy while the row is written.
class TConfigTrocado {
public:
    explicit TConfigTrocado(TConfig* Edicao) : FAnterior(Config) { Config = Edicao; }
    ~TConfigTrocado() { Config = FAnterior; }
    TConfigTrocado(const TConfigTrocado&) = delete;
    TConfigTrocado& operator=(const TConfigTrocado&) = delete;

private:
    TConfig* FAnterior;
};

void EditarSeNecessario(TIBQuery& Tabela) {
    if (Tabela.State() != dsEdit && Tabela.State() != dsInsert) Tabela.Edit();
}

void Aplicar(TIBQuery& Tabela) {
    if (Tabela.State() == dsEdit || Tabela.State() == dsInsert) Tabela.Post();
    Tabela.ApplyUpdates();
}

}  // namespace fmDlgConfiguracoes_impl

using namespace fmDlgConfiguracoes_impl;

void TfrmDlgConfiguracoes::Exibir() { ExibirComAbas(OpcoesAbasConfiguracoes); }

void TfrmDlgConfiguracoes::ExibirComAbas(const IConfigurationPtr& Abas) {
    TFormPtr<TfrmDlgConfiguracoes> form(TForm::Create<TfrmDlgConfiguracoes>());
    if (Abas) form->FAbas->Merge(*Abas);
    form->ShowModal();
}

TfrmDlgConfiguracoes::TfrmDlgConfiguracoes(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgConfiguracoes"));
    SetCaption(QStringLiteral("Configurações do Sistema"));
    SetClientSize(779, 600);

    // Nothing shows until the caller's set says so.
    FAbas = std::make_shared<TConfiguration>();
    for (const char* chave : {"ExibirAbaGeral", "ExibirAbaPreferencias", "ExibirAbaVendas", "ExibirAbaFaturamento",
                              "ExibirAbaFinanceiro", "ExibirAbaEmail", "ExibirAbaCustomizacao"})
        FAbas->SetBoolean(QString::fromLatin1(chave), false);

    const TDBContext ctx = TDBContext::Compartilhado();
    qryEstacoes.setObjectName(QStringLiteral("qryEstacoes"));
    qryEstacoes.SetDatabase(ctx.Database);
    qryEstacoes.SetTransaction(ctx.Transaction);
    qryEstacoes.SQL().SetText(
        QStringLiteral("select e.id, e.nome_desc, e.computer_name, e.tipo, e.acodempresa from estacoes e "
                       "where e.ecf_id is not null order by e.id"));
    DSEstacoes.SetDataSet(&qryEstacoes);

    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(4, 4, 4, 0);
    pgcConfiguracoes = new QTabWidget(Corpo());
    pgcConfiguracoes->setObjectName(QStringLiteral("pgcConfiguracoes"));
    pgcConfiguracoes->setDocumentMode(true);
    corpo->addWidget(pgcConfiguracoes);

    auto Adicionar = [&](auto* Pagina, const QString& Legenda) {
        pgcConfiguracoes->addTab(Pagina, Legenda);
        FPaginas << Pagina;
        return Pagina;
    };
    tbsCompras = Adicionar(new TPaginaCompras(*this), QStringLiteral("Compras"));
    tbsEmail = Adicionar(new TPaginaEmail(*this), QStringLiteral("Email"));
    tbsFinanceiro = Adicionar(new TPaginaFinanceiro(*this), QStringLiteral("Financeiro"));
    tbsFaturamento = Adicionar(new TPaginaFaturamento(*this), QStringLiteral("Faturamento"));
    tbsPreferencias = Adicionar(new TPaginaPreferencias(*this), QStringLiteral("Preferências"));
    tbsCustomizacao = Adicionar(new TPaginaCustomizacao(*this), QStringLiteral("Customização"));
    tbsVendas = Adicionar(new TPaginaVendas(*this), QStringLiteral("Vendas"));
    tbsGeral = Adicionar(new TPaginaGeral(*this), QStringLiteral("Geral"));
    tbsReformaTributaria = Adicionar(new TPaginaReformaTributaria(*this), QStringLiteral("Reforma Tributária"));
    pgcConfiguracoes->setTabVisible(pgcConfiguracoes->indexOf(tbsCustomizacao), false);

    // Bottom left, on the buttons' row.
    lblVersaoBanco = new QLabel(this);
    lblVersaoBanco->setObjectName(QStringLiteral("lblVersaoBanco"));
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout()))
        if (auto* botoes = qobject_cast<QBoxLayout*>(raiz->itemAt(raiz->count() - 1)->layout()))
            botoes->insertWidget(0, lblVersaoBanco);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgConfiguracoes::btnOkClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgConfiguracoes::btnAjudaClick);
}

TfrmDlgConfiguracoes::~TfrmDlgConfiguracoes() {
    // The data sources let go of the look-ups before the queries go.
    DSTabelasIBPT.SetDataSet(nullptr);
    DSCategoriasDespesasComissoes.SetDataSet(nullptr);
    DSCategoriasCompras.SetDataSet(nullptr);
    DSBancoPadrao.SetDataSet(nullptr);
    DSEstacoes.SetDataSet(nullptr);
}

void TfrmDlgConfiguracoes::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    quint16 maior = 0, menor = 0, release = 0, build = 0;
    GetFileVersion(QCoreApplication::applicationFilePath(), maior, menor, release, build);
    FVersaoMaior = maior;
    pgcConfiguracoes->setCurrentWidget(tbsGeral);

    IConsultaPtr versao = ConsultaFactory->NovaConsulta();
    versao->GetSQL().SetText(QStringLiteral("select ver_major, ver_minor from tabparam"));
    versao->Open();
    lblVersaoBanco->setText(QStringLiteral("Versão do Banco de Dados %1.%2")
                                .arg(versao->FieldByName(QStringLiteral("ver_major")).AsInteger())
                                .arg(versao->FieldByName(QStringLiteral("ver_minor")).AsInteger()));

    AbrirConsultas();
    for (TPaginaConfiguracoes* p : FPaginas) p->Criar();
    CarregarConfiguracoes();
    qryEstacoes.Open();
}

void TfrmDlgConfiguracoes::AbrirConsultas() {
    FConsultaIBPT =
        AbrirConsulta(QStringLiteral("select * from tabela_ibptax order by dt_vigencia_ini"), DSTabelasIBPT);
    const QString categorias = QStringLiteral("select acodcategoria, adescricao from categoria order by adescricao");
    FConsultaCategoriasComissoes = AbrirConsulta(categorias, DSCategoriasDespesasComissoes);
    FConsultaCategoriasCompras = AbrirConsulta(categorias, DSCategoriasCompras);
    FConsultaBancos =
        AbrirConsulta(QStringLiteral("select acodbanco, adescricao from bancos order by adescricao"), DSBancoPadrao);
}

void TfrmDlgConfiguracoes::CarregarConfiguracoes() {
    PermLanNFSemPedCompInicial = Config->GetPermLanNFSemPedComp();
    for (TPaginaConfiguracoes* p : FPaginas) p->Carregar();
}

void TfrmDlgConfiguracoes::FormShow() {
    // "Compras" and "Reforma Tributária" have no key: always shown.
    const std::pair<const char*, TPaginaConfiguracoes*> abas[] = {
        {"ExibirAbaGeral", tbsGeral},
        {"ExibirAbaPreferencias", tbsPreferencias},
        {"ExibirAbaVendas", tbsVendas},
        {"ExibirAbaFaturamento", tbsFaturamento},
        {"ExibirAbaFinanceiro", tbsFinanceiro},
        {"ExibirAbaEmail", tbsEmail},
        {"ExibirAbaCustomizacao", tbsCustomizacao},
    };
    for (const auto& [chave, pagina] : abas)
        pgcConfiguracoes->setTabVisible(pgcConfiguracoes->indexOf(pagina),
                                        FAbas->GetBooleanDef(QString::fromLatin1(chave), false));
}

void TfrmDlgConfiguracoes::FormActivate() {
    // Reopening moves back to the first station and reloads its payment
    // codes: never while typed changes would go with it.
    for (TPaginaConfiguracoes* p : FPaginas)
        if (p->TemPendencias()) return;
    ReabrirEstacoes();
}

void TfrmDlgConfiguracoes::ReabrirEstacoes() {
    qryEstacoes.Close();
    qryEstacoes.Open();
}

void TfrmDlgConfiguracoes::FormKeyPress(QChar& Key) {
    TfrmDlgOkCancelHelpApp::FormKeyPress(Key);
    if (Key == QChar(u'\x1b'))
        TeclasDigitadas.clear();
    else if ((Key >= u'A' && Key <= u'Z') || (Key >= u'a' && Key <= u'z') || (Key >= u'0' && Key <= u'9'))
        TeclasDigitadas += Key;
    if (TeclasDigitadas == QStringLiteral("plumQX")) {
        TeclasDigitadas.clear();
        pgcConfiguracoes->setTabVisible(pgcConfiguracoes->indexOf(tbsCustomizacao), true);
    }
}

void TfrmDlgConfiguracoes::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Key != VK_F3) return;
    QWidget* foco = ActiveControl();
    if (!foco) return;
    for (TPaginaConfiguracoes* p : FPaginas)
        if (p->isAncestorOf(foco) && p->Pesquisar(foco)) {
            Key = 0;
            return;
        }
}

IConnectionSession& TfrmDlgConfiguracoes::Sessao() const {
    if (!FSessao) throw EInvalidOperation(QStringLiteral("No settings save is running"));
    return *FSessao;
}

TConfig& TfrmDlgConfiguracoes::ConfigEdicao() const {
    if (!FConfigEdicao) throw EInvalidOperation(QStringLiteral("No settings save is running"));
    return *FConfigEdicao;
}

bool TfrmDlgConfiguracoes::PaginaVisivel(TPaginaConfiguracoes* Pagina) const {
    return pgcConfiguracoes->isTabVisible(pgcConfiguracoes->indexOf(Pagina));
}

void TfrmDlgConfiguracoes::GravarConfiguracoes() {
    // The right is tested where the write happens, not only when the
    // dialog opened.
    ExigirDireito(QStringLiteral("OPCOES"), &TPermissoes::PodeAcessar);
    // Every check first, in the order the user meets them, the station
    // values as typed included: a refusal leaves both stores untouched. A
    // page the user may not see holds nothing the user could have changed
    // or could correct: its checks would refuse every save.
    for (TPaginaConfiguracoes* p :
         QList<TPaginaConfiguracoes*>{tbsGeral, tbsFaturamento, tbsCompras, tbsVendas, tbsPreferencias, tbsCustomizacao,
                                      tbsReformaTributaria, tbsEmail, tbsFinanceiro})
        if (PaginaVisivel(p)) p->Validar();
    for (TPaginaConfiguracoes* p : FPaginas)
        if (PaginaVisivel(p)) p->ValidarEstacao();

    FSessao = Connection->NovaSessao();
    try {
        FSessao->StartTransaction();
        FConfigEdicao = std::make_unique<TConfig>(nullptr, FSessao->Contexto());
        FConfigEdicao->OnPergunta = MessageBox;
        FConfigEdicao->Tab_Param.Open();
        {
            TConfigTrocado troca(FConfigEdicao.get());
            TIBQuery& linha = FConfigEdicao->Tab_Param;
            EditarSeNecessario(linha);
            tbsEmail->GravarEmpresa();
            Aplicar(linha);
            EditarSeNecessario(linha);
            for (TPaginaConfiguracoes* p :
                 QList<TPaginaConfiguracoes*>{tbsCompras, tbsFinanceiro, tbsFaturamento, tbsVendas, tbsGeral,
                                              tbsPreferencias, tbsCustomizacao, tbsReformaTributaria})
                p->GravarEmpresa();
            Aplicar(linha);
            for (TPaginaConfiguracoes* p : FPaginas) p->GravarPendencias();
            GravarAuditoria();
        }
        FSessao->Commit();
    } catch (...) {
        Guard([this] { FSessao->Rollback(); });
        FConfigEdicao.reset();
        FSessao.reset();
        throw;
    }
    FConfigEdicao.reset();
    FSessao.reset();

    // The station keys only once the row is stored.
    TLocalConfig& estacao = GetLocalConfig();
    for (TPaginaConfiguracoes* p :
         QList<TPaginaConfiguracoes*>{tbsCompras, tbsEmail, tbsFinanceiro, tbsFaturamento, tbsVendas, tbsGeral,
                                      tbsPreferencias, tbsCustomizacao, tbsReformaTributaria})
        p->GravarEstacao(estacao);
    Config->RecarregarParametros();
}

void TfrmDlgConfiguracoes::GravarAuditoria() {
    const bool atual = FConfigEdicao->GetPermLanNFSemPedComp();
    if (atual == PermLanNFSemPedCompInicial) return;
    GravarLogSistemaNaTransacao(
        QStringLiteral("Configurações: Opcão \"Permite lançar NF de entrada sem pedido de "
                       "compra\"") +
            (PermLanNFSemPedCompInicial ? QStringLiteral(": FOI DESMARCADA") : QStringLiteral(": FOI MARCADA")),
        2, FSessao->GetTransaction());
}

void TfrmDlgConfiguracoes::btnOkClick() {
    GravarConfiguracoes();
    SetModalResult(mrOk);
}

QString TfrmDlgConfiguracoes::TextoAjuda() {
    const QString separador(69, u'-');
    const QStringList linhas = {
        QStringLiteral("Gmail (gmail.com, googlemail.com)"),
        QStringLiteral("  Servidor(es): smtp.gmail.com"),
        QStringLiteral("  Requer Autenticação: Sim"),
        QStringLiteral("  RequerSSL: Sim"),
        QStringLiteral("  Porta: 587"),
        separador,
        QStringLiteral("Hotmail e Outlook (hotmail.com, outlook.com, live.com)"),
        QStringLiteral("  Servidor(es): smtp-mail.outlook.com"),
        QStringLiteral("                smtp.office365.com"),
        QStringLiteral("  Requer Autenticação: Sim"),
        QStringLiteral("  RequerSSL: Sim"),
        QStringLiteral("  Porta: 587"),
        separador,
        QStringLiteral("Yahoo (yahoo.com, yahoo.com.br)"),
        QStringLiteral("  Servidor(es): smtp.mail.yahoo.com"),
        QStringLiteral("  Requer Autenticação: Sim"),
        QStringLiteral("  RequerSSL: Sim"),
        QStringLiteral("  Porta: 587"),
    };
    return linhas.join(u'\n');
}

void TfrmDlgConfiguracoes::btnAjudaClick() {
    Application->MessageBox(TextoAjuda(), QStringLiteral("Configurações mais comuns"), MB_OK | MB_ICONINFORMATION);
}
