#include "uPesquisaProdutoSQL.h"

#include <dmBaseProdutos.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uCriteriaImpl.h>
#include <ztIBQuery.h>

#include <algorithm>

namespace PesquisaProduto {

namespace {

// Text columns compared without regard to case and accents.
QString SemCaixa(const char* Coluna, int Tamanho) {
    return QStringLiteral("coalesce(trim((cast(%1 as varchar(%2) character set ISO8859_1) collate PT_BR)), '')")
        .arg(QLatin1String(Coluna))
        .arg(Tamanho);
}

// Each price level as listed, and with the product's sale IPI.
QString ComIpi(const char* Preco, const char* Alias) {
    return QStringLiteral("cast(%1 * (1 + nipi_venda/100) as numeric(15,2)) %2")
        .arg(QLatin1String(Preco), QLatin1String(Alias));
}

}  // namespace

QStringList NomesCampos() {
    return {QStringLiteral("Código"),        QStringLiteral("Descrição"),       QStringLiteral("Cód. Barras"),
            QStringLiteral("Referência"),    QStringLiteral("Observação"),      QStringLiteral("Cód. Marca"),
            QStringLiteral("Descrição Marca"), QStringLiteral("Fabricante"),    QStringLiteral("Grupo"),
            QStringLiteral("Subgrupo")};
}

int SetorVendas(bool Romaneio) { return Romaneio ? 1001 : 1; }

TComando Montar(const TFiltro& Filtro) {
    TComando c;
    const int opcoes = Filtro.Opcoes;
    QStringList campos{
        QStringLiteral("p.acodproduto"),
        QStringLiteral("p.acodproduto_matriz"),
        QStringLiteral("p.adescricao"),
        QStringLiteral("p.aunidade"),
        QStringLiteral("p.product_id"),
        QStringLiteral("p.nestoqatual"),
        QStringLiteral("e.nestoqatual nestoqatual_disp_vendas"),
        QStringLiteral("p.tipoproduto"),
        QStringLiteral("p.acodbarras"),
        QStringLiteral("p.areferencia"),
        QStringLiteral("p.marca"),
        QStringLiteral("p.alocalizacao"),
        QStringLiteral("p.asituacaotrib"),
        QStringLiteral("p.aobservacao"),
        QStringLiteral("pr.nprecoatacado_ap"),
        QStringLiteral("pr.nprecoatacado_av"),
        QStringLiteral("pr.nprecovendaliq"),
        QStringLiteral("f.acodfornecedor cod_fornecedor"),
        QStringLiteral("f.arazaosocial nome_fornecedor"),
        QStringLiteral("fb.acodfornecedor cod_fabricante"),
        QStringLiteral("fb.arazaosocial nome_fabricante"),
        QStringLiteral("pr.npreco_a"),
        QStringLiteral("pr.npreco_b"),
        QStringLiteral("p.dultimacompra"),
        QStringLiteral("p.dult_atlz_preco"),
        QStringLiteral("p.nestoqbloq"),
        QStringLiteral("0 qtde_solicitada"),
        QStringLiteral("p.nipi_venda"),
        QStringLiteral("p.marca_id"),
        QStringLiteral("case when p.marca_id is not null then m.descricao else p.marca end descr_marca"),
        ComIpi("pr.nprecovendaliq", "npreco_vv_ipi"),
        ComIpi("pr.nprecovenda", "npreco_vp_ipi"),
        ComIpi("pr.npreco_a", "npreco_a_ipi"),
        ComIpi("pr.npreco_b", "npreco_b_ipi"),
        ComIpi("pr.nprecoatacado_av", "npreco_av_ipi"),
        ComIpi("pr.nprecoatacado_ap", "npreco_ap_ipi"),
        QStringLiteral("pr.e_tabela"),
        QStringLiteral("coalesce(pp.quant, 0) qtde_ag_chegada"),
        QStringLiteral("coalesce(iif(f.dias_atualizacao_precos <= 0, null, f.dias_atualizacao_precos), "
                       "tp.dias_limite_venda_prod_desat) dias_limite_venda_prod_desat"),
        QStringLiteral("c.adescricao desc_classe"),
        QStringLiteral("s.adescricao desc_subclasse"),
        (opcoes & opPrecoA) ? QStringLiteral("pr.npreco_a as nprecovenda") : QStringLiteral("pr.nprecovenda"),
    };
    c.Campos = campos.join(QStringLiteral(", "));

    // A field on a joined table lists only the products that have its row.
    const auto juncao = [&](bool Interna, const char* Resto) {
        return (Interna ? QStringLiteral(" inner") : QStringLiteral(" left")) + QLatin1String(Resto);
    };
    const int campo = Filtro.Campo;
    QStringList juncoes{
        QStringLiteral(" inner join tabparam tp on (p.acodempresa = tp.acodempresa)"),
        QStringLiteral(" inner join sp_get_precos_produto(p.acodproduto, p.acodempresa) pr on (1=1) "),
        // The company too: the same code in two companies is two products.
        QStringLiteral(" inner join produtos_estoque e on (p.acodproduto = e.acodproduto and "
                       "p.acodempresa = e.acodempresa and e.setor_id = %1)")
            .arg(SetorVendas(Filtro.Romaneio)),
        QStringLiteral(" left join fornecedor f on (p.icodforn = f.acodfornecedor) "),
        juncao(campo == cpFabricante, " join fornecedor fb on (p.fabricante_id = fb.acodfornecedor) "),
        juncao(campo == cpCodMarca || campo == cpDescricaoMarca, " join marcas m on (p.marca_id = m.id) "),
        juncao(campo == cpGrupo, " join classes c on (p.aclasse = c.acodclasse) "),
        juncao(campo == cpSubgrupo, " join subclasses s on (p.asubclasse = s.acodsubclasse) "),
        QStringLiteral(" left join tbl_tmp_proj_itens_ped_compra pp on (p.acodproduto = pp.acodproduto and "
                   "p.acodempresa = pp.acodempresa) "),
    };
    // Every inner join before every left one.
    std::sort(juncoes.begin(), juncoes.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    c.Tabelas = QStringLiteral("produtos p \r\n") + juncoes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");

    TRestricoesFactory r;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    // Each company keeps its own products and prices under the same codes.
    c.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
    criteria->Add(r.Sql(QStringLiteral("(p.acodempresa = :empresa)"), {}, ftVariant));
    if (!(opcoes & opIncluirInativos)) criteria->Add(r.Eq(QStringLiteral("p.linativo"), QStringLiteral("F"), ftString));
    if (Filtro.OcultarSemEstoque) criteria->Add(r.Gt(QStringLiteral("e.nestoqatual"), 0, ftInteger));
    if (opcoes & opVenda) {
        criteria->Add(r.In(QStringLiteral("p.tipoproduto"),
                           QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("7"),
                                       QStringLiteral("8"), QStringLiteral("A")},
                           ftString));
        if (Filtro.Personalizacao != PersonalizacaoSupervisorVeTudo)
            criteria->Add(r.Eq(QStringLiteral("p.lsainalistadeprecos"), QStringLiteral("T"), ftString));
    }
    if (opcoes & opApenasServicos)
        criteria->Add(r.In(QStringLiteral("p.tipoproduto"), QStringList{QStringLiteral("2"), QStringLiteral("3")},
                           ftString));

    // The pattern is cast to its own length: longer than the column, it
    // finds nothing instead of failing.
    const auto parecido = [&](const QString& Coluna, const QString& Nome, const QString& Padrao) {
        c.Parametros.insert(Nome, Padrao);
        return r.Sql(QStringLiteral("(%1 like cast(:%2 as varchar(%3)))")
                         .arg(Coluna, Nome)
                         .arg(std::max<qsizetype>(1, Padrao.size())),
                     {}, ftVariant);
    };
    const QString observacao = SemCaixa("p.aobservacao", 16000);
    const QString texto = Filtro.Texto;
    if (!texto.trimmed().isEmpty()) {
        const QString padrao = texto.contains(u'%') ? texto : texto + u'%';
        const QString nome = QStringLiteral("texto");
        switch (campo) {
            case cpCodigo:
                criteria->Add(parecido(QStringLiteral("p.acodproduto"), nome, padrao));
                break;
            case cpDescricao:
                criteria->Add(parecido(QStringLiteral("p.adescricao"), nome, padrao));
                break;
            case cpCodBarras:
                criteria->Add(parecido(QStringLiteral("p.acodbarras"), nome, padrao));
                break;
            case cpReferencia:
                if (Filtro.ReferenciasAdicionais)
                    criteria->Add(r.Or(parecido(QStringLiteral("p.areferencia"), nome, padrao),
                                       parecido(QStringLiteral("p.referencias_adicionais"),
                                                QStringLiteral("adicionais"), u'%' + texto + u'%')));
                else
                    criteria->Add(parecido(QStringLiteral("p.areferencia"), nome, padrao));
                break;
            case cpObservacao:
                criteria->Add(parecido(observacao, nome, padrao));
                break;
            case cpCodMarca:
                criteria->Add(parecido(QStringLiteral("cast(p.marca_id as varchar(11))"), nome, padrao));
                break;
            case cpDescricaoMarca:
                criteria->Add(r.Or(parecido(SemCaixa("p.marca", 30), nome, padrao),
                                   parecido(SemCaixa("m.descricao", 60), nome, padrao)));
                break;
            case cpFabricante:
                criteria->Add(parecido(QStringLiteral("fb.arazaosocial"), nome, padrao));
                break;
            case cpGrupo:
                criteria->Add(parecido(QStringLiteral("c.adescricao"), nome, padrao));
                break;
            case cpSubgrupo:
                criteria->Add(parecido(QStringLiteral("s.adescricao"), nome, padrao));
                break;
            default:
                break;
        }
    }
    if (!Filtro.Aplicacao.trimmed().isEmpty())
        criteria->Add(parecido(observacao, QStringLiteral("aplicacao"), u'%' + Filtro.Aplicacao + u'%'));
    c.Condicao = criteria->GetWhere();
    return c;
}

void Aplicar(const TComando& Comando, const QString& Ordem, TztIBQuery& Query) {
    Query.Campos = Comando.Campos;
    Query.Tabelas = Comando.Tabelas;
    Query.Condicoes.Clear();
    if (!Comando.Condicao.isEmpty()) Query.Condicoes.Add(Comando.Condicao);
    Query.Ordem = Ordem;
    Query.MontarSQL();
    Query.SQL().SetText(QStringLiteral("/* TfrmDlgPesquisaProduto */ \r\n") + Query.SQL().Text());
}

QString Texto(const TComando& Comando, const QString& Ordem) {
    TztIBQuery q;
    Aplicar(Comando, Ordem, q);
    return q.SQL().Text();
}

int PosicaoColuna(const TComando& Comando, const QString& Coluna) {
    // Every select item ends with its output name, after a blank or a dot.
    int posicao = 0, profundidade = 0;
    QString item;
    const auto confere = [&]() {
        ++posicao;
        const QString t = item.trimmed();
        const qsizetype corte = std::max(t.lastIndexOf(u' '), t.lastIndexOf(u'.'));
        return t.mid(corte + 1).compare(Coluna, Qt::CaseInsensitive) == 0;
    };
    for (const QChar ch : Comando.Campos) {
        if (ch == u'(') ++profundidade;
        if (ch == u')') --profundidade;
        if (ch == u',' && profundidade == 0) {
            if (confere()) return posicao;
            item.clear();
            continue;
        }
        item += ch;
    }
    return confere() ? posicao : 0;
}

void AtualizarQuantidadesACaminho(TDBContext Ctx) {
    IConsultaPtr merge = NovaConsultaNoContexto(Ctx);
    merge->GetSQL().SetText(TBaseProdutos::SqlQuantidadesACaminho());
    merge->Execute();
}

}  // namespace PesquisaProduto
