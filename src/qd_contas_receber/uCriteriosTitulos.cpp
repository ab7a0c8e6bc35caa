#include "uCriteriosTitulos.h"

#include <dmEmpresas.h>
#include <fbIdentifier.h>
#include <ztIBQuery.h>

#include <QRegularExpression>

TCriteriosTitulos TCriteriosTitulos::DaConsulta(TztIBQuery& Consulta, const QString& AliasTitulos) {
    TCriteriosTitulos c;
    c.AliasTitulos = AliasTitulos;
    c.Tabelas = Consulta.Tabelas;
    for (int i = 0; i < Consulta.Condicoes.Count(); ++i) c.Condicoes << Consulta.Condicoes[i];
    const TParams& params = Consulta.Params();
    for (int i = 0; i < params.Count(); ++i) c.Parametros.insert(params[i].Name(), params[i].Value());
    return c;
}

QString TCriteriosTitulos::SelecaoIds(const QString& Alias) const {
    if (Tabelas.trimmed().isEmpty()) return {};
    QString sel = Alias + QStringLiteral(".id in (select ") + AliasTitulos + QStringLiteral(".id from ") + Tabelas;
    for (int i = 0; i < Condicoes.size(); ++i)
        sel += (i == 0 ? QStringLiteral(" where (") : QStringLiteral(" and (")) + Condicoes[i] + u')';
    return sel + u')';
}

void TCriteriosTitulos::AtribuirParametros(TIBQuery& Query) const {
    for (auto i = Parametros.cbegin(); i != Parametros.cend(); ++i)
        if (TParam* p = Query.Params().FindParam(i.key())) p->SetValue(i.value());
}

QString TCriteriosTitulos::Onde(const QString& Extra) const {
    QString onde = AliasTitulos + QStringLiteral(".acodempresa = :criterio_empresa");
    if (!Extra.isEmpty()) onde += QStringLiteral(" and ") + Extra;
    const QString ids = SelecaoIds(AliasTitulos);
    if (!ids.isEmpty()) onde += QStringLiteral(" and ") + ids;
    return onde;
}

void TCriteriosTitulos::Atribuir(TIBQuery& Query) const {
    AtribuirParametros(Query);
    Query.ParamByName(QStringLiteral("criterio_empresa")).SetAsString(CodigoEmpresaAtual());
}

QString OrdemDosAliases(const QString& Ordem, const QStringList& Aliases) {
    // A term is "[alias.]column [asc|desc]"; anything else (an expression, a
    // position) is not taken over.
    static const QRegularExpression termo(QStringLiteral("^(?:([A-Za-z_][A-Za-z0-9_$]*)\\.)?([A-Za-z_][A-Za-z0-9_$]*)"
                                                         "(?:\\s+(asc|desc))?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList aceitos;
    for (const QString& parte : Ordem.split(u',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = termo.match(parte.trimmed());
        if (!m.hasMatch() || !fb::IsPlainIdentifier(m.captured(2))) continue;
        const QString alias = m.captured(1);
        if (!alias.isEmpty() && !Aliases.contains(alias, Qt::CaseInsensitive)) continue;
        aceitos << parte.trimmed();
    }
    return aceitos.join(QStringLiteral(", "));
}
