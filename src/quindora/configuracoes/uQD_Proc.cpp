#include "uQD_Proc.h"

#include <Classes.h>
#include <IniFiles.h>
#include <SysUtils.h>

#include <QCoreApplication>

QString ArquivoConfig;
QString CaminhoBanco;
QString ServidorBanco;
QString CaminhoBancoCEP;
QString ServidorBancoCEP;

namespace uQD_Proc_impl {

QString PastaDefinida;

// An empty server name selects the embedded engine: the database name is the
// path alone, since "servidor:" with no server would not open.
QString PrefixoServidor(const QString& Servidor) { return Servidor.isEmpty() ? QString() : Servidor + u':'; }

}  // namespace uQD_Proc_impl

QString PastaDoPrograma() {
    const QString& definida = uQD_Proc_impl::PastaDefinida;
    return IncludeTrailingPathDelimiter(definida.isEmpty() ? QCoreApplication::applicationDirPath() : definida);
}

void DefinirPastaDoPrograma(const QString& Pasta) { uQD_Proc_impl::PastaDefinida = Pasta; }

// The old loader wrote "localhost" over an empty servername as well. Here an
// empty one stays: it is how a station says the database is a local file for
// the embedded engine (the demo set-up writes it so). Only a missing key gets
// the default.
bool CarregarConfiguracaoLocal() {
    ArquivoConfig = PastaDoPrograma() + QStringLiteral("qd_config.ini");
    if (!FileExists(ArquivoConfig))
        throw Exception(QStringLiteral("Arquivo de configurações (qd_config.ini) não encontrado"));

    const QString secao = QStringLiteral("Data Location");
    TIniFile arquivo(ArquivoConfig);
    TStringList valores;
    arquivo.ReadSectionValues(secao, valores);
    const QString banco = valores.Values(QStringLiteral("quindora"));
    QString servidor = valores.Values(QStringLiteral("servername"));
    const QString servidorCEP = valores.Values(QStringLiteral("servernameceps"));
    CaminhoBancoCEP = valores.Values(QStringLiteral("quindora_ceps"));

    if (valores.IndexOfName(QStringLiteral("quindora")) < 0)
        arquivo.WriteString(secao, QStringLiteral("quindora"), QString());
    if (valores.IndexOfName(QStringLiteral("servername")) < 0) {
        servidor = QStringLiteral("localhost");
        arquivo.WriteString(secao, QStringLiteral("servername"), servidor);
    }

    ServidorBancoCEP = uQD_Proc_impl::PrefixoServidor(servidorCEP.trimmed().isEmpty() ? servidor : servidorCEP);
    ServidorBanco = uQD_Proc_impl::PrefixoServidor(servidor);
    CaminhoBanco = banco;
    return true;
}
