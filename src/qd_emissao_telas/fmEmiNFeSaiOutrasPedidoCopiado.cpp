#include "fmEmiNFeSaiOutrasPedidoCopiado.h"

#include "uEmissaoSaidaOutras.h"
#include "uMotorFiscalNota.h"

#include <ztDBEdits.h>

TfrmEmiNFeSaiOutrasEspecial::TfrmEmiNFeSaiOutrasEspecial(QWidget* Owner) : TfrmEmiNFeSaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiOutrasEspecial"));
    SetCaption(
        QString::fromUtf8("Emissão Notas Fiscais Eletrônica de Saída Por Pedido Sem Baixa de Estoque - Especial"));
}

QString TfrmEmiNFeSaiOutrasEspecial::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("08"), true); }

void TfrmEmiNFeSaiOutrasEspecial::PedidoAlterado(TField& Campo) {
    TCargaPedidoEspecial{cdsDados, cdsItens, CarregandoPedido, cboTipoPedido, edtNumPed, edtCFOP, Caption(),
                         Motor().Parametros().UFEmpresa, [this] { AtualizarTotais(); }}
        .CampoPedidoAlterado(Campo);
}
