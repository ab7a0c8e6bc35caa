#include "uListagensTributarias.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QStringList>

#include <cmath>

namespace uListagensTributarias {

namespace {

const QStringList OrigensValidas = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                    QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
const QStringList CstsValidos = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"),
                                 QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("41"),
                                 QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("60"),
                                 QStringLiteral("70"), QStringLiteral("90")};
const QStringList CstsTributados = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"),
                                    QStringLiteral("30"), QStringLiteral("70")};

bool Zero(double V) { return std::fabs(V) < 0.0001; }
bool Um(double V) { return std::fabs(V - 1) < 0.0001; }

QVariant Elemento(const QVariantList& L, int I) {
    const QVariant v = L.value(I);
    return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
               ? v
               : QVariant();
}

// The code filter and the registry's status, shared by the listing and its
// summary of combinations.
void FiltrosNCM(const TOpcoesListagemNCM& O, QStringList& Sql, QVariantMap& P) {
    if (!O.Filtro.trimmed().isEmpty()) {
        Sql << QStringLiteral(" and t.codigo starting with cast(:filtro as varchar(100))");
        P.insert(QStringLiteral("filtro"), O.Filtro.trimmed());
    }
    if (O.TipoCadastro == 1) Sql << QStringLiteral(" and t.tabela_oficial = 'T'");
    if (O.TipoCadastro == 2) Sql << QStringLiteral(" and t.tabela_oficial = 'F'");
}

QString JuncaoProdutos(const char* Tipo, const char* Extra = "") {
    return QStringLiteral(" %1 join produtos p on (t.codigo = p.class_fiscal and p.acodempresa = :empresa%2)")
        .arg(QLatin1String(Tipo), QLatin1String(Extra));
}

QVariantMap Empresa() { return {{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}}; }

}  // namespace

TConsulta ListagemNCM(const TOpcoesListagemNCM& O) {
    TConsulta c{QString(), Empresa()};
    const bool analitico = O.TipoRel == 1;
    QStringList sql{QStringLiteral("/* TqrListagemNCM */")};
    sql << QStringLiteral("select %1t.codigo, t.descricao, t.cest, t.codigo_cst_pis, t.perc_pis, t.codigo_cst_cofins, "
                          "t.perc_cofins, t.tabela_oficial%2")
               .arg(analitico ? QString() : QStringLiteral("distinct "),
                    analitico ? QStringLiteral(", p.acodproduto, p.areferencia, p.adescricao, p.acodbarras, "
                                               "p.cest cest_produto")
                              : QString());
    sql << QStringLiteral("from tabela_ncm t");
    if (O.ApenasLigadosProdutos)
        sql << JuncaoProdutos("inner");
    else if (analitico)
        sql << JuncaoProdutos("left", " and p.linativo = 'F'");
    sql << QStringLiteral("where (1=1)");
    FiltrosNCM(O, sql, c.Parametros);
    if (O.ApenasLigadosProdutos) sql << QStringLiteral(" and p.linativo = 'F'");
    QString ordem = O.Ordem == 1 ? QStringLiteral("order by t.descricao, t.codigo") : QStringLiteral("order by t.codigo");
    if (analitico) ordem += QStringLiteral(", p.acodproduto");
    sql << ordem;
    c.SQL = sql.join(QStringLiteral("\r\n"));
    if (!O.ApenasLigadosProdutos && !analitico) c.Parametros.remove(QStringLiteral("empresa"));
    return c;
}

TConsulta CombinacoesCstNCM(const TOpcoesListagemNCM& O) {
    TConsulta c{QString(), Empresa()};
    QStringList sql{QStringLiteral("select t.codigo_cst_pis, t.perc_pis, t.codigo_cst_cofins, t.perc_cofins, "
                                   "count(*) from tabela_ncm t")};
    if (O.ApenasLigadosProdutos) sql << JuncaoProdutos("inner");
    sql << QStringLiteral("where (1=1)");
    FiltrosNCM(O, sql, c.Parametros);
    // Only the products that link an NCM to the listing count here too: an
    // NCM of inactive products alone is not listed, so its CSTs are not
    // among "the codes listed".
    if (O.ApenasLigadosProdutos) sql << QStringLiteral(" and p.linativo = 'F'");
    sql << QStringLiteral("group by t.codigo_cst_pis, t.perc_pis, t.codigo_cst_cofins, t.perc_cofins");
    c.SQL = sql.join(QStringLiteral("\r\n"));
    if (!O.ApenasLigadosProdutos) c.Parametros.remove(QStringLiteral("empresa"));
    return c;
}

QString TituloListagemNCM(bool ApenasLigadosProdutos) {
    return ApenasLigadosProdutos ? QStringLiteral("LISTAGEM DE NCM DOS PRODUTOS") : QStringLiteral("LISTAGEM DE NCM");
}

QString LinhaResumoCst(const QString& CstPis, const QString& AliqPis, const QString& CstCofins,
                       const QString& AliqCofins) {
    // "%3.3s %10.10s ..." of the printed summary: each value cut to its
    // width and right-aligned in it, so the columns line up in a fixed font.
    const auto campo = [](const QString& V, int L) { return V.left(L).rightJustified(L, u' '); };
    return campo(QString(), 3) + u' ' + campo(CstPis, 10) + u' ' + campo(AliqPis, 10) + u' ' + campo(CstCofins, 10) +
           u' ' + campo(AliqCofins, 10) + u' ';
}

QString TextoAliquotaPisCofins(double Aliquota) { return FormatFloat(QStringLiteral("##0.00"), Aliquota) + u'%'; }

bool AliquotaInconsistente(const QString& Cst, double Aliquota) {
    return Cst.trimmed() == QLatin1String("01") ? Zero(Aliquota) : !Zero(Aliquota);
}

TParamProdTrib TParamProdTrib::DeParametros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    return {Elemento(l, 0), Elemento(l, 1), Elemento(l, 2), Elemento(l, 3),
            Elemento(l, 4), Elemento(l, 5), Elemento(l, 6), Elemento(l, 7)};
}

QVariantList TParamProdTrib::Parametros() const {
    return {Ordem, NCM, CstPis, CstCofins, LegendaECF, FatorReducao, CstIcms, MVA};
}

TConsulta ListagemProdParamTrib(const TParamProdTrib& P, QString& Rotulo) {
    TConsulta c{QString(), Empresa()};
    QStringList sql{QStringLiteral("/* TqrListagemProdParamTrib */"),
                    QStringLiteral("select t.codigo, t.descricao, t.codigo_cst_pis, t.perc_pis, t.codigo_cst_cofins, "
                                   "t.perc_cofins,"),
                    QStringLiteral(" p.acodproduto, p.areferencia, p.adescricao, p.asituacaotrib cst_icms, "
                                   "p.alegendaaliquota, p.nfatorreducao, p.nicmsvenda, p.nagregado, "
                                   "p.aposicaoaliquota, a.percentual aliq_ecf"),
                    QStringLiteral("from tabela_ncm t"), JuncaoProdutos("inner"),
                    QStringLiteral(" left join aliquotas a on (p.aposicaoaliquota = a.aliquota)"),
                    QStringLiteral("where (1=1)")};
    Rotulo = QStringLiteral("Filtros aplicados: ");
    bool primeiro = true;
    const auto criterio = [&](const QVariant& Valor, const char* Coluna, const char* Parametro, const QString& Texto,
                              const QString& Mostra) {
        if (Valor.isNull()) return;
        sql << QStringLiteral(" and %1 = :%2").arg(QLatin1String(Coluna), QLatin1String(Parametro));
        c.Parametros.insert(QLatin1String(Parametro), Valor);
        Rotulo += QStringLiteral("%1 %2: %3").arg(primeiro ? QString() : QStringLiteral(";"), Texto, Mostra);
        primeiro = false;
    };
    const auto numero = [](const QVariant& V) { return FormatFloat(QStringLiteral("##0.00"), V.toDouble()); };
    criterio(P.NCM, "t.codigo", "ncm", QStringLiteral("Código NCM"), P.NCM.toString());
    criterio(P.CstPis, "t.codigo_cst_pis", "cst_pis", QStringLiteral("Código CST PIS"), P.CstPis.toString());
    criterio(P.CstCofins, "t.codigo_cst_cofins", "cst_cofins", QStringLiteral("Código CST COFINS"),
             P.CstCofins.toString());
    criterio(P.LegendaECF, "p.alegendaaliquota", "legenda", QStringLiteral("Alíquota ECF"),
             DescricaoLegendaECF(P.LegendaECF.toString()));
    criterio(P.FatorReducao.isNull() ? QVariant() : QVariant(P.FatorReducao.toDouble()), "p.nfatorreducao", "fator",
             QStringLiteral("Fator de Redução"), numero(P.FatorReducao));
    criterio(P.CstIcms, "p.asituacaotrib", "cst_icms", QStringLiteral("Código CST ICMS"), P.CstIcms.toString());
    criterio(P.MVA.isNull() ? QVariant() : QVariant(P.MVA.toDouble()), "p.nagregado", "mva", QStringLiteral("MVA"),
             numero(P.MVA));
    if (P.Ordem.isNull() || P.Ordem.toInt() == 0) {
        sql << QStringLiteral("order by t.codigo, p.acodproduto");
        Rotulo += QStringLiteral("; Ordenado por: Código NCM");
    } else {
        sql << QStringLiteral("order by t.descricao, t.codigo, p.acodproduto");
        Rotulo += QStringLiteral("; Ordenado por: Descrição NCM");
    }
    c.SQL = sql.join(QStringLiteral("\r\n"));
    return c;
}

QString DescricaoLegendaECF(const QString& Letra) {
    static const QList<std::pair<QString, QString>> legendas = {
        {QStringLiteral("T"), QStringLiteral("T - Tributado")},
        {QStringLiteral("I"), QStringLiteral("I - Isento")},
        {QStringLiteral("F"), QStringLiteral("F - Subst Tributária")},
        {QStringLiteral("N"), QStringLiteral("N - Não incidência")},
        {QStringLiteral("S"), QStringLiteral("S - Tributado pelo ISS")}};
    for (const auto& [letra, texto] : legendas)
        if (letra == Letra.trimmed()) return texto;
    return {};
}

QString TextoTributacao(const QString& Legenda) {
    static const QList<std::pair<QString, QString>> textos = {
        {QStringLiteral("S"), QStringLiteral("S - Trib. ISS")},   {QStringLiteral("T"), QStringLiteral("T - Trib. ICMS")},
        {QStringLiteral("F"), QStringLiteral("F - Subst Trib.")}, {QStringLiteral("N"), QStringLiteral("N - Não Tribut.")},
        {QStringLiteral("I"), QStringLiteral("I - Isento")}};
    for (const auto& [letra, texto] : textos)
        if (letra == Legenda.trimmed()) return texto;
    return Legenda;
}

QString TextoAliquotaIcms(const QString& Aliquota) {
    const QString a = Aliquota.trimmed();
    if (a.isEmpty()) return {};
    return a == QLatin1String("0") ? QStringLiteral("-") : a + u'%';
}

bool ProdutoInconsistente(const QString& CstIcms, const QString& Legenda, double AliqIcms, double FatorReducao) {
    const QString cst = CstIcms.trimmed().mid(1, 2);
    const QString legenda = Legenda.trimmed();
    const bool tributado = CstsTributados.contains(cst);
    const bool reduzido = cst == QLatin1String("20") || cst == QLatin1String("70");
    const bool semFator = Zero(FatorReducao) || Um(FatorReducao);
    return (tributado && Zero(AliqIcms)) || (!tributado && !Zero(AliqIcms)) ||
           (legenda == QLatin1String("T") && !tributado) || (legenda == QLatin1String("F") && cst != QLatin1String("60")) ||
           (legenda == QLatin1String("I") && cst != QLatin1String("40")) ||
           (legenda == QLatin1String("N") && cst != QLatin1String("41")) || (reduzido && semFator) ||
           (!reduzido && !semFator);
}

bool ValidarCSTICMS(const QString& Cst, QString& Mensagem, QString& Titulo) {
    const QString c = Cst.trimmed();
    if (c.isEmpty()) return true;
    if (!OrigensValidas.contains(c.left(1))) {
        Mensagem = QStringLiteral("CST inválido. Para origem da mercadoria (primeiro digito) os valores válidos são: "
                                  "0, 1, 2, 3, 4, 5, 6, 7 e 8.");
        Titulo = QStringLiteral("CST ICMS - Origem da mercadoria");
        return false;
    }
    if (!CstsValidos.contains(c.mid(1, 2))) {
        Mensagem = QStringLiteral("CST inválido. Para CST (dois ultimos digitos) os valores válidos são: 00, 10, 20, "
                                  "30, 40, 41, 50, 51, 60, 70 e 90.");
        Titulo = QStringLiteral("CST ICMS");
        return false;
    }
    return true;
}

QList<std::pair<QString, QString>> CstsPisCofins() {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select codigo, descricao from cst_pis_cofins order by codigo"));
    QList<std::pair<QString, QString>> l;
    for (q.Open(); !q.Eof(); q.Next()) l.append({q.Fields()[0].AsString().trimmed(), q.Fields()[1].AsString().trimmed()});
    q.Close();
    return l;
}

bool DescricaoNCM(const QString& Codigo, QString& Descricao) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select descricao from tabela_ncm where codigo = :codigo"));
    q.ParamByName(QStringLiteral("codigo")).SetValue(Codigo.trimmed());
    q.Open();
    const bool achou = !q.Eof();
    Descricao = achou ? q.Fields()[0].AsString().trimmed() : QString();
    q.Close();
    return achou;
}

TConsulta ResumoPisCofinsPorNCM(TDateTime DataIni, TDateTime DataFin) {
    TConsulta c{QString(),
                {{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo},
                 {QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
                 {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))}}};
    // The NCM's lines must follow each other for the report to print its code
    // once and shade the NCM as one block, hence the order.
    c.SQL = QStringList{QStringLiteral("/* TqrResumoPisCofinsPorNCM */"),
                        QStringLiteral("select tn.codigo, tn.descricao, ni.cst_pis cst, ni.perc_pis aliq_pis, "
                                       "ni.perc_cofins aliq_cofins, sum(ni.vr_base_pis) vr_base_pis, "
                                       "sum(ni.vr_pis) vr_pis, sum(ni.vr_base_cofins) vr_base_cofins, "
                                       "sum(ni.vr_cofins) vr_cofins"),
                        QStringLiteral("from notas_items ni"),
                        QStringLiteral(" inner join notas n on (ni.nota_id = n.id)"),
                        QStringLiteral(" inner join tabela_ncm tn on (ni.cod_ncm = tn.codigo)"),
                        QStringLiteral("where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin"),
                        QStringLiteral(" and n.modelo > '00' and n.modelo < '78'"),
                        QStringLiteral(" and n.especie <> 'R'"),
                        QStringLiteral(" and n.astatus in ('%1','%2') and ni.astatus = 'E'")
                            .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo()),
                        QStringLiteral("group by 1, 2, 3, 4, 5"), QStringLiteral("order by 1, 3, 4, 5")}
                .join(QStringLiteral("\r\n"));
    return c;
}

}  // namespace uListagensTributarias
