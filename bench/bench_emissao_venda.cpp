// The NF-e sale screen (TfrmEmiNFeSaiVenda, offscreen) on an order of 200
// lines (--lines), against the fake SEFAZ, two measures a round:
//
// - load: the order's number typed on the screen until its lines, taxes and
//   totals are there (the order's checks, the lines copied, the tax engine);
// - save: the screen's "Gravar" whole (checks, number, header, lines and
//   digests, payments, stock out of the order's reservation, history, the
//   order invoiced under its lock, its titles and payments linked, the
//   commission, the NF-e signed, sent and its authorisation stored, commit),
//   with the web service calls timed apart through a timing client; the
//   local share is the save's time less theirs, in wall time and in the
//   thread's CPU, and the transactions the save started are counted from the
//   database's own counter.
//
// The DANFE and the e-mail after the commit are left out (their programs are
// not the screen's work). Every round's note must come back authorised with
// all its lines and its order invoiced. No reference side: the figures are
// the screen's local share for one order.
#include "EnvioCronometrado.h"
#include "EstacaoEmissao.h"

#include "EmissaoSaiTeste.h"

#include <SysUtils.h>
#include <dmConfig.h>
#include <dmSequencias.h>
#include <fmEmiNFeSaiVenda.h>
#include <uNFeProxy.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace bench_emissao_venda_impl {

using namespace EnvioCronometrado;

// The sale screen without the DANFE and the e-mail after the commit.
class TfrmBenchVenda : public TfrmEmiNFeSaiVenda {
public:
    using TfrmEmiNFeSaiVenda::TfrmEmiNFeSaiVenda;

protected:
    void DoProcessoConcluido(int NotaId) override { TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(NotaId); }
};

// The emission tests' database with Linhas products in stock and reserved
// for the orders, a seller at 2 % and the station on the fake SEFAZ.
class TBanco : public TEstacaoEmissao<TEmissaoSaiTeste> {
public:
    explicit TBanco(int Linhas)
        : TEstacaoEmissao("[Estacao]\r\nID=1\r\n[Dispositivos]\r\nUsarCodBarras=0\r\n"), FLinhas(Linhas) {
        Parametro(QStringLiteral("registrar_comissoes = 'T', serie_nfe = 1, ambiente = 2"));
        VendedorComConta(10, 2);
        Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, tabela, aliq_nac_fed, "
                                "aliq_imp_fed, aliq_est, aliq_mun) values (1, 1, '73181500', '0', 10, 12, 18, 0)"));
        for (int n = 1; n <= FLinhas; ++n) {
            const QString codigo = Produto(n);
            NovoProduto(codigo, {{QStringLiteral("adescricao"), QStringLiteral("PECA %1").arg(n)},
                                 {QStringLiteral("class_fiscal"), QStringLiteral("73181500")},
                                 {QStringLiteral("asituacaotrib"), QStringLiteral("000")},
                                 {QStringLiteral("nicmsvenda"), 18},
                                 {QStringLiteral("aunidade"), QStringLiteral("UN")}});
            DefinirEstoque(codigo, 1, 1e6);
            // Counted last month: the movements post against the count.
            Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto, atipomov, setor_id, dimplantacao, "
                                    "nqtdemov, estoqueatual, data_hora) values ('1', :p, 'I', 1, current_date - 30, "
                                    "1000000, 1000000, current_timestamp - 30)"),
                     {{QStringLiteral("p"), codigo}});
        }
    }
    ~TBanco() override { delete FTela; }
    void TestBody() override {}

    static QString Produto(int N) { return QStringLiteral("P%1").arg(N, 3, 10, QLatin1Char('0')); }

    // A DAV of customer 1 settled at the cash register: a line of each
    // product, its units reserved, paid in cash.
    void NovoPedido(int Id) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, vendedor_id, "
                                "lfaturado, modify, tipo_frete, vr_frete, volume, nvalordesc, ind_pres, observacao) "
                                "values (:id, :id, 'V', 'B', '1', 1, 10, 'F', 0, '9', 0, 1, 0, '1', 'BALCAO')"),
                 {{QStringLiteral("id"), Id}});
        double total = 0;
        for (int n = 1; n <= FLinhas; ++n) {
            const int qtde = 1 + n % 3;
            const double preco = 10 + n % 50;
            total += qtde * preco;
            const fb::ParamValues p{{QStringLiteral("id"), Id}, {QStringLiteral("n"), n},
                                    {QStringLiteral("p"), Produto(n)}, {QStringLiteral("q"), qtde},
                                    {QStringLiteral("v"), preco}};
            Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, "
                                    "valorunit, desconto, npercipi, status, acodempresa) values (:id, :n, :p, :q, 0, "
                                    ":v, 0, 0, 'E', '1')"),
                     p);
            Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values "
                                    "('1', :p, :q, :id)"),
                     p);
            Executar(QStringLiteral("update produtos_estoque set nestoqreserv = coalesce(nestoqreserv, 0) + :q where acodproduto = "
                                    ":p and setor_id = 1"),
                     p);
            Executar(QStringLiteral("update produtos set nestoqreserv = coalesce(nestoqreserv, 0) + :q where acodproduto = :p"), p);
        }
        Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (:id, '00', "
                                ":v, '1')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("v"), total}});
    }

    TfrmBenchVenda& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TfrmBenchVenda>();
            FTela->Show();
        }
        return *FTela;
    }
    // The database's next transaction number, read in a transaction of its own.
    qint64 ProximaTransacao() {
        return Valor(QStringLiteral("select mon$next_transaction from mon$database")).toLongLong();
    }
    // Empty when the order's note was authorised whole and the order invoiced.
    QString Conferir(int Pedido) {
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select n.astatus, char_length(n.chave_acesso), (select count(*) from notas_items i where "
                           "i.nota_id = n.id), (select lfaturado from pedidos p where p.id = n.pedido_id) from notas n "
                           "where n.pedido_id = :p"),
            {{QStringLiteral("p"), Pedido}});
        if (r.size() != 1) return QStringLiteral("order %1: %2 notes").arg(Pedido).arg(r.size());
        if (r[0].value(0).toString() != u"E" || r[0].value(1).toInt() != 44)
            return QStringLiteral("order %1: the note is not authorised").arg(Pedido);
        if (r[0].value(2).toInt() != FLinhas) return QStringLiteral("order %1: %2 lines").arg(Pedido).arg(r[0].value(2).toInt());
        if (r[0].value(3).toString() != u"T") return QStringLiteral("order %1: not invoiced").arg(Pedido);
        return {};
    }

private:
    int FLinhas;
    QPointer<TfrmBenchVenda> FTela;
};

int Medir(int Linhas, int Rodadas) {
    TBanco banco(Linhas);
    TTempoEnvio envio;
    std::printf("-- a %d-line order loaded into the NF-e sale screen and saved with its NF-e against the fake SEFAZ "
                "(%d rounds)\n",
                Linhas, Rodadas);
    std::vector<double> carga, cargaCpu, total, enviado, local, localCpu, transacoes;
    for (int r = 1; r <= Rodadas; ++r) {
        TSefaz sefaz;
        if (!sefaz.Ligar(envio)) return 1;
        const int pedido = 7000 + r;
        banco.NovoPedido(pedido);
        // Numbers the fake SEFAZ authorises (its scenarios sit on the low ones).
        {
            IConnectionSessionPtr s = Connection->NovaSessao();
            s->StartTransaction();
            TSequencias(s->GetDatabase(), s->GetTransaction()).DefinirNumeroPorModelo(QStringLiteral("55"), 1, 5000 + r);
            s->Commit();
        }
        TfrmBenchVenda& tela = banco.Tela();
        QdTeste::TCaixasRoteirizadas caixas;
        envio = {};
        try {
            QElapsedTimer t;
            t.start();
            qint64 cpu = CpuDaThreadNs();
            tela.Dados().FieldByName(QStringLiteral("NUMERO")).SetAsInteger(pedido);
            carga.push_back(t.nsecsElapsed() / 1e6);
            cargaCpu.push_back((CpuDaThreadNs() - cpu) / 1e6);
            if (tela.Itens().RecordCount() != Linhas) {
                std::printf("order %d: %d lines loaded\n", pedido, tela.Itens().RecordCount());
                return 1;
            }
            const qint64 antes = banco.ProximaTransacao();
            t.restart();
            cpu = CpuDaThreadNs();
            tela.actEmitirExecute();
            total.push_back(t.nsecsElapsed() / 1e6);
            localCpu.push_back((CpuDaThreadNs() - cpu - envio.CpuNs) / 1e6);
            // Less the one the counter's own read starts.
            transacoes.push_back(double(banco.ProximaTransacao() - antes - 1));
        } catch (const Exception& e) {
            std::printf("order %d: %s\n", pedido, qPrintable(e.Message()));
            return 1;
        }
        enviado.push_back(envio.ParedeNs / 1e6);
        local.push_back(total.back() - enviado.back());
        const QString erro = banco.Conferir(pedido);
        if (!erro.isEmpty()) {
            std::printf("%s\n%s\n", qPrintable(erro), qPrintable(sefaz.Log()));
            return 1;
        }
        std::printf("round %d: load %.2f ms (CPU %.2f ms); save %.2f ms, send %.2f ms, local %.2f ms (CPU %.2f ms), "
                    "%.0f transactions\n",
                    r, carga.back(), cargaCpu.back(), total.back(), enviado.back(), local.back(), localCpu.back(),
                    transacoes.back());
        sefaz.Desligar();
    }
    Resumir("load, wall", carga);
    Resumir("load, CPU", cargaCpu);
    Resumir("save, wall", total);
    Resumir("save, web service calls", enviado);
    Resumir("save, local share, wall", local);
    Resumir("save, local share, CPU", localCpu);
    Resumir("save, transactions started", transacoes, "");
    return 0;
}

}  // namespace bench_emissao_venda_impl

int main(int argc, char** argv) {
    return EnvioCronometrado::ExecutarComoOsTestes(argc, argv, [](const QStringList& Args) {
        return bench_emissao_venda_impl::Medir(int(Comparacao::Argumento(Args, "--lines", 200)),
                                               int(Comparacao::Argumento(Args, "--rounds", 5)));
    });
}
