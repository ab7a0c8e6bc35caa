// The product statistics dialog's figures on a store with --products goods
// (default 200) sold every day for three years and bought every week, each
// with its stock movements, price changes and orders: the nine background
// tasks the dialog starts, all at once on a runner of their own as the dialog
// runs them, until every figure is in, against the same nine tasks run one
// after another on one thread. Both sides' answers (every JSON figure and
// every history row) are compared. Target: every figure in within the time of
// the slowest query plus the attachments, well under the queries one after
// another.
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fbapi.h>
#include <DBClient.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uEstatisticasTasks.h>
#include <uVarConst.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench_estatisticas_produto_impl {

namespace fbc = ClienteFirebird;

double Segundos(const QElapsedTimer& T) { return double(T.nsecsElapsed()) / 1e9; }

const QString Produto = QStringLiteral("100001");

// Note types, then per product: a daily sale and a weekly purchase for three
// years, each with its stock movement, an initial stock before them, a price
// change a month, an open purchase order.
void Povoar(const QString& Banco, int Produtos) {
    QStringList comandos;
    comandos << QStringLiteral("insert into tipos_nota (id, adescricao, atipo) values (1, 'VENDA', '01')");
    comandos << QStringLiteral("insert into tipos_nota (id, adescricao, atipo) values (2, 'COMPRA', '02')");
    comandos << QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (1, 'FORNECEDOR')");
    comandos << QStringLiteral(R"(execute block as
declare p integer = 1;
declare d integer;
declare nota integer = 0;
declare codigo varchar(14);
declare dia timestamp;
begin
  while (p <= %1) do
  begin
    codigo = 100000 + p;
    insert into produtos (id, acodempresa, acodproduto, adescricao, aunidade, nprecovenda, nprecocompra)
    values (10000 + :p, '1', :codigo, 'PRODUTO ' || :p, 'UN', 20, 10);
    insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, setor_id)
    values (dateadd(-1100 day to current_timestamp), '1', :codigo, 500, 'I', 1);
    d = 1095;
    while (d >= 0) do
    begin
      dia = dateadd(-d day to current_timestamp);
      nota = nota + 1;
      insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, documento, dvenda, acodcliente, anomecliente, fin_nfe)
      values (:nota, '1', 'S', 1, 'E', :nota, :dia, 1, 'CLIENTE', '1');
      insert into notas_items (id, nota_id, acodempresa, acodproduto, astatus, nqtde, npreco, nunid_trans, vr_liq)
      values (:nota, :nota, '1', :codigo, 'E', 1 + mod(:d, 3), 20, 1, 20 * (1 + mod(:d, 3)));
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, setor_id)
      values (:dia, '1', :codigo, -(1 + mod(:d, 3)), 'S', 1);
      if (mod(:d, 7) = 0) then
      begin
        nota = nota + 1;
        insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, documento, dentsaid, acodfornecedor, fin_nfe)
        values (:nota, '1', 'E', 2, 'E', :nota, :dia, 1, '1');
        insert into notas_items (id, nota_id, acodempresa, acodproduto, astatus, nqtde, npreco, npercdesc, nvaloripi,
                                 vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, nunid_trans, vr_liq)
        values (:nota, :nota, '1', :codigo, 'E', 14, 10, 0, 0, 0, 0, 0, 0, 1, 140);
        insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, setor_id)
        values (:dia, '1', :codigo, 14, 'E', 1);
      end
      if (mod(:d, 30) = 0) then
        insert into produtos_hist_precos (produto_id, data, nprecovenda, nprecocompra)
        values (10000 + :p, :dia, 20 + :d / 100, 10 + :d / 200);
      d = d - 1;
    end
    insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao, acodfornecedor)
    values (:p, :p, 'C', 'P', '1', current_timestamp, 1);
    insert into itemspedido (pedido_id, produto_id, qtde, status, acodempresa, nunid_trans)
    values (:p, :codigo, 30, 'E', '1', 1);
    p = p + 1;
  end
end)")
                    .arg(Produtos);
    BancoBench::Executar(Banco, comandos);
}

using TCriar = std::function<TCustomTask*()>;

// The dialog's nine tasks, in the order it starts them.
std::vector<TCriar> Tarefas() {
    const QString e = QStringLiteral("1");
    return {[=] { return new TCarregarMediaVendasTask(e, Produto); },
            [=] { return new TCarregarDadosUltPedCompraTask(e, Produto); },
            [=] { return new TCarregarDadosUltPedVendaTask(e, Produto); },
            [=] { return new TCarregarGraficoMovEstoqueTask(e, Produto); },
            [=] { return new TCarregarGraficoComprasVendasTask(e, Produto); },
            [=] { return new TCarregarGraficoHistPrecosTask(e, Produto); },
            [=] { return new TCarregarMediaComprasTask(e, Produto); },
            [=] { return new TCarregarHistVendasTask(e, Produto); },
            [=] { return new TCarregarHistComprasTask(e, Produto); }};
}

// One task's answer as text: its JSON, or its packet's rows.
QByteArray Resposta(const TCustomTask& T) {
    if (T.Result().isValid()) {
        TClientDataSet cds;
        cds.SetData(T.Result());
        QByteArray texto;
        for (cds.First(); !cds.Eof(); cds.Next()) {
            for (int i = 0; i < cds.Fields().Count(); ++i) texto += cds.Fields()[i].AsString().toUtf8() + '|';
            texto += '\n';
        }
        return texto;
    }
    const QJsonArray a = T.ResultJsonArray();
    return a.isEmpty() ? QJsonDocument(T.ResultJson()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(a).toJson(QJsonDocument::Compact);
}

Comparacao::TRodada Juntas() {
    std::vector<QByteArray> respostas(9);
    QElapsedTimer t;
    t.start();
    {
        TBackgroundTaskRunner runner;
        QList<TCustomTask*> tarefas;
        int i = 0;
        for (const TCriar& criar : Tarefas()) {
            TCustomTask* tarefa = criar();
            tarefa->SetOnDone(nullptr, [&respostas, i](TCustomTask& T) { respostas[size_t(i)] = Resposta(T); });
            tarefas << tarefa;
            ++i;
        }
        runner.RunAll(tarefas, true);
        runner.WaitAll();
    }
    const double s = Segundos(t);
    QByteArray tudo;
    for (const QByteArray& r : respostas) tudo += r + '\n';
    return {s, Comparacao::Resumo(tudo)};
}

Comparacao::TRodada UmaAposOutra() {
    QByteArray tudo;
    QElapsedTimer t;
    t.start();
    for (const TCriar& criar : Tarefas()) {
        std::unique_ptr<TCustomTask> tarefa(criar());
        tarefa->Execute();
        tudo += Resposta(*tarefa) + '\n';
    }
    return {Segundos(t), Comparacao::Resumo(tudo)};
}

}  // namespace bench_estatisticas_produto_impl

int main(int argc, char** argv) {
    using namespace bench_estatisticas_produto_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int produtos = int(Comparacao::Argumento(args, "--products", 200));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 7));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("estatisticas.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, produtos);

    TEmpresaAtualCopia empresa({QStringLiteral("1"), QStringLiteral("SP"), 2, 1});
    FonteEmpresaAtual = &empresa;
    auto conexao = TConnection::CriarConexao(banco, QStringLiteral("QUINDORA"), QString());
    Connection = conexao.get();
    RegistrarServicosDados();
    InicializarVarConst();

    std::printf("products: %d, each sold daily and bought weekly for three years\n\n", produtos);
    const bool ok = Comparacao::Comparar("statistics figures: the dialog's tasks at once against one after another",
                                         {"at once", [] { return Juntas(); }},
                                         {"one by one", [] { return UmaAposOutra(); }}, rodadas,
                                         "target > 1: every figure in sooner than the queries one after another");

    FinalizarVarConst();
    LiberarServicosDados();
    Connection = nullptr;
    conexao.reset();
    FonteEmpresaAtual = nullptr;
    return ok ? 0 : 1;
}
