// A CNAB record written as the bank's layout table prints it: each field
// with its position, size, kind and value, so the record is checked as it
// is built instead of by counting characters in a long concatenation.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <initializer_list>
#include <span>

namespace KitCnabRegistro {

enum TTipoCampoCnab : quint8 {
    tcnNumero,   // digits, zeros on the left; a value with more digits is refused
    tcnTexto,    // blanks on the right; a longer text keeps what fits (names, addresses)
    tcnCodigo,   // an identifier (document number, the assignor's number): blanks on
                 // the right, refused when longer, as a cut one names another title
    tcnData,     // ddmmyy or ddmmyyyy by size; zeros without a date
    tcnValor,    // an amount in cents, zeros on the left; refused when negative or too long
    tcnFixo,     // a constant of the layout, exactly the field's size
    tcnValorOuTaxa,  // the title's interest, money or a rate as the layout's interest code says
                     // (ValorJuros, Taxa below): its digits at the field's decimals, zeros on
                     // the left; refused when negative or too long
};

struct TCampoCnab {
    int Posicao;   // 1-based, as the tables print it
    int Tamanho;
    const char* Nome;
    TTipoCampoCnab Tipo;
    QString Texto;        // numbers as their digits, dates as written
    Currency Valor = {};  // tcnValor
};

// The field makers, in the order the tables read: position, size, name, value.
TCampoCnab Inteiro(int Posicao, int Tamanho, const char* Nome, qint64 Valor);
// The digits of Texto (a CNPJ typed with its dots, an account with its dash).
TCampoCnab Digitos(int Posicao, int Tamanho, const char* Nome, const QString& Texto);
TCampoCnab Zeros(int Posicao, int Tamanho, const char* Nome);
TCampoCnab Texto(int Posicao, int Tamanho, const char* Nome, const QString& Valor);
TCampoCnab Codigo(int Posicao, int Tamanho, const char* Nome, const QString& Valor);
TCampoCnab Brancos(int Posicao, int Tamanho, const char* Nome = "Uso Exclusivo FEBRABAN/CNAB");
TCampoCnab Data(int Posicao, int Tamanho, const char* Nome, TDateTime Valor);
TCampoCnab Valor(int Posicao, int Tamanho, const char* Nome, Currency Valor);
TCampoCnab Fixo(int Posicao, int Tamanho, const char* Nome, const QString& Valor);
// Money at Casas decimals (0 to 4): the amount's four places cut half to even
// (ABNT NBR 5891), so R$ 0,29 is 29 at two and R$ 0,125 is 12.
TCampoCnab ValorJuros(int Posicao, int Tamanho, const char* Nome, Currency Valor, int Casas = 2);
// A rate in per cent (1.5 for 1,5 %) at Casas decimals (0 to 4), read as the
// decimal number it was typed as and cut half to even: 2.5 is 250 at two,
// 0.033 is 33 at three, 0.295 is 30 at two.
TCampoCnab Taxa(int Posicao, int Tamanho, const char* Nome, double Taxa, int Casas = 2);

// Those cuts as numbers: Valor or Taxa × 10^Casas.
qint64 DigitosValor(Currency Valor, int Casas = 2);
qint64 DigitosTaxa(double Taxa, int Casas = 2);
// The rate's cut as a decimal (what the slip prints beside the file).
Currency TaxaCortada(double Taxa, int Casas = 2);

// The one way an amount is written in a CNAB field: cents, zeros on the
// left. EKitBoleto naming Onde when it is negative or has more digits.
QString Dinheiro(Currency Valor, int Tamanho, const QString& Onde = QString());

// The record Registro (e.g. "Segmento P") of Tamanho characters: the fields
// must follow each other from position 1 to the end, with no gap, overlap
// or field left out, or the table itself is wrong. EKitBoleto naming the
// record, the field and its size when a value does not fit or holds what
// its kind refuses.
QString MontarRegistro(const QString& Registro, int Tamanho, std::span<const TCampoCnab> Campos);
inline QString MontarRegistro(const QString& Registro, int Tamanho, std::initializer_list<TCampoCnab> Campos) {
    return MontarRegistro(Registro, Tamanho, std::span<const TCampoCnab>(Campos.begin(), Campos.size()));
}

// A detail segment of a CNAB 240 batch: Inicio holds its 17 control
// characters (bank, batch, record type, number in the batch, segment,
// movement), which the bank's writer numbers; Campos go on from 18.
QString MontarSegmento240(const QString& Segmento, const QString& Inicio, std::initializer_list<TCampoCnab> Campos);

// A record with nothing in it but blanks, or of another size, is no record:
// EKitBoleto naming the bank (Banco), the line and the record's size.
void ConferirLinhaRemessa(const QString& Linha, int NumeroLinha, int Tamanho, const QString& Banco);

}  // namespace KitCnabRegistro
