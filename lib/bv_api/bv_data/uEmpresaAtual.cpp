#include "uEmpresaAtual.h"

IEmpresaAtual* FonteEmpresaAtual = nullptr;

TDadosEmpresaAtual TEmpresaAtualCopia::Dados() const {
    std::lock_guard lock(FTrava);
    return FDados;
}

void TEmpresaAtualCopia::Definir(const TDadosEmpresaAtual& Dados) {
    std::lock_guard lock(FTrava);
    FDados = Dados;
}

TDadosEmpresaAtual DadosEmpresaAtual() { return FonteEmpresaAtual ? FonteEmpresaAtual->Dados() : TDadosEmpresaAtual(); }
