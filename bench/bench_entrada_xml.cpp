// A supplier's NF-e of N items (--items, default 300) brought onto the
// inbound entry screen (offscreen), then saved.
//
// Import: the file read by the pre-entry (its items associated through their
// supplier codes) and the note built on the screen from it (header, every
// item through the product look-up, the titles) until the screen has painted
// — against the pre-entry's reading alone, the part of the work every import
// shares. Both sides give every item's product, quantity and unit price, in
// the same text, compared each round.
//
// Save: the imported note, once the user has given the operation and the
// PIS/COFINS credit of its items (untimed), saved by "Gravar" (checks, header,
// items, payables, stock, history, commit). Printed as absolute times, median
// and spread of the rounds; each round's stored item count is checked.
#include "Comparacao.h"
#include "InicioBancoTeste.h"

#include "../src/qd_pre_lancamento/tests/NFeFornecedorTeste.h"
#include "LancamentoEntTeste.h"

#include <SysUtils.h>
#include <fmLanNFeEntCompra.h>
#include <uNFe_Util.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench_entrada_xml_impl {

using namespace NFeFornecedorTeste;

const QString CodigosProdutos[] = {QStringLiteral("0010"), QStringLiteral("0020"), QStringLiteral("0030")};

class TBanco : public TLancamentoEntTeste {
public:
    TBanco() {
        // The file's carrier is registered as a supplier.
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acgc, acodempresa, atipo) "
                                "values (8, 'TRANSPORTES RAPIDOS', '99888777000166', '1', 'J')"));
        // The issuer's town, which the save checks.
        Executar(QStringLiteral("update or insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                                "values (3550308, 'SAO PAULO', '3550308', 35) matching (id)"));
        FTela = TForm::Create<TfrmLanNFeEntCompra>();
        FTela->Show();
    }
    ~TBanco() override { delete FTela; }
    void TestBody() override {}
    // The purchase NF-e screen.
    TfrmLanNFeEntCompra& Tela() { return *FTela; }

    // Note Numero of Itens lines, each supplier code P-k tied to one of the three products.
    static QByteArray Nota(int Numero, int Itens) {
        TNFe nota;
        nota.ChaveAcesso = MontarChaveAcesso(35, CNPJEmitente, 55, TDateTime(EncodeDate(2023, 5, 4)), 1, Numero, 1,
                                             87654321);
        nota.Ide.replace(QStringLiteral("<nNF>456</nNF>"), QStringLiteral("<nNF>%1</nNF>").arg(Numero));
        nota.Dets.clear();
        for (int k = 1; k <= Itens; ++k)
            nota.Dets << Det(k, QStringLiteral("P-%1").arg(k), QStringLiteral("ITEM %1").arg(k),
                             QString::number(1 + k % 7), QStringLiteral("%1.%2").arg(2 + k % 11).arg(k % 100, 2, 10, QChar(u'0')));
        return nota.Xml();
    }
    static TPreLanNFeEnt::TAcessoBanco Acesso() {
        TPreLanNFeEnt::TAcessoBanco banco;
        banco.CNPJEmpresa = [] { return CNPJEmpresa; };
        banco.ProdutoDoVinculo = [](const QString& Codigo) { return CodigosProdutos[Codigo.mid(2).toInt() % 3]; };
        return banco;
    }
    static QByteArray Linhas(TClientDataSet& D, const char* Produto, const char* Qtde, const char* Preco) {
        QByteArray s;
        TClientDataSet d;
        d.CloneCursor(D, true);
        for (d.First(); !d.Eof(); d.Next())
            s += (d.FieldByName(QLatin1String(Produto)).AsString() + u'|' +
                  QString::number(StrToFloat(d.FieldByName(QLatin1String(Qtde)).AsString()), 'f', 4) + u'|' +
                  QString::number(StrToFloat(d.FieldByName(QLatin1String(Preco)).AsString()), 'f', 4) + u'\n')
                     .toLatin1();
        return s;
    }

    // The reading alone.
    QByteArray Ler(const QByteArray& Xml) {
        TPreLanNFeEnt pre(nullptr, Sessao->Contexto());
        pre.LerTextoXML(Xml, Acesso());
        return Linhas(pre.cdsItens, "ACODPRODUTO", "qCom", "vUnCom");
    }
    // The reading and the note on the screen.
    QByteArray Importar(const QByteArray& Xml) {
        TPreLanNFeEnt pre(nullptr, Sessao->Contexto());
        pre.LerTextoXML(Xml, Acesso());
        if (!Tela().ImportarPreLancamento({0, QString(), false, false, pre.cdsDados, pre.cdsItens, pre.cdsDuplicatas}))
            return {};
        QCoreApplication::processEvents();
        return Linhas(Tela().Itens(), "acodproduto", "nqtde", "npreco");
    }
    // What the user gives before saving: the operation, each item's credit.
    void Completar() {
        TDataSet& d = Tela().Dados();
        if (d.State() == dsBrowse) d.Edit();
        d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(2);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1102"));
        d.FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2023, 5, 5)));
        TDataSet& i = Tela().Itens();
        for (i.First(); !i.Eof(); i.Next()) {
            i.Edit();
            i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("1102"));
            i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("50"));
            i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("50"));
            i.FieldByName(QStringLiteral("perc_pis")).SetAsFloat(1.65);
            i.FieldByName(QStringLiteral("perc_cofins")).SetAsFloat(7.6);
            i.Post();
        }
    }
    TfrmLanNFeEntCompra* FTela = nullptr;

    int ItensGravados(int Numero) {
        return Valor(QStringLiteral("select count(*) from notas_items i join notas n on n.id = i.nota_id where "
                                    "n.documento = :d"),
                     {{QStringLiteral("d"), Numero}})
            .toInt();
    }
};

int Executar(int Itens, int Rodadas) {
    TBanco banco;
    int numero = 1000;
    QByteArray xml = TBanco::Nota(++numero, Itens);
    const Comparacao::TLado tela{"import", [&] {
                                     QElapsedTimer t;
                                     t.start();
                                     const QByteArray s = banco.Importar(xml);
                                     return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                 }};
    const Comparacao::TLado leitura{"reading", [&] {
                                        QElapsedTimer t;
                                        t.start();
                                        const QByteArray s = banco.Ler(xml);
                                        return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                    }};
    const QByteArray titulo =
        QStringLiteral("a supplier NF-e of %1 items onto the entry screen, against the pre-entry's reading alone")
            .arg(Itens)
            .toLatin1();
    bool ok = Comparacao::Comparar(titulo.constData(), tela, leitura, Rodadas,
                                   "no target: what the note on screen costs over the reading");

    std::vector<double> gravacoes;
    for (int r = 0; r < Rodadas; ++r) {
        xml = TBanco::Nota(++numero, Itens);
        banco.Importar(xml);
        banco.Completar();
        QElapsedTimer t;
        t.start();
        banco.Tela().GravarLancamento();
        gravacoes.push_back(Comparacao::Segundos(t));
        if (banco.ItensGravados(numero) != Itens) {
            std::printf("round %d: the note was not stored whole\n", r + 1);
            ok = false;
        }
    }
    std::printf("save of the imported %d-item note: median %.4f s, spread %.4f-%.4f s\n", Itens,
                Comparacao::Mediana(gravacoes), *std::min_element(gravacoes.begin(), gravacoes.end()),
                *std::max_element(gravacoes.begin(), gravacoes.end()));
    return ok ? 0 : 1;
}

}  // namespace bench_entrada_xml_impl

int main(int argc, char** argv) {
    return InicioBancoTeste::Rodar(argc, argv, [](const QStringList& Args) {
        QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
        const int itens = int(Comparacao::Argumento(Args, "--items", 300));
        const int rodadas = int(Comparacao::Argumento(Args, "--rounds", 5));
        return bench_entrada_xml_impl::Executar(itens, rodadas);
    });
}
