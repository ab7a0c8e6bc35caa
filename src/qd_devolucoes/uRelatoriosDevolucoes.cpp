/*
 * Builds the SQL text and named parameters of the returns, RMA and exchange-request reports, and
 * hands both back as a TConsulta without running it. Each report function hands its own TConsulta
 * to a TCondicoes, adds the filters that were given and splices the resulting condition text into
 * the statement's where clause. Filter values travel as parameters; the sort columns, which cannot
 * be parameters, come from constant tables picked by index. The two reason lookups at the end work
 * differently: they open a query at once on the shared context.
 */
#include "uRelatoriosDevolucoes.h"

#include <dmEmpresas.h>
#include <dmConsulta.h>

#include <DateUtils.h>
#include <QDateTime>

#include <algorithm>

#include <cmath>

namespace uRelatoriosDevolucoes_impl {

// The whole part of a TDateTime is the day and the fraction its time, so floor drops the hour:
// 45000.75 becomes day 45000 at 00:00.
QDateTime InicioDia(TDateTime D) { return QDateTime(ToQDate(TDateTime(std::floor(D.Value()))), QTime(0, 0)); }
// The SQL "between" takes in both ends, so the period has to reach the last millisecond of the
// closing day; with midnight here, that day's returns would drop out of the report.
QDateTime FimDia(TDateTime D) {
    return QDateTime(ToQDate(TDateTime(std::floor(D.Value()))), QTime(23, 59, 59, 999));
}


// The conditions of a report's statement with their parameters: the company
// and the period always, each filter only when it is given.
class TCondicoes {
public:
    // Writes straight into the caller's C, so the parameters are in place even before Texto is
    // called. The names empresa, inicio and fim are taken here: a filter reusing one would replace
    // its value in the map.
    TCondicoes(uRelatoriosDevolucoes::TConsulta& C, const char* Empresa, const char* Periodo, TDateTime Inicio, TDateTime Fim) : FC(C) {
        // These two conditions are always present, so Texto is never empty and the "where %1" of a
        // report stays valid without any filter.
        FOnde << QStringLiteral("%1 = :empresa").arg(QLatin1String(Empresa))
              << QStringLiteral("%1 between :inicio and :fim").arg(QLatin1String(Periodo));
        FC.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
        FC.Parametros.insert(QStringLiteral("inicio"), InicioDia(Inicio));
        FC.Parametros.insert(QStringLiteral("fim"), FimDia(Fim));
    }
    // Condicao is the complete comparison, and Nome must be the placeholder inside it without the
    // colon. Condition and parameter are added together or not at all, which keeps the statement
    // free of placeholders without a value and the map free of values without a placeholder.
    void Igual(bool Usar, const char* Condicao, const char* Nome, const QVariant& Valor) {
        if (!Usar) return;
        FOnde << QLatin1String(Condicao);
        FC.Parametros.insert(QLatin1String(Nome), Valor);
    }
    // "Coluna in (...)" with one parameter a value; nothing for none.
    void Em(const char* Coluna, const QStringList& Valores) {
        // An empty list means no restriction, not an empty result; "in ()" would not be valid SQL
        // either.
        if (Valores.isEmpty()) return;
        QStringList marcas;
        for (int i = 0; i < Valores.size(); ++i) {
            // Numbering starts at zero on each call, so one statement can hold only one such list:
            // a second call would overwrite em0, em1 and so on.
            marcas << QStringLiteral(":em%1").arg(i);
            FC.Parametros.insert(QStringLiteral("em%1").arg(i), Valores[i]);
        }
        // For the column r.status and the values "1" and "9" this adds "r.status in (:em0, :em1)".
        FOnde << QStringLiteral("%1 in (%2)").arg(QLatin1String(Coluna), marcas.join(QStringLiteral(", ")));
    }
    // Holds only what has been added so far, so it is read after the last Igual or Em.
    QString Texto() const { return FOnde.join(QStringLiteral(" and ")); }

private:
    // A reference to the report function's TConsulta, which must outlive this object.
    uRelatoriosDevolucoes::TConsulta& FC;
    QStringList FOnde;
};

}  // namespace uRelatoriosDevolucoes_impl

using namespace uRelatoriosDevolucoes_impl;

// One row per returned item; the inner joins leave out a return without items. Gross and discount
// are each rounded to cents before the subtraction, so the printed columns add up: 3 x 3.33 at 5%
// gives 9.99 less 0.50, which is 9.49. A null discount percentage counts as zero.
uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::DevolucoesPorProduto(const TFiltrosPorProduto& F) {
    TConsulta c;
    TCondicoes onde(c, "d.acodempresa", "d.dh_emissao", F.Inicio, F.Fim);
    onde.Igual(F.Cliente > 0, "d.cliente_id = :cliente", "cliente", F.Cliente);
    // Trimming in both the test and the value makes a text of blanks count as no filter.
    onde.Igual(!F.Motivo.trimmed().isEmpty(), "m.codigo = :motivo", "motivo", F.Motivo.trimmed());
    onde.Igual(!F.Produto.trimmed().isEmpty(), "di.acodproduto = :produto", "produto", F.Produto.trimmed());
    // The positions are the values of OrdemProduto and OrdemDevolucao, and TextoOrdenacao keeps
    // its labels in the same positions; a new sort key has to go into both functions.
    static const char* const Produtos[] = {"di.acodproduto", "p.areferencia", "p.acodbarras", "p.adescricao"};
    static const char* const Devolucoes[] = {"d.dh_emissao", "d.cliente_id", "c.anome", "m.codigo", "m.descricao"};
    // An index out of range goes to the nearest end: -1 sorts by code, 9 by description.
    const QString ordemProduto = QLatin1String(Produtos[std::clamp(F.OrdemProduto, 0, 3)]);
    // Here an index out of range falls back to the first entry instead, so 9 sorts by issue date
    // and not by the reason's description.
    const QString ordemDevolucao =
        QLatin1String(F.OrdemDevolucao >= 0 && F.OrdemDevolucao <= 4 ? Devolucoes[F.OrdemDevolucao] : Devolucoes[0]);
    // The product's code ends the first key so that two products of the same
    // description never share a group.
    c.Sql = QStringLiteral(
                "/* TqrDevolucoesNoPeriodoPorProduto */ select di.acodproduto, p.areferencia, p.acodbarras, "
                "p.adescricao, d.dh_emissao, d.cliente_id cod_cliente, c.anome nome_cliente, d.numero, m.codigo "
                "cod_motivo, m.descricao descr_motivo, di.nqtde, p.aunidade, di.npreco, "
                "cast(di.nqtde * di.npreco as numeric(18,2)) vr_bruto, "
                "cast(di.nqtde * di.npreco * coalesce(di.npercdesc, 0) / 100 as numeric(18,2)) nvalordesc, "
                "cast(di.nqtde * di.npreco as numeric(18,2)) - cast(di.nqtde * di.npreco * coalesce(di.npercdesc, "
                "0) / 100 as numeric(18,2)) nsubtotal "
                "from devolucoes d inner join devolucoes_items di on (d.id = di.devolucao_id) inner join produtos p "
                "on (di.acodproduto = p.acodproduto and p.acodempresa = d.acodempresa) inner join cliente c on "
                "(d.cliente_id = c.acodcliente) inner join motivos_devolucoes m on (d.motivo_id = m.id) where %1 "
                "order by %2 %3, di.acodproduto, %4 %5")
                .arg(onde.Texto(), ordemProduto,
                     F.ProdutoDecrescente ? QStringLiteral("desc") : QStringLiteral("asc"), ordemDevolucao,
                     F.DevolucaoDecrescente ? QStringLiteral("desc") : QStringLiteral("asc"));
    return c;
}

// Puts into words the order DevolucoesPorProduto sorts by, with the same handling of indexes out
// of range, so the printed text and the rows agree.
QString uRelatoriosDevolucoes::TextoOrdenacao(const TFiltrosPorProduto& F) {
    static const char* const Produtos[] = {"código", "referência", "código de barras", "descrição"};
    static const char* const Devolucoes[] = {"data/hora de emissão", "código do cliente", "nome do cliente",
                                             "código do motivo da devolução", "descrição do motivo da devolução"};
    const auto direcao = [](bool D) { return D ? QStringLiteral("(Decrescente)") : QStringLiteral("(Crescente)"); };
    // With the default filters this gives "Produto ordenado por descrição (Crescente), Devolução
    // ordenada por data/hora de emissão (Crescente)". The labels go through fromUtf8 because they
    // hold accented letters.
    return QString::fromUtf8("Produto ordenado por %1 %2, Devolução ordenada por %3 %4")
        .arg(QString::fromUtf8(Produtos[std::clamp(F.OrdemProduto, 0, 3)]), direcao(F.ProdutoDecrescente),
             F.OrdemDevolucao >= 0 && F.OrdemDevolucao <= 4 ? QString::fromUtf8(Devolucoes[F.OrdemDevolucao])
                                                            : QString::fromUtf8("Data/Hora de Emissão"),
             direcao(F.DevolucaoDecrescente));
}

// AcompanhamentoRMA names these same codes in its case expression; a code added only here would be
// listed there with a null descr_status.
QStringList uRelatoriosDevolucoes::CodigosStatus() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("C")};
}

// A missing product, reason or supplier leaves its columns null, while the customer must exist for
// the RMA to appear. The days count changes of date, not spans of 24 hours: opened at 23:00 and
// read at 01:00 the next morning gives 1. The reason's code is padded to three digits, so 7 prints
// as "007-" and the description.
uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::AcompanhamentoRMA(const TFiltrosAcompanhamento& F) {
    TConsulta c;
    // By conclusion date, an RMA still open drops out, since a null dh_conclusao is never between
    // two dates. Any TipoData other than 1 uses the opening date.
    TCondicoes onde(c, "r.acodempresa", F.TipoData == 1 ? "r.dh_conclusao" : "r.dh_abertura", F.Inicio, F.Fim);
    onde.Igual(!F.Finalidade.isEmpty(), "r.finalidade = :finalidade", "finalidade", F.Finalidade);
    onde.Igual(F.Cliente > 0, "r.cliente_id = :cliente", "cliente", F.Cliente);
    // The supplier is the one on the product's record, reached through a left join; with this
    // filter on, an RMA whose product is not found disappears.
    onde.Igual(F.Fornecedor > 0, "p.icodforn = :fornecedor", "fornecedor", F.Fornecedor);
    onde.Igual(F.Motivo > 0, "rm.codigo = :motivo", "motivo", F.Motivo);
    onde.Igual(!F.Produto.trimmed().isEmpty(), "r.acodproduto = :produto", "produto", F.Produto.trimmed());
    onde.Em("r.status", F.Status);
    // An open RMA's days run to the time the report prints in its header and
    // takes its period from: the station's, not the server's.
    c.Parametros.insert(QStringLiteral("agora"), ToQDateTime(Now()));
    // The product of the RMA's own company: a code repeats across companies,
    // and a join on the code alone would list an RMA once per company.
    c.Sql = QStringLiteral(
                "/* TqrAcompProdutoEmRMA */ select r.finalidade, cast(case r.finalidade when '1' then '1. Troca' "
                "when '2' then '2. Conserto' when '3' then '3. Devolução' end as varchar(20)) descr_finalidade, "
                "r.status, cast(case r.status when '1' then 'Ag. Entrada de Mercadoria' when '2' then 'Ag. Envio p/ "
                "Fabricante' when '3' then 'Ag. Retorno do Fabricante' when '8' then 'Ag. Entrega ao Cliente' when "
                "'9' then 'Concluído' when 'C' then 'Cancelado' end as varchar(30)) descr_status, r.cliente_id "
                "cod_cliente, c.anome nome_cliente, coalesce(nullif(c.acpf, ''), c.acgc) cpf_cnpj_cliente, "
                "r.acodproduto, p.areferencia, p.acodbarras, p.adescricao descr_produto, p.aunidade, r.num_serie, "
                "r.num_rma_fabricante, r.id id_rma, r.numero numero_rma, lpad(rm.codigo, 3, '0') || '-' || "
                "rm.descricao motivo, r.chave_acesso_venda, r.dh_abertura, r.dh_conclusao, f.arazaosocial nome_fornecedor, "
                "datediff(day from r.dh_abertura to coalesce(r.dh_conclusao, cast(:agora as timestamp))) dias "
                "from rma r inner join cliente c on (r.cliente_id = c.acodcliente) left join rma_motivos rm on "
                "(r.motivo_id = rm.id) left join produtos p on (r.acodproduto = p.acodproduto and p.acodempresa = "
                "r.acodempresa) left join fornecedor f on (p.icodforn = f.acodfornecedor) where %1 order by r.finalidade, r.status, r.cliente_id, r.acodproduto, r.numero")
                .arg(onde.Texto());
    return c;
}

// The items are counted in a subselect rather than joined, so a request stays one row and one
// without items shows 0. The left join keeps a request whose customer is not found.
uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::SolicitacoesTroca(const TFiltrosSolicitacoes& F) {
    TConsulta c;
    TCondicoes onde(c, "st.acodempresa", "st.dh_lanc", F.Inicio, F.Fim);
    onde.Igual(F.Numero > 0, "st.id = :numero", "numero", F.Numero);
    // Tipo and Motivo are compared exactly as given, without trimming, so a text of blanks would
    // act as a filter.
    onde.Igual(!F.Tipo.isEmpty(), "st.tipo = :tipo", "tipo", F.Tipo);
    onde.Igual(!F.Motivo.isEmpty(), "st.motivo = :motivo", "motivo", F.Motivo);
    onde.Igual(F.Cliente > 0, "st.cliente_id = :cliente", "cliente", F.Cliente);
    onde.Em("st.status", F.Status);
    c.Sql = QStringLiteral(
                "/* TqrListagemSolicitacaoTroca */ select st.id numero, st.cliente_id, c.anome nome_cliente, st.dh_lanc "
                "data_lanc, cast(case st.tipo when 'D' then 'Devolução' when 'T' then 'Troca' end as varchar(20)) "
                "desc_tipo, cast(case st.motivo when 'DT' then 'Desistência' when 'DF' then 'Defeito' when 'DP' then "
                "'Desacordo com o pedido' when 'TR' then 'Troca' when 'IS' then 'Insatisfação' when 'NC' then 'Não "
                "cumprimento da oferta' when 'OU' then 'Outro' end as varchar(30)) desc_motivo, cast(case st.status "
                "when 'A' then 'Ag. Aprovação' when 'P' then 'Aprovada' when 'B' then 'Baixada' when 'C' then "
                "'Cancelada' end as varchar(20)) desc_status, (select count(*) from solicitacoes_troca_items i where "
                "i.solic_troca_id = st.id) itens from solicitacoes_troca st left join cliente c on (st.cliente_id = "
                "c.acodcliente) where %1 order by st.dh_lanc, st.id")
                .arg(onde.Texto());
    return c;
}

// One row per item, with the return's own columns repeated on each; a return without items still
// gets one row, its item columns null. Because d.valor repeats, it must be totalled once per
// return: a return of 100.00 with three items would otherwise add up to 300.00.
uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::DevolucoesNoPeriodo(const TFiltrosDevolucoes& F) {
    TConsulta c;
    TCondicoes onde(c, "d.acodempresa", "d.dh_emissao", F.Inicio, F.Fim);
    onde.Igual(F.Cliente > 0, "d.cliente_id = :cliente", "cliente", F.Cliente);
    onde.Igual(!F.Motivo.trimmed().isEmpty(), "m.codigo = :motivo", "motivo", F.Motivo.trimmed());
    onde.Igual(F.Numero > 0, "d.numero = :numero", "numero", F.Numero);
    // Credit and RMA come from left joins, so returns without them are listed until one of these
    // filters is given. Credito is matched with the credit's id, but RMA with the RMA's number.
    onde.Igual(F.Credito > 0, "cl.id = :credito", "credito", F.Credito);
    onde.Igual(F.RMA > 0, "r.numero = :rma", "rma", F.RMA);
    // Indexed by OrdemDevolucao; a value outside 0 to 5 falls back to the return's number.
    static const char* const Devolucoes[] = {"d.numero", "d.cliente_id", "c.anome", "cl.id", "r.numero", "d.valor"};
    const auto dir = [](bool D) { return D ? QStringLiteral("desc") : QStringLiteral("asc"); };
    const QString ordem =
        QStringLiteral("cast(d.dh_emissao as date) %1, %2 %3, %4 %5, d.id, i.id")
            .arg(dir(F.DataDecrescente),
                 QLatin1String(F.OrdemDevolucao >= 0 && F.OrdemDevolucao <= 5 ? Devolucoes[F.OrdemDevolucao]
                                                                             : Devolucoes[0]),
                 dir(F.DevolucaoDecrescente), F.OrdemMotivo == 1 ? QStringLiteral("m.descricao") : QStringLiteral("m.codigo"),
                 dir(F.MotivoDecrescente));
    c.Sql = QStringLiteral(
                "/* TqrDevolucoesNoPeriodo */ select d.id devolucao_id, d.numero, cast(d.dh_emissao as date) data, "
                "cast(d.dh_emissao as time) hora, m.codigo cod_motivo, m.descricao descr_motivo, d.cliente_id "
                "cod_cliente, c.anome nome_cliente, coalesce(nullif(c.acpf, ''), c.acgc) cpf_cnpj, cl.id num_credito, "
                "r.numero num_rma, d.valor, i.id item_id, i.acodproduto, p.adescricao, i.nqtde, p.aunidade, "
                "i.npreco, i.npercdesc, cast(i.nqtde * i.npreco * coalesce(i.npercdesc, 0) / 100 as numeric(18,2)) "
                "nvalordesc, cast(i.nqtde * i.npreco as numeric(18,2)) - cast(i.nqtde * i.npreco * "
                "coalesce(i.npercdesc, 0) / 100 as numeric(18,2)) nsubtotal, n.documento, n.modelo "
                "from devolucoes d inner join cliente c on (d.cliente_id = c.acodcliente) inner join "
                "motivos_devolucoes m on (d.motivo_id = m.id) left join creditos_lanc cl on (d.id = "
                "cl.devolucao_id) left join rma r on (d.rma_id = r.id) left join devolucoes_items i on "
                "(i.devolucao_id = d.id) left join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = "
                "d.acodempresa) left join notas n on (i.nota_id = n.id) where %1 order by %2")
                .arg(onde.Texto(), ordem);
    return c;
}

QString uRelatoriosDevolucoes::TextoOrdenacao(const TFiltrosDevolucoes& F) {
    static const char* const Devolucoes[] = {"número", "código do cliente", "nome do cliente", "número do crédito",
                                             "número do RMA", "valor"};
    const auto dir = [](bool D) { return D ? QStringLiteral("(Decrescente)") : QStringLiteral("(Crescente)"); };
    // With the default filters this gives "Data (Crescente), Motivo: código (Crescente),
    // Devolução: número (Crescente)".
    return QString::fromUtf8("Data %1, Motivo: %2 %3, Devolução: %4 %5")
        .arg(F.DataDecrescente ? QStringLiteral("(decrescente)") : QStringLiteral("(Crescente)"),
             F.OrdemMotivo == 1 ? QString::fromUtf8("descrição") : QString::fromUtf8("código"), dir(F.MotivoDecrescente),
             QString::fromUtf8(F.OrdemDevolucao >= 0 && F.OrdemDevolucao <= 5 ? Devolucoes[F.OrdemDevolucao]
                                                                              : Devolucoes[0]),
             dir(F.DevolucaoDecrescente));
}

namespace uRelatoriosDevolucoes_impl {

// Sql must use both :empresa and :codigo and select the description as its first column. Codigo is
// a QVariant so that the text codes of returns and the integer codes of RMAs can share this
// lookup.
bool Descricao(const QString& Sql, const QVariant& Codigo, QString& Descricao) {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Open();
    // When no row is found the caller's Descricao keeps its former content, so the result has to
    // be checked before the text is used.
    if (q->IsEmpty()) return false;
    Descricao = q->Fields()[0].AsString().trimmed();
    return true;
}

}  // namespace uRelatoriosDevolucoes_impl

// Should a code occur twice in the company, the row with the lowest id supplies the description.
bool uRelatoriosDevolucoes::DescricaoMotivo(const QString& Codigo, QString& Descricao) {
    // The qualified name is needed: the parameter Descricao hides the function of the same name.
    return uRelatoriosDevolucoes_impl::Descricao(
        QStringLiteral("select first 1 descricao from motivos_devolucoes where acodempresa = :empresa and codigo = "
                       ":codigo order by id"),
        Codigo.trimmed(), Descricao);
}

bool uRelatoriosDevolucoes::DescricaoMotivoRMA(int Codigo, QString& Descricao) {
    return uRelatoriosDevolucoes_impl::Descricao(
        QStringLiteral("select first 1 descricao from rma_motivos where acodempresa = :empresa and codigo = :codigo "
                       "order by id"),
        Codigo, Descricao);
}
