// The receipt markup's translation on a thermal carnê of 64 KB (--kb) of
// markup: twelve-installment slips with alignment, bold, condensed print, a
// Code 128 barcode of the installment's digits and a cut each, translated for
// the ELGIN model N times a round (--times, default 200). The reference is the
// floor any translation has to pay: copying the already translated bytes
// (made once, untimed) into a new buffer, the same number of times. Both sides
// digest what they produced, so the ratio holds only while the bytes agree.
#include <uPosPrinter.h>
#include <uPrintingDevice.h>

#include <Classes.h>
#include <Cp1252.h>

#include "Comparacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

namespace bench_marcacao_impl {

// The markup in the system's code page, as the carnê's printing writes it.
QByteArray Carne(int Kb) {
    QString texto;
    for (int carne = 1; texto.size() < Kb * 1024; ++carne)
        for (int parcela = 1; parcela <= 12; ++parcela)
            texto += QStringLiteral(
                         "<ac><n>LOJA MODELO COMÉRCIO LTDA</n>\r\n"
                         "<ae><c>Rua das Flores, 123 - Centro - São Paulo/SP</c>\r\n"
                         "<fb>Carnê %1   Parcela %2/12<fa>\r\n"
                         "<n>Vencimento:</n> 10/%3/2027   <n>Valor:</n> R$ 1.234,56\r\n"
                         "<u>Cliente:</u> MARIA DA SILVA  CPF 123.456.789-09\r\n"
                         "<ac><code128 h=60>%4</code128>\r\n<set ls=24>\r\n<gui>")
                         .arg(carne)
                         .arg(parcela)
                         .arg(parcela, 2, 10, QLatin1Char('0'))
                         .arg(carne * 100 + parcela, 8, 10, QLatin1Char('0'));
    return Cp1252::Encode(texto);
}

}  // namespace bench_marcacao_impl

int main(int argc, char** argv) {
    using namespace bench_marcacao_impl;
    QCoreApplication app(argc, argv);
    const int kb = int(Comparacao::Argumento(app.arguments(), "--kb", 64));
    const int vezes = int(Comparacao::Argumento(app.arguments(), "--times", 200));
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const QByteArray texto = Carne(kb);

    TMemoryStream stream;
    auto dispositivo = std::make_shared<TStreamPrintingDevice>(stream);
    dispositivo->Open();
    const auto impressora = TCustomPosPrinter::Criar<TEpsonPosPrinter>(dispositivo);
    const QByteArray traduzido = impressora->TranslateMarkup(texto);

    const auto rodada = [&](auto&& Produzir) {
        QByteArray saida;
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < vezes; ++i) saida = Produzir();
        return Comparacao::TRodada{relogio.nsecsElapsed() / 1e9, Comparacao::Resumo(saida)};
    };
    const Comparacao::TLado traducao{"translate",
                                     [&] { return rodada([&] { return impressora->TranslateMarkup(texto); }); }};
    const Comparacao::TLado copia{"copy", [&] {
                                      return rodada([&] {
                                          QByteArray r(traduzido.size(), Qt::Uninitialized);
                                          std::memcpy(r.data(), traduzido.constData(), size_t(traduzido.size()));
                                          return r;
                                      });
                                  }};
    std::printf("carnê: %lld bytes of markup, %lld bytes of ESC/POS, %d times a round\n", qint64(texto.size()),
                qint64(traduzido.size()), vezes);
    return Comparacao::Comparar("copying the ESC/POS bytes against translating the markup", copia, traducao, rodadas,
                                "no fixed target; how many copies of its result one translation costs")
               ? 0
               : 1;
}
