// Tests that touch Firebird derive from QdFixtureBanco: each test gets its own
// copy of the template database (QD_TEMPLATE_DB, built from db/schema) in a
// private folder, attached through the embedded engine. The copy holds only
// what the test writes; a failed test's copy is kept to be looked at.
#pragma once

#include <QdTesting.h>
#include <fbapi.h>

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

class QdFixtureBanco : public ::testing::Test {
protected:
    // Copies and attaches in the constructor, so members of a derived fixture
    // can be built on the attachment; a missing template raises. With
    // EscritaAssincrona the copy's forced writes are off (gfix, about half a
    // second): thousands of commits then take seconds, not minutes.
    explicit QdFixtureBanco(bool EscritaAssincrona = false);
    ~QdFixtureBanco() override;

    fb::Attachment& Banco() { return *FBanco; }
    QString CaminhoBanco() const { return FCaminho; }
    // What a second attachment to the same copy needs (another thread, events).
    fb::ConnectParams Parametros() const;

    // Runs one statement in a transaction of its own and commits; rows affected.
    qint64 Executar(const QString& Sql, const fb::ParamValues& Params = {});
    // All rows of a query, read in a transaction of its own.
    QList<fb::Row> Consultar(const QString& Sql, const fb::ParamValues& Params = {});
    // From now on every change of a sector's stock row (produtos_estoque) is
    // traced in rastro_estoque (tr: the changing transaction, produto, setor,
    // fase 'b' before the row is written, 'a' after), each by an autonomous
    // transaction, so other stations see it at once, even of a save that
    // rolls back. A change of a product's own row (produtos) is traced too,
    // with a null setor.
    void RastrearEstoque();
    // The products whose sector rows were written, in order (trimmed).
    QStringList EscritasDeEstoque();

    // The day the copied database was made (its header's creation date, which
    // a file copy keeps). The demo dates its recent rows (the last month of
    // bank movements, open titles, product statistics) back from it; a test
    // over those rows takes it as today through HojeNoDiaDoBanco, so it holds
    // on a database made on any day.
    TDateTime DiaDoBanco();
    // Pins the clock the code reads to that day, 10:30.
    void HojeNoDiaDoBanco();

private:
    QdTeste::TPastaTemporaria FPasta;  // declared first: outlives the attachment
    QString FCaminho;
    std::unique_ptr<fb::Attachment> FBanco;
};

namespace QdTeste {

// The template database copied to Destino (owner-only file).
void CopiarModelo(const QString& Destino);

// Another station on the database Parametros names, holding the rows Sql
// changes in a transaction left open: LiberarEm commits it that many ms later
// from a thread of its own; still open at the end of scope, it is rolled back.
class TEstacaoOcupando {
public:
    TEstacaoOcupando(const fb::ConnectParams& Parametros, const QString& Sql, const fb::ParamValues& Valores = {});
    ~TEstacaoOcupando();
    TEstacaoOcupando(const TEstacaoOcupando&) = delete;
    TEstacaoOcupando& operator=(const TEstacaoOcupando&) = delete;

    void LiberarEm(int Milissegundos);
    void Esperar();  // until a LiberarEm has committed

private:
    std::unique_ptr<fb::Attachment> FBanco;
    std::unique_ptr<fb::Transaction> FTransacao;
    std::thread FLiberar;
};

// A Firebird server of the test's own on 127.0.0.1 (Debian's
// firebird3.0-server binary): a private folder with its firebird.conf, its
// security database with one user of a random password, its lock files and a
// free port other than 3050, run as the current user, so it never touches a
// system server. Starting takes about two seconds (most of it creating the
// security database); the destructor stops it.
class TServidorFirebird {
public:
    TServidorFirebird();  // EInvalidOperation when the server can't be started
    ~TServidorFirebird();
    TServidorFirebird(const TServidorFirebird&) = delete;
    TServidorFirebird& operator=(const TServidorFirebird&) = delete;

    int Porta() const { return FPorta; }
    // A copy of the template database in the server's folder, forced writes
    // off unless asked (a shop's server writes each commit through to the
    // disk); what a client passes to reach it through the server.
    fb::ConnectParams NovoBanco(const QString& Nome, bool EscritasForcadas = false);

private:
    // Runs a Firebird tool with the server's configuration; its output on failure.
    void Ferramenta(const QString& Programa, const QStringList& Argumentos, const QByteArray& Entrada = {});
    QProcessEnvironment Ambiente() const;

    TPastaTemporaria FPasta;
    int FPorta = 0;
    QString FSenha;
    QProcess FServidor;
};

}  // namespace QdTeste
