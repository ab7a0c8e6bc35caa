#include "QdFixtureBanco.h"

#include <QFile>

#include <iostream>

QdFixtureBanco::QdFixtureBanco() : FCaminho(FPasta.Arquivo(QStringLiteral("banco.fdb"))) {
    const QString modelo = qEnvironmentVariable("QD_TEMPLATE_DB");
    if (modelo.isEmpty() || !QFile::exists(modelo))
        throw EInvalidOperation(
            QStringLiteral("QdFixtureBanco: template database not found (QD_TEMPLATE_DB=\"%1\"); build qd_template_db")
                .arg(modelo));
    if (!QFile::copy(modelo, FCaminho))
        throw EInOutError(QStringLiteral("QdFixtureBanco: cannot copy %1 to %2").arg(modelo, FCaminho));
    QFile::setPermissions(FCaminho, QFile::ReadOwner | QFile::WriteOwner);
    FBanco = fb::Attachment::Open(Parametros());
}

QdFixtureBanco::~QdFixtureBanco() {
    FBanco.reset();
    if (::testing::Test::HasFailure()) std::cerr << "database kept: " << FCaminho.toStdString() << '\n';
}

fb::ConnectParams QdFixtureBanco::Parametros() const {
    fb::ConnectParams p;
    p.database = FCaminho;
    p.user = QStringLiteral("QUINDORA");
    return p;
}

qint64 QdFixtureBanco::Executar(const QString& Sql, const fb::ParamValues& Params) {
    auto tra = FBanco->Start();
    const qint64 linhas = FBanco->Prepare(*tra, Sql)->Execute(*tra, Params);
    tra->Commit();
    return linhas;
}

QList<fb::Row> QdFixtureBanco::Consultar(const QString& Sql, const fb::ParamValues& Params) {
    auto tra = FBanco->Start();
    auto cursor = FBanco->Prepare(*tra, Sql)->Open(*tra, Params);
    QList<fb::Row> linhas;
    fb::Row linha;
    while (cursor->Fetch(linha)) linhas.append(linha);
    cursor.reset();
    tra->Commit();
    return linhas;
}
