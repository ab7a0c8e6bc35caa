#include "dmTabelaPrecos.h"

#include <DateUtils.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>
#include <uDescontos.h>
#include <ztDBUtils.h>

#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace dmTabelaPrecos_impl {

// Each price with its discount percentage, its product price and its
// position in the screen's choice of price.
struct TParPreco {
    const char* Percentual;
    const char* Preco;
    const char* Base;
    int Posicao;
};
constexpr TParPreco Pares[] = {
    {"perc_desc_vendaliq", "nprecovendaliq", "nprecovendaliq_base", TTabelaPrecos::pcVarejoVista},
    {"perc_desc_venda", "nprecovenda", "nprecovenda_base", TTabelaPrecos::pcVarejoPrazo},
    {"perc_desc_atacado_av", "nprecoatacado_av", "nprecoatacado_av_base", TTabelaPrecos::pcAtacadoVista},
    {"perc_desc_atacado_ap", "nprecoatacado_ap", "nprecoatacado_ap_base", TTabelaPrecos::pcAtacadoPrazo},
    {"perc_desc_preco_a", "npreco_a", "npreco_a_base", TTabelaPrecos::pcPrecoA},
    {"perc_desc_preco_b", "npreco_b", "npreco_b_base", TTabelaPrecos::pcPrecoB},
};

// The item's columns that come from the product registry: shown, never written.
const QStringList& ColunasDoProduto() {
    static const QStringList c = {QStringLiteral("aunidade"),
                                  QStringLiteral("adescricao"),
                                  QStringLiteral("nestoqatual"),
                                  QStringLiteral("areferencia"),
                                  QStringLiteral("acodbarras"),
                                  QStringLiteral("nprecovenda_base"),
                                  QStringLiteral("nprecovendaliq_base"),
                                  QStringLiteral("nprecoatacado_av_base"),
                                  QStringLiteral("nprecoatacado_ap_base"),
                                  QStringLiteral("npreco_a_base"),
                                  QStringLiteral("npreco_b_base")};
    return c;
}

constexpr const char* SqlItens =
    "select ti.*, p.areferencia, p.acodbarras, p.nestoqatual, p.aunidade, p.nprecovenda as nprecovenda_base, "
    "p.nprecovendaliq as nprecovendaliq_base, p.nprecoatacado_av as nprecoatacado_av_base, "
    "p.nprecoatacado_ap as nprecoatacado_ap_base, p.npreco_a as npreco_a_base, p.npreco_b as npreco_b_base, "
    "p.adescricao\n"
    "from tabela_precos_it ti\n"
    "inner join tabela_precos t on (t.id = ti.tabela_id)\n"
    "inner join produtos p on (ti.acodproduto = p.acodproduto and p.acodempresa = t.acodempresa)\n"
    "where ti.tabela_id = :tabela_id";

// A delta field that came without a value of its own.
bool SemValor(const TField& Campo) {
    const QVariant v = Campo.NewValue();
    return VarIsClear(v) || v.isNull() || VarToStr(v).trimmed().isEmpty();
}

QVariant ValorAtual(const TField& Campo) { return SemValor(Campo) ? Campo.OldValue() : Campo.NewValue(); }

}  // namespace dmTabelaPrecos_impl

using namespace dmTabelaPrecos_impl;

TTabelaPrecos::TTabelaPrecos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    DSMD.setObjectName(QStringLiteral("DSMD"));
    qryItens.setObjectName(QStringLiteral("qryItens"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));

    qryDados.Campos = QStringLiteral(
        "t.*, t.id tabela_id, trim(case when cast(:agora as timestamp) between t.dh_inicio and t.dh_fim then "
        "'Vigente' else 'Fora da Vigência' end) status_vigencia");
    qryDados.Tabelas = QStringLiteral("tabela_precos t");
    qryDados.SQL().SetText(QStringLiteral("select ") + qryDados.Campos + QStringLiteral(" from ") + qryDados.Tabelas);
    // The provider reads and writes through the object's transaction.
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);

    DSMD.SetDataSet(&qryDados);
    qryItens.SetDatabase(qryDados.Database());
    qryItens.SetTransaction(qryDados.Transaction());
    qryItens.SQL().SetText(QLatin1String(SqlItens));
    qryItens.SetDataSource(&DSMD);
    qryItens.ParamByName(QStringLiteral("tabela_id")).SetDataType(ftInteger);

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.AddNestedDetail(qryItens, QStringLiteral("qryItens"));
    cdsDados.SetProvider(&dspDados);

    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryItens.AfterOpen = [this](TDataSet& D) { qryItensAfterOpen(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
    cdsDados.BeforeCancel = [this](TDataSet& D) { cdsDadosBeforeCancel(D); };
    // A refused deletion is dropped and the rest goes on; any other refused
    // row stops the apply with every change still pending, so nothing the
    // user typed is lost.
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind K, TReconcileAction& Action) {
        Perguntar(E.Message(), QStringLiteral("Erro aplicando as alterações"), MB_OK | MB_ICONERROR);
        Action = K == ukDelete ? raCancel : raAbort;
    };
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        if (&D == &qryDados)
            Tabela = QStringLiteral("TABELA_PRECOS");
        else if (&D == &qryItens)
            Tabela = QStringLiteral("TABELA_PRECOS_IT");
    };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        const TProviderFlags chave = pfInUpdate | pfInWhere | pfInKey;
        D.FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
        // The alias only links the items and the status is computed: no columns.
        D.FieldByName(QStringLiteral("tabela_id")).SetProviderFlags({});
        D.FieldByName(QStringLiteral("status_vigencia")).SetProviderFlags({});
        TDeltaDataSet& itens = D.NestedDataSet(QStringLiteral("qryItens"));
        itens.FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
        for (const QString& c : ColunasDoProduto())
            if (TField* f = itens.FindField(c)) f->SetProviderFlags({});
    };
}

TTabelaPrecos::~TTabelaPrecos() {
    // The handlers reach into this object, whose members go first.
    if (cdsItens) {
        cdsItens->AfterOpen = nullptr;
        cdsItens->OnNewRecord = nullptr;
        cdsItens->BeforePost = nullptr;
        cdsItens->BeforeInsert = nullptr;
        cdsItens->BeforeEdit = nullptr;
        cdsItens->BeforeDelete = nullptr;
    }
    cdsDados.AfterOpen = nullptr;
    cdsDados.OnNewRecord = nullptr;
    cdsDados.BeforePost = nullptr;
    cdsDados.BeforeCancel = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
    qryDados.AfterOpen = nullptr;
    qryItens.AfterOpen = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TTabelaPrecos::GetDataSet() { return cdsDados; }

bool TTabelaPrecos::FindByKey(const QVariant& Key) {
    QVariantMap parametros = {{QStringLiteral("agora"), ToQDateTime(Now())}};
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    // Null, or a code that is no number, names no table.
    if (VarIsNull(Key) || !Key.isValid() || !numero)
        return AbrirComCondicoes({QStringLiteral("t.id is null")}, parametros);
    parametros.insert(QStringLiteral("id"), id);
    parametros.insert(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    return AbrirComCondicoes({QStringLiteral("t.id = :id"), QStringLiteral("t.acodempresa = :acodempresa")},
                             parametros);
}

bool TTabelaPrecos::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    QString ordem = Ordem.trimmed();
    if (ordem.startsWith(QLatin1String("order by"), Qt::CaseInsensitive)) ordem = ordem.mid(8).trimmed();
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("select ") + qryDados.Campos + QStringLiteral(" from ") + qryDados.Tabelas +
                           QStringLiteral(" where t.acodempresa = :acodempresa") +
                           (ordem.isEmpty() ? QString() : QStringLiteral(" order by ") + ordem));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryDados.ParamByName(QStringLiteral("agora")).SetAsDateTime(Now());
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

bool TTabelaPrecos::CheckExist(const QVariant& Key) {
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    if (!numero) return false;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from tabela_precos where id = :id and acodempresa = :acodempresa"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

QString TTabelaPrecos::StatusVigencia(TDateTime Inicio, TDateTime Fim, TDateTime Agora) {
    return Agora >= Inicio && Agora <= Fim ? QStringLiteral("Vigente") : QStringLiteral("Fora da Vigência");
}

void TTabelaPrecos::qryDadosAfterOpen(TDataSet& DataSet) {
    // The object's own rules say what a row needs.
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    if (TField* f = DataSet.FindField(QStringLiteral("id"))) f->SetDisplayFormat(QStringLiteral("000000"));
    for (const char* c : {"dh_inicio", "dh_fim"})
        if (TField* f = DataSet.FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

void TTabelaPrecos::qryItensAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TTabelaPrecos::cdsDadosAfterOpen(TDataSet& DataSet) {
    qryDadosAfterOpen(DataSet);
    for (const char* c : {"id", "tabela_id", "acodempresa"})
        if (TField* f = DataSet.FindField(QLatin1String(c))) f->SetVisible(false);
    DataSet.FieldByName(QStringLiteral("descricao")).SetDisplayLabel(QStringLiteral("Descrição"));
    DataSet.FieldByName(QStringLiteral("dh_inicio")).SetDisplayLabel(QStringLiteral("Data/Hora Inicio Vigência"));
    DataSet.FieldByName(QStringLiteral("dh_fim")).SetDisplayLabel(QStringLiteral("Data/Hora Fim Vigência"));
    DataSet.FieldByName(QStringLiteral("status_vigencia")).SetReadOnly(false);
    for (const char* c : {"dh_inicio", "dh_fim"})
        DataSet.FieldByName(QLatin1String(c)).OnChange = [this](TField&) { AtualizarStatusVigencia(); };
    TClientDataSet& itens = cdsDados.NestedDataSet(QStringLiteral("qryItens"));
    if (cdsItens != &itens) {
        cdsItens = &itens;
        cdsItens->AfterOpen = [this](TDataSet& D) { cdsItensAfterOpen(D); };
        cdsItens->OnNewRecord = [this](TDataSet& D) { cdsItensNewRecord(D); };
        cdsItens->BeforePost = [this](TDataSet& D) { cdsItensBeforePost(D); };
        cdsItens->BeforeInsert = [this](TDataSet& D) { cdsItensBeforeChange(D); };
        cdsItens->BeforeEdit = [this](TDataSet& D) { cdsItensBeforeChange(D); };
        cdsItens->BeforeDelete = [this](TDataSet& D) { cdsItensBeforeChange(D); };
    }
    // The nested rows open with their parent, before this handler could hook them.
    if (cdsItens->Active()) cdsItensAfterOpen(*cdsItens);
}

void TTabelaPrecos::cdsItensAfterOpen(TDataSet& DataSet) {
    qryItensAfterOpen(DataSet);
    static const std::pair<const char*, const char*> rotulos[] = {{"acodproduto", "Código"},
                                                                  {"adescricao", "Descrição"},
                                                                  {"areferencia", "Referência"},
                                                                  {"acodbarras", "Cód. Barras"},
                                                                  {"nestoqatual", "Qtde Atual"},
                                                                  {"nprecovenda", "Venda Varejo Prazo"},
                                                                  {"nprecovendaliq", "Venda Varejo Vista"},
                                                                  {"nprecoatacado_av", "Venda Atacado Vista"},
                                                                  {"nprecoatacado_ap", "Venda Atacado Prazo"},
                                                                  {"npreco_a", "Venda A"},
                                                                  {"npreco_b", "Venda B"},
                                                                  {"perc_desc_vendaliq", "% Desc. Varejo Vista"},
                                                                  {"perc_desc_venda", "% Desc. Varejo Prazo"},
                                                                  {"perc_desc_atacado_av", "% Desc. Atacado Vista"},
                                                                  {"perc_desc_atacado_ap", "% Desc. Atacado Prazo"},
                                                                  {"perc_desc_preco_a", "% Desc. Venda A"},
                                                                  {"perc_desc_preco_b", "% Desc. Venda B"},
                                                                  {"desc_aplicado", "Desconto Aplicado"}};
    for (const auto& [campo, rotulo] : rotulos)
        DataSet.FieldByName(QLatin1String(campo)).SetDisplayLabel(QString::fromUtf8(rotulo));
    for (const QString& c : ColunasDoProduto()) DataSet.FieldByName(c).SetReadOnly(false);
    for (const TParPreco& par : Pares) {
        TField& percentual = DataSet.FieldByName(QLatin1String(par.Percentual));
        percentual.SetDisplayFormat(QStringLiteral("##0.00"));
        percentual.OnValidate = TValidadorCampos::ValidarPercentual;
        percentual.OnChange = [this](TField& F) { CalcularPreco(F); };
        TField& preco = DataSet.FieldByName(QLatin1String(par.Preco));
        preco.SetDisplayFormat(QStringLiteral(",0.00"));
        preco.OnValidate = TValidadorCampos::ValidarValor;
        DataSet.FieldByName(QLatin1String(par.Base)).SetDisplayFormat(QStringLiteral(",0.00"));
    }
    DataSet.FieldByName(QStringLiteral("acodproduto")).OnSetText = [](TField& F, const QString& Texto) {
        const int digitos = Config ? Config->GetQtdeDigCodProduto() : 0;
        bool numero = false;
        const qint64 valor = Texto.trimmed().toLongLong(&numero);
        if (digitos > 0 && numero)
            F.SetAsString(QStringLiteral("%1").arg(valor, digitos, 10, QChar(u'0')));
        else
            F.SetAsString(Texto.trimmed());
    };
    for (const char* c : {"acodproduto", "areferencia", "acodbarras"}) {
        TField& campo = DataSet.FieldByName(QLatin1String(c));
        campo.OnValidate = [this](TField& F) { VerificarSeProdutoCadastrado(F); };
        campo.OnChange = [this](TField& F) { CarregarProduto(F); };
    }
}

void TTabelaPrecos::cdsDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("dh_inicio")).SetAsDateTime(StartOfTheDay(Now()));
    DataSet.FieldByName(QStringLiteral("dh_fim")).SetAsDateTime(EndOfTheDay(Now()));
}

void TTabelaPrecos::AtualizarStatusVigencia() {
    TField& inicio = cdsDados.FieldByName(QStringLiteral("dh_inicio"));
    TField& fim = cdsDados.FieldByName(QStringLiteral("dh_fim"));
    QString status = QStringLiteral("Fora da Vigência");
    if (!inicio.IsNull() && !fim.IsNull()) status = StatusVigencia(inicio.AsDateTime(), fim.AsDateTime(), Now());
    cdsDados.FieldByName(QStringLiteral("status_vigencia")).SetAsString(status);
}

void TTabelaPrecos::cdsDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("descricao")).AsString().trimmed().length() < TamanhoMinimoDescricao)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Informe uma descrição com no mínimo %d caracteres e tente novamente"),
                   {TamanhoMinimoDescricao}));
    TField& inicio = DataSet.FieldByName(QStringLiteral("dh_inicio"));
    TField& fim = DataSet.FieldByName(QStringLiteral("dh_fim"));
    if (inicio.IsNull() || fim.IsNull())
        throw uAppCore::EValidationError(QStringLiteral("Informe o início e o fim da vigência e tente novamente"));
    // A period that ends before it starts would never be in force, and the
    // check against the tables in force would take it as no period at all.
    if (fim.AsDateTime() < inicio.AsDateTime())
        throw uAppCore::EValidationError(
            QStringLiteral("O fim da vigência não pode ser anterior ao início. Verifique e tente novamente"));
}

void TTabelaPrecos::cdsDadosBeforeCancel(TDataSet&) {
    if (cdsItens && cdsItens->Active() && EmEdicao(*cdsItens)) cdsItens->Cancel();
}

void TTabelaPrecos::cdsItensBeforeChange(TDataSet&) {
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

void TTabelaPrecos::cdsItensNewRecord(TDataSet& DataSet) {
    int maior = 0;
    for (int i = 0; i < DataSet.GridRowCount(); ++i)
        if (i != DataSet.GridRow())
            DataSet.ReadGridRow(
                i, [&] { maior = std::max(maior, DataSet.FieldByName(QStringLiteral("id")).AsInteger()); });
    // Provisional: the apply gives each new item a key of the generator.
    DataSet.FieldByName(QStringLiteral("id")).SetAsInteger(maior + 1);
    const bool carregando = FCarregandoProduto;
    FCarregandoProduto = true;
    const auto fim = qScopeGuard([&] { FCarregandoProduto = carregando; });
    DataSet.FieldByName(QStringLiteral("nestoqatual")).SetAsFloat(0);
    for (const TParPreco& par : Pares) {
        DataSet.FieldByName(QLatin1String(par.Preco)).SetAsCurrency(0);
        DataSet.FieldByName(QLatin1String(par.Base)).SetAsCurrency(0);
        DataSet.FieldByName(QLatin1String(par.Percentual)).SetAsFloat(0);
    }
    DataSet.FieldByName(QStringLiteral("desc_aplicado")).SetAsString(QStringLiteral("F"));
}

void TTabelaPrecos::cdsItensBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    const QString codigo = DataSet.FieldByName(QStringLiteral("acodproduto")).AsString();
    if (codigo.trimmed().isEmpty()) return;
    const int atual = DataSet.GridRow();
    bool repetido = false;
    for (int i = 0; i < DataSet.GridRowCount() && !repetido; ++i)
        if (i != atual)
            DataSet.ReadGridRow(
                i, [&] { repetido = DataSet.FieldByName(QStringLiteral("acodproduto")).AsString() == codigo; });
    if (!repetido) return;
    DataSet.Cancel();
    DataSet.Locate(QStringLiteral("acodproduto"), codigo);
    DataSet.Edit();
    if (!FVerificarDuplicidade) Abort();
    throw uAppCore::EValidationError(
        Format(QStringLiteral("Produto já consta na tabela de preços.\r\nProduto: %s-%s, %s, %s\r\nDetalhes: Já consta "
                              "na listagem."),
               {DataSet.FieldByName(QStringLiteral("acodproduto")).DisplayText(),
                DataSet.FieldByName(QStringLiteral("adescricao")).AsString(),
                DataSet.FieldByName(QStringLiteral("areferencia")).AsString(),
                DataSet.FieldByName(QStringLiteral("acodbarras")).AsString()}));
}

void TTabelaPrecos::VerificarSeProdutoCadastrado(TField& Sender) {
    if (FCarregandoProduto || Sender.AsString().trimmed().isEmpty()) return;
    GetLogger()->Enter(QStringLiteral("TTabelaPrecos.DoVerificarSeProdutoCadastrado()"));
    const auto sair = qScopeGuard([] { GetLogger()->Leave(); });
    IConsultaPtr Q = NovaConsultaNoContexto();
    // The column name comes from this object's own fields, never from input.
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from produtos where %1 = :codigo and acodempresa = :acodempresa")
            .arg(Sender.FieldName().toLower()));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Sender.AsString().trimmed());
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    if (Q->Fields()[0].AsInteger() == 0) throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
}

void TTabelaPrecos::CarregarProduto(TField& Sender) {
    if (FCarregandoProduto) return;
    FCarregandoProduto = true;
    const auto fim = qScopeGuard([this] { FCarregandoProduto = false; });
    TDataSet& D = *Sender.DataSet();
    if (Sender.AsString().trimmed().isEmpty()) {
        for (const char* c : {"aunidade", "nestoqatual", "areferencia", "acodbarras", "acodproduto", "adescricao"})
            D.FieldByName(QLatin1String(c)).Clear();
        for (const TParPreco& par : Pares) D.FieldByName(QLatin1String(par.Base)).Clear();
        return;
    }
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("with p as (\n  select\n    p.acodproduto, p.adescricao, p.areferencia, p.acodbarras, "
                       "p.nestoqatual, p.aunidade, p.nprecovenda, p.nprecovendaliq, p.nprecoatacado_av, "
                       "p.nprecoatacado_ap, p.npreco_a, p.npreco_b\n  from produtos p\n  where\n    p.%1 = :codigo\n"
                       "    and p.acodempresa = :acodempresa\n)\nselect first 1 p.* from p ")
            .arg(Sender.FieldName().toLower()));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Sender.AsString().trimmed());
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    if (Q->IsEmpty()) return;
    if (!EmEdicao(D)) D.Edit();
    for (const char* c : {"aunidade", "nestoqatual", "areferencia", "acodbarras", "acodproduto", "adescricao"})
        D.FieldByName(QLatin1String(c)).SetValue(Q->FieldByName(QLatin1String(c)).Value());
    for (const TParPreco& par : Pares)
        D.FieldByName(QLatin1String(par.Base)).SetAsCurrency(Q->FieldByName(QLatin1String(par.Preco)).AsCurrency());
}

void TTabelaPrecos::CalcularPreco(TField& Percentual) {
    if (FCarregandoProduto || Percentual.IsNull()) return;
    const double perc = Percentual.AsFloat();
    // 100 % (or anything past 99) is taken but gives no price: a table never
    // sells for nothing.
    if (perc < 0 || perc > 99) return;
    const QString nome = Percentual.FieldName().toLower();
    const auto par = std::find_if(std::begin(Pares), std::end(Pares),
                                  [&](const TParPreco& p) { return nome == QLatin1String(p.Percentual); });
    if (par == std::end(Pares)) return;
    TDataSet& D = *Percentual.DataSet();
    const Currency base = D.FieldByName(QLatin1String(par->Base)).AsCurrency();
    if (PrecoACalcular == pcTodos || PrecoACalcular == par->Posicao || base != Currency(0)) {
        TDescontoPtr desconto = TDescontoFactory::GetInstance().CriarDesconto();
        D.FieldByName(QLatin1String(par->Preco)).SetAsCurrency(desconto->CalcularTotal(1, base, perc));
    }
    D.FieldByName(QStringLiteral("desc_aplicado")).SetAsString(QStringLiteral("T"));
}

bool TTabelaPrecos::AdicionarProduto(const QString& Codigo) {
    TClientDataSet& itens = Itens();
    if (EmEdicao(itens)) itens.Post();
    if (itens.Locate(QStringLiteral("acodproduto"), Codigo)) {
        // Merged: the item keeps what was typed in it.
        if (FVerificarDuplicidade) {
            itens.Append();
            itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
            itens.Post();  // raises the duplicate's message
        }
        return false;
    }
    itens.Append();
    try {
        itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
        itens.Post();
    } catch (...) {
        if (itens.State() == dsInsert) itens.Cancel();
        throw;
    }
    return true;
}

void TTabelaPrecos::AplicarDesconto(double Percentual, bool ApenasNaoCalculados,
                                    const std::function<void(const QString&, const QString&)>& Progresso) {
    TClientDataSet& itens = Itens();
    if (EmEdicao(itens)) itens.Post();
    const TBookmark posicao = itens.GetBookmark();
    itens.SetIndexName(QString());
    itens.SetIndexFieldNames(QString());
    itens.DisableControls();
    const auto fim = qScopeGuard([&] {
        if (itens.BookmarkValid(posicao)) itens.GotoBookmark(posicao);
        itens.EnableControls();
    });
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (ApenasNaoCalculados && itens.FieldByName(QStringLiteral("desc_aplicado")).AsString() == QLatin1String("T"))
            continue;
        if (Progresso)
            Progresso(itens.FieldByName(QStringLiteral("acodproduto")).AsString(),
                      itens.FieldByName(QStringLiteral("adescricao")).AsString());
        itens.Edit();
        for (const TParPreco& par : Pares)
            if (PrecoACalcular == pcTodos || PrecoACalcular == par.Posicao)
                itens.FieldByName(QLatin1String(par.Percentual)).SetAsFloat(Percentual);
        itens.Post();
    }
}

void TTabelaPrecos::ExcluirItensSemEstoque() {
    TClientDataSet& itens = Itens();
    if (EmEdicao(itens)) itens.Post();
    itens.DisableControls();
    const auto fim = qScopeGuard([&] { itens.EnableControls(); });
    itens.First();
    while (!itens.Eof()) {
        if (std::fabs(itens.FieldByName(QStringLiteral("nestoqatual")).AsFloat()) < 0.0001)
            itens.Delete();
        else
            itens.Next();
    }
    itens.First();
}

QString TTabelaPrecos::OrdenarItens(const QString& Campo) {
    TClientDataSet& itens = Itens();
    QString nome = QStringLiteral("idx_") + Campo;
    if (itens.IndexName().compare(nome, Qt::CaseInsensitive) == 0) nome += QStringLiteral("$Desc");
    const bool descendente = nome.endsWith(QLatin1String("$Desc"));
    if (itens.IndexDefs().IndexOf(nome) < 0)
        itens.AddIndex(
            nome, Campo,
            descendente ? TIndexOptions(ixDescending | ixCaseInsensitive) : TIndexOptions(ixCaseInsensitive));
    itens.SetIndexName(nome);
    return nome;
}

void TTabelaPrecos::dspDadosBeforeApplyUpdates(QObject* Sender, QVariant& OwnerData) {
    VerificarTabelasVigentes();
    TDataSetBizObj::dspDadosBeforeApplyUpdates(Sender, OwnerData);
}

void TTabelaPrecos::VerificarTabelasVigentes() {
    if (!cdsDados.Active() || cdsDados.IsEmpty() || !cdsItens || !cdsItens->Active() || cdsItens->IsEmpty()) return;
    const TUpdateStatus status = cdsDados.UpdateStatus();
    if (status != usInserted && status != usModified) return;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select  t.id tabela_id, t.descricao tabela_descricao, i.acodproduto \n"
                       "from  tabela_precos t \n"
                       " inner join tabela_precos_it i on (t.id = i.tabela_id) \n"
                       "where  (((:dh_inicio between t.dh_inicio and t.dh_fim) or (:dh_fim between t.dh_inicio and "
                       "t.dh_fim)) or \n"
                       " (t.dh_inicio > :dh_inicio and t.dh_fim < :dh_fim)) and \n"
                       " (cast(:agora as timestamp) between t.dh_inicio and t.dh_fim) and \n"
                       " (t.id <> :id) and \n"
                       " (t.acodempresa = :acodempresa)"));
    const TField& id = cdsDados.FieldByName(QStringLiteral("id"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(id.IsNull() ? 0 : id.AsInteger());
    Q->ParamByName(QStringLiteral("agora")).SetAsDateTime(Now());
    Q->ParamByName(QStringLiteral("dh_inicio"))
        .SetAsDateTime(cdsDados.FieldByName(QStringLiteral("dh_inicio")).AsDateTime());
    Q->ParamByName(QStringLiteral("dh_fim")).SetAsDateTime(cdsDados.FieldByName(QStringLiteral("dh_fim")).AsDateTime());
    const QString empresa = cdsDados.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed();
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa.isEmpty() ? CodigoEmpresaAtual() : empresa);
    Q->Open();
    QHash<QString, std::pair<int, QString>> vigentes;
    for (; !Q->Eof(); Q->Next())
        vigentes.insert(Q->FieldByName(QStringLiteral("acodproduto")).AsString(),
                        {Q->FieldByName(QStringLiteral("tabela_id")).AsInteger(),
                         Q->FieldByName(QStringLiteral("tabela_descricao")).AsString()});
    if (vigentes.isEmpty()) return;
    QStringList codigos;
    for (int i = 0; i < cdsItens->GridRowCount(); ++i)
        cdsItens->ReadGridRow(i, [&] { codigos << cdsItens->FieldByName(QStringLiteral("acodproduto")).AsString(); });
    std::sort(codigos.begin(), codigos.end());
    for (const QString& codigo : codigos) {
        const auto outra = vigentes.constFind(codigo);
        if (outra == vigentes.cend()) continue;
        if (cdsItens->Filtered()) cdsItens->SetFiltered(false);
        cdsItens->Locate(QStringLiteral("acodproduto"), codigo);
        throw uAppCore::EValidationError(Format(
            QStringLiteral("O item %s-%s já consta em uma tabela vigente.\r\nTabela: %.5d-%s"),
            {codigo, cdsItens->FieldByName(QStringLiteral("adescricao")).AsString(), outra->first, outra->second}));
    }
}

void TTabelaPrecos::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                               TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    TField& id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (UpdateKind == ukDelete && &SourceDS == &qryDados) {
        // A table goes with its items, in the same transaction, before it.
        IConsultaPtr Q = NovaConsultaNoContexto();
        Q->GetSQL().SetText(QStringLiteral("delete from tabela_precos_it where tabela_id = :id"));
        Q->ParamByName(QStringLiteral("id")).SetValue(id.OldValue());
        Q->Execute();
    }
    if (UpdateKind != ukInsert) return;
    if (&SourceDS == &qryDados) {
        if (SemValor(id)) id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("GEN_TABELA_PRECOS_ID"), 1));
        DeltaDS.FieldByName(QStringLiteral("tabela_id")).SetNewValue(id.NewValue());
        TField& empresa = DeltaDS.FieldByName(QStringLiteral("acodempresa"));
        if (SemValor(empresa)) empresa.SetNewValue(CodigoEmpresaAtual());
    } else if (&SourceDS == &qryItens) {
        // The item's key in the screen was provisional.
        id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("GEN_TABELA_PRECOS_IT_ID"), 1));
        if (DeltaDS.Master())
            DeltaDS.FieldByName(QStringLiteral("tabela_id"))
                .SetNewValue(ValorAtual(DeltaDS.Master()->FieldByName(QStringLiteral("id"))));
    }
}
