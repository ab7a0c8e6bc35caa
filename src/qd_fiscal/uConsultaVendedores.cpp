/*
 * Builds the SQL conditions of a seller search, with their bound values, and the next ordering
 * after a title click. Condition text and parameter enter the same TCondicoesNotas together
 * through Adicionar, so the statement that takes the conditions must also bind Parametros. Only
 * the simple search can build on what an earlier search left there.
 */
#include "uConsultaVendedores.h"

namespace uConsultaVendedores_impl {

// A name for the next value: searches within the result keep the earlier
// conditions, whose parameters stay bound beside the new one.
QString NovoParametro(const TCondicoesNotas& Criterios) {
    // The number is the count of bound values plus one: after v1 and v2 comes v3. Names stay
    // unique only while parameters are added or all cleared together.
    return QStringLiteral("v%1").arg(Criterios.Parametros.size() + 1);
}

void Adicionar(TCondicoesNotas& Criterios, const QString& Texto, const QVariant& Valor) {
    const QString nome = NovoParametro(Criterios);
    Criterios.Condicao(Texto.arg(QLatin1Char(':') + nome));
    Criterios.Parametros.insert(nome, Valor);
}

}  // namespace uConsultaVendedores_impl

using namespace uConsultaVendedores_impl;

void MontarCriteriosConVendedores(const TFiltroConVendedores& Filtro, TCondicoesNotas& Criterios) {
    if (Filtro.Avancada) {
        Criterios = {};
        if (Filtro.Tipo)
            Adicionar(Criterios, QStringLiteral("v.atipo_vendedor = %1"),
                      Filtro.IndiceTipo == 1 ? QStringLiteral("C") : QStringLiteral("V"));
        if (Filtro.Bairro) Adicionar(Criterios, QStringLiteral("v.abairro like %1"), Filtro.TextoBairro + u'%');
        if (Filtro.Aniversario) {
            // The month is clamped, so 0 searches January and 15 December.
            Adicionar(Criterios, QStringLiteral("extract(month from v.data_nasc) = %1"), qBound(1, Filtro.Mes, 12));
            if (Filtro.Dia != 0) Adicionar(Criterios, QStringLiteral("extract(day from v.data_nasc) = %1"), Filtro.Dia);
        }
        return;
    }
    if (!Filtro.NoResultado) Criterios = {};
    const QString procura = Filtro.Procura.trimmed().toUpper();
    // With nothing typed, a new search ends with no conditions, while one within the result keeps
    // the earlier ones.
    if (procura.isEmpty()) return;
    if (Filtro.Campo == TFiltroConVendedores::PorCodigo) {
        // A code that is no whole number finds no row rather than reaching
        // the database as text it would refuse.
        bool numero = false;
        const int codigo = procura.toInt(&numero);
        if (numero)
            Adicionar(Criterios, QStringLiteral("v.acodvendedor = %1"), codigo);
        else
            Criterios.Condicao(QStringLiteral("1 = 0"));
        return;
    }
    const QString coluna = Filtro.Campo == TFiltroConVendedores::PorApelido ? QStringLiteral("v.aapelido")
                                                                             : QStringLiteral("v.anome");
    if (Filtro.Semelhantes)
        Adicionar(Criterios, coluna + QStringLiteral(" like %1"), procura + u'%');
    else
        Adicionar(Criterios, coluna + QStringLiteral(" = %1"), procura);
}

QString OrdemTituloConVendedores(const QString& Campo, const QString& OrdemAtual) {
    // A third click compares "v desc" with "v" and returns to ascending.
    return OrdemAtual == Campo ? Campo + QStringLiteral(" desc") : Campo;
}
