#include "dmConAvanNotasItemsModel.h"

#include "uConsultasPedidos.h"

#include <uAppCore.h>
#include <uCompras.h>
#include <uConsultasCompras.h>

#include <dmConsulta.h>

namespace dmConAvanNotasItemsModel_impl {

const char* const TabelasItens =
    "notas n "
    "inner join notas_items ni on (ni.nota_id = n.id) "
    // A line whose product is gone (or never had one) is still a line of the
    // document: it shows with its own values and no product columns.
    "left join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
    "left join cliente c on (n.acodcliente = c.acodcliente) "
    "left join fornecedor f on (n.acodfornecedor = f.acodfornecedor)";

QString CamposItens() {
    return QStringLiteral(
        "n.dvenda, n.dentsaid, n.documento, n.tipo, n.modelo, n.serie, "
        "case n.astatus when 'E' then 'Regular' when 'T' then 'Regular Ex' when 'C' then 'Cancelado' "
        "when 'D' then 'Denegado' when 'M' then 'Cancelado Ex' end situacao, "
        "iif(n.emitida = 'F', 'Não', 'Sim') emissao_propria, coalesce(c.anome, f.arazaosocial) nome_participante, "
        "ni.id nota_item_id, ni.item_id, ni.cst, ni.cfop, ni.acodproduto, p.areferencia, "
        "p.adescricao desc_produto, ni.aunidade unid_compra, ni.nunid_trans, ni.nqtde, "
        "ni.nqtde * ni.nunid_trans qtd_total, p.aunidade unid_interna, ni.npreco, ni.nsubtotal vr_total, "
        "(coalesce(ni.nvalordesc, 0) + coalesce(ni.vr_rateio_desc, 0)) vr_desc, ni.vr_liq, ni.npercicms, "
        "ni.vr_base_icms, ni.vr_icms, "
        "ni.vr_frete, ni.vr_seguro, ni.vr_despesas, ni.vr_base_icms_st, ni.vr_icms_st, ni.vr_base_ipi, "
        "coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0) vr_ipi, ni.npercipi, ni.cst_ipi, ni.cst_pis, ni.cst_cofins, "
        "ni.vr_base_outras_icms, ni.vr_base_isentas_icms, ni.vr_base_nao_trib_icms, ni.vr_base_pis, ni.vr_pis, "
        "ni.vr_base_cofins, ni.vr_cofins, ni.vr_custo_adic, ni.vr_custo_adic_frete, ni.vr_desp_adu, ni.vr_iof, "
        "ni.vr_ii");
}

}  // namespace dmConAvanNotasItemsModel_impl

using namespace dmConAvanNotasItemsModel_impl;

TConAvanNotasItemsModel::TConAvanNotasItemsModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanNotasItemsModel"));
    uConsultasPedidos::PrepararResultado(qryDados, dspDados, cdsDados);
    qryDados.Campos = CamposItens();
    qryDados.Tabelas = QLatin1String(TabelasItens);
    qryDados.Ordem = QStringLiteral("n.id, ni.item_id");
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    LimparFiltros();
}

TConAvanNotasItemsModel::~TConAvanNotasItemsModel() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.Close();
}

void TConAvanNotasItemsModel::LimparFiltros() {
    FCFOP = FParticipante = FProduto = FCST = FDocumento = FModelo = QVariant();
    FPeriodo.reset();
    FTipo = QStringLiteral("E");
    FUsarDataEmissao = false;
}

void TConAvanNotasItemsModel::MontarCriterios(TParams& P) {
    qryDados.Condicoes.Clear();
    P.Clear();
    if (!FPeriodo) throw EOperacaoInvalida(QString::fromUtf8("Período inválido"));
    const auto condicao = [&](const QString& Texto) { qryDados.Condicoes.Add(Texto); };
    const auto texto = [&](const char* Coluna, const char* Nome, const QVariant& Valor) {
        if (Valor.isNull()) return;
        P.CreateParam(ftString, QLatin1String(Nome)).SetAsString(Valor.toString().trimmed());
        condicao(QStringLiteral("%1 = :%2").arg(QLatin1String(Coluna), QLatin1String(Nome)));
    };
    // The documents of the company at work only.
    P.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    condicao(QStringLiteral("n.acodempresa = :empresa"));
    condicao(CondicaoPeriodo(P, *FPeriodo, FUsarDataEmissao ? QStringLiteral("n.dvenda") : QStringLiteral("n.dentsaid"),
                             QStringLiteral("periodo")));
    condicao(CondicaoEmLista(P, QStringLiteral("n.astatus"), QStringLiteral("status"),
                             {QStringLiteral("E"), QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("M")}));
    // Packing lists are no fiscal documents: never listed.
    condicao(QStringLiteral("n.modelo <> '00'"));
    if (!FParticipante.isNull()) {
        P.CreateParam(ftInteger, QStringLiteral("participante")).SetAsInteger(FParticipante.toString().trimmed().toInt());
        condicao(FTipo == QLatin1String("S") ? QStringLiteral("c.acodcliente = :participante")
                                             : QStringLiteral("f.acodfornecedor = :participante"));
    }
    texto("n.modelo", "modelo", FModelo);
    texto("n.documento", "documento", FDocumento);
    texto("ni.cst", "cst", FCST);
    texto("ni.cfop", "cfop", FCFOP);
    texto(FPorReferencia ? "p.areferencia" : "p.acodproduto", "produto", FProduto);
}

int TConAvanNotasItemsModel::ContarRegistros() {
    TParams parametros;
    MontarCriterios(parametros);
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from %1 where %2")
                            .arg(QLatin1String(TabelasItens), qryDados.MontarWhere()));
    for (int i = 0; i < parametros.Count(); ++i)
        q->ParamByName(parametros[i].Name()).SetValue(parametros[i].Value());
    q->Open();
    const int n = q->Fields()[0].AsInteger();
    q->Close();
    return n;
}

bool TConAvanNotasItemsModel::Consultar() {
    MontarCriterios(cdsDados.Params());
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

void TConAvanNotasItemsModel::cdsDadosAfterOpen(TDataSet& D) {
    FormatarCampos(D, {{"dvenda", "dd/mm/yyyy"},
                       {"dentsaid", "dd/mm/yyyy"},
                       {"npreco", ",0.00##"},
                       {"npercicms", ",0.##"},
                       {"npercipi", ",0.##"}});
    for (const char* c : {"vr_total", "vr_desc", "vr_liq", "vr_base_icms", "vr_icms", "vr_frete", "vr_seguro",
                          "vr_despesas", "vr_base_icms_st", "vr_icms_st", "vr_base_ipi", "vr_ipi",
                          "vr_base_outras_icms", "vr_base_isentas_icms", "vr_base_nao_trib_icms", "vr_base_pis", "vr_pis",
                          "vr_base_cofins", "vr_cofins", "vr_custo_adic", "vr_custo_adic_frete", "vr_desp_adu", "vr_iof",
                          "vr_ii"})
        D.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00"));
    D.DisableControls();
    D.EnableControls();
}

QString TConAvanNotasItemsModel::ObterNomeParticipante(const QString& Codigo, int Tipo) {
    IConsultaPtr q = uCompras::Consulta(
        TDBContext(),
        Tipo == 0 ? QStringLiteral("select arazaosocial nome from fornecedor where acodfornecedor = :codigo")
                  : QStringLiteral("select anome nome from cliente where acodcliente = :codigo"),
        {{"codigo", Codigo.trimmed().toInt()}});
    q->Open();
    return q->IsEmpty() ? QStringLiteral("(NAO CADASTRADO)") : q->FieldByName(QStringLiteral("nome")).AsString();
}

QString TConAvanNotasItemsModel::DescricaoProduto(const QString& Texto, bool PorReferencia, bool PorCodBarras) {
    const QString t = Texto.trimmed();
    if (t.isEmpty()) return {};
    QStringList colunas;
    if (PorReferencia) colunas << QStringLiteral("areferencia");
    if (PorCodBarras) colunas << QStringLiteral("acodbarras");
    colunas << QStringLiteral("acodproduto");
    for (const QString& c : colunas) {
        IConsultaPtr q = uCompras::Consulta(
            TDBContext(), QStringLiteral("select first 1 adescricao from produtos where %1 = :texto").arg(c), {{"texto", t}});
        q->Open();
        if (!q->IsEmpty()) return q->Fields()[0].AsString();
    }
    return {};
}
