// Tests that touch Firebird derive from QdFixtureBanco: each test gets its own
// copy of the template database (QD_TEMPLATE_DB, built from db/schema) in a
// private folder, attached through the embedded engine. The copy holds only
// what the test writes; a failed test's copy is kept to be looked at.
#pragma once

#include <QdTesting.h>
#include <fbapi.h>

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class QdFixtureBanco : public ::testing::Test {
protected:
    // Copies and attaches in the constructor, so members of a derived fixture
    // can be built on the attachment; a missing template raises.
    QdFixtureBanco();
    ~QdFixtureBanco() override;

    fb::Attachment& Banco() { return *FBanco; }
    QString CaminhoBanco() const { return FCaminho; }
    // What a second attachment to the same copy needs (another thread, events).
    fb::ConnectParams Parametros() const;

    // Runs one statement in a transaction of its own and commits; rows affected.
    qint64 Executar(const QString& Sql, const fb::ParamValues& Params = {});
    // All rows of a query, read in a transaction of its own.
    QList<fb::Row> Consultar(const QString& Sql, const fb::ParamValues& Params = {});

private:
    QdTeste::TPastaTemporaria FPasta;  // declared first: outlives the attachment
    QString FCaminho;
    std::unique_ptr<fb::Attachment> FBanco;
};
