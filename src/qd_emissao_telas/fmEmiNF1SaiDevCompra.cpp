#include "fmEmiNF1SaiDevCompra.h"

#include "uEmissaoSaidaOutras.h"

TfrmEmiNF1SaiDevCompra::TfrmEmiNF1SaiDevCompra(QWidget* Owner) : TfrmEmiNF1SaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1SaiDevCompra"));
    SetCaption(QString::fromUtf8("Emissão de NF1 de devolução de Compra"));
}

QString TfrmEmiNF1SaiDevCompra::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("04")); }

QString TfrmEmiNF1SaiDevCompra::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF1 DE DEVOLUÇÃO DE COMPRA");
}

void TfrmEmiNF1SaiDevCompra::cdsDadosNovaNota() {
    TfrmEmiNF1SaiOutras::cdsDadosNovaNota();
    cdsDados.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("4"));
}
