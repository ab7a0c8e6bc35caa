// The EFD ICMS/IPI file of a month of 10 000 outbound NF-e (--notes), five
// items each in two tax groups: the generator's own path (the period staged
// in the work tables of its snapshot transaction, blocks 0 to 9 written from
// the staged rows and the analytic sums, the file saved in ISO 8859-1)
// against a reference that reads the same notes and items in one statement
// through the client library's cursor and writes bare C100/C190 lines with
// QFile. Both outputs are reduced to the same canonical form, each note's
// number, its analytic groups and the groups' operation and ICMS values in
// cents, and compared.
// Figure: notes per second of the file, and its time over the reference's.
#include <uGeradorSPED.h>

#include <SysUtils.h>
#include <fbapi.h>
#include <uAppCore.h>

#include "BancadaBanco.h"
#include "BancoBench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <cstdio>

namespace bench_sped_impl {

const int ItensPorNota = 5;

void Povoar(const QString& Banco, int Notas) {
    QStringList comandos = {
        QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, acgf, auf, acep, aendereco, "
                       "nnumero, abairro, afone, cod_municipio, perfil_sped, cod_receita_sped) values ('1', "
                       "'LOJA MODELO LTDA', 'LOJA MODELO', '11222333000181', '110042490114', 'SP', '01310100', "
                       "'AV PAULISTA', 1000, 'BELA VISTA', '(11) 3333-4444', 3550308, 'A', '046-2')"),
        QStringLiteral("insert into contabilista (row_id, codigo, acodempresa, nome, cpf, crc, cep, endereco, numero, "
                       "bairro, fone, email, cod_municipio) values (1, 1, '1', 'ANA CONTADORA', '12345678909', "
                       "'SP123456', '01310100', 'RUA A', 45, 'CENTRO', '1133334444', 'ana@exemplo.com.br', '3550308')"),
        QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (1, 'UN', 'Unidade')"),
        QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acpf, cod_pais, cod_municipio, "
                       "aendereco, abairro) values (5, '1', 'JOSE DA SILVA', 'F', '52998224725', '1058', '3550308', "
                       "'RUA B', 'CENTRO')"),
    };
    for (int p = 1; p <= ItensPorNota; ++p)
        comandos << QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                                   "linativo, class_fiscal, nicmsvenda) values ('1', '000%1', 'PRODUTO %1', 'UN', '1', "
                                   "'F', '84713012', 18)")
                        .arg(p);
    BancoBench::Executar(Banco, comandos);
    auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
    auto tra = att->Start();
    auto nota = att->Prepare(*tra, QStringLiteral(
        "insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, astatus, emitida, dvenda, "
        "dentsaid, acodcliente, cfop, valor_contabil, ntotal, chave_acesso) values (:id, '1', 'S', 'N', '55', '1', "
        ":id, 'E', 'T', :dvenda, :dvenda, 5, '5102', :valor, :valor, :chave)"));
    auto item = att->Prepare(*tra, QStringLiteral(
        "insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa, aunidade, nqtde, npreco, nsubtotal, "
        "nvalorliquido, vr_liq, cst, cfop, vr_base_icms, npercicms, vr_icms, astatus, tributacao) values (:id, :nota, "
        ":item, :produto, '1', 'UN', :qtde, :preco, :valor, :valor, :valor, :cst, :cfop, :base, :aliq, :icms, 'E', 'T')"));
    for (int i = 1; i <= Notas; ++i) {
        double total = 0;
        for (int k = 1; k <= ItensPorNota; ++k) {
            // Odd items taxed at 18 %, even ones under substitution: two groups a note.
            const bool tributado = k % 2;
            const double qtde = 1 + (i + k) % 4, preco = 2.5 + (i * k) % 37;
            const double valor = qtde * preco, base = tributado ? valor : 0;
            total += valor;
            fb::ParamValues q;
            q.Set(QStringLiteral("id"), i * 10 + k);
            q.Set(QStringLiteral("nota"), i);
            q.Set(QStringLiteral("item"), k);
            q.Set(QStringLiteral("produto"), QStringLiteral("000%1").arg(k));
            q.Set(QStringLiteral("qtde"), qtde);
            q.Set(QStringLiteral("preco"), preco);
            q.Set(QStringLiteral("valor"), valor);
            q.Set(QStringLiteral("cst"), tributado ? QStringLiteral("000") : QStringLiteral("060"));
            q.Set(QStringLiteral("cfop"), tributado ? QStringLiteral("5102") : QStringLiteral("5405"));
            q.Set(QStringLiteral("base"), base);
            q.Set(QStringLiteral("aliq"), tributado ? 18.0 : 0.0);
            q.Set(QStringLiteral("icms"), base * 0.18);
            item->Execute(*tra, q);
        }
        fb::ParamValues p;
        p.Set(QStringLiteral("id"), i);
        p.Set(QStringLiteral("dvenda"), QVariant::fromValue(EncodeDate(2026, 12, 1 + i % 31) + (i % 600) / 1440.0));
        p.Set(QStringLiteral("valor"), total);
        p.Set(QStringLiteral("chave"), QStringLiteral("3526121122233300018155001") +
                                           QString::number(i).rightJustified(19, u'0'));
        nota->Execute(*tra, p);
    }
    tra->Commit();
}

// A note's analytic groups: count, operation value and ICMS in cents.
struct TNota {
    int Grupos = 0;
    qint64 Operacao = 0, Icms = 0;
};

// "number;groups;operation;icms" for every note, in number order.
QByteArray Canonico(const QMap<qint64, TNota>& Notas) {
    QByteArray s;
    for (auto it = Notas.cbegin(); it != Notas.cend(); ++it)
        s += QByteArray::number(it.key()) + ';' + QByteArray::number(it->Grupos) + ';' +
             QByteArray::number(it->Operacao) + ';' + QByteArray::number(it->Icms) + '\n';
    return s;
}

// "1234,56" in cents.
qint64 Centavos(const QByteArray& Campo) {
    QByteArray t = Campo;
    t.replace(',', '.');
    return qRound64(t.toDouble() * 100);
}

using BancoBench::Centavos;

QByteArray Dinheiro(qint64 Centavos) {
    return QByteArray::number(Centavos / 100) + ',' + QByteArray::number(Centavos % 100).rightJustified(2, '0');
}

// The file in canonical form: C100's NUM_DOC (position 8), then its C190
// lines' VL_OPR (5) and VL_ICMS (7).
QByteArray CanonicoDoArquivo(const QString& Arquivo) {
    QFile f(Arquivo);
    f.open(QIODevice::ReadOnly);
    QMap<qint64, TNota> notas;
    qint64 atual = 0;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QList<QByteArray> c = l.split('|');
        if (c.value(1) == "C100") {
            atual = c.value(8).toLongLong();
            notas[atual];
        } else if (c.value(1) == "C190") {
            TNota& n = notas[atual];
            ++n.Grupos;
            n.Operacao += Centavos(c.value(5));
            n.Icms += Centavos(c.value(7));
        }
    }
    return Canonico(notas);
}

// The reference: one statement through the cursor, the groups summed as the
// rows pass, bare lines through QFile.
QByteArray Referencia(const QString& Banco, const QString& Arquivo) {
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QMap<qint64, TNota> notas;
    qint64 atual = -1;
    QByteArray grupo, cst, cfop, aliq;
    qint64 operacao = 0, icms = 0;
    const auto fecharGrupo = [&] {
        if (grupo.isEmpty()) return;
        f.write("|C190|" + cst + '|' + cfop + '|' + aliq + '|' + Dinheiro(operacao) + "||" + Dinheiro(icms) + "|\r\n");
        TNota& n = notas[atual];
        ++n.Grupos;
        n.Operacao += operacao;
        n.Icms += icms;
        grupo.clear();
    };
    BancoBench::LerDezembro(Banco, QStringLiteral(
        "select n.documento, n.chave_acesso, n.valor_contabil, i.cst, i.cfop, i.npercicms, i.nvalorliquido, i.vr_icms "
        "from notas n inner join notas_items i on (i.nota_id = n.id) where n.acodempresa = '1' and n.modelo = '55' "
        "and n.astatus in ('E', 'T') and i.astatus = 'E' and n.dvenda between :dt_ini and :dt_fin "
        "order by n.documento, i.cst, i.cfop, i.npercicms"), [&](const fb::Row& r) {
        const qint64 documento = r[0].toLongLong();
        const QByteArray chave = r[3].toString().toLatin1() + '|' + r[4].toString().toLatin1() + '|' +
                                 QByteArray::number(r[5].toDouble(), 'f', 2);
        if (documento != atual || chave != grupo) fecharGrupo();
        if (documento != atual) {
            atual = documento;
            f.write("|C100|1|0|5|55|00|1|" + QByteArray::number(documento) + '|' + r[1].toString().toLatin1() + '|' +
                    Dinheiro(Centavos(r[2])) + "|\r\n");
            notas[atual];
        }
        if (grupo.isEmpty()) {
            grupo = chave;
            cst = r[3].toString().toLatin1();
            cfop = r[4].toString().toLatin1();
            aliq = QByteArray::number(r[5].toDouble(), 'f', 2).replace('.', ',');
            operacao = icms = 0;
        }
        operacao += Centavos(r[6]);
        icms += Centavos(r[7]);
    });
    fecharGrupo();
    return Canonico(notas);
}

}  // namespace bench_sped_impl

int main(int argc, char** argv) {
    using namespace bench_sped_impl;
    TBancadaBanco bancada(argc, argv);
    const int notas = bancada.Argumento("--notes", 10000);
    const int rodadas = bancada.Argumento("--rounds", 6);
    if (!bancada.Preparar("sped.fdb", [&](const QString& Banco) { Povoar(Banco, notas); })) return 2;
    const QString banco = bancada.Banco();
    const QString pasta = bancada.Caminho("arquivos");
    QDir().mkpath(pasta);
    const QString arquivoB = bancada.Caminho("referencia.txt");
    TBundle parametros;
    parametros.SetString(QStringLiteral("sped.arquivo.pasta"), pasta);
    parametros.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
    parametros.SetBoolean(QStringLiteral("sped.documentos.notas"), true);

    std::vector<double> tempos;
    std::printf("notes: %d, %d items each (%d items)\n\n", notas, ItensPorNota, notas * ItensPorNota);
    const bool ok = Comparacao::Comparar(
        "a month of notes: the EFD ICMS/IPI file against one cursor and bare lines",
        {"sped",
         [&] {
             QString arquivo;
             auto gerador = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
             QElapsedTimer t;
             t.start();
             gerador->Gerar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), parametros, arquivo);
             const double s = Comparacao::Segundos(t);
             tempos.push_back(s);
             const QByteArray c = CanonicoDoArquivo(arquivo);
             QFile::remove(arquivo);  // each round writes a new name: keep the folder small
             return Comparacao::TRodada{s, Comparacao::Resumo(c)};
         }},
        {"reference",
         [&] {
             QElapsedTimer t;
             t.start();
             const QByteArray c = Referencia(banco, arquivoB);
             return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(c)};
         }},
        rodadas, "the file within a few times the bare reading and writing");
    if (!tempos.empty())
        std::printf("\nsped: %.0f notes/s (%s)\n", notas / Comparacao::Mediana(tempos),
                    qPrintable(Comparacao::Faixa(tempos)));
    return ok ? 0 : 1;
}
