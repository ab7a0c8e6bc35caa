#include "uPaineisProduto.h"

#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <uAppCoreLogger.h>
#include <uTasks.h>

#include <QScopeGuard>

#include <memory>

namespace uPaineisProduto {

namespace {

// Runs a handler that Qt calls (a timer's, a commit in a scope guard's
// destructor): what it raises must not unwind through Qt, and a panel that
// fails to fill is no reason to stop the list, so it is logged.
template <class F>
void Proteger(const char* Onde, F&& Acao) noexcept {
    try {
        Acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        GetLogger()->Error(QStringLiteral("uPaineisProduto: %1: %2").arg(QLatin1String(Onde), e.Message()));
    } catch (const std::exception& e) {
        GetLogger()->Error(
            QStringLiteral("uPaineisProduto: %1: %2").arg(QLatin1String(Onde), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        GetLogger()->Error(QStringLiteral("uPaineisProduto: %1: erro desconhecido").arg(QLatin1String(Onde)));
    }
}

// The customer whose buyers see every similar product, price list or not.
constexpr int PersonalizacaoSemFiltroLista = 4;

// The login of the shared connection, for a task's attachment of its own.
void Login(QString& Banco, QString& Usuario, QString& Senha) {
    if (!Connection) return;
    Banco = Connection->Database1.DatabaseName();
    TStrings& parametros = Connection->Database1.Params();
    Usuario = parametros.Values(QStringLiteral("user_name"));
    Senha = parametros.Values(QStringLiteral("password"));
}

// Prices as Brazilians write them; a look-up's packet brings its fields anew.
void FormatarPrecos(TClientDataSet& Dados) {
    for (const char* c : {"nprecovenda", "nipi_venda", "vr_ipi", "nprecovenda_ipi"})
        if (TField* f = Dados.FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral(",0.00"));
}

void Esvaziar(TClientDataSet* Dados) {
    if (!Dados || !Dados->Active()) return;
    Dados->EmptyDataSet();
    Dados->MergeChangeLog();
}

}  // namespace

void CriarCamposSemelhantes(TClientDataSet& Dados, TVarianteSemelhantes Variante) {
    const bool sugestao = Variante == TVarianteSemelhantes::Sugestao;
    const struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    } campos[] = {
        {"pai", ftString, 14},          {"filho", ftString, 14},          {"areferencia", ftString, 32},
        {"adescricao", ftString, 45},   {"nprecovenda", ftFloat, 0},      {"nipi_venda", ftFloat, 0},
        {"vr_ipi", ftFloat, 0},         {"nprecovenda_ipi", ftFloat, 0},  {"nestoqatual", ftFloat, 0},
        {"fabricante", ftString, 45},   {"unidade", ftString, 6},         {"marca", ftString, sugestao ? 60 : 30},
        {"qtde_solicitada", ftFloat, 0}, {"acodbarras", ftString, 14},    {"aobservacao", ftMemo, 0},
        {"alocalizacao", ftString, 20}, {"e_tabela", ftString, 1},        {"product_id", ftString, 36},
        {"media", ftFloat, 0},          {"qtde_ag_chegada", ftFloat, 0},
    };
    Dados.Close();
    Dados.FieldDefs().Clear();
    for (const auto& c : campos) Dados.FieldDefs().Add(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
    if (sugestao) Dados.FieldDefs().Add(QStringLiteral("dias_limite_venda_prod_desat"), ftInteger, 0);
    Dados.CreateDataSet();
    Dados.AddIndex(QStringLiteral("IdxEstoqDesc"), QStringLiteral("nestoqatual"), {}, QStringLiteral("nestoqatual"));
    Dados.SetIndexName(QStringLiteral("IdxEstoqDesc"));
    FormatarPrecos(Dados);
}

void CriarCamposMedias(TClientDataSet& Dados) {
    Dados.Close();
    Dados.FieldDefs().Clear();
    for (const char* m : {"m_01", "m_02", "m_03", "m_04", "media"})
        Dados.FieldDefs().Add(QLatin1String(m), ftFloat, 0);
    Dados.FieldDefs().Add(QStringLiteral("unidade"), ftString, 6);
    Dados.CreateDataSet();
}

bool ApenasListaPrecos() { return !(Config && Config->GetCodCliente() == PersonalizacaoSemFiltroLista); }

TConsultarSemelhantesTask::TConsultarSemelhantesTask(const QString& CodEmpresa, const QString& CodProduto,
                                                     bool ApenasListaPrecos, TVarianteSemelhantes Variante)
    : FEmpresa(CodEmpresa), FProduto(CodProduto), FApenasListaPrecos(ApenasListaPrecos), FVariante(Variante) {
    Login(FBanco, FUsuario, FSenha);
}

void TConsultarSemelhantesTask::Execute() {
    std::unique_ptr<TConnection> conexao = TConnection::CriarConexao(FBanco, FUsuario, FSenha);
    // The loader's scratch table of quantities on order is a temporary one,
    // which even a read-only transaction may fill.
    IConnectionSessionPtr sessao = conexao->NovaSessao(FVariante == TVarianteSemelhantes::Sugestao
                                                           ? QStringLiteral("read_committed\nrec_version\nnowait\nread")
                                                           : QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    // Committed however the reading ends: it changed nothing but the scratch table.
    const auto fim = qScopeGuard([&] { Proteger("commit", [&] { sessao->Commit(); }); });
    TClientDataSet dados;
    CriarCamposSemelhantes(dados, FVariante);
    TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
    auto opcoes = std::make_shared<TBundle>();
    opcoes->SetBoolean(QStringLiteral("apenas_sai_lista_precos"), FApenasListaPrecos);
    produtos.CarregarSemelhantes(dados, FProduto, sessao.get(), opcoes.get(), FEmpresa);
    SetResult(dados.Data());
}

TConsultarMediaVendasTask::TConsultarMediaVendasTask(const QString& CodEmpresa, const QString& CodProduto,
                                                     const QString& Unidade)
    : FEmpresa(CodEmpresa), FProduto(CodProduto), FUnidade(Unidade.left(6)) {
    Login(FBanco, FUsuario, FSenha);
}

void TConsultarMediaVendasTask::Execute() {
    std::unique_ptr<TConnection> conexao = TConnection::CriarConexao(FBanco, FUsuario, FSenha);
    conexao->Ler([&](IConnectionSession& Sessao) {
        TClientDataSet dados;
        CriarCamposMedias(dados);
        IConsultaPtr q = Sessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select m_01, m_02, m_03, m_04, media from tbl_media_vendas_prod "
                                           "where acodproduto = :acodproduto and acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(FProduto);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
        q->Open();
        dados.Append();
        for (const char* m : {"m_01", "m_02", "m_03", "m_04", "media"})
            dados.FieldByName(QLatin1String(m))
                .SetAsFloat(q->IsEmpty() ? 0.0 : q->FieldByName(QLatin1String(m)).AsFloat());
        dados.FieldByName(QStringLiteral("unidade")).SetAsString(FUnidade);
        dados.Post();
        q->Close();
        SetResult(dados.Data());
    });
}

// ---- The panels of one list.

TPaineisProduto::TPaineisProduto(TClientDataSet& Lista, TCampos Campos, TClientDataSet* Semelhantes,
                                 TClientDataSet* Medias, TVarianteSemelhantes Variante)
    : FLista(Lista), FCampos(Campos), FSemelhantes(Semelhantes), FMedias(Medias), FVariante(Variante) {
    tmrSemelhantes.setInterval(1000);
    tmrMedias.setInterval(1000);
    tmrSemelhantes.callOnTimeout(this, [this] { Proteger("semelhantes", [this] { tmrSemelhantesTimer(); }); });
    tmrMedias.callOnTimeout(this, [this] { Proteger("medias", [this] { tmrMediasTimer(); }); });
    FAntes = Lista.BeforeScroll;
    FDepois = Lista.AfterScroll;
    Lista.BeforeScroll = [this](TDataSet& D) {
        if (FAntes) FAntes(D);
        AntesDeMudarLinha();
    };
    Lista.AfterScroll = [this](TDataSet& D) {
        if (FDepois) FDepois(D);
        LinhaMudou();
    };
}

TPaineisProduto::~TPaineisProduto() {
    Parar();
    FLista.BeforeScroll = FAntes;
    FLista.AfterScroll = FDepois;
}

void TPaineisProduto::Parar() {
    tmrSemelhantes.stop();
    tmrMedias.stop();
}

void TPaineisProduto::Descartar() {
    ++FGeracao;
    Esvaziar(FSemelhantes);
    Esvaziar(FMedias);
}

void TPaineisProduto::AntesDeMudarLinha() {
    const bool suspenso = Suspenso && Suspenso();
    Parar();
    // Whatever is still running belongs to the row being left.
    ++FGeracao;
    if (!suspenso) Esvaziar(FSemelhantes);
    Esvaziar(FMedias);
}

void TPaineisProduto::LinhaMudou() {
    if (Suspenso && Suspenso()) return;
    if (FSemelhantes) tmrSemelhantes.start();
    if (FMedias) tmrMedias.start();
}

bool TPaineisProduto::TemLinhas() const { return FLista.Active() && !FLista.IsEmpty(); }

QVariant TPaineisProduto::LinhaAtual() const {
    return TemLinhas() ? FLista.FieldByName(QLatin1String(FCampos.Linha)).Value() : QVariant();
}

QString TPaineisProduto::ProdutoAtual() const {
    const TField& produto = FLista.FieldByName(QLatin1String(FCampos.Produto));
    return produto.IsNull() ? QString() : produto.AsString();
}

void TPaineisProduto::tmrSemelhantesTimer() {
    if (!TemLinhas()) return;
    tmrSemelhantes.stop();
    const QString produto = ProdutoAtual();
    // The loader refuses an empty code: such a row keeps its panel empty.
    if (produto.trimmed().isEmpty()) return;
    auto tarefa = std::make_unique<TConsultarSemelhantesTask>(CodigoEmpresaAtual(), produto, ApenasListaPrecos(),
                                                              FVariante);
    tarefa->Linha = LinhaAtual();
    tarefa->Geracao = FGeracao;
    tarefa->SetOnDone(this, [this](TCustomTask& T) { SemelhantesConcluida(T); });
    // The process-wide runner: the screen never waits for its look-ups.
    GetBackgroundTaskRunner()->Run(tarefa.get(), true);
    tarefa.release();
    ++SemelhantesIniciadas;
}

void TPaineisProduto::tmrMediasTimer() {
    if (!TemLinhas()) return;
    tmrMedias.stop();
    const QString produto = ProdutoAtual();
    if (produto.trimmed().isEmpty()) return;
    auto tarefa = std::make_unique<TConsultarMediaVendasTask>(
        CodigoEmpresaAtual(), produto, FLista.FieldByName(QLatin1String(FCampos.Unidade)).AsString());
    tarefa->Linha = LinhaAtual();
    tarefa->Geracao = FGeracao;
    tarefa->SetOnDone(this, [this](TCustomTask& T) { MediasConcluida(T); });
    GetBackgroundTaskRunner()->Run(tarefa.get(), true);
    tarefa.release();
    ++MediasIniciadas;
}

void TPaineisProduto::SemelhantesConcluida(TCustomTask& Tarefa) {
    const auto& t = static_cast<const TConsultarSemelhantesTask&>(Tarefa);
    if (!FSemelhantes || t.Geracao != FGeracao || t.Linha != LinhaAtual()) return;
    FSemelhantes->SetData(Tarefa.Result());
    FormatarPrecos(*FSemelhantes);
    FSemelhantes->SetIndexName(QStringLiteral("IdxEstoqDesc"));
    FSemelhantes->First();
}

void TPaineisProduto::MediasConcluida(TCustomTask& Tarefa) {
    const auto& t = static_cast<const TConsultarMediaVendasTask&>(Tarefa);
    if (!FMedias || t.Geracao != FGeracao || t.Linha != LinhaAtual()) return;
    FMedias->SetData(Tarefa.Result());
}

}  // namespace uPaineisProduto
