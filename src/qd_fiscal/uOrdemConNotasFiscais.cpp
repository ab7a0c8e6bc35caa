/*
 * Turns a clicked result column into ORDER BY text and flips its direction on the next click. The
 * current order string is the only state carried between clicks: ProximaOrdemConNotas compares it,
 * character for character, with what ExpressaoOrdemConNotas yields, so the caller must hand back
 * the text unedited and with the same Saida.
 */
#include "uOrdemConNotasFiscais.h"

#include <QHash>

QString ExpressaoOrdemConNotas(const QString& Campo, bool Saida) {
    static const QHash<QString, QString> mapa{
        {QStringLiteral("valor_desconto"), QStringLiteral("1")},
        {QStringLiteral("acgc"), QStringLiteral("n.acgc")},
        {QStringLiteral("estacao"), QStringLiteral("e.id")},
        {QStringLiteral("desc_status"), QStringLiteral("n.astatus")},
        {QStringLiteral("desc_ag_marc_preco"), QStringLiteral("n.ag_marc_preco")},
        {QStringLiteral("desc_modelo"), QStringLiteral("n.modelo")},
        {QStringLiteral("documento"), QStringLiteral("n.documento")},
        {QStringLiteral("acodfornecedor"), QStringLiteral("n.acodfornecedor")},
        {QStringLiteral("cod_intermed"), QStringLiteral("n.acodintermed")},
        {QStringLiteral("nome_intermed"), QStringLiteral("i.arazaosocial")},
        {QStringLiteral("descr_ind_pres"), QStringLiteral("n.ind_pres")},
        {QStringLiteral("descr_ind_intermed"), QStringLiteral("n.ind_intermed")},
    };
    const QString campo = Campo.toLower();
    if (campo == QLatin1String("razaosocial"))
        return Saida ? QStringLiteral("n.anomecliente") : QStringLiteral("f.arazaosocial");
    // A column outside the map sorts by its own lower-cased name, which must therefore be valid in
    // the statement as it stands.
    return mapa.value(campo, campo);
}

QString ProximaOrdemConNotas(const QString& OrdemAtual, const QString& Campo, bool Saida) {
    const QString expressao = ExpressaoOrdemConNotas(Campo, Saida);
    const QString desc = expressao + QStringLiteral(" desc");
    if (Campo.compare(QLatin1String("razaosocial"), Qt::CaseInsensitive) == 0)
        return OrdemAtual == desc ? expressao : desc;
    // From "n.documento", a click on documento gives "n.documento desc", and the next one
    // "n.documento" again.
    return OrdemAtual == expressao ? desc : expressao;
}
