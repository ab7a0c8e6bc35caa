// Document numbers and validators of unit uAppCore: CPF and CNPJ (the
// alphanumeric CNPJ included), state registration, state abbreviations,
// postal codes, e-mail and web addresses, EAN/GTIN codes, and the table of
// the 27 federative units.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class TStrings;

class INumDoc {
public:
    virtual ~INumDoc() = default;
    virtual bool NumeroValido() const = 0;
    virtual QString NumeroFormatado() const = 0;
    virtual QString GetNumero() const = 0;
    // Keeps the letters and digits of Value; an invalid number raises
    // uAppCore::EValidationError and leaves the stored one as it was.
    virtual void SetNumero(const QString& Value) = 0;
};
using INumDocPtr = std::shared_ptr<INumDoc>;

// EhValido and Validar are class operations of each document class (static
// in C++); SetNumero reaches the right Validar through ValidarNumero.
class TNumDocBase : public INumDoc {
public:
    QString GetNumero() const override { return FNumero; }
    void SetNumero(const QString& Value) override;

protected:
    virtual void ValidarNumero(const QString& Numero, bool Obrigatorio) const = 0;

private:
    QString FNumero;
};

// A text without any letter or digit (blank, or an empty masked edit's
// "   .   .   -  ") is an absent number: valid unless Obrigatorio.
class TCPF : public TNumDocBase {
public:
    bool NumeroValido() const override;
    QString NumeroFormatado() const override;  // "999.999.999-99"
    // Accepts "99999999999", "999.999.999-99" and "999999999-99" exactly
    // (no blanks around); a number of one repeated digit is refused.
    static bool EhValido(const QString& Numero, bool Obrigatorio);
    static void Validar(const QString& Numero, bool Obrigatorio);  // "CPF inválido"

protected:
    void ValidarNumero(const QString& Numero, bool Obrigatorio) const override;
};

// The alphanumeric CNPJ: letters A-Z or digits in the first twelve places,
// two check digits computed with each character's code minus 48. The number
// may carry any punctuation and lower-case letters; "00000000000000" is
// refused.
class TCNPJ : public TNumDocBase {
public:
    bool NumeroValido() const override;
    QString NumeroFormatado() const override;  // "99.999.999/9999-99", letters in digit places
    static bool EhValido(const QString& Numero, bool Obrigatorio);
    static void Validar(const QString& Numero, bool Obrigatorio);  // "CNPJ inválido"

protected:
    void ValidarNumero(const QString& Numero, bool Obrigatorio) const override;
};

struct TUFRec {
    QString Regiao;  // N, NE, CO, SE, S
    QString Sigla;
    QString Nome;  // upper case with accents
    int CodigoIBGE = 0;
};
using TUFArray = std::vector<TUFRec>;

// Abbreviations are compared case-sensitively.
class TUFs {
public:
    TUFs() = delete;
    static TUFArray Tabela();
    static QString ListaSiglas();  // "AC,AL,AP,...,TO"
    static void CarregarSiglas(TStrings& Lista);
    static int CodigoIBGE(const QString& Sigla);  // "EX" (abroad) 99; unknown -1
    static int IndiceDaSigla(const QString& Sigla);
    // EArgumentoInvalido outside 0..26.
    static QString SiglaPorIndice(int Indice);
    static QString SiglaPorCodigoIBGE(int Codigo);  // empty when no unit has it
    // Leaves UF untouched when no unit has the code.
    static void PorCodigoIBGE(int Codigo, TUFRec& UF);
};

// Validators answer false for bad input and never raise.
class TValidador {
public:
    TValidador() = delete;
    // "ISENTO" (trimmed, this case) and the empty text are valid; any other
    // letter is not. The digits go to our own checker of the state's rule,
    // with the leading "P" of a São Paulo rural producer.
    static bool ValidarIE(const QString& Inscricao, const QString& UF);
    static bool ValidarUF(const QString& UF);
    // Eight digits inside a state's range of codes; when UF is given, that
    // state's range.
    static bool ValidarCEP(const QString& CEP, const QString& UF);
    static bool ValidarEmail(const QString& Email);
    // A matching beginning is enough: the web-address expression has no end
    // anchor.
    static bool ValidarURL(const QString& URL);
    // EAN-8, UPC-12, EAN-13 and GTIN-14.
    static bool ValidarEAN(const QString& Codigo);
    // Same length; a digit of Texto needs "9" in Mascara, any other character
    // needs itself.
    static bool ConfereMascara(const QString& Texto, const QString& Mascara);

    // "AAA9999" or "AAA9A99" ("A" an upper-case letter, "9" a digit).
    static bool ValidarPlaca(const QString& Placa);
    // "9999" or "9999/9999".
    static bool ValidarAnoVeiculo(const QString& Ano);
    // 8, 12, 13 or 14 digits ending in the GS1 check digit.
    static bool ValidarGTIN(const QString& Codigo);
    // "99", "99999999" or "99999999-9".
    static bool ValidarNCM(const QString& NCM);
    // "999-999999/A": characters 5 to 10 are "000000" or a year 2000–3000 and
    // a month 1–12; the letter is one of A B C D I.
    static bool ValidarNumeroFatura(const QString& Numero);
    // The commission invoices are numbered by the same rule ("vvv-aaaamm/L");
    // a seller code of 1000 or more makes a 13-character number, refused.
    static bool ValidarNumeroFaturaComissoes(const QString& Numero) { return ValidarNumeroFatura(Numero); }
};
