#include "uUniDANFE.h"

#include "uXMLUtils.h"

#include <Descritores.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <ztFunc.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace uUniDANFE_impl {

// The program gets a list of arguments (no shell, no length cut); the quoted
// command line is kept for the log, as the Windows program would see it.
struct TComando {
    QString Programa;
    QStringList Argumentos;
    QString Linha;

    explicit TComando(const QString& Caminho)
        : Programa(Caminho), Linha(QLatin1Char('"') + Caminho + QLatin1Char('"')) {}
    void Adicionar(const QString& Nome, const QString& Valor, bool Aspas) {
        Argumentos << Nome + QLatin1Char('=') + Valor;
        Linha +=
            QLatin1Char(' ') + Nome + QLatin1Char('=') + (Aspas ? QLatin1Char('"') + Valor + QLatin1Char('"') : Valor);
    }
    void Executar() const {
        GetLogger()->Debug(QStringLiteral("Comando para impressão do DANFE: ") + Linha);
        QProcess processo;
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        // The DANFE program must not keep the database's event file and
        // socket open after this process lets them go.
        FecharDescritoresAoExecutar();
        processo.start(Programa, Argumentos);
        if (processo.waitForStarted(-1)) processo.waitForFinished(-1);
    }
};

void VerificarPasta(const QString& Pasta) {
    if (Pasta.trimmed().isEmpty() || !QFileInfo(Pasta).isDir())
        throw EArgumentoInvalido(QStringLiteral("A pasta do aplicativo UniDANFE não está definida ou é inválida"));
}

QString CaminhoPrograma(const QString& Pasta) {
    const QString programa = IncluirBarraFinal(Pasta) + NomeProgramaDANFE();
    if (!QFileInfo::exists(programa))
        throw Exception(QStringLiteral("Aplicativo para impressão do DANFE não encontrado"));
    return programa;
}

void Exigir(const QString& Valor, const QString& Mensagem) {
    if (Valor.trimmed().isEmpty()) throw EArgumentoInvalido(Mensagem);
}

// The key names the temporary files: it must not lead out of their folder.
void VerificarChaveComoNome(const QString& ChaveAcesso) {
    if (ChaveAcesso.contains(QLatin1Char('/')) || ChaveAcesso.contains(QLatin1Char('\\')) ||
        ChaveAcesso.contains(QLatin1String("..")))
        throw EArgumentoInvalido(QStringLiteral("A chave de acesso é inválida: %1").arg(ChaveAcesso));
}

// A private (owner-only) folder for this call's files, removed with them
// when the call ends, also after an exception.
class TPastaDANFE {
public:
    TPastaDANFE() {
        if (!FPasta.isValid())
            throw Exception(QStringLiteral("Não foi possível criar a pasta temporária para impressão do DANFE: %1")
                                .arg(FPasta.errorString()));
    }
    QString Arquivo(const QString& Nome) const { return QDir(FPasta.path()).filePath(Nome); }

private:
    QTemporaryDir FPasta;
};

}  // namespace uUniDANFE_impl

using namespace uUniDANFE_impl;

QString NomeProgramaDANFE() {
#ifdef Q_OS_WIN
    return QStringLiteral("unidanfe.exe");
#else
    return QStringLiteral("qd-danfe");
#endif
}

void ImprimirDANFEUniDANFE(const QString& Pasta, const QString& Xml, const QString& XmlAuxiliar,
                           const QString& XmlRetornoDPEC, const QString& ChaveAcesso, int Copias, quint8 Visualizar,
                           const QString& Impressora, const QString& Email, bool Iex) {
    VerificarPasta(Pasta);
    Exigir(Xml, QStringLiteral("O Xml não pode estar vazio"));
    Exigir(ChaveAcesso, QStringLiteral("A chave de acesso não pode estar vazia"));
    TComando comando(CaminhoPrograma(Pasta));
    VerificarChaveComoNome(ChaveAcesso);

    const TPastaDANFE pasta;
    const QString arquivoNFe = pasta.Arquivo(ChaveAcesso + QStringLiteral("-nfe.xml"));
    const QString arquivoAux = pasta.Arquivo(ChaveAcesso + QStringLiteral("-nfedanfe.xml"));
    TXMLUtils::SalvarTextoEmArquivo(Xml, arquivoNFe);

    comando.Adicionar(QStringLiteral("a"), arquivoNFe, true);
    comando.Adicionar(QStringLiteral("p"), QString::number(Copias), false);
    if (Visualizar != 0)
        comando.Adicionar(QStringLiteral("v"), QString::number(Visualizar), false);
    else if (!Impressora.isEmpty())
        comando.Adicionar(QStringLiteral("i"), Impressora, false);
    if (!XmlAuxiliar.isEmpty()) {
        TXMLUtils::SalvarTextoEmArquivo(XmlAuxiliar, arquivoAux);
        comando.Adicionar(QStringLiteral("au"), arquivoAux, true);
    }
    // Found by the program beside the note's file by its name.
    if (!XmlRetornoDPEC.isEmpty())
        TXMLUtils::SalvarTextoEmArquivo(XmlRetornoDPEC, pasta.Arquivo(ChaveAcesso + QStringLiteral("-ret-DPEC.xml")));
    if (!Email.isEmpty()) comando.Adicionar(QStringLiteral("e"), Email, true);
    comando.Adicionar(QStringLiteral("iex"), Iex ? QStringLiteral("0") : QStringLiteral("123"), false);
    comando.Executar();
}

void ImprimirCCeUniDANFE(const QString& Pasta, const QString& XmlNFe, const QString& XmlEvento,
                         const QString& ChaveAcesso, int Copias, quint8 Visualizar, const QString& Impressora) {
    VerificarPasta(Pasta);
    Exigir(XmlNFe, QStringLiteral("O Xml da NF-e não pode estar vazio"));
    Exigir(XmlEvento, QStringLiteral("O Xml da CC-e não pode estar vazio"));
    Exigir(ChaveAcesso, QStringLiteral("A chave de acesso da NF-e não pode estar vazia"));
    TComando comando(CaminhoPrograma(Pasta));
    VerificarChaveComoNome(ChaveAcesso);

    const TPastaDANFE pasta;
    const QString arquivoNFe = pasta.Arquivo(ChaveAcesso + QStringLiteral("-nfe.xml"));
    const QString arquivoEvento = pasta.Arquivo(ChaveAcesso + QStringLiteral("-evento.xml"));
    TXMLUtils::SalvarTextoEmArquivo(XmlNFe, arquivoNFe);
    TXMLUtils::SalvarTextoEmArquivo(XmlEvento, arquivoEvento);

    comando.Adicionar(QStringLiteral("a"), arquivoEvento, true);
    comando.Adicionar(QStringLiteral("n"), arquivoNFe, true);
    comando.Adicionar(QStringLiteral("p"), QString::number(Copias), false);
    if (Visualizar != 0)
        comando.Adicionar(QStringLiteral("v"), QString::number(Visualizar), false);
    else
        comando.Adicionar(QStringLiteral("i"), Impressora, false);
    comando.Executar();
}
