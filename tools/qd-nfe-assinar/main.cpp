// qd-nfe-assinar <nota.xml> --certificado <arquivo.pfx> [--saida <arquivo.xml>] [--esquemas <pasta>]
//
// Signs a note file (infNFe) with an A1 certificate file and checks the
// signed note against the official schemas, with no database, no screen and
// no network. The password never goes on the command line, where other users
// see it: it comes from QD_SENHA_CERTIFICADO or the first line of standard
// input. Errors go to stderr in Portuguese with exit code 1; a wrong command
// line gives the usage and exit code 2.
#include "AssinaturaNota.h"

#include <System.h>

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace main_impl {

const char* const Usage =
    "uso: qd-nfe-assinar <nota.xml> --certificado <arquivo.pfx> [--saida <arquivo.xml>] [--esquemas <pasta>]\n"
    "  Assina o grupo infNFe da nota com o certificado A1 do arquivo (PKCS#12) e confere a nota\n"
    "  assinada nos esquemas oficiais da NF-e.\n"
    "  --saida     grava a nota assinada nesse arquivo (na saída padrão se omitido)\n"
    "  --esquemas  pasta dos esquemas XML (a pasta esquemas ao lado do programa se omitido)\n"
    "A senha do certificado vem da variável de ambiente QD_SENHA_CERTIFICADO ou, sem ela,\n"
    "da primeira linha da entrada padrão; nunca da linha de comando.\n";

const char* const VariavelSenha = "QD_SENHA_CERTIFICADO";

void Print(FILE* Stream, const QString& Text) { std::fputs((Text + u'\n').toLocal8Bit().constData(), Stream); }

int UsoErrado(const QString& Motivo) {
    if (!Motivo.isEmpty()) Print(stderr, QStringLiteral("qd-nfe-assinar: ") + Motivo);
    std::fputs(Usage, stderr);
    return 2;
}

// The first line of standard input, not echoed when it is a terminal.
QString LerSenhaDaEntrada() {
    termios antes{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &antes) == 0;
    if (terminal) {
        std::fputs("Senha do certificado: ", stderr);
        termios semEco = antes;
        semEco.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &semEco);
    }
    std::string linha;
    std::getline(std::cin, linha);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
        std::fputs("\n", stderr);
    }
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    QString senha = QString::fromUtf8(linha);
    std::fill(linha.begin(), linha.end(), '\0');
    return senha;
}

QString Senha() {
    if (qEnvironmentVariableIsSet(VariavelSenha)) {
        QString senha = qEnvironmentVariable(VariavelSenha);
        qunsetenv(VariavelSenha);
        return senha;
    }
    return LerSenhaDaEntrada();
}

void Gravar(const QString& Arquivo, const QByteArray& Texto) {
    if (Arquivo.isEmpty()) {
        std::fwrite(Texto.constData(), 1, size_t(Texto.size()), stdout);
        return;
    }
    QSaveFile saida(Arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(Texto) != Texto.size() || !saida.commit())
        throw Exception(QStringLiteral("%1: Não foi possível gravar a nota assinada.").arg(QDir::toNativeSeparators(Arquivo)));
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    TPedidoAssinatura pedido;
    pedido.PastaEsquemas = QCoreApplication::applicationDirPath() + QStringLiteral("/esquemas");
    QString saida;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--senha") || arg.startsWith(QLatin1String("--senha=")))
            return UsoErrado(QStringLiteral("a senha do certificado não vai na linha de comando, onde outros usuários "
                                            "a veem: use a variável %1 ou a entrada padrão")
                                 .arg(QLatin1String(VariavelSenha)));
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!pedido.ArquivoNota.isEmpty()) return UsoErrado(QStringLiteral("argumento inesperado: %1").arg(arg));
            pedido.ArquivoNota = arg;
            continue;
        }
        if (i + 1 >= args.size()) return UsoErrado(QStringLiteral("falta o valor de %1").arg(arg));
        const QString& valor = args[++i];
        if (arg == QLatin1String("--certificado"))
            pedido.ArquivoCertificado = valor;
        else if (arg == QLatin1String("--saida"))
            saida = valor;
        else if (arg == QLatin1String("--esquemas"))
            pedido.PastaEsquemas = valor;
        else
            return UsoErrado(QStringLiteral("opção desconhecida: %1").arg(arg));
    }
    if (pedido.ArquivoNota.isEmpty()) return UsoErrado(QStringLiteral("informe o arquivo da nota"));
    if (pedido.ArquivoCertificado.isEmpty())
        return UsoErrado(QStringLiteral("informe o arquivo do certificado com --certificado"));

    try {
        pedido.Senha = Senha();
        const QByteArray assinada = AssinarNota(pedido);
        pedido.Senha.fill(QChar(0));
        Gravar(saida, assinada);
    } catch (const Exception& e) {
        pedido.Senha.fill(QChar(0));
        Print(stderr, QStringLiteral("qd-nfe-assinar: ") + e.Message());
        return 1;
    }
    return 0;
}
