#include "uNecesCompraProducao.h"

#include "dmComposicaoProdutos.h"
#include "dmMapaProducao.h"
#include "uComandoProducao.h"

#include <uAppCoreExcecoes.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace uNecesCompraProducao_impl {

constexpr int SetorMateriaPrima = 6;
const QString Formato = QStringLiteral("NecessidadeCompraProducao");

// The purchase units of a material, first registered first: its unit and
// factor (stock units per purchase unit). A material bought in no other
// unit is bought in its stock unit.
QList<std::pair<QString, double>> UnidadesCompra(TDBContext Ctx, const QString& CodProd) {
    QList<std::pair<QString, double>> unidades;
    TComandoProducao u(Ctx, QStringLiteral("select unidade, fator_conv from produtos_unidades where acodproduto = "
                                           ":acodproduto and coalesce(fator_conv, 0) > 0 order by id"));
    for (u.Param("acodproduto", CodProd).Executar(); !u.Eof(); u.Next())
        unidades.append({u.Texto("unidade"), u.Numero("fator_conv")});
    return unidades;
}

}  // namespace uNecesCompraProducao_impl

using namespace uNecesCompraProducao_impl;

::Currency TNecesCompra::SubTotal() const {
    return (PrecoProd * ::Currency(QtdAPedir)) * ::Currency(1 + IPIprod / 100);
}

double TNecesCompraProducao::Arredondar2(double Valor) { return std::nearbyint(Valor * 100) / 100; }

double TNecesCompraProducao::Necessaria(double Composicao, double Atual) {
    return Atual >= Composicao ? 0 : Arredondar2(Composicao - Atual);
}

TProdutoProduzir TNecesCompraProducao::ProdutoAcabado(const QString& CodProduto, int Ano, int Mes) const {
    TProdutoProduzir p;
    p.CodProd = CodProduto.trimmed();
    p.DescProd = TMapaProducao::ProdutoAcabado(p.CodProd, FCtx);
    TComandoProducao q(FCtx, QStringLiteral("select p.areferencia, mp.qtde_produzir from produtos p "
                                            "left join tab_ano_mes am on (am.ano = :ano and am.mes = :mes) "
                                            "left join pcp_mapa_producao mp on (mp.ano_mes_id = am.id and "
                                            "mp.acodempresa = p.acodempresa and mp.acodproduto = p.acodproduto) "
                                            "where p.acodproduto = :acodproduto and p.acodempresa = :empresa"));
    q.Param("ano", Ano).Param("mes", Mes).Param("acodproduto", p.CodProd).Param("empresa", EmpresaProducao()).Executar();
    p.RefProd = q.Texto("areferencia");
    p.QtdProduzir = q.Numero("qtde_produzir");
    return p;
}

void TNecesCompraProducao::LancarProduto(const TProdutoProduzir& Produto) {
    auto it = std::find_if(Produtos.begin(), Produtos.end(),
                           [&](const TProdutoProduzir& p) { return p.CodProd == Produto.CodProd; });
    if (it != Produtos.end()) {
        if (Produto.QtdProduzir == 0)
            Produtos.erase(it);
        else
            it->QtdProduzir = Produto.QtdProduzir;
        return;
    }
    if (Produto.QtdProduzir <= 0) RecusarProducao(QStringLiteral("Quantidade inválida!"));
    Produtos.append(Produto);
}

TNecesCompra TNecesCompraProducao::NovaNecessidade(const QString& CodProd, double Estoque) const {
    TComandoProducao q(FCtx, QStringLiteral("select adescricao, areferencia, aunidade, dultimacompra, nqtdeultcompra, "
                                            "icodforn, nprecocompra from produtos where acodproduto = :acodproduto "
                                            "and acodempresa = :empresa"));
    q.Param("acodproduto", CodProd).Param("empresa", EmpresaProducao()).Executar();
    TNecesCompra n;
    n.IdNecesCompra = int(Necessidades.size()) + 1;
    n.CodProd = CodProd;
    n.RefProd = q.Texto("areferencia");
    n.DescProd = q.Texto("adescricao");
    const auto unidades = UnidadesCompra(FCtx, CodProd);
    n.UndMedida = unidades.isEmpty() ? q.Texto("aunidade") : unidades.first().first;
    n.UltFatorConvUtilizado = unidades.isEmpty() ? 1 : unidades.first().second;
    const double f = n.UltFatorConvUtilizado;
    n.QtdComposicao = Arredondar2(Estoque / f);
    TComandoProducao e(FCtx, QStringLiteral("select nestoqatual from produtos_estoque where acodempresa = :empresa "
                                            "and acodproduto = :acodproduto and setor_id = :setor"));
    e.Param("empresa", EmpresaProducao()).Param("acodproduto", CodProd).Param("setor", SetorMateriaPrima).Executar();
    n.QtdAtual = Arredondar2(e.Numero("nestoqatual") / f);
    n.QtdNecessaria = Necessaria(n.QtdComposicao, n.QtdAtual);
    n.QtdUltCompra = Arredondar2(q.Numero("nqtdeultcompra") / f);
    n.VrUltCompra = q.Moeda("nprecocompra") * ::Currency(f);
    n.DataUltCompra = DataOuNuloProducao(q.Campo("dultimacompra"));
    if (q.Inteiro("icodforn") != 0) {
        TComandoProducao fo(FCtx, QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c and "
                                             "acodempresa = :e"));
        fo.Param("c", q.Inteiro("icodforn")).Param("e", EmpresaProducao()).Executar();
        if (!fo.Eof()) {
            n.CodFornecedor = q.Inteiro("icodforn");
            n.DescFornecedor = fo.Texto("arazaosocial");
        }
    }
    return n;
}

void TNecesCompraProducao::Analisar() {
    if (Produtos.isEmpty()) RecusarProducao(QStringLiteral("Não há itens para analisar"));
    Necessidades.clear();
    QHash<QString, qsizetype> linhaDe;  // a material's row in Necessidades
    for (const TProdutoProduzir& p : Produtos) {
        QString revenda;
        const QList<TMateriaPrimaComposicao> materias = TComposicaoProdutos::ListarMateriaPrima(p.CodProd, revenda, FCtx);
        if (!revenda.isEmpty()) {
            Necessidades.clear();
            RecusarProducao(QStringLiteral("O ítem %1 do produto %2 não é matéria-prima. A análise desta necessidade de "
                                           "compra será anulada!")
                                .arg(revenda, p.CodProd));
        }
        for (const TMateriaPrimaComposicao& m : materias) {
            const double estoque = TComposicaoProdutos::ConverterParaUnidadeEstoque(
                m.CodProd, m.UnidProd, m.QtdeProd * p.QtdProduzir, FCtx);
            if (estoque == 0) {
                Necessidades.clear();
                RecusarProducao(QStringLiteral("No produto %1, a unidade de transformação para produção '%2' da "
                                               "matéria-prima %3, não está cadastrada")
                                    .arg(p.CodProd.trimmed(), m.UnidProd.trimmed(), m.CodProd.trimmed()));
            }
            const auto achada = linhaDe.constFind(m.CodProd);
            if (achada == linhaDe.cend()) {
                linhaDe.insert(m.CodProd, Necessidades.size());
                Necessidades.append(NovaNecessidade(m.CodProd, estoque));
                continue;
            }
            TNecesCompra& n = Necessidades[*achada];
            n.QtdComposicao = Arredondar2(n.QtdComposicao + estoque / n.UltFatorConvUtilizado);
            n.QtdNecessaria = Necessaria(n.QtdComposicao, n.QtdAtual);
        }
    }
}

QStringList TNecesCompraProducao::Unidades(int Linha) const {
    QStringList l;
    for (const auto& [u, f] : UnidadesCompra(FCtx, Necessidades.at(Linha).CodProd)) l << u;
    if (!l.contains(Necessidades.at(Linha).UndMedida)) l.prepend(Necessidades.at(Linha).UndMedida);
    return l;
}

void TNecesCompraProducao::TrocarUnidade(int Linha, const QString& Unidade) {
    TNecesCompra& n = Necessidades[Linha];
    if (Unidade == n.UndMedida) return;
    double novo = 0;
    for (const auto& [u, f] : UnidadesCompra(FCtx, n.CodProd))
        if (u == Unidade.trimmed()) novo = f;
    if (novo == 0) RecusarProducao(QStringLiteral("Unidade de Medida inválida"));
    const double antigo = n.UltFatorConvUtilizado;
    for (double* v : {&n.QtdComposicao, &n.QtdAtual, &n.QtdUltCompra}) *v = Arredondar2(*v * antigo / novo);
    n.QtdNecessaria = Necessaria(n.QtdComposicao, n.QtdAtual);
    n.VrUltCompra = (n.VrUltCompra / ::Currency(antigo)) * ::Currency(novo);
    n.UndMedida = Unidade.trimmed();
    n.UltFatorConvUtilizado = novo;
}

void TNecesCompraProducao::DefinirPedido(int Linha, double QtdAPedir, ::Currency Preco, double IPI) {
    TNecesCompra& n = Necessidades[Linha];
    n.QtdAPedir = std::max(QtdAPedir, 0.0);
    n.PrecoProd = std::max(Preco, ::Currency());
    n.IPIprod = std::max(IPI, 0.0);
    if (QtdAPedir < 0) RecusarProducao(QStringLiteral("Quantidade inválida"));
    if (Preco < ::Currency()) RecusarProducao(QStringLiteral("Preço inválido"));
    if (IPI < 0) RecusarProducao(QStringLiteral("IPI inválido"));
}

void TNecesCompraProducao::DefinirFornecedor(int Linha, int CodFornecedor) {
    TComandoProducao q(FCtx, QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c and "
                                             "acodempresa = :e"));
    q.Param("c", CodFornecedor).Param("e", EmpresaProducao()).Executar();
    if (CodFornecedor <= 0 || q.Eof()) RecusarProducao(QStringLiteral("Fornecedor inválido"));
    Necessidades[Linha].CodFornecedor = CodFornecedor;
    Necessidades[Linha].DescFornecedor = q.Texto("arazaosocial");
}

QList<TFornecedorResumo> TNecesCompraProducao::MontarResumo() const {
    QMap<int, TFornecedorResumo> porCodigo;
    for (const TNecesCompra& n : Necessidades) {
        const ::Currency s = n.SubTotal();
        if (s == ::Currency()) continue;
        TFornecedorResumo& f = porCodigo[n.CodFornecedor];
        f.CodFornecedor = n.CodFornecedor;
        f.DescFornecedor = n.DescFornecedor;
        f.SubTotal += s;
        f.Itens.append(n);
    }
    return porCodigo.values();
}

::Currency TNecesCompraProducao::Total() const {
    ::Currency t;
    for (const TNecesCompra& n : Necessidades) t += n.SubTotal();
    return t;
}

QStringList TNecesCompraProducao::FornecedoresResumo() const {
    QStringList nomes;
    for (const TFornecedorResumo& f : MontarResumo()) nomes << f.DescFornecedor;
    return nomes;
}

QList<TNecesCompra> TNecesCompraProducao::ResumoAnalitico(int CodFornecedor) const {
    for (const TFornecedorResumo& f : MontarResumo())
        if (f.CodFornecedor == CodFornecedor) return f.Itens;
    return {};
}

TPedidoCompraNecessidade TNecesCompraProducao::PedidoCompra(int CodFornecedor) const {
    TPedidoCompraNecessidade p;
    p.Itens = ResumoAnalitico(CodFornecedor);
    if (p.Itens.isEmpty())
        RecusarProducao(QStringLiteral("É necessário informar uma quantidade na coluna 'A Pedir' e um valor na coluna "
                                       "'Preço Unt.'"));
    p.CodFornecedor = p.Itens.first().CodFornecedor;
    p.DescFornecedor = p.Itens.first().DescFornecedor;
    for (const TNecesCompra& n : p.Itens) p.Total += n.SubTotal();
    return p;
}

void TNecesCompraProducao::Limpar() {
    Produtos.clear();
    Necessidades.clear();
}

void TNecesCompraProducao::Salvar(const QString& Arquivo) const {
    QJsonArray linhas;
    for (const TNecesCompra& n : Necessidades)
        linhas.append(QJsonObject{
            {QStringLiteral("IdNecesCompra"), n.IdNecesCompra},
            {QStringLiteral("CodProd"), n.CodProd},
            {QStringLiteral("RefProd"), n.RefProd},
            {QStringLiteral("DescProd"), n.DescProd},
            {QStringLiteral("QtdComposicao"), n.QtdComposicao},
            {QStringLiteral("QtdAtual"), n.QtdAtual},
            {QStringLiteral("QtdNecessaria"), n.QtdNecessaria},
            {QStringLiteral("UndMedida"), n.UndMedida},
            {QStringLiteral("QtdAPedir"), n.QtdAPedir},
            // Money as its exact units of 1/10 000, never through a double.
            {QStringLiteral("PrecoProd"), QString::number(n.PrecoProd.Units())},
            {QStringLiteral("IPIprod"), n.IPIprod},
            {QStringLiteral("RefProdForn"), n.RefProdForn},
            {QStringLiteral("CodFornecedor"), n.CodFornecedor},
            {QStringLiteral("DescFornecedor"), n.DescFornecedor},
            {QStringLiteral("VrUltCompra"), QString::number(n.VrUltCompra.Units())},
            {QStringLiteral("QtdUltCompra"), n.QtdUltCompra},
            {QStringLiteral("DataUltCompra"), n.DataUltCompra.isValid() ? QJsonValue(n.DataUltCompra.toDouble())
                                                                        : QJsonValue()},
            {QStringLiteral("UltFatorConvUtilizado"), n.UltFatorConvUtilizado},
        });
    const QByteArray conteudo = QJsonDocument(QJsonObject{{QStringLiteral("formato"), Formato},
                                                          {QStringLiteral("versao"), 1},
                                                          {QStringLiteral("necessidades"), linhas}})
                                    .toJson();
    QFile f(Arquivo);
    // A full disk shows only when the buffer goes out: a list that did not
    // reach the file whole is no saved list.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size() || !f.flush())
        RecusarProducao(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Arquivo, f.errorString()));
}

void TNecesCompraProducao::Recuperar(const QString& Arquivo) {
    QFile f(Arquivo);
    const QJsonObject raiz = f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    if (raiz.value(QStringLiteral("formato")).toString() != Formato || raiz.value(QStringLiteral("versao")).toInt() != 1)
        RecusarProducao(QStringLiteral("Arquivo de necessidade de compra inválido"));
    QList<TNecesCompra> lidas;
    for (const QJsonValue& v : raiz.value(QStringLiteral("necessidades")).toArray()) {
        const QJsonObject o = v.toObject();
        const auto texto = [&](const char* c) { return o.value(QLatin1String(c)).toString(); };
        const auto numero = [&](const char* c) { return o.value(QLatin1String(c)).toDouble(); };
        TNecesCompra n;
        n.IdNecesCompra = o.value(QStringLiteral("IdNecesCompra")).toInt();
        n.CodProd = texto("CodProd");
        n.RefProd = texto("RefProd");
        n.DescProd = texto("DescProd");
        n.QtdComposicao = numero("QtdComposicao");
        n.QtdAtual = numero("QtdAtual");
        n.QtdNecessaria = numero("QtdNecessaria");
        n.UndMedida = texto("UndMedida");
        n.QtdAPedir = numero("QtdAPedir");
        n.PrecoProd = ::Currency::FromUnits(texto("PrecoProd").toLongLong());
        n.IPIprod = numero("IPIprod");
        n.RefProdForn = texto("RefProdForn");
        n.CodFornecedor = o.value(QStringLiteral("CodFornecedor")).toInt();
        n.DescFornecedor = texto("DescFornecedor");
        n.VrUltCompra = ::Currency::FromUnits(texto("VrUltCompra").toLongLong());
        n.QtdUltCompra = numero("QtdUltCompra");
        if (!o.value(QStringLiteral("DataUltCompra")).isNull()) n.DataUltCompra = numero("DataUltCompra");
        n.UltFatorConvUtilizado = numero("UltFatorConvUtilizado");
        lidas.append(n);
    }
    std::sort(lidas.begin(), lidas.end(),
              [](const TNecesCompra& a, const TNecesCompra& b) { return a.IdNecesCompra < b.IdNecesCompra; });
    Necessidades = lidas;
}
