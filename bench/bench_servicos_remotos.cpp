// Two figures of the product side's remote services, each against fake
// servers on 127.0.0.1:
//
// 1. Other stores' stock: 8 stores (--stores) whose application servers
//    answer after 300 ms (--delay). The model's way — one
//    TCarregarEstoqueLojaTask per store on a task runner, all at once —
//    against the same tasks run one after another. Both sides' answers
//    (store and quantity) are compared. Target: the total near one answer
//    (the ratio of the parallel time to --delay is printed too).
// 2. Thumbnails of 1 000 products (--products): the thumbnail provider
//    reading the local cache (offline) against the same provider fetching
//    every thumbnail from the fake image server (its cache emptied first).
//    Both sides' delivered pictures (product, number, size) are compared.
#include <uConEstoqueLojasTask.h>
#include <uProductImageCacheProvider.h>
#include <uProductImagesProviderImpl.h>
#include <uProductImagesServicesFactory.h>

#include <QdServidorHttp.h>

#include "Comparacao.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace bench_servicos_remotos_impl {

using QdTeste::TRespostaHttp;
using QdTeste::TServidorHttp;

double Segundos(const QElapsedTimer& T) { return double(T.nsecsElapsed()) / 1e9; }

QList<TCustomTask*> TarefasLojas(const std::vector<std::unique_ptr<TServidorHttp>>& Lojas) {
    QList<TCustomTask*> tarefas;
    for (size_t i = 0; i < Lojas.size(); ++i)
        tarefas << new TCarregarEstoqueLojaTask(QStringLiteral("LOJA %1").arg(i + 1), Lojas[i]->Endereco(),
                                                QStringLiteral("v1"), QStringLiteral("u"), QStringLiteral("s"),
                                                QStringLiteral("000034"), QString());
    return tarefas;
}

QByteArray Respostas(const QList<TCustomTask*>& Tarefas) {
    QStringList linhas;
    for (TCustomTask* t : Tarefas)
        linhas << QStringLiteral("%1=%2/%3")
                      .arg(t->ResultJson().value(QStringLiteral("nome_empresa")).toString())
                      .arg(t->ResultJson().value(QStringLiteral("nestoqatual")).toDouble())
                      .arg(t->Result().toInt());
    linhas.sort();
    return linhas.join(u'\n').toUtf8();
}

Comparacao::TRodada LojasEmParalelo(const std::vector<std::unique_ptr<TServidorHttp>>& Lojas) {
    const QList<TCustomTask*> tarefas = TarefasLojas(Lojas);
    QElapsedTimer t;
    t.start();
    {
        TBackgroundTaskRunner runner;
        runner.RunAll(tarefas, false);
        runner.WaitAll();
    }
    const double s = Segundos(t);
    const QByteArray resumo = Comparacao::Resumo(Respostas(tarefas));
    qDeleteAll(tarefas);
    return {s, resumo};
}

Comparacao::TRodada LojasEmSequencia(const std::vector<std::unique_ptr<TServidorHttp>>& Lojas) {
    const QList<TCustomTask*> tarefas = TarefasLojas(Lojas);
    QElapsedTimer t;
    t.start();
    for (TCustomTask* tarefa : tarefas) tarefa->Execute();
    const double s = Segundos(t);
    const QByteArray resumo = Comparacao::Resumo(Respostas(tarefas));
    qDeleteAll(tarefas);
    return {s, resumo};
}

QByteArray Jpeg(int Semente) {
    QImage imagem(165, 165, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv(Semente % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return bytes;
}

Comparacao::TRodada Miniaturas(int Produtos, bool Online) {
    if (Online)
        for (int p = 1; p <= Produtos; ++p) TImageCacheProvider().Clear(QStringLiteral("P%1").arg(p));
    QStringList entregues;
    QElapsedTimer t;
    t.start();
    for (int p = 1; p <= Produtos; ++p) {
        IProductImagesProviderPtr provedor = ProductImagesProviderFactory()->CreateProvider(true, Online);
        provedor->SetOnImageLoaded([&, p](IProductImagesProvider&, const IProductImagePtr& I) {
            entregues << QStringLiteral("P%1:%2:%3").arg(p).arg(I->GetIndex()).arg(I->GetImage().width());
        });
        provedor->SetOnError([&, p](IProductImagesProvider&, const Exception& E) {
            entregues << QStringLiteral("P%1:erro:%2").arg(p).arg(E.Message());
        });
        provedor->LoadImages(QStringLiteral("P%1").arg(p), true);
    }
    const double s = Segundos(t);
    return {s, Comparacao::Resumo(entregues.join(u'\n').toUtf8())};
}

}  // namespace bench_servicos_remotos_impl

using namespace bench_servicos_remotos_impl;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int lojas = int(Comparacao::Argumento(args, "--stores", 8));
    const int atraso = int(Comparacao::Argumento(args, "--delay", 300));
    const int produtos = int(Comparacao::Argumento(args, "--products", 1000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));
    QTemporaryDir temporaria;
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());

    std::vector<std::unique_ptr<TServidorHttp>> servidores;
    for (int i = 0; i < lojas; ++i) {
        servidores.push_back(std::make_unique<TServidorHttp>());
        TRespostaHttp r = TRespostaHttp::Json(200, QStringLiteral(R"({"code":"000","data":{"disp":%1}})").arg(i * 2 + 1).toUtf8());
        r.AtrasoMs = atraso;
        servidores.back()->Rota("GET", "/api/v1/lojas/1/estoque/000034", r);
    }
    std::vector<double> paralelos;
    const bool estoqueOk = Comparacao::Comparar(
        "other stores' stock",
        {"parallel tasks", [&] {
             Comparacao::TRodada r = LojasEmParalelo(servidores);
             paralelos.push_back(r.Segundos);
             return r;
         }},
        {"one after another", [&] { return LojasEmSequencia(servidores); }}, rodadas,
        "target: the parallel query near one store's answer");
    std::printf("parallel time over one answer (%d ms): median %.2f\n\n", atraso,
                Comparacao::Mediana(paralelos) / (atraso / 1000.0));

    TServidorHttp fotos;
    for (int p = 1; p <= produtos; ++p)
        fotos.Rota("GET", QStringLiteral("/api/v1/products/P%1/images/1").arg(p).toUtf8(),
                   TRespostaHttp::Json(200, R"({"data":{"data":")" + Jpeg(p).toBase64() + R"(","index":1}})"));
    ProductImagesServicesFactory = std::make_shared<TProductImagesServicesFactory>(fotos.Endereco(), QStringLiteral("k"));
    Miniaturas(produtos, true);  // the cache side starts warm
    const bool fotosOk = Comparacao::Comparar(
        "thumbnails of the products", {"from the cache", [&] { return Miniaturas(produtos, false); }},
        {"from the server", [&] { return Miniaturas(produtos, true); }}, rodadas,
        "target: the cache well ahead of the server");
    ProductImagesServicesFactory.reset();
    return estoqueOk && fotosOk ? 0 : 1;
}
