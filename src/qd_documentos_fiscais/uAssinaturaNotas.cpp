/*
 * Builds the ordered list of header columns for the digest and hands it to AssinaturaRegistro with
 * the same dataset, so the names are chosen against the dataset that is then read.
 */
#include "uAssinaturaNotas.h"

#include <uUtilidades.h>

#include <DB.h>

QStringList ColunasAssinaturaNotas(TDataSet& DataSet) {
    // FindField answers null for a missing name instead of raising, so a dataset without modelo_cf
    // falls back to modelo.
    const auto campo = [&DataSet](const char* Preferido, const char* Padrao) {
        return QLatin1String(DataSet.FindField(QLatin1String(Preferido)) ? Preferido : Padrao);
    };
    return {QStringLiteral("documento"),    QStringLiteral("serie"),
            campo("modelo_cf", "modelo"),   QStringLiteral("numero_serie_ecf"),
            QStringLiteral("num_ecf"),      QStringLiteral("dvenda"),
            campo("astatus_cf", "astatus"), QStringLiteral("acodcliente"),
            QStringLiteral("anomecliente"), QStringLiteral("aendereco"),
            QStringLiteral("abairro"),      QStringLiteral("acidade"),
            QStringLiteral("acep"),         QStringLiteral("acgc"),
            QStringLiteral("acgf"),         QStringLiteral("valor_contabil")};
}

QString AssinaturaNota(TDataSet& DataSet) { return AssinaturaRegistro(DataSet, ColunasAssinaturaNotas(DataSet)); }
