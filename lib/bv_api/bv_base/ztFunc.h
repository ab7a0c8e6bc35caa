// The maker's small library of free functions: text layout, character
// classes, Portuguese text, number parsing, rounding, dates, system folders
// and the reversible scrambling of stored texts. Positions are 1-based, as in
// Delphi strings. Everything but AbrirMailTo/AbrirURL runs on any thread.
#pragma once

#include "uAppCoreString.h"

#include <SysUtils.h>

#include <QChar>
#include <QString>
#include <QStringView>

class TStrings;

namespace ztFunc {
bool CharInSet(QChar C, QStringView CharSet);  // the set is the text of its members
}

// Letters: the blank, A-Z, a-z and ÀÁÂÃÇÉÊÍÓÔÕÚ in both cases. Control: below 32.
bool EhLetra(QChar C);
bool EhDigito(QChar C);
bool EhLetraOuDigito(QChar C);
bool EhControle(QChar C);

Word MesDe(TDateTime Data);
// Parte 0 year, 1 month, 2 day; anything else raises EAssertionFailed.
Word ParteData(int Parte, TDateTime Data);
Word DiasNoMes(TDateTime Data);
bool ValorEntre(double Valor, double Inicio, double Fim);

// 0 when Inicio < 1, when Sub can't fit from Inicio, when Sub is empty or absent.
int PosApartirDe(const QString& Sub, const QString& S, int Inicio);
// The last Sub starting at or before Inicio (-1: anywhere); 0 when none,
// when Sub is empty, or when Inicio is 0 or below -1.
int PosAnterior(const QString& Sub, const QString& S, int Inicio);
QString CopyFrom(const QString& S, int Posicao);
QString TextoApos(const QString& S, const QString& Sub);  // empty when S has no Sub
QString Direita(const QString& S, int N);

// A longer S keeps its first (PadL: last) Tamanho characters.
QString PadRChar(const QString& S, int Tamanho, QChar Ch);
QString PadLChar(const QString& S, int Tamanho, QChar Ch);
// The odd fill character goes to the right (AB in 5 is " AB  "); a longer S
// keeps Tamanho characters from position ceil(excess / 2).
QString PadCChar(const QString& S, int Tamanho, QChar Ch);
QString PadR(const QString& S, int Tamanho);
QString PadL(const QString& S, int Tamanho);
QString PadC(const QString& S, int Tamanho);
// Zeros on the left up to Tamanho digits; a negative value keeps its sign in front.
QString StrZero(int Valor, int Tamanho);
QString IfThenStr(bool Condicao, const QString& SeVerdadeiro, const QString& SeFalso);

// Capitals after a blank, "-" or "." and at the start; " Do ", " De ", " Da " lower case.
QString ProperCase(const QString& S);
// Accented letters lose the accent; any other character above 127 becomes a blank.
QString RemoverAcentos(const QString& S);
QString SomenteNumeros(const QString& S);
// Trimmed, line breaks as blanks, every run of blanks reduced to one.
QString CompactarTexto(const QString& S);
// Appends S cut into lines of at most Largura characters, each broken after
// its last blank (a word longer than a line is cut); nothing for Largura <= 0.
void QuebrarTexto(const QString& S, TStrings& Linhas, int Largura);
// As QuebrarTexto, then every line but the last widened with blanks to
// Largura, from its last gap leftwards (a wrapped line's end blank first).
void JustificarTexto(const QString& S, TStrings& Linhas, int Largura, bool Compactar);

// "REAL", "REAIS", "CENTAVO", "CENTAVOS".
TNomesMoeda MoedasPadrao();
QString CentenaPorExtenso(int N);  // 0..999; else EConvertError "Valor fora da faixa"
// Amounts from 0 to below 10^9; negative or larger: EConvertError "Valor fora da faixa".
QString ValorExtenso(const TNomesMoeda& Moedas, double Valor);
// As MoedaToFloat, but blanks between the currency symbol and the number are allowed.
double MoedaParaFloat(const QString& S);
// Half up at Casas decimals (Casas >= 0); negative values mirror positive ones.
double Arredondar(int Casas, double Valor);
// Cut at 10^Digito (-2: cents) after adding 0.0001 against binary error, so
// 1.15 stays 1.15; negative values mirror positive ones.
double Truncar(int Digito, double Valor);
// Thousands separators and Casas decimals, as FloatToStrF(ffNumber).
QString FormatarNumero(int Casas, double Valor);

// Delphi's FormatMaskText for masks that drop their literals ("…;0;c"): each
// mask character takes the next stored character, the mask's blank when none
// is left; the literals stand as they are.
QString AplicarMascara(const QString& Mascara, const QString& Valor);

// Reversible, not a secret: each character's Windows-1252 code is rotated by
// a per-position bit count. Texts with characters outside Windows-1252 raise
// EConvertError.
QString Embaralhar(const QString& S);
QString Desembaralhar(const QString& S);

// Folders end with "/". Windows folders map to Linux ones: PastaSistema is
// "/usr/lib" (no trailing separator, as the Windows call gives none) and
// PastaTemporaria a private (owner-only) folder of this process, removed at exit.
QString PastaAplicacao();
// The folder of the program's file, with a trailing delimiter: where the
// station settings and the files the program keeps beside itself live. Tests
// point it elsewhere with DefinirPastaDoPrograma; an empty text restores it.
QString PastaDoPrograma();
void DefinirPastaDoPrograma(const QString& Pasta);
QString PastaSistema();
QString PastaTemporaria();
QString IncluirBarraFinal(const QString& Caminho);
// Hand the address to the desktop's default handler (xdg-open, no shell);
// false when it could not be started. AbrirURL opens only http, https and
// mailto addresses (false for any other, a file path included).
bool AbrirMailTo(const QString& Endereco);
bool AbrirURL(const QString& URL);
