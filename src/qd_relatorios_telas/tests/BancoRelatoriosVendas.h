// The sales reports' fixture: the reports' company ('1') and a second one
// ('2') whose notes no report of company '1' may count, the sale note type,
// sellers and notes written straight into the tables, and the preview
// caught: each report shown is prepared and read back from its PDF (kept
// under QD_FOTOS with a picture of its first page).
#pragma once

#include "../../qd_telas_base/tests/BancoRelatorios.h"
#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <DateUtils.h>
#include <QdTesting.h>
#include <Math.h>
#include <SysUtils.h>
#include <QuickRpt.h>
#include <TeEngine.h>
#include <uAppCoreValores.h>

#include <functional>

class TBancoRelatoriosVendas : public TBancoRelatorios {
protected:
    TBancoRelatoriosVendas() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia) values ('2', 'FILIAL LTDA', "
                                "'FILIAL')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (3, '03', 'DEVOLUCAO')"));
    }

    void Vendedor(int Codigo, const QString& Nome) {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa) values (:c, :n, :n, '1')"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("n"), Nome}});
    }

    struct TNota {
        int Id;
        double Valor;
        const char* Data = "2026-03-10 10:00:00";
        QVariant Vendedor = {};
        const char* Status = "E";
        const char* Empresa = "1";
        int Tipo = 1;
        QVariant Corretor = {};
        QVariant Cliente = {};
        const char* UF = "CE";
        double Frete = 0, Acrescimos = 0, Desconto = 0;
        QVariant Estacao = {};
    };
    void Nota(const TNota& N) {
        Executar(QStringLiteral("insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, "
                                "valor_contabil, acodvendedor, acodcorretor, acodcliente, auf, tipo, valor_frete, "
                                "outras_despesas, nvalordesc, ntotdescit, sestacao, anomecliente) "
                                "values (:id, :id, :e, :t, :d, :s, :v, :vd, :co, :cl, :uf, 'S', :fr, :ac, :de, 0, :es, "
                                "(select anome from cliente where acodcliente = :cl))"),
                 {{QStringLiteral("id"), N.Id},
                  {QStringLiteral("e"), QString::fromLatin1(N.Empresa)},
                  {QStringLiteral("t"), N.Tipo},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(N.Data),
                                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                  {QStringLiteral("s"), QString::fromLatin1(N.Status)},
                  {QStringLiteral("v"), N.Valor},
                  {QStringLiteral("vd"), N.Vendedor},
                  {QStringLiteral("co"), N.Corretor},
                  {QStringLiteral("cl"), N.Cliente},
                  {QStringLiteral("uf"), QString::fromLatin1(N.UF)},
                  {QStringLiteral("fr"), N.Frete},
                  {QStringLiteral("ac"), N.Acrescimos},
                  {QStringLiteral("de"), N.Desconto},
                  {QStringLiteral("es"), N.Estacao}});
    }
    // A customer; Convenio names the agreement it belongs to, Desconto its
    // agreement discount in per cent; Tipo "C" makes it an agreement.
    void Cliente(int Codigo, const QString& Nome, const QVariant& Convenio = {}, const QVariant& Desconto = {},
                 const char* Tipo = "N") {
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, parent_id, ndescconv, "
                                "tipo_cadastro) values (:c, :n, '1', :p, :d, :t)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("p"), Convenio},
                  {QStringLiteral("d"), Desconto},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)}});
    }
    // A plain sum over notas, the report's total computed apart.
    QString Soma(const QString& Where) {
        return FormatCurr(QStringLiteral("###,###,##0.00"),
                          Currency(Consultar(QStringLiteral("select cast(coalesce(sum(valor_contabil), 0) as double precision) from notas n where ") +
                                             Where)
                                       .value(0)
                                       .value(0)
                                       .toDouble()));
    }

    void Produto(const char* Empresa, const char* Codigo, const QString& Descricao, const QVariant& Classe = {}) {
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, aclasse) "
                                "values (:e, :c, :d, 'UN', :cl)"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("c"), QString::fromLatin1(Codigo)},
                  {QStringLiteral("d"), Descricao},
                  {QStringLiteral("cl"), Classe}});
    }
    struct TItem {
        int Id;
        int Nota;
        const char* Produto;
        double Qtde;
        double Preco;
        double Liquido;  // the line's net value
        double Custo = 0;
        const char* Status = "E";
        const char* Empresa = "1";
    };
    // Freight, insurance, expenses, IPI and ICMS ST are left empty, as the
    // older screens and the imports leave them: a sum must take them as zero.
    void Item(const TItem& I) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, npreco, vr_liq, "
                                "nprecocusto, astatus) "
                                "values (:id, :n, :e, :p, :q, :pr, :l, :c, :s)"),
                 {{QStringLiteral("id"), I.Id},
                  {QStringLiteral("n"), I.Nota},
                  {QStringLiteral("e"), QString::fromLatin1(I.Empresa)},
                  {QStringLiteral("p"), QString::fromLatin1(I.Produto)},
                  {QStringLiteral("q"), I.Qtde},
                  {QStringLiteral("pr"), I.Preco},
                  {QStringLiteral("l"), I.Liquido},
                  {QStringLiteral("c"), I.Custo},
                  {QStringLiteral("s"), QString::fromLatin1(I.Status)}});
    }

    using TPrevisto = QdRelatorios::TPrevisto;
    QList<TPrevisto> Previstos(const QString& Nome, const std::function<void()>& Abrir) {
        return QdRelatorios::Previstos(FPasta.Caminho(), Nome, Abrir);
    }
    TPrevisto Previsto(const QString& Nome, const std::function<void()>& Abrir) {
        const QList<TPrevisto> p = Previstos(Nome, Abrir);
        EXPECT_EQ(p.size(), 1);
        return p.value(0);
    }
    static QStringList Bandas(const TQRPreparedReport& R, const QString& Banda) { return QdRelatorios::Bandas(R, Banda); }
    static const TChartDescription* GraficoDe(const TQRPreparedReport& R) { return QdRelatorios::GraficoDe(R); }
    static IPeriodoPtr Periodo(int Ano, int MesIni, int DiaIni, int MesFin, int DiaFin) {
        return std::make_shared<TPeriodo>(
            QVariant::fromValue(TDateTime(EncodeDate(Word(Ano), Word(MesIni), Word(DiaIni)))),
            QVariant::fromValue(EndOfTheDay(TDateTime(EncodeDate(Word(Ano), Word(MesFin), Word(DiaFin))))));
    }

    QdTeste::TPastaTemporaria FPasta;
};
