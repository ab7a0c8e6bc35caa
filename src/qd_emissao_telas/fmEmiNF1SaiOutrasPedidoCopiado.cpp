#include "fmEmiNF1SaiOutrasPedidoCopiado.h"

#include "uEmissaoSaidaOutras.h"
#include "uMotorFiscalNota.h"

#include <ztDBEdits.h>

TfrmEmiNF1SaiOutrasEspecial::TfrmEmiNF1SaiOutrasEspecial(QWidget* Owner) : TfrmEmiNF1SaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1SaiOutrasEspecial"));
    SetCaption(QString::fromUtf8("Emissão Notas Fiscais de Saída Por Pedido Sem Baixa de Estoque - Especial"));
}

QString TfrmEmiNF1SaiOutrasEspecial::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("08"), true); }

QString TfrmEmiNF1SaiOutrasEspecial::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTA FISCAL ESPECIAL");
}

void TfrmEmiNF1SaiOutrasEspecial::PedidoAlterado(TField& Campo) {
    TCargaPedidoEspecial{cdsDados, cdsItens, CarregandoPedido, cboTipoPedido, edtNumPed, edtCFOP, Caption(),
                         Motor().Parametros().UFEmpresa, [this] { AtualizarTotais(); }}
        .CampoPedidoAlterado(Campo);
}
