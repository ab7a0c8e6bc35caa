#include "uRMAAnexos.h"

#include <IBDatabase.h>
#include <IBSQL.h>
#include "uDevolucoesSql.h"
#include <SysUtils.h>
#include <Variants.h>
#include <dmRMA.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uEventos.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace uRMAAnexos_impl {

using uDevolucoesSql::Comando;
using uDevolucoesSql::Contexto;
using uDevolucoesSql::Usuario;

QString Extensao(const QString& Nome) { return QFileInfo(Nome).suffix().toLower(); }

}  // namespace uRMAAnexos_impl

using namespace uRMAAnexos_impl;

QStringList TRMAAnexos::TiposPermitidos() {
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("doc"), QStringLiteral("docx"),
            QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("csv"),  QStringLiteral("txt"),
            QStringLiteral("xml"), QStringLiteral("pdf")};
}

QString TRMAAnexos::FiltroArquivos() {
    return QStringLiteral("Todos os arquivos suportados (*.jpg *.jpeg *.doc *.docx *.xls *.xlsx *.csv *.txt *.xml "
                          "*.pdf);;Imagem JPEG (*.jpg *.jpeg);;Documentos do Word (*.doc *.docx);;Documento do Excel "
                          "(*.xls *.xlsx *.csv);;Arquivo Texto (*.txt);;Arquivo XML (*.xml);;Portable Document File "
                          "(*.pdf)");
}

QString TRMAAnexos::NomeSeguro(const QString& Nome) {
    // Both separators count: a name stored by a Windows station arrives with
    // backslashes.
    QString nome = Nome;
    nome.replace(u'\\', u'/');
    nome = nome.section(u'/', -1);
    static const QRegularExpression proibidos(QStringLiteral("[\\x00-\\x1f<>:\"|?*]"));
    nome.remove(proibidos);
    nome = nome.trimmed();
    while (nome.startsWith(u'.')) nome.remove(0, 1);
    return nome;
}

bool TRMAAnexos::EhJpeg(const QString& Nome) {
    const QString e = Extensao(Nome);
    return e == QLatin1String("jpg") || e == QLatin1String("jpeg");
}

void TRMAAnexos::ValidarArquivo(const QString& Nome, qint64 Tamanho) {
    const QString nome = NomeSeguro(Nome);
    if (nome.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Informe o nome do arquivo e tente novamente"));
    if (!TiposPermitidos().contains(Extensao(nome)))
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("O tipo do arquivo \"%s\" não é permitido. Anexe um destes: %s"),
                   {nome, TiposPermitidos().join(QStringLiteral(", "))}));
    if (Tamanho <= 0)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O arquivo não foi informado. Verifique e tente novamente"));
    if (Tamanho > TamanhoMaximo)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("O arquivo selecionado excede o limite de tamanho de %d MB"),
                   {int(TamanhoMaximo / (1024 * 1024))}));
}

int TRMAAnexos::Anexar(int RmaId, const QString& Assunto, const QString& NomeArquivo, const QByteArray& Conteudo,
                       int UsuarioId, TDBContext Ctx) {
    if (!Ctx.Database) Ctx = TDBContext::Compartilhado();
    const QString assunto = Assunto.trimmed();
    if (assunto.size() < TamanhoMinimoAssunto)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe um assunto/descrição válido e tente novamente."));
    ValidarArquivo(NomeArquivo, Conteudo.size());
    auto repetido = Comando(Ctx, QStringLiteral("select count(*) from rma_anexos where rma_id = :rma_id and "
                                                "upper(descricao) = upper(:descricao)"));
    repetido->ParamByName(QStringLiteral("rma_id")).SetAsInteger(RmaId);
    repetido->ParamByName(QStringLiteral("descricao")).SetAsString(assunto);
    repetido->ExecQuery();
    const bool existe = repetido->Fields()[0].AsInteger() > 0;
    repetido->Close();
    if (existe)
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Já existe um anexo com este mesmo assunto/descrição, informe outro e tente novamente."));

    TIBSavepoint ponto(*Ctx.Transaction);
    auto id = Comando(Ctx, QStringLiteral("select gen_id(gen_rma_anexos_id, 1) from rdb$database"));
    id->ExecQuery();
    const int novo = id->Fields()[0].AsInteger();
    id->Close();
    auto ins = Comando(Ctx, QStringLiteral("insert into rma_anexos (id, rma_id, usuario_id, descricao, conteudo, "
                                           "nome_arquivo, data_hora) values (:id, :rma_id, :usuario_id, :descricao, "
                                           ":conteudo, :nome_arquivo, 'now')"));
    ins->ParamByName(QStringLiteral("id")).SetAsInteger(novo);
    ins->ParamByName(QStringLiteral("rma_id")).SetAsInteger(RmaId);
    ins->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(Usuario(UsuarioId));
    ins->ParamByName(QStringLiteral("descricao")).SetAsString(assunto);
    ins->ParamByName(QStringLiteral("conteudo")).SetAsBlob(Conteudo);
    ins->ParamByName(QStringLiteral("nome_arquivo")).SetAsString(NomeSeguro(NomeArquivo));
    ins->ExecQuery();
    TRMA::RegistrarHistorico(true, RmaId, Ctx, UsuarioId, QString(),
                             QString::fromUtf8("INCLUSÃO DE ANEXO: %1").arg(assunto.toUpper()));
    ponto.Release();
    return novo;
}

void TRMAAnexos::Excluir(int AnexoId, int UsuarioId, TDBContext Ctx) {
    if (!Ctx.Database) Ctx = TDBContext::Compartilhado();
    auto q = Comando(Ctx, QStringLiteral("select a.descricao, a.nome_arquivo, r.numero from rma_anexos a inner join "
                                         "rma r on (r.id = a.rma_id) where a.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(AnexoId);
    q->ExecQuery();
    if (q->Eof()) return;
    const QString texto = Format(QString::fromUtf8("Anexo do RMA excluído: No.: %.6d, Descrição: %s, Arquivo: %s"),
                                 {q->FieldByName(QStringLiteral("numero")).AsInteger(),
                                  q->FieldByName(QStringLiteral("descricao")).AsString(),
                                  q->FieldByName(QStringLiteral("nome_arquivo")).AsString()});
    q->Close();
    TIBSavepoint ponto(*Ctx.Transaction);
    auto d = Comando(Ctx, QStringLiteral("delete from rma_anexos where id = :id"));
    d->ParamByName(QStringLiteral("id")).SetAsInteger(AnexoId);
    d->ExecQuery();
    const int estacao = TSysEventLogger::IdEstacao ? TSysEventLogger::IdEstacao() : 0;
    TSysEventLogger(*Ctx.Database, *Ctx.Transaction).RegistrarEvento(3, texto, Usuario(UsuarioId), estacao);
    ponto.Release();
}

QString TRMAAnexos::PastaTemporaria() {
    // One folder per process, removed when it ends: another user of the
    // machine never reads a customer's files.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/quindora-anexos-XXXXXX"));
    if (!pasta.isValid())
        throw EOperacaoInvalida(QString::fromUtf8("Não foi possível criar a pasta temporária dos anexos"));
    QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pasta.path();
}

QString TRMAAnexos::GravarParaAbrir(int AnexoId, TDBContext Ctx) {
    if (!Ctx.Database) Ctx = TDBContext::Compartilhado();
    auto q = Comando(Ctx, QStringLiteral("select id, nome_arquivo, conteudo from rma_anexos where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(AnexoId);
    q->ExecQuery();
    if (q->Eof()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Anexo não encontrado"));
    QString nome = NomeSeguro(q->FieldByName(QStringLiteral("nome_arquivo")).AsString());
    const QByteArray conteudo = q->FieldByName(QStringLiteral("conteudo")).AsBlob();
    q->Close();
    if (nome.isEmpty()) nome = QStringLiteral("anexo_%1").arg(AnexoId);
    // Each attachment in a sub-folder of its own: two of the same name never
    // overwrite each other while open.
    const QString pasta = PastaTemporaria() + QStringLiteral("/%1").arg(AnexoId);
    QDir().mkpath(pasta);
    const QString caminho = pasta + u'/' + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw EOperacaoInvalida(Format(QString::fromUtf8("Não foi possível gravar o anexo em \"%s\": %s"),
                                       {caminho, f.errorString()}));
    f.close();
    return caminho;
}
