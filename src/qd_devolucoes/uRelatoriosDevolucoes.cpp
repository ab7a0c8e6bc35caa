#include "uRelatoriosDevolucoes.h"

#include <dmEmpresas.h>

#include <DateUtils.h>
#include <QDateTime>

#include <algorithm>

#include <cmath>

namespace uRelatoriosDevolucoes_impl {

QDateTime InicioDia(TDateTime D) { return QDateTime(ToQDate(TDateTime(std::floor(D.Value()))), QTime(0, 0)); }
QDateTime FimDia(TDateTime D) {
    return QDateTime(ToQDate(TDateTime(std::floor(D.Value()))), QTime(23, 59, 59, 999));
}

}  // namespace uRelatoriosDevolucoes_impl

using namespace uRelatoriosDevolucoes_impl;

uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::DevolucoesPorProduto(const TFiltrosPorProduto& F) {
    TConsulta c;
    QStringList onde = {QStringLiteral("d.acodempresa = :empresa"),
                        QStringLiteral("d.dh_emissao between :inicio and :fim")};
    c.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
    c.Parametros.insert(QStringLiteral("inicio"), InicioDia(F.Inicio));
    c.Parametros.insert(QStringLiteral("fim"), FimDia(F.Fim));
    if (F.Cliente > 0) {
        onde << QStringLiteral("d.cliente_id = :cliente");
        c.Parametros.insert(QStringLiteral("cliente"), F.Cliente);
    }
    if (!F.Motivo.trimmed().isEmpty()) {
        onde << QStringLiteral("m.codigo = :motivo");
        c.Parametros.insert(QStringLiteral("motivo"), F.Motivo.trimmed());
    }
    if (!F.Produto.trimmed().isEmpty()) {
        onde << QStringLiteral("di.acodproduto = :produto");
        c.Parametros.insert(QStringLiteral("produto"), F.Produto.trimmed());
    }
    static const char* const Produtos[] = {"di.acodproduto", "p.areferencia", "p.acodbarras", "p.adescricao"};
    static const char* const Devolucoes[] = {"d.dh_emissao", "d.cliente_id", "c.anome", "m.codigo", "m.descricao"};
    const QString ordemProduto = QLatin1String(Produtos[std::clamp(F.OrdemProduto, 0, 3)]);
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
                .arg(onde.join(QStringLiteral(" and ")), ordemProduto,
                     F.ProdutoDecrescente ? QStringLiteral("desc") : QStringLiteral("asc"), ordemDevolucao,
                     F.DevolucaoDecrescente ? QStringLiteral("desc") : QStringLiteral("asc"));
    return c;
}

QString uRelatoriosDevolucoes::TextoOrdenacao(const TFiltrosPorProduto& F) {
    static const char* const Produtos[] = {"código", "referência", "código de barras", "descrição"};
    static const char* const Devolucoes[] = {"data/hora de emissão", "código do cliente", "nome do cliente",
                                             "código do motivo da devolução", "descrição do motivo da devolução"};
    const auto direcao = [](bool D) { return D ? QStringLiteral("(Decrescente)") : QStringLiteral("(Crescente)"); };
    return QString::fromUtf8("Produto ordenado por %1 %2, Devolução ordenada por %3 %4")
        .arg(QString::fromUtf8(Produtos[std::clamp(F.OrdemProduto, 0, 3)]), direcao(F.ProdutoDecrescente),
             F.OrdemDevolucao >= 0 && F.OrdemDevolucao <= 4 ? QString::fromUtf8(Devolucoes[F.OrdemDevolucao])
                                                            : QString::fromUtf8("Data/Hora de Emissão"),
             direcao(F.DevolucaoDecrescente));
}

QStringList uRelatoriosDevolucoes::CodigosStatus() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("C")};
}

uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::AcompanhamentoRMA(const TFiltrosAcompanhamento& F) {
    TConsulta c;
    const QString data = F.TipoData == 1 ? QStringLiteral("r.dh_conclusao") : QStringLiteral("r.dh_abertura");
    QStringList onde = {QStringLiteral("r.acodempresa = :empresa"), data + QStringLiteral(" between :inicio and :fim")};
    c.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
    c.Parametros.insert(QStringLiteral("inicio"), InicioDia(F.Inicio));
    c.Parametros.insert(QStringLiteral("fim"), FimDia(F.Fim));
    const auto igual = [&](bool Usar, const char* Condicao, const char* Nome, const QVariant& Valor) {
        if (!Usar) return;
        onde << QLatin1String(Condicao);
        c.Parametros.insert(QLatin1String(Nome), Valor);
    };
    igual(!F.Finalidade.isEmpty(), "r.finalidade = :finalidade", "finalidade", F.Finalidade);
    igual(F.Cliente > 0, "r.cliente_id = :cliente", "cliente", F.Cliente);
    igual(F.Fornecedor > 0, "p.icodforn = :fornecedor", "fornecedor", F.Fornecedor);
    igual(F.Motivo > 0, "rm.codigo = :motivo", "motivo", F.Motivo);
    igual(!F.Produto.trimmed().isEmpty(), "r.acodproduto = :produto", "produto", F.Produto.trimmed());
    if (!F.Status.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < F.Status.size(); ++i) {
            marcas << QStringLiteral(":status%1").arg(i);
            c.Parametros.insert(QStringLiteral("status%1").arg(i), F.Status[i]);
        }
        onde << QStringLiteral("r.status in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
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
                "rm.descricao motivo, r.chave_acesso_venda, r.dh_abertura, r.dh_conclusao, "
                "datediff(day from r.dh_abertura to coalesce(r.dh_conclusao, current_timestamp)) dias "
                "from rma r inner join cliente c on (r.cliente_id = c.acodcliente) left join rma_motivos rm on "
                "(r.motivo_id = rm.id) left join produtos p on (r.acodproduto = p.acodproduto and p.acodempresa = "
                "r.acodempresa) where %1 order by r.finalidade, r.status, r.cliente_id, r.acodproduto, r.numero")
                .arg(onde.join(QStringLiteral(" and ")));
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::SolicitacoesTroca(const TFiltrosSolicitacoes& F) {
    TConsulta c;
    QStringList onde = {QStringLiteral("st.acodempresa = :empresa"), QStringLiteral("st.dh_lanc between :dtini and :dtfim")};
    c.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
    c.Parametros.insert(QStringLiteral("dtini"), InicioDia(F.Inicio));
    c.Parametros.insert(QStringLiteral("dtfim"), FimDia(F.Fim));
    const auto igual = [&](bool Usar, const char* Condicao, const char* Nome, const QVariant& Valor) {
        if (!Usar) return;
        onde << QLatin1String(Condicao);
        c.Parametros.insert(QLatin1String(Nome), Valor);
    };
    igual(F.Numero > 0, "st.id = :numero", "numero", F.Numero);
    igual(!F.Tipo.isEmpty(), "st.tipo = :tipo", "tipo", F.Tipo);
    igual(!F.Motivo.isEmpty(), "st.motivo = :motivo", "motivo", F.Motivo);
    igual(F.Cliente > 0, "st.cliente_id = :cliente", "cliente", F.Cliente);
    if (!F.Status.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < F.Status.size(); ++i) {
            marcas << QStringLiteral(":status%1").arg(i);
            c.Parametros.insert(QStringLiteral("status%1").arg(i), F.Status[i]);
        }
        onde << QStringLiteral("st.status in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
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
                .arg(onde.join(QStringLiteral(" and ")));
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosDevolucoes::DevolucoesNoPeriodo(const TFiltrosDevolucoes& F) {
    TConsulta c;
    QStringList onde = {QStringLiteral("d.acodempresa = :empresa"), QStringLiteral("d.dh_emissao between :inicio and :fim")};
    c.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
    c.Parametros.insert(QStringLiteral("inicio"), InicioDia(F.Inicio));
    c.Parametros.insert(QStringLiteral("fim"), FimDia(F.Fim));
    const auto igual = [&](bool Usar, const char* Condicao, const char* Nome, const QVariant& Valor) {
        if (!Usar) return;
        onde << QLatin1String(Condicao);
        c.Parametros.insert(QLatin1String(Nome), Valor);
    };
    igual(F.Cliente > 0, "d.cliente_id = :cliente", "cliente", F.Cliente);
    igual(!F.Motivo.trimmed().isEmpty(), "m.codigo = :motivo", "motivo", F.Motivo.trimmed());
    igual(F.Numero > 0, "d.numero = :numero", "numero", F.Numero);
    igual(F.Credito > 0, "cl.id = :credito", "credito", F.Credito);
    igual(F.RMA > 0, "r.numero = :rma", "rma", F.RMA);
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
                .arg(onde.join(QStringLiteral(" and ")), ordem);
    return c;
}

QString uRelatoriosDevolucoes::TextoOrdenacao(const TFiltrosDevolucoes& F) {
    static const char* const Devolucoes[] = {"número", "código do cliente", "nome do cliente", "número do crédito",
                                             "número do RMA", "valor"};
    const auto dir = [](bool D) { return D ? QStringLiteral("(Decrescente)") : QStringLiteral("(Crescente)"); };
    return QString::fromUtf8("Data %1, Motivo: %2 %3, Devolução: %4 %5")
        .arg(F.DataDecrescente ? QStringLiteral("(decrescente)") : QStringLiteral("(Crescente)"),
             F.OrdemMotivo == 1 ? QString::fromUtf8("descrição") : QString::fromUtf8("código"), dir(F.MotivoDecrescente),
             QString::fromUtf8(F.OrdemDevolucao >= 0 && F.OrdemDevolucao <= 5 ? Devolucoes[F.OrdemDevolucao]
                                                                              : Devolucoes[0]),
             dir(F.DevolucaoDecrescente));
}
