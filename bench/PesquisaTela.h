// What the query-screen benches do alike on the screen's side: one search
// timed from "Pesquisar" until the grid has painted its first rows, and the
// result's key columns read back as lines to set against the cursor's.
#pragma once

#include "BancadaTela.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <DB.h>
#include <DBGrids.h>
#include <Forms.h>
#include <fbapi.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace PesquisaTela {

// Watches a grid's viewport for its first paint with rows and keeps the
// time the paint had finished: the filter paints the event itself (the
// watch off) before it takes the time, and keeps what the paint alone took
// (Qt drawing the visible cells).
class TPrimeiraPintura : public QObject {
public:
    TPrimeiraPintura(QWidget& Viewport, TDataSet* Dados, const QElapsedTimer& Relogio)
        : FViewport(Viewport), FDados(Dados), FRelogio(Relogio) {
        FViewport.installEventFilter(this);
    }
    ~TPrimeiraPintura() override { FViewport.removeEventFilter(this); }
    bool Pintou() const { return FSegundos >= 0; }
    double Segundos() const { return FSegundos; }
    double Pintura() const { return FPintura; }

    bool eventFilter(QObject* Obj, QEvent* E) override {
        if (FPintando || Pintou() || Obj != &FViewport || E->type() != QEvent::Paint || !FDados ||
            !FDados->Active() || FDados->IsEmpty())
            return false;
        const double antes = Comparacao::Segundos(FRelogio);
        FPintando = true;
        QCoreApplication::sendEvent(Obj, E);
        FPintando = false;
        FSegundos = Comparacao::Segundos(FRelogio);
        FPintura = FSegundos - antes;
        return true;
    }

private:
    QWidget& FViewport;
    TDataSet* FDados;
    const QElapsedTimer& FRelogio;
    double FSegundos = -1, FPintura = 0;
    bool FPintando = false;
};

// The grid's paint alone in each Cronometrar since the last MostrarPinturas,
// and the whole time of the same rounds.
inline std::vector<double>& Pinturas() {
    static std::vector<double> pinturas;
    return pinturas;
}
inline std::vector<double>& TotaisPintados() {
    static std::vector<double> totais;
    return totais;
}

// Before a first-rows comparison: neither side's paints kept so far.
inline void ZerarPinturas() {
    Pinturas().clear();
    TotaisPintados().clear();
    BancadaTela::PinturasReferencia().clear();
    ClienteFirebird::LeiturasAntesDaPintura().clear();
}

// Round by round, B's time over A's: their median and min-max, or "no rounds"
// when the two were not kept a round each.
inline QString Razoes(const std::vector<double>& A, const std::vector<double>& B) {
    if (A.empty() || A.size() != B.size()) return QStringLiteral("no rounds to pair");
    std::vector<double> r;
    for (size_t i = 0; i < A.size(); ++i) r.push_back(A[i] > 0 ? B[i] / A[i] : 0);
    return QStringLiteral("median %1 (%2-%3)")
        .arg(Comparacao::Mediana(r), 0, 'f', 2)
        .arg(*std::min_element(r.begin(), r.end()), 0, 'f', 2)
        .arg(*std::max_element(r.begin(), r.end()), 0, 'f', 2);
}

// After a first-rows comparison, its two parts compared apart, as the two
// sides paint with different code (the grid its plain cells itself, the
// reference's table through the style's delegate, several times slower):
// the screen's time less its grid's paint against the reference's fetch
// (its time before its table's paint), and the grid's paint against the
// table's, each round by round, the screen's over the reference's, as the
// first rows' own ratio is taken.
inline void MostrarPinturas() {
    std::vector<double> semPintura;
    if (Pinturas().size() == TotaisPintados().size())
        for (size_t i = 0; i < Pinturas().size(); ++i) semPintura.push_back(TotaisPintados()[i] - Pinturas()[i]);
    const std::vector<double>& leituras = ClienteFirebird::LeiturasAntesDaPintura();
    std::printf("of which the grid's paint alone: %s\n", qPrintable(Comparacao::Faixa(Pinturas())));
    std::printf("of the reference's, its table's paint alone: %s\n",
                qPrintable(Comparacao::Faixa(BancadaTela::PinturasReferencia())));
    std::printf("without the paint: the screen's time less its grid's paint %s; the reference's fetch %s\n"
                "  ratio, the screen's over the fetch: %s  (target <= 1.5, as the first rows')\n",
                qPrintable(Comparacao::Faixa(semPintura)), qPrintable(Comparacao::Faixa(leituras)),
                qPrintable(Razoes(leituras, semPintura)));
    std::printf("the paint alone: ratio, the grid's over the reference table's: %s\n\n",
                qPrintable(Razoes(BancadaTela::PinturasReferencia(), Pinturas())));
    ZerarPinturas();
}

// From "Pesquisar" until the user sees the first rows: on a screen with the
// result grid, its first paint with rows (what the screen does after it, a
// count or totals, is off the clock); elsewhere, until the events the search
// left are processed. The clock starts on a settled screen, as a
// user's click comes to one: what the last round left (either side's) is
// handled before it.
template <class TTela>
double Cronometrar(TTela& Tela) {
    QElapsedTimer t;
    if constexpr (requires { Tela.dbgResultados; }) {
        TPrimeiraPintura pintura(*Tela.dbgResultados->viewport(), Tela.dbgResultados->DataSet(), t);
        ClienteFirebird::Assentar();
        t.start();
        Tela.btnPesquisarClick();
        for (int i = 0; i < 100 && !pintura.Pintou(); ++i) QApplication::processEvents();
        if (pintura.Pintou()) {
            Pinturas().push_back(pintura.Pintura());
            TotaisPintados().push_back(pintura.Segundos());
            return pintura.Segundos();
        }
        std::printf("the grid painted no rows\n");
        return Comparacao::Segundos(t);
    } else {
        ClienteFirebird::Assentar();
        t.start();
        Tela.btnPesquisarClick();
        QApplication::processEvents();  // the grid paints its first rows
        return Comparacao::Segundos(t);
    }
}

// Cronometrar until every row is there as well (the result's last packet
// read), for a comparison with a cursor that reads them all.
template <class TTela>
double CronometrarTudo(TTela& Tela, TDataSet& Dados) {
    QElapsedTimer t;
    t.start();
    Tela.btnPesquisarClick();
    Dados.Last();
    QApplication::processEvents();
    return Comparacao::Segundos(t);
}

// "A|B" for each row the grid holds (those read so far), in grid order.
inline QStringList LinhasDaGrade(TDataSet& D, const char* CampoA, const char* CampoB) {
    QStringList linhas;
    for (int i = 0; i < D.GridRowCount(); ++i)
        D.ReadGridRow(i, [&] {
            linhas << D.FieldByName(QLatin1String(CampoA)).AsString() + u'|' +
                          D.FieldByName(QLatin1String(CampoB)).AsString();
        });
    return linhas;
}

// "A|B" for every row, without repainting the grid row by row.
inline QStringList Linhas(TDataSet& D, const char* CampoA, const char* CampoB) {
    QStringList linhas;
    D.DisableControls();
    for (D.First(); !D.Eof(); D.Next())
        linhas << D.FieldByName(QLatin1String(CampoA)).AsString() + u'|' + D.FieldByName(QLatin1String(CampoB)).AsString();
    D.EnableControls();
    return linhas;
}

// The rows sorted (rows of one day may come in either order) and, with a
// Rotulo, a last line "<Rotulo> <Valor>" for the screen's totals, as one
// digest.
inline QByteArray Digerir(QStringList Linhas, const char* Rotulo = nullptr, const QString& Valor = {}) {
    Linhas.sort();
    QString texto = Linhas.join(u'\n');
    if (Rotulo) texto += u'\n' + QLatin1String(Rotulo) + u' ' + Valor;
    return Comparacao::Resumo(texto.toLatin1());
}

// One side's round of a query screen or of its cursor: the rows and, with a
// Rotulo, the screen's totals (Totais) digested with them.
struct TResultado : BancadaTela::TResultado {
    QString Totais;
};

inline TResultado Resultado(double Total, const QStringList& Linhas, const char* Rotulo = nullptr,
                            const QString& Totais = {}) {
    TResultado r;
    r.Total = Total;
    r.Linhas = int(Linhas.size());
    r.Totais = Totais;
    r.Resumo = Digerir(Linhas, Rotulo, Totais);
    return r;
}

// The cursor's side of a screen that counts its rows with a second
// statement: both reads timed, the count the first column of its one row.
inline TResultado ResultadoContado(const ClienteFirebird::TLeituraPadrao& Contagem,
                                   const ClienteFirebird::TLeituraPadrao& Leitura) {
    return Resultado(Contagem.Segundos + Leitura.Segundos, Leitura.Linhas, "qtd",
                     Contagem.Linhas.value(0).section(u'|', 0, 0));
}

// A search by prefix on a query screen with one search field and one
// parameter: what is searched and which two columns both sides read back.
struct TBuscaPorPrefixo {
    const char* Titulo;     // the comparison's title
    const char* Registros;  // what the database holds ("suppliers") and how many
    int Quantos;
    int Campo;  // the screen's search field
    const char* Codigo;
    const char* Nome;
    bool AparaFixos;  // the cursor trims fixed-width texts, as the screen shows them
};

// The screen's path (its statement built with the bound value, opened and
// shown in the grid, read to its last row) against the same statement, with
// Prefixo and "%" bound, through the client library's cursor keeping the
// rows; both sides' rows compared, sorted. Then the first rows alone: the
// screen until its first packet is painted against the cursor's first fetch
// of as many rows. The screen is shown at a working size and searched once
// first; it goes before the bench's database does.
template <class TTela>
bool CompararComCursor(const TBancadaTela& Bancada, const QString& Prefixo, int Rodadas,
                       const TBuscaPorPrefixo& Busca) {
    const auto rodarTela = [&](TTela& Tela) {
        Tela.cboCampo->setCurrentIndex(Busca.Campo);
        Tela.edtProcura->SetText(Prefixo);
        const double total = CronometrarTudo(Tela, Tela.cdsDados);
        // No detail look-up per row while the result is read back.
        return BancadaTela::Resultado(total, Linhas(Tela.cdsDados, Busca.Codigo, Busca.Nome));
    };
    const auto primeirasTela = [&](TTela& Tela) {
        Tela.cboCampo->setCurrentIndex(Busca.Campo);
        Tela.edtProcura->SetText(Prefixo);
        const double total = Cronometrar(Tela);
        return BancadaTela::Resultado(total, LinhasDaGrade(Tela.cdsDados, Busca.Codigo, Busca.Nome));
    };
    TFormPtr<TTela> tela(TForm::Create<TTela>());
    tela->resize(1200, 700);
    tela->show();
    QApplication::processEvents();
    const BancadaTela::TResultado amostra = rodarTela(*tela);
    const QString sql = tela->qry_Pesquisa.SQL().Text();
    std::printf("%s: %d, prefix %s, rows found: %d\n\n", Busca.Registros, Busca.Quantos, qPrintable(Prefixo),
                amostra.Linhas);
    const QString padrao = Prefixo + u'%';
    const auto lerCursor = [&] {
        return ClienteFirebird::LerComPadrao(Bancada.Anexo(), fb::ConvertNamedParams(sql).Text.toLatin1(), padrao,
                                             Busca.Codigo, Busca.Nome, Busca.AparaFixos);
    };
    lerCursor();  // once before the rounds as well, as the screen was searched once
    bool ok = BancadaTela::Comparar(
        Busca.Titulo, "screen", [&] { return rodarTela(*tela); }, "cursor",
        [&] {
            const ClienteFirebird::TLeituraPadrao l = lerCursor();
            return BancadaTela::Resultado(l.Segundos, l.Linhas);
        },
        Rodadas, "target >= 0.33: the screen within 3x of the cursor");
    // What a user waits for from the menu: the screen built and shown, the
    // text typed and searched, until the grid has painted its first rows;
    // the rows are read back off the clock.
    const auto abrirTela = [&] {
        QElapsedTimer t;
        t.start();
        TFormPtr<TTela> nova(TForm::Create<TTela>());
        nova->resize(1200, 700);
        nova->show();
        nova->cboCampo->setCurrentIndex(Busca.Campo);
        nova->edtProcura->SetText(Prefixo);
        ClienteFirebird::Assentar();  // its first paint, which the user waits for as well
        const double aberta = Comparacao::Segundos(t);
        const double s = aberta + Cronometrar(*nova);
        return BancadaTela::Resultado(s, Linhas(nova->cdsDados, Busca.Codigo, Busca.Nome));
    };
    ok = BancadaTela::Comparar(
             "open to first rows: the screen opened and searched against the cursor's first fetch", "screen",
             abrirTela, "cursor",
             [&] {
                 const ClienteFirebird::TLeituraPadrao l = lerCursor();
                 return BancadaTela::Resultado(l.PrimeirasLinhas, l.Linhas);
             },
             Rodadas, "none: the time a user waits for the first rows") &&
         ok;
    const int primeiras = primeirasTela(*tela).Linhas;
    const auto primeirasCursor = [&] {
        const ClienteFirebird::TLeituraPadrao l =
            ClienteFirebird::LerComPadrao(Bancada.Anexo(), fb::ConvertNamedParams(sql).Text.toLatin1(), padrao,
                                          Busca.Codigo, Busca.Nome, Busca.AparaFixos, primeiras);
        return BancadaTela::Resultado(l.Segundos, l.Linhas);
    };
    std::printf("first rows on screen: %d\n\n", primeiras);
    primeirasCursor();  // its statement prepared once, as the screen's is cached
    ZerarPinturas();
    const bool primeirasOk = BancadaTela::Comparar(
        "first rows: the screen's first packet painted against the cursor's first fetch", "cursor", primeirasCursor,
        "screen", [&] { return primeirasTela(*tela); }, Rodadas,
        "target <= 1.5 and the screen within 0.3 s: the screen's first rows against the cursor's");
    MostrarPinturas();
    return ok && primeirasOk;
}

}  // namespace PesquisaTela
