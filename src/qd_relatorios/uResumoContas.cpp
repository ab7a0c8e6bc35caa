#include "uResumoContas.h"

#include <DB.h>
#include <IBQuery.h>
#include <dmConnection.h>
#include <dmContasReceber.h>
#include <uEmpresaAtual.h>

#include <algorithm>

namespace uResumoContas {

namespace {

const TDefinicao Definicoes[] = {
    {"TqrResumoContasPagarPorCategoria", "RESUMO DE CONTAS A PAGAR NO PERIODO POR CATEGORIA"},
    {"TqrResumoContasPagarPorSituacao", "RESUMO DE CONTAS A PAGAR NO PERIODO POR SITUACAO"},
    {"TqrResumoContasPagarPorTipoDoc", "RESUMO DE CONTAS A PAGAR NO PERIODO POR TIPO DE DOCUMENTO"},
    {"TqrResumoContasReceberPorSituacao", "RESUMO DE CONTAS A RECEBER NO PERIODO POR SITUACAO"},
    {"TqrResumoContasReceberPorTipoDoc", "RESUMO DE CONTAS A RECEBER NO PERIODO POR TIPO DE DOCUMENTO"},
    {"TqrResumoContasReceberPorCategoria", "RESUMO DE CONTAS A RECEBER NO PERIODO POR CATEGORIA"},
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

// Imports leave the rebate empty: an empty one is none, not a lost title.
const char* const Valor = "sum(coalesce(cp.valor_nominal, 0) - coalesce(cp.vr_abatimento, 0))";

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

bool DeReceber(TAgrupamento Agrupamento) { return Agrupamento >= TAgrupamento::ReceberSituacao; }

QString SQLTotal(TAgrupamento Agrupamento) {
    if (DeReceber(Agrupamento))
        return Comentario(Agrupamento) + QStringLiteral("select cast(:total as numeric(18,2)) valor from rdb$database\r\n"
                                                        "where cast(:dt_ini as timestamp) <= cast(:dt_fin as timestamp)");
    return Comentario(Agrupamento) + QStringLiteral("select ") + QLatin1String(Valor) +
           QStringLiteral(" valor\r\nfrom contaspagar cp\r\n") + Condicoes();
}

QString SQLDados(TAgrupamento Agrupamento, int Linhas) {
    if (DeReceber(Agrupamento)) {
        // One select a row, its values bound; the period keeps its parameters.
        QStringList selects;
        for (int i = 0; i < Linhas; ++i)
            selects << QStringLiteral("select cast(:c%1 as varchar(20)) codigo, cast(:d%1 as varchar(60)) descricao, "
                                      "cast(:q%1 as integer) quant, cast(:v%1 as numeric(18,2)) valor from rdb$database\r\n"
                                      "where cast(:dt_ini as timestamp) <= cast(:dt_fin as timestamp)\r\n")
                           .arg(i);
        if (selects.isEmpty())
            selects << QStringLiteral("select cast(null as varchar(20)) codigo, cast(null as varchar(60)) descricao, "
                                      "0 quant, cast(0 as numeric(18,2)) valor from rdb$database\r\n"
                                      "where cast(:dt_ini as timestamp) > cast(:dt_fin as timestamp) and 1 = 0\r\n");
        return Comentario(Agrupamento) + selects.join(QStringLiteral("union all\r\n")) +
               QStringLiteral("order by 4 desc\r\n");
    }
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
            juncao = QStringLiteral("left join tabparam tp on (cp.acodempresa = tp.acodempresa)");
            break;
        case TAgrupamento::PagarTipoDoc:
            colunas = QStringLiteral("cp.tipo_doc codigo, ") + CasoTipoDoc(QStringLiteral("cp.tipo_doc"), QStringLiteral("'Outros'")) +
                      QStringLiteral(" descricao, count(cp.id) quant");
            juncao = QStringLiteral("left join tabparam tp on (cp.acodempresa = tp.acodempresa)");
            break;
        default:
            break;
    }
    return Comentario(Agrupamento) + QStringLiteral("select ") + colunas + QStringLiteral(", ") + QLatin1String(Valor) +
           QStringLiteral(" valor\r\nfrom contaspagar cp\r\n") + juncao + QStringLiteral("\r\n") + Condicoes() +
           QStringLiteral("group by 1, 2\r\norder by 4 desc\r\n");
}

QList<TLinhaResumo> LinhasReceber(TAgrupamento Agrupamento, const QVariant& DataIni, const QVariant& DataFin) {
    QString grupo;
    switch (Agrupamento) {
        case TAgrupamento::ReceberSituacao:
            grupo = QStringLiteral("cr.situacao codigo, ") +
                    CasoSituacao(QStringLiteral("cr.situacao"), QStringLiteral("'DESCONHECIDA'")) +
                    QStringLiteral(" descricao");
            break;
        case TAgrupamento::ReceberTipoDoc:
            grupo = QStringLiteral("cr.tipo_doc codigo, ") +
                    CasoTipoDoc(QStringLiteral("cr.tipo_doc"), QStringLiteral("'Outros'")) + QStringLiteral(" descricao");
            break;
        default:
            grupo = QStringLiteral("ct.acodcategoria codigo, coalesce(ct.adescricao, 'SEM CATEGORIA') descricao");
            break;
    }
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(Comentario(Agrupamento) + QStringLiteral("select ") + grupo +
                    QStringLiteral(", cr.id, cr.data_pgto, cr.data_vencto_real, cr.data_vencto, cr.juros, cr.multa, "
                                   "cr.status, cr.valor_nominal, cr.valor_pago, cr.vr_abatimento, cr.desconto\r\n"
                                   "from contasreceber cr\r\n"
                                   "left join tabparam tp on (cr.acodempresa = tp.acodempresa)\r\n"
                                   "left join categoria ct on (cr.categoria_id = ct.acodcategoria)\r\n"
                                   "where cr.acodempresa = :empresa\r\n"
                                   "  and cr.data_vencto_real between :dt_ini and :dt_fin\r\n"
                                   "  and cr.status = 'A'\r\n"));
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.ParamByName(QStringLiteral("dt_ini")).SetValue(DataIni);
    q.ParamByName(QStringLiteral("dt_fin")).SetValue(DataFin);
    QList<TLinhaResumo> linhas;
    for (q.Open(); !q.Eof(); q.Next()) {
        int dias = 0;
        ::Currency juros, multa, aberto;
        TContasReceber::CalcularJurosMultaDoRegistro(q, dias, juros, multa, aberto);
        const QVariant codigo = q.FieldByName(QStringLiteral("codigo")).IsNull()
                                    ? QVariant()
                                    : QVariant(q.FieldByName(QStringLiteral("codigo")).AsString().trimmed());
        auto l = std::find_if(linhas.begin(), linhas.end(), [&](const TLinhaResumo& L) { return L.Codigo == codigo; });
        if (l == linhas.end()) {
            linhas.append({codigo, q.FieldByName(QStringLiteral("descricao")).AsString().trimmed(), 0, ::Currency()});
            l = linhas.end() - 1;
        }
        ++l->Quant;
        l->Valor += aberto;
    }
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TLinhaResumo& A, const TLinhaResumo& B) { return B.Valor < A.Valor; });
    return linhas;
}

void AtribuirLinhas(TParams& Params, const QList<TLinhaResumo>& Linhas) {
    ::Currency total;
    for (int i = 0; i < Linhas.size(); ++i) {
        const TLinhaResumo& l = Linhas[i];
        if (TParam* p = Params.FindParam(QStringLiteral("c%1").arg(i))) p->SetValue(l.Codigo);
        if (TParam* p = Params.FindParam(QStringLiteral("d%1").arg(i))) p->SetAsString(l.Descricao);
        if (TParam* p = Params.FindParam(QStringLiteral("q%1").arg(i))) p->SetAsInteger(l.Quant);
        if (TParam* p = Params.FindParam(QStringLiteral("v%1").arg(i))) p->SetAsCurrency(l.Valor);
        total += l.Valor;
    }
    if (TParam* p = Params.FindParam(QStringLiteral("total"))) p->SetAsCurrency(total);
}

}  // namespace uResumoContas
