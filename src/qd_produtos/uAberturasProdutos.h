// Unit uAberturasProdutos: the screens, reports and statistics tasks that the
// product screens open but that live in other units (the product search, the
// statistics dialog and tasks, the stores' stock, the product card, the stock
// audit, the note line's properties). Each is set once, at start-up by the
// hub's registration or by a test; one left empty makes its button or key do
// nothing, as an action without an opener does.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class IBundle;
class TCustomTask;

struct TAberturasProdutos {
    // The product search with its option bits; true on Ok with the chosen
    // product in Dados ("codigo", "descricao", "ident", "referencia",
    // "codigo_barras").
    static std::function<bool(std::shared_ptr<IBundle>& Dados, int Opcoes)> PesquisarProduto;
    // PesquisarProduto's chosen product; null when it was cancelled or is not set.
    static std::shared_ptr<IBundle> ProdutoPesquisado(int Opcoes);
    static std::function<void(const QString& CodProduto)> EstatisticaProduto;
    static std::function<void(const QString& CodProduto)> EstoqueLojas;
    static std::function<void(const QString& CodProduto)> ImprimirFichaProduto;
    // The stock audit of the product in the current company, from its first
    // stock movement to today.
    static std::function<void(const QString& CodProduto)> AuditoriaDesdeImplantacao;
    static std::function<void(int ItemId)> PropriedadesItemNota;
    // The two statistics tasks of the quantities bought and sold over 3, 4, 6
    // and 12 months (JSON "qtd_N_meses", "qtd_media_N_meses"); new tasks the
    // runner frees.
    static std::function<TCustomTask*(const QString& CodEmpresa, const QString& CodProduto)> NovaTarefaMediaVendas;
    static std::function<TCustomTask*(const QString& CodEmpresa, const QString& CodProduto)> NovaTarefaMediaCompras;
};
