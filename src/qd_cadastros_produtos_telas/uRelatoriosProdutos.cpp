#include "uRelatoriosProdutos.h"

#include <Currency.h>
#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <QuickRpt.h>
#include <repGenHeader.h>
#include <uUtilidadesImpressao.h>

#include <memory>

void RepetirGrupoNasPaginas(TQuickRep& Relatorio, TQRBand& Detalhe, TQRBand& Continuacao,
                            std::function<QVariant()> Chave) {
    auto ultima = std::make_shared<QVariant>();
    auto impressa = std::make_shared<bool>(false);
    Relatorio.BeforePrint = [impressa, anterior = Relatorio.BeforePrint](TQuickRep& R, bool& Imprimir) {
        *impressa = false;
        if (anterior) anterior(R, Imprimir);
    };
    Detalhe.AfterPrint = [ultima, impressa, Chave](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        *ultima = Chave();
        *impressa = true;
    };
    Continuacao.BeforePrint = [ultima, impressa, Chave, &Relatorio](TQRBand&, bool& Imprimir) {
        Imprimir = *impressa && Relatorio.RecordNumber() > 0 && Chave() == *ultima;
    };
}

void VisualizarNaImpressoraRelatorios(TQuickRep& Relatorio) {
    ConfigurarImpressoraRelatorio(Relatorio, QString());
    Relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}

void AdicionarColunas(TDataSet& Dados, TQRBand& Titulos, qreal TopoTitulo, TQRBand& Detalhe, qreal Pixels,
                      std::span<const TColunaRelatorio> Colunas) {
    for (const TColunaRelatorio& c : Colunas) {
        TQRLabel* titulo = Titulos.AddLabel(QString::fromUtf8(c.Titulo), c.Left, TopoTitulo, c.Width);
        titulo->Font = FonteRelatorio(Pixels, true);
        if (!c.Campo) continue;
        TQRDBText* texto = Detalhe.AddDBText(Dados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(Pixels);
        if (c.Mascara) texto->Mask = QString::fromLatin1(c.Mascara);
        if (!c.Direita) continue;
        titulo->Alignment = Qt::AlignRight;
        texto->Alignment = Qt::AlignRight;
    }
}

QString TextoValor(Currency V) { return FormatCurr(QStringLiteral("#,##0.00"), V); }
