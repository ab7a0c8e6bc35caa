// The purchase order of an inbound note: loading its open lines into a new
// note; adding each saved item's quantity to the lines it serves and, after
// the stock step, measuring the note against the order are the headless
// steps of TGravacaoNotaEntrada, in the save transaction.
#include "fmCustomLanNotaFiscalEnt.h"

#include <Forms.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmPedidosCompra.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmissaoComum.h>
#include <uQD_Classes.h>
#include <uQD_Proc.h>
#include <ztDialogs.h>

#include <QLineEdit>
#include <QScopeGuard>

void TfrmCustomLanNotaFiscalEnt::PesquisarPedido() {
    int numero = 0;
    if (!TfrmDlgPesquisaPedidoCompra::Pesquisar(numero)) return;
    edtPedCompra->setText(QString::number(numero).rightJustified(6, u'0'));
}

void TfrmCustomLanNotaFiscalEnt::edtPedCompraExit() {
    const int numero = NumeroPedidoCompra();
    edtPedCompra->setText(QString::number(numero).rightJustified(6, u'0'));
    CarregarPedidoCompra();
}

void TfrmCustomLanNotaFiscalEnt::CarregarPedidoCompra() {
    const int numero = NumeroPedidoCompra();
    if (!NotaNova() || numero == 0 || PedidoCarregadoXML) return;
    TPedidosCompra& pedido = *FPedidoCompra;
    // A refused order leaves the box empty too: the save serves the lines
    // of the order in the box, and they are not this note's.
    auto recusar = [this, &pedido](const QString& Mensagem) {
        pedido.FindByKey(-1);
        edtPedCompra->setText(QStringLiteral("000000"));
        throw uQD_Classes::EValidationError(Mensagem);
    };
    if (!pedido.FindByNumero(numero))
        recusar(Format(QString::fromUtf8("Pedido de compra No.: %.11d não cadastrado."), {numero}));
    const QString status = pedido.GetStatus();
    const char* recusa = status == QStringLiteral("B")   ? "O pedido de compra informado já foi totalmente atendido!"
                         : status == QStringLiteral("C") ? "O pedido de compra informado está cancelado!"
                         : (status == QStringLiteral("A") || status == QStringLiteral("G"))
                             ? "O pedido de compra informado não foi aprovado!"
                             : nullptr;
    if (recusa) recusar(QString::fromUtf8(recusa));
    TClientDataSet& linhas = pedido.Itens();
    auto aberta = [&linhas] {
        return linhas.FieldByName(QStringLiteral("qtde")).AsFloat() -
               linhas.FieldByName(QStringLiteral("quant_atend")).AsFloat();
    };
    bool algumaAberta = false;
    for (linhas.First(); !linhas.Eof() && !algumaAberta; linhas.Next()) algumaAberta = aberta() > 0.0001;
    // An order with nothing left to serve would empty the note and bring
    // nothing: it is refused before the note is touched.
    if (!algumaAberta)
        recusar(Format(QString::fromUtf8("O pedido de compra No.: %.11d não possui itens a atender."), {numero}));
    cdsItens.Cancel();
    cdsItens.DisableControls();
    {
        auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
        while (!cdsItens.IsEmpty()) {
            cdsItens.First();
            cdsItens.Delete();
        }
    }
    try {
        auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
        h("acodfornecedor").SetValue(pedido.GetFornecedor());
        if (!VazioVariante(pedido.GetTransportador())) h("transportador_id").SetValue(pedido.GetTransportador());
        h("frete").SetAsString(pedido.GetTipoFrete());
        h("pedido_id").SetAsInteger(pedido.GetId());
        const bool pedePreco = GetLocalConfig().GetPedePrecoNFEntPC();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            const double quantidade = aberta();
            if (quantidade <= 0.0001) continue;
            auto l = [&linhas](const char* Nome) -> TField& { return linhas.FieldByName(QLatin1String(Nome)); };
            const QString produto = l("produto_id").AsString().trimmed();
            if (!cdsItens.Locate(QStringLiteral("ACODPRODUTO"), produto)) {
                cdsItens.Append();
                cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(produto);
            }
            if (cdsItens.State() == dsBrowse) cdsItens.Edit();
            Currency preco = l("valorunit").AsCurrency();
            if (pedePreco) {
                QString texto = FormatCurr(QStringLiteral("###,###,##0.00"), preco);
                if (PedirTexto(produto + QStringLiteral(" - ") + l("adescricao").AsString().trimmed(),
                               QStringLiteral("Valor Unit.: "), texto))
                    preco = Currency(TextoParaValor(texto, 4));  // the offer's thousands dots are not decimals
            }
            cdsItens.FieldByName(QStringLiteral("NPRECO")).SetAsCurrency(preco);
            cdsItens.FieldByName(QStringLiteral("NQTDE")).SetAsFloat(quantidade);
            cdsItens.FieldByName(QStringLiteral("AUNIDADE")).SetAsString(l("aunidade").AsString());
            cdsItens.FieldByName(QStringLiteral("NPERCDESC")).SetAsFloat(l("desconto").AsFloat());
            cdsItens.FieldByName(QStringLiteral("ASTATUS")).SetAsString(QStringLiteral("E"));
            cdsItens.FieldByName(QStringLiteral("NPERCIPI")).SetAsFloat(l("npercipi").AsFloat());
            cdsItens.Post();
        }
        MessageBox(QStringLiteral("Pedido de compra carregado com sucesso!"), QStringLiteral("Carregar pedido de compra"),
                   MB_OK | MB_ICONINFORMATION);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The user gets the order's number; the cause stays in the log.
        Log(QString::fromUtf8(e.what()));
        throw Exception(Format(QStringLiteral("Ocorreu um erro tentando carregar o pedido de compra No.: %11.d"), {numero}));
    }
}
