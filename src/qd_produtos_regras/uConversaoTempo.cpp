/*
 * Converts through seconds: a table gives each unit's length, and both functions normalise the
 * unit names before looking them up.
 */
#include "uConversaoTempo.h"

namespace uConversaoTempo_impl {

// Seconds in one unit; 0 for a unit that is not time.
double Segundos(const QString& Unidade) {
    if (Unidade == u"HOR") return 3600;
    if (Unidade == u"MIN") return 60;
    if (Unidade == u"SEG") return 1;
    return 0;
}

}  // namespace uConversaoTempo_impl

using namespace uConversaoTempo_impl;

double ConverterTempo(const QString& UnidadeOrigem, const QString& UnidadeDestino, double Tempo) {
    const QString origem = UnidadeOrigem.trimmed().toUpper();
    const QString destino = UnidadeDestino.trimmed().toUpper();
    // Tested before the lookup, so equal names keep the value even when the unit is unknown.
    if (origem == destino || destino == u"UN") return Tempo;
    const double de = Segundos(origem), para = Segundos(destino);
    // Also keeps the division below from a zero divisor.
    if (de == 0 || para == 0) return 0;
    // 90 MIN in HOR is 90 × 60 / 3600 = 1.5.
    return Tempo * de / para;
}

double ConverterValorTempo(const QString& UnidadeOrigem, const QString& UnidadeDestino, double Valor) {
    const QString origem = UnidadeOrigem.trimmed().toUpper();
    const QString destino = UnidadeDestino.trimmed().toUpper();
    if (origem == destino || destino == u"UN") return Valor;
    const double de = Segundos(origem), para = Segundos(destino);
    if (de == 0 || para == 0) return 0;
    // The ratio is inverted: 2 per MIN becomes 2 × 3600 / 60 = 120 per HOR.
    return Valor * para / de;
}
