// What a reading of bank return files wrote, for comparing two builds of
// the reader: with QD_RETORNO_BAIXAS naming a folder, each case writes there
// a file of its own. Registrar appends to it every column of every row of
// the tables a reading writes (Tabelas) that was added or removed since the
// last call; RegistrarTudo the same over every table of the schema, so that
// what a reading wrote anywhere else shows by the end of the case. Timestamps
// the server stamps with its own clock are shown as "<relógio>", so two runs
// of one build give the same file. Without the variable nothing is read.
#pragma once

#include <Currency.h>
#include <QdFixtureBanco.h>
#include <SysUtils.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

class TBaixasRetorno {
public:
    using TConsultar = std::function<QList<fb::Row>(const QString&)>;

    TBaixasRetorno(TConsultar Consultar, QStringList Tabelas)
        : FConsultar(std::move(Consultar)), FTabelas(std::move(Tabelas)) {
        const QString pasta = qEnvironmentVariable("QD_RETORNO_BAIXAS");
        if (pasta.isEmpty()) return;
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        QDir().mkpath(pasta);
        FArquivo = QDir(pasta).filePath(QString::fromLatin1(t->test_suite_name()) + u'.' +
                                        QString::fromLatin1(t->name()) + QStringLiteral(".txt"));
        QFile::remove(FArquivo);
        FLinhas = Ler(TodasAsTabelas());
    }

    // Appends what changed in Tabelas since the last call, under Titulo.
    void Registrar(const QString& Titulo) {
        if (!FArquivo.isEmpty()) Registrar(Titulo, FTabelas);
    }
    void RegistrarTudo(const QString& Titulo) {
        if (!FArquivo.isEmpty()) Registrar(Titulo, TodasAsTabelas());
    }

private:
    void Registrar(const QString& Titulo, const QStringList& Tabelas) {
        const QHash<QString, QStringList> agora = Ler(Tabelas);
        QByteArray saida = "# " + Titulo.toUtf8() + '\n';
        QStringList tabelas = agora.keys();
        std::sort(tabelas.begin(), tabelas.end());
        for (const QString& tabela : tabelas) {
            const QStringList& antes = FLinhas[tabela];
            const QStringList& depois = agora[tabela];
            QStringList saiu, entrou;
            std::set_difference(antes.begin(), antes.end(), depois.begin(), depois.end(), std::back_inserter(saiu));
            std::set_difference(depois.begin(), depois.end(), antes.begin(), antes.end(), std::back_inserter(entrou));
            for (const QString& l : saiu) saida += "- " + tabela.toUtf8() + '|' + l.toUtf8() + '\n';
            for (const QString& l : entrou) saida += "+ " + tabela.toUtf8() + '|' + l.toUtf8() + '\n';
        }
        for (auto t = agora.cbegin(); t != agora.cend(); ++t) FLinhas[t.key()] = t.value();
        QFile f(FArquivo);
        if (f.open(QIODevice::Append)) f.write(saida);
    }
    // Every table of the schema: its own, not the engine's, and no view.
    QStringList TodasAsTabelas() const {
        QStringList tabelas;
        for (const fb::Row& r : FConsultar(QStringLiteral(
                 "select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 and "
                 "rdb$view_blr is null and rdb$relation_type = 0")))
            tabelas << r[0].toString();
        return tabelas;
    }
    static QString Valor(const QVariant& V) {
        if (V.isNull()) return QStringLiteral("<null>");
        if (V.metaType() == QMetaType::fromType<TDateTime>()) {
            const double d = V.value<TDateTime>().Value();
            const QDateTime agora = QDateTime::currentDateTime();
            const double real = QDate(1899, 12, 30).daysTo(agora.date()) + agora.time().msecsSinceStartOfDay() / 86400000.0;
            if (qAbs(d - real) < 0.25) return QStringLiteral("<relógio>");
            return QString::number(d, 'f', 8);
        }
        if (V.metaType() == QMetaType::fromType<Currency>()) return CurrToStr(V.value<Currency>());
        if (V.typeId() == QMetaType::Double) return QString::number(V.toDouble(), 'g', 17);
        if (V.typeId() == QMetaType::QByteArray) return QString::fromLatin1(V.toByteArray().toHex());
        return V.toString();
    }
    // Every row of each table, each as its columns joined, sorted.
    QHash<QString, QStringList> Ler(const QStringList& Tabelas) const {
        QHash<QString, QStringList> linhas;
        for (const QString& tabela : Tabelas) {
            QStringList& l = linhas[tabela];
            for (const fb::Row& linha : FConsultar(QStringLiteral("select * from \"%1\"").arg(tabela))) {
                QStringList campos;
                for (const QVariant& v : linha) campos << Valor(v);
                l << campos.join(u'|');
            }
            std::sort(l.begin(), l.end());
        }
        return linhas;
    }

    TConsultar FConsultar;
    QStringList FTabelas;
    QString FArquivo;
    QHash<QString, QStringList> FLinhas;
};
