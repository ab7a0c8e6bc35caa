#include "repDevolucoesNoPeriodo.h"

#include "uRelatoriosTelas.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

using uRelatoriosTelas::Coluna;
using uRelatoriosTelas::Dinheiro;

namespace repDevolucoesNoPeriodo_impl {

// Nine digits, or "-" for none.
QString NumeroOuTraco(const TField& Campo) {
    if (Campo.IsNull() || Campo.AsInteger() == 0) return QStringLiteral("-");
    return QStringLiteral("%1").arg(Campo.AsInteger(), 9, 10, QLatin1Char('0'));
}

}  // namespace repDevolucoesNoPeriodo_impl

using namespace repDevolucoesNoPeriodo_impl;

TqrDevolucoesNoPeriodo::TqrDevolucoesNoPeriodo() {
    SetTitulo(QString::fromUtf8("DEVOLUÇÕES DE VENDA NO PERÍODO"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    Page.Orientation = poLandscape;
    AjustarLargura();
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString(); }; };

    qrlFiltros = qrbColumnHeader->AddLabel(QString(), 0, 0, 1020);
    qrlFiltros->Font = FonteRelatorio(10);
    uRelatoriosTelas::Titulos(*qrbColumnHeader, 18,
                              {{"Data", 0, 80}, {"Número", 85, 80}, {"Cliente", 170, 300}, {"Motivo", 475, 220},
                               {"Crédito", 700, 80}, {"RMA", 785, 80}, {"Valor", 870, 100, true}});
    qrbColumnHeader->Height = 36;

    TQRBand* rodapeDia = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeDia"));
    TQRGroup* dia = AddGroup(QStringLiteral("qrgDia"), [campo] { return campo("DATA").Value(); }, rodapeDia);
    dia->Header->Height = 18;
    Coluna(nullptr, *dia->Header, QString(), 0, 120, [campo] {
        return FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DATA").AsDateTime());
    }, Qt::AlignLeft, true);
    dia->Header->AfterPrint = [this](TQRBand&, bool I) {
        if (I) FTotalDia = ::Currency();
    };
    TQRGroup* devolucao = AddGroup(QStringLiteral("qrgDevolucao"), [campo] { return campo("DEVOLUCAO_ID").Value(); }, nullptr);
    devolucao->Header->Height = 36;
    TQRBand& cab = *devolucao->Header;
    Coluna(nullptr, cab, QString(), 85, 80, [campo] {
        return QStringLiteral("%1").arg(campo("NUMERO").AsInteger(), 9, 10, QLatin1Char('0'));
    });
    Coluna(nullptr, cab, QString(), 170, 300, [this] { return uRelatoriosTelas::Cliente(qryDados); });
    Coluna(nullptr, cab, QString(), 475, 220, [this] { return uRelatoriosTelas::Motivo(qryDados); });
    Coluna(nullptr, cab, QString(), 700, 80, [campo] { return NumeroOuTraco(campo("NUM_CREDITO")); });
    Coluna(nullptr, cab, QString(), 785, 80, [campo] { return NumeroOuTraco(campo("NUM_RMA")); });
    Coluna(nullptr, cab, QString(), 870, 100, [campo] { return Dinheiro(campo("VALOR").AsCurrency()); }, Qt::AlignRight);
    uRelatoriosTelas::Titulos(cab, 18,
                              {{"ITENS DEVOLUÇÃO", 20, 120}, {"Código", 145, 80}, {"Descrição", 230, 260},
                               {"Quant", 495, 60}, {"Un", 560, 30}, {"Vr Unit", 595, 80}, {"% Desc", 680, 50},
                               {"Vr Desc", 735, 70}, {"Vr Total", 810, 80}, {"Num Doc", 895, 70}, {"Mod", 970, 40}},
                              9);
    cab.AfterPrint = [this, campo](TQRBand&, bool I) {
        if (!I) return;
        FTotalDia += campo("VALOR").AsCurrency();
        FTotalGeral += campo("VALOR").AsCurrency();
    };
    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 145, 80, texto("ACODPRODUTO"));
    Coluna(nullptr, det, QString(), 230, 260, texto("ADESCRICAO"));
    Coluna(nullptr, det, QString(), 495, 60, [campo] { return FormatFloat(QStringLiteral("#,##0.###"), campo("NQTDE").AsFloat()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 560, 30, texto("AUNIDADE"));
    Coluna(nullptr, det, QString(), 595, 80, [campo] { return Dinheiro(campo("NPRECO").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 680, 50, [campo] { return FormatFloat(QStringLiteral("0.00"), campo("NPERCDESC").AsFloat()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 735, 70, [campo] { return Dinheiro(campo("NVALORDESC").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 810, 80, [campo] { return Dinheiro(campo("NSUBTOTAL").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 895, 70, texto("DOCUMENTO"));
    Coluna(nullptr, det, QString(), 970, 40, texto("MODELO"));
    det.BeforePrint = [campo](TQRBand&, bool& Imprimir) { Imprimir = !campo("ITEM_ID").IsNull(); };

    uRelatoriosTelas::Total(*rodapeDia, 600, 870, 100, QStringLiteral("Total do Dia:"), [this] { return Dinheiro(FTotalDia); });
    uRelatoriosTelas::Total(*qrbSummary, 600, 870, 100, QStringLiteral("Total Geral:"),
                            [this] { return Dinheiro(FTotalGeral); });
    qrbSummary->Height = std::max<qreal>(qrbSummary->Height, 22);
}

void TqrDevolucoesNoPeriodo::Definir(const uRelatoriosDevolucoes::TFiltrosDevolucoes& Filtros) {
    FFiltros = Filtros;
    uRelatoriosTelas::DefinirPeriodo(*this, Filtros.Inicio, Filtros.Fim,
                                     uRelatoriosDevolucoes::DevolucoesNoPeriodo(Filtros));
}

void TqrDevolucoesNoPeriodo::qrGenericoBeforePrint(bool& PrintReport) {
    FTotalDia = ::Currency();
    FTotalGeral = ::Currency();
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
    QStringList f = uRelatoriosTelas::FiltrosClienteMotivo(qryDados, FFiltros.Cliente, FFiltros.Motivo);
    if (qryDados.Active() && !qryDados.IsEmpty()) {
        if (FFiltros.Numero > 0) f << QString::fromUtf8("No. Devolução: %1").arg(FFiltros.Numero, 9, 10, QLatin1Char('0'));
        if (FFiltros.Credito > 0) f << QString::fromUtf8("No. Crédito: %1").arg(FFiltros.Credito, 9, 10, QLatin1Char('0'));
        if (FFiltros.RMA > 0) f << QStringLiteral("No. RMA: %1").arg(FFiltros.RMA, 9, 10, QLatin1Char('0'));
    }
    qrlFiltros->Caption = uRelatoriosTelas::TextoFiltros(f, uRelatoriosDevolucoes::TextoOrdenacao(FFiltros));
}

void TqrDevolucoesNoPeriodo::Executar(const uRelatoriosDevolucoes::TFiltrosDevolucoes& Filtros) {
    TqrDevolucoesNoPeriodo rel;
    rel.Definir(Filtros);
    ExibirRelatorio(rel);
}
