// The monthly production map for a year of 100 000 sale notes (--notes),
// each of two lines, over ten finished products, both companies and a
// few notes that must not count (cancelled, purchases). The screen's own
// path (TfrmDlgManMapaProducao: created and shown, the product's code typed
// and left — the product checked, the months of "Últimos 12 meses" read with
// the plan and the sales, the grids filled — then "Calcular MMS": the moving
// averages, the chart's series set and the chart painted) against the map's
// statement alone, with the same bound values, through the client library's
// cursor. Both sides' months (year, month, plan, sales) are compared.
//
// Figures: the ratio of the statement's time over the screen's (above 1:
// the screen is faster). No target is set: the bench shows what the screen
// adds to its one statement.
//
// Measured (release, 17/12/2026, a shared machine at a load of 20 to 40):
//   100 000 notes, 4 rounds: screen median 12,99 s (7,39-16,86), statement
//     11,48 s (6,89-14,32), ratio 0,84 (0,72-1,26)
//   10 000 notes, 2 rounds: screen 2,39 s, statement 1,41 s, ratio 0,58
//     (0,56-0,61)
// The screen adds little beside its statement at a year of notes; the
// statement is what takes the time: its grouped sales are evaluated again
// for each month of the window (twelve passes over the period's notes).
// Without the indexes' statistics (the copy as the empty template left
// them) the engine also ANDs every line of the product into each note's
// look-up and the statement grows with the square of the notes: 5 000 notes
// 1,83 s, 10 000 7,72 s, 20 000 23,36 s. A database filled in use and never
// restored keeps such statistics too.
#include <fmDlgManMapaProducao.h>

#include <Chart.h>
#include <CustomEdit.h>
#include <Forms.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace bench_mapa_producao_impl {

namespace fbc = ClienteFirebird;

const QDate Hoje(2025, 12, 31);
constexpr int UltimosDozeMeses = 3;
const QString Produto = QStringLiteral("A00003");

// Company "1"; finished products "A00001" … "A00010"; the notes spread
// over 2025 a little under an hour and a half apart, the first line of
// each one product in turn, the second the next one. One note in 17 is of
// company "2", one in 11 cancelled, one in 13 a purchase. The plan of
// "A00003" for every month of 2025.
void Povoar(const QString& Banco, int Notas) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"),
         QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"),
         BancoBench::Laco(24, QStringLiteral("insert into tab_ano_mes (ano, mes) values (2024 + (:i - 1) / 12, "
                                             "mod(:i - 1, 12) + 1);")),
         BancoBench::Laco(10, QStringLiteral(
                                  "insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                  "tipoproduto, aunidade, alegendaaliquota, aposicaoaliquota, lbalanco, linativo, "
                                  "nestoqatual, nestoqreserv) values (:i, '1', 'A' || lpad(:i, 5, '0'), 'PRODUTO ' || "
                                  ":i, 'A' || lpad(:i, 5, '0'), 'A', 'UN', 'F', '00', 'F', 'F', 0, 0);")),
         QStringLiteral("insert into pcp_mapa_producao (acodempresa, acodproduto, ano_mes_id, qtde_produzir) select "
                        "'1', '%1', id, 100 * mes + 0.5 from tab_ano_mes where ano = 2025")
             .arg(Produto),
         BancoBench::Laco(
             Notas,
             QStringLiteral(
                 "insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda) values (:i, "
                 "iif(mod(:i, 17) = 0, '2', '1'), 'S', iif(mod(:i, 13) = 0, 2, 1), iif(mod(:i, 11) = 0, 'C', "
                 "iif(mod(:i, 2) = 0, 'T', 'E')), dateadd(:i * %1 second to timestamp '2025-01-01 00:00:00')); "
                 "insert into notas_items (nota_id, item_id, acodempresa, acodproduto, nqtde) values (:i, 1, '1', "
                 "'A' || lpad(mod(:i, 10) + 1, 5, '0'), 1 + mod(:i, 7) + mod(:i, 4) * 0.25); "
                 "insert into notas_items (nota_id, item_id, acodempresa, acodproduto, nqtde) values (:i, 2, '1', "
                 "'A' || lpad(mod(:i + 1, 10) + 1, 5, '0'), 2);")
                 .arg(365 * 86400 / Notas)),
         // The indexes' selectivity as a database in use has it after a
         // restore: left as the empty template had it, the engine ANDs every
         // line of the product into each note's look-up.
         QStringLiteral("execute block as declare n varchar(63); begin for select trim(rdb$index_name) from "
                        "rdb$indices where rdb$relation_name in ('NOTAS', 'NOTAS_ITEMS', 'TIPOS_NOTA', "
                        "'TAB_ANO_MES', 'PCP_MAPA_PRODUCAO', 'PRODUTOS') into :n do execute statement 'set "
                        "statistics index ' || :n; end")});
}

QString Numero(bool Nulo, double Valor) { return Nulo ? QStringLiteral("-") : QString::number(Valor, 'f', 3); }

QString Mes(int Ano, int Mes, bool SemPlano, double Plano, bool SemVenda, double Venda) {
    return QStringLiteral("%1/%2|%3|%4").arg(Mes).arg(Ano).arg(Numero(SemPlano, Plano), Numero(SemVenda, Venda));
}

// The screen until its chart is painted; the months it holds.
Comparacao::TRodada Tela() {
    QElapsedTimer t;
    t.start();
    TFormPtr<TfrmDlgManMapaProducao> f(TForm::Create<TfrmDlgManMapaProducao>());
    f->Hoje = Hoje;
    f->show();
    f->cboPeriodos->setCurrentIndex(UltimosDozeMeses);
    f->edtCodProduto->SetText(Produto);
    f->edtCodProdutoExit();
    f->btnCalcMMSClick();
    f->chtMMS->repaint();
    QApplication::processEvents();
    const double segundos = Comparacao::Segundos(t);
    QStringList meses;
    for (const TMesMapaProducao& m : f->Meses)
        meses << Mes(m.Ano, m.Mes, !m.QtdeProduzir, m.QtdeProduzir.value_or(0), !m.Qtd, m.Qtd.value_or(0));
    // The chart shows the sales of every month, or the round is wrong.
    if (f->chtMMS->Description().Series.empty() ||
        f->chtMMS->Description().Series[0].Points.size() != size_t(f->Meses.size()))
        meses << QStringLiteral("chart differs");
    f->close();
    // QD_BENCH_DUMP: the months as compared, to see what the digest covers.
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", qPrintable(meses.join(u'\n')));
    return {segundos, Comparacao::Resumo(meses.join(u'\n').toUtf8())};
}

ISC_TIMESTAMP Momento(const QDate& Dia, int Hora, int Minuto, int Segundo, int DecimosDeMilesimo) {
    Firebird::IUtil* u = fbc::Mestre()->getUtilInterface();
    return {u->encodeDate(unsigned(Dia.year()), unsigned(Dia.month()), unsigned(Dia.day())),
            u->encodeTime(unsigned(Hora), unsigned(Minuto), unsigned(Segundo), unsigned(DecimosDeMilesimo))};
}

// The map's statement with the values the screen binds, in their order.
Comparacao::TRodada Cliente(Firebird::IAttachment* Att) {
    static const char* const Sql =
        "select am.ano, am.mes, mp.qtde_produzir, v.qtd "
        "from tab_ano_mes am "
        "left join (select ano_mes_id, qtde_produzir from pcp_mapa_producao "
        "  where acodempresa = ? and acodproduto = ?) mp on (mp.ano_mes_id = am.id) "
        "left join (select extract(year from n.dvenda) ano, extract(month from n.dvenda) mes, sum(ni.nqtde) qtd "
        "  from notas n "
        "  inner join tipos_nota tn on (tn.id = n.tipo_nota_id) "
        "  inner join notas_items ni on (ni.nota_id = n.id) "
        "  where n.acodempresa = ? and tn.atipo = '01' and n.astatus in ('E', 'T') "
        "    and n.dvenda >= ? and n.dvenda <= ? and ni.acodproduto = ? "
        "  group by 1, 2) v on (v.ano = am.ano and v.mes = am.mes) "
        "where am.ano * 12 + am.mes between ? and ? "
        "order by am.ano desc, am.mes desc";
    const QDate primeiro = QDate(Hoje.year(), Hoje.month(), 1).addMonths(-11);
    QElapsedTimer t;
    t.start();
    fbc::TStatus st;
    auto* tra = fbc::Iniciar(&st, Att, false);
    auto* stmt = Att->prepare(&st, tra, 0, Sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* entrada = stmt->getInputMetadata(&st);
    const std::vector<fbc::TColuna> p = fbc::Colunas(&st, entrada);
    std::vector<unsigned char> valores(entrada->getMessageLength(&st));
    const QByteArray produto = Produto.toLatin1();
    fbc::DefinirTexto(valores.data(), p[0], "1");
    fbc::DefinirTexto(valores.data(), p[1], produto);
    fbc::DefinirTexto(valores.data(), p[2], "1");
    for (int i : {3, 4}) fbc::DefinirNulo(valores.data(), p[size_t(i)], false);
    fbc::Gravar(valores.data(), p[3], Momento(QDate(Hoje.year(), Hoje.month(), 1).addMonths(-12), 0, 0, 0, 0));
    fbc::Gravar(valores.data(), p[4], Momento(Hoje, 23, 59, 59, 9990));
    fbc::DefinirTexto(valores.data(), p[5], produto);
    fbc::DefinirTexto(valores.data(), p[6], QByteArray::number(primeiro.year() * 12 + primeiro.month()));
    fbc::DefinirTexto(valores.data(), p[7], QByteArray::number(Hoje.year() * 12 + Hoje.month()));
    auto* meta = stmt->getOutputMetadata(&st);
    const std::vector<fbc::TColuna> c = fbc::Colunas(&st, meta);
    std::vector<unsigned char> linha(meta->getMessageLength(&st));
    QStringList meses;
    auto* rs = stmt->openCursor(&st, tra, entrada, valores.data(), meta, 0);
    while (rs->fetchNext(&st, linha.data()) == Firebird::IStatus::RESULT_OK)
        meses << Mes(int(fbc::Numero(linha.data(), c[0])), int(fbc::Numero(linha.data(), c[1])),
                     fbc::Nulo(linha.data(), c[2]), fbc::Numero(linha.data(), c[2]), fbc::Nulo(linha.data(), c[3]),
                     fbc::Numero(linha.data(), c[3]));
    rs->close(&st);
    tra->commit(&st);
    const double segundos = Comparacao::Segundos(t);
    meta->release();
    entrada->release();
    stmt->free(&st);
    return {segundos, Comparacao::Resumo(meses.join(u'\n').toUtf8())};
}

}  // namespace bench_mapa_producao_impl

int main(int argc, char** argv) {
    using namespace bench_mapa_producao_impl;
    TBancadaTela bancada(argc, argv);
    const int notas = bancada.Argumento("--notes", 100000);
    if (!bancada.Preparar("mapa.fdb", [&](const QString& Banco) { Povoar(Banco, notas); })) return 2;
    const QByteArray titulo =
        QStringLiteral("production map of a year of %1 sale notes, twelve months, until the chart is drawn")
            .arg(notas)
            .toUtf8();
    return Comparacao::Comparar(titulo.constData(), {"screen", [] { return Tela(); }},
                                {"statement", [&] { return Cliente(bancada.Anexo()); }},
                                bancada.Argumento("--rounds", 6), "no target: the screen against its statement alone")
               ? 0
               : 1;
}
