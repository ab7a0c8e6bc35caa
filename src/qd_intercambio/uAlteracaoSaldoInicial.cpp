/*
 * Corrects the initial movement of products in a sector, for one product or for every inventory
 * item of a "*.qd" file. Reading goes through the shared connection, while each write run takes a
 * session from NovaSessaoEscrita and ends it with one commit; errors pass through Desfazer and are
 * raised again. Quantities are changed through the product object or the stock strategy, and only
 * the cost is written straight to movestoq. The import gathers refusals item by item and decides
 * about the whole file after the last one.
 */
#include "uAlteracaoSaldoInicial.h"

#include "uQuindoraFileImporter.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <uAppCore.h>
#include <uEstoque.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <cmath>

namespace uAlteracaoSaldoInicial_impl {

// The cost update in AplicarAlteracaoSaldoInicial repeats these four conditions. Keep the two
// alike, or the movement that is read would no longer be the one that is changed.
const QString SqlSaldoInicial = QStringLiteral(
    "select dimplantacao, nqtdemov, preco_custo\r\nfrom movestoq\r\nwhere acodproduto = :acodproduto and "
    "acodempresa = :acodempresa and atipomov = 'I' and setor_id = :setor_id");

// A write session: a row another station holds fails at once.
IConnectionSessionPtr NovaSessaoEscrita() {
    // The transaction is already running when the session is returned, so a caller has only to end
    // it, with Commit or with Desfazer.
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("concurrency\nnowait"));
    sessao->StartTransaction();
    return sessao;
}

// Called from catch blocks, where an Exception leaving this function would take the place of the
// error being handled. Without an active transaction it does nothing.
void Desfazer(IConnectionSession& Sessao) {
    if (!Sessao.GetTransaction().InTransaction()) return;
    try {
        Sessao.Rollback();
    } catch (const Exception&) {
        // The error that brought us here is the one to tell.
    }
}

}  // namespace uAlteracaoSaldoInicial_impl

using namespace uAlteracaoSaldoInicial_impl;

// With no matching movement Linhas stays 0 and the other fields keep their defaults, so look at
// Linhas before using them.
TSaldoInicialSetor LerSaldoInicialSetor(const QString& Produto, int Setor) {
    TSaldoInicialSetor saldo;
    Connection->Ler([&](IConnectionSession& Sessao) {
        TIBSQL q;
        q.SetDatabase(&Sessao.GetDatabase());
        q.SetTransaction(&Sessao.GetTransaction());
        q.SQL().SetText(SqlSaldoInicial);
        q.ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q.ParamByName(QStringLiteral("setor_id")).SetAsInteger(Setor);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // Further rows are counted but not read: with three rows Linhas ends at 3 and the
            // values are those of the first row fetched. The query has no order by, so do not rely
            // on which row that is.
            if (++saldo.Linhas > 1) continue;
            saldo.Data = q.FieldByName(QStringLiteral("dimplantacao")).AsDateTime();
            saldo.Quantidade = q.FieldByName(QStringLiteral("nqtdemov")).AsFloat();
            saldo.PrecoCusto = q.FieldByName(QStringLiteral("preco_custo")).AsCurrency();
        }
    });
    return saldo;
}

void ValidarAlteracaoSaldoInicial(const TAlteracaoSaldoInicial& Alteracao) {
    // Only types 0 and 2 carry a cost. The limit lies a little above zero: 0.0005 is refused like
    // 0 or a negative cost, while 0.002 passes.
    const bool custo = Alteracao.Tipo == tasPrecoCusto || Alteracao.Tipo == tasCustoEQuantidade;
    if (custo && Alteracao.NovoCusto.ToDouble() <= 0.001)
        throw uAppCore::EValidationError(
            QStringLiteral("O preço de custo não pode ser 0(zero). Informe um valor válido e tente novamente"));
}

void AplicarAlteracaoSaldoInicial(const TAlteracaoSaldoInicial& Alteracao) {
    // Checked before the session exists, so a refused cost does not open a transaction.
    ValidarAlteracaoSaldoInicial(Alteracao);
    IConnectionSessionPtr sessao = NovaSessaoEscrita();
    try {
        // Built on this session's context, so that the stock change and the cost update below end
        // with the same commit.
        TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
        if (!produtos.FindByKey(Alteracao.Produto))
            throw uAppCore::ERecNotFoundError(QStringLiteral("Produto não encontrado"));
        // This choice and the cost test below are independent: type 2 goes through both, type 1
        // only changes the initial quantity, type 3 only the current stock, and type 0 skips
        // straight to the cost.
        if (Alteracao.Tipo == tasQuantidade || Alteracao.Tipo == tasCustoEQuantidade)
            produtos.AlterarSaldoInicial(Alteracao.Setor, Alteracao.NovoSaldo);
        else if (Alteracao.Tipo == tasQtdeContada)
            produtos.AlterarEstoqueAtual(Alteracao.Setor, Alteracao.NovoSaldo);
        if (Alteracao.Tipo == tasPrecoCusto || Alteracao.Tipo == tasCustoEQuantidade) {
            TIBSQL q;
            q.SetDatabase(&sessao->GetDatabase());
            q.SetTransaction(&sessao->GetTransaction());
            q.SQL().SetText(QStringLiteral("update movestoq set\r\n  preco_custo = :preco_custo\r\nwhere acodproduto = "
                                           ":acodproduto and acodempresa = :acodempresa and atipomov = 'I' and "
                                           "setor_id = :setor_id"));
            q.ParamByName(QStringLiteral("preco_custo")).SetAsCurrency(Alteracao.NovoCusto);
            q.ParamByName(QStringLiteral("acodproduto")).SetAsString(Alteracao.Produto);
            q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            q.ParamByName(QStringLiteral("setor_id")).SetAsInteger(Alteracao.Setor);
            q.ExecQuery();
        }
        sessao->Commit();
    } catch (...) {
        Desfazer(*sessao);
        throw;
    }
}

void TAlteracaoSaldoIniImportStrategy::Import(IFileImporter& Importador) {
    auto* qd = dynamic_cast<IQuindoraFileImporter*>(&Importador);
    if (!qd) throw EArgumentoInvalido(QStringLiteral("The importer does not read \"*.qd\" files"));
    // Results are reset only after the importer was accepted; a wrong importer leaves those of the
    // previous run in place.
    FRejeitados.clear();
    FAlterados = 0;
    FCancelado = false;
    QElapsedTimer relogio;
    relogio.start();
    // The guard runs on every way out, so the time is logged for a cancelled or failed import as
    // well.
    const auto tempo = qScopeGuard([&relogio] {
        GetLogger()->Info(Format(QStringLiteral("Tempo consumido pela importação: %d milissegundos"),
                                 {int(relogio.elapsed())}));
    });
    const QString empresa = CodigoEmpresaAtual();
    IConnectionSessionPtr sessao = NovaSessaoEscrita();
    try {
        // The products object's own choice: the setting says whether fiscal and
        // physical stock go apart, not whether there is a stock at all.
        IEstoquePtr estoque = TEstoqueFactory::CriarEstrategia(&sessao->GetDatabase(), &sessao->GetTransaction(),
                                                               true, true, Config->GetPermiteEmissaoRomaneio());
        TImportableItemList& inventarios = qd->GetInventarios();
        // FCancelado is tested here because the break further down leaves only the item loop.
        for (int i = 0; i < inventarios.Count() && !FCancelado; ++i) {
            auto inv = std::dynamic_pointer_cast<ArquivoQD::TRegistroINV>(inventarios.GetItem(i));
            const int setor = VarToInt(inv->Valor(QStringLiteral("setor_id")));
            TImportableItemList& itens = inv->GetItens();
            for (int j = 0; j < itens.Count(); ++j) {
                auto iiv = std::dynamic_pointer_cast<ArquivoQD::TRegistroIIV>(itens.GetItem(j));
                const QString produto = iiv->Texto(QStringLiteral("acodproduto"));
                bool cancelar = false;
                if (OnProgresso) OnProgresso(Format(QStringLiteral("Importando produto \"%s\""), {produto}), cancelar);
                // A request to stop counts only when ConfirmarCancelamento is assigned and answers
                // true. Otherwise the product just announced is processed as usual.
                if (cancelar && ConfirmarCancelamento && ConfirmarCancelamento()) {
                    FCancelado = true;
                    break;
                }
                // Each product apart: one refused must not hide the others'
                // reasons, and the file is still undone as a whole below.
                try {
                    estoque->AlterarSaldoInicial(produto, empresa, VarToFloat(iiv->Valor(QStringLiteral("quant"))),
                                                 true, setor);
                    ++FAlterados;
                } catch (const Exception& E) {
                    const QString linha =
                        Format(QStringLiteral("Produto \"%s\" rejeitado: %s"), {produto, E.Message()});
                    GetLogger()->Warn(linha);
                    FRejeitados << linha;
                }
            }
            // Events are handled once per inventory, not per product, and while the write
            // transaction is still open.
            QCoreApplication::processEvents();
        }
        // Tested before the refusals, so a run cancelled after some products were refused ends
        // without an exception. FRejeitados still holds those refusals.
        if (FCancelado) {
            FAlterados = 0;
            Desfazer(*sessao);
            return;
        }
        // Thrown inside the try on purpose: the catch below zeroes the count and rolls back. With
        // ten items and one refused, FAlterados reaches 9, then goes back to 0, and FRejeitados
        // keeps its one line.
        if (!FRejeitados.isEmpty())
            throw uAppCore::EValidationError(
                QStringLiteral("Arquivo com erros. Verifique o arquivo de log para mais detalhes"));
        sessao->Commit();
    } catch (...) {
        FAlterados = 0;
        Desfazer(*sessao);
        throw;
    }
}
