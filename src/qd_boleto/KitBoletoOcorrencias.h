// The description of every occurrence type, as the bank layouts and the
// return screens show it.
#pragma once

#include "KitBoletoTipos.h"

#include <QString>

#include <algorithm>
#include <span>
#include <iterator>

namespace KitBoletoOcorrencias {

inline constexpr int Quantidade = int(TKitTipoOcorrencia::RetornoAlteracaoQuantidadeParcela) + 1;

QString Descricao(TKitTipoOcorrencia Tipo);   // empty outside the catalogue

// A reason code the bank's table does not list: "NN - Outros Motivos", the
// number zero-filled to two digits (a longer one keeps its first two).
QString OutrosMotivos(int CodMotivo);
QString OutrosMotivos(const QString& CodMotivo);

// The banks' code tables are arrays of small structs: the first line whose
// Campo (a member pointer) equals Valor, or null.
template <class TTabela, class TCampo, class TValor>
auto Procurar(const TTabela& Tabela, TCampo Campo, const TValor& Valor) {
    const auto achada = std::ranges::find(Tabela, Valor, Campo);
    return achada == std::ranges::end(Tabela) ? nullptr : &*achada;
}

// A remittance movement code as a bank's table reads it back.
struct TMovimentoRemessa {
    int Codigo;
    TKitTipoOcorrencia Tipo;
};

// The kind of the movement Codigo; a code the table lacks registers the title.
inline TKitTipoOcorrencia TipoRemessa(std::span<const TMovimentoRemessa> Tabela, int Codigo) {
    const TMovimentoRemessa* achado = Procurar(Tabela, &TMovimentoRemessa::Codigo, Codigo);
    return achado ? achado->Tipo : TKitTipoOcorrencia::RemessaRegistrar;
}

// The first reason group whose Tipos list Tipo, or null.
template <class TGrupos>
auto ProcurarGrupo(const TGrupos& Grupos, TKitTipoOcorrencia Tipo) {
    const auto achado = std::ranges::find_if(Grupos, [Tipo](const auto& Grupo) {
        return std::ranges::find(Grupo.Tipos, Tipo) != std::ranges::end(Grupo.Tipos);
    });
    return achado == std::ranges::end(Grupos) ? nullptr : &*achado;
}

} // namespace KitBoletoOcorrencias
