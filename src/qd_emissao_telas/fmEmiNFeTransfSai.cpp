#include "fmEmiNFeTransfSai.h"

#include "uEmissaoSaidaOutras.h"

#include <dmPedidos.h>
#include <uEmpresaAtual.h>

TfrmEmiNFeTransfSai::TfrmEmiNFeTransfSai(QWidget* Owner) : TfrmEmiNFeSaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeTransfSai"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de transferência de SAÍDA"));
}

QString TfrmEmiNFeTransfSai::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("05")); }

QString TfrmEmiNFeTransfSai::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE TRANSFERÊNCIA DE SAÍDA");
}

void TfrmEmiNFeTransfSai::PedidoAlterado(TField& Campo) {
    if (!CarregandoPedido && !Campo.IsNull() && Campo.FieldName().toUpper() == QStringLiteral("NUMERO"))
        TransferenciaSaida::VerificarCarregamentoPedido(cdsDados, PedidoCarregado, false);
    TfrmEmiNFeSaiOutras::PedidoAlterado(Campo);
}

void TfrmEmiNFeTransfSai::ValidarCFOPItemUF(const QString& CFOP) {
    TfrmEmiNFeSaiOutras::ValidarCFOPItemUF(CFOP);
    TransferenciaSaida::ValidarCFOP(CFOP);
}

bool TfrmEmiNFeTransfSai::LocalizarPedido(int Numero, int, TPedidos& Pedidos) {
    return Pedidos.LocalizarPorNumero(DadosEmpresaAtual().Codigo, Numero, TBasePedidos::tpDAT);
}

bool TfrmEmiNFeTransfSai::BaixarReservados() { return !cdsDados.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull(); }

void TfrmEmiNFeTransfSai::ConcluirProcesso(int NotaId) {
    FaturarPedidoTransferencia(*FSessao, cdsDados, cdsItens, QStringLiteral("PEDIDO (DAT) FATURADO E BAIXADO"));
    TfrmEmiNFeSaiOutras::ConcluirProcesso(NotaId);
}
