#include "uItensMarcacaoPreco.h"

#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uDemoCalcPrVenda.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>

#include <IBSQL.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>

namespace uItensMarcacaoPreco_impl {

// The components of the cost, each an amount per unit on the note and its
// percentage of the net purchase price.
struct TComponente {
    const char* Valor;
    const char* Perc;
};
const TComponente Componentes[] = {
    {"VR_IPI", "PERC_IPI"},         {"VR_SEGURO", "PERC_SEGURO"},         {"VR_OUTRAS_DESP", "PERC_DESPESAS"},
    {"VR_FRETE", "PERC_FRETE"},     {"VR_FRETE_CT", "PERC_FRETE_CT"},     {"VR_ICMS_COMPRA", "PERC_ICMS_COMPRA"},
    {"VR_ICMS_ST", "PERC_ICMS_ST"}, {"VR_CUSTO_ADIC", "PERC_CUSTO_ADIC"},
};
enum { cIPI, cSeguro, cDespesas, cFrete, cFreteCT, cICMS, cICMSST, cCustoAdic };

// Each group: its margin, the calculator type of its instalment price, and
// the new prices its rule writes (cash, instalment; null when it has one).
struct TGrupoPreco {
    const char* Margem;
    int Tipo;
    const char* AVista;
    const char* APrazo;
};
const TGrupoPreco Grupos[] = {
    {"NLUCRO_VV", 1, "NPRECOVENDALIQCALC", "NPRECOVENDACALC"},
    {"NLUCRO_A", 2, nullptr, "NPRECO_A_CALC"},
    {"NLUCRO_B", 3, nullptr, "NPRECO_B_CALC"},
    {"NLUCRO_AV", 5, "NPRECOATACADO_AV_CALC", "NPRECOATACADO_AP_CALC"},
};

// The six new prices: their group, the calculator type, whether the discount
// counts in the colour's margin, the current price compared, and the title
// of the demonstration.
struct TNovoPreco {
    const char* Campo;
    TItensMarcacaoPreco::TGrupo Grupo;
    int Tipo;
    bool ComDesconto;
    const char* Atual;
    const char* Titulo;
};
const TNovoPreco NovosPrecos[] = {
    {"NPRECOVENDALIQCALC", TItensMarcacaoPreco::gVarejo, 0, false, "NPRECOVENDALIQ", "Pr. Varejo AV"},
    {"NPRECOVENDACALC", TItensMarcacaoPreco::gVarejo, 1, true, "NPRECOVENDA", "Pr. Varejo AP"},
    {"NPRECO_A_CALC", TItensMarcacaoPreco::gPrecoA, 2, false, "NPRECO_A", "Preço A"},
    {"NPRECO_B_CALC", TItensMarcacaoPreco::gPrecoB, 3, false, "NPRECO_B", "Preço B"},
    {"NPRECOATACADO_AV_CALC", TItensMarcacaoPreco::gAtacado, 4, false, "NPRECOATACADO_AV", "Pr. Atacado AV"},
    {"NPRECOATACADO_AP_CALC", TItensMarcacaoPreco::gAtacado, 5, true, "NPRECOATACADO_AP", "Pr. Atacado AP"},
};

// Rows read from the note's items, per stock unit (Q = quantity × factor).
// The ICMS is credited for national goods of situations 00 and 20 and added
// for imported goods of 00, 10 and 20; the IPI of imported goods is not a cost.
const char* const SqlItens = R"(select ni.nota_id, ni.cfop, ni.acodproduto, ni.descr_servico, ni.cst,
  coalesce(ni.cst_a_nf, '') || coalesce(ni.cst_b_nf, '') cst_nf,
  cast(ni.vr_liq as double precision) vr_liq,
  cast(ni.vr_liq / (ni.nqtde * ni.nunid_trans) as double precision) nprecocompra,
  cast(ni.nqtde * ni.nunid_trans as double precision) nqtde,
  cast(coalesce(ni.vr_icms, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_icms_compra,
  cast(coalesce(ni.nvaloripi, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_ipi,
  cast(coalesce(ni.vr_frete, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_frete,
  cast(coalesce(ni.vr_frete_ct, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_frete_ct,
  cast(coalesce(ni.vr_icms_st, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_icms_st,
  cast(coalesce(ni.vr_seguro, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_seguro,
  cast(coalesce(ni.vr_despesas, 0) / (ni.nqtde * ni.nunid_trans) as double precision) vr_outras_desp,
  cast((coalesce(ni.vr_custo_adic, 0) + coalesce(ni.vr_custo_adic_frete, 0)) / (ni.nqtde * ni.nunid_trans)
       as double precision) vr_custo_adic,
  cast((coalesce(ni.vr_liq, 0)
    - case when substring(ni.cst from 1 for 1) <> '1' and substring(ni.cst from 2 for 2) in ('00', '20')
           then coalesce(ni.vr_icms, 0) else 0.0 end
    + case when substring(ni.cst from 1 for 1) = '1' and substring(ni.cst from 2 for 2) in ('00', '10', '20')
           then coalesce(ni.vr_icms, 0) else 0.0 end
    + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_frete_ct, 0) + coalesce(ni.vr_icms_st, 0)
    + coalesce(ni.vr_despesas, 0) + coalesce(ni.vr_seguro, 0)
    + case when substring(ni.cst from 1 for 1) <> '1' then coalesce(ni.nvaloripi, 0) else 0.0 end
    + coalesce(ni.vr_custo_adic, 0) + coalesce(ni.vr_custo_adic_frete, 0)) / (ni.nqtde * ni.nunid_trans)
    as double precision) nprecocusto,
  p.areferencia, p.acodbarras, p.aunidade,
  cast(coalesce(p.nprecocontabil, 0) as double precision) nprecocusto_med,
  cast(case when coalesce(p.base_calculo_preco, 0) > ni.vr_liq / (ni.nqtde * ni.nunid_trans)
            then p.base_calculo_preco else ni.vr_liq / (ni.nqtde * ni.nunid_trans) end
       as double precision) base_calculo_preco,
  cast(coalesce(p.nprecovenda, 0) as double precision) nprecovenda,
  cast(coalesce(p.nprecovendaliq, 0) as double precision) nprecovendaliq,
  cast(coalesce(p.npercicmsfrete, 0) as double precision) npercicmsfrete,
  cast(coalesce(p.nlucro, 0) as double precision) nlucro,
  cast(coalesce(p.nlucro2, 0) as double precision) nlucro2,
  cast(coalesce(p.nlucro_a, 0) as double precision) nlucro_a,
  cast(coalesce(p.nlucro_b, 0) as double precision) nlucro_b,
  cast(coalesce(p.nicmsvenda, 0) as double precision) nicmsvenda,
  cast(coalesce(p.nqtdeatacado, 0) as double precision) nqtdeatacado,
  cast(coalesce(p.npreco_a, 0) as double precision) npreco_a,
  cast(coalesce(p.npreco_b, 0) as double precision) npreco_b,
  cast(coalesce(p.nprecoatacado_av, 0) as double precision) nprecoatacado_av,
  cast(coalesce(p.nprecoatacado_ap, 0) as double precision) nprecoatacado_ap,
  cast(coalesce(p.nprecosugerido, 0) as double precision) nprecosugerido,
  cast(case when coalesce(p.noutros, 0) <> 0 then p.noutros else coalesce(tp.ndesconto, 0) end
       as double precision) perc_desc,
  cast(coalesce(p.ncomisvend, 0) as double precision) perc_comissao
from notas_items ni
  inner join notas n on (n.id = ni.nota_id)
  inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)
  inner join tabparam tp on (tp.acodempresa = p.acodempresa)
where ni.nota_id = :nota_id and ni.astatus = 'E' and ni.nqtde > 0 and ni.nunid_trans > 0
order by ni.item_id)";

const char* const SqlNaoCarregados = R"(select ni.acodproduto, p.adescricao, ni.nqtde, ni.nunid_trans
from notas_items ni
  inner join notas n on (n.id = ni.nota_id)
  inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)
where ni.nota_id = :nota_id and (ni.astatus = 'C' or coalesce(ni.nqtde, 0) = 0 or coalesce(ni.nunid_trans, 0) = 0)
order by 1)";

const char* const SqlProduto =
    R"(select p.nlucro, case when p.noutros <> 0 then p.noutros else tp.ndesconto end perc_desc,
  p.nicmsvenda, p.nqtdeatacado, p.nlucro2, p.nlucro_a, p.nlucro_b, p.ncomisvend perc_comissao
from produtos p
  inner join tabparam tp on (tp.acodempresa = p.acodempresa)
where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa)";

// The current and new sale prices are money; costs per stock unit and
// percentages are rates and keep their fractions.
struct TCampo {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
};
const TCampo Campos[] = {
    {"NOTA_ID", ftInteger, 0},
    {"ORDEM", ftString, 20},
    {"ACODPRODUTO", ftString, 10},
    {"AREFERENCIA", ftString, 20},
    {"DESCR_SERVICO", ftString, 620},
    {"ACODBARRAS", ftString, 13},
    {"NQTDE", ftFloat, 0},
    {"AUNIDADE", ftString, 6},
    {"CST", ftString, 3},
    {"CST_NF", ftString, 4},
    {"NPRECOCOMPRA", ftFloat, 0},
    {"VR_IPI", ftFloat, 0},
    {"VR_SEGURO", ftFloat, 0},
    {"VR_OUTRAS_DESP", ftFloat, 0},
    {"VR_FRETE", ftFloat, 0},
    {"VR_FRETE_CT", ftFloat, 0},
    {"VR_ICMS_ST", ftFloat, 0},
    {"VR_CUSTO_ADIC", ftFloat, 0},
    {"VR_ICMS_COMPRA", ftFloat, 0},
    {"PERC_IPI", ftFloat, 0},
    {"PERC_SEGURO", ftFloat, 0},
    {"PERC_DESPESAS", ftFloat, 0},
    {"PERC_FRETE", ftFloat, 0},
    {"PERC_FRETE_CT", ftFloat, 0},
    {"PERC_ICMS_ST", ftFloat, 0},
    {"PERC_CUSTO_ADIC", ftFloat, 0},
    {"PERC_ICMS_COMPRA", ftFloat, 0},
    {"NPRECOCUSTO", ftFloat, 0},
    {"NPRECOCUSTO_MED", ftFloat, 0},
    {"NPERCFRETE", ftFloat, 0},
    {"NPERCICMSFRETE", ftFloat, 0},
    {"BASE_CALCULO_PRECO", ftFloat, 0},
    {"NPRECOSUGERIDO", ftFloat, 0},
    {"PERC_ICMS_VENDA", ftFloat, 0},
    {"PERC_PIS", ftFloat, 0},
    {"PERC_COFINS", ftFloat, 0},
    {"PERC_IRPJ", ftFloat, 0},
    {"PERC_CONTR_SOCIAL", ftFloat, 0},
    {"PERC_CUSTO_FIXO", ftFloat, 0},
    {"PERC_PERDAS_OUTROS", ftFloat, 0},
    {"PERC_COMISSAO", ftFloat, 0},
    {"PERC_DESC", ftFloat, 0},
    {"NQTDEATACADO", ftFloat, 0},
    {"VR_DESCONTO", ftFloat, 0},
    {"NLUCRO_VV", ftFloat, 0},
    {"NPRECOVENDALIQCALC", ftCurrency, 0},
    {"NPRECOVENDACALC", ftCurrency, 0},
    {"NPRECOVENDALIQ", ftCurrency, 0},
    {"NPRECOVENDA", ftCurrency, 0},
    {"NLUCRO_A", ftFloat, 0},
    {"NPRECO_A_CALC", ftCurrency, 0},
    {"NPRECO_A", ftCurrency, 0},
    {"NLUCRO_B", ftFloat, 0},
    {"NPRECO_B_CALC", ftCurrency, 0},
    {"NPRECO_B", ftCurrency, 0},
    {"NLUCRO_AV", ftFloat, 0},
    {"NPRECOATACADO_AV_CALC", ftCurrency, 0},
    {"NPRECOATACADO_AP_CALC", ftCurrency, 0},
    {"NPRECOATACADO_AV", ftCurrency, 0},
    {"NPRECOATACADO_AP", ftCurrency, 0},
};

bool Igual(double a, double b, double Tolerancia) { return std::abs(a - b) <= Tolerancia; }

// The company's percentages of the price formation, as the list shows them.
void CopiarPercentuaisEmpresa(TClientDataSet& D) {
    if (!Config) return;
    D.FieldByName(QStringLiteral("PERC_IRPJ")).SetAsFloat(Config->GetIRPJ());
    D.FieldByName(QStringLiteral("PERC_CONTR_SOCIAL")).SetAsFloat(Config->GetContrSocial());
    D.FieldByName(QStringLiteral("PERC_PERDAS_OUTROS")).SetAsFloat(Config->GetPerdas());
    D.FieldByName(QStringLiteral("PERC_PIS")).SetAsFloat(Config->GetPIS());
    D.FieldByName(QStringLiteral("PERC_COFINS")).SetAsFloat(Config->GetCOFINS());
    D.FieldByName(QStringLiteral("PERC_CUSTO_FIXO")).SetAsFloat(Config->GetCustoFixo());
}

TIBSQL& Preparar(TIBSQL& Q, const char* Sql) {
    Q.SetDatabase(&Connection->GetDatabase());
    Q.SetTransaction(&Connection->GetTransaction());
    Q.SQL().SetText(QString::fromUtf8(Sql));
    return Q;
}

}  // namespace uItensMarcacaoPreco_impl

using namespace uItensMarcacaoPreco_impl;

TItensMarcacaoPreco::TItensMarcacaoPreco(QObject* Owner) : QObject(Owner), cdsItems(this) {
    cdsItems.setObjectName(QStringLiteral("cdsItems"));
    DefinirCampos();
    FProduto = std::make_unique<TBaseProdutos>(this);
}

TItensMarcacaoPreco::~TItensMarcacaoPreco() = default;

void TItensMarcacaoPreco::DefinirCampos() {
    for (const TCampo& c : uItensMarcacaoPreco_impl::Campos) cdsItems.FieldDefs().Add(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
    cdsItems.CreateDataSet();
    for (const auto& f : cdsItems.Fields()) {
        const QString n = f->FieldName();
        if (n.startsWith(QLatin1String("PERC_")))
            f->SetDisplayFormat(QStringLiteral("##0.0000%"));
        else if (n == QLatin1String("NLUCRO_VV") || n == QLatin1String("NLUCRO_A") || n == QLatin1String("NLUCRO_B"))
            f->SetDisplayFormat(QStringLiteral("##0.###"));
        else if (n.startsWith(QLatin1String("NPRECOVENDA")) || n.startsWith(QLatin1String("NPRECO_")) ||
                 n.startsWith(QLatin1String("NPRECOATACADO")))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
        else if (n == QLatin1String("BASE_CALCULO_PRECO") || n == QLatin1String("NPRECOSUGERIDO"))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
        else if (n == QLatin1String("NPRECOCOMPRA"))
            f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
        else if (n.startsWith(QLatin1String("VR_")) || n.startsWith(QLatin1String("NPRECOCUSTO")))
            f->SetDisplayFormat(QStringLiteral("###,###,##0.0000"));
    }
    F("ACODPRODUTO").SetDisplayLabel(QString::fromUtf8("Código"));
    F("ORDEM").SetDisplayLabel(QStringLiteral("#"));
    F("NQTDE").SetDisplayLabel(QStringLiteral("Qtd"));
    F("AUNIDADE").SetDisplayLabel(QStringLiteral("Un."));
    F("NPRECOCOMPRA").SetDisplayLabel(QStringLiteral("Pr. Compra Liq"));
    for (const char* m : {"NLUCRO_VV", "NLUCRO_A", "NLUCRO_B", "NLUCRO_AV"})
        F(m).SetDisplayLabel(QStringLiteral("% Margem"));
    for (const TNovoPreco& p : NovosPrecos) {
        F(p.Campo).SetDisplayLabel(QString::fromUtf8("Novo Preço"));
        F(p.Atual).SetDisplayLabel(QString::fromUtf8("Preço Atual"));
    }

    // The user neither inserts nor deletes rows.
    cdsItems.BeforeInsert = [this](TDataSet&) {
        if (!FCarregando) Abort();
    };
    cdsItems.BeforeDelete = [this](TDataSet&) {
        if (!FCarregando) Abort();
    };
    cdsItems.AfterPost = [this](TDataSet&) {
        if (!FCarregando && !FRecalculando && !FSalvando && AposPostar) AposPostar();
    };
    cdsItems.AfterScroll = [this](TDataSet&) {
        if (FCarregando || FSalvando || cdsItems.IsEmpty()) return;
        CalcularComponentesBase();
        if (AoMudarLinha) AoMudarLinha();
    };
    F("BASE_CALCULO_PRECO").OnChange = [this](TField&) { RecalcularCustoBase(); };
    F("NPRECOSUGERIDO").OnChange = [this](TField&) {
        if (!FCarregando) RecalcularPrecos();
    };
    for (int g = gVarejo; g <= gAtacado; ++g)
        F(Grupos[g].Margem).OnChange = [this, g](TField&) { AplicarMargem(TGrupo(g)); };
    for (const TNovoPreco& p : NovosPrecos) {
        const QString campo = QString::fromLatin1(p.Campo);
        F(p.Campo).OnChange = [this, campo](TField&) {
            if (FCarregando) return;
            if (AoMudarLinha && !FSalvando) AoMudarLinha();
            bool margem = false;
            for (bool m : FMargemAtiva) margem = margem || m;
            if (!margem) CalcularMargemPeloPreco(campo);
        };
    }
}

TField& TItensMarcacaoPreco::F(const char* Nome) { return cdsItems.FieldByName(QString::fromLatin1(Nome)); }
double TItensMarcacaoPreco::V(const char* Nome) { return F(Nome).AsFloat(); }
void TItensMarcacaoPreco::Atribuir(const char* Nome, double Valor) { F(Nome).SetAsFloat(Valor); }

void TItensMarcacaoPreco::Editar() {
    if (cdsItems.State() != dsEdit && cdsItems.State() != dsInsert) cdsItems.Edit();
}

bool TItensMarcacaoPreco::Importado() { return F("CST").AsString().left(1) == QLatin1String("1"); }

// ---- Loading ----------------------------------------------------------------------------------------------------

void TItensMarcacaoPreco::CarregarItens(int NotaId) {
    cdsItems.DisableControls();
    auto fim = qScopeGuard([this] {
        FCarregando = false;
        FRecalculando = false;
        cdsItems.EnableControls();
    });
    FCarregando = true;
    cdsItems.EmptyDataSet();
    TIBSQL q;
    Preparar(q, SqlItens).ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q.ExecQuery();
    struct TLinha {
        QString Cfop;
        QMap<QString, QVariant> Valores;
    };
    QList<TLinha> linhas;
    for (; !q.Eof(); q.Next()) {
        TLinha l;
        l.Cfop = q.FieldByName(QStringLiteral("CFOP")).AsString();
        for (int i = 0; i < q.FieldCount(); ++i)
            l.Valores.insert(q.Fields()[i].Name().toUpper(), q.Fields()[i].Value());
        linhas << l;
    }
    q.Close();

    const int total = int(linhas.size());
    int n = 0;
    auto copiar = [this](const TLinha& l, const char* Campo, const char* Coluna) {
        F(Campo).SetValue(l.Valores.value(QString::fromLatin1(Coluna)));
    };
    for (const TLinha& l : linhas) {
        if (TCFOP::EhUsoConsumo(l.Cfop) || TCFOP::EhAtivoImobilizado(l.Cfop)) continue;
        ++n;
        cdsItems.Append();
        F("ORDEM").SetAsString(QString::asprintf("%d/%d", n, total));
        for (const char* c : {"NOTA_ID",
                              "ACODPRODUTO",
                              "AREFERENCIA",
                              "DESCR_SERVICO",
                              "ACODBARRAS",
                              "NQTDE",
                              "CST",
                              "CST_NF",
                              "NPRECOCOMPRA",
                              "NPRECOCUSTO",
                              "NPRECOCUSTO_MED",
                              "BASE_CALCULO_PRECO",
                              "NPRECOSUGERIDO",
                              "NPRECOVENDA",
                              "NPRECOVENDALIQ",
                              "VR_IPI",
                              "VR_SEGURO",
                              "VR_OUTRAS_DESP",
                              "VR_FRETE",
                              "VR_FRETE_CT",
                              "VR_ICMS_ST",
                              "VR_CUSTO_ADIC",
                              "VR_ICMS_COMPRA",
                              "AUNIDADE",
                              "NLUCRO_A",
                              "NLUCRO_B",
                              "NPERCICMSFRETE",
                              "PERC_DESC",
                              "PERC_COMISSAO",
                              "NPRECO_A",
                              "NPRECO_B",
                              "NQTDEATACADO",
                              "NPRECOATACADO_AV",
                              "NPRECOATACADO_AP"})
            copiar(l, c, c);
        copiar(l, "NLUCRO_VV", "NLUCRO");
        copiar(l, "NLUCRO_AV", "NLUCRO2");
        copiar(l, "PERC_ICMS_VENDA", "NICMSVENDA");
        for (const TNovoPreco& p : NovosPrecos) Atribuir(p.Campo, 0);
        Atribuir("NPERCFRETE", 0);
        const double compra = V("NPRECOCOMPRA");
        const bool semValor = Igual(l.Valores.value(QStringLiteral("VR_LIQ")).toDouble(), 0, 0.0001);
        for (const TComponente& c : Componentes) Atribuir(c.Perc, semValor ? 0 : 100 * V(c.Valor) / compra);
        CopiarPercentuaisEmpresa(cdsItems);
        cdsItems.Post();
    }
    FCarregando = false;

    // The prices are proposed from the rows' margins; a typed-price rule
    // would only compute the same margins back.
    FRecalculando = true;
    for (cdsItems.First(); !cdsItems.Eof(); cdsItems.Next()) {
        cdsItems.Edit();
        RecalcularCustoBase();
        cdsItems.Post();
    }
    FRecalculando = false;
    cdsItems.MergeChangeLog();
    cdsItems.First();
}

QString TItensMarcacaoPreco::ItensNaoCarregados(int NotaId) {
    TIBSQL q;
    Preparar(q, SqlNaoCarregados).ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q.ExecQuery();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << QStringLiteral("%1-%2: [Qtde: %3, Unid Trans: %4]")
                      .arg(q.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed(),
                           FloatToStr(q.FieldByName(QStringLiteral("NQTDE")).AsFloat()),
                           FloatToStr(q.FieldByName(QStringLiteral("NUNID_TRANS")).AsFloat()));
    q.Close();
    if (linhas.isEmpty()) return {};
    return QString::fromUtf8("Os seguintes itens não serão carregados pois apresentam quantidades zeradas:\n") +
           linhas.join(QLatin1Char('\n'));
}

// ---- Rules ------------------------------------------------------------------------------------------------------

void TItensMarcacaoPreco::CalcularComponentesBase() {
    const double base = V("BASE_CALCULO_PRECO");
    for (int i = 0; i < 8; ++i) FComponentes[size_t(i)] = RoundTo(V(Componentes[i].Perc) * base / 100, -4);
}

void TItensMarcacaoPreco::RecalcularCustoBase() {
    if (FCarregando) return;
    CalcularComponentesBase();
    const auto& c = FComponentes;
    const double base = V("BASE_CALCULO_PRECO");
    const double comuns = c[cSeguro] + c[cDespesas] + c[cFrete] + c[cFreteCT] + c[cICMSST] + c[cCustoAdic];
    Editar();
    Atribuir("NPRECOSUGERIDO", Importado() ? base + comuns + c[cICMS] : base + c[cIPI] + comuns - c[cICMS]);
}

void TItensMarcacaoPreco::RecalcularPrecos() {
    for (int g = gVarejo; g <= gAtacado; ++g) AplicarMargem(TGrupo(g));
}

void TItensMarcacaoPreco::PosicionarProduto() {
    const QString codigo = F("ACODPRODUTO").AsString();
    if (FProduto->GetDataSet().Active() && !FProduto->GetDataSet().IsEmpty() && FProduto->GetCodProduto() == codigo)
        return;
    if (!FProduto->FindByKey(codigo))
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Produto não encontrado: %1").arg(codigo));
}

ICalcPrecosPtr TItensMarcacaoPreco::Calculadora(int Tipo, double Margem) {
    PosicionarProduto();
    ICalcPrecosPtr c;
    FProduto->PreencherParametrosCalculoPreco(Tipo, c);
    c->GetParametros().SetFloat(ChavesCalcPrecos::PercMargemLucro, Margem);
    return c;
}

void TItensMarcacaoPreco::AplicarMargem(TGrupo Grupo) {
    if (FCarregando || FMargemAtiva[Grupo]) return;
    const double custo = V("NPRECOSUGERIDO");
    if (custo - 0.01 <= 0.0001) return;
    FMargemAtiva[Grupo] = true;
    auto fim = qScopeGuard([this, Grupo] { FMargemAtiva[Grupo] = false; });
    const TGrupoPreco& g = Grupos[Grupo];
    ICalcPrecosPtr calc = Calculadora(g.Tipo, V(g.Margem));
    const Currency c(custo);
    const Currency avista = ArredondarDinheiroABNT(calc->CalcularPrecoVendaSemDesconto(c), 2);
    const Currency aprazo = ArredondarDinheiroABNT(calc->CalcularPrecoVenda(c), 2);
    Editar();
    if (g.AVista) F(g.AVista).SetAsCurrency(avista);
    F(g.APrazo).SetAsCurrency(aprazo);
}

void TItensMarcacaoPreco::CalcularMargemPeloPreco(const QString& Campo) {
    if (FCarregando || FRecalculando || FDigitandoPreco) return;
    const TNovoPreco* p = nullptr;
    for (const TNovoPreco& n : NovosPrecos)
        if (Campo == QLatin1String(n.Campo)) p = &n;
    if (!p) return;
    FDigitandoPreco = true;
    auto fim = qScopeGuard([this] { FDigitandoPreco = false; });
    const TGrupoPreco& g = Grupos[p->Grupo];
    ICalcPrecosPtr calc = Calculadora(p->Tipo, V(g.Margem));
    const double margem = calc->CalcularMargem(Currency(V("NPRECOSUGERIDO")), Currency(V(p->Campo)));
    Editar();
    Atribuir(g.Margem, margem);
}

bool TItensMarcacaoPreco::ExistePrecoMenor() {
    if (cdsItems.State() == dsEdit) cdsItems.Post();
    const TBookmark marca = cdsItems.GetBookmark();
    bool menor = false;
    for (cdsItems.First(); !cdsItems.Eof() && !menor; cdsItems.Next())
        menor = V("NPRECOVENDACALC") < V("NPRECOVENDA") - 0.001;
    cdsItems.GotoBookmark(marca);
    return menor;
}

// ---- Colours ----------------------------------------------------------------------------------------------------

const QStringList& TItensMarcacaoPreco::CamposNovosPrecos() {
    static const QStringList campos = [] {
        QStringList l;
        for (const TNovoPreco& p : NovosPrecos) l << QString::fromLatin1(p.Campo);
        return l;
    }();
    return campos;
}

std::array<TCorPreco, 6> TItensMarcacaoPreco::CoresPrecos() {
    std::array<TCorPreco, 6> cores{};
    for (size_t i = 0; i < 6; ++i) {
        const TNovoPreco& p = NovosPrecos[i];
        const double margem = V(Grupos[p.Grupo].Margem) + (p.ComDesconto ? V("PERC_DESC") : 0.0);
        cores[i] = CorDoPreco(Currency(V(p.Campo)), Currency(V(p.Atual)), margem);
    }
    return cores;
}

TCorPreco TItensMarcacaoPreco::CorBase() {
    const double base = V("BASE_CALCULO_PRECO"), compra = V("NPRECOCOMPRA");
    if (base < compra - 0.00001) return TCorPreco::Vermelho;
    if (base > compra + 0.00001) return TCorPreco::Azul;
    return TCorPreco::Normal;
}

// ---- User operations --------------------------------------------------------------------------------------------

void TItensMarcacaoPreco::AtualizarDoProduto() {
    if (cdsItems.IsEmpty()) return;
    TIBSQL q;
    Preparar(q, SqlProduto).ParamByName(QStringLiteral("acodproduto")).SetAsString(F("ACODPRODUTO").AsString());
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.ExecQuery();
    if (q.Eof()) return;
    {
        FCarregando = true;
        auto fim = qScopeGuard([this] { FCarregando = false; });
        Editar();
        Atribuir("NLUCRO_VV", q.FieldByName(QStringLiteral("NLUCRO")).AsFloat());
        Atribuir("NLUCRO_AV", q.FieldByName(QStringLiteral("NLUCRO2")).AsFloat());
        Atribuir("NLUCRO_A", q.FieldByName(QStringLiteral("NLUCRO_A")).AsFloat());
        Atribuir("NLUCRO_B", q.FieldByName(QStringLiteral("NLUCRO_B")).AsFloat());
        Atribuir("PERC_ICMS_VENDA", q.FieldByName(QStringLiteral("NICMSVENDA")).AsFloat());
        Atribuir("PERC_DESC", q.FieldByName(QStringLiteral("PERC_DESC")).AsFloat());
        Atribuir("PERC_COMISSAO", q.FieldByName(QStringLiteral("PERC_COMISSAO")).AsFloat());
        CopiarPercentuaisEmpresa(cdsItems);
        cdsItems.Post();
    }
    q.Close();
    cdsItems.Edit();
    RecalcularPrecos();
    cdsItems.Post();
    cdsItems.MergeChangeLog();
}

void TItensMarcacaoPreco::BasePeloPrecoCompra() {
    if (cdsItems.IsEmpty()) return;
    Editar();
    Atribuir("BASE_CALCULO_PRECO", V("NPRECOCOMPRA"));
    RecalcularPrecos();
    cdsItems.Post();
}

void TItensMarcacaoPreco::AtualizarPrecosMenores() {
    if (cdsItems.State() == dsEdit) cdsItems.Post();
    const TBookmark marca = cdsItems.GetBookmark();
    for (cdsItems.First(); !cdsItems.Eof(); cdsItems.Next()) {
        cdsItems.Edit();
        // The cash prices follow their group's instalment price.
        for (const int i : {1, 2, 3, 5}) {
            const TNovoPreco& p = NovosPrecos[i];
            if (V(p.Campo) < V(p.Atual) - 0.001) Atribuir(p.Campo, V(p.Atual));
        }
        cdsItems.Post();
    }
    cdsItems.GotoBookmark(marca);
}

void TItensMarcacaoPreco::DesfazerTudo() {
    cdsItems.Cancel();
    cdsItems.CancelUpdates();
}

void TItensMarcacaoPreco::DesfazerLinha() {
    cdsItems.Cancel();
    cdsItems.RevertRecord();
}

QString TItensMarcacaoPreco::Demonstracao(int Preco) {
    const TNovoPreco& p = NovosPrecos[Preco];
    const TGrupoPreco& g = Grupos[p.Grupo];
    ICalcPrecosPtr calc = Calculadora(p.Tipo, V(g.Margem));
    double avista = V(p.Campo), aprazo = V(p.Campo);
    switch (Preco) {
        case 1:
            avista = V("NPRECOVENDALIQCALC");
            break;
        case 2:
        case 3:
            avista = aprazo * (1 - V("PERC_DESC") / 100);
            break;
        case 5:
            avista = V("NPRECOATACADO_AV_CALC");
            break;
        default:
            break;
    }
    QString texto;
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, Currency(V("NPRECOSUGERIDO")), Currency(avista),
                                         Currency(aprazo));
    return texto;
}

QString TItensMarcacaoPreco::TituloDemonstracao(int Preco) {
    return QString::fromUtf8("Demonstração do Calculo do Preço de Venda - ") +
           QString::fromUtf8(NovosPrecos[Preco].Titulo);
}

// ---- Saving -----------------------------------------------------------------------------------------------------

void TItensMarcacaoPreco::Gravar(int NotaId, int Setor, bool AtualizarCusto) {
    if (cdsItems.State() == dsEdit) cdsItems.Post();
    FSalvando = true;
    auto fim = qScopeGuard([this] { FSalvando = false; });
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    try {
        TBaseProdutos produto(nullptr, sessao->Contexto(), false, 3);
        produto.SetSetor(Setor);
        const TBookmark marca = cdsItems.GetBookmark();
        cdsItems.DisableControls();
        auto reabilitar = qScopeGuard([this] { cdsItems.EnableControls(); });
        // The products' rows in the order every save takes them, each on its line.
        TLoteEstoque lote;
        for (cdsItems.First(); !cdsItems.Eof(); cdsItems.Next()) {
            const QString codigo = F("ACODPRODUTO").AsString();
            lote.Adicionar(codigo, Setor, [&, codigo, linha = cdsItems.RecNo()] {
                cdsItems.SetRecNo(linha);
                if (!produto.FindByKey(codigo))
                    throw uAppCore::ERecNotFoundError(QString::fromUtf8("Produto não encontrado: %1").arg(codigo));
                produto.Edit();
                produto.SetBaseCalculoPreco(Currency(V("BASE_CALCULO_PRECO")));
                produto.SetPrecoSugerido(Currency(V("NPRECOSUGERIDO")));
                produto.SetLucro(V("NLUCRO_VV"));
                produto.SetLucro2(V("NLUCRO_AV"));
                produto.SetLucroA(V("NLUCRO_A"));
                produto.SetLucroB(V("NLUCRO_B"));
                produto.SetPrecoVendaLiq(Currency(V("NPRECOVENDALIQCALC")));
                produto.SetPrecoVenda(Currency(V("NPRECOVENDACALC")));
                produto.SetPrecoA(Currency(V("NPRECO_A_CALC")));
                produto.SetPrecoB(Currency(V("NPRECO_B_CALC")));
                produto.SetPrecoAtacadoAVista(Currency(V("NPRECOATACADO_AV_CALC")));
                produto.SetPrecoAtacadoAPrazo(Currency(V("NPRECOATACADO_AP_CALC")));
                produto.FieldByName(QStringLiteral("DULT_ATLZ_PRECO")).SetAsDateTime(Now());
                if (AtualizarCusto) produto.SetPrecoCusto(Currency(V("NPRECOCUSTO")));
                produto.Post();
                produto.DisponibilizarEstoque(V("NQTDE"));
            });
        }
        lote.Aplicar();
        cdsItems.GotoBookmark(marca);

        TIBSQL q;
        q.SetDatabase(&sessao->GetDatabase());
        q.SetTransaction(&sessao->GetTransaction());
        // Only a note that still waits: a second user marking it fails here.
        q.SQL().SetText(
            QStringLiteral("update notas set ag_marc_precos = 'F' where id = :id and ag_marc_precos = 'T'"));
        q.ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
        q.ExecQuery();
        if (q.RowsAffected() <= 0)
            throw uAppCore::EValidationError(QString::fromUtf8(
                "Não foi possível atualizar o status da NF. Nota não encontrada ou foi modificada por outro usuário"));
        sessao->Commit();
    } catch (...) {
        try {
            sessao->Rollback();
        } catch (const Exception&) {
            // The save's own error is the one to show; releasing the session
            // rolls back what this could not.
        }
        throw;
    }
}

// ---- Recovery file ----------------------------------------------------------------------------------------------

QString TItensMarcacaoPreco::ArquivoRecuperacao(int NotaId) {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/marcacao_precos/markup_bck_%1.bin").arg(NotaId);
}

void TItensMarcacaoPreco::SalvarBackup(int NotaId) {
    const QString arquivo = ArquivoRecuperacao(NotaId);
    const QString pasta = QFileInfo(arquivo).absolutePath();
    if (!QDir().mkpath(pasta)) throw Exception(QString::fromUtf8("Não foi possível criar a pasta %1").arg(pasta));
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const TBookmark marca = cdsItems.GetBookmark();
    cdsItems.SaveToFile(arquivo);
    cdsItems.GotoBookmark(marca);
}

bool TItensMarcacaoPreco::RecuperarBackup(int NotaId) {
    TClientDataSet copia;
    copia.LoadFromFile(ArquivoRecuperacao(NotaId));
    for (copia.First(); !copia.Eof(); copia.Next())
        if (copia.FieldByName(QStringLiteral("NOTA_ID")).AsInteger() != NotaId) return false;
    // The rows are written over the loaded ones, whose fields carry the
    // rules: the list's baseline stays the one of the database.
    FCarregando = true;
    cdsItems.DisableControls();
    auto fim = qScopeGuard([this] {
        FCarregando = false;
        cdsItems.EnableControls();
    });
    cdsItems.CancelUpdates();
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (!cdsItems.Locate(QStringLiteral("ORDEM"), copia.FieldByName(QStringLiteral("ORDEM")).Value())) continue;
        cdsItems.Edit();
        for (const auto& f : copia.Fields()) {
            TField* destino = cdsItems.FindField(f->FieldName());
            if (destino && destino->Value() != f->Value()) destino->SetValue(f->Value());
        }
        cdsItems.Post();
    }
    cdsItems.First();
    return true;
}
