// What the titles consoles' benches share: the console's search on a
// populated copy of the template database (every title of the company, no
// date, holder or status filter: the screen's query with its totals asked of
// the database, read to its last row with its calculated columns) against
// the same statement with the same bound value through the client library's
// cursor keeping the rows; both sides' rows (document, instalment) compared,
// sorted. Then what a user waits for, on the same warm attachment both
// sides: "Pesquisar" on the open console until its grid has painted its first
// packet, against the cursor's prepare, execute and fetch of as many rows;
// and, as a time of its own, the console built, shown and searched until
// that paint, in its parts.
#pragma once

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <ztDBCtrls.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace ConsoleTitulos {

namespace fbc = ClienteFirebird;

struct TResultado {
    double Total = 0;
    QByteArray Resumo;
    int Linhas = 0;
    double EmAberto = 0;
};

// The set-up both consoles' copies start with: the company's interest and
// fine, then Quantos titles in Tabela of the first 2 000 holders (column
// Titular), nine in ten open and most of those overdue. Juros is the
// interest column's value; Colunas and Valores the table's own columns after
// the shared ones.
inline QStringList Titulos(const char* Tabela, const char* Titular, int Quantos, const char* Juros,
                           const char* Colunas = "", const char* Valores = "") {
    return {QStringLiteral("update or insert into tabparam (acodempresa, njurosmora, npercmulta) "
                           "values ('1', 3, 2) matching (acodempresa)"),
            BancoBench::Laco(Quantos, QStringLiteral(R"(
    insert into %1 (id, acodempresa, documento, desdobramento, tipo_doc, %2, data_emissao, data_vencto,
                    data_vencto_real, data_pgto, status, situacao, valor_nominal, valor_original, valor_pago, juros,
                    multa, desconto, vr_abatimento, categoria_id%4)
    values (:i, '1', 'DOC' || :i, 'A', 'D', mod(:i, 2000) + 1, dateadd(-200 day to date '2026-12-13'),
            dateadd(mod(:i, 365) - 300 day to date '2026-12-13'), dateadd(mod(:i, 365) - 300 day to date '2026-12-13'),
            iif(mod(:i, 10) = 0, date '2026-12-01', null), iif(mod(:i, 10) = 0, 'B', 'A'), 'E',
            100 + mod(:i, 900), 100 + mod(:i, 900), iif(mod(:i, 10) = 0, 100 + mod(:i, 900), 0), %3, 0, 0, 0,
            null%5);)")
                                          .arg(QLatin1String(Tabela), QLatin1String(Titular), QLatin1String(Juros),
                                               QLatin1String(Colunas), QLatin1String(Valores)))};
}

template <class TTela>
TResultado RodarTela(TTela& Tela) {
    TResultado r;
    r.Total = PesquisaTela::CronometrarTudo(Tela, Tela.ztQuery1);
    r.EmAberto = Tela.edtEmAberto->AsFloat();
    const QStringList linhas = PesquisaTela::Linhas(Tela.ztQuery1, "DOCUMENTO", "DESDOBRAMENTO");
    r.Linhas = int(linhas.size());
    r.Resumo = PesquisaTela::Digerir(linhas);
    return r;
}

// The console's previous result released, off the clock, before either side's
// first-rows round: a result held through the reference's round left it the
// memory and the engine's sort space the console's search then had to reclaim,
// so whichever side ran beside it raced on unequal terms. Both sides start with
// nothing held, as a first search does.
template <class TTela>
void SemResultado(TTela& Tela) {
    Tela.ztQuery1.Close();
}

// "Pesquisar" on the open console until its grid has painted its first rows
// (the totals it sums after them are not in it); the rows the grid holds
// then are its result.
template <class TTela>
TResultado PrimeirasDaTela(TTela& Tela) {
    SemResultado(Tela);
    TResultado r;
    r.Total = PesquisaTela::Cronometrar(Tela);
    const QStringList linhas = PesquisaTela::LinhasDaGrade(Tela.ztQuery1, "DOCUMENTO", "DESDOBRAMENTO");
    r.Linhas = int(linhas.size());
    r.Resumo = PesquisaTela::Digerir(linhas);
    return r;
}

// Limite: only that many rows read (a screen's first packet).
TResultado RodarCursor(Firebird::IAttachment* Anexo, const QString& Sql, int Limite = -1) {
    const fbc::TLeituraPadrao l = fbc::LerComPadrao(Anexo, fb::ConvertNamedParams(Sql).Text.toLatin1(),
                                                    QStringLiteral("1"), "DOCUMENTO", "DESDOBRAMENTO", false, Limite);
    TResultado r;
    r.Total = l.Segundos;
    r.Linhas = int(l.Linhas.size());
    r.Resumo = PesquisaTela::Digerir(l.Linhas);
    return r;
}

// The bench's main: --titles (200 000) titles made by Povoar in a copy of
// the template database named Arquivo, --rounds (5) alternating rounds.
// The console as the menu opens it: built, shown, its filters cleared.
template <class TTela>
void Mostrar(TTela& Tela) {
    Tela.resize(1200, 700);
    Tela.show();
    for (QCheckBox* c : {Tela.chkDataIni, Tela.chkDataFin, Tela.chkStatus, Tela.chkCliente, Tela.chkDocumento})
        c->setChecked(false);
}

template <class TTela>
TFormPtr<TTela> Abrir() {
    TFormPtr<TTela> tela(TForm::Create<TTela>());
    Mostrar(*tela);
    return tela;
}

template <class TTela>
int Executar(int argc, char** argv, const char* Arquivo, const std::function<void(const QString&, int)>& Povoar,
             const char* Rotulo) {
    TBancadaTela bancada(argc, argv);
    const int titulos = bancada.Argumento("--titles", 200000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar(Arquivo, [&](const QString& Banco) { Povoar(Banco, titulos); })) return 2;
    const TConfigBench config;
    TFormPtr<TTela> tela = Abrir<TTela>();
    QApplication::processEvents();
    const TResultado amostra = RodarTela(*tela);
    const QString sql = tela->ztQuery1.SQL().Text();
    if (bancada.Args().contains(QStringLiteral("--sql"))) std::printf("%s\n", qPrintable(sql));
    std::printf("titles: %d, rows found: %d, open amount: %.2f\n\n", titulos, amostra.Linhas, amostra.EmAberto);
    RodarCursor(bancada.Anexo(), sql);  // once before the rounds as well, as the screen was searched once
    bool ok = BancadaTela::Comparar(
        Rotulo, "screen", [&] { return RodarTela(*tela); }, "cursor", [&] { return RodarCursor(bancada.Anexo(), sql); },
        rodadas, "target >= 0.33: the console within 3x of the raw query");
    const int primeiras = PrimeirasDaTela(*tela).Linhas;
    std::printf("first rows on screen: %d\n\n", primeiras);
    RodarCursor(bancada.Anexo(), sql, primeiras);  // its statement prepared once, as the console's is cached
    PesquisaTela::ZerarPinturas();
    // The same work both sides: the statement run and its first packet on
    // the console already open (its statement cached, as it is from the
    // second search on) against the cursor's prepare, execute and fetch of
    // as many rows.
    ok = BancadaTela::Comparar(
             "Pesquisar to first rows: the open console searched until its grid has painted its first packet, "
             "against the cursor's prepare, execute and first fetch of as many rows",
             "cursor",
             [&] {
                 SemResultado(*tela);
                 return RodarCursor(bancada.Anexo(), sql, primeiras);
             },
             "screen",
             [&] { return PrimeirasDaTela(*tela); }, rodadas,
             "target <= 1.5: the first rows as soon as the database gives them") &&
         ok;
    PesquisaTela::MostrarPinturas();
    // From the menu until the grid has painted its first rows, in its
    // parts: the form built (its lookups read), shown with its filters
    // cleared, and the first search until its first paint. The rows are
    // checked against the cursor's first ones.
    const TResultado referencia = RodarCursor(bancada.Anexo(), sql, primeiras);
    std::vector<double> construida, mostrada, pesquisada, total;
    bool iguais = true;
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        TFormPtr<TTela> nova(TForm::Create<TTela>());
        construida.push_back(Comparacao::Segundos(t));
        Mostrar(*nova);
        ClienteFirebird::Assentar();  // its first paint, which the user waits for as well
        mostrada.push_back(Comparacao::Segundos(t) - construida.back());
        // Until its first rows are painted: the totals it sums after that
        // paint, in the events that follow it, are not in it.
        const double aberta = Comparacao::Segundos(t);
        const TResultado primeirasNova = PrimeirasDaTela(*nova);
        total.push_back(aberta + primeirasNova.Total);
        pesquisada.push_back(primeirasNova.Total);
        iguais = iguais && primeirasNova.Resumo == referencia.Resumo;
    }
    std::printf("-- open to first rows: the console built, shown and searched until its grid has painted its first "
                "packet (%d rounds)\n",
                rodadas);
    std::printf("built: %s\nshown, filters cleared: %s\nPesquisar to first paint: %s\n", qPrintable(Comparacao::Faixa(construida)),
                qPrintable(Comparacao::Faixa(mostrada)), qPrintable(Comparacao::Faixa(pesquisada)));
    std::printf("open to first rows: %s, rows %s the cursor's  (target: within 0.3 s)\n\n",
                qPrintable(Comparacao::Faixa(total)), iguais ? "equal to" : "DIFFERENT from");
    ok = ok && iguais;
    return ok ? 0 : 1;
}

}  // namespace ConsoleTitulos
