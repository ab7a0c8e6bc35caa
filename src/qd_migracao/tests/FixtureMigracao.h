// What the migration's tests start from: the target is the process-wide
// connection's copy of the template, the source a copy of the older
// installation's database (QD_ORIGEM_MIGRACAO_DB: our tables altered back to
// version 6.109), set to that version, with the control table made. Helpers
// write and read either side and show rows as text to compare.
#pragma once

#include <uDatabaseMigration.h>

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"
#include <Currency.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConnection.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

// Put before TFixtureMigracao among a fixture's bases: the target is then a
// copy of the demo database (the shop's rows) instead of the empty template.
class TAlvoDemo {
protected:
    TAlvoDemo() : FModelo(qgetenv("QD_TEMPLATE_DB")) { qputenv("QD_TEMPLATE_DB", qgetenv("QD_DEMO_DB")); }
    ~TAlvoDemo() { qputenv("QD_TEMPLATE_DB", FModelo); }

private:
    QByteArray FModelo;
};

class TFixtureMigracao : public TBancoConfiguracoes {
protected:
    // Modelo: the variable naming the source's model (the sample's is
    // QD_AMOSTRA_MIGRACAO_DB).
    explicit TFixtureMigracao(const char* Modelo = "QD_ORIGEM_MIGRACAO_DB") {
        FCaminhoOrigem = QFileInfo(CaminhoBanco()).dir().filePath(QStringLiteral("origem.fdb"));
        const QString modelo = qEnvironmentVariable(Modelo);
        if (modelo.isEmpty() || !QFile::copy(modelo, FCaminhoOrigem))
            throw EInvalidOperation(QStringLiteral("%1=\"%2\" not found; build qd_origem_migracao_db and "
                                                   "qd_amostra_migracao_db")
                                        .arg(QLatin1String(Modelo), modelo));
        QFile::setPermissions(FCaminhoOrigem, QFile::ReadOwner | QFile::WriteOwner);
        const fb::ConnectParams p = Parametros();
        FOrigem = TConnection::CriarConexao(FCaminhoOrigem, p.user, p.password);
        fb::ConnectParams o = p;
        o.database = FCaminhoOrigem;
        FBancoOrigem = fb::Attachment::Open(o);
        NaOrigem(QStringLiteral("update tabparam set ver_major = 6, ver_minor = 109"));
        FMigrador = std::make_unique<TDatabaseMigrator>(*FOrigem, *Connection);
        FMigrador->OnMensagem = [this](TDatabaseMigrator&, const QString& T) {
            Mensagens << T;
            if (CancelarEm >= 0 && Mensagens.size() == CancelarEm) FMigrador->Cancelar();
        };
        FMigrador->OnErro = [this](TDatabaseMigrator&, const QString& T) { Erros << T; };
        FMigrador->CriarTabelaControle();
        Mensagens.clear();
    }
    ~TFixtureMigracao() override {
        FMigrador.reset();
        FBancoOrigem.reset();
        FOrigem.reset();
    }

    qint64 NaOrigem(const QString& Sql, const fb::ParamValues& Params = {}) {
        auto t = FBancoOrigem->Start();
        const qint64 n = FBancoOrigem->Prepare(*t, Sql)->Execute(*t, Params);
        t->Commit();
        return n;
    }
    QList<fb::Row> DaOrigem(const QString& Sql, const fb::ParamValues& Params = {}) {
        auto t = FBancoOrigem->Start();
        auto cursor = FBancoOrigem->Prepare(*t, Sql)->Open(*t, Params);
        QList<fb::Row> r;
        fb::Row linha;
        while (cursor->Fetch(linha)) r.append(linha);
        cursor.reset();
        t->Commit();
        return r;
    }
    // A value as text: money exact ("12.5"), moments as "2026-12-18 10:30:00"
    // (a date alone without the time), bytes in hex, null as "<null>".
    static QString Texto(const QVariant& V) {
        if (!V.isValid() || V.isNull()) return QStringLiteral("<null>");
        if (V.metaType() == QMetaType::fromType<Currency>()) {
            const qint64 u = V.value<Currency>().Units();
            const quint64 a = u < 0 ? quint64(-(u + 1)) + 1 : quint64(u);
            QString t = QStringLiteral("%1%2.%3")
                            .arg(u < 0 ? QStringLiteral("-") : QString())
                            .arg(a / 10000)
                            .arg(a % 10000, 4, 10, QLatin1Char('0'));
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u'.')) t.chop(1);
            return t;
        }
        if (V.metaType() == QMetaType::fromType<TDateTime>()) {
            QString t = ToQDateTime(V.value<TDateTime>()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            if (t.endsWith(QLatin1String(" 00:00:00"))) t.chop(9);
            return t;
        }
        if (V.metaType() == QMetaType::fromType<QByteArray>()) return QString::fromLatin1(V.toByteArray().toHex());
        return V.toString();
    }
    // Rows as "a|b|<null>" lines, to compare source and target whole.
    static QString Linhas(const QList<fb::Row>& Rows) {
        QStringList l;
        for (const fb::Row& r : Rows) {
            QStringList c;
            for (const QVariant& v : r) c << Texto(v);
            l << c.join(u'|');
        }
        return l.join(u'\n');
    }
    // The control table's names in the order they were recorded.
    QStringList Controle() {
        QStringList nomes;
        for (const fb::Row& r : DaOrigem(QStringLiteral("select nome_tabela from migration order by row_id")))
            nomes << r[0].toString();
        return nomes;
    }

    QString FCaminhoOrigem;
    std::unique_ptr<TConnection> FOrigem;
    std::unique_ptr<fb::Attachment> FBancoOrigem;
    std::unique_ptr<TDatabaseMigrator> FMigrador;
    QStringList Mensagens, Erros;
    int CancelarEm = -1;  // the message count at which the test asks to cancel
};
