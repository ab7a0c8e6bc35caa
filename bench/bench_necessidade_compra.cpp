// The purchase needs of production for 100 000 orders (finished products
// with their quantities): TNecesCompraProducao::Analisar exploding each
// bill of materials — three raw materials of its own and a semi-finished
// part made of two more — summed per raw material in its purchase unit
// against the stock of sector 6; against the same needs bare through the
// client wrapper: one recursive statement over the compositions of the
// listed products with the factors, types and stock joined, the sums per
// material in plain C++, then each material's purchase unit and stock.
//
// The list of orders is the input of both sides and is built outside the
// clock. Both sides' need rows (code, composition, stock, need and unit of
// every material, in code order) are compared each round. Figures: the
// ratio of the bare time over ours (above 1: ours is faster). No target is
// set: the bench shows what the rules' per-product reads cost over one
// statement.
//
// Figures (release, 17/12/2026, a shared machine at a load of 20 to 40):
//   2 000 orders, 6 rounds: ours median 1,55 s (1,03-2,59), bare 0,38 s,
//     ratio 0,26 (0,11-0,47); on a quieter moment 0,47 s against 0,15 s,
//     ratio 0,32 (0,30-0,34).
//   10 000 orders, 4 rounds: ours median 6,59 s (5,91-7,25), bare 2,32 s,
//     ratio 0,36 (0,33-0,38).
// Ours grows with the orders as the bare side does. Before, 10 000 orders
// took 26,07 s against 1,61 s (ratio 0,05): each product's bill was read
// with "order by id", and the engine walked the whole composition table by
// its key for that order once per product.
#include <uNecesCompraProducao.h>

#include <SysUtils.h>
#include <Variants.h>

#include "BancadaGravacao.h"
#include "BancoBench.h"

#include <QHash>
#include <QMap>

#include <cmath>

namespace bench_necessidade_compra_impl {

using BancoBench::Executar;

constexpr int Materiais = 1000;
constexpr int Semiacabados = 100;

// Company "1"; raw materials "M00001" … stocked in sector 6 (0 to 49),
// bought in boxes of 2 ("CX"); semi-finished parts "S00001" … of two
// materials each; Ordens finished products "A000001" … of three materials
// (1 to 3 units) and one semi-finished part.
void Povoar(const QString& Banco, int Ordens) {
    const QString produto = QStringLiteral(
        "insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, tipoproduto, aunidade, "
        "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv) values (%1, '1', %2, %3, "
        "%2, '%4', 'UN', 'F', '00', 'F', 'F', 0, 0); ");
    const QString composicao =
        QStringLiteral("insert into pcp_composicao (acodproduto, item_id, qtde, unid) values (%1, %2, %3, 'UN'); ");
    // A finished product's bill: three materials in a row and one part.
    QString componentes;
    for (const auto& [item, qtde] : {std::pair{"'M' || lpad(mod(:i, %1) + 1, 5, '0')", "1 + mod(:i, 3)"},
                                     std::pair{"'M' || lpad(mod(:i + 1, %1) + 1, 5, '0')", "2"},
                                     std::pair{"'M' || lpad(mod(:i + 2, %1) + 1, 5, '0')", "1"}})
        componentes += composicao.arg(QStringLiteral("'A' || lpad(:i, 6, '0')"), QString::fromLatin1(item).arg(Materiais),
                                      QLatin1String(qtde));
    componentes += composicao.arg(QStringLiteral("'A' || lpad(:i, 6, '0')"),
                                  QStringLiteral("'S' || lpad(mod(:i, %1) + 1, 5, '0')").arg(Semiacabados),
                                  QStringLiteral("1"));
    Executar(Banco, {
        QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', 'LOJA UM LTDA', "
                       "'LOJA UM', '12345678000195')"),
        BancoBench::Laco(Materiais,
                         produto.arg(QStringLiteral(":i"), QStringLiteral("'M' || lpad(:i, 5, '0')"),
                                     QStringLiteral("'MATERIA ' || :i"), QStringLiteral("P")) +
                             QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, "
                                            "nestoqatual) values ('1', 'M' || lpad(:i, 5, '0'), 6, mod(:i, 50)); "
                                            "insert into produtos_unidades_composicao (acodproduto, unidade, "
                                            "fator_conv) values ('M' || lpad(:i, 5, '0'), 'UN', 1); "
                                            "insert into produtos_unidades (acodproduto, unidade, fator_conv) values "
                                            "('M' || lpad(:i, 5, '0'), 'CX', 2); ")),
        BancoBench::Laco(Semiacabados,
                         produto.arg(QStringLiteral("100000 + :i"), QStringLiteral("'S' || lpad(:i, 5, '0')"),
                                     QStringLiteral("'PARTE ' || :i"), QStringLiteral("S")) +
                             composicao.arg(QStringLiteral("'S' || lpad(:i, 5, '0')"),
                                            QStringLiteral("'M' || lpad(mod(:i * 3, %1) + 1, 5, '0')").arg(Materiais),
                                            QStringLiteral("2")) +
                             composicao.arg(QStringLiteral("'S' || lpad(:i, 5, '0')"),
                                            QStringLiteral("'M' || lpad(mod(:i * 3 + 1, %1) + 1, 5, '0')").arg(Materiais),
                                            QStringLiteral("1"))),
        BancoBench::Laco(Ordens, produto.arg(QStringLiteral("200000 + :i"), QStringLiteral("'A' || lpad(:i, 6, '0')"),
                                             QStringLiteral("'PRODUTO ' || :i"), QStringLiteral("A")) +
                                     componentes)});
}

// The orders: every finished product, 1 to 7 of each.
QList<TProdutoProduzir> Ordens(int Quantas) {
    QList<TProdutoProduzir> l;
    l.reserve(Quantas);
    for (int i = 1; i <= Quantas; ++i) {
        const QString c = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        l.append({c, c, QStringLiteral("PRODUTO %1").arg(i), double(1 + i % 7)});
    }
    return l;
}

// A need row as both sides print it.
QByteArray Linha(const QString& Cod, double Composicao, double Atual, double Necessaria, const QString& Unidade) {
    return QStringLiteral("%1;%2;%3;%4;%5\n")
        .arg(Cod.trimmed())
        .arg(Composicao, 0, 'f', 2)
        .arg(Atual, 0, 'f', 2)
        .arg(Necessaria, 0, 'f', 2)
        .arg(Unidade.trimmed())
        .toUtf8();
}

QByteArray Nosso(const QList<TProdutoProduzir>& Produtos) {
    TNecesCompraProducao n;
    n.Produtos = Produtos;
    n.Analisar();
    QMap<QString, QByteArray> linhas;
    for (const TNecesCompra& l : n.Necessidades)
        linhas.insert(l.CodProd, Linha(l.CodProd, l.QtdComposicao, l.QtdAtual, l.QtdNecessaria, l.UndMedida));
    QByteArray s;
    for (const QByteArray& l : linhas) s += l;
    return s;
}

QByteArray Bare(fb::Attachment& Att, const QList<TProdutoProduzir>& Produtos) {
    QHash<QString, double> produzir;
    for (const TProdutoProduzir& p : Produtos) produzir.insert(p.CodProd, p.QtdProduzir);
    auto tra = Att.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait,read")));
    // Every path from a finished product down to its raw materials, each with the product of its quantities.
    auto st = Att.Prepare(
        *tra, QStringLiteral("with recursive arvore (raiz, item, unid, qtde) as ("
                             "select c.acodproduto, c.item_id, c.unid, cast(c.qtde as double precision) "
                             "from pcp_composicao c join produtos a on (a.acodproduto = c.acodproduto and "
                             "a.acodempresa = '1' and a.tipoproduto = 'A') "
                             "union all select a.raiz, c.item_id, c.unid, a.qtde * c.qtde from arvore a join "
                             "pcp_composicao c on (c.acodproduto = a.item)) "
                             "select a.raiz, a.item, a.qtde * f.fator_conv from arvore a join produtos p on "
                             "(p.acodproduto = a.item and p.acodempresa = '1' and p.tipoproduto = 'P') join "
                             "produtos_unidades_composicao f on (f.acodproduto = a.item and f.unidade = a.unid)"));
    QMap<QString, double> estoque;  // per material, in its stock unit
    {
        auto cur = st->Open(*tra);
        fb::Row r;
        while (cur->Fetch(r)) {
            const auto q = produzir.constFind(r[0].toString().trimmed());
            if (q == produzir.cend()) continue;
            estoque[r[1].toString().trimmed()] += VarToFloat(r[2]) * q.value();
        }
    }
    auto unidade = Att.Prepare(*tra, QStringLiteral("select first 1 unidade, fator_conv from produtos_unidades where "
                                                    "acodproduto = :p and fator_conv > 0 order by id"));
    auto atual = Att.Prepare(*tra, QStringLiteral("select nestoqatual from produtos_estoque where acodempresa = '1' and "
                                                  "acodproduto = :p and setor_id = 6"));
    const auto r2 = [](double V) { return std::nearbyint(V * 100) / 100; };
    QByteArray s;
    for (auto it = estoque.cbegin(); it != estoque.cend(); ++it) {
        fb::Row u, e;
        auto cu = unidade->Open(*tra, {{QStringLiteral("p"), it.key()}});
        const bool temUnidade = cu->Fetch(u);
        const double f = temUnidade ? VarToFloat(u[1]) : 1;
        auto ce = atual->Open(*tra, {{QStringLiteral("p"), it.key()}});
        const double a = ce->Fetch(e) ? r2(VarToFloat(e[0]) / f) : 0;
        const double c = r2(it.value() / f);
        s += Linha(it.key(), c, a, a >= c ? 0 : r2(c - a), temUnidade ? u[0].toString() : QStringLiteral("UN"));
    }
    tra->Commit();
    return s;
}

}  // namespace bench_necessidade_compra_impl

int main(int argc, char** argv) {
    using namespace bench_necessidade_compra_impl;
    TBancadaGravacao bancada(argc, argv);
    const int ordens = bancada.Argumento("--orders", 100000);
    if (!bancada.Preparar("necessidade.fdb", [&](const QString& Banco) { Povoar(Banco, ordens); })) return 2;
    bancada.Abrir();
    const QList<TProdutoProduzir> produtos = Ordens(ordens);
    QByteArray nossa, nua;
    const TBancadaGravacao::TLado nosso{[] {}, [&] { nossa = Nosso(produtos); }, [&] { return nossa; }};
    const TBancadaGravacao::TLado nu{[] {}, [&] { nua = Bare(bancada.Bare(), produtos); }, [&] { return nua; }};
    std::printf("materials needed: %lld\n", qlonglong(Nosso(produtos).count('\n')));
    const QByteArray titulo =
        QStringLiteral("purchase needs of %1 orders (bills of three materials and a part of two)").arg(ordens).toUtf8();
    return bancada.Comparar(titulo.constData(), "analysis", nosso, nu, bancada.Argumento("--rounds", 4),
                            "no target: ours against the same needs from one statement bare")
               ? 0
               : 1;
}
