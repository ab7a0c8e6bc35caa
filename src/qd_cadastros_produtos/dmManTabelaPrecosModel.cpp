#include "dmManTabelaPrecosModel.h"

#include <uCalcPrecos.h>

#include <Dinheiro.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uEventos.h>

#include <QScopeGuard>
#include <QStringList>

#include <cmath>

namespace dmManTabelaPrecosModel_impl {

constexpr double Tolerancia = 0.0001;

bool Zero(double Valor) { return std::abs(Valor) <= Tolerancia; }

// Price column and margin column of each price index.
const char* const Colunas[6][2] = {
    {"nprecovendaliq", "nlucro"},   {"nprecovenda", "nlucro"},        {"npreco_a", "nlucro_a"},
    {"npreco_b", "nlucro_b"},       {"nprecoatacado_av", "nlucro2"}, {"nprecoatacado_ap", "nlucro2"},
};

// %1 the margin column, %2 the price column. The second read of p.nicmsvenda
// of the old list is left out: a result with two columns of one name has no
// field name for the second.
const char* const Campos =
    "p.id, p.acodproduto, p.adescricao, p.areferencia, p.marca, p.aunidade, p.nestoqatual, p.alegendaaliquota, "
    "p.nicmsvenda, p.niss, p.%1 as perc_lucro, p.noutros, p.ncomisvend, p.nfatorreducao, "
    "case when p.nprecocusto > p.nprecosugerido then p.nprecocusto else p.nprecosugerido end preco_base, "
    "p.%2 as preco_venda, p.%2 as preco_venda_old, cl.adescricao as classe, sc.adescricao as subclasse, p.nlucro, "
    "p.dult_atlz_preco, fn.arazaosocial as fornecedor, fb.arazaosocial as fabricante, "
    "p.nprecovendaliq pr_vj_av, p.nprecovenda pr_vj_ap, p.npreco_a pr_a, p.npreco_b pr_b, "
    "p.nprecoatacado_av pr_at_av, p.nprecoatacado_ap pr_at_ap, p.nprecocompra pr_compra, p.nprecocusto pr_custo, "
    "p.nprecocompra_nf pr_compra_nf, p.nprecocontabil pr_contabil, p.nprecousuario1 pr_usuario_1, "
    "p.nprecousuario2 pr_usuario_2, p.nprecotransf pr_transf";

const char* const Tabelas =
    "produtos p left join classes cl on (p.aclasse = cl.acodclasse) left join subclasses sc on (p.asubclasse = "
    "sc.acodsubclasse) left join fornecedor fn on (p.icodforn = fn.acodfornecedor) left join fornecedor fb on "
    "(p.fabricante_id = fb.acodfornecedor)";

// Every product query of the screen is of the company at work.
const char* const DaEmpresa = "p.acodempresa = :empresa";

// The price fields CopiarPrecos reads, by origin index; "" for none.
const char* const Origens[14] = {"pr_compra", "pr_compra_nf", "pr_custo", "pr_contabil", "",     "pr_vj_av", "pr_vj_ap",
                                 "pr_a",      "pr_b",         "pr_at_av", "pr_at_ap",    "pr_usuario_1", "pr_usuario_2",
                                 "pr_transf"};

// Written when changed and compared with the value loaded, so that a row
// another user changed meanwhile is refused instead of overwritten.
const char* const Gravados[] = {"noutros", "ncomisvend", "nicmsvenda", "niss", "nfatorreducao", "perc_lucro", "preco_venda"};

const QString PrecoVenda = QStringLiteral("preco_venda");
const QString PrecoVendaOld = QStringLiteral("preco_venda_old");
const QString PrecoBase = QStringLiteral("preco_base");
const QString PercLucro = QStringLiteral("perc_lucro");

bool PrecoAVista(int Indice) { return Indice == 0 || Indice == 4; }

double Numero(const QVariant& V) { return V.isValid() && !V.isNull() && !VarIsEmpty(V) ? V.toDouble() : 0.0; }

// A produtos_historico row when the company audits price changes, in the
// transaction of the save (its rollback takes the row with it).
void RegistrarHistorico(int ProdutoId, const QString& Campo, double ValorAnterior, const QString& Observacao,
                        TDBContext Ctx, int Tipo) {
    if (!Config || !Config->GetAuditarAltPrecosProduto()) return;
    TIBQuery q;
    q.SetDatabase(Ctx.Database);
    q.SetTransaction(Ctx.Transaction);
    q.SQL().SetText(QStringLiteral(
        "insert into produtos_historico (id, produto_id, dmodificacao, vr_anterior, campo, hora, aobservacao, "
        "acodusuario, sestacao, tipo) values (gen_id(gen_produtos_historico_id, 1), :produto_id, :dmodificacao, "
        ":vr_anterior, :campo, :hora, :aobservacao, :acodusuario, :sestacao, :tipo)"));
    const TDateTime agora = Now();
    q.ParamByName(QStringLiteral("produto_id")).SetAsInteger(ProdutoId);
    q.ParamByName(QStringLiteral("dmodificacao")).SetAsDateTime(agora);
    q.ParamByName(QStringLiteral("vr_anterior")).SetAsFloat(ValorAnterior);
    q.ParamByName(QStringLiteral("campo")).SetAsString(Campo.toUpper());
    q.ParamByName(QStringLiteral("hora")).SetAsDateTime(agora);
    if (Observacao.isEmpty())
        q.ParamByName(QStringLiteral("aobservacao")).Clear();
    else
        q.ParamByName(QStringLiteral("aobservacao")).SetAsString(Observacao.left(200));
    q.ParamByName(QStringLiteral("acodusuario")).SetAsInteger(UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0);
    q.ParamByName(QStringLiteral("sestacao")).SetAsInteger(GetLocalConfig().GetIdEstacao());
    q.ParamByName(QStringLiteral("tipo")).SetAsInteger(Tipo);
    q.ExecSQL();
}

}  // namespace dmManTabelaPrecosModel_impl

using namespace dmManTabelaPrecosModel_impl;

TManTabelaPrecosModel::TManTabelaPrecosModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ManTabelaPrecosModel"));
    if (Connection) {
        FSessao = TConnectionSession::CreateComParametros(*Connection, QStringLiteral("read_committed\nrec_version\nnowait"));
        FSessao->GetTransaction().setObjectName(QStringLiteral("trsManTabelaPrecos"));
        qryDados.SetDatabase(&FSessao->GetDatabase());
        qryDados.SetTransaction(&FSessao->GetTransaction());
        FLogger = std::make_unique<TSysEventLogger>(FSessao->GetDatabase(), FSessao->GetTransaction());
    }
    qryDados.setObjectName(QStringLiteral("qryDados"));
    qryDados.Campos = MontarCampos(0);
    qryDados.Tabelas = QLatin1String(Tabelas);
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.SetUpdateTableName(QStringLiteral("PRODUTOS"));
    dspDados.OnUpdateData = [this](QObject*, TDeltaDataSet& Delta) { dspDadosUpdateData(Delta); };
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Kind) {
        dspDadosAfterUpdateRecord(Delta, Kind);
    };
    dspDados.OnUpdateError = [this](QObject*, TDeltaDataSet& Delta, EDatabaseError& E, TUpdateKind,
                                    TResolverResponse& Response) { dspDadosUpdateError(Delta, E, Response); };
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetPacketRecords(-1);
    cdsDados.AddField(QStringLiteral("MB"), ftFloat, 0, fkCalculated);
    cdsDados.AddField(QStringLiteral("MBI"), ftFloat, 0, fkCalculated);
    cdsDados.OnCalcFields = [this](TDataSet& D) { cdsDadosCalcFields(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        Action = raAbort;
        if (OnErroAplicacao) OnErroAplicacao(*this, FFalha + E.Message());
    };
    Pesquisar(QStringLiteral("p.acodproduto is null"));
}

TManTabelaPrecosModel::~TManTabelaPrecosModel() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.Close();
}

QString TManTabelaPrecosModel::ColunaPreco(int Indice) { return QLatin1String(Colunas[qBound(0, Indice, 5)][0]); }

QString TManTabelaPrecosModel::ColunaMargem(int Indice) { return QLatin1String(Colunas[qBound(0, Indice, 5)][1]); }

QString TManTabelaPrecosModel::MontarCampos(int Indice) {
    return QLatin1String(Campos).arg(ColunaMargem(Indice), ColunaPreco(Indice));
}

void TManTabelaPrecosModel::Abrir() {
    if (!cdsDados.Active()) Pesquisar(QStringLiteral("p.acodproduto is null"));
}

void TManTabelaPrecosModel::SetPrecoACalcular(int Indice) {
    if (Indice < 0 || Indice > 5)
        throw EArgumentoInvalido(QStringLiteral("Preço a calcular inválido: %1").arg(Indice));
    FPrecoACalcular = Indice;
}

void TManTabelaPrecosModel::Pesquisar(const QString& Condicao) {
    cdsDados.Close();
    cdsDados.SetIndexName({});
    qryDados.Campos = MontarCampos(FPrecoACalcular);
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QLatin1String(DaEmpresa));
    if (!Condicao.trimmed().isEmpty()) qryDados.Condicoes.Add(Condicao);
    qryDados.MontarSQL();
    TParams& p = cdsDados.Params();
    p.Clear();
    p.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!FSessao) return;
    // Every row is read at once, so the reading transaction ends here.
    const bool propria = !FSessao->GetTransaction().InTransaction();
    if (propria) FSessao->StartTransaction();
    const auto fim = qScopeGuard([this, propria] {
        if (propria) FSessao->Commit();
    });
    cdsDados.Open();
}

void TManTabelaPrecosModel::cdsDadosAfterOpen(TDataSet& D) {
    const struct {
        const char *Campo, *Rotulo, *Formato;
    } campos[] = {
        {"acodproduto", "Código", nullptr},       {"adescricao", "Descrição", nullptr},
        {"areferencia", "Referência", nullptr},   {"aunidade", "Un", nullptr},
        {"marca", "Marca", nullptr},              {"preco_base", "Pr. Base", "###,##0.0000"},
        {"noutros", "% Desc", nullptr},           {"ncomisvend", "% Comissão", nullptr},
        {"nicmsvenda", "% ICMS Vda", nullptr},    {"perc_lucro", "Margem Líq.", "##0.0000"},
        {"mb", "Margem Bruta", "#,##0.#%"},       {"mbi", "Markup", "#,##0.#%"},
        {"preco_venda", "Pr. Venda (novo)", "###,##0.00"}, {"preco_venda_old", "Pr. Venda (ant.)", "###,##0.00"},
        {"classe", "Classe", nullptr},            {"subclasse", "Subclasse", nullptr},
        {"fornecedor", "Fornecedor", nullptr},    {"fabricante", "Fabricante", nullptr},
        {"nestoqatual", "Estoq. Atual", nullptr}, {"dult_atlz_preco", "Ult Atlz Preço", nullptr},
        {"alegendaaliquota", "ST", nullptr},
    };
    for (const auto& c : campos) {
        TField& f = D.FieldByName(QLatin1String(c.Campo));
        f.SetDisplayLabel(QString::fromUtf8(c.Rotulo));
        if (c.Formato) f.SetDisplayFormat(QLatin1String(c.Formato));
    }
    const auto preco = [this](TField&) { RecalcularPreco(); };
    for (const char* c : {"preco_base", "niss", "noutros", "ncomisvend", "nicmsvenda", "perc_lucro"})
        D.FieldByName(QLatin1String(c)).OnChange = preco;
    D.FieldByName(PrecoVenda).OnChange = [this](TField&) { RecalcularMargem(); };
}

void TManTabelaPrecosModel::cdsDadosCalcFields(TDataSet& D) {
    const double venda = D.FieldByName(PrecoVenda).AsFloat();
    const double base = D.FieldByName(PrecoBase).AsFloat();
    TField& mb = D.FieldByName(QStringLiteral("MB"));
    TField& mbi = D.FieldByName(QStringLiteral("MBI"));
    if (Zero(venda))
        mb.Clear();
    else
        mb.SetAsFloat((venda - base) * 100 / venda);
    if (Zero(base))
        mbi.Clear();
    else
        mbi.SetAsFloat((venda - base) * 100 / base);
}

std::shared_ptr<ICalcPrecos> TManTabelaPrecosModel::MontarParametros() {
    ICalcPrecosPtr calc = GetCalcPrecosFactory()->CriarCalculadora();
    IBundle& p = calc->GetParametros();
    const auto valor = [this](const char* Campo) { return cdsDados.FieldByName(QLatin1String(Campo)).AsFloat(); };
    const double fator = valor("nfatorreducao");
    const double reducao = Zero(fator - 1) ? 0 : fator;
    p.SetFloat(ChavesCalcPrecos::PercIcmsVenda, valor("nicmsvenda") * (1 - reducao));
    if (Config) {
        const QString crt = EmpresaAtual ? EmpresaAtual->GetCRT() : QString();
        if (crt != QLatin1String("1")) {
            p.SetFloat(ChavesCalcPrecos::PercPis, Config->GetPIS());
            p.SetFloat(ChavesCalcPrecos::PercCofins, Config->GetCOFINS());
            p.SetFloat(ChavesCalcPrecos::PercIrpj, Config->GetIRPJ());
            p.SetFloat(ChavesCalcPrecos::PercCsll, Config->GetContrSocial());
        }
        p.SetFloat(ChavesCalcPrecos::PercDespFixas, Config->GetCustoFixo());
        p.SetFloat(ChavesCalcPrecos::PercPerdas, Config->GetPerdas());
    }
    p.SetFloat(ChavesCalcPrecos::PercComissoes, valor("ncomisvend"));
    p.SetFloat(ChavesCalcPrecos::PercMargemLucro, valor("perc_lucro"));
    p.SetFloat(ChavesCalcPrecos::PercDesc, valor("noutros"));
    return calc;
}

// A term price is grossed up by the product's discount, so that after the
// discount it still leaves the cost-based cash price.
void TManTabelaPrecosModel::RecalcularPreco() {
    if (FRecalculandoPreco || FRecalculandoMargem) return;
    FRecalculandoPreco = true;
    const auto fim = qScopeGuard([this] { FRecalculandoPreco = false; });
    const Currency base = cdsDados.FieldByName(PrecoBase).AsCurrency();
    TField& venda = cdsDados.FieldByName(PrecoVenda);
    if (Zero(base.ToDouble())) {
        venda.SetAsCurrency(Currency());
        return;
    }
    ICalcPrecosPtr calc = MontarParametros();
    venda.SetAsCurrency(PrecoAVista(FPrecoACalcular) ? calc->CalcularPrecoVendaSemDesconto(base)
                                                     : calc->CalcularPrecoVenda(base));
}

void TManTabelaPrecosModel::RecalcularMargem() {
    if (FRecalculandoPreco || FRecalculandoMargem) return;
    FRecalculandoMargem = true;
    const auto fim = qScopeGuard([this] { FRecalculandoMargem = false; });
    const Currency venda = cdsDados.FieldByName(PrecoVenda).AsCurrency();
    const Currency base = cdsDados.FieldByName(PrecoBase).AsCurrency();
    if (Zero(venda.ToDouble()) || Zero(base.ToDouble())) return;
    ICalcPrecosPtr calc = MontarParametros();
    if (PrecoAVista(FPrecoACalcular)) calc->GetParametros().Remove(ChavesCalcPrecos::PercDesc);
    cdsDados.FieldByName(PercLucro).SetAsFloat(calc->CalcularMargem(base, venda));
}

void TManTabelaPrecosModel::PostarEdicao() {
    if (cdsDados.Active() && (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert)) cdsDados.Post();
}

void TManTabelaPrecosModel::ParaCadaLinha(const std::function<void()>& Mudar, bool ManterPosicao) {
    PostarEdicao();
    if (!TemRegistros()) return;
    const TBookmark marca = cdsDados.GetBookmark();
    cdsDados.DisableControls();
    const auto fim = qScopeGuard([this, marca, ManterPosicao] {
        // A row left half-changed by an error goes back to what it was.
        if (cdsDados.State() == dsEdit) cdsDados.Cancel();
        if (ManterPosicao && cdsDados.BookmarkValid(marca)) cdsDados.GotoBookmark(marca);
        cdsDados.EnableControls();
    });
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
        cdsDados.Edit();
        Mudar();
        cdsDados.Post();
    }
    if (!ManterPosicao) cdsDados.Last();
}

void TManTabelaPrecosModel::CalcularPrecosVenda() {
    ParaCadaLinha([this] { RecalcularPreco(); });
}

void TManTabelaPrecosModel::RecalcularMargens() {
    ParaCadaLinha([this] {
        TField& venda = cdsDados.FieldByName(PrecoVenda);
        venda.SetValue(venda.Value());
    });
}

void TManTabelaPrecosModel::ZerarPrecoProdSemEstoque() {
    ParaCadaLinha([this] {
        if (Zero(cdsDados.FieldByName(QStringLiteral("nestoqatual")).AsFloat()))
            cdsDados.FieldByName(PrecoVenda).SetAsCurrency(Currency());
    });
}

void TManTabelaPrecosModel::AtualizarDataPrecoVenda() {
    const TDateTime agora = Now();
    ParaCadaLinha([this, agora] { cdsDados.FieldByName(QStringLiteral("dult_atlz_preco")).SetAsDateTime(agora); });
}

// (1 - |P|/100) × price is negative past 100 %; a price cannot go below
// nothing, so such a reduction leaves 0.
void TManTabelaPrecosModel::Reajustar(int Decimais, bool Arredondar, double Percentual) {
    const int casas = Arredondar ? Decimais : 2;
    const double fator = Percentual > 0 ? 100 + Percentual : 100 - std::abs(Percentual);
    ParaCadaLinha(
        [this, casas, fator] {
            TField& venda = cdsDados.FieldByName(PrecoVenda);
            const Currency novo = AplicarPercentual(venda.AsCurrency(), fator, TRegraDinheiro::ABNT, casas);
            venda.SetAsCurrency(novo < Currency() ? Currency() : novo);
        },
        false);
}

// A margin on the price of 100 % or more has no price (it would divide by
// zero or turn negative): refused before any row changes. A reduction past
// 100 % leaves 0, as the adjustment does.
void TManTabelaPrecosModel::CopiarPrecos(int Origem, int Tipo, double Percentual) {
    if (Tipo == 0 && Percentual >= 100)
        throw EArgumentoInvalido(QString::fromUtf8("O acréscimo sobre o preço deve ser menor que 100%."));
    const QString campo = Origem >= 0 && Origem < 14 ? QLatin1String(Origens[Origem]) : QString();
    ParaCadaLinha([this, campo, Tipo, Percentual] {
        const Currency v = campo.isEmpty() ? Currency() : cdsDados.FieldByName(campo).AsCurrency();
        Currency novo = v;
        if (Tipo == 0)
            novo = DividirPorTaxa(v, 1 - Percentual / 100, TRegraDinheiro::ABNT, 4);
        else if (Tipo == 1)
            novo = AplicarPercentual(v, 100 - Percentual, TRegraDinheiro::ABNT, 4);
        cdsDados.FieldByName(PrecoVenda).SetAsCurrency(novo < Currency() ? Currency() : novo);
    });
}

void TManTabelaPrecosModel::ArredondarPrecos(int Decimais) {
    if (Decimais < 0 || Decimais > 2)
        throw EArgumentoInvalido(QStringLiteral("Quantidade de decimais inválida. Valores aceitos: 0..2"));
    ParaCadaLinha([this, Decimais] {
        TField& venda = cdsDados.FieldByName(PrecoVenda);
        venda.SetAsCurrency(ArredondarDinheiroABNT(venda.AsCurrency(), Decimais));
    });
}

void TManTabelaPrecosModel::CopiarParaTodos(const QString& Campo) {
    PostarEdicao();
    if (!TemRegistros()) return;
    const QVariant valor = cdsDados.FieldByName(Campo).Value();
    ParaCadaLinha([this, &Campo, &valor] { cdsDados.FieldByName(Campo).SetValue(valor); });
}

bool TManTabelaPrecosModel::Salvar() {
    PostarEdicao();
    if (AlteracoesPendentes() == 0) return true;
    if (!FSessao) throw EInvalidOperation(QStringLiteral("TManTabelaPrecosModel: no connection"));
    FFalha.clear();
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    try {
        if (cdsDados.ApplyUpdates(0) > 0) {
            FSessao->Rollback();
            return false;
        }
        FSessao->Commit();
        return true;
    } catch (...) {
        FSessao->Rollback();
        throw;
    }
}

void TManTabelaPrecosModel::dspDadosUpdateData(TDeltaDataSet& Delta) {
    TFields& campos = Delta.Fields();
    for (int i = 0; i < campos.Count(); ++i) campos[i].SetProviderFlags({});
    Delta.FieldByName(QStringLiteral("id")).SetProviderFlags(pfInWhere | pfInKey);
    for (const char* c : Gravados) Delta.FieldByName(QLatin1String(c)).SetProviderFlags(pfInUpdate | pfInWhere);
    Delta.FieldByName(QStringLiteral("dult_atlz_preco")).SetProviderFlags(pfInUpdate);
}

void TManTabelaPrecosModel::dspDadosAfterUpdateRecord(TDeltaDataSet& Delta, TUpdateKind Kind) {
    if (Kind != ukModify) return;
    TField& venda = Delta.FieldByName(PrecoVenda);
    if (VarIsEmpty(venda.NewValue())) return;
    const double antigo = Numero(Delta.FieldByName(PrecoVendaOld).OldValue());
    const double novo = Numero(venda.NewValue());
    RegistrarHistorico(Delta.FieldByName(QStringLiteral("id")).OldValue().toInt(), QStringLiteral("nprecovenda"),
                       antigo, QStringLiteral("Campo alterado na opção: Manutenção de tabela de preços."),
                       {&FSessao->GetDatabase(), &FSessao->GetTransaction()}, 0);
    if (std::abs(antigo - novo) <= Tolerancia || !FLogger) return;
    const QString produto = Delta.FieldByName(QStringLiteral("acodproduto")).OldValue().toString() +
                            QStringLiteral("-") + Delta.FieldByName(QStringLiteral("adescricao")).OldValue().toString();
    FLogger->RegistrarEventoDoUsuario(
        4, Format(QStringLiteral("Preço de venda alterado p/ %s: Produto: %s    De: %.2m -  Para: %.2m"),
                  {novo - antigo > 0.001 ? QStringLiteral("mais") : QStringLiteral("menos"), produto,
                   antigo, novo}));
}

// The database's message alone does not say which of the many rows it refused.
void TManTabelaPrecosModel::dspDadosUpdateError(TDeltaDataSet& Delta, EDatabaseError&, TResolverResponse& Response) {
    Response = rrAbort;
    QStringList alterados;
    TFields& campos = Delta.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
        TField& f = campos[i];
        if (f.FieldKind() != fkData || VarIsEmpty(f.NewValue())) continue;
        const TField* daTela = cdsDados.FindField(f.FieldName());
        alterados << (daTela ? daTela->DisplayLabel() : f.FieldName());
    }
    FFalha = QStringLiteral("Produto: %1-%2\r\nCampos alterados: %3\r\n")
                 .arg(Delta.FieldByName(QStringLiteral("acodproduto")).OldValue().toString().trimmed(),
                      Delta.FieldByName(QStringLiteral("adescricao")).OldValue().toString().trimmed(),
                      alterados.join(QStringLiteral(", ")));
}

void TManTabelaPrecosModel::DesfazerTudo() {
    if (cdsDados.Active()) cdsDados.CancelUpdates();
}

void TManTabelaPrecosModel::DesfazerRegistro(TBookmark Registro) {
    if (!cdsDados.BookmarkValid(Registro)) return;
    cdsDados.GotoBookmark(Registro);
    cdsDados.RevertRecord();
}

void TManTabelaPrecosModel::DesfazerAtual() {
    if (!TemRegistros()) return;
    if (cdsDados.State() == dsEdit) cdsDados.Cancel();
    cdsDados.RevertRecord();
}

int TManTabelaPrecosModel::AlteracoesPendentes() const {
    return cdsDados.Active() ? const_cast<TClientDataSet&>(cdsDados).ChangeCount() : 0;
}

bool TManTabelaPrecosModel::TemRegistros() const {
    return cdsDados.Active() && !const_cast<TClientDataSet&>(cdsDados).IsEmpty();
}

bool TManTabelaPrecosModel::RegistroAlterado() const { return TemRegistros() && cdsDados.UpdateStatus() == usModified; }

bool TManTabelaPrecosModel::MargemNegativa() const {
    return TemRegistros() && cdsDados.FieldByName(PercLucro).AsFloat() < -Tolerancia;
}

bool TManTabelaPrecosModel::PrecoZerado() const {
    return TemRegistros() && Zero(cdsDados.FieldByName(PrecoVenda).AsFloat());
}

bool TManTabelaPrecosModel::PrecoReduzido() const {
    return TemRegistros() &&
           cdsDados.FieldByName(PrecoVendaOld).AsFloat() - cdsDados.FieldByName(PrecoVenda).AsFloat() > 0.005;
}

QString TManTabelaPrecosModel::GetCodigoProduto() const {
    return TemRegistros() ? cdsDados.FieldByName(QStringLiteral("acodproduto")).AsString() : QString();
}

QString TManTabelaPrecosModel::OrdenarPorCampo(const QString& Campo) {
    QString nome = QStringLiteral("idx_") + Campo;
    if (cdsDados.IndexName() == nome) nome += QStringLiteral("$Desc");
    if (cdsDados.IndexDefs().IndexOf(nome) < 0) {
        const bool descendente = nome.endsWith(QStringLiteral("$Desc"));
        cdsDados.AddIndex(nome, Campo, descendente ? TIndexOptions(ixCaseInsensitive | ixDescending) : ixCaseInsensitive);
    }
    cdsDados.SetIndexName(nome);
    return nome;
}

void TManTabelaPrecosModel::DesabilitarControles() { cdsDados.DisableControls(); }

void TManTabelaPrecosModel::HabilitarControles() { cdsDados.EnableControls(); }
