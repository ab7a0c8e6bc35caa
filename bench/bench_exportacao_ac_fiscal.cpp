// The Fortes AC Fiscal export of a month of 10 000 outbound NF-e (--notes),
// two items each: the export's own path (the notes step through the query
// facade, the notes, their items and their service lines each read once, the
// record tree, the writer, the file renamed into place) against a reference that reads the same notes and items
// in one statement through the wrapper's cursor and writes bare lines with
// QFile. Both outputs are reduced to the same canonical form, each note's
// number, item count and item total, and compared.
// Figure: notes per second of the export, and its time over the reference's.
#include <uExecutorExportacaoACFiscal.h>

#include <SysUtils.h>
#include <fbapi.h>

#include "BancadaBanco.h"
#include "BancoBench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <cstdio>

namespace bench_exportacao_ac_fiscal_impl {

// The master rows go in first, then notes and items through two statements prepared once and run
// in one transaction. The note's id also serves as its document number, which ties the rows of
// both outputs to each other.
void Povoar(const QString& Banco, int Notas) {
    BancoBench::Executar(Banco, {
        QStringLiteral("insert into cademp (acodemp, arazaosocial, auf, cod_municipio, crt, equiparada_industria) "
                       "values ('1', 'LOJA', 'SP', 3550308, '3', 'F')"),
        QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmslocal) values ('SP', 'SP', 18, 18)"),
        QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto) values "
                       "('1', '0001', 'ARROZ', 'UN', '1')"),
        QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto) values "
                       "('1', '0002', 'FEIJAO', 'UN', '1')"),
    });
    auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
    auto tra = att->Start();
    auto nota = att->Prepare(*tra, QStringLiteral(
        "insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, dentsaid, astatus, "
        "emitida, acodcliente, auf, cfop, valor_contabil, chave_acesso) values (:id, '1', 'S', 'N', '55', '1', :id, "
        ":dvenda, :dvenda, 'E', 'T', 1, 'SP', '5102', :valor, :chave)"));
    auto item = att->Prepare(*tra, QStringLiteral(
        "insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa, aunidade, nqtde, nsubtotal, "
        "nvalorliquido, vr_liq, tributacao, cst, cfop, vr_base_icms, npercicms, vr_icms) values (:id, :nota, :item, "
        ":produto, '1', 'UN', 1, :valor, :valor, :valor, 'T', '000', '5102', :valor, 18, :valor * 0.18)"));
    for (int i = 1; i <= Notas; ++i) {
        // The two item values add up to the note's total. Note 1 has 11.00 and 4.50, total 15.50.
        // Halves are exact in binary, so these sums carry no rounding error.
        const double a = 10 + i % 97, b = 3.5 + i % 13;
        fb::ParamValues p;
        p.Set(QStringLiteral("id"), i);
        // Days cycle through all of December and the fraction adds 0 to 599 minutes. Note 30 falls
        // on the 31st at 00:30, so a period ending at midnight at the start of that day would lose
        // it.
        p.Set(QStringLiteral("dvenda"), QVariant::fromValue(EncodeDate(2026, 12, 1 + i % 31) + (i % 600) / 1440.0));
        p.Set(QStringLiteral("valor"), a + b);
        p.Set(QStringLiteral("chave"), QStringLiteral("%1").arg(i, 44, 10, QLatin1Char('0')));
        nota->Execute(*tra, p);
        for (int k = 1; k <= 2; ++k) {
            fb::ParamValues q;
            // Ten ids are reserved per note, so items never collide: note 12 has 121 and 122. More
            // than nine items a note would need a wider step.
            q.Set(QStringLiteral("id"), i * 10 + k);
            q.Set(QStringLiteral("nota"), i);
            q.Set(QStringLiteral("item"), k);
            q.Set(QStringLiteral("produto"), k == 1 ? QStringLiteral("0001") : QStringLiteral("0002"));
            q.Set(QStringLiteral("valor"), k == 1 ? a : b);
            item->Execute(*tra, q);
        }
    }
    // Until this commit, other connections cannot see the rows.
    tra->Commit();
}

// "number;items;total in cents" for every note, in number order.
QByteArray Canonico(const QMap<int, QPair<int, qint64>>& Notas) {
    QByteArray s;
    for (auto it = Notas.cbegin(); it != Notas.cend(); ++it)
        s += QByteArray::number(it.key()) + ';' + QByteArray::number(it->first) + ';' +
             QByteArray::number(it->second) + '\n';
    return s;
}

// Amounts are compared as whole cents, rounded and not cut, so 4.5 and 4.500 both become 450. The
// using declaration below adds BancoBench's function to the same name, which lets Referencia()
// pass row values.
qint64 Centavos(const QByteArray& Texto) { return qRound64(Texto.toDouble() * 100); }

using BancoBench::Centavos;

// The export's file in canonical form: NFM position 8, its PNM lines and their position 8.
QByteArray CanonicoDoArquivo(const QString& Arquivo) {
    QFile f(Arquivo);
    f.open(QIODevice::ReadOnly);
    // Items carry no note number that is read here: they count towards the last NFM line above
    // them, so the order of lines in the file matters. value() returns an empty field when a line
    // is too short, and other record types are ignored.
    QMap<int, QPair<int, qint64>> notas;
    int atual = 0;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QList<QByteArray> campos = l.split('|');
        if (campos.value(0) == "NFM") {
            atual = campos.value(8).toInt();
            // The bare look-up inserts the note with zero items, so a note without item lines
            // still shows up in the comparison.
            notas[atual];
        } else if (campos.value(0) == "PNM") {
            ++notas[atual].first;
            notas[atual].second += Centavos(campos.value(8));
        }
    }
    return Canonico(notas);
}

// The reference: one statement through the cursor, bare lines through QFile.
QByteArray Referencia(const QString& Banco, const QString& Arquivo) {
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QMap<int, QPair<int, qint64>> notas;
    // Starting at -1 makes the first row open a note, since the document numbers here start at 1.
    // A note is recognised by its number changing, which relies on the order by of the query;
    // unsorted rows would repeat the NFM line.
    int atual = -1, linhas = 0;
    BancoBench::LerDezembro(Banco, QStringLiteral(
        "select n.documento, n.dvenda, n.valor_contabil, n.chave_acesso, i.acodproduto, i.cfop, i.cst, i.nqtde, "
        "i.nsubtotal, i.vr_base_icms, i.npercicms from notas n inner join notas_items i on (i.nota_id = n.id) "
        "where n.acodempresa = '1' and n.tipo = 'S' and n.modelo = '55' and n.dvenda between :dt_ini and :dt_fin "
        "order by n.documento, i.item_id"), [&](const fb::Row& r) {
            const int documento = r[0].toInt();
            if (documento != atual) {
                atual = documento;
                f.write("NFM|" + QByteArray::number(documento).rightJustified(9, '0') + '|' +
                        QByteArray::number(Centavos(r[2])) + '|' + r[3].toString().toLatin1() + "\r\n");
                ++linhas;
                notas[atual];
            }
            const qint64 centavos = Centavos(r[8]);
            // The amount is built from whole cents with a third decimal added: 450 is written as
            // 4.500 and 1105 as 11.050. The padding keeps the zero of cents below ten.
            f.write("PNM|" + r[4].toString().toLatin1() + '|' + r[5].toString().toLatin1() + '|' +
                    r[6].toString().toLatin1() + '|' + QByteArray::number(r[7].toDouble(), 'f', 2) + '|' +
                    QByteArray::number(centavos / 100) + '.' + QByteArray::number(centavos % 100).rightJustified(2, '0') +
                    "0|" + QByteArray::number(r[10].toDouble(), 'f', 2) + "\r\n");
            ++linhas;
            ++notas[atual].first;
            notas[atual].second += centavos;
    });
    // The closing line counts itself: two notes with two items each make 6 lines, and the line
    // reads TRA|7.
    f.write("TRA|" + QByteArray::number(linhas + 1));
    // The totals come from the rows and not from reading the file back. The file is closed as the
    // function returns, so flushing it is still inside the caller's timing.
    return Canonico(notas);
}

}  // namespace bench_exportacao_ac_fiscal_impl

int main(int argc, char** argv) {
    using namespace bench_exportacao_ac_fiscal_impl;
    TBancadaBanco bancada(argc, argv);
    const int notas = bancada.Argumento("--notes", 10000);
    const int rodadas = bancada.Argumento("--rounds", 6);
    // Exit code 2 is for a database that could not be prepared, apart from 1 for outputs that
    // differ.
    if (!bancada.Preparar("exportar.fdb", [&](const QString& Banco) { Povoar(Banco, notas); })) return 2;
    const QString banco = bancada.Banco();
    const QString arquivoA = bancada.Caminho("exportador.fs");
    const QString arquivoB = bancada.Caminho("referencia.fs");

    std::vector<double> tempos;
    std::printf("notes: %d, two items each\n\n", notas);
    const bool ok = Comparacao::Comparar(
        "a month of notes: the AC Fiscal export against one cursor and bare lines",
        {"export",
         [&] {
             // The previous round's file is removed first, so an export that writes nothing cannot
             // be judged by old output.
             QFile::remove(arquivoA);
             // Each round has its own executor, and its options are set before the clock starts,
             // so the time covers Executar() alone.
             ACFiscal::TExecutorExportacao executor;
             executor.Opcoes.VersaoLayout = QStringLiteral("111");
             executor.Opcoes.CodigoEstabelecimento = 1;
             executor.Opcoes.ExportarNotas = true;
             executor.Opcoes.ExportarNFe = true;
             executor.Opcoes.TipoOperacao = 1;
             executor.Opcoes.InformarItensDocumentos = true;
             QElapsedTimer t;
             t.start();
             executor.Executar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), arquivoA);
             const double s = Comparacao::Segundos(t);
             tempos.push_back(s);
             // The file is parsed after the time was taken, so reducing it to canonical form does
             // not weigh on the export's figure.
             return Comparacao::TRodada{s, Comparacao::Resumo(CanonicoDoArquivo(arquivoA))};
         }},
        {"reference",
         [&] {
             QElapsedTimer t;
             t.start();
             const QByteArray c = Referencia(banco, arquivoB);
             return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(c)};
         }},
        rodadas, "the export within a few times the bare reading and writing");
    // The guard avoids a median of no values when no round was run.
    if (!tempos.empty())
        std::printf("\nexport: %.0f notes/s (%s)\n", notas / Comparacao::Mediana(tempos),
                    qPrintable(Comparacao::Faixa(tempos)));
    return ok ? 0 : 1;
}
