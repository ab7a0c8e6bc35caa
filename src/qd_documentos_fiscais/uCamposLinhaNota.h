// Unit uCamposLinhaNota: the columns of a note's line as the screens keep it
// in memory, declared once for the emission (uDadosNota) and the entry screens
// (uItensNotaEntrada, uDadosLancamento), and the way those units declare a
// dataset's columns.
#pragma once

#include <DB.h>

#include <QString>

#include <initializer_list>

namespace CamposDataset {

// One column. Money is ftBCD with four decimals; T/F flags are one-character
// strings, as the notes' tables keep them.
struct TCampo {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho = 0;
};

inline constexpr TFieldType Dinheiro = ftBCD;
inline constexpr int CasasDinheiro = 4;

// Money takes CasasDinheiro and precision 18 whatever Tamanho says.
void Definir(TFieldDefs& Defs, const QString& Nome, TFieldType Tipo, int Tamanho);
void Definir(TFieldDefs& Defs, std::initializer_list<TCampo> Campos);
// The same type for a list of names.
void Definir(TFieldDefs& Defs, TFieldType Tipo, std::initializer_list<const char*> Nomes);

}  // namespace CamposDataset

namespace CamposLinhaNota {

enum class TTela { Emissao, Entrada };

// The line's columns of a screen, in one order for both: the emission's by the
// lower-case names its tax engine reads; an entry screen's upper case (as its
// rules compare them), without the emission's own columns, with the status
// text, the GTIN-14 and the ISS rate, and the reference, barcode and NCM in
// the sizes the entry tables have.
void Definir(TFieldDefs& Defs, TTela Tela);

}  // namespace CamposLinhaNota
