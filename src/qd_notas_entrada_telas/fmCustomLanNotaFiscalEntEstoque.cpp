// The inbound layer's stock step and the products' FCI, barcode and NCM
// taken from the note: the headless steps of TGravacaoNotaEntrada, with
// what the screen's boxes hold, so a screen can change the product class or
// leave the stock alone.
#include "fmCustomLanNotaFiscalEnt.h"

#include "uGravacaoDaTela.h"

#include <MessageHook.h>
#include <dmPedidosCompra.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgItensIncosistenteNFePedCompra.h>
#include <ztDBEdits.h>

#include <QLineEdit>
#include <QRadioButton>

namespace fmCustomLanNotaFiscalEntEstoque_impl {

// The inbound steps the screen's layer changes go back to the screen too.
class TGravacaoEntradaDaTela : public TGravacaoDaTela<TGravacaoNotaEntrada> {
public:
    TGravacaoEntradaDaTela(TfrmCustomLanNotaFiscalEnt& Tela, IConnectionSession& Sessao, TClientDataSet& Dados,
                           TClientDataSet& Itens, TClientDataSet& Pgtos, TClientDataSet& Titulos,
                           TClientDataSet& GerarContas, TClientDataSet& NotasRef)
        : TGravacaoDaTela(Tela, Sessao, Dados, Itens, Pgtos, Titulos, GerarContas, NotasRef), FEnt(Tela) {}
    TClasseProdutos GetClasseProdutos() override { return FEnt.GetClasseProdutos(); }
    void BaixaItemPed(int NumeroPedido, const QString& Produto, double Quantidade) override {
        FEnt.BaixaItemPed(NumeroPedido, Produto, Quantidade);
    }

private:
    TfrmCustomLanNotaFiscalEnt& FEnt;
};

}  // namespace fmCustomLanNotaFiscalEntEstoque_impl

using namespace fmCustomLanNotaFiscalEntEstoque_impl;

std::unique_ptr<TGravacaoNotaLancada> TfrmCustomLanNotaFiscalEnt::CriarGravacao() {
    return std::make_unique<TGravacaoEntradaDaTela>(*this, *FSessao, cdsDados, cdsItens, cdsPgtos, cdsCPCR,
                                                    cdsGerarContas, cdsNotasRef);
}

void TfrmCustomLanNotaFiscalEnt::PreencherGravacao(TGravacaoNotaLancada& G) {
    TfrmCustomLanNotaFiscal::PreencherGravacao(G);
    auto& e = static_cast<TGravacaoNotaEntrada&>(G);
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

void TfrmCustomLanNotaFiscalEnt::DoBaixarEstoque(int NotaId) { GravacaoEntrada().TGravacaoNotaEntrada::DoBaixarEstoque(NotaId); }

void TfrmCustomLanNotaFiscalEnt::AtualizarFCIGTINProdutos() { GravacaoEntrada().AtualizarFCIGTINProdutos(); }

void TfrmCustomLanNotaFiscalEnt::AtualizarNCMProdutos() { GravacaoEntrada().AtualizarNCMProdutos(); }
