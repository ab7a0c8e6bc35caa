#include "repFaturaComissoes.h"

#include "uFaturaComissoesRelatorio.h"

#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uComissoes.h>
#include <uUtilidadesImpressao.h>

namespace repFaturaComissoes_impl {

struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    const char* Mascara = nullptr;
    bool Direita = false;
};

TQRLabel* Titulo(TQRBand& Banda, const char* Texto, qreal Left, qreal Width, bool Direita = false) {
    TQRLabel* l = Banda.AddLabel(QString::fromUtf8(Texto), Left, 2, Width);
    l->Font = FonteRelatorio(9, true);
    if (Direita) l->Alignment = Qt::AlignRight;
    return l;
}

void Colunas(TQRBand& Cabecalho, TQRBand& Detalhe, TDataSet& Dados, std::initializer_list<TColuna> Lista,
             std::function<void(const char* Campo, TQRDBText&)> Ajuste = {}) {
    for (const TColuna& c : Lista) {
        Titulo(Cabecalho, c.Titulo, c.Left, c.Width, c.Direita);
        TQRDBText* t = Detalhe.AddDBText(Dados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        t->Font = FonteRelatorio(9);
        if (c.Mascara) t->Mask = QString::fromUtf8(c.Mascara);
        if (c.Direita) t->Alignment = Qt::AlignRight;
        if (Ajuste) Ajuste(c.Campo, *t);
    }
}

QString Moeda(double Valor) { return FormatFloat(QStringLiteral(",0.00"), Valor); }

}  // namespace repFaturaComissoes_impl

using namespace repFaturaComissoes_impl;

TqrFaturaComissoes::TqrFaturaComissoes() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    for (TIBQuery* q : {&qryItems, &qryLancamentos}) UsarTransacaoRO(*q);
    CriarComponentes();
}

TqrFaturaComissoes::~TqrFaturaComissoes() { qrbDetail->BeforePrint = nullptr; }

void TqrFaturaComissoes::CriarComponentes() {
    qryDados.SQL().SetText(QStringLiteral(
        "select distinct\n"
        " f.id, f.vendedor_id, f.numero numero_fatura, f.status, f.dt_ini, f.dt_fin, v.acodvendedor cod_vend,\n"
        " v.anome nome_vend, p.dataemissao,\n"
        " n.documento, p.tipo, p.numero, n.modelo, p.tipo tipo_ped, p.nvalorbruto, p.valorpedido, "
        "iif(coalesce(p.nvalorbruto, 0) = 0, 0, (p.nvalordesc + p.nvalordescit) / p.nvalorbruto * 100) "
        "percentualdesconto, p.id pedido_id, p.nomecliente cliente, p.formapgto forma_pgto, "
        "cast('' as varchar(10)) prazo\n"
        "from comissoes_fatura f\n"
        "  inner join comissoes_lanc c on (f.id = c.comissoes_fatura_id)\n"
        "  inner join vendedores v on (f.vendedor_id = v.acodvendedor)\n"
        "  left join pedidos p on (c.pedido_id = p.id)\n"
        "  left join notas n on (c.nota_id = n.id)\n"
        "where f.numero = :numero and f.acodempresa = :acodempresa\n"
        "order by p.dataemissao"));
    qryItems.SQL().SetText(QStringLiteral(
        "select i.item_id, i.produto_id acodproduto, p.areferencia, p.adescricao, i.qtde, i.aunidade, i.valorunit, "
        "(i.qtde * i.valorunit) subtotal, i.desconto, case when i.status <> 'C' then (i.qtde * i.valorunit - "
        "i.vr_desconto) else 0.0 end vr_liq, i.status, c.adescricao desc_classe\n"
        "from itemspedido i \n"
        "  inner join pedidos pe on (pe.id = i.pedido_id)\n"
        "  inner join produtos p on (i.produto_id = p.acodproduto and p.acodempresa = pe.acodempresa)\n"
        "  left join classes c on (p.aclasse = c.acodclasse)\n"
        "where i.pedido_id = :pedido_id\n"
        "order by i.item_id"));
    qryLancamentos.SQL().SetText(QStringLiteral("select c.id,\n c.dh_lanc,\n c.observacao,\n"
                                                " c.tipo_op, c.origem, c.base_calculo, c.percentual, c.valor, id_ref\n"
                                                "from\n comissoes_lanc c\n"
                                                " inner join comissoes_fatura cf on (c.comissoes_fatura_id = cf.id)\n"
                                                "where c.pedido_id = :pedido_id and cf.vendedor_id = :vendedor_id\n"
                                                "order by c.id, c.dh_lanc"));

    CabecalhoFatura(*qrbInfoComplementar, qryDados, true);

    repFaturaComissoes_impl::Colunas(*qrbColumnHeader, *qrbDetail, qryDados,
            {{"Data Pedido", "DATAEMISSAO", 0, 120, "dd/mm/yy hh:mm:ss"},
             {"Tipo", "TIPO_PED", 122, 50},
             {"Número", "NUMERO", 174, 80, "0000000000"},
             {"Cliente", "CLIENTE", 256, 200},
             {"CF/NF", "DOCUMENTO", 458, 70},
             {"Forma Pgto", "FORMA_PGTO", 530, 70},
             {"Prazo", "PRAZO", 602, 50},
             {"Vr Merc.", "NVALORBRUTO", 654, 80, ",0.00", true},
             {"Vr Pedido", "VALORPEDIDO", 736, 80, ",0.00", true},
             {"% Desc", "PERCENTUALDESCONTO", 818, 60, ",0.#", true}},
            [](const char* Campo, TQRDBText& T) {
                if (!qstrcmp(Campo, "TIPO_PED"))
                    T.OnPrint = [](TQRCustomLabel&, QString& V) { V = SiglaTipoPedidoFatura(V); };
                else if (!qstrcmp(Campo, "NUMERO"))
                    T.OnPrint = [](TQRCustomLabel&, QString& V) {
                        if (V == QLatin1String("0000000000")) V.clear();
                    };
                else if (!qstrcmp(Campo, "PERCENTUALDESCONTO"))
                    T.OnPrint = [](TQRCustomLabel&, QString& V) {
                        if (V == QLatin1String("0") || V.isEmpty()) V = QStringLiteral("-");
                    };
            });
    qrbDetail->BeforePrint = [this](TQRBand& B, bool& Imprimir) {
        qrbDetailBeforePrint(B, Imprimir);
        FTotalPedidos += qryDados.FieldByName(QStringLiteral("VALORPEDIDO")).AsFloat();
        for (TIBQuery* q : {&qryItems, &qryLancamentos}) q->Close();
        qryItems.ParamByName(QStringLiteral("pedido_id")).SetAsInteger(qryDados.FieldByName(QStringLiteral("pedido_id")).AsInteger());
        qryLancamentos.ParamByName(QStringLiteral("pedido_id"))
            .SetAsInteger(qryDados.FieldByName(QStringLiteral("pedido_id")).AsInteger());
        qryLancamentos.ParamByName(QStringLiteral("vendedor_id"))
            .SetAsInteger(qryDados.FieldByName(QStringLiteral("vendedor_id")).AsInteger());
        FTotalItens = FTotalLiquido = 0;
    };

    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItems);
    itens->Height = 15;
    itens->HeaderBand = AddBand(rbGroupHeader, 32, QStringLiteral("qrbCabecalhoItens"));
    itens->HeaderBand->AddLabel(QStringLiteral("ITENS DO PEDIDO"), 20, 0, 300)->Font = FonteRelatorio(9, true);
    itens->FooterBand = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeItens"));
    repFaturaComissoes_impl::Colunas(*itens->HeaderBand, *itens, qryItems,
            {{"#", "ITEM_ID", 20, 30, "000"},
             {"Código", "ACODPRODUTO", 52, 80},
             {"Referência", "AREFERENCIA", 134, 80},
             {"Descrição", "ADESCRICAO", 216, 220},
             {"Grupo", "DESC_CLASSE", 438, 100},
             {"Quant", "QTDE", 540, 50, ",0.###", true},
             {"UN", "AUNIDADE", 594, 30},
             {"Vr. Unit", "VALORUNIT", 626, 70, ",0.00", true},
             {"Subtotal", "SUBTOTAL", 698, 70, ",0.00", true},
             {"% Desc", "DESCONTO", 770, 50, ",0.#", true},
             {"Vr Liquido", "VR_LIQ", 822, 70, ",0.00", true},
             {"St", "STATUS", 896, 30}});
    // The column titles go one line below the block's heading.
    for (const auto& c : itens->HeaderBand->Controls())
        if (c->Top == 2) c->Top = 16;
    itens->BeforePrint = [this, itens](TQRBand&, bool&) {
        const bool cancelado = qryItems.FieldByName(QStringLiteral("STATUS")).AsString() == QLatin1String("C");
        for (const auto& c : itens->Controls())
            if (auto* l = dynamic_cast<TQRCustomLabel*>(c.get())) l->Color = cancelado ? Qt::red : Qt::black;
        FTotalLiquido += qryItems.FieldByName(QStringLiteral("VR_LIQ")).AsFloat();
        if (!cancelado) FTotalItens += qryItems.FieldByName(QStringLiteral("SUBTOTAL")).AsFloat();
    };
    itens->FooterBand->AddLabel(QStringLiteral("Total"), 626, 2, 70)->Font = FonteRelatorio(9, true);
    for (const auto& [left, soma] : {std::pair{698.0, &FTotalItens}, std::pair{822.0, &FTotalLiquido}}) {
        TQRLabel* t = itens->FooterBand->AddLabel(QString(), left, 2, 70);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignRight;
        t->OnPrint = [soma = soma](TQRCustomLabel&, QString& V) { V = Moeda(*soma); };
    }

    TQRSubDetail* lanc = AddSubDetail(QStringLiteral("qrsLancamentos"), qryLancamentos);
    lanc->Height = 15;
    lanc->HeaderBand = AddBand(rbGroupHeader, 32, QStringLiteral("qrbCabecalhoLancamentos"));
    lanc->HeaderBand->AddLabel(QString::fromUtf8("LANÇAMENTOS DE COMISSÃO"), 20, 0, 300)->Font = FonteRelatorio(9, true);
    lanc->FooterBand = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeLancamentos"));
    repFaturaComissoes_impl::Colunas(*lanc->HeaderBand, *lanc, qryLancamentos,
            {{"ID", "ID", 20, 80, "0000000000"},
             {"Data/Hora", "DH_LANC", 102, 110, "dd/mm/yyyy hh:nn"},
             {"Observação", "OBSERVACAO", 214, 220},
             {"Tipo Op.", "TIPO_OP", 436, 60},
             {"Origem", "ORIGEM", 498, 90},
             {"Base de Cálc", "BASE_CALCULO", 590, 80, ",0.00", true},
             {"% Cms", "PERCENTUAL", 672, 50, ",0.#", true},
             {"Valor", "VALOR", 724, 80, ",0.00", true},
             {"ID Ref", "ID_REF", 810, 80, "0000000000"}},
            [](const char* Campo, TQRDBText& T) {
                if (!qstrcmp(Campo, "TIPO_OP"))
                    T.OnPrint = [](TQRCustomLabel&, QString& V) { V = DescricaoTipoOperacao(V.trimmed()); };
                else if (!qstrcmp(Campo, "ORIGEM"))
                    T.OnPrint = [](TQRCustomLabel&, QString& V) { V = DescricaoOrigemComissao(V.trimmed()); };
                else if (!qstrcmp(Campo, "PERCENTUAL"))
                    T.OnPrint = [](TQRCustomLabel&, QString& V) {
                        if (V == QLatin1String("0")) V = QStringLiteral("-");
                    };
            });
    for (const auto& c : lanc->HeaderBand->Controls())
        if (c->Top == 2) c->Top = 16;
    lanc->BeforePrint = [this, lanc](TQRBand&, bool&) {
        const bool estorno = qryLancamentos.FieldByName(QStringLiteral("TIPO_OP")).AsString() == QLatin1String("02");
        for (const auto& c : lanc->Controls())
            if (auto* l = dynamic_cast<TQRCustomLabel*>(c.get())) l->Color = estorno ? Qt::red : Qt::black;
        const double valor = qryLancamentos.FieldByName(QStringLiteral("VALOR")).AsFloat();
        FTotalLancamentos += valor;
        FTotalComissoes += valor;
    };
    lanc->FooterBand->AddLabel(QStringLiteral("Total"), 672, 2, 50)->Font = FonteRelatorio(9, true);
    TQRLabel* totalLanc = lanc->FooterBand->AddLabel(QString(), 724, 2, 80);
    totalLanc->Font = FonteRelatorio(9, true);
    totalLanc->Alignment = Qt::AlignRight;
    totalLanc->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = FormatFloat(QStringLiteral("0.00"), FTotalLancamentos);
        FTotalLancamentos = 0;
    };

    TQRBand* totais = qrbSummary;
    totais->Height += 20;
    for (const auto& c : totais->Controls()) c->Top += 20;
    const auto total = [&](const char* Rotulo, qreal Left, std::function<QString()> Texto) {
        totais->AddLabel(QString::fromUtf8(Rotulo), Left, 2, 100)->Font = FonteRelatorio(10, true);
        TQRLabel* v = totais->AddLabel(QString(), Left + 100, 2, 100);
        v->Font = FonteRelatorio(10, true);
        v->Alignment = Qt::AlignRight;
        v->OnPrint = [Texto](TQRCustomLabel&, QString& V) { V = Texto(); };
    };
    total("Total Pedidos:", 520, [this] { return Moeda(FTotalPedidos); });
    total("Total Comiss:", 724, [this] {
        const QString t = FormatFloat(QStringLiteral("0.00"), FTotalComissoes);
        FTotalComissoes = 0;
        return t;
    });
    AdicionarDemonstrativoParcelas(*this, *qrbSummary, false);
}

void TqrFaturaComissoes::qrGenericoBeforePrint(bool& PrintReport) {
    FTotalLancamentos = FTotalComissoes = FTotalPedidos = 0;
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrFaturaComissoes::Visualizar(const QString& Numero) {
    TqrFaturaComissoes rel;
    rel.qryDados.ParamByName(QStringLiteral("numero")).SetAsString(Numero);
    rel.qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    rel.SetTitulo(QString::fromUtf8("FATURA DE COMISSÕES"));
    ExibirRelatorio(rel);
}
