#include "uRelatoriosProdutos.h"

#include <Forms.h>
#include <QuickRpt.h>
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
