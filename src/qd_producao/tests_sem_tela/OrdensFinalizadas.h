// Finished orders and their losses over March 2026 on the production
// fixture: product 1000 costs 2 × 1,50 + 0,5 × 10,00 = 8,00 of material a
// unit at acquisition prices; orders finished, not finished, finished a
// moment after the month and of the other company; materials lost in them
// at cost prices of 2,00 (2001, a UN) and 20,00 (2002, a KG, or a thousandth
// of it in G). The base is the rules' or the screens' fixture.
#pragma once

#include <QDate>

inline const QDate Marco1(2026, 3, 1), Marco31(2026, 3, 31);

template <class TBanco>
class TOrdensFinalizadas : public TBanco {
protected:
    TOrdensFinalizadas() {
        this->Executar(QStringLiteral("update produtos set nprecocompra_nf = iif(acodproduto = '2001', 1.5, 10), "
                                "nprecocusto = iif(acodproduto = '2001', 2, 20) where acodproduto in ('2001', '2002')"));
        this->Fator(QStringLiteral("2002"), QStringLiteral("G"), 0.001);
        this->NovoProduto(QStringLiteral("1000"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("A")}});
        //     id  status launched       started            finished              to make made lost company
        Ordem(1, "FE", "2026-02-20 08:00", "2026-02-25 08:00", "2026-03-31 23:59:59", 10, 10, 0, "1");
        Ordem(2, "FE", "2026-03-02 08:00", "2026-03-02 09:00", "2026-03-05 17:00:00", 4, 0, 4, "1");
        Ordem(3, "FE", "2026-03-20 08:00", "2026-03-30 08:00", "2026-04-01 00:00:00", 6, 6, 0, "1");
        Ordem(4, "AB", "2026-03-03 08:00", "2026-03-03 09:00", "2026-03-10 17:00:00", 7, 2, 0, "1");
        Ordem(5, "FE", "2026-03-03 08:00", "2026-03-03 09:00", "2026-03-10 17:00:00", 9, 9, 0, "2");
        Perda(1, "2001", "UN", 3);
        Perda(1, "2002", "KG", 0.5);
        Perda(2, "2001", "UN", 1);
        Perda(2, "2002", "G", 200);
        Perda(3, "2001", "UN", 50);
        Perda(5, "2001", "UN", 70);
    }
    void Ordem(int Id, const char* Status, const char* Lancada, const char* Iniciada, const char* Finalizada,
               double Produzir, double Produzida, double Perdida, const char* Empresa) {
        this->Executar(QStringLiteral("insert into pcp_ordem (id, cod_ordem, acodproduto, linha_id, qtde_produzir, "
                                "qtde_produzida, qtde_nao_produzida, dt_lancamento, dt_inicio, dt_fim, status, "
                                "acodempresa) values (:i, :c, '1000', 1, :q, :p, :n, :l, :a, :f, :s, :e)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("c"), QStringLiteral("OP%1").arg(Id)},
                  {QStringLiteral("q"), Produzir}, {QStringLiteral("p"), Produzida}, {QStringLiteral("n"), Perdida},
                  {QStringLiteral("l"), QString::fromLatin1(Lancada)}, {QStringLiteral("a"), QString::fromLatin1(Iniciada)},
                  {QStringLiteral("f"), QString::fromLatin1(Finalizada)}, {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)}});
    }
    void Perda(int Ordem, const char* Material, const char* Un, double Qtde) {
        this->Executar(QStringLiteral("insert into pcp_ordem_materiais (id, ordem_id, acodproduto, un, qtde_perdida) values "
                                "(gen_id(pcp_ordem_materiais_idgen, 1), :o, :m, :u, :q)"),
                 {{QStringLiteral("o"), Ordem}, {QStringLiteral("m"), QString::fromLatin1(Material)},
                  {QStringLiteral("u"), QString::fromLatin1(Un)}, {QStringLiteral("q"), Qtde}});
    }
};
