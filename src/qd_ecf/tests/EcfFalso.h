// The test's side of a fake vendor library (tests/fakes/): a private folder
// with the script the fake answers from and the log it writes each call to,
// both named to the fake through the environment while this object lives.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

namespace QdTeste {

// One call as the fake logged it: the entry point and its arguments as text
// (buffers as they were handed over, integers in decimal).
struct TChamadaFalsa {
    QString Nome;
    QStringList Args;
    bool operator==(const TChamadaFalsa&) const = default;
};
void PrintTo(const TChamadaFalsa& Chamada, std::ostream* Os);

// While it lives, the drivers made ask through MessageBox, as the program
// has them do from start-up, so that the scripted boxes of QdTelas.h answer.
class TPerguntaNaTela {
public:
    TPerguntaNaTela();
    ~TPerguntaNaTela();
    TPerguntaNaTela(const TPerguntaNaTela&) = delete;
    TPerguntaNaTela& operator=(const TPerguntaNaTela&) = delete;
};

class TEcfFalso {
public:
    // VariavelBiblioteca: the environment variable the build sets to the
    // fake's file (QD_ECF_FAKE_BEMATECH …).
    explicit TEcfFalso(const char* VariavelBiblioteca);
    ~TEcfFalso();
    TEcfFalso(const TEcfFalso&) = delete;
    TEcfFalso& operator=(const TEcfFalso&) = delete;

    QString Pasta() const { return FPasta.path(); }
    QString Biblioteca() const { return FBiblioteca; }
    // A copy of the fake named "<Nome>.so.<Versao>", as a vendor's library
    // file carries its version; its path.
    QString ComVersao(const QString& Nome, const QString& Versao) const;

    // The answers of Funcao for Chave, one per call in order (the last one
    // repeats): "retorno", "ACK", "ST1" …, "1", "2" … (see FalsoEcf.h).
    // Values may not hold '|'.
    TEcfFalso& Responder(const QString& Funcao, const QString& Chave, const QStringList& Valores);
    TEcfFalso& Responder(const QString& Funcao, const QString& Chave, const QString& Valor) {
        return Responder(Funcao, Chave, QStringList{Valor});
    }

    QList<TChamadaFalsa> Chamadas() const;
    // The calls of one entry point, in order.
    QList<TChamadaFalsa> Chamadas(const QString& Funcao) const;
    QStringList Nomes() const;
    void LimparChamadas();

private:
    QTemporaryDir FPasta;
    QString FBiblioteca;
    QString FRoteiro;
    QString FLog;
};

}  // namespace QdTeste
