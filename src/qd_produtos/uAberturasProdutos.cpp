#include "uAberturasProdutos.h"

#include <uAppCore.h>

std::function<bool(std::shared_ptr<IBundle>& Dados, int Opcoes)> TAberturasProdutos::PesquisarProduto;
std::function<void(const QString& CodProduto)> TAberturasProdutos::EstatisticaProduto;
std::function<void(const QString& CodProduto)> TAberturasProdutos::EstoqueLojas;
std::function<void(const QString& CodProduto)> TAberturasProdutos::ImprimirFichaProduto;
std::function<void(const QString& CodProduto)> TAberturasProdutos::AuditoriaDesdeImplantacao;
std::function<void(int ItemId)> TAberturasProdutos::PropriedadesItemNota;
std::function<TCustomTask*(const QString& CodEmpresa, const QString& CodProduto)>
    TAberturasProdutos::NovaTarefaMediaVendas;
std::function<TCustomTask*(const QString& CodEmpresa, const QString& CodProduto)>
    TAberturasProdutos::NovaTarefaMediaCompras;

std::shared_ptr<IBundle> TAberturasProdutos::ProdutoPesquisado(int Opcoes) {
    std::shared_ptr<IBundle> dados;
    if (!PesquisarProduto || !PesquisarProduto(dados, Opcoes)) return nullptr;
    return dados;
}
