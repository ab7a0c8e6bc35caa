#include "fmEmiNF1SaiOutras.h"

#include "uEmissaoSaidaOutras.h"

#include <dmConfigEmpresa.h>

TfrmEmiNF1SaiOutras::TfrmEmiNF1SaiOutras(QWidget* Owner) : TfrmCustomEmiNotaFiscalSai(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1SaiOutras"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal - Modelo 1"));
}

QString TfrmEmiNF1SaiOutras::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 6);
}

QString TfrmEmiNF1SaiOutras::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("08")); }

QString TfrmEmiNF1SaiOutras::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF - MODELO 1");
}

void TfrmEmiNF1SaiOutras::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSai::cdsDadosNovaNota();
    if (Config) cdsDados.FieldByName(QStringLiteral("AIDF")).SetAsString(Config->GetAIDF());
}

void TfrmEmiNF1SaiOutras::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSai::DoProcessoConcluido(NotaId);
    ImprimirNotaModelo1(NotaId);
}
