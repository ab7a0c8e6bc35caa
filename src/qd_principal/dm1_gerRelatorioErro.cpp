// The error report of an NF-e failure, mailed when the user asks for it in
// the NF-e error dialog. It goes to the support address of the station
// settings; the note's XML and a copy of the settings file, its secrets
// masked, travel as attachments written in a folder only this user can read,
// removed with everything in it when the sending ends.
#include "dm1_ger.h"

#include <Forms.h>
#include <SysInfo.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uNFeException.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace dm1_gerRelatorioErro_impl {

const QString Separador = QStringLiteral("---------------------------------------");

Tdm1::TEnviarRelatorio& Envio() {
    static Tdm1::TEnviarRelatorio envio;
    return envio;
}

QStringList Texto(const Exception& E) {
    QString so, plataforma, idioma, computador, usuarioSO;
    SysInfo::DescricaoVersaoSO(so);
    SysInfo::PlataformaSO(plataforma);
    SysInfo::IdiomaSistema(idioma);
    SysInfo::NomeComputador(computador);
    SysInfo::NomeUsuarioSO(usuarioSO);
    const QString executavel = QCoreApplication::applicationFilePath();
    quint16 maior = 0, menor = 0, release = 0, build = 0;
    GetFileVersion(executavel, maior, menor, release, build);
    return {
        QStringLiteral("O sistema %1 gerou uma exceção.").arg(QCoreApplication::applicationName()),
        QString::fromUtf8("Abaixo seguem informações adicionais para a identificação do problema."),
        Separador,
        QStringLiteral("Nome Empresa: ") + (EmpresaAtual ? EmpresaAtual->GetNome() : QString()),
        QStringLiteral("CNPJ: ") + (EmpresaAtual ? EmpresaAtual->GetCGC() : QString()),
        QStringLiteral("Fone: ") +
            (EmpresaAtual ? EmpresaAtual->GetFieldValue(QStringLiteral("AFONE")).toString() : QString()),
        QStringLiteral("Nome do Usuário Sistema: ") + (UsuarioLogado ? UsuarioLogado->GetNome() : QString()),
        Separador,
        QString::fromUtf8("Nome Executável: ") + executavel,
        QString::fromUtf8("Versão Executável: %1.%2.%3.%4").arg(maior).arg(menor).arg(release).arg(build),
        QStringLiteral("Exception ClassName: ") + E.ClassName(),
        QStringLiteral("Mensagem Erro: ") + E.Message(),
        Separador,
        QStringLiteral("O.S: ") + so,
        QStringLiteral("Plataforma: ") + plataforma,
        QStringLiteral("Linguagem Teclado: ") + idioma,
        QStringLiteral("Nome Computador: ") + computador,
        QStringLiteral("RAM Total: %1").arg(SysInfo::MemoriaFisicaTotal()),
        QStringLiteral("RAM Livre: %1").arg(SysInfo::MemoriaFisicaLivre()),
        QStringLiteral("Nome Usuário O.S.: ") + usuarioSO,
    };
}

// Writes Dados as Nome in Pasta; the path, or an empty text when it failed.
QString Gravar(const QString& Pasta, const QString& Nome, const QByteArray& Dados) {
    QFile arquivo(Pasta + u'/' + Nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Dados) != Dados.size()) return QString();
    return arquivo.fileName();
}

}  // namespace dm1_gerRelatorioErro_impl

QByteArray MascararSegredosIni(const QByteArray& Ini) {
    // A key naming a password, secret or token keeps its name, never its value.
    static const QRegularExpression segredo(QStringLiteral("password|senha|pwd|secret|segredo|token"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<QByteArray> linhas = Ini.split('\n');
    for (QByteArray& linha : linhas) {
        const QByteArray aparada = linha.trimmed();
        const qsizetype igual = linha.indexOf('=');
        if (aparada.isEmpty() || igual < 0 || QByteArrayLiteral(";#[").contains(aparada.front())) continue;
        if (linha.mid(igual + 1).trimmed().isEmpty()) continue;
        if (!segredo.match(QString::fromLatin1(linha.left(igual))).hasMatch()) continue;
        linha = linha.left(igual + 1) + "******" + (linha.endsWith('\r') ? "\r" : "");
    }
    return linhas.join('\n');
}

void Tdm1::DefinirEnvioRelatorio(TEnviarRelatorio Envio) { dm1_gerRelatorioErro_impl::Envio() = std::move(Envio); }

void Tdm1::EnviarRelatorioErro(const ENfeException& E) {
    using namespace dm1_gerRelatorioErro_impl;
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde. Enviando relatório de erros..."));
    QWidget* ativa = Application ? QApplication::activeWindow() : nullptr;
    const int topo = ativa ? ativa->y() : 0;
    QTemporaryDir pasta;  // created 0700
    const auto limpar = qScopeGuard([&] {
        if (ativa) ativa->move(ativa->x(), topo);
        pasta.remove();
        FecharStatus(status);
    });
    const QString destinatario = GetLocalConfig().LerString(QStringLiteral("Suporte.Email"), QString()).trimmed();
    if (destinatario.isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8(
                "O endereço de e-mail do suporte não está configurado.\nInforme-o na chave Email da seção [Suporte] "
                "de %1 e envie o relatório de novo.")
                .arg(ArquivoConfig));
    if (!pasta.isValid())
        throw EOperacaoInvalida(
            QStringLiteral("EnviarRelatorioErro: no temporary folder: %1").arg(pasta.errorString()));

    QStringList anexos;
    const QString xml =
        Gravar(pasta.path(), FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Now()) + ".xml", E.Xml().toUtf8());
    if (!xml.isEmpty()) anexos << xml;
    const QString config = IncludeTrailingPathDelimiter(PastaDoPrograma()) + QStringLiteral("qd_config.ini");
    QFile ini(config);
    if (ini.open(QIODevice::ReadOnly)) {
        const QString copia = Gravar(pasta.path(), QStringLiteral("qd_config.ini"), MascararSegredosIni(ini.readAll()));
        if (!copia.isEmpty()) anexos << copia;
    }
    if (ativa) ativa->move(ativa->x(), 10000);

    TSMTPData smtp;
    if (Config) Config->PreencherDadosSMTP(0, smtp);
    if (status) status->SetMensagem(QStringLiteral("Aguarde, enviando e-mail... <%1>").arg(destinatario));
    QCoreApplication::processEvents();
    quint16 maior = 0, menor = 0, release = 0, build = 0;
    GetFileVersion(QCoreApplication::applicationFilePath(), maior, menor, release, build);
    const QString assunto = QStringLiteral("Relatório de Erro Quindora %1.%2").arg(maior).arg(menor);
    const QString corpo = Texto(E).join(QStringLiteral("<br>\n"));
    if (Envio())
        Envio()(smtp, destinatario, assunto, anexos, corpo);
    else
        EnviarEmail(smtp, destinatario, assunto, true, &anexos, corpo);
}
