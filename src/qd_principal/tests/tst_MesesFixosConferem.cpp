// The demo's two fixed months (November and December 2026) of both
// companies, read by the books that must agree on them: the ICMS register
// and the SPED file's settlement,
// the sales summaries and listings, the two commission reports and the
// income statement. Each figure equals a plain sum written here over the
// notes, their lines or the ledger, not the statement the report runs.
#include "RelatoriosDemo.h"

#include <DateUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uApuracaoImpostos.h>
#include <uApuracaoResultadoVendas.h>
#include <uComissaoFormasPgto.h>
#include <uComissaoVendedorCorretorGerente.h>
#include <uDRE.h>
#include <uGraficoAnualVendas.h>
#include <uEmpresaAtual.h>
#include <uGeradorSPED.h>
#include <uRelComprasVendas.h>
#include <uRelEntregasReservas.h>
#include <uRelPedidosPdv.h>
#include <uRelVendas.h>
#include <uResumoAnaliticoVendas.h>
#include <uResumoVendas.h>
#include <uVendasPorVendedor.h>

#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <functional>

// The tax of one month's documents, by block (defined below).
QString IcmsDosDocumentos();

namespace tst_MesesFixosConferem_impl {

struct TMes {
    const char* Nome;
    QDate Inicio, Fim;
};
const TMes Meses[] = {{"novembro", QDate(2026, 11, 1), QDate(2026, 11, 30)},
                      {"dezembro", QDate(2026, 12, 1), QDate(2026, 12, 31)}};
const char* const Empresas[] = {"1", "2"};

// Money as the reports print it.
Currency Dinheiro(const QVariant& V) { return V.isValid() && !V.isNull() ? VarToCurr(V) : Currency(); }
QString Texto(const QVariant& V) { return FormatCurr(QStringLiteral("###,###,##0.00"), Dinheiro(V)); }

// A sale: a regular note of the sale type or of none, going out.
const char* const Vendas =
    "from notas n left join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = :empresa and "
    "n.astatus not in ('C','M','D','X','P','V','A','R') and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and "
    "n.dvenda between :i and :f";

// The month's documents without note lines, as (block, CFOP, amount, ICMS):
// the regular transport documents taken, by the day of the service; the
// sales totals of the Z reductions whose coupons carry no line, the taxed
// ones ("01T1800": 18,00 %) taxed to the cent, those charged before by
// substitution ("F1") under 5405, the exempt and not taxed ("I1", "N1");
// and the CF-e saved without lines, by their own totals.
const char* const SemLinhas =
    "select 'E' tipo, replace(c.cfop, '.', '') cfop, c.vr_total valor, c.vr_icms icms from conhecimento_transp c "
    "where c.acodempresa = :empresa and c.situacao in ('00','01') and c.dt_prest_servico between :i and :f "
    "union all select 'S', iif(d.cod_totalizador = 'F1', '5405', '5102'), d.vr_acumulado, iif(d.cod_totalizador "
    "like '__T____', round(d.vr_acumulado * cast(substring(d.cod_totalizador from 4 for 4) as numeric(9,2)) / "
    "10000, 2), 0) from ecf_rz_det d join ecf_rz z on (z.id = d.rz_id) where z.dt_mov between :i and :f and "
    "(d.cod_totalizador like '__T____' or d.cod_totalizador in ('F1','I1','N1')) and z.id in (select n.rz_id from "
    "notas n where n.acodempresa = :empresa and n.astatus in ('E','T')) and not exists (select 1 from notas n join "
    "notas_items ni on (ni.nota_id = n.id) where n.rz_id = z.id and n.astatus in ('E','T') and ni.astatus = 'E') "
    "union all select 'S', replace(n.cfop, '.', ''), n.valor_contabil, n.vr_icms_normal from notas n where "
    "n.acodempresa = :empresa and n.tipo = 'S' and n.modelo = '59' and n.astatus = 'E' and n.dvenda between "
    ":i and :f and coalesce(n.cfop, '') <> '' and not exists (select 1 from notas_items ni where ni.nota_id = n.id "
    "and ni.astatus = 'E')";

// A note of the SPED file's C100 kinds or a CF-e going out booked after
// its period (status T): its tax is paid apart, never totalled in the month.
const char* const SaidaExtemporanea =
    "(n.tipo = 'S' and n.astatus = 'T' and n.modelo in ('01','1B','04','55','65','59'))";

class TMesesFixosTest : public TRelatoriosDemoTest {
protected:
    ~TMesesFixosTest() override { EmpresaAtual->FindByKey(QStringLiteral("1")); }

    fb::ParamValues Periodo(const TMes& M, const QString& Empresa) {
        return {{QStringLiteral("i"), QDateTime(M.Inicio, QTime(0, 0))},
                {QStringLiteral("f"), QDateTime(M.Fim, QTime(23, 59, 59, 999))},
                {QStringLiteral("empresa"), Empresa}};
    }
    // The month's SPED check for a company (made current), as the export
    // dialog runs it with every box ticked: the lines it would write and
    // what it finds.
    QList<SPED::TPendencia> VerificarSPED(const QDate& Inicio, const QDate& Fim, QStringList& Linhas) {
        TBundle b;
        b.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
        for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                              "sped.documentos.cte"})
            b.SetBoolean(QLatin1String(k), true);
        auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
        const QList<SPED::TPendencia> p =
            g->Verificar(EncodeDate(Word(Inicio.year()), Word(Inicio.month()), Word(Inicio.day())),
                         EncodeDate(Word(Fim.year()), Word(Fim.month()), Word(Fim.day())), b);
        Linhas = g->Linhas();
        return p;
    }
    // A month of a company, as a shop would file it: the check finds
    // nothing; every document of the company dated in the month is in a
    // record of the file, found by its number; and E110 debits and credits
    // what the ICMS register does, which is the tax of the month's documents.
    void ConferirMes(const QDate& Inicio, const QDate& Fim, const QString& Empresa) {
        ASSERT_TRUE(EmpresaAtual->FindByKey(Empresa));
        QStringList linhas;
        const QList<SPED::TPendencia> p = VerificarSPED(Inicio, Fim, linhas);
        QStringList achadas;
        for (const SPED::TPendencia& x : p)
            achadas << x.Registro + QStringLiteral(": ") + x.Documento + QStringLiteral(" - ") + x.Descricao;
        EXPECT_TRUE(achadas.isEmpty()) << achadas.join(u'\n').toStdString();
        const TMes mes{"", Inicio, Fim};
        const QStringList fora = ForaDoArquivo(linhas, p, Periodo(mes, Empresa));
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
        QStringList e110;
        for (const QString& l : linhas)
            if (l.startsWith(QStringLiteral("|E110|"))) e110 = l.split(u'|');
        ASSERT_EQ(e110.size(), 17) << linhas.join(u'\n').toStdString();
        const auto campo = [&e110](int Campo) {
            return FormatCurr(QStringLiteral("###,###,##0.00"),
                              Currency(QString(e110[Campo]).replace(u',', u'.').toDouble()));
        };
        fb::ParamValues pr = Periodo(mes, Empresa);
        const fb::Row notas = Consultar(IcmsDosDocumentos(), pr).value(0);
        pr.Set(QStringLiteral("dt_ini"), QDateTime(Inicio, QTime(0, 0)));
        pr.Set(QStringLiteral("dt_fin"), QDateTime(Fim, QTime(23, 59, 59, 999)));
        QString registro = SqlApuracao(TImpostoApuracao::ICMS);
        registro = QStringLiteral("select sum(iif(tipo = 'S', vr_imposto, 0)), sum(iif(tipo = 'E', vr_imposto, 0)) "
                                  "from (") +
                   registro.left(registro.lastIndexOf(QStringLiteral("order by"))) +
                   QStringLiteral(") where cancelada = 0");
        const fb::Row livro = Consultar(registro, pr).value(0);
        EXPECT_EQ(Texto(livro.value(0)), Texto(notas.value(0)));
        EXPECT_EQ(Texto(livro.value(1)), Texto(notas.value(1)));
        EXPECT_EQ(campo(2), Texto(notas.value(0)));
        EXPECT_EQ(campo(6), Texto(notas.value(1)));
    }
    // The company's documents dated in the month that no record of the file
    // holds and no finding names: its notes by the day they were issued (an
    // entry by the day it came in, else that of issue), a supplier's
    // cancelled or denied note aside, and none still waiting on SEFAZ, which
    // is no document yet; a paper form typed in later is found by the form's
    // number or its own; its transport documents by the day of the service,
    // those the carrier cancelled aside.
    QStringList ForaDoArquivo(const QStringList& Linhas, const QList<SPED::TPendencia>& P,
                              const fb::ParamValues& Periodo) {
        const QString documentos = QStringLiteral(
            "select n.documento, n.modelo, n.num_nf_manual from notas n where n.acodempresa = :empresa and n.modelo "
            "between '01' and '77' and n.astatus in ('E','T','C','M','D','X') and (n.tipo = 'S' and n.dvenda between "
            ":i and :f or n.tipo = 'E' and coalesce(n.dentsaid, n.dvenda) between :i and :f) and not (n.tipo = 'E' and "
            "coalesce(n.emitida, 'F') <> 'T' and n.astatus in ('C','M','D','X')) union all select "
            "cast(c.documento as integer), c.modelo, null from conhecimento_transp c where "
            "c.acodempresa = :empresa and c.dt_prest_servico between :i and :f and coalesce(c.situacao, '') not in "
            "('02','03','04')");
        // A document record's number, or the first and last of a summary's.
        static const QHash<QString, QPair<int, int>> campos = {
            {QStringLiteral("C100"), {8, 8}}, {QStringLiteral("C350"), {4, 4}}, {QStringLiteral("C460"), {4, 4}},
            {QStringLiteral("C800"), {4, 4}}, {QStringLiteral("D100"), {9, 9}}, {QStringLiteral("C300"), {5, 6}},
            {QStringLiteral("C860"), {5, 6}}};
        QList<QPair<qint64, qint64>> escritos;
        for (const QString& l : Linhas) {
            const QStringList f = l.split(u'|');
            const auto it = campos.constFind(f.value(1));
            if (it != campos.constEnd())
                escritos.append({f.value(it->first).toLongLong(), f.value(it->second).toLongLong()});
        }
        const auto emRegistro = [&escritos](qint64 n) {
            return std::any_of(escritos.begin(), escritos.end(),
                               [n](const QPair<qint64, qint64>& x) { return n >= x.first && n <= x.second; });
        };
        QStringList fora;
        for (const fb::Row& d : Consultar(documentos, Periodo)) {
            const QString numero = VarToStr(d.value(0)).trimmed();
            const bool escrito = emRegistro(numero.toLongLong()) ||
                                 (!VarIsNull(d.value(2)) && emRegistro(VarToStr(d.value(2)).toLongLong()));
            const QRegularExpression palavra(QStringLiteral("\\b%1\\b").arg(numero));
            const bool nomeado = std::any_of(P.begin(), P.end(), [&](const SPED::TPendencia& x) {
                return palavra.match(x.Documento).hasMatch();
            });
            if (!escrito && !nomeado)
                fora << QStringLiteral("documento %1 modelo %2").arg(numero, VarToStr(d.value(1)));
        }
        return fora;
    }
    // The rows of a report's statement with the values it names.
    QList<fb::Row> Rodar(const uRelVendas::TConsulta& C) {
        fb::ParamValues p;
        for (auto it = C.Parametros.begin(); it != C.Parametros.end(); ++it)
            p.Set(it.key(), it.value().userType() == qMetaTypeId<TDateTime>()
                                ? QVariant(ToQDateTime(it.value().value<TDateTime>()))
                                : it.value());
        return Consultar(C.SQL, p);
    }
    // "key=figure;..." of rows whose first columns are the key and whose last
    // is money, a key at zero too: a report that lists someone more or less
    // differs.
    static QString PorChave(const QList<fb::Row>& Linhas, int Chaves) {
        QMap<QString, Currency> m;
        for (const fb::Row& l : Linhas) {
            QStringList k;
            for (int i = 0; i < Chaves; ++i) k << VarToStr(l.value(i)).trimmed();
            m[k.join(u'/')] += Dinheiro(l.value(l.size() - 1));
        }
        QStringList r;
        for (auto it = m.begin(); it != m.end(); ++it)
            r << it.key() + u'=' + FormatCurr(QStringLiteral("0.00"), it.value());
        return r.join(u';');
    }
};

}  // namespace tst_MesesFixosConferem_impl

using namespace tst_MesesFixosConferem_impl;

// Every entered note counts in the register, whatever its kind and whether
// its CFOP is registered or written with its dot: the accounting value of
// each CFOP of each block is the sum of the regular lines of the block's
// regular notes and of its documents without lines.
TEST_F(TMesesFixosTest, TheIcmsRegisterAddsEveryRegularLineByCfop) {
    const QString linhas = QStringLiteral(
        "select n.tipo, replace(ni.cfop, '.', ''), sum(coalesce(ni.vr_liq, 0)) from notas n join notas_items ni on "
        "(ni.nota_id = n.id) where n.acodempresa = :empresa and n.astatus in ('E','T') and ni.astatus = 'E' and "
        "ni.cfop is not null and ni.cfop <> '' and not ") + QLatin1String(SaidaExtemporanea) + QStringLiteral(" and "
        "(n.tipo = 'E' and n.dentsaid between :i and :f or n.tipo = 'S' and n.modelo between '01' and '77' and "
        "n.dvenda between :i and :f) group by 1, 2 union all select tipo, cfop, sum(valor) from (") +
                           QLatin1String(SemLinhas) + QStringLiteral(") group by 1, 2");
    QString registro = SqlApuracao(TImpostoApuracao::ICMS);
    registro = QStringLiteral("select tipo, cfop, vr_contabil from (") +
               registro.left(registro.lastIndexOf(QStringLiteral("order by"))) +
               QStringLiteral(") where cancelada = 0");
    for (const TMes& m : Meses)
        for (const char* e : Empresas) {
            SCOPED_TRACE(std::string(m.Nome) + ' ' + e);
            fb::ParamValues p = Periodo(m, QLatin1String(e));
            const QString esperado = PorChave(Consultar(linhas, p), 2);
            p.Set(QStringLiteral("dt_ini"), QDateTime(m.Inicio, QTime(0, 0)));
            p.Set(QStringLiteral("dt_fin"), QDateTime(m.Fim, QTime(23, 59, 59, 999)));
            EXPECT_NE(esperado, QString());
            EXPECT_EQ(PorChave(Consultar(registro, p), 2), esperado);
        }
    // Company 1's December purchases under 1102: every note, not the few of kind N.
    const QString compras = PorChave(
        Consultar(registro, {{QStringLiteral("empresa"), QStringLiteral("1")},
                             {QStringLiteral("dt_ini"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                             {QStringLiteral("dt_fin"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))}}),
        2);
    EXPECT_TRUE(compras.contains(QStringLiteral("E/1102="))) << compras.toStdString();
    EXPECT_TRUE(compras.contains(QStringLiteral("S/5101="))) << compras.toStdString();
}

// The tax of one month's documents: the fiscal exits' (debits) and the
// entries' (credits) regular lines, each line's own ICMS where its
// situation carries any, whatever the note's type or kind, never a
// cancelled, denied or late-cancelled note's, nor a cancelled line's; and
// the documents without lines.
QString IcmsDosDocumentos() {
    return QStringLiteral(
               "select sum(iif(tipo = 'S', icms, 0)), sum(iif(tipo = 'E', icms, 0)) from (select n.tipo, "
               "iif(substring(ni.cst from 2 for 2) in ('00','10','20','51','70','90'), coalesce(ni.vr_icms, 0), 0) "
               "icms from notas n join notas_items ni on (ni.nota_id = n.id) where ni.astatus = 'E' and "
               "n.acodempresa = :empresa and n.astatus not in ('C','M','D','X','P','V','A','R') and not ") +
           QLatin1String(SaidaExtemporanea) + QStringLiteral(" and (n.tipo = 'E' "
               "and n.dentsaid between :i and :f or n.tipo = 'S' and n.modelo between '01' and '77' and n.dvenda "
               "between :i and :f) union all select tipo, icms from (") +
           QLatin1String(SemLinhas) + QStringLiteral("))");
}

// The register's debits and credits of each month and company are the
// tax of the month's documents, and the SPED file of the month settles the
// same in E110 (VL_TOT_DEBITOS, VL_TOT_CREDITOS).
TEST_F(TMesesFixosTest, TheIcmsRegisterAndE110SettleTheTaxOfTheDocuments) {
    QString registro = SqlApuracao(TImpostoApuracao::ICMS);
    registro = QStringLiteral("select sum(iif(tipo = 'S', vr_imposto, 0)), sum(iif(tipo = 'E', vr_imposto, 0)) "
                              "from (") +
               registro.left(registro.lastIndexOf(QStringLiteral("order by"))) +
               QStringLiteral(") where cancelada = 0");
    for (const TMes& m : Meses)
        for (const char* e : Empresas) {
            SCOPED_TRACE(std::string(m.Nome) + ' ' + e);
            ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(e)));
            fb::ParamValues p = Periodo(m, QLatin1String(e));
            const fb::Row notas = Consultar(IcmsDosDocumentos(), p).value(0);
            p.Set(QStringLiteral("dt_ini"), QDateTime(m.Inicio, QTime(0, 0)));
            p.Set(QStringLiteral("dt_fin"), QDateTime(m.Fim, QTime(23, 59, 59, 999)));
            const fb::Row livro = Consultar(registro, p).value(0);
            TBundle b;
            b.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
            for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                                  "sped.documentos.cte"})
                b.SetBoolean(QLatin1String(k), true);
            auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
            const TDateTime ini = EncodeDate(Word(m.Inicio.year()), Word(m.Inicio.month()), Word(m.Inicio.day()));
            const TDateTime fim = EncodeDate(Word(m.Fim.year()), Word(m.Fim.month()), Word(m.Fim.day()));
            g->Verificar(ini, fim, b);
            QStringList e110;
            for (const QString& l : g->Linhas())
                if (l.startsWith(QStringLiteral("|E110|"))) e110 = l.split(u'|');
            ASSERT_EQ(e110.size(), 17) << g->Linhas().join(u'\n').toStdString();
            const auto campo = [&e110](int Campo) {
                return FormatCurr(QStringLiteral("###,###,##0.00"),
                                  Currency(QString(e110[Campo]).replace(u',', u'.').toDouble()));
            };
            const QString debitos = Texto(notas.value(0)), creditos = Texto(notas.value(1));
            if (QLatin1String(e) == u"1") EXPECT_NE(debitos, QStringLiteral("0,00"));
            EXPECT_EQ(Texto(livro.value(0)), debitos);
            EXPECT_EQ(Texto(livro.value(1)), creditos);
            EXPECT_EQ(campo(2), debitos);
            EXPECT_EQ(campo(6), creditos);
        }
}

// Each of the demo's two months, both companies, as a shop would file it.
TEST_F(TMesesFixosTest, EachMonthsSpedHoldsEveryDocumentAndSettlesTheRegister) {
    for (const TMes& m : Meses)
        for (const char* e : Empresas) {
            SCOPED_TRACE(std::string(m.Nome) + ' ' + e);
            ConferirMes(m.Inicio, m.Fim, QLatin1String(e));
        }
}

// Every whole month the demo holds, whatever day it was made on: the demo
// dates a year of documents back from that day, and a shop trying the
// program can file any of those months. From the month of its first
// document to the one before the day it was made, both companies.
TEST_F(TMesesFixosTest, EveryWholeMonthOfTheDemoIsFiled) {
    const QDate dia = ToQDate(DiaDoBanco());
    const QDate ultimo = QDate(dia.year(), dia.month(), 1).addDays(-1);
    const fb::Row primeiro = Consultar(QStringLiteral(
        "select min(coalesce(iif(n.tipo = 'E', n.dentsaid, null), n.dvenda)) from notas n where n.acodempresa in "
        "('1','2') and n.modelo between '01' and '77' and n.astatus in ('E','T','C','M','D','X')")).value(0);
    ASSERT_FALSE(VarIsNull(primeiro.value(0)));
    const QDate inicio = ToQDate(VarToDateTime(primeiro.value(0)));
    int meses = 0;
    for (QDate m(inicio.year(), inicio.month(), 1); m <= ultimo; m = m.addMonths(1), ++meses)
        for (const char* e : Empresas) {
            SCOPED_TRACE(m.toString(QStringLiteral("MM/yyyy")).toStdString() + ' ' + e);
            ConferirMes(m, m.addMonths(1).addDays(-1), QLatin1String(e));
        }
    EXPECT_GT(meses, 0);
}

// The sales summaries by note count each regular sale once, a note without
// type too; those by line add its regular lines; the one by payment its
// payments but the change.
TEST_F(TMesesFixosTest, EachSalesSummaryAddsEveryRegularSale) {
    using uResumoVendas::TDimensao;
    const QString porNota = QStringLiteral("select sum(n.valor_contabil) ") + QLatin1String(Vendas);
    const QString porItem =
        QStringLiteral("select sum(coalesce(ni.vr_liq, 0) + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_seguro, 0) + "
                       "coalesce(ni.vr_despesas, 0) + coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_icms_st, 0)) from "
                       "notas_items ni where ni.astatus = 'E' and ni.nota_id in (select n.id ") +
        QLatin1String(Vendas) + u')';
    const QString porPagamento = QStringLiteral("select sum(np.valor) from notas_pgtos np where np.pgto_id <> '80' and "
                                                "np.nota_id in (select n.id ") +
                                 QLatin1String(Vendas) + u')';
    const struct {
        TDimensao Dimensao;
        const QString& Soma;
    } casos[] = {{TDimensao::Vendedor, porNota},   {TDimensao::Municipio, porNota}, {TDimensao::UF, porNota},
                 {TDimensao::Modelo, porNota},     {TDimensao::Regiao, porNota},    {TDimensao::Classe, porItem},
                 {TDimensao::Produto, porItem},    {TDimensao::Marca, porItem},     {TDimensao::Fabricante, porItem},
                 {TDimensao::FormaPgto, porPagamento}};
    for (const TMes& m : Meses)
        for (const char* e : Empresas) {
            ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(e)));
            for (const auto& c : casos) {
                SCOPED_TRACE(std::string(m.Nome) + ' ' + e + ' ' + uResumoVendas::Definicao(c.Dimensao).Classe);
                fb::ParamValues p = Periodo(m, QLatin1String(e));
                const QString esperado = Texto(Consultar(c.Soma, p).value(0).value(0));
                EXPECT_NE(esperado, QStringLiteral("0,00"));
                p.Set(QStringLiteral("dt_ini"), QDateTime(m.Inicio, QTime(0, 0)));
                p.Set(QStringLiteral("dt_fin"), QDateTime(m.Fim, QTime(23, 59, 59, 999)));
                EXPECT_EQ(Texto(Consultar(uResumoVendas::SQLTotal(c.Dimensao, {}), p).value(0).value(0)), esperado);
            }
            // The listings by seller and by payment read the same notes.
            SCOPED_TRACE(std::string(m.Nome) + ' ' + e);
            const TDateTime ini = EncodeDate(Word(m.Inicio.year()), Word(m.Inicio.month()), Word(m.Inicio.day()));
            const TDateTime fim = EncodeDate(Word(m.Fim.year()), Word(m.Fim.month()), Word(m.Fim.day()));
            uVendasPorVendedor::TFiltros inteiro;
            inteiro.IncluirImpostos = true;
            Currency vendedores;
            for (const fb::Row& l : Rodar(uVendasPorVendedor::Sintetico(ini, fim, inteiro)))
                vendedores += Dinheiro(l.value(l.size() - 1));
            EXPECT_EQ(FormatCurr(QStringLiteral("###,###,##0.00"), vendedores),
                      Texto(Consultar(porNota, Periodo(m, QLatin1String(e))).value(0).value(0)));
        }
}

// The other sales reports of the month take every regular sale too, a note
// without type as well: by customer, seller, station and supplier, the
// year's chart, the analytic summary, the comparison with purchases, the
// statement of the result of sales and the products sold to each customer.
TEST_F(TMesesFixosTest, EverySalesReportTotalsTheMonthsRegularSales) {
    const QString porNota = QStringLiteral("select sum(n.valor_contabil) ") + QLatin1String(Vendas);
    const QString linhas = QStringLiteral(" from notas_items ni where ni.astatus = 'E' and ni.nota_id in (select n.id ") +
                           QLatin1String(Vendas) + u')';
    const QString porItem =
        QStringLiteral("select sum(coalesce(ni.vr_liq, 0) + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_seguro, 0) + "
                       "coalesce(ni.vr_despesas, 0) + coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_icms_st, 0))") +
        linhas;
    // The products sold to each customer list every line of the notes.
    const QString liquido = QStringLiteral("select sum(ni.vr_liq) from notas_items ni where ni.nota_id in (select "
                                           "n.id ") +
                            QLatin1String(Vendas) + u')';
    const QString bruto = QStringLiteral("select sum(coalesce(ni.vr_liq, 0) + coalesce(ni.nvalordesc, 0) + "
                                         "coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0) + "
                                         "coalesce(ni.vr_icms_st, 0))") +
                          linhas;
    // The sum of a report's column (by its place, -1 the last) over its rows.
    const auto coluna = [this](const uRelVendas::TConsulta& C, int Coluna) {
        Currency t;
        for (const fb::Row& l : Rodar(C)) t += Dinheiro(l.value(Coluna < 0 ? l.size() - 1 : Coluna));
        return t;
    };
    struct TCaso {
        const char* Relatorio;
        const QString& Soma;
        std::function<Currency(TDateTime, TDateTime, const QDate&)> Total;
    };
    const TCaso casos[] = {
        {"vendas por cliente", porNota,
         [&](TDateTime I, TDateTime F, const QDate&) {
             return coluna(uRelComprasVendas::VendasPorClienteSintetico(I, F, {}), -1);
         }},
        {"resumo por vendedor", porNota,
         [&](TDateTime I, TDateTime F, const QDate&) {
             return coluna(uRelPedidosPdv::ResumoVendedores(I, F, {}), -1);
         }},
        {"resumo por estação", porNota,
         [&](TDateTime I, TDateTime F, const QDate&) {
             return coluna(uRelPedidosPdv::ResumoEstacoes(I, F, {}), -1);
         }},
        {"comparativo de vendas e compras", porNota,
         [&](TDateTime I, TDateTime F, const QDate&) {
             return coluna(uRelComprasVendas::ComparativoVendasCompras(I, F, {}, {}), 2);
         }},
        {"gráfico anual", porNota,
         [](TDateTime, TDateTime, const QDate& M) {
             for (const auto& a : uGraficoAnualVendas::LerVendas(M.year()))
                 if (a.Ano == M.year()) return a.Meses[size_t(M.month() - 1)];
             return Currency();
         }},
        {"resumo analítico", porNota,
         [](TDateTime I, TDateTime F, const QDate&) {
             return uResumoAnaliticoVendas::Apurar(I, F, {}, QStringLiteral("MG")).Valor;
         }},
        {"vendas por fornecedor", porItem,
         [&](TDateTime I, TDateTime F, const QDate&) {
             return coluna(uRelComprasVendas::VendasPorFornecedor(I, F, {}, false), -1);
         }},
        {"apuração do resultado", bruto,
         [](TDateTime I, TDateTime F, const QDate&) {
             // The gross sales take the cancelled ones, which it then deducts.
             const uApuracaoResultadoVendas::TApuracao a = uApuracaoResultadoVendas::Apurar(I, F);
             return a.Mercadorias + a.Servicos - a.Cancelamentos;
         }},
        {"produtos por cliente", liquido,
         [&](TDateTime I, TDateTime F, const QDate&) {
             return coluna(uRelEntregasReservas::VendasProdutosPorCliente(I, F, {}), -1);
         }},
    };
    for (const TMes& m : Meses)
        for (const char* e : Empresas) {
            ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(e)));
            const TDateTime ini = EncodeDate(Word(m.Inicio.year()), Word(m.Inicio.month()), Word(m.Inicio.day()));
            const TDateTime fim = EncodeDate(Word(m.Fim.year()), Word(m.Fim.month()), Word(m.Fim.day()));
            for (const TCaso& c : casos) {
                SCOPED_TRACE(std::string(m.Nome) + ' ' + e + ' ' + c.Relatorio);
                const QString esperado = Texto(Consultar(c.Soma, Periodo(m, QLatin1String(e))).value(0).value(0));
                EXPECT_NE(esperado, QStringLiteral("0,00"));
                EXPECT_EQ(FormatCurr(QStringLiteral("###,###,##0.00"), c.Total(ini, fim, m.Inicio)), esperado);
            }
        }
}

// Both commission reports pay the sellers of the regular sales of the
// month, a cancelled or denied note earning nothing, at their products'
// groups' percentages: the same sellers (the branch's, whose products have
// no group, at 0,00), the same sums, the plain sum's.
TEST_F(TMesesFixosTest, BothCommissionReportsPayTheSameSellersTheSameSums) {
    const QString devido = QStringLiteral(
        "select n.acodvendedor, sum(coalesce(i.vr_liq, 0) * coalesce(c.ncomissao_vend, 0) / 100) from notas_items i "
        "join notas n on (n.id = i.nota_id) left join tipos_nota t on (t.id = n.tipo_nota_id) left join produtos p on "
        "(p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) left join classes c on (c.acodclasse = "
        "p.aclasse) where n.acodempresa = :empresa and n.astatus not in ('C','M','D','X','P','V','A','R') and "
        "(t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and i.astatus = 'E' and n.acodvendedor is not null and "
        "n.dvenda between :i and :f group by 1");
    for (const TMes& m : Meses)
        for (const char* e : Empresas) {
            SCOPED_TRACE(std::string(m.Nome) + ' ' + e);
            ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(e)));
            const QString esperado = PorChave(Consultar(devido, Periodo(m, QLatin1String(e))), 1);
            if (QLatin1String(e) == u"1") EXPECT_NE(esperado, QString());
            const TDateTime ini = EncodeDate(Word(m.Inicio.year()), Word(m.Inicio.month()), Word(m.Inicio.day()));
            const TDateTime fim = EncodeDate(Word(m.Fim.year()), Word(m.Fim.month()), Word(m.Fim.day()));
            QList<fb::Row> porGrupo;
            for (const fb::Row& l : Rodar(uComissaoFormasPgto::ComissoesPorGrupo(ini, fim)))
                porGrupo << fb::Row{l.value(0), l.value(5)};
            EXPECT_EQ(PorChave(porGrupo, 1), esperado);
            QList<fb::Row> sumario;
            for (const fb::Row& l : Rodar(uComissaoVendedorCorretorGerente::Sumario(ini, fim, {})))
                if (VarToStr(l.value(1)) == u"V") sumario << fb::Row{VarToStr(l.value(2)).toInt(), l.value(4)};
            EXPECT_EQ(PorChave(sumario, 1), esperado);
        }
}

// A seller's code of four digits prints whole, not cut to three.
TEST_F(TMesesFixosTest, TheCommissionReportKeepsAFourDigitSellerCode) {
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, atipo_vendedor, acodempresa) "
                            "values (1234, 'VENDEDOR QUATRO DIGITOS', 'QUATRO', 'V', '1')"));
    Executar(QStringLiteral("update notas set acodvendedor = 1234 where id = (select first 1 n.id ") +
             QLatin1String(Vendas) + QStringLiteral(" and exists (select 1 from notas_items i where i.nota_id = n.id) "
                                                    "order by n.id)"),
             Periodo(Meses[1], QStringLiteral("1")));
    const QList<fb::Row> linhas = Rodar(uComissaoVendedorCorretorGerente::Documentos(
        EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), {}));
    QStringList vendedores;
    for (const fb::Row& l : linhas) vendedores << VarToStr(l.value(7));
    EXPECT_TRUE(vendedores.contains(QStringLiteral("1234-QUATRO"))) << vendedores.join(u',').toStdString();
}

// The income statement reads the ledger: December's revenue of goods sold
// is what the month posted to the revenue account, which is the month's
// sales; a period the ledger holds nothing of says so.
TEST_F(TMesesFixosTest, TheIncomeStatementsRevenueIsTheLedgersAndTheMonthsSales) {
    const QString receita = QStringLiteral(
        "select sum(iif(l.conta_cred_id = 25, l.valor, 0) - iif(l.conta_deb_id = 25, l.valor, 0)) from "
        "contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = l.transacao_id) where l.codempresa = "
        "cast(:empresa as integer) and t.dt_ocorrencia between :i and :f");
    const TMes& dezembro = Meses[1];
    for (const char* e : Empresas) {
        SCOPED_TRACE(e);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(e)));
        const fb::ParamValues p = Periodo(dezembro, QLatin1String(e));
        const QString razao = Texto(Consultar(receita, p).value(0).value(0));
        EXPECT_NE(razao, QStringLiteral("0,00"));
        EXPECT_EQ(razao, Texto(Consultar(QStringLiteral("select sum(n.valor_contabil) ") + QLatin1String(Vendas), p)
                                   .value(0)
                                   .value(0)));
        TDRE dre;
        dre.Gerar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31));
        EXPECT_EQ(FormatCurr(QStringLiteral("###,###,##0.00"), dre.ReceitaVendaMercadorias().Valor), razao);
    }
    TDRE vazio;
    try {
        vazio.Gerar(EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31));
        ADD_FAILURE() << "sem lançamentos, a DRE não recusou o período";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não há lançamentos contábeis nesse período"));
    }
    EXPECT_FALSE(vazio.Gerado());
}
