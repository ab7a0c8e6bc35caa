#include "MensagensInicio.h"

#include <IB.h>
#include <SysUtils.h>

#include <QFileInfo>

namespace MensagensInicio_impl {

// The engine's codes (ibase.h) that tell the common cases apart.
constexpr qint64 GdsBadDbFormat = 335544323;
constexpr qint64 GdsIoError = 335544344;
constexpr qint64 GdsNoPriv = 335544352;
constexpr qint64 GdsUnavailable = 335544375;
constexpr qint64 GdsLogin = 335544472;
constexpr qint64 GdsNetworkError = 335544721;

// Below the size of a database header page the engine only says it could
// not read the file.
constexpr qint64 MenorBanco = 1024;

enum TFalha { fNaoEncontrado, fNaoEBanco, fSemPermissao, fEmUso, fArquivoNoServidor, fServidor, fLogin, fOutra };

// %1 the database, %2 the settings file.
const char* const Textos[] = {
    "O banco de dados %1 não foi encontrado.\nConfira o caminho na chave quindora da seção [Data Location] de %2.",
    "O arquivo %1 não é um banco de dados do Quindora.\nConfira o caminho na chave quindora da seção "
    "[Data Location] de %2.",
    "Sem permissão para ler e gravar o banco de dados %1.\nPeça essa permissão para o seu usuário a quem "
    "administra o computador, ou copie o banco para uma pasta sua e informe o novo caminho na chave quindora da "
    "seção [Data Location] de %2.",
    "O banco de dados %1 já está aberto em outro programa (outra janela do Quindora, por exemplo).\nFeche esse "
    "programa e abra o Quindora de novo. Para usar o banco em mais de um programa ao mesmo tempo, informe um "
    "servidor Firebird na chave servername da seção [Data Location] de %2.",
    "O servidor de banco de dados não conseguiu abrir %1.\nConfira se a chave quindora da seção [Data Location] "
    "de %2 tem o caminho do arquivo no servidor e se o arquivo existe lá.",
    "Não foi possível conectar ao servidor do banco de dados %1.\nConfira se o servidor está ligado e acessível "
    "pela rede e o nome na chave servername da seção [Data Location] de %2.",
    "O banco de dados %1 recusou o usuário e a senha do sistema.\nConfira as chaves db_user e db_password da "
    "seção [Data Location] de %2.",
};

// An I/O error of the embedded engine says little; the file says the rest.
TFalha FalhaDoArquivo(const QString& Caminho) {
    const QFileInfo arquivo(Caminho);
    if (!arquivo.exists()) return fNaoEncontrado;
    if (!arquivo.isFile() || arquivo.size() < MenorBanco) return fNaoEBanco;
    if (!arquivo.isReadable()) return fSemPermissao;
    // A readable database the engine cannot open: another process has it
    // (an embedded engine holds its file exclusively).
    return fEmUso;
}

TFalha Falha(const Exception& E, bool Local, const QString& Caminho) {
    const auto* ib = dynamic_cast<const EIBError*>(&E);
    switch (ib ? ib->IBErrorCode() : 0) {
        case GdsBadDbFormat:
            return fNaoEBanco;
        case GdsNoPriv:
            return fSemPermissao;
        case GdsLogin:
            return fLogin;
        case GdsIoError:
            return Local ? FalhaDoArquivo(Caminho) : fArquivoNoServidor;
        case GdsNetworkError:
        case GdsUnavailable:
            return Local ? fOutra : fServidor;
        default:
            return fOutra;
    }
}

}  // namespace MensagensInicio_impl

QString MensagemConfiguracao(const Exception& E, const QString& Arquivo) {
    if (QFileInfo::exists(Arquivo)) return E.Message();
    return E.Message() + QStringLiteral(": %1\nCrie esse arquivo com a seção [Data Location] e, nela, a chave "
                                        "quindora com o caminho do banco de dados.")
                             .arg(Arquivo);
}

QString MensagemAberturaBanco(const Exception& E, const QString& Servidor, const QString& Caminho,
                              const QString& Config) {
    using namespace MensagensInicio_impl;
    const TFalha falha = Falha(E, Servidor.isEmpty(), Caminho);
    if (falha == fOutra)
        return QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(Servidor + Caminho, E.Message());
    return QString::fromUtf8(Textos[falha]).arg(Servidor + Caminho, Config);
}

QString MensagemBancoNaoInformado(const QString& Config) {
    return QStringLiteral(
               "O caminho do banco de dados não foi informado.\nPreencha a chave quindora da seção [Data Location] "
               "de %1 com o caminho do banco de dados.")
        .arg(Config);
}
