#include "repStatusPDV.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uRelPedidosPdv.h>
#include <uUtilidadesImpressao.h>
#include <ztDialogs.h>

#include <optional>

namespace repStatusPDV_impl {

const QString Mascara = QStringLiteral("##,###,##0.00");

}  // namespace repStatusPDV_impl

using namespace repStatusPDV_impl;

TqrStatusPDV::TqrStatusPDV() {
    SetTitulo(QStringLiteral("STATUS ATUAL DOS PDV'S"));
    auto& defs = cdsDados.FieldDefs();
    defs.Add(QStringLiteral("ESTACAO_ID"), ftInteger);
    defs.Add(QStringLiteral("PDV"), ftString, 60);
    defs.Add(QStringLiteral("SALDO_INICIAL"), ftBCD, 2);
    defs.Add(QStringLiteral("ULT_LEITURA"), ftDateTime);
    defs.Add(QStringLiteral("QTD_LIDOS"), ftInteger);
    defs.Add(QStringLiteral("SITUACAO"), ftString, 60);
    defs.Add(QStringLiteral("FORMA_PGTO"), ftString, 60);
    defs.Add(QStringLiteral("VALOR"), ftBCD, 2);
    cdsDados.CreateDataSet();
    DataSet = &cdsDados;
    // With no point of sale read the totals still print, at zero.
    PrintIfEmpty = true;
    SetExibirQtdeItens(false);

    qrbColumnHeader->Height = 19;
    for (const auto& [titulo, left] : {std::pair{"PDV", 0}, std::pair{"FORMA PGTO", 260}, std::pair{"VALOR", 470},
                                       std::pair{"STATUS", 600}}) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QLatin1String(titulo), left, 2, 120);
        l->Font = FonteRelatorio(9, true);
    }
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("QRBand2"));
    TQRGroup* g = AddGroup(QStringLiteral("qrgEstacao"),
                           [this] { return cdsDados.FieldByName(QStringLiteral("ESTACAO_ID")).Value(); }, rodape);
    g->Header->Height = 36;
    const auto texto = [](TQRBand& Banda, qreal Left, qreal Top, qreal Width, bool Negrito,
                          std::function<QString()> Valor) {
        TQRLabel* l = Banda.AddLabel(QString(), Left, Top, Width);
        l->Font = FonteRelatorio(9, Negrito);
        l->OnPrint = [Valor = std::move(Valor)](TQRCustomLabel&, QString& V) { V = Valor(); };
        return l;
    };
    texto(*g->Header, 0, 2, 410, true, [this] { return cdsDados.FieldByName(QStringLiteral("PDV")).AsString(); });
    // Under "STATUS", ending at the margin: the session's moment is long.
    texto(*g->Header, 420, 2, 298, true, [this] {
        return cdsDados.FieldByName(QStringLiteral("SITUACAO")).AsString();
    })->Alignment = Qt::AlignRight;
    texto(*g->Header, 0, 18, 200, false, [this] {
        const TField& f = cdsDados.FieldByName(QStringLiteral("ULT_LEITURA"));
        return QStringLiteral("Ultima Leitura: ") +
               (f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime()));
    });
    texto(*g->Header, 210, 18, 200, false, [this] {
        return QStringLiteral("Qtd. Cupons Lidos: ") + cdsDados.FieldByName(QStringLiteral("QTD_LIDOS")).AsString();
    });
    texto(*g->Header, 420, 18, 300, false, [this] {
        return QStringLiteral("Saldo de Abertura: ") +
               FormatCurr(Mascara, cdsDados.FieldByName(QStringLiteral("SALDO_INICIAL")).AsCurrency());
    });
    texto(*qrbDetail, 260, 1, 200, false,
          [this] { return cdsDados.FieldByName(QStringLiteral("FORMA_PGTO")).AsString(); });
    TQRExpr* valor = qrbDetail->AddExpr(
        TQRExpression([this] {
            return QVariant(FormatCurr(Mascara, cdsDados.FieldByName(QStringLiteral("VALOR")).AsCurrency()));
        }),
        430, 1, 120);
    valor->Font = FonteRelatorio(9);
    valor->Alignment = Qt::AlignRight;
    TQRLabel* total = rodape->AddLabel(QStringLiteral("TOTAL:"), 300, 2, 100);
    total->Font = FonteRelatorio(9, true);
    SomaColuna(*rodape, cdsDados, "VALOR", 430, 2, 120, Mascara, true);
    qrbSummary->Height = 40;
    qrlFim->Top = 22;
    TQRLabel* geral = qrbSummary->AddLabel(QStringLiteral("TOTAL GERAL:"), 300, 2, 100);
    geral->Font = FonteRelatorio(9, true);
    SomaColuna(*qrbSummary, cdsDados, "VALOR", 430, 2, 120, Mascara, false);
}

void TqrStatusPDV::qrGenericoBeforePrint(bool& PrintReport) {
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
    // The rows are the report's own, not the header's query.
    PrintReport = true;
    cdsDados.EmptyDataSet();
    uRelPedidosPdv::TLeituraPdvs leitura;
    leitura.Continuar = [](const QString& Mensagem) { return Confirmar(Mensagem, QStringLiteral("Leitura")); };
    const std::vector<uRelPedidosPdv::TStatusPdv> pdvs = leitura.Ler();
    if (leitura.Cancelado()) {
        PrintReport = false;
        return;
    }
    for (const uRelPedidosPdv::TStatusPdv& s : pdvs) {
        const auto linha = [&](const QString& Forma, std::optional<::Currency> Valor) {
            cdsDados.Append();
            cdsDados.FieldByName(QStringLiteral("ESTACAO_ID")).SetAsInteger(s.Estacao);
            cdsDados.FieldByName(QStringLiteral("PDV")).SetAsString(s.Pdv);
            cdsDados.FieldByName(QStringLiteral("SALDO_INICIAL")).SetAsCurrency(s.SaldoInicial);
            cdsDados.FieldByName(QStringLiteral("ULT_LEITURA")).SetValue(s.UltLeitura);
            cdsDados.FieldByName(QStringLiteral("QTD_LIDOS")).SetAsInteger(s.QtdLidos);
            cdsDados.FieldByName(QStringLiteral("SITUACAO")).SetAsString(s.Situacao);
            cdsDados.FieldByName(QStringLiteral("FORMA_PGTO")).SetAsString(Forma);
            if (Valor) cdsDados.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(*Valor);
            cdsDados.Post();
        };
        // A station without forms still shows, with one empty line.
        if (s.Formas.empty()) linha(QString(), std::nullopt);
        for (const uRelPedidosPdv::TFormaPdv& f : s.Formas) linha(f.Forma, f.Valor);
    }
    cdsDados.First();
}

void TqrStatusPDV::Visualizar() {
    TqrStatusPDV r;
    ExibirRelatorio(r);
}
