// The emission form itself (offscreen), two measures.
//
// --only taxa: a rate change on a note of N lines (--lines, default 300)
// until its totals are on screen: the form's "Copiar valor para todos os
// itens" writes the new ICMS rate on every line, each line posted as the
// grid posts it (its checks, the totals of the whole note recomputed, the
// backup file written), then the screen's events run so the totals show;
// against the same arithmetic written plainly over an array of the lines'
// values (NotaDireta.h). Both sides give every line's ICMS and the note's
// totals, compared as text.
//
// --only emitir: save-and-emit of a note of 100 lines (--lines) against the
// fake SEFAZ: the note typed (untimed), then the form's "Gravar" timed whole
// (checks, number, rows and digests, stock, history, the NF-e signed, sent
// and its authorisation stored, commit), the web service calls timed apart
// through a timing client; the local share is the difference. Every note must
// come back authorised with its lines. No reference side: the figure is the
// local share per note.
#include "Comparacao.h"
#include "EnvioCronometrado.h"
#include "EstacaoEmissao.h"
#include "NotaDireta.h"

#include "EmissaoFormTeste.h"

#include <SysUtils.h>
#include <dmConfig.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace bench_emissao_tela_impl {

using namespace EnvioCronometrado;

// The test form computing with the plain side's settings.
class TfrmBench : public TfrmTesteEmiNota {
public:
    using TfrmCustomEmiNotaFiscal::CarregandoPedido;
    using TfrmCustomEmiNotaFiscal::AtualizarTotais;

protected:
    TParametrosFiscais ParametrosFiscais() override { return NotaDireta::Parametros(); }
};

// The database of the emission tests, its customer and product.
class TBanco : public TEstacaoEmissao<TEmissaoFormTeste> {
public:
    TBanco() : TEstacaoEmissao("[Estacao]\r\nID=1\r\n[Dispositivos]\r\nUsarCodBarras=False\r\n") {
        DefinirEstoque(QStringLiteral("0001"), 1, 1e9);
    }
    ~TBanco() override { delete FForm; }
    void TestBody() override {}

    TfrmBench& Tela() {
        if (!FForm) {
            FForm = TForm::Create<TfrmBench>();
            FForm->Show();
        }
        return static_cast<TfrmBench&>(*FForm);
    }

    // ---- the rate change --------------------------------------------------
    void NotaDeLinhas(int Linhas) {
        TfrmBench& t = Tela();
        TDataSet& d = t.Dados();
        for (const auto& [c, v] : {std::pair{"FIN_NFE", "1"}, {"AUF", "SP"}, {"MODELO", "55"}, {"TIPO", "S"},
                                   {"ATIPO", "01"}, {"IND_FINAL", "F"}, {"IND_IE", "1"}})
            d.FieldByName(QString::fromLatin1(c)).SetAsString(QString::fromLatin1(v));
        // Typed as a loaded order: no totals and no backup at each line.
        t.CarregandoPedido = true;
        for (int i = 0; i < Linhas; ++i) {
            t.Itens().Append();
            t.Itens().FieldByName(QStringLiteral("aunidade")).SetAsString(QStringLiteral("UN"));
            NotaDireta::EscreverLinha(t.Itens(), i);
            t.Itens().Post();
        }
        t.CarregandoPedido = false;
        t.AtualizarTotais();
    }
    // The rate typed on the first line and copied to every line, then the
    // screen's events; what the note and the screen show.
    QByteArray MudarAliquota(double Aliquota, QString& NaTela) {
        TfrmBench& t = Tela();
        TDataSet& i = t.Itens();
        i.First();
        i.Edit();
        i.FieldByName(QStringLiteral("npercicms")).SetAsFloat(Aliquota);
        i.Post();
        t.CopiarValorParaTodos(QStringLiteral("npercicms"));
        QCoreApplication::processEvents();
        NaTela = t.edtValorContabil->text();
        return NotaDireta::Resultado(t.Dados(), i);
    }

    // ---- save and emit ----------------------------------------------------
    // A note of Linhas lines of product "0001" to the customer, typed.
    void NotaParaEmitir(int Linhas) {
        TfrmBench& t = Tela();
        Cabecalho();
        t.CarregandoPedido = true;
        for (int n = 1; n <= Linhas; ++n) Item(1 + n % 3, Currency::FromUnits(10000LL * (n % 50 + 1) + 2500));
        t.CarregandoPedido = false;
        t.AtualizarTotais();
        Pagamento(QStringLiteral("00"), t.Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency());
    }
    // Empty when note Numero was authorised whole with its lines.
    QString Conferir(int Numero, int Linhas) {
        const fb::ParamValues p{{QStringLiteral("d"), Numero}};
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select n.astatus, char_length(n.chave_acesso), (select count(*) from notas_items i where "
                           "i.nota_id = n.id) from notas n where n.documento = :d and n.modelo = '55'"),
            p);
        if (r.size() != 1) return QStringLiteral("note %1 not stored").arg(Numero);
        if (r[0].value(0).toString() != u"E") return QStringLiteral("note %1: status %2").arg(Numero).arg(r[0].value(0).toString());
        if (r[0].value(1).toInt() != 44) return QStringLiteral("note %1: no access key").arg(Numero);
        if (r[0].value(2).toInt() != Linhas) return QStringLiteral("note %1: %2 lines").arg(Numero).arg(r[0].value(2).toInt());
        return {};
    }
};


int Taxa(int Linhas, int Rodadas) {
    TBanco banco;
    banco.NotaDeLinhas(Linhas);
    NotaDireta::TNotaDireta direta(Linhas);
    QString naTela;
    const Comparacao::TLado tela{"form", [&] {
                                     banco.MudarAliquota(18, naTela);
                                     QElapsedTimer t;
                                     t.start();
                                     const QByteArray s = banco.MudarAliquota(12, naTela);
                                     const double segundos = Comparacao::Segundos(t);
                                     return Comparacao::TRodada{segundos, Comparacao::Resumo(s)};
                                 }};
    const Comparacao::TLado plano{"plain", [&] {
                                      direta.MudarAliquota(18);
                                      QElapsedTimer t;
                                      t.start();
                                      const QByteArray s = direta.MudarAliquota(12);
                                      return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                  }};
    const QByteArray titulo =
        QStringLiteral("ICMS rate copied to every line of a %1-line note on the form, until the totals show")
            .arg(Linhas)
            .toLatin1();
    const bool ok = Comparacao::Comparar(titulo.constData(), tela, plano, Rodadas,
                                         "target: within 0,1 s for 300 lines (a keystroke's feel)");
    std::printf("total on screen: %s\n", qPrintable(naTela));
    return ok && !naTela.isEmpty() ? 0 : 1;
}

int Emitir(int Linhas, int Notas, int Rodadas) {
    TBanco banco;
    TTempoEnvio envio;
    std::printf("-- save-and-emit of %d notes of %d lines on the form against the fake SEFAZ (%d rounds)\n", Notas,
                Linhas, Rodadas);
    std::vector<double> total, enviado, local, localCpu;
    int numero = 5000;
    for (int r = 1; r <= Rodadas; ++r) {
        TSefaz sefaz;
        if (!sefaz.Ligar(envio)) return 1;
        qint64 totalNs = 0, cpuNs = 0;
        envio = {};
        for (int n = 0; n < Notas; ++n) {
            ++numero;
            {
                IConnectionSessionPtr s = Connection->NovaSessao();
                s->StartTransaction();
                TSequencias(s->GetDatabase(), s->GetTransaction())
                    .DefinirNumeroPorModelo(QStringLiteral("55"), 1, numero - 1);
                s->Commit();
            }
            banco.NotaParaEmitir(Linhas);
            QdTeste::TCaixasRoteirizadas caixas;
            QElapsedTimer t;
            t.start();
            const qint64 cpu = CpuDaThreadNs();
            try {
                banco.Tela().actEmitirExecute();
            } catch (const Exception& e) {
                std::printf("note %d: %s\n", numero, qPrintable(e.Message()));
                return 1;
            }
            totalNs += t.nsecsElapsed();
            cpuNs += CpuDaThreadNs() - cpu;
            const QString erro = banco.Conferir(numero, Linhas);
            if (!erro.isEmpty()) {
                std::printf("%s\n", qPrintable(erro));
                return 1;
            }
        }
        total.push_back(totalNs / 1e6 / Notas);
        enviado.push_back(envio.ParedeNs / 1e6 / Notas);
        local.push_back(total.back() - enviado.back());
        localCpu.push_back((cpuNs - envio.CpuNs) / 1e6 / Notas);
        std::printf("round %d: a note: total %.2f ms, send %.2f ms, local %.2f ms (CPU %.2f ms)\n", r, total.back(),
                    enviado.back(), local.back(), localCpu.back());
        sefaz.Desligar();
    }
    Resumir("total per note", total);
    Resumir("send per note", enviado);
    Resumir("local share per note", local);
    Resumir("local CPU per note", localCpu);
    return 0;
}

}  // namespace bench_emissao_tela_impl

int main(int argc, char** argv) {
    return EnvioCronometrado::ExecutarComoOsTestes(argc, argv, [](const QStringList& Args) {
        const QString so = Args.contains(QStringLiteral("--only")) ? Args.value(Args.indexOf(QStringLiteral("--only")) + 1)
                                                                    : QString();
        const int rodadas = int(Comparacao::Argumento(Args, "--rounds", 5));
        int rc = 0;
        if (so.isEmpty() || so == u"taxa")
            rc |= bench_emissao_tela_impl::Taxa(int(Comparacao::Argumento(Args, "--lines", 300)), rodadas);
        if (so.isEmpty() || so == u"emitir")
            rc |= bench_emissao_tela_impl::Emitir(int(Comparacao::Argumento(Args, "--lines", 100)),
                                                  int(Comparacao::Argumento(Args, "--notes", 5)), rodadas);
        return rc;
    });
}
