// What the titles consoles' benches share: the console's search on a
// populated copy of the template database (every title of the company, no
// date, holder or status filter: the screen's query, its calculated columns
// and totals walked) against the same statement with the same bound value
// through the client library's cursor keeping the rows; both sides' rows
// (document, instalment) compared, sorted.
#pragma once

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>

#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace ConsoleTitulos {

namespace fbc = ClienteFirebird;

QByteArray Digerir(QStringList Linhas) {
    Linhas.sort();
    return Comparacao::Resumo(Linhas.join(u'\n').toLatin1());
}

struct TResultado {
    double Total = 0;
    QByteArray Resumo;
    int Linhas = 0;
    double EmAberto = 0;
};

template <class TTela>
TResultado RodarTela(TTela& Tela) {
    TResultado r;
    r.Total = PesquisaTela::Cronometrar(Tela);
    r.EmAberto = Tela.edtEmAberto->AsFloat();
    const QStringList linhas = PesquisaTela::Linhas(Tela.ztQuery1, "DOCUMENTO", "DESDOBRAMENTO");
    r.Linhas = int(linhas.size());
    r.Resumo = Digerir(linhas);
    return r;
}

TResultado RodarCursor(const QString& Banco, const QString& Sql) {
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Banco, fb::ConvertNamedParams(Sql).Text.toLatin1(),
                                                    QStringLiteral("1"), "DOCUMENTO", "DESDOBRAMENTO", false);
    TResultado r;
    r.Total = l.Segundos;
    r.Linhas = int(l.Linhas.size());
    r.Resumo = Digerir(l.Linhas);
    return r;
}

// The bench's main: --titles (200 000) titles made by Povoar in a copy of
// the template database named Arquivo, --rounds (5) alternating rounds.
template <class TTela>
int Executar(int argc, char** argv, const char* Arquivo, const std::function<void(const QString&, int)>& Povoar,
             const char* Rotulo) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int titulos = int(Comparacao::Argumento(args, "--titles", 200000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QString::fromLatin1(Arquivo));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, titulos);

    QDir::setCurrent(pasta.path());  // the grid's layout file
    TEstacaoBench estacao(pasta.path(), banco);
    auto config = std::make_unique<TConfig>();
    config->RecarregarParametros();
    Config = config.get();
    int resultado = 1;
    {
        TFormPtr<TTela> tela(TForm::Create<TTela>());
        tela->resize(1200, 700);
        tela->show();
        for (QCheckBox* c : {tela->chkDataIni, tela->chkDataFin, tela->chkStatus, tela->chkCliente, tela->chkDocumento})
            c->setChecked(false);
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela);
        const QString sql = tela->ztQuery1.SQL().Text();
        if (args.contains(QStringLiteral("--sql"))) std::printf("%s\n", qPrintable(sql));
        std::printf("titles: %d, rows found: %d, open amount: %.2f\n\n", titulos, amostra.Linhas, amostra.EmAberto);
        const bool ok = Comparacao::Comparar(Rotulo,
                                             {"screen",
                                              [&] {
                                                  const TResultado r = RodarTela(*tela);
                                                  return Comparacao::TRodada{r.Total, r.Resumo};
                                              }},
                                             {"cursor",
                                              [&] {
                                                  const TResultado r = RodarCursor(banco, sql);
                                                  return Comparacao::TRodada{r.Total, r.Resumo};
                                              }},
                                             rodadas, "target >= 0.33: the console within 3x of the raw query");
        resultado = ok ? 0 : 1;
    }
    Config = nullptr;
    return resultado;
}

}  // namespace ConsoleTitulos
