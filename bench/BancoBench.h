// What the database benches do through our own client wrapper outside their
// timed parts: set a copy of the template up and read back what each side
// left, so both sides' outputs can be compared.
#pragma once

#include <fbapi.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace BancoBench {

inline fb::ConnectParams Conexao(const QString& Banco) {
    fb::ConnectParams cp;
    cp.database = Banco;
    cp.user = QStringLiteral("QUINDORA");
    return cp;
}

// Runs Comandos in one transaction, committed.
inline void Executar(const QString& Banco, const QStringList& Comandos) {
    auto att = fb::Attachment::Open(Conexao(Banco));
    auto tra = att->Start();
    for (const QString& c : Comandos) att->ExecuteImmediate(*tra, c);
    tra->Commit();
}

// Every row of each of Consultas, its values joined by "|", one line a row.
inline QByteArray Linhas(const QString& Banco, const QStringList& Consultas) {
    auto att = fb::Attachment::Open(Conexao(Banco));
    auto tra = att->Start();
    QByteArray texto;
    for (const QString& sql : Consultas) {
        auto st = att->Prepare(*tra, sql);
        auto cur = st->Open(*tra);
        fb::Row linha;
        while (cur->Fetch(linha)) {
            QStringList campos;
            for (const QVariant& v : linha) campos << v.toString();
            texto += campos.join(u'|').toLatin1() + '\n';
        }
    }
    return texto;
}

}  // namespace BancoBench
