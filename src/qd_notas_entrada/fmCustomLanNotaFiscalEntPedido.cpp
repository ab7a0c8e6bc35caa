// The purchase order of an inbound note: loading its open lines into a new
// note, adding each saved item's quantity to the lines it serves, and, after
// the stock step, measuring the note against the order to close it as fully
// or partly served (asking, or asking for an authorisation, when they
// differ), or applying the company's rule on purchases without an order.
// Everything runs in the save transaction: a refusal rolls the note back.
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
#include <fmDlgAutorizacao.h>
#include <fmDlgItensIncosistenteNFePedCompra.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmissaoComum.h>
#include <uQD_Classes.h>
#include <uQD_Proc.h>
#include <ztDialogs.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>

#include <cmath>

namespace fmCustomLanNotaFiscalEntPedido_impl {

// The same code is checked for the logged-in user and, failing that, for whoever gives credentials
// in the authorisation dialog.
const char* const PermissaoBaixaInconsistente = "BX_PED_COMP_INC";

// The order's lines with the note's quantity of each product in base units
// and its net value per base unit. A product whose quantities sum to zero
// has no unit value: it compares as 0 instead of dividing by nothing.
const char* const SqlComparacao =
    "with ni as ( \n"
    "  select n.id, n.pedido_id, ni.acodproduto, sum(ni.vr_liq) / nullif(sum(ni.nqtde * ni.nunid_trans), 0) vr_unit, "
    "sum(ni.nqtde * ni.nunid_trans) nqtde \n"
    "  from notas n inner join notas_items ni on (n.id = ni.nota_id) \n"
    "  where n.id = :nota_id\n"
    "  group by 1, 2, 3 \n"
    "), ped as ( \n"
    "  select p.id, ip.item_id, ip.produto_id acodproduto, ip.qtde, ip.quant_atend, valorunit \n"
    "  from pedidos p \n"
    "    left join itemspedido ip on (p.id = ip.pedido_id) \n"
    "  where p.id = :pedido_id\n"
    ") \n"
    "select p.acodproduto, prd.areferencia, prd.adescricao, prd.aunidade, p.qtde quant_ped, p.quant_atend "
    "quant_atend_ped, p.valorunit vr_unit_ped, coalesce(ni.nqtde, 0) quant_nf, coalesce(ni.vr_unit, 0) vr_unit_nf \n"
    "from \n"
    " ped p \n"
    " left join ni on (ni.acodproduto = p.acodproduto) \n"
    " inner join produtos prd on (p.acodproduto = prd.acodproduto) ";

}  // namespace fmCustomLanNotaFiscalEntPedido_impl

using namespace fmCustomLanNotaFiscalEntPedido_impl;

// Puts the chosen number in the box, padded to six digits: 42 becomes 000042. Nothing is loaded
// here; that is done by CarregarPedidoCompra, which edtPedCompraExit calls.
void TfrmCustomLanNotaFiscalEnt::PesquisarPedido() {
    int numero = 0;
    if (!TfrmDlgPesquisaPedidoCompra::Pesquisar(numero)) return;
    edtPedCompra->setText(QString::number(numero).rightJustified(6, u'0'));
}

// Rewrites whatever was typed as the number read from it, then tries to load that order. A number
// of 0 shows as 000000 and loads nothing.
void TfrmCustomLanNotaFiscalEnt::edtPedCompraExit() {
    const int numero = NumeroPedidoCompra();
    edtPedCompra->setText(QString::number(numero).rightJustified(6, u'0'));
    CarregarPedidoCompra();
}

// Replaces the items of a new note with the open lines of the order in the box. All refusals come
// before the first change to the note, so a refused order leaves the items already typed as they
// were. It does nothing for a note already stored, for number 0, or when PedidoCarregadoXML is
// set.
void TfrmCustomLanNotaFiscalEnt::CarregarPedidoCompra() {
    const int numero = NumeroPedidoCompra();
    if (!NotaNova() || numero == 0 || PedidoCarregadoXML) return;
    TPedidosCompra& pedido = *FPedidoCompra;
    // A refused order leaves the box empty too: the save serves the lines
    // of the order in the box, and they are not this note's.
    auto recusar = [this, &pedido](const QString& Mensagem) {
        // Moves the order object off the refused order. ConferirPedidoCompra decides by
        // FPedidoCompra->IsEmpty(), so an order left loaded here would be compared and closed by
        // the save.
        pedido.FindByKey(-1);
        edtPedCompra->setText(QStringLiteral("000000"));
        throw uQD_Classes::EValidationError(Mensagem);
    };
    // recusar always throws, so the code below it can rely on an order having been found.
    if (!pedido.FindByNumero(numero))
        recusar(Format(QString::fromUtf8("Pedido de compra No.: %.11d não cadastrado."), {numero}));
    const QString status = pedido.GetStatus();
    // B, C, A and G each end in a refusal; any other status leaves the pointer null and the
    // loading goes on.
    const char* recusa = status == QStringLiteral("B")   ? "O pedido de compra informado já foi totalmente atendido!"
                         : status == QStringLiteral("C") ? "O pedido de compra informado está cancelado!"
                         : (status == QStringLiteral("A") || status == QStringLiteral("G"))
                             ? "O pedido de compra informado não foi aprovado!"
                             : nullptr;
    if (recusa) recusar(QString::fromUtf8(recusa));
    TClientDataSet& linhas = pedido.Itens();
    // Reads the row the cursor is on, so its result changes as linhas moves. A line of 10 with 4
    // already served has 6 open.
    auto aberta = [&linhas] {
        return linhas.FieldByName(QStringLiteral("qtde")).AsFloat() -
               linhas.FieldByName(QStringLiteral("quant_atend")).AsFloat();
    };
    bool algumaAberta = false;
    // Stops at the first line with something open. The tolerance keeps a floating-point remainder
    // such as 0.00001 from counting as goods still to come.
    for (linhas.First(); !linhas.Eof() && !algumaAberta; linhas.Next()) algumaAberta = aberta() > 0.0001;
    // An order with nothing left to serve would empty the note and bring
    // nothing: it is refused before the note is touched.
    if (!algumaAberta)
        recusar(Format(QString::fromUtf8("O pedido de compra No.: %.11d não possui itens a atender."), {numero}));
    // Drops an item still being typed, so that the deletions below start from a dataset with no
    // pending edit.
    cdsItens.Cancel();
    cdsItens.DisableControls();
    {
        // Turns the controls back on even when a deletion throws; otherwise the grid would stay
        // frozen.
        auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
        while (!cdsItens.IsEmpty()) {
            cdsItens.First();
            cdsItens.Delete();
        }
    }
    try {
        auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
        h("acodfornecedor").SetValue(pedido.GetFornecedor());
        // An order without a carrier leaves the one already on the note, instead of blanking it.
        if (!VazioVariante(pedido.GetTransportador())) h("transportador_id").SetValue(pedido.GetTransportador());
        h("frete").SetAsString(pedido.GetTipoFrete());
        // Stores the order's internal id, not the number shown in the box; the two are separate
        // values.
        h("pedido_id").SetAsInteger(pedido.GetId());
        const bool pedePreco = GetLocalConfig().GetPedePrecoNFEntPC();
        // The check for open lines left the cursor wherever it stopped, so the walk has to start
        // again from the first line.
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            const double quantidade = aberta();
            // Lines already served in full bring no item: with 10 ordered and 10 served the open
            // quantity is 0 and the line is passed over.
            if (quantidade <= 0.0001) continue;
            auto l = [&linhas](const char* Nome) -> TField& { return linhas.FieldByName(QLatin1String(Nome)); };
            const QString produto = l("produto_id").AsString().trimmed();
            if (!cdsItens.Locate(QStringLiteral("ACODPRODUTO"), produto)) {
                cdsItens.Append();
                cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(produto);
            }
            // A row just appended is already in insert state. One found by Locate is in browse
            // state and must be put into edit before its fields can be written.
            if (cdsItens.State() == dsBrowse) cdsItens.Edit();
            Currency preco = l("valorunit").AsCurrency();
            if (pedePreco) {
                QString texto = FormatCurr(QStringLiteral("###,###,##0.00"), preco);
                // When the prompt returns false, preco keeps the order's price and the line is
                // still loaded.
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
        // EAbort is the VCL's silent exception. It must pass unchanged, since the handler below
        // would turn a quiet cancellation into an error message.
        throw;
    } catch (const std::exception& e) {
        // The user gets the order's number; the cause stays in the log.
        Log(QString::fromUtf8(e.what()));
        throw Exception(Format(QStringLiteral("Ocorreu um erro tentando carregar o pedido de compra No.: %11.d"), {numero}));
    }
}

// Adds one item's quantity to what the order has already been served. DoBaixarEstoque calls it for
// each item, right after the stock entry, with the quantity in base units: 5 boxes with a factor
// of 12 arrive here as 60. Number 0 means that the note has no order, and nothing is done.
void TfrmCustomLanNotaFiscalEnt::BaixaItemPed(int NumeroPedido, const QString& Produto, double Quantidade) {
    if (NumeroPedido == 0) return;
    Log(QStringLiteral("Dando baixa no pedido de compra..."));
    IConsultaPtr p = ComandoNaSessao(*FSessao, QStringLiteral("select p.id from pedidos p where p.numero = :numero and "
                                                               "p.tipo = 'C' "));
    p->Params().ParamByName(QStringLiteral("numero")).SetAsInteger(NumeroPedido);
    p->Open();
    // An unknown number leaves the id null. In SQL a comparison with null matches no row, so the
    // update below touches nothing and the code goes on to the warning.
    const QVariant pedidoId = p->IsEmpty() ? QVariant() : p->GetFieldValue(QStringLiteral("id"));
    IConsultaPtr u = ComandoNaSessao(*FSessao, QStringLiteral("/* TfrmLanNotasFiscaisEnt.BaixaItemPed() */\n"
                                                               "update itemspedido i set i.quant_atend = i.quant_atend + "
                                                               ":quant \n"
                                                               "where i.pedido_id = :pedido_id\n"
                                                               " and i.produto_id = :acodproduto"));
    u->Params().ParamByName(QStringLiteral("quant")).SetAsFloat(Quantidade);
    u->Params().ParamByName(QStringLiteral("pedido_id")).SetValue(pedidoId);
    u->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    u->Execute();
    // The count of changed rows is the test of whether the product is on the order; no separate
    // query is made for it.
    if (u->RowsAffected() > 0) {
        Log(QStringLiteral("Baixa no pedido de compra realizado com sucesso"));
        return;
    }
    IConsultaPtr prd = ComandoNaSessao(*FSessao, QStringLiteral("select acodproduto, adescricao, areferencia from "
                                                                 "produtos where acodproduto = :acodproduto"));
    prd->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    prd->Open();
    // Returns without asking when the product is not registered. DoBaixarEstoque has already
    // refused such a product through LocalizarAtivo before it gets here.
    if (prd->IsEmpty()) return;
    // The user may accept a product that the order lacks; the item then enters stock with no order
    // line changed. Any answer but yes throws, which also ends the item loop in DoBaixarEstoque.
    if (MessageBox(Format(QString::fromUtf8("Aviso: Produto: %s-%s da NF-e não consta no pedido de compra informado.\r\n"
                                            "Caso continue, o status do pedido de compra não será devidamente "
                                            "atualizado.\r\nDeseja continuar mesmo assim?"),
                          {Produto, prd->GetFieldValue(QStringLiteral("adescricao")).toString().trimmed()}),
                   QStringLiteral("Atualizar pedido de compra"), MB_YESNO | MB_ICONWARNING) != IDYES)
        throw EOperacaoInvalida(QString::fromUtf8("Operação cancelada pelo usuário"));
}

// ---------------------------------------------------------------------------------------------------------------
// Settlement.
void TfrmCustomLanNotaFiscalEnt::ConferirPedidoCompra(int NotaId) {
    // Decides by the order object rather than by the number in the box, which is why a refused
    // order has to be cleared from both.
    if (FPedidoCompra->IsEmpty())
        ConferirSemPedido();
    else
        BaixarPedidoComparado(NotaId);
    // The product updates come last because they ask questions and write log entries in a
    // transaction of their own. Run earlier, those entries would outlive a settlement that is then
    // refused.
    AtualizarFCIGTINProdutos();
    AtualizarNCMProdutos();
}

// With the permission set in the configuration, a note of any type may go on without an order once
// the user confirms. Without it, or with no Config at all, type 02 is refused and the other types
// pass without a question.
void TfrmCustomLanNotaFiscalEnt::ConferirSemPedido() {
    if (Config && Config->GetPermLanNFSemPedComp()) {
        // The second button is the default, so pressing Enter by reflex answers no and stops the
        // save.
        if (MessageBox(QString::fromUtf8("Atenção! O pedido de compra não foi informado. Deseja continuar mesmo assim?"),
                       QString::fromUtf8("Lançamento de NF de entrada"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) !=
            IDYES)
            throw uQD_Classes::EValidationError(QString::fromUtf8("Operação cancelada pelo usuário"));
        // Uses the save's own transaction, so the entry does not remain if a later step fails and
        // the note is rolled back.
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8("Lançamento de NF-Entrada sem pedido de compra efetuado por permissão via "
                                     "configuração do sistema. Pedido de Compra No.: %s, Fornecedor: %.6d-%s por "
                                     "%.3d-%s."),
                   {GetNumero(), cdsDados.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(),
                    cdsDados.FieldByName(QStringLiteral("anomecliente")).AsString().trimmed(), CodigoUsuario(),
                    NomeUsuario()}),
            8, FSessao->GetTransaction());
        return;
    }
    if (ATipo() == QStringLiteral("02"))
        throw uQD_Classes::EValidationError(QStringLiteral("Informe o pedido de compra e tente novamente"));
}

// Returns an object whose "produtos" array holds just the lines that differ; an empty array means
// that note and order agree. DiferencaQuantidade tells the caller whether a quantity is involved
// or prices alone. The note's side is summed per product: 2 boxes of 12 with a net value of 240
// compare as 24 units at 10 each. The query starts from the order's lines, so a product found only
// on the note does not show up here; BaixaItemPed has already asked about it.
QJsonObject TfrmCustomLanNotaFiscalEnt::CompararPedido(int NotaId, bool& DiferencaQuantidade) {
    DiferencaQuantidade = false;
    IConsultaPtr q = ComandoNaSessao(*FSessao, QString::fromLatin1(SqlComparacao));
    q->Params().ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->Params().ParamByName(QStringLiteral("pedido_id")).SetAsInteger(FPedidoCompra->GetId());
    q->Open();
    QJsonArray produtos;
    TCursorGuard ampulheta(crHourGlass);
    for (; !q->Eof(); q->Next()) {
        auto n = [&q](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).AsFloat(); };
        auto t = [&q](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
        // A line that the note does not bring has a quantity of 0, so it differs here whenever
        // something was ordered.
        const bool quantidade = std::fabs(n("quant_ped") - n("quant_nf")) > 0.0001;
        // The note's unit price is a quotient and rarely matches to the last digit: 100 / 3
        // against an order price of 33.3333 differs by about 0.00003 and counts as equal, while
        // 5.20 against 5.00 does not.
        const bool valor = std::fabs(n("vr_unit_ped") - n("vr_unit_nf")) > 0.001;
        if (!quantidade && !valor) continue;
        // Once set by a line, the flag stays set, whatever the later lines show.
        DiferencaQuantidade = DiferencaQuantidade || quantidade;
        produtos.append(QJsonObject{{QStringLiteral("acodproduto"), t("acodproduto")},
                                    {QStringLiteral("areferencia"), t("areferencia")},
                                    {QStringLiteral("adescricao"), t("adescricao")},
                                    {QStringLiteral("aunidade"), t("aunidade")},
                                    {QStringLiteral("quant_ped"), n("quant_ped")},
                                    {QStringLiteral("vr_unit_ped"), n("vr_unit_ped")},
                                    {QStringLiteral("quant_nf"), n("quant_nf")},
                                    {QStringLiteral("vr_unit_nf"), n("vr_unit_nf")}});
    }
    return QJsonObject{{QStringLiteral("produtos"), produtos}};
}

// Closes the order after comparing it with the saved note. Differences must pass two gates in
// turn, the user's acceptance of the list and then the permission; each throws when refused,
// before the order's status is touched. The log entry is written after the closing.
void TfrmCustomLanNotaFiscalEnt::BaixarPedidoComparado(int NotaId) {
    TPedidosCompra& pedido = *FPedidoCompra;
    const int pedidoId = pedido.GetId();
    const TDBContext ctx = FSessao->Contexto();
    bool diferencaQuantidade = false;
    const QJsonObject diferencas = CompararPedido(NotaId, diferencaQuantidade);
    // Full agreement closes the order with no dialog, no permission check and no log entry here.
    if (diferencas.value(QStringLiteral("produtos")).toArray().isEmpty()) {
        TPedidosCompra::BaixarAtendidoTotalmente(pedidoId, CodigoUsuario(), ctx);
        return;
    }
    if (!TfrmDlgItensIncosistenteNFePedCompra::Exibir(&diferencas))
        throw ESecurityError(QString::fromUtf8("Baixa de pedido de compra com inconsistências cancelada pelo usuário"));
    const QString permissao = QString::fromLatin1(PermissaoBaixaInconsistente);
    QString autorizacao;
    // With nobody logged in the permission counts as missing, so another person's credentials are
    // required.
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(permissao)) {
        int autorizador = 0;
        QString nome;
        if (!TfrmDlgAutorizacao::Autorizar(permissao, autorizador,
                                           QString::fromUtf8("Você não tem permissão para baixar pedidos de compra com "
                                                             "incosistências.\r\nPara continuar, digite as credenciais "
                                                             "de quem tenha."),
                                           nome))
            throw ESecurityError(QString::fromUtf8("Baixa de pedido de compra com inconsistências não autorizada"));
        // This text always contains at least the code and a dash, so further down an empty
        // autorizacao can only mean that the user held the permission.
        autorizacao = Format(QStringLiteral("%.3d-%s"), {autorizador, nome.trimmed()});
    }
    // A difference in price alone still closes the order as fully served: 10 ordered and 10
    // received at 5.20 instead of 5.00 goes to the second branch, while 8 received out of 10 goes
    // to the first.
    if (diferencaQuantidade)
        TPedidosCompra::BaixarAtendidoParcialmente(pedidoId, CodigoUsuario(), ctx);
    else
        TPedidosCompra::BaixarAtendidoTotalmente(pedidoId, CodigoUsuario(), ctx);
    const QString nota = GetNumero();
    const int fornecedor = cdsDados.FieldByName(QStringLiteral("acodfornecedor")).AsInteger();
    const QString nomeFornecedor = cdsDados.FieldByName(QStringLiteral("anomecliente")).AsString().trimmed();
    // The wording records who answered for the difference: the user alone, or the authoriser's
    // code and name together with the user who made the entry.
    const QString texto =
        autorizacao.isEmpty()
            ? Format(QString::fromUtf8("Usuário com permissão para baixar pedido de compra %.11d com inconsistência por "
                                       "lançamento de NF-e. No.: %s, Fornecedor: %.6d-%s por %.3d-%s."),
                     {pedido.GetNumero(), nota, fornecedor, nomeFornecedor, CodigoUsuario(), NomeUsuario()})
            : Format(QString::fromUtf8("Autorizado baixa de pedido de compra %.11d com inconsistência (%s) por "
                                       "lançamento de NF-e. No.: %s, Fornecedor: %.6d-%s por %.3d-%s."),
                     {pedido.GetNumero(), autorizacao, nota, fornecedor, nomeFornecedor, CodigoUsuario(),
                      NomeUsuario()});
    GravarLogSistemaNaTransacao(texto, 8, FSessao->GetTransaction());
}
