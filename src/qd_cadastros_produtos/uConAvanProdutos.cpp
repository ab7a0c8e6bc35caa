#include "uConAvanProdutos.h"

#include <DB.h>
#include <Dinheiro.h>
#include <dmBaseProdutos.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <uAppCore.h>

#include <cmath>
#include <functional>
#include <memory>

namespace uConAvanProdutos_impl {

// Prices read as numeric so that they reach the grid as money, not as floating point.
const char* const Campos =
    "select p.acodproduto, p.adescricao, p.acodbarras, p.areferencia, p.cod_fabr, p.fabricante_id, p.aunidade, "
    "p.nestoqatual, cast(p.nprecocompra as numeric(18,4)) as nprecocompra, "
    "cast(p.nprecocompra_nf as numeric(18,4)) as nprecocompra_nf, cast(p.nprecocusto as numeric(18,4)) as nprecocusto, "
    "cast(pr.nprecoatacado_ap as numeric(18,4)) as nprecoatacado_ap, "
    "cast(pr.nprecoatacado_av as numeric(18,4)) as nprecoatacado_av, "
    "cast(pr.nprecovenda as numeric(18,4)) as nprecovenda, cast(pr.nprecovendaliq as numeric(18,4)) as nprecovendaliq, "
    "cast(pr.npreco_a as numeric(18,4)) as npreco_a, cast(pr.npreco_b as numeric(18,4)) as npreco_b, "
    "p.npontoressup, p.nlucro, e.nestoqatual as nestoqatual_disp_vendas, p.nicmscompra, p.nicmsvenda, p.nipi, "
    "p.nipi_venda, p.aembalagem, p.nestoquemin, p.nestoquemax, p.aposicaoaliquota, p.alocalizacao, p.linativo, "
    "p.dultimacompra, p.dult_atlz_preco, p.dultimavenda, p.class_fiscal, p.cod_fortes, p.aclasse, p.asubclasse, "
    "p.icodforn, cast(p.nprecosugerido as numeric(18,4)) as nprecosugerido, "
    "cast(p.nprecocontabil as numeric(18,4)) as nprecocontabil, p.nagregado, "
    "coalesce(trim(replace(replace(cast(substring(p.aobservacao from 1 for 5000) as varchar(5000) character set "
    "iso8859_1) collate pt_br, ascii_char(13), ' '), ascii_char(10), ' ')), '') as aplicacao, "
    "cl.adescricao as desc_classe, sc.adescricao as desc_subclasse, "
    "iif(trim(coalesce(p.marca, '')) <> '', p.marca, m.descricao) as marca, p.lbalanco, a.percentual, "
    "fn.arazaosocial as fornecedor, fb.arazaosocial as fabricante, "
    "iif(p.lbalanco = 'T', 'Sim', 'Não') as desc_balanco, "
    "case p.cst_ipi "
    "when '50' then '50-Saída tributada' "
    "when '51' then '51-Saída tributada com alíquota zero' "
    "when '52' then '52-Saída isenta' "
    "when '53' then '53-Saída não-tributada' "
    "when '54' then '54-Saída imune' "
    "when '55' then '55-Saída com suspensão' "
    "when '99' then '99-Outras Saídas' "
    "end as desc_cst_ipi, "
    "case substring(p.asituacaotrib from 2 for 2) "
    "when '00' then '00-Tributado integralmente' "
    "when '10' then '10-Tributado e com cobr. do ICMS por ST' "
    "when '20' then '20-Com redução de base de cálculo' "
    "when '30' then '30-Isenta ou não tributada e c/ cobr. do ICMS p/ ST' "
    "when '40' then '40-Isenta' "
    "when '41' then '41-Não tributada' "
    "when '50' then '50-Suspenção' "
    "when '51' then '51-Diferimento' "
    "when '60' then '60-ICMS cobrado anteriormente por subst. trib.' "
    "when '70' then '70-Com redução de BC e cobr. do ICMS por ST' "
    "when '90' then '90-Outras' "
    "end as desc_cst_icms ";

// The prices are the company's own: the same code in another company is another product.
const char* const Tabelas =
    "from produtos p "
    "inner join sp_get_precos_produto(p.acodproduto, p.acodempresa) pr on (1=1) "
    "left join classes cl on (p.aclasse = cl.acodclasse) "
    "left join produtos_estoque e on (p.acodproduto = e.acodproduto and e.acodempresa = p.acodempresa and "
    "e.setor_id = %1) "
    "left join aliquotas a on (p.aposicaoaliquota = a.aliquota) "
    "left join subclasses sc on (p.asubclasse = sc.acodsubclasse) "
    "left join marcas m on (p.marca_id = m.id) "
    "left join fornecedor fn on (p.icodforn = fn.acodfornecedor) "
    "left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor) ";

// Acao on every row's product code from the first, controls disabled, in
// one transaction of a new session (Parametros: its settings, one a line;
// empty, the default ones): committed at the end, rolled back and raised on
// any error.
int ParaCadaListado(TDataSet& Produtos, const QString& Parametros,
                    const std::function<void(IConnectionSession& Sessao, const QString& Codigo)>& Acao) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    if (Parametros.isEmpty())
        sessao->StartTransaction();
    else
        sessao->StartTransactionComParametros(Parametros);
    Produtos.DisableControls();
    try {
        int linhas = 0;
        for (Produtos.First(); !Produtos.Eof(); Produtos.Next(), ++linhas)
            Acao(*sessao, Produtos.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
        sessao->Commit();
        Produtos.EnableControls();
        return linhas;
    } catch (...) {
        sessao->Rollback();
        Produtos.EnableControls();
        throw;
    }
}

}  // namespace uConAvanProdutos_impl

using namespace uConAvanProdutos_impl;

QString SQLConAvanProdutos(const QString& Condicao, bool ComRomaneio) {
    QString sql = QString::fromUtf8(Campos) + QString::fromLatin1(Tabelas).arg(ComRomaneio ? 1001 : 1) +
                  QStringLiteral("where p.acodempresa = :acodempresa");
    if (!Condicao.trimmed().isEmpty()) sql += QStringLiteral(" and (") + Condicao + u')';
    return sql;
}

QString SQLConAvanProdutos(const QString& Condicao) {
    return SQLConAvanProdutos(Condicao, Config && Config->GetPermiteEmissaoRomaneio());
}

Currency PrecoReajustadoConAvan(Currency Preco, double Percentual, bool Arredondar, int Decimais) {
    const double fator = Percentual > 0 ? Percentual / 100 + 1 : 1 - std::abs(Percentual) / 100;
    if (fator <= 0) return Currency(0);
    return AplicarTaxa(Preco, fator, TRegraDinheiro::MeioAcima, Arredondar ? Decimais : 2);
}

int MarcarListadosParaBalanco(TDataSet& Produtos) {
    std::unique_ptr<TBaseProdutos> produto;
    return ParaCadaListado(Produtos, QString(), [&](IConnectionSession& Sessao, const QString& Codigo) {
        if (!produto) produto = std::make_unique<TBaseProdutos>(nullptr, Sessao.Contexto(), false, 0);
        produto->FindByKey(Codigo);
        // Refuses a product not found, or with reserved or blocked stock.
        produto->MarcarParaBalanco();
    });
}

int DefinirListadosInativos(TDataSet& Produtos, bool Inativo) {
    IConsultaPtr q;
    const QString empresa = CodigoEmpresaAtual();
    return ParaCadaListado(Produtos, QString(), [&](IConnectionSession& Sessao, const QString& Codigo) {
        if (!q) {
            q = Sessao.NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("update produtos set linativo = :linativo where acodproduto = "
                                               ":acodproduto and acodempresa = :acodempresa"));
        }
        q->ParamByName(QStringLiteral("linativo")).SetAsString(Inativo ? QStringLiteral("T") : QStringLiteral("F"));
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        q->Execute();
    });
}

int ReajustarPrecosListados(TDataSet& Produtos, double Percentual, bool Arredondar, int Decimais) {
    std::unique_ptr<TProdutos> produto;
    return ParaCadaListado(
        Produtos, QStringLiteral("read_committed\nrec_version\nnowait"),
        [&](IConnectionSession& Sessao, const QString& Codigo) {
            if (!produto) produto = std::make_unique<TProdutos>(nullptr, Sessao.Contexto(), false, 0);
            if (!produto->FindByKey(Codigo))
                throw uAppCore::EValidationError(QStringLiteral("Produto não encontrado: %1").arg(Codigo));
            produto->Edit();
            produto->SetPrecoVenda(PrecoReajustadoConAvan(produto->GetPrecoVenda(), Percentual, Arredondar, Decimais));
            produto->SetPrecoVendaLiq(
                PrecoReajustadoConAvan(produto->GetPrecoVendaLiq(), Percentual, Arredondar, Decimais));
            produto->Post();
        });
}
