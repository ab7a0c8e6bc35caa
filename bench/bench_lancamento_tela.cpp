// The entry form (offscreen), two measures on a purchase note of N items
// (--lines, default 300), typed once through the form (untimed).
//
// --only frete: freight typed into the header until the totals are on
// screen: the items' reactions apportion it over every item (each item edited
// and posted, its bases worked out again), the note's totals recomputed, the
// recovery file rewritten, then the screen's events run; against the same
// arithmetic written plainly over an array of the items' subtotals. Both
// sides give every item's freight and the note's accounting total, compared
// as text.
//
// --only gravar: the form's save of that note ("Gravar": its checks, the
// totals, the header insert, an id and a digest per item and its insert, the
// references, the electronic-document update, the history, the commit)
// against the same header and item rows inserted bare through the client
// library (one prepared insert per table, the values already worked out, one
// transaction). Before each round the note is put back on the screen from
// its recovery file (untimed); each side's stored note is read back and
// compared, numbers and ids left out.
#include "Comparacao.h"
#include "InicioBancoTeste.h"

#include "LancamentoTeste.h"

#include <Dinheiro.h>
#include <SysUtils.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

namespace bench_lancamento_tela_impl {

// The item columns the form's insert writes, as the bare side writes them.
const char* const ColunasItem =
    "nota_id, item_id, acodproduto, nqtde, npreco, npercdesc, nvalordesc, nsubtotal, astatus, npercicms, npercipi, "
    "nfator_red, tributacao, acodempresa, descr_servico, nvr_comissao_vend, nprecocompra, nprecocusto, nvaloripi, "
    "qtde_dev, cfop, cst, cst_a_nf, cst_b_nf, vr_base_icms, vr_icms, nperciss, vr_frete, npercfrete, vr_seguro, "
    "npercseguro, vr_despesas, npercdespesas, vr_base_icms_st, vr_icms_st, mva, aunidade, vr_base_outras_icms, "
    "vr_base_isentas_icms, vr_base_nao_trib_icms, cst_pis, cst_cofins, vr_base_pis, vr_base_cofins, vr_pis, vr_cofins, "
    "perc_pis, perc_cofins, vr_liq, md5, cod_ncm, nunid_trans, vr_custo_adic, nperccustoadic, vr_custo_adic_frete, "
    "nperccustoadicfrete, vr_base_fcp, vr_fcp, perc_fcp, vr_base_fcp_st, vr_fcp_st, perc_icms_st";

// What both sides must leave: the note's totals and every item's values.
const QString SqlConferencia = QStringLiteral(
    "select n.ntotal, n.valor_contabil, i.item_id, i.acodproduto, i.nqtde, i.npreco, i.nsubtotal, i.vr_liq, i.cst, "
    "i.vr_base_icms, i.vr_icms, i.vr_base_outras_icms, i.nvr_comissao_vend from notas n join notas_items i on "
    "(i.nota_id = n.id) where n.documento = :d order by i.item_id");

class TBanco : public TLancamentoTeste {
public:
    TBanco() { Executar(QStringLiteral("update regioes set nicmsvenda = 18 where auf = 'SP'")); }
    void TestBody() override {}
    using TLancamentoTeste::Form;

    // The note of Linhas items, typed through the form.
    void DigitarNota(int Linhas) {
        Cabecalho(QStringLiteral("000100"));
        const QString produtos[] = {QStringLiteral("0010"), QStringLiteral("0020"), QStringLiteral("0030")};
        for (int k = 1; k <= Linhas; ++k)
            Item(produtos[k % 3], 1 + k % 7, Currency::FromUnits(12345 + 97 * k),
                 k % 5 == 0 ? QStringLiteral("060") : QStringLiteral("000"));
    }

    // ---- freight ------------------------------------------------------------
    QByteArray Frete(Currency Valor, QString& NaTela) {
        TDataSet& d = Form().Dados();
        if (d.State() == dsBrowse) d.Edit();
        d.FieldByName(QStringLiteral("VALOR_FRETE")).SetAsCurrency(Valor);
        QCoreApplication::processEvents();
        NaTela = Form().edtValorContabil->text();
        QByteArray s;
        TClientDataSet itens;
        itens.CloneCursor(Form().Itens(), true);
        for (itens.First(); !itens.Eof(); itens.Next())
            s += CurrToStr(itens.FieldByName(QStringLiteral("VR_FRETE")).AsCurrency()).toLatin1() + ';';
        return s + CurrToStr(d.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency()).toLatin1();
    }

    // ---- save -----------------------------------------------------------------
    // The note's recovery file kept aside, to put the note back before each save.
    void GuardarNota() {
        FGuardado = Pasta.Arquivo(QStringLiteral("nota_guardada"));
        QFile::remove(FGuardado);
        QFile::copy(Form().GetArquivoRecuperacao(), FGuardado);
    }
    void DevolverNota(int Numero) {
        Form().NovoLancamento();
        Form().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
        QFile::remove(Form().GetArquivoRecuperacao());
        QFile::copy(FGuardado, Form().GetArquivoRecuperacao());
        Respostas = {IDYES};
        Form().RecuperarLancamento();
        Form().edtNumNota->setText(QStringLiteral("%1").arg(Numero, 6, 10, QLatin1Char('0')));
    }
    QByteArray Conferir(int Numero) {
        QByteArray s;
        for (const fb::Row& r : Consultar(SqlConferencia, {{QStringLiteral("d"), Numero}})) {
            QStringList campos;
            for (const QVariant& v : r) campos << v.toString();
            s += campos.join(u'|').toLatin1() + '\n';
        }
        return s;
    }
    // The form's stored note of Numero as the bare side writes it again.
    void LerLinhas(int Numero) {
        const QStringList cabecalho = TfrmTesteLanNota::Colunas();
        FCabecalho = Consultar(QStringLiteral("select %1 from notas where documento = :d").arg(cabecalho.join(u',')),
                               {{QStringLiteral("d"), Numero}})
                         .value(0);
        FItens = Consultar(QStringLiteral("select %1 from notas_items where nota_id = (select id from notas where "
                                          "documento = :d) order by item_id")
                               .arg(QLatin1String(ColunasItem)),
                           {{QStringLiteral("d"), Numero}});
    }
    void InserirBare(int Numero) {
        const QStringList cabecalho = TfrmTesteLanNota::Colunas();
        const QStringList itens = QString::fromLatin1(ColunasItem).split(QStringLiteral(", "));
        auto tra = Banco().Start();
        auto insNota = Banco().Prepare(
            *tra, QStringLiteral("insert into notas (id, %1) values (gen_id(notas_idgen, 1), :%2) returning id")
                      .arg(cabecalho.join(QStringLiteral(", ")), cabecalho.join(QStringLiteral(", :"))));
        auto insItem = Banco().Prepare(
            *tra, QStringLiteral("insert into notas_items (id, %1) values (gen_id(notas_items_idgen, 1), :%2)")
                      .arg(itens.join(QStringLiteral(", ")), itens.join(QStringLiteral(", :"))));
        fb::ParamValues p;
        for (int k = 0; k < cabecalho.size(); ++k) p.Set(cabecalho[k], FCabecalho.value(k));
        p.Set(QStringLiteral("documento"), Numero);
        fb::Row id;
        insNota->Execute(*tra, p, &id);
        for (const fb::Row& linha : FItens) {
            fb::ParamValues q;
            for (int k = 0; k < itens.size(); ++k) q.Set(itens[k], linha.value(k));
            q.Set(QStringLiteral("nota_id"), id.value(0));
            insItem->Execute(*tra, q);
        }
        tra->Commit();
    }

    QString FGuardado;
    fb::Row FCabecalho;
    QList<fb::Row> FItens;
};

int Frete(int Linhas, int Rodadas) {
    TBanco banco;
    banco.DigitarNota(Linhas);
    // The plain side: the items' subtotals, the note's total.
    std::vector<Currency> subtotais;
    Currency total;
    {
        TClientDataSet itens;
        itens.CloneCursor(banco.Form().Itens(), true);
        for (itens.First(); !itens.Eof(); itens.Next()) {
            subtotais.push_back(itens.FieldByName(QStringLiteral("NCALCSUBTOTAL")).AsCurrency());
            total += subtotais.back();
        }
    }
    auto plano = [&](Currency Valor) {
        const double taxa = Valor.ToDouble() / total.ToDouble() * 100;
        QByteArray s;
        Currency soma;
        for (size_t i = 0; i < subtotais.size(); ++i) {
            const Currency parte = i + 1 == subtotais.size() ? Valor - soma
                                                             : AplicarPercentual(subtotais[i], taxa, TRegraDinheiro::Truncar);
            soma += parte;
            s += CurrToStr(parte).toLatin1() + ';';
        }
        return s + CurrToStr(TruncarDinheiro(total + Valor, 2)).toLatin1();
    };
    QString naTela;
    const Comparacao::TLado tela{"form", [&] {
                                     banco.Frete(Currency(10), naTela);
                                     QElapsedTimer t;
                                     t.start();
                                     const QByteArray s = banco.Frete(Currency(123.45), naTela);
                                     return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                 }};
    const Comparacao::TLado direto{"plain", [&] {
                                       plano(Currency(10));
                                       QElapsedTimer t;
                                       t.start();
                                       const QByteArray s = plano(Currency(123.45));
                                       return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                   }};
    const QByteArray titulo =
        QStringLiteral("freight typed on a %1-item entry note, until the totals show").arg(Linhas).toLatin1();
    const bool ok = Comparacao::Comparar(titulo.constData(), tela, direto, Rodadas,
                                         "target: within 0,1 s for 300 items (a keystroke's feel)");
    std::printf("total on screen: %s\n", qPrintable(naTela));
    return ok && !naTela.isEmpty() ? 0 : 1;
}

int Gravar(int Linhas, int Rodadas) {
    TBanco banco;
    banco.DigitarNota(Linhas);
    banco.GuardarNota();
    int numero = 1000;
    // A first save gives the rows the bare side writes.
    banco.DevolverNota(++numero);
    banco.Form().GravarLancamento();
    banco.LerLinhas(numero);
    const Comparacao::TLado tela{"form", [&] {
                                     banco.DevolverNota(++numero);
                                     QElapsedTimer t;
                                     t.start();
                                     banco.Form().GravarLancamento();
                                     const double s = Comparacao::Segundos(t);
                                     return Comparacao::TRodada{s, Comparacao::Resumo(banco.Conferir(numero))};
                                 }};
    const Comparacao::TLado nu{"bare", [&] {
                                   ++numero;
                                   QElapsedTimer t;
                                   t.start();
                                   banco.InserirBare(numero);
                                   const double s = Comparacao::Segundos(t);
                                   return Comparacao::TRodada{s, Comparacao::Resumo(banco.Conferir(numero))};
                               }};
    const QByteArray titulo =
        QStringLiteral("save of a %1-item entry note on the form, against its rows inserted bare").arg(Linhas).toLatin1();
    return Comparacao::Comparar(titulo.constData(), tela, nu, Rodadas,
                                "target: the form's save within a second for 300 items")
               ? 0
               : 1;
}

}  // namespace bench_lancamento_tela_impl

int main(int argc, char** argv) {
    return InicioBancoTeste::Rodar(argc, argv, [](const QStringList& Args) {
        QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
        const QString so = Args.contains(QStringLiteral("--only"))
                               ? Args.value(Args.indexOf(QStringLiteral("--only")) + 1)
                               : QString();
        const int linhas = int(Comparacao::Argumento(Args, "--lines", 300));
        const int rodadas = int(Comparacao::Argumento(Args, "--rounds", 5));
        int rc = 0;
        if (so.isEmpty() || so == u"frete") rc |= bench_lancamento_tela_impl::Frete(linhas, rodadas);
        if (so.isEmpty() || so == u"gravar") rc |= bench_lancamento_tela_impl::Gravar(linhas, rodadas);
        return rc;
    });
}
