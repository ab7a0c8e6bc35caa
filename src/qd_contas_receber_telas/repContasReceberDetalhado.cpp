#include "repContasReceberDetalhado.h"

#include <DateUtils.h>
#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmContasReceber.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>

#include <cmath>

namespace repContasReceberDetalhado_impl {

const QString MascaraDetalhado = QStringLiteral("###,###,##0.00");

}  // namespace repContasReceberDetalhado_impl

using namespace repContasReceberDetalhado_impl;

TqrContasReceberDetalhado::TqrContasReceberDetalhado() {
    SetTitulo(QStringLiteral("CONTAS A RECEBER"));
    Page.PaperSize = qrpA4;
    Page.Orientation = poLandscape;
    AjustarLargura();
    CriarComponentes();
}

TqrContasReceberDetalhado::TValores TqrContasReceberDetalhado::ValoresDoRegistro(TDataSet& Dados) {
    TValores v;
    const QString status = Dados.FieldByName(QStringLiteral("STATUS")).AsString().trimmed();
    if (status == QLatin1String("A")) {
        TContasReceber::CalcularJurosMultaDoRegistro(Dados, v.DiasAtraso, v.Juros, v.Multa, v.EmAberto);
    } else if (status == QLatin1String("B")) {
        const TField& pgto = Dados.FieldByName(QStringLiteral("DATA_PGTO"));
        const TField& real = Dados.FieldByName(QStringLiteral("DATA_VENCTO_REAL"));
        if (!pgto.IsNull()) {
            const double p = pgto.AsDateTime().Value();
            const double r = real.AsDateTime().Value();
            const double base = r >= p ? r : Dados.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime().Value();
            v.DiasAtraso = int(std::trunc(std::abs(p - base)));
        }
        v.Juros = Dados.FieldByName(QStringLiteral("JUROS")).AsCurrency();
        v.Multa = Dados.FieldByName(QStringLiteral("MULTA")).AsCurrency();
    }
    return v;
}

void TqrContasReceberDetalhado::CriarComponentes() {
    const QFont fonte = FonteRelatorio(9);
    const QFont negrito = FonteRelatorio(9, true);
    auto* cabecalho = AddBand(rbColumnHeader, 17, QStringLiteral("qrbColumnHeader"));
    auto* detalhe = AddBand(rbDetail, 14, QStringLiteral("qrbDetail"));
    const struct {
        const char* Titulo;
        const char* Campo;  // empty: computed
        qreal Left, Width;
    } colunas[] = {
        {"Tipo", "DESC_TIPO", 0, 78},       {"No Documento", "DOCUMENTO", 80, 92},  {"No.NF/CF", "NUM_NOTA", 174, 62},
        {"Cliente", "", 238, 170},          {"Bco", "BANCO", 410, 30},              {"Cheque", "CHEQUE_NO", 442, 56},
        {"Emissão", "DATA_EMISSAO", 500, 62}, {"Vencto", "DATA_VENCTO", 564, 62}, {"Situação", "", 628, 68},
        {"Status", "DESC_STATUS", 698, 58}, {"Categoria", "CATEG_DESC", 758, 90}, {"Observação", "OBSERVACAO", 850, 102},
    };
    for (const auto& c : colunas) {
        cabecalho->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 1, c.Width)->Font = negrito;
        const QString campo = QLatin1String(c.Campo);
        if (!campo.isEmpty()) {
            TQRDBText* t = detalhe->AddDBText(qryDados, campo, c.Left, 0, c.Width);
            t->Font = fonte;
            if (campo.startsWith(QLatin1String("DATA_"))) t->Mask = QStringLiteral("dd/mm/yyyy");
            continue;
        }
        TQRExpr* e = detalhe->AddExpr(
            TQRExpression([this, titulo = QString::fromUtf8(c.Titulo)] {
                if (titulo == QLatin1String("Cliente")) {
                    const TField& cod = qryDados.FieldByName(QStringLiteral("ACODCLIENTE"));
                    return QVariant(QStringLiteral("%1-%2").arg(cod.AsInteger(), 5, 10, QLatin1Char('0'))
                                        .arg(qryDados.FieldByName(QStringLiteral("ANOME")).AsString()));
                }
                return QVariant(NomeSituacaoCheque(qryDados.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed()));
            }),
            c.Left, 0, c.Width);
        e->Font = fonte;
    }
    TQRLabel* valor = cabecalho->AddLabel(QStringLiteral("Valor"), 954, 1, 80);
    valor->Font = negrito;
    valor->Alignment = Qt::AlignRight;
    TQRExpr* aberto = detalhe->AddExpr(TQRExpression([this] { return QVariant::fromValue(FLinha.EmAberto); }), 954, 0, 80);
    aberto->Font = fonte;
    aberto->Alignment = Qt::AlignRight;
    aberto->Mask = MascaraDetalhado;
    detalhe->BeforePrint = [this](TQRBand&, bool&) {
        FLinha = ValoresDoRegistro(qryDados);
        FTotal = FTotal + FLinha.EmAberto;
    };

    auto* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL:"), 860, 3, 80)->Font = negrito;
    qrlTotal = sumario->AddLabel(QString(), 940, 3, 94);
    qrlTotal->Font = negrito;
    qrlTotal->Alignment = Qt::AlignRight;
    sumario->BeforePrint = [this](TQRBand&, bool&) { qrlTotal->Caption = FormatCurr(QStringLiteral("##,##0.00"), FTotal); };
}

void TqrContasReceberDetalhado::MontarConsulta(const QVariant& Inicio, const QVariant& Fim,
                                               const TCriteriosTitulos& Criterios, const QString& Ordem) {
    qrlPeriodo->Caption = TextoPeriodo(Inicio, Fim);
    qryDados.Close();
    QString sql = QString::fromUtf8(
        "select\r\n   case cr.tipo_doc\r\n    when 'C' then 'Cheque'\r\n    when 'D' then 'Duplicata'\r\n    when 'B' "
        "then 'Boleto'\r\n    when 'T' then 'Cartão'\r\n    when 'P' then 'Depósito'\r\n    when 'E' then "
        "'Carteira'\r\n    when 'V' then 'Convênio'\r\n    when 'L' then 'Vale'\r\n    when 'O' then 'Outros'\r\n "
        "   when 'F' then 'Fatura'\r\n    when '0' then 'DARF'\r\n    when '1' then 'DAE'\r\n    when '2' then "
        "'DAS'\r\n    when '3' then 'DAM'\r\n    when 'H' then 'Contra-Cheque'\r\n    when 'N' then 'Carnê'\r\n    "
        "else 'Outros'\r\n  end desc_tipo,\r\n  case cr.status\r\n    when 'A' then 'Aberto'\r\n    when 'B' then "
        "'Baixado'\r\n    when 'C' then 'Cancelado' end desc_status,\r\n  cr.*, n.documento num_nota, c.anome, "
        "ct.adescricao as categ_desc, c.acodcliente\r\nfrom contasreceber cr \r\nleft join cliente c on "
        "(cr.cliente_id = c.acodcliente)\r\nleft join notas n on (cr.venda_id = n.id)\r\nleft join categoria ct on "
        "(ct.acodcategoria = cr.categoria_id)\r\nwhere ");
    // Only open titles when the search had conditions; without any, every status (as the console's own list).
    sql += Criterios.Onde(Criterios.Condicoes.isEmpty() ? QString() : QStringLiteral("cr.status = 'A'"));
    const QString ordem = OrdemDosAliases(
        Ordem, {QStringLiteral("cr"), QStringLiteral("c"), QStringLiteral("n"), QStringLiteral("ct")});
    if (!ordem.isEmpty()) sql += QStringLiteral("\r\norder by ") + ordem;
    qryDados.SQL().SetText(sql);
    Criterios.Atribuir(qryDados);
}

void TqrContasReceberDetalhado::qrGenericoBeforePrint(bool& PrintReport) {
    FTotal = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrContasReceberDetalhado::Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                                         const QString& Ordem) {
    auto rel = std::make_unique<TqrContasReceberDetalhado>();
    rel->MontarConsulta(Inicio, Fim, Criterios, Ordem);
    Visualizar(*rel);
}
