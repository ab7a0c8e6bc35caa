#include "uResumoContas.h"

namespace uResumoContas {

namespace {

const TDefinicao Definicoes[] = {
    {"TqrResumoContasPagarPorCategoria", "RESUMO DE CONTAS A PAGAR NO PERIODO POR CATEGORIA"},
    {"TqrResumoContasPagarPorSituacao", "RESUMO DE CONTAS A PAGAR NO PERIODO POR SITUACAO"},
    {"TqrResumoContasPagarPorTipoDoc", "RESUMO DE CONTAS A PAGAR NO PERIODO POR TIPO DE DOCUMENTO"},
};

struct TNome {
    const char* Codigo;
    const char* Nome;  // SQL text: a quoted name or a column
};

QString Caso(const QString& Coluna, std::initializer_list<TNome> Nomes, const QString& Senao) {
    // Trimmed: a CASE of literals gives a text padded to the longest.
    QString t = QStringLiteral("trim(case ") + Coluna;
    for (const TNome& n : Nomes)
        t += QStringLiteral(" when '%1' then %2").arg(QLatin1String(n.Codigo), QString::fromUtf8(n.Nome));
    return t + QStringLiteral(" else ") + Senao + QStringLiteral(" end)");
}

const char* const Valor = "sum(cp.valor_nominal - cp.vr_abatimento)";

QString Comentario(TAgrupamento A) { return QStringLiteral("/* %1 */\r\n").arg(QLatin1String(Definicao(A).Classe)); }

QString Condicoes() {
    return QStringLiteral("where cp.acodempresa = :empresa\r\n"
                          "  and cp.data_vencto between :dt_ini and :dt_fin\r\n"
                          "  and cp.status = 'A'\r\n");
}

}  // namespace

QString CasoSituacao(const QString& Coluna, const QString& Senao) {
    return Caso(Coluna,
                {{"O", "'Ok'"},
                 {"E", "'Em Carteira'"},
                 {"V", "'Em Advogado'"},
                 {"P", "'Em Protesto'"},
                 {"C", "'Custodiado'"},
                 {"1", "'Devolvido 1 Vez'"},
                 {"2", "'Devolvido 2 Vezes'"},
                 {"D", "'Em Compensacao'"},
                 {"3", "tp.asituacao1"},
                 {"4", "tp.asituacao2"},
                 {"5", "tp.asituacao3"},
                 {"6", "tp.asituacao4"},
                 {"7", "tp.asituacao5"}},
                Senao);
}

QString CasoTipoDoc(const QString& Coluna, const QString& Senao) {
    return Caso(Coluna,
                {{"C", "'Cheque'"},
                 {"D", "'Duplicata'"},
                 {"B", "'Boleto'"},
                 {"T", "'Cartão'"},
                 {"P", "'Depósito'"},
                 {"E", "'Carteira'"},
                 {"V", "'Convênio'"},
                 {"L", "'Vale'"},
                 {"O", "'Outros'"},
                 {"F", "'Fatura'"},
                 {"0", "'DARF'"},
                 {"1", "'DAE'"},
                 {"2", "'DAS'"},
                 {"3", "'DAM'"},
                 {"H", "'Contra-Cheque'"},
                 {"N", "'Carnê'"}},
                Senao);
}

const TDefinicao& Definicao(TAgrupamento Agrupamento) { return Definicoes[static_cast<int>(Agrupamento)]; }

QString SQLTotal(TAgrupamento Agrupamento) {
    return Comentario(Agrupamento) + QStringLiteral("select ") + QLatin1String(Valor) +
           QStringLiteral(" valor\r\nfrom contaspagar cp\r\n") + Condicoes();
}

QString SQLDados(TAgrupamento Agrupamento) {
    QString colunas, juncao;
    switch (Agrupamento) {
        case TAgrupamento::PagarCategoria:
            colunas = QStringLiteral("ct.acodcategoria codigo, ct.adescricao descricao, count(distinct cp.id) quant");
            juncao = QStringLiteral("left join categoria ct on (cp.categoria_id = ct.acodcategoria)");
            break;
        case TAgrupamento::PagarSituacao:
            // No name for a situation outside the list.
            colunas = QStringLiteral("cp.situacao codigo, ") + CasoSituacao(QStringLiteral("cp.situacao"), QStringLiteral("null")) +
                      QStringLiteral(" descricao, count(cp.id) quant");
            juncao = QStringLiteral("inner join tabparam tp on (cp.acodempresa = tp.acodempresa)");
            break;
        case TAgrupamento::PagarTipoDoc:
            colunas = QStringLiteral("cp.tipo_doc codigo, ") + CasoTipoDoc(QStringLiteral("cp.tipo_doc"), QStringLiteral("'Outros'")) +
                      QStringLiteral(" descricao, count(cp.id) quant");
            juncao = QStringLiteral("inner join tabparam tp on (cp.acodempresa = tp.acodempresa)");
            break;
    }
    return Comentario(Agrupamento) + QStringLiteral("select ") + colunas + QStringLiteral(", ") + QLatin1String(Valor) +
           QStringLiteral(" valor\r\nfrom contaspagar cp\r\n") + juncao + QStringLiteral("\r\n") + Condicoes() +
           QStringLiteral("group by 1, 2\r\norder by 4 desc\r\n");
}

}  // namespace uResumoContas
