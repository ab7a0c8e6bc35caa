#include "QdFixtureBanco.h"

#include <DateUtils.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <iostream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace QdFixtureBanco_impl {

QString Programa(const QString& Nome, const QStringList& Pastas = {}) {
    const QString caminho = QStandardPaths::findExecutable(Nome, Pastas);
    if (caminho.isEmpty())
        throw EInvalidOperation(QStringLiteral("QdFixtureBanco: %1 not found; run scripts/install-deps.sh").arg(Nome));
    return caminho;
}

// Runs Programa to its end (a minute at most); its output when it fails.
void Rodar(const QString& Programa, const QStringList& Argumentos, const QProcessEnvironment& Ambiente,
           const QByteArray& Entrada = {}) {
    QProcess processo;
    processo.setProcessEnvironment(Ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(Programa, Argumentos);
    if (processo.waitForStarted(10000)) {
        processo.write(Entrada);
        processo.closeWriteChannel();
    }
    const bool terminou = processo.waitForFinished(60000);
    if (!terminou) processo.kill();
    if (!terminou || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        throw EInvalidOperation(
            QStringLiteral("QdFixtureBanco: %1 failed: %2").arg(Programa, QString::fromLocal8Bit(processo.readAll())));
}

// A port nobody listens on now (the kernel's choice), never Firebird's 3050.
int PortaLivre() {
    for (;;) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) throw EInvalidOperation(QStringLiteral("QdFixtureBanco: no socket for a free port"));
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0 &&
                        ::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0;
        ::close(s);
        if (!ok) throw EInvalidOperation(QStringLiteral("QdFixtureBanco: no free port on 127.0.0.1"));
        const int porta = ntohs(endereco.sin_port);
        if (porta != 3050) return porta;
    }
}

bool Atende(int Porta) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(quint16(Porta));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
    ::close(s);
    return ok;
}

// The engine's own folder: message file, character sets (Debian: /usr/lib/<arch>/firebird/3.0).
QString PastaFirebird() {
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString& arq : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString pasta = lib.filePath(arq + QStringLiteral("/firebird/3.0"));
        if (QFile::exists(pasta + QStringLiteral("/firebird.msg"))) return pasta;
    }
    throw EInvalidOperation(QStringLiteral("QdFixtureBanco: firebird.msg not found under /usr/lib"));
}

// Where scripts/install-deps.sh unpacks the server package when it is not
// installed system-wide.
QString PastaServidorPrivado() {
    QString pasta = qEnvironmentVariable("QD_FBSERVER_DIR");
    if (pasta.isEmpty()) {
        const QString cache = qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
        pasta = cache + QStringLiteral("/quindora/firebird3.0-server");
    }
    return pasta + QStringLiteral("/usr/sbin");
}

}  // namespace QdFixtureBanco_impl

QdFixtureBanco::QdFixtureBanco(bool EscritaAssincrona) : FCaminho(FPasta.Arquivo(QStringLiteral("banco.fdb"))) {
    QdTeste::CopiarModelo(FCaminho);
    if (EscritaAssincrona)
        QdFixtureBanco_impl::Rodar(
            QdFixtureBanco_impl::Programa(QStringLiteral("gfix")),
            {QStringLiteral("-write"), QStringLiteral("async"), FCaminho, QStringLiteral("-user"), Parametros().user},
            QProcessEnvironment::systemEnvironment());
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

void QdFixtureBanco::RastrearEstoque() {
    Executar(
        QStringLiteral("create table rastro_estoque (id integer generated by default as identity primary key, "
                       "tr bigint, produto varchar(20), setor integer, fase char(1))"));
    // Inside the autonomous transaction current_transaction is its own. The
    // product's own row goes in with its sector null: which a posting takes first.
    const struct {
        const char* Nome;
        const char* Tabela;
        const char* Setor;
    } tabelas[] = {{"rastro_estoque", "produtos_estoque", "new.setor_id"}, {"rastro_produto", "produtos", "null"}};
    for (const auto& t : tabelas)
        for (const char* fase : {"before", "after"})
            Executar(QStringLiteral("create trigger %1_%2 for %3 %2 update position 0 as "
                                    "declare variable tr bigint; begin tr = current_transaction; "
                                    "in autonomous transaction do insert into rastro_estoque (tr, produto, setor, fase) "
                                    "values (:tr, trim(new.acodproduto), %4, '%5'); end")
                         .arg(QLatin1String(t.Nome), QLatin1String(fase), QLatin1String(t.Tabela),
                              QLatin1String(t.Setor), QLatin1String(fase).left(1)));
}

QStringList QdFixtureBanco::EscritasDeEstoque() {
    QStringList out;
    for (const fb::Row& r :
         Consultar(QStringLiteral("select produto from rastro_estoque where fase = 'a' and setor is not null "
                                  "order by id")))
        out << r[0].toString();
    return out;
}

TDateTime QdFixtureBanco::DiaDoBanco() {
    const auto linhas =
        Consultar(QStringLiteral("select cast(mon$creation_date as date) from mon$database"));
    return DateOf(linhas.at(0).at(0).value<TDateTime>());
}

void QdFixtureBanco::HojeNoDiaDoBanco() { QdTeste::Relogio().Definir(DiaDoBanco() + EncodeTime(10, 30, 0, 0).Value()); }

namespace QdTeste {

TEstacaoOcupando::TEstacaoOcupando(const fb::ConnectParams& Parametros, const QString& Sql,
                                   const fb::ParamValues& Valores)
    : FBanco(fb::Attachment::Open(Parametros)),
      FTransacao(FBanco->Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait")))) {
    FBanco->Prepare(*FTransacao, Sql)->Execute(*FTransacao, Valores);
}

TEstacaoOcupando::~TEstacaoOcupando() {
    Esperar();
    if (FTransacao) FTransacao->Rollback();
}

void TEstacaoOcupando::LiberarEm(int Milissegundos) {
    FLiberar = std::thread([this, Milissegundos] {
        QThread::msleep(Milissegundos);
        FBanco->Adopt();
        FTransacao->Commit();
        FTransacao.reset();
    });
}

void TEstacaoOcupando::Esperar() {
    if (!FLiberar.joinable()) return;
    FLiberar.join();
    FBanco->Adopt();
}

void CopiarModelo(const QString& Destino) {
    const QString modelo = qEnvironmentVariable("QD_TEMPLATE_DB");
    if (modelo.isEmpty() || !QFile::exists(modelo))
        throw EInvalidOperation(
            QStringLiteral("QdFixtureBanco: template database not found (QD_TEMPLATE_DB=\"%1\"); build qd_template_db")
                .arg(modelo));
    if (!QFile::copy(modelo, Destino))
        throw EInOutError(QStringLiteral("QdFixtureBanco: cannot copy %1 to %2").arg(modelo, Destino));
    QFile::setPermissions(Destino, QFile::ReadOwner | QFile::WriteOwner);
}

TServidorFirebird::TServidorFirebird()
    : FPorta(QdFixtureBanco_impl::PortaLivre()), FSenha(QString::number(QRandomGenerator::system()->generate64(), 36)) {
    using namespace QdFixtureBanco_impl;
    const QString pasta = FPasta.Caminho();
    QDir().mkpath(pasta + QStringLiteral("/lock"));
    QDir().mkpath(pasta + QStringLiteral("/tmp"));
    // The character sets load from "$(root)/intl", root being this folder; a
    // link to the library is refused (its real path is outside the root).
    QDir().mkpath(pasta + QStringLiteral("/intl"));
    QFile::copy(PastaFirebird() + QStringLiteral("/intl/libfbintl.so"), pasta + QStringLiteral("/intl/libfbintl.so"));
    // Only this folder's databases, only the loopback address.
    GravarArquivo(pasta + QStringLiteral("/firebird.conf"), QStringLiteral("RemoteServicePort = %1\n"
                                                                           "RemoteBindAddress = 127.0.0.1\n"
                                                                           "SecurityDatabase = %2/security3.fdb\n"
                                                                           "DatabaseAccess = Restrict %2\n"
                                                                           "ServerMode = Super\n")
                                                                .arg(FPorta)
                                                                .arg(pasta)
                                                                .toUtf8());
    // Embedded with this folder's configuration, the new database is its own
    // security database: the user lands in it.
    Ferramenta(Programa(QStringLiteral("isql-fb")),
               {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA")},
               QStringLiteral("create database '%1/security3.fdb';\n"
                              "create user QUINDORA password '%2' using plugin Srp;\n"
                              "commit;\n")
                   .arg(pasta, FSenha)
                   .toUtf8());

    FServidor.setProcessEnvironment(Ambiente());
    FServidor.setProcessChannelMode(QProcess::MergedChannels);
    FServidor.start(Programa(QStringLiteral("firebird"), {QStringLiteral("/usr/sbin"), PastaServidorPrivado()}), {});
    const QDeadlineTimer prazo(20000);
    while (!Atende(FPorta)) {
        if (FServidor.state() == QProcess::NotRunning || prazo.hasExpired()) {
            FServidor.kill();
            FServidor.waitForFinished(5000);
            throw EInvalidOperation(QStringLiteral("TServidorFirebird: the server did not start on port %1: %2")
                                        .arg(FPorta)
                                        .arg(QString::fromLocal8Bit(FServidor.readAll())));
        }
        QThread::msleep(20);
    }
}

TServidorFirebird::~TServidorFirebird() {
    FServidor.terminate();
    if (!FServidor.waitForFinished(10000)) {
        FServidor.kill();
        FServidor.waitForFinished(5000);
    }
}

fb::ConnectParams TServidorFirebird::NovoBanco(const QString& Nome, bool EscritasForcadas) {
    const QString caminho = FPasta.Arquivo(Nome);
    CopiarModelo(caminho);
    Ferramenta(QdFixtureBanco_impl::Programa(QStringLiteral("gfix")),
               {QStringLiteral("-write"), EscritasForcadas ? QStringLiteral("sync") : QStringLiteral("async"), caminho, QStringLiteral("-user"),
                QStringLiteral("QUINDORA")});
    fb::ConnectParams p;
    p.database = QStringLiteral("127.0.0.1/%1:%2").arg(FPorta).arg(caminho);
    p.user = QStringLiteral("QUINDORA");
    p.password = FSenha;
    return p;
}

void TServidorFirebird::Ferramenta(const QString& Programa, const QStringList& Argumentos, const QByteArray& Entrada) {
    QdFixtureBanco_impl::Rodar(Programa, Argumentos, Ambiente(), Entrada);
}

// FIREBIRD names the folder of firebird.conf; the engine's lock files and
// temporary files stay in this folder too.
QProcessEnvironment TServidorFirebird::Ambiente() const {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("FIREBIRD"), FPasta.Caminho());
    ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), FPasta.Caminho() + QStringLiteral("/lock"));
    ambiente.insert(QStringLiteral("FIREBIRD_TMP"), FPasta.Caminho() + QStringLiteral("/tmp"));
    ambiente.insert(QStringLiteral("FIREBIRD_MSG"), QdFixtureBanco_impl::PastaFirebird());
    return ambiente;
}

}  // namespace QdTeste
