#include "uProductImageCacheProvider.h"

#include "uQDImageViewUtils.h"

#include <System.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>

QString TImageCacheProvider::PastaProduto(const QString& ProductId) {
    QString pasta = QDir::tempPath() + QStringLiteral("/qdimages");
    const QString nome = TQDImageViewUtils::NomeArquivoSeguro(ProductId);
    if (!nome.isEmpty()) pasta += u'/' + nome;
    QDir().mkpath(pasta);
    return pasta;
}

QString TImageCacheProvider::ArquivoImagem(const QString& ProductId, int Index, bool Thumbnail) {
    return PastaProduto(ProductId) +
           (Thumbnail ? QStringLiteral("/%1_thumbnail.json") : QStringLiteral("/%1.json")).arg(Index);
}

void TImageCacheProvider::Save(const QString& ProductId, int Index, bool Thumbnail, const QJsonObject& Data) {
    if (Data.isEmpty()) return;
    const QString arquivo = ArquivoImagem(ProductId, Index, Thumbnail);
    const QMutexLocker trava(&FLock);
    // Written whole or not at all: a reader never finds half an answer.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(QJsonDocument(Data).toJson(QJsonDocument::Compact)) < 0 ||
        !saida.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, saida.errorString()));
}

void TImageCacheProvider::Load(const QString& ProductId, int Index, bool Thumbnail, QJsonObject& Data) {
    Data = {};
    const QString arquivo = ArquivoImagem(ProductId, Index, Thumbnail);
    const QMutexLocker trava(&FLock);
    QFile entrada(arquivo);
    if (!entrada.exists()) return;
    if (!entrada.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(arquivo, entrada.errorString()));
    Data = LerConteudo(entrada.readAll(), arquivo);
}

QJsonObject TImageCacheProvider::LerConteudo(const QByteArray& Conteudo, const QString& Arquivo) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(Conteudo, &erro);
    if (!doc.isObject())
        throw EReadError(QStringLiteral("O arquivo \"%1\" não é uma resposta válida do servidor de fotos (posição %2: %3)")
                             .arg(Arquivo)
                             .arg(erro.offset)
                             .arg(erro.error == QJsonParseError::NoError ? QStringLiteral("não é um objeto")
                                                                          : erro.errorString()));
    return doc.object();
}

void TImageCacheProvider::Clear(const QString& ProductId) {
    QDir pasta(PastaProduto(ProductId));
    const QMutexLocker trava(&FLock);
    for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden)) pasta.remove(nome);
}
