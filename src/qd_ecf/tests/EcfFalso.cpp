#include "EcfFalso.h"

#include <Cp1252.h>
#include <MessageHook.h>
#include <uECFFramework.h>

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace QdTeste {

namespace EcfFalso_impl {

// Undoes the fake's escapes (\\, \|, \xNN) of one argument.
QByteArray SemEscape(const QByteArray& Texto) {
    QByteArray bruto;
    for (int i = 0; i < Texto.size(); ++i) {
        if (Texto[i] != '\\' || i + 1 >= Texto.size()) {
            bruto += Texto[i];
        } else if (Texto[i + 1] == 'x' && i + 3 < Texto.size()) {
            bruto += char(Texto.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else {
            bruto += Texto[++i];
        }
    }
    return bruto;
}

TChamadaFalsa Chamada(const QByteArray& Linha) {
    QList<QByteArray> partes;
    QByteArray atual;
    for (int i = 0; i < Linha.size(); ++i) {
        if (Linha[i] == '\\' && i + 1 < Linha.size()) {
            atual += Linha[i];
            atual += Linha[++i];
        } else if (Linha[i] == '|') {
            partes << atual;
            atual.clear();
        } else {
            atual += Linha[i];
        }
    }
    partes << atual;
    TChamadaFalsa chamada;
    chamada.Nome = QString::fromLatin1(partes.takeFirst());
    for (const QByteArray& p : std::as_const(partes)) chamada.Args << Cp1252::Decode(SemEscape(p));
    return chamada;
}

}  // namespace EcfFalso_impl

TPerguntaNaTela::TPerguntaNaTela() { GetEcfFramework().DefinirPergunta(&MessageBox); }

TPerguntaNaTela::~TPerguntaNaTela() { GetEcfFramework().DefinirPergunta({}); }

void PrintTo(const TChamadaFalsa& Chamada, std::ostream* Os) {
    *Os << (Chamada.Nome + u'(' + Chamada.Args.join(QStringLiteral("; ")) + u')').toStdString();
}

TEcfFalso::TEcfFalso(const char* VariavelBiblioteca)
    : FBiblioteca(QString::fromLocal8Bit(qgetenv(VariavelBiblioteca))),
      FRoteiro(FPasta.filePath(QStringLiteral("roteiro.txt"))),
      FLog(FPasta.filePath(QStringLiteral("chamadas.log"))) {
    EXPECT_FALSE(FBiblioteca.isEmpty()) << VariavelBiblioteca << " is not set: run the test through ctest";
    QFile(FRoteiro).open(QIODevice::WriteOnly);
    qputenv("QD_ECF_FALSO_ROTEIRO", QFile::encodeName(FRoteiro));
    qputenv("QD_ECF_FALSO_LOG", QFile::encodeName(FLog));
}

TEcfFalso::~TEcfFalso() {
    qunsetenv("QD_ECF_FALSO_ROTEIRO");
    qunsetenv("QD_ECF_FALSO_LOG");
}

QString TEcfFalso::ComVersao(const QString& Nome, const QString& Versao) const {
    const QString copia = FPasta.filePath(Nome + QStringLiteral(".so.") + Versao);
    if (!QFile::exists(copia)) { EXPECT_TRUE(QFile::copy(FBiblioteca, copia)) << copia.toStdString(); }
    return copia;
}

TEcfFalso& TEcfFalso::Responder(const QString& Funcao, const QString& Chave, const QStringList& Valores) {
    QFile roteiro(FRoteiro);
    EXPECT_TRUE(roteiro.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = roteiro.readAll().split('\n');
    roteiro.close();
    const QByteArray chave = (Funcao + u'.' + Chave + u'=').toLatin1();
    linhas.removeIf([&](const QByteArray& l) { return l.isEmpty() || l.startsWith(chave); });
    linhas << chave + Cp1252::Encode(Valores.join(u'|'));
    EXPECT_TRUE(roteiro.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roteiro.write(linhas.join('\n') + '\n');
    return *this;
}

QList<TChamadaFalsa> TEcfFalso::Chamadas() const {
    QFile log(FLog);
    QList<TChamadaFalsa> chamadas;
    if (!log.open(QIODevice::ReadOnly)) return chamadas;
    for (const QByteArray& linha : log.readAll().split('\n'))
        if (!linha.isEmpty()) chamadas << EcfFalso_impl::Chamada(linha);
    return chamadas;
}

QList<TChamadaFalsa> TEcfFalso::Chamadas(const QString& Funcao) const {
    QList<TChamadaFalsa> todas = Chamadas();
    todas.removeIf([&](const TChamadaFalsa& c) { return c.Nome != Funcao; });
    return todas;
}

QStringList TEcfFalso::Nomes() const {
    QStringList nomes;
    for (const TChamadaFalsa& c : Chamadas()) nomes << c.Nome;
    return nomes;
}

void TEcfFalso::LimparChamadas() { QFile::remove(FLog); }

}  // namespace QdTeste
