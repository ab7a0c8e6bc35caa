#include "repListagemRessarcimento.h"

#include "uRelatoriosTelas.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uRelatoriosCreditos.h>
#include <uUtilidadesImpressao.h>
#include <ztFunc.h>

using uRelatoriosTelas::Coluna;

TqrListagemRessarcimento::TqrListagemRessarcimento() {
    SetTitulo(QStringLiteral("LISTAGEM DE RESSARCIMENTOS"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto numero = [campo](const char* Nome, int Digitos) {
        return [campo, Nome, Digitos] {
            return QStringLiteral("%1").arg(campo(Nome).AsInteger(), Digitos, 10, QLatin1Char('0'));
        };
    };

    qrbInfoComplementar->Height = 18;
    qrlFiltros = qrbInfoComplementar->AddLabel(QString(), 0, 2, 700);
    qrlFiltros->Font = FonteRelatorio(9);
    qrlPeriodo = qrbColumnHeader->AddLabel(QString(), 0, 0, 700);
    qrlPeriodo->Font = FonteRelatorio(10, true);
    uRelatoriosTelas::Titulos(*qrbColumnHeader, 18,
                              {{"Hora", 0, 60}, {"Caixa", 65, 40}, {"Sessão", 110, 50}, {"Número", 165, 55},
                               {"Cliente", 225, 380}, {"Valor", 610, 95, true}},
                              9);
    qrbColumnHeader->Height = 36;

    TQRBand* rodapeDia = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeDia"));
    TQRGroup* dia = AddGroup(QStringLiteral("qrgData"), [campo] { return campo("DATA").Value(); }, rodapeDia);
    dia->ReprintOnNewPage = true;
    dia->Header->Height = 18;
    Coluna(nullptr, *dia->Header, QString(), 0, 120, [campo] {
        return FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DATA").AsDateTime());
    }, Qt::AlignLeft, true);

    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 0, 60, [campo] {
        return campo("HORA").IsNull() ? QString()
                                      : FormatDateTime(QStringLiteral("hh:nn:ss"), campo("HORA").AsDateTime());
    });
    Coluna(nullptr, det, QString(), 65, 40, numero("CXID", 3));
    Coluna(nullptr, det, QString(), 110, 50, [campo] { return campo("SESSAO_ID").AsString(); });
    Coluna(nullptr, det, QString(), 165, 55, numero("NUMERO", 6));
    Coluna(nullptr, det, QString(), 225, 380, [campo] {
        const QString doc = campo("CPF_CNPJ").AsString().trimmed();
        return QStringLiteral("%1 %2 %3")
            .arg(campo("CLIENTE_ID").AsInteger(), 6, 10, QLatin1Char('0'))
            .arg(campo("NOME_CLIENTE").AsString().trimmed(),
                 AplicarMascara(doc.length() == 14 ? QStringLiteral("99.999.999/9999-99")
                                                   : QStringLiteral("999.999.999-99"),
                                doc));
    });
    Coluna(nullptr, det, QString(), 610, 95, [campo] {
        return FormatCurr(QStringLiteral("#,###,##0.00"), campo("VALOR").AsCurrency());
    }, Qt::AlignRight);
    det.AfterPrint = [this, campo](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        FTotalDia += campo("VALOR").AsCurrency();
        FTotalGeral += campo("VALOR").AsCurrency();
    };
    rodapeDia->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) FTotalDia = ::Currency();
    };
    uRelatoriosTelas::Total(*rodapeDia, 400, 610, 95, QStringLiteral("Total:"),
                            [this] { return FormatCurr(QStringLiteral("#,###,##0.00"), FTotalDia); });
    uRelatoriosTelas::Total(*qrbSummary, 400, 610, 95, QStringLiteral("Total Geral:"),
                            [this] { return FormatCurr(QStringLiteral("##,###,##0.00"), FTotalGeral); });
    qrbSummary->Height = std::max<qreal>(qrbSummary->Height, 24);
}

void TqrListagemRessarcimento::Definir(TDateTime Inicio, TDateTime Fim, const QVariant& Filtros) {
    qrlPeriodo->Caption = QStringLiteral("Período: de %1 à %2")
                              .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Inicio),
                                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), Fim));
    const QString filtros = uRelatoriosCreditos::TextoFiltrosRessarcimentos(Filtros);
    qrlFiltros->Caption = QStringLiteral("Filtros: ") + filtros;
    qrbInfoComplementar->Enabled = !filtros.isEmpty();
    uRelatoriosTelas::Vincular(qryDados, qryDados.SQL(), qryDados.Params(),
                               uRelatoriosCreditos::ListagemRessarcimentos(Inicio, Fim, Filtros));
}

void TqrListagemRessarcimento::qrGenericoBeforePrint(bool& PrintReport) {
    FTotalDia = ::Currency();
    FTotalGeral = ::Currency();
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemRessarcimento::Imprimir(TDateTime Inicio, TDateTime Fim, const QVariant& Filtros) {
    TqrListagemRessarcimento rel;
    rel.Definir(Inicio, Fim, Filtros);
    ExibirRelatorio(rel);
}
