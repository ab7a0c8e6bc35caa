#include "fmEmiNFeSaiEntregaClienteRMA.h"

#include <SysUtils.h>
#include <dmRMA.h>

TfrmEmiNFeSaiEntregaClienteRMA::TfrmEmiNFeSaiEntregaClienteRMA(QWidget* Owner) : TfrmCustomEmiNFeSaiRMA(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiEntregaClienteRMA"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de Saída - Entrega ao Cliente via RMA"));
}

void TfrmEmiNFeSaiEntregaClienteRMA::CarregarRMA(TField* Campo) {
    CarregarRMADe(Campo, QStringLiteral("select r.id, r.status, r.cliente_id acodcliente, r.descricao from rma r left "
                                        "join cliente c on (r.cliente_id = c.acodcliente) where r.id = :id"));
}

void TfrmEmiNFeSaiEntregaClienteRMA::AvancarRMA(int RmaId, int NotaId) {
    TRMA::RegistrarNotaSaida(true, RmaId, FSessao->Contexto(), Now(), -1, NotaId);
}
