// Unit uDemonstrativoFinanceiro: what every financial statement printed on
// the statement frame shares below the screens: the five texts of its
// header and footer, the company that heads it, the period as typed in the
// dialog (refused with "Data inválida" or "Período inválido") and the amount
// format.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QByteArray>
#include <QString>

struct TVariaveisDemonstrativo {
    QString TituloRelatorio;
    QString DescricaoRelatorio;
    QString QuindoraVersao;
    QString BalvenforgeCopyright;
    QString ObsValoresReais;

    // The description reads "Período de " + Inicio + " a " + Fim, the texts as
    // typed; Versao is the program's "%d.%d.%d.%d".
    static TVariaveisDemonstrativo Criar(const QString& Titulo, const QString& Inicio, const QString& Fim,
                                         const QString& Versao);
};

// The company of the page header: the current one, never the first row of
// the company table, so a branch prints its own name.
struct TEmpresaDemonstrativo {
    QString RazaoSocial;
    QString Endereco;
    QString Fone;
    QByteArray Logotipo;  // empty: no logo

    static TEmpresaDemonstrativo Atual();
};

// The period of a statement: the first day from 00:00, the last to
// 23:59:59.999, and the two texts as typed.
struct TPeriodoDemonstrativo {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    QString TextoInicio;
    QString TextoFim;

    // uAppCore::EValidationError "Data inválida" when either text is no date,
    // "Período inválido" when the start comes after the end.
    static TPeriodoDemonstrativo Verificar(const QString& TextoInicio, const QString& TextoFim);
};

// An amount as the frame prints it ("%2.2n": thousands and two decimals).
QString FormatarValorDemonstrativo(Currency Valor);
QString FormatarValorDemonstrativo(double Valor);
