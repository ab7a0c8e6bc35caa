#include "uConsultasCompras.h"

#include <DB.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>

void FormatarCampos(TDataSet& Dados, std::initializer_list<std::pair<const char*, const char*>> Formatos) {
    for (const auto& [campo, formato] : Formatos)
        Dados.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QString::fromLatin1(formato));
    Dados.DisableControls();
    Dados.EnableControls();
}

QString CondicaoEmLista(TParams& Parametros, const QString& Coluna, const QString& Prefixo, const QStringList& Letras) {
    if (Letras.isEmpty()) return {};
    QStringList nomes;
    for (int i = 0; i < Letras.size(); ++i) {
        const QString nome = Prefixo + QString::number(i);
        Parametros.CreateParam(ftString, nome).SetAsString(Letras[i]);
        nomes << u':' + nome;
    }
    return Coluna + QStringLiteral(" in (") + nomes.join(QStringLiteral(", ")) + u')';
}

QString CondicaoLetras(TParams& Parametros, const QVariant& Lista, const QString& Coluna, const QString& Prefixo) {
    if (Lista.isNull() || !Lista.isValid()) return {};
    const QStringList letras = Lista.toStringList();
    return letras.isEmpty() ? QStringLiteral("1 = 0") : CondicaoEmLista(Parametros, Coluna, Prefixo, letras);
}

QString CondicaoNumero(TParams& Parametros, const QString& Coluna, int Comparador, int Numero, const QString& Parametro,
                       const QString& ErroNumero, const QString& ErroComparador) {
    switch (Comparador) {
        case 0:
        case 1:
            if (Numero == 0) throw uAppCore::EValidationError(ErroNumero);
            Parametros.CreateParam(ftInteger, Parametro).SetAsInteger(Numero);
            return Coluna + (Comparador == 0 ? QStringLiteral(" = :") : QStringLiteral(" <> :")) + Parametro;
        case 2: return Coluna + QStringLiteral(" is null");
        case 3: return Coluna + QStringLiteral(" is not null");
        default: throw uAppCore::EValidationError(ErroComparador);
    }
}

QString CondicaoPeriodo(TParams& Parametros, const IPeriodo& Periodo, const QString& Coluna, const QString& Prefixo) {
    const QVariant ini = Periodo.GetDataInicial(), fin = Periodo.GetDataFinal();
    if (ini.isNull() || fin.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um período válido e tente novamente"));
    Parametros.CreateParam(ftDateTime, Prefixo + QStringLiteral("_ini")).SetAsDateTime(DateOf(VarToDateTime(ini)));
    Parametros.CreateParam(ftDateTime, Prefixo + QStringLiteral("_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(fin)));
    return QStringLiteral("%1 between :%2_ini and :%2_fin").arg(Coluna, Prefixo);
}
