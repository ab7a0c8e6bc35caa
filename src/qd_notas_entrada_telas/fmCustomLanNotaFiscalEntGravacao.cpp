// What the inbound layer hands its save (TGravacaoNotaEntrada, or the kind
// a screen makes): the screen's boxes, the kind of note and the dialogs that
// answer the purchase order's questions.
#include "fmCustomLanNotaFiscalEnt.h"

#include <dmPedidosCompra.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgItensIncosistenteNFePedCompra.h>
#include <ztDBEdits.h>

#include <QRadioButton>

std::unique_ptr<TGravacaoNotaLancada> TfrmCustomLanNotaFiscalEnt::CriarGravacao() {
    return std::make_unique<TGravacaoNotaEntrada>(*FSessao, cdsDados, cdsItens, cdsPgtos, cdsCPCR, cdsGerarContas,
                                                  cdsNotasRef);
}

void TfrmCustomLanNotaFiscalEnt::PreencherGravacao(TGravacaoNotaLancada& G) {
    TfrmCustomLanNotaFiscal::PreencherGravacao(G);
    auto& e = static_cast<TGravacaoNotaEntrada&>(G);
    e.Variante = VarianteEntrada;
    e.Direito = DireitoEntrada;
    e.NumerarNaGravacao = NumeraNaGravacao;
    e.BloquearEstoqueMarcacaoPreco = BloquearEstoqueMarcacaoPreco;
    e.AtualizarPeloCustoMedio = radPrecoCustoMedio->isChecked();
    e.NumeroPedido = NumeroPedidoCompra();
    e.Pedido = FPedidoCompra.get();
    e.Banco = dlcbBanco ? dlcbBanco->KeyValue() : QVariant();
    e.Categoria = dlcbCategoria ? dlcbCategoria->KeyValue() : QVariant();
    e.ContaDebito = dlcbContasContabeis ? dlcbContasContabeis->KeyValue() : QVariant();
    e.Origem = QString::fromLatin1(metaObject()->className());
    e.OnConferirDiferencasPedido = [](const QJsonObject& Diferencas) {
        return TfrmDlgItensIncosistenteNFePedCompra::Exibir(&Diferencas);
    };
    e.OnAutorizar = [](const QString& Permissao, const QString& Mensagem, int& Autorizador, QString& Nome) {
        return TfrmDlgAutorizacao::Autorizar(Permissao, Autorizador, Mensagem, Nome);
    };
}
