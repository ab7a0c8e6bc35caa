// What the titles consoles' benches share: the console's search on a
// populated copy of the template database (every title of the company, no
// date, holder or status filter: the screen's query with its totals asked of
// the database, read to its last row with its calculated columns) against
// the same statement with the same bound value through the client library's
// cursor keeping the rows; both sides' rows (document, instalment) compared,
// sorted. Then what a user waits for: the console opened and searched until
// its grid has painted its first packet, against the cursor's first fetch of
// as many rows, on the same warm attachment.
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
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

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

// Notes the first time the widget paints after the clock starts.
class TPrimeiraPintura : public QObject {
public:
    explicit TPrimeiraPintura(QWidget* Alvo) : FAlvo(Alvo) { Alvo->installEventFilter(this); }
    ~TPrimeiraPintura() override { FAlvo->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::Paint && Segundos < 0) Segundos = Comparacao::Segundos(Relogio);
        return false;
    }
    QElapsedTimer Relogio;
    double Segundos = -1;

private:
    QWidget* FAlvo;
};

// The search until the grid has painted its first rows (the totals the
// console sums after them are not in it); the rows the grid holds then are
// its result.
template <class TTela>
TResultado PrimeirasDaTela(TTela& Tela) {
    TResultado r;
    TPrimeiraPintura pintura(Tela.dbgResultados->viewport());
    pintura.Relogio.start();
    Tela.btnPesquisarClick();
    QApplication::processEvents();
    r.Total = pintura.Segundos >= 0 ? pintura.Segundos : Comparacao::Segundos(pintura.Relogio);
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
TFormPtr<TTela> Abrir() {
    TFormPtr<TTela> tela(TForm::Create<TTela>());
    tela->resize(1200, 700);
    tela->show();
    for (QCheckBox* c : {tela->chkDataIni, tela->chkDataFin, tela->chkStatus, tela->chkCliente, tela->chkDocumento})
        c->setChecked(false);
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
    // From the menu until the grid has painted its first rows.
    ok = BancadaTela::Comparar(
             "open to first rows: the console opened and searched until its grid has painted its first packet, "
             "against the cursor's first fetch of as many rows",
             "cursor", [&] { return RodarCursor(bancada.Anexo(), sql, primeiras); }, "screen",
             [&] {
                 QElapsedTimer t;
                 t.start();
                 TFormPtr<TTela> nova = Abrir<TTela>();
                 const double aberta = Comparacao::Segundos(t);
                 TResultado r = PrimeirasDaTela(*nova);
                 r.Total += aberta;
                 return r;
             },
             rodadas, "target <= 1.5 and the screen within 0.3 s: the time a user waits for the first rows") &&
         ok;
    return ok ? 0 : 1;
}

}  // namespace ConsoleTitulos
