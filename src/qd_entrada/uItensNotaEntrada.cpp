#include "uItensNotaEntrada.h"

#include <DB.h>
#include <Dinheiro.h>
#include <dmConsulta.h>
#include <uQD_Classes.h>

#include <utility>

TItensNotaEntrada::TItensNotaEntrada(TDataSet& Dados, TDataSet& Itens, TContextoNotaEntrada Contexto)
    : FDados(Dados), FItens(Itens), FContexto(std::move(Contexto)) {}

TItensNotaEntrada::~TItensNotaEntrada() = default;

void TItensNotaEntrada::SetTipoICMS(int Value) {
    if (Value < 1 || Value > 3)
        throw uQD_Classes::EValidationError(QStringLiteral("TipoICMS inválido: %1").arg(Value));
    FContexto.TipoICMS = Value;
}

Currency TItensNotaEntrada::R(Currency Valor) const {
    return FContexto.MetodoCalcVrICMS == 1 ? TruncarDinheiro(Valor, 2) : ArredondarDinheiroABNT(Valor, 2);
}

void TItensNotaEntrada::IniciarItem() {}
bool TItensNotaEntrada::CarregarDadosProduto(const QString&, const QString&, TTipoCodigoItem) { return false; }
QString TItensNotaEntrada::GetCSTProduto(IConsulta&) { return QString(); }
double TItensNotaEntrada::GetFatorReducaoProduto(IConsulta&) { return 1; }
double TItensNotaEntrada::GetAliquotaICMSProduto(IConsulta&) { return 0; }
void TItensNotaEntrada::LimparTributacaoItem() {}
void TItensNotaEntrada::CalcularBasePIS() {}
void TItensNotaEntrada::CalcularBaseCOFINS() {}
void TItensNotaEntrada::CalcularFCP() {}
Currency TItensNotaEntrada::CalcularBaseFCP() { return Currency(); }
Currency TItensNotaEntrada::CalcularBaseFCPST() { return Currency(); }
void TItensNotaEntrada::CalcularTotais() {}
Currency TItensNotaEntrada::GetValorTotal() { return Currency(); }
Currency TItensNotaEntrada::GetTotalItensSelecionados(const std::vector<TBookmark>&) { return Currency(); }
Currency TItensNotaEntrada::CalcularValorMercadorias() { return Currency(); }
void TItensNotaEntrada::ValidarItem(TDataSet&) {}
