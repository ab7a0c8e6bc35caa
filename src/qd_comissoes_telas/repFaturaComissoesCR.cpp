#include "repFaturaComissoesCR.h"

#include "uFaturaComissoesRelatorio.h"

#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uComissoes.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

namespace repFaturaComissoesCR_impl {

// What an empty observation prints: the origin's kind of commission.
QString ObservacaoPadrao(const QString& Origem, double Percentual) {
    const char* texto = "Comissão de %.2f%% (venda)";
    if (Origem == QLatin1String("03")) texto = "Comissão de %.2f%% (grupos de produtos)";
    else if (Origem == QLatin1String("04")) texto = "Comissão de %.2f%% (desconto na venda)";
    else if (Origem == QLatin1String("05")) texto = "Comissão de %.2f%% (produtos)";
    return Format(QString::fromUtf8(texto), {Percentual});
}

}  // namespace repFaturaComissoesCR_impl

using namespace repFaturaComissoesCR_impl;

TqrFaturaComissoesCR::TqrFaturaComissoesCR() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    CriarComponentes();
}

TqrFaturaComissoesCR::~TqrFaturaComissoesCR() = default;

void TqrFaturaComissoesCR::CriarComponentes() {
    qryDados.SQL().SetText(QStringLiteral(
        "select\n v.freq_pgto_fatura,\n extract(year from cr.data_vencto)||'/'|| lpad(extract(month from "
        "cr.data_vencto), 2, '0') || case when v.freq_pgto_fatura = 'Q' then (case when extract(day from "
        "data_vencto) < 16 then '-1' else '-2' end) else '' end ano_mes, cast(cr.data_vencto as date) data_vencto,\n"
        " c.dh_lanc, cr.documento num_titulo, f.id, f.numero numero_fatura, f.status, f.dt_ini, f.dt_fin, "
        "v.acodvendedor cod_vend,\n v.anome nome_vend,\n case c.observacao when '' then '...' else c.observacao "
        "end observacao,\n c.tipo_op, c.origem, c.percentual, c.valor, n.documento num_nota, p.numero num_pedido, "
        "n.modelo,\n case n.modelo when '59' then n.numero_serie_ecf else n.serie end num_serie, p.tipo tipo_ped, "
        "c.contas_receber_id, f.vendedor_id\n"
        "from comissoes_lanc c \n"
        "  inner join comissoes_fatura f on (f.id = c.comissoes_fatura_id)\n"
        "  inner join vendedores v on (f.vendedor_id = v.acodvendedor)\n"
        "  left join notas n on (c.nota_id = n.id)\n"
        "  left join pedidos p on (c.pedido_id = p.id)\n"
        "  left join contasreceber cr on (c.contas_receber_id = cr.id)\n"
        "where v.acodvendedor = :acodvendedor and f.acodempresa = :acodempresa and substring(f.numero from 5 for 6) = "
        "'000000'\n"
        "order by cr.data_vencto, c.dh_lanc"));

    CabecalhoFatura(*qrbInfoComplementar, qryDados, false);

    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
        bool Direita;
    } colunas[] = {{"Data lançamento", "DH_LANC", 0, 110, "dd/mm/yyyy hh:nn", false},
                   {"Observação", "OBSERVACAO", 112, 260, nullptr, false},
                   {"Tipo Op.", "TIPO_OP", 374, 60, nullptr, false},
                   {"Número", "NUM_NOTA", 436, 70, nullptr, false},
                   {"Modelo", "MODELO", 508, 50, nullptr, false},
                   {"Série", "NUM_SERIE", 560, 60, nullptr, false},
                   {"Tipo", "TIPO_PED", 622, 60, nullptr, false},
                   {"Número", "NUM_PEDIDO", 684, 80, "0000000000", false},
                   {"Número", "NUM_TITULO", 766, 80, "0000000000", false},
                   {"Valor", "VALOR", 848, 80, ",0.00", true}};
    for (const auto& c : colunas) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(9, true);
        TQRDBText* d = qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        d->Font = FonteRelatorio(9);
        if (c.Mascara) d->Mask = QLatin1String(c.Mascara);
        if (c.Direita) t->Alignment = d->Alignment = Qt::AlignRight;
        const QString campo = QLatin1String(c.Campo);
        if (campo == QLatin1String("OBSERVACAO"))
            d->OnPrint = [this](TQRCustomLabel&, QString& V) {
                if (V.trimmed() == QLatin1String("..."))
                    V = ObservacaoPadrao(qryDados.FieldByName(QStringLiteral("origem")).AsString().trimmed(),
                                         qryDados.FieldByName(QStringLiteral("percentual")).AsFloat());
            };
        else if (campo == QLatin1String("TIPO_OP"))
            d->OnPrint = [](TQRCustomLabel&, QString& V) { V = DescricaoTipoOperacao(V.trimmed()); };
        else if (campo == QLatin1String("MODELO"))
            d->OnPrint = [](TQRCustomLabel&, QString& V) {
                if (!V.trimmed().isEmpty()) V = TModelosDocFiscal::SiglaDoCodigo(V.trimmed());
            };
        else if (campo == QLatin1String("TIPO_PED"))
            d->OnPrint = [](TQRCustomLabel&, QString& V) { V = SiglaTipoPedidoFatura(V); };
    }

    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbTotalMes"));
    TQRGroup* grupo =
        AddGroup(QStringLiteral("qrgAnoMes"), [this] { return qryDados.FieldByName(QStringLiteral("ANO_MES")).Value(); },
                 rodape);
    grupo->Header->Height = 18;
    grupo->Header->AddDBText(qryDados, QStringLiteral("ANO_MES"), 0, 1, 200)->Font = FonteRelatorio(10, true);
    auto frequencia = std::make_shared<QString>();
    qrbDetail->BeforePrint = [this, frequencia](TQRBand& B, bool& Imprimir) {
        qrbDetailBeforePrint(B, Imprimir);
        *frequencia = qryDados.FieldByName(QStringLiteral("FREQ_PGTO_FATURA")).AsString();
    };
    TQRLabel* rotulo = rodape->AddLabel(QString(), 700, 2, 140);
    rotulo->Font = FonteRelatorio(10, true);
    rotulo->OnPrint = [frequencia](TQRCustomLabel&, QString& V) {
        V = *frequencia == QLatin1String("Q") ? QStringLiteral("Total Quinzena") : QString::fromUtf8("Total Mês");
    };
    TQRExpr* soma = rodape->AddExpr(TQRAggregate::Sum(qryDados, QStringLiteral("VALOR")), 848, 2, 80);
    soma->Font = FonteRelatorio(10, true);
    soma->Alignment = Qt::AlignRight;
    soma->Mask = QStringLiteral(",0.00");
    soma->ResetAfterPrint = true;

    qrbSummary->Height += 20;
    for (const auto& c : qrbSummary->Controls()) c->Top += 20;
    qrbSummary->AddLabel(QStringLiteral("Total"), 700, 2, 140)->Font = FonteRelatorio(10, true);
    TQRExpr* total = qrbSummary->AddExpr(TQRAggregate::Sum(qryDados, QStringLiteral("VALOR")), 848, 2, 80);
    total->Font = FonteRelatorio(10, true);
    total->Alignment = Qt::AlignRight;
    total->Mask = QStringLiteral(",0.00");
    AdicionarDemonstrativoParcelas(*this, *qrbSummary, true);
}

void TqrFaturaComissoesCR::Visualizar(int VendedorId) {
    TqrFaturaComissoesCR rel;
    rel.qryDados.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(VendedorId);
    rel.qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    rel.SetTitulo(QString::fromUtf8("FATURA DE COMISSÕES SOBRE AS PARCELAS"));
    ExibirRelatorio(rel);
}
