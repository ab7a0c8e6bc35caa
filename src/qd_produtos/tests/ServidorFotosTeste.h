// The image server of these tests: the shared fake web server with the
// products' pictures under "api/v1/products/<id>/images/<n>", the company's
// image services pointed at it, and a temporary folder of the test's own as
// the station's temporary folder (so the cache starts empty every time).
#pragma once

#include <uProductImagesServicesFactory.h>

#include <QdServidorHttp.h>
#include <QdTesting.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

class TServidorFotosTeste : public ::testing::Test {
protected:
    TServidorFotosTeste() : FTmpAnterior(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", Temporaria.Caminho().toLocal8Bit());
        ApontarPara(Servidor.Endereco());
    }
    ~TServidorFotosTeste() override {
        ProductImagesServicesFactory.reset();
        if (FTmpAnterior.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTmpAnterior);
    }
    static void ApontarPara(const QString& Endereco) {
        ProductImagesServicesFactory = std::make_shared<TProductImagesServicesFactory>(Endereco, QStringLiteral("k1"));
    }

    // A Lado × Lado JPEG of one colour.
    static QByteArray Jpeg(QColor Cor, int Lado = 40) {
        QImage imagem(Lado, Lado, QImage::Format_RGB32);
        imagem.fill(Cor);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "JPG");
        return bytes;
    }
    // The server's answer for image Indice: {"data":{"data":base64,"index":n}}.
    static QByteArray Resposta(int Indice, const QByteArray& Imagem) {
        return R"({"data":{"data":")" + Imagem.toBase64() + R"(","index":)" + QByteArray::number(Indice) + "}}";
    }
    // Image Indice of product Produto is served (any query).
    void Servir(const QString& Produto, int Indice, const QByteArray& Imagem) {
        Servidor.Rota("GET", QStringLiteral("/api/v1/products/%1/images/%2").arg(Produto).arg(Indice).toUtf8(),
                      QdTeste::TRespostaHttp::Json(200, Resposta(Indice, Imagem)));
    }
    QString Cache(const QString& Relativo) const { return Temporaria.Arquivo(QStringLiteral("qdimages/") + Relativo); }

    QdTeste::TPastaTemporaria Temporaria;
    QdTeste::TServidorHttp Servidor;

private:
    QByteArray FTmpAnterior;
};
