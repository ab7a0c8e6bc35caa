#include "repCRLocalidade.h"

#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

namespace repCRLocalidade_impl {

const QString MascaraLocalidade = QStringLiteral("##,###,##0.00");

}  // namespace repCRLocalidade_impl

using namespace repCRLocalidade_impl;

TqrCRLocalidade::TqrCRLocalidade() {
    SetTitulo(QStringLiteral("CONTAS A RECEBER EM ABERTO POR LOCALIDADE"));
    CriarComponentes();
}

void TqrCRLocalidade::CriarComponentes() {
    const QFont fonte = FonteRelatorio(10);
    const QFont negrito = FonteRelatorio(10, true);
    auto* cabecalho = AddBand(rbColumnHeader, 34, QStringLiteral("qrbColumnHeader"));
    const struct {
        const char* Titulo;
        qreal Left, Top, Width;
    } titulos[] = {{"Cidade", 0, 1, 200},  {"Bairro", 210, 1, 200},   {"Cliente", 420, 1, 200},
                   {"Endereço", 0, 17, 200}, {"Nº Documento", 140, 17, 120}, {"Emissão", 270, 17, 70},
                   {"Vencto", 350, 17, 70}, {"Vr. Aberto", 430, 17, 100}};
    for (const auto& t : titulos) {
        TQRLabel* l = cabecalho->AddLabel(QString::fromUtf8(t.Titulo), t.Left, t.Top, t.Width);
        l->Font = negrito;
        if (t.Left == 430) l->Alignment = Qt::AlignRight;
    }

    const auto texto = [this](const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsString(); };
    TQRGroup* cidade = AddGroup(QStringLiteral("qrgCidade"), [texto] { return QVariant(texto("ACIDADE2")); }, nullptr);
    cidade->Header->Height = 18;
    cidade->Header->AddDBText(qryDados, QStringLiteral("ACIDADE2"), 0, 1, 500)->Font = FonteRelatorio(11, true);
    TQRGroup* bairro = AddGroup(
        QStringLiteral("qrgBairro"), [texto] { return QVariant(texto("ACIDADE2") + u'|' + texto("ABAIRRO2")); }, nullptr);
    bairro->Header->Height = 17;
    bairro->Header->AddDBText(qryDados, QStringLiteral("ABAIRRO2"), 20, 1, 500)->Font = negrito;
    auto* rodapeCliente = AddBand(rbGroupFooter, 18, QStringLiteral("qrbSubTotal"));
    TQRGroup* cliente = AddGroup(
        QStringLiteral("qrgCliente"),
        [texto] { return QVariant(texto("ACIDADE2") + u'|' + texto("ABAIRRO2") + u'|' + texto("ACODCLIENTE")); },
        rodapeCliente);
    cliente->Header->Height = 32;
    TQRExpr* nome = cliente->Header->AddExpr(
        TQRExpression([this] {
            return QVariant(QStringLiteral("%1 %2")
                                .arg(qryDados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 6, 10, QLatin1Char('0'))
                                .arg(qryDados.FieldByName(QStringLiteral("ANOME")).AsString()));
        }),
        40, 1, 500);
    nome->Font = negrito;
    cliente->Header->AddDBText(qryDados, QStringLiteral("AENDERECO2"), 40, 16, 500)->Font = fonte;

    auto* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    detalhe->AddDBText(qryDados, QStringLiteral("DOCUMENTO"), 140, 0, 120)->Font = fonte;
    for (const auto& [campo, left] : {std::pair{"DATA_EMISSAO", 270}, std::pair{"DATA_VENCTO", 350}}) {
        TQRDBText* d = detalhe->AddDBText(qryDados, QLatin1String(campo), left, 0, 70);
        d->Font = fonte;
        d->Mask = QStringLiteral("dd/mm/yyyy");
    }
    TQRLabel* aberto = detalhe->AddLabel(QString(), 430, 0, 100);
    aberto->Font = fonte;
    aberto->Alignment = Qt::AlignRight;
    detalhe->BeforePrint = [this, aberto](TQRBand&, bool&) {
        int dias = 0;
        Currency juros, multa;
        TContasReceber::CalcularJurosMultaDoRegistro(qryDados, dias, juros, multa, FAberto);
        FSubTotal = FSubTotal + FAberto;
        FTotal = FTotal + FAberto;
        aberto->Caption = FormatCurr(MascaraLocalidade, FAberto);
    };
    rodapeCliente->AddLabel(QStringLiteral("SUBTOTAL:"), 330, 2, 90)->Font = negrito;
    qrlSubTotal = rodapeCliente->AddLabel(QString(), 430, 2, 100);
    qrlSubTotal->Font = negrito;
    qrlSubTotal->Alignment = Qt::AlignRight;
    rodapeCliente->BeforePrint = [this](TQRBand&, bool&) { qrlSubTotal->Caption = FormatCurr(MascaraLocalidade, FSubTotal); };
    rodapeCliente->AfterPrint = [this](TQRBand&, bool) { FSubTotal = Currency(); };
    auto* sumario = AddBand(rbSummary, 40, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL GERAL:"), 310, 3, 110)->Font = negrito;
    qrlTotal = sumario->AddLabel(QString(), 430, 3, 100);
    qrlTotal->Font = negrito;
    qrlTotal->Alignment = Qt::AlignRight;
    // The open amount grows each day a title is late: a reader who adds the
    // titles' face values is told why this total is larger, and as of when.
    TQRLabel* legenda = sumario->AddLabel(QString(), 0, 22, Page.WidthPx());
    legenda->Font = FonteRelatorio(8);
    sumario->BeforePrint = [this, legenda](TQRBand&, bool&) {
        qrlTotal->Caption = FormatCurr(MascaraLocalidade, FTotal);
        legenda->Caption = QString::fromUtf8("Vr. Aberto: valor nominal − abatimento − desconto, com juros e multa "
                                             "até %1")
                               .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
    };
}

void TqrCRLocalidade::MontarConsulta(const TParamRelCRLocalidade& P) {
    qryDados.Close();
    qrlPeriodo->Caption = P.UF.isEmpty() ? QStringLiteral("(Todas as regiões)") : QStringLiteral("UF: ") + P.UF;
    QString sql = QStringLiteral(
        "select c.anome, cr.documento, cr.valor_nominal, cr.data_emissao, cr.data_vencto, coalesce(c.aendereco2, "
        "c.aendereco) aendereco2, coalesce(c.abairro2, c.abairro) abairro2, (coalesce(c.acidade2, c.acidade) || '-' || "
        "coalesce(c.auf2, c.auf)) acidade2, c.acodcliente, cr.data_pgto, cr.data_vencto_real, cr.juros, cr.multa, "
        "cr.status, cr.valor_pago, cr.vr_abatimento, cr.desconto from contasreceber cr left join cliente c on "
        "(cr.cliente_id = c.acodcliente) where cr.status = 'A' and cr.acodempresa = :acodempresa and ");
    sql += P.TipoData == TParamRelCRLocalidade::tdEmissao ? QStringLiteral("cr.data_emissao between :dt_ini and :dt_fin")
                                                          : QStringLiteral("cr.data_vencto_real between :dt_ini and :dt_fin");
    if (!P.UF.isEmpty()) sql += QStringLiteral(" and c.auf = :uf");
    if (!P.Bairro.isEmpty()) sql += QStringLiteral(" and coalesce(c.abairro2, c.abairro) like :bairro");
    if (!P.Cidade.isEmpty()) sql += QStringLiteral(" and coalesce(c.acidade2, c.acidade) like :cidade");
    // The customer before the due date: two customers of one street would otherwise interleave.
    sql += QStringLiteral(" order by 8, 7, 6, 9, 5");
    qryDados.SQL().SetText(sql);
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(DateOf(P.DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(P.DataFin));
    if (!P.UF.isEmpty()) qryDados.ParamByName(QStringLiteral("uf")).SetAsString(P.UF);
    if (!P.Bairro.isEmpty()) qryDados.ParamByName(QStringLiteral("bairro")).SetAsString(P.Bairro + u'%');
    if (!P.Cidade.isEmpty()) qryDados.ParamByName(QStringLiteral("cidade")).SetAsString(P.Cidade + u'%');
}

void TqrCRLocalidade::qrGenericoBeforePrint(bool& PrintReport) {
    FSubTotal = FTotal = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrCRLocalidade::Imprimir(const TParamRelCRLocalidade& Parametros) {
    auto rel = std::make_unique<TqrCRLocalidade>();
    rel->MontarConsulta(Parametros);
    Visualizar(*rel);
}
