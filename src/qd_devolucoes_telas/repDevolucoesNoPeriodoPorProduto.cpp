#include "repDevolucoesNoPeriodoPorProduto.h"

#include "uRelatoriosTelas.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

using uRelatoriosTelas::Coluna;
using uRelatoriosTelas::Dinheiro;

TqrDevolucoesNoPeriodoPorProduto::TqrDevolucoesNoPeriodoPorProduto() {
    SetTitulo(QString::fromUtf8("RELATÓRIO DE DEVOLUÇÕES NO PERÍODO POR PRODUTO"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    Page.Orientation = poLandscape;
    AjustarLargura();
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString(); }; };

    qrlFiltros = qrbColumnHeader->AddLabel(QString(), 0, 20, 1020);
    qrlFiltros->Font = FonteRelatorio(10);
    qrbColumnHeader->Height = 40;

    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeProduto"));
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgProduto"), [campo] { return campo("ACODPRODUTO").Value(); }, rodape);
    grupo->Header->Height = 36;
    TQRBand& cab = *grupo->Header;
    Coluna(nullptr, cab, QString(), 0, 100, texto("ACODPRODUTO"), Qt::AlignLeft, true);
    Coluna(nullptr, cab, QString(), 100, 360, texto("ADESCRICAO"), Qt::AlignLeft, true);
    Coluna(nullptr, cab, QString(), 470, 140, texto("AREFERENCIA"), Qt::AlignLeft, true);
    Coluna(nullptr, cab, QString(), 620, 140, texto("ACODBARRAS"), Qt::AlignLeft, true);
    uRelatoriosTelas::Titulos(cab, 18,
                              {{"Data/Hora", 0, 105}, {"Número", 105, 75}, {"Cliente", 185, 220}, {"Motivo", 410, 170},
                               {"Qtde", 585, 55, true}, {"Und", 645, 30}, {"Vr Unit.", 680, 80, true},
                               {"Vr Bruto", 765, 80, true}, {"Vr Desc.", 850, 70, true},
                               {"Vr Subtotal", 925, 100, true}});
    grupo->Header->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) FTotalProduto = ::Currency();
    };

    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 0, 105, [campo] {
        return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), campo("DH_EMISSAO").AsDateTime());
    });
    Coluna(nullptr, det, QString(), 105, 75, [campo] {
        return QStringLiteral("%1").arg(campo("NUMERO").AsInteger(), 9, 10, QLatin1Char('0'));
    });
    Coluna(nullptr, det, QString(), 185, 220, [this] { return uRelatoriosTelas::Cliente(qryDados); });
    Coluna(nullptr, det, QString(), 410, 170, [this] { return uRelatoriosTelas::Motivo(qryDados); });
    Coluna(nullptr, det, QString(), 585, 55, [campo] {
        return FormatFloat(QStringLiteral("#,##0.###"), campo("NQTDE").AsFloat());
    }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 645, 30, texto("AUNIDADE"));
    Coluna(nullptr, det, QString(), 680, 80, [campo] { return Dinheiro(campo("NPRECO").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 765, 80, [campo] { return Dinheiro(campo("VR_BRUTO").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 850, 70, [campo] { return Dinheiro(campo("NVALORDESC").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 925, 100, [campo] { return Dinheiro(campo("NSUBTOTAL").AsCurrency()); }, Qt::AlignRight);
    det.AfterPrint = [this, campo](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        FTotalProduto += campo("NSUBTOTAL").AsCurrency();
        FTotalGeral += campo("NSUBTOTAL").AsCurrency();
    };

    uRelatoriosTelas::Total(*rodape, 680, 925, 100, QStringLiteral("Total do Produto:"),
                            [this] { return Dinheiro(FTotalProduto); });
    uRelatoriosTelas::Total(*qrbSummary, 680, 925, 100, QStringLiteral("Total Geral:"),
                            [this] { return Dinheiro(FTotalGeral); });
    qrbSummary->Height = std::max<qreal>(qrbSummary->Height, 22);
}

void TqrDevolucoesNoPeriodoPorProduto::Definir(const uRelatoriosDevolucoes::TFiltrosPorProduto& Filtros) {
    FFiltros = Filtros;
    uRelatoriosTelas::DefinirPeriodo(*this, Filtros.Inicio, Filtros.Fim,
                                     uRelatoriosDevolucoes::DevolucoesPorProduto(Filtros));
}

void TqrDevolucoesNoPeriodoPorProduto::qrGenericoBeforePrint(bool& PrintReport) {
    FTotalGeral = ::Currency();
    FTotalProduto = ::Currency();
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
    QStringList filtros = uRelatoriosTelas::FiltrosClienteMotivo(qryDados, FFiltros.Cliente, FFiltros.Motivo);
    if (!FFiltros.Produto.isEmpty() && qryDados.Active() && !qryDados.IsEmpty())
        filtros << QStringLiteral("Produto: %1-%2")
                       .arg(FFiltros.Produto, qryDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString());
    qrlFiltros->Caption = uRelatoriosTelas::TextoFiltros(filtros, uRelatoriosDevolucoes::TextoOrdenacao(FFiltros));
}

void TqrDevolucoesNoPeriodoPorProduto::Executar(const uRelatoriosDevolucoes::TFiltrosPorProduto& Filtros) {
    TqrDevolucoesNoPeriodoPorProduto rel;
    rel.Definir(Filtros);
    ExibirRelatorio(rel);
}
