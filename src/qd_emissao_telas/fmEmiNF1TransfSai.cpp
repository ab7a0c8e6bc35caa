#include "fmEmiNF1TransfSai.h"

#include "uEmissaoSaidaOutras.h"

#include <dmPedidos.h>
#include <uEmpresaAtual.h>

TfrmEmiNF1TransfSai::TfrmEmiNF1TransfSai(QWidget* Owner) : TfrmEmiNF1SaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1TransfSai"));
    SetCaption(QString::fromUtf8("Emissão de NF-Modelo 1 de transferência de SAÍDA"));
}

QString TfrmEmiNF1TransfSai::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("05")); }

QString TfrmEmiNF1TransfSai::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE TRANSFERÊNCIA DE SAÍDA");
}

void TfrmEmiNF1TransfSai::PedidoAlterado(TField& Campo) {
    if (!CarregandoPedido && !Campo.IsNull() && Campo.FieldName().toUpper() == QStringLiteral("NUMERO"))
        TransferenciaSaida::VerificarCarregamentoPedido(cdsDados, PedidoCarregado, RecusaPedidoModelo1());
    TfrmEmiNF1SaiOutras::PedidoAlterado(Campo);
}

void TfrmEmiNF1TransfSai::ValidarCFOPItemUF(const QString& CFOP) {
    TfrmEmiNF1SaiOutras::ValidarCFOPItemUF(CFOP);
    TransferenciaSaida::ValidarCFOP(CFOP);
}

bool TfrmEmiNF1TransfSai::LocalizarPedido(int Numero, int, TPedidos& Pedidos) {
    return Pedidos.LocalizarPorNumero(DadosEmpresaAtual().Codigo, Numero, TBasePedidos::tpDAT);
}

bool TfrmEmiNF1TransfSai::BaixarReservados() { return !cdsDados.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull(); }
