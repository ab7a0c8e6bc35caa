#include "fmEmiNF1TransfEnt.h"

#include "uEmissaoEntrada.h"
#include "uEmissaoSaidaOutras.h"

#include <uAppCore.h>

TfrmEmiNF1TransfEnt::TfrmEmiNF1TransfEnt(QWidget* Owner) : TfrmEmiNF1EntOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1TransfEnt"));
    SetCaption(QString::fromUtf8("Emissão de NF-1 de transferência de ENTRADA"));
}

QString TfrmEmiNF1TransfEnt::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("06")); }

QString TfrmEmiNF1TransfEnt::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE TRANSFERÊNCIA DE ENTRADA");
}

void TfrmEmiNF1TransfEnt::ValidarCFOPItemUF(const QString& CFOP) {
    TfrmEmiNF1EntOutras::ValidarCFOPItemUF(CFOP);
    if (!EmissaoEntrada::EhCFOPTransferenciaEntrada(CFOP))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe um CFOP de transferência de entrada e tente novamente."));
}
